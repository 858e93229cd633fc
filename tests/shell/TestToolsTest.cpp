/*
 * Exercises the shell's test-build tools: frame-rate buttons, log paging, the terrain overlay, and
 * the upload of every room's walk grids and footprints to a developer server. ToolsWorld installs
 * a shell that records frame rates and an HTTP client that holds requests until pumped. An upload
 * runs in frames: a tick lets the shell send, the pump delivers the reply, and that reply decides
 * whether the next room follows or the phase ends. Walk grids go first, then footprints, and then
 * play begins.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../engine/core/CoreWorld.h"
#include "engine/model/Scene.h"
#include "platform/display/TextField.h"
#include "platform/services/Http.h"
#include "shell/ShellService.h"
#include "tests/InstallService.h"

namespace {

using coretest::AddClip;
using coretest::CoreWorld;

// Answers every request with one reply (or fails it), later, as the real clients do.
class OneReplyHttp : public platform::HttpClient {
public:
    std::string Reply = "SUCCESS";
    bool Fail = false;
    std::vector<std::string> Urls;
    void get(const std::string& url, platform::HttpComplete done, platform::HttpError error) override {
        Urls.push_back(url);
        // Fail and Reply are read when the answer is delivered, not when the request is made. The
        // callbacks are copied, since the caller's arguments are gone by then.
        pending_.push_back([this, done, error] { Fail ? error("unreachable") : done(Reply); });
    }
    int pump() override {
        int n = 0;
        while (!pending_.empty()) {
            // Taken out of the queue before it runs: a callback may call get, which appends to the
            // vector and could move its elements. Requests added that way are answered in the same
            // pump and counted.
            auto next = std::move(pending_.front());
            pending_.erase(pending_.begin());
            next();
            ++n;
        }
        return n;
    }

private:
    std::vector<std::function<void()>> pending_;
};

// Records each rate without calling the base method, so a test can see what was applied and in
// which order.
class RateShell : public shell::ShellService {
public:
    std::vector<double> Rates;
    void SetFrameRate(double rate) override { Rates.push_back(rate); }
};

// Shell and Http are borrowed pointers: the engine holds the shell and the platform holds the
// client, both within W. E refers into W, so W has to stay declared before it.
struct ToolsWorld {
    CoreWorld W;
    engine::Engine& E = W.Engine;
    RateShell* Shell = nullptr;
    OneReplyHttp* Http = nullptr;

    ToolsWorld() {
        Shell = testsupport::Install<RateShell>(E, &engine::Engine::UseShell);
        auto http = std::make_unique<OneReplyHttp>();
        // Taken before the move, after which the local pointer is empty.
        Http = http.get();
        W.Platform->http = std::move(http);
        Shell->Config().DevServerHost = "localhost";
        Shell->Config().DevGameId = "vuko_brell_fennic";
        // Shown looks the controls up by these names, for example btn5FPS and
        // mcFastTestingBorder5, so each rate needs both clips.
        for (int rate : {1, 5, 10, 25, 50, 150}) {
            AddClip(W.Root, "btn" + std::to_string(rate) + "FPS");
            AddClip(W.Root, "mcFastTestingBorder" + std::to_string(rate));
        }
        AddClip(W.Root, "btnShowLog");
        AddClip(W.Root, "btnRestartGame");
        AddClip(W.Root, "btnPauseGame");
        AddClip(W.Root, "btnContinueGame", false);
    }
    // The loader has stamped the rooms and hands over to the uploads; the main loop drives them.
    void StartUploads() {
        // One past the last room means that stamping is over. Add the rooms first, as nScenes
        // counts them: two rooms give 3.
        E.PrecomputeScene = E.nScenes + 1;
        E.TerrainUploadMode = 1;
        W.StartEngine();
    }
    // The clip must exist, as the result of the lookup is used unchecked.
    bool Shown(const std::string& name) { return engine::ChildNamed(W.Root, name)->visible(); }
    engine::Scene* AddRoom(const std::string& id) {
        auto clip = std::make_shared<platform::Clip>();
        engine::Scene* scene = E.RegisterScene(std::make_unique<engine::Scene>(E, id, clip));
        // Both grids hold the same values, which is why the expected upload text carries the same
        // pair, [4,-1], twice.
        scene->WalkGrid = {{0, 0, 0}, {1, 1, 1}};
        scene->TerrainGrid = {{0, 0, 0}, {1, 1, 1}};
        return scene;
    }
    // The lake and the hotel uploaded through eight frames, each a tick and a delivery of the replies.
    void UploadTwoRooms() {
        AddRoom("CUARTO_LAGUNA");
        AddRoom("CUARTO_HOTEL");
        StartUploads();
        // Eight frames are more than the four requests of a full run need, so a request too many
        // would show up in Urls as well.
        for (int n = 0; n < 8; ++n) {
            W.Tick();
            W.Platform->http->pump();
        }
    }
};

TEST(TestTools, AReleaseBuildHidesEveryTestControlAndTheRestartButtonIsAlwaysHidden) {
    for (bool test : {false, true}) {
        ToolsWorld w;
        w.E.TestVersion = test;
        w.E.ShowTaskLog = test;
        w.Shell->SetUpTestControls();
        for (int rate : {1, 5, 10, 25, 50, 150}) {
            EXPECT_EQ(w.Shown("btn" + std::to_string(rate) + "FPS"), test) << rate;
            // Before any rate is chosen the mark stands at 25, and only in a test build.
            EXPECT_EQ(w.Shown("mcFastTestingBorder" + std::to_string(rate)), test && rate == 25) << rate;
        }
        EXPECT_EQ(w.Shown("btnShowLog"), test);
        EXPECT_FALSE(w.Shown("btnRestartGame"));
    }
}

TEST(TestTools, TheChosenRateIsMarkedAndAppliedAgainAfterARestart) {
    ToolsWorld w;
    w.E.TestVersion = true;
    w.Shell->SetUpTestControls();
    w.Shell->SetTestFrameRate(5);
    EXPECT_EQ(w.E.TestFrameRate, 5);
    EXPECT_TRUE(w.Shown("mcFastTestingBorder5"));
    EXPECT_FALSE(w.Shown("mcFastTestingBorder25"));
    // Forgets the rate applied by the choice itself, so that the list below holds only what the
    // restore applies.
    w.Shell->Rates.clear();
    // The restore also sets the pause and continue buttons by the game state: paused hides the
    // first and shows the second.
    w.E.GameState = engine::GameStatePaused;
    w.Shell->RestoreTestFrameRate();
    EXPECT_EQ(w.Shell->Rates, std::vector<double>{5});
    EXPECT_FALSE(w.Shown("btnPauseGame"));
    EXPECT_TRUE(w.Shown("btnContinueGame"));
}

TEST(TestTools, ARateEqualToThePublishedOneLightsBorder25) {
    ToolsWorld w;
    w.E.PublishedFrameRate = 50;
    // With 50 as the published rate, 50 belongs to the 25 button, so border 25 lights up and
    // border 50 stays dark.
    w.Shell->SetTestFrameRate(50);
    EXPECT_TRUE(w.Shown("mcFastTestingBorder25"));
    EXPECT_FALSE(w.Shown("mcFastTestingBorder50"));
    w.Shell->SetTestFrameRate(25);  // the 25 button stands for the published rate
    EXPECT_EQ(w.E.TestFrameRate, 50);
}

TEST(TestTools, InitVersionDropsTheReleasePrefix) {
    ToolsWorld w;
    w.Shell->InitVersion();
    EXPECT_EQ(w.Shell->Config().ReleaseVersion, "1.0.23");
    // The menus keep their own copy of the version, which has to match the one in the settings.
    EXPECT_EQ(w.Shell->Menus.ReleaseVersion, "1.0.23");
}

TEST(TestTools, LogPagingMovesByTheLinesShownLessOneAndStopsAtTheEnds) {
    ToolsWorld w;
    auto field = std::make_shared<platform::TextField>();
    field->setName("txtLog");
    field->setMultiline(true);
    std::string text;
    for (int n = 1; n <= 100; ++n) text += "line " + std::to_string(n) + "\n";
    field->setText(text);
    const double lineHeight = field->textHeight() / field->numLines();
    field->setBoxSize(300, lineHeight * 20 + 4);
    w.W.Root->addChild(field);
    // Counted from the field itself, since the box may not show exactly the lines it was sized
    // for.
    const int shown = field->bottomScrollV() - field->scrollV() + 1;
    w.Shell->ScrollLog(1);
    EXPECT_EQ(field->scrollV(), 1 + shown - 1);
    // Ten pages of about 19 lines pass the end of 100 lines, so the position has to be held at the
    // last valid one; the same goes for the way back.
    for (int n = 0; n < 10; ++n) w.Shell->ScrollLog(1);
    EXPECT_EQ(field->scrollV(), field->maxScrollV());
    for (int n = 0; n < 10; ++n) w.Shell->ScrollLog(-1);
    EXPECT_EQ(field->scrollV(), 1);
}

TEST(TestTools, ARoomWithoutAWalkRangeGetsNoOverlay) {
    ToolsWorld w;
    engine::Scene* room = w.AddRoom("CUARTO_LAGUNA");
    w.E.curScene = room;
    // Nothing may be added for a room without mcWalkRange, even when the map is asked for.
    w.Shell->UpdateTerrainMap(true);
    EXPECT_EQ(engine::ChildNamed(room->Clip, "mcTerrainMap_Aux"), nullptr);
    engine::ClipPtr range = AddClip(room->Clip, "mcWalkRange");
    engine::ClipPtr guide = AddClip(room->Clip, "mcGuiaPuerta", false);
    // A room made by AddRoom is given no cell size, so the test supplies one before the grid is
    // drawn.
    room->CellWidth = room->CellHeight = 10;
    w.Shell->UpdateTerrainMap(true);
    engine::ClipPtr overlay = engine::ChildClip(room->Clip, "mcTerrainMap_Aux");
    ASSERT_TRUE(overlay);
    // As the last child the overlay is drawn above the rest of the room; with the mouse disabled
    // it does not take the clicks meant for what lies beneath.
    EXPECT_EQ(room->Clip->getChildAt(room->Clip->numChildren() - 1), overlay);
    EXPECT_FALSE(overlay->mouseEnabled());
    EXPECT_DOUBLE_EQ(range->alpha(), 0.7);
    EXPECT_TRUE(guide->visible());
}

TEST(TestTools, EveryRoomIsUploadedAndLoadingGoesOnAfterTheLast) {
    ToolsWorld w;
    w.UploadTwoRooms();
    // Two rooms in two phases. The order is both walk grids and then both footprints, not room by
    // room.
    ASSERT_EQ(w.Http->Urls.size(), 4u);
    EXPECT_NE(w.Http->Urls[0].find("/save_terrain_data.php?game=vuko_brell_fennic&file=CUARTO_LAGUNA_terrain.txt&data="
                                  "AddTerrainMap%28%27CUARTO_LAGUNA%27%2C%5B4%2C-1%5D%2C%5B4%2C-1%5D%29%3B&time="),
              std::string::npos)
        << w.Http->Urls[0];
    EXPECT_NE(w.Http->Urls[1].find("file=CUARTO_HOTEL_terrain.txt"), std::string::npos);
    // These rooms have no items, so the footprint data is just the closing text, percent-encoded
    // like the rest of the query.
    EXPECT_NE(w.Http->Urls[2].find("file=CUARTO_LAGUNA_item_base.txt&data=%3B%0D%0A&"), std::string::npos)
        << w.Http->Urls[2];
    EXPECT_NE(w.Http->Urls[3].find("file=CUARTO_HOTEL_item_base.txt"), std::string::npos);
    // Mode 1 starts a phase and 2 marks it finished.
    EXPECT_EQ(w.E.TerrainUploadMode, 2);
    EXPECT_EQ(w.E.BaseUploadMode, 2);
    EXPECT_TRUE(w.W.Log.Has("EnterPlay"));
    EXPECT_TRUE(w.W.Traced("UPLOAD: the walk grids of every room were sent"));
    EXPECT_TRUE(w.W.Traced("UPLOAD: the footprints of every room were sent"));
}

// The time key is the wall clock (the test clock starts on 2026-01-01 12:00 UTC), not the time since
// start-up, which repeats from run to run and lets a cache answer.
TEST(TestTools, TheTimeKeyIsTheWallClockInMilliseconds) {
    ToolsWorld w;
    w.UploadTwoRooms();
    ASSERT_FALSE(w.Http->Urls.empty());
    const std::string& url = w.Http->Urls[0];
    const std::size_t at = url.find("&time=");
    ASSERT_NE(at, std::string::npos) << url;
    // Skips the six characters of the key; the number is read up to the first character that is
    // not a digit.
    const long long time = std::stoll(url.substr(at + 6));
    EXPECT_GE(time, 1767268800000LL) << url;
    // An hour's room lets the eight frames move the clock, yet a time since start-up would fall
    // far below the lower bound.
    EXPECT_LT(time, 1767268800000LL + 3600 * 1000) << url;
}

TEST(TestTools, AnUnreachableEndpointOrAnotherReplyEndsEachPhaseAfterOneRequest) {
    for (bool fail : {true, false}) {
        ToolsWorld w;
        w.Http->Fail = fail;
        w.Http->Reply = "ERROR 500";
        w.UploadTwoRooms();
        // One request per phase: the first room's failure ends the phase, so the second room is
        // not tried, but the footprint phase still has its turn.
        EXPECT_EQ(w.Http->Urls.size(), 2u) << fail;
        EXPECT_EQ(w.E.BaseUploadMode, 2) << fail;
        EXPECT_TRUE(w.W.Log.Has("EnterPlay")) << fail;
        // The line names the room and why, and nothing says that every room was sent.
        EXPECT_TRUE(w.W.Traced(fail ? "UPLOAD: CUARTO_LAGUNA (walk grids): not sent (unreachable)"
                                    : "UPLOAD: CUARTO_LAGUNA (walk grids): the endpoint answered \"ERROR 500\""))
            << fail;
        EXPECT_TRUE(w.W.Traced(fail ? "UPLOAD: CUARTO_LAGUNA (footprints): not sent (unreachable)"
                                    : "UPLOAD: CUARTO_LAGUNA (footprints): the endpoint answered \"ERROR 500\""))
            << fail;
        // The closing message belongs to a complete phase only; after a failure it would be false.
        EXPECT_FALSE(w.W.Traced("every room")) << fail;
    }
}

}  // namespace

namespace {

// The host and the game id come from the settings: a line end there, or neither set, sends nothing.
TEST(TestTools, AnUploadWhoseAddressHoldsAControlCharacterOrNoHostIsNotSent) {
    // The first host contains a line end, which would split the request; the second is empty. Both
    // are turned down before the client is called, so Urls stays empty while both phases still
    // finish and play begins.
    for (const char* host : {"localhost\r\nHost: elsewhere", ""}) {
        ToolsWorld w;
        w.Shell->Config().DevServerHost = host;
        w.UploadTwoRooms();
        EXPECT_TRUE(w.Http->Urls.empty()) << host;
        EXPECT_EQ(w.E.BaseUploadMode, 2) << host;
        EXPECT_TRUE(w.W.Log.Has("EnterPlay")) << host;
        // The first character picks the expected message: an empty host starts with the
        // terminating zero.
        EXPECT_TRUE(w.W.Traced(*host ? "control character" : "no developer host")) << host;
    }
}

}  // namespace

namespace {

TEST(TestTools, TheFinalScreenShowsNoneOfATestBuildsControls) {
    ToolsWorld w;
    w.E.TestVersion = w.E.ShowTaskLog = true;
    w.Shell->SetUpTestControls();
    // Makes sure the controls were showing, so that finding them hidden below is the work of
    // ShowFinalScreen.
    ASSERT_TRUE(w.Shown("btn5FPS"));
    w.Shell->ShowFinalScreen();
    for (int rate : {1, 5, 10, 25, 50, 150}) {
        EXPECT_FALSE(w.Shown("btn" + std::to_string(rate) + "FPS")) << rate;
        EXPECT_FALSE(w.Shown("mcFastTestingBorder" + std::to_string(rate))) << rate;
    }
    EXPECT_FALSE(w.Shown("btnShowLog"));
    EXPECT_FALSE(w.Shown("btnPauseGame"));
}

}  // namespace
