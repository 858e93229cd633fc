#include "rooms/area_c/AreaC.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoPasadizoHotelTasks::Texts() {
    static const TextTable texts("CUARTO_PASADIZO_HOTEL", {
        {"TUERCAS", {"Unas tuercas", "Some nuts", "Algumas porcas", "Des écrous", "Ein paar Muttern", "Dei dadi",
                     "Гайки"}},
    });
    return texts;
}

void SF_CuartoPasadizoHotelTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_PASADIZO_HOTEL", Texts());
    if (!room.Open("mcVukoRobot")) return;
    // Labelled from the start: the mutant's tube is tried with them before this room is played.
    room.HandedOver("mcTuercasInv", "TUERCAS_INV", "TUERCAS");
}

}  // namespace rooms
