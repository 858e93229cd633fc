#pragma once

#include <string>

#include "engine/model/Records.h"

namespace platform {
class ClipLibrary;
}

namespace engine {

// "mcArbolLaguna" -> "ARBOL_LAGUNA": the item id a clip's instance name stands for.
std::string ItemIdFromClipName(const std::string& clipName);

// Declares, for the walk-grid tables, every room of the table order whose clip the library holds:
// its scene (added under `root`, cells of 7 x 5, 4 x 3 with SlowWalk), its terrain item made from
// "mcWalkRange" (id "TERRENO" + the room in CamelCase, upper case) and one item per child clip
// with an mcBase footprint that is no character, named after the clip. This is what the tables
// are measured from until the staged loader runs the room builders. Returns the rooms declared.
int DeclareRoomsFromLibrary(Engine& engine, const platform::ClipLibrary& library, const ClipPtr& root);

}  // namespace engine
