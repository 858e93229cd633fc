#include "rooms/area_e1/AreaE1.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoAranaTasks::Texts() {
    static const TextTable texts("CUARTO_ARANA", {
        {"CHICLE", {"Un chicle", "A piece of gum", "Um chiclete", "Un chewing-gum", "Ein Kaugummi", "Una gomma da masticare",
                    "Жвачка"}},
    });
    return texts;
}

void SF_CuartoAranaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_ARANA", Texts());
    // No start and no delay item yet: the villain's intro finds no intro of this room to queue.
    if (!room.Begin()) return;
    room.SceneItems();
    room.Character("mcVukoRobot", "VUKO_ROBOT_CUARTO_ARANA");
    // The beaten spider hands the gum over; until then only the inventory shows it.
    room.HandedOver("mcChicleInv", "CHICLE_INV", "CHICLE");
}

}  // namespace rooms
