#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/scene/ScenePresenter.h"

namespace engine {

bool ScenePresenter::HasFootprintMove(const Item& item) const {
    for (const FootprintMove& move : FootprintMoves)
        if (move.Moved && move.Moved->Name == item.Name) return true;
    return false;
}

// Kept for the whole run: a load records each item once, however many clip restores report it.
void ScenePresenter::AddFootprintMove(Item* item, Scene* from, Scene* to) {
    if (!item || HasFootprintMove(*item)) return;
    FootprintMoves.push_back({item, from, to});
}

void ScenePresenter::ApplyFootprintMoves() {
    for (const FootprintMove& move : FootprintMoves) {
        if (!move.Moved || !move.Moved->BaseBlocked) continue;
        StampItemOnWalkGrid(move.From, move.Moved, false, false);
        StampItemOnWalkGrid(move.To, move.Moved, true, false);
    }
}

}  // namespace engine
