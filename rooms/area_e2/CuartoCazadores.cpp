#include "rooms/area_e2/AreaE2.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoCazadoresTasks::Texts() {
    static const TextTable texts("CUARTO_CAZADORES", {
        {"BATERIA_CONEJO", {"Una batería", "A battery", "Uma bateria", "Une batterie", "Eine Batterie",
                            "Una batteria", "Батарейка"}},
    });
    return texts;
}

void SF_CuartoCazadoresTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_CAZADORES", Texts());
    if (!room.Open("mcVukoFennic")) return;
    room.Pickup("mcBateriaConejoInv", "BATERIA_CONEJO_INV", "BATERIA_CONEJO");
    room.Exit("mcFlechaDerecha", "CUARTO_CLARO", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");
}

}  // namespace rooms
