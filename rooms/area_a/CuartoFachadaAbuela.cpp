#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoFachadaAbuelaTasks::Texts() {
    static const TextTable texts("CUARTO_FACHADA_ABUELA", {
        {"SKATE", {"Un skateboard", "A skateboard", "Um skate", "Un skateboard", "Ein Skateboard", "Uno skateboard",
                   "Скейтборд"}},
    });
    return texts;
}

void SF_CuartoFachadaAbuelaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_FACHADA_ABUELA", Texts());
    if (!room.Open("mcZarodod")) return;
    // The robot duck, who plays here when the map brings him.
    room.Character("mcVukoRobot", "VUKO_ROBOT_CUARTO_FACHADA_ABUELA", false);
    room.Pickup("mcSkateInv", "SKATE_INV", "SKATE");
}

}  // namespace rooms
