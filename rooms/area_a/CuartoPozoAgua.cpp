#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoPozoAguaTasks::Texts() {
    static const TextTable texts("CUARTO_POZO_AGUA", {
        {"BARRIL_ARLEQUIN", {"Barril", "Barrel", "Barril", "Tonneau", "Fass", "Barile", "Бочка"}},
    });
    return texts;
}

void SF_CuartoPozoAguaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_POZO_AGUA", Texts());
    if (!room.Open("mcVukoRobot")) return;
    // The well's water tank and the pipe that should carry its water to the house, a piece of it missing.
    room.Decor("mcTanqueAgua", "TANQUE_AGUA");
    room.Decor("mcTuberiaAgua", "TUBERIA_AGUA");
    room.Pickup("mcBarrilArlequinInv", "BARRIL_ARLEQUIN_INV", "BARRIL_ARLEQUIN");
    room.Exit("mcFlechaIzquierda", "CUARTO_FACHADA_ABUELA", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");
}

}  // namespace rooms
