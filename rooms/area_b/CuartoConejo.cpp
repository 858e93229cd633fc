#include "rooms/area_b/AreaB.h"
#include "engine/model/Item.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoConejoTasks::Texts() {
    static const TextTable texts("CUARTO_CONEJO", {});
    return texts;
}

void SF_CuartoConejoTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_CONEJO", Texts());
    if (!room.Open("mcVukoFennic")) return;
    // The lobby's right exit switches the computer on once the ruin is won.
    if (engine::Item* computer = room.Prop("mcComputadoraConejo", "COMPUTADORA_CONEJO", {"Prendida2"}))
        computer->RemoveMouseEvents(false);
    // A goto on the item moves its drawing, so the drawing needs the label as well.
    room.NeedLabel("COMPUTADORA_CONEJO", "Prendida2", "mcGraph");
    room.Exit("mcFlechaIzquierda", "CUARTO_LOBBY_RUIN", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");
    // The lobby shows this walk block as it changes into this room.
    room.HideClips({"mcBlockWalk"});
}

}  // namespace rooms
