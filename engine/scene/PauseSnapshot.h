#pragma once

#include "engine/model/ClipPath.h"
#include "engine/model/Records.h"

namespace engine {

// The pause freezes only what moves: the display tree says nothing of which clips play, so the
// frames of every clip below the scene clips are noted at the pause (pass 1) and again a frame later
// (pass 2), and each clip whose frame moved is sent back to its first frame, stopped there and kept
// in the engine's frozen-clip list, which the resume plays on from.

// One pass over the clips below `container`, children from the last to the first, a clip before
// its own children. The caller sets the engine's FreezeCounter to 0 before each pass over all
// scenes, and empties the frozen-clip list before the second.
void SnapshotClipFrames(Engine& engine, const DisplayPtr& container, int pass);

// Stops (or lets play again) the clip of every character that is walking.
void SetWalkingClipsPlaying(Engine& engine, bool stop);

// Copies the visibility, alpha and text of the three timer displays, and the visibility of the timer
// buttons when the root has them, into the engine's saved fields.
void CaptureTimerDisplay(Engine& engine);

}  // namespace engine
