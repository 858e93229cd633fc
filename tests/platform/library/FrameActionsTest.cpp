/*
 * Loads small symbol definitions from JSON text, puts the clips made of them on a StageRig and
 * steps it tick by tick to see which frame actions run and when. RecordingHost keeps the calls
 * that reach the game's side, each as name, argument and frame, while stop and goto actions are
 * read from the clip's own frame and playing state. The later tests do the same for the actions
 * that the prop and character templates put at the end of a stretch of frames.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/library/ClipLibrary.h"
#include "tests/platform/library/LibraryTestSupport.h"

namespace platform {
namespace {

using testing::RecordingHost;
using testing::StageRig;

struct HostCase {
    const char* what;
    // Spliced into a larger JSON text as it stands, so an action that is a plain string carries
    // its own quotes.
    const char* action;  // the JSON of frame 1's action
    // Written name:argument@frame; an action without an argument leaves nothing between the colon
    // and the @.
    const char* call;    // what the host sees
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const HostCase& c, std::ostream* os) {
    *os << c.what;
}

const HostCase HostCases[] = {
    {"syncEnd", R"("syncEnd")", "syncEnd:@1"},
    {"playWalk", R"({"playWalk": "Back@SinUniforme"})", "playWalk:Back@SinUniforme@1"},
    {"languageFrame", R"("languageFrame")", "languageFrame:@1"},
    {"call", R"({"call": "LoadingProgress"})", "call:LoadingProgress@1"},
    {"sound", R"({"sound": "sndPuerta"})", "sound:sndPuerta@1"},
};

class HostActions : public ::testing::TestWithParam<HostCase> {};

TEST_P(HostActions, ReachTheHostWithTheirArgument) {
    const auto& c = GetParam();
    StageRig rig;
    RecordingHost host;
    ClipLibrary lib;
    // The host is passed by address and declared before the library, so it is destroyed after it.
    lib.setHost(&host);
    // The case's action becomes the first of a list on frame 1, for example [{"sound":
    // "sndPuerta"}, "stop"].
    lib.loadText("a.json", std::string(R"({"symbols": {"mcX": {"frames": 2, "actions": {"1": [)") + c.action +
                               R"(, "stop"]}}}})");
    rig.add(lib.instantiate("mcX"));
    // No tick has run yet: putting the clip on the stage is enough to run the actions of frame 1.
    EXPECT_EQ(host.calls, std::vector<std::string>{c.call});
}

// The names are used unchanged, so each `what` must be unique and hold only letters, digits and
// underscores, as GoogleTest asks of parameter names.
INSTANTIATE_TEST_SUITE_P(Cases, HostActions, ::testing::ValuesIn(HostCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(StopAction, HoldsAClipOnFrameOne) {
    StageRig rig;
    ClipLibrary lib;
    // mcSuelto differs only in having no stop, which shows that the ticks do advance a clip of
    // three frames.
    lib.loadText("a.json", R"({"symbols": {"mcQuieto": {"frames": 3, "actions": {"1": "stop"}},
                                           "mcSuelto": {"frames": 3}}})");
    auto still = lib.instantiateClip("mcQuieto");
    auto loose = lib.instantiateClip("mcSuelto");
    rig.add(still);
    rig.add(loose);
    rig.ticks(4);
    EXPECT_EQ(still->currentFrame(), 1);
    EXPECT_FALSE(still->isPlaying());
    EXPECT_EQ(loose->currentFrame(), 2);  // 1 -> 2 -> 3 -> 1 -> 2
}

TEST(GotoAction, LoopsBackToItsLabel) {
    StageRig rig;
    ClipLibrary lib;
    lib.loadText("a.json", R"({"symbols": {"mcX": {"frames": 5, "labels": {"Vuelta": 2},
        "actions": {"4": {"gotoAndPlay": "Vuelta"}}}}})");
    auto x = lib.instantiateClip("mcX");
    rig.add(x);
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        // One tick at a time, to record the frame on which each tick ends; the tick that enters
        // frame 4 already ends on 2.
        rig.ticks(1);
        seen.push_back(x->currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 2, 3, 2, 3}));  // frame 4 goes straight back
}

TEST(PropTemplate, SyncStretchReportsItsEndAtItsLastFrame) {
    StageRig rig;
    RecordingHost host;
    ClipLibrary lib;
    lib.setHost(&host);
    lib.loadText("p.json", R"({"symbols": {"mcPuerta": {"template": "prop",
        "labels": {"Normal": 1, "Abre": {"frames": [2, 6], "sync": true}, "Abierta": 7}}}})");
    auto door = lib.instantiateClip("mcPuerta");
    rig.add(door);
    rig.ticks(2);
    EXPECT_EQ(door->currentFrame(), 1);  // "Normal" stops
    // The jump lands on frame 2, so the three ticks that follow reach frame 5, one short of the
    // end, and the fourth reaches 6.
    rig.stage.runHandler([&] { door->gotoAndPlay("Abre"); });
    rig.ticks(3);
    EXPECT_TRUE(host.calls.empty());
    rig.ticks(1);
    EXPECT_EQ(host.calls, std::vector<std::string>{"syncEnd:@6"});
    rig.ticks(3);
    EXPECT_EQ(door->currentFrame(), 7);  // played on into "Abierta", which stops
    // Leaving the stretch and stopping in "Abierta" reports nothing more.
    EXPECT_EQ(host.calls.size(), 1u);
}

TEST(PropTemplate, PlainStretchStopsAtItsEnd) {
    StageRig rig;
    ClipLibrary lib;
    lib.loadText("p.json", R"({"symbols": {"mcCajon": {"template": "prop", "labels": {"Normal": 1, "Abre": [2, 4]}}}})");
    auto drawer = lib.instantiateClip("mcCajon");
    rig.add(drawer);
    rig.stage.runHandler([&] { drawer->gotoAndPlay("Abre"); });
    // Two ticks go from frame 2 to 4; the other four show that the clip stays there.
    rig.ticks(6);
    EXPECT_EQ(drawer->currentFrame(), 4);
    EXPECT_FALSE(drawer->isPlaying());
}

TEST(CharacterTemplate, WalkStretchReturnsToItsWalk) {
    StageRig rig;
    RecordingHost host;
    ClipLibrary lib;
    lib.setHost(&host);
    lib.loadText("c.json", R"({"symbols": {"mcNino": {"template": "character", "walkFrames": 3, "aliases": ["Gato"]}}})");
    auto boy = lib.instantiateClip("mcNino");
    rig.add(boy);
    // An alias gives the walk a label of its own, the plain label followed by @ and the alias.
    int walk = boy->frameOfLabel("Walk_Front@Gato");
    rig.stage.runHandler([&] { boy->gotoAndPlay(walk); });
    rig.ticks(2);
    // With three walk frames the last is walk + 2, reached after two ticks. The argument is the
    // label without "Walk_", so the alias is kept.
    EXPECT_EQ(host.calls, std::vector<std::string>{"playWalk:Front@Gato@" + std::to_string(walk + 2)});
}

TEST(CharacterTemplate, PoseStopsAtItsEndAndASyncPoseReportsIt) {
    StageRig rig;
    RecordingHost host;
    ClipLibrary lib;
    lib.setHost(&host);
    lib.loadText("c.json", R"({"symbols": {"mcNina": {"template": "character", "walkFrames": 2,
        "poses": [{"label": "Estira", "frames": 2}, {"label": "Recibe", "frames": 4, "sync": true}]}}})");
    auto girl = lib.instantiateClip("mcNina");
    rig.add(girl);
    struct Case {
        const char* label;
        int last;
        std::vector<std::string> calls;
    };
    // The poses lie one after the other: "Estira" has two frames and ends at 11, so "Recibe" takes
    // the four frames 12 to 15.
    const Case cases[] = {{"Estira", 11, {}}, {"Recibe", 15, {"syncEnd:@15"}}};
    for (const Case& c : cases) {
        // Both cases share one host, so calls left from the first would count against the second.
        host.calls.clear();
        rig.stage.runHandler([&] { girl->gotoAndPlay(c.label); });
        // More ticks than either pose needs (one and three), so a pose that failed to stop would
        // be seen past its end.
        rig.ticks(6);
        EXPECT_EQ(girl->currentFrame(), c.last) << c.label;
        EXPECT_FALSE(girl->isPlaying()) << c.label;
        EXPECT_EQ(host.calls, c.calls) << c.label;
    }
}

TEST(Host, SetLaterReachesClipsMadeBefore) {
    StageRig rig;
    RecordingHost host;
    ClipLibrary lib;
    lib.loadText("a.json", R"({"symbols": {"mcX": {"frames": 2, "actions": {"2": ["syncEnd", "stop"]}}}})");
    auto x = lib.instantiateClip("mcX");
    rig.add(x);  // no host yet: frame actions still run
    // The clip already exists and stands on frame 1. The call recorded at frame 2 shows that the
    // host is looked up when an action runs, not fixed when the clip is made.
    lib.setHost(&host);
    rig.ticks(1);
    EXPECT_EQ(host.calls, std::vector<std::string>{"syncEnd:@2"});
    EXPECT_FALSE(x->isPlaying());
}

}  // namespace
}  // namespace platform
