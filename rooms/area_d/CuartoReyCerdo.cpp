#include "rooms/area_d/AreaD.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoReyCerdoTasks::Texts() {
    static const TextTable texts("CUARTO_REY_CERDO", {
        {"HELIO", {"Helio", "Helium", "Hélio", "Hélium", "Helium", "Elio", "Гелий"}},
    });
    return texts;
}

void SF_CuartoReyCerdoTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_REY_CERDO", Texts());
    if (!room.Open("mcVukoFennic")) return;
    room.Pickup("mcHelioInv", "HELIO_INV", "HELIO");
}

}  // namespace rooms
