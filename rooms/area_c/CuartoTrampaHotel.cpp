#include "rooms/area_c/AreaC.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoTrampaHotelTasks::Texts() {
    static const TextTable texts("CUARTO_TRAMPA_HOTEL", {});
    return texts;
}

void SF_CuartoTrampaHotelTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_TRAMPA_HOTEL", Texts());
    if (!room.Open("mcVukoRobot")) return;
    room.Exit("mcFlechaAbajo", "CUARTO_BILLAR_HOTEL", "mcFlechaArriba.mcTarget", "FRONT", "FRONT");
}

}  // namespace rooms
