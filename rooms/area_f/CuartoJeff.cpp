#include "rooms/area_f/AreaF.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoJeffTasks::Texts() {
    static const TextTable texts("CUARTO_JEFF", {});
    return texts;
}

void SF_CuartoJeffTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_JEFF", Texts());
    if (!room.Open("mcVukoFennic")) return;
    room.Character("mcGanadora", "GANADORA_CUARTO_JEFF", false);
    // The near bank's way back to the room before the bridge, shown once the duck has come from there.
    room.Exit("mcFlechaIzquierda", "CUARTO_PREVIO_JEFT", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");
    // Once crossed, the bridge's far end leads back to the trophy's bank.
    room.Exit("mcFlechaDerecha", "CUARTO_POSTERIOR_JEFF", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");
    room.HideClips({"mcGanadora", "mcFlechaIzquierda"});
}

}  // namespace rooms
