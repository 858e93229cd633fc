#include "rooms/area_e1/AreaE1.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoHombreNegociosTasks::Texts() {
    static const TextTable texts("CUARTO_HOMBRE_NEGOCIOS", {
        {"IMAN_ELEC", {"Un electroimán", "An electromagnet", "Um eletroímã", "Un électroaimant", "Ein Elektromagnet",
                       "Un elettromagnete", "Электромагнит"}},
        {"PARARRAYOS", {"Un pararrayos", "A lightning rod", "Um para-raios", "Un paratonnerre", "Ein Blitzableiter",
                        "Un parafulmine", "Громоотвод"}},
    });
    return texts;
}

void SF_CuartoHombreNegociosTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_HOMBRE_NEGOCIOS", Texts());
    if (!room.Open("mcVukoFennic")) return;
    // The businessman trades both away together; a tap on either in the room does nothing.
    room.HandedOver("mcImanElecInv", "IMAN_ELEC_INV", "IMAN_ELEC");
    room.HandedOver("mcPararrayosInv", "PARARRAYOS_INV", "PARARRAYOS");
}

}  // namespace rooms
