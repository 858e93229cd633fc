#pragma once

#include "engine/core/StagedLoader.h"
#include "rooms/toolkit/Texts.h"

namespace rooms {

// Rooms of the gorilla's and the tall faceless man's area; for now only the inventory items the
// ruin's start hands over.

// The tall faceless man's room: the short rope.
class SF_CuartoSlendermanTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The businessman's room: the electromagnet and the lightning rod.
class SF_CuartoHombreNegociosTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

}  // namespace rooms
