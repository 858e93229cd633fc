// The shipped game started as a test build and as a release build: the test controls are shown and
// answer in the first, and neither shows nor answers in the second.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "frontends/headless/HeadlessDriver.h"
#include "PngDecode.h"
#include "frontends/render/Screenshot.h"
#include "platform/display/TextField.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Http.h"

namespace {

const char* const FrameRateButtons[] = {"btn1FPS", "btn5FPS", "btn10FPS", "btn25FPS", "btn50FPS", "btn150FPS"};
const int Rates[] = {1, 5, 10, 25, 50, 150};
// Every tool the test builds show on the game frame, with those shown at the start of play.
const char* const GameTools[] = {"btnPauseGame",   "btnFastTesting", "btnNormalPanel", "btnAbortFlow", "btnShowMap",
                                 "btnShowAux",     "btnShowPanel",   "btnShowInv",     "btnShowVis",   "btnShowActions",
                                 "btnShowVars",    "btnShowMouse"};
const char* const HiddenTwins[] = {"btnContinueGame", "btnNormalTesting", "btnFastPanel"};

struct Game {
    std::unique_ptr<frontends::HeadlessDriver> Driver;

    explicit Game(bool testBuild, bool measureWalkGrids = false) {
        frontends::BootOptions options;
        options.startScene = "CUARTO_HALL_HOTEL";
        options.testBuild = options.showTaskLog = testBuild;
        options.measureWalkGrids = measureWalkGrids;
        auto made = frontends::HeadlessDriver::create(options);
        EXPECT_TRUE(made) << made.reason();
        if (!made) return;
        Driver = std::move(made.value());
        RunUntil([&] { return Driver->game()->playing() && E().curScene; }, "play begins");
        Driver->runFrames(10);
    }
    engine::Engine& E() { return Driver->game()->engine(); }
    engine::DisplayPtr Root(const std::string& name) { return engine::ChildNamed(E().Root, name); }
    bool Shown(const std::string& name) {
        engine::DisplayPtr clip = Root(name);
        return clip && clip->visible();
    }
    // Frames until the condition holds; a run that never gets there fails with what it waited for.
    void RunUntil(const std::function<bool()>& done, const std::string& what, int cap = 600) {
        for (int n = 0; n < cap && !done(); ++n) Driver->runFrames(1);
        EXPECT_TRUE(done()) << "never: " << what;
    }
    // A tap on the middle of a root control, shown or not, as a player's click there would be.
    void TapOn(const std::string& name) { TapOn(Root(name), name); }
    void TapOn(const engine::DisplayPtr& clip, const std::string& name) {
        ASSERT_TRUE(clip) << name;
        platform::Rect box = clip->getBounds(E().Root.get());
        ASSERT_TRUE(Driver->tapAt(box.x + box.width / 2, box.y + box.height / 2)) << name;
    }
    double FrameRate() { return Driver->stage().frameRate(); }
    std::string Clipboard() { return Driver->services().clipboard->text(); }
    std::shared_ptr<platform::TextField> Log() {
        return std::dynamic_pointer_cast<platform::TextField>(Root("txtLog"));
    }
};

// A test build in play, for the runs that tap its controls.
class TestBuildPlay : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(g.Driver); }
    Game g{true};
};

TEST(TestBuild, EveryControlIsShownWithOneRateBorderAndNoneInARelease) {
    for (bool test : {true, false}) {
        Game g(test);
        ASSERT_TRUE(g.Driver);
        ASSERT_TRUE(g.E().HaltReasons().empty()) << g.E().HaltReasons().front();
        EXPECT_EQ(g.E().TestVersion, test);
        EXPECT_EQ(g.E().ShowTaskLog, test);
        for (const char* name : GameTools) EXPECT_EQ(g.Shown(name), test) << name;
        for (const char* name : HiddenTwins) EXPECT_FALSE(g.Shown(name)) << name;
        for (int n = 0; n < 6; ++n) {
            EXPECT_EQ(g.Shown(FrameRateButtons[n]), test) << Rates[n];
            EXPECT_EQ(g.Shown("mcFastTestingBorder" + std::to_string(Rates[n])), test && Rates[n] == 25) << Rates[n];
        }
        EXPECT_EQ(g.Shown("btnShowLog"), test);
        // A task-log build starts with the log on screen; a release never shows it.
        EXPECT_EQ(g.Shown("txtLog"), test);
        EXPECT_FALSE(g.Shown("mcBugWindow"));
    }
}

TEST_F(TestBuildPlay, TheFrameRateButtonsMarkTheirRateAndTheNormalRateFollowsIt) {
    g.TapOn("btn5FPS");
    EXPECT_EQ(g.FrameRate(), 5);
    for (int rate : Rates) EXPECT_EQ(g.Shown("mcFastTestingBorder" + std::to_string(rate)), rate == 5) << rate;
    // A request for the normal rate (a room's entry, closing the menu) keeps the tester's rate.
    g.E().AppShell().SetFrameRate(g.E().PublishedFrameRate);
    EXPECT_EQ(g.FrameRate(), 5);
    g.TapOn("btn150FPS");
    EXPECT_EQ(g.FrameRate(), 150);
    g.TapOn("btn25FPS");
    EXPECT_EQ(g.FrameRate(), 25);
    EXPECT_TRUE(g.Shown("mcFastTestingBorder25"));
    EXPECT_FALSE(g.Shown("mcFastTestingBorder150"));
}

TEST_F(TestBuildPlay, TheLogButtonHidesAndShowsTheLogWhosePagesScroll) {
    g.TapOn("btnShowLog");
    EXPECT_FALSE(g.Shown("txtLog"));
    for (int n = 1; n <= 120; ++n) g.E().TraceLog("a line of the test log " + std::to_string(n));
    g.TapOn("btnShowLog");
    ASSERT_TRUE(g.Shown("txtLog"));
    EXPECT_TRUE(g.Shown("mcScrollUpLog"));
    EXPECT_TRUE(g.Shown("mcScrollDownLog"));
    auto log = g.Log();
    ASSERT_GT(log->maxScrollV(), 1);
    // A page is the lines the field shows less one (the last, maybe cut, line is read again).
    const int whole = log->bottomScrollV() - log->scrollV() + 1;
    log->setScrollV(1);
    g.TapOn("mcScrollDownLog");
    const int page = log->scrollV() - 1;
    EXPECT_GE(page, whole - 1);
    EXPECT_LE(page, whole);
    for (int n = 0; n < 40; ++n) g.TapOn("mcScrollDownLog");
    EXPECT_EQ(log->scrollV(), log->maxScrollV());
    g.TapOn("mcScrollUpLog");
    EXPECT_GE(log->maxScrollV() - log->scrollV(), whole - 1);
    EXPECT_LE(log->maxScrollV() - log->scrollV(), page);
    for (int n = 0; n < 40; ++n) g.TapOn("mcScrollUpLog");
    EXPECT_EQ(log->scrollV(), 1);
    g.TapOn("btnShowLog");
    EXPECT_FALSE(g.Shown("txtLog"));
    EXPECT_FALSE(g.Shown("mcScrollDownLog"));
}

TEST_F(TestBuildPlay, PauseAndContinueSwapAndTheChosenRateComesBack) {
    g.TapOn("btn10FPS");
    g.TapOn("btnPauseGame");
    EXPECT_EQ(g.E().GameState, engine::GameStatePaused);
    EXPECT_FALSE(g.Shown("btnPauseGame"));
    EXPECT_TRUE(g.Shown("btnContinueGame"));
    EXPECT_FALSE(g.Shown("mcExit"));  // the test pause freezes the game without the pause menu
    g.Driver->runFrames(5);
    g.TapOn("btnContinueGame");
    EXPECT_EQ(g.E().GameState, engine::GameStatePlaying);
    EXPECT_TRUE(g.Shown("btnPauseGame"));
    EXPECT_FALSE(g.Shown("btnContinueGame"));
    EXPECT_EQ(g.FrameRate(), 10);
}

TEST_F(TestBuildPlay, TheSwitchPairsTurnFastTestingAndFastPanelsOnAndOff) {
    g.TapOn("btnFastTesting");
    EXPECT_TRUE(g.E().FastTesting);
    EXPECT_TRUE(g.Shown("btnNormalTesting"));
    EXPECT_FALSE(g.Shown("btnFastTesting"));
    g.TapOn("btnNormalTesting");
    EXPECT_FALSE(g.E().FastTesting);
    EXPECT_TRUE(g.Shown("btnFastTesting"));
    g.TapOn("btnNormalPanel");
    EXPECT_TRUE(g.E().FastPanelOn);
    EXPECT_TRUE(g.Shown("btnFastPanel"));
    g.TapOn("btnFastPanel");
    EXPECT_FALSE(g.E().FastPanelOn);
    EXPECT_TRUE(g.Shown("btnNormalPanel"));
    g.TapOn("btnAbortFlow");
    EXPECT_TRUE(g.E().AbortFlowRequested);
}

TEST_F(TestBuildPlay, TheMapButtonDrawsTheRoomsWalkGridAndTakesItAwayAgain) {
    const engine::ClipPtr& room = g.E().curScene->Clip;
    engine::DisplayPtr range = engine::ChildNamed(room, "mcWalkRange");
    ASSERT_TRUE(range);
    std::vector<engine::DisplayPtr> guides;
    for (int n = 0; n < room->numChildren(); ++n)
        if (room->getChildAt(n)->name().rfind("mcGuia", 0) == 0) guides.push_back(room->getChildAt(n));
    g.TapOn("btnShowMap");
    engine::ClipPtr overlay = engine::ChildClip(room, "mcTerrainMap_Aux");
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->graphics().isEmpty());
    EXPECT_EQ(room->getChildAt(room->numChildren() - 1), overlay);
    EXPECT_DOUBLE_EQ(range->alpha(), 0.7);
    for (const auto& guide : guides) EXPECT_TRUE(guide->visible()) << guide->name();
    g.TapOn("btnShowMap");
    EXPECT_EQ(engine::ChildClip(room, "mcTerrainMap_Aux"), nullptr);
    EXPECT_DOUBLE_EQ(range->alpha(), 0);
    for (const auto& guide : guides) EXPECT_FALSE(guide->visible()) << guide->name();
}

TEST_F(TestBuildPlay, TheShowButtonsToggleThePanelsAndTheInventoryAndTheRestOnlyTakeTheRelease) {
    engine::DisplayPtr box = g.Root("mcBox1");
    g.TapOn("btnShowInv");
    EXPECT_EQ(box->alpha(), 0);
    EXPECT_FALSE(g.Shown("mcFondoInventario"));
    g.TapOn("btnShowInv");
    EXPECT_EQ(box->alpha(), 1);
    EXPECT_TRUE(g.Shown("mcFondoInventario"));
    const double popUp = g.Root("mcPopUp")->alpha();
    g.TapOn("btnShowPanel");
    EXPECT_EQ(g.Root("mcPopUp")->alpha(), popUp == 0 ? 1 : 0);
    g.TapOn("btnShowPanel");
    EXPECT_EQ(g.Root("mcPopUp")->alpha(), popUp);
    g.TapOn("btnShowVis");
    g.TapOn("btnShowAux");
    // These three keep the tap from the room: the hero does not set off.
    engine::DisplayPtr hero = engine::ChildNamed(g.E().curScene->Clip, g.E().StartCharacterClip);
    ASSERT_TRUE(hero) << g.E().StartCharacterClip;
    const double x = hero->x(), y = hero->y();
    for (const char* name : {"btnShowActions", "btnShowVars", "btnShowMouse"}) g.TapOn(name);
    g.Driver->runFrames(20);
    EXPECT_DOUBLE_EQ(hero->x(), x);
    EXPECT_DOUBLE_EQ(hero->y(), y);
    EXPECT_TRUE(g.E().HaltReasons().empty()) << g.E().HaltReasons().front();
}

TEST_F(TestBuildPlay, TheBugButtonOfThePauseMenuOpensTheWindowThatCopiesTheReport) {
    g.E().SetFlag("A_FLAG_OF_THE_TEST");
    g.TapOn("mcSetupGame");
    engine::DisplayPtr bugButton = engine::ChildNamed(g.Root("mcExit"), "mcBugButton");
    ASSERT_TRUE(bugButton);
    g.RunUntil([&] { return g.Shown("mcExit") && bugButton->visible(); }, "the pause menu offers the bug report");
    g.TapOn(bugButton, "mcBugButton");
    // The report follows a save, so it tells what the slot holds.
    g.RunUntil([&] { return g.Shown("mcBugWindow"); }, "the bug window opens");
    engine::DisplayPtr window = g.Root("mcBugWindow");
    auto tapInWindow = [&](const std::string& name) {
        engine::DisplayPtr button = engine::ChildNamed(window, name);
        ASSERT_TRUE(button && button->visible()) << name;
        g.TapOn(button, name);
    };
    tapInWindow("mcCopyGameData");
    const std::string report = g.Clipboard();
    EXPECT_EQ(report.rfind("GAME_DATA_START\r\nCURRENT_RELEASE;1.0.23\r\nSTART_LOG_BUFFER\r\n", 0), 0u) << report.substr(0, 200);
    for (const char* part : {"---ACTIONS\r\n", "A_FLAG_OF_THE_TEST\r\n", "---VARS\r\n", "---MOUSE\r\n", "---FLOWS\r\n",
                             "TIMER_RUNNING="})
        EXPECT_NE(report.find(part), std::string::npos) << part;
    EXPECT_TRUE(report.ends_with("GAME_DATA_END\r\n") || report.ends_with("GAME_DATA_END")) << report.substr(report.size() - 60);
    engine::ClipPtr copied = engine::ChildClip(window, "mcTextoCopiadoLabel");
    ASSERT_TRUE(copied);
    EXPECT_TRUE(copied->isPlaying());  // the confirmation plays once
    // Read back, the intact report is decoded (a damaged one would read "ERROR").
    tapInWindow("mcProcessClipboard");
    EXPECT_NE(g.Clipboard(), "ERROR");
    EXPECT_NE(g.Clipboard().find("A_FLAG_OF_THE_TEST"), std::string::npos);
    tapInWindow("mcBugCloseButton");
    EXPECT_FALSE(g.Shown("mcBugWindow"));
}

TEST(TestBuild, AReleaseGameAnswersNoTapOnTheTestControls) {
    Game g(false);
    ASSERT_TRUE(g.Driver);
    const double rate = g.FrameRate();
    for (const char* name : FrameRateButtons) g.TapOn(name);
    g.TapOn("btnShowLog");
    for (const char* name : {"btnShowMap", "btnPauseGame", "btnFastTesting", "btnNormalPanel", "btnShowInv", "btnShowPanel",
                             "btnAbortFlow"})
        g.TapOn(name);
    EXPECT_EQ(g.FrameRate(), rate);
    g.E().AppShell().SetFrameRate(g.E().PublishedFrameRate);
    EXPECT_EQ(g.FrameRate(), g.E().PublishedFrameRate);
    for (int r : Rates) EXPECT_FALSE(g.Shown("mcFastTestingBorder" + std::to_string(r))) << r;
    EXPECT_FALSE(g.Shown("txtLog"));
    EXPECT_EQ(engine::ChildClip(g.E().curScene->Clip, "mcTerrainMap_Aux"), nullptr);
    EXPECT_EQ(g.E().GameState, engine::GameStatePlaying);
    EXPECT_FALSE(g.E().FastTesting);
    EXPECT_FALSE(g.E().FastPanelOn);
    EXPECT_FALSE(g.E().AbortFlowRequested);
    EXPECT_EQ(g.Root("mcBox1")->alpha(), 1);
    // The pause menu has no bug button.
    g.TapOn("mcSetupGame");
    g.RunUntil([&] { return g.Shown("mcExit"); }, "the pause menu opens");
    EXPECT_FALSE(engine::ChildNamed(g.Root("mcExit"), "mcBugButton")->visible());
}

// The developers' start-up measures the grids and sends each room's to the endpoint of the settings;
// the request layer's stand-in answers with nothing, so each phase ends after its first request and
// play begins.
TEST(TestBuild, MeasuredWalkGridsAreSentToTheDeveloperEndpoint) {
    Game g(true, true);
    ASSERT_TRUE(g.Driver);
    auto* http = g.Driver->services().scriptedHttp();
    ASSERT_TRUE(http);
    const std::vector<std::string>& urls = http->requests();
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[0].rfind("http://localhost/save_terrain_data.php?game=vuko_brell_fennic&file=CUARTO_LAGUNA_terrain.txt"
                            "&data=AddTerrainMap%28%27CUARTO_LAGUNA%27%2C%5B",
                            0),
              0u)
        << urls[0];
    EXPECT_NE(urls[0].find("&time="), std::string::npos);
    EXPECT_EQ(urls[1].rfind("http://localhost/save_terrain_data.php?game=vuko_brell_fennic&file=CUARTO_LAGUNA_item_base.txt&data=", 0), 0u)
        << urls[1];
    EXPECT_EQ(g.E().TerrainUploadMode, 2);
    EXPECT_EQ(g.E().BaseUploadMode, 2);
    EXPECT_EQ(g.E().curScene->Name, "CUARTO_HALL_HOTEL");
}

// The test build's screen as the headless front-end draws it: the tools in the top-left corner, the
// bottom row with the marked rate, and the room between them.
TEST_F(TestBuildPlay, TheScreenshotShowsTheToolsAroundTheRoom) {
    g.TapOn("btnShowLog");  // the room, not the log
    g.Driver->runFrames(2);
    ASSERT_FALSE(g.Shown("txtLog"));
    auto image = frontends::renderStageImage(g.Driver->stage());
    ASSERT_TRUE(image) << image.reason();
    EXPECT_EQ(image.value().rgbAt(6, 12), 0x1E2A38u);   // a tool key's face
    EXPECT_EQ(image.value().rgbAt(698, 492), 0x70E070u);  // the 25 border, by the 25 button's left edge
}

// The same screen as the window drew it under the X virtual frame buffer (window_screenshot.sh).
TEST(WindowScreenshot, ATestBuildShowsItsToolsInTheWindow) {
    const char* shot = std::getenv("ADV_WINDOW_SCREENSHOT_TEST_BUILD");
    if (!shot) GTEST_SKIP() << "runs from window_screenshot.sh under xvfb-run";
    auto img = pngtest::readFile(shot);
    ASSERT_EQ(img.width, 800);
    ASSERT_EQ(img.height, 500);
    EXPECT_EQ(img.rgbAt(6, 12), 0x1E2A38u);
    EXPECT_EQ(img.rgbAt(698, 492), 0x70E070u);
}

}  // namespace
