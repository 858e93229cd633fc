#include "rooms/area_f/AreaF.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoVodeveTasks::Texts() {
    static const TextTable texts("CUARTO_VODEVE", {});
    return texts;
}

void SF_CuartoVodeveTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_VODEVE", Texts());
    if (!room.Begin()) return;
    room.DelayItem();
}

}  // namespace rooms
