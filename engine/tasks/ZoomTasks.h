#pragma once

#include "engine/model/Records.h"

namespace engine {

// The ZOOM task type: enlarges a scene's clip so that one marked region (a child clip of the scene
// clip, its origin the region's top-left corner) fills the stage's width, or puts the scene back
// to its normal size and place, at once (DIRECT, RESET) or over `ZoomFrames` frames (TWEEN,
// TWEEN_RESET). Every zoom leaves its placement in the scene's kept view (CurrentX, CurrentY,
// CurrentXScale, CurrentYScale), which screen windows and loads bring back.

// Registers the "ZOOM" handler and its per-frame step "TickZoom".
void RegisterZoomTasks(Engine& engine);

void StartZoomTask(Task& task);

// One frame of a gradual zoom (state 10); completes on its last frame.
void StepZoom(Task& task);

}  // namespace engine
