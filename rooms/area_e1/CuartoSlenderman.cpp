#include "rooms/area_e1/AreaE1.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoSlendermanTasks::Texts() {
    static const TextTable texts("CUARTO_SLENDERMAN", {
        {"CUERDA_CORTA", {"Una soga corta", "A short rope", "Uma corda curta", "Une corde courte", "Ein kurzes Seil",
                          "Una corda corta", "Короткая верёвка"}},
    });
    return texts;
}

void SF_CuartoSlendermanTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_SLENDERMAN", Texts());
    if (!room.Open("mcVukoRobot")) return;
    room.Pickup("mcCuerdaCortaInv", "CUERDA_CORTA_INV", "CUERDA_CORTA");
}

}  // namespace rooms
