// The sequence stepper's entry points as the main loop and the start of a new game call them.

#include "engine/core/EngineCore.h"
#include "engine/core/SequenceStepper.h"
#include "engine/model/Friend.h"
#include "engine/model/Sequences.h"

namespace engine {

void EngineCore::StepSequences() { engine::StepSequences(*engine_); }

void EngineCore::StartFriend(Friend* sequence) { engine::StartFriend(*engine_, sequence); }

}  // namespace engine
