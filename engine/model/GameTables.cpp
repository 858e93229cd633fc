#include "engine/model/GameTables.h"

#include "engine/model/Engine.h"

namespace engine {

const RoomRow* GameTables::FindRoom(const std::string& id) const {
    for (const RoomRow& row : Rooms)
        if (id == row.Id) return &row;
    return nullptr;
}

const ViewRow* GameTables::FindView(const std::string& view) const {
    for (const ViewRow& row : Views)
        if (view == row.View) return &row;
    return nullptr;
}

const GameTables& Engine::Tables() const {
    // An engine the game has not put together declares nothing of its own.
    static const GameTables none;
    return tables_ ? *tables_ : none;
}

void Engine::UseTables(const GameTables& tables) { tables_ = &tables; }

}  // namespace engine
