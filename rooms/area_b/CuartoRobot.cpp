#include <optional>
#include <string>

#include "engine/model/Item.h"
#include "engine/model/Task.h"
#include "rooms/area_b/AreaB.h"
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

// An item of the room with the empty label whose tap sequence opens with the entry "INICIO".
std::optional<Sequence> TapFromEntry(RoomKit& room, const std::string& clip, const std::string& id) {
    engine::Item* item = room.Add(clip, id, "W", std::string(""));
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
    release.Decide("DECIDE_SALIO",
                   {{"HAVE@SALIO_EN_FLUJO_LIBRE_ROBOT", "NADA"}, {"ELSE", "LUNCHER_PIERDE"}}, "BOTE_PIEZAS_FINAL");
    release.Launcher("LUNCHER_PIERDE");
    release.RestrictInput("BLOQUEA_TODO", InputRestriction::AllLocked(), "LUNCHER_PIERDE");
    release.AddFlag("ADD_PIERDE_ROBOT_2", "PIERDE_ROBOT_2", "LUNCHER_PIERDE");
    release.Delay("A_PIERDE", kDelay, kLose, "LUNCHER_PIERDE");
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
    press.Face("ORIENTA_DERECHA", "RIGHT", "APRETA_CONTROL")->StepFrames = 10;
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
    take.Decide("DECIDE_DERROTO_RUIN", {{"HAVE@DERROTO_RUIN", "NADA"}, {"ELSE", "MUESTRA_AUX_PONE_MANO_ROBOT"}},
                "ORIENTA_ESPALDA");
    take.Show("MUESTRA_AUX_PONE_MANO_ROBOT", kMount, "");
}

// Back left to the play room, whose walk block then shows; while the robot dog assembles it is the
// escape: at once into the play room, the ways back closed behind the hero and the hunt on.
void DeclareLeftExit(RoomKit& room) {
    engine::Item* arrow = room.Add("mcFlechaIzquierda", kExit, "W", std::string(""));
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
    // The catch and the restart of the whole chase; until they exist a loss ends play where it stands.
    room.DelaySequence("_PIERDE");

    // The robot dog of the chase; it starts in the lobby.
    room.Character("mcRobotPerrito", kDog, false);
    room.Decor("mcPiezasRobot", kPieces);
    room.Decor("mcMostrador", "MOSTRADOR");
    room.Decor("mcManoMecanicaRobot", kHand);
    room.Decor("mcMesaRobot2", "MESA_ROBOT2");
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
