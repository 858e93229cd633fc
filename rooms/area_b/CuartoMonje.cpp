#include "rooms/area_b/AreaB.h"
#include "engine/model/Item.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoMonjeTasks::Texts() {
    static const TextTable texts("CUARTO_MONJE", {
        {"TRAMPOLIN", {"Un trampolín", "A trampoline", "Um trampolim", "Un trampoline", "Ein Trampolin",
                       "Un trampolino", "Батут"}},
    });
    return texts;
}

void SF_CuartoMonjeTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_MONJE", Texts());
    if (!room.Open("mcVukoRobot")) return;
    // Every trampoline of the game counts up this one stack; its clip lies in the clearing.
    engine::Item* trampoline = room.Add("mcTrampolin1Inv", "TRAMPOLIN1_INV", "W", std::string(""));
    if (!trampoline) return;
    room.NeedLabel("TRAMPOLIN1_INV", "Inventory");
    trampoline->InvMultiple = true;
    room.CrouchPickup(*trampoline, "TRAMPOLIN1_INV", "LEFT", "AgachaPerfil_D", "TRAMPOLIN");
}

}  // namespace rooms
