/*
 * Checks the settings line that is written to disk, the turning of version texts into numbers, and
 * how AppEvents answers activation, frames and exit. Recording services stand in for the engine's
 * storage and shell; the engine owns them, while the test keeps a raw pointer to read what they
 * noted. EventWorld joins an engine, its shell and the hooks to one AppEvents, whose event methods
 * the tests call directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Services.h"
#include "engine/ui/Settings.h"
#include "engine/ui/UiService.h"
#include "platform/display/Clip.h"
#include "tests/InstallService.h"

namespace {

// Keeps the files written through the storage's plain text writer.
class FileKeeper : public engine::Persistence {
public:
    // Files are keyed by "folder/name", and a second write to the same key replaces the first.
    void WriteTextFile(const std::string& folder, const std::string& name, const std::string& text) override {
        Files[folder + "/" + name] = text;
    }
    void WriteLogFile() override { ++LogWrites; }
    std::map<std::string, std::string> Files;
    int LogWrites = 0;
};

class RateShell : public engine::Shell {
public:
    void SetFrameRate(double rate) override { Rates.push_back(rate); }
    std::vector<double> Rates;
};

TEST(Settings, LineOfSixFieldsWithoutLineEnd) {
    // The fields are language, volume, music, effects, auto save and reading time. A whole volume
    // is written without decimals, 1 as "1", while 0.5 keeps its point.
    EXPECT_EQ(engine::SettingsLine("English", 1, false, true, true, 2), "English;1;false;true;true;2");
    EXPECT_EQ(engine::SettingsLine("Spanish", 0.5, true, false, false, 0), "Spanish;0.5;true;false;false;0");
}

TEST(Settings, WriteSettingsWritesTheFileInTheGameFolder) {
    engine::Engine e;
    auto files = std::make_unique<FileKeeper>();
    // Taken before the move, since the unique_ptr is empty afterwards. The pointer stays good as
    // long as the engine keeps this storage.
    FileKeeper* kept = files.get();
    e.UseStorage(std::move(files));
    auto ui = std::make_unique<engine::UiService>();
    ui->GameDirectory = "Juego";
    ui->LanguageName = [] { return std::string("English"); };
    e.UseUi(std::move(ui));
    // The volume is not assigned, so the 1 in the expected line is the engine's starting value.
    // Music is the one flag set to false, which shows that it fills the third field.
    e.MusicOn = false;
    e.EffectsOn = true;
    e.AutoSaveOn = true;
    e.ReadingTime = 2;
    e.Ui().WriteSettings();
    EXPECT_EQ(kept->Files["Juego/settings.txt"], "English;1;false;true;true;2");
}

TEST(Settings, WhilePausedTheVolumeFromBeforeThePauseIsWritten) {
    engine::Engine e;
    e.GameState = engine::GameStatePaused;
    e.VolumeBeforePause = 0.5;
    EXPECT_EQ(engine::CurrentSettingsLine(e, "Spanish"), "Spanish;0.5;true;true;true;1");
}

struct VersionCase {
    const char* text;
    // Empty for a text that is not a version, which keeps it apart from a real number such as 0.
    std::optional<int> number;
};

class Versions : public ::testing::TestWithParam<VersionCase> {};

TEST_P(Versions, ThreeWholeNumbersGiveANumber) {
    EXPECT_EQ(engine::VersionNumber(GetParam().text), GetParam().number) << GetParam().text;
}

// The parts weigh 1000, 100 and 1, so "2.3.4" gives 2000 + 300 + 4 = 2304. A third part above 99
// runs into the second: "1.0.123" and "1.1.23" both give 1123. Too few parts, too many, an empty
// part or a letter give no number.
INSTANTIATE_TEST_SUITE_P(Cases, Versions,
                         ::testing::Values(VersionCase{"1.0.23", 1023}, VersionCase{"1.0.123", 1123},
                                           VersionCase{"1.1.23", 1123}, VersionCase{"2.3.4", 2304},
                                           VersionCase{"1.0", std::nullopt}, VersionCase{"1.0.2.3", std::nullopt},
                                           VersionCase{"1.a.2", std::nullopt}, VersionCase{"1..2", std::nullopt},
                                           VersionCase{"", std::nullopt}));

// The two defaults lie at opposite ends: with no text, the saved version counts as older than the
// versions in the table above, and the first saved version as newer.
TEST(Versions, EmptyTextsGiveZeroAndNineThousandNineHundredNinetyNine) {
    engine::Engine e;
    EXPECT_EQ(engine::SavedVersionNumber(e), 0);
    EXPECT_EQ(engine::FirstSavedVersionNumber(e), 9999);
    e.SavedVersion = "1.0.23";
    e.FirstSavedVersion = "1.0.20";
    EXPECT_EQ(engine::SavedVersionNumber(e), 1023);
    EXPECT_EQ(engine::FirstSavedVersionNumber(e), 1020);
}

struct EventWorld {
    engine::Engine E;
    RateShell* Shell = nullptr;
    std::vector<std::string> Orientations;
    int Resumes = 0;
    // Declared last, so it is destroyed first, while the engine and the members its hooks write to
    // still exist.
    std::unique_ptr<engine::AppEvents> Events;

    EventWorld() {
        E.Root = std::make_shared<platform::Clip>(2);
        Shell = testsupport::Install<RateShell>(E, &engine::Engine::UseShell);
        engine::AppEventHooks hooks;
        // The hooks capture this, so an EventWorld must stay where it was built.
        hooks.SetStageOrientation = [this](const std::string& o) { Orientations.push_back(o); };
        hooks.ResumeAfterAd = [this] { ++Resumes; };
        Events = std::make_unique<engine::AppEvents>(E, hooks);
    }
};

TEST(AppEvents, OrientationGoesLandscapePortraitLandscapeAndAPausedGameRunsAtOneFrame) {
    EventWorld w;
    w.E.OrientationResetPending = true;
    w.E.GameState = engine::GameStatePaused;
    w.E.PublishedFrameRate = 30;
    w.Events->OnActivate();
    EXPECT_FALSE(w.E.OrientationResetPending);
    // A frame end counts only after a frame start, so this call must not move the sequence on. The
    // two full start and end pairs that follow bring it to its end, with the stage back at 0.
    w.Events->OnRootFrameEnd();  // no frame began since: nothing
    w.Events->OnRootFrameStart();
    w.Events->OnRootFrameEnd();
    w.Events->OnRootFrameStart();
    w.Events->OnRootFrameEnd();
    EXPECT_EQ(w.Orientations, (std::vector<std::string>{"LANDSCAPE", "PORTRAIT", "LANDSCAPE"}));
    EXPECT_EQ(w.Events->OrientationResetStage(), 0);
    // The published rate 30 comes first, then the paused game's 1. The exact list also shows that
    // the frames caused no further rate calls.
    EXPECT_EQ(w.Shell->Rates, (std::vector<double>{30, 1}));
}

TEST(AppEvents, ActivatingAHaltedEngineLeavesTheSoundMuted) {
    EventWorld w;
    auto audio = std::make_shared<platform::Clip>(2);
    audio->setName("btnAudio");
    w.E.Root->addChild(audio);
    w.E.AppActive = false;
    // GameOver is what holds the activation back: AppActive stays false and the button ends on
    // frame 2, its muted picture.
    w.E.GameOver = true;
    w.Events->OnActivate();
    EXPECT_FALSE(w.E.AppActive);
    EXPECT_EQ(audio->currentFrame(), 2);
}

TEST(AppEvents, ActivationResumesAPausedGameWhoseExitMenuIsHidden) {
    EventWorld w;
    auto exitMenu = std::make_shared<platform::Clip>(1);
    exitMenu->setName("mcExit");
    exitMenu->setVisible(false);
    w.E.Root->addChild(exitMenu);
    w.E.AppActive = false;
    w.E.GameState = engine::GameStatePaused;
    w.Events->OnActivate();
    EXPECT_TRUE(w.E.AppActive);
    EXPECT_EQ(w.Resumes, 1);
    // By this second activation AppActive is already true and an exit is pending, and the count of
    // resumes stays at 1.
    w.E.ExitAfterSavePending = true;
    w.Events->OnActivate();
    EXPECT_EQ(w.Resumes, 1);
}

TEST(AppEvents, OtherOrientationsDoNothingAndExitingFlushesTheLog) {
    EventWorld w;
    w.Events->SetOrientation("SIDEWAYS");
    EXPECT_TRUE(w.Orientations.empty());
    auto files = std::make_unique<FileKeeper>();
    FileKeeper* kept = files.get();
    // The storage is swapped after AppEvents was built, so OnExiting has to reach it through the
    // engine at the time of the event.
    w.E.UseStorage(std::move(files));
    w.Events->OnExiting();
    EXPECT_EQ(kept->LogWrites, 1);
}

}  // namespace
