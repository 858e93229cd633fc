#include <string>

#include "engine/model/Item.h"
#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoPasadizoAbuelaTasks::Texts() {
    static const TextTable texts("CUARTO_PASADIZO_ABUELA", {
        {"TRAMPOLIN", {"Un trampolín", "A trampoline", "Um trampolim", "Un trampoline", "Ein Trampolin",
                       "Un trampolino", "Батут"}},
    });
    return texts;
}

void SF_CuartoPasadizoAbuelaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_PASADIZO_ABUELA", Texts());
    if (!room.Open("mcVukoRobot")) return;
    // From the grandmother's door on, he wears the delivery man's cap around her house.
    room.HeroWears("mcCabeza.mcGorraRepartidor", "HAVE@PUSO_UNIFORME_REPARTIDOR");
    // A third trampoline, stored in the corridor, joins the game's one stacking trampoline, once.
    if (engine::Item* trampoline = room.Add("mcTrampolin3", "TRAMPOLIN3", "W", ItemLabel::Empty())) {
        Sequence take = room.CrouchPickup(*trampoline, "TRAMPOLIN1_INV", "LEFT", "AgachaPerfil", "TRAMPOLIN");
        take.Hide("OCULTA_TRAMPOLIN3", "TRAMPOLIN3", "AGACHA_TRAMPOLIN3");
    }
    room.Exit("mcFlechaIzquierda", "CUARTO_SALA_ABUELA", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");
    room.Exit("mcFlechaDerecha", "CUARTO_BANO_ABUELA", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");
}

}  // namespace rooms
