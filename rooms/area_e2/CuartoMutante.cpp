/*
 * Records the tasks by which the duck knocks out a sleeping mutant: up a tree, along a rope to a
 * hill, and there a grown tree, two ropes, a bench and a log make a swing. StartFriend adds the
 * items and the Declare functions give them sequences of named steps; a step follows the step it
 * names or is picked by a decision's branch. The sequences share state through flags:
 * SUBIDO_ENARBOL and SUBIO_LOMA_ARRIBA for her place, ENZOOM_ARBOL_LOMA for the view,
 * AMARRO_TRONCOS_MUTANTE for the hanging log, DERROTO_MUTANTE for the win. Steps, branches and
 * flags are matched by string, so rename them together.
 */
#include <initializer_list>
#include <string>

#include "engine/model/Item.h"
#include "rooms/area_e2/AreaE2.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_MUTANTE";
// The id under which her own item is hidden, shown, moved and animated. Postures such as
// AgachaPerfil and EstiraManoPerfil go to CURRENT_CHARACTER instead, so a search for this constant
// does not find everything that changes how she looks.
const char* const kDuck = "VUKO_FENNIC_CUARTO_MUTANTE";
const char* const kMutant = "MUTANTE";
const char* const kRock = "ROCA_ESC";
const char* const kTree = "ARBOL_MUTANTE";
const char* const kClimb = "AUX_TREPA_ARBOL";
const char* const kDown = "FLECHA_BAJAR_CUARTO_MUTANTE";
const char* const kRopeOut = "FLECHA_DERECHA2_D_CUARTO_MUTANTE";
const char* const kRopeBack = "FLECHA_IZQUIERDA2_D_CUARTO_MUTANTE";
const char* const kHillRight = "FLECHA_DERECHA_CUARTO_MUTANTE";
const char* const kHillLeft = "FLECHA_IZQUIERDA_CUARTO_MUTANTE";
// The second tree, the one that grows on the hill from the seed. It has its own climb spot, down
// arrow and in-tree flag (ENARBOL_LOMA), apart from the ground tree's kClimb, kDown and
// SUBIDO_ENARBOL; mixing the two sets would free the wrong footprint or restore the wrong arrow.
const char* const kGrown = "SEMILLA_ARBOL";
const char* const kGrownClimb = "AUX_SUBE_ARBOL_LOMA";
const char* const kGrownDown = "FLECHA_BAJAR2_CUARTO_MUTANTE";
const char* const kJumpDown = "FLECHA_BAJAR3_CUARTO_MUTANTE";
const char* const kSeedSpot = "AUX_LANZA_SEMILLA_MUTANTE";
const char* const kBranch = "AUX_RAMA_ARBOL_LOMA";
const char* const kBenchSpot = "AUX_PONE_BANCA_TRONCO";
const char* const kFootSpot = "AUX_LOMA_PONE_BANCA";
// One item stands for three things in turn by its frame: the bench, the bench with the log on it
// (ConTronco) and the log hanging alone (TroncoSolo, and TroncoSolo2 after the push). Hiding it
// therefore takes away whichever of these it shows at that moment.
const char* const kBench = "BANCA_TRONCO_ESC";
const char* const kTakeBench = "AUX_QUITA_BANCA";
const char* const kRopeRight = "AUX_SOGA_COLGADA_DER";
const char* const kRopeLeft = "AUX_SOGA_COLGADA_IZQ";
const char* const kLogReady = "AUX_TRONCO_AMARRADO_LISTO";

// A prop's footprint: off the walk grid while the duck stands in it, on it again after.
void Footprint(Sequence& seq, const char* item, const std::string& name, const std::string& subtype,
               const std::string& previous) {
    // The callers work in pairs: FREE_BASE before the walk that ends at the prop, BLOCK_BASE when
    // she is done there. For the ground tree the pair is split between DeclareTheClimb and
    // DeclareTheWayDown, for the grown tree between DeclareTheGrownClimb and
    // DeclareTheGrownWayDown, so a change to one half has to be matched in the other sequence.
    seq.ItemTask(name, subtype, "", item, previous);
}

// What a game begun here brings along from the rooms before: the bench, the ropes, the seed, the
// log and the watering can.
void DeclareStart(RoomKit& room) {
    Sequence start = room.StartGame();
    // The hint named here is the one DeclareTheClimb adds at the end of the climb, the first step
    // of the puzzle in this room. If another step is put in front of it, this name has to follow.
    start.MarkHintsBefore("ADD_PREVIOUS_HINT_ACTIONS", "HINT_SUBE_ARBOL_ABAJO_MUTANTE", "DUMMY");
    start.Gain("GANA_BANCA_INV", "BANCA_INV", "DUMMY");
    start.Gain("GANA_SOGA_LARGA_INV", "SOGA_LARGA_INV", "DUMMY");
    // Two ropes, because DeclareTheBranch spends one for the left tie and another for the right.
    // With a single one the log could be tied at one end, AMARRO_TRONCOS_MUTANTE would not be
    // added and the push would stay out of reach. The item takes a count because StartFriend sets
    // InvMultiple on it.
    start.Gain("GANA_SOGA_CORTA_INV", "SOGA_CORTA_INV", "DUMMY", 2);
    start.Gain("GANA_SEMILLA_INV", "SEMILLA_INV", "DUMMY");
    start.Gain("GANA_TRONCO_INV", "TRONCO_INV", "DUMMY");
    start.Gain("GANA_REGADERA_INV", "REGADERA_INV", "DUMMY");
    // Named as where they were picked up: the hunters' seed and log, the bear's watering can.
    start.NamesHandedOver({{"SEMILLA_INV", SF_CuartoCazadoresTasks::Texts().At("SEMILLA")},
                           {"TRONCO_INV", SF_CuartoCazadoresTasks::Texts().At("TRONCO")},
                           {"REGADERA_INV", SF_CuartoOsoTasks::Texts().At("REGADERA")}},
                          "DUMMY");
}

// A floor tap walks only within the level the duck stands on: the ground or the hill.
void DeclareTheTerrain(RoomKit& room) {
    Sequence walk = room.On(*room.Add("mcWalkRange", "Terreno" + room.Name(), "T"), "Mouse" + room.Name());
    // The semicolon joins conditions that must both hold, so pointer and duck have to be in the
    // same zone. A tap over mcZoneArriba while she stands in mcZoneAbajo matches neither row and
    // falls to ELSE: no walk starts, rather than one across the slope.
    walk.Decide("DECIDE_MOUSE_OVER_MOVIE_ZONE_ABAJO",
                {{"MOUSE_OVER_MOVIE@mcZoneArriba;HIT_CHAR@mcZoneArriba", "CAMINAR2"},
                 {"MOUSE_OVER_MOVIE@mcZoneAbajo;HIT_CHAR@mcZoneAbajo", "CAMINAR2"},
                 {"ELSE", NoTask}},
                "START");
    // An empty predecessor means that no earlier step starts this one; it runs when a branch names
    // it, here CAMINAR2 from either zone. The same form is used in the sequences below, so a step
    // with an empty predecessor that no branch names would not be reached.
    walk.Step("CAMINAR2", "WALK", "MOUSE", "", "");
}

// The sleeping mutant: she is glad it sleeps, until it is knocked out.
void DeclareTheMutant(RoomKit& room) {
    engine::Item* mutant = room.Add("mcMutante", kMutant, "W", ItemLabel::Empty());
    // Add can come back empty. The function then leaves without recording anything for this item,
    // and StartFriend carries on with the rest of the room; the other Declare functions that add
    // their own item do the same.
    if (!mutant) return;
    // Both frames are asked for by name in DeclareTheHand: Normal when the room is put back after
    // the lost screen, DerrotadoSinObjeto once the hand has been taken from the knocked-out
    // mutant.
    for (const char* frame : {"Normal", "DerrotadoSinObjeto"}) room.NeedLabel(kMutant, frame);
    Sequence tap = room.OnTap(*mutant);
    tap.Decide("DECIDE_HAVE_DERROTO_MUTANTE", {{"HAVE@DERROTO_MUTANTE", NoTask}, {"ELSE", "DUMMY"}}, "START");
    tap.Dummy("DUMMY", "");
    tap.Watch("MIRA_MUTANTE", kMutant, "DUMMY");
    tap.Say("PANEL", "DORMIDO", "DUMMY");
}

// The rock on the hill: out of reach from below, too heavy to push from beside it.
void DeclareTheRock(RoomKit& room, engine::Item& rock) {
    Sequence tap = room.OnTap(rock);
    // The order of the rows matters, since SUBIDO_ENARBOL stays on after she has crossed to the
    // hill. On the hill both flags are held and the first row lets her push; in the tree after a
    // first climb just SUBIDO_ENARBOL is held, giving PANEL_3; on the ground, with neither,
    // PANEL_2 speaks. With the first two rows swapped, she would be told to climb while standing
    // beside the rock.
    tap.Decide("DECIDE_HAVE_SUBIO_LOMA_ARRIBA",
               {{"HAVE@SUBIO_LOMA_ARRIBA", "DUMMY"}, {"HAVE@SUBIDO_ENARBOL", "PANEL_3"}, {"ELSE", "PANEL_2"}}, "START");
    tap.Say("PANEL_2", "SUBIR_PRIMERO", "");
    // From the tree the remark stands by her up there.
    tap.Say("PANEL_3", "SUBIR_PRIMERO", "").MovedBy(120, -100);
    tap.Dummy("DUMMY", "");
    // The zoom arrow is out of the way while she walks and pushes, so a tap on it cannot start the
    // zoom in the middle of the push. The decision at the end of this sequence settles whether it
    // comes back.
    tap.Hide("OCULTA_FLECHA_DERECHA_CUARTO_MUTANTE", kHillRight, "DUMMY");
    tap.WalkTo("CAMINAR_EMPUJA_PIEDRA", "mcGuiaEmpujaPiedra", "LEFT", "DUMMY");
    // The tree's clip draws her during the push. Her own item hides when the walk ends and the
    // animation starts, and returns when it is over; without the hide she would be seen twice,
    // without the show she would be gone. The name is kept in a variable because four later steps
    // wait on it.
    const std::string push = "ARBOL_MUTANTE_GPLAY_EMPUJA_ROCA";
    tap.PlaySync(push, kTree, "EmpujaRoca", "CAMINAR_EMPUJA_PIEDRA").Holds(20);
    tap.Hide("OCULTA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, "CAMINAR_EMPUJA_PIEDRA");
    tap.Show("MUESTRA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, push);
    tap.Pose("ARBOL_MUTANTE_GSTOP_NORMAL", kTree, "Normal", 0, push);
    tap.Say("PANEL", "PESADA", push).MovedBy(-20, 0);
    // The rock can be pushed in either view, but the right arrow belongs to the wide one. In the
    // zoomed view DeclareTheZoomIn has already replaced it by the left arrow, so showing it again
    // here would offer a zoom that is already in force.
    tap.Decide("DECIDE_HAVE_ENZOOM_ARBOL_LOMA",
               {{"HAVE@ENZOOM_ARBOL_LOMA", NoTask}, {"ELSE", "MUESTRA_FLECHA_DERECHA_CUARTO_MUTANTE"}}, push);
    tap.Show("MUESTRA_FLECHA_DERECHA_CUARTO_MUTANTE", kHillRight, "");

    // The long rope thrown from the tree to the rock.
    Sequence rope = room.On(rock, "SOGA_LARGA_INV");
    // From the ground nothing happens and the rope stays in the inventory, because the drop hangs
    // behind DUMMY. From the tree it is dropped before the throw is played, so it cannot be thrown
    // a second time while the animation runs.
    rope.Decide("DECIDE_HAVE_SUBIDO_ENARBOL", {{"HAVE@SUBIDO_ENARBOL", "DUMMY"}, {"ELSE", NoTask}}, "START");
    rope.Dummy("DUMMY", "");
    rope.Drop("PIERDE_SOGA_LARGA_INV", "SOGA_LARGA_INV", "DUMMY");
    const std::string thrown = "ARBOL_MUTANTE_GPLAY_LANZA_SOGA_ROCA";
    rope.PlaySync(thrown, kTree, "LanzaSogaRoca", "DUMMY");
    // The throw draws the rock itself.
    rope.Hide("OCULTA_ROCA_ESC", kRock, "DUMMY");
    rope.Show("MUESTRA_ROCA_ESC", kRock, thrown);
    rope.Pose("ARBOL_MUTANTE_GSTOP_SUBIDO_ENARBOL", kTree, "SubidoEnarbol", 0, thrown);
    // This flag is the lasting record of the stretched rope. It switches on the tree's
    // mcSogaAmarradaEnroca part, lets DeclareTheClimb bring the rope arrow back on a later climb
    // and silences the remark of the medium rope. It waits for the end of the throw, which shows
    // the flying rope itself.
    rope.AddFlag("ADD_LANZO_SOGA_ROCA", "LANZO_SOGA_ROCA", thrown);
    rope.Show("MUESTRA_FLECHA_DERECHA2_D_CUARTO_MUTANTE", kRopeOut, thrown);
    rope.AddFlag("ADD_HINT_TIRA_SOGA_ROCA_MUTANTE", "HINT_TIRA_SOGA_ROCA_MUTANTE", "ADD_LANZO_SOGA_ROCA");

    // A medium rope falls short.
    Sequence shortRope = room.On(rock, "SOGA_CORTA_INV");
    // The first row comes first because she may be in the tree with the long rope already
    // stretched: both flags are then held, and asking for a longer rope would make no sense. From
    // the ground the medium rope gets no answer at all.
    shortRope.Decide("DECIDE_HAVE_LANZO_SOGA_ROCA",
                     {{"HAVE@LANZO_SOGA_ROCA", NoTask}, {"HAVE@SUBIDO_ENARBOL", "PANEL"}, {"ELSE", NoTask}}, "START");
    shortRope.Say("PANEL", "SOGA_CORTA_FALTA", "");
}

// Up the ground tree; the way along the rope shows when the rope is already stretched.
void DeclareTheClimb(RoomKit& room) {
    engine::Item* spot = room.Add("mcAuxTrepaArbol", kClimb, "W", ItemLabel::Empty());
    if (!spot) return;
    Sequence up = room.OnTap(*spot);
    up.Dummy("DUMMY", "START");
    // The trunk's footprint has to be off the walk grid before the walk below, which ends at the
    // tree. It stays off for as long as she is up there or on the hill; DeclareTheWayDown puts it
    // back.
    Footprint(up, kTree, "FREE_BASE_ARBOL_MUTANTE", "FREE_BASE", "DUMMY");
    up.WalkTo("CAMINAR_SUBE_ARBOL_MUTANTE", "mcGuiaSubeArbolMutante", "RIGHT", "DUMMY");
    const std::string walked = "CAMINAR_SUBE_ARBOL_MUTANTE";
    up.Hide("OCULTA_AUX_TREPA_ARBOL", kClimb, walked);
    const std::string climbed = "ARBOL_MUTANTE_GPLAY_SUBE_ARBOL";
    up.PlaySync(climbed, kTree, "SubeArbol", walked);
    up.Hide("OCULTA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, walked);
    up.Show("MUESTRA_FLECHA_BAJAR_CUARTO_MUTANTE", kDown, climbed);
    // Stays on until DeclareTheWayDown drops it, including the time she spends on the hill. Read
    // it as having gone up the tree, not as being in it now; SUBIO_LOMA_ARRIBA tells the hill
    // apart.
    up.AddFlag("ADD_SUBIDO_ENARBOL", "SUBIDO_ENARBOL", climbed);
    // The rock is allowed because the long rope is dropped on it and a tap on it gives the remark
    // from the tree. The rope arrow is listed although it may still be hidden: the throw shows it
    // later without setting the restriction anew, so leaving it out here would make it appear but
    // not answer.
    InputRestriction inTree = InputRestriction::ArrowsOnly(std::string(kDown) + ";" + kRock + ";" + kRopeOut);
    inTree.SceneDragBlocked = false;  // the long rope can still be thrown onto the rock
    up.RestrictInput("MOUSE_DISABLED", inTree, climbed);
    up.AddFlag("ADD_HINT_SUBE_ARBOL_ABAJO_MUTANTE", "HINT_SUBE_ARBOL_ABAJO_MUTANTE", "MOUSE_DISABLED");
    up.Decide("DECIDE_HAVE_LANZO_SOGA_ROCA",
              {{"HAVE@LANZO_SOGA_ROCA", "MUESTRA_FLECHA_DERECHA2_D_CUARTO_MUTANTE"}, {"ELSE", NoTask}}, climbed);
    up.Show("MUESTRA_FLECHA_DERECHA2_D_CUARTO_MUTANTE", kRopeOut, "");
}

// The mutant's hand: a grab and the lost screen while it sleeps, the hand itself once it is out.
void DeclareTheHand(RoomKit& room) {
    const char* const hand = "AUX_AGARRA_ITEM_MUTANTE";
    engine::Item* spot = room.Add("mcAuxAgarraItemMutante", hand, "W", ItemLabel::Empty());
    if (!spot) return;
    Sequence tap = room.OnTap(*spot);
    // The four rows cover mutant asleep or out, duck on the hill or not. The row with both flags
    // has to stand before the one with DERROTO_MUTANTE alone: right after the push she is still on
    // the hill, and the second row would send her walking to a hand that lies below. After the
    // jump SUBIO_LOMA_ARRIBA is gone and the second row applies. On the ground with the mutant
    // asleep, ELSE leads to the lost screen.
    tap.Decide("DECIDE_HAVE_SUBIO_LOMA_ARRIBA",
               {{"HAVE@DERROTO_MUTANTE;HAVE@SUBIO_LOMA_ARRIBA", "PANEL"},
                {"HAVE@DERROTO_MUTANTE", "CAMINAR_AGARRA_ITEM_MUTANTE_2"},
                {"HAVE@SUBIO_LOMA_ARRIBA", "PANEL"},
                {"ELSE", "CAMINAR_AGARRA_ITEM_MUTANTE"}},
               "START");
    tap.Say("PANEL", "BAJAR_PRIMERO", "");

    // The variables hold the step names that the decision above spells out as literals. The
    // version with _2 is the pick-up, the plain one further down is the grab that loses; both walk
    // to the same guide.
    const std::string reached = "CAMINAR_AGARRA_ITEM_MUTANTE_2";
    tap.WalkTo(reached, "mcGuiaAgarraItemMutante", "RIGHT", "");
    tap.Hide("OCULTA_AUX_AGARRA_ITEM_MUTANTE", hand, reached);
    tap.Pose("AGACHA_PERFIL", "CURRENT_CHARACTER", "AgachaPerfil", 10, reached);
    // The mutant changes to the frame without the hand on the same cue as the gain below, so the
    // hand leaves the picture when it enters the inventory. This frame is reached from Derrotado,
    // which DeclareThePush sets.
    tap.Pose("MUTANTE_GSTOP_DERROTADO_SIN_OBJETO", kMutant, "DerrotadoSinObjeto", 0, "AGACHA_PERFIL");
    tap.Gain("GANA_MANO_MECANICA_INV", "MANO_MECANICA_INV", "AGACHA_PERFIL");
    tap.Label("CAMBIA_INFO_MANO_MECANICA_INV", "MANO_MECANICA_INV", "MANO_MECANICA", "AGACHA_PERFIL");
    tap.Face("ORIENTA_RIGHT", "RIGHT", "AGACHA_PERFIL");

    const std::string walked = "CAMINAR_AGARRA_ITEM_MUTANTE";
    tap.WalkTo(walked, "mcGuiaAgarraItemMutante", "RIGHT", "");
    tap.PlaySync("MUTANTE_GPLAY_AGARRA_ITEM_PIERDE", kMutant, "AgarraItemPierde", walked);
    tap.PlaySync("MUTANTE_GPLAY_AGARRA_ITEM_PIERDE2", kMutant, "AgarraItemPierde2", "MUTANTE_GPLAY_AGARRA_ITEM_PIERDE")
        .Holds(20);
    tap.Hide("OCULTA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, walked);
    // Gathers what must be undone after a lost grab: the mutant back to Normal, the duck visible
    // again and moved to the restart guide. The losing branch touches no flags and no inventory,
    // so the progress made so far is kept. A step added to that branch that changes either would
    // need its counterpart here.
    tap.Dummy("REINICIA_JUEGO", "MUTANTE_GPLAY_AGARRA_ITEM_PIERDE2");
    const std::string reset = "REINICIA_JUEGO";
    tap.LoseScreen("SCREEN_PERDISTE", "AgarroMutante", "REACTIVA_SONIDO", reset);
    tap.Pose("MUTANTE_GSTOP_NORMAL", kMutant, "Normal", 0, reset);
    tap.Show("MUESTRA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, reset);
    tap.MoveTo("MUEVE_VUKO_FENNIC_CUARTO_MUTANTE_REINICIO_GO", kDuck, "mcGuiaReinicioGo", reset);
}

// Down the ground tree, onto the ground at its foot; every restriction of the tree lifted.
void DeclareTheWayDown(RoomKit& room) {
    engine::Item* arrow = room.Add("mcFlechaBajar", kDown, "W", ItemLabel::Empty());
    if (!arrow) return;
    arrow->AlwaysWalkable = true;
    Sequence down = room.OnTap(*arrow);
    down.Dummy("DUMMY", "START");
    down.Hide("OCULTA_FLECHA_BAJAR_CUARTO_MUTANTE", kDown, "DUMMY");
    down.Hide("OCULTA_FLECHA_DERECHA2_D_CUARTO_MUTANTE", kRopeOut, "DUMMY");
    const std::string climbed = "ARBOL_MUTANTE_GPLAY_BAJA_ARBOL";
    down.PlaySync(climbed, kTree, "BajaArbol", "DUMMY");
    down.Show("MUESTRA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, climbed);
    down.Pose("ARBOL_MUTANTE_GSTOP_NORMAL", kTree, "Normal", 0, climbed);
    down.Show("MUESTRA_AUX_TREPA_ARBOL", kClimb, climbed);
    Footprint(down, kTree, "BLOCK_BASE_ARBOL_MUTANTE", "BLOCK_BASE", climbed);
    down.DropFlag("DROP_SUBIDO_ENARBOL", "SUBIDO_ENARBOL", climbed);
    // The way back along the rope leaves this flag on, so it is still held while she is in the
    // tree and goes here, when she reaches the ground. If it stayed, the rock would let her push
    // from below, and the mutant's hand and the tube would keep telling her to get down first.
    down.DropFlag("DROP_SUBIO_LOMA_ARRIBA", "SUBIO_LOMA_ARRIBA", climbed);
    down.FreeInput("MOUSE_ENABLED", climbed);
    // Her own item was hidden where she last stood, which after a trip over the rope is the hill
    // end, mcGuiaBajaSoga. Without this move she would reappear up there although the tree has
    // just shown her climbing down.
    down.MoveTo("MUEVE_VUKO_FENNIC_CUARTO_MUTANTE_SUBE_ARBOL_MUTANTE", kDuck, "mcGuiaSubeArbolMutante", climbed);
}

// Along the stretched rope to the hill; the tree's drawing carries her and the rope meanwhile.
void DeclareTheCrossing(RoomKit& room) {
    engine::Item* arrow = room.Add("mcFlechaDerecha2D", kRopeOut, "W", ItemLabel::Empty());
    if (!arrow) return;
    arrow->AlwaysWalkable = true;
    Sequence cross = room.OnTap(*arrow);
    cross.Dummy("DUMMY", "START");
    cross.Hide("OCULTA_FLECHA_DERECHA2_D_CUARTO_MUTANTE", kRopeOut, "DUMMY");
    cross.Hide("OCULTA_FLECHA_BAJAR_CUARTO_MUTANTE", kDown, "DUMMY");
    // The flag is dropped for the length of the crossing and added again at its end. While it is
    // on, the tree shows its fixed rope part, and the crossing animation on the same tree draws
    // the rope too, so both would be seen together. DeclareTheWayBack does the same in the other
    // direction.
    cross.DropFlag("DROP_LANZO_SOGA_ROCA", "LANZO_SOGA_ROCA", "DUMMY");
    const std::string crossed = "ARBOL_MUTANTE_GPLAY_ARBOL_AROCA";
    cross.PlaySync(crossed, kTree, "ArbolAroca", "DUMMY");
    cross.Show("MUESTRA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, crossed);
    cross.MoveTo("MUEVE_VUKO_FENNIC_CUARTO_MUTANTE_BAJA_SOGA", kDuck, "mcGuiaBajaSoga", crossed);
    cross.Pose("ARBOL_MUTANTE_GSTOP_NORMAL", kTree, "Normal", 0, crossed);
    // Lifts the restriction set in the tree, since on the hill she can walk and use items again.
    // It waits for the end of the crossing, when her own item is back and has been moved to the
    // hill.
    cross.FreeInput("MOUSE_ENABLED", crossed);
    cross.AddFlag("ADD_SUBIO_LOMA_ARRIBA", "SUBIO_LOMA_ARRIBA", crossed);
    cross.AddFlag("ADD_LANZO_SOGA_ROCA", "LANZO_SOGA_ROCA", crossed);
    cross.Show("MUESTRA_FLECHA_DERECHA_CUARTO_MUTANTE", kHillRight, crossed);
    cross.Show("MUESTRA_FLECHA_IZQUIERDA2_D_CUARTO_MUTANTE", kRopeBack, crossed);
    cross.AddFlag("ADD_HINT_AVANZA_SOGA_MUTANTE", "HINT_AVANZA_SOGA_MUTANTE", "ADD_SUBIO_LOMA_ARRIBA");
}

// Back along the rope into the tree, where only the two arrows answer and nothing can be dropped.
void DeclareTheWayBack(RoomKit& room) {
    engine::Item* arrow = room.Add("mcFlechaIzquierda2D", kRopeBack, "W", ItemLabel::Empty());
    if (!arrow) return;
    arrow->AlwaysWalkable = true;
    Sequence back = room.OnTap(*arrow);
    back.Dummy("DUMMY", "START");
    back.Hide("OCULTA_FLECHA_DERECHA_CUARTO_MUTANTE", kHillRight, "DUMMY");
    back.Hide("OCULTA_FLECHA_IZQUIERDA2_D_CUARTO_MUTANTE", kRopeBack, "DUMMY");
    const std::string walked = "CAMINAR_BAJA_SOGA";
    // She has to stand at the rope's end before her item is hidden, because the animation takes
    // over from that place. The rope flag and the hide therefore wait on this walk, not on DUMMY.
    back.WalkTo(walked, "mcGuiaBajaSoga", "RIGHT", "DUMMY").WalksAllTheWay();
    back.DropFlag("DROP_LANZO_SOGA_ROCA", "LANZO_SOGA_ROCA", walked);
    back.Hide("OCULTA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, walked);
    const std::string crossed = "ARBOL_MUTANTE_GPLAY_ROCA_AARBOL";
    back.PlaySync(crossed, kTree, "RocaAarbol", walked);
    back.AddFlag("ADD_LANZO_SOGA_ROCA", "LANZO_SOGA_ROCA", crossed);
    back.Show("MUESTRA_FLECHA_BAJAR_CUARTO_MUTANTE", kDown, crossed);
    back.Show("MUESTRA_FLECHA_DERECHA2_D_CUARTO_MUTANTE", kRopeOut, crossed);
    // Narrower than in DeclareTheClimb: the rock is missing from the list. SUBIO_LOMA_ARRIBA is
    // still held at this point, so a tap on the rock would take the row for the hill and start the
    // push while she sits in the tree. The long rope has been used by now, so dragging need not be
    // opened either.
    back.RestrictInput("MOUSE_DISABLED", InputRestriction::ArrowsOnly(std::string(kDown) + ";" + kRopeOut), crossed);
}

// The tube: out of reach from the hill; in the inventory it takes the bolts, and then asks for its place.
void DeclareTheTube(RoomKit& room) {
    engine::Item* tube = room.Add("mcTuboInv", "TUBO_INV", "W", ItemLabel::Empty());
    if (!tube) return;
    room.NeedLabel("TUBO_INV", "Inventory");
    Sequence tap = room.OnTap(*tube);
    // SUBIO_LOMA_ARRIBA alone decides here, so the tube can be picked up before the mutant is
    // knocked out as well as after it, as long as she is down. Unlike the hand, it does not ask
    // for DERROTO_MUTANTE.
    tap.Decide("DECIDE_HAVE_SUBIO_LOMA_ARRIBA", {{"HAVE@SUBIO_LOMA_ARRIBA", "PANEL"}, {"ELSE", "CAMINAR"}}, "START");
    tap.Say("PANEL", "BAJAR_PRIMERO", "");
    tap.WalkToTarget("CAMINAR", "LEFT", "");
    tap.Pose("AGACHA_PERFIL", "CURRENT_CHARACTER", "AgachaPerfil", 10, "CAMINAR");
    tap.Gain("GANA_TUBO_INV", "TUBO_INV", "AGACHA_PERFIL");
    tap.Label("CAMBIA_INFO", "TUBO_INV", "TUBO", "AGACHA_PERFIL");
    tap.Face("CHAR_LEFT", "LEFT", "AGACHA_PERFIL");

    Sequence bolts = room.On(*tube, "PERNOS_INV");
    bolts.Dummy("DUMMY", "START_INV");
    // The combination's flag, COMBINO_TUBO_PERNOS_TOILET, is the one the nuts' decision below
    // tests, and TUBO_PERNOS is the key in Texts() for the tube with its bolts. Nuts dropped
    // before the bolts are in find no flag and get no answer.
    bolts.Combine({"COMBINO_TUBO_PERNOS_TOILET", "PERNOS_INV", "TUBO_INV", "ConPernos", "TUBO_INV_CON_PERNOS",
                   "TUBO_PERNOS", "CAMBIA_INFO_TUBO_INV", "HINT_COMBINA_TUBO_PERNOS_TOILET"},
                  "DUMMY");

    Sequence nuts = room.On(*tube, "TUERCAS_INV");
    nuts.Decide("DECIDE_HAVE_COMBINO_TUBO_PERNOS_TOILET",
                {{"HAVE@COMBINO_TUBO_PERNOS_TOILET", "PANEL"}, {"ELSE", NoTask}}, "START_INV");
    nuts.Say("PANEL", "TUBO_LUGAR", "");
}

// ---- The hill and the seed tree

// The hill's right arrow zooms onto the hilltop; the seed and bench spots show until the log hangs.
void DeclareTheZoomIn(RoomKit& room, engine::Item& arrow) {
    Sequence in = room.OnTap(arrow);
    const std::string walked = "CAMINAR";
    in.WalkToTarget(walked, "RIGHT", "START");
    in.Hide("OCULTA_FLECHA_DERECHA_CUARTO_MUTANTE", kHillRight, walked);
    in.Zoom("ZOOM_DIRECT", "mcZoomArbolArriba", walked);
    in.Show("MUESTRA_FLECHA_IZQUIERDA_CUARTO_MUTANTE", kHillLeft, walked);
    in.MoveTo("MUEVE_VUKO_FENNIC_CUARTO_MUTANTE_EN_ZOOM_ARBOL", kDuck, "mcGuiaEnZoomArbol", walked);
    // The record that the hilltop view is on. The rock reads it to leave the right arrow hidden,
    // and the left rope and the push refuse to start without it. Both branches of
    // DeclareTheZoomOut have to drop it, or the push could begin in the wide view.
    in.AddFlag("ADD_ENZOOM_ARBOL_LOMA", "ENZOOM_ARBOL_LOMA", walked);
    // Judged afresh at each zoom in. Once the log hangs by both ropes, or the mutant is out,
    // neither spot has a use and they stay as they are. Otherwise DUMMY shows them, which the seed
    // spot needs because DeclareTheZoomOut hides it.
    in.Decide("DECIDE_HAVE_PONE_TRONCO_MUTANTE",
              {{"HAVE@DERROTO_MUTANTE", NoTask}, {"HAVE@AMARRO_TRONCOS_MUTANTE", NoTask}, {"ELSE", "DUMMY"}}, walked);
    in.Dummy("DUMMY", "");
    in.Show("MUESTRA_AUX_PONE_BANCA_TRONCO", kBenchSpot, "DUMMY");
    in.Show("MUESTRA_AUX_LANZA_SEMILLA_MUTANTE", kSeedSpot, "DUMMY");
}

// The left arrow zooms out again; the bench spot stays, the seed spot goes. Down on the ground after
// the jump it only zooms out: its walk would put her back on the hill, where no way leads down any
// more, and she stays where she landed, by the mutant's hand and the ground's things.
void DeclareTheZoomOut(RoomKit& room, engine::Item& arrow) {
    Sequence out = room.OnTap(arrow);
    // Between the push and the jump DERROTO_MUTANTE is held but SUBIO_LOMA_ARRIBA is too, so the
    // first row fails and she still walks as usual. After the jump the second flag is gone and the
    // ground branch runs. That branch leaves the right arrow hidden, so the view cannot be zoomed
    // in again from below.
    out.Decide("DECIDE_HAVE_SUBIO_LOMA_ARRIBA",
               {{"HAVE@DERROTO_MUTANTE;DONTHAVE@SUBIO_LOMA_ARRIBA", "DUMMY_SUELO"}, {"ELSE", "CAMINAR"}}, "START");
    out.Dummy("DUMMY_SUELO", "");
    out.Hide("OCULTA_FLECHA_IZQUIERDA_CUARTO_MUTANTE_SUELO", kHillLeft, "DUMMY_SUELO");
    out.ZoomReset("ZOOM_RESET_SUELO", "DUMMY_SUELO");
    out.DropFlag("DROP_ENZOOM_ARBOL_LOMA_SUELO", "ENZOOM_ARBOL_LOMA", "DUMMY_SUELO");

    const std::string walked = "CAMINAR";
    out.WalkToTarget(walked, "LEFT", "");
    out.Hide("OCULTA_FLECHA_IZQUIERDA_CUARTO_MUTANTE", kHillLeft, walked);
    out.Show("MUESTRA_FLECHA_DERECHA_CUARTO_MUTANTE", kHillRight, walked);
    out.ZoomReset("ZOOM_RESET", walked);
    out.MoveTo("MUEVE_VUKO_FENNIC_CUARTO_MUTANTE_REGRESA_ZOOM_ARBOL", kDuck, "mcGuiaRegresaZoomArbol", walked);
    out.Hide("OCULTA_AUX_LANZA_SEMILLA_MUTANTE", kSeedSpot, walked);
    out.DropFlag("DROP_ENZOOM_ARBOL_LOMA", "ENZOOM_ARBOL_LOMA", walked);
}

// The seed thrown onto its spot, then watered: the tree grows there.
void DeclareTheSeedSpot(RoomKit& room, engine::Item& spot) {
    Sequence seed = room.On(spot, "SEMILLA_INV");
    const std::string walked = "CAMINAR_LANZA_SEMILLA";
    seed.WalkTo(walked, "mcGuiaLanzaSemilla", "LEFT", "START");
    seed.Drop("PIERDE_SEMILLA_INV", "SEMILLA_INV", walked);
    seed.Face("ORIENTA_RIGHT", "RIGHT", walked);
    const std::string thrown = "VUKO_FENNIC_CUARTO_MUTANTE_GPLAY_LANZA_SEMILLA";
    seed.PlaySync(thrown, kDuck, "LanzaSemilla", walked);
    // The seed on the ground is a plain clip, not an item, so it takes ShowClip and HideClip. It
    // stays visible until the watering hides it, as the tree is about to take its place.
    seed.ShowClip("MUESTRA_SEMILLA_LANZADA_ESC", "mcSemillaLanzadaEsc", thrown);
    seed.Face("ORIENTA_LEFT", "LEFT", thrown);
    seed.AddFlag("ADD_LANZO_SEMILLA_MUTANTE", "LANZO_SEMILLA_MUTANTE", thrown);
    seed.AddFlag("ADD_HINT_PONE_SEMILLA_MUTANTE", "HINT_PONE_SEMILLA_MUTANTE", "ADD_LANZO_SEMILLA_MUTANTE");

    Sequence water = room.On(spot, "REGADERA_INV");
    // Water before the seed does nothing, and the can is kept because its drop comes after the
    // walk in the other branch. Without this test the can could be emptied onto bare ground, and
    // the tree would have nothing to grow from.
    water.Decide("DECIDE_HAVE_LANZO_SEMILLA_MUTANTE",
                 {{"HAVE@LANZO_SEMILLA_MUTANTE", "CAMINAR_LANZA_SEMILLA"}, {"ELSE", NoTask}}, "START");
    // The same variable, and so the same step name, as in the seed's sequence. That works because
    // the two drops have separate sequences; the branch above refers to this sequence's own step.
    water.WalkTo(walked, "mcGuiaLanzaSemilla", "", "");
    water.Hide("OCULTA_AUX_LANZA_SEMILLA_MUTANTE", kSeedSpot, walked);
    water.HideClip("OCULTA_SEMILLA_LANZADA_ESC", "mcSemillaLanzadaEsc", walked);
    water.Drop("PIERDE_REGADERA_INV", "REGADERA_INV", walked);
    water.Face("ORIENTA_RIGHT", "RIGHT", walked);
    const std::string watered = "VUKO_FENNIC_CUARTO_MUTANTE_GPLAY_ECHA_AGUA_SEMILLA";
    water.PlaySync(watered, kDuck, "EchaAguaSemilla", walked).Holds(10);
    water.Show("MUESTRA_SEMILLA_ARBOL", kGrown, watered);
    water.Face("ORIENTA_LEFT", "LEFT", watered);
    water.PlaySync("SEMILLA_ARBOL_GPLAY_CRECE", kGrown, "Crece", watered);
    water.Show("MUESTRA_AUX_SUBE_ARBOL_LOMA", kGrownClimb, watered);
    // The branch appears as soon as the tree grows, while she is still on the hilltop. That is why
    // DeclareTheBranch checks ENARBOL_LOMA itself and answers that she must climb first.
    water.Show("MUESTRA_AUX_RAMA_ARBOL_LOMA", kBranch, watered);
    water.AddFlag("ADD_HINT_USA_REGADERA_MUTANTE", "HINT_USA_REGADERA_MUTANTE", "MUESTRA_AUX_RAMA_ARBOL_LOMA");
}

// Up the grown tree, where only the way down and the branch answer; the tree draws her meanwhile.
void DeclareTheGrownClimb(RoomKit& room, engine::Item& spot) {
    Sequence up = room.OnTap(spot);
    up.Dummy("DUMMY", "START");
    Footprint(up, kGrown, "FREE_BASE_SEMILLA_ARBOL", "FREE_BASE", "DUMMY");
    up.Hide("OCULTA_AUX_SUBE_ARBOL_LOMA", kGrownClimb, "DUMMY");
    const std::string walked = "CAMINAR_SUBE_ARBOL_ARRIBA";
    up.WalkTo(walked, "mcGuiaSubeArbolArriba", "LEFT", "DUMMY");
    const std::string climbed = "SEMILLA_ARBOL_GPLAY_SUBE";
    up.PlaySync(climbed, kGrown, "Sube", walked);
    up.Hide("OCULTA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, walked);
    up.Hide("OCULTA_FLECHA_IZQUIERDA_CUARTO_MUTANTE", kHillLeft, climbed);
    up.Show("MUESTRA_FLECHA_BAJAR2_CUARTO_MUTANTE", kGrownDown, climbed);
    up.AddFlag("ADD_ENARBOL_LOMA", "ENARBOL_LOMA", climbed);
    // Built field by field instead of with ArrowsOnly, whose result DeclareTheClimb has to reopen
    // for dragging: the branch is in the list to have ropes dropped on it. The left arrow was
    // hidden two steps earlier, so the view cannot be zoomed out while she is in the tree.
    InputRestriction inTree;
    inTree.WalkBlocked = true;
    inTree.MenuSceneBlocked = true;
    inTree.EnabledMenuItems = std::string(kGrownDown) + ";" + kBranch;
    up.RestrictInput("MOUSE_DISABLED", inTree, climbed);
    up.AddFlag("ADD_HINT_SUBE_ARBOL_ARRIBA_MUTANTE", "HINT_SUBE_ARBOL_ARRIBA_MUTANTE", climbed);
    // The way down hides the branch, so a new climb has to decide whether to bring it back. With
    // one rope tied it returns for the second; when the log hangs by both ropes or the mutant is
    // out, there is nothing left to tie.
    up.Decide("DECIDE_HAVE_SEGUNDA_CUERDA_ARBOL",
              {{"HAVE@DERROTO_MUTANTE", NoTask},
               {"HAVE@AMARRO_TRONCOS_MUTANTE", NoTask},
               {"ELSE", "MUESTRA_AUX_RAMA_ARBOL_LOMA"}},
              climbed);
    up.Show("MUESTRA_AUX_RAMA_ARBOL_LOMA", kBranch, "");
}

// Down the grown tree and a step away from its trunk, which blocks the hilltop again.
void DeclareTheGrownWayDown(RoomKit& room, engine::Item& arrow) {
    Sequence down = room.OnTap(arrow);
    down.Dummy("DUMMY", "START");
    down.Hide("OCULTA_FLECHA_BAJAR2_CUARTO_MUTANTE", kGrownDown, "DUMMY");
    down.Hide("OCULTA_AUX_RAMA_ARBOL_LOMA", kBranch, "DUMMY");
    const std::string climbed = "SEMILLA_ARBOL_GPLAY_BAJA_ARBOL";
    down.PlaySync(climbed, kGrown, "BajaArbol", "DUMMY");
    down.Pose("SEMILLA_ARBOL_GSTOP_CRECIDO", kGrown, "Crecido", 0, climbed);
    down.Show("MUESTRA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, climbed);
    const std::string walked = "CAMINAR_BAJA_ARBOL_SALE";
    // She walks clear of the trunk before its footprint is blocked. In the opposite order she
    // would stand inside a blocked base with nowhere to walk from. Input is opened on the same
    // cue, so a tap cannot turn her aside during this walk.
    down.WalkTo(walked, "mcGuiaBajaArbolSale", "LEFT", climbed).WalksAllTheWay();
    down.Show("MUESTRA_AUX_SUBE_ARBOL_LOMA", kGrownClimb, walked);
    Footprint(down, kGrown, "BLOCK_BASE_SEMILLA_ARBOL", "BLOCK_BASE", walked);
    down.FreeInput("MOUSE_ENABLED", walked);
    down.DropFlag("DROP_ENARBOL_LOMA", "ENARBOL_LOMA", walked);
    down.Show("MUESTRA_FLECHA_IZQUIERDA_CUARTO_MUTANTE", kHillLeft, walked);
}

// A medium rope on the branch: the first is tied two stretches out, the second one stretch out.
void DeclareTheBranch(RoomKit& room, engine::Item& branch) {
    Sequence rope = room.On(branch, "SOGA_CORTA_INV");
    // Three outcomes by order: with both ropes up a further one is ignored, in the tree the next
    // decision chooses the end, and from the hilltop she says she must climb first. The PUSO flags
    // are not dropped anywhere in this room, so the first row still holds after the log has been
    // tied.
    rope.Decide("DECIDE_HAVE_ENARBOL_LOMA",
                {{"HAVE@PUSO_PRIMERA_CUERDA_MUTANTE;HAVE@PUSO_SEGUNDA_CUERDA_MUTANTE", NoTask},
                 {"HAVE@ENARBOL_LOMA", "DECIDE_HAVE_PRIMERA_CUERDA_ARBOL"},
                 {"ELSE", "PANEL"}},
                "START");
    rope.Say("PANEL", "SUBIR_PRIMERO", "");
    // With no rope up the flag is missing and DUMMY plays both stretches out and the left tie. The
    // next rope finds the flag and DUMMY_2 plays a single stretch and the right tie. So the left
    // rope comes first, whatever the player does.
    rope.Decide("DECIDE_HAVE_PRIMERA_CUERDA_ARBOL",
                {{"HAVE@PUSO_PRIMERA_CUERDA_MUTANTE", "DUMMY_2"}, {"ELSE", "DUMMY"}}, "");

    rope.Dummy("DUMMY", "");
    const std::string out = "SEMILLA_ARBOL_GPLAY_AVANZA_TRAMO";
    rope.PlaySync(out, kGrown, "AvanzaTramo", "DUMMY");
    const std::string out2 = "SEMILLA_ARBOL_GPLAY_AVANZA_TRAMO2";
    rope.PlaySync(out2, kGrown, "AvanzaTramo2", out);
    rope.Drop("PIERDE_SOGA_CORTA_INV", "SOGA_CORTA_INV", out2);
    rope.AddFlag("ADD_PUSO_PRIMERA_CUERDA_MUTANTE", "PUSO_PRIMERA_CUERDA_MUTANTE", out2);
    // Two flags for one rope, with different lives. PUSO_PRIMERA_CUERDA_MUTANTE remembers that the
    // rope was used and stays. PRIMERA_CUERDA_ARBOL_UNO switches on the tree's loose-rope part and
    // is dropped by DeclareTheLeftRope when the log is tied to it. The second rope has the same
    // pair.
    rope.AddFlag("ADD_PRIMERA_CUERDA_ARBOL_UNO", "PRIMERA_CUERDA_ARBOL_UNO", out2);
    const std::string tied = "SEMILLA_ARBOL_GPLAY_AMARRA_SOGA_IZQ";
    rope.PlaySync(tied, kGrown, "AmarraSogaIzq", out2).Holds(5);
    const std::string back = "SEMILLA_ARBOL_GPLAY_RETROCEDE_TRAMO";
    rope.PlaySync(back, kGrown, "RetrocedeTramo", tied);
    rope.PlaySync("SEMILLA_ARBOL_GPLAY_RETROCEDE_RAMA", kGrown, "RetrocedeRama", back);
    rope.Show("MUESTRA_AUX_SOGA_COLGADA_IZQ", kRopeLeft, back);
    rope.AddFlag("ADD_HINT_PONE_SOGA_MEDIANA_1_MUTANTE", "HINT_PONE_SOGA_MEDIANA_1_MUTANTE",
                 "SEMILLA_ARBOL_GPLAY_RETROCEDE_RAMA");

    rope.Dummy("DUMMY_2", "");
    const std::string out3 = "SEMILLA_ARBOL_GPLAY_AVANZA_TRAMO_2";
    // The clip label AvanzaTramo is played by both branches of this sequence, so the step needs
    // its own name, with _2, for the steps after it to wait on the right one.
    rope.PlaySync(out3, kGrown, "AvanzaTramo", "DUMMY_2");
    rope.Drop("PIERDE_SOGA_CORTA_INV_2", "SOGA_CORTA_INV", out3);
    rope.AddFlag("ADD_PUSO_SEGUNDA_CUERDA_MUTANTE", "PUSO_SEGUNDA_CUERDA_MUTANTE", out3);
    rope.AddFlag("ADD_SEGUNDA_CUERDA_ARBOL_DOS", "SEGUNDA_CUERDA_ARBOL_DOS", out3);
    const std::string tied2 = "SEMILLA_ARBOL_GPLAY_AMARRA_SOGA_DER";
    rope.PlaySync(tied2, kGrown, "AmarraSogaDer", out3).Holds(5);
    rope.PlaySync("SEMILLA_ARBOL_GPLAY_RETROCEDE_RAMA_2", kGrown, "RetrocedeRama", tied2);
    rope.Show("MUESTRA_AUX_SOGA_COLGADA_DER", kRopeRight, tied2);
    rope.AddFlag("ADD_HINT_PONE_SOGA_MEDIANA_2_MUTANTE", "HINT_PONE_SOGA_MEDIANA_2_MUTANTE",
                 "SEMILLA_ARBOL_GPLAY_RETROCEDE_RAMA_2");
}

// ---- The swinging log

// The bench on the spot under the branch, and the log on the bench.
void DeclareTheBenchSpot(RoomKit& room, engine::Item& spot) {
    Sequence bench = room.On(spot, "BANCA_INV");
    // The row for the tree stands first, so a bench dropped from up there is ignored in silence.
    // On the hilltop after the win she says that it is no longer needed, and before the win the
    // bench is placed. The bench leaves the inventory after the walk, inside that last branch.
    bench.Decide(
        "DECIDE_HAVE_DERROTO_MUTANTE",
        {{"HAVE@ENARBOL_LOMA", NoTask}, {"HAVE@DERROTO_MUTANTE", "PANEL"}, {"ELSE", "CAMINAR_AMARRA_SOGA_TRONCO2"}},
        "START");
    bench.Say("PANEL", "YA_NO_HACE_FALTA", "");
    const std::string walked = "CAMINAR_AMARRA_SOGA_TRONCO2";
    bench.WalkTo(walked, "mcGuiaAmarraSogaTronco2", "LEFT", "");
    bench.Drop("PIERDE_BANCA_INV", "BANCA_INV", walked);
    const std::string reached = "ESTIRA_MANO_PERFIL";
    bench.Pose(reached, "CURRENT_CHARACTER", "EstiraManoPerfil", 10, walked);
    bench.AddFlag("ADD_PONE_BANCA_MUTANTE", "PONE_BANCA_MUTANTE", reached);
    bench.Show("MUESTRA_BANCA_TRONCO_ESC", kBench, reached);
    bench.Face("ORIENTA_LEFT", "LEFT", reached);
    // The bench can be taken back from the moment it stands. Laying the log on it hides this spot
    // again, so the bench cannot be pulled out from under a loose log; WhenBothTied shows it once
    // both ropes hold.
    bench.Show("MUESTRA_AUX_QUITA_BANCA", kTakeBench, reached);
    bench.AddFlag("ADD_HINT_PONE_BANCA_MUTANTE", "HINT_PONE_BANCA_MUTANTE", "ORIENTA_LEFT");

    Sequence log = room.On(spot, "TRONCO_INV");
    // The log needs the bench under it, and DeclareTheBenchTakenAway drops PONE_BANCA_MUTANTE.
    // After bench on, bench off, the log therefore gets no answer until the bench is put back.
    log.Decide(
        "DECIDE_HAVE_PONE_BANCA_MUTANTE",
        {{"HAVE@ENARBOL_LOMA", NoTask}, {"HAVE@PONE_BANCA_MUTANTE", "CAMINAR_AMARRA_SOGA_TRONCO2"}, {"ELSE", NoTask}},
        "START");
    log.WalkTo(walked, "mcGuiaPoneTroncoBanca", "LEFT", "");
    log.Hide("OCULTA_AUX_PONE_BANCA_TRONCO", kBenchSpot, walked);
    log.Pose(reached, "CURRENT_CHARACTER", "EstiraManoPerfil2", 10, walked);
    log.Drop("PIERDE_TRONCO_INV", "TRONCO_INV", reached);
    log.Pose("BANCA_TRONCO_ESC_GSTOP_CON_TRONCO", kBench, "ConTronco", 0, reached);
    log.Hide("OCULTA_AUX_QUITA_BANCA", kTakeBench, reached);
    log.AddFlag("ADD_PONE_TRONCO_MUTANTE", "PONE_TRONCO_MUTANTE", reached);
    log.Face("ORIENTA_LEFT", "LEFT", reached);
    Footprint(log, kBench, "BLOCK_BASE_BANCA_TRONCO_ESC", "BLOCK_BASE", reached);
    log.AddFlag("ADD_HINT_PONE_TRONCO_MUTANTE", "HINT_PONE_TRONCO_MUTANTE", "ORIENTA_LEFT");
}

// The bench at the foot of the hill, from the ground: far too low.
void DeclareTheFootOfTheHill(RoomKit& room, engine::Item& spot) {
    Sequence bench = room.On(spot, "BANCA_INV");
    // Speaks when neither height flag is held. On the hill or in the tree the bench would be
    // dropped from above, where the remark about a hill too high does not fit.
    bench.Decide("DECIDE_HAVE_SUBIO_LOMA_ARRIBA",
                 {{"HAVE@SUBIO_LOMA_ARRIBA", NoTask}, {"HAVE@SUBIDO_ENARBOL", NoTask}, {"ELSE", "PANEL"}}, "START");
    bench.Say("PANEL", "BANCA_BAJA", "");
}

// The second rope tied lets the bench be taken away from under the log.
void WhenBothTied(Sequence& seq, const std::string& otherFlag, const std::string& previous) {
    // Each rope passes the flag of the other one. If the right end is tied first,
    // TRONCO_AMARRADO_IZQ is missing and nothing follows; tying the left end then finds
    // TRONCO_AMARRADO_DER and adds AMARRO_TRONCOS_MUTANTE. The reverse order works alike, provided
    // that each caller adds its own flag before it comes here.
    seq.Decide("DECIDE_HAVE_" + otherFlag, {{"HAVE@" + otherFlag, "ADD_AMARRO_TRONCOS_MUTANTE"}, {"ELSE", NoTask}},
               previous);
    seq.AddFlag("ADD_AMARRO_TRONCOS_MUTANTE", "AMARRO_TRONCOS_MUTANTE", "");
    seq.Show("MUESTRA_AUX_QUITA_BANCA", kTakeBench, "ADD_AMARRO_TRONCOS_MUTANTE");
}

// The log tied to the right rope, from beside the bench; she steps away after.
void DeclareTheRightRope(RoomKit& room, engine::Item& rope) {
    Sequence tie = room.OnTap(rope);
    tie.Decide("DECIDE_HAVE_PONE_TRONCO_MUTANTE", {{"HAVE@PONE_TRONCO_MUTANTE", "DUMMY"}, {"ELSE", NoTask}}, "START");
    tie.Dummy("DUMMY", "");
    tie.Hide("OCULTA_AUX_SOGA_COLGADA_DER", kRopeRight, "DUMMY");
    // The bench with the log on it has been blocking the grid since the log was laid. The base is
    // freed so that she can reach the rope beside it, and blocked again once she has stepped away.
    Footprint(tie, kBench, "FREE_BASE_BANCA_TRONCO_ESC", "FREE_BASE", "DUMMY");
    const std::string walked = "CAMINAR_AMARRA_SOGA_TRONCO2";
    tie.WalkTo(walked, "mcGuiaAmarraSogaTronco2", "RIGHT", "DUMMY");
    tie.Hide("OCULTA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, walked);
    const std::string tied = "SEMILLA_ARBOL_GPLAY_AMARRA_TRONCO_DER";
    tie.PlaySync(tied, kGrown, "AmarraTroncoDer", walked);
    // The loose rope's part goes off when the tying animation starts, since that animation runs on
    // the same tree and shows the rope in her hands. TRONCO_AMARRADO_DER, added at its end,
    // switches on the tied part instead.
    tie.DropFlag("DROP_SEGUNDA_CUERDA_ARBOL", "SEGUNDA_CUERDA_ARBOL_DOS", walked);
    tie.AddFlag("ADD_TRONCO_AMARRADO_DER", "TRONCO_AMARRADO_DER", tied);
    tie.Show("MUESTRA_BANCA_TRONCO_ESC", kBench, tied);
    tie.Show("MUESTRA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, tied);
    const std::string away = "CAMINAR_BAJA_ARBOL_SALE";
    tie.WalkTo(away, "mcGuiaAlejaTronco", "RIGHT", tied).WalksAllTheWay();
    Footprint(tie, kBench, "BLOCK_BASE_BANCA_TRONCO_ESC", "BLOCK_BASE", away);
    tie.Pose("SEMILLA_ARBOL_GSTOP_CRECIDO", kGrown, "Crecido", 0, tied);
    tie.AddFlag("ADD_HINT_AMARRA_SOGA_2_MUTANTE", "HINT_AMARRA_SOGA_2_MUTANTE", "SEMILLA_ARBOL_GSTOP_CRECIDO");
    // The check waits for the walk away from the bench, not for the end of the tying, so the bench
    // can be taken when she is clear of it and its base is blocked again. The left rope has no
    // such walk and checks straight after tying.
    WhenBothTied(tie, "TRONCO_AMARRADO_IZQ", away);
}

// The log tied to the left rope: only in the zoomed view, from the far side of the bench.
void DeclareTheLeftRope(RoomKit& room, engine::Item& rope) {
    Sequence tie = room.OnTap(rope);
    // The rope is shown as soon as it hangs from the branch, long before there is a log to tie, so
    // both conditions are tested together and a tap too early is ignored without a remark.
    tie.Decide("DECIDE_HAVE_ENZOOM_ARBOL_LOMA",
               {{"HAVE@ENZOOM_ARBOL_LOMA;HAVE@PONE_TRONCO_MUTANTE", "DUMMY"}, {"ELSE", NoTask}}, "START");
    tie.Dummy("DUMMY", "");
    tie.Hide("OCULTA_AUX_SOGA_COLGADA_IZQ", kRopeLeft, "DUMMY");
    const std::string walked = "CAMINAR_AMARRA_SOGA_TRONCO1";
    tie.WalkTo(walked, "mcGuiaAmarraSogaTronco1", "RIGHT", "DUMMY");
    const std::string tied = "SEMILLA_ARBOL_GPLAY_AMARRA_TRONCO_IZQ";
    tie.PlaySync(tied, kGrown, "AmarraTroncoIzq", walked);
    tie.Hide("OCULTA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, walked);
    tie.DropFlag("DROP_PRIMERA_CUERDA_ARBOL", "PRIMERA_CUERDA_ARBOL_UNO", walked);
    tie.AddFlag("ADD_TRONCO_AMARRADO_IZQ", "TRONCO_AMARRADO_IZQ", tied);
    tie.Show("MUESTRA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, tied);
    tie.Pose("SEMILLA_ARBOL_GSTOP_CRECIDO", kGrown, "Crecido", 0, tied);
    tie.AddFlag("ADD_HINT_AMARRA_SOGA_1_MUTANTE", "HINT_AMARRA_SOGA_1_MUTANTE", "SEMILLA_ARBOL_GSTOP_CRECIDO");
    WhenBothTied(tie, "TRONCO_AMARRADO_DER", tied);
}

// The bench taken away: given back before the log is tied, else the log is left hanging.
void DeclareTheBenchTakenAway(RoomKit& room, engine::Item& spot) {
    Sequence take = room.OnTap(spot);
    take.Dummy("DUMMY", "START");
    Footprint(take, kBench, "FREE_BASE_BANCA_TRONCO_ESC", "FREE_BASE", "DUMMY");
    const std::string walked = "CAMINAR_AMARRA_SOGA_TRONCO2";
    take.WalkTo(walked, "mcGuiaAmarraSogaTronco2", "LEFT", "DUMMY");
    const std::string reached = "ESTIRA_MANO_PERFIL";
    take.Pose(reached, "CURRENT_CHARACTER", "EstiraManoPerfil", 10, walked);
    take.Hide("OCULTA_AUX_QUITA_BANCA", kTakeBench, reached);
    take.Hide("OCULTA_BANCA_TRONCO_ESC", kBench, reached);
    take.DropFlag("DROP_PONE_BANCA_MUTANTE", "PONE_BANCA_MUTANTE", reached);
    take.Gain("GANA_BANCA_INV", "BANCA_INV", reached);
    take.Label("CAMBIA_INFO_BANCA_INV", "BANCA_INV", "BANCA", reached);
    Footprint(take, kBench, "BLOCK_BASE_BANCA_TRONCO_ESC", "BLOCK_BASE", reached);
    take.Face("ORIENTA_LEFT", "LEFT", reached);
    // Both cases run the steps above and end with the bench in the inventory. Before the log is
    // laid AMARRO_TRONCOS_MUTANTE is missing and it ends there. With both ends tied, DUMMY_2
    // brings the same item back in the frame TroncoSolo, the log without its bench, and shows the
    // spot for the push.
    take.Decide("DECIDE_HAVE_AMARRO_TRONCOS_MUTANTE", {{"HAVE@AMARRO_TRONCOS_MUTANTE", "DUMMY_2"}, {"ELSE", NoTask}},
                reached);
    take.Dummy("DUMMY_2", "");
    take.Show("MUESTRA_AUX_TRONCO_AMARRADO_LISTO", kLogReady, "DUMMY_2");
    take.Show("MUESTRA_BANCA_TRONCO_ESC", kBench, "DUMMY_2");
    take.Pose("BANCA_TRONCO_ESC_GSTOP_TRONCO_SOLO", kBench, "TroncoSolo", 0, "DUMMY_2");
    take.WalkTo("CAMINAR_ALEJA_TRONCO", "mcGuiaAlejaTronco", "LEFT", "DUMMY_2");
    take.AddFlag("ADD_HINT_AGARRA_BANCA_MUTANTE", "HINT_AGARRA_BANCA_MUTANTE", "DUMMY_2");
}

// The push: the log swings down the hill into the mutant, seen from afar; then the room rests in
// its final state, zoomed onto the hilltop again.
void DeclareThePush(RoomKit& room, engine::Item& log) {
    Sequence push = room.OnTap(log);
    push.Decide("DECIDE_HAVE_ENZOOM_ARBOL_LOMA",
                {{"HAVE@ENZOOM_ARBOL_LOMA", "CAMINAR_EMPUJA_TRONCO"}, {"ELSE", NoTask}}, "START");
    push.WalkTo("CAMINAR_EMPUJA_TRONCO", "mcGuiaEmpujaTronco", "RIGHT", "").Holds(4);
    push.Dummy("DUMMY", "CAMINAR_EMPUJA_TRONCO");
    push.Hide("OCULTA_AUX_TRONCO_AMARRADO_LISTO", kLogReady, "DUMMY");
    push.Hide("OCULTA_FLECHA_IZQUIERDA2_D_CUARTO_MUTANTE", kRopeBack, "DUMMY");
    // These four flags switch on parts of the grown tree: the two tied ends, the log and the
    // bench. The winning animation plays on that tree and draws the swing itself, so the parts
    // have to go first or a second, still log would hang in the picture.
    for (const char* flag : {"TRONCO_AMARRADO_DER", "TRONCO_AMARRADO_IZQ", "PONE_BANCA_MUTANTE", "PONE_TRONCO_MUTANTE"})
        push.DropFlag(std::string("DROP_") + flag, flag, "DUMMY");
    push.Hide("OCULTA_MUTANTE", kMutant, "DUMMY");
    push.Hide("OCULTA_FLECHA_IZQUIERDA_CUARTO_MUTANTE", kHillLeft, "DUMMY");
    push.Hide("OCULTA_FLECHA_DERECHA_CUARTO_MUTANTE", kHillRight, "DUMMY");
    push.Hide("OCULTA_ARBOL_MUTANTE", kTree, "DUMMY");
    // The wide view lasts for the swing and the held final scene. ENZOOM_ARBOL_LOMA is not
    // touched, because the sequence returns to mcZoomArbolArriba by itself and the flag is then
    // true again for the arrows.
    push.Zoom("ZOOM_DIRECT", "mcZoomTotal", "DUMMY");
    push.Hide("OCULTA_BANCA_TRONCO_ESC", kBench, "DUMMY");
    push.Hide("OCULTA_ROCA_ESC", kRock, "DUMMY");
    push.Hide("OCULTA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, "DUMMY");
    const std::string swung = "SEMILLA_ARBOL_GPLAY_EMPUJA_TRONCO_GANA";
    push.PlaySync(swung, kGrown, "EmpujaTroncoGana", "DUMMY");
    push.Pose("SEMILLA_ARBOL_GSTOP_SIN_VUKO_FINAL", kGrown, "SinVukoFinal", 0, swung);
    push.Show("MUESTRA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, swung);
    push.MoveTo("MUEVE_VUKO_FENNIC_CUARTO_MUTANTE_LEVANTA_FINAL", kDuck, "mcGuiaLevantaFinal", swung);
    // The ground tree and the mutant were hidden so as not to stand twice beside the animation.
    // They come back in their final frames on the same cue that ends it, so there is no moment
    // without them.
    push.Show("MUESTRA_ARBOL_MUTANTE", kTree, swung);
    push.Pose("ARBOL_MUTANTE_GSTOP_POS_FINAL", kTree, "PosFinal", 0, swung);
    push.Show("MUESTRA_MUTANTE", kMutant, swung);
    push.Pose("MUTANTE_GSTOP_DERROTADO", kMutant, "Derrotado", 0, swung);
    // The final scene holds 20 frames before the view comes back and the mutant is out for good.
    const std::string settled = "OCULTA_AUX_SUBE_ARBOL_LOMA";
    // This step doubles as the cue for the whole final state: view, arrows, win flag, log and taps
    // wait on it. Removing it as a mere hide would cut all of them off.
    push.Hide(settled, kGrownClimb, swung).Holds(20);
    push.Zoom("ZOOM_DIRECT_2", "mcZoomArbolArriba", settled);
    push.Show("MUESTRA_FLECHA_IZQUIERDA_CUARTO_MUTANTE", kHillLeft, settled);
    push.Show("MUESTRA_FLECHA_BAJAR3_CUARTO_MUTANTE", kJumpDown, settled);
    // Added after the view has returned, not when the log hits. From here on the hand can be
    // taken, the bench is refused, the zoom shows no more spots and the left arrow can take its
    // ground branch once she has jumped.
    push.AddFlag("ADD_DERROTO_MUTANTE", "DERROTO_MUTANTE", settled);
    push.Hide("OCULTA_AUX_LANZA_SEMILLA_MUTANTE", kSeedSpot, settled);
    push.Show("MUESTRA_BANCA_TRONCO_ESC", kBench, settled);
    push.Pose("BANCA_TRONCO_ESC_GSTOP_TRONCO_SOLO2", kBench, "TroncoSolo2", 0, settled);
    push.Hide("OCULTA_AUX_LOMA_PONE_BANCA", kFootSpot, settled);
    push.DisableTaps("DISABLE_EVENTS_MUTANTE", kMutant, settled);
    push.AddFlag("ADD_HINT_EMPUJA_TRONCO_MUTANTE", "HINT_EMPUJA_TRONCO_MUTANTE", settled);
    push.Dummy("DUMMY_ANUNCIO", "ADD_HINT_EMPUJA_TRONCO_MUTANTE");
    push.OfferAdvert("DUMMY_ANUNCIO");
}

// The jump down beside the knocked-out mutant. Nothing is left that would take her back up; the view
// stays on the hilltop with its zoom-out arrow, which from down here only zooms out.
void DeclareTheJumpDown(RoomKit& room, engine::Item& arrow) {
    Sequence jump = room.OnTap(arrow);
    jump.Dummy("DUMMY", "START");
    jump.Hide("OCULTA_FLECHA_DERECHA_CUARTO_MUTANTE", kHillRight, "DUMMY");
    jump.Hide("OCULTA_FLECHA_BAJAR3_CUARTO_MUTANTE", kJumpDown, "DUMMY");
    const std::string walked = "CAMINAR_BAJA_ENCIMA_MUTANTE";
    jump.WalkTo(walked, "mcGuiaBajaEncimaMutante", "LEFT", "DUMMY").WalksAllTheWay();
    jump.Face("ORIENTA_RIGHT", "RIGHT", walked);
    // Stacking is held so that bringing her forward lasts through the whole fall in front of the
    // hill and the mutant. It has to be resumed after the landing below; a new step that ends the
    // sequence early would leave it held.
    jump.HoldStacking("DESACTIVA_VISIBILIDAD", walked);
    jump.BringForward("BRING_FORWARD_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, walked);
    const std::string jumped = "VUKO_FENNIC_CUARTO_MUTANTE_GPLAY_BAJA_CERRO_MUTANTE";
    jump.PlaySync(jumped, kDuck, "BajaCerroMutante", walked);
    const std::string landed = "MUEVE_VUKO_FENNIC_CUARTO_MUTANTE_BAJA_SALTA_MUTANTE";
    // The fall is played inside her clip while the item still stands on the hill. The move puts
    // the item where the animation ended; without it she would be back at the top as soon as the
    // clip stops.
    jump.MoveTo(landed, kDuck, "mcGuiaBajaSaltaMutante", jumped);
    jump.Face("ORIENTA_LEFT", "LEFT", landed);
    // Marks her as down, which opens the hand and the tube and sends the left arrow to its ground
    // branch. The zoom flag stays on, because the view has not changed yet.
    jump.DropFlag("DROP_SUBIO_LOMA_ARRIBA", "SUBIO_LOMA_ARRIBA", "ORIENTA_LEFT");
    jump.ResumeStacking("ACTIVA_VISIBILIDAD", landed);
}


// A spot or arrow of the hill on its clip, with what a tap or a drop on it does.
struct Part {
    const char* Clip;
    const char* Id;
    // Gets the item by reference: DeclareParts has already sorted out the empty ones, so these
    // functions need no check of their own, unlike those that add their item themselves.
    void (*Declare)(RoomKit&, engine::Item&);
    bool Arrow = false;  // walkable where it lies, like the tree's arrows
};

void DeclareParts(RoomKit& room, std::initializer_list<Part> parts) {
    for (const Part& part : parts) {
        engine::Item* item = room.Add(part.Clip, part.Id, "W", ItemLabel::Empty());
        // A part whose item could not be added is skipped alone, and the ones after it in the list
        // are still declared.
        if (!item) continue;
        if (part.Arrow) item->AlwaysWalkable = true;
        part.Declare(room, *item);
    }
}

}  // namespace

// The table is built on the first call and shared by later ones, so the returned reference stays
// valid until the program ends. Other rooms can name handed-over items from it, as DeclareStart
// does with the tables of two other rooms.
const TextTable& SF_CuartoMutanteTasks::Texts() {
    // Each key carries seven texts in a fixed order: Spanish, English, Portuguese, French, German,
    // Italian, Russian. A new entry has to keep that order. The keys are the strings given to Say
    // and Label above, so a misspelt one is not caught by the compiler.
    static const TextTable texts(kScene, {
        {"MANO_MECANICA", {"Una mano mecánica", "A mechanical hand", "Uma mão mecânica", "Une main mécanique",
                           "Eine mechanische Hand", "Una mano meccanica", "Механическая рука"}},
        {"SOGA_CORTA", {"Una soga de tamaño mediano", "A medium-size rope", "Uma corda de tamanho médio",
                        "Une corde de taille moyenne", "Ein mittellanges Seil", "Una corda di media lunghezza",
                        "Верёвка средней длины"}},
        {"TUBO", {"Un tubo metálico", "A metal tube", "Um tubo de metal", "Un tube en métal", "Ein Metallrohr",
                  "Un tubo di metallo", "Металлическая труба"}},
        {"TUBO_PERNOS", {"Un tubo metálico con cuatro pernos", "A metal tube with four bolts",
                         "Um tubo de metal com quatro parafusos", "Un tube en métal avec quatre boulons",
                         "Ein Metallrohr mit vier Bolzen", "Un tubo di metallo con quattro bulloni",
                         "Металлическая труба с четырьмя болтами"}},
        {"DORMIDO", {"¡Qué suerte que el monstruo mutante está dormido!", "Lucky the mutant monster is asleep!",
                     "Que sorte o monstro mutante estar dormindo!", "Heureusement, le monstre mutant dort !",
                     "Zum Glück schläft das Mutantenmonster!", "Per fortuna il mostro mutante dorme!",
                     "Как хорошо, что монстр-мутант спит!"}},
        {"BAJAR_PRIMERO", {"Primero tengo que bajar.", "I have to get down first.", "Primeiro tenho que descer.",
                           "Je dois d'abord descendre.", "Ich muss erst hinunter.", "Prima devo scendere.",
                           "Сначала мне нужно спуститься."}},
        {"SUBIR_PRIMERO", {"Primero tengo que subir.", "I have to climb up first.", "Primeiro tenho que subir.",
                           "Je dois d'abord monter.", "Ich muss erst hinaufklettern.", "Prima devo salire.",
                           "Сначала мне нужно забраться наверх."}},
        {"PESADA", {"Es demasiado pesada.", "It's far too heavy.", "É pesada demais.", "Elle est bien trop lourde.",
                    "Der ist viel zu schwer.", "È troppo pesante.", "Он слишком тяжёлый."}},
        {"SOGA_CORTA_FALTA", {"Necesito una soga más larga.", "I need a longer rope.", "Preciso de uma corda mais longa.",
                              "Il me faut une corde plus longue.", "Ich brauche ein längeres Seil.",
                              "Mi serve una corda più lunga.", "Мне нужна верёвка подлиннее."}},
        {"BANCA", {"Un banco de madera", "A wooden bench", "Um banco de madeira", "Un banc en bois",
                   "Eine Holzbank", "Una panca di legno", "Деревянная скамейка"}},
        {"YA_NO_HACE_FALTA", {"Ya no lo necesito.", "I don't need it any more.", "Não preciso mais disso.",
                              "Je n'en ai plus besoin.", "Das brauche ich nicht mehr.", "Non mi serve più.",
                              "Мне это больше не нужно."}},
        {"BANCA_BAJA", {"El banco de madera no sirve, la loma es muy alta.",
                        "The wooden bench won't do, the hill is far too high.",
                        "O banco de madeira não serve, o morro é alto demais.",
                        "Le banc en bois ne suffira pas, la colline est bien trop haute.",
                        "Die Holzbank reicht nicht, der Hügel ist viel zu hoch.",
                        "La panca di legno non basta, la collina è troppo alta.",
                        "Деревянная скамейка не поможет, холм слишком высокий."}},
        {"TUBO_LUGAR", {"Primero tengo que poner el tubo en su lugar.", "First I have to put the tube in its place.",
                        "Primeiro tenho que colocar o tubo no lugar.", "Je dois d'abord mettre le tube à sa place.",
                        "Erst muss ich das Rohr an seinen Platz bringen.", "Prima devo mettere il tubo al suo posto.",
                        "Сначала нужно поставить трубу на место."}},
    });
    return texts;
}

void SF_CuartoMutanteTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    // When Begin refuses, nothing is declared: the start, the items and the guides all come after
    // it.
    if (!room.Begin()) return;
    DeclareStart(room);
    // No intro: the family declares none for this room.
    room.DelayItem().Dummy("DUMMY", "START");
    room.SceneItems(false);
    DeclareTheTerrain(room);
    room.Character("mcVukoFennic", kDuck);
    DeclareTheMutant(room);
    if (engine::Item* rock = room.Add("mcRocaEsc", kRock, "W", ItemLabel::Empty())) DeclareTheRock(room, *rock);
    if (engine::Item* tree = room.Decor("mcArbolMutante", kTree)) {
        // The part's path starts inside the tree's clip, while NeedClip below takes it from the
        // room, with the tree's clip in front. Showing and hiding the rope is then a matter of the
        // flag alone, which is why the sequences add and drop it around the animations.
        tree->AddConditionalPart("mcGraph.mcSogaAmarradaEnroca", "HAVE@LANZO_SOGA_ROCA");
        room.NeedClip("mcArbolMutante.mcGraph.mcSogaAmarradaEnroca");
    }
    // Six parts of one tree follow six flags, so the state of the swing is drawn from the flags
    // and no sequence has to show a part by hand. With the first rope tied and the bench placed,
    // for example, just mcSogaAmarradaIzq and mcBancaArbolPuesto are on.
    if (engine::Item* grown = room.Decor("mcSemillaArbol", "SEMILLA_ARBOL")) {
        grown->AddConditionalPart("mcGraph.mcTroncoAmarradoMutanteIzq", "HAVE@TRONCO_AMARRADO_IZQ");
        grown->AddConditionalPart("mcGraph.mcTroncoAmarradoMutanteDer", "HAVE@TRONCO_AMARRADO_DER");
        grown->AddConditionalPart("mcGraph.mcTroncoArbolMutante", "HAVE@PONE_TRONCO_MUTANTE");
        grown->AddConditionalPart("mcGraph.mcSogaAmarradaIzq", "HAVE@PRIMERA_CUERDA_ARBOL_UNO");
        grown->AddConditionalPart("mcGraph.mcSogaAmarradaDer", "HAVE@SEGUNDA_CUERDA_ARBOL_DOS");
        grown->AddConditionalPart("mcGraph.mcBancaArbolPuesto", "HAVE@PONE_BANCA_MUTANTE");
    }
    DeclareTheClimb(room);
    DeclareTheHand(room);
    // The hill's spots and the swing's parts.
    if (room.Decor("mcBancaTroncoEsc", kBench))
        for (const char* frame : {"ConTronco", "TroncoSolo", "TroncoSolo2"}) room.NeedLabel(kBench, frame);
    DeclareParts(room, {{"mcAuxLanzaSemillaMutante", kSeedSpot, DeclareTheSeedSpot},
                        {"mcAuxSubeArbolLOma", kGrownClimb, DeclareTheGrownClimb},
                        {"mcAuxRamaArbolLoma", kBranch, DeclareTheBranch},
                        {"mcAuxPoneBancaTronco", kBenchSpot, DeclareTheBenchSpot},
                        {"mcAuxSogaColgadaDer", kRopeRight, DeclareTheRightRope},
                        {"mcAuxSogaColgadaIzq", kRopeLeft, DeclareTheLeftRope},
                        {"mcAuxTroncoAmarradoListo", kLogReady, DeclareThePush},
                        {"mcAuxQuitaBanca", kTakeBench, DeclareTheBenchTakenAway},
                        {"mcAuxLomaPoneBanca", kFootSpot, DeclareTheFootOfTheHill}});
    // The hand and the rope are handed over by other rooms too, so they are labelled from the start.
    if (engine::Item* hand = room.Labelled("mcManoMecanicaInv", "MANO_MECANICA_INV", "W", "MANO_MECANICA"))
        room.CrouchPickup(*hand, "LEFT", "MANO_MECANICA");
    DeclareTheTube(room);
    if (engine::Item* rope = room.Labelled("mcSogaCortaInv", "SOGA_CORTA_INV", "W", "SOGA_CORTA")) {
        // Lets the inventory hold more than one of these; the two ties on the branch need two.
        rope->InvMultiple = true;
        room.CrouchPickup(*rope, "LEFT", "SOGA_CORTA");
    }
    DeclareTheWayDown(room);
    DeclareTheCrossing(room);
    // The last two arrows carry the walkable mark, the hill's left and right arrows do not. These
    // are declared apart from the spots above, after the ground tree's arrows.
    DeclareParts(room, {{"mcFlechaDerecha", kHillRight, DeclareTheZoomIn},
                        {"mcFlechaIzquierda", kHillLeft, DeclareTheZoomOut},
                        {"mcFlechaBajar2", kGrownDown, DeclareTheGrownWayDown, true},
                        {"mcFlechaBajar3", kJumpDown, DeclareTheJumpDown, true}});
    DeclareTheWayBack(room);

    // What a sequence shows later has to start hidden here. An entry left out would be there from
    // the beginning: with mcFlechaBajar3, for example, the player could jump down before the
    // mutant is out. The zone and zoom clips are in the list too, since they serve as areas to
    // test or to frame.
    room.HideClips({"mcSemillaArbol", "mcZoomArbolArriba", "mcZoomTotal", "mcZoneArriba", "mcZoneAbajo",
                    "mcFlechaBajar", "mcFlechaDerecha2D", "mcFlechaDerecha", "mcFlechaIzquierda",
                    "mcAuxLanzaSemillaMutante", "mcAuxSubeArbolLOma", "mcFlechaBajar2", "mcAuxRamaArbolLoma",
                    "mcAuxPoneBancaTronco", "mcBancaTroncoEsc", "mcAuxSogaColgadaDer", "mcAuxSogaColgadaIzq",
                    "mcAuxTroncoAmarradoListo", "mcFlechaBajar3", "mcAuxQuitaBanca", "mcFlechaIzquierda2D",
                    "mcSemillaLanzadaEsc"});
    // Some ids are spelled out here although they have constants above, such as kGrownDown and
    // kHillLeft, and the hand's id is local to DeclareTheHand. A changed id has to be changed here
    // as well.
    room.Order("RULE_MUTANTE", {"AUX_AGARRA_ITEM_MUTANTE", kMutant, kDown, kTree, "FLECHA_BAJAR2_CUARTO_MUTANTE",
                                kRopeOut, kHillRight, "FLECHA_IZQUIERDA_CUARTO_MUTANTE", kRock,
                                "TUBO_INV"});
    // Holds the guides that the WalkTo and MoveTo steps above name, together with the two zones
    // that the floor tap tests. A new guide used in a step belongs in this list too.
    room.Guides({"mcGuiaReinicioGo", "mcGuiaSubeArbolMutante", "mcGuiaBajaSoga", "mcGuiaEmpujaPiedra",
                 "mcGuiaAgarraItemMutante", "mcZoneArriba", "mcZoneAbajo", "mcGuiaEnZoomArbol",
                 "mcGuiaRegresaZoomArbol", "mcGuiaLanzaSemilla", "mcGuiaSubeArbolArriba", "mcGuiaBajaArbolSale",
                 "mcGuiaAmarraSogaTronco2", "mcGuiaPoneTroncoBanca", "mcGuiaAmarraSogaTronco1", "mcGuiaAlejaTronco",
                 "mcGuiaEmpujaTronco", "mcGuiaLevantaFinal", "mcGuiaBajaEncimaMutante", "mcGuiaBajaSaltaMutante"});
}

}  // namespace rooms
