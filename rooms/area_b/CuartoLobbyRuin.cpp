#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/SortRule.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"
#include "rooms/area_b/AreaB.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_LOBBY_RUIN";

// The trampoline lying on the floor joins the game's one stacking trampoline, once.
void Trampoline(RoomKit& room) {
    engine::Item* item = room.Add("mcTrampolin2Inv", "TRAMPOLIN2_INV", "W", std::string(""));
    if (!item) return;
    engine::Friend* tap = room.CrouchPickup(*item, "TRAMPOLIN1_INV", "LEFT", "AgachaPerfil", "TRAMPOLIN");
    engine::Task* hide = Step(*tap, "OCULTA_TRAMPOLIN2_INV", "ITEM", "VISIBLE", "false", "AGACHA_TRAMPOLIN2_INV");
    hide->ItemName = engine::Value("TRAMPOLIN2_INV");
}

engine::Task* ChangeToRabbitRoom(engine::Friend& tap, const std::string& name, const std::string& previous) {
    return ChangeScene(tap, name, "CUARTO_CONEJO", "mcFlechaIzquierda.mcTarget", "RIGHT", previous);
}

// The right exit: the rabbit room, its computer lit once the ruin is won; during the chase's first
// stretch the rabbit room cannot be left back to the lobby.
void RightExit(RoomKit& room) {
    const std::string id = "FLECHA_DERECHA_CUARTO_LOBBY_RUIN";
    NamedClips().push_back({"CUARTO_CONEJO", "mcFlechaIzquierda.mcTarget", id});
    engine::Item* arrow = room.Add("mcFlechaDerecha", id, "W", std::string(""));
    if (!arrow) return;
    engine::Friend* tap = room.Api().AddSequence(*arrow, "MOUSE");
    engine::Task* walk = Step(*tap, "CAMINAR_" + id, "WALK", "TARGET", "", "START");
    walk->Position = engine::Value("RIGHT");
    engine::Task* won = Step(*tap, "DECIDE_DERROTO_RUIN", "CONDITIONAL", "", "", "CAMINAR_" + id);
    won->AddCondition("HAVE@DERROTO_RUIN", "LUNCHER_DERROTO_RUIN");
    won->AddCondition("ELSE", "DECIDE_TIEMPO_1_ROBOT");

    Step(*tap, "LUNCHER_DERROTO_RUIN", "LUNCHER", "", "", "");
    engine::Task* lit = Step(*tap, "PRENDE_COMPUTADORA_CONEJO", "ITEM", "GOTOANDSTOP", "", "LUNCHER_DERROTO_RUIN");
    lit->ItemName = engine::Value("COMPUTADORA_CONEJO");
    lit->FrameLabel = engine::Value("Prendida2");
    ChangeToRabbitRoom(*tap, "A_CUARTO_CONEJO_DERROTO", "LUNCHER_DERROTO_RUIN");
    // Started after the change in the same step, so it shows the rabbit room's walk block.
    ShowWalkBlock(*tap, "MUESTRA_BLOCK_WALK_DERROTO", "LUNCHER_DERROTO_RUIN");

    engine::Task* chase = Step(*tap, "DECIDE_TIEMPO_1_ROBOT", "CONDITIONAL", "", "", "");
    chase->AddCondition("HAVE@ACTIVO_TIEMPO_1_ROBOT", "OCULTA_FLECHA_IZQUIERDA_CUARTO_CONEJO");
    chase->AddCondition("ELSE", "LUNCHER_SIN_TIEMPO");
    engine::Task* lock = Step(*tap, "OCULTA_FLECHA_IZQUIERDA_CUARTO_CONEJO", "ITEM", "VISIBLE", "false", "");
    lock->ItemName = engine::Value("FLECHA_IZQUIERDA_CUARTO_CONEJO");
    Step(*tap, "LUNCHER_SIN_TIEMPO", "LUNCHER", "", "", "");
    engine::Task* join = Step(*tap, "LUNCHER_A_CUARTO_CONEJO", "LUNCHER", "", "", "");
    join->AddOrPrevious("OCULTA_FLECHA_IZQUIERDA_CUARTO_CONEJO");
    join->AddOrPrevious("LUNCHER_SIN_TIEMPO");
    ChangeToRabbitRoom(*tap, "A_CUARTO_CONEJO", "LUNCHER_A_CUARTO_CONEJO");
    ShowWalkBlock(*tap, "MUESTRA_BLOCK_WALK", "LUNCHER_A_CUARTO_CONEJO");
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
    engine::Scene* scene = room.Begin();
    if (!scene) return;
    room.StartGame();
    room.DelayItem();
    room.SceneItems();
    room.Character("mcVukoFennic", "VUKO_FENNIC_CUARTO_LOBBY_RUIN");
    // The robot dog rests here until the chase of the neighbouring rooms wakes it.
    room.Character("mcRobotPerrito", "ROBOT_PERRITO_CUARTO_LOBBY_RUIN");
    room.Decor("mcMesaRuin1", "MESA_RUIN1");
    room.Decor("mcMesaRuin2", "MESA_RUIN2");
    room.Decor("mcSillasRuin", "SILLAS_RUIN");
    Trampoline(room);
    room.Exit("mcFlechaIzquierda", "CUARTO_FACHADA_RUIN", "mcFlechaArriba.mcTarget", "LEFT", "FRONT");
    room.Exit("mcFlechaArriba", "CUARTO_JUEGO_NINOS", "mcFlechaAbajo.mcTarget", "BACK", "BACK");
    RightExit(room);

    // Zones, the mask and the walk block are the chase's and the facade's to show.
    for (const char* clip : {"mcTerrenoArribaLobbyRuin", "mcTerrenoAbajoLobbyRuin", "mcMaskRobotEntraLobby", "mcBlockWalk"}) {
        NamedClips().push_back({room.SceneId(), clip, kScene});
        if (engine::ClipPtr child = engine::ChildClip(scene->Clip, clip)) child->setVisible(false);
    }
    // Guide points the chase walks and puts its figures to.
    for (const char* guide : {"mcGuiaAtrapadoLobbyRuin", "mcGuiaEntraRobotLobby0", "mcGuiaEntraRobotLobby",
                              "mcGuiaInicioLobbyRuin"})
        NamedClips().push_back({room.SceneId(), guide, kScene});

    // The arrows first, over everything; then the props front-most first, by the height of their front lines.
    if (engine::SortRule* rule = scene->AddSortRule("RULE_SILLAS_RUIN"))
        for (const char* id : {"FLECHA_IZQUIERDA_CUARTO_LOBBY_RUIN", "FLECHA_DERECHA_CUARTO_LOBBY_RUIN",
                               "FLECHA_ARRIBA_CUARTO_LOBBY_RUIN", "TRAMPOLIN2_INV", "SILLAS_RUIN", "MESA_RUIN1", "MESA_RUIN2"})
            rule->AddItem(id);
}

}  // namespace rooms
