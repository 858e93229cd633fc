#include "engine/model/Task.h"
#include "rooms/area_e1/AreaE1.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoAranaTasks::Texts() {
    static const TextTable texts("CUARTO_ARANA", {
        {"CHICLE", {"Un chicle", "A piece of gum", "Um chiclete", "Un chewing-gum", "Ein Kaugummi", "Una gomma da masticare",
                    "Жвачка"}},
        {"FUERTE", {"¡Me siento lleno de energía!", "I feel full of energy!", "Me sinto cheio de energia!",
                    "Je me sens plein d'énergie !", "Ich fühle mich voller Energie!", "Mi sento pieno di energia!",
                    "Я полон сил!"}},
    });
    return texts;
}

void SF_CuartoAranaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_ARANA", Texts());
    // No start yet, and an empty intro for the villain's intro to queue.
    if (!room.Begin()) return;
    room.DelayItem();
    // The hotel's spinach, eaten wherever the player is: the current hero and the inventory only.
    Sequence eat = room.DelaySequence("_COME_ESPINACAS");
    eat.Dummy("INICIO", "START");
    eat.AddFlag("ADD_COMIO_ESPINACA_ARANA", "COMIO_ESPINACA_ARANA", "INICIO");
    eat.Face("ORIENTA_DERECHA", "RIGHT", "INICIO");
    eat.PlaySync("COME_ESPINACA", "CURRENT_CHARACTER", "ComeEspinaca", "INICIO");
    eat.Face("ORIENTA_IZQUIERDA", "LEFT", "COME_ESPINACA");
    eat.Drop("PIERDE_LATA_ESPINACA_INV", "LATA_ESPINACA_INV", "COME_ESPINACA");
    eat.Say("PANEL", "FUERTE", "COME_ESPINACA")->Skippable = false;
    eat.AddFlag("ADD_HINT_COME_ESPINACA_ARANA", "HINT_COME_ESPINACA_ARANA", "COME_ESPINACA");
    room.SceneItems();
    room.Character("mcVukoRobot", "VUKO_ROBOT_CUARTO_ARANA");
    // The beaten spider hands the gum over; until then only the inventory shows it.
    room.HandedOver("mcChicleInv", "CHICLE_INV", "CHICLE");
}

}  // namespace rooms
