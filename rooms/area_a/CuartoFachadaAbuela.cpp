#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoFachadaAbuelaTasks::Texts() {
    static const TextTable texts("CUARTO_FACHADA_ABUELA", {
        {"SKATE", {"Patineta", "Skateboard", "Skate", "Skateboard", "Skateboard", "Skateboard", "Скейтборд"}},
    });
    return texts;
}

void SF_CuartoFachadaAbuelaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_FACHADA_ABUELA", Texts());
    if (!room.Open("mcZarodod")) return;
    room.Pickup("mcSkateInv", "SKATE_INV", "SKATE");
}

}  // namespace rooms
