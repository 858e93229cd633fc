#include <string>

#include "engine/model/Item.h"
#include "engine/model/Task.h"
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
    wake.ChangeScene("A_CUARTO_JUEGO_NINOS", kScene, "", "LEFT", "INICIO")->StepFrames = 10;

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
    wake.Dummy("ESPERA_OBJETO", "ORIENTA_IZQUIERDA_OBJETO", 10)->AddPrevious("DA_OBJETO2_ROBOT");
    wake.Say("CONSEJO_CONEJO", "CONEJO", "ESPERA_OBJETO", kRobot)->EditPanel().PanelExtraWidth = engine::Value(150);
    wake.Say("DESPIDE_ROBOT", "ADIOS", "CONSEJO_CONEJO", kRobot)->DeltaY = 20;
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
    engine::Item* zone = room.Add("mcAuxChipRobot", "AUX_CHIP_ROBOT", "W", std::string(""));
    if (!zone) return;
    for (const char* name : {"MOUSE", "CHIP_ROBOT_INV"})
        room.On(*zone, name).Delay("A_ESPALDA_ROBOT", kDelay, "DELAY_CUARTO_JUEGO_NINOS_ESPALDA", "START");
}

// Down to the lobby; during the chase's first stretch its way back up is closed.
void DeclareDownExit(RoomKit& room) {
    const std::string id = "FLECHA_ABAJO_CUARTO_JUEGO_NINOS";
    engine::Item* arrow = room.Add("mcFlechaAbajo", id, "W", std::string(""));
    if (!arrow) return;
    Sequence tap = room.OnTap(*arrow);
    tap.WalkToTarget("CAMINAR_" + id, "FRONT", "START");
    tap.ChangeScene("A_CUARTO_LOBBY_RUIN", "CUARTO_LOBBY_RUIN", "mcFlechaArriba.mcTarget", "FRONT", "CAMINAR_" + id);
    tap.Decide("DECIDE_TIEMPO_1_ROBOT",
               {{"HAVE@ACTIVO_TIEMPO_1_ROBOT", "OCULTA_FLECHA_ARRIBA_CUARTO_LOBBY_RUIN"}, {"ELSE", "NADA"}},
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
    // The chase's capture and its clock.
    room.DelaySequenceNamed("DELAY_ATRAPA_ROBOT");
    room.DelaySequenceNamed("TIMER_ROBOT");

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
