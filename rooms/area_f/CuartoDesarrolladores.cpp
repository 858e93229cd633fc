#include "rooms/area_f/AreaF.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoDesarrolladoresTasks::Texts() {
    static const TextTable texts("CUARTO_DESARROLLADORES", {
        {"GLOBO", {"Un globo", "A balloon", "Um balão", "Un ballon", "Ein Luftballon", "Un palloncino", "Воздушный шар"}},
    });
    return texts;
}

void SF_CuartoDesarrolladoresTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_DESARROLLADORES", Texts());
    if (!room.Open("mcVukoRobot")) return;
    room.Pickup("mcGloboInv", "GLOBO_INV", "GLOBO");
    // The street's cutscenes hand over to these; they stay empty until the office's own scenes.
    room.DelaySequence("_CONVERSA");
    room.DelaySequence("_CONVERSA_DRUMLIN");
}

}  // namespace rooms
