#include "rooms/area_b/AreaB.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoFachadaRuinTasks::Texts() {
    static const TextTable texts("CUARTO_FACHADA_RUIN", {});
    return texts;
}

void SF_CuartoFachadaRuinTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_FACHADA_RUIN", Texts());
    if (!room.Begin()) return;
    room.DelayItem();
    room.SceneItems();
    room.Character("mcGanadora", "GANADORA_CUARTO_FACHADA_RUIN");
}

}  // namespace rooms
