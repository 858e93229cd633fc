#include <string>

#include "engine/model/Item.h"
#include "rooms/area_b/AreaB.h"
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
               {{std::string("HAVE@") + p.OtherFlag, "A_CONECTA_CABLE"}, {"ELSE", "NADA"}}, "ORIENTA");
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
    engine::Item* arrow = room.Add("mcFlechaIzquierda", kExit, "W", std::string(""));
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
    static const TextTable texts(kScene, {});
    return texts;
}

void SF_CuartoConejoTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Open("mcVukoFennic")) return;
    DeclarePlacement(room.DelaySequence("_PONE_SKATE"), kSkatePlacement);
    DeclarePlacement(room.DelaySequence("_PONE_CABLE"), kCablePlacement);
    DeclareConnection(room.DelaySequence("_CONECTA_CABLE"));
    // Powering the computer, the rabbit's release, the catches and the ending come next.
    for (const char* suffix : {"_PONE_BATERIA", "_ENCHUFA_COMPUTADORA", "_CAMINA_ATRAPADO", "_PANEL_SALE", "_ENTRA",
                               "_PIERDE", "_GANA"})
        room.DelaySequence(suffix);

    // The robot dog of the chase; it starts in the lobby.
    room.Character("mcRobotPerrito", "ROBOT_PERRITO_CUARTO_CONEJO", false);
    room.NeedLabel("ROBOT_PERRITO_CUARTO_CONEJO", "SubeSkate");
    room.NeedLabel("ROBOT_PERRITO_CUARTO_CONEJO", "SaleDisparado");
    room.NeedLabel("ROBOT_PERRITO_CUARTO_CONEJO", "ElectrocutaSkate");

    room.Decor("mcParedEntraRobot", "PARED_ENTRA_ROBOT");
    if (engine::Item* cable = room.Decor("mcCableConejo", kCable)) cable->AlwaysBackward = true;
    for (const char* label : {"Conectado", "Normal", "Final", "Final2"}) room.NeedLabel(kCable, label);
    if (engine::Item* computer = room.Decor("mcComputadoraConejo", kComputer))
        computer->AddConditionalPart("mcGraph.mcDisfrazBateriaComputadora", "HAVE@PUSO_BATERIA_CONEJO");
    for (const char* label : {"Normal", "SinCable", "EnchufadoBateria", "Prendida2", "Enchufada", "Prendida"})
        room.NeedLabel(kComputer, label);
    room.Decor("mcConejo", "CONEJO");
    for (const char* label :
         {"Sale", "SaleEmpujaRobot", "SaleEmpujaRobot2", "AtrapaVuko", "AtrapaVuko2", "JalaVuko", "SaleElectrocuta", "Normal"})
        room.NeedLabel("CONEJO", label);
    if (engine::Item* skate = room.Decor("mcSkateConejo", kSkate))
        skate->AddConditionalPart("mcGraph.mcDisfrazConectoresSkate", "HAVE@CONECTO_CABLE_CONEJO");
    for (const char* label : {"ConGancho1", "ConGancho2", "Choca", "Normal", "RobotDestruido"})
        room.NeedLabel(kSkate, label);
    room.NeedClip("mcComputadoraConejo.mcGraph.mcDisfrazBateriaComputadora");
    room.NeedClip("mcSkateConejo.mcGraph.mcDisfrazConectoresSkate");

    DeclareDropSpot(room, "mcAuxPoneSkate", "AUX_PONE_SKATE", "SKATE_INV", "_PONE_SKATE");
    DeclareDropSpot(room, "mcAuxPoneCable", "AUX_PONE_CABLE", "CABLE_CONEJO_INV", "_PONE_CABLE");
    DeclareDropSpot(room, "mcAuxPoneBateria", "AUX_PONE_BATERIA", "BATERIA_CONEJO_INV", "_PONE_BATERIA");
    // The wall outlet takes taps; what a tap does comes with the computer's power.
    room.Add("mcAuxEnchufaPared", "AUX_ENCHUFA_PARED", "W", std::string(""));
    DeclareExit(room);

    room.HideClips({"mcParedEntraRobot", "mcConejo", "mcSkateConejo", "mcTerrenoArribaConejo", "mcBlockWalk",
                    "mcMaskEntraRobotConejo", "mcTerrenoCostadoConejo", "mcCableConejo"});
    room.Guides({"mcGuiaPoneSkate", "mcGuiaAtrapadoConejo", "mcGuiaConectaCablesSkate", "mcGuiaConectaCablesSkate2",
                 "mcGuiaEnchufaBateria", "mcGuiaEnchufaCompu", "mcGuiaAtrapadoConejoTimer", "mcGuiaAtrapadoConejoTimer2",
                 "mcGuiaAtrapadoConejoTimer3", "mcGuiaEntraRobotConejo", "mcGuiaEntraRobotConejo2", "mcGuiaSubeSkate",
                 "mcGuiaSubeSkate2"});
    room.Order("RULE_SKATE_CONEJO", {kSkate, kExit, "CONEJO", kComputer});
}

}  // namespace rooms
