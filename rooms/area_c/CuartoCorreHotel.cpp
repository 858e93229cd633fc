#include <string>
#include <utility>
#include <vector>

#include "engine/model/Item.h"
#include "rooms/area_c/AreaC.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_CORRE_HOTEL";
const char* const kHall = "CUARTO_HALL_HOTEL";
const char* const kDelay = "DELAY_CUARTO_CORRE_HOTEL";
const char* const kRelease = "DELAY_CUARTO_CORRE_HOTEL_SALE_BREA";
const char* const kLose = "DELAY_CUARTO_CORRE_HOTEL_PIERDE";
const char* const kExit = "FLECHA_IZQUIERDA_CUARTO_CORRE_HOTEL";
const char* const kMonster = "BREA_CORRE";
const char* const kParchment = "PERGAMINO_INV";
const char* const kArlequin = "CUARTO_ARLEQUIN";
const char* const kBarrel = "BARRIL_ARLEQUIN";
const char* const kDownArrow = "FLECHA_BAJAR_CUARTO_ARLEQUIN";
const char* const kHero = "CURRENT_CHARACTER";

// The monster's head comes up out of the tar; meanwhile only the arrow takes a tap, and whoever is
// still here when it is up is caught.
void DeclareRelease(RoomKit& room) {
    Sequence release = room.DelaySequence("_SALE_BREA");
    release.Launcher("INICIO", "START");
    release.AddFlag("ADD_ACTIVO_FLUJO_LIBRE_BREA_1", "ACTIVO_FLUJO_LIBRE_BREA_1", "INICIO");
    release.RestrictInput("BLOQUEA_MOUSE", InputRestriction::ArrowsOnly(kExit), "INICIO");
    release.Expression("ASUSTADO", "CURRENT_CHARACTER", "Asustado", "INICIO");
    release.Sound("SONIDO_SORPRESA", "cartoon_sorprende_sorpresa_surprise", "INICIO");
    release.PlaySync("SALE_CABEZA", kMonster, "SaleCabeza", "INICIO").Holds(40);
    release.Decide("DECIDE_SALIO", {{"HAVE@SALIO_EN_FLUJO_LIBRE_BREA", NoTask}, {"ELSE", "LUNCHER_PIERDE"}},
                   "SALE_CABEZA");
    release.Launcher("LUNCHER_PIERDE");
    release.AddFlag("ADD_PIERDE_BREA_1", "PIERDE_BREA_1", "LUNCHER_PIERDE");
    release.RestrictInput("BLOQUEA_TODO", InputRestriction::AllLocked(), "LUNCHER_PIERDE");
    release.Sound("SONIDO_PSICOSIS", "psicosis_normal", "LUNCHER_PIERDE");
    release.Delay("A_PIERDE", kDelay, kLose, "LUNCHER_PIERDE");
}

// Where the monster turns for its catch: by the floor zone the hero stands in, or at once.
struct CatchTurn {
    const char* Zone;  // "" for at once
    const char* Facing;
};

// How a catch ends in one room and how the reset puts the room back.
struct LossRoom {
    const char* Scene;
    const char* Short;  // names the room's tasks
    std::vector<CatchTurn> Turns;
    bool MaskEnds;
    const char* Door;
    std::vector<const char*> Exits;
    std::vector<std::pair<const char*, const char*>> DoorExits;  // exit, and the door's flag
};

const std::vector<LossRoom>& LossRooms() {
    static const std::vector<LossRoom> rooms = {
        {"CUARTO_BAR_HOTEL", "BAR", {{"mcTerrenoAbajoBar", "RIGHT"}, {"mcTerrenoDerechaBar", "LEFT"}}, false,
         "mcGuiaEntraPuertaDerechaBar", {"FLECHA_ABAJO_CUARTO_BAR_HOTEL"},
         {{"FLECHA_DERECHA_CUARTO_BAR_HOTEL", "ABRIO_PUERTA_DERECHA_BAR_HOTEL"}}},
        {"CUARTO_COMEDOR_HOTEL", "COMEDOR", {{"", "RIGHT"}}, true, "mcGuiaEntraPuertaDerechaComedor",
         {"FLECHA_DERECHA_CUARTO_COMEDOR_HOTEL"}, {{"FLECHA_ARRIBA_CUARTO_COMEDOR_HOTEL", "ABRIO_PUERTA_ARRIBA_COMEDOR"}}},
        {kHall, "HALL", {{"", "RIGHT"}}, true, "mcGuiaEntraPuertaDerechaHall",
         {"FLECHA_DERECHA_CUARTO_HALL_HOTEL", "FLECHA_ABAJO_CUARTO_HALL_HOTEL"},
         {{"FLECHA_IZQUIERDA_CUARTO_HALL_HOTEL", "ABRIO_PUERTA_IZQUIERDA_HALL"}}},
        {"CUARTO_PASADIZO_HOTEL", "PASADIZO", {{"", "LEFT"}}, true, "mcGuiaEntraPuertaIzquierdaPasadizo",
         {"FLECHA_IZQUIERDA_CUARTO_PASADIZO_HOTEL"}, {{"FLECHA_DERECHA_CUARTO_PASADIZO_HOTEL", "ABRIO_PUERTA_DERECHA_PASADIZO"}}},
        {"CUARTO_BILLAR_HOTEL", "BILLAR", {{"", "LEFT"}}, true, "mcGuiaEntraPuertaIzquierdaBillar",
         {"FLECHA_IZQUIERDA_CUARTO_BILLAR_HOTEL"}, {{"FLECHA_ARRIBA_CUARTO_BILLAR_HOTEL", "ABRIO_PUERTA_ARRIBA_BILLAR"}}},
        {"CUARTO_TRAMPA_HOTEL", "TRAMPA",
         {{"mcTerrenoIzquierdaTrampa", "RIGHT"}, {"mcTerrenoArribaTrampa", "RIGHT"}, {"mcTerrenoAbajoTrampa", "LEFT"}}, false,
         "mcGuiaEntraTrampa", {"FLECHA_ABAJO_CUARTO_TRAMPA_HOTEL"}, {}},
        {"CUARTO_MUEBLES_HOTEL", "MUEBLES",
         {{"mcTerrenoDerechaMuebles", "RIGHT"}, {"mcTerrenoArribaMuebles", "LEFT"}, {"mcTerrenoAbajoMuebles", "LEFT"}}, false,
         "mcGuiaEntraMuebles", {"FLECHA_ABAJO_CUARTO_MUEBLES_HOTEL"},
         {{"FLECHA_DERECHA_CUARTO_MUEBLES_HOTEL", "ABRIO_PUERTA_DERECHA_MUEBLES"}}},
        {kArlequin, "ARLEQUIN", {{"", "LEFT"}}, true, "mcGuiaEntraBreaArlequin", {"FLECHA_IZQUIERDA_CUARTO_ARLEQUIN"}, {}},
    };
    return rooms;
}

std::vector<Branch> ByRoom(const std::string& prefix) {
    std::vector<Branch> rows;
    for (const LossRoom& room : LossRooms())
        rows.push_back({"IN_SCENE@" + std::string(room.Scene), prefix + room.Short});
    rows.push_back({"ELSE", NoTask});
    return rows;
}

// The monster of `room`, already beside the hero, turns and engulfs him; returns the last step.
std::string DeclareRoomCatch(Sequence& lose, const LossRoom& room) {
    const std::string s = room.Short;
    const std::string monster = "BREA_" + std::string(room.Scene);
    const std::string branch = "LUNCHER_ATRAPA_" + s;
    lose.Launcher(branch);
    if (!*room.Turns.front().Zone) {
        lose.Face("ORIENTA_BREA_" + s, room.Turns.front().Facing, branch, monster);
    } else {
        std::vector<Branch> rows;
        for (const CatchTurn& turn : room.Turns) rows.push_back({"HIT_CHAR@" + std::string(turn.Zone), "ORIENTA_BREA_" + s + "_" + turn.Facing});
        rows.push_back({"ELSE", NoTask});
        lose.Decide("DECIDE_TERRENO_" + s, rows, branch);
        for (const char* facing : {"RIGHT", "LEFT"}) lose.Face("ORIENTA_BREA_" + s + "_" + facing, facing, "", monster);
    }
    lose.PlaySync("ATRAPA_" + s, monster, "Atrapa", branch);
    lose.Hide("OCULTA_PERSONAJE_" + s, kHero, "ATRAPA_" + s);
    lose.Pose("ATRAPA2_" + s, monster, "Atrapa2", 0, "ATRAPA_" + s);
    if (!room.MaskEnds) return "ATRAPA2_" + s;
    lose.MaskEnd("QUITA_MASCARA_" + s, "mcBrea", "ATRAPA2_" + s);
    return "QUITA_MASCARA_" + s;
}

// After a catch in `room`: the monster hidden back at its door, the room's ways out as its doors allow.
void DeclareRoomReset(Sequence& lose, const LossRoom& room) {
    const std::string s = room.Short;
    const std::string monster = "BREA_" + std::string(room.Scene);
    const std::string branch = "LUNCHER_REINICIO_" + s;
    lose.Launcher(branch);
    lose.Face("ORIENTA_REINICIO_BREA_" + s, "RIGHT", branch, monster);
    lose.Hide("OCULTA_BREA_" + s, monster, branch);
    lose.MoveTo("MUEVE_BREA_" + s, monster, room.Door, branch, room.Scene);
    for (const char* exit : room.Exits) lose.Show("MUESTRA_" + std::string(exit), exit, branch);
    for (const auto& [exit, flag] : room.DoorExits) {
        lose.Decide("DECIDE_" + std::string(flag),
                    {{"HAVE@" + std::string(flag), "MUESTRA_" + std::string(exit)}, {"ELSE", NoTask}}, branch);
        lose.Show("MUESTRA_" + std::string(exit), exit, "");
    }
}

// Every catch by the tar monster ends here: the catch played where the hero is, the lose screen by the
// way he lost, and the hotel put back as before the chase.
void DeclareLoss(RoomKit& room) {
    Sequence lose = room.DelaySequence("_PIERDE");
    lose.Decide("DECIDE_PIERDE",
                {{"HAVE@PIERDE_BREA_1", "LUNCHER_CORRE"},
                 {"HAVE@PIERDE_BREA_2", "ATRAPA_CUARTO"},
                 {"HAVE@PIERDE_BREA_3", "BUSCA_BARRIL"},
                 {"ELSE", NoTask}},
                "START");
    std::vector<std::string> ends;

    // Still in the running room: the tar rises, runs at him and swallows him.
    lose.Launcher("LUNCHER_CORRE");
    lose.Hide("OCULTA_" + std::string(kExit), kExit, "LUNCHER_CORRE");
    lose.PlaySync("SALE", kMonster, "Sale", "LUNCHER_CORRE");
    lose.PlaySync("CORRE", kMonster, "Corre", "SALE");
    lose.PlaySync("CORRE2", kMonster, "Corre2", "CORRE");
    lose.Hide("OCULTA_PERSONAJE", kHero, "CORRE2");
    lose.Pose("CORRE3", kMonster, "Corre3", 0, "CORRE2");
    ends.push_back("CORRE3");

    // In a chase room: the scared hero, the monster walking up to him, then that room's catch.
    lose.Dummy("ATRAPA_CUARTO", "");
    lose.Expression("ASUSTADO", kHero, "Asustado", "ATRAPA_CUARTO");
    lose.Sound("SONIDO_SORPRESA", "cartoon_sorprende_sorpresa_surprise", "ATRAPA_CUARTO");
    TaskRef walk = lose.WalkBeside("CAMINAR_BREA", "mcBrea", "mcVukoRobot", "mcGuiaAtrapadoBrea", "ATRAPA_CUARTO");
    walk.ToTheSpacingPoint();  // to the point itself, behind him
    lose.Sound("SONIDO_PSICOSIS", "psicosis_normal", "CAMINAR_BREA");
    lose.Decide("DECIDE_CUARTO", ByRoom("LUNCHER_ATRAPA_"), "CAMINAR_BREA");
    for (const LossRoom& r : LossRooms()) ends.push_back(DeclareRoomCatch(lose, r));

    // Found in the barrel: the monster searches twice, dives into the barrel and comes out of it.
    const std::string monster = "BREA_" + std::string(kArlequin);
    lose.Dummy("BUSCA_BARRIL", "");
    lose.WalkTo("CAMINAR_BREA_BARRIL", "mcGuiaEntraBrea", "RIGHT", "BUSCA_BARRIL", "mcBrea", kArlequin);
    lose.PlaySync("BUSCA_VUKO", monster, "BuscaVuko", "CAMINAR_BREA_BARRIL").Holds(20);
    lose.WalkTo("CAMINAR_MIRA_BARRIL", "mcGuiaMiraBarril", "RIGHT", "BUSCA_VUKO", "mcBrea", kArlequin);
    lose.PlaySync("BUSCA_VUKO2", monster, "BuscaVuko", "CAMINAR_MIRA_BARRIL").Holds(10);
    lose.PlaySync("ENTRA_BARRIL", monster, "EntraBarril", "BUSCA_VUKO2");
    lose.Hide("OCULTA_BREA_BARRIL", monster, "ENTRA_BARRIL");
    lose.PlaySync("SALE_BREA", kBarrel, "SaleBrea", "ENTRA_BARRIL");
    lose.MaskEnd("QUITA_MASCARA_BARRIL", "mcBrea", "SALE_BREA");
    ends.push_back("QUITA_MASCARA_BARRIL");

    TaskRef pause = lose.Dummy("ESPERA", "", 20);
    for (const std::string& end : ends) pause.OrAfter(end);

    // The reset, all in one step; the case resets run before the common steps read the flags.
    lose.LoseScreensByFlag("DECIDE_PANTALLA", "PIERDE_BREA_", "Brea", 3, "PANTALLA_BREA", "RESUME_MUSIC", "ESPERA");
    lose.Decide("DECIDE_REINICIO",
                {{"HAVE@PIERDE_BREA_1", "LUNCHER_REINICIO_CORRE"},
                 {"HAVE@PIERDE_BREA_2", "DECIDE_REINICIO_CUARTO"},
                 {"HAVE@PIERDE_BREA_3", "LUNCHER_REINICIO_BARRIL"},
                 {"ELSE", NoTask}},
                "ESPERA");
    lose.Launcher("LUNCHER_REINICIO_CORRE");
    lose.Show("MUESTRA_" + std::string(kExit), kExit, "LUNCHER_REINICIO_CORRE");
    lose.Pose("BREA_CORRE_NORMAL", kMonster, "Normal", 0, "LUNCHER_REINICIO_CORRE");
    lose.ChangeScene("A_CUARTO_HALL_HOTEL", kHall, "", "RIGHT", "LUNCHER_REINICIO_CORRE");
    lose.MoveTo("MUEVE_PUERTA_CENTRO_HALL", kHero, "mcGuiaPuertaCentroHall", "LUNCHER_REINICIO_CORRE", kHall);
    lose.Decide("DECIDE_REINICIO_CUARTO", ByRoom("LUNCHER_REINICIO_"), "");
    for (const LossRoom& r : LossRooms()) DeclareRoomReset(lose, r);
    lose.Launcher("LUNCHER_REINICIO_BARRIL");
    lose.Show("MUESTRA_PERSONAJE_BARRIL", kHero, "LUNCHER_REINICIO_BARRIL");
    lose.MoveTo("MUEVE_TERRENO_ARLEQUIN", kHero, "mcGuiaTerrenoArlequin", "LUNCHER_REINICIO_BARRIL", kArlequin);
    lose.Pose("BARRIL_NORMAL", kBarrel, "Normal", 0, "LUNCHER_REINICIO_BARRIL");
    lose.DropFlag("DROP_ENTRO_BARRIL_ARLEQUIN", "ENTRO_BARRIL_ARLEQUIN", "LUNCHER_REINICIO_BARRIL");
    lose.Show("MUESTRA_FLECHA_BAJAR_BARRIL", kDownArrow, "LUNCHER_REINICIO_BARRIL");
    lose.Show("MUESTRA_FLECHA_IZQUIERDA_BARRIL", "FLECHA_IZQUIERDA_CUARTO_ARLEQUIN", "LUNCHER_REINICIO_BARRIL");

    // The running room ready for the next release, the barrel's ways as it stands.
    lose.Decide("DECIDE_ACTIVO_TIEMPO_1_BREA", {{"HAVE@ACTIVO_TIEMPO_1_BREA", "LUNCHER_CORRE_LISTA"}, {"ELSE", NoTask}},
                "ESPERA");
    lose.Launcher("LUNCHER_CORRE_LISTA");
    lose.Show("MUESTRA_FLECHA_IZQUIERDA_LISTA", kExit, "LUNCHER_CORRE_LISTA");
    lose.Pose("BREA_CORRE_NORMAL_LISTA", kMonster, "Normal", 0, "LUNCHER_CORRE_LISTA");
    lose.Decide("DECIDE_PUSO_BARRIL_ARLEQUIN",
                {{"HAVE@PUSO_BARRIL_ARLEQUIN", "MUESTRA_FLECHA_BAJAR"}, {"ELSE", NoTask}}, "ESPERA");
    lose.Show("MUESTRA_FLECHA_BAJAR", kDownArrow, "");
    lose.Decide("DECIDE_ENTRO_BARRIL_ARLEQUIN",
                {{"HAVE@ENTRO_BARRIL_ARLEQUIN", "MUESTRA_FLECHA_SUBIR"}, {"ELSE", NoTask}}, "ESPERA");
    lose.Show("MUESTRA_FLECHA_SUBIR", "FLECHA_SUBIR_CUARTO_ARLEQUIN", "");
    lose.Show("MUESTRA_FLECHA_ABAJO_CUARTO_HALL_HOTEL", "FLECHA_ABAJO_CUARTO_HALL_HOTEL", "ESPERA");
    lose.Face("ORIENTA_DERECHA", "RIGHT", "ESPERA");
    lose.FreeInput("DESBLOQUEA_MOUSE", "ESPERA");
    lose.Expression("NORMAL", kHero, "Normal", "ESPERA");
    lose.Show("MUESTRA_PERSONAJE", kHero, "ESPERA");
    lose.Decide("DECIDE_BAR", {{"IN_SCENE@CUARTO_BAR_HOTEL", "MUEVE_REINICIO_BAR"}, {"ELSE", NoTask}}, "ESPERA");
    lose.MoveTo("MUEVE_REINICIO_BAR", kHero, "mcGuiaReinicioBar", "", "CUARTO_BAR_HOTEL");
    for (const char* flag : {"ACTIVO_FLUJO_LIBRE_BREA_1", "SALIO_EN_FLUJO_LIBRE_BREA", "ACTIVO_TIEMPO_1_BREA",
                             "PIERDE_BREA_1", "PIERDE_BREA_2", "PIERDE_BREA_3"})
        lose.DropFlag("DROP_" + std::string(flag), flag, "ESPERA");
}

// A thing on the carpet picked up crouching; it lands in the inventory with its label. The item
// carries that label from the start too, since other rooms hand it over without picking it up.
Sequence DeclarePickup(RoomKit& room, const std::string& clip, const std::string& id, const std::string& facing,
                       const std::string& pose, const std::string& textKey, engine::Item** placed = nullptr) {
    engine::Item* item = room.Labelled(clip, id, "W", textKey);
    room.NeedLabel(id, "Inventory");
    if (placed) *placed = item;
    return room.CrouchPickup(*item, id, facing, pose, textKey);
}

// The only way out: back to the hall's right door, whose walk block then shows; while the monster
// rises it is the escape: at once into the hall, the hotel's way out closed and the chase on.
void DeclareLeftExit(RoomKit& room) {
    Sequence tap = room.OnTap(*room.Add("mcFlechaIzquierda", kExit, "W", ItemLabel::Empty()));
    tap.Decide("DECIDE_FLUJO_LIBRE",
               {{"HAVE@ACTIVO_FLUJO_LIBRE_BREA_1", "LUNCHER_ESCAPA"}, {"ELSE", "LUNCHER_SALIDA"}}, "START");

    tap.Launcher("LUNCHER_ESCAPA");
    tap.FreeFlowEnd("TERMINA_SALE_BREA", kDelay, kRelease, "LUNCHER_ESCAPA");
    tap.AddFlag("ADD_SALIO_EN_FLUJO_LIBRE_BREA", "SALIO_EN_FLUJO_LIBRE_BREA", "LUNCHER_ESCAPA");
    tap.Expression("NORMAL", "CURRENT_CHARACTER", "Normal", "LUNCHER_ESCAPA");
    tap.ChangeScene("A_CUARTO_HALL_HOTEL_ESCAPA", kHall, "mcFlechaDerecha.mcTarget", "LEFT", "LUNCHER_ESCAPA");
    tap.Hide("OCULTA_FLECHA_ABAJO_CUARTO_HALL_HOTEL", "FLECHA_ABAJO_CUARTO_HALL_HOTEL", "LUNCHER_ESCAPA");
    tap.AddFlag("ADD_HINT_SALE_LUGAR_BREA", "HINT_SALE_LUGAR_BREA", "OCULTA_FLECHA_ABAJO_CUARTO_HALL_HOTEL");
    const std::string arrived = "A_CUARTO_HALL_HOTEL_ESCAPA";
    tap.FreeInput("DESBLOQUEA_MOUSE", arrived);
    tap.AddFlag("ADD_ACTIVA_TIMER_BREA", "ACTIVA_TIMER_BREA", arrived);
    tap.AddFlag("ADD_ACTIVO_TIEMPO_1_BREA", "ACTIVO_TIEMPO_1_BREA", arrived);
    tap.ShowWalkBlock("MUESTRA_BLOCK_WALK_ESCAPA", arrived);

    // The walk jumps to the arrow at once, so the change need not wait for it.
    tap.Launcher("LUNCHER_SALIDA");
    tap.WalkToTarget("CAMINAR_FLECHA_IZQUIERDA", "LEFT", "LUNCHER_SALIDA");
    tap.ChangeScene("A_CUARTO_HALL_HOTEL", kHall, "mcFlechaDerecha.mcTarget", "LEFT", "LUNCHER_SALIDA");
    tap.ShowWalkBlock("MUESTRA_BLOCK_WALK", "A_CUARTO_HALL_HOTEL");
}

// Pressed in the inventory: read it, or take it up. Whatever keeps the game busy refuses, except a
// background sequence, which passes over the press; the jumps room opens the menu all the same.
void DeclareParchmentMenu(RoomKit& room, engine::Item& parchment) {
    Sequence press = room.On(parchment, "INVENTORY");
    press.Decide("DECIDE_PERGAMINO",
                 {{"IN_SCENE@CUARTO_SALTOS", "MENU1"},
                  {"TIMER_RUNNING", "PANEL"},
                  {"FREE_FLOW_RUNNING", NoTask},
                  {"MOUSE_IS_BLOCKED", "PANEL"},
                  {"IS_FROZEN@CURRENT_CHARACTER", "PANEL"},
                  {"MENUSCENE_STATE@DISABLED", "PANEL"},
                  {"ELSE", "MENU1"}},
                 "START_INV");
    press.Say("PANEL", "AHORA_NO", "");
    press.OptionMenu("MENU1", {{"VER", "VER_PERGAMINO"}, {"AGARRAR", "DRAG_ACTION"}}, "");
    press.Dummy("VER_PERGAMINO", "");
    press.HideInventory("OCULTA_INVENTARIO", "VER_PERGAMINO");
    press.Screen("MUESTRA_PERGAMINO", "mcScreen", "Pergamino", "VER_PERGAMINO");
}

// Worn only at the king pig's facade, where the disguised hero may only work its two hologram
// items; taken off anywhere, which gives everything back.
void DeclareCostumeMenu(RoomKit& room, engine::Item& costume) {
    Sequence press = room.On(costume, "INVENTORY");
    press.Decide("DECIDE_DISFRAZ", {{"DONTHAVE@PUSO_DISFRAZ_ARBOL", "MENU1"}, {"HAVE@PUSO_DISFRAZ_ARBOL", "MENU2"}},
                 "START_INV");
    press.OptionMenu("MENU1", {{"USAR", "DECIDE_IN_SCENE_CUARTO_FACHADA_REY_CERDO"}, {"AGARRAR", "DRAG_ACTION"}}, "");
    press.Decide("DECIDE_IN_SCENE_CUARTO_FACHADA_REY_CERDO",
                 {{"IN_SCENE@CUARTO_FACHADA_REY_CERDO", "PONE_DISFRAZ"}, {"ELSE", "PANEL"}}, "");
    press.Say("PANEL", "NO_SIRVE_DISFRAZ", "");
    press.Dummy("PONE_DISFRAZ", "");
    press.AddFlag("ADD_PUSO_DISFRAZ_ARBOL", "PUSO_DISFRAZ_ARBOL", "PONE_DISFRAZ");
    press.WalkTo("CAMINAR_GUIA_HOLOGRAMA", "mcGuiaTiraHolograma", "LEFT", "PONE_DISFRAZ", "",
                 "CUARTO_FACHADA_REY_CERDO");
    press.Face("ORIENTA_RIGHT", "RIGHT", "CAMINAR_GUIA_HOLOGRAMA");
    press.Pose("VISTE_DISFRAZ", kHero, "PoneDisfrazArbol", 0, "CAMINAR_GUIA_HOLOGRAMA");
    press.RestrictInput("BLOQUEA_MOUSE",
                        {true, true, "", false, true, "AUX_APRETA_CONTROL_HOLOGRAMA;AUX_TIRA_HOLOGRAMA", false},
                        "VISTE_DISFRAZ");
    press.AddFlag("ADD_HINT_USA_DISFRAZ_ARBOL_CERDO", "HINT_USA_DISFRAZ_ARBOL_CERDO", "BLOQUEA_MOUSE");
    press.OptionMenu("MENU2", {{"QUITAR", "QUITA_DISFRAZ"}}, "");
    press.Dummy("QUITA_DISFRAZ", "");
    press.DropFlag("DROP_PUSO_DISFRAZ_ARBOL", "PUSO_DISFRAZ_ARBOL", "QUITA_DISFRAZ");
    press.Face("ORIENTA_LEFT", "LEFT", "QUITA_DISFRAZ");
    press.FreeInput("LIBERA_MOUSE", "QUITA_DISFRAZ");
}

// The rope tied to the stick in the inventory; a shell already carrying the rope makes the axe.
void DeclareRopeOnStick(RoomKit& room, engine::Item& stick) {
    Sequence tie = room.On(stick, "PITA_CORTA_INV");
    tie.CombineOrComplete({"COMBINO_PALO_PITA_ISLA", "PITA_CORTA_INV", "PALO_MADERA_HACHA_INV", "ConSoga",
                           "MUESTRA_PALO_CON_SOGA", "PALO_CON_SOGA", "INFO_PALO_CON_SOGA", "HINT_COMBINA_PALO_SOGA_CERDO"},
                          {{"COMBINO_PITA_CONCHA_ISLA"}, "", "A_ARMA_HACHA", "DELAY_CUARTO_ARLEQUIN",
                           "DELAY_CUARTO_ARLEQUIN_ARMA_HACHA"},
                          "START_INV");
}

}  // namespace

const TextTable& SF_CuartoCorreHotelTasks::Texts() {
    static const TextTable texts(kScene, {
        {"CEPILLADOR_MADERA", {"Un cepillo para madera", "A carpenter's brush", "Uma escova de carpinteiro",
                               "Une brosse de menuisier", "Eine Tischlerbürste", "Una spazzola da falegname",
                               "Щётка столяра"}},
        {"GANCHO_RETRACTIL", {"Un gancho retráctil", "A retractable hook", "Um gancho retrátil", "Un crochet rétractable",
                              "Ein einziehbarer Haken", "Un gancio retrattile", "Выдвижной крюк"}},
        {"PALO_MADERA_HACHA", {"Un palo", "A stick", "Um pau", "Un bâton", "Ein Stock", "Un bastone", "Палка"}},
        {"PERGAMINO", {"Un pergamino", "A parchment", "Um pergaminho", "Un parchemin", "Ein Pergament",
                       "Una pergamena", "Пергамент"}},
        {"ARBOL_DISFRAZ", {"Un disfraz de árbol", "A tree costume", "Uma fantasia de árvore", "Un déguisement d'arbre",
                           "Ein Baumkostüm", "Un costume da albero", "Костюм дерева"}},
        {"PALO_CON_SOGA", {"Un palo con una soga corta", "A stick with a short rope", "Um pau com uma corda curta",
                           "Un bâton avec une corde courte", "Ein Stock mit einem kurzen Seil",
                           "Un bastone con una corda corta", "Палка с короткой верёвкой"}},
        {"NO_SIRVE_DISFRAZ", {"El disfraz de árbol no me sirve en este lugar.",
                              "The tree costume is of no use here.", "A fantasia de árvore não serve aqui.",
                              "Le déguisement d'arbre ne sert à rien ici.",
                              "Das Baumkostüm nützt mir hier nichts.",
                              "Il costume da albero qui non serve.", "Костюм дерева здесь бесполезен."}},
    });
    return texts;
}

void SF_CuartoCorreHotelTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Open("mcVukoRobot")) return;
    DeclareRelease(room);
    DeclareLoss(room);

    // The monster's walking self waits unseen; no sequence of this room moves it.
    room.Character("mcBrea", "BREA_CUARTO_CORRE_HOTEL", false);
    room.Add("mcPuertaCorreHotel", "PUERTA_CORRE_HOTEL", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    room.Add("mcBreaCorre", kMonster, "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    for (const char* label : {"Sale", "Corre", "Corre2", "Corre3", "Normal"}) room.NeedLabel(kMonster, label);

    DeclarePickup(room, "mcCepilladorMaderaInv", "CEPILLADOR_MADERA_INV", "LEFT", "AgachaPerfil_I", "CEPILLADOR_MADERA");
    DeclarePickup(room, "mcGanchoRetractilInv", "GANCHO_RETRACTIL_INV", "BACK", "AgachaEspalda", "GANCHO_RETRACTIL");
    engine::Item* stick = nullptr;
    DeclarePickup(room, "mcPaloMaderaHachaInv", "PALO_MADERA_HACHA_INV", "LEFT", "AgachaPerfil_I", "PALO_MADERA_HACHA",
                  &stick);
    DeclareRopeOnStick(room, *stick);
    engine::Item* parchment = nullptr;
    DeclarePickup(room, "mcPergaminoInv", kParchment, "BACK", "AgachaEspalda", "PERGAMINO", &parchment);
    DeclareParchmentMenu(room, *parchment);
    // The parchment is rolled up inside the costume and comes along with it.
    engine::Item* suit = nullptr;
    Sequence costume = DeclarePickup(room, "mcArbolDisfrazInv", "ARBOL_DISFRAZ_INV", "BACK", "AgachaEspalda",
                                     "ARBOL_DISFRAZ", &suit);
    DeclareCostumeMenu(room, *suit);
    costume.Gain("GANA_PERGAMINO_INV", kParchment, "AGACHA_ARBOL_DISFRAZ_INV");
    costume.Label("CAMBIA_INFO_PERGAMINO_INV", kParchment, "PERGAMINO", "AGACHA_ARBOL_DISFRAZ_INV");

    DeclareLeftExit(room);

    room.Order("RULE_BREA_CORRE", {"PALO_MADERA_HACHA_INV", "CEPILLADOR_MADERA_INV", kMonster, kExit,
                                   "PUERTA_CORRE_HOTEL", "ARBOL_DISFRAZ_INV", kParchment, "GANCHO_RETRACTIL_INV"});
    room.HideClips({"mcBrea"});
    // Where the hall's way in puts the hero, in the monster's reach.
    room.Guides({"mcGuiaAtrapadoBrea"});
}

}  // namespace rooms
