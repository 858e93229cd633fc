#pragma once

#include "engine/model/GameTables.h"

// The shipped game's own data that the engine declares from: its rooms and their ambient loops, the
// views, the characters, the scene groups and the hints.
namespace game {

const engine::GameTables& Tables();

}  // namespace game
