#include <string>

#include "engine/model/Item.h"
#include "rooms/area_b/AreaB.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_LOBBY_RUIN";

// The trampoline lying on the floor joins the game's one stacking trampoline, once.
void Trampoline(RoomKit& room) {
    engine::Item* item = room.Add("mcTrampolin2Inv", "TRAMPOLIN2_INV", "W", ItemLabel::Empty());
    if (!item) return;
    Sequence tap = room.CrouchPickup(*item, "TRAMPOLIN1_INV", "LEFT", "AgachaPerfil", "TRAMPOLIN");
    tap.Hide("OCULTA_TRAMPOLIN2_INV", "TRAMPOLIN2_INV", "AGACHA_TRAMPOLIN2_INV");
}

// The right exit: the rabbit room, its computer lit once the ruin is won; during the chase's first
// stretch the rabbit room cannot be left back to the lobby.
void RightExit(RoomKit& room) {
    const std::string id = "FLECHA_DERECHA_CUARTO_LOBBY_RUIN";
    engine::Item* arrow = room.Add("mcFlechaDerecha", id, "W", ItemLabel::Empty());
    if (!arrow) return;
    Sequence tap = room.OnTap(*arrow);
    tap.WalkToTarget("CAMINAR_" + id, "RIGHT", "START");
    tap.Decide("DECIDE_DERROTO_RUIN", {{"HAVE@DERROTO_RUIN", "LUNCHER_DERROTO_RUIN"}, {"ELSE", "DECIDE_TIEMPO_1_ROBOT"}},
               "CAMINAR_" + id);

    tap.Launcher("LUNCHER_DERROTO_RUIN");
    tap.Pose("PRENDE_COMPUTADORA_CONEJO", "COMPUTADORA_CONEJO", "Prendida2", 0, "LUNCHER_DERROTO_RUIN");
    tap.ChangeScene("A_CUARTO_CONEJO_DERROTO", "CUARTO_CONEJO", "mcFlechaIzquierda.mcTarget", "RIGHT",
                    "LUNCHER_DERROTO_RUIN");
    // Started after the change in the same step, so it shows the rabbit room's walk block.
    tap.ShowWalkBlock("MUESTRA_BLOCK_WALK_DERROTO", "LUNCHER_DERROTO_RUIN");

    tap.Decide("DECIDE_TIEMPO_1_ROBOT",
               {{"HAVE@ACTIVO_TIEMPO_1_ROBOT", "OCULTA_FLECHA_IZQUIERDA_CUARTO_CONEJO"}, {"ELSE", "LUNCHER_SIN_TIEMPO"}}, "");
    tap.Hide("OCULTA_FLECHA_IZQUIERDA_CUARTO_CONEJO", "FLECHA_IZQUIERDA_CUARTO_CONEJO", "");
    tap.Launcher("LUNCHER_SIN_TIEMPO");
    tap.JoinAny("LUNCHER_A_CUARTO_CONEJO", {"OCULTA_FLECHA_IZQUIERDA_CUARTO_CONEJO", "LUNCHER_SIN_TIEMPO"});
    tap.ChangeScene("A_CUARTO_CONEJO", "CUARTO_CONEJO", "mcFlechaIzquierda.mcTarget", "RIGHT", "LUNCHER_A_CUARTO_CONEJO");
    tap.ShowWalkBlock("MUESTRA_BLOCK_WALK", "LUNCHER_A_CUARTO_CONEJO");
}

}  // namespace

const TextTable& SF_CuartoLobbyRuinTasks::Texts() {
    static const TextTable texts(kScene, {
        {"TRAMPOLIN", {"Un trampolín", "A trampoline", "Um trampolim", "Un trampoline", "Ein Trampolin",
                       "Un trampolino", "Батут"}},
    });
    return texts;
}

void SF_CuartoLobbyRuinTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Open("mcVukoFennic")) return;
    // The robot dog rests here until the chase of the neighbouring rooms wakes it.
    room.Character("mcRobotPerrito", "ROBOT_PERRITO_CUARTO_LOBBY_RUIN", false);
    room.Decor("mcMesaRuin1", "MESA_RUIN1");
    room.Decor("mcMesaRuin2", "MESA_RUIN2");
    room.Decor("mcSillasRuin", "SILLAS_RUIN");
    Trampoline(room);
    room.Exit("mcFlechaIzquierda", "CUARTO_FACHADA_RUIN", "mcFlechaArriba.mcTarget", "LEFT", "FRONT");
    room.Exit("mcFlechaArriba", "CUARTO_JUEGO_NINOS", "mcFlechaAbajo.mcTarget", "BACK", "BACK");
    RightExit(room);

    // Zones, the mask and the walk block are the chase's and the facade's to show.
    room.HideClips({"mcTerrenoArribaLobbyRuin", "mcTerrenoAbajoLobbyRuin", "mcMaskRobotEntraLobby", "mcBlockWalk"});
    // Guide points the chase walks and puts its figures to.
    room.Guides({"mcGuiaAtrapadoLobbyRuin", "mcGuiaEntraRobotLobby0", "mcGuiaEntraRobotLobby", "mcGuiaInicioLobbyRuin"});

    // The arrows first, over everything; then the props front-most first, by the height of their front lines.
    room.Order("RULE_SILLAS_RUIN", {"FLECHA_IZQUIERDA_CUARTO_LOBBY_RUIN", "FLECHA_DERECHA_CUARTO_LOBBY_RUIN",
                                    "FLECHA_ARRIBA_CUARTO_LOBBY_RUIN", "TRAMPOLIN2_INV", "SILLAS_RUIN", "MESA_RUIN1",
                                    "MESA_RUIN2"});
}

}  // namespace rooms
