#pragma once

#include "engine/model/GameTables.h"

namespace engine {

class Engine;

// From the game's tables (Engine::Tables): registers a scene for every room whose clip the root clip
// holds, in table order (a missing clip is skipped).
void DeclareRooms(Engine& engine);
// Sets the table's fields on every character that some item uses; other rows change nothing.
void DeclareCharacters(Engine& engine);

}  // namespace engine
