#pragma once

#include "engine/core/StagedLoader.h"
#include "rooms/toolkit/Texts.h"

namespace rooms {

// The ruin's facade: its door to the lobby, the wrench, the doll, and the girl who lost her cat.
class SF_CuartoFachadaRuinTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

}  // namespace rooms
