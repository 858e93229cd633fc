#include "rooms/area_e1/AreaE1.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoGorilaTasks::Texts() {
    static const TextTable texts("CUARTO_GORILA", {
        {"IDOLO", {"Un ídolo de oro", "A golden idol", "Um ídolo de ouro", "Une idole en or", "Ein goldenes Idol",
                   "Un idolo d'oro", "Золотой идол"}},
    });
    return texts;
}

void SF_CuartoGorilaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_GORILA", Texts());
    // No delay item yet: the facade's launches of this room's sequences queue nothing until the
    // room itself is built.
    if (!room.Open("mcVukoFennic", false)) return;
    // Labelled from the start: the businessman's start hands it over without taking it here.
    room.HandedOver("mcIdoloInv", "IDOLO_INV", "IDOLO");
    // The branches over the windows, seen from inside; the facade's cuts hide them.
    room.Decor("mcRamasDerecha", "RAMAS_DERECHA");
    room.Decor("mcRamasIzquierda", "RAMAS_IZQUIERDA");
    room.Exit("mcFlechaArriba", "CUARTO_FACHADA_GORILA", "mcFlechaArriba.mcTarget", "BACK", "FRONT");
    // The facade's door shows it as it changes into this room.
    room.HideClips({"mcBlockWalk"});
}

}  // namespace rooms
