#include <optional>
#include <string>
#include <vector>

#include "engine/model/Item.h"
#include "rooms/area_b/AreaB.h"
#include "rooms/toolkit/RabbitSnare.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_ROBOT";
const char* const kDelay = "DELAY_CUARTO_ROBOT";
const char* const kExit = "FLECHA_IZQUIERDA_CUARTO_ROBOT";
const char* const kDog = "ROBOT_PERRITO_CUARTO_ROBOT";
const char* const kPieces = "PIEZAS_ROBOT";
const char* const kHand = "MANO_MECANICA_ROBOT";
const char* const kHook = "GANCHO_ARLEQUIN_INV";
const char* const kHandInv = "MANO_MECANICA_INV";
const char* const kMount = "AUX_PONE_MANO_ROBOT";
const char* const kControlZone = "AUX_APRETA_CONTROL_MANO";
const char* const kHookInHand = "AUX_AGARRA_OBJETO_MANO";
const char* const kTakeBack = "AUX_AGARRA_MANO_ROBOT";
const char* const kRelease = "DELAY_CUARTO_ROBOT_APRIETA_CONTROL_ROBOT";
const char* const kLose = "DELAY_CUARTO_ROBOT_PIERDE";
const char* const kHero = "VUKO_FENNIC_CUARTO_ROBOT";
const char* const kDogClip = "mcRobotPerrito";
const char* const kHeroClip = "mcVukoFennic";
const char* const kCatchGuide = "mcGuiaInternaAtrapadoRobot";
const char* const kPlayRoom = "CUARTO_JUEGO_NINOS";
const char* const kLobby = "CUARTO_LOBBY_RUIN";
const char* const kRabbitRoom = "CUARTO_CONEJO";
const char* const kRabbitDog = "ROBOT_PERRITO_CUARTO_CONEJO";
const char* const kSkate = "SKATE_CONEJO";
const char* const kCable = "CABLE_CONEJO";

// The rows that hold after any of the five losses of the chase, each leading to `target`.
std::vector<Branch> AfterAnyLoss(const std::string& target, const std::string& afterFirst) {
    std::vector<Branch> rows;
    for (int n = 1; n <= 5; ++n)
        rows.push_back({"HAVE@PIERDE_ROBOT_" + std::to_string(n), n == 1 ? afterFirst : target});
    rows.push_back({"ELSE", NoTask});
    return rows;
}

// An item of the room with the empty label whose tap sequence opens with the entry "INICIO".
std::optional<Sequence> TapFromEntry(RoomKit& room, const std::string& clip, const std::string& id) {
    engine::Item* item = room.Add(clip, id, "W", ItemLabel::Empty());
    if (!item) return std::nullopt;
    Sequence tap = room.OnTap(*item);
    tap.Dummy("INICIO", "START");
    return tap;
}

// From the entry the hero walks to `guide`, his back to the player, and reaches out a moment there;
// what follows names "ESTIRA_MANO".
void WalkAndReach(Sequence& seq, const std::string& walk, const std::string& guide) {
    seq.WalkTo(walk, guide, "BACK", "INICIO");
    seq.Pose("ESTIRA_MANO", "CURRENT_CHARACTER", "EstiraManoEspalda", 10, walk);
}

// The hook taken by hand: the pieces rise into the robot dog, which steps out looking right and
// catches the hero at once.
void DeclareAssembly(RoomKit& room) {
    Sequence arm = room.DelaySequence("_ARMA_ROBOT");
    arm.Launcher("INICIO", "START");
    arm.AddFlag("ADD_PIERDE_ROBOT_1", "PIERDE_ROBOT_1", "INICIO");
    arm.Expression("ASUSTADO", "CURRENT_CHARACTER", "Asustado", "INICIO");
    arm.Sound("SONIDO_SORPRESA", "cartoon_sorprende_sorpresa_surprise", "INICIO");
    arm.PlaySync("ARMA_ROBOT_OBJETO", kPieces, "ArmaRobotObjeto", "INICIO");
    arm.PlaySync("MIRA_DERECHA", kPieces, "MiraDerecha", "ARMA_ROBOT_OBJETO");
    arm.Pose("BOTE_PIEZAS_FINAL", kPieces, "BotePiezasFinal1", 0, "MIRA_DERECHA");
    arm.Show("MUESTRA_ROBOT_PERRITO", kDog, "MIRA_DERECHA");
    arm.MoveTo("MUEVE_ROBOT_PERRITO", kDog, "mcGuiaInicioRobotPerrito", "MIRA_DERECHA");
    arm.PlaySync("PARADO_MIRA_DERECHA", kDog, "ParadoMiraDerecha", "MIRA_DERECHA");
    arm.Delay("A_PIERDE", kDelay, kLose, "PARADO_MIRA_DERECHA");
}

// The hand lifts the hook, the pieces rise and the robot dog steps out looking left; meanwhile only
// the exit takes a tap. Whoever is still here then is caught.
void DeclareRelease(RoomKit& room) {
    Sequence release = room.DelaySequence("_APRIETA_CONTROL_ROBOT");
    release.Launcher("INICIO", "START");
    release.RestrictInput("BLOQUEA_MOUSE", InputRestriction::ArrowsOnly(kExit), "INICIO");
    release.AddFlag("ADD_ACTIVO_FLUJO_LIBRE_1", "ACTIVO_FLUJO_LIBRE_1", "INICIO");
    release.PlaySync("AGARRA_OBJETO", kHand, "AgarraObjeto", "INICIO");
    release.Hide("OCULTA_GANCHO", kHook, "AGARRA_OBJETO");
    release.Pose("AGARRA_OBJETO2", kHand, "AgarraObjeto2", 10, "AGARRA_OBJETO");
    release.PlaySync("ARMA_ROBOT_OBJETO", kPieces, "ArmaRobotObjeto", "AGARRA_OBJETO2");
    release.PlaySync("MIRA_IZQUIERDA", kPieces, "MiraIzquierda", "ARMA_ROBOT_OBJETO");
    release.Show("MUESTRA_ROBOT_PERRITO", kDog, "MIRA_IZQUIERDA");
    release.MoveTo("MUEVE_ROBOT_PERRITO", kDog, "mcGuiaInicioRobotPerrito", "MIRA_IZQUIERDA");
    release.Face("ORIENTA_ROBOT_PERRITO", "LEFT", "MIRA_IZQUIERDA", kDog);
    release.Pose("BOTE_PIEZAS_FINAL", kPieces, "BotePiezasFinal1", 0, "MIRA_IZQUIERDA");
    release.Decide("DECIDE_SALIO", {{"HAVE@SALIO_EN_FLUJO_LIBRE_ROBOT", NoTask}, {"ELSE", "LUNCHER_PIERDE"}},
                   "BOTE_PIEZAS_FINAL");
    release.Launcher("LUNCHER_PIERDE");
    release.RestrictInput("BLOQUEA_TODO", InputRestriction::AllLocked(), "LUNCHER_PIERDE");
    release.AddFlag("ADD_PIERDE_ROBOT_2", "PIERDE_ROBOT_2", "LUNCHER_PIERDE");
    release.Delay("A_PIERDE", kDelay, kLose, "LUNCHER_PIERDE");
}

// A room's part of the task names: its id without "CUARTO_".
std::string Tag(const std::string& room) { return room.substr(7); }

// Loss 1 and 2, in this room: the robot dog walks to the hero at the hook, or runs up to him where he
// pressed the control, and catches him.
void DeclareCatchesHere(Sequence& lose) {
    lose.Dummy("ATRAPA_1", "");
    lose.Sound("SONIDO_PSICOSIS_1", "psicosis_normal", "ATRAPA_1");
    lose.WalkTo("CAMINAR_ROBOT_PERRITO_1", "mcGuiaAtrapaVukoObjeto", "RIGHT", "ATRAPA_1", kDogClip);
    lose.Hide("OCULTA_VUKO_1", "CURRENT_CHARACTER", "CAMINAR_ROBOT_PERRITO_1");
    lose.PlaySync("ATRAPA_VUKO_1", kDog, "AtrapaVuko", "CAMINAR_ROBOT_PERRITO_1");

    lose.Launcher("ATRAPA_2");
    lose.Sound("SONIDO_PSICOSIS_2", "psicosis_normal", "ATRAPA_2");
    lose.Expression("ASUSTADO_2", "CURRENT_CHARACTER", "Asustado", "ATRAPA_2");
    lose.Hide("OCULTA_FLECHA_IZQUIERDA_2", kExit, "ATRAPA_2");
    lose.WalkBeside("CORRE_ROBOT_PERRITO_2", kDogClip, kHeroClip, kCatchGuide, "ATRAPA_2");
    lose.Hide("OCULTA_VUKO_2", kHero, "CORRE_ROBOT_PERRITO_2");
    lose.Sound("SONIDO_SORPRESA_2", "cartoon_sorprende_sorpresa_surprise", "CORRE_ROBOT_PERRITO_2");
    lose.PlaySync("ATRAPA_VUKO_2", kDog, "AtrapaVuko", "CORRE_ROBOT_PERRITO_2");
}

// Loss 3, out of time: the robot dog that came into the hero's room runs up to him and catches him.
void DeclareCatchOutOfTime(Sequence& lose) {
    lose.Launcher("ATRAPA_3");
    lose.Expression("ASUSTADO_3", "CURRENT_CHARACTER", "Asustado", "ATRAPA_3");
    lose.Sound("SONIDO_SORPRESA_3", "cartoon_sorprende_sorpresa_surprise", "ATRAPA_3");
    lose.WalkBeside("CORRE_ROBOT_PERRITO_3", kDogClip, kHeroClip, kCatchGuide, "ATRAPA_3");
    lose.Decide("DECIDE_CUARTO_ATRAPA_3",
                {{std::string("IN_SCENE@") + kPlayRoom, "LUNCHER_JUEGO_NINOS_3"},
                 {std::string("IN_SCENE@") + kLobby, "LUNCHER_LOBBY_RUIN_3"},
                 {std::string("IN_SCENE@") + kRabbitRoom, "LUNCHER_CONEJO_3"},
                 {"ELSE", NoTask}},
                "CORRE_ROBOT_PERRITO_3");
    for (const char* room : {kPlayRoom, kLobby, kRabbitRoom}) {
        const std::string tag = Tag(room);
        const std::string branch = "LUNCHER_" + tag + "_3";
        lose.Launcher(branch);
        lose.Hide("OCULTA_VUKO_" + tag + "_3", "CURRENT_CHARACTER", branch);
        lose.PlaySync("ATRAPA_VUKO_" + tag + "_3", std::string("ROBOT_PERRITO_") + room, "AtrapaVuko", branch);
    }
    lose.MaskEnd("QUITA_MASCARA_CONEJO_3", kDogClip, "LUNCHER_CONEJO_3");
}

// Losses 4 and 5, in the rabbit room: the robot dog rides onto the laid skateboard, crashes (with a
// shock when the cable is connected), then runs up to the hero and catches him.
void DeclareCatchOnTheSkate(Sequence& lose) {
    lose.Launcher("ATRAPA_4");
    lose.Expression("ASUSTADO_4", "CURRENT_CHARACTER", "Asustado", "ATRAPA_4");
    lose.Sound("SONIDO_SORPRESA_4", "cartoon_sorprende_sorpresa_surprise", "ATRAPA_4");
    lose.MoveTo("MUEVE_ROBOT_PERRITO_SKATE", kRabbitDog, "mcGuiaSubeSkate", "ATRAPA_4", kRabbitRoom);
    lose.Hide("OCULTA_SKATE", kSkate, "ATRAPA_4");
    lose.PlaySync("SUBE_SKATE", kRabbitDog, "SubeSkate", "ATRAPA_4");
    lose.Decide("DECIDE_CHOQUE",
                {{"HAVE@PIERDE_ROBOT_4", "LUNCHER_CHOCA"},
                 {"HAVE@PIERDE_ROBOT_5", "LUNCHER_CHOCA_ELECTRICIDAD"},
                 {"ELSE", NoTask}},
                "SUBE_SKATE");

    lose.Launcher("LUNCHER_CHOCA");
    lose.PlaySync("CHOCA_SKATE", kRabbitDog, "ChocaSkate", "LUNCHER_CHOCA");
    lose.Dummy("ESPERA_CHOCA", "LUNCHER_CHOCA", 5);
    lose.Face("ORIENTA_VUKO_DERECHA_CHOCA", "RIGHT", "ESPERA_CHOCA");
    lose.Show("MUESTRA_SKATE_CHOCA", kSkate, "CHOCA_SKATE");
    lose.Pose("SKATE_CHOCA", kSkate, "Choca", 0, "CHOCA_SKATE");
    lose.MoveTo("MUEVE_ROBOT_PERRITO_SKATE2", kRabbitDog, "mcGuiaSubeSkate2", "CHOCA_SKATE", kRabbitRoom);
    lose.Face("ORIENTA_ROBOT_PERRITO_CHOCA", "LEFT", "CHOCA_SKATE", kRabbitDog);

    const std::string shock = "CHOCA_SKATE_ELECTRICIDAD";
    lose.Launcher("LUNCHER_CHOCA_ELECTRICIDAD");
    lose.Hide("OCULTA_CABLE", kCable, "LUNCHER_CHOCA_ELECTRICIDAD");
    lose.PlaySync(shock, kRabbitDog, "ChocaSkateElectricidad", "LUNCHER_CHOCA_ELECTRICIDAD");
    lose.Show("MUESTRA_SKATE_ELECTRICIDAD", kSkate, shock);
    lose.Pose("SKATE_CHOCA_ELECTRICIDAD", kSkate, "Choca", 0, shock);
    lose.Show("MUESTRA_CABLE_ELECTRICIDAD", kCable, shock);
    lose.Pose("CABLE_FINAL2", kCable, "Final2", 0, shock);
    lose.MoveTo("MUEVE_ROBOT_PERRITO_SKATE2_ELECTRICIDAD", kRabbitDog, "mcGuiaSubeSkate2", shock, kRabbitRoom);
    lose.Face("ORIENTA_ROBOT_PERRITO_ELECTRICIDAD", "LEFT", shock, kRabbitDog);
    lose.Face("ORIENTA_VUKO_DERECHA_ELECTRICIDAD", "RIGHT", shock);

    lose.JoinAny("LUNCHER_CORRE_4", {"ORIENTA_ROBOT_PERRITO_CHOCA", "ORIENTA_VUKO_DERECHA_ELECTRICIDAD"});
    lose.WalkBeside("CORRE_ROBOT_PERRITO_4", kDogClip, kHeroClip, kCatchGuide, "LUNCHER_CORRE_4", false);
    lose.Hide("OCULTA_VUKO_4", "CURRENT_CHARACTER", "CORRE_ROBOT_PERRITO_4");
    lose.PlaySync("ATRAPA_VUKO_4", kRabbitDog, "AtrapaVuko", "CORRE_ROBOT_PERRITO_4");
    lose.MaskEnd("QUITA_MASCARA_4", kDogClip, "CORRE_ROBOT_PERRITO_4");
}

// The branch of the restart for the room `room` of the catch: its hero shown again on `start`, its
// robot dog hidden on `entry` facing right and, where the room has one, its walk block up.
void RestartIn(Sequence& lose, const std::string& room, const std::string& start, const std::string& entry,
               bool walkBlock) {
    const std::string tag = Tag(room);
    const std::string branch = "LUNCHER_REINICIO_" + tag;
    const std::string dog = "ROBOT_PERRITO_" + room;
    lose.Launcher(branch);
    lose.Show("MUESTRA_VUKO_" + tag, "CURRENT_CHARACTER", branch);
    lose.MoveTo("MUEVE_VUKO_" + tag, "CURRENT_CHARACTER", start, branch, room);
    lose.MoveTo("MUEVE_ROBOT_PERRITO_" + tag, dog, entry, branch, room);
    lose.Face("ORIENTA_ROBOT_PERRITO_" + tag, "RIGHT", branch, dog);
    lose.Hide("OCULTA_ROBOT_PERRITO_" + tag, dog, branch);
    if (walkBlock) lose.ShowWalkBlock("MUESTRA_BLOCK_WALK_" + tag, branch);
}

// Behind the popup the chase is undone: this room as before the hook was touched, the hero at the
// restart point of the room he was caught in, every robot dog hidden on its entry point, the ruin's
// exits open and input back. Every decision reads the loss flags before the drops clear them.
void DeclareRestart(Sequence& lose, const std::string& reset) {
    lose.LoseScreensByFlag("DECIDE_PERDISTE", "PIERDE_ROBOT_", "Ruin", 5, "PERDISTE_", "REANUDA_MUSICA", reset);

    lose.Decide("DECIDE_CUARTO_ROBOT", AfterAnyLoss("LUNCHER_CUARTO_ROBOT", "LUNCHER_CUARTO_ROBOT"), reset);
    const std::string here = "LUNCHER_CUARTO_ROBOT";
    lose.Launcher(here);
    lose.MoveTo("MUEVE_ROBOT_PERRITO_INICIO", kDog, "mcGuiaInicioRobotPerrito", here);
    lose.Face("ORIENTA_ROBOT_PERRITO_DERECHA", "RIGHT", here, kDog);
    lose.Hide("OCULTA_ROBOT_PERRITO", kDog, here);
    lose.Show("MUESTRA_VUKO_FENNIC", kHero, here);
    lose.MoveTo("MUEVE_VUKO_FENNIC", kHero, "mcGuiaApretaControlManoRobot", here);
    lose.Face("ORIENTA_VUKO_DERECHA", "RIGHT", here);
    lose.Show("MUESTRA_FLECHA_IZQUIERDA", kExit, here);
    lose.Show("MUESTRA_GANCHO", kHook, here);
    lose.DropFlag("DROP_AGARRO_OBJETO_ROBOT", "AGARRO_OBJETO_ROBOT", here);
    lose.Pose("PIEZAS_NORMAL", kPieces, "Normal", 0, here);

    // The hand's zones come back unless the hook was taken by hand.
    lose.Decide("DECIDE_MANO", AfterAnyLoss("LUNCHER_MANO", NoTask), reset);
    lose.Launcher("LUNCHER_MANO");
    lose.Pose("MANO_NORMAL", kHand, "Normal", 0, "LUNCHER_MANO");
    lose.DropFlag("DROP_APRETO_CONTROL_MANO_ROBOT", "APRETO_CONTROL_MANO_ROBOT", "LUNCHER_MANO");
    lose.Show("MUESTRA_AUX_APRETA_CONTROL_MANO", kControlZone, "LUNCHER_MANO");
    lose.Show("MUESTRA_AUX_AGARRA_MANO_ROBOT", kTakeBack, "LUNCHER_MANO");

    // Showing this room's hero above took him here; the room of the catch takes him back.
    lose.Decide("DECIDE_CUARTO_VUKO",
                {{std::string("IN_SCENE@") + kPlayRoom, "LUNCHER_REINICIO_JUEGO_NINOS"},
                 {std::string("IN_SCENE@") + kLobby, "LUNCHER_REINICIO_LOBBY_RUIN"},
                 {std::string("IN_SCENE@") + kRabbitRoom, "LUNCHER_REINICIO_CONEJO"},
                 {"ELSE", NoTask}},
                reset);
    RestartIn(lose, kPlayRoom, "mcGuiaInicioVukoJuegos", "mcGuiaEntraRobotJuegos", true);
    RestartIn(lose, kLobby, "mcGuiaInicioLobbyRuin", "mcGuiaEntraRobotLobby", false);
    RestartIn(lose, kRabbitRoom, "mcGuiaAtrapadoConejoTimer", "mcGuiaEntraRobotConejo", true);

    LeaveRabbitSnareAsBuilt(lose, reset);

    for (const char* exit : {"FLECHA_DERECHA_CUARTO_JUEGO_NINOS", "FLECHA_ABAJO_CUARTO_JUEGO_NINOS",
                             "FLECHA_IZQUIERDA_CUARTO_LOBBY_RUIN", "FLECHA_ARRIBA_CUARTO_LOBBY_RUIN",
                             "FLECHA_DERECHA_CUARTO_LOBBY_RUIN", "FLECHA_IZQUIERDA_CUARTO_CONEJO"})
        lose.Show(std::string("MUESTRA_") + exit, exit, reset);
    lose.Pose("MANO_NORMAL_REINICIO", kHand, "Normal", 0, reset);
    lose.Show("MUESTRA_GANCHO_REINICIO", kHook, reset);
    lose.FreeInput("DESBLOQUEA_MOUSE", reset);
    lose.Expression("NORMAL", "CURRENT_CHARACTER", "Normal", reset);

    for (const char* flag : {"ACTIVO_FLUJO_LIBRE_1", "ACTIVO_TIEMPO_1_ROBOT", "SALIO_EN_FLUJO_LIBRE_ROBOT",
                             "PIERDE_ROBOT_1", "PIERDE_ROBOT_2", "PIERDE_ROBOT_3", "PIERDE_ROBOT_4", "PIERDE_ROBOT_5"})
        lose.DropFlag(std::string("DROP_") + flag, flag, reset);
}

// Every way of losing the chase ends here: the catch of that loss, a short pause, then the lose
// screen and the restart behind it.
void DeclareLosing(RoomKit& room) {
    Sequence lose = room.DelaySequence("_PIERDE");
    lose.Decide("DECIDE_ATRAPA",
                {{"HAVE@PIERDE_ROBOT_1", "ATRAPA_1"},
                 {"HAVE@PIERDE_ROBOT_2", "ATRAPA_2"},
                 {"HAVE@PIERDE_ROBOT_3", "ATRAPA_3"},
                 {"HAVE@PIERDE_ROBOT_4", "ATRAPA_4"},
                 {"HAVE@PIERDE_ROBOT_5", "ATRAPA_4"},
                 {"ELSE", NoTask}},
                "START");
    DeclareCatchesHere(lose);
    DeclareCatchOutOfTime(lose);
    DeclareCatchOnTheSkate(lose);
    // In the rabbit room the pause runs from the start of the catch, elsewhere from its end.
    TaskRef pause = lose.Dummy("ESPERA_PERDISTE", "", 20);
    for (const char* end : {"ATRAPA_VUKO_1", "ATRAPA_VUKO_2", "ATRAPA_VUKO_JUEGO_NINOS_3", "ATRAPA_VUKO_LOBBY_RUIN_3",
                            "QUITA_MASCARA_CONEJO_3", "QUITA_MASCARA_4"})
        pause.OrAfter(end);
    DeclareRestart(lose, "ESPERA_PERDISTE");
}

// The mechanical hand dropped on its spot at the workbench: the hero mounts it there.
void DeclareMountPoint(RoomKit& room) {
    engine::Item* zone = room.Decor("mcAuxPoneManoRobot", kMount);
    if (!zone) return;
    Sequence mount = room.On(*zone, kHandInv);
    mount.Dummy("INICIO", "START");
    mount.AddFlag("ADD_PONE_MANO_MECANICA_ROBOT", "PONE_MANO_MECANICA_ROBOT", "INICIO");
    mount.Hide("OCULTA_AUX_PONE_MANO_ROBOT", kMount, "INICIO");
    mount.Drop("PIERDE_MANO_MECANICA_INV", kHandInv, "INICIO");
    WalkAndReach(mount, "CAMINAR_PONE_MANO", "mcGuiaAtrapaVukoObjeto");
    mount.Show("MUESTRA_MANO_MECANICA_ROBOT", kHand, "ESTIRA_MANO");
    mount.Face("ORIENTA_ESPALDA", "BACK", "ESTIRA_MANO");
    mount.Show("MUESTRA_AUX_APRETA_CONTROL_MANO", kControlZone, "ORIENTA_ESPALDA");
    mount.Show("MUESTRA_AUX_AGARRA_MANO_ROBOT", kTakeBack, "ORIENTA_ESPALDA");
    mount.AddFlag("ADD_HINT_PONE_MANO_RUIN", "HINT_PONE_MANO_RUIN", "ORIENTA_ESPALDA");
}

// The remote control used on the mounted hand: the hero presses it, keeps it, and the release
// begins beside the player's input.
void DeclareControlZone(RoomKit& room) {
    engine::Item* zone = room.Decor("mcAuxApretaControlMano", kControlZone);
    if (!zone) return;
    Sequence press = room.On(*zone, "CONTROL_MANO_MECANICA_INV");
    press.Launcher("INICIO", "START");
    press.AddFlag("ADD_APRETO_CONTROL_MANO_ROBOT", "APRETO_CONTROL_MANO_ROBOT", "INICIO");
    press.Hide("OCULTA_AUX_APRETA_CONTROL_MANO", kControlZone, "INICIO");
    press.Hide("OCULTA_AUX_AGARRA_MANO_ROBOT", kTakeBack, "INICIO");
    press.WalkTo("CAMINAR_APRETA_CONTROL", "mcGuiaApretaControlManoRobot", "RIGHT", "INICIO");
    press.PlaySync("APRETA_CONTROL", "CURRENT_CHARACTER", "ApretaControlManoRobot", "CAMINAR_APRETA_CONTROL");
    press.Face("ORIENTA_DERECHA", "RIGHT", "APRETA_CONTROL").Holds(10);
    press.AddFlag("ADD_HINT_APRIETA_CONTROL_MANO_RUIN", "HINT_APRIETA_CONTROL_MANO_RUIN", "ORIENTA_DERECHA");
    press.FreeFlowStart("INICIA_APRIETA_CONTROL_ROBOT", kDelay, kRelease, "ORIENTA_DERECHA");
}

// After the chase is won the hook hangs in the hand's claw; the hero takes it out.
void DeclareHookInHand(RoomKit& room) {
    std::optional<Sequence> tap = TapFromEntry(room, "mcAuxAgarraObjetoMano", kHookInHand);
    if (!tap) return;
    Sequence& take = *tap;
    take.AddFlag("ADD_AGARRO_OBJETO_ROBOT", "AGARRO_OBJETO_ROBOT", "INICIO");
    take.Hide("OCULTA_AUX_AGARRA_OBJETO_MANO", kHookInHand, "INICIO");
    WalkAndReach(take, "CAMINAR_AGARRA_OBJETO_MANO", "mcGuiaAgarraObjetoMano");
    take.Pose("MANO_SIN_OBJETO", kHand, "SinObjeto", 0, "ESTIRA_MANO");
    take.Face("ORIENTA_ESPALDA", "BACK", "ESTIRA_MANO");
    take.Gain("GANA_GANCHO_ARLEQUIN_INV", kHook, "ESTIRA_MANO");
    take.Label("INFO_GANCHO_ARLEQUIN_INV", kHook, "GANCHO", "ESTIRA_MANO");
    take.Show("MUESTRA_AUX_AGARRA_MANO_ROBOT", kTakeBack, "ORIENTA_ESPALDA");
}

// The hook lying beside the heap, taken by hand: the hero holds it, the exit is gone and the
// pieces assemble. It never reaches the inventory this way.
void DeclareLyingHook(RoomKit& room) {
    std::optional<Sequence> tap = TapFromEntry(room, "mcGanchoArlequinInv", kHook);
    if (!tap) return;
    room.NeedLabel(kHook, "Inventory");
    Sequence& grab = *tap;
    grab.AddFlag("ADD_AGARRO_OBJETO_ROBOT", "AGARRO_OBJETO_ROBOT", "INICIO");
    WalkAndReach(grab, "CAMINAR_GANCHO", "mcGuiaAtrapadoObjeto");
    grab.Hide("OCULTA_GANCHO", kHook, "ESTIRA_MANO");
    grab.Face("ORIENTA_IZQUIERDA", "LEFT", "ESTIRA_MANO");
    grab.Hide("OCULTA_FLECHA_IZQUIERDA", kExit, "ESTIRA_MANO");
    grab.Delay("A_ARMA_ROBOT", kDelay, "DELAY_CUARTO_ROBOT_ARMA_ROBOT", "ORIENTA_IZQUIERDA");
}

// The mounted hand taken back into the inventory; before the chase is won its spot comes back.
void DeclareTakeBack(RoomKit& room) {
    std::optional<Sequence> tap = TapFromEntry(room, "mcAuxAgarraManoRobot", kTakeBack);
    if (!tap) return;
    Sequence& take = *tap;
    take.DropFlag("DROP_PONE_MANO_MECANICA_ROBOT", "PONE_MANO_MECANICA_ROBOT", "INICIO");
    take.Hide("OCULTA_AUX_AGARRA_MANO_ROBOT", kTakeBack, "INICIO");
    take.Hide("OCULTA_AUX_APRETA_CONTROL_MANO", kControlZone, "INICIO");
    WalkAndReach(take, "CAMINAR_AGARRA_MANO", "mcGuiaAtrapaVukoObjeto");
    take.Hide("OCULTA_MANO_MECANICA_ROBOT", kHand, "ESTIRA_MANO");
    take.Gain("GANA_MANO_MECANICA_INV", kHandInv, "ESTIRA_MANO");
    take.Label("INFO_MANO_MECANICA_INV", kHandInv, "MANO_MECANICA", "ESTIRA_MANO");
    take.Face("ORIENTA_ESPALDA", "BACK", "ESTIRA_MANO");
    take.Decide("DECIDE_DERROTO_RUIN", {{"HAVE@DERROTO_RUIN", NoTask}, {"ELSE", "MUESTRA_AUX_PONE_MANO_ROBOT"}},
                "ORIENTA_ESPALDA");
    take.Show("MUESTRA_AUX_PONE_MANO_ROBOT", kMount, "");
}

// Back left to the play room, whose walk block then shows; while the robot dog assembles it is the
// escape: at once into the play room, the ways back closed behind the hero and the hunt on.
void DeclareLeftExit(RoomKit& room) {
    engine::Item* arrow = room.Add("mcFlechaIzquierda", kExit, "W", ItemLabel::Empty());
    if (!arrow) return;
    const std::string id = kExit;
    Sequence tap = room.OnTap(*arrow);
    tap.Decide("DECIDE_FLUJO_LIBRE",
               {{"HAVE@ACTIVO_FLUJO_LIBRE_1", "LUNCHER_ESCAPA"}, {"ELSE", "LUNCHER_SALIDA"}}, "START");

    tap.Launcher("LUNCHER_ESCAPA");
    tap.FreeFlowEnd("TERMINA_APRIETA_CONTROL_ROBOT", kDelay, kRelease, "LUNCHER_ESCAPA");
    tap.AddFlag("ADD_SALIO_EN_FLUJO_LIBRE_ROBOT", "SALIO_EN_FLUJO_LIBRE_ROBOT", "LUNCHER_ESCAPA");
    tap.AddFlag("ADD_HINT_SALE_ROBOT_RUIN", "HINT_SALE_ROBOT_RUIN", "ADD_SALIO_EN_FLUJO_LIBRE_ROBOT");
    tap.ChangeScene("A_CUARTO_JUEGO_NINOS_ESCAPA", "CUARTO_JUEGO_NINOS", "mcFlechaDerecha.mcTarget", "LEFT",
                    "LUNCHER_ESCAPA");
    tap.FreeInput("DESBLOQUEA_MOUSE", "A_CUARTO_JUEGO_NINOS_ESCAPA");
    tap.Hide("OCULTA_FLECHA_DERECHA_CUARTO_JUEGO_NINOS", "FLECHA_DERECHA_CUARTO_JUEGO_NINOS",
             "A_CUARTO_JUEGO_NINOS_ESCAPA");
    tap.Hide("OCULTA_FLECHA_IZQUIERDA_CUARTO_LOBBY_RUIN", "FLECHA_IZQUIERDA_CUARTO_LOBBY_RUIN",
             "A_CUARTO_JUEGO_NINOS_ESCAPA");
    tap.AddFlag("ADD_ACTIVA_TIMER_ROBOT", "ACTIVA_TIMER_ROBOT", "A_CUARTO_JUEGO_NINOS_ESCAPA");
    tap.AddFlag("ADD_ACTIVO_TIEMPO_1_ROBOT", "ACTIVO_TIEMPO_1_ROBOT", "A_CUARTO_JUEGO_NINOS_ESCAPA");
    // By now the play room is the current scene, so this is its walk block.
    tap.ShowWalkBlock("MUESTRA_BLOCK_WALK_ESCAPA", "A_CUARTO_JUEGO_NINOS_ESCAPA");

    tap.Launcher("LUNCHER_SALIDA");
    tap.WalkToTarget("CAMINAR_" + id, "LEFT", "LUNCHER_SALIDA");
    tap.ChangeScene("A_CUARTO_JUEGO_NINOS", "CUARTO_JUEGO_NINOS", "mcFlechaDerecha.mcTarget", "LEFT", "CAMINAR_" + id);
    tap.ShowWalkBlock("MUESTRA_BLOCK_WALK", "A_CUARTO_JUEGO_NINOS");
}

}  // namespace

const TextTable& SF_CuartoRobotTasks::Texts() {
    static const TextTable texts(kScene, {
        {"MANO_MECANICA", {"Una mano mecánica", "A mechanical hand", "Uma mão mecânica", "Une main mécanique",
                           "Eine mechanische Hand", "Una mano meccanica", "Механическая рука"}},
        {"MANO_EN_SOPORTE", {"La mano va en el soporte de encima de la mesa.", "The hand goes on the bracket above the bench.",
                             "A mão vai no suporte em cima da mesa.", "La main se fixe sur le support au-dessus de l'établi.",
                             "Die Hand gehört auf die Halterung über der Werkbank.",
                             "La mano va sul supporto sopra il banco.", "Руку надо закрепить на кронштейне над верстаком."}},
        {"GANCHO", {"Un gancho con cinta adhesiva", "A hook with adhesive tape", "Um gancho com fita adesiva",
                    "Un crochet avec du ruban adhésif", "Ein Haken mit Klebeband", "Un gancio con nastro adesivo",
                    "Крюк с клейкой лентой"}},
    });
    return texts;
}

void SF_CuartoRobotTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Open("mcVukoFennic")) return;
    DeclareAssembly(room);
    DeclareRelease(room);
    DeclareLosing(room);

    // The robot dog of the chase; it starts in the lobby.
    room.Character("mcRobotPerrito", kDog, false);
    room.Decor("mcPiezasRobot", kPieces);
    room.Decor("mcMostrador", "MOSTRADOR");
    room.Decor("mcManoMecanicaRobot", kHand);
    // The bench top is no place for the hand: the hero points at the bracket above it.
    if (engine::Item* bench = room.Decor("mcMesaRobot2", "MESA_ROBOT2"))
        room.On(*bench, kHandInv).Say("PANEL", "MANO_EN_SOPORTE", "START");
    DeclareMountPoint(room);
    DeclareControlZone(room);
    DeclareHookInHand(room);
    DeclareLyingHook(room);
    DeclareTakeBack(room);
    DeclareLeftExit(room);

    // At the start the hook lies there and the mount point is free; the rest of the puzzle waits.
    room.HideClips({"mcRobotPerrito", "mcManoMecanicaRobot", "mcAuxApretaControlMano", "mcAuxAgarraObjetoMano",
                    "mcAuxAgarraManoRobot"});
    room.Guides({"mcGuiaAtrapaVukoObjeto", "mcGuiaAtrapadoObjeto", "mcGuiaAgarraObjetoMano",
                 "mcGuiaApretaControlManoRobot", "mcGuiaInicioRobotPerrito"});

    room.Order("RULE_MESA_ROBOT1", {"MESA_ROBOT2", kExit, kDog, kPieces, kHook, kHand, "MOSTRADOR"});
}

}  // namespace rooms
