#include "rooms/area_d/AreaD.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoPajarosTasks::Texts() {
    static const TextTable texts("CUARTO_PAJAROS", {
        {"CETRO_RAYO", {"El Cetro del Rayo", "The Scepter of Lightning", "O Cetro do Raio", "Le Sceptre de la Foudre",
                        "Das Zepter des Blitzes", "Lo Scettro del Fulmine", "Скипетр Молнии"}},
        {"YUNQUE", {"Un yunque", "An anvil", "Uma bigorna", "Une enclume", "Ein Amboss", "Un'incudine", "Наковальня"}},
        {"PIEDRA_HONDA", {"Una piedra con un hueco", "A stone block with a hole", "Uma pedra com um buraco",
                          "Un bloc de pierre troué", "Ein Steinblock mit einem Loch", "Un blocco di pietra con un buco",
                          "Камень с дыркой"}},
    });
    return texts;
}

void SF_CuartoPajarosTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_PAJAROS", Texts());
    if (!room.Open("mcVukoFennic")) return;
    // The birds hand the scepter over; a tap on it in the room does nothing.
    room.HandedOver("mcCetroRayoInv", "CETRO_RAYO_INV", "CETRO_RAYO");
    room.HandedOver("mcYunqueInv", "YUNQUE_INV", "YUNQUE");
    room.HandedOver("mcPiedraHondaInv", "PIEDRA_HONDA_INV", "PIEDRA_HONDA");
    // The only way to the left island.
    room.Exit("mcFlechaDerecha", "CUARTO_ISLA_IZQUIERDA", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");
}

}  // namespace rooms
