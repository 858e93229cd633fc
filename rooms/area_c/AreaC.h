#pragma once

#include "engine/core/StagedLoader.h"
#include "rooms/toolkit/Texts.h"

namespace rooms {

// The hotel's rooms; for now only the inventory items other areas' starts hand over.

// The running room: the retractable hook.
class SF_CuartoCorreHotelTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

}  // namespace rooms
