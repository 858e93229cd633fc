#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Builder.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Minigame.h"
#include "engine/model/Sequences.h"
#include "engine/model/Task.h"
#include "engine/core/MainClass.h"
#include "engine/core/StagedLoader.h"
#include "engine/ui/DialogManager.h"
#include "engine/model/Scene.h"
#include "frontends/session/GameSession.h"
#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "tests/TempFolder.h"

#include "engine/model/MovieCharacter.h"
namespace {

namespace fs = std::filesystem;

// A storage folder of its own for each test, kept between the two runs of the game it holds.
class SaveContinue : public ::testing::Test {
protected:
    void SetUp() override {
        Folder = std::make_unique<testsupport::TempFolder>("continue");
        Storage = Folder->path();
    }
    void TearDown() override { Folder.reset(); }

    // The shipped game as a player starts it, on the title screen; or a new game in a room.
    std::unique_ptr<frontends::HeadlessDriver> Boot(const std::string& scene = "", const std::string& character = "",
                                                    const std::string& language = "") {
        frontends::BootOptions options;
        options.storageFolder = Storage;
        options.startScene = scene;
        options.character = character;
        options.language = language;
        auto driver = frontends::HeadlessDriver::create(options);
        EXPECT_TRUE(driver) << driver.reason();
        if (!driver) return nullptr;
        driver.value()->runFrames(20);
        return std::move(driver.value());
    }

    fs::path Pack() const {
        for (const auto& entry : fs::recursive_directory_iterator(Storage))
            if (entry.path().filename() == "slot1.txt") return entry.path();
        return {};
    }

    static platform::DisplayObject* Hero(frontends::HeadlessDriver& d) {
        auto found = d.find("mcCuartoLaguna.mcZarodod");
        return found ? found.value() : nullptr;
    }

    // A walk along the lake's shore; the hero's x where it ends (NaN when there is no hero).
    static double WalkAlongTheShore(frontends::HeadlessDriver& d) {
        EXPECT_TRUE(d.tapAt(160, 287));
        d.runFrames(150);
        platform::DisplayObject* hero = Hero(d);
        EXPECT_TRUE(hero);
        return hero ? hero->x() : std::nan("");
    }

    // Runs frames until play has begun, after the restore when a saved game is continued (or the
    // limit is reached).
    static bool RunUntilPlaying(frontends::HeadlessDriver& d, int limit) {
        for (int n = 0; n < limit; ++n) {
            const engine::Engine& e = d.game()->engine();
            if (d.game()->playing() && e.GameState == engine::GameStatePlaying && !e.ResumingLoadedGame &&
                !e.RestoringGame)
                return true;
            d.runFrames(1);
        }
        return false;
    }

    // From the title into a new game at the lake.
    static void StartNewGame(frontends::HeadlessDriver& d) {
        ASSERT_TRUE(d.tapObject("mcPresentation.btnMainJugar"));
        d.runFrames(2);
        ASSERT_TRUE(d.tapObject("mcPresentation.btnVolverIntro"));
        ASSERT_TRUE(RunUntilPlaying(d, 600));
        d.runFrames(30);
    }

    // The pause menu's save, run to its end.
    void SaveFromThePauseMenu(frontends::HeadlessDriver& d) {
        engine::Engine& e = d.game()->engine();
        ASSERT_TRUE(d.tapObject("mcSetupGame"));
        d.runFrames(10);
        ASSERT_TRUE(d.tapObject("mcExit.mcSave"));
        for (int n = 0; n < 120 && (e.SavingGame || e.NewVersionSaved == 0); ++n) d.runFrames(1);
        EXPECT_FALSE(e.SavingGame);
        EXPECT_GT(e.NewVersionSaved, 0);
        ASSERT_FALSE(Pack().empty());
        EXPECT_GT(fs::file_size(Pack()), 0u);
    }

    // A new run of the game on the same storage: the title offers to continue, and it is taken.
    std::unique_ptr<frontends::HeadlessDriver> Continue() {
        auto d = Boot();
        if (!d) return nullptr;
        engine::Engine& e = d->game()->engine();
        EXPECT_EQ(e.SavePresent, 1);
        EXPECT_FALSE(e.OldVersionFile);
        EXPECT_TRUE(d->tapObject("mcPresentation.btnMainJugar"));
        EXPECT_TRUE(RunUntilPlaying(*d, 1500));
        EXPECT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
        return d;
    }

    // The next run continues in the lake, the hero shown where the save left him.
    void ExpectTheHeroContinuesAt(double savedX) {
        auto d = Continue();
        ASSERT_TRUE(d);
        engine::Engine& e = d->game()->engine();
        ASSERT_TRUE(e.curScene);
        EXPECT_EQ(e.curScene->Name, "CUARTO_LAGUNA");
        platform::DisplayObject* hero = Hero(*d);
        ASSERT_TRUE(hero);
        EXPECT_NEAR(hero->x(), savedX, 1);
        EXPECT_TRUE(hero->visible());
    }

    // The notice of a saved game kept aside is shown over the screen; its button closes it.
    static void ExpectTheSetAsideNoticeClosed(frontends::HeadlessDriver& d, const std::string& language) {
        auto notice = d.find("mcSaveRefused");
        ASSERT_TRUE(notice);
        EXPECT_TRUE(notice.value()->visible());
        auto caption = d.find("mcSaveRefused.mcTextoPartidaApartada");
        ASSERT_TRUE(caption);
        auto* clip = dynamic_cast<platform::Clip*>(caption.value());
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->currentLabel(), language);
        ASSERT_TRUE(d.tapObject("mcSaveRefused.mcVolver"));
        d.runFrames(2);
        EXPECT_FALSE(notice.value()->visible());
    }

    std::unique_ptr<testsupport::TempFolder> Folder;
    fs::path Storage;
};

// A puzzle clip as a room would declare it: it counts its moves while it runs and saves them.
struct Puzzle {
    int Moves = 0;
    std::string Loaded;
    engine::Minigame* Game = nullptr;

    void Declare(engine::Engine& e) {
        auto clip = std::make_shared<platform::Clip>(2);
        clip->setName("mcPuzzle");
        Game = engine::AddController(e, "PUZZLE", clip);
        Game->Operations.Process = [this] { ++Moves; };
        Game->Operations.Pause = [] {};
        Game->Operations.Restart = [this] { Game->State = engine::Minigame::MinigameRunning; };
        Game->Operations.Reset = [this] { Moves = 0; };
        Game->Operations.Save = [this] { return "moves=" + std::to_string(Moves); };
        Game->Operations.Load = [this](const std::string& text) {
            Loaded = text;
            Moves = std::stoi(text.substr(text.find('=') + 1));
        };
    }
};

TEST_F(SaveContinue, TheHeroComesBackWhereTheSaveLeftHim) {
    double savedX = 0;
    {
        auto d = Boot();
        ASSERT_TRUE(d);
        StartNewGame(*d);
        engine::Engine& e = d->game()->engine();
        ASSERT_TRUE(e.curScene);
        EXPECT_EQ(e.curScene->Name, "CUARTO_LAGUNA");
        // A walk along the shore, then the save.
        savedX = WalkAlongTheShore(*d);
        EXPECT_NEAR(savedX, 160, 1);
        SaveFromThePauseMenu(*d);
    }
    ExpectTheHeroContinuesAt(savedX);
}

// A player who reads how to play before going on keeps the saved game: the page's play button
// continues it, and its way back leads to the title with the saved game still offered.
TEST_F(SaveContinue, HowToPlayThenPlayContinuesTheSavedGame) {
    double savedX = 0;
    {
        auto d = Boot();
        ASSERT_TRUE(d);
        StartNewGame(*d);
        savedX = WalkAlongTheShore(*d);
        SaveFromThePauseMenu(*d);
    }
    auto d = Boot();
    ASSERT_TRUE(d);
    engine::Engine& e = d->game()->engine();
    ASSERT_EQ(e.SavePresent, 1);
    auto page = [&] { return dynamic_cast<platform::Clip*>(d->find("mcPresentation").value())->currentLabel(); };
    ASSERT_TRUE(d->tapObject("mcPresentation.btnMainComoJugar"));
    d->runFrames(2);
    ASSERT_EQ(page(), "Instructions");
    ASSERT_TRUE(d->tapObject("mcPresentation.btnVolverMenu"));
    d->runFrames(2);
    ASSERT_EQ(page(), "Intro");
    EXPECT_TRUE(d->find("mcPresentation.btnMainNuevoJuego").value()->visible());
    ASSERT_TRUE(d->tapObject("mcPresentation.btnMainComoJugar"));
    d->runFrames(2);
    ASSERT_TRUE(d->tapObject("mcPresentation.btnVolverIntro"));
    ASSERT_TRUE(RunUntilPlaying(*d, 1500));
    ASSERT_TRUE(e.curScene);
    EXPECT_EQ(e.curScene->Name, "CUARTO_LAGUNA");
    platform::DisplayObject* hero = Hero(*d);
    ASSERT_TRUE(hero);
    EXPECT_NEAR(hero->x(), savedX, 1);
}

// Nobody saves by hand: twelve minutes of play on the virtual clock write the slot, play goes on
// after it, and the next run continues from it.
TEST_F(SaveContinue, TwelveMinutesOfPlaySaveTheGameByThemselves) {
    double savedX = 0;
    {
        auto d = Boot();
        ASSERT_TRUE(d);
        StartNewGame(*d);
        engine::Engine& e = d->game()->engine();
        ASSERT_TRUE(e.StorageReady);
        ASSERT_TRUE(e.AutoSaveOn);
        savedX = WalkAlongTheShore(*d);

        // Just short of the twelve minutes nothing is written; the stage's rate says how many
        // frames that is.
        double frameRate = d->stage().frameRate();
        ASSERT_EQ(frameRate, e.PublishedFrameRate);
        double playStart = e.PlayClockStart.ToNumber();
        int framesTo720 = static_cast<int>(std::ceil((playStart + 720000 - e.NowMs()) * frameRate / 1000.0));
        d->runFrames(framesTo720 - 2);
        EXPECT_FALSE(e.AutoSaveDue);
        EXPECT_EQ(e.NewVersionSaved, 0);
        EXPECT_TRUE(Pack().empty() || fs::file_size(Pack()) == 0);

        // Then the save falls due, runs to its end and play resumes.
        int frames = 0;
        for (; frames < 600 && (e.NewVersionSaved == 0 || e.SavingGame || e.AutoSaveDue); ++frames) d->runFrames(1);
        EXPECT_GT(e.NewVersionSaved, 0);
        EXPECT_FALSE(e.SavingGame);
        EXPECT_TRUE(d->game()->engine().HaltReasons().empty());
        EXPECT_GE((e.PlayClockStart.ToNumber() - playStart) / 1000.0, 720);  // the play clock restarted
        ASSERT_FALSE(Pack().empty());
        EXPECT_GT(fs::file_size(Pack()), 0u);
        ASSERT_TRUE(RunUntilPlaying(*d, 600));
        int savedVersion = e.NewVersionSaved;
        d->runFrames(25);
        EXPECT_GT(e.NewVersion, savedVersion);  // the frame clock runs again
    }
    ExpectTheHeroContinuesAt(savedX);
}

// The intro's steps as a player takes them: the lawn's mower, grass and firewood, the trap set and its
// two pebbles, the palm's coconut, filled at the lake and set over the ducks' fire, and the last pebble.
constexpr const char* PigsIntro =
    "tap mcCuartoLaguna.mcFlechaDerecha\nwait idle\n"
    "tap CORTADOR_CESPED_INV\nwait idle\nuse CORTADOR_CESPED_INV on CESPED_ALTO\nwait idle\n"
    "tap CESPED_INV\nwait idle\ntap LENAS\nwait idle\n"
    "tap mcCuartoCesped.mcFlechaDerecha\nwait idle\n"
    "use CESPED_INV on HUECO_TRAMPA\nwait idle\nuse LENA_INV on HUECO_TRAMPA\nwait idle\n"
    "tap PIEDRITAS\nwait idle\ntap PIEDRITAS\nwait idle\n"
    "tap mcCuartoTrampa.mcFlechaIzquierda\nwait idle\nuse PIEDRITA_INV on COCO\nwait idle\n"
    "tap mcCuartoCesped.mcFlechaIzquierda\nwait idle\n"
    "use COCO_INV on LAGUNA\nwait idle\nuse COCO_INV on ARBOL_LAGUNA\nwait idle\n"
    "use PIEDRITA_INV on ARBOL_LAGUNA\nwait until flag ATRAPO_PRIMER_PATO true\n";

TEST_F(SaveContinue, TheRoomAndTheStoryComeBack) {
    std::string savedRoom;
    {
        auto d = Boot();
        ASSERT_TRUE(d);
        StartNewGame(*d);
        engine::Engine& e = d->game()->engine();
        // The pig's intro, from the title, until the first duck is caught in his trap.
        std::ostringstream out;
        frontends::ScriptRunner runner(*d, out);
        auto played = runner.runText(PigsIntro, "intro.txt");
        ASSERT_TRUE(played) << played.reason();
        ASSERT_TRUE(e.HasFlag("ATRAPO_PRIMER_PATO"));
        d->runFrames(400);
        ASSERT_TRUE(RunUntilPlaying(*d, 600));
        ASSERT_TRUE(e.curScene);
        savedRoom = e.curScene->Name;
        EXPECT_NE(savedRoom, "CUARTO_LAGUNA");
        SaveFromThePauseMenu(*d);
    }
    auto d = Continue();
    ASSERT_TRUE(d);
    engine::Engine& e = d->game()->engine();
    EXPECT_TRUE(e.HasFlag("ATRAPO_PRIMER_PATO"));
    ASSERT_TRUE(e.curScene);
    EXPECT_EQ(e.curScene->Name, savedRoom);
    EXPECT_TRUE(e.curScene->Clip && e.curScene->Clip->visible());
}

// A game left by the window's close button while an item's caption showed comes back with the
// caption; the speech panel shown next has none of its glow.
TEST_F(SaveContinue, APanelAfterTheRestoredCaptionHasNoGlow) {
    {
        auto d = Boot("CUARTO_FACHADA_RUIN", "mcVukoFennic");
        ASSERT_TRUE(d);
        engine::Engine& e = d->game()->engine();
        ASSERT_TRUE(RunUntilPlaying(*d, 600));
        // The first inventory box: its item's name shows as a caption.
        ASSERT_TRUE(d->tapAt(40, 395));
        d->runFrames(3);
        ASSERT_TRUE(d->find("mcPopUp.txtPopUp").value()->visible());
        ASSERT_FALSE(d->find("mcPopUp.txtPopUp").value()->filters().empty());
        d->game()->requestClose();
        for (int n = 0; n < 300 && (e.SavingGame || e.NewVersionSaved == 0); ++n) d->runFrames(1);
        ASSERT_GT(e.NewVersionSaved, 0);
    }
    auto d = Continue();
    ASSERT_TRUE(d);
    engine::Engine& e = d->game()->engine();
    ASSERT_TRUE(e.curScene);
    ASSERT_EQ(e.curScene->Name, "CUARTO_FACHADA_RUIN");
    platform::DisplayObject* text = d->find("mcPopUp.txtPopUp").value();
    ASSERT_TRUE(e.mcPopUp_shadow.ToBool()) << "the caption was saved";
    // The item held when the game was left is let go on the floor, then the girl is asked.
    ASSERT_TRUE(d->tapAt(500, 324));
    d->runFrames(100);
    ASSERT_TRUE(d->tapObject("mcCuartoFachadaRuin.mcGanadora"));
    d->runFrames(70);
    ASSERT_TRUE(d->find("mcPopUp").value()->visible());
    EXPECT_FALSE(text->asText()->text().empty());
    EXPECT_TRUE(text->filters().empty()) << text->asText()->text();
    EXPECT_EQ(text->asText()->format().color, 0x000000u);
}

// A talk at the lake as its room builder would declare it: a menu of two answers after the DIALOG
// task, and a flag once the talk is over.
struct Talk {
    engine::Friend* Sequence = nullptr;
    engine::Task* Dialog = nullptr;

    void Declare(engine::Builder& builder) {
        engine::Engine& e = builder.Target();
        ASSERT_TRUE(e.DialogAdmin);
        engine::Block* menu = e.DialogAdmin->AddBlock("CHARLA_MENU", "MAIN", "", "O");
        menu->AddDialogOption("Hola", "CHARLA_FIN");
        menu->AddDialogOption("Adios", "CHARLA_FIN");
        e.DialogAdmin->AddBlock("CHARLA_FIN", "MAIN", "", "B")->Message = "Hasta luego";
        engine::Item* lake = nullptr;
        for (int n = 1; n <= e.nItems && !lake; ++n)
            if (engine::Item* item = e.Items.Get(n); item && item->Scene && item->Scene->Name == "CUARTO_LAGUNA")
                lake = item;
        ASSERT_TRUE(lake);
        Sequence = builder.AddSequence(*lake, "CHARLA_PRUEBA");
        Dialog = Sequence->AddAction("CHARLA", "DIALOG", "", engine::Value("CHARLA_MENU"), "START");
        Dialog->EditOther().BlockName = engine::Value("CHARLA_MENU");
        Sequence->AddAction("TRAS_CHARLA", "ACTION", "ADD", engine::Value("CHARLO_EN_LAGUNA"), "CHARLA");
    }

    // The lake's own builder runs first, then the talk is added, as one builder would.
    void AddToTheLake(frontends::HeadlessDriver& d) {
        struct Wrapped : engine::RoomBuilder {
            std::unique_ptr<engine::RoomBuilder> Inner;
            Talk* Owner;
            void StartFriend(engine::Builder& b) override {
                if (Inner) Inner->StartFriend(b);
                Owner->Declare(b);
            }
        };
        const std::string name = engine::BuilderClassName("CUARTO_LAGUNA");
        engine::RoomBuilderRegistry original = d.game()->main().Builders;
        d.game()->main().Builders.add(name, [original, name, this] {
            auto wrapped = std::make_unique<Wrapped>();
            wrapped->Inner = original.create(name);
            wrapped->Owner = this;
            return wrapped;
        });
    }
};

TEST_F(SaveContinue, AnOpenDialogueComesBackWithItsMenuAndGoesOn) {
    {
        auto d = Boot();
        ASSERT_TRUE(d);
        engine::Engine& e = d->game()->engine();
        Talk talk;
        talk.AddToTheLake(*d);
        StartNewGame(*d);
        engine::StartFriend(e, talk.Sequence);
        d->runFrames(30);
        ASSERT_EQ(e.DialogTask, talk.Dialog);
        ASSERT_EQ(e.DialogAdmin->BlockName, "CHARLA_MENU");
        ASSERT_TRUE(e.DialogWindow && e.DialogWindow->visible());
        SaveFromThePauseMenu(*d);
    }
    auto d = Boot();
    ASSERT_TRUE(d);
    engine::Engine& e = d->game()->engine();
    Talk talk;
    talk.AddToTheLake(*d);
    ASSERT_TRUE(d->tapObject("mcPresentation.btnMainJugar"));
    ASSERT_TRUE(RunUntilPlaying(*d, 1500));
    EXPECT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
    d->runFrames(5);
    EXPECT_EQ(e.DialogTask, talk.Dialog);
    EXPECT_EQ(e.DialogAdmin->BlockName, "CHARLA_MENU");
    ASSERT_TRUE(e.DialogWindow);
    EXPECT_TRUE(e.DialogWindow->visible()) << "the menu is shown again";
    // The player answers, the talk ends and its sequence goes on.
    ASSERT_TRUE(d->tapObject("mcDialogWindow.mcOption1Button"));
    for (int n = 0; n < 600 && !e.HasFlag("CHARLO_EN_LAGUNA"); ++n) d->runFrames(1);
    EXPECT_TRUE(e.HasFlag("CHARLO_EN_LAGUNA"));
    EXPECT_EQ(e.DialogTask, nullptr);
}

TEST_F(SaveContinue, ARunningMiniGameComesBackWithItsStateAndRunsOn) {
    std::string saved;
    {
        auto d = Boot();
        ASSERT_TRUE(d);
        Puzzle puzzle;
        puzzle.Declare(d->game()->engine());
        StartNewGame(*d);
        puzzle.Game->State = engine::Minigame::MinigameRunning;
        d->runFrames(20);
        ASSERT_GT(puzzle.Moves, 0);
        SaveFromThePauseMenu(*d);
        saved = "moves=" + std::to_string(puzzle.Moves);
    }
    auto d = Boot();
    ASSERT_TRUE(d);
    Puzzle puzzle;
    puzzle.Declare(d->game()->engine());
    ASSERT_TRUE(d->tapObject("mcPresentation.btnMainJugar"));
    ASSERT_TRUE(RunUntilPlaying(*d, 1500));
    engine::Engine& e = d->game()->engine();
    EXPECT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
    EXPECT_EQ(puzzle.Loaded, saved);
    const int restored = puzzle.Moves;
    d->runFrames(10);
    EXPECT_EQ(puzzle.Game->State, engine::Minigame::MinigameRunning);
    EXPECT_GT(puzzle.Moves, restored) << "the puzzle goes on from where it was saved";
}

// A pack cut short is no game to continue: the title offers a new game, never the page of an older
// release, and the pack is kept beside the slot.
// A slot an older build saved in the birds' room, its files compressed as older builds wrote them,
// before the start sequence's tasks and the exits' labels took their present form: it continues
// where it was left, and the next save writes the slot anew.
TEST_F(SaveContinue, ASlotOfAnOlderBuildWithTheStartsOldTaskNamesContinues) {
    fs::copy(ADV_TEST_FIXTURES "/save/older_slot", Storage, fs::copy_options::recursive);
    auto d = Continue();
    ASSERT_TRUE(d);
    engine::Engine& e = d->game()->engine();
    ASSERT_TRUE(e.curScene);
    EXPECT_EQ(e.curScene->Name, "CUARTO_PAJAROS");
    auto hero = d->find("mcCuartoPajaros.mcVukoFennic");
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero.value()->visible());
    SaveFromThePauseMenu(*d);
    EXPECT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
}

TEST_F(SaveContinue, ACutShortSlotIsOfferedAsANewGameAndKeptAside) {
    {
        auto d = Boot();
        ASSERT_TRUE(d);
        StartNewGame(*d);
        SaveFromThePauseMenu(*d);
    }
    const fs::path pack = Pack();
    const auto size = fs::file_size(pack);
    fs::resize_file(pack, size / 2);
    auto d = Boot("", "", "Frances");
    ASSERT_TRUE(d);
    engine::Engine& e = d->game()->engine();
    EXPECT_EQ(e.SavePresent, 0);
    EXPECT_FALSE(e.OldVersionFile);
    EXPECT_TRUE(fs::exists(pack.string() + ".incompatible"));
    EXPECT_EQ(fs::file_size(pack.string() + ".incompatible"), size / 2);
    // The title says so first, in the player's language, and holds the menu until it is closed.
    ExpectTheSetAsideNoticeClosed(*d, "Frances");
    // The title's play button begins a new game.
    StartNewGame(*d);
    ASSERT_TRUE(e.curScene);
    EXPECT_EQ(e.curScene->Name, "CUARTO_LAGUNA");
    EXPECT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
}

// A slot that changed between the start and the tap on continue: the load refuses it after all,
// and the player is told before the new game begins.
TEST_F(SaveContinue, AContinueRefusedAfterAllIsSaidBeforeTheNewGame) {
    {
        auto d = Boot();
        ASSERT_TRUE(d);
        StartNewGame(*d);
        SaveFromThePauseMenu(*d);
    }
    auto d = Boot("", "", "Italiano");
    ASSERT_TRUE(d);
    engine::Engine& e = d->game()->engine();
    ASSERT_EQ(e.SavePresent, 1);
    const fs::path order = Pack().parent_path() / "class_properties_order.txt";
    ASSERT_TRUE(fs::exists(order));
    std::ofstream(order, std::ios::app) << "#X@Changed";
    ASSERT_TRUE(d->tapObject("mcPresentation.btnMainJugar"));
    for (int n = 0; n < 1500 && e.ResumingLoadedGame; ++n) d->runFrames(1);
    EXPECT_FALSE(e.ResumingLoadedGame);
    EXPECT_TRUE(fs::exists(Pack().string() + ".incompatible"));
    ExpectTheSetAsideNoticeClosed(*d, "Italiano");
    ASSERT_TRUE(RunUntilPlaying(*d, 1500));
    ASSERT_TRUE(e.curScene);
    EXPECT_EQ(e.curScene->Name, "CUARTO_LAGUNA");
}

// A game saved while the hero walks (from the pause menu, or by the window's close) continues the
// walk to its end, whatever the walk was for, and a floor tap walks again after it; in every phase
// of the walk, in rooms of four areas.
TEST_F(SaveContinue, AWalkSavedHalfWayGoesOnToItsEndAfterTheContinue) {
    struct Case {
        const char* what;
        const char* scene;
        const char* character;
        const char* setUp;       // played before the walk begins
        const char* walk;        // the line that starts the walk
        int frames;              // frames of the walk before the save; 0: up to its last cell
        bool closeWindow;        // saved by the window's close instead of the pause menu
        const char* afterwards;  // what shows once the continued walk has ended
        bool floorWalks = true;  // the room lets a floor tap walk once the walk is over
    };
    const Case cases[] = {
        {"just started", "CUARTO_LAGUNA", "", "", "tap 700 300", 1, false, ""},
        {"half-way", "CUARTO_LAGUNA", "", "", "tap 700 300", 8, false, ""},
        {"half-way, the window closed", "CUARTO_LAGUNA", "", "", "tap 700 300", 8, true, ""},
        {"one cell before the end", "CUARTO_LAGUNA", "", "", "tap 700 300", 0, false, ""},
        {"to an item to use it", "CUARTO_CESPED", "", "tap CORTADOR_CESPED_INV\nwait idle\n",
         "use CORTADOR_CESPED_INV on CESPED_ALTO", 4, false, "wait until flag HINT_CORTO_CESPED_INTRO true"},
        {"in the hotel", "CUARTO_TRAMPA_HOTEL", "mcVukoRobot", "",
         "tap terrain outside mcCuartoTrampaHotel.mcFlechaAbajo", 3, true, ""},
        // At the bridge the walk's end starts the room's own scene, which keeps the hero still.
        {"at the bridge", "CUARTO_JEFF", "", "", "tap terrain outside mcCuartoJeff.mcFlechaIzquierda", 3, false, "",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + ", " + c.what);
        // The same walk left alone first: where it ends is where the continued one must.
        struct Walk {
            std::string walker;
            double startX = 0, startY = 0, endX = 0, endY = 0;
        } walk;
        for (const bool saved : {false, true}) {
            Folder = std::make_unique<testsupport::TempFolder>("continue");
            Storage = Folder->path();
            auto d = Boot(c.scene, c.character);
            ASSERT_TRUE(d);
            engine::Engine& e = d->game()->engine();
            ASSERT_TRUE(RunUntilPlaying(*d, 600));
            std::ostringstream out;
            frontends::ScriptRunner runner(*d, out);
            ASSERT_TRUE(runner.runText(std::string("wait idle\n") + c.setUp + c.walk + "\n", "walk.txt"));
            for (int n = 0; n < 30 && e.nWalkingCharacters == 0; ++n) d->runFrames(1);
            ASSERT_GE(e.nWalkingCharacters, 1);
            engine::MovieCharacter* hero = e.WalkingMovieCharacters.Get(1);
            ASSERT_TRUE(hero && hero->swWalking && hero->CurMovie);
            if (!saved) {
                walk.walker = hero->MovieName;
                walk.startX = hero->CurMovie->x();
                walk.startY = hero->CurMovie->y();
                for (int n = 0; n < 600 && hero->swWalking; ++n) d->runFrames(1);
                walk.endX = hero->CurMovie->x();
                walk.endY = hero->CurMovie->y();
                continue;
            }
            if (c.frames > 0) d->runFrames(c.frames - 1);
            for (int n = 0; c.frames == 0 && n < 600 && hero->curWalking > 1; ++n) d->runFrames(1);
            ASSERT_TRUE(hero->swWalking) << "the save must find the hero walking";
            ASSERT_GE(hero->curWalking, 1);
            if (c.closeWindow) {
                d->game()->requestClose();
                for (int n = 0; n < 300 && (e.SavingGame || e.NewVersionSaved == 0); ++n) d->runFrames(1);
                ASSERT_GT(e.NewVersionSaved, 0);
            } else {
                SaveFromThePauseMenu(*d);
            }
        }
        auto d = Continue();
        ASSERT_TRUE(d);
        engine::Engine& e = d->game()->engine();
        engine::MovieCharacter* hero = e.FindMovieCharacter(walk.walker);
        ASSERT_TRUE(hero && hero->CurMovie);
        for (int n = 0; n < 600 && hero->swWalking; ++n) d->runFrames(1);
        EXPECT_FALSE(hero->swWalking) << "the walk never ends";
        EXPECT_EQ(e.nWalkingCharacters, 0);
        EXPECT_NEAR(hero->CurMovie->x(), walk.endX, 1) << "the walk ends where it led";
        EXPECT_NEAR(hero->CurMovie->y(), walk.endY, 1);
        std::ostringstream out;
        frontends::ScriptRunner runner(*d, out);
        auto shown = runner.runText(std::string(c.afterwards) + "\nwait idle\n", "after.txt");
        EXPECT_TRUE(shown) << shown.reason();
        EXPECT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
        if (!c.floorWalks) continue;
        // A tap above where the walk began walks the hero back there, over the floor below it.
        ASSERT_TRUE(d->tapAt(walk.startX, 300));
        for (int n = 0; n < 30 && !hero->swWalking; ++n) d->runFrames(1);
        EXPECT_TRUE(hero->swWalking) << "a floor tap walks after the continue";
        for (int n = 0; n < 600 && hero->swWalking; ++n) d->runFrames(1);
        EXPECT_FALSE(hero->swWalking);
        EXPECT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
    }
}

}  // namespace
