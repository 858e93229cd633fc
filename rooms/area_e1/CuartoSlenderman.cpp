/*
 * Declares the wood scene as chains of named steps, each waiting for the step given as its last
 * argument; an empty one means that only a decision leads there. The sequences share no variables:
 * they pass state through flags and launch each other by id, so a renamed string must change
 * wherever it is used. The winning path planes the branch, sets the anvil, fits the hand, climbs
 * down, blows the whistle and presses the control before the timer ends. A loss raises one of
 * three numbered flags and launches a common sequence that arms the encounter again. StartFriend
 * builds the room and declares everything.
 */
#include <string>
#include <tuple>
#include <vector>

#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "rooms/area_b/AreaB.h"
#include "rooms/area_d/AreaD.h"
#include "rooms/area_e1/AreaE1.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const Scene = "CUARTO_SLENDERMAN";
// The id that goes with each sequence launch below, and the stem of the launched names.
const char* const Delay = "DELAY_CUARTO_SLENDERMAN";
const char* const Tree = "ARBOL_SLENDER";
const char* const LeftArrow = "FLECHA_IZQUIERDA_CUARTO_SLENDERMAN";
const char* const RightArrow = "FLECHA_DERECHA_CUARTO_SLENDERMAN";
const char* const UpArrow = "FLECHA_SUBIR_CUARTO_SLENDERMAN";
const char* const DownArrow = "FLECHA_BAJAR_CUARTO_SLENDERMAN";
// Same form as Seq("_PIERDE"), but written out because this sequence is declared by its full name.
// The whistle and both ways of being caught launch it.
const char* const Lose = "DELAY_CUARTO_SLENDERMAN_PIERDE";

// Builds the full name used to launch a sequence: Seq("_SUBE_ARBOL") gives
// "DELAY_CUARTO_SLENDERMAN_SUBE_ARBOL". The suffix must be the one passed to DelaySequence, or the
// launch names a sequence nobody declared.
std::string Seq(const std::string& suffix) { return std::string(Delay) + suffix; }

// The first arrival: the robot duck walks in facing right, the inventory shows and the man starts
// watching his part of the wood.
void DeclareIntro(RoomKit& room) {
    Sequence intro = room.DelayItem();
    intro.Launcher("LUNCHER", "START");
    intro.ChangeScene("CAMBIA_ESCENA", Scene, "", "RIGHT", "LUNCHER");
    intro.ShowInventory("MUESTRA_INVENTARIO", "LUNCHER");
    intro.MoveCharacter("CAMBIA_ESCENA_VUKO_ROBOT", "mcVukoRobot", Scene, "LUNCHER");
    intro.Activate("ACTIVA_VUKO_ROBOT", "mcVukoRobot", "LUNCHER");
    // Switch of the zone check named BOSQUE, which StartFriend declares. The lose sequence raises
    // it again, and the victory raises its DESACTIVA counterpart.
    intro.AddFlag("ADD_ACTIVA_CHECKZONE_BOSQUE", "ACTIVA_CHECKZONE_BOSQUE", "LUNCHER");
}

// Up the big tree: the arrows go before the walk, so a climb cut short by the zone still counts the
// hero as up there and the lose sequence sets him back on the ground.
void DeclareClimb(RoomKit& room) {
    Sequence up = room.DelaySequence("_SUBE_ARBOL");
    up.Launcher("LUNCHER", "START");
    up.AddFlag("ADD_SUBIO_ARBOL_SLENDER", "SUBIO_ARBOL_SLENDER", "LUNCHER");
    up.AddFlag("ADD_HINT_SUBE_ARBOL_SLENDERMAN", "HINT_SUBE_ARBOL_SLENDERMAN", "ADD_SUBIO_ARBOL_SLENDER");
    up.Hide("OCULTA_FLECHA_SUBIR", UpArrow, "LUNCHER");
    up.Hide("OCULTA_FLECHA_IZQUIERDA", LeftArrow, "LUNCHER");
    up.WalkTo("CAMINAR", "mcGuiaSubeArbolSlender", "RIGHT", "LUNCHER").WalksAllTheWay();
    // From here the tree's own animation shows the climb, so the hero's clip is hidden only once
    // the walk is over. The way down shows it again.
    up.Hide("OCULTA_CURRENT_CHARACTER", "CURRENT_CHARACTER", "CAMINAR");
    const std::string climbed = "ARBOL_SLENDER_GPLAY_SubeArbol";
    up.PlaySync(climbed, Tree, "SubeArbol", "CAMINAR");
    // The resting pose at the top depends on whether the branch is planed: SubeArbol3 with
    // CEPILLO_ARBOL_SLENDER raised, SubeArbol2 without it. Both poses have an empty predecessor,
    // so exactly the chosen one is reached from here.
    up.Decide("DECIDE_HAVE_CEPILLO_ARBOL_SLENDER",
              {{"HAVE@CEPILLO_ARBOL_SLENDER", "ARBOL_SLENDER_GSTOP_SubeArbol3"},
               {"ELSE", "ARBOL_SLENDER_GSTOP_SubeArbol2"}},
              climbed);
    up.Pose("ARBOL_SLENDER_GSTOP_SubeArbol3", Tree, "SubeArbol3", 0, "");
    up.Pose("ARBOL_SLENDER_GSTOP_SubeArbol2", Tree, "SubeArbol2", 0, "");
    // Up in the tree the hero can't walk, and only what the two lists name still answers: the way
    // down, the fitted hand, and the zones for planer, hand and anvil. The control's zone is left
    // out, as it belongs to the encounter on the ground. Ids are separated by semicolons and must
    // match those given in StartFriend.
    InputRestriction inTree;
    inTree.WalkBlocked = true;
    inTree.MenuSceneBlocked = true;
    inTree.EnabledMenuItems = std::string(DownArrow) + ";AUX_AGARRA_MANO_MECANICA_SLENDER";
    inTree.SceneDragBlocked = true;
    inTree.EnabledSceneDragItems = "AUX_CEPILLA_ARBOL;AUX_PONE_MANO_SLENDER;AUX_PONE_YUNQUE_ARBOL";
    up.RestrictInput("DESHABILITA_MOUSE", inTree, climbed);
    // Shown after the restriction, which already names this arrow as enabled, so the way down
    // appears when the rest is locked.
    up.Show("MUESTRA_FLECHA_BAJAR", DownArrow, "DESHABILITA_MOUSE");
}

// Down again; a tool that fell from the unplaned branch is picked up next.
void DeclareClimbDown(RoomKit& room) {
    Sequence down = room.DelaySequence("_BAJA_ARBOL");
    down.Launcher("LUNCHER", "START");
    // Dropped at the start, not after the animation: from this moment the tree zones answer again
    // that they are too high, and the whistle no longer counts the hero as up there.
    down.DropFlag("DROP_SUBIO_ARBOL_SLENDER", "SUBIO_ARBOL_SLENDER", "LUNCHER");
    down.Hide("OCULTA_FLECHA_BAJAR", DownArrow, "LUNCHER");
    const std::string came = "ARBOL_SLENDER_GPLAY_BajaArbol";
    down.PlaySync(came, Tree, "BajaArbol", "LUNCHER");
    // The tree goes back to its empty pose in the same step that brings back the hero's clip. Both
    // wait for the end of BajaArbol, else he would be seen twice or not at all.
    down.Pose("ARBOL_SLENDER_GSTOP_Normal", Tree, "Normal", 0, came);
    down.Face("ORIENTA_LEFT", "LEFT", came);
    down.Show("MUESTRA_CURRENT_CHARACTER", "CURRENT_CHARACTER", came);
    down.FreeInput("HABILITA_MOUSE", "ORIENTA_LEFT");
    down.Show("MUESTRA_FLECHA_IZQUIERDA", LeftArrow, "ORIENTA_LEFT");
    // After the victory the tree is only worth climbing for the hand still fitted there.
    down.Decide(
        "DECIDE_FLECHA_SUBIR",
        {{"HAVE@DERROTO_SLENDERMAN;DONTHAVE@PUSO_MANO_MECANICA_SLENDER", NoTask}, {"ELSE", "MUESTRA_FLECHA_SUBIR"}},
        "ORIENTA_LEFT");
    down.Show("MUESTRA_FLECHA_SUBIR", UpArrow, "");
    // Waits for the input to be freed, so the pick-up walk doesn't start under the tree's
    // restriction. After an anvil fall, RECOGE_YUNQUE_SLENDER is raised and this leads to
    // DELAY_RECOGE_YUNQUE; after a plain climb down neither flag is up and nothing follows.
    down.Decide("DECIDE_RECOGE",
                {{"HAVE@RECOGE_YUNQUE_SLENDER", "DELAY_RECOGE_YUNQUE"},
                 {"HAVE@RECOGE_MANO_SLENDER", "DELAY_RECOGE_MANO"},
                 {"ELSE", NoTask}},
                "HABILITA_MOUSE");
    down.Delay("DELAY_RECOGE_YUNQUE", Delay, Seq("_RECOGE_YUNQUE"), "");
    down.Delay("DELAY_RECOGE_MANO", Delay, Seq("_RECOGE_MANO"), "");
}

// A tree zone's first step: on the ground it is too high, up in the tree it goes on at `next`.
void OnlyUpInTheTree(Sequence& seq, const std::string& next) {
    // `next` has to be a step of the same sequence declared with an empty predecessor. The id
    // PANEL is taken here, so a caller with a remark of its own needs another id, as DeclareHand
    // does with PANEL_2.
    seq.Decide("DECIDE_HAVE_SUBIO_ARBOL_SLENDER", {{"HAVE@SUBIO_ARBOL_SLENDER", next}, {"ELSE", "PANEL"}}, "START");
    seq.Say("PANEL", "DEMASIADO_ALTO", "");
}

// Up in the tree, the tool leaves its zone and the inventory and the hero moves out along the
// branch; returns the step the rest follows.
std::string MovesAlongTheBranch(Sequence& seq, const std::string& zone, const std::string& tool) {
    // Takes the ids PANEL and DUMMY in the caller's sequence, which is why DeclareAnvil goes on
    // with DUMMY_2 and DUMMY_3.
    OnlyUpInTheTree(seq, "DUMMY");
    seq.Dummy("DUMMY", "");
    seq.Hide("OCULTA_" + zone, zone, "DUMMY");
    // The tool is gone before it is known whether the branch holds it. An arm where it falls must
    // therefore lead to the pick-up, which gives back both the tool and its zone.
    seq.Drop("PIERDE_" + tool, tool, "DUMMY");
    const std::string forward = "ARBOL_SLENDER_GPLAY_AvanzaArbol";
    seq.PlaySync(forward, Tree, "AvanzaArbol", "DUMMY");
    return forward;
}

// The branch is planed, for good: its knots go at once.
void DeclarePlaning(RoomKit& room, engine::Item& zone) {
    Sequence plane = room.On(zone, "CEPILLADOR_MADERA_INV");
    const std::string forward = MovesAlongTheBranch(plane, "AUX_CEPILLA_ARBOL", "CEPILLADOR_MADERA_INV");
    plane.PlaySync("ARBOL_SLENDER_GPLAY_Cepilla", Tree, "Cepilla", forward);
    plane.Pose("ARBOL_SLENDER_GSTOP_EnArbolAdentro2", Tree, "EnArbolAdentro2", 0, "ARBOL_SLENDER_GPLAY_Cepilla");
    // Raised after the planing animation. It takes the knots off the tree, changes the pose at the
    // top, and lets the anvil and the hand stay on the branch. Nothing in this scene drops it
    // again, and neither the planer nor its zone comes back.
    plane.AddFlag("ADD_CEPILLO_ARBOL_SLENDER", "CEPILLO_ARBOL_SLENDER", "ARBOL_SLENDER_GPLAY_Cepilla");
    plane.AddFlag("ADD_HINT_CEPILLA_ARBOL_SLENDERMAN", "HINT_CEPILLA_ARBOL_SLENDERMAN", "ADD_CEPILLO_ARBOL_SLENDER");
}

// The anvil on the branch: it stays on a planed one, else it falls and the duck climbs down for it.
void DeclareAnvil(RoomKit& room, engine::Item& zone) {
    Sequence anvil = room.On(zone, "YUNQUE_INV");
    const std::string forward = MovesAlongTheBranch(anvil, "AUX_PONE_YUNQUE_ARBOL", "YUNQUE_INV");
    // Decided after the move along the branch, so both outcomes begin from the same pose. DUMMY_2
    // opens the arm where the anvil falls, DUMMY_3 the one where it stays.
    anvil.Decide("DECIDE_HAVE_CEPILLO_ARBOL_SLENDER",
                 {{"HAVE@CEPILLO_ARBOL_SLENDER", "DUMMY_3"}, {"ELSE", "DUMMY_2"}}, forward);
    anvil.Dummy("DUMMY_2", "");
    // Must be up before the climb down is launched, as that sequence reads it at its end. The path
    // is: flag, fall, step back, _BAJA_ARBOL, DECIDE_RECOGE, _RECOGE_YUNQUE, where the anvil is
    // gained and the flag dropped.
    anvil.AddFlag("ADD_RECOGE_YUNQUE_SLENDER", "RECOGE_YUNQUE_SLENDER", "DUMMY_2");
    const std::string falls = "ARBOL_SLENDER_GPLAY_PoneYunqueSinCepillar";
    anvil.PlaySync(falls, Tree, "PoneYunqueSinCepillar", "DUMMY_2");
    anvil.Show("MUESTRA_YUNQUE_PISO_SLENDER", "YUNQUE_PISO_SLENDER", falls);
    const std::string back = "ARBOL_SLENDER_GPLAY_RetrocedeArbol";
    anvil.PlaySync(back, Tree, "RetrocedeArbol", falls);
    anvil.Delay("DELAY_BAJA_ARBOL", Delay, Seq("_BAJA_ARBOL"), back);
    anvil.Dummy("DUMMY_3", "");
    // Does three jobs: shows the anvil part on the tree, lets the hand be fitted, and stays up
    // through a loss so the anvil needn't be placed twice. The victory drops it.
    anvil.AddFlag("ADD_PUSO_YUNQUE_SLENDER", "PUSO_YUNQUE_SLENDER", "DUMMY_3");
    const std::string set = "ARBOL_SLENDER_GPLAY_PoneYunqueCepillado";
    anvil.PlaySync(set, Tree, "PoneYunqueCepillado", "DUMMY_3");
    const std::string setBack = "ARBOL_SLENDER_GPLAY_RetrocedeYunqueCepillado";
    anvil.PlaySync(setBack, Tree, "RetrocedeYunqueCepillado", set);
    anvil.AddFlag("ADD_HINT_PONE_YUNQUE_SLENDERMAN", "HINT_PONE_YUNQUE_SLENDERMAN", setBack);
}

// The hand behind the anvil: on an unplaned branch it falls and the duck comes down with it; without
// the anvil there is nothing for it to push.
void DeclareHand(RoomKit& room, engine::Item& zone) {
    Sequence hand = room.On(zone, "MANO_MECANICA_INV");
    // Doesn't use MovesAlongTheBranch, because not every outcome uses up the hand: without the
    // anvil the hero only makes a remark and keeps it. Each of the other two arms drops it from
    // the inventory by itself.
    OnlyUpInTheTree(hand, "DECIDE_HAVE_CEPILLO_ARBOL_SLENDER");
    hand.Decide("DECIDE_HAVE_CEPILLO_ARBOL_SLENDER",
                {{"HAVE@CEPILLO_ARBOL_SLENDER", "DECIDE_HAVE_PUSO_YUNQUE_SLENDER"}, {"ELSE", "DUMMY_2"}}, "");
    hand.Dummy("DUMMY_2", "");
    hand.AddFlag("ADD_RECOGE_MANO_SLENDER", "RECOGE_MANO_SLENDER", "DUMMY_2");
    hand.Drop("PIERDE_MANO_MECANICA_INV", "MANO_MECANICA_INV", "DUMMY_2");
    const std::string falls = "ARBOL_SLENDER_GPLAY_PoneManoSinCepillar";
    hand.PlaySync(falls, Tree, "PoneManoSinCepillar", "DUMMY_2");
    // This arm plays the descent itself instead of launching _BAJA_ARBOL, so it has to repeat that
    // sequence's duties: drop the flag, hide the down arrow, reset the tree's pose, show the hero
    // and free the input. A change to one descent usually needs the same change in the other.
    hand.DropFlag("DROP_SUBIO_ARBOL_SLENDER", "SUBIO_ARBOL_SLENDER", "DUMMY_2");
    hand.Hide("OCULTA_FLECHA_BAJAR", DownArrow, "DUMMY_2");
    hand.Show("MUESTRA_MANO_MECANICA_PISO_SLENDER", "MANO_MECANICA_PISO_SLENDER", falls);
    const std::string down = "ARBOL_SLENDER_GPLAY_BajaArbol";
    hand.PlaySync(down, Tree, "BajaArbol", falls);
    hand.Pose("ARBOL_SLENDER_GSTOP_Normal", Tree, "Normal", 0, down);
    hand.Face("ORIENTA_LEFT", "LEFT", down);
    hand.Show("MUESTRA_CURRENT_CHARACTER", "CURRENT_CHARACTER", down);
    hand.FreeInput("HABILITA_MOUSE", "ORIENTA_LEFT");
    // Launched directly, once the input is free. The up and left arrows, hidden by the climb, come
    // back at the end of that pick-up.
    hand.Delay("DELAY_RECOGE_MANO", Delay, Seq("_RECOGE_MANO"), "HABILITA_MOUSE");

    // Reached only on a planed branch. With the anvil in place it goes on at DUMMY, else the hero
    // says that something to push must go there first.
    hand.Decide("DECIDE_HAVE_PUSO_YUNQUE_SLENDER", {{"HAVE@PUSO_YUNQUE_SLENDER", "DUMMY"}, {"ELSE", "PANEL_2"}}, "");
    // Spoken through the tree, because the hero's own clip is hidden while he is up there.
    hand.Say("PANEL_2", "ANTES_OTRA_COSA", "", Tree);
    hand.Dummy("DUMMY", "");
    hand.AddFlag("ADD_PUSO_MANO_MECANICA_SLENDER", "PUSO_MANO_MECANICA_SLENDER", "DUMMY");
    hand.Drop("PIERDE_MANO_MECANICA_INV_2", "MANO_MECANICA_INV", "DUMMY");
    hand.Hide("OCULTA_AUX_PONE_MANO_SLENDER", "AUX_PONE_MANO_SLENDER", "DUMMY");
    const std::string fitted = "ARBOL_SLENDER_GPLAY_PoneManoCepillado";
    hand.PlaySync(fitted, Tree, "PoneManoCepillado", "DUMMY");
    const std::string stands = "ARBOL_SLENDER_GSTOP_EnArbolAdentro2";
    hand.Pose(stands, Tree, "EnArbolAdentro2", 0, fitted);
    hand.Show("MUESTRA_AUX_AGARRA_MANO_MECANICA_SLENDER", "AUX_AGARRA_MANO_MECANICA_SLENDER", stands);
    hand.Show("MUESTRA_FLECHA_BAJAR", DownArrow, stands);
    const std::string control = "MUESTRA_AUX_APRIETA_CONTROL_MANO_SLENDER";
    // The only step that shows the control's zone. It can thus be seen only after the branch was
    // planed, the anvil set and the hand fitted, and the victory needs no check of those three
    // itself.
    hand.Show(control, "AUX_APRIETA_CONTROL_MANO_SLENDER", stands);
    hand.AddFlag("ADD_HINT_PONE_MANO_SLENDERMAN", "HINT_PONE_MANO_SLENDERMAN", control);
}

// The fitted hand taken back; after the victory its zone does not come back.
void DeclareTakingTheHandBack(RoomKit& room, engine::Item& spot) {
    Sequence take = room.OnTap(spot);
    OnlyUpInTheTree(take, "DUMMY");
    take.Dummy("DUMMY", "");
    take.Hide("OCULTA_AUX_AGARRA_MANO_MECANICA_SLENDER", "AUX_AGARRA_MANO_MECANICA_SLENDER", "DUMMY");
    // Without the hand there is nothing for the control to move, so its zone goes together with
    // the hand's. Fitting the hand again shows both.
    take.Hide("OCULTA_AUX_APRIETA_CONTROL_MANO_SLENDER", "AUX_APRIETA_CONTROL_MANO_SLENDER", "DUMMY");
    const std::string taken = "ARBOL_SLENDER_GPLAY_AgarraManoCepillado";
    take.PlaySync(taken, Tree, "AgarraManoCepillado", "DUMMY");
    // Dropped after the animation, because the hand part drawn on the tree depends on this flag.
    // After the victory, dropping it also makes the next climb down leave the up arrow hidden.
    take.DropFlag("DROP_PUSO_MANO_MECANICA_SLENDER", "PUSO_MANO_MECANICA_SLENDER", taken);
    take.Gain("GANA_MANO_MECANICA_INV", "MANO_MECANICA_INV", taken);
    take.Label("INFO_MANO_MECANICA_INV", "MANO_MECANICA_INV", "MANO_MECANICA", taken);
    take.Pose("ARBOL_SLENDER_GSTOP_EnArbolAdentro2", Tree, "EnArbolAdentro2", 0, taken);
    // Before the victory the hand can be fitted again, so its zone returns. Afterwards the row
    // with NoTask ends this arm and the hand just stays in the inventory.
    take.Decide("DECIDE_HAVE_DERROTO_SLENDERMAN",
                {{"HAVE@DERROTO_SLENDERMAN", NoTask}, {"ELSE", "MUESTRA_AUX_PONE_MANO_SLENDER"}}, taken);
    take.Show("MUESTRA_AUX_PONE_MANO_SLENDER", "AUX_PONE_MANO_SLENDER", "");
}

// A tool that fell from the unplaned branch: a remark, then it is picked up where it lies.
void DeclarePickingUpFallen(RoomKit& room, const std::string& suffix, const std::string& guide,
                            const std::string& facing, const std::string& pose, const std::string& fallen,
                            const std::string& tool, const std::string& textKey, const std::string& flag,
                            const std::string& dropZone) {
    // Step ids are built from the arguments: for the anvil they become OCULTA_YUNQUE_PISO_SLENDER,
    // GANA_YUNQUE_INV and DROP_RECOGE_YUNQUE_SLENDER. `textKey` must be a key of this room's
    // Texts, and `suffix` the one used with Seq at the launch.
    Sequence pick = room.DelaySequence(suffix);
    pick.Dummy("DUMMY", "START");
    pick.Say("PANEL", "SIN_ESTABILIDAD", "DUMMY");
    pick.WalkTo("CAMINAR", guide, facing, "PANEL");
    const std::string crouched = "CURRENT_CHARACTER_GSTOP_" + pose;
    pick.Pose(crouched, "CURRENT_CHARACTER", pose, 10, "CAMINAR");
    pick.Hide("OCULTA_" + fallen, fallen, crouched);
    pick.Gain("GANA_" + tool, tool, crouched);
    pick.Label("INFO_" + tool, tool, textKey, crouched);
    pick.Face("ORIENTA_" + facing, facing, crouched);
    // Without this drop, the next climb down would find the flag still up and send the hero to
    // pick up a tool he already carries.
    pick.DropFlag("DROP_" + flag, flag, crouched);
    const std::string faced = "ORIENTA_" + facing;
    // The zone comes back so the tool can be tried again, for instance after planing the branch.
    // The arrows come back with it, since the climb had hidden them.
    pick.Show("MUESTRA_" + dropZone, dropZone, faced);
    pick.Show("MUESTRA_FLECHA_SUBIR", UpArrow, faced);
    pick.Show("MUESTRA_FLECHA_IZQUIERDA", LeftArrow, faced);
}

// The whistle calls the man: under the tree he stands where the anvil can fall on him and the
// control has to be pressed in time; anywhere else he comes for the hero.
void DeclareWhistle(RoomKit& room) {
    Sequence blow = room.DelaySequence("_TOCA_SILBATO");
    // Three cases end early or split off: a whistle already blown does nothing, one blown up in
    // the tree gets a remark, and the rest depends on the half of the wood. On the right half the
    // flow goes to DUMMY_5, on the left to CAMINAR_INICIO_SLENDER.
    blow.Decide("DECIDE_HAVE_TOCO_SILBATO_SLENDER",
                {{"HAVE@TOCO_SILBATO_SLENDER", NoTask},
                 {"HAVE@SUBIO_ARBOL_SLENDER", "PANEL_2"},
                 {"ELSE", "DECIDE_HAVE_EN_LADO_DERECHO_SLENDERMAN"}},
                "START");
    blow.Say("PANEL_2", "NO_ES_MOMENTO", "", Tree);
    blow.Decide("DECIDE_HAVE_EN_LADO_DERECHO_SLENDERMAN",
                {{"HAVE@EN_LADO_DERECHO_SLENDERMAN", "DUMMY_5"}, {"ELSE", "CAMINAR_INICIO_SLENDER"}}, "");

    blow.Dummy("DUMMY_5", "");
    // Makes a second whistle do nothing while the man is coming. The lose sequence drops it, so
    // the next try can call him again.
    blow.AddFlag("ADD_TOCO_SILBATO_SLENDER", "TOCO_SILBATO_SLENDER", "DUMMY_5");
    blow.AddFlag("ADD_HINT_TOCA_SILBATO_SLENDERMAN", "HINT_TOCA_SILBATO_SLENDERMAN", "DUMMY_5");
    // Both arrows go before the walk, so the hero can neither leave for the other half nor climb
    // once the man has been called.
    blow.Hide("OCULTA_FLECHA_IZQUIERDA", LeftArrow, "DUMMY_5");
    blow.Hide("OCULTA_FLECHA_SUBIR", UpArrow, "DUMMY_5");
    blow.WalkTo("CAMINAR", "mcGuiaTocaSilbatoArbolSlender", "LEFT", "DUMMY_5");
    blow.Face("ORIENTA_RIGHT", "RIGHT", "CAMINAR");
    const std::string blown = "CURRENT_CHARACTER_GPLAY_TocaSilbatoSlender";
    blow.PlaySync(blown, "CURRENT_CHARACTER", "TocaSilbatoSlender", "CAMINAR");
    const std::string comes = "CURRENT_CHARACTER_GPLAY_ApareceSlenderPitoArbol";
    blow.PlaySync(comes, "CURRENT_CHARACTER", "ApareceSlenderPitoArbol", blown);
    // No menu item is enabled here, unlike in the tree: the one thing left to do is to use the
    // control on its zone. If the hand isn't fitted, that zone is hidden and the timer simply runs
    // out.
    InputRestriction encounter;
    encounter.WalkBlocked = true;
    encounter.MenuSceneBlocked = true;
    encounter.SceneDragBlocked = true;
    encounter.EnabledSceneDragItems = "AUX_APRIETA_CONTROL_MANO_SLENDER";
    blow.RestrictInput("DESHABILITA_MOUSE", encounter, comes);
    // Starts the timer declared in StartFriend. It waits for the man's arrival animation and the
    // restriction, so that animation doesn't eat into the player's time.
    blow.AddFlag("ADD_ACTIVA_TIMER_APRIETA_CONTROL_SLENDER", "ACTIVA_TIMER_APRIETA_CONTROL_SLENDER",
                 "DESHABILITA_MOUSE");
    // Opens the window in which DeclareVictory accepts the control; before it the hero says it
    // isn't time yet.
    blow.AddFlag("ADD_ACTIVO_TIEMPO_1_SLENDER", "ACTIVO_TIEMPO_1_SLENDER", "DESHABILITA_MOUSE");

    blow.WalkTo("CAMINAR_INICIO_SLENDER", "mcGuiaInicioSlender", "LEFT", "");
    blow.Face("ORIENTA_RIGHT_2", "RIGHT", "CAMINAR_INICIO_SLENDER");
    const std::string away = "CURRENT_CHARACTER_GPLAY_TocaSilbatoMedioSlender";
    blow.PlaySync(away, "CURRENT_CHARACTER", "TocaSilbatoMedioSlender", "CAMINAR_INICIO_SLENDER");
    blow.JoinAny("LUNCHER", {away});
    // Raised before the lose sequence is launched, because that sequence does nothing unless one
    // of the three loss flags is up. The number also tells which lost screen belongs to this way
    // of losing.
    blow.AddFlag("ADD_PIERDE_SLENDERMAN_2", "PIERDE_SLENDERMAN_2", "LUNCHER");
    const std::string there = "CURRENT_CHARACTER_GPLAY_ApareceSlenderPitoMedio";
    blow.PlaySync(there, "CURRENT_CHARACTER", "ApareceSlenderPitoMedio", "LUNCHER");
    const std::string caught = "CURRENT_CHARACTER_GPLAY_AtrapadoSlenderPito";
    blow.PlaySync(caught, "CURRENT_CHARACTER", "AtrapadoSlenderPito", there);
    blow.Delay("DELAY_PIERDE", Delay, Lose, caught);
}

// Caught in the man's part of the wood.
void DeclareCaughtInZone(RoomKit& room) {
    // The zone check in StartFriend launches this by its literal name, so the two strings must
    // stay equal.
    Sequence caught = room.DelaySequenceNamed("DELAY_ATRAPA_BOSQUE");
    caught.Dummy("DUMMY", "START");
    caught.AddFlag("ADD_PIERDE_SLENDERMAN_1", "PIERDE_SLENDERMAN_1", "DUMMY");
    caught.Face("ORIENTA_RIGHT", "RIGHT", "DUMMY");
    const std::string taken = "CURRENT_CHARACTER_GPLAY_AtrapadoSlenderDZ";
    caught.PlaySync(taken, "CURRENT_CHARACTER", "AtrapadoSlenderDZ", "DUMMY");
    caught.Delay("DELAY_PIERDE", Delay, Lose, taken);
}

// The man reached the hero before the control was pressed.
void DeclareCaughtLate(RoomKit& room) {
    // Launched by the timer. It shares the capture animation with the whistle blown away from the
    // tree, but raises flag 3 instead of 2, so the two losses stay distinct.
    Sequence caught = room.DelaySequenceNamed("DELAY_ATRAPA_APRIETA_CONTROL_SLENDER");
    caught.Dummy("DUMMY", "START");
    caught.AddFlag("ADD_PIERDE_SLENDERMAN_3", "PIERDE_SLENDERMAN_3", "DUMMY");
    const std::string taken = "CURRENT_CHARACTER_GPLAY_AtrapadoSlenderPito";
    caught.PlaySync(taken, "CURRENT_CHARACTER", "AtrapadoSlenderPito", "DUMMY");
    caught.Delay("DELAY_PIERDE", Delay, Lose, taken);
}

// The lost screen, then the encounter starts again on the side the hero was caught on; the tree
// and what was picked up stay as they were.
void DeclareLose(RoomKit& room) {
    Sequence lose = room.DelaySequenceNamed(Lose);
    std::vector<Branch> anyLoss;
    // Gives three rows, HAVE@PIERDE_SLENDERMAN_1 to _3, all leading to DUMMY; the ELSE row added
    // after the loop stops the sequence when no loss was recorded. A fourth way to lose needs this
    // bound, the count given to LoseScreensByFlag and the list in DROP_PIERDE changed together.
    for (int n = 1; n <= 3; ++n) anyLoss.push_back({"HAVE@PIERDE_SLENDERMAN_" + std::to_string(n), "DUMMY"});
    anyLoss.push_back({"ELSE", NoTask});
    lose.Decide("DECIDE_PIERDE", anyLoss, "START");
    lose.Dummy("DUMMY", "");
    lose.Dummy("REINICIA_JUEGO", "DUMMY", 20);
    const std::string reset = "REINICIA_JUEGO";
    lose.LoseScreensByFlag("DECIDE_PERDISTE", "PIERDE_SLENDERMAN_", "Slenderman", 3, "PERDISTE_", "REANUDA_MUSICA",
                           reset);
    // Same conditions as the first decision, with DUMMY replaced by DUMMY_2 so that the steps
    // which arm the encounter hang from their own point. The ELSE row keeps NoTask. The loop needs
    // the reference, since it changes the rows in place.
    std::vector<Branch> rearm = anyLoss;
    for (Branch& row : rearm)
        if (row.Target == "DUMMY") row.Target = "DUMMY_2";
    lose.Decide("DECIDE_REARMA", rearm, reset);
    lose.Dummy("DUMMY_2", "");
    lose.AddFlag("ADD_ACTIVA_CHECKZONE_BOSQUE", "ACTIVA_CHECKZONE_BOSQUE", "DUMMY_2");
    lose.Show("MUESTRA_FLECHA_SUBIR", UpArrow, "DUMMY_2");
    lose.ShowClip("MUESTRA_LINEA_DZ", "mcLineaDZSlender", reset);
    lose.FreeInput("HABILITA_MOUSE", reset);
    lose.Face("ORIENTA_LEFT", "LEFT", reset);
    lose.Expression("EXPRESION_NORMAL", "CURRENT_CHARACTER", "Normal", reset);
    // The side flag is read but not dropped, so the hero restarts in the half where he was caught.
    // Each arm shows the arrow that leads out of that half and hides the other.
    lose.Decide("DECIDE_LADO",
                {{"HAVE@EN_LADO_DERECHO_SLENDERMAN", "DUMMY_3"}, {"ELSE", "DUMMY_4"}}, reset);
    lose.Dummy("DUMMY_3", "");
    lose.MoveTo("MUEVE_INICIO_DERECHA", "CURRENT_CHARACTER", "mcGuiaInicioSlenderD", "DUMMY_3");
    lose.Show("MUESTRA_FLECHA_IZQUIERDA", LeftArrow, "DUMMY_3");
    lose.Hide("OCULTA_FLECHA_DERECHA", RightArrow, "DUMMY_3");
    lose.Dummy("DUMMY_4", "");
    // Only on the left: the right half is seen zoomed onto the tree, and that view has to stay
    // when he restarts there.
    lose.ZoomReset("ZOOM_RESET", "DUMMY_4");
    lose.MoveTo("MUEVE_INICIO", "CURRENT_CHARACTER", "mcGuiaInicioSlender", "DUMMY_4");
    lose.Hide("OCULTA_FLECHA_IZQUIERDA", LeftArrow, "DUMMY_4");
    lose.Show("MUESTRA_FLECHA_DERECHA", RightArrow, "DUMMY_4");
    // Clears what belongs to one try. A leftover TOCO_SILBATO_SLENDER would make the whistle do
    // nothing, a leftover ACTIVO_TIEMPO_1_SLENDER would let the control win without the man there,
    // and an old loss flag would mix with the next one. The flags for the planed branch, the anvil
    // and the hand are left out on purpose of keeping that progress.
    lose.DropFlag("DROP_PIERDE",
                  "TOCO_SILBATO_SLENDER;ACTIVO_TIEMPO_1_SLENDER;PIERDE_SLENDERMAN_1;PIERDE_SLENDERMAN_2;"
                  "PIERDE_SLENDERMAN_3",
                  reset);
}

// The control pressed while the man stands under the tree: the hand pushes the anvil down on him.
void DeclareVictory(RoomKit& room, engine::Item& zone) {
    Sequence press = room.On(zone, "CONTROL_MANO_MECANICA_INV");
    // The flag is up only from the man's arrival under the tree until a loss clears it, so
    // pressing earlier gives just the remark.
    press.Decide("DECIDE_HAVE_ACTIVO_TIEMPO_1_SLENDER",
                 {{"HAVE@ACTIVO_TIEMPO_1_SLENDER", "LUNCHER"}, {"ELSE", "PANEL"}}, "START");
    press.Say("PANEL", "TODAVIA_NO", "");
    press.Launcher("LUNCHER");
    // Hangs from the first step, not from the end of the animations. The timer counts while the
    // game is busy, so left running it could launch the capture in the middle of the victory.
    press.AddFlag("ADD_DESACTIVA_TIMER_APRIETA_CONTROL_SLENDER", "DESACTIVA_TIMER_APRIETA_CONTROL_SLENDER",
                  "LUNCHER");
    press.AddFlag("ADD_DERROTO_SLENDERMAN", "DERROTO_SLENDERMAN", "LUNCHER");
    press.Drop("PIERDE_PITO_INV", "PITO_INV", "LUNCHER");
    press.Hide("OCULTA_AUX_APRIETA_CONTROL_MANO_SLENDER", "AUX_APRIETA_CONTROL_MANO_SLENDER", "LUNCHER");
    press.Hide("OCULTA_AUX_AGARRA_MANO_MECANICA_SLENDER", "AUX_AGARRA_MANO_MECANICA_SLENDER", "LUNCHER");
    press.Hide("OCULTA_FLECHA_SUBIR", UpArrow, "LUNCHER");
    const std::string pressed = "CURRENT_CHARACTER_GPLAY_AprietaControlManoSlender";
    press.PlaySync(pressed, "CURRENT_CHARACTER", "AprietaControlManoSlender", "LUNCHER");
    const std::string pushed = "ARBOL_SLENDER_GPLAY_EmpujaYunque";
    // The order follows cause and effect: the hero presses, the hand pushes the anvil, the hero
    // lets go, the man vanishes. Each animation waits for the one before, as they play on two
    // different clips.
    press.PlaySync(pushed, Tree, "EmpujaYunque", pressed);
    press.Pose("ARBOL_SLENDER_GSTOP_EmpujaYunque2", Tree, "EmpujaYunque2", 0, pushed);
    const std::string released = "CURRENT_CHARACTER_GPLAY_AprietaControlManoSlender2";
    press.PlaySync(released, "CURRENT_CHARACTER", "AprietaControlManoSlender2", pushed);
    const std::string gone = "CURRENT_CHARACTER_GPLAY_DespareceSlenderGana";
    press.PlaySync(gone, "CURRENT_CHARACTER", "DespareceSlenderGana", released);
    press.Face("ORIENTA_LEFT", "LEFT", gone);
    press.Say("PANEL_2", "GANE", "ORIENTA_LEFT");
    press.AddFlag("ADD_DESACTIVA_CHECKZONE_BOSQUE", "DESACTIVA_CHECKZONE_BOSQUE", "PANEL_2");
    press.HideClip("OCULTA_LINEA_DZ", "mcLineaDZSlender", "PANEL_2");
    press.FreeInput("HABILITA_MOUSE", "PANEL_2");
    press.Show("MUESTRA_FLECHA_IZQUIERDA", LeftArrow, "PANEL_2");
    // The hand is still on the tree, so its zone and the up arrow return for fetching it. The
    // control's zone, hidden above, is not shown again.
    press.Show("MUESTRA_AUX_AGARRA_MANO_MECANICA_SLENDER", "AUX_AGARRA_MANO_MECANICA_SLENDER", "PANEL_2");
    press.Show("MUESTRA_FLECHA_SUBIR", UpArrow, "PANEL_2");
    // The anvil has fallen, so its part must vanish from the tree. The anvil isn't given back to
    // the inventory.
    press.DropFlag("DROP_PUSO_YUNQUE_SLENDER", "PUSO_YUNQUE_SLENDER", "PANEL_2");
    press.AddFlag("ADD_HINT_APRIETA_CONTROL_SLENDERMAN", "HINT_APRIETA_CONTROL_SLENDERMAN", "PANEL_2");
    press.Dummy("DUMMY", "ADD_HINT_APRIETA_CONTROL_SLENDERMAN");
    press.OfferAdvert("DUMMY");
}

// The two halves of the wood: the right arrow zooms onto the big tree, the left one back out.
void DeclareArrows(RoomKit& room) {
    if (engine::Item* right = room.Add("mcFlechaDerecha", RightArrow, "W", ItemLabel::Empty())) {
        Sequence tap = room.OnTap(*right);
        tap.WalkToTarget("CAMINAR", "RIGHT", "START");
        // Changes to the same scene: the two halves are one room, and the hero is only set at the
        // target of the opposite arrow. It waits for the walk, as do the zoom and the flag.
        tap.ChangeScene("CAMBIA_ESCENA", Scene, "mcFlechaIzquierda.mcTarget", "RIGHT", "CAMINAR");
        tap.Zoom("ZOOM_DIRECT", "mcZoomSlender", "CAMINAR");
        // Records the half the hero is in. The whistle and the lose sequence both choose their arm
        // by it, so it must change together with the zoom and the arrows.
        tap.AddFlag("ADD_EN_LADO_DERECHO_SLENDERMAN", "EN_LADO_DERECHO_SLENDERMAN", "CAMINAR");
        tap.Hide("OCULTA_FLECHA_DERECHA", RightArrow, "CAMINAR");
        tap.Show("MUESTRA_FLECHA_IZQUIERDA", LeftArrow, "CAMINAR");
        // After the victory the up arrow is left as it was. Otherwise walking out and back would
        // show it again after the climb down had withheld it because the hand was already taken.
        tap.Decide("DECIDE_HAVE_DERROTO_SLENDERMAN",
                   {{"HAVE@DERROTO_SLENDERMAN", NoTask}, {"ELSE", "MUESTRA_FLECHA_SUBIR"}}, "CAMINAR");
        tap.Show("MUESTRA_FLECHA_SUBIR", UpArrow, "");
    }
    if (engine::Item* left = room.Add("mcFlechaIzquierda", LeftArrow, "W", ItemLabel::Empty())) {
        Sequence tap = room.OnTap(*left);
        tap.WalkToTarget("CAMINAR", "LEFT", "START");
        tap.ChangeScene("CAMBIA_ESCENA", Scene, "mcFlechaDerecha.mcTarget", "LEFT", "CAMINAR");
        tap.ZoomReset("ZOOM_RESET", "CAMINAR");
        tap.Hide("OCULTA_FLECHA_IZQUIERDA", LeftArrow, "CAMINAR");
        tap.Show("MUESTRA_FLECHA_DERECHA", RightArrow, "CAMINAR");
        tap.DropFlag("DROP_EN_LADO_DERECHO_SLENDERMAN", "EN_LADO_DERECHO_SLENDERMAN", "CAMINAR");
    }
    // The literals and the constants all deduce to const char*, so both tuples have one type, as
    // the braced list requires. For the first one, the tap's step is DELAY_SUBE_ARBOL and it
    // launches Seq("_SUBE_ARBOL").
    for (const auto& [clip, id, launches] : {std::tuple{"mcFlechaSubir", UpArrow, "_SUBE_ARBOL"},
                                             std::tuple{"mcFlechaBajar", DownArrow, "_BAJA_ARBOL"}}) {
        engine::Item* arrow = room.Add(clip, id, "W", ItemLabel::Empty());
        if (!arrow) continue;
        // They stand at the foot of the tree, where the hero walks.
        arrow->AlwaysWalkable = true;
        room.OnTap(*arrow).Delay("DELAY" + std::string(launches), Delay, Seq(launches), "START");
    }
}

}  // namespace

// Built on the first call and shared afterwards, so other rooms can read labels from it whatever
// the order in which rooms start. Each row holds Spanish, English, Portuguese, French, German,
// Italian and Russian, in that order. Some keys are remarks for Say, others the names of inventory
// items.
const TextTable& SF_CuartoSlendermanTasks::Texts() {
    static const TextTable texts(Scene, {
        {"DEMASIADO_ALTO", {"Está demasiado alto. No llego desde aquí.", "It's too high. I can't reach it from here.",
                            "Está alto demais. Não chego lá daqui.", "C'est trop haut. Je n'y arrive pas d'ici.",
                            "Das ist zu hoch. Von hier komme ich nicht dran.", "È troppo in alto. Da qui non ci arrivo.",
                            "Слишком высоко. Отсюда не достать."}},
        {"ANTES_OTRA_COSA", {"Antes hay que poner algo que la mano pueda empujar.",
                             "Something the hand can push has to go there first.",
                             "Primeiro é preciso pôr ali algo que a mão possa empurrar.",
                             "Il faut d'abord y mettre quelque chose que la main puisse pousser.",
                             "Zuerst muss dort etwas hin, das die Hand schieben kann.",
                             "Prima bisogna metterci qualcosa che la mano possa spingere.",
                             "Сначала туда нужно положить то, что рука сможет толкнуть."}},
        {"NO_ES_MOMENTO", {"No es el momento de tocar el silbato.", "This isn't the moment to blow the whistle.",
                           "Não é o momento de tocar o apito.", "Ce n'est pas le moment de siffler.",
                           "Das ist nicht der Moment, die Pfeife zu blasen.", "Non è il momento di fischiare.",
                           "Сейчас не время свистеть."}},
        {"TODAVIA_NO", {"Todavía no es el momento.", "It's not time yet.", "Ainda não é a hora.",
                        "Ce n'est pas encore le moment.", "Es ist noch nicht so weit.", "Non è ancora il momento.",
                        "Ещё не время."}},
        {"GANE", {"¡Lo logré! El hombre sin cara ya no está.", "I did it! The faceless man is gone.",
                  "Consegui! O homem sem rosto já se foi.", "J'ai réussi ! L'homme sans visage a disparu.",
                  "Geschafft! Der Mann ohne Gesicht ist weg.", "Ce l'ho fatta! L'uomo senza volto è sparito.",
                  "Получилось! Безликого больше нет."}},
        {"SIN_ESTABILIDAD", {"Esa rama no tiene ninguna estabilidad. Tendré que recogerlo.",
                             "That branch has no stability at all. I'll have to pick it up.",
                             "Aquele ramo não tem estabilidade nenhuma. Vou ter de o apanhar.",
                             "Cette branche n'a aucune stabilité. Je vais devoir le ramasser.",
                             "Dieser Ast hat überhaupt keinen Halt. Ich muss es wieder aufheben.",
                             "Quel ramo non ha nessuna stabilità. Dovrò raccoglierlo.",
                             "Эта ветка совсем неустойчивая. Придётся это подобрать."}},
        {"YUNQUE", {"Un yunque", "An anvil", "Uma bigorna", "Une enclume", "Ein Amboss", "Un'incudine", "Наковальня"}},
        {"MANO_MECANICA", {"Una mano mecánica", "A mechanical hand", "Uma mão mecânica", "Une main mécanique",
                           "Eine mechanische Hand", "Una mano meccanica", "Механическая рука"}},
        {"PALA", {"Una pala", "A shovel", "Uma pá", "Une pelle", "Eine Schaufel", "Una pala", "Лопата"}},
        {"FRUTA_GRANDE", {"Una fruta grande", "A big fruit", "Uma fruta grande", "Un gros fruit", "Eine große Frucht",
                          "Un frutto grande", "Большой фрукт"}},
        {"PANTALON_ARANA", {"Un pantalón elástico", "A pair of elastic pants", "Umas calças elásticas",
                            "Un pantalon élastique", "Eine elastische Hose", "Un paio di pantaloni elastici",
                            "Эластичные штаны"}},
        {"PISTOLA_IDEAS", {"Una pistola estimuladora de ondas cerebrales", "A brain-wave stimulating gun",
                           "Uma pistola estimuladora de ondas cerebrais", "Un pistolet stimulateur d'ondes cérébrales",
                           "Eine Pistole, die Hirnwellen anregt", "Una pistola stimolatrice di onde cerebrali",
                           "Пистолет, стимулирующий мозговые волны"}},
        {"CUERDA_CORTA", {"Una soga corta", "A short rope", "Uma corda curta", "Une corde courte", "Ein kurzes Seil",
                          "Una corda corta", "Короткая верёвка"}},
    });
    return texts;
}

// Builds the room in order: start state, sequences, items with the zones' sequences, then the
// clips hidden at first and the drawing order. If the room can't begin, nothing is declared.
void SF_CuartoSlendermanTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, Scene, Texts());
    engine::Scene* scene = room.Begin();
    if (!scene) return;
    scene->ProximityAmount = 40;
    Sequence start = room.StartGame();
    start.Delay("DELAY_INTRO", Delay, Seq("_INTRO"), "DUMMY");
    // The tools the encounter uses: hand, control, planer, anvil and whistle. Their ids must match
    // those the zones and drops in the sequences name.
    start.Gains({"MANO_MECANICA_INV", "CONTROL_MANO_MECANICA_INV", "CEPILLADOR_MADERA_INV", "YUNQUE_INV", "PITO_INV"},
                "DUMMY");
    // The remote control is named as the play room's robot hands it over.
    start.NamesHandedOver({{"CONTROL_MANO_MECANICA_INV", SF_CuartoJuegoNinosTasks::Texts().At("CONTROL")},
                           {"YUNQUE_INV", SF_CuartoPajarosTasks::Texts().At("YUNQUE")}},
                          "DUMMY");
    DeclareIntro(room);
    DeclareClimb(room);
    DeclareClimbDown(room);
    DeclarePickingUpFallen(room, "_RECOGE_YUNQUE", "mcGuiaRecogeYunque", "BACK", "AgachaEspalda",
                           "YUNQUE_PISO_SLENDER", "YUNQUE_INV", "YUNQUE", "RECOGE_YUNQUE_SLENDER",
                           "AUX_PONE_YUNQUE_ARBOL");
    DeclarePickingUpFallen(room, "_RECOGE_MANO", "mcGuiaRecogeManoSlender", "RIGHT", "AgachaPerfil_I",
                           "MANO_MECANICA_PISO_SLENDER", "MANO_MECANICA_INV", "MANO_MECANICA",
                           "RECOGE_MANO_SLENDER", "AUX_PONE_MANO_SLENDER");
    DeclareWhistle(room);
    DeclareCaughtInZone(room);
    // When the hero is found in the danger zone, this launches DELAY_ATRAPA_BOSQUE. It runs under
    // the flags ACTIVA_CHECKZONE_BOSQUE and DESACTIVA_CHECKZONE_BOSQUE.
    room.DelaySequenceNamed("CHECKZONE_BOSQUE")
        .ZoneCheck("CHECK_TASK", "BOSQUE", "mcDangerZone_Bosque", "DELAY_ATRAPA_BOSQUE");
    DeclareCaughtLate(room);
    // The name APRIETA_CONTROL_SLENDER ties the timer to the flags the whistle and the victory
    // raise with the prefixes ACTIVA_TIMER_ and DESACTIVA_TIMER_.
    room.DelaySequenceNamed("TIMER_APRIETA_CONTROL_SLENDER")
        .TimerCheck("TIMER_TASK", "APRIETA_CONTROL_SLENDER", 2, "DELAY_ATRAPA_APRIETA_CONTROL_SLENDER")
        .CountsWhileBusy();
    DeclareLose(room);
    room.SceneItems();
    room.Character("mcVukoRobot", "VUKO_ROBOT_CUARTO_SLENDERMAN");

    // The tree draws its state from flags, so no step has to show or hide these parts. At the
    // start only the knots are seen; with all three steps done, the hand and the anvil; after the
    // victory, the hand alone until it is taken.
    if (engine::Item* tree = room.Decor("mcArbolSlender", Tree)) {
        tree->AddConditionalPart("mcGraph.mcDisfrazManoArbol", "HAVE@PUSO_MANO_MECANICA_SLENDER");
        tree->AddConditionalPart("mcGraph.mcDisfrazYunqueArbol", "HAVE@PUSO_YUNQUE_SLENDER");
        tree->AddConditionalPart("mcGraph.mcDisfrazNoCepillado", "DONTHAVE@CEPILLO_ARBOL_SLENDER");
    }
    // Copies of the tools lying on the ground, shown only after a fall. They take no tap: the
    // pick-up sequence fetches them by itself.
    room.Decor("mcManoMecanicaPisoSlender", "MANO_MECANICA_PISO_SLENDER");
    room.Decor("mcYunquePisoSlender", "YUNQUE_PISO_SLENDER");
    // Each zone's sequence is declared only if its item exists, because the Declare functions take
    // a reference and check nothing themselves.
    if (engine::Item* zone = room.Decor("mcAuxCepillaArbol", "AUX_CEPILLA_ARBOL")) DeclarePlaning(room, *zone);
    if (engine::Item* zone = room.Decor("mcAuxPoneYunqueArbol", "AUX_PONE_YUNQUE_ARBOL")) DeclareAnvil(room, *zone);
    if (engine::Item* zone = room.Decor("mcAuxPoneManoSlender", "AUX_PONE_MANO_SLENDER")) DeclareHand(room, *zone);
    if (engine::Item* spot =
            room.Add("mcAuxAgarraManoMecanicaSlender", "AUX_AGARRA_MANO_MECANICA_SLENDER", "W", ItemLabel::Empty()))
        DeclareTakingTheHandBack(room, *spot);
    if (engine::Item* zone = room.Decor("mcAuxAprietaControlManoSlender", "AUX_APRIETA_CONTROL_MANO_SLENDER"))
        DeclareVictory(room, *zone);
    // Plain pick-ups that play no part in the encounter. The third value is the key of the
    // object's name in Texts, used both for the item on the ground and for the one picked up.
    for (const auto& [clip, id, text] :
         {std::tuple{"mcPalaInv", "PALA_INV", "PALA"}, std::tuple{"mcFrutaGrandeInv", "FRUTA_GRANDE_INV", "FRUTA_GRANDE"},
          std::tuple{"mcPantalonAranaInv", "PANTALON_ARANA_INV", "PANTALON_ARANA"},
          std::tuple{"mcPistolaIdeasInv", "PISTOLA_IDEAS_INV", "PISTOLA_IDEAS"},
          std::tuple{"mcCuerdaCortaInv", "CUERDA_CORTA_INV", "CUERDA_CORTA"}})
        if (engine::Item* object = room.Labelled(clip, id, "W", text))
            room.CrouchPickup(*object, id, "LEFT", "AgachaPerfil_I", text);
    DeclareArrows(room);

    // Holds every guide that the walks and moves above name, plus the line clip the lose and
    // victory sequences show and hide. A new guide belongs here too.
    room.Guides({"mcGuiaSubeArbolSlender", "mcGuiaRecogeYunque", "mcGuiaRecogeManoSlender",
                 "mcGuiaTocaSilbatoArbolSlender", "mcGuiaInicioSlender", "mcGuiaInicioSlenderD", "mcLineaDZSlender"});
    // The first view must agree with flags not yet raised: hero on the left half, so no left
    // arrow; on the ground, so no down arrow; no tool fallen, and no hand fitted to take or to
    // control.
    room.HideClips({"mcManoMecanicaPisoSlender", "mcYunquePisoSlender", "mcAuxAgarraManoMecanicaSlender",
                    "mcAuxAprietaControlManoSlender", "mcFlechaIzquierda", "mcFlechaBajar", "mcDangerZone_Bosque",
                    "mcZoomSlender", "mcTerrenoMedioSlender", "mcTerrenoIzquierdaSlender", "mcTerrenoMedio2Slender"});
    // The arrows lead the rule. The big tree stays out of it and sorts against the hero by its front
    // line, so it covers him only when he stands behind it.
    room.Order("RULE_YUNQUE_PISO_SLENDER",
               {DownArrow, UpArrow, LeftArrow, RightArrow, "PALA_INV", "YUNQUE_PISO_SLENDER",
                "MANO_MECANICA_PISO_SLENDER", "FRUTA_GRANDE_INV", "PISTOLA_IDEAS_INV", "PANTALON_ARANA_INV",
                "CUERDA_CORTA_INV"});
}

}  // namespace rooms
