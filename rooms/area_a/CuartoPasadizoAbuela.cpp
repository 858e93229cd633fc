#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoPasadizoAbuelaTasks::Texts() {
    static const TextTable texts("CUARTO_PASADIZO_ABUELA", {});
    return texts;
}

void SF_CuartoPasadizoAbuelaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_PASADIZO_ABUELA", Texts());
    if (!room.Open("mcZarodod")) return;
    // The robot duck, who plays here when the map brings him.
    room.Character("mcVukoRobot", "VUKO_ROBOT_CUARTO_PASADIZO_ABUELA", false);
}

}  // namespace rooms
