#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoLeyendaTasks::Texts() {
    static const TextTable texts("CUARTO_LEYENDA", {});
    return texts;
}

// No one walks here: the room only shows its caption, so it has no character and no terrain.
void SF_CuartoLeyendaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_LEYENDA", Texts());
    if (!room.Begin()) return;
    room.DelayItem();
    room.SceneItems(false);
    room.Prop("mcLeyendaTexto", "LEYENDA_TEXTO", {"20minutos", "BuenRato"});
}

}  // namespace rooms
