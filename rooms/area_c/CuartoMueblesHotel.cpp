#include "rooms/area_c/AreaC.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoMueblesHotelTasks::Texts() {
    static const TextTable texts("CUARTO_MUEBLES_HOTEL", {
        {"PERNOS", {"Unos pernos", "Some bolts", "Alguns parafusos", "Des boulons", "Ein paar Bolzen", "Dei bulloni",
                    "Болты"}},
    });
    return texts;
}

void SF_CuartoMueblesHotelTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_MUEBLES_HOTEL", Texts());
    if (!room.Open("mcVukoRobot")) return;
    // Labelled from the start: the mutant's tube takes them before this room is played.
    room.HandedOver("mcPernosInv", "PERNOS_INV", "PERNOS");
}

}  // namespace rooms
