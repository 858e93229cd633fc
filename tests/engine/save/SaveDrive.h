#pragma once

#include "engine/model/Engine.h"
#include "engine/save/SaveMachine.h"
#include "engine/save/SaveService.h"

// How the main loop drives a save, for the tests and the benchmarks (no test framework here).
namespace enginetest {

// A save driven as the main loop drives it: one call a frame until it ends, then the main loop's end
// of the save. The number of calls, or -1 when the save was given up.
inline int SaveUntilEnded(engine::Engine& e, engine::SaveService& save, int maxCalls = 100000) {
    int calls = 1;
    int answer = save.SaveGameStep(engine::Engine::DefaultPlayerName);
    while (answer == engine::SaveMachine::StepUnderWay && calls < maxCalls) {
        answer = save.SaveGameStep("");
        ++calls;
    }
    e.SavingGame = false;
    e.SavingState = -1;
    e.SavingFinalState = -2;
    return answer == engine::SaveMachine::StepEnded ? calls : -1;
}

}  // namespace enginetest
