#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "frontends/headless/GameSession.h"
#include "frontends/headless/HeadlessDriver.h"
#include "platform/display/Clip.h"

namespace {

namespace fs = std::filesystem;

// A storage folder of its own for each test, kept between the two runs of the game it holds.
class SaveContinue : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "adventure-continue-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        Storage = pattern;
    }
    void TearDown() override { fs::remove_all(Storage); }

    // The shipped game as a player starts it, on the title screen.
    std::unique_ptr<frontends::HeadlessDriver> Boot() {
        frontends::BootOptions options;
        options.game = true;
        options.storageFolder = Storage;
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

    fs::path Storage;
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
        ASSERT_TRUE(d->tapAt(160, 287));
        d->runFrames(150);
        platform::DisplayObject* hero = Hero(*d);
        ASSERT_TRUE(hero);
        savedX = hero->x();
        EXPECT_NEAR(savedX, 160, 1);
        SaveFromThePauseMenu(*d);
    }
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

TEST_F(SaveContinue, TheRoomAndTheStoryComeBack) {
    std::string savedRoom;
    {
        auto d = Boot();
        ASSERT_TRUE(d);
        StartNewGame(*d);
        engine::Engine& e = d->game()->engine();
        // On to the pig's trap, where the first duck is caught.
        ASSERT_TRUE(d->tapObject("mcCuartoLaguna.mcFlechaDerecha"));
        d->runFrames(30);
        ASSERT_TRUE(d->tapObject("mcCuartoCesped.mcFlechaDerecha"));
        d->runFrames(30);
        ASSERT_TRUE(d->tapObject("mcCuartoTrampa.mcPato"));
        d->runFrames(400);
        ASSERT_TRUE(e.HasFlag("ATRAPO_PRIMER_PATO"));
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

}  // namespace
