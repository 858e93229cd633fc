// The shipped game started as a test build and as a release build: the test controls are shown and
// answer in the first, and neither shows nor answers in the second.

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainClass.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Task.h"
#include "engine/ui/ClickDispatcher.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/scene/WalkTables.h"
#include "frontends/headless/HeadlessDriver.h"
#include "PngDecode.h"
#include "frontends/render/Screenshot.h"
#include "platform/display/TextField.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Http.h"
#include "tests/LocalHttpServer.h"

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

    // `beforePlay` runs once the game is made, before its first frame.
    // `configure` changes the options before the start.
    explicit Game(bool testBuild, bool measureWalkGrids = false, const std::function<void(Game&)>& beforePlay = {},
                  const std::function<void(frontends::BootOptions&)>& configure = {}) {
        frontends::BootOptions options;
        options.startScene = "CUARTO_HALL_HOTEL";
        options.testBuild = options.showTaskLog = testBuild;
        options.measureWalkGrids = measureWalkGrids;
        if (configure) configure(options);
        auto made = frontends::HeadlessDriver::create(options);
        EXPECT_TRUE(made) << made.reason();
        if (!made) return;
        Driver = std::move(made.value());
        if (beforePlay) beforePlay(*this);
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
    // The bug window, through the pause menu's bug button, as a tester opens it.
    void OpenBugWindow() {
        TapOn("mcSetupGame");
        engine::DisplayPtr bugButton = engine::ChildNamed(Root("mcExit"), "mcBugButton");
        ASSERT_TRUE(bugButton);
        RunUntil([&] { return Shown("mcExit") && bugButton->visible(); }, "the pause menu offers the bug report");
        TapOn(bugButton, "mcBugButton");
        RunUntil([&] { return Shown("mcBugWindow"); }, "the bug window opens");
    }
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
    g.TapOn("btnShowInv");  // a tap at a slow rate asks for a redraw at once, which the front-ends give
    g.TapOn("btnShowInv");
    for (const std::string& line : g.Driver->traceLines()) EXPECT_EQ(line.find("is not served"), std::string::npos) << line;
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
    // The panel keys show the mode in force.
    auto label = [&](const char* key) {
        auto clip = std::dynamic_pointer_cast<platform::Clip>(g.Root(key));
        for (int n = 0; clip && n < clip->numChildren(); ++n)
            if (auto* field = clip->getChildAt(n)->asText()) return field->text();
        return std::string();
    };
    EXPECT_EQ(label("btnNormalPanel"), "PNL NORM");
    EXPECT_EQ(label("btnFastPanel"), "PNL FAST");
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
    // The report follows a save, so it tells what the slot holds.
    g.OpenBugWindow();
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

// The three kinds of test build: both switches, the tools alone, the task log alone.
struct BuildKind {
    const char* what;
    bool testVersion, showTaskLog;
};
const BuildKind Builds[] = {{"a full test build", true, true},
                            {"--test-build --no-show-task-log", true, false},
                            {"--show-task-log alone", false, true}};

Game GameOf(const BuildKind& build) {
    return Game(true, false, {}, [&](frontends::BootOptions& o) {
        o.testBuild = build.testVersion;
        o.showTaskLog = build.showTaskLog;
    });
}

// A speech panel of the foreground sequence waits for a tap that may end it.
engine::Task* WaitingPanel(engine::Engine& e) {
    for (int n = 1; n <= e.nFriends; ++n) {
        engine::Friend* f = e.Friends.Get(n);
        if (!f || f->Tasks.empty()) continue;
        e.curFlowFriend = f;
        f->PassedFrames = 5;
        engine::Task* panel = f->Tasks.front();
        panel->Skippable = true;
        panel->PanelClickable = true;
        e.PanelTask = panel;
        return panel;
    }
    return nullptr;
}

// A press on a shown test key ends no waiting panel, in every kind of test build.
TEST(TestBuild, NoPressOnAShownTestKeyIsAGameplayPress) {
    for (const BuildKind& build : Builds) {
        SCOPED_TRACE(build.what);
        Game g = GameOf(build);
        ASSERT_TRUE(g.Driver);
        int pressed = 0;
        for (const char* name : engine::TestKeyNames) {
            if (!g.Shown(name)) continue;
            engine::Task* panel = WaitingPanel(g.E());
            ASSERT_TRUE(panel);
            g.TapOn(name);
            EXPECT_EQ(g.E().PanelTask, panel) << name;
            ++pressed;
            g.E().PanelTask = nullptr;
            g.E().curFlowFriend = nullptr;
            if (g.E().GameState == engine::GameStatePaused) g.TapOn("btnContinueGame");
        }
        // The keys a player sees: the bottom row with the log's arrows, and the tools with TestVersion.
        // (The log key closes the log, and its arrows with it.)
        EXPECT_GE(pressed, (build.showTaskLog ? 7 : 6) + (build.testVersion ? 12 : 0));
        // The same press elsewhere in the room ends the panel.
        engine::Task* panel = WaitingPanel(g.E());
        ASSERT_TRUE(g.Driver->tapAt(400, 300));
        EXPECT_NE(g.E().PanelTask, panel);
    }
}

// Where a key is hidden, a tap there does nothing the key would; the keys drawn all answer.
TEST(TestBuild, AKeyAnswersIfAndOnlyIfItIsShown) {
    for (const BuildKind& build : Builds) {
        SCOPED_TRACE(build.what);
        Game g = GameOf(build);
        ASSERT_TRUE(g.Driver);
        engine::Engine& e = g.E();
        // The top-left keys belong to TestVersion, the log key to the task log.
        for (const char* name : {"btnPauseGame", "btnFastTesting", "btnNormalPanel", "btnShowMap", "btnShowAux"})
            EXPECT_EQ(g.Shown(name), build.testVersion) << name;
        EXPECT_EQ(g.Shown("btnShowLog"), build.showTaskLog);
        const bool logShown = g.Shown("txtLog");
        const std::string clipboard = g.Clipboard();
        auto coveredByAShownKey = [&](const engine::DisplayPtr& key) {
            const platform::Rect box = key->getBounds(e.Root.get());
            for (const char* other : engine::TestKeyNames)
                if (engine::DisplayPtr shown = g.Root(other); shown && shown->visible() &&
                                                              shown->hitTestPoint(box.x + box.width / 2, box.y + box.height / 2))
                    return true;
            return false;
        };
        for (const char* name : engine::TestKeyNames) {
            engine::DisplayPtr key = g.Root(name);
            // A hidden twin under its shown one (GO ON under PAUSE) is that key's place.
            if (!key || key->visible() || coveredByAShownKey(key)) continue;
            g.TapOn(name);
            EXPECT_EQ(e.GameState, engine::GameStatePlaying) << name;
            EXPECT_FALSE(e.FastTesting) << name;
            EXPECT_FALSE(e.FastPanelOn) << name;
            EXPECT_FALSE(e.AbortFlowRequested) << name;
            EXPECT_EQ(g.Shown("txtLog"), logShown) << name;
            EXPECT_EQ(g.Clipboard(), clipboard) << name;
            EXPECT_EQ(engine::ChildClip(e.curScene->Clip, "mcTerrainMap_Aux"), nullptr) << name;
        }
        if (build.testVersion) {
            g.TapOn("btnPauseGame");
            EXPECT_EQ(e.GameState, engine::GameStatePaused);
            g.TapOn("btnContinueGame");
            g.TapOn("btnFastTesting");
            EXPECT_TRUE(e.FastTesting);
        }
        if (build.showTaskLog) {
            g.TapOn("btnShowLog");
            EXPECT_NE(g.Shown("txtLog"), logShown);
        }
    }
}

// While the bug window shows, only its three buttons answer: not the setup button behind it, nor
// the rate keys, nor the log key, and no press ends a panel.
TEST_F(TestBuildPlay, TheBugWindowIsModal) {
    g.OpenBugWindow();
    const double rate = g.FrameRate();
    const bool logShown = g.Shown("txtLog");
    g.Driver->services().clipboard->setText("the tester's own text");
    g.TapOn("mcSetupGame");
    g.Driver->runFrames(3);
    EXPECT_TRUE(g.Shown("mcExit"));
    EXPECT_EQ(g.E().GameState, engine::GameStatePaused);
    g.TapOn("btn5FPS");
    EXPECT_EQ(g.FrameRate(), rate);
    EXPECT_FALSE(g.Shown("mcFastTestingBorder5"));
    g.TapOn("btnShowLog");
    EXPECT_EQ(g.Shown("txtLog"), logShown);
    EXPECT_EQ(g.Clipboard(), "the tester's own text");
    EXPECT_TRUE(g.Shown("mcBugWindow"));
    g.TapOn(engine::ChildNamed(g.Root("mcBugWindow"), "mcBugCloseButton"), "mcBugCloseButton");
    EXPECT_FALSE(g.Shown("mcBugWindow"));
}

// The walk-grid view belongs to the room it was opened in: leaving the room closes it, the first
// press in the next room opens that room's, and the old room's is not drawn again on coming back.
TEST(TestBuild, TheWalkGridViewBelongsToTheRoomItWasOpenedIn) {
    Game g(true, false, {}, [](frontends::BootOptions& o) { o.startScene = "CUARTO_LAGUNA"; });
    ASSERT_TRUE(g.Driver);
    engine::Engine& e = g.E();
    engine::Scene* lake = e.curScene;
    ASSERT_EQ(lake->Name, "CUARTO_LAGUNA");
    g.TapOn("btnShowMap");
    ASSERT_TRUE(engine::ChildClip(lake->Clip, "mcTerrainMap_Aux"));
    g.TapOn("btnFastTesting");  // walks jump
    ASSERT_TRUE(g.Driver->tapObject("mcCuartoLaguna.mcFlechaDerecha"));
    g.RunUntil([&] { return e.curScene && e.curScene != lake && g.Driver->game()->playing(); }, "the lawn");
    g.Driver->runFrames(30);
    EXPECT_EQ(engine::ChildClip(lake->Clip, "mcTerrainMap_Aux"), nullptr);
    engine::Scene* lawn = e.curScene;
    g.TapOn("btnShowMap");
    engine::ClipPtr overlay = engine::ChildClip(lawn->Clip, "mcTerrainMap_Aux");
    ASSERT_TRUE(overlay) << "the first press in the new room draws its grid";
    EXPECT_FALSE(overlay->graphics().isEmpty());
    g.TapOn("btnShowMap");
    EXPECT_EQ(engine::ChildClip(lawn->Clip, "mcTerrainMap_Aux"), nullptr);
}

// The developers' start-up measures the grids and sends each room's, one request at a time, to the
// endpoint of the settings: here a server on 127.0.0.1 that answers SUCCESS, or refuses, answers too
// late, or drops the connection at one room. Every upload arrives whole, URL-encoded; a failure ends
// its phase with a line that names the room and why, and play begins in every case.
std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The query's values in order, each checked to be percent-encoded (no reserved character left bare).
std::vector<std::pair<std::string, std::string>> QueryOf(const std::string& target) {
    std::vector<std::pair<std::string, std::string>> keys;
    const std::size_t q = target.find('?');
    if (q == std::string::npos) return keys;
    std::stringstream parts(target.substr(q + 1));
    std::string part;
    while (std::getline(parts, part, '&')) {
        const std::size_t eq = part.find('=');
        const std::string value = part.substr(eq + 1);
        for (char c : value)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || std::strchr("-_.~%", c)) << c << " in " << part.substr(0, 60);
        keys.emplace_back(part.substr(0, eq), Unescape(value));
    }
    return keys;
}

struct UploadCase {
    const char* what;
    bool refuse;      // nothing listens at the endpoint
    int failAt;       // the request, counted from 1 over both phases, that fails (0: none)
    testsupport::HttpAnswer failure;
    int room;         // the room the log line names (0: the line that every room was sent)
    bool terrain;     // the phase that ends early
    const char* why;  // how the line says why
    int terrainSent, basesSent;  // requests that reach the server; -1: every room's
};

TEST(TestBuild, MeasuredWalkGridsReachARealServerAndEveryFailureEndsItsPhase) {
    using testsupport::HttpAnswer;
    const UploadCase cases[] = {
        {"every room answered", false, 0, {}, 0, false, "", -1, -1},
        {"a refused connection", true, 0, {}, 1, true, "not sent (", 0, 0},
        {"a slow answer", false, 3, {HttpAnswer::Slow, "SUCCESS", 200, 3000}, 3, true, "not sent (", 3, -1},
        {"a dropped connection", false, -2, {HttpAnswer::Drop}, 2, false, "not sent (", -1, 2},
        {"another reply", false, -1, {HttpAnswer::Reply, "ERROR"}, 1, false,
         "the endpoint answered \"ERROR\" instead of SUCCESS", -1, 1},
    };
    for (const UploadCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::atomic<int> seen{0};
        std::atomic<int> terrainRooms{1 << 20};
        testsupport::LocalHttpServer server([&](const std::string& target) {
            const int n = ++seen;
            if (target.find("_item_base.txt&") != std::string::npos && terrainRooms > n) terrainRooms = n - 1;
            // A negative number counts in the second phase.
            const bool fails = c.failAt > 0 ? n == c.failAt : c.failAt < 0 && n == terrainRooms - c.failAt;
            return fails ? c.failure : HttpAnswer{};
        });
        const std::string host =
            c.refuse ? "127.0.0.1:" + std::to_string(testsupport::LocalHttpServer::ClosedPort()) : server.host();
        Game g(true, true, [&](Game& game) {
            game.Driver->game()->main().Config.DevServerHost = host;
            game.Driver->services().http = platform::makeNetworkHttpClient(400);
        });
        ASSERT_TRUE(g.Driver);
        engine::Engine& e = g.E();
        // The answers take real time; the frames go on meanwhile.
        const auto start = std::chrono::steady_clock::now();
        while (e.BaseUploadMode != 2 && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
            g.Driver->runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        g.RunUntil([&] { return g.Driver->game()->playing() && e.curScene; }, "play begins");
        EXPECT_EQ(e.TerrainUploadMode, 2);
        EXPECT_EQ(e.BaseUploadMode, 2);
        EXPECT_EQ(e.curScene->Name, "CUARTO_HALL_HOTEL");
        const std::string line =
            c.room == 0 ? "UPLOAD: the footprints of every room were sent"
                        : "UPLOAD: " + e.Scenes[c.room]->Name + (c.terrain ? " (walk grids): " : " (footprints): ") + c.why;
        bool logged = false, claimed = false;
        for (const std::string& l : g.Driver->traceLines()) {
            logged = logged || l.find(line) != std::string::npos;
            claimed = claimed || l.find(c.terrain ? "walk grids of every room" : "footprints of every room") != std::string::npos;
        }
        EXPECT_TRUE(logged) << line;
        // A phase that ended early never says that every room was sent.
        if (c.room != 0) {
            EXPECT_FALSE(claimed);
        }
        const std::vector<std::string> targets = server.targets();
        const int terrain = c.terrainSent < 0 ? e.nScenes : c.terrainSent;
        const int bases = c.basesSent < 0 ? e.nScenes : c.basesSent;
        ASSERT_EQ(static_cast<int>(targets.size()), terrain + bases);
        for (int n = 0; n < terrain + bases; ++n) {
            const bool isTerrain = n < terrain;
            const engine::Scene& scene = *e.Scenes[isTerrain ? n + 1 : n - terrain + 1];
            const auto keys = QueryOf(targets[n]);
            ASSERT_EQ(keys.size(), 4u) << targets[n];
            EXPECT_EQ(targets[n].rfind("/save_terrain_data.php?", 0), 0u) << targets[n];
            EXPECT_EQ(keys[0], (std::pair<std::string, std::string>{"game", "vuko_brell_fennic"}));
            EXPECT_EQ(keys[1].first, "file");
            EXPECT_EQ(keys[1].second, scene.Name + (isTerrain ? "_terrain.txt" : "_item_base.txt"));
            EXPECT_EQ(keys[2].first, "data");
            // The whole statement of the room, as the tables would take it back.
            if (scene.Name != e.curScene->Name) {
                EXPECT_EQ(keys[2].second, isTerrain ? engine::TerrainMapStatement(scene) : engine::ItemBaseCacheStatements(scene))
                    << scene.Name;
            }
            EXPECT_EQ(keys[3].first, "time");
            EXPECT_GT(std::stoll(keys[3].second), 1'600'000'000'000LL);
        }
    }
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
    EXPECT_EQ(image.value().rgbAt(715, 499), 0x70E070u);  // and its bottom edge, on the stage
}

// A long log stays in its box (y 54 to 360) on a dark ground: below it the room, the inventory and
// the bottom row are drawn as with the log closed.
TEST_F(TestBuildPlay, ALongLogIsDrawnInsideItsBoxOnADarkGround) {
    g.TapOn("btnShowLog");
    ASSERT_FALSE(g.Shown("txtLog"));
    g.Driver->runFrames(1);
    auto closed = frontends::renderStageImage(g.Driver->stage());
    ASSERT_TRUE(closed) << closed.reason();
    for (int n = 1; n <= 200; ++n) g.E().TraceLog("a long line of the test log, number " + std::to_string(n));
    g.TapOn("btnShowLog");
    ASSERT_TRUE(g.Shown("txtLog"));
    auto open = frontends::renderStageImage(g.Driver->stage());
    ASSERT_TRUE(open) << open.reason();
    ASSERT_TRUE(g.Driver->screenshot(testing::TempDir() + "long-log.png"));
    int differ = 0;
    for (int y = 362; y < 500; ++y)
        for (int x = 0; x < 800; ++x) differ += open.value().rgbAt(x, y) != closed.value().rgbAt(x, y);
    EXPECT_EQ(differ, 0) << "pixels below the log's box changed";
    // Right of the short lines, over the sky, the log's own dark ground.
    EXPECT_EQ(open.value().rgbAt(600, 60), 0x141C26u);
    EXPECT_EQ(open.value().rgbAt(600, 358), 0x141C26u);
}

// A timed room's countdown shows in a test build: the time left on the root's mcTimer and the frames
// of the current second on mcTimerB, both counting, and gone when the timer ends.
struct TimedRoom {
    const char* room;
    const char* character;
    std::vector<const char*> flags;  // what starts the timer
    const char* first;               // the time shown at the start
    const char* second;              // a second later
};

TEST(TestBuild, TheTimersOfATimedRoomAreDrawnAndCount) {
    const TimedRoom rooms[] = {
        {"CUARTO_BAR_HOTEL", "mcVukoRobot", {"ACTIVO_TIEMPO_1_BREA", "ACTIVA_TIMER_BREA"}, "00:10", "00:09"},
        {"CUARTO_PREVIO_JEFT", "", {"ACTIVA_TIMER_GANADORA_AYUDA"}, "00:04", "00:03"},
    };
    for (const TimedRoom& room : rooms) {
        SCOPED_TRACE(room.room);
        Game g(true, false, {}, [&](frontends::BootOptions& o) {
            o.startScene = room.room;
            o.character = room.character;
        });
        ASSERT_TRUE(g.Driver);
        engine::Engine& e = g.E();
        auto text = [&](const char* clip) {
            auto field = std::dynamic_pointer_cast<platform::TextField>(engine::ChildNamed(g.Root(clip), "txtTimer"));
            return field ? field->text() : std::string("(no txtTimer)");
        };
        for (const char* flag : room.flags) e.SetFlag(flag);
        g.RunUntil([&] { return g.Shown("mcTimer") && g.Shown("mcTimerB"); }, "the timers show");
        g.Driver->runFrames(5);
        EXPECT_EQ(text("mcTimer"), room.first);
        const std::string frames = text("mcTimerB");
        EXPECT_FALSE(frames.empty());
        ASSERT_TRUE(g.Driver->screenshot(testing::TempDir() + std::string(room.room) + "-timer.png"));
        g.Driver->runFrames(30);  // a timer second is 26 ticks
        EXPECT_EQ(text("mcTimer"), room.second);
        EXPECT_NE(text("mcTimerB"), frames);
        g.RunUntil([&] { return !g.Shown("mcTimer"); }, "the timer ends", 1200);
        EXPECT_FALSE(g.Shown("mcTimerB"));
    }
}

// The copy's confirmation speaks the game's language, also when the language was chosen on the title
// after the start.
TEST(TestBuild, TheCopyConfirmationSpeaksTheGamesLanguage) {
    Game g(true, false, {}, [](frontends::BootOptions& o) { o.language = "Spanish"; });
    ASSERT_TRUE(g.Driver);
    g.E().AppShell().ChooseLanguageButton("English");
    g.Driver->runFrames(2);
    g.OpenBugWindow();
    engine::DisplayPtr window = g.Root("mcBugWindow");
    g.TapOn(engine::ChildNamed(window, "mcCopyGameData"), "mcCopyGameData");
    g.Driver->runFrames(2);
    std::vector<std::string> shown;
    std::function<void(const engine::DisplayPtr&)> collect = [&](const engine::DisplayPtr& o) {
        if (!o || !o->visible()) return;
        if (auto* text = o->asText()) shown.push_back(text->text());
        if (auto* box = o->asContainer())
            for (int n = 0; n < box->numChildren(); ++n) collect(box->getChildAt(n));
    };
    collect(engine::ChildNamed(window, "mcTextoCopiadoLabel"));
    EXPECT_EQ(shown, (std::vector<std::string>{"Data copied to the clipboard"}));
}

// With the log open its paging keys leave the lake's right exit free.
TEST(TestBuild, TheLogsKeysLeaveTheLakesExitFree) {
    Game g(true, false, {}, [](frontends::BootOptions& o) { o.startScene = "CUARTO_LAGUNA"; });
    ASSERT_TRUE(g.Driver);
    g.TapOn("btnShowLog");
    g.TapOn("btnShowLog");
    ASSERT_TRUE(g.Shown("txtLog"));
    engine::DisplayPtr arrow = engine::ChildNamed(g.E().curScene->Clip, "mcFlechaDerecha");
    ASSERT_TRUE(arrow);
    const platform::Rect exit = arrow->getBounds(g.E().Root.get());
    for (const char* key : {"mcScrollUpLog", "mcScrollDownLog"}) {
        ASSERT_TRUE(g.Shown(key)) << key;
        const platform::Rect box = g.Root(key)->getBounds(g.E().Root.get());
        EXPECT_TRUE(box.bottom() <= exit.top() || box.top() >= exit.bottom() || box.right() <= exit.left() ||
                    box.left() >= exit.right())
            << key << " covers the exit at " << box.top() << ".." << box.bottom();
    }
}

// The top-left keys leave the map's duck portrait whole, for either duck.
TEST(TestBuild, TheTopLeftKeysLeaveTheMapsDuckPortraitFree) {
    for (const char* duck : {"mcVukoFennic", "mcVukoRobot"}) {
        SCOPED_TRACE(duck);
        Game g(true, false, {}, [&](frontends::BootOptions& o) {
            o.startScene = "CUARTO_MAPA";
            o.character = duck;
        });
        ASSERT_TRUE(g.Driver);
        const std::string portraitName = std::string("mcCara") + (duck + 2);
        engine::DisplayPtr portrait = engine::ChildNamed(g.E().curScene->Clip, portraitName);
        ASSERT_TRUE(portrait && portrait->visible()) << portraitName;
        const platform::Rect face = portrait->getBounds(g.E().Root.get());
        ASSERT_TRUE(g.Driver->screenshot(testing::TempDir() + std::string("map-keys-") + duck + ".png"));
        std::vector<std::string> keys(std::begin(GameTools), std::end(GameTools));
        keys.insert(keys.end(), std::begin(HiddenTwins), std::end(HiddenTwins));
        for (const std::string& key : keys) {
            // Each twin as it shows in place of the other.
            engine::DisplayPtr clip = g.Root(key);
            ASSERT_TRUE(clip) << key;
            const platform::Rect box = clip->getBounds(g.E().Root.get());
            EXPECT_TRUE(box.bottom() <= face.top() || box.top() >= face.bottom() || box.right() <= face.left() ||
                        box.left() >= face.right())
                << key << " covers the portrait at " << box.left() << "," << box.top() << ".." << box.right() << ","
                << box.bottom();
        }
    }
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
    EXPECT_EQ(img.rgbAt(715, 499), 0x70E070u);  // the border's bottom edge is on the stage
}

}  // namespace

