#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoPozoAguaTasks::Texts() {
    static const TextTable texts("CUARTO_POZO_AGUA", {
        {"BARRIL_ARLEQUIN", {"Barril", "Barrel", "Barril", "Tonneau", "Fass", "Barile", "Бочка"}},
    });
    return texts;
}

void SF_CuartoPozoAguaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_POZO_AGUA", Texts());
    if (!room.Open("mcZarodod")) return;
    // The robot duck, who plays here when the map brings him.
    room.Character("mcVukoRobot", "VUKO_ROBOT_CUARTO_POZO_AGUA", false);
    room.Pickup("mcBarrilArlequinInv", "BARRIL_ARLEQUIN_INV", "BARRIL_ARLEQUIN");
}

}  // namespace rooms
