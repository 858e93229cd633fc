/*
 * Builds small trees of clips on a Stage and checks what comes back: which object a point falls
 * on, who hears an event and in what order, and how far each playhead has moved. Input is first
 * posted to a queue and has no effect until dispatchInput or tick takes it out, so the tests post,
 * then dispatch, then look at a log. The press tests share a fixture whose listeners write that
 * log, while the tick and input tests build their own stage. Ticks are judged by currentFrame, by
 * the order of the heard names and by the activity counts of a subtree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace platform {
namespace {

// The box starts at the clip's own origin, so x, y, w, h is also the area the clip covers in its
// parent. The box is the first child, so a child added later lies above it. The shape gets no
// name; a hit on it is expected to be reported as the clip.
ClipPtr clipWithBox(const std::string& name, double x, double y, double w, double h) {
    auto c = std::make_shared<Clip>(1);
    c->setName(name);
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    c->addChild(s);
    c->setX(x);
    c->setY(y);
    return c;
}

// The root holds mcMain (with a button inside) under mcMain2; the two overlap at 150..200.
class PressTest : public ::testing::Test {
public:
    // Order matters here: mcMain2 is added after mcMain and so lies above it, and the button is
    // added after mcMain's box and so lies above that box. These listeners are also the first on
    // their objects, which is why a test's own listener on the same object runs after the logging
    // one.
    void SetUp() override {
        main = clipWithBox("mcMain", 0, 0, 200, 200);
        main2 = clipWithBox("mcMain2", 150, 0, 200, 200);
        button = clipWithBox("btn", 10, 10, 50, 50);
        main->addChild(button);
        stage.rootClip()->addChild(main);
        stage.rootClip()->addChild(main2);
        // mcMain2 gets no logging listener, so it never writes an entry of its own.
        for (DisplayObject* o : {static_cast<DisplayObject*>(&stage), static_cast<DisplayObject*>(stage.rootClip().get()),
                                 static_cast<DisplayObject*>(main.get()), static_cast<DisplayObject*>(button.get())}) {
            for (EventType t : {EventType::Press, EventType::Release, EventType::Click}) {
                o->addEventListener(t, [this, o, t](Event& e) {
                    std::string kind = t == EventType::Press ? "press" : t == EventType::Release ? "release" : "click";
                    // An entry reads kind@listener<target: "press@mcMain<btn" means mcMain heard a
                    // press whose target was btn. The stage has no name, so an empty name is
                    // written as "stage".
                    log.push_back(kind + "@" + (o->name().empty() ? "stage" : o->name()) + "<" +
                                  (e.target->name().empty() ? "stage" : e.target->name()));
                });
            }
        }
    }
    // The result is used without a check, so the point must give an object; over empty space that
    // is the root.
    std::string targetName(double x, double y) { return stage.targetAt(x, y)->name(); }

    Stage stage;
    // These handles keep the clips alive when a test takes them out of the tree, as the
    // self-removing listener does with the button.
    ClipPtr main, main2, button;
    std::vector<std::string> log;
};

TEST_F(PressTest, TargetIsDeepestVisibleEnabledObject) {
    // The setup changes the shared fixture just before the point is looked up; the expected value
    // is the name of the object hit.
    struct Case {
        const char* name;
        std::function<void(PressTest&)> setup;
        Point p;
        const char* expected;
    };
    // mcMain covers 0..200 across, mcMain2 150..350, and the button 10..60 both ways. So (20, 20)
    // is on the button, (100, 100) on mcMain alone, (180, 20) on both clips, and (600, 400) on
    // neither.
    const std::vector<Case> cases = {
        {"button", [](auto&) {}, {20, 20}, "btn"},
        {"shape gives its clip", [](auto&) {}, {100, 100}, "mcMain"},
        {"upper sibling wins", [](auto&) {}, {180, 20}, "mcMain2"},
        {"empty space goes to root", [](auto&) {}, {600, 400}, "root"},
        {"hidden skipped", [](auto& t) { t.button->setVisible(false); }, {20, 20}, "mcMain"},
        {"hidden upper sibling skipped", [](auto& t) { t.main2->setVisible(false); }, {180, 20}, "mcMain"},
        {"alpha 0 still hit", [](auto& t) { t.button->setAlpha(0); }, {20, 20}, "btn"},
        {"mouse children off", [](auto& t) { t.main->setMouseChildren(false); }, {20, 20}, "mcMain"},
        {"mouse disabled child", [](auto& t) { t.button->setMouseEnabled(false); }, {20, 20}, "mcMain"},
        {"mouse disabled parent keeps child", [](auto& t) { t.main->setMouseEnabled(false); }, {20, 20}, "btn"},
        {"mouse disabled parent shape goes up", [](auto& t) { t.main->setMouseEnabled(false); }, {100, 100}, "root"},
    };
    for (const auto& c : cases) {
        // All cases share one tree, so what an earlier case changed is put back first. Otherwise
        // the button disabled in "mouse disabled child" would still be disabled in the next case,
        // which expects to hit it.
        for (auto* o : {main.get(), main2.get(), button.get()}) {
            o->setVisible(true);
            o->setAlpha(1);
            o->setMouseEnabled(true);
            o->setMouseChildren(true);
        }
        c.setup(*this);
        EXPECT_EQ(targetName(c.p.x, c.p.y), c.expected) << c.name;
    }
}

TEST_F(PressTest, PressReleaseAndClickBubbleToTheStage) {
    stage.postPointerDown(20, 20);
    stage.postPointerUp(21, 21);
    EXPECT_TRUE(log.empty()) << "queued input waits for dispatch";
    stage.dispatchInput();
    // Each event climbs from the button to the stage before the next begins, so the click starts
    // only after the release has reached the stage.
    const std::vector<std::string> expected = {
        "press@btn<btn",     "press@mcMain<btn",     "press@root<btn",     "press@stage<btn",
        "release@btn<btn",   "release@mcMain<btn",   "release@root<btn",   "release@stage<btn",
        "click@btn<btn",     "click@mcMain<btn",     "click@root<btn",     "click@stage<btn",
    };
    EXPECT_EQ(log, expected);
    // The pointer position is that of the last event dispatched, the release at 21.
    EXPECT_DOUBLE_EQ(stage.mouseX(), 21);
}

// The release goes to what lies under it, btn, and not to the root that was pressed. With
// different targets for press and release no click follows.
TEST_F(PressTest, PressOnEmptySpaceGoesToRootAndReleaseElsewhereIsNoClick) {
    stage.postPointerDown(700, 450);
    stage.postPointerUp(20, 20);
    stage.dispatchInput();
    const std::vector<std::string> expected = {"press@root<root", "press@stage<root", "release@btn<btn",
                                               "release@mcMain<btn", "release@root<btn", "release@stage<btn"};
    EXPECT_EQ(log, expected);
}

TEST_F(PressTest, StopPropagationEndsTheBubble) {
    // Runs after mcMain's logging listener, so mcMain's own entry is still written and only root
    // and stage are cut off.
    main->addEventListener(EventType::Press, [](Event& e) { e.stopPropagation(); });
    stage.postPointerDown(20, 20);
    stage.dispatchInput();
    EXPECT_EQ(log, (std::vector<std::string>{"press@btn<btn", "press@mcMain<btn"}));
}

TEST_F(PressTest, ListenerRemovingItselfAndOthersIsSafe) {
    int second = 0;
    // Both ids are declared ahead and captured by reference, because the first listener needs
    // secondId, which gets its value only after that listener is added.
    ListenerId secondId = 0;
    ListenerId selfId = 0;
    // While the press is being delivered this drops the running listener, one still waiting on the
    // same object, all press listeners of the parent, and the button's place in the tree.
    selfId = button->addEventListener(EventType::Press, [&](Event&) {
        button->removeEventListener(EventType::Press, selfId);
        button->removeEventListener(EventType::Press, secondId);
        main->removeEventListeners(EventType::Press);
        main->removeChild(button.get());
    });
    secondId = button->addEventListener(EventType::Press, [&](Event&) { ++second; });
    stage.postPointerDown(20, 20);
    stage.dispatchInput();
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(main->hasEventListener(EventType::Press));
    EXPECT_TRUE(button->hasEventListener(EventType::Press)) << "the logging listener stays";
    // mcMain is silent because its listeners went before its turn. Root and stage still hear the
    // press though the button no longer hangs below them, so the path must not be looked up again
    // from the button midway.
    EXPECT_EQ(log, (std::vector<std::string>{"press@btn<btn", "press@root<btn", "press@stage<btn"}));
}

TEST_F(PressTest, FrameEventsRunInTreeOrder) {
    std::vector<std::string> order;
    // Listeners are added in an order unlike the tree's, so a tick that called them in order of
    // registration would fail.
    for (DisplayObject* o : {static_cast<DisplayObject*>(main2.get()), static_cast<DisplayObject*>(button.get()),
                             static_cast<DisplayObject*>(stage.rootClip().get()), static_cast<DisplayObject*>(main.get())}) {
        o->addEventListener(EventType::FrameStart, [&order, o](Event&) { order.push_back("start " + o->name()); });
        o->addEventListener(EventType::FrameEnd, [&order, o](Event&) { order.push_back("end " + o->name()); });
    }
    main->addFrameScript(1, [] {});
    stage.tick();
    // A parent comes before its children and a lower sibling's whole subtree before the upper
    // sibling. Every start is heard before the first end.
    const std::vector<std::string> expected = {"start root", "start mcMain", "start btn", "start mcMain2",
                                               "end root",   "end mcMain",   "end btn",   "end mcMain2"};
    EXPECT_EQ(order, expected);
}

// Presses under parents that scale, mirror, turn or squash to nothing go where the exact test of
// each drawing says, also a hair inside or outside its edges (where a shortcut could go wrong).
TEST(PressEdgeTest, TargetsUnderScaledParentsMatchTheExactHitTest) {
    // The placement of one clip within its parent. A chain lists them from the outermost inwards.
    struct Step {
        double x, y, scaleX, scaleY, rotation;
    };
    const std::vector<std::vector<Step>> chains = {
        {{100, 400, 1e5, 1e5, 0}},  // lowest: it covers the whole stage
        {{250, 250, 0, 1, 0}},      // squashed: every point maps to its origin
        {{13.37, -4.2, 0.7, 0.7, 0}, {101.1, 7.77, 3.3, 3.3, 0}, {0.1, 0.2, 1.0 / 3, 1.0 / 3, 0}},
        {{400, 10, -1, 1, 0}, {20.5, 30.25, 1e-3, 2e-3, 0}},
        {{300, 200, 1, 1, 30}, {5, 5, 2, 1, 0}},
        {{600, 300, 1.5, 1.5, 180}},
        {{0.3, 0.3, 1.1, 1.1, 0}, {0.3, 0.3, 1.1, 1.1, 0}, {0.3, 0.3, 1.1, 1.1, 0}, {0.3, 0.3, 1.1, 1.1, 0},
         {0.3, 0.3, 1.1, 1.1, 0}, {0.3, 0.3, 1.1, 1.1, 0}, {0.3, 0.3, 1.1, 1.1, 0}, {0.3, 0.3, 1.1, 1.1, 0}},
    };
    Stage stage;
    // Index i in probes, shapes and chains is the same chain.
    std::vector<ClipPtr> probes;
    std::vector<std::shared_ptr<Shape>> shapes;
    for (std::size_t i = 0; i < chains.size(); ++i) {
        ClipPtr at = stage.rootClip();
        for (const Step& step : chains[i]) {
            auto link = std::make_shared<Clip>(1);
            link->setX(step.x);
            link->setY(step.y);
            link->setScaleX(step.scaleX);
            link->setScaleY(step.scaleY);
            link->setRotation(step.rotation);
            at->addChild(link);
            at = link;
        }
        // Only the innermost clip is named, since that is the one a hit on the shape reports.
        at->setName("probe" + std::to_string(i));
        auto shape = std::make_shared<Shape>();
        // Stroke widths alternate between 0.5 and 3, and chains 1 and 4 (the squashed one and the
        // one turned by 30) get an ellipse, so both kinds of outline are tested.
        shape->graphics().lineStyle(i % 2 ? 3 : 0.5, 0);
        shape->graphics().beginFill(0x808080);
        if (i % 3 == 1)
            shape->graphics().drawEllipse(-7.3, 2.1, 31.7, 17.9);
        else
            shape->graphics().drawRect(-0.3, 0.7, 41.9, 23.3);
        at->addChild(shape);
        probes.push_back(at);
        shapes.push_back(shape);
    }
    // The slow reference answer: it asks each shape's exact test from the last chain added, which
    // is uppermost, down to the first. The index is lowered inside the condition, so the unsigned
    // counter stops after 0 without wrapping.
    const auto expected = [&](Point p) -> std::string {
        for (std::size_t i = probes.size(); i-- > 0;)
            if (shapes[i]->hitTestLocalShape(shapes[i]->globalToLocal(p))) return probes[i]->name();
        return "root";
    };
    int checked = 0, hits = 0;
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        const auto& shape = shapes[k];
        const Rect b = shape->graphics().bounds();
        for (double fx : {0.0, 0.5, 1.0})
            for (double fy : {0.0, 0.5, 1.0}) {
                // Edges of the drawing and of its reach box (a stroke reaches a little past its outline).
                for (double widen : {0.0, 1.0, 2.5}) {
                    // Picks a corner, an edge middle or the centre of the bounds widened on all
                    // sides. With widen 2.5, fx 0 gives left - 2.5 and fx 1 gives left + width +
                    // 2.5.
                    const Point local{b.left() - widen + fx * (b.width + 2 * widen),
                                      b.top() - widen + fy * (b.height + 2 * widen)};
                    // The nudges are added after mapping to the stage, so they are in stage units
                    // whatever the chain's scale.
                    const Point edge = shape->localToGlobal(local);
                    for (double nudge : {0.0, 1e-12, -1e-12, 1e-9, -1e-9, 1e-6, -1e-6, 1e-3, -1e-3, 0.7, -0.7}) {
                        for (const Point p : {Point{edge.x + nudge, edge.y}, Point{edge.x, edge.y + nudge},
                                              Point{edge.x + nudge, edge.y - nudge}}) {
                            const std::string want = expected(p);
                            // Counts only points won by the probe being walked; a point taken by a
                            // higher probe or by the root is not a hit.
                            hits += want == probes[k]->name();
                            ++checked;
                            ASSERT_EQ(stage.targetAt(p.x, p.y)->name(), want) << "at " << p.x << ", " << p.y;
                        }
                    }
                }
            }
    }
    // Seven shapes with 9 places, 3 widenings, 11 nudges and 3 directions make 6237 points, so
    // hits must lie above 623 and below 5614. Without these two checks the test could pass with
    // nearly all points on one side.
    EXPECT_GT(hits, checked / 10) << "the points probe both sides of the edges";
    EXPECT_LT(hits, checked - checked / 10);
}

TEST(StageTickTest, TickRunsTimersInputPlayheadsStartActionsEnd) {
    Stage stage;
    std::vector<std::string> log;
    auto clip = std::make_shared<Clip>(3);
    clip->setName("mcMain");
    stage.rootClip()->addChild(clip);
    clip->addFrameScript(2, [&] { log.push_back("action frame " + std::to_string(clip->currentFrame())); });
    stage.setTimerPump([&] { log.push_back("timers"); });
    stage.rootClip()->addEventListener(EventType::Press, [&](Event&) { log.push_back("press at frame " + std::to_string(clip->currentFrame())); });
    clip->addEventListener(EventType::FrameStart, [&](Event&) { log.push_back("start"); });
    clip->addEventListener(EventType::FrameEnd, [&](Event&) { log.push_back("end"); });
    stage.postPointerDown(1, 1);
    stage.tick();
    // The press sees frame 1 and the script frame 2, which shows that input is handled before the
    // playhead moves and scripts run after it.
    const std::vector<std::string> expected = {"timers", "press at frame 1", "start", "action frame 2", "end"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(stage.frameCount(), 1u);
}

TEST(StageTickTest, ClipOffTheStageDoesNotAdvanceAndParentsGoFirst) {
    Stage stage;
    auto parent = std::make_shared<Clip>(3);
    auto child = std::make_shared<Clip>(3);
    auto loose = std::make_shared<Clip>(3);
    // The child is placed for the parent's frame 1 only, so the parent's step to frame 2 takes it
    // off.
    parent->addTimelineChild(child, 1, 1);
    stage.rootClip()->addChild(parent);
    stage.tick();
    EXPECT_EQ(parent->currentFrame(), 2);
    EXPECT_EQ(child->currentFrame(), 1) << "taken off by its parent's frame before its turn";
    EXPECT_EQ(loose->currentFrame(), 1);
}

// The counts a tick prunes by follow clips added, moved and removed, playing and stopping, and
// listeners coming and going; a tick after such changes still reaches every clip that can act, in
// tree order.
TEST(StageTickTest, ActiveCountsFollowTheTreeAndTheTickStillReachesEveryActor) {
    using A = DisplayObject::Activity;
    Stage stage;
    auto room = std::make_shared<Clip>(1);
    auto other = std::make_shared<Clip>(1);
    auto prop = std::make_shared<Clip>(4);
    auto still = std::make_shared<Clip>(1);  // one frame: nothing to move
    room->stop();
    other->stop();
    room->addChild(prop);
    room->addChild(still);
    stage.rootClip()->addChild(room);
    stage.rootClip()->addChild(other);
    // Only prop counts: still has a single frame, and room is stopped. Prop was added before room
    // joined the stage, so its count must have come along with room.
    EXPECT_EQ(room->activeInSubtree(A::Playing), 1);
    EXPECT_EQ(stage.activeInSubtree(A::Playing), 1);

    std::vector<std::string> heard;
    const ListenerId id = still->addEventListener(EventType::FrameStart, [&](Event&) { heard.push_back("still"); });
    other->addEventListener(EventType::FrameStart, [&](Event&) { heard.push_back("other"); });
    EXPECT_EQ(stage.activeInSubtree(A::FrameStart), 2);
    EXPECT_EQ(stage.activeInSubtree(A::FrameEnd), 0);

    // Adding a clip that already has a parent moves it, so the old parent's count falls as the new
    // one's rises.
    other->addChild(prop);  // moved with its playing count
    EXPECT_EQ(room->activeInSubtree(A::Playing), 0);
    EXPECT_EQ(other->activeInSubtree(A::Playing), 1);
    stage.tick();
    EXPECT_EQ(prop->currentFrame(), 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"still", "other"}));

    prop->stop();
    EXPECT_EQ(stage.activeInSubtree(A::Playing), 0);
    prop->gotoAndPlay(1);
    EXPECT_EQ(stage.activeInSubtree(A::Playing), 1);
    still->removeEventListener(EventType::FrameStart, id);
    EXPECT_EQ(room->activeInSubtree(A::FrameStart), 0);
    // still was never stopped, so gaining frames is enough to make it count as playing.
    still->setTotalFrames(3);
    EXPECT_EQ(room->activeInSubtree(A::Playing), 1);

    stage.rootClip()->removeChild(other.get());
    // The one left is still; prop went away with other, and so did other's frame listener.
    EXPECT_EQ(stage.activeInSubtree(A::Playing), 1);
    EXPECT_EQ(stage.activeInSubtree(A::FrameStart), 0);
    other->removeChildren();
    EXPECT_EQ(other->activeInSubtree(A::Playing), 0);
    // A subtree off the stage keeps its own counts, and an object's own listener is part of its
    // count.
    EXPECT_EQ(other->activeInSubtree(A::FrameStart), 1);
    heard.clear();
    stage.tick();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(still->currentFrame(), 2);
}

// A tick reuses what it gathered while nothing that acts changes; each change below, made after two
// quiet ticks, shows in the very next tick, in tree order.
TEST(StageTickTest, TheNextTickAfterAChangeHearsTheTreeAsItIsNow) {
    // Built anew for each case, so no change carries over. The listeners hold a reference to it,
    // so it must stay in place while they can run.
    struct World {
        Stage stage;
        ClipPtr a = std::make_shared<Clip>(1), b = std::make_shared<Clip>(1), rest = std::make_shared<Clip>(1);
        ClipPtr quiet1 = std::make_shared<Clip>(1), quiet2 = std::make_shared<Clip>(1);
        ClipPtr mover = std::make_shared<Clip>(5), inner = std::make_shared<Clip>(5);
        std::vector<std::string> heard;
        ListenerId aListens = 0;
    };
    struct Case {
        const char* change;
        std::function<void(World&)> make;
        std::vector<std::string> heard;
        int moverFrame, innerFrame;
    };
    // The moving clips have five frames and start at 1: two quiet ticks bring them to 3 and the
    // tick after the change to 4. One that was stopped or taken off stays at 3, and taking mover
    // off holds inner back too, while stopping mover does not.
    const std::vector<Case> cases = {
        {"nothing", [](World&) {}, {"a", "b"}, 4, 4},
        {"listeners swapped", [](World& w) { w.stage.rootClip()->swapChildren(w.a.get(), w.b.get()); }, {"b", "a"}, 4, 4},
        {"listener moved to the top", [](World& w) { w.stage.rootClip()->bringToTop(w.a.get()); }, {"b", "a"}, 4, 4},
        {"listener moved under the other", [](World& w) { w.b->addChild(w.a); }, {"b", "a"}, 4, 4},
        {"listener removed", [](World& w) { w.stage.rootClip()->removeChild(w.a.get()); }, {"b"}, 4, 4},
        {"listener stops listening", [](World& w) { w.a->removeEventListener(EventType::FrameEnd, w.aListens); }, {"b"}, 4, 4},
        {"a new listener between", [](World& w) {
             auto n = std::make_shared<Clip>(1);
             n->addEventListener(EventType::FrameEnd, [&w](Event&) { w.heard.push_back("new"); });
             // Index 1 is just above a, the first child, and below b, so "new" is expected between
             // them. Once this function returns, the tree is what keeps the clip alive.
             w.stage.rootClip()->addChildAt(n, 1);
         }, {"a", "new", "b"}, 4, 4},
        {"quiet children swapped", [](World& w) { w.stage.rootClip()->swapChildren(w.quiet1.get(), w.quiet2.get()); }, {"a", "b"}, 4, 4},
        {"inner clip stops", [](World& w) { w.inner->stop(); }, {"a", "b"}, 4, 3},
        {"moving clip stops", [](World& w) { w.mover->stop(); }, {"a", "b"}, 3, 4},
        {"inner clip taken off", [](World& w) { w.mover->removeChild(w.inner.get()); }, {"a", "b"}, 4, 3},
        {"moving clip taken off", [](World& w) { w.rest->removeChild(w.mover.get()); }, {"a", "b"}, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        World w;
        w.aListens = w.a->addEventListener(EventType::FrameEnd, [&w](Event&) { w.heard.push_back("a"); });
        w.b->addEventListener(EventType::FrameEnd, [&w](Event&) { w.heard.push_back("b"); });
        // This order fixes the quiet result: a before b, with quiet clips between and above them.
        for (const ClipPtr& clip : {w.a, w.quiet1, w.b, w.quiet2, w.rest}) w.stage.rootClip()->addChild(clip);
        w.mover->addChild(w.inner);
        w.rest->addChild(w.mover);
        w.stage.tick();
        w.stage.tick();
        // Drops what the two quiet ticks logged, so only the tick after the change is compared.
        w.heard.clear();
        c.make(w);
        w.stage.tick();
        EXPECT_EQ(w.heard, c.heard);
        EXPECT_EQ(w.mover->currentFrame(), c.moverFrame);
        EXPECT_EQ(w.inner->currentFrame(), c.innerFrame);
    }
}

// Only the stage is a stage: a clip made with the stage's kind does not make its tree "on stage".
TEST(StageTickTest, AClipOfTheStageKindIsNoStage) {
    // Its kind says stage though it is a plain clip, so a lookup of stage() that went by kind
    // alone would wrongly return it.
    auto fake = std::make_shared<Clip>(1, DisplayKind::Stage);
    auto child = std::make_shared<Clip>(1);
    fake->addChild(child);
    EXPECT_EQ(child->stage(), nullptr);
    Stage stage;
    EXPECT_EQ(stage.rootClip()->stage(), &stage);
}

TEST(StageTickTest, FrameRateDefaultsAndIsClamped) {
    Stage stage;
    EXPECT_DOUBLE_EQ(stage.frameRate(), 25);
    // A rate of zero is raised to the floor of 0.01 and not stored as given.
    stage.setFrameRate(0);
    EXPECT_DOUBLE_EQ(stage.frameRate(), 0.01);
    stage.setFrameRate(30);
    EXPECT_DOUBLE_EQ(stage.frameRate(), 30);
}

TEST(StageTickTest, SetRootNamesTheRootAndReplacesTheOld) {
    Stage stage;
    // Holding the old root here keeps it alive after the swap, so its parent can still be read.
    auto old = stage.rootClip();
    auto next = std::make_shared<Clip>(40);
    stage.setRoot(next);
    EXPECT_EQ(next->name(), "root");
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(stage.getChildAt(0), next);
}

TEST(StageInputTest, FocusedInputFieldTakesTypingAndBackspace) {
    Stage stage;
    auto field = std::make_shared<TextField>();
    field->setInput(true);
    field->setBoxSize(200, 30);
    stage.rootClip()->addChild(field);
    // Press, text and key are taken in order within one dispatch, so the press must have set the
    // focus before the text arrives.
    stage.postPointerDown(10, 10);
    stage.postTextInput("Привет");
    stage.postKeyDown(Keys::Backspace);
    stage.dispatchInput();
    EXPECT_EQ(stage.focus(), field.get());
    // Backspace removes a whole letter, not a byte: each of these letters takes two bytes in
    // UTF-8, so the text goes from 12 bytes to 10.
    EXPECT_EQ(field->text(), "Приве");
    // This point is outside the 200 by 30 field, and pressing there takes the focus away.
    stage.postPointerDown(600, 400);
    stage.dispatchInput();
    EXPECT_EQ(stage.focus(), nullptr);
}

TEST(StageInputTest, KeysWithoutFocusGoToTheStage) {
    Stage stage;
    int code = 0;
    stage.addEventListener(EventType::KeyDown, [&](Event& e) { code = e.keyCode; });
    stage.postKeyDown('A');
    stage.dispatchInput();
    EXPECT_EQ(code, 'A');
}

TEST(StageInputTest, HandlerFrameActionsRunRightAfterEachInputHandler) {
    Stage stage;
    auto clip = std::make_shared<Clip>(5);
    stage.rootClip()->addChild(clip);
    std::vector<std::string> log;
    clip->addFrameScript(3, [&] { log.push_back("frame 3"); });
    stage.rootClip()->addEventListener(EventType::Press, [&](Event&) {
        // The jump comes before the "press" entry, yet "frame 3" is expected after it: the script
        // waits until the handler has returned, but not until the next queued event.
        clip->gotoAndStop(3);
        log.push_back("press");
    });
    stage.rootClip()->addEventListener(EventType::Release, [&](Event&) { log.push_back("release"); });
    stage.postPointerDown(1, 1);
    stage.postPointerUp(1, 1);
    stage.dispatchInput();
    EXPECT_EQ(log, (std::vector<std::string>{"press", "frame 3", "release"}));
}

}  // namespace
}  // namespace platform
