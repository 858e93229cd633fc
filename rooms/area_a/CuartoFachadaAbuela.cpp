#include "engine/model/Task.h"
#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

// The sheet with the king pig's door code, read from the inventory whenever the game is not busy.
void DeclareCodeSheet(RoomKit& room, engine::Item& sheet) {
    Sequence read = room.On(sheet, "INVENTORY");
    read.Decide("DECIDE_HOJA_CERDO", {{"TIMER_RUNNING", "PANEL"},
                                      {"MOUSE_IS_BLOCKED", "PANEL"},
                                      {"IS_FROZEN@CURRENT_CHARACTER", "PANEL"},
                                      {"MENUSCENE_STATE@DISABLED", "PANEL"},
                                      {"ELSE", "MUESTRA_CLAVE_CERDO"}},
                "START_INV");
    read.Say("PANEL", "AHORA_NO", "");
    engine::Task* screen = read.Step("MUESTRA_CLAVE_CERDO", "SCREEN", "", "", "");
    screen->MovieName = "mcScreen";
    screen->FrameLabel = engine::Value(std::string("ClaveCerdo"));
}

}  // namespace

const TextTable& SF_CuartoFachadaAbuelaTasks::Texts() {
    static const TextTable texts("CUARTO_FACHADA_ABUELA", {
        {"SKATE", {"Un skateboard", "A skateboard", "Um skate", "Un skateboard", "Ein Skateboard", "Uno skateboard",
                   "Скейтборд"}},
        {"HOJA_CERDO", {"Una hoja con un código", "A sheet with a code", "Uma folha com um código",
                        "Une feuille avec un code", "Ein Blatt mit einem Code", "Un foglio con un codice",
                        "Листок с кодом"}},
    });
    return texts;
}

void SF_CuartoFachadaAbuelaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_FACHADA_ABUELA", Texts());
    if (!room.Open("mcZarodod")) return;
    // The robot duck, who plays here when the map brings him.
    room.Character("mcVukoRobot", "VUKO_ROBOT_CUARTO_FACHADA_ABUELA", false);
    room.Pickup("mcSkateInv", "SKATE_INV", "SKATE");
    // The sheet with the king pig's door code, lying before the house: nothing else tells the code.
    if (engine::Item* sheet = room.Pickup("mcHojaCerdo", "HOJA_CERDO", "HOJA_CERDO")) DeclareCodeSheet(room, *sheet);
}

}  // namespace rooms
