#pragma once

#include "engine/core/StagedLoader.h"
#include "rooms/toolkit/Texts.h"

namespace rooms {

// The ruin's facade; for now only the girl, whom the start room's intro sends here.
class SF_CuartoFachadaRuinTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

}  // namespace rooms
