#include <initializer_list>
#include <string>

#include "engine/model/Item.h"
#include "rooms/area_b/AreaB.h"
#include "rooms/area_c/AreaC.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_HALL_HOTEL";
const char* const kHook = "GANCHO_BANO_INV";
const char* const kLeftArrow = "FLECHA_IZQUIERDA_CUARTO_HALL_HOTEL";
const char* const kRightArrow = "FLECHA_DERECHA_CUARTO_HALL_HOTEL";

// What a game started here carries: the facade's stool, the ruin's doll, the rope, the robot room's
// hook and the well's barrel; then the bathroom's stool, the one the lure room's bench spot takes,
// without which the chase could never be won from here.
const std::initializer_list<const char*> kStartItems = {"BANCA_AINV",          "MUNECO_VUKO_INV",     "SOGA_CORTA_INV",
                                                        "GANCHO_ARLEQUIN_INV", "BARRIL_ARLEQUIN_INV", "BANCA_INV"};

void DeclareRightDoor(RoomKit& room) {
    const std::string zone = "AUX_PUERTA_DERECHA_HALL";
    Sequence open = room.DoorZone("mcAuxPuertaDerechaHall", zone, "mcGuiaPuertaDerechaHall", "RIGHT", "EstiraManoPerfil_D");
    open.Pose("ABRE_PUERTA_DERECHA", "PUERTA_DERECHA_HALL", "Abre", 0, "ESTIRA_MANO_" + zone);
    open.Face("ORIENTA_DERECHA", "RIGHT", "ESTIRA_MANO_" + zone);
    open.Show("MUESTRA_" + std::string(kRightArrow), kRightArrow, "ESTIRA_MANO_" + zone);
}

void DeclareHook(RoomKit& room) {
    engine::Item* hook = room.Add("mcGanchoBanoInv", kHook, "W", ItemLabel::Empty());
    room.NeedLabel(kHook, "Inventory");
    room.CrouchPickup(*hook, kHook, "LEFT", "AgachaPerfil_I", "GANCHO");
    // Only an inventory entry: the rope is tied once, and a second try finds it spent.
    Sequence tie = room.On(*hook, "SOGA_CORTA_INV");
    tie.Decide("DECIDE_SOGA", {{"HAVE@COMBINO_SOGA_GANCHO_TOILET", NoTask}, {"ELSE", "COMBINA_SOGA"}}, "START_INV");
    tie.Dummy("COMBINA_SOGA", "");
    tie.AddFlag("ADD_COMBINO_SOGA_GANCHO_TOILET", "COMBINO_SOGA_GANCHO_TOILET", "COMBINA_SOGA");
    tie.Drop("PIERDE_SOGA_CORTA_INV", "SOGA_CORTA_INV", "COMBINA_SOGA");
    tie.GraphFrame("MUESTRA_GANCHO_CON_SOGA", kHook, "ConSoga", "COMBINA_SOGA");
    tie.Label("INFO_GANCHO_CON_SOGA", kHook, "GANCHO_SOGA", "COMBINA_SOGA");
    tie.AddFlag("ADD_HINT_COMBINA_SOGA_GANCHO_TOILET", "HINT_COMBINA_SOGA_GANCHO_TOILET", "INFO_GANCHO_CON_SOGA");
    // The bathroom's long rope is meant for another place; the hook takes a shorter one.
    room.On(*hook, "SOGA_LARGA_INV").Say("PANEL", "SOGA_LARGA_GANCHO", "START_INV");
}

// The chase's gate: an ordinary way once the monster is beaten, a refusal while it hunts, and before
// that the way into its grip.
void DeclareRightExit(RoomKit& room) {
    Sequence tap = room.OnTap(*room.Add("mcFlechaDerecha", kRightArrow, "W", ItemLabel::Empty()));
    tap.Decide("DECIDE_BREA",
               {{"HAVE@DERROTO_BREA", "LUNCHER_DERROTO_BREA"},
                {"HAVE@ACTIVO_TIEMPO_1_BREA", "DICE_ARRIESGADO"},
                {"ELSE", "LUNCHER_ENTRA_BREA"}},
               "START");

    tap.Launcher("LUNCHER_DERROTO_BREA");
    tap.WalkToTarget("CAMINAR_FLECHA_DERECHA_DERROTO", "RIGHT", "LUNCHER_DERROTO_BREA");
    tap.ChangeScene("A_CUARTO_CORRE_HOTEL_DERROTO", "CUARTO_CORRE_HOTEL", "mcFlechaIzquierda.mcTarget", "RIGHT",
                    "LUNCHER_DERROTO_BREA");

    tap.Say("DICE_ARRIESGADO", "ARRIESGADO", "");

    // The change comes first, so the move puts the running room's hero on the running room's guide.
    tap.Launcher("LUNCHER_ENTRA_BREA");
    tap.WalkToTarget("CAMINAR_FLECHA_DERECHA", "RIGHT", "LUNCHER_ENTRA_BREA");
    tap.ChangeScene("A_CUARTO_CORRE_HOTEL", "CUARTO_CORRE_HOTEL", "", "RIGHT", "LUNCHER_ENTRA_BREA");
    tap.MoveTo("MUEVE_ATRAPADO_BREA", "CURRENT_CHARACTER", "mcGuiaAtrapadoBrea", "LUNCHER_ENTRA_BREA",
               "CUARTO_CORRE_HOTEL");
    tap.AddFlag("ADD_HINT_ENTRA_EN_BREA", "HINT_ENTRA_EN_BREA", "LUNCHER_ENTRA_BREA");
    tap.FreeFlowStart("SALE_BREA", "DELAY_CUARTO_CORRE_HOTEL", "DELAY_CUARTO_CORRE_HOTEL_SALE_BREA",
                      "LUNCHER_ENTRA_BREA");
}

}  // namespace

const TextTable& SF_CuartoHallHotelTasks::Texts() {
    static const TextTable texts(kScene, {
        {"GANCHO", {"Un gancho de metal", "A metal hook", "Um gancho de metal", "Un crochet en métal",
                    "Ein Metallhaken", "Un gancio di metallo", "Металлический крюк"}},
        {"GANCHO_SOGA", {"Una soga con un gancho de metal", "A rope with a metal hook",
                         "Uma corda com um gancho de metal", "Une corde avec un crochet en métal",
                         "Ein Seil mit einem Metallhaken", "Una corda con un gancio di metallo",
                         "Верёвка с металлическим крюком"}},
        {"SOGA_LARGA_GANCHO",
         {"Esta soga es demasiado larga para el gancho; la guardo para otro lugar. Me basta una más corta.",
          "This rope is far too long for the hook; I'll keep it for somewhere else. A shorter one will do.",
          "Esta corda é longa demais para o gancho; vou guardá-la para outro lugar. Uma mais curta basta.",
          "Cette corde est bien trop longue pour le crochet ; je la garde pour ailleurs. Une plus courte suffira.",
          "Dieses Seil ist viel zu lang für den Haken; ich hebe es für etwas anderes auf. Ein kürzeres reicht.",
          "Questa corda è troppo lunga per il gancio; la tengo per un altro posto. Ne basta una più corta.",
          "Эта верёвка слишком длинная для крюка, она пригодится в другом месте. Хватит и покороче."}},
        {"ARRIESGADO", {"Ir por ahí ahora sería demasiado arriesgado.", "Going that way now would be too risky.",
                        "Ir por ali agora seria arriscado demais.", "Passer par là maintenant serait trop risqué.",
                        "Jetzt dort entlangzugehen wäre zu riskant.", "Andare di là adesso sarebbe troppo rischioso.",
                        "Идти туда сейчас было бы слишком рискованно."}},
    });
    return texts;
}

void SF_CuartoHallHotelTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Begin()) return;
    Sequence start = room.StartGame();
    start.Gains(kStartItems, "DUMMY");
    // Named as where they were picked up: the facade's stool, the ruin's doll and the robot room's hook.
    start.NamesHandedOver({{"BANCA_AINV", SF_CuartoFachadaHotelTasks::Texts().At("BANCA")}, {"MUNECO_VUKO_INV", SF_CuartoFachadaRuinTasks::Texts().At("MUNECO")}, {"GANCHO_ARLEQUIN_INV", SF_CuartoRobotTasks::Texts().At("GANCHO")}}, "DUMMY");
    room.DelayItem();
    room.SceneItems();

    room.Character("mcVukoRobot", "VUKO_ROBOT_CUARTO_HALL_HOTEL");
    // The tar monster waits unseen; only the chase brings it here.
    room.Character("mcBrea", "BREA_CUARTO_HALL_HOTEL", false);
    room.Add("mcCarritoHall", "CARRITO_HALL", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    room.Add("mcSillonHall1", "SILLON_HALL1", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    room.Add("mcSillonHall2", "SILLON_HALL2", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    room.Add("mcPuertaDerechaHall", "PUERTA_DERECHA_HALL", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    room.Add("mcPuertaIzquierdaHall", "PUERTA_IZQUIERDA_HALL", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    room.NeedLabel("PUERTA_DERECHA_HALL", "Abre");
    room.NeedLabel("PUERTA_IZQUIERDA_HALL", "Abre");
    DeclareRightDoor(room);
    room.DoorOpenedByReach({.ZoneClip = "mcAuxPuertaIzquierdaHall", .Zone = "AUX_PUERTA_IZQUIERDA_HALL",
                            .Guide = "mcGuiaPuertaIzquierdaHall2", .Facing = "LEFT", .Pose = "EstiraManoPerfil_I",
                            .Door = "PUERTA_IZQUIERDA_HALL", .Arrow = kLeftArrow, .Stem = "PUERTA_IZQUIERDA",
                            .Turn = "ORIENTA_IZQUIERDA", .Flag = "ABRIO_PUERTA_IZQUIERDA_HALL"});
    DeclareHook(room);
    room.Exit("mcFlechaAbajo", "CUARTO_FACHADA_HOTEL", "mcFlechaArriba.mcTarget", "FRONT", "FRONT");
    room.ExitShowingWalkBlock("mcFlechaIzquierda", "CUARTO_COMEDOR_HOTEL", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");
    DeclareRightExit(room);

    // The side ways exist once their doors are open; the chase's mask and zones wait for it.
    room.HideClips({"mcFlechaIzquierda", "mcFlechaDerecha", "mcMaskHallHotel", "mcTerrenoArribaHall",
                    "mcTerrenoDerechaHall", "mcTerrenoAbajoHall", "mcBrea"});
    // Where the chase walks the caught hero and brings the monster in.
    room.Guides({"mcGuiaAtrapadoHall", "mcGuiaEntraPuertaDerechaHall", "mcGuiaPuertaCentroHall"});
    room.NeedLabel("BREA_CUARTO_HALL_HOTEL", "Atrapa");
    room.NeedLabel("BREA_CUARTO_HALL_HOTEL", "Atrapa2");

    room.Order("RULE_CARRITO_HALL", {"CARRITO_HALL", "SILLON_HALL2", kHook, "FLECHA_ABAJO_CUARTO_HALL_HOTEL", kLeftArrow,
                                     kRightArrow, "PUERTA_DERECHA_HALL", "PUERTA_IZQUIERDA_HALL", "SILLON_HALL1"});
}

}  // namespace rooms
