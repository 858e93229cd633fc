/*
 * Exercises the clip timeline: gotos by number, label and scene, playing and wrapping, the frame
 * scripts, and children that exist only for a range of frames. Reaching a frame queues its script,
 * and the queue is emptied when a stage handler returns, during a tick, or on an explicit flush;
 * leaving the frame first drops the script. Most script tests therefore write to a log and compare
 * its order after the flush. The timeline child tests check one rule after each frame change: a
 * child is on the clip exactly while its range holds the current frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

// A 40-frame root-like timeline: "Scene 1" is frames 1-20, "Scene 2" frames 21-40.
class ClipGotoTest : public ::testing::Test {
protected:
    // The third number of a scene is its length, not its last frame: 21 and 20 give frames 21 to
    // 40. The clip is left stopped on frame 3, the frame a failed goto must keep, and the queue is
    // cleared so that nothing from the setup runs later.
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

// With a scene named, frame counts from that scene's first frame; with an empty scene it counts
// from the start of the clip. For a refused goto, expectedFrame is the starting frame 3.
struct GotoCase {
    const char* name;
    int frame;            // used when label is empty
    std::string label;
    std::string scene;
    bool play;
    bool ok;
    int expectedFrame;
};

// Frame 20 of "Scene 2" is 21 + 20 - 1 = 40, the last one; frame 21 would be 41 and is refused,
// not clamped.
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
        // Builds a new clip for each case, so that no case starts from the frame the one before it
        // reached.
        SetUp();
        // The clip must be playing beforehand, or a failed goto that stopped it would go
        // unnoticed.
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

// The current label is the nearest one at or before the playhead, while the frame label exists
// only on the very frame. On frame 7 the first is still "intro", set on frame 5, and the second is
// empty.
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

// The first label keeps its frame: "intro" stays on 5 and is not moved to 9.
TEST_F(ClipGotoTest, DuplicateLabelIsRefused) {
    EXPECT_FALSE(clip->addLabel("intro", 9));
    EXPECT_EQ(clip->frameOfLabel("intro"), 5);
}

TEST_F(ClipGotoTest, GotoToCurrentFrameRunsNoActionButSwitchesPlaying) {
    int runs = 0;
    clip->addFrameScript(3, [&] { ++runs; });
    // The clip already stands on frame 3, so whatever adding its script may have queued is
    // dropped, and the count reflects the gotos alone.
    FrameActionQueue::current().clear();
    clip->stop();
    EXPECT_TRUE(clip->gotoAndPlay(3));
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_TRUE(clip->gotoAndStop(3));
    EXPECT_FALSE(clip->isPlaying());
    FrameActionQueue::current().flush();
    EXPECT_EQ(runs, 0);
}

// A new clip plays from frame 1 without being told to, so the first advance already shows 2.
TEST(ClipPlayTest, PlayingClipWrapsFromLastFrameToFirst) {
    Clip clip(3);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        clip.advance();
        seen.push_back(clip.currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
}

// Stepping by hand works on a stopped clip and leaves it stopped. The second nextFrame stays on 2,
// the last frame, where a playing clip would wrap to 1.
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

// The goto moves the playhead at once but only queues the script, so code after it in the same
// handler runs first.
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
    // The clip is not on the stage here, so its scripts reach the queue without it having a
    // parent. Both gotos happen before the flush, and only the frame it ends on counts.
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
    // The repeat is queued and then lost, because the clip leaves frame 2 before the handler
    // returns. Frame 3 has no script, so the last handler adds nothing and the log stays at two
    // entries.
    stage.runHandler([&] {
        clip->queueFrameScriptAgain();
        clip->gotoAndStop(3);
    });
    stage.runHandler([&] { clip->queueFrameScriptAgain(); });
    EXPECT_EQ(log, (std::vector<std::string>{"frame 2", "frame 2"}));
}

TEST_F(FrameActionTest, NewClipStoppingOnFrameOneNeverAdvances) {
    // Declared outside the handler because the frame script refers to it and runs only after the
    // handler has ended.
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

// No handler flushes the queue here, so the tick itself must run the frame 1 script before it
// advances; the other way round, the clip would end on frame 2.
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
    // Stopped so that the tick below runs frame 1 without moving on to frame 2, whose script would
    // then be logged too.
    made->stop();
    {
        // The inner block ends the stage's life while frame 2's script is still queued.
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

// Outside a handler a goto leaves its script waiting until someone flushes. The second flush finds
// nothing, as a script leaves the queue once it has run.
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

// The flush goes on until the queue is empty: b3 is queued only while a2 is running, and still
// runs before the handler call ends.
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
    // The frame number is read when the script runs, which shows that the playhead has already
    // moved by then.
    clip->addFrameScript(2, [&] { log.push_back("frame 2 at " + std::to_string(clip->currentFrame())); });
    stage.rootClip()->addChild(clip);
    stage.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"frame 2 at 2"}));
}

// The coded child is added first, yet a and b take indexes 0 and 1, so timeline children go
// beneath it.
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
    // These two changes mark the object: finding frame 3 and x 42 after the return shows that the
    // same child came back with its state.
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


// Each timeline child is on the list exactly while its range holds, timeline children in their order.
void ExpectTimelineAsRanges(const Clip& clip, const std::vector<std::pair<DisplayPtr, std::pair<int, int>>>& kids,
                            const std::string& when) {
    // The children must be passed in the order they were added. Indexes need only rise, not follow
    // each other, so children added by code may lie in between. A range whose last frame is below
    // its first holds no frame, so its child must be absent.
    int lastIndex = -1;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const auto& [child, range] = kids[i];
        const bool inRange = clip.currentFrame() >= range.first && clip.currentFrame() <= range.second;
        ASSERT_EQ(child->parent() == &clip, inRange) << when << ": child " << i << " at frame " << clip.currentFrame();
        if (!inRange) continue;
        const int at = clip.getChildIndex(child.get());
        EXPECT_GT(at, lastIndex) << when << ": child " << i << " out of order";
        lastIndex = at;
    }
}

// A clip with many timeline children (the ones a walking figure or a room's props have) keeps
// each one where its range puts it through every kind of frame change, also after code moved some.
TEST(TimelineChildTest, ManyChildrenFollowEveryFrameChangeAndCodeMoves) {
    Stage stage;
    auto clip = std::make_shared<Clip>(30);
    clip->stop();
    stage.rootClip()->addChild(clip);
    auto coded = std::make_shared<Container>();
    clip->addChild(coded);
    std::vector<std::pair<DisplayPtr, std::pair<int, int>>> kids;
    // A fixed seed makes the run repeat exactly, so a failing step number can be replayed. The
    // unsigned arithmetic wraps by definition, and next(n) gives 0 to n - 1, so n must be above
    // zero.
    unsigned seed = 7;
    const auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
    };
    for (int i = 0; i < 40; ++i) {
        const int first = 1 + next(30);
        // Children 0, 9, 18, 27 and 36 get an empty range, such as 12 to 11. The others span one
        // to eight frames and may run past frame 30, which simply means they stay to the end.
        const int last = i % 9 == 0 ? first - 1 : first + next(8);  // some ranges hold no frame
        kids.push_back({std::make_shared<Clip>(1), {first, last}});
        clip->addTimelineChild(kids.back().first, first, last);
    }
    ExpectTimelineAsRanges(*clip, kids, "made");
    auto elsewhere = std::make_shared<Container>();
    stage.rootClip()->addChild(elsewhere);
    const auto frameHolding = [&](std::size_t i) { return std::min(kids[i].second.first, 30); };
    for (int step = 0; step < 200; ++step) {
        switch (step % 7) {
            case 0: clip->gotoAndStop(1 + next(30)); break;
            case 1: clip->nextFrame(); break;
            case 2: clip->prevFrame(); break;
            case 3: {
                // Code takes a child away (or elsewhere) while its range holds: the next frame brings it back.
                const std::size_t i = static_cast<std::size_t>(next(40));
                const int f = frameHolding(i);
                clip->gotoAndStop(f);
                // Steps that reach this case are seven apart, so odd and even alternate and both
                // ways of losing a child get their turn.
                if (step % 2) clip->removeChild(kids[i].first.get());
                else elsewhere->addChild(kids[i].first);
                // There is no frame after 30, so from there the change goes back to 29; either way
                // the playhead really moves.
                clip->gotoAndStop(f == 30 ? 29 : f + 1);
                break;
            }
            // The + 1 lets the new container land after the last child as well. It is not in the
            // list of children, so it only shifts the indexes around them.
            case 4: clip->addChildAt(std::make_shared<Container>(), next(clip->numChildren() + 1)); break;
            default:
                // Plays for a single tick, which from frame 30 wraps to 1, and stops again so that
                // later steps move only as they say.
                clip->play();
                stage.tick();
                clip->stop();
                break;
        }
        ExpectTimelineAsRanges(*clip, kids, "step " + std::to_string(step));
    }
}

// A child whose coming runs a listener that takes a later timeline child away: the walk goes on
// and puts the later one back, as it would without any index.
TEST(TimelineChildTest, AListenerMovingChildrenWhileOneComesIsFollowed) {
    Stage stage;
    auto clip = std::make_shared<Clip>(10);
    clip->stop();
    stage.rootClip()->addChild(clip);
    std::vector<std::pair<DisplayPtr, std::pair<int, int>>> kids;
    for (int i = 0; i < 12; ++i) {
        // Only child 3 is missing at first, so it alone comes when the playhead passes from 3 to
        // 6, and its listener fires in the middle of that change.
        const std::pair<int, int> range = i == 3 ? std::pair(5, 10) : std::pair(1, 10);
        kids.push_back({std::make_shared<Clip>(1), range});
        clip->addTimelineChild(kids.back().first, range.first, range.second);
    }
    clip->gotoAndStop(2);
    clip->gotoAndStop(3);  // the frame changes so far were plain
    // A bare pointer is enough, as the list keeps child 8 alive after the listener removes it from
    // the clip.
    DisplayObject* later = kids[8].first.get();
    // Child 8 comes after child 3 in timeline order and its range holds frame 6, so it must be
    // back in its place by the end of the same goto.
    kids[3].first->addEventListener(EventType::AddedToStage, [&](Event&) { clip->removeChild(later); });
    clip->gotoAndStop(6);
    ExpectTimelineAsRanges(*clip, kids, "after the listener");
}

}  // namespace
}  // namespace platform
