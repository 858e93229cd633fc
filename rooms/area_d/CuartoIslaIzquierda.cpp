#include "rooms/area_d/AreaD.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoIslaIzquierdaTasks::Texts() {
    static const TextTable texts("CUARTO_ISLA_IZQUIERDA", {
        {"HACHA_CONCHA", {"Un hacha de concha", "A shell axe", "Um machado de concha", "Une hache en coquillage",
                          "Eine Muschelaxt", "Un'ascia di conchiglia", "Топор из ракушки"}},
        {"HONDA_ARANA", {"Una honda gigante", "A giant slingshot", "Um estilingue gigante", "Un lance-pierre géant",
                         "Eine Riesenschleuder", "Una fionda gigante", "Гигантская рогатка"}},
    });
    return texts;
}

void SF_CuartoIslaIzquierdaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_ISLA_IZQUIERDA", Texts());
    if (!room.Open("mcVukoFennic")) return;
    // Labelled from the start: the gorilla's facade hands it over without it being made here.
    room.HandedOver("mcHachaConchaInv", "HACHA_CONCHA_INV", "HACHA_CONCHA");
    room.HandedOver("mcHondaAranaInv", "HONDA_ARANA_INV", "HONDA_ARANA");
}

}  // namespace rooms
