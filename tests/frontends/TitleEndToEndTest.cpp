#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "engine/core/MainClass.h"
#include "frontends/session/GameSession.h"
#include "frontends/headless/HeadlessDriver.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "tests/TempFolder.h"

namespace {

// The game as the play command starts it: the title's menu over the lake fixture room.
std::unique_ptr<frontends::HeadlessDriver> BootTitle(const std::string& language = "",
                                                     const std::filesystem::path& storage = {}) {
    frontends::BootOptions options;
    options.language = language;
    options.storageFolder = storage;
    options.placeholderRooms = true;
    options.dataFolder = ADV_TEST_FIXTURES "/frontends/tap_room";
    auto driver = frontends::HeadlessDriver::create(options);
    EXPECT_TRUE(driver) << driver.reason();
    return driver ? std::move(driver.value()) : nullptr;
}

platform::Clip* ClipAt(frontends::HeadlessDriver& d, const std::string& path) {
    auto found = d.find(path);
    return found ? dynamic_cast<platform::Clip*>(found.value()) : nullptr;
}

TEST(TitleEndToEnd, PlayGoesThroughTheInstructionsIntoANewGameInTheStartRoom) {
    auto d = BootTitle();
    ASSERT_TRUE(d);
    d->runFrames(20);
    platform::Clip* menu = ClipAt(*d, "mcPresentation");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->currentLabel(), "Intro");
    EXPECT_FALSE(d->game()->engine().Started);
    ASSERT_TRUE(d->tapObject("mcPresentation.btnMainJugar"));
    d->runFrames(2);
    EXPECT_EQ(menu->currentLabel(), "Instructions");
    ASSERT_TRUE(d->tapObject("mcPresentation.btnVolverIntro"));
    d->runFrames(60);
    engine::Engine& e = d->game()->engine();
    EXPECT_TRUE(d->game()->playing());
    EXPECT_EQ(e.GameState, engine::GameStatePlaying);
    ASSERT_TRUE(e.curScene);
    EXPECT_EQ(e.curScene->Name, "CUARTO_LAGUNA");
}

// The title's first page is the game's cover: its picture lies under every button and caption, and
// the other pages keep their plain field.
TEST(TitleEndToEnd, TheFirstPageShowsTheCoverUnderItsButtons) {
    auto d = BootTitle();
    ASSERT_TRUE(d);
    d->runFrames(20);
    platform::Clip* menu = ClipAt(*d, "mcPresentation");
    ASSERT_TRUE(menu);
    auto cover = d->find("mcPresentation.mcPortada");
    ASSERT_TRUE(cover);
    EXPECT_TRUE(cover.value()->visible());
    for (const char* above : {"mcTitulo", "btnMainJugar", "btnMainComoJugar", "mcIdiomas"}) {
        auto child = d->find(std::string("mcPresentation.") + above);
        ASSERT_TRUE(child) << above;
        EXPECT_LT(menu->getChildIndex(cover.value()), menu->getChildIndex(child.value())) << above;
    }
    ASSERT_TRUE(d->tapObject("mcPresentation.btnMainJugar"));
    d->runFrames(2);
    EXPECT_EQ(menu->currentLabel(), "Instructions");
    EXPECT_FALSE(d->find("mcPresentation.mcPortada"));
}

TEST(TitleEndToEnd, WithoutASaveHowToPlayStandsRightUnderPlay) {
    auto d = BootTitle();
    ASSERT_TRUE(d);
    d->runFrames(20);
    auto play = d->find("mcPresentation.btnMainJugar");
    auto howTo = d->find("mcPresentation.btnMainComoJugar");
    auto newGame = d->find("mcPresentation.btnMainNuevoJuego");
    ASSERT_TRUE(play && howTo && newGame);
    EXPECT_FALSE(newGame.value()->visible());
    // The row under play, where the new-game button stands when there is a save.
    const double row = newGame.value()->y() + 25;
    EXPECT_EQ(howTo.value()->y(), newGame.value()->y());
    ASSERT_TRUE(d->tapAt(400, row));
    d->runFrames(2);
    EXPECT_EQ(ClipAt(*d, "mcPresentation")->currentLabel(), "Instructions");
}

TEST(TitleEndToEnd, TheTitleOptionsExitLeavesAtOnce) {
    auto d = BootTitle();
    ASSERT_TRUE(d);
    d->runFrames(20);
    ASSERT_TRUE(d->tapObject("mcSetupGame"));
    d->runFrames(6);
    auto options = d->find("mcExit");
    ASSERT_TRUE(options);
    EXPECT_TRUE(options.value()->visible());
    ASSERT_TRUE(d->tapObject("mcExit.mcExit"));
    d->runFrames(2);
    EXPECT_EQ(d->services().app.exitCode(), 0);
}

TEST(TitleEndToEnd, TheLanguagePageTurnsTheMenuToEnglish) {
    auto d = BootTitle();
    ASSERT_TRUE(d);
    d->runFrames(20);
    ASSERT_TRUE(d->tapObject("mcPresentation.mcIdiomas"));
    d->runFrames(2);
    ASSERT_TRUE(d->tapObject("mcPresentation.btnEnglish"));
    d->runFrames(2);
    platform::Clip* caption = ClipAt(*d, "mcPresentation.btnMainJugar.mcTextoBotonJugar");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->currentLabel(), "English");
    EXPECT_EQ(d->game()->main().Config.Language, "English");
}

// A new game, begun from the title as a player does it.
void StartPlaying(frontends::HeadlessDriver& d) {
    d.runFrames(20);
    ASSERT_TRUE(d.tapObject("mcPresentation.btnMainJugar"));
    d.runFrames(2);
    ASSERT_TRUE(d.tapObject("mcPresentation.btnVolverIntro"));
    d.runFrames(60);
    ASSERT_TRUE(d.game()->playing());
}

TEST(TitleEndToEnd, ThePauseMenuOpensDuringPlayAndContinueResumes) {
    auto d = BootTitle();
    ASSERT_TRUE(d);
    StartPlaying(*d);
    ASSERT_TRUE(d->tapObject("mcSetupGame"));
    d->runFrames(10);
    engine::Engine& e = d->game()->engine();
    EXPECT_EQ(e.GameState, engine::GameStatePaused);
    EXPECT_TRUE(d->find("mcExit.mcSave").value()->visible());
    ASSERT_TRUE(d->tapObject("mcExit.mcContinue"));
    d->runFrames(10);
    EXPECT_EQ(e.GameState, engine::GameStatePlaying);
    EXPECT_FALSE(d->find("mcExit").value()->visible());
}

// The options over the title show only continue and exit: continue stands centred over exit and the
// panel ends under them. In play continue goes back beside save and the panel keeps its height.
TEST(TitleEndToEnd, TheOptionsPanelFitsTheButtonsItShows) {
    auto d = BootTitle();
    ASSERT_TRUE(d);
    d->runFrames(20);
    ASSERT_TRUE(d->tapObject("mcSetupGame"));
    d->runFrames(6);
    auto panelBottom = [&] { return d->find("mcExit.mcPanel").value()->getBounds(nullptr).bottom(); };
    auto continueButton = d->find("mcExit.mcContinue");
    auto exitButton = d->find("mcExit.mcExit");
    ASSERT_TRUE(continueButton && exitButton && d->find("mcExit.mcPanel"));
    EXPECT_EQ(continueButton.value()->x(), exitButton.value()->x());
    const double exitBottom = exitButton.value()->getBounds(nullptr).bottom();
    EXPECT_GT(panelBottom(), exitBottom);
    EXPECT_LT(panelBottom(), exitBottom + 40);
    ASSERT_TRUE(d->tapObject("mcExit.mcContinue"));
    d->runFrames(6);

    StartPlaying(*d);
    ASSERT_TRUE(d->tapObject("mcSetupGame"));
    d->runFrames(10);
    auto save = d->find("mcExit.mcSave");
    ASSERT_TRUE(save && save.value()->visible());
    EXPECT_LT(continueButton.value()->x(), exitButton.value()->x());
    EXPECT_GT(save.value()->x(), exitButton.value()->x());
    EXPECT_GE(panelBottom(), 480);
}

// The exit saves first, and quits once the slot is written.
TEST(TitleEndToEnd, ExitDuringPlaySavesTheSlotAndQuits) {
    auto d = BootTitle();
    ASSERT_TRUE(d);
    StartPlaying(*d);
    ASSERT_TRUE(d->tapObject("mcSetupGame"));
    d->runFrames(10);
    ASSERT_TRUE(d->tapObject("mcExit.mcExit"));
    d->runFrames(10);
    EXPECT_EQ(d->services().app.exitCode(), 0);
    engine::Engine& e = d->game()->engine();
    EXPECT_EQ(e.NewVersionSaved, e.NewVersion);
    EXPECT_TRUE(std::filesystem::exists(d->storageFolder() / e.SlotDirectory / "slot1.txt"));
}

// Play, the pause menu, and its exit with file access off: the save fails and the menu stays.
void FailTheExitSave(frontends::HeadlessDriver& d) {
    StartPlaying(d);
    ASSERT_TRUE(d.tapObject("mcSetupGame"));
    d.runFrames(10);
    d.game()->engine().FileAccess = false;
    ASSERT_TRUE(d.tapObject("mcExit.mcExit"));
    d.runFrames(10);
}

// With file access off the exit's save fails: the notice offers to quit without saving.
TEST(TitleEndToEnd, ExitDuringPlayNeverLeavesOnAFailedSaveButQuitWithoutSavingDoes) {
    auto d = BootTitle();
    ASSERT_TRUE(d);
    FailTheExitSave(*d);
    EXPECT_FALSE(d->services().app.exitRequested());
    EXPECT_TRUE(d->find("mcExit.mcSaveFailed").value()->visible());
    ASSERT_TRUE(d->tapObject("mcExit.mcSaveFailed.mcQuitWithoutSaving"));
    d->runFrames(2);
    EXPECT_EQ(d->services().app.exitCode(), 0);
}

// The text a caption clip shows on its current frame.
std::string CaptionText(frontends::HeadlessDriver& d, const std::string& path) {
    platform::Clip* caption = ClipAt(d, path);
    if (!caption) return "";
    for (const auto& child : caption->children())
        if (const platform::TextField* text = child->asText()) return text->text();
    return "";
}

// The title rewrites the settings file: the stored language must survive it into the next start.
TEST(TitleEndToEnd, TheStoredLanguageOutlivesTheTitleIntoTheNextStart) {
    const testsupport::TempFolder folder("title-language");
    const std::filesystem::path& storage = folder.path();
    {
        auto d = BootTitle("Aleman", storage);
        ASSERT_TRUE(d);
        d->runFrames(20);
        EXPECT_EQ(ClipAt(*d, "mcPresentation.mcTitulo")->currentLabel(), "Aleman");
    }
    auto again = BootTitle("", storage);
    ASSERT_TRUE(again);
    again->runFrames(20);
    EXPECT_EQ(ClipAt(*again, "mcPresentation.mcTitulo")->currentLabel(), "Aleman");
}

// A settings file an editor saved with its byte-order mark, or with the language in lower case,
// speaks its language on the title, and the title's rewrite keeps it.
TEST(TitleEndToEnd, TheSettingsLanguageIsReadPastAMarkAndWithoutRegardToCase) {
    for (const std::string line : {std::string("\xEF\xBB\xBF" "Frances;1;false;false;false;2"),
                                   std::string("frances;1;false;false;false;2")}) {
        SCOPED_TRACE(line);
        const testsupport::TempFolder folder("title-language");
        const std::filesystem::path game = folder.path() / "vuko_brell_fennic";
        std::filesystem::create_directories(game);
        std::ofstream(game / "settings.txt", std::ios::binary) << line;
        std::ofstream(game / "settings_nocomp.txt", std::ios::binary) << "YES";
        auto d = BootTitle("", folder.path());
        ASSERT_TRUE(d);
        d->runFrames(20);
        EXPECT_EQ(ClipAt(*d, "mcPresentation.mcTitulo")->currentLabel(), "Frances");
        EXPECT_EQ(d->game()->main().Config.Language, "Frances");
        std::ifstream in(game / "settings.txt", std::ios::binary);
        const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(written.starts_with("Frances;")) << written;
    }
}

// Whatever language the menu speaks, the notice speaks it too, names the exit button as shown, and
// hides none of the rows of the pause menu that stays open around it.
TEST(TitleEndToEnd, TheFailedSaveNoticeSpeaksTheMenusLanguageAndCoversNoRow) {
    for (const char* language : {"English", "Aleman", "Ruso"}) {
        SCOPED_TRACE(language);
        auto d = BootTitle(language);
        ASSERT_TRUE(d);
        FailTheExitSave(*d);
        auto notice = d->find("mcExit.mcSaveFailed");
        ASSERT_TRUE(notice && notice.value()->visible());
        for (const char* caption : {"mcExit.mcExit.mcTexto", "mcExit.mcSaveFailed.mcTexto",
                                    "mcExit.mcSaveFailed.mcQuitWithoutSaving.mcTexto"})
            EXPECT_EQ(ClipAt(*d, caption)->currentLabel(), language) << caption;
        const std::string exit = CaptionText(*d, "mcExit.mcExit.mcTexto");
        EXPECT_NE(CaptionText(*d, "mcExit.mcSaveFailed.mcTexto").find(exit), std::string::npos) << exit;
        platform::Clip* menu = ClipAt(*d, "mcExit");
        const platform::Rect covered = notice.value()->getBounds(nullptr);
        for (const auto& row : menu->children()) {
            // The panel is the background every row lies on.
            if (row.get() == notice.value() || !row->visible() || row->name() == "mcPanel") continue;
            EXPECT_FALSE(row->getBounds(nullptr).intersects(covered)) << row->name();
        }
    }
}

}  // namespace
