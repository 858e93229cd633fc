#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

// A 40-frame root-like timeline: "Scene 1" is frames 1-20, "Scene 2" frames 21-40.
class ClipGotoTest : public ::testing::Test {
protected:
    void SetUp() override {
        clip = std::make_shared<Clip>(40);
        clip->setScenes({{"Scene 1", 1, 20}, {"Scene 2", 21, 20}});
        clip->addLabel("intro", 5);
        clip->addLabel("final", 40);
        clip->gotoAndStop(3);
        FrameActionQueue::current().clear();
    }
    ClipPtr clip;
};

struct GotoCase {
    const char* name;
    int frame;            // used when label is empty
    std::string label;
    std::string scene;
    bool play;
    bool ok;
    int expectedFrame;
};

TEST_F(ClipGotoTest, GotosMoveOrFailLeavingTheFrame) {
    const std::vector<GotoCase> cases = {
        {"number", 7, "", "", false, true, 7},
        {"number and play", 12, "", "", true, true, 12},
        {"label", 0, "intro", "", false, true, 5},
        {"label in its scene", 0, "final", "Scene 2", false, true, 40},
        {"label outside the named scene", 0, "intro", "Scene 2", false, false, 3},
        {"frame within a scene", 1, "", "Scene 2", false, true, 21},
        {"last frame of scene 2", 20, "", "Scene 2", true, true, 40},
        {"frame past the scene", 21, "", "Scene 2", false, false, 3},
        {"missing label", 0, "nowhere", "", false, false, 3},
        {"missing scene", 1, "", "Scene 9", false, false, 3},
        {"frame 0", 0, "", "", false, false, 3},
        {"frame past the end", 41, "", "", false, false, 3},
    };
    for (const auto& c : cases) {
        SetUp();
        clip->play();
        bool ok;
        if (c.label.empty()) ok = c.play ? clip->gotoAndPlay(c.frame, c.scene) : clip->gotoAndStop(c.frame, c.scene);
        else ok = c.play ? clip->gotoAndPlay(c.label, c.scene) : clip->gotoAndStop(c.label, c.scene);
        EXPECT_EQ(ok, c.ok) << c.name;
        EXPECT_EQ(clip->currentFrame(), c.expectedFrame) << c.name;
        if (c.ok) EXPECT_EQ(clip->isPlaying(), c.play) << c.name;
        else EXPECT_TRUE(clip->isPlaying()) << c.name << ": a failed goto must not stop the clip";
    }
}

TEST_F(ClipGotoTest, CurrentSceneFollowsThePlayhead) {
    ASSERT_NE(clip->currentScene(), nullptr);
    EXPECT_EQ(clip->currentScene()->name, "Scene 1");
    clip->gotoAndStop(40);
    EXPECT_EQ(clip->currentScene()->name, "Scene 2");
    EXPECT_EQ(clip->currentLabel(), "final");
    EXPECT_EQ(clip->currentFrameLabel(), "final");
    clip->gotoAndStop(7);
    EXPECT_EQ(clip->currentLabel(), "intro");
    EXPECT_EQ(clip->currentFrameLabel(), "");
}

TEST_F(ClipGotoTest, DuplicateLabelIsRefused) {
    EXPECT_FALSE(clip->addLabel("intro", 9));
    EXPECT_EQ(clip->frameOfLabel("intro"), 5);
}

TEST_F(ClipGotoTest, GotoToCurrentFrameRunsNoActionButSwitchesPlaying) {
    int runs = 0;
    clip->addFrameScript(3, [&] { ++runs; });
    FrameActionQueue::current().clear();
    clip->stop();
    EXPECT_TRUE(clip->gotoAndPlay(3));
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_TRUE(clip->gotoAndStop(3));
    EXPECT_FALSE(clip->isPlaying());
    FrameActionQueue::current().flush();
    EXPECT_EQ(runs, 0);
}

TEST(ClipPlayTest, PlayingClipWrapsFromLastFrameToFirst) {
    Clip clip(3);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        clip.advance();
        seen.push_back(clip.currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
}

TEST(ClipPlayTest, StoppedClipAndNextFrameDoNotWrap) {
    Clip clip(2);
    clip.stop();
    clip.advance();
    EXPECT_EQ(clip.currentFrame(), 1);
    clip.nextFrame();
    clip.nextFrame();
    EXPECT_EQ(clip.currentFrame(), 2);
    clip.prevFrame();
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_FALSE(clip.isPlaying());
}

class FrameActionTest : public ::testing::Test {
protected:
    Stage stage;
    std::vector<std::string> log;
};

TEST_F(FrameActionTest, GotoQueuesActionsThatRunAfterTheHandler) {
    auto clip = std::make_shared<Clip>(5);
    clip->addFrameScript(4, [&] { log.push_back("frame 4"); });
    stage.rootClip()->addChild(clip);
    stage.runHandler([&] {
        clip->gotoAndStop(4);
        log.push_back("after goto");
    });
    EXPECT_EQ(log, (std::vector<std::string>{"after goto", "frame 4"}));
}

TEST_F(FrameActionTest, ActionsOfALeftFrameAreDropped) {
    auto clip = std::make_shared<Clip>(5);
    clip->addFrameScript(2, [&] { log.push_back("frame 2"); });
    clip->addFrameScript(3, [&] { log.push_back("frame 3"); });
    stage.runHandler([&] {
        clip->gotoAndStop(2);
        clip->gotoAndStop(3);
    });
    EXPECT_EQ(log, (std::vector<std::string>{"frame 3"}));
}

TEST_F(FrameActionTest, AScriptQueuedAgainRunsOnceMoreUnlessTheFrameIsLeft) {
    auto clip = std::make_shared<Clip>(5);
    clip->addFrameScript(2, [&] { log.push_back("frame 2"); });
    stage.rootClip()->addChild(clip);
    stage.runHandler([&] { clip->gotoAndStop(2); });
    stage.runHandler([&] { clip->queueFrameScriptAgain(); });
    stage.runHandler([&] {
        clip->queueFrameScriptAgain();
        clip->gotoAndStop(3);
    });
    stage.runHandler([&] { clip->queueFrameScriptAgain(); });
    EXPECT_EQ(log, (std::vector<std::string>{"frame 2", "frame 2"}));
}

TEST_F(FrameActionTest, NewClipStoppingOnFrameOneNeverAdvances) {
    ClipPtr made;
    stage.runHandler([&] {
        made = std::make_shared<Clip>(10);
        made->addFrameScript(1, [&] { made->stop(); });
        stage.rootClip()->addChild(made);
        EXPECT_TRUE(made->isPlaying()) << "frame 1 actions must wait for the handler to return";
    });
    EXPECT_FALSE(made->isPlaying());
    stage.tick();
    EXPECT_EQ(made->currentFrame(), 1);
}

TEST_F(FrameActionTest, ClipMadeBetweenTicksStopsBeforeTheFirstAdvance) {
    auto made = std::make_shared<Clip>(10);
    made->addFrameScript(1, [&] { made->stop(); });
    stage.rootClip()->addChild(made);
    stage.tick();
    EXPECT_EQ(made->currentFrame(), 1);
    EXPECT_FALSE(made->isPlaying());
}

// A front-end loads its main timeline before it makes the stage; the timeline's frame 1 must still run.
TEST(FrameActionQueue, ClipMadeBeforeTheStageRunsItsFrameOneScript) {
    std::vector<std::string> ran;
    auto made = std::make_shared<Clip>(3);
    made->addFrameScript(1, [&] { ran.push_back("frame 1"); });
    made->addFrameScript(2, [&] { ran.push_back("frame 2"); });
    made->stop();
    {
        Stage stage;
        stage.setRoot(made);
        stage.tick();
        EXPECT_EQ(ran, (std::vector<std::string>{"frame 1"}));
        made->gotoAndStop(2);  // queued, then left with the stage
    }
    Stage next;
    next.flushFrameActions();
    EXPECT_EQ(ran.size(), 1u) << "a stage that goes away takes its queued actions with it";
}

TEST_F(FrameActionTest, EngineCanFlushAtAPointItChooses) {
    auto clip = std::make_shared<Clip>(3);
    clip->addFrameScript(2, [&] { log.push_back("frame 2"); });
    clip->gotoAndStop(2);
    EXPECT_TRUE(log.empty());
    stage.flushFrameActions();
    EXPECT_EQ(log, (std::vector<std::string>{"frame 2"}));
    stage.flushFrameActions();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(FrameActionTest, ActionsQueuedByAnActionRunInTheSameFlush) {
    auto a = std::make_shared<Clip>(3);
    auto b = std::make_shared<Clip>(3);
    a->addFrameScript(2, [&] {
        log.push_back("a2");
        b->gotoAndStop(3);
    });
    b->addFrameScript(3, [&] { log.push_back("b3"); });
    stage.runHandler([&] { a->gotoAndStop(2); });
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b3"}));
}

TEST_F(FrameActionTest, PlayingIntoAFrameRunsItsActionInTheTick) {
    auto clip = std::make_shared<Clip>(3);
    clip->addFrameScript(2, [&] { log.push_back("frame 2 at " + std::to_string(clip->currentFrame())); });
    stage.rootClip()->addChild(clip);
    stage.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"frame 2 at 2"}));
}

TEST(TimelineChildTest, ChildComesAndGoesWithItsFramesKeepingState) {
    auto clip = std::make_shared<Clip>(5);
    clip->stop();
    auto coded = std::make_shared<Container>();
    clip->addChild(coded);
    auto a = std::make_shared<Clip>(4);
    auto b = std::make_shared<Clip>(4);
    clip->addTimelineChild(a, 1, 2);
    clip->addTimelineChild(b, 1, 5);
    EXPECT_EQ(clip->getChildIndex(a.get()), 0);
    EXPECT_EQ(clip->getChildIndex(b.get()), 1);
    a->gotoAndStop(3);
    a->setX(42);
    clip->gotoAndStop(3);
    EXPECT_EQ(a->parent(), nullptr);
    clip->gotoAndStop(1);
    ASSERT_EQ(a->parent(), clip.get());
    EXPECT_EQ(clip->getChildIndex(a.get()), clip->getChildIndex(b.get()) - 1) << "back under b";
    EXPECT_EQ(a->currentFrame(), 3);
    EXPECT_EQ(a->x(), 42);
}

}  // namespace
}  // namespace platform
