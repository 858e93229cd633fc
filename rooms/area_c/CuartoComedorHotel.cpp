#include "rooms/area_c/AreaC.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoComedorHotelTasks::Texts() {
    static const TextTable texts("CUARTO_COMEDOR_HOTEL", {});
    return texts;
}

void SF_CuartoComedorHotelTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_COMEDOR_HOTEL", Texts());
    if (!room.Open("mcVukoRobot")) return;
    room.Exit("mcFlechaDerecha", "CUARTO_HALL_HOTEL", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");
}

}  // namespace rooms
