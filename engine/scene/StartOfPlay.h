#pragma once

#include "engine/model/Records.h"

namespace engine {

// Turns a finished loading (a new game, or a restored one when ResumingLoadedGame is set) into
// play. Returns -2 when an item without a drawing halts the engine, else 0.
int StartPlay(Engine& engine);

// The volume (0 to 1) of the sounds the clips below the root play; the global volume stays apart.
void SetEffectsVolume(Engine& engine, double volume);

}  // namespace engine
