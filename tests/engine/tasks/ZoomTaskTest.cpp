/*
 * Runs ZOOM tasks on the lake scene and compares the scene clip's position and scale with values
 * worked out from the region zoomed to. Two places have to agree afterwards: the clip itself and
 * the Current fields of the scene, which keep the view. DIRECT and RESET are over when Start
 * returns, while TWEEN and TWEEN_RESET spread the same change over stepper passes and must end at
 * the same placement.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MotionWorld.h"
#include "engine/tasks/ZoomTasks.h"

using motiontest::MotionWorld;

namespace {

// Position and scale in one value, so that the live clip and the view kept by the scene can be
// compared in the same way.
struct Placement {
    double x, y, scaleX, scaleY;
};

Placement Of(const platform::Clip& clip) { return {clip.x(), clip.y(), clip.scaleX(), clip.scaleY()}; }
Placement KeptView(const engine::Scene& s) { return {s.CurrentX, s.CurrentY, s.CurrentXScale, s.CurrentYScale}; }

// The values may come from divisions and repeated steps, so they are compared within 1e-9 and not
// for equality.
void ExpectPlacement(const Placement& actual, const Placement& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.scaleX, expected.scaleX, 1e-9);
    EXPECT_NEAR(actual.scaleY, expected.scaleY, 1e-9);
}

// Two zoom regions in the lake, the sea 200 pixels wide and the lake 100; the ZOOM handler.
engine::ClipPtr AddRegions(MotionWorld& w) {
    // Takes the world as an argument so that it can also prepare a second one for comparison.
    engine::RegisterZoomTasks(w.E);
    auto sea = motiontest::Box("mcZoomMar1", 100, 50, 200, 125);
    w.LakeClip->addChild(sea);
    w.LakeClip->addChild(motiontest::Box("mcZoomLago", 300, 200, 100, 60));
    return sea;
}

// Without `frames` the count stays an unset Value, which is itself one of the cases tested below.
// The task is not started here.
engine::Task* Zoom(MotionWorld& w, const std::string& subtype, const std::string& region,
                   const engine::Value& frames = {}) {
    engine::Task* task = w.Add("ZOOM", subtype, "");
    task->MovieName = region;
    task->EditWork().ZoomFrames = frames;
    return task;
}

class ZoomTest : public ::testing::Test {
protected:
    ZoomTest() : Sea(AddRegions(w)) {}

    engine::Task* Zoom(const std::string& subtype, const std::string& region, const engine::Value& frames = {}) {
        // The leading :: is needed: a bare Zoom would find this member, which takes no world.
        return ::Zoom(w, subtype, region, frames);
    }

    // The region's top left corner as it appears on the stage, after the scene's present shift and
    // scale.
    platform::Point SeaOnStage() const { return Sea->localToGlobal({0, 0}); }

    // Has to stay declared above Sea, because members are built in this order and the constructor
    // uses w to make Sea.
    MotionWorld w;
    engine::ClipPtr Sea;
};

TEST_F(ZoomTest, DirectOnARegion200WideMakesTheSceneFourTimesAsLargeAtTheStageCorner) {
    engine::Task* task = Zoom("DIRECT", "mcZoomMar1");
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{3}));
    // The scale is 800 divided by the region's width: 800 / 200 = 4. The corner at (100, 50) then
    // lies at (400, 200) within the enlarged scene, so the clip moves to (-400, -200) to bring it
    // to the stage corner.
    ExpectPlacement(Of(*w.LakeClip), {-400, -200, 4, 4});
    EXPECT_NEAR(SeaOnStage().x, 0, 1e-9);
    EXPECT_NEAR(SeaOnStage().y, 0, 1e-9);
    ExpectPlacement(KeptView(*w.Lake), Of(*w.LakeClip));
    EXPECT_TRUE(w.Lake->InZoom);
    EXPECT_EQ(task->Work().MovingClip, w.LakeClip);
}

TEST_F(ZoomTest, ZoomIsKeptAcrossAScreenWindow) {
    Zoom("DIRECT", "mcZoomMar1")->Start();
    const Placement zoomed = Of(*w.LakeClip);
    // A window opens over the scene: it keeps the view, and the scene clip may be moved meanwhile.
    w.Lake->SaveViewState();
    w.LakeClip->setX(0);
    w.LakeClip->setY(0);
    w.LakeClip->setScaleX(1);
    w.LakeClip->setScaleY(1);
    engine::Task* screen = w.Add("SCREEN", "SHOW");
    // The task is never started. Setting Running by hand and calling Complete runs only the
    // closing, the part that puts the view back.
    screen->State = engine::TaskState::Running;
    screen->Complete();  // the window closes and puts the kept view back
    ExpectPlacement(Of(*w.LakeClip), zoomed);
    EXPECT_TRUE(w.Lake->InZoom);
}

TEST_F(ZoomTest, TwoDirectZoomsGiveTheSecondAlone) {
    Zoom("DIRECT", "mcZoomMar1")->Start();
    Zoom("DIRECT", "mcZoomLago")->Start();
    const Placement twice = Of(*w.LakeClip);
    // The expected placement comes from a world that was zoomed once. A scale multiplied onto the
    // first zoom would give 4 x 8 = 32 instead of 800 / 100 = 8.
    MotionWorld fresh;
    AddRegions(fresh);
    ::Zoom(fresh, "DIRECT", "mcZoomLago")->Start();
    ExpectPlacement(twice, Of(*fresh.LakeClip));
    EXPECT_NEAR(twice.scaleX, 8, 1e-9);
}

TEST_F(ZoomTest, ResetOnASceneNotZoomedPutsItAtItsCreationPlace) {
    // The clip is displaced by hand and not by a zoom, so the reset has to work without InZoom
    // being set.
    w.LakeClip->setX(30);
    w.LakeClip->setY(40);
    w.LakeClip->setScaleX(2);
    engine::Task* task = Zoom("RESET", "");
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{3}));
    ExpectPlacement(Of(*w.LakeClip), {0, 0, 1, 1});
    ExpectPlacement(KeptView(*w.Lake), {0, 0, 1, 1});
    EXPECT_FALSE(w.Lake->InZoom);
}

TEST_F(ZoomTest, ResetAfterAZoomEndsTheZoom) {
    Zoom("DIRECT", "mcZoomMar1")->Start();
    Zoom("RESET", "")->Start();
    ExpectPlacement(Of(*w.LakeClip), {0, 0, 1, 1});
    EXPECT_FALSE(w.Lake->InZoom);
}

TEST_F(ZoomTest, ResetOfAnotherSceneKeepsItsHeight) {
    auto houseClip = std::make_shared<platform::Clip>(1);
    houseClip->setName("mcCasaAbuela");
    w.E.Root->addChild(houseClip);
    engine::Scene* house = w.E.RegisterScene(std::make_unique<engine::Scene>(w.E, "CASA_ABUELA", houseClip));
    houseClip->setX(70);
    houseClip->setY(123);
    engine::Task* task = Zoom("RESET", "");
    // Points the reset at a scene other than the current one, for which only x goes back to 0 and
    // y stays at 123.
    task->SceneName = "CASA_ABUELA";
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_EQ(houseClip->x(), 0);
    EXPECT_EQ(houseClip->y(), 123);
    EXPECT_EQ(task->Scene, house);
}

TEST_F(ZoomTest, GradualZoomReachesTheDirectPlacementOnItsLastFrame) {
    engine::Task* task = Zoom("TWEEN", "mcZoomMar1", 4);
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Ticking);
    ExpectPlacement(Of(*w.LakeClip), {0, 0, 1, 1});  // it starts where it is
    std::vector<double> scales;
    // The limit of ten passes keeps a task that never finishes from hanging the test.
    while (task->State == engine::TaskState::Ticking && scales.size() < 10) {
        engine::StepSequences(w.E);
        scales.push_back(w.LakeClip->scaleX());
    }
    ASSERT_EQ(scales.size(), 4u);
    // From 1 to 4 in four frames is 0.75 a pass: 1.75, 2.5, 3.25 and 4. The first step comes with
    // the first pass, not with Start.
    EXPECT_NEAR(scales[0], 1.75, 1e-9);
    EXPECT_NEAR(scales[1], 2.5, 1e-9);
    EXPECT_EQ(task->State, engine::TaskState::Done);
    ExpectPlacement(Of(*w.LakeClip), {-400, -200, 4, 4});
    ExpectPlacement(KeptView(*w.Lake), {-400, -200, 4, 4});
}

TEST_F(ZoomTest, GradualResetReturnsToTheNormalPlacement) {
    Zoom("DIRECT", "mcZoomMar1")->Start();
    engine::Task* task = Zoom("TWEEN_RESET", "mcZoomMar1", 2);
    // Two frames: ticking (10) after the start and after the first pass, then done (3) on the
    // second.
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{10, 10, 3}));
    ExpectPlacement(Of(*w.LakeClip), {0, 0, 1, 1});
    ExpectPlacement(KeptView(*w.Lake), {0, 0, 1, 1});
    EXPECT_FALSE(w.Lake->InZoom);
}

// `zoomedAfter` tells the subtypes apart: TWEEN has to end in the zoom on the sea, TWEEN_RESET at
// the normal placement.
struct FramesCase {
    const char* name;
    const char* subtype;
    engine::Value frames;
    bool zoomedAfter;
};

class ZoomWithoutFrames : public ZoomTest, public ::testing::WithParamInterface<FramesCase> {};

TEST_P(ZoomWithoutFrames, GradualZoomActsAtOnce) {
    const FramesCase& c = GetParam();
    // Begins at the lake's scale of 8, so that both possible results, 4 and 1, are a visible
    // change.
    Zoom("DIRECT", "mcZoomLago")->Start();
    engine::Task* task = Zoom(c.subtype, "mcZoomMar1", c.frames);
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{3}));
    ExpectPlacement(Of(*w.LakeClip), c.zoomedAfter ? Placement{-400, -200, 4, 4} : Placement{0, 0, 1, 1});
    EXPECT_EQ(w.Lake->InZoom, c.zoomedAfter);
    // An unset, zero or negative count is accepted as a change without steps and not reported as a
    // mistake.
    EXPECT_TRUE(w.E.HaltReasons().empty());
}

const FramesCase kFramesCases[] = {
    {"TweenUnset", "TWEEN", engine::Value(), true},
    {"TweenZero", "TWEEN", 0, true},
    {"TweenNegative", "TWEEN", -3, true},
    {"TweenResetUnset", "TWEEN_RESET", engine::Value(), false},
    {"TweenResetZero", "TWEEN_RESET", 0, false},
};

INSTANTIATE_TEST_SUITE_P(Frames, ZoomWithoutFrames, ::testing::ValuesIn(kFramesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZoomTest, FastTestingMakesAGradualZoomDirect) {
    // Overrides the ten frames asked for below, so the task takes the path of a direct zoom.
    w.E.FastTesting = true;
    engine::Task* task = Zoom("TWEEN", "mcZoomMar1", 10);
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{3}));
    EXPECT_NEAR(w.LakeClip->scaleX(), 4, 1e-9);
}

TEST_F(ZoomTest, MissingRegionCompletesAndHalts) {
    engine::Task* task = Zoom("DIRECT", "mcZoomNada");
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    ASSERT_EQ(w.E.HaltReasons().size(), 1u);
    EXPECT_NE(w.E.HaltReasons()[0].find("mcZoomNada"), std::string::npos);
    // The reason carries the task's ID beside the region's name, so the declaration at fault can
    // be found.
    EXPECT_NE(w.E.HaltReasons()[0].find(task->ID), std::string::npos);
}

}  // namespace
