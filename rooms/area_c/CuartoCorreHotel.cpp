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
    // The monster's rise as the hero comes in, and the loss; both still to be told.
    room.DelaySequence("_SALE_BREA");
    room.DelaySequence("_PIERDE");
    room.HandedOver("mcGanchoRetractilInv", "GANCHO_RETRACTIL_INV", "GANCHO_RETRACTIL");
    room.Exit("mcFlechaIzquierda", "CUARTO_HALL_HOTEL", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");
    // Where the hall's way in puts the hero, in the monster's reach.
    room.Guides({"mcGuiaAtrapadoBrea"});
}

}  // namespace rooms
