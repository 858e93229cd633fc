#include <string>

#include "engine/model/Item.h"
#include "rooms/area_b/AreaB.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_ESPALDA_PAYASO_ROBOT";

// Back to the play room, the hero still behind the robot, input given back.
void DeclareClose(RoomKit& room) {
    engine::Item* button = room.Add("mcBotonCierra", "BOTON_CIERRA", "W", ItemLabel::Empty());
    if (!button) return;
    Sequence close = room.OnTap(*button);
    close.Dummy("INICIO", "START");
    close.ShowInventory("MUESTRA_INVENTARIO", "INICIO");
    close.ChangeScene("A_CUARTO_JUEGO_NINOS", "CUARTO_JUEGO_NINOS", "", "LEFT", "INICIO");
    close.FreeInput("DESBLOQUEA_MOUSE", "A_CUARTO_JUEGO_NINOS");
}

// The chip dropped into the slot is spent; the play room wakes the robot.
void DeclareSlot(RoomKit& room) {
    engine::Item* slot = room.Add("mcAuxPoneChip", "AUX_PONE_CHIP", "W", ItemLabel::Empty());
    if (!slot) return;
    slot->RemoveMouseEvents(true);
    Sequence chip = room.On(*slot, "CHIP_ROBOT_INV");
    chip.Dummy("INICIO", "START");
    chip.Hide("OCULTA_AUX_PONE_CHIP", "AUX_PONE_CHIP", "INICIO");
    chip.Drop("PIERDE_CHIP_ROBOT_INV", "CHIP_ROBOT_INV", "INICIO");
    chip.Delay("A_PONE_CHIP", "DELAY_CUARTO_JUEGO_NINOS", "DELAY_CUARTO_JUEGO_NINOS_PONE_CHIP", "INICIO");
}

}  // namespace

const TextTable& SF_CuartoEspaldaPayasoRobotTasks::Texts() {
    static const TextTable texts(kScene, {});
    return texts;
}

void SF_CuartoEspaldaPayasoRobotTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Begin()) return;
    // A view, not a room to walk in: no hero, no exits, a floor with no walkable cell.
    room.StartGame();
    room.DelayItem();
    room.SceneItems();
    DeclareClose(room);
    DeclareSlot(room);
}

}  // namespace rooms
