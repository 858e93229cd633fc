#include "rooms/area_c/AreaC.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoMueblesHotelTasks::Texts() {
    static const TextTable texts("CUARTO_MUEBLES_HOTEL", {});
    return texts;
}

void SF_CuartoMueblesHotelTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_MUEBLES_HOTEL", Texts());
    if (!room.Open("mcVukoRobot")) return;
    room.ExitShowingWalkBlock("mcFlechaAbajo", "CUARTO_COMEDOR_HOTEL", "mcFlechaArriba.mcTarget", "FRONT", "FRONT");
}

}  // namespace rooms
