#include "rooms/area_d/AreaD.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoReyCerdoTasks::Texts() {
    static const TextTable texts("CUARTO_REY_CERDO", {
        {"HELIO", {"Helio", "Helium", "Hélio", "Hélium", "Helium", "Elio", "Гелий"}},
        {"HUEVOS_PAJAROS", {"Los huevos de los pájaros", "The birds' eggs", "Os ovos dos pássaros",
                            "Les œufs des oiseaux", "Die Eier der Vögel", "Le uova degli uccelli", "Яйца птиц"}},
    });
    return texts;
}

void SF_CuartoReyCerdoTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_REY_CERDO", Texts());
    if (!room.Open("mcVukoFennic")) return;
    room.Pickup("mcHelioInv", "HELIO_INV", "HELIO");
    // The birds' stolen eggs, which the birds' island takes back; drawn here for the inventory.
    room.HandedOver("mcHuevosPajarosInv", "HUEVOS_PAJAROS_INV", "HUEVOS_PAJAROS");
}

}  // namespace rooms
