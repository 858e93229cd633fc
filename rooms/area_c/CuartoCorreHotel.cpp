#include "rooms/area_c/AreaC.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoCorreHotelTasks::Texts() {
    static const TextTable texts("CUARTO_CORRE_HOTEL", {
        {"GANCHO_RETRACTIL", {"Un gancho retráctil", "A retractable hook", "Um gancho retrátil", "Un crochet rétractable",
                              "Ein einziehbarer Haken", "Un gancio retrattile", "Выдвижной крюк"}},
    });
    return texts;
}

void SF_CuartoCorreHotelTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_CORRE_HOTEL", Texts());
    if (!room.Open("mcVukoRobot")) return;
    room.HandedOver("mcGanchoRetractilInv", "GANCHO_RETRACTIL_INV", "GANCHO_RETRACTIL");
}

}  // namespace rooms
