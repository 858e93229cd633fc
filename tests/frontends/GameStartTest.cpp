#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <fstream>

#include "engine/core/MainClass.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/ui/Settings.h"
#include "frontends/session/GameSession.h"
#include "frontends/headless/HeadlessDriver.h"
#include "frontends/render/Screenshot.h"
#include "platform/services/Storage.h"
#include "tests/TempFolder.h"

namespace {

// The game's main timeline over the two fake rooms of the fixture, each given a stand-in builder.
frontends::BootOptions FakeGame() {
    frontends::BootOptions options;
    options.placeholderRooms = true;
    options.dataFolder = ADV_TEST_FIXTURES "/frontends/fake_rooms";
    options.skipTitle = true;  // these runs are about play, not the title's menu
    return options;
}

std::unique_ptr<frontends::HeadlessDriver> Boot(const frontends::BootOptions& options) {
    auto driver = frontends::HeadlessDriver::create(options);
    EXPECT_TRUE(driver) << driver.reason();
    return driver ? std::move(driver.value()) : nullptr;
}

TEST(GameStart, TheHeadlessDriverStartsTheEngineInTheStartCharactersRoom) {
    auto d = Boot(FakeGame());
    ASSERT_TRUE(d && d->game());
    d->runFrames(20);
    engine::Engine& e = d->game()->engine();
    ASSERT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
    EXPECT_TRUE(d->game()->playing());
    EXPECT_EQ(e.LoaderStage, 20);
    ASSERT_NE(e.curScene, nullptr);
    EXPECT_EQ(e.curScene->Name, "CUARTO_LAGUNA");
    EXPECT_EQ(e.StartCharacterClip, "mcZarodod");
    EXPECT_EQ(e.Root->currentFrame(), 7);
    auto image = frontends::renderStageImage(d->stage());
    ASSERT_TRUE(image) << image.reason();
    EXPECT_EQ(image.value().rgbAt(10, 200), 0x4488CCu);  // the lake's sky
    // The room stands 100 px up the stage, so its grass shows above the inventory band.
    EXPECT_DOUBLE_EQ(e.curScene->Clip->y(), -100);
    EXPECT_EQ(image.value().rgbAt(10, 300), 0x2E7D32u);
}

TEST(GameStart, TheStartOptionPlaysTheNamedRoomWithTheNamedCharacter) {
    frontends::BootOptions options = FakeGame();
    options.startScene = "CUARTO_TRAMPA";
    options.character = "mcVuko";
    auto d = Boot(options);
    ASSERT_TRUE(d && d->game());
    d->runFrames(20);
    engine::Engine& e = d->game()->engine();
    ASSERT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
    EXPECT_EQ(e.curScene->Name, "CUARTO_TRAMPA");
    ASSERT_NE(e.curScene->CurCharacterItem, nullptr);
    EXPECT_EQ(e.curScene->CurCharacterItem->mc->name(), "mcVuko");
    auto image = frontends::renderStageImage(d->stage());
    ASSERT_TRUE(image);
    EXPECT_EQ(image.value().rgbAt(10, 200), 0x6D4C41u);  // the trap's wall
}

TEST(GameStart, TheLanguageOptionIsStoredAndReadOnTheSecondFrame) {
    frontends::BootOptions options = FakeGame();
    options.language = "Frances";
    auto d = Boot(options);
    ASSERT_TRUE(d && d->game());
    d->runFrames(20);
    EXPECT_EQ(d->game()->main().Config.Language, "Frances");
    EXPECT_EQ(d->game()->engine().LanguageIndex, 4);
}

// The hint and advert windows open by being shown, with the captions they were given at the start.
TEST(GameStart, ThePlayWindowsCaptionsStandInTheStoredLanguage) {
    frontends::BootOptions options = FakeGame();
    options.language = "Ruso";
    auto d = Boot(options);
    ASSERT_TRUE(d && d->game());
    d->runFrames(20);
    engine::Engine& e = d->game()->engine();
    for (const char* window : {"mcIntroHint", "mcViewHint", "mcLoadingReward", "mcNoInternet", "mcAdIntro", "mcTestAd"}) {
        int captions = 0;
        engine::ForEachLanguageClip(engine::ChildClip(e.Root, window), {"Spanish", "English", "Ruso"},
                                    [&](const engine::ClipPtr& caption) {
                                        ++captions;
                                        EXPECT_EQ(caption->currentLabel(), "Ruso") << window;
                                    });
        EXPECT_GT(captions, 0) << window;
    }
}

TEST(GameStart, ALanguageThatIsNotOfferedIsRefused) {
    frontends::BootOptions options = FakeGame();
    options.language = "Klingon";
    auto driver = frontends::HeadlessDriver::create(options);
    ASSERT_FALSE(driver);
    EXPECT_NE(driver.reason().find("Klingon"), std::string::npos);
}

// The start options' names, matched without regard to case; an unknown one is refused with what
// is offered instead of quietly starting at the lake.
TEST(GameStart, StartNamesAreMatchedWithoutCaseAndUnknownOnesAreRefusedWithTheOffer) {
    struct Case {
        const char* scene;
        const char* character;
        const char* language;
        std::vector<std::string> reasonHas;  // empty: the game starts
    };
    const Case cases[] = {
        {"CUARTO_NOPE", "", "", {"--scene CUARTO_NOPE", "CUARTO_LAGUNA", "CUARTO_TRAMPA"}},
        // In the room table, but this library does not draw it.
        {"CUARTO_FACHADA_RUIN", "", "", {"--scene CUARTO_FACHADA_RUIN", "CUARTO_TRAMPA"}},
        {"CUARTO_TRAMPA", "mcNobody", "", {"--character mcNobody", "mcVuko", "mcZarodod"}},
        {"", "", "Klingon", {"--language Klingon", "English"}},
        {"cuarto_trampa", "MCVUKO", "english", {}},
    };
    for (const Case& c : cases) {
        frontends::BootOptions options = FakeGame();
        options.startScene = c.scene;
        options.character = c.character;
        options.language = c.language;
        auto driver = frontends::HeadlessDriver::create(options);
        if (!c.reasonHas.empty()) {
            ASSERT_FALSE(driver) << c.scene << " " << c.character << " " << c.language;
            for (const std::string& part : c.reasonHas)
                EXPECT_NE(driver.reason().find(part), std::string::npos) << driver.reason();
            continue;
        }
        ASSERT_TRUE(driver) << driver.reason();
        frontends::HeadlessDriver& d = *driver.value();
        d.runFrames(20);
        engine::Engine& e = d.game()->engine();
        ASSERT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
        EXPECT_EQ(e.curScene->Name, "CUARTO_TRAMPA");
        ASSERT_NE(e.curScene->CurCharacterItem, nullptr);
        EXPECT_EQ(e.curScene->CurCharacterItem->mc->name(), "mcVuko");
        // Stored as the game spells it, so the game plays in English, not in the Spanish fallback.
        EXPECT_EQ(d.game()->main().Config.Language, "English");
        EXPECT_EQ(e.LanguageIndex, 2);
    }
}

TEST(GameStart, WithoutRoomsTheEngineHaltsNamingTheMissingStartScene) {
    frontends::BootOptions options;
    options.skipTitle = true;
    // A data folder of its own stands in for the shipped rooms: an empty one leaves the game without rooms.
    const testsupport::TempFolder empty("no-rooms");
    options.dataFolder = empty.path();
    auto d = Boot(options);
    ASSERT_TRUE(d && d->game());
    d->runFrames(20);
    const auto& reasons = d->game()->engine().HaltReasons();
    ASSERT_FALSE(reasons.empty());
    EXPECT_NE(reasons.front().find("no start scene"), std::string::npos);
}

TEST(GameStart, TheDemoLibraryStillRunsWithoutTheEngine) {
    frontends::BootOptions options;
    options.demo = true;
    auto d = Boot(options);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->game(), nullptr);
}

// --language through a link in the game folder: the link is replaced, the file outside stays.
TEST(StoreLanguageTest, ALinkedSettingsFileIsReplacedNotWrittenThrough) {
    namespace fs = std::filesystem;
    const testsupport::TempFolder folder("language");
    const fs::path& base = folder.path();
    fs::create_directories(base / "root" / "game");
    std::ofstream(base / "outside.txt") << "Spanish;1;false;true;true;2";
    fs::create_symlink(base / "outside.txt", base / "root" / "game" / "settings.txt");
    platform::FolderStorage storage(base / "root");
    ASSERT_TRUE(frontends::StoreLanguage(storage, "game", "Frances"));
    std::ifstream outside(base / "outside.txt");
    std::string text((std::istreambuf_iterator<char>(outside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "Spanish;1;false;true;true;2");
    EXPECT_FALSE(fs::is_symlink(base / "root" / "game" / "settings.txt"));
    EXPECT_EQ(storage.readText("game/settings.txt").value(), "Frances;1;false;true;true;2");
}

}  // namespace
