/*
 * Starts a game in CUARTO_POSTERIOR_JEFF, finds one sequence in the engine's model and compares
 * the predecessor lists of its join tasks with a table. The test runs no frames itself: it reads
 * how the tasks are wired, not how they play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Task.h"
#include "ShippedGame.h"

namespace {

using roomtests::EngineOf;
using roomtests::StartIn;

const engine::Friend* Finale(engine::Engine& e) {
    const engine::Item* delay = e.FindItem("DELAY_CUARTO_VODEVE");
    // A missing item and a missing sequence both come back as null, so the caller needs only one
    // check.
    return delay ? delay->FindSequence("DELAY_CUARTO_VODEVE_FINAL") : nullptr;
}

const engine::Task* TaskOf(const engine::Friend& sequence, const std::string& id) {
    for (const engine::Task* task : sequence.Tasks)
        if (task && task->ID == id) return task;
    return nullptr;
}

TEST(VillainsFinale, EachJoinWaitsForAllOfItsBranches) {
    auto d = StartIn("CUARTO_POSTERIOR_JEFF");
    ASSERT_TRUE(d && d->game());
    const engine::Friend* finale = Finale(EngineOf(*d));
    ASSERT_NE(finale, nullptr);
    EXPECT_EQ(finale->Tasks.size(), 91u);
    struct Case {
        const char* Join;
        std::vector<std::string> Branches;
    };
    const Case cases[] = {
        {"LUNCHER_2", {"VUKO_SILLA_GPLAY_DESAMARRADO", "CAMINAR_VUKO_ROBOT_ACERCA_DESAMARRA"}},
        {"DUMMY", {"CAMINAR_YOUTUBER_YOUTUBER_ABRAZA", "CAMINAR_VUKO_FENNIC_APARECE_VUKO_FENNIC2"}},
        {"DUMMY_2", {"CAMINAR_YOUTUBER_YOUTUBER_FINAL", "CAMINAR_VUKO_FENNIC_APARECE_VUKO_FENNIC"}},
        // The farewell waits for the creator's walk out only; the ducks are out before it is over.
        {"DESPEDIDA_VODEVE_1", {"CAMINAR_YOUTUBER_AFUERA_YOUTUBER"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Join);
        const engine::Task* join = TaskOf(*finale, c.Join);
        ASSERT_NE(join, nullptr);
        // The whole list is compared in order, so an added, dropped or reordered branch fails.
        EXPECT_EQ(join->AndPreviousIds, c.Branches);
        EXPECT_TRUE(join->Branch().OrPreviousIds.empty());
        // Equal ids alone would not show that a branch exists; this lookup finds each one as a
        // task of the same sequence.
        for (const std::string& branch : c.Branches) EXPECT_NE(TaskOf(*finale, branch), nullptr) << branch;
    }
}

}  // namespace
