/*
 * Checks the MOVIE tasks, which change a clip's visibility, order, alpha, rotation or playback.
 * The fixture puts a bird clip into the lake room, and each test points a task at a clip by name,
 * starts it and reads the clip back. Instant effects must reach state 3, Done, in the start
 * itself, while fades and turns go on over stepper passes. A play either completes at once or
 * waits until the clip reports its frame through SyncFrameReached.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MotionWorld.h"
#include "engine/tasks/MovieTasks.h"
#include "engine/ui/ValueCompare.h"

using motiontest::MotionWorld;

namespace {

class MovieTest : public ::testing::Test {
protected:
    // The bird has 10 frames with Vuela at 3. mcBase and mcTarget are the role children that
    // HIDE_AUXILIAR hides; mcAla is an ordinary child that must stay visible.
    MovieTest() {
        engine::RegisterMovieTasks(w.E);
        anim = std::make_shared<platform::Clip>(10);
        anim->setName("mcPajaro");
        anim->addLabel("Vuela", 3);
        anim->addChild(motiontest::Box("mcBase", 0, 0, 5, 5));
        anim->addChild(motiontest::Box("mcTarget", 0, 0, 5, 5));
        anim->addChild(motiontest::Box("mcAla", 0, 0, 5, 5));
        w.LakeClip->addChild(anim);
    }

    engine::Task* Movie(const std::string& subtype, const std::string& clip, const engine::Value& value = "") {
        engine::Task* task = w.Add("MOVIE", subtype, value);
        task->MovieName = clip;
        return task;
    }

    MotionWorld w;
    std::shared_ptr<platform::Clip> anim;
};

// A point in the middle of the lake's walk blocker, in stage coordinates.
constexpr double kBlockX = 450, kBlockY = 350;

struct BlockCase {
    const char* name;
    bool blockerShown;  // before the task
    bool value;
    bool walkableAfter;
};

class MovieOnBlocker : public MovieTest, public ::testing::WithParamInterface<BlockCase> {};

// The point (450, 350) is the middle of the blocker, which covers 400 to 500 by 300 to 400. A
// hidden blocker must not block, so VISIBLE changes walkability with no further call.
TEST_P(MovieOnBlocker, VisibleOnTheWalkBlockerChangesWalkability) {
    const BlockCase& c = GetParam();
    w.E.SkipWalkPrecompute = true;  // every cell walkable: only the blocker decides
    engine::ClipPtr blocker = engine::ChildClip(w.LakeClip, "mcBlockWalk");
    blocker->setVisible(c.blockerShown);
    // Checked before the task as well, so that the later result is known to come from the task.
    EXPECT_EQ(w.Lake->CanWalkTo(kBlockX, kBlockY, true), !c.blockerShown);
    engine::Task* task = Movie("VISIBLE", "mcBlockWalk", c.value);
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{3}));
    EXPECT_EQ(blocker->visible(), c.value);
    EXPECT_EQ(w.Lake->CanWalkTo(kBlockX, kBlockY, true), c.walkableAfter);
}

const BlockCase kBlockCases[] = {
    {"HidingFreesTheBlockedPoints", true, false, true},
    {"ShowingBlocksThemAgain", false, true, false},
};

INSTANTIATE_TEST_SUITE_P(Blocker, MovieOnBlocker, ::testing::ValuesIn(kBlockCases),
                         [](const auto& info) { return std::string(info.param.name); });

// check gets the world besides the clip, because some effects show outside the clip, such as its
// place among the room's children.
struct EffectCase {
    const char* name;
    const char* subtype;
    engine::Value value;
    const char* frameLabel;
    std::function<void(MotionWorld&, platform::Clip&)> check;
};

class MovieEffects : public MovieTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(MovieEffects, TakeEffectAndCompleteInTheirStart) {
    const EffectCase& c = GetParam();
    // A negative scale that is not -1 shows both halves of ORIENTATION: POSITIVE must turn -2 into
    // 2, keeping the size, and NEGATIVE must leave -2 as it is.
    anim->setScaleX(-2);
    engine::Task* task = Movie(c.subtype, "mcPajaro", c.value);
    task->FrameLabel = c.frameLabel;
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{3}));
    c.check(w, *anim);
    EXPECT_TRUE(w.E.HaltReasons().empty());
}

// Alpha values are given in percent while the clip uses 0 to 1, so 30 becomes 0.3. A missing frame
// label leaves the clip on frame 1 and does not halt.
const EffectCase kEffectCases[] = {
    {"OrientationPositive", "ORIENTATION", "POSITIVE", "",
     [](MotionWorld&, platform::Clip& a) { EXPECT_EQ(a.scaleX(), 2); }},
    {"OrientationNegative", "ORIENTATION", "NEGATIVE", "",
     [](MotionWorld&, platform::Clip& a) { EXPECT_EQ(a.scaleX(), -2); }},
    {"BringForwardMakesItTheLastChild", "BRING_FORWARD", "", "",
     [](MotionWorld& w, platform::Clip& a) {
         EXPECT_EQ(w.LakeClip->getChildIndex(&a), w.LakeClip->numChildren() - 1);
     }},
    {"SendBackwardMakesItTheFirstChild", "SEND_BACKWARD", "", "",
     [](MotionWorld& w, platform::Clip& a) { EXPECT_EQ(w.LakeClip->getChildIndex(&a), 0); }},
    {"HideAuxiliarHidesOnlyRoleChildren", "HIDE_AUXILIAR", "", "",
     [](MotionWorld&, platform::Clip& a) {
         EXPECT_FALSE(a.getChildByName("mcBase")->visible());
         EXPECT_FALSE(a.getChildByName("mcTarget")->visible());
         EXPECT_TRUE(a.getChildByName("mcAla")->visible());
     }},
    {"DirectAlphaTakesTheValueInPercent", "ALPHA", 30, "",
     [](MotionWorld&, platform::Clip& a) { EXPECT_DOUBLE_EQ(a.alpha(), 0.3); }},
    {"AlphaDirectNeverFades", "ALPHA_DIRECT", 70, "",
     [](MotionWorld&, platform::Clip& a) { EXPECT_DOUBLE_EQ(a.alpha(), 0.7); }},
    {"GotoAndStopStopsOnTheLabel", "GOTOANDSTOP", "", "Vuela",
     [](MotionWorld& w, platform::Clip& a) {
         EXPECT_EQ(a.currentFrame(), 3);
         EXPECT_FALSE(a.isPlaying());
         // The engine's own playing mark must be cleared along with the clip. Links takes a shared
         // pointer, which is recovered here from the plain reference.
         EXPECT_FALSE(w.E.Links(std::static_pointer_cast<platform::Clip>(a.shared_from_this())).IsPlaying);
     }},
    {"GotoAndStopToAMissingFrameIsIgnored", "GOTOANDSTOP", "", "Nada",
     [](MotionWorld&, platform::Clip& a) { EXPECT_EQ(a.currentFrame(), 1); }},
};

INSTANTIATE_TEST_SUITE_P(Subtypes, MovieEffects, ::testing::ValuesIn(kEffectCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The fade runs from 1 to 0 in steps of 0.1, so 0.9 follows the first frame and 0.5 the fifth. Its
// start only sets AlphaFrom, so ten steps take ten frames, unlike a MOVE tween, whose start
// already takes a step.
TEST_F(MovieTest, AlphaTweenFadesOneTenthPerFrameAndThenWaitsItsEndFrames) {
    engine::Task* task = Movie("ALPHA_TWEEN", "mcPajaro");
    task->EditMotion().AlphaFrom = 100;
    task->EditMotion().AlphaTo = 0;
    task->EditMotion().TweenSteps = 10;
    task->WaitFramesAtEnd = 2;
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Ticking);
    EXPECT_DOUBLE_EQ(anim->alpha(), 1);
    std::vector<double> alphas;
    while (task->State == engine::TaskState::Ticking && alphas.size() < 20) {
        engine::StepSequences(w.E);
        alphas.push_back(anim->alpha());
    }
    ASSERT_EQ(alphas.size(), 10u);
    EXPECT_NEAR(alphas[0], 0.9, 1e-9);
    EXPECT_NEAR(alphas[4], 0.5, 1e-9);
    // Compared exactly, unlike the values before it: the last step must land on AlphaTo without a
    // rounding rest.
    EXPECT_EQ(alphas[9], 0);
    EXPECT_EQ(task->State, engine::TaskState::CountingEndFrames);  // the end wait follows
}

// Without steps the fade goes straight to 20 percent in its start and leaves a trace, but does not
// halt.
TEST_F(MovieTest, FadeWithoutTweenStepsEndsAtItsTargetAtOnce) {
    engine::Task* task = Movie("ALPHA_TWEEN", "mcPajaro");
    task->EditMotion().AlphaFrom = 100;
    task->EditMotion().AlphaTo = 20;
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{3}));
    EXPECT_DOUBLE_EQ(anim->alpha(), 0.2);
    EXPECT_TRUE(w.Traced("without TweenSteps"));
}

// 90 degrees over 3 steps is 30 a frame; the first turn comes with the first pass, not with the
// start.
TEST_F(MovieTest, RotateTweenTurnsByItsAmountOverItsSteps) {
    engine::Task* task = Movie("ROTATE_TWEEN", "mcPajaro");
    task->EditMotion().RotateBy = 90;
    task->EditMotion().TweenSteps = 3;
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Ticking);
    std::vector<double> turns;
    while (task->State == engine::TaskState::Ticking && turns.size() < 10) {
        engine::StepSequences(w.E);
        turns.push_back(anim->rotation());
    }
    EXPECT_EQ(turns, (std::vector<double>{30, 60, 90}));
    EXPECT_EQ(task->State, engine::TaskState::Done);
}

// TweenSteps is set to 5 to show that the direct form ignores it.
TEST_F(MovieTest, RotateDirectTurnsAtOnce) {
    engine::Task* task = Movie("ROTATE_DIRECT", "mcPajaro");
    task->EditMotion().RotateBy = -45;
    task->EditMotion().TweenSteps = 5;
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{3}));
    EXPECT_DOUBLE_EQ(anim->rotation(), -45);
}

// Missing steps are tolerated in a fade, but a missing amount halts the engine with a reason that
// names the field.
TEST_F(MovieTest, RotateWithoutAnAmountHalts) {
    engine::Task* task = Movie("ROTATE_TWEEN", "mcPajaro");
    task->EditMotion().TweenSteps = 5;
    task->Start();
    ASSERT_EQ(w.E.HaltReasons().size(), 1u);
    EXPECT_NE(w.E.HaltReasons()[0].find("RotateBy"), std::string::npos);
}

// With no SyncMode the task is Done while the clip still plays, yet the clip keeps its link to the
// task. Frame 7 stands for the point where the clip reports; the report must stop it there and
// leave the task Done.
TEST_F(MovieTest, AsyncGotoAndPlayGoesOnAndTheClipStopsWhenItReports) {
    engine::Task* task = Movie("GOTOANDPLAY", "mcPajaro");
    task->FrameLabel = "Vuela";
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_EQ(w.E.Links(anim).Task, task);
    anim->gotoAndPlay(7);
    w.E.SyncFrameReached(anim);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->currentFrame(), 7);
    EXPECT_EQ(task->State, engine::TaskState::Done);
}

TEST_F(MovieTest, FastTestingStopsAPlayAtItsRegisteredFrame) {
    w.E.FastTesting = true;
    // The number is registered under room clip, clip and label. In fast testing the play goes
    // straight to this frame 9 and stops, instead of playing on from Vuela at frame 3.
    engine::RegisterNumber(w.E, "mcCuartoLaguna", "mcPajaro", "Vuela", 9);
    engine::Task* task = Movie("GOTOANDPLAY", "mcPajaro");
    task->FrameLabel = "Vuela";
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_EQ(anim->currentFrame(), 9);
    EXPECT_FALSE(anim->isPlaying());
}

// With SYNC a stepper pass alone does not finish the task; it stays Running until the report
// arrives. The report then stops the clip, completes the task and clears the link between them.
TEST_F(MovieTest, SyncPlayWaitsForTheClipsReport) {
    engine::Task* task = Movie("GOTOANDPLAY", "mcPajaro");
    task->FrameLabel = "Vuela";
    task->SyncMode = "SYNC";
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Running);
    EXPECT_EQ(task->AniMovieTarget, anim);
    engine::StepSequences(w.E);
    EXPECT_EQ(task->State, engine::TaskState::Running);
    w.E.SyncFrameReached(anim);
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(w.E.Links(anim).Task, nullptr);
}

TEST_F(MovieTest, RootPathFindsTheClipWhateverSceneIsShown) {
    // With no current scene, the clip can be found only through the full path from the root.
    w.E.curScene = nullptr;
    engine::Task* task = Movie("VISIBLE", "Main.Root.mcCuartoLaguna.mcPajaro", false);
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{3}));
    EXPECT_FALSE(anim->visible());
}

// A wrong clip name must not hold up the sequence: the task completes in its start and only a
// trace tells of it.
TEST_F(MovieTest, MissingClipCompletesWithoutEffectAndTraces) {
    engine::Task* task = Movie("VISIBLE", "mcNada", false);
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{3}));
    EXPECT_TRUE(w.Traced("no clip \"mcNada\""));
    EXPECT_TRUE(w.E.HaltReasons().empty());
}

}  // namespace
