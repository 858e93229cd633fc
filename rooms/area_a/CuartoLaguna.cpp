#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoLagunaTasks::Texts() {
    static const TextTable texts("CUARTO_LAGUNA",
                                 {
                                     {"VUKO", {"Vuko", "Vuko", "Vuko", "Vuko", "Vuko", "Vuko", "Вуко"}},
                                     {"LAGUNA",
                                      {"La laguna", "The lagoon", "A lagoa", "La lagune", "Die Lagune", "La laguna",
                                       "Лагуна"}},
                                 });
    return texts;
}

void SF_CuartoLagunaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_LAGUNA", Texts());
    if (!room.Begin()) return;
    // The girl waits at the ruin's facade from the first moment of the game.
    room.StartGame().MoveCharacter("MUEVE_GANADORA_RUIN", "mcGanadora", "CUARTO_FACHADA_RUIN", "INICIO");
    room.DelayItem();
    room.SceneItems();
    room.Character("mcZarodod", "ZARODOD_CUARTO_LAGUNA");
    room.Labelled("mcVuko", "VUKO_CUARTO_LAGUNA", "W", "VUKO");
    room.Exit("mcFlechaDerecha", "CUARTO_CESPED", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");
}

}  // namespace rooms
