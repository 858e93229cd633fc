/*
 * Checks single steps of engine::WalkStep along a prepared path: the walk label it picks,
 * mirroring, rounding of the move and the exact landing point. StepWorld builds the walker and its
 * path from points in walking order, and Step() makes one move and returns the label of the frame
 * the clip then shows. The sideways and rounding tests are driven by tables, and each test builds
 * its own walker because a step changes its counters and position.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/MovieCharacter.h"
#include "engine/scene/WalkStep.h"
#include "platform/display/Clip.h"

namespace {

// A walker whose clip has every walk label on its own frame, and "Walk_Front@Wet" as well.
struct StepWorld {
    engine::Engine Engine;
    engine::MovieCharacter Walker{Engine, "mcHero"};

    explicit StepWorld(std::vector<engine::WalkPoint> walkedPoints) {
        auto clip = std::make_shared<platform::Clip>(20);
        // Labels start at frame 2, so frame 1 has none and an empty label means that no walk
        // animation was started.
        int frame = 1;
        for (const char* label : {"Walk_Front", "Walk_Back", "Walk_Lateral", "Walk_Lateral_I", "Walk_Lateral_D",
                                  "Walk_Front@Wet"})
            clip->addLabel(label, ++frame);
        Walker.CurMovie = clip;
        // Given in walking order; the path holds them from the target back to the start.
        Walker.WalkPath.assign(walkedPoints.rbegin(), walkedPoints.rend());
        // The walk begins at the last index, which is the start point, and counts down to the
        // target at index 0.
        Walker.curWalking = static_cast<int>(Walker.WalkPath.size()) - 1;
        clip->setX(walkedPoints.front().x);
        clip->setY(walkedPoints.front().y);
        Walker.MouseX = walkedPoints.back().x;
        Walker.MouseY = walkedPoints.back().y;
    }
    std::string Step() {
        engine::WalkStep(Engine, Walker);
        return Walker.CurMovie->currentLabel();
    }
};

TEST(WalkStep, StraightWalkDownStartsFrontOnce) {
    StepWorld w({{10, 10}, {10, 15}, {10, 20}, {10, 25}});
    EXPECT_EQ(w.Step(), "Walk_Front");
    // Rewinds to the unlabelled frame. A second start would jump back to "Walk_Front", so the
    // empty label shows that the step let the running animation go on.
    w.Walker.CurMovie->gotoAndStop(1);
    EXPECT_EQ(w.Step(), "");  // not started again
    EXPECT_EQ(w.Walker.curWalkMode, "Front");
    EXPECT_TRUE(w.Engine.Links(w.Walker.CurMovie).IsPlaying);
}

struct SideCase {
    const char* name;
    double dx;
    const char* facing;
    bool single;
    const char* label;
    bool mirrored;
};

class SidewaysStep : public ::testing::TestWithParam<SideCase> {};

// The direction picks the label, _D for right and _I for left, unless there is a single lateral
// drawing. The clip is mirrored when the walk goes against the drawn facing: moving right (dx 7)
// with a drawing that faces left flips it.
TEST_P(SidewaysStep, LabelAndMirroringFollowDrawnFacing) {
    const SideCase& c = GetParam();
    StepWorld w({{50, 10}, {50 + c.dx, 15}, {50 + 2 * c.dx, 20}});
    w.Walker.DrawnFacing = c.facing;
    w.Walker.SingleLateral = c.single;
    EXPECT_EQ(w.Step(), c.label);
    EXPECT_EQ(w.Walker.CurMovie->scaleX() < 0, c.mirrored);
    EXPECT_EQ(w.Walker.curWalkMode, "Lateral");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SidewaysStep,
    ::testing::Values(SideCase{"RightFacingLeftPair", 7, "LEFT", false, "Walk_Lateral_D", true},
                      SideCase{"LeftFacingLeftPair", -7, "LEFT", false, "Walk_Lateral_I", false},
                      SideCase{"RightFacingRightSingle", 7, "RIGHT", true, "Walk_Lateral", false},
                      SideCase{"LeftFacingRightSingle", -7, "RIGHT", true, "Walk_Lateral", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Two steps down bring VWalkCounter to 2. The first sideways step raises HWalkCounter to 1 and
// lowers VWalkCounter to 1, which is not yet enough to turn the walker sideways.
TEST(WalkStep, SidewaysStepAfterVerticalStretchStaysVertical) {
    StepWorld w({{10, 10}, {10, 15}, {10, 20}, {17, 25}, {24, 30}});
    w.Step();
    w.Step();
    EXPECT_EQ(w.Walker.VWalkCounter, 2);
    EXPECT_EQ(w.Step(), "Walk_Front");
    EXPECT_EQ(w.Walker.HWalkCounter, 1);
    EXPECT_EQ(w.Walker.VWalkCounter, 1);
}

TEST(WalkStep, AliasLabelFallsBackToPlainLabel) {
    StepWorld front({{10, 10}, {10, 15}, {10, 20}});
    front.Walker.WalkAlias = "Wet";
    EXPECT_EQ(front.Step(), "Walk_Front@Wet");
    // The clip has "Walk_Front@Wet" but no "Walk_Back@Wet", so walking up has to use the plain
    // label.
    StepWorld back({{10, 20}, {10, 15}, {10, 10}});
    back.Walker.WalkAlias = "Wet";
    EXPECT_EQ(back.Step(), "Walk_Back");
}

struct RoundCase {
    double dx;
    double expected;
};

class StepRounding : public ::testing::TestWithParam<RoundCase> {};

// Halves round towards the larger number, not away from zero: 3.5 gives 4, but -3.5 gives -3.
TEST_P(StepRounding, HalvesGoUp) {
    StepWorld w({{10, 10}, {10 + GetParam().dx, 10}, {10 + 2 * GetParam().dx, 10}});
    w.Step();
    EXPECT_EQ(w.Engine.DeltaX.ToNumber(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StepRounding,
                         ::testing::Values(RoundCase{3.5, 4}, RoundCase{-3.5, -3}, RoundCase{2.4, 2},
                                           RoundCase{-2.6, -3}));

TEST(WalkStep, LastMoveEndsOnExactTargetPoint) {
    StepWorld w({{10, 10}, {17, 10}});
    // The path ends at (17, 10) while the target is (19, 12). The only move takes curWalking from
    // 1 to 0 and must land on the target, not on the path's last point.
    w.Walker.MouseX = 19;
    w.Walker.MouseY = 12;
    w.Step();
    EXPECT_EQ(w.Walker.curWalking, 0);
    EXPECT_DOUBLE_EQ(w.Walker.CurMovie->x(), 19);
    EXPECT_DOUBLE_EQ(w.Walker.CurMovie->y(), 12);
}

}  // namespace
