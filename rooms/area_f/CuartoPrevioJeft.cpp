#include "rooms/area_f/AreaF.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoPrevioJeftTasks::Texts() {
    static const TextTable texts("CUARTO_PREVIO_JEFT", {
        {"GANADORA_GATO", {"Quintara Morvane y su gatita Olsterby", "Quintara Morvane and her cat Olsterby",
                           "Quintara Morvane e a sua gatinha Olsterby", "Quintara Morvane et sa chatte Olsterby",
                           "Quintara Morvane und ihre Katze Olsterby", "Quintara Morvane e la sua gattina Olsterby",
                           "Квинтара Морвейн и её кошечка Олстерби"}},
    });
    return texts;
}

void SF_CuartoPrevioJeftTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_PREVIO_JEFT", Texts());
    if (!room.Open("mcVukoFennic")) return;
    // The girl comes with the player from the ruin; a tap on her picture in the room does nothing.
    room.HandedOver("mcGanadoraGatoInv", "GANADORA_GATO_INV", "GANADORA_GATO");
}

}  // namespace rooms
