/*
 * Walks the task's rows in stored order and takes the first that is ELSE or whose condition holds,
 * starting its target before completing the task, while a halt outcome or running out of rows
 * halts the engine.
 */
#include "engine/tasks/ConditionalTasks.h"

#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "engine/tasks/ConditionLanguage.h"

namespace engine {

namespace {

std::string Where(const Task& task) {
    return "CONDITIONAL " + task.Where();
}

void Take(Task& task, const ClipPair& row) {
    // The target starts whatever its own predecessors say; a target naming no action starts nothing.
    task.StartTaskByName(row.TargetTaskId);
    task.Complete();
}

}  // namespace

void StartConditionalTask(Task& task) {
    Engine& e = task.Host();
    for (const auto& row : task.Branch().Conditions) {
        if (!row) continue;
        // ELSE is matched as the whole condition and before the evaluator sees it, so rows placed
        // after it are never reached.
        if (row->Condition == "ELSE") {
            Take(task, *row);
            return;
        }
        ConditionOutcome outcome = EvaluateCondition(task, *row);
        if (outcome.Halts()) {
            if (outcome.CompleteFirst) task.Complete();
            e.HaltEngine(outcome.Reason);
            return;
        }
        if (outcome.Holds()) {
            Take(task, *row);
            return;
        }
    }
    task.Complete();
    // The count includes null rows skipped above; an empty list reports "(0 rows)".
    e.HaltEngine(Where(task) + ": no row holds (" + std::to_string(task.Branch().Conditions.size()) + " rows)");
}

void RegisterConditionalTasks(Engine& engine) {
    engine.Handlers().Register(TaskType::Conditional, [](Task& task) { StartConditionalTask(task); });
}

}  // namespace engine
