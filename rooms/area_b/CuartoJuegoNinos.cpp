#include <string>

#include "engine/model/Item.h"
#include "rooms/area_b/AreaB.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_JUEGO_NINOS";
const char* const kDelay = "DELAY_CUARTO_JUEGO_NINOS";
const char* const kRobot = "ROBOT_PAYASO";
const char* const kControl = "CONTROL_MANO_MECANICA_INV";

// Behind the robot the close-up takes over: only its close button takes a tap, only its chip slot a
// dropped item, the inventory stays usable.
const InputRestriction kCloseUp{true, true, "BOTON_CIERRA", false, true, "AUX_PONE_CHIP", false};

// The hero pushes the chip in, the robot wakes, thanks and warns him, hands over the remote control
// and climbs into the play structure for good.
void DeclareWaking(RoomKit& room) {
    Sequence wake = room.DelaySequence("_PONE_CHIP");
    wake.Launcher("INICIO", "START");
    wake.AddFlag("ADD_PUSO_CHIP_ROBOT_RUIN", "PUSO_CHIP_ROBOT_RUIN", "INICIO");
    wake.FreeInput("DESBLOQUEA_MOUSE", "INICIO");
    wake.Hide("OCULTA_AUX_CHIP_ROBOT", "AUX_CHIP_ROBOT", "INICIO");
    // No arrival point: the hero's clip is still where he stood behind the robot.
    wake.ChangeScene("A_CUARTO_JUEGO_NINOS", kScene, "", "LEFT", "INICIO").Holds(10);

    wake.Face("ORIENTA_DERECHA", "RIGHT", "A_CUARTO_JUEGO_NINOS");
    wake.PlaySync("PONE_CHIP_ROBOT", "CURRENT_CHARACTER", "PoneChipRobot", "A_CUARTO_JUEGO_NINOS");
    wake.Pose("ROBOT_CON_CHIP", kRobot, "ConChip", 0, "PONE_CHIP_ROBOT");
    wake.Pose("PONE_CHIP_ROBOT2", "CURRENT_CHARACTER", "PoneChipRobot2", 0, "PONE_CHIP_ROBOT");
    wake.Face("ORIENTA_IZQUIERDA", "LEFT", "PONE_CHIP_ROBOT2");
    wake.PlaySync("HABLA_ROBOT", kRobot, "Habla", "ORIENTA_IZQUIERDA");
    wake.MoveTo("MUEVE_RECIBE_OBJETO", "CURRENT_CHARACTER", "mcGuiaRecibeObjeto", "HABLA_ROBOT");
    wake.PlaySync("HABLA2_ROBOT", kRobot, "Habla2", "HABLA_ROBOT");
    wake.Say("AGRADECE_ROBOT", "GRACIAS", "HABLA2_ROBOT", kRobot);
    wake.PlaySync("DA_OBJETO_ROBOT", kRobot, "DaObjeto", "AGRADECE_ROBOT");
    wake.Say("OFRECE_OBJETO", "TOMA", "DA_OBJETO_ROBOT", kRobot);
    wake.Pose("MIRA_OBJETO", "CURRENT_CHARACTER", "MiraObjetoRobotPayaso", 0, "DA_OBJETO_ROBOT");
    wake.Pose("AGARRA_OBJETO", "CURRENT_CHARACTER", "AgarraObjetoRobotPayaso", 10, "OFRECE_OBJETO");
    wake.Pose("DA_OBJETO2_ROBOT", kRobot, "DaObjeto2", 0, "AGARRA_OBJETO");
    wake.Face("ORIENTA_IZQUIERDA_OBJETO", "LEFT", "AGARRA_OBJETO");
    wake.Gain("GANA_CONTROL_MANO_MECANICA_INV", kControl, "ORIENTA_IZQUIERDA_OBJETO");
    wake.Label("INFO_CONTROL_MANO_MECANICA_INV", kControl, "CONTROL", "ORIENTA_IZQUIERDA_OBJETO");
    wake.Dummy("ESPERA_OBJETO", "ORIENTA_IZQUIERDA_OBJETO", 10).AlsoAfter("DA_OBJETO2_ROBOT");
    wake.Say("CONSEJO_CONEJO", "CONEJO", "ESPERA_OBJETO", kRobot).WiderBy(150);
    wake.Say("DESPIDE_ROBOT", "ADIOS", "CONSEJO_CONEJO", kRobot).MovedBy(0, 20);
    wake.Hide("OCULTA_ROBOT_PAYASO", kRobot, "DESPIDE_ROBOT");
    wake.PlaySync("ROBOT_ENTRA", "JUEGO_NINOS", "RobotEntra", "DESPIDE_ROBOT");
    wake.AddFlag("ADD_HINT_PONE_CHIP_RUIN", "HINT_PONE_CHIP_RUIN", "ROBOT_ENTRA");
}

// The hero walks behind the robot and the view changes to the close-up of its back.
void DeclareToTheBack(RoomKit& room) {
    Sequence back = room.DelaySequence("_ESPALDA");
    back.Dummy("INICIO", "START");
    back.WalkTo("CAMINAR_ESPALDA_ROBOT", "mcGuiaPoneChipRobot", "LEFT", "INICIO");
    back.Dummy("ESPERA_ESPALDA_ROBOT", "CAMINAR_ESPALDA_ROBOT", 10);
    back.RestrictInput("BLOQUEA_MOUSE", kCloseUp, "INICIO");
    back.ChangeScene("A_CUARTO_ESPALDA_PAYASO_ROBOT", "CUARTO_ESPALDA_PAYASO_ROBOT", "", "BACK", "ESPERA_ESPALDA_ROBOT");
    back.AddFlag("ADD_HINT_MIRA_ESPALDA_ROBOT_RUIN", "HINT_MIRA_ESPALDA_ROBOT_RUIN", "A_CUARTO_ESPALDA_PAYASO_ROBOT");
}

// The robot's back: a tap, or the chip used on it, both lead to the close-up; the chip is kept.
void DeclareBackZone(RoomKit& room) {
    engine::Item* zone = room.Add("mcAuxChipRobot", "AUX_CHIP_ROBOT", "W", ItemLabel::Empty());
    if (!zone) return;
    for (const char* name : {"MOUSE", "CHIP_ROBOT_INV"})
        room.On(*zone, name).Delay("A_ESPALDA_ROBOT", kDelay, "DELAY_CUARTO_JUEGO_NINOS_ESPALDA", "START");
}

const char* const kDogClip = "mcRobotPerrito";
const char* const kLobby = "CUARTO_LOBBY_RUIN";

// The chase's clock: ten counts after the escape, in whatever room the hero is, the capture starts,
// but never while a piece of the rabbit room's snare is being laid.
void DeclareClock(RoomKit& room) {
    Sequence clock = room.DelaySequenceNamed("TIMER_ROBOT");
    TaskRef check = clock.TimerCheck("TIMER_ROBOT", "ROBOT", 10, "DELAY_ATRAPA_ROBOT", false);
    check.CountsWhileBusy();
    check.WaitsOutSequences(
        "DELAY_CUARTO_CONEJO_PONE_SKATE;DELAY_CUARTO_CONEJO_PONE_CABLE;"
        "DELAY_CUARTO_CONEJO_PONE_BATERIA;DELAY_CUARTO_CONEJO_CONECTA_CABLE");
}

// Out of time in this room: the way down closes, the hero steps aside from the upper floor (or just
// turns right) and the robot dog comes in at the door, masked until it is in.
void DeclareCaptureHere(Sequence& capture) {
    const std::string dog = "ROBOT_PERRITO_CUARTO_JUEGO_NINOS";
    capture.Launcher("LUNCHER_JUEGO_NINOS");
    capture.AddFlag("ADD_PIERDE_ROBOT_3", "PIERDE_ROBOT_3", "LUNCHER_JUEGO_NINOS");
    capture.Hide("OCULTA_FLECHA_ABAJO", "FLECHA_ABAJO_CUARTO_JUEGO_NINOS", "LUNCHER_JUEGO_NINOS");
    capture.Decide("DECIDE_TERRENO_ARRIBA",
                   {{"HIT_CHAR@mcTerrenoArribaJuegos", "CAMINAR_ATRAPADO"}, {"ELSE", "ORIENTA_DERECHA"}},
                   "LUNCHER_JUEGO_NINOS");
    capture.WalkTo("CAMINAR_ATRAPADO", "mcGuiaAtrapadoJuegos", "RIGHT", "");
    capture.Face("ORIENTA_DERECHA", "RIGHT", "");
    const std::string in = "LUNCHER_ENTRA_ROBOT";
    capture.JoinAny(in, {"CAMINAR_ATRAPADO", "ORIENTA_DERECHA"});
    capture.Show("MUESTRA_ROBOT_PERRITO", dog, in);
    capture.MoveTo("MUEVE_ROBOT_PERRITO", dog, "mcGuiaEntraRobotJuegos", in);
    capture.MaskStart("MASCARA_ROBOT_PERRITO", kDogClip, "mcMaskEntraRobotJuegos", in);
    capture.WalkTo("CAMINAR_ROBOT_PERRITO", "mcGuiaEntraRobotJuegos2", "LEFT", in, kDogClip);
    capture.MaskEnd("QUITA_MASCARA_ROBOT_PERRITO", kDogClip, "CAMINAR_ROBOT_PERRITO");
    capture.Delay("A_PIERDE", "DELAY_CUARTO_ROBOT", "DELAY_CUARTO_ROBOT_PIERDE", "CAMINAR_ROBOT_PERRITO");
}

// Out of time in the lobby: the ways up and right close, the hero steps to his capture point from
// either floor zone (elsewhere he turns to the door) and the robot dog comes in there.
void DeclareCaptureInTheLobby(Sequence& capture) {
    const std::string dog = "ROBOT_PERRITO_CUARTO_LOBBY_RUIN";
    const std::string branch = "LUNCHER_LOBBY_RUIN";
    capture.Launcher(branch);
    capture.AddFlag("ADD_PIERDE_ROBOT_3_LOBBY", "PIERDE_ROBOT_3", branch);
    capture.Hide("OCULTA_FLECHA_DERECHA_LOBBY", "FLECHA_DERECHA_CUARTO_LOBBY_RUIN", branch);
    capture.Hide("OCULTA_FLECHA_ARRIBA_LOBBY", "FLECHA_ARRIBA_CUARTO_LOBBY_RUIN", branch);
    capture.Decide("DECIDE_TERRENO_LOBBY",
                   {{"HIT_CHAR@mcTerrenoArribaLobbyRuin", "CAMINAR_ATRAPADO_LOBBY"},
                    {"HIT_CHAR@mcTerrenoAbajoLobbyRuin", "CAMINAR_ATRAPADO_LOBBY"},
                    {"ELSE", "MIRA_ROBOT_PERRITO"}},
                   branch);
    capture.WalkTo("CAMINAR_ATRAPADO_LOBBY", "mcGuiaAtrapadoLobbyRuin", "RIGHT", "", "", kLobby);
    capture.WatchCharacter("MIRA_ROBOT_PERRITO", "mcVukoFennic", kDogClip, "");
    const std::string in = "LUNCHER_ENTRA_ROBOT_LOBBY";
    capture.JoinAny(in, {"CAMINAR_ATRAPADO_LOBBY", "MIRA_ROBOT_PERRITO"});
    capture.MaskStart("MASCARA_ROBOT_PERRITO_LOBBY", kDogClip, "mcMaskRobotEntraLobby", in, kLobby);
    capture.Show("MUESTRA_ROBOT_PERRITO_LOBBY", dog, in);
    capture.MoveTo("MUEVE_ROBOT_PERRITO_LOBBY", dog, "mcGuiaEntraRobotLobby0", in, kLobby);
    capture.Face("ORIENTA_ROBOT_PERRITO_LOBBY", "LEFT", in, dog);
    capture.WalkTo("CAMINAR_ROBOT_PERRITO_LOBBY", "mcGuiaEntraRobotLobby", "LEFT", "ORIENTA_ROBOT_PERRITO_LOBBY",
                   kDogClip, kLobby);
    capture.MaskEnd("QUITA_MASCARA_ROBOT_PERRITO_LOBBY", kDogClip, "CAMINAR_ROBOT_PERRITO_LOBBY");
    capture.Delay("A_PIERDE_LOBBY", "DELAY_CUARTO_ROBOT", "DELAY_CUARTO_ROBOT_PIERDE", "CAMINAR_ROBOT_PERRITO_LOBBY");
}

// Out of time in the rabbit room: how far the snare was laid names the loss; the robot dog's entry
// there does the rest.
void DeclareCaptureInTheRabbitRoom(Sequence& capture) {
    capture.Launcher("LUNCHER_CONEJO");
    capture.Decide("DECIDE_TRAMPA_CONEJO",
                   {{"HAVE@CONECTO_CABLE_CONEJO", "LUNCHER_PIERDE_5"},
                    {"HAVE@PUSO_SKATE_ROBOT", "LUNCHER_PIERDE_4"},
                    {"ELSE", "LUNCHER_PIERDE_3"}},
                   "LUNCHER_CONEJO");
    for (const char* n : {"5", "4", "3"}) {
        const std::string branch = std::string("LUNCHER_PIERDE_") + n;
        capture.Launcher(branch);
        capture.AddFlag(std::string("ADD_PIERDE_ROBOT_") + n + "_CONEJO", std::string("PIERDE_ROBOT_") + n, branch);
        capture.Delay(std::string("A_ENTRA_CONEJO_") + n, "DELAY_CUARTO_CONEJO", "DELAY_CUARTO_CONEJO_ENTRA", branch);
    }
}

// The capture when the chase's time is out, by the room the hero is in; in any other room nothing.
void DeclareCapture(RoomKit& room) {
    Sequence capture = room.DelaySequenceNamed("DELAY_ATRAPA_ROBOT");
    capture.Decide("DECIDE_CUARTO",
                   {{"IN_SCENE@CUARTO_JUEGO_NINOS", "LUNCHER_JUEGO_NINOS"},
                    {std::string("IN_SCENE@") + kLobby, "LUNCHER_LOBBY_RUIN"},
                    {"IN_SCENE@CUARTO_CONEJO", "LUNCHER_CONEJO"},
                    {"ELSE", NoTask}},
                   "START");
    DeclareCaptureHere(capture);
    DeclareCaptureInTheLobby(capture);
    DeclareCaptureInTheRabbitRoom(capture);
}

// Down to the lobby; during the chase's first stretch its way back up is closed.
void DeclareDownExit(RoomKit& room) {
    const std::string id = "FLECHA_ABAJO_CUARTO_JUEGO_NINOS";
    engine::Item* arrow = room.Add("mcFlechaAbajo", id, "W", ItemLabel::Empty());
    if (!arrow) return;
    Sequence tap = room.OnTap(*arrow);
    tap.WalkToTarget("CAMINAR_" + id, "FRONT", "START");
    tap.ChangeScene("A_CUARTO_LOBBY_RUIN", "CUARTO_LOBBY_RUIN", "mcFlechaArriba.mcTarget", "FRONT", "CAMINAR_" + id);
    tap.Decide("DECIDE_TIEMPO_1_ROBOT",
               {{"HAVE@ACTIVO_TIEMPO_1_ROBOT", "OCULTA_FLECHA_ARRIBA_CUARTO_LOBBY_RUIN"}, {"ELSE", NoTask}},
               "A_CUARTO_LOBBY_RUIN");
    tap.Hide("OCULTA_FLECHA_ARRIBA_CUARTO_LOBBY_RUIN", "FLECHA_ARRIBA_CUARTO_LOBBY_RUIN", "");
}

}  // namespace

const TextTable& SF_CuartoJuegoNinosTasks::Texts() {
    static const TextTable texts(kScene, {
        {"CONTROL", {"El control remoto de la mano mecánica", "The remote control of the mechanical hand",
                     "O controle remoto da mão mecânica", "La télécommande de la main mécanique",
                     "Die Fernbedienung der mechanischen Hand", "Il telecomando della mano meccanica",
                     "Пульт управления механической рукой"}},
        {"GRACIAS", {"¡Gracias por encenderme de nuevo! Ten mucho cuidado: este es un lugar peligroso.",
                     "Thank you for switching me on again! Be very careful: this is a dangerous place.",
                     "Obrigado por me ligar de novo! Tenha muito cuidado: este é um lugar perigoso.",
                     "Merci de m'avoir rallumé ! Sois très prudent : cet endroit est dangereux.",
                     "Danke, dass du mich wieder eingeschaltet hast! Sei sehr vorsichtig: Dies ist ein gefährlicher Ort.",
                     "Grazie per avermi riacceso! Stai molto attento: questo è un posto pericoloso.",
                     "Спасибо, что снова включил меня! Будь очень осторожен: это опасное место."}},
        {"TOMA", {"Toma este objeto, te será útil.", "Take this object, it will be useful to you.",
                  "Pegue este objeto, ele vai ser útil.", "Prends cet objet, il te sera utile.",
                  "Nimm diesen Gegenstand, er wird dir nützlich sein.", "Prendi questo oggetto, ti sarà utile.",
                  "Возьми этот предмет, он тебе пригодится."}},
        {"CONEJO", {"Antes de irme, un consejo: cuídate del conejo, es muy traicionero.",
                    "Before I go, a piece of advice: beware of the rabbit, he is very treacherous.",
                    "Antes de ir, um conselho: cuidado com o coelho, ele é muito traiçoeiro.",
                    "Avant de partir, un conseil : méfie-toi du lapin, il est très perfide.",
                    "Bevor ich gehe, ein Rat: Hüte dich vor dem Hasen, er ist sehr hinterhältig.",
                    "Prima di andare, un consiglio: attento al coniglio, è molto traditore.",
                    "Прежде чем уйти, дам совет: берегись кролика, он очень коварный."}},
        {"ADIOS", {"¡Adiós, camarada!", "Goodbye, comrade!", "Adeus, camarada!", "Adieu, camarade !",
                   "Leb wohl, Kamerad!", "Addio, compagno!", "Прощай, товарищ!"}},
    });
    return texts;
}

void SF_CuartoJuegoNinosTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Open("mcVukoFennic")) return;
    DeclareWaking(room);
    DeclareToTheBack(room);
    DeclareCapture(room);
    DeclareClock(room);

    // The robot dog of the chase; it starts in the lobby, so its clip here stays out of sight.
    room.Character("mcRobotPerrito", "ROBOT_PERRITO_CUARTO_JUEGO_NINOS", false);
    room.Decor("mcJuegoNinos", "JUEGO_NINOS");
    room.Decor("mcRobotPayaso", kRobot);
    DeclareBackZone(room);
    room.Decor("mcControlManoMecanicaInv", kControl);
    room.NeedLabel(kControl, "Inventory");
    room.Exit("mcFlechaDerecha", "CUARTO_ROBOT", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");
    DeclareDownExit(room);

    // The chase's mask and upper floor zone; the walk block is drawn hidden and the robot room shows it.
    room.HideClips({"mcMaskEntraRobotJuegos", "mcTerrenoArribaJuegos"});
    room.Guides({"mcBlockWalk", "mcGuiaAtrapadoJuegos", "mcGuiaEntraRobotJuegos", "mcGuiaEntraRobotJuegos2",
                 "mcGuiaInicioVukoJuegos"});

    room.Order("RULE_FLECHA_DERECHA_CUARTO_JUEGO_NINOS",
               {"FLECHA_ABAJO_CUARTO_JUEGO_NINOS", "FLECHA_DERECHA_CUARTO_JUEGO_NINOS", kRobot, "JUEGO_NINOS"});
}

}  // namespace rooms
