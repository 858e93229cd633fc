#include "rooms/area_e1/AreaE1.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoTrampaGorilaTasks::Texts() {
    static const TextTable texts("CUARTO_TRAMPA_GORILA", {});
    return texts;
}

void SF_CuartoTrampaGorilaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_TRAMPA_GORILA", Texts());
    // No delay item yet: the facade's launches of this room's sequences queue nothing until the
    // room itself is built.
    if (!room.Open("mcVukoFennic", false)) return;
    // The gorilla that bursts in when the chase is lost here; hidden until then.
    room.Decor("mcGorilaTrampa", "GORILA_TRAMPA");
    room.HideClips({"mcGorilaTrampa"});
    room.Exit("mcFlechaDerecha", "CUARTO_FACHADA_GORILA", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");
    // Where the facade's flight, its way in after the fruit throw and the gorilla chase's restart put the hero.
    room.Guides({"mcGuiaCavaHueco2", "mcGuiaAtrapadoCavoHueco", "mcGuiaAtrapadoGorilaTrampa", "mcGuiaEntraTrampaGorila",
                 "mcGuiaTiraSandia"});
}

}  // namespace rooms
