#include <string>

#include "engine/model/Item.h"
#include "rooms/area_b/AreaB.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_ROBOT";

// Back left to the play room, whose walk block then shows.
void DeclareLeftExit(RoomKit& room) {
    const std::string id = "FLECHA_IZQUIERDA_CUARTO_ROBOT";
    engine::Item* arrow = room.Add("mcFlechaIzquierda", id, "W", std::string(""));
    if (!arrow) return;
    Sequence tap = room.OnTap(*arrow);
    // The chase's escape takes a row before this one.
    tap.Decide("DECIDE_FLUJO_LIBRE", {{"ELSE", "LUNCHER_SALIDA"}}, "START");
    tap.Launcher("LUNCHER_SALIDA");
    tap.WalkToTarget("CAMINAR_" + id, "LEFT", "LUNCHER_SALIDA");
    tap.ChangeScene("A_CUARTO_JUEGO_NINOS", "CUARTO_JUEGO_NINOS", "mcFlechaDerecha.mcTarget", "LEFT", "CAMINAR_" + id);
    // By now the play room is the current scene, so this is its walk block.
    tap.ShowWalkBlock("MUESTRA_BLOCK_WALK", "A_CUARTO_JUEGO_NINOS");
}

}  // namespace

const TextTable& SF_CuartoRobotTasks::Texts() {
    static const TextTable texts(kScene, {});
    return texts;
}

void SF_CuartoRobotTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Open("mcVukoFennic")) return;
    DeclareLeftExit(room);
}

}  // namespace rooms
