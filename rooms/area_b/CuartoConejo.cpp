#include <string>

#include "engine/model/Item.h"
#include "rooms/area_b/AreaB.h"
#include "rooms/toolkit/RabbitSnare.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_CONEJO";
const char* const kDelay = "DELAY_CUARTO_CONEJO";
const char* const kExit = "FLECHA_IZQUIERDA_CUARTO_CONEJO";
const char* const kComputer = "COMPUTADORA_CONEJO";
const char* const kSkate = "SKATE_CONEJO";
const char* const kCable = "CABLE_CONEJO";
const char* const kConnect = "DELAY_CUARTO_CONEJO_CONECTA_CABLE";
const char* const kOutlet = "AUX_ENCHUFA_PARED";
const char* const kRabbit = "CONEJO";
const char* const kDog = "ROBOT_PERRITO_CUARTO_CONEJO";
const char* const kDogClip = "mcRobotPerrito";
const char* const kDogMask = "mcMaskEntraRobotConejo";

// One piece of the snare laid on the floor: what the hero spends, where he crouches and what shows.
struct Placement {
    const char* Suffix;      // of the delay sequence
    const char* Flag;
    const char* DropSpot;
    const char* Held;        // the inventory item spent
    const char* Guide;
    const char* Facing;
    const char* Laid;        // the room item shown
    const char* Hint;
    const char* OtherFlag;   // the other piece, which makes this one the second
};

const Placement kSkatePlacement = {"_PONE_SKATE", "PUSO_SKATE_ROBOT", "AUX_PONE_SKATE", "SKATE_INV", "mcGuiaPoneSkate",
                                   "LEFT", kSkate, "HINT_PONE_SKATE_RUIN", "PUSO_CABLE_CONEJO"};
const Placement kCablePlacement = {"_PONE_CABLE", "PUSO_CABLE_CONEJO", "AUX_PONE_CABLE", "CABLE_CONEJO_INV",
                                   "mcGuiaAtrapadoConejo", "RIGHT", kCable, "HINT_PONE_CONECTORES_RUIN",
                                   "PUSO_SKATE_ROBOT"};

// The hero walks over, crouches and lays the piece; the second piece laid queues the connection.
void DeclarePlacement(Sequence seq, const Placement& p) {
    const std::string held = p.Held;
    seq.Launcher("INICIO", "START");
    seq.AddFlag(std::string("ADD_") + p.Flag, p.Flag, "INICIO");
    seq.Hide(std::string("OCULTA_") + p.DropSpot, p.DropSpot, "INICIO");
    seq.Drop("PIERDE_" + held, held, "INICIO");
    seq.WalkTo("CAMINAR" + std::string(p.Suffix), p.Guide, p.Facing, "INICIO");
    seq.Pose("AGACHA", "CURRENT_CHARACTER", "AgachaPerfil", 10, "CAMINAR" + std::string(p.Suffix));
    seq.Show(std::string("MUESTRA_") + p.Laid, p.Laid, "AGACHA");
    seq.Face("ORIENTA", p.Facing, "AGACHA");
    seq.AddFlag(std::string("ADD_") + p.Hint, p.Hint, "ORIENTA");
    seq.Decide(std::string("DECIDE_") + p.OtherFlag,
               {{std::string("HAVE@") + p.OtherFlag, "A_CONECTA_CABLE"}, {"ELSE", NoTask}}, "ORIENTA");
    seq.Delay("A_CONECTA_CABLE", kDelay, kConnect, "");
}

// The hero fixes the cable's connectors on the skateboard in four moves.
void DeclareConnection(Sequence seq) {
    seq.Launcher("INICIO", "START");
    seq.AddFlag("ADD_CONECTO_CABLE_CONEJO", "CONECTO_CABLE_CONEJO", "INICIO");
    seq.WalkTo("CAMINAR_CONECTA_CABLE", "mcGuiaConectaCablesSkate", "RIGHT", "INICIO");
    seq.PlaySync("CONECTA_SKATE1", "CURRENT_CHARACTER", "ConectaSkate1", "CAMINAR_CONECTA_CABLE");
    seq.Pose("SKATE_CON_GANCHO1", kSkate, "ConGancho1", 0, "CONECTA_SKATE1");
    seq.PlaySync("CONECTA_SKATE2", "CURRENT_CHARACTER", "ConectaSkate2", "CONECTA_SKATE1");
    seq.MoveTo("MUEVE_VUKO_FENNIC", "CURRENT_CHARACTER", "mcGuiaConectaCablesSkate2", "CONECTA_SKATE2");
    seq.PlaySync("CONECTA_SKATE3", "CURRENT_CHARACTER", "ConectaSkate3", "MUEVE_VUKO_FENNIC");
    seq.Pose("SKATE_CON_GANCHO2", kSkate, "ConGancho2", 0, "CONECTA_SKATE3");
    seq.PlaySync("CONECTA_SKATE4", "CURRENT_CHARACTER", "ConectaSkate4", "CONECTA_SKATE3");
    seq.Pose("CABLE_CONECTADO", kCable, "Conectado", 0, "CONECTA_SKATE4");
    seq.Face("ORIENTA_DERECHA", "RIGHT", "CONECTA_SKATE4");
}

// The computer lights up with its last frame `lit`, to the teleport's sound; then the hero steps up
// and the rabbit comes out.
void LightUp(Sequence& seq, const std::string& lit, const std::string& previous) {
    seq.Sound("SONIDO_TELETRANSPORTA", "laser_teletransporta_teleport", previous).KeepsOtherSounds();
    seq.Pose("COMPUTADORA_" + lit, kComputer, lit, 0, previous);
    seq.Delay("A_CAMINA_ATRAPADO", kDelay, "DELAY_CUARTO_CONEJO_CAMINA_ATRAPADO", "COMPUTADORA_" + lit);
}

// The battery goes into the computer; the chase's clock is disarmed at once.
void DeclareBattery(Sequence seq) {
    seq.Launcher("INICIO", "START");
    seq.AddFlag("ADD_DESACTIVA_TIMER_ROBOT", "DESACTIVA_TIMER_ROBOT", "INICIO");
    seq.Hide("OCULTA_AUX_PONE_BATERIA", "AUX_PONE_BATERIA", "INICIO");
    seq.Drop("PIERDE_BATERIA_CONEJO_INV", "BATERIA_CONEJO_INV", "INICIO");
    seq.WalkTo("CAMINAR_PONE_BATERIA", "mcGuiaEnchufaBateria", "RIGHT", "INICIO");
    seq.AddFlag("ADD_PUSO_BATERIA_CONEJO", "PUSO_BATERIA_CONEJO", "CAMINAR_PONE_BATERIA");
    seq.PlaySync("ENCHUFA_BATERIA_COMPU", "CURRENT_CHARACTER", "EnchufaBateriaCompu", "CAMINAR_PONE_BATERIA");
    seq.Pose("COMPUTADORA_SIN_CABLE", kComputer, "SinCable", 0, "ENCHUFA_BATERIA_COMPU");
    seq.Pose("ENCHUFA_BATERIA_COMPU2", "CURRENT_CHARACTER", "EnchufaBateriaCompu2", 10, "ENCHUFA_BATERIA_COMPU");
    seq.Pose("COMPUTADORA_ENCHUFADO_BATERIA", kComputer, "EnchufadoBateria", 0, "ENCHUFA_BATERIA_COMPU2");
    seq.PlaySync("ENCHUFA_BATERIA_COMPU3", "CURRENT_CHARACTER", "EnchufaBateriaCompu3", "ENCHUFA_BATERIA_COMPU2");
    seq.Face("ORIENTA_DERECHA", "RIGHT", "ENCHUFA_BATERIA_COMPU3");
    LightUp(seq, "Prendida2", "ENCHUFA_BATERIA_COMPU3");
}

// The computer's plug goes into the wall outlet; the chase's clock is disarmed at once.
void DeclareWallPlug(Sequence seq) {
    seq.Launcher("INICIO", "START");
    seq.AddFlag("ADD_DESACTIVA_TIMER_ROBOT", "DESACTIVA_TIMER_ROBOT", "INICIO");
    seq.AddFlag("ADD_ENCHUFO_COMPUTADORA_PARED", "ENCHUFO_COMPUTADORA_PARED", "INICIO");
    seq.Hide("OCULTA_AUX_ENCHUFA_PARED", kOutlet, "INICIO");
    seq.WalkTo("CAMINAR_ENCHUFA_COMPUTADORA", "mcGuiaEnchufaCompu", "RIGHT", "INICIO");
    seq.PlaySync("ENCHUFA_COMPUTADORA", "CURRENT_CHARACTER", "EnchufaComputadora", "CAMINAR_ENCHUFA_COMPUTADORA");
    seq.Pose("COMPUTADORA_SIN_CABLE", kComputer, "SinCable", 0, "ENCHUFA_COMPUTADORA");
    seq.PlaySync("ENCHUFA_COMPUTADORA2", "CURRENT_CHARACTER", "EnchufaComputadora2", "ENCHUFA_COMPUTADORA");
    seq.Pose("COMPUTADORA_ENCHUFADA", kComputer, "Enchufada", 0, "ENCHUFA_COMPUTADORA2");
    seq.Face("ORIENTA_DERECHA", "RIGHT", "ENCHUFA_COMPUTADORA2");
    LightUp(seq, "Prendida", "ORIENTA_DERECHA");
}

// The wall outlet: with the cable in it the hero only remarks so; else he plugs the computer in.
void DeclareOutlet(RoomKit& room) {
    engine::Item* outlet = room.Add("mcAuxEnchufaPared", kOutlet, "W", ItemLabel::Empty());
    if (!outlet) return;
    Sequence tap = room.OnTap(*outlet);
    tap.Decide("DECIDE_PUSO_CABLE_CONEJO",
               {{"HAVE@PUSO_CABLE_CONEJO", "ENCHUFE_OCUPADO"}, {"ELSE", "A_ENCHUFA_COMPUTADORA"}}, "START");
    tap.Say("ENCHUFE_OCUPADO", "ENCHUFE_OCUPADO", "");
    tap.Delay("A_ENCHUFA_COMPUTADORA", kDelay, "DELAY_CUARTO_CONEJO_ENCHUFA_COMPUTADORA", "");
}

// The exit closes, the hero steps before the lit computer, scared, and the rabbit jumps out of it;
// its speech and what follows run in the background.
void DeclareRabbitOut(Sequence seq) {
    seq.Launcher("INICIO", "START");
    seq.Hide("OCULTA_FLECHA_IZQUIERDA", kExit, "INICIO");
    seq.WalkTo("CAMINAR_ATRAPADO", "mcGuiaAtrapadoConejo", "RIGHT", "INICIO");
    seq.Expression("ASUSTADO", "CURRENT_CHARACTER", "Asustado", "CAMINAR_ATRAPADO");
    seq.Show("MUESTRA_CONEJO", kRabbit, "CAMINAR_ATRAPADO");
    seq.PlaySync("CONEJO_SALE", kRabbit, "Sale", "CAMINAR_ATRAPADO");
    seq.FreeFlowStart("A_PANEL_SALE", kDelay, "DELAY_CUARTO_CONEJO_PANEL_SALE", "CONEJO_SALE");
}

// The rabbit takes the hero: it holds him `frames` frames once caught under the tag `tag`.
void HoldHero(Sequence& seq, const std::string& tag, const std::string& previous) {
    seq.Hide("OCULTA_VUKO_" + tag, "CURRENT_CHARACTER", previous);
    seq.Pose("ATRAPA_VUKO2_" + tag, kRabbit, "AtrapaVuko2", 10, previous);
}

// The robot dog rides the unpowered skateboard, is shot off it and pushed aside by the rabbit, who
// closes its speech and takes the hero.
void DeclarePushed(Sequence& seq) {
    const std::string in = "LUNCHER_EMPUJA";
    seq.Launcher(in, "EMPUJA");
    seq.AddFlag("ADD_CONEJO_EMPUJO_ROBOT", "CONEJO_EMPUJO_ROBOT", in);
    seq.Show("MUESTRA_ROBOT_PERRITO_EMPUJA", kDog, in);
    seq.MoveTo("MUEVE_ROBOT_PERRITO_SKATE", kDog, "mcGuiaSubeSkate", in);
    seq.Hide("OCULTA_SKATE", kSkate, in);
    seq.MaskStart("MASCARA_ROBOT_PERRITO_EMPUJA", kDogClip, kDogMask, in);
    seq.PlaySync("SUBE_SKATE", kDog, "SubeSkate", in);
    seq.PlaySync("SALE_DISPARADO", kDog, "SaleDisparado", "SUBE_SKATE");
    seq.Hide("OCULTA_ROBOT_PERRITO", kDog, "SALE_DISPARADO");
    seq.PlaySync("CONEJO_EMPUJA_ROBOT", kRabbit, "SaleEmpujaRobot", "SALE_DISPARADO");
    seq.Step("CIERRA_PANEL_CONEJO", "PANEL", "CANCEL_FREE", "", "CONEJO_EMPUJA_ROBOT");
    seq.PlaySync("CONEJO_EMPUJA_ROBOT2", kRabbit, "SaleEmpujaRobot2", "CONEJO_EMPUJA_ROBOT");
    seq.Show("MUESTRA_SKATE_CHOCA", kSkate, "CONEJO_EMPUJA_ROBOT2");
    seq.Pose("SKATE_CHOCA", kSkate, "Choca", 0, "CONEJO_EMPUJA_ROBOT2");
    HoldHero(seq, "EMPUJA", "CONEJO_EMPUJA_ROBOT2");
}

// The robot dog comes in at the cracked wall and watches the rabbit take the hero.
void DeclareWatched(Sequence& seq) {
    const std::string in = "LUNCHER_MIRA";
    seq.Launcher(in);
    seq.AddFlag("ADD_ROBOT_MIRO", "ROBOT_MIRO", in);
    seq.Face("ORIENTA_ROBOT_PERRITO", "RIGHT", in, kDog);
    seq.Show("MUESTRA_ROBOT_PERRITO_MIRA", kDog, in);
    seq.MoveTo("MUEVE_ROBOT_PERRITO_MIRA", kDog, "mcGuiaEntraRobotConejo", in);
    seq.MaskStart("MASCARA_ROBOT_PERRITO_MIRA", kDogClip, kDogMask, in);
    seq.WalkTo("CAMINAR_ROBOT_PERRITO", "mcGuiaEntraRobotConejo2", "RIGHT", in, kDogClip);
    seq.PlaySync("ATRAPA_VUKO_MIRA", kRabbit, "AtrapaVuko", in);
    HoldHero(seq, "MIRA", "ATRAPA_VUKO_MIRA");
}

// No chase: the rabbit takes the hero on its own.
void DeclareAlone(Sequence& seq) {
    const std::string in = "LUNCHER_SOLO";
    seq.Launcher(in);
    seq.AddFlag("ADD_CONEJO_ATRAPO_VUKO", "CONEJO_ATRAPO_VUKO", in);
    seq.PlaySync("ATRAPA_VUKO_SOLO", kRabbit, "AtrapaVuko", in);
    HoldHero(seq, "SOLO", "ATRAPA_VUKO_SOLO");
}

// The release, in the background: no input at all, the rabbit's speech that no tap closes, and what
// the chase and the snare make of it. A capture waits for the speech; the hero is taken once.
void DeclareRelease(Sequence seq) {
    seq.Launcher("INICIO", "START");
    seq.RestrictInput("BLOQUEA_TODO", InputRestriction::AllLocked(), "INICIO");
    seq.Say("HABLA_CONEJO", "ENCIERRO", "INICIO", kRabbit).WiderBy(200).NotSkippable();
    seq.Decide("DECIDE_SUBE_SKATE",
               {{"HAVE@PUSO_SKATE_ROBOT;HAVE@ACTIVO_TIEMPO_1_ROBOT", "DECIDE_CABLE"}, {"ELSE", "SIN_SKATE"}}, "INICIO");
    seq.Decide("DECIDE_CABLE", {{"HAVE@PUSO_CABLE_CONEJO", "GANA"}, {"ELSE", "EMPUJA"}}, "");
    seq.Dummy("SIN_SKATE", "");
    seq.Dummy("GANA", "");
    seq.Delay("A_GANA", kDelay, "DELAY_CUARTO_CONEJO_GANA", "GANA");
    seq.Dummy("EMPUJA", "");
    DeclarePushed(seq);

    // Markers, not launchers: a launcher would start what follows it whatever else that waits for.
    TaskRef join = seq.Dummy("UNE_CAPTURA", "");
    for (const char* end : {"SIN_SKATE", "ATRAPA_VUKO2_EMPUJA"}) join.OrAfter(end);
    seq.Dummy("TERMINA_HABLA", "UNE_CAPTURA").AlsoAfter("HABLA_CONEJO");
    seq.Decide("DECIDE_CAPTURA",
               {{"HAVE@ACTIVO_TIEMPO_1_ROBOT;HAVE@PUSO_SKATE_ROBOT", NoTask},
                {"HAVE@ACTIVO_TIEMPO_1_ROBOT", "LUNCHER_MIRA"},
                {"ELSE", "LUNCHER_SOLO"}},
               "TERMINA_HABLA");
    DeclareWatched(seq);
    DeclareAlone(seq);

    seq.JoinAny("LUNCHER_JALA_VUKO", {"ATRAPA_VUKO2_EMPUJA", "ATRAPA_VUKO2_MIRA", "ATRAPA_VUKO2_SOLO"});
    seq.PlaySync("JALA_VUKO", kRabbit, "JalaVuko", "LUNCHER_JALA_VUKO");
    seq.Hide("OCULTA_CONEJO", kRabbit, "JALA_VUKO");
    seq.Delay("A_PIERDE", kDelay, "DELAY_CUARTO_CONEJO_PIERDE", "OCULTA_CONEJO");
}

// Out of time here: the hero steps where the robot dog will find him, or only turns to it, and the
// dog comes in at the cracked wall; the robot room's lose sequence plays the rest.
void DeclareDogEntry(Sequence seq) {
    seq.Decide("DECIDE_TERRENO",
               {{"HIT_CHAR@mcTerrenoArribaConejo", "CAMINAR_ATRAPADO_ARRIBA"},
                {"HIT_CHAR@mcTerrenoCostadoConejo", "DECIDE_CONECTO_CABLE"},
                {"ELSE", "DECIDE_TRAMPA"}},
               "START");
    seq.Decide("DECIDE_CONECTO_CABLE",
               {{"HAVE@CONECTO_CABLE_CONEJO", "CAMINAR_ATRAPADO_COSTADO"}, {"ELSE", "CAMINAR_ATRAPADO_COSTADO3"}}, "");
    seq.Decide("DECIDE_TRAMPA",
               {{"HAVE@PUSO_SKATE_ROBOT;HAVE@PUSO_CABLE_CONEJO", "CAMINAR_ATRAPADO"}, {"ELSE", "ORIENTA_IZQUIERDA"}},
               "");
    seq.WalkTo("CAMINAR_ATRAPADO_ARRIBA", "mcGuiaAtrapadoConejoTimer2", "LEFT", "");
    seq.WalkTo("CAMINAR_ATRAPADO_COSTADO", "mcGuiaAtrapadoConejoTimer", "LEFT", "");
    seq.WalkTo("CAMINAR_ATRAPADO_COSTADO3", "mcGuiaAtrapadoConejoTimer3", "LEFT", "");
    seq.WalkTo("CAMINAR_ATRAPADO", "mcGuiaAtrapadoConejoTimer", "LEFT", "");
    seq.Face("ORIENTA_IZQUIERDA", "LEFT", "");
    const std::string in = "LUNCHER_ENTRA_ROBOT";
    seq.JoinAny(in, {"CAMINAR_ATRAPADO_ARRIBA", "CAMINAR_ATRAPADO_COSTADO", "CAMINAR_ATRAPADO_COSTADO3",
                     "CAMINAR_ATRAPADO", "ORIENTA_IZQUIERDA"});
    seq.Show("MUESTRA_ROBOT_PERRITO", kDog, in);
    seq.MoveTo("MUEVE_ROBOT_PERRITO", kDog, "mcGuiaEntraRobotConejo", in);
    seq.MaskStart("MASCARA_ROBOT_PERRITO", kDogClip, kDogMask, in);
    seq.Delay("A_PIERDE_ROBOT", "DELAY_CUARTO_ROBOT", "DELAY_CUARTO_ROBOT_PIERDE", in);
}

// The robot room as the chase found it: the robot dog back in its heap, the hero at the hand's control,
// the hook lying again and the hand ready for its control.
void ResetRobotRoom(Sequence& lose, const std::string& previous) {
    const std::string dog = "ROBOT_PERRITO_CUARTO_ROBOT";
    const std::string hero = "VUKO_FENNIC_CUARTO_ROBOT";
    const std::string room = "CUARTO_ROBOT";
    lose.Decide("DECIDE_CUARTO_ROBOT", {{"HAVE@ACTIVO_TIEMPO_1_ROBOT", "LUNCHER_CUARTO_ROBOT"}, {"ELSE", NoTask}},
                previous);
    const std::string in = "LUNCHER_CUARTO_ROBOT";
    lose.Launcher(in);
    lose.MoveTo("MUEVE_ROBOT_PERRITO_INICIO", dog, "mcGuiaInicioRobotPerrito", in, room);
    lose.Face("ORIENTA_ROBOT_PERRITO_INICIO", "RIGHT", in, dog);
    lose.Hide("OCULTA_ROBOT_PERRITO_INICIO", dog, in);
    lose.Show("MUESTRA_VUKO_CUARTO_ROBOT", hero, in);
    lose.MoveTo("MUEVE_VUKO_CUARTO_ROBOT", hero, "mcGuiaApretaControlManoRobot", in, room);
    lose.Face("ORIENTA_VUKO_DERECHA", "RIGHT", in);
    for (const char* item : {"FLECHA_IZQUIERDA_CUARTO_ROBOT", "GANCHO_ARLEQUIN_INV", "AUX_APRETA_CONTROL_MANO",
                             "AUX_AGARRA_MANO_ROBOT"})
        lose.Show(std::string("MUESTRA_") + item, item, in);
    lose.DropFlag("DROP_AGARRO_OBJETO_ROBOT", "AGARRO_OBJETO_ROBOT", in);
    lose.DropFlag("DROP_APRETO_CONTROL_MANO_ROBOT", "APRETO_CONTROL_MANO_ROBOT", in);
    lose.Pose("PIEZAS_NORMAL", "PIEZAS_ROBOT", "Normal", 0, in);
    lose.Pose("MANO_NORMAL", "MANO_MECANICA_ROBOT", "Normal", 0, in);
}

// Caught by the rabbit: after a pause the popup of the way it happened, and behind it the room back
// on its feet, the power source returned, the snare as laid, the chase undone and the exits open.
// Every decision reads the flags before the drops declared last clear them.
void DeclareLosing(Sequence lose) {
    lose.Decide("DECIDE_ATRAPADO",
                {{"HAVE@CONEJO_EMPUJO_ROBOT", "LUNCHER_PIERDE"},
                 {"HAVE@ROBOT_MIRO", "LUNCHER_PIERDE"},
                 {"HAVE@CONEJO_ATRAPO_VUKO", "LUNCHER_PIERDE"},
                 {"ELSE", NoTask}},
                "START");
    lose.Launcher("LUNCHER_PIERDE");
    const std::string reset = "ESPERA_PERDISTE";
    lose.Dummy(reset, "LUNCHER_PIERDE", 20);

    lose.Decide("DECIDE_PERDISTE",
                {{"HAVE@CONEJO_EMPUJO_ROBOT", "PERDISTE_1"},
                 {"HAVE@ROBOT_MIRO", "PERDISTE_2"},
                 {"HAVE@CONEJO_ATRAPO_VUKO", "PERDISTE_3"},
                 {"ELSE", NoTask}},
                reset);
    lose.LoseScreens("PERDISTE_", {"Conejo1", "Conejo2", "Conejo3"}, "REANUDA_MUSICA");

    ResetRobotRoom(lose, reset);

    lose.Decide("DECIDE_CUARTO_CONEJO",
                {{std::string("IN_SCENE@") + kScene, "LUNCHER_CUARTO_CONEJO"}, {"ELSE", NoTask}}, reset);
    const std::string here = "LUNCHER_CUARTO_CONEJO";
    lose.Launcher(here);
    lose.Show("MUESTRA_VUKO", "CURRENT_CHARACTER", here);
    lose.MoveTo("MUEVE_VUKO", "CURRENT_CHARACTER", "mcGuiaAtrapadoConejoTimer", here, kScene);
    lose.MoveTo("MUEVE_ROBOT_PERRITO", kDog, "mcGuiaEntraRobotConejo", here);
    lose.Face("ORIENTA_ROBOT_PERRITO", "RIGHT", here, kDog);
    lose.Hide("OCULTA_ROBOT_PERRITO", kDog, here);
    lose.ShowWalkBlock("MUESTRA_BLOCK_WALK", here);

    // The power comes back out of the computer, which goes dark with the rabbit inside.
    lose.Decide("DECIDE_COMPUTADORA",
                {{"HAVE@ENCHUFO_COMPUTADORA_PARED", "LUNCHER_DESENCHUFA"},
                 {"HAVE@PUSO_BATERIA_CONEJO", "LUNCHER_DEVUELVE_BATERIA"},
                 {"ELSE", NoTask}},
                reset);
    lose.Launcher("LUNCHER_DESENCHUFA");
    lose.DropFlag("DROP_ENCHUFO_COMPUTADORA_PARED", "ENCHUFO_COMPUTADORA_PARED", "LUNCHER_DESENCHUFA");
    lose.Show("MUESTRA_ENCHUFE_LIBRE", kOutlet, "LUNCHER_DESENCHUFA");
    lose.Launcher("LUNCHER_DEVUELVE_BATERIA");
    lose.DropFlag("DROP_PUSO_BATERIA_CONEJO", "PUSO_BATERIA_CONEJO", "LUNCHER_DEVUELVE_BATERIA");
    lose.Show("MUESTRA_AUX_PONE_BATERIA", "AUX_PONE_BATERIA", "LUNCHER_DEVUELVE_BATERIA");
    lose.Gain("GANA_BATERIA_CONEJO_INV", "BATERIA_CONEJO_INV", "LUNCHER_DEVUELVE_BATERIA");
    lose.JoinAny("LUNCHER_APAGA", {"MUESTRA_ENCHUFE_LIBRE", "GANA_BATERIA_CONEJO_INV"});
    lose.Pose("CONEJO_NORMAL", kRabbit, "Normal", 0, "LUNCHER_APAGA");
    lose.Hide("OCULTA_CONEJO", kRabbit, "LUNCHER_APAGA");
    lose.Pose("COMPUTADORA_NORMAL", kComputer, "Normal", 0, "LUNCHER_APAGA");

    LeaveRabbitSnareAsBuilt(lose, reset);

    lose.Pose("MANO_NORMAL_REINICIO", "MANO_MECANICA_ROBOT", "Normal", 0, reset);
    lose.Show("MUESTRA_GANCHO_REINICIO", "GANCHO_ARLEQUIN_INV", reset);
    for (const char* exit : {"FLECHA_DERECHA_CUARTO_JUEGO_NINOS", "FLECHA_ABAJO_CUARTO_JUEGO_NINOS",
                             "FLECHA_IZQUIERDA_CUARTO_LOBBY_RUIN", "FLECHA_ARRIBA_CUARTO_LOBBY_RUIN",
                             "FLECHA_DERECHA_CUARTO_LOBBY_RUIN", kExit})
        lose.Show(std::string("MUESTRA_") + exit, exit, reset);
    lose.FreeInput("DESBLOQUEA_MOUSE", reset);
    lose.Expression("NORMAL", "CURRENT_CHARACTER", "Normal", reset);

    for (const char* flag : {"ACTIVO_FLUJO_LIBRE_1", "ACTIVO_TIEMPO_1_ROBOT", "SALIO_EN_FLUJO_LIBRE_ROBOT",
                             "CONEJO_ATRAPO_VUKO", "ROBOT_MIRO", "CONEJO_EMPUJO_ROBOT"})
        lose.DropFlag(std::string("DROP_") + flag, flag, reset);
}

// The chase won: the robot dog rides the live skateboard and burns out, the rabbit with it; the robot
// room keeps the hook in the hand's claw, the ruin's ways open again and the snare fades away.
void DeclareVictory(Sequence win) {
    const std::string in = "LUNCHER_GANA";
    win.Launcher(in, "START");
    win.AddFlag("ADD_DERROTO_RUIN", "DERROTO_RUIN", in);
    win.Hide("OCULTA_AUX_ENCHUFA_PARED", kOutlet, in);
    win.Show("MUESTRA_ROBOT_PERRITO", kDog, in);
    win.MoveTo("MUEVE_ROBOT_PERRITO_SKATE", kDog, "mcGuiaSubeSkate", in);
    win.Hide("OCULTA_SKATE", kSkate, in);
    win.MaskStart("MASCARA_ROBOT_PERRITO", kDogClip, kDogMask, in);
    win.PlaySync("SUBE_SKATE", kDog, "SubeSkate", in);
    win.Hide("OCULTA_CABLE", kCable, "SUBE_SKATE");
    win.PlaySync("ELECTROCUTA_SKATE", kDog, "ElectrocutaSkate", "SUBE_SKATE");
    win.Hide("OCULTA_ROBOT_PERRITO", kDog, "ELECTROCUTA_SKATE");
    win.Step("CIERRA_PANEL_CONEJO", "PANEL", "CANCEL_FREE", "", "ELECTROCUTA_SKATE");
    win.PlaySync("SALE_ELECTROCUTA", kRabbit, "SaleElectrocuta", "ELECTROCUTA_SKATE");

    const std::string end = "SALE_ELECTROCUTA";
    win.Hide("OCULTA_CONEJO", kRabbit, end);
    win.Pose("CONEJO_NORMAL", kRabbit, "Normal", 0, end);
    win.Expression("NORMAL", "CURRENT_CHARACTER", "Normal", end);
    win.Show("MUESTRA_SKATE", kSkate, end);
    win.Pose("SKATE_ROBOT_DESTRUIDO", kSkate, "RobotDestruido", 0, end);
    win.Show("MUESTRA_CABLE", kCable, end);
    win.Pose("CABLE_FINAL", kCable, "Final", 0, end);
    win.MaskEnd("QUITA_MASCARA", kDogClip, end);
    for (const char* flag : {"ACTIVO_TIEMPO_1_ROBOT", "SALIO_EN_FLUJO_LIBRE_ROBOT", "ACTIVO_FLUJO_LIBRE_1"})
        win.DropFlag(std::string("DROP_") + flag, flag, end);
    for (const char* exit : {kExit, "FLECHA_IZQUIERDA_CUARTO_LOBBY_RUIN", "FLECHA_ARRIBA_CUARTO_LOBBY_RUIN",
                             "FLECHA_DERECHA_CUARTO_JUEGO_NINOS"})
        win.Show(std::string("MUESTRA_") + exit, exit, end);
    win.FreeInput("DESBLOQUEA_MOUSE", end);
    win.Face("ORIENTA_ROBOT_PERRITO", "RIGHT", end, kDog);
    win.Pose("PIEZAS_FINAL", "PIEZAS_ROBOT", "BotePiezasFinal1", 0, end);
    win.Show("MUESTRA_AUX_AGARRA_OBJETO_MANO", "AUX_AGARRA_OBJETO_MANO", end);
    win.Pose("MANO_AGARRA_OBJETO", "MANO_MECANICA_ROBOT", "AgarraObjeto2", 0, end);
    win.Hide("OCULTA_GANCHO", "GANCHO_ARLEQUIN_INV", end);
    win.Fade("DESVANECE_CABLE", kCable, 100, 0, 10, end);
    win.Fade("DESVANECE_SKATE", kSkate, 100, 0, 10, end);
    win.Sound("SONIDO_TRANSFORMA", "laser_transforma_transforms", end).KeepsOtherSounds();
    win.Hide("OCULTA_CABLE_FINAL", kCable, "DESVANECE_CABLE");
    win.Hide("OCULTA_SKATE_FINAL", kSkate, "DESVANECE_SKATE");

    win.JoinAny("LUNCHER_VENCE", {"OCULTA_CABLE_FINAL", "OCULTA_SKATE_FINAL"});
    win.Say("VENCE_ROBOTS", "VENCE_ROBOTS", "LUNCHER_VENCE");
    win.AddFlag("ADD_HINT_PONE_BATERIA_RUIN", "HINT_PONE_BATERIA_RUIN", "VENCE_ROBOTS");
    win.FreeFlowEnd("TERMINA_PANEL_SALE", kDelay, "DELAY_CUARTO_CONEJO_PANEL_SALE", "VENCE_ROBOTS");
}

// A drop spot whose one sequence, for its own inventory item, queues the room's sequence that does
// the walking.
void DeclareDropSpot(RoomKit& room, const char* clip, const char* id, const char* held, const std::string& suffix) {
    engine::Item* spot = room.Decor(clip, id);
    if (!spot) return;
    Sequence drop = room.On(*spot, held);
    drop.Delay("A" + suffix, kDelay, kDelay + suffix, "START");
}

// Back to the lobby; once the ruin is won the computer is left on its battery as the room changes.
void DeclareExit(RoomKit& room) {
    engine::Item* arrow = room.Add("mcFlechaIzquierda", kExit, "W", ItemLabel::Empty());
    if (!arrow) return;
    const std::string id = kExit;
    Sequence tap = room.OnTap(*arrow);
    tap.WalkToTarget("CAMINAR_" + id, "LEFT", "START");
    tap.Decide("DECIDE_DERROTO_RUIN", {{"HAVE@DERROTO_RUIN", "LUNCHER_DERROTO_RUIN"}, {"ELSE", "LUNCHER_SALIDA"}},
               "CAMINAR_" + id);
    tap.Launcher("LUNCHER_DERROTO_RUIN");
    tap.Pose("COMPUTADORA_ENCHUFADO_BATERIA", kComputer, "EnchufadoBateria", 0, "LUNCHER_DERROTO_RUIN");
    tap.ChangeScene("A_CUARTO_LOBBY_RUIN_DERROTO", "CUARTO_LOBBY_RUIN", "mcFlechaDerecha.mcTarget", "LEFT",
                    "LUNCHER_DERROTO_RUIN");
    tap.Launcher("LUNCHER_SALIDA");
    tap.ChangeScene("A_CUARTO_LOBBY_RUIN", "CUARTO_LOBBY_RUIN", "mcFlechaDerecha.mcTarget", "LEFT", "LUNCHER_SALIDA");
}

}  // namespace

const TextTable& SF_CuartoConejoTasks::Texts() {
    static const TextTable texts(kScene, {
        {"ENCHUFE_OCUPADO", {"El enchufe ya está ocupado con el cable.", "The outlet is already taken by the cable.",
                             "A tomada já está ocupada pelo cabo.", "La prise est déjà prise par le câble.",
                             "Die Steckdose ist schon vom Kabel belegt.", "La presa è già occupata dal cavo.",
                             "Розетка уже занята кабелем."}},
        {"VENCE_ROBOTS",
         {"¡Sí! ¡Vencí a los robots malvados!", "Yes! I beat the evil robots!", "Sim! Venci os robôs malvados!",
          "Oui ! J'ai vaincu les robots maléfiques !", "Ja! Ich habe die bösen Roboter besiegt!",
          "Sì! Ho sconfitto i robot malvagi!", "Да! Я победил злых роботов!"}},
        {"ENCIERRO",
         {"¡Vuko! Gracias por encender el sistema. Tengo órdenes de encerrarte en mi mundo virtual para siempre.",
          "Vuko! Thank you for switching the system on. I have orders to lock you up in my virtual world forever.",
          "Vuko! Obrigado por ligar o sistema. Tenho ordens de te prender no meu mundo virtual para sempre.",
          "Vuko ! Merci d'avoir allumé le système. J'ai l'ordre de t'enfermer pour toujours dans mon monde virtuel.",
          "Vuko! Danke, dass du das System eingeschaltet hast. Ich habe Befehl, dich für immer in meiner "
          "virtuellen Welt einzusperren.",
          "Vuko! Grazie per aver acceso il sistema. Ho l'ordine di rinchiuderti per sempre nel mio mondo virtuale.",
          "Вуко! Спасибо, что включил систему. Мне приказано навсегда запереть тебя в моём виртуальном мире."}},
    });
    return texts;
}

void SF_CuartoConejoTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Open("mcVukoFennic")) return;
    DeclarePlacement(room.DelaySequence("_PONE_SKATE"), kSkatePlacement);
    DeclarePlacement(room.DelaySequence("_PONE_CABLE"), kCablePlacement);
    DeclareConnection(room.DelaySequence("_CONECTA_CABLE"));
    DeclareBattery(room.DelaySequence("_PONE_BATERIA"));
    DeclareWallPlug(room.DelaySequence("_ENCHUFA_COMPUTADORA"));
    DeclareRabbitOut(room.DelaySequence("_CAMINA_ATRAPADO"));
    DeclareRelease(room.DelaySequence("_PANEL_SALE"));
    DeclareDogEntry(room.DelaySequence("_ENTRA"));
    DeclareLosing(room.DelaySequence("_PIERDE"));
    DeclareVictory(room.DelaySequence("_GANA"));

    // The robot dog of the chase; it starts in the lobby.
    room.Character(kDogClip, kDog, false);
    room.NeedLabel(kDog, "SubeSkate");
    room.NeedLabel(kDog, "SaleDisparado");
    room.NeedLabel(kDog, "ElectrocutaSkate");

    room.Decor("mcParedEntraRobot", "PARED_ENTRA_ROBOT");
    if (engine::Item* cable = room.Decor("mcCableConejo", kCable)) cable->AlwaysBackward = true;
    for (const char* label : {"Conectado", "Normal", "Final", "Final2"}) room.NeedLabel(kCable, label);
    if (engine::Item* computer = room.Decor("mcComputadoraConejo", kComputer))
        computer->AddConditionalPart("mcGraph.mcDisfrazBateriaComputadora", "HAVE@PUSO_BATERIA_CONEJO");
    for (const char* label : {"Normal", "SinCable", "EnchufadoBateria", "Prendida2", "Enchufada", "Prendida"})
        room.NeedLabel(kComputer, label);
    room.Decor("mcConejo", kRabbit);
    for (const char* label :
         {"Sale", "SaleEmpujaRobot", "SaleEmpujaRobot2", "AtrapaVuko", "AtrapaVuko2", "JalaVuko", "SaleElectrocuta", "Normal"})
        room.NeedLabel(kRabbit, label);
    if (engine::Item* skate = room.Decor("mcSkateConejo", kSkate))
        skate->AddConditionalPart("mcGraph.mcDisfrazConectoresSkate", "HAVE@CONECTO_CABLE_CONEJO");
    for (const char* label : {"ConGancho1", "ConGancho2", "Choca", "Normal", "RobotDestruido"})
        room.NeedLabel(kSkate, label);
    room.NeedClip("mcComputadoraConejo.mcGraph.mcDisfrazBateriaComputadora");
    room.NeedClip("mcSkateConejo.mcGraph.mcDisfrazConectoresSkate");

    DeclareDropSpot(room, "mcAuxPoneSkate", "AUX_PONE_SKATE", "SKATE_INV", "_PONE_SKATE");
    DeclareDropSpot(room, "mcAuxPoneCable", "AUX_PONE_CABLE", "CABLE_CONEJO_INV", "_PONE_CABLE");
    DeclareDropSpot(room, "mcAuxPoneBateria", "AUX_PONE_BATERIA", "BATERIA_CONEJO_INV", "_PONE_BATERIA");
    DeclareOutlet(room);
    DeclareExit(room);

    room.HideClips({"mcParedEntraRobot", "mcConejo", "mcSkateConejo", "mcTerrenoArribaConejo", "mcBlockWalk",
                    "mcMaskEntraRobotConejo", "mcTerrenoCostadoConejo", "mcCableConejo"});
    room.Guides({"mcGuiaPoneSkate", "mcGuiaAtrapadoConejo", "mcGuiaConectaCablesSkate", "mcGuiaConectaCablesSkate2",
                 "mcGuiaEnchufaBateria", "mcGuiaEnchufaCompu", "mcGuiaAtrapadoConejoTimer", "mcGuiaAtrapadoConejoTimer2",
                 "mcGuiaAtrapadoConejoTimer3", "mcGuiaEntraRobotConejo", "mcGuiaEntraRobotConejo2", "mcGuiaSubeSkate",
                 "mcGuiaSubeSkate2"});
    room.Order("RULE_SKATE_CONEJO", {kSkate, kExit, kRabbit, kComputer});
}

}  // namespace rooms
