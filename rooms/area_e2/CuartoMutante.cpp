#include "rooms/area_e2/AreaE2.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoMutanteTasks::Texts() {
    static const TextTable texts("CUARTO_MUTANTE", {
        {"MANO_MECANICA", {"Una mano mecánica", "A mechanical hand", "Uma mão mecânica", "Une main mécanique",
                           "Eine mechanische Hand", "Una mano meccanica", "Механическая рука"}},
        {"SOGA_CORTA", {"Una soga corta", "A short rope", "Uma corda curta", "Une corde courte", "Ein kurzes Seil",
                        "Una corda corta", "Короткая верёвка"}},
    });
    return texts;
}

void SF_CuartoMutanteTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_MUTANTE", Texts());
    if (!room.Open("mcVukoFennic")) return;
    room.Pickup("mcManoMecanicaInv", "MANO_MECANICA_INV", "MANO_MECANICA");
    room.Pickup("mcSogaCortaInv", "SOGA_CORTA_INV", "SOGA_CORTA");
}

}  // namespace rooms
