#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoSalaAbuelaTasks::Texts() {
    static const TextTable texts("CUARTO_SALA_ABUELA", {});
    return texts;
}

void SF_CuartoSalaAbuelaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_SALA_ABUELA", Texts());
    if (!room.Open("mcZarodod")) return;
}

}  // namespace rooms
