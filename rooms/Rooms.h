#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/StagedLoader.h"
#include "rooms/toolkit/Texts.h"

namespace rooms {

// A room the game ships: its scene id and the texts its builder reads.
struct RoomEntry {
    std::string SceneId;
    const TextTable* Texts;
    engine::RoomBuilderRegistry::Factory Make;  // a new builder of the room
};

// Every room with a builder, in the order of the room table.
const std::vector<RoomEntry>& ShippedRooms();

// Puts every shipped builder into the class registry under its class name.
void RegisterRooms(engine::RoomBuilderRegistry& registry);

}  // namespace rooms
