#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoCespedTasks::Texts() {
    static const TextTable texts("CUARTO_CESPED", {});
    return texts;
}

void SF_CuartoCespedTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_CESPED", Texts());
    if (!room.Open("mcZarodod")) return;
    room.Exit("mcFlechaIzquierda", "CUARTO_LAGUNA", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");
    room.Exit("mcFlechaDerecha", "CUARTO_TRAMPA", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");
}

}  // namespace rooms
