#include "rooms/area_b/AreaB.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoJuegoNinosTasks::Texts() {
    static const TextTable texts("CUARTO_JUEGO_NINOS", {});
    return texts;
}

void SF_CuartoJuegoNinosTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_JUEGO_NINOS", Texts());
    if (!room.Open("mcVukoFennic")) return;
    room.Exit("mcFlechaAbajo", "CUARTO_LOBBY_RUIN", "mcFlechaArriba.mcTarget", "FRONT", "FRONT");
}

}  // namespace rooms
