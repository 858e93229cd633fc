#include <string>

#include "engine/model/Item.h"
#include "rooms/area_e2/AreaE2.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_CAZADORES";
const char* const kDuck = "VUKO_FENNIC_CUARTO_CAZADORES";
const char* const kBear = "OSO_CUARTO_CAZADORES";
const char* const kTree = "ARBOL_CAZADORES";
const char* const kSmallBush = "ARBUSTO_CHICO";
const char* const kHoney = "PANAL_MIEL_PISO";
const char* const kBushes = "ARBUSTOS_GRANDES";
const char* const kBearRun = "OSO_CORREREA";
const char* const kDrop = "AUX_LANZA_PANAL";
const char* const kHide = "AUX_ARBUSTOS_CAZADORES";
const char* const kArrow = "FLECHA_DERECHA_CUARTO_CAZADORES";
const char* const kComeOut = "FLECHA_IZQUIERDA2_D_CUARTO_CAZADORES";
// The den holds the lost-and-reset sequence of the whole chase, and the bear's table.
const char* const kDenDelay = "DELAY_CUARTO_OSO";

// The bushes' footprint: off the walk grid while the duck slips behind them, on it again after.
TaskRef Footprint(Sequence& seq, const std::string& name, const std::string& subtype, const std::string& previous) {
    return seq.ItemTask(name, subtype, "", kBushes, previous);
}

// The hunters come out of their tree in front of everything, depth sorting held meanwhile.
void HuntersComeOut(Sequence& seq, const std::string& previous, int holdFrames) {
    seq.HoldStacking("DESACTIVA_VISIBILIDAD", previous);
    seq.BringForward("BRING_FORWARD_ARBOL_CAZADORES", kTree, previous);
    TaskRef out = seq.PlaySync("ARBOL_CAZADORES_GPLAY_SALEN", kTree, "Salen", previous);
    if (holdFrames > 0) out.Holds(holdFrames);
}

// The hunters' zone: stepping inside it while it is armed gets the duck shot.
void DeclareShot(RoomKit& room) {
    room.DelaySequenceNamed("CHECKZONE_DISPARANVUKO")
        .ZoneCheck("CHECK_TASK", "DISPARANVUKO", "mcDangerZone_DisparanVuko", "DELAY_ATRAPA_DISPARANVUKO");

    Sequence shot = room.DelaySequenceNamed("DELAY_ATRAPA_DISPARANVUKO");
    shot.Dummy("DUMMY", "START");
    shot.Decide("DECIDE_TIMER_RUNNING", {{"TIMER_RUNNING", "ADD_DESACTIVA_TIMER_ESCAPA_OSO"}, {"ELSE", NoTask}},
                "DUMMY");
    shot.WalkTo("CAMINAR_DISPARAN_VUKO", "mcGuiaDisparanVuko", "LEFT", "DUMMY");
    shot.AddFlag("ADD_DESACTIVA_TIMER_ESCAPA_OSO", "DESACTIVA_TIMER_ESCAPA_OSO", "");
    const std::string walked = "CAMINAR_DISPARAN_VUKO";
    shot.Expression("EXPRESION_ASUSTADO", kDuck, "Asustado2", walked);
    shot.Sound("START_PSICOSIS_NORMAL", "psicosis_normal", walked);
    HuntersComeOut(shot, walked, 8);
    shot.PlaySync("ARBOL_CAZADORES_GPLAY_DISPARAN", kTree, "Disparan", "ARBOL_CAZADORES_GPLAY_SALEN").Holds(20);
    shot.Hide("OCULTA_VUKO_FENNIC_CUARTO_CAZADORES", kDuck, "ARBOL_CAZADORES_GPLAY_SALEN");
    const std::string fired = "ARBOL_CAZADORES_GPLAY_DISPARAN";
    shot.AddFlag("ADD_PERDIO_CAZADORES", "PERDIO_CAZADORES", fired);
    shot.ResumeStacking("ACTIVA_VISIBILIDAD", fired);
    shot.Delay("DELAY_PIERDE_OSO", kDenDelay, "DELAY_PIERDE_OSO", fired);
}

// The bear's timer of the chase's last stage: unless the duck hides in time, the bear catches her.
void DeclareCatch(RoomKit& room) {
    TaskRef timer = room.DelaySequenceNamed("TIMER_ESCAPA_OSO")
                        .TimerCheck("TIMER_TASK", "ESCAPA_OSO", 3, "DELAY_ATRAPA_ESCAPA_OSO");
    // Never while the honeycomb is being thrown: then it fires as soon as the throw is over.
    timer.WaitsOutItems(kDrop);

    Sequence caught = room.DelaySequenceNamed("DELAY_ATRAPA_ESCAPA_OSO");
    caught.Dummy("DUMMY", "START");
    caught.Hide("OCULTA_AUX_ARBUSTOS_CAZADORES", kHide, "DUMMY");
    caught.Hide("OCULTA_FLECHA_DERECHA_CUARTO_CAZADORES", kArrow, "DUMMY");
    caught.WalkTo("CAMINAR_NOCRUZA_GOLPEA_OSO", "mcGuiaNocruzaGolpeaOso", "RIGHT", "DUMMY");
    const std::string walked = "CAMINAR_NOCRUZA_GOLPEA_OSO";
    caught.Face("ORIENTA_RIGHT", "RIGHT", walked);
    caught.Expression("EXPRESION_ASUSTADO", kDuck, "Asustado", walked);
    caught.WalkTo("CAMINAR_OSO_OSO_MIRA_MIEL", "mcGuiaGolpeaEncazadores", "LEFT", walked, "mcOso");
    caught.Hide("OCULTA_OSO_CUARTO_CAZADORES", kBear, "CAMINAR_OSO_OSO_MIRA_MIEL");
    caught.PlaySync("VUKO_FENNIC_CUARTO_CAZADORES_GPLAY_GOLPEA_OSO", kDuck, "GolpeaOso", "CAMINAR_OSO_OSO_MIRA_MIEL")
        .Holds(20);
    const std::string hit = "VUKO_FENNIC_CUARTO_CAZADORES_GPLAY_GOLPEA_OSO";
    caught.AddFlag("ADD_PERDIO_OSO_CAZADORES", "PERDIO_OSO_CAZADORES", hit);
    caught.Delay("DELAY_PIERDE_OSO", kDenDelay, "DELAY_PIERDE_OSO", hit);
}

// One of the five things lying about: a walk, a crouch, and into the inventory. One that another
// room's start hands over (`handedOver`) is labelled from the start, so that it is named there too.
void DeclarePickup(RoomKit& room, const std::string& clip, const std::string& id, const std::string& textKey,
                   bool handedOver = false) {
    engine::Item* item =
        handedOver ? room.Labelled(clip, id, "W", textKey) : room.Add(clip, id, "W", ItemLabel::Empty());
    if (item) room.CrouchPickup(*item, "LEFT", textKey);
}

// The throw: the honeycomb dropped on its spot is thrown to the ground as bait.
void DeclareThrow(RoomKit& room, engine::Item& spot) {
    Sequence throwing = room.On(spot, "PANAL_INV");
    throwing.Dummy("DUMMY", "START");
    throwing.Hide("OCULTA_AUX_LANZA_PANAL", kDrop, "DUMMY");
    throwing.WalkTo("CAMINAR_LANZA_PANAL_MIEL", "mcGuiaLanzaPanalMiel", "LEFT", "DUMMY");
    const std::string walked = "CAMINAR_LANZA_PANAL_MIEL";
    throwing.Drop("PIERDE_PANAL_INV", "PANAL_INV", walked);
    throwing.Hide("OCULTA_ARBUSTO_CHICO", kSmallBush, walked);
    throwing.Face("ORIENTA_RIGHT", "RIGHT", walked);
    throwing.PlaySync("VUKO_FENNIC_CUARTO_CAZADORES_GPLAY_LANZA_PANAL", kDuck, "LanzaPanal", walked);
    const std::string thrown = "VUKO_FENNIC_CUARTO_CAZADORES_GPLAY_LANZA_PANAL";
    throwing.Show("MUESTRA_PANAL_MIEL_PISO", kHoney, thrown);
    throwing.Show("MUESTRA_ARBUSTO_CHICO", kSmallBush, thrown);
    throwing.Face("ORIENTA_LEFT", "LEFT", thrown);
    throwing.Decide("DECIDE_TIMER_RUNNING",
                    {{"TIMER_RUNNING", "ADD_LANZO_PANAL_TIMER"}, {"ELSE", "ADD_LANZO_PANAL_CAZADORES"}}, thrown);
    throwing.AddFlag("ADD_LANZO_PANAL_CAZADORES", "LANZO_PANAL_CAZADORES", "");
    throwing.AddFlag("ADD_LANZO_PANAL_TIMER", "LANZO_PANAL_TIMER", "");
    throwing.AddFlag("ADD_HINT_TIRA_PANAL_OSO", "HINT_TIRA_PANAL_OSO", "ORIENTA_LEFT");
}

// The duck slips from the front of the bushes to behind them and vanishes there.
void SlipBehindBushes(Sequence& seq, const std::string& suffix, const std::string& previous) {
    const std::string walk = "CAMINAR_DETRAS_ARBUSTO" + suffix;
    seq.WalkTo(walk, "mcGuiaDetrasArbusto", "LEFT", previous);
    seq.PlaySync("ARBUSTOS_GRANDES_GPLAY_ESCONDE_ARBUSTO2" + suffix, kBushes, "EscondeArbusto2", walk);
    seq.Hide("OCULTA_VUKO_FENNIC_CUARTO_CAZADORES" + suffix, kDuck, walk);
}

// The bushes shake, the duck comes out behind them and walks out to the front of them.
TaskRef ComeOutOfBushes(Sequence& seq, const std::string& suffix, const std::string& previous) {
    const std::string shake = "ARBUSTOS_GRANDES_GPLAY_SALE_ARBUSTO" + suffix;
    seq.PlaySync(shake, kBushes, "SaleArbusto", previous);
    Footprint(seq, "FREE_BASE_ARBUSTOS_GRANDES" + suffix, "FREE_BASE", previous);
    seq.Show("MUESTRA_VUKO_FENNIC_CUARTO_CAZADORES" + suffix, kDuck, shake);
    seq.Pose("ARBUSTOS_GRANDES_GSTOP_NORMAL" + suffix, kBushes, "Normal", 0, shake);
    seq.MoveTo("MUEVE_VUKO_FENNIC_CUARTO_CAZADORES_DETRAS_ARBUSTO" + suffix, kDuck, "mcGuiaDetrasArbusto", shake);
    return seq.WalkTo("CAMINAR_SALE_AREA_ARBUSTOS" + suffix, "mcGuiaSaleAreaArbustos", "RIGHT", shake);
}

// The bear finds the honeycomb: the hunters come out, and the angry bear chases them off for good.
void DeclareVictory(Sequence& hide) {
    hide.Dummy("DUMMY_3", "");
    hide.Expression("EXPRESION_OSO_CUARTO_CAZADORES_ALEGRE", kBear, "Alegre", "DUMMY_3");
    hide.LockExpression("LOCK_EXPRESION_OSO_CUARTO_CAZADORES_ALEGRE", kBear, "Alegre", "DUMMY_3").Holds(10);
    hide.Sound("START_CARTOON_SORPRENDE_SORPRESA_SURPRISE", "cartoon_sorprende_sorpresa_surprise", "DUMMY_3");
    hide.Pose("OSO_CUARTO_CAZADORES_GSTOP_PARADO_ALEGRE", kBear, "ParadoAlegre", 15,
              "LOCK_EXPRESION_OSO_CUARTO_CAZADORES_ALEGRE");
    const std::string glad = "OSO_CUARTO_CAZADORES_GSTOP_PARADO_ALEGRE";
    hide.HideInventory("OCULTA_INVENTARIO", glad);
    hide.Zoom("ZOOM_DIRECT", "mcZoomPanal", glad).Holds(40);
    hide.ShowInventory("MUESTRA_INVENTARIO", "ZOOM_DIRECT");
    hide.ZoomReset("ZOOM_RESET", "ZOOM_DIRECT").Holds(10);
    hide.WalkTo("CAMINAR_OSO_OSO_MIRA_MIEL", "mcGuiaOsoMiraMiel", "LEFT", "ZOOM_RESET", "mcOso");
    HuntersComeOut(hide, "CAMINAR_OSO_OSO_MIRA_MIEL", 0);

    const std::string out = "ARBOL_CAZADORES_GPLAY_SALEN";
    hide.UnlockExpression("UNLOCK_EXPRESION_OSO_CUARTO_CAZADORES", kBear, out);
    hide.Expression("EXPRESION_OSO_CUARTO_CAZADORES_AMARGO", kBear, "Furioso", out);
    hide.Hide("OCULTA_PANAL_MIEL_PISO", kHoney, out);
    hide.Pose("ARBOL_CAZADORES_GSTOP_ARBOLES_SOLOS", kTree, "ArbolesSolos", 0, out);
    hide.ResumeStacking("ACTIVA_VISIBILIDAD", out);
    hide.Hide("OCULTA_OSO_CUARTO_CAZADORES", kBear, out);
    hide.Show("MUESTRA_OSO_CORREREA", kBearRun, out);
    hide.PlaySync("OSO_CORREREA_GPLAY_OSO_CORRETEA", kBearRun, "OsoCorretea", out);

    const std::string chased = "OSO_CORREREA_GPLAY_OSO_CORRETEA";
    hide.Hide("OCULTA_OSO_CORREREA", kBearRun, chased);
    hide.Show("MUESTRA_PANAL_MIEL_PISO", kHoney, chased);
    hide.Pose("PANAL_MIEL_PISO_GSTOP_PARTIDO", kHoney, "Partido", 0, chased);
    ComeOutOfBushes(hide, "_2", chased);

    const std::string walked = "CAMINAR_SALE_AREA_ARBUSTOS_2";
    Footprint(hide, "BLOCK_BASE_ARBUSTOS_GRANDES_2", "BLOCK_BASE", walked);
    hide.Show("MUESTRA_FLECHA_DERECHA_CUARTO_CAZADORES_2", kArrow, walked);
    // The den's table, built with the den: until then this finds nothing and does nothing.
    hide.ItemTask("MESA_OSO_GSTOP_SIN_OSO", "GOTOANDSTOP", "", "MESA_OSO", walked).AtLabel("SinOso");
    hide.AddFlag("ADD_DESACTIVA_CHECKZONE_DISPARANVUKO", "DESACTIVA_CHECKZONE_DISPARANVUKO", walked);
    hide.HideClip("OCULTA_DANGER_LINE_CAZADORES", "mcDangerLineCazadores", walked);
    hide.FreeInput("MOUSE_ENABLED_2", walked);
    hide.AddFlag("ADD_DERROTO_OSO_CAZADORES", "DERROTO_OSO_CAZADORES", walked);
    hide.AddFlag("ADD_HINT_ESCONDE_ARBUSTO_OSO", "HINT_ESCONDE_ARBUSTO_OSO", walked);
}

// Hiding in the big bushes: with no chase until the come-out arrow is tapped; in the chase the bear
// comes in, finds nobody, and either leaves or (with the bait lying there) is beaten.
void DeclareHiding(RoomKit& room, engine::Item& hotspot) {
    Sequence hide = room.OnTap(hotspot);
    hide.Decide("DECIDE_TIMER_RUNNING", {{"TIMER_RUNNING", "DUMMY"}, {"ELSE", "DUMMY_4"}}, "START");

    hide.Dummy("DUMMY_4", "");
    hide.WalkTo("CAMINAR_LANZA_PANAL_MIEL_2", "mcGuiaSaleAreaArbustos", "LEFT", "DUMMY_4");
    hide.Hide("OCULTA_AUX_ARBUSTOS_CAZADORES_2", kHide, "DUMMY_4");
    Footprint(hide, "FREE_BASE_ARBUSTOS_GRANDES_4", "FREE_BASE", "DUMMY_4");
    SlipBehindBushes(hide, "_2", "CAMINAR_LANZA_PANAL_MIEL_2");
    hide.Show("MUESTRA_FLECHA_IZQUIERDA2_D_CUARTO_CAZADORES", kComeOut, "ARBUSTOS_GRANDES_GPLAY_ESCONDE_ARBUSTO2_2");
    hide.RestrictInput("MOUSE_DISABLED", InputRestriction::ArrowsOnly(kComeOut),
                       "ARBUSTOS_GRANDES_GPLAY_ESCONDE_ARBUSTO2_2");

    hide.Dummy("DUMMY", "");
    hide.AddFlag("ADD_DESACTIVA_TIMER_ESCAPA_OSO", "DESACTIVA_TIMER_ESCAPA_OSO", "DUMMY");
    hide.WalkTo("CAMINAR_LANZA_PANAL_MIEL", "mcGuiaSaleAreaArbustos", "LEFT", "DUMMY");
    hide.Hide("OCULTA_AUX_ARBUSTOS_CAZADORES", kHide, "DUMMY");
    hide.Hide("OCULTA_FLECHA_DERECHA_CUARTO_CAZADORES", kArrow, "DUMMY");
    Footprint(hide, "FREE_BASE_ARBUSTOS_GRANDES_3", "FREE_BASE", "DUMMY");
    SlipBehindBushes(hide, "", "CAMINAR_LANZA_PANAL_MIEL");
    hide.WalkTo("CAMINAR_OSO_ENTRA_NOENCUENTRA", "mcGuiaEntraNoencuentra", "LEFT",
                "ARBUSTOS_GRANDES_GPLAY_ESCONDE_ARBUSTO2", "mcOso");
    hide.PlaySync("OSO_CUARTO_CAZADORES_GPLAY_RASCA_CABEZA", kBear, "RascaCabeza", "CAMINAR_OSO_ENTRA_NOENCUENTRA");
    hide.Decide("DECIDE_HAVE_LANZO_PANAL_CAZADORES",
                {{"HAVE@LANZO_PANAL_CAZADORES", "DUMMY_3"}, {"ELSE", "DUMMY_2"}},
                "OSO_CUARTO_CAZADORES_GPLAY_RASCA_CABEZA");

    // No bait: the bear walks out and the duck comes out after it.
    hide.Dummy("DUMMY_2", "");
    hide.WalkTo("CAMINAR_OSO_OSO_AFUERA", "mcGuiaOsoAfuera", "LEFT", "DUMMY_2", "mcOso");
    ComeOutOfBushes(hide, "", "CAMINAR_OSO_OSO_AFUERA");
    Footprint(hide, "BLOCK_BASE_ARBUSTOS_GRANDES", "BLOCK_BASE", "CAMINAR_SALE_AREA_ARBUSTOS");
    hide.Show("MUESTRA_FLECHA_DERECHA_CUARTO_CAZADORES", kArrow, "CAMINAR_SALE_AREA_ARBUSTOS");
    hide.Show("MUESTRA_AUX_ARBUSTOS_CAZADORES", kHide, "CAMINAR_SALE_AREA_ARBUSTOS");
    hide.FreeInput("MOUSE_ENABLED", "CAMINAR_SALE_AREA_ARBUSTOS");

    DeclareVictory(hide);
}

// The come-out arrow, shown while the duck hides with no chase.
void DeclareComeOut(RoomKit& room, engine::Item& arrow) {
    Sequence out = room.OnTap(arrow);
    out.Dummy("DUMMY", "START");
    out.Hide("OCULTA_FLECHA_IZQUIERDA2_D_CUARTO_CAZADORES", kComeOut, "DUMMY");
    // The one walk of an arrow that is walked, not jumped.
    ComeOutOfBushes(out, "_2", "DUMMY").WalksAllTheWay();
    out.Show("MUESTRA_AUX_ARBUSTOS_CAZADORES", kHide, "ARBUSTOS_GRANDES_GPLAY_SALE_ARBUSTO_2");
    Footprint(out, "BLOCK_BASE_ARBUSTOS_GRANDES_2", "BLOCK_BASE", "CAMINAR_SALE_AREA_ARBUSTOS_2");
    out.FreeInput("MOUSE_ENABLED", "CAMINAR_SALE_AREA_ARBUSTOS_2");
}

}  // namespace

const TextTable& SF_CuartoCazadoresTasks::Texts() {
    static const TextTable texts(kScene, {
        {"TRONCO", {"Un tronco", "A log", "Um tronco", "Une bûche", "Ein Holzscheit", "Un tronco", "Бревно"}},
        {"BATERIA_CONEJO", {"Una batería", "A battery", "Uma bateria", "Une batterie", "Eine Batterie",
                            "Una batteria", "Батарейка"}},
        {"SEMILLA", {"Una semilla", "A seed", "Uma semente", "Une graine", "Ein Samen", "Un seme", "Семечко"}},
        {"PIEDRITA", {"Una piedrita", "A small rock", "Uma pedrinha", "Un petit caillou", "Ein Steinchen",
                      "Un sassolino", "Камешек"}},
        {"HOLOGRAMA", {"Un disco holográfico", "A holographic disk", "Um disco holográfico",
                       "Un disque holographique", "Eine holografische Scheibe", "Un disco olografico",
                       "Голографический диск"}},
    });
    return texts;
}

void SF_CuartoCazadoresTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Begin()) return;
    room.StartGame();
    room.DelayItem().Dummy("DUMMY", "START");
    DeclareCatch(room);
    DeclareShot(room);
    room.SceneItems();
    room.Character("mcVukoFennic", kDuck);
    room.Character("mcOso", kBear, false);
    room.Decor("mcArbolCazadores", kTree);
    room.Decor("mcArbustoChico", kSmallBush);
    room.Decor("mcPanalMielPiso", kHoney);
    engine::Item* bushes = room.Add("mcArbustosGrandes", kBushes, "W", ItemLabel::Empty());
    if (bushes) room.OnTap(*bushes);
    room.Decor("mcOsoCorrerea", kBearRun);
    engine::Item* spot = room.Decor("mcAuxLanzaPanal", kDrop);
    if (spot) DeclareThrow(room, *spot);
    engine::Item* hotspot = room.Add("mcAuxArbustosCazadores", kHide, "W", ItemLabel::Empty());
    if (hotspot) DeclareHiding(room, *hotspot);
    DeclarePickup(room, "mcTroncoInv", "TRONCO_INV", "TRONCO");
    DeclarePickup(room, "mcBateriaConejoInv", "BATERIA_CONEJO_INV", "BATERIA_CONEJO", true);
    DeclarePickup(room, "mcSemillaInv", "SEMILLA_INV", "SEMILLA");
    DeclarePickup(room, "mcPiedritaTirarHondaInv", "PIEDRITA_TIRAR_HONDA_INV", "PIEDRITA");
    DeclarePickup(room, "mcHologramaInv", "HOLOGRAMA_INV", "HOLOGRAMA", true);
    room.Exit("mcFlechaDerecha", "CUARTO_CLARO", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");
    engine::Item* comeOut = room.Add("mcFlechaIzquierda2D", kComeOut, "W", ItemLabel::Empty());
    if (comeOut) {
        comeOut->AlwaysWalkable = true;
        DeclareComeOut(room, *comeOut);
    }

    room.Order("RULE_FLECHA_DERECHA_CUARTO_CAZADORES",
               {"PIEDRITA_TIRAR_HONDA_INV", "BATERIA_CONEJO_INV", "TRONCO_INV", kArrow, kBearRun, kHoney, kSmallBush,
                "HOLOGRAMA_INV", "SEMILLA_INV", kTree, kBushes});
    room.HideClips({"mcOsoCorrerea", "mcPanalMielPiso", "mcFlechaIzquierda2D", "mcZoomPanal"});
    // Where the restart of the chase puts the bear (out of view), and the danger line it shows again.
    room.Guides({"mcGuiaOsoAfuera", "mcDangerLineCazadores"});
}

}  // namespace rooms
