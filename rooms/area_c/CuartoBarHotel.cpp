#include <string>

#include "engine/model/Item.h"
#include "rooms/area_c/AreaC.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoBarHotelTasks::Texts() {
    static const TextTable texts("CUARTO_BAR_HOTEL", {
        {"ABRELATAS", {"Un abrelatas", "A can opener", "Um abridor de latas", "Un ouvre-boîte", "Ein Dosenöffner",
                       "Un apriscatole", "Консервный нож"}},
    });
    return texts;
}

void SF_CuartoBarHotelTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_BAR_HOTEL", Texts());
    if (!room.Open("mcVukoRobot")) return;
    // Taken crouching to the left, though he ends facing right, towards the bar's door.
    engine::Item* opener = room.Add("mcAbrelatasInv", "ABRELATAS_INV", "W", std::string(""));
    room.NeedLabel("ABRELATAS_INV", "Inventory");
    room.CrouchPickup(*opener, "ABRELATAS_INV", "RIGHT", "AgachaPerfil_I", "ABRELATAS");
    room.Exit("mcFlechaAbajo", "CUARTO_MUEBLES_HOTEL", "mcFlechaArriba.mcTarget", "FRONT", "FRONT");
}

}  // namespace rooms
