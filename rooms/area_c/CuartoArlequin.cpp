#include "rooms/area_c/AreaC.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_ARLEQUIN";

}  // namespace

const TextTable& SF_CuartoArlequinTasks::Texts() {
    static const TextTable texts(kScene, {});
    return texts;
}

void SF_CuartoArlequinTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Open("mcVukoRobot")) return;
    // The tar monster's own room; it waits unseen until the chase.
    room.Character("mcBrea", "BREA_CUARTO_ARLEQUIN", false);
    // The lure: only the lure room's doll sequence shows it.
    room.Decor("mcMunecoArlequin", "MUNECO_ARLEQUIN");
    room.HideClips({"mcMunecoArlequin", "mcBrea"});
}

}  // namespace rooms
