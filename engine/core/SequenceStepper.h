#pragma once

#include <string>

#include "engine/model/Records.h"

namespace engine {

// One frame of the task-graph interpreter, called once per main-loop pass: the armed event checks
// get their chance to fire (one that fires ends the frame's stepping), the queued sequence starts
// when its delay is over, and then every running sequence (the foreground one first, then the free
// flows in start order) has its tasks kept up, released and its end checked.
void StepSequences(Engine& engine);

// The scene-change fade step in percent of full opacity per frame; an unknown speed counts as
// "NORMAL".
int FadeStepPercent(const std::string& transitionSpeed);

}  // namespace engine
