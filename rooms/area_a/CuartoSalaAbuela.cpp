#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoSalaAbuelaTasks::Texts() {
    static const TextTable texts("CUARTO_SALA_ABUELA", {});
    return texts;
}

void SF_CuartoSalaAbuelaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_SALA_ABUELA", Texts());
    if (!room.Open("mcZarodod")) return;
    // The robot duck, who plays here when the map brings him.
    room.Character("mcVukoRobot", "VUKO_ROBOT_CUARTO_SALA_ABUELA", false);
    // The grandmother asleep on her sofa; the map turns her over as the player comes and goes.
    room.Prop("mcSofaAbuela", "SOFA_ABUELA", {"Dormida", "Dormida2"});
}

}  // namespace rooms
