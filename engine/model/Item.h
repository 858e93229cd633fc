#pragma once

#include <string>
#include <vector>

#include "engine/model/Records.h"

namespace engine {

// A hotspot, character, terrain or virtual item of a scene. Only what the sequences and tasks need
// so far; the item's own construction and operations come with the item record.
class Item {
public:
    Item(ClipPtr clip, std::string id, std::string kind);
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    std::string Name;  // item id, upper case
    int Id = 0;        // 1-based place in the engine's Items
    ClipPtr mc;        // none for a virtual item
    std::string Tipo;  // kind letter
    engine::Scene* Scene = nullptr;
    int nFriends = 0;
    std::vector<Friend*> Friends;  // 0-based, creation order
};

}  // namespace engine
