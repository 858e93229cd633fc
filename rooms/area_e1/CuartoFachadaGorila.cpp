#include "rooms/area_e1/AreaE1.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoFachadaGorilaTasks::Texts() {
    static const TextTable texts("CUARTO_FACHADA_GORILA", {});
    return texts;
}

void SF_CuartoFachadaGorilaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_FACHADA_GORILA", Texts());
    if (!room.Open("mcVukoFennic")) return;
    room.Exit("mcFlechaDerecha", "CUARTO_HOMBRE_NEGOCIOS", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");
}

}  // namespace rooms
