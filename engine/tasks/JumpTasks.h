#pragma once

#include "engine/model/Records.h"

namespace engine {

// Tasks that change or leave sequences and faces: MODIFY_SELF_FRIEND (a sibling sequence's
// caption text), EXPRESION (show, lock and unlock a character's face), MASK (mask a room clip
// with another and keep the engine's mask list) and JUMP_FRIEND (end the own sequence and enter
// another item's sequence at a named task).

// Registers the four handlers in the engine's handler table.
void RegisterJumpTasks(Engine& engine);

}  // namespace engine
