/*
 * Drives the shell's walking one step at a time and checks how a walker moves, stops and leaves
 * the engine's list. A path is stored from goal to start: curWalking begins at the last index,
 * each step lowers it and moves the clip to that point, and -1 means the path is used up. At that
 * moment the walker stands, its task is completed and its final facing or direction is set, while
 * the others go on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"
#include "shell/ShellService.h"

namespace {

// Two walkers in one room, each made to walk by its own running WALK task.
struct WalkWorld {
    // Declared before Walkers so that it is destroyed after them, as each walker is built with a
    // reference to it.
    engine::Engine E;
    engine::Friend* Sequence = nullptr;
    std::vector<std::unique_ptr<engine::MovieCharacter>> Walkers;

    WalkWorld() {
        E.Root = std::make_shared<platform::Clip>(1);
        // Needed before Step, which reaches the shell through the engine.
        E.UseShell(std::make_unique<shell::ShellService>());
        auto roomClip = std::make_shared<platform::Clip>(1);
        roomClip->setName("mcCuarto");
        E.Root->addChild(roomClip);
        E.curScene = E.RegisterScene(std::make_unique<engine::Scene>(E, "CUARTO", roomClip));
        engine::Item* owner = E.AddItem(engine::ClipPtr(), "DUENO", "", std::string(""));
        Sequence = owner->AddSequence("paseo", "", "");
        Sequence->State = 1;
    }

    // Puts a walker in mid-walk without going through path finding. The path must hold at least
    // one point, goal first: {{40, 40}, {30, 40}} starts the clip at 30,40 with curWalking 1 and
    // aims at 40,40.
    engine::MovieCharacter& Walker(const std::string& name, std::vector<engine::WalkPoint> path,
                                   const std::string& polarity = "") {
        auto clip = std::make_shared<platform::Clip>(4);
        clip->setName(name);
        clip->setX(path.back().x);
        clip->setY(path.back().y);
        // Held by pointer, so the returned reference and the one in the engine's list stay valid
        // when the vector grows.
        auto& c = *Walkers.emplace_back(std::make_unique<engine::MovieCharacter>(E, name));
        c.CurMovie = clip;
        c.WalkPath = std::move(path);
        c.curWalking = static_cast<int>(c.WalkPath.size()) - 1;
        // Read from the walker's own path, because the parameter was moved from just above.
        c.MouseX = c.WalkPath.front().x;
        c.MouseY = c.WalkPath.front().y;
        c.swWalking = true;
        c.WalkTask = Sequence->AddAction("walk_" + name, "WALK", "", engine::Value(""), "");
        c.WalkTask->State = engine::TaskState::Running;
        c.WalkTask->pRefreshTerrain = false;  // done at once, no grid re-stamp to wait for
        if (!polarity.empty()) c.WalkTask->EditMotion().Polarity = engine::Value(polarity);
        E.AddWalkingMovieCharacter(&c);
        return c;
    }

    void Step() { E.AppShell().StepWalkingCharacters(); }
};

TEST(WalkingStep, FirstWalkerStandsAndCompletesWhileSecondStillMoves) {
    WalkWorld w;
    auto& first = w.Walker("mcUno", {{40, 40}, {30, 40}});
    auto& second = w.Walker("mcDos", {{90, 90}, {90, 80}, {90, 70}});
    // Kept aside because the walker's own pointer is cleared when the walk completes.
    engine::Task* firstTask = first.WalkTask;
    w.Step();  // both take their last or next point
    EXPECT_EQ(first.curWalking, 0);
    EXPECT_EQ(second.curWalking, 1);
    // The second walker goes from index 1 to 0 and so reaches y 90. It must not lose its turn when
    // the first leaves the list during the same step.
    w.Step();  // the first has used up its path
    EXPECT_FALSE(first.swWalking);
    EXPECT_EQ(first.curWalking, -1);
    EXPECT_EQ(firstTask->State, engine::TaskState::Done);
    EXPECT_EQ(first.WalkTask, nullptr);
    EXPECT_EQ(second.curWalking, 0);
    EXPECT_TRUE(second.swWalking);
    EXPECT_DOUBLE_EQ(second.CurMovie->y(), 90);
    EXPECT_EQ(w.E.nWalkingCharacters, 1);
    // The list counts from 1, and the remaining walker has moved up into the place left free.
    EXPECT_EQ(w.E.WalkingMovieCharacters.Get(1), &second);
    EXPECT_TRUE(w.E.CheckVisibilityEnterFrame);
}

struct PolarityCase {
    const char* name;
    const char* polarity;
    // Cases start from both facings because polarity sets the facing rather than flipping it:
    // NEGATIVE on a clip already at -1 leaves it mirrored.
    double startScale;
    bool mirrored;
};

class WalkPolarity : public ::testing::TestWithParam<PolarityCase> {};

TEST_P(WalkPolarity, StopGivesTheFinalFacing) {
    const PolarityCase& c = GetParam();
    WalkWorld w;
    auto& first = w.Walker("mcUno", {{40, 40}, {30, 40}}, c.polarity);
    auto& second = w.Walker("mcDos", {{90, 90}, {90, 80}, {90, 70}});
    first.CurMovie->setScaleX(c.startScale);
    w.Step();
    w.Step();
    EXPECT_FALSE(first.swWalking);
    // The sign carries the facing; the next check makes sure that the size is untouched.
    EXPECT_EQ(first.CurMovie->scaleX() < 0, c.mirrored);
    EXPECT_DOUBLE_EQ(std::abs(first.CurMovie->scaleX()), 1.0);
    EXPECT_EQ(second.curWalking, 0);
}

// The last argument names each case after its name field, so those must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Cases, WalkPolarity,
                         ::testing::Values(PolarityCase{"NegativeMirrors", "NEGATIVE", 1.0, true},
                                           PolarityCase{"NegativeFromMirrored", "NEGATIVE", -1.0, true},
                                           PolarityCase{"PositiveUnmirrors", "POSITIVE", -1.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WalkingStep, WalkWithoutModeStandsInItsLastDirection) {
    WalkWorld w;
    auto& walker = w.Walker("mcUno", {{40, 40}});
    walker.curWalking = 0;
    // With no current mode the stop falls back on LastWalkMode, which must itself survive and not
    // be overwritten with the empty text. The path's single point is already reached, so one step
    // ends the walk.
    walker.curWalkMode = "";
    walker.LastWalkMode = engine::Value("BACK");
    w.Step();
    EXPECT_EQ(walker.curWalkMode, "BACK");
    EXPECT_EQ(walker.LastWalkMode.ToText(), "BACK");
    EXPECT_EQ(w.E.nWalkingCharacters, 0);
}

}  // namespace
