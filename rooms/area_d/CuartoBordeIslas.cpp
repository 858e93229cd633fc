/*
 * Builds the islands' edge room as items plus named task sequences, where a task waits for the one
 * it names as its predecessor and an empty name marks a task reached by a choice. StartFriend adds
 * the clips first and hands the items it gets to the Declare functions, which attach what a tap, a
 * drop or a timed chain does. Play runs from the trampoline to the climb, the jump, the glider
 * opened during the run-up and the pig's timer; the fish then removes the octopus and leaves the
 * glider free to cross both ways. The chains pass control through flags and delay sequence names,
 * so each string must be spelled alike wherever it is used. A lost attempt goes to a reset
 * sequence, here or at the facade.
 */
#include <string>

#include "engine/model/Item.h"
#include "rooms/area_d/AreaD.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const Scene = "CUARTO_BORDE_ISLAS";
// Also the prefix of this room's timed chains: adding "_PIERDE" gives
// "DELAY_CUARTO_BORDE_ISLAS_PIERDE", the chain that DelaySequence("_PIERDE") fills in below.
const char* const Delay = "DELAY_CUARTO_BORDE_ISLAS";
const char* const Octopus = "PULPO";
const char* const Pig = "ZARODOD_PITO";
const char* const Soldiers = "SOLDADOS_ISLA";
const char* const Fish = "PESCADO_ISLA";
const char* const Trampoline = "TRAMPOLIN_ISLA";
const char* const Climb = "FLECHA_SUBIR_CUARTO_BORDE_ISLAS";
const char* const TakeBack = "AUX_AGARRAR_TRAMPOLIN";
const char* const RightWater = "AUX_AGUA_ISLA_DERECHA";
const char* const RightArrow = "FLECHA_DERECHA_CUARTO_BORDE_ISLAS";
const char* const LeftArrow = "FLECHA_IZQUIERDA_CUARTO_BORDE_ISLAS";
const char* const WhistleSpot = "AUX_AGARRA_PITO";
// Movement, poses and visibility go through this name, while facial expressions are set on Me, the
// name given to this room's mcVukoFennic clip.
const char* const Hero = "CURRENT_CHARACTER";
const char* const Me = "VUKO_FENNIC_CUARTO_BORDE_ISLAS";
// The facade's names are needed here because the whistle is declared in this room but also works
// there, and because being caught by the pig ends in the facade's own reset.
const char* const FacadeScene = "CUARTO_FACHADA_REY_CERDO";
const char* const FacadeDelay = "DELAY_CUARTO_FACHADA_REY_CERDO";
const char* const FacadeExit = "FLECHA_DERECHA_CUARTO_FACHADA_REY_CERDO";

// Builds the task name of an animation, which later tasks wait for: "PULPO" and "CorreTrampolin"
// give "PULPO_GPLAY_CorreTrampolin". The label is the tail of the name, so adding "2" to a result
// equals calling this with the label ending in "2"; several chains below rely on that.
const std::string Played(const std::string& item, const std::string& label) { return item + "_GPLAY_" + label; }

// A game begun here holds what the islands and the rooms before them gave.
void DeclareStart(RoomKit& room) {
    Sequence start = room.StartGame();
    start.MarkHintsBefore("ADD_PREVIOUS_HINT_ACTIONS", "HINT_COMBINA_PALO_SOGA_CERDO", "DUMMY");
    start.MoveTo("MUEVE_VUKO_INICIO", Hero, "mcGuiaInicioVukoIsla", "DUMMY");
    // Covers what this room's drops and menus need, such as the trampoline, glider, slingshot and
    // fish. The lemon and the sleeping pill come as separate items and no COMBINO flag is set, so
    // the player still has to combine them before the slingshot and the fish are accepted. The
    // whistle is left out because it is won here.
    start.Gains({"LIMON_INV", "SOMNIFERO_INV", "PESCADO_INV", "HONDA_INV", "ALA_DELTA_INV", "CONCHA_HACHA_INV",
                 "PALO_MADERA_HACHA_INV", "PITA_CORTA_INV", "BAMBU_INV", "TELA_PARACAIDAS_INV", "PITAS_ALA_DELTA_INV",
                 "ARBOL_DISFRAZ_INV", "HOLOGRAMA_INV", "PLATANO_INV", "SOGA_REY_INV", "IMAN_INV",
                 "HUEVOS_PAJAROS_INV", "TRAMPOLIN1_INV"},
                "DUMMY");
}

// The trampoline set on the right island's shore, and taken back.
void DeclareTrampoline(RoomKit& room, engine::Item& place, engine::Item& takeBack) {
    // Setting down raises PUSO_TRAMPOLIN_ISLA, which the glider's choice reads, and brings out the
    // climb arrow and the take-back spot together. The sequence below undoes exactly this, so a
    // change to one side has to be matched in the other.
    Sequence set = room.On(place, "TRAMPOLIN1_INV");
    room.SetDown(set, {"PUSO_TRAMPOLIN_ISLA", "TRAMPOLIN1_INV", "AUX_PONE_TRAMPOLIN_ISLA", "mcGuiaPoneTrampolinIsla",
                       Trampoline, {Climb, TakeBack}, "HINT_PONE_TRAMPOLIN_CERDO", "LEFT", "EstiraManoPerfil"});

    Sequence take = room.OnTap(takeBack);
    take.Dummy("DUMMY", "START");
    // The flag and both tap spots go at once, before the walk, so the hero can't be sent up a
    // trampoline he is already on his way to collect.
    take.DropFlag("DROP_PUSO_TRAMPOLIN_ISLA", "PUSO_TRAMPOLIN_ISLA", "DUMMY");
    take.Hide("OCULTA_FLECHA_SUBIR", Climb, "DUMMY");
    take.Hide("OCULTA_AUX_AGARRAR_TRAMPOLIN", TakeBack, "DUMMY");
    take.WalkTo("CAMINAR", "mcGuiaPoneTrampolinIsla", "LEFT", "DUMMY");
    take.Pose("AGACHA_PERFIL", Hero, "AgachaPerfil", 10, "CAMINAR");
    // The trampoline leaves the shore and enters the inventory on the same predecessor, the end of
    // the crouch, so it is not seen in both places during the walk.
    take.Hide("OCULTA_TRAMPOLIN_ISLA", Trampoline, "AGACHA_PERFIL");
    take.Gain("GANA_TRAMPOLIN1_INV", "TRAMPOLIN1_INV", "AGACHA_PERFIL");
    take.Label("CAMBIA_INFO_TRAMPOLIN1_INV", "TRAMPOLIN1_INV", "TRAMPOLIN", "AGACHA_PERFIL");
    take.Face("ORIENTA_LEFT", "LEFT", "AGACHA_PERFIL");
    // The spot for setting it down returns last, after the hero has turned. Without this step the
    // trampoline could be taken back once and never placed again.
    take.Show("MUESTRA_AUX_PONE_TRAMPOLIN_ISLA", "AUX_PONE_TRAMPOLIN_ISLA", "ORIENTA_LEFT");
}

// The climb starts the jump as a background sequence, so the player can still open the glider.
void DeclareClimb(RoomKit& room, engine::Item& climb) {
    Sequence up = room.OnTap(climb);
    up.Dummy("DUMMY", "START");
    // Hiding the arrow first prevents a second tap from starting another jump. The water goes too,
    // since a tap on it would walk the hero away from the run-up.
    up.Hide("OCULTA_FLECHA_SUBIR", Climb, "DUMMY");
    up.Hide("OCULTA_AUX_AGARRAR_TRAMPOLIN", TakeBack, "DUMMY");
    up.Hide("OCULTA_AUX_AGUA_ISLA_DERECHA", RightWater, "DUMMY");
    up.WalkTo("CAMINAR", "mcGuiaAlaDeltaDerecha", "LEFT", "DUMMY").WalksAllTheWay();
    // Opens the window in which the glider counts: while this flag is held and the hero is not yet
    // on the left side, using the glider raises PASO_ALA_DELTA_IZQUIERDA. It waits for the walk,
    // so opening the glider on the way there doesn't count as flying.
    up.AddFlag("ADD_ACTIVO_FLUJO_LIBRE_PULPO_1", "ACTIVO_FLUJO_LIBRE_PULPO_1", "CAMINAR");
    up.AddFlag("ADD_HINT_SALTA_TRAMPOLIN_CERDO", "HINT_SALTA_TRAMPOLIN_CERDO", "ADD_ACTIVO_FLUJO_LIBRE_PULPO_1");
    // Hands over to the "_SALTA_TRAMPOLIN" chain declared in DeclareJump; the name built here has
    // to match that suffix.
    up.FreeFlowStart("FREE_FLOW_SALTA", Delay, std::string(Delay) + "_SALTA_TRAMPOLIN", "CAMINAR");
}

// The jump: while the hero runs up and bounces, the inventory stays open; the glider opened then
// carries him over the octopus.
void DeclareJump(RoomKit& room) {
    Sequence jump = room.DelaySequence("_SALTA_TRAMPOLIN");
    jump.Dummy("DUMMY", "START");
    jump.RestrictInput("MOUSE_DISABLED", InputRestriction::InventoryOnly(""), "DUMMY");
    // The run and the bounce are labels of the octopus's clip, so the hero's own item and the
    // trampoline step aside while it plays. Each way out of the jump has to show them again: the
    // landing below, or the restart after a loss.
    jump.Hide("OCULTA_CURRENT_CHARACTER", Hero, "DUMMY");
    jump.Hide("OCULTA_TRAMPOLIN_ISLA", Trampoline, "DUMMY");
    jump.Hide("OCULTA_FLECHA_DERECHA", RightArrow, "DUMMY");
    jump.Show("MUESTRA_PULPO", Octopus, "DUMMY");
    jump.PlaySync(Played(Octopus, "CorreTrampolin"), Octopus, "CorreTrampolin", "DUMMY");
    jump.Zoom("ZOOM_MAR_1", "mcZoomMar1", Played(Octopus, "CorreTrampolin"));
    // The player's time to open the glider is the length of these two animations together;
    // shortening either makes the jump harder.
    jump.PlaySync(Played(Octopus, "CorreTrampolin2"), Octopus, "CorreTrampolin2", Played(Octopus, "CorreTrampolin"));
    const std::string ran = Played(Octopus, "CorreTrampolin2");
    // Input closes at the very point where the choice is made. A glider opened during the fall
    // would otherwise raise its flag too late for this jump, and since the reset after a loss
    // doesn't drop that flag, the next jump would succeed without the glider.
    jump.RestrictInput("MOUSE_DISABLED_2", InputRestriction::AllLocked(), ran);
    jump.Decide("DECIDE_HAVE_PASO_ALA_DELTA_IZQUIERDA",
                {{"HAVE@PASO_ALA_DELTA_IZQUIERDA", "DUMMY_3"}, {"ELSE", "DUMMY_2"}}, ran);

    jump.Dummy("DUMMY_2", "");
    // Each way of being caught raises its own number, 3 for a jump without the glider, and the
    // "_PIERDE" chain uses it to pick the lose screen and the place to start again.
    jump.AddFlag("ADD_PIERDE_PULPO_3", "PIERDE_PULPO_3", "DUMMY_2");
    jump.Hide("OCULTA_FLECHA_DERECHA_2", RightArrow, "DUMMY_2");
    jump.PlaySync(Played(Octopus, "PierdeTrampolin"), Octopus, "PierdeTrampolin", "DUMMY_2");
    jump.Delay("DELAY_PIERDE", Delay, std::string(Delay) + "_PIERDE", Played(Octopus, "PierdeTrampolin"));

    jump.Dummy("DUMMY_3", "");
    jump.PlaySync(Played(Octopus, "PasaAlaDelta"), Octopus, "PasaAlaDelta", "DUMMY_3");
    jump.Zoom("ZOOM_MAR_2", "mcZoomMar2", Played(Octopus, "PasaAlaDelta"));
    jump.PlaySync(Played(Octopus, "PasaAlaDelta2"), Octopus, "PasaAlaDelta2", Played(Octopus, "PasaAlaDelta"));
    const std::string over = Played(Octopus, "PasaAlaDelta2");
    jump.Zoom("ZOOM_MAR_3", "mcZoomMar3", over);
    jump.PlaySync(Played(Octopus, "PasaAlaDelta3"), Octopus, "PasaAlaDelta3", over);
    const std::string landed = Played(Octopus, "PasaAlaDelta3");
    // On landing the hero's own item takes over from the octopus's clip: he is shown, moved to the
    // landing guide, and the octopus is hidden and put back to its Normal pose, ready for its next
    // animation.
    jump.Show("MUESTRA_CURRENT_CHARACTER", Hero, landed);
    jump.MoveTo("MUEVE_ATERRIZA", Hero, "mcGuiaAterrizaAlaDeltaIzquierda", landed);
    jump.Hide("OCULTA_PULPO", Octopus, landed);
    jump.Pose("PULPO_GSTOP_NORMAL", Octopus, "Normal", 0, landed);
    // The trampoline is still standing on the right shore. It stays there until the first free
    // flight back, when DeclareGlider fades it out.
    jump.Show("MUESTRA_TRAMPOLIN_ISLA", Trampoline, landed);
    jump.AddFlag("ADD_HINT_USA_ALA_DELTA_TRAMPOLIN_CERDO", "HINT_USA_ALA_DELTA_TRAMPOLIN_CERDO", landed);
    // Goes straight on to the pig. The full input lock set before the choice is still in force
    // here, and that chain's first restriction replaces it.
    jump.Delay("DELAY_LLEGA_IZQUIERDA", Delay, std::string(Delay) + "_LLEGA_IZQUIERDA", "PULPO_GSTOP_NORMAL");
}

// A free flight over the sea once the octopus is gone: `walk` the launch, then three stretches of
// the hero, the view following him.
void Crossing(Sequence& fly, const std::string& walk, const std::string& side,
              std::initializer_list<const char*> views) {
    // For side "Izquierda" the names are CURRENT_CHARACTER_GPLAY_CruzaAlaDeltaIzquierda, then the
    // same with "2" and "3". The caller waits for the one ending in "3" to place the hero, so
    // renaming a stretch here would leave the landing waiting for a task that doesn't exist.
    const std::string first = Played(Hero, "CruzaAlaDelta" + side);
    const std::string second = first + "2";
    const std::string third = first + "3";
    fly.PlaySync(first, Hero, "CruzaAlaDelta" + side, walk);
    // The list must hold two non-null entries: the view for the second stretch and the view for
    // the third. They are read without checking the length.
    const char* const* view = views.begin();
    fly.Zoom("ZOOM_" + side + "_2", view[0], first);
    fly.PlaySync(second, Hero, "CruzaAlaDelta" + side + "2", first);
    // An empty second view means the unzoomed one, which is how the right shore is shown. Flying
    // there passes {"mcZoomMar2", ""}; flying to the left shore passes "mcZoomMar3" and ends
    // zoomed in.
    if (view[1][0] == '\0')
        fly.ZoomReset("ZOOM_" + side + "_3", second);
    else
        fly.Zoom("ZOOM_" + side + "_3", view[1], second);
    fly.PlaySync(third, Hero, "CruzaAlaDelta" + side + "3", second);
}

// The hang glider opened from the inventory: what it does depends on the octopus, the trampoline and
// the island the hero stands on.
void DeclareGlider(RoomKit& room, engine::Item& glider) {
    Sequence use = room.On(glider, "INVENTORY");
    // Using goes on to the choices below; taking leaves the glider to be dragged like any other
    // inventory item.
    use.OptionMenu("MENU1", {{"USAR", "DECIDE_IN_SCENE_CUARTO_BORDE_ISLAS"}, {"AGARRAR", "DRAG_ACTION"}}, "START_INV");
    use.Decide("DECIDE_IN_SCENE_CUARTO_BORDE_ISLAS",
               {{"IN_SCENE@CUARTO_BORDE_ISLAS", "DECIDE_HAVE_ACTIVO_FLUJO_LIBRE_PULPO_1"}, {"ELSE", "PANEL"}}, "");
    use.Say("PANEL", "ALA_DELTA_INUTIL", "");
    // The cases overlap, so their order matters. ACTIVO_FLUJO_LIBRE_PULPO_1 stays set after a
    // successful jump, and the left side is therefore tested before it: opening the glider there
    // leads to the octopus's catch, not to the jump's flag. With the trampoline standing but not
    // climbed, the hero only says what to do first; with no trampoline at all, he tries from the
    // shore and is caught.
    use.Decide("DECIDE_HAVE_ACTIVO_FLUJO_LIBRE_PULPO_1",
               {{"HAVE@DERROTO_PULPO", "DECIDE_HAVE_EN_LADO_IZQUIERDO_ISLA"},
                {"HAVE@EN_LADO_IZQUIERDO_ISLA;DONTHAVE@DERROTO_PULPO", "DUMMY_4"},
                {"HAVE@ACTIVO_FLUJO_LIBRE_PULPO_1", "ADD_PASO_ALA_DELTA_IZQUIERDA"},
                {"DONTHAVE@PASO_ALA_DELTA_IZQUIERDA;HAVE@PUSO_TRAMPOLIN_ISLA", "PANEL_2"},
                {"ELSE", "DUMMY"}},
               "");
    // The whole effect of opening the glider in time is this flag. The jump is running as its own
    // chain and reads it when the second run-up animation ends.
    use.AddFlag("ADD_PASO_ALA_DELTA_IZQUIERDA", "PASO_ALA_DELTA_IZQUIERDA", "");
    use.Say("PANEL_2", "PRIMERO_TRAMPOLIN", "");

    // Opened at the right shore: the octopus takes him before he is off the ground.
    use.Dummy("DUMMY", "");
    use.AddFlag("ADD_PIERDE_PULPO_2", "PIERDE_PULPO_2", "DUMMY");
    // Water and arrow are hidden before the walk so that no tap can pull the hero out of the
    // scene. The reset after the loss shows both again.
    use.Hide("OCULTA_AUX_AGUA_ISLA_DERECHA", RightWater, "DUMMY");
    use.Hide("OCULTA_FLECHA_DERECHA", RightArrow, "DUMMY");
    use.WalkTo("CAMINAR", "mcGuiaAlaDeltaDerecha", "LEFT", "DUMMY");
    use.Hide("OCULTA_CURRENT_CHARACTER", Hero, "CAMINAR");
    use.Show("MUESTRA_PULPO", Octopus, "CAMINAR");
    use.PlaySync(Played(Octopus, "AlaDeltaAtrapaDerecha"), Octopus, "AlaDeltaAtrapaDerecha", "CAMINAR");
    // Holds the zoom back 20 frames after the walk, so the view moves while the catch is already
    // playing.
    use.Dummy("DUMMY_5", "CAMINAR", 20);
    use.Zoom("ZOOM_MAR_1", "mcZoomMar1", "DUMMY_5");
    use.Delay("DELAY_PIERDE", Delay, std::string(Delay) + "_PIERDE", Played(Octopus, "AlaDeltaAtrapaDerecha"));

    // Flying back while the octopus still waits.
    use.Dummy("DUMMY_4", "");
    // Catch number 4, the only one that starts again on the left island, because the jump and the
    // pig are already behind the player.
    use.AddFlag("ADD_PIERDE_PULPO_4", "PIERDE_PULPO_4", "DUMMY_4");
    use.WalkTo("CAMINAR_2", "mcGuiaAlaDeltaIzquierda", "RIGHT", "DUMMY_4");
    use.Hide("OCULTA_CURRENT_CHARACTER_2", Hero, "CAMINAR_2");
    use.Show("MUESTRA_PULPO_2", Octopus, "CAMINAR_2");
    use.PlaySync(Played(Octopus, "VuelveAlaDeltaPierde"), Octopus, "VuelveAlaDeltaPierde", "CAMINAR_2");
    const std::string back = Played(Octopus, "VuelveAlaDeltaPierde");
    use.Zoom("ZOOM_MAR_2", "mcZoomMar2", back);
    // The added "2" makes the name Played(Octopus, "VuelveAlaDeltaPierde2") would give, and the
    // loss below waits for that second half.
    use.PlaySync(back + "2", Octopus, "VuelveAlaDeltaPierde2", back);
    use.Delay("DELAY_PIERDE_2", Delay, std::string(Delay) + "_PIERDE", back + "2");

    // Reached only with the octopus beaten. The side flags decide the direction of flight, and
    // each flight drops one and raises the other; with neither held, the glider does nothing.
    use.Decide("DECIDE_HAVE_EN_LADO_IZQUIERDO_ISLA",
               {{"HAVE@EN_LADO_IZQUIERDO_ISLA", "DUMMY_2"}, {"HAVE@EN_LADO_DERECHO_ISLA", "DUMMY_3"}, {"ELSE", NoTask}},
               "");

    // Left to right; the first time, the trampoline is no longer wanted and the way to the birds opens.
    use.Dummy("DUMMY_2", "");
    // One string sets two flags, separated by a semicolon. The side is switched before the flight,
    // not on landing, so it already names the shore he is heading for.
    use.AddFlag("ADD_CRUZO_ISLA_DERECHA", "CRUZO_ISLA_DERECHA;EN_LADO_DERECHO_ISLA", "DUMMY_2");
    use.DropFlag("DROP_EN_LADO_IZQUIERDO_ISLA", "EN_LADO_IZQUIERDO_ISLA", "DUMMY_2");
    use.WalkTo("CAMINAR_3", "mcGuiaAlaDeltaIzquierda", "RIGHT", "DUMMY_2");
    Crossing(use, "CAMINAR_3", "Izquierda", {"mcZoomMar2", ""});
    // The same name Crossing gives its third stretch, so the landing starts when the last part of
    // the flight is over.
    const std::string rightSide = Played(Hero, "CruzaAlaDeltaIzquierda3");
    use.MoveTo("MUEVE_ATERRIZA_DERECHA", Hero, "mcGuiaAterrizaAlaDeltaDerecha", rightSide);
    use.Face("ORIENTA_RIGHT", "RIGHT", rightSide);
    // Later landings end here. The flag raised in the other branch keeps the trampoline's farewell
    // and its line from being played again.
    use.Decide("DECIDE_HAVE_EN_LADO_DERECHO_ISLA_PRIMERA_VEZ",
               {{"HAVE@EN_LADO_DERECHO_ISLA_PRIMERA_VEZ", NoTask}, {"ELSE", "DUMMY_6"}}, "ORIENTA_RIGHT");
    use.Dummy("DUMMY_6", "");
    use.AddFlag("ADD_EN_LADO_DERECHO_ISLA_PRIMERA_VEZ", "EN_LADO_DERECHO_ISLA_PRIMERA_VEZ", "DUMMY_6");
    // The arrow has been hidden since the start of the jump, so this is what lets the player walk
    // on to the birds.
    use.Show("MUESTRA_FLECHA_DERECHA", RightArrow, "DUMMY_6");
    use.Hide("OCULTA_FLECHA_SUBIR", Climb, "DUMMY_6");
    use.Fade("TRAMPOLIN_ISLA_ALPHA", Trampoline, 100, 0, 10, "DUMMY_6");
    use.Sound("SOUND_LASER", "laser_transforma_transforms", "DUMMY_6");
    // Waits for the fade to reach zero; hiding it together with the fade would make the trampoline
    // vanish at once.
    use.Hide("OCULTA_TRAMPOLIN_ISLA", Trampoline, "TRAMPOLIN_ISLA_ALPHA");
    use.Say("PANEL_3", "SIN_TRAMPOLIN", "OCULTA_TRAMPOLIN_ISLA");
    use.AddFlag("ADD_HINT_USA_ALA_DELTA_REGRESO_CERDO", "HINT_USA_ALA_DELTA_REGRESO_CERDO", "PANEL_3");

    // Right to left.
    use.Dummy("DUMMY_3", "");
    use.DropFlag("DROP_CRUZO_ISLA_DERECHA", "CRUZO_ISLA_DERECHA;EN_LADO_DERECHO_ISLA", "DUMMY_3");
    use.AddFlag("ADD_EN_LADO_IZQUIERDO_ISLA", "EN_LADO_IZQUIERDO_ISLA", "DUMMY_3");
    use.WalkTo("CAMINAR_4", "mcGuiaAlaDeltaDerecha", "LEFT", "DUMMY_3");
    use.Face("ORIENTA_RIGHT_2", "RIGHT", "CAMINAR_4");
    // Ends on mcZoomMar3, the view the jump also lands in, so the left island looks the same
    // whichever way the hero came.
    Crossing(use, "CAMINAR_4", "Derecha", {"mcZoomMar2", "mcZoomMar3"});
    const std::string leftSide = Played(Hero, "CruzaAlaDeltaDerecha3");
    use.MoveTo("MUEVE_ATERRIZA_IZQUIERDA", Hero, "mcGuiaAterrizaAlaDeltaIzquierda2", leftSide);
    use.Face("ORIENTA_LEFT", "LEFT", leftSide);
}

// The octopus's catches: 20 frames on, the lose screen, and the crossing starts again.
void DeclareOctopusLoss(RoomKit& room) {
    Sequence lose = room.DelaySequence("_PIERDE");
    lose.Dummy("DUMMY", "START");
    // A guard: the chain goes on only if one of the catch flags is held, so without one neither
    // the lose screen nor the restart is reached.
    lose.Decide("DECIDE_HAVE_PIERDE_PULPO_2",
                {{"HAVE@PIERDE_PULPO_2", "DUMMY_2"},
                 {"HAVE@PIERDE_PULPO_3", "DUMMY_2"},
                 {"HAVE@PIERDE_PULPO_4", "DUMMY_2"},
                 {"ELSE", NoTask}},
                "DUMMY");
    lose.Dummy("DUMMY_2", "");
    lose.Dummy("REINICIA_JUEGO", "", 20).OrAfter("DUMMY_2");
    const char* const again = "REINICIA_JUEGO";
    // Two choices over the same flags run side by side from here: this one picks the screen, the
    // next one the restart that puts the scene back. A new kind of catch needs a row in both, as
    // well as in the guard above and in the flags dropped below.
    lose.Decide("DECIDE_HAVE_PIERDE_PULPO_1",
                {{"HAVE@PIERDE_PULPO_2", "SCREEN_PERDISTE_2"},
                 {"HAVE@PIERDE_PULPO_3", "SCREEN_PERDISTE_3"},
                 {"HAVE@PIERDE_PULPO_4", "SCREEN_PERDISTE_4"},
                 {"ELSE", NoTask}},
                again);
    lose.Decide("DECIDE_HAVE_PIERDE_PULPO_3",
                {{"HAVE@PIERDE_PULPO_2", "DUMMY_4"},
                 {"HAVE@PIERDE_PULPO_3", "DUMMY_5"},
                 {"HAVE@PIERDE_PULPO_4", "DUMMY_6"},
                 {"ELSE", NoTask}},
                again);
    lose.Show("MUESTRA_FLECHA_DERECHA", RightArrow, again);
    lose.Show("MUESTRA_AUX_AGUA_ISLA_DERECHA", RightWater, again);
    // Undoes the full lock the jump set before its choice. Without it, the player would start
    // again with no input.
    lose.FreeInput("MOUSE_ENABLED", again);
    lose.Expression("EXPRESION_NORMAL", Me, "Normal", again);
    // The catch flags must go, because the choices above take the first that fits: with
    // PIERDE_PULPO_2 left over, a later fall in the jump, number 3, would show screen 2. Dropping
    // ACTIVO_FLUJO_LIBRE_PULPO_1 closes the glider's window until the next climb.
    lose.DropFlag("DROP_PIERDE_PULPO", "ACTIVO_FLUJO_LIBRE_PULPO_1;PIERDE_PULPO_2;PIERDE_PULPO_3;PIERDE_PULPO_4", again);

    // Where each catch starts again: the shore, the standing trampoline, the left island.
    struct Restart {
        // Must be the name of a task the restart choice above leads to.
        const char* Name;
        const char* Guide;
        // Empty for the unzoomed view of the right shore.
        const char* View;
    };
    for (const Restart& r : {Restart{"DUMMY_4", "mcGuiaInicioVukoIsla", ""}, Restart{"DUMMY_5", "mcGuiaInicioVukoIsla", ""},
                             Restart{"DUMMY_6", "mcGuiaAlaDeltaIzquierda", "mcZoomMar3"}}) {
        // Cuts off "DUMMY_", six characters, so "DUMMY_5" leaves "5". The digit keeps the task
        // names of the three restarts apart, since all of them live in this one sequence.
        const std::string tag = std::string(r.Name).substr(6);
        lose.Dummy(r.Name, "");
        // Only the failed jump had a climb before it, which hid the arrow and the take-back spot;
        // both return so the player can climb again or take the trampoline away.
        if (tag == "5") {
            lose.Show("MUESTRA_FLECHA_SUBIR", Climb, r.Name);
            lose.Show("MUESTRA_AUX_AGARRAR_TRAMPOLIN", TakeBack, r.Name);
        }
        // In case 4 the hero flew off the shore with no trampoline set down, so there is none to
        // show.
        if (tag != "4") lose.Show("MUESTRA_TRAMPOLIN_ISLA_" + tag, Trampoline, r.Name);
        lose.Pose("PULPO_GSTOP_NORMAL_" + tag, Octopus, "Normal", 0, r.Name);
        lose.Hide("OCULTA_PULPO_" + tag, Octopus, r.Name);
        lose.Show("MUESTRA_CURRENT_CHARACTER_" + tag, Hero, r.Name);
        lose.MoveTo("MUEVE_VUKO_" + tag, Hero, r.Guide, r.Name);
        if (r.View[0] == '\0')
            lose.ZoomReset("ZOOM_RESET_" + tag, r.Name);
        else
            lose.Zoom("ZOOM_MAR_3_" + tag, r.View, r.Name);
    }
    // The names on the left are the targets of the screen choice above; the two lists have to
    // agree.
    lose.LoseScreens({{"SCREEN_PERDISTE_2", "Pulpo2"}, {"SCREEN_PERDISTE_3", "Pulpo3"}, {"SCREEN_PERDISTE_4", "Pulpo4"}},
                     "REACTIVA_SONIDO");
}

// Landed on the left island: the pig wakes, and the slingshot has three seconds before it whistles.
void DeclarePig(RoomKit& room, engine::Item& shotSpot, engine::Item& whistleSpot) {
    Sequence wake = room.DelaySequence("_LLEGA_IZQUIERDA");
    wake.Dummy("DUMMY", "START");
    // Leaves the inventory and the slingshot's spot usable and nothing else, so the only useful
    // move is to drag the slingshot there.
    wake.RestrictInput("MOUSE_DISABLED", InputRestriction::InventoryOnly("AUX_TIRA_HONDA"), "DUMMY");
    wake.PlaySync(Played(Pig, "Despierta"), Pig, "Despierta", "DUMMY");
    wake.Expression("EXPRESION_ASUSTADO", Me, "Asustado", "DUMMY");
    wake.Sound("SOUND_SORPRENDE", "cartoon_sorprende_sorpresa_surprise", "DUMMY");
    // Starts the countdown declared below under the name ZARODOD_PITO. The shot raises the
    // matching DESACTIVA flag, which is what keeps the pig from whistling afterwards.
    wake.AddFlag("ADD_ACTIVA_TIMER_ZARODOD_PITO", "ACTIVA_TIMER_ZARODOD_PITO", "DUMMY");
    wake.AddFlag("ADD_ACTIVO_TIEMPO_ZARODOD_1", "ACTIVO_TIEMPO_ZARODOD_1", "DUMMY");

    // Too late: the pig whistles, its soldiers run up and shoot; the facade's reset takes over.
    Sequence caught = room.DelaySequenceNamed("DELAY_ATRAPA_ZARODOD_PITO");
    caught.Dummy("DUMMY", "START");
    // The facade's reset is shared by several losses, and the number tells them apart: 1 for this
    // one, 3 and 4 for a whistle blown wrongly at the facade.
    caught.AddFlag("ADD_PIERDE_ZARODOD_1", "PIERDE_ZARODOD_1", "DUMMY");
    caught.Hide("OCULTA_FLECHA_IZQUIERDA", LeftArrow, "DUMMY");
    const std::string blown = Played(Pig, "TocaSilbato");
    caught.PlaySync(blown, Pig, "TocaSilbato", "DUMMY");
    caught.Show("MUESTRA_SOLDADOS_ISLA", Soldiers, blown);
    const std::string run = Played(Soldiers, "Corren");
    caught.PlaySync(run, Soldiers, "Corren", blown);
    caught.Hide("OCULTA_CURRENT_CHARACTER", Hero, run);
    const std::string shoot = Played(Soldiers, "Disparan");
    caught.PlaySync(shoot, Soldiers, "Disparan", run);
    caught.Delay("DELAY_PIERDE", FacadeDelay, std::string(FacadeDelay) + "_PIERDE", shoot);

    // If the shot hasn't stopped it after 3 seconds, it runs the chain declared just above, so
    // that name must stay the same in both places.
    room.DelaySequenceNamed("TIMER_ZARODOD_PITO").TimerCheck("TIMER_TASK", "ZARODOD_PITO", 3, "DELAY_ATRAPA_ZARODOD_PITO");

    // The slingshot is accepted only after it has been combined with the lemon; otherwise the hero
    // says HONDA_SOLA and the timer keeps running. The call also supplies the DUMMY task that the
    // steps below wait for.
    Sequence shot = room.SpendingDrop(shotSpot, "HONDA_INV", "COMBINO_HONDA_LIMON", false, "PANEL", "HONDA_SOLA");
    // Stops the timer in the first step, before the shot is played, so the animation's length
    // can't cost the player the round.
    shot.AddFlag("ADD_DESACTIVA_TIMER_ZARODOD_PITO", "DESACTIVA_TIMER_ZARODOD_PITO", "DUMMY");
    shot.AddFlag("ADD_TIRO_HONDA_LIMON_ZARODOD", "TIRO_HONDA_LIMON_ZARODOD", "DUMMY");
    shot.Hide("OCULTA_ZARODOD_PITO", Pig, "DUMMY");
    shot.Face("ORIENTA_RIGHT", "RIGHT", "DUMMY");
    const std::string fired = Played(Hero, "TiraHondaZarodod");
    shot.PlaySync(fired, Hero, "TiraHondaZarodod", "DUMMY");
    shot.Face("ORIENTA_LEFT", "LEFT", fired);
    shot.Show("MUESTRA_ZARODOD_PITO", Pig, fired);
    shot.Pose("ZARODOD_PITO_GSTOP_SIN_PITO", Pig, "SinPito", 0, fired);
    shot.Show("MUESTRA_PITO_PISO_ISLA", "PITO_PISO_ISLA", fired);
    shot.Fade("ZARODOD_PITO_ALPHA", Pig, 100, 0, 10, "MUESTRA_PITO_PISO_ISLA");
    shot.Sound("SOUND_LASER", "laser_transforma_transforms", "MUESTRA_PITO_PISO_ISLA");
    // Everything that hands control back waits for this last step: input, the whistle's spot, the
    // way to the facade and the normal expression.
    shot.Hide("OCULTA_ZARODOD_PITO_2", Pig, "ZARODOD_PITO_ALPHA");
    const char* const gone = "OCULTA_ZARODOD_PITO_2";
    shot.FreeInput("MOUSE_ENABLED", gone);
    shot.Show("MUESTRA_AUX_AGARRA_PITO", WhistleSpot, gone);
    shot.Show("MUESTRA_FLECHA_IZQUIERDA", LeftArrow, gone);
    shot.UnlockExpression("EXPRESION_UNLOCK", Hero, gone);
    shot.Expression("EXPRESION_NORMAL", Me, "Normal", gone);
    // Only now does the hero count as being on the left side. From here on, opening the glider
    // means flying back, which the octopus punishes until it is beaten.
    shot.AddFlag("ADD_EN_LADO_IZQUIERDO_ISLA", "EN_LADO_IZQUIERDO_ISLA", gone);
    shot.AddFlag("ADD_HINT_TIRA_HONDA_LIMON_CERDO", "HINT_TIRA_HONDA_LIMON_CERDO", "ADD_EN_LADO_IZQUIERDO_ISLA");

    Sequence pick = room.OnTap(whistleSpot);
    pick.Dummy("DUMMY", "START");
    pick.AddFlag("ADD_AGARRO_PITO_ZARODOD", "AGARRO_PITO_ZARODOD", "DUMMY");
    // Hidden before the walk so the whistle can't be picked up twice.
    pick.Hide("OCULTA_AUX_AGARRA_PITO", WhistleSpot, "DUMMY");
    pick.WalkTo("CAMINAR", "mcGuiaAgarraPito", "LEFT", "DUMMY");
    pick.Pose("AGACHA_PERFIL", Hero, "AgachaPerfil", 10, "CAMINAR");
    pick.Pose("ZARODOD_PITO_GSTOP_SIN_PITO", Pig, "SinPito", 0, "AGACHA_PERFIL");
    pick.Gain("GANA_PITO_INV", "PITO_INV", "AGACHA_PERFIL");
    pick.Label("CAMBIA_INFO_PITO_INV", "PITO_INV", "PITO", "AGACHA_PERFIL");
    pick.Hide("OCULTA_PITO_PISO_ISLA", "PITO_PISO_ISLA", "AGACHA_PERFIL");
    pick.Face("ORIENTA_LEFT", "LEFT", "AGACHA_PERFIL");
}

// The fish with the pill in it, thrown to the octopus, which eats it and sinks for good.
void DeclareFish(RoomKit& room, engine::Item& spot) {
    // The refusal is named PANEL_2 because PANEL is used below for the victory line. The fish is
    // refused until it has been combined with the sleeping pill.
    Sequence th = room.SpendingDrop(spot, "PESCADO_INV", "COMBINO_PESCADO_SOMNIFERO", false, "PANEL_2", "PESCADO_SOLO");
    // Raised when the fish is accepted, not when it is eaten. From this moment the glider's first
    // case holds, and its flights are free.
    th.AddFlag("ADD_DERROTO_PULPO", "DERROTO_PULPO", "DUMMY");
    th.AddFlag("ADD_TIRO_PESCADO_PULPO", "TIRO_PESCADO_PULPO", "DUMMY");
    th.WalkTo("CAMINAR", "mcGuiaTiraPescado", "RIGHT", "DUMMY");
    const std::string swing = Played(Hero, "TiraPescado");
    th.PlaySync(swing, Hero, "TiraPescado", "CAMINAR");
    th.Show("MUESTRA_PESCADO_ISLA", Fish, swing);
    const std::string falls = Played(Fish, "Cae");
    th.PlaySync(falls, Fish, "Cae", swing);
    // The hero's second movement and the fish's fall both start when the swing ends and run side
    // by side.
    th.PlaySync(swing + "2", Hero, "TiraPescado2", swing);
    th.Zoom("ZOOM_MAR_2", "mcZoomMar2", falls);
    th.PlaySync(falls + "2", Fish, "Cae2", falls);
    th.Face("ORIENTA_RIGHT", "RIGHT", swing + "2");
    // Waits for both to finish, the hero's turn and the fish's second fall, whichever takes
    // longer. Only then does the octopus come up, so it can't eat a fish that is still in the air.
    th.Dummy("DUMMY_2", "ORIENTA_RIGHT").AlsoAfter(falls + "2");
    th.Hide("OCULTA_PESCADO_ISLA", Fish, "DUMMY_2");
    th.Show("MUESTRA_PULPO", Octopus, "DUMMY_2");
    const std::string eats = Played(Octopus, "ComePescado");
    th.PlaySync(eats, Octopus, "ComePescado", "DUMMY_2");
    th.Hide("OCULTA_PULPO", Octopus, eats);
    // Brings the view back to the left shore, where the hero stands, before he speaks.
    th.Zoom("ZOOM_MAR_3", "mcZoomMar3", "OCULTA_PULPO");
    th.Say("PANEL", "PULPO_DERROTADO", "ZOOM_MAR_3");
    th.AddFlag("ADD_HINT_TIRO_PESCADO_CERDO", "HINT_TIRO_PESCADO_CERDO", "PANEL");
}

// The right island's water: the first tap walks down to it; after that he only remembers.
void DeclareWater(RoomKit& room, engine::Item& right, engine::Item& left) {
    Sequence touch = room.OnTap(right);
    // The flag is raised in the first step of the other branch, so from the second tap on he
    // speaks without walking.
    touch.Decide("DECIDE_HAVE_AGARRO_AGUA_PRIMERA_VEZ",
                 {{"HAVE@AGARRO_AGUA_PRIMERA_VEZ", "PANEL"}, {"ELSE", "DUMMY"}}, "START");
    touch.Say("PANEL", "AGUA_FRIA", "");
    touch.Dummy("DUMMY", "");
    touch.AddFlag("ADD_AGARRO_AGUA_PRIMERA_VEZ", "AGARRO_AGUA_PRIMERA_VEZ", "DUMMY");
    touch.WalkTo("CAMINAR", "mcGuiaTocaAgua", "LEFT", "DUMMY");
    touch.Pose("AGACHA_PERFIL", Hero, "AgachaPerfil", 10, "CAMINAR");
    touch.Face("ORIENTA_LEFT", "LEFT", "AGACHA_PERFIL");
    touch.Say("PANEL_2", "AGUA_FRIA", "ORIENTA_LEFT");

    room.OnTap(left).Say("PANEL", "AGUA_FRIA", "START");
}

// The whistle blown from the inventory: the pig soldiers' facade and the tall faceless man's wood
// are the two places where it does something, each once.
void DeclareWhistle(RoomKit& room, engine::Item& whistle) {
    Sequence blow = room.On(whistle, "INVENTORY");
    blow.OptionMenu("MENU1", {{"SOPLAR", "DECIDE_IN_SCENE_CUARTO_FACHADA_REY_CERDO"}, {"AGARRAR", "DRAG_ACTION"}},
                    "START_INV");
    // Taken from the top: the more specific cases come before the general one for the same place.
    // With the soldiers beaten and the faceless man not, blowing at the facade does nothing, in
    // the wood it starts that room's chain, and anywhere else he says it is no use.
    blow.Decide("DECIDE_IN_SCENE_CUARTO_FACHADA_REY_CERDO",
                {{"HAVE@DERROTO_SOLDADOS_ZARODOD;HAVE@DERROTO_SLENDERMAN", NoTask},
                 {"IN_SCENE@CUARTO_FACHADA_REY_CERDO;HAVE@DERROTO_SOLDADOS_ZARODOD", NoTask},
                 {"IN_SCENE@CUARTO_FACHADA_REY_CERDO", "DUMMY_5"},
                 {"IN_SCENE@CUARTO_SLENDERMAN", "DELAY_TOCA_SILBATO"},
                 {"ELSE", "PANEL"}},
                "");
    blow.Say("PANEL", "PITO_INUTIL", "");

    blow.Dummy("DUMMY_5", "");
    blow.Decide("DECIDE_HAVE_PUSO_DISFRAZ_ARBOL", {{"HAVE@PUSO_DISFRAZ_ARBOL", "DUMMY_2"}, {"ELSE", "DUMMY"}},
                "DUMMY_5");

    // Without the disguise the soldiers see who blows.
    blow.Dummy("DUMMY", "");
    // Flag 3 is the loss without the disguise, flag 4 the loss in it without the hologram. The
    // facade's reset gets the same call for both.
    blow.AddFlag("ADD_TOCO_PITO_ZARODOD", "TOCO_PITO_ZARODOD", "DUMMY");
    blow.AddFlag("ADD_PIERDE_ZARODOD_3", "PIERDE_ZARODOD_3", "DUMMY");
    // Closes the facade's exit so the player can't leave while the loss is being played.
    blow.Hide("OCULTA_FLECHA_DERECHA", FacadeExit, "DUMMY");
    // The guide belongs to the facade, not to this room, so its scene is passed explicitly.
    blow.WalkTo("CAMINAR", "mcGuiaTiraHolograma", "LEFT", "DUMMY", "", FacadeScene);
    blow.Face("ORIENTA_RIGHT", "RIGHT", "CAMINAR");
    const std::string blown = Played(Hero, "TocaPito");
    blow.PlaySync(blown, Hero, "TocaPito", "CAMINAR");
    blow.Face("ORIENTA_LEFT", "LEFT", blown);
    blow.Delay("DELAY_PIERDE", FacadeDelay, std::string(FacadeDelay) + "_PIERDE", "ORIENTA_LEFT");

    // In the disguise: it works only with the hologram on.
    blow.Dummy("DUMMY_2", "");
    // The same flag as in the other branch under a second task name, since both branches share one
    // sequence.
    blow.AddFlag("ADD_TOCO_PITO_ZARODOD_2", "TOCO_PITO_ZARODOD", "DUMMY_2");
    const std::string disguised = Played(Hero, "TocaPitoArbol");
    blow.PlaySync(disguised, Hero, "TocaPitoArbol", "DUMMY_2");
    blow.Decide("DECIDE_HAVE_APRETO_CONTROL_HOLOGRAMA_ZARODOD",
                {{"HAVE@APRETO_CONTROL_HOLOGRAMA_ZARODOD", "DUMMY_4"}, {"ELSE", "DUMMY_3"}}, disguised);
    blow.Dummy("DUMMY_3", "");
    blow.AddFlag("ADD_PIERDE_ZARODOD_4", "PIERDE_ZARODOD_4", "DUMMY_3");
    blow.Hide("OCULTA_FLECHA_DERECHA_2", FacadeExit, "DUMMY_3");
    blow.Delay("DELAY_PIERDE_2", FacadeDelay, std::string(FacadeDelay) + "_PIERDE", "DUMMY_3");
    blow.Dummy("DUMMY_4", "");
    blow.AddFlag("ADD_DERROTO_SOLDADOS_ZARODOD", "DERROTO_SOLDADOS_ZARODOD", "DUMMY_4");
    // The remote has done its work once the soldiers are beaten, so it leaves the inventory before
    // the facade's "_GANA" chain takes over.
    blow.Drop("PIERDE_CONTROL_HOLGRAMA_INV", "CONTROL_HOLGRAMA_INV", "DUMMY_4");
    blow.AddFlag("ADD_HINT_USA_SILBATO_CERDO", "HINT_USA_SILBATO_CERDO", "DUMMY_4");
    blow.Delay("DELAY_GANA", FacadeDelay, std::string(FacadeDelay) + "_GANA", "DUMMY_4");

    // Has no predecessor because only the choice above leads here; what the whistle does in the
    // wood is left to that room's own chain.
    blow.Delay("DELAY_TOCA_SILBATO", "DELAY_CUARTO_SLENDERMAN", "DELAY_CUARTO_SLENDERMAN_TOCA_SILBATO", "");
}

// The way on to the facade: while its soldiers stand, they are asleep and watched for there.
void DeclareLeftArrow(RoomKit& room, engine::Item& arrow) {
    Sequence go = room.OnTap(arrow);
    go.WalkToTarget("CAMINAR", "LEFT", "START");
    // The walk comes first in both cases. With the soldiers beaten, only the scene changes, so
    // their watch is not armed again and they aren't put back to sleep.
    go.Decide("DECIDE_HAVE_DERROTO_SOLDADOS_ZARODOD",
              {{"DONTHAVE@DERROTO_SOLDADOS_ZARODOD", "LUNCHER"}, {"ELSE", "A_CUARTO_FACHADA_REY_CERDO_2"}}, "CAMINAR");
    // Starts three tasks together: the scene change, the flag that arms the watch on the soldiers,
    // and their sleeping pose. Entering without the last two would leave the soldiers neither
    // asleep nor watching.
    go.Launcher("LUNCHER");
    go.ChangeScene("A_CUARTO_FACHADA_REY_CERDO", FacadeScene, "mcFlechaDerecha.mcTarget", "LEFT", "LUNCHER");
    go.AddFlag("ADD_ACTIVA_CHECKZONE_SOLDADOS", "ACTIVA_CHECKZONE_SOLDADOS", "LUNCHER");
    go.Pose("SOLDADOS_FACHADA_REY_CERDO_GSTOP_DUERMEN", "SOLDADOS_FACHADA_REY_CERDO", "Duermen", 0, "LUNCHER");
    go.ChangeScene("A_CUARTO_FACHADA_REY_CERDO_2", FacadeScene, "mcFlechaDerecha.mcTarget", "LEFT", "");
}

}  // namespace

// The table is built on the first call and shared from then on, so the reference stays valid for
// the whole run.
const TextTable& SF_CuartoBordeIslasTasks::Texts() {
    // Each row holds a key and its text in a fixed order: Spanish, English, Portuguese, French,
    // German, Italian, Russian. A text out of place would appear in the wrong language. The keys
    // are what Say, Label and the whistle's menu refer to.
    static const TextTable texts(Scene, {
        {"PITO", {"Un silbato", "A whistle", "Um apito", "Un sifflet", "Eine Pfeife", "Un fischietto", "Свисток"}},
        {"ALA_DELTA", {"Un ala delta", "A hang glider", "Uma asa-delta", "Un deltaplane", "Ein Hängegleiter",
                       "Un deltaplano", "Дельтаплан"}},
        {"TRAMPOLIN", {"Un trampolín", "A trampoline", "Um trampolim", "Un trampoline", "Ein Trampolin",
                       "Un trampolino", "Батут"}},
        {"CONTROL", {"El control remoto del disco holográfico", "The holographic disc's remote control",
                     "O controle remoto do disco holográfico", "La télécommande du disque holographique",
                     "Die Fernbedienung der Hologrammscheibe", "Il telecomando del disco olografico",
                     "Пульт от голографического диска"}},
        {"SOGA_MEDIANA", {"Una soga mediana", "A medium rope", "Uma corda média", "Une corde moyenne",
                          "Ein mittellanges Seil", "Una corda media", "Верёвка средней длины"}},
        {"SOPLAR", {"Soplar", "Blow", "Soprar", "Souffler", "Pusten", "Soffiare", "Подуть"}},
        {"PITO_INUTIL", {"Aquí no sirve de nada tocar el silbato.", "Blowing the whistle is no use here.",
                         "Aqui não adianta nada tocar o apito.", "Siffler ici ne sert à rien.",
                         "Hier bringt es nichts, die Pfeife zu blasen.", "Qui non serve a niente fischiare.",
                         "Здесь свистеть бесполезно."}},
        {"ALA_DELTA_INUTIL", {"Aquí el ala delta no me sirve.", "The hang glider is no use to me here.",
                              "Aqui a asa-delta não me serve.", "Ici, le deltaplane ne me sert à rien.",
                              "Hier nützt mir der Hängegleiter nichts.", "Qui il deltaplano non mi serve.",
                              "Здесь дельтаплан мне ни к чему."}},
        {"PRIMERO_TRAMPOLIN", {"Primero tengo que usar el trampolín para tomar altura.",
                               "First I have to use the trampoline to get some height.",
                               "Primeiro tenho que usar o trampolim para ganhar altura.",
                               "Je dois d'abord utiliser le trampoline pour prendre de la hauteur.",
                               "Zuerst muss ich das Trampolin benutzen, um Höhe zu gewinnen.",
                               "Prima devo usare il trampolino per prendere quota.",
                               "Сначала нужно набрать высоту на батуте."}},
        {"SIN_TRAMPOLIN", {"Ya no necesito el trampolín.", "I don't need the trampoline any more.",
                           "Já não preciso do trampolim.", "Je n'ai plus besoin du trampoline.",
                           "Das Trampolin brauche ich nicht mehr.", "Non mi serve più il trampolino.",
                           "Батут мне больше не нужен."}},
        {"HONDA_SOLA", {"Así no va a funcionar, me falta algo para disparar.",
                        "That won't work, I need something to shoot.",
                        "Assim não vai funcionar, falta algo para atirar.",
                        "Ça ne marchera pas, il me faut quelque chose à tirer.",
                        "So klappt das nicht, mir fehlt etwas zum Schießen.",
                        "Così non funziona, mi manca qualcosa da tirare.",
                        "Так не выйдет, нечем стрелять."}},
        {"PESCADO_SOLO", {"Todavía tengo que hacer algo con el pescado antes.",
                          "I still have to do something with the fish first.",
                          "Ainda tenho que fazer algo com o peixe antes.",
                          "Je dois encore faire quelque chose avec le poisson avant.",
                          "Mit dem Fisch muss ich vorher noch etwas machen.",
                          "Prima devo ancora fare qualcosa con il pesce.",
                          "Сначала с рыбой нужно кое-что сделать."}},
        {"PULPO_DERROTADO", {"¡Derroté al pulpo gigante!", "I've beaten the giant octopus!",
                             "Derrotei o polvo gigante!", "J'ai vaincu la pieuvre géante !",
                             "Ich habe den Riesenkraken besiegt!", "Ho sconfitto il polpo gigante!",
                             "Я победил гигантского осьминога!"}},
        {"AGUA_FRIA", {"El agua está muy fría, no me quiero congelar.", "The water is very cold, I don't want to freeze.",
                       "A água está muito fria, não quero congelar.", "L'eau est glacée, je ne veux pas geler.",
                       "Das Wasser ist eiskalt, ich will nicht erfrieren.",
                       "L'acqua è freddissima, non voglio congelarmi.",
                       "Вода ледяная, не хочу замёрзнуть."}},
    });
    return texts;
}

// Adds the items first, because the Declare functions need references to them, then the sequences,
// and last the guides, required clips, order and starting visibility. The chains may name each
// other in any order, as they are joined by strings.
void SF_CuartoBordeIslasTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, Scene, Texts());
    // If the room can't begin, nothing at all is declared.
    if (!room.Begin()) return;
    DeclareStart(room);
    room.DelayItem().Dummy("DUMMY", "START");
    room.SceneItems();
    room.Character("mcVukoFennic", Me);

    room.Decor("mcArbustoIzqIsla", "ARBUSTO_IZQ_ISLA");
    room.Decor("mcArbustoDerechaIsla", "ARBUSTO_DERECHA_ISLA");
    room.Decor("mcZarododPito", Pig);
    room.Decor("mcSoldadosIsla", Soldiers);
    room.Decor("mcPescadoIsla", Fish);
    room.Decor("mcPulpo", Octopus);
    room.Decor("mcTrampolinIsla", Trampoline);
    // The calls that add items return pointers that may be null. Those kept here are checked
    // below, and an interaction is declared only if the items it needs exist.
    engine::Item* place = room.Decor("mcAuxPoneTrampolinIsla", "AUX_PONE_TRAMPOLIN_ISLA");
    engine::Item* glider = room.Labelled("mcAlaDeltaInv", "ALA_DELTA_INV", "W", "ALA_DELTA");
    if (glider) room.Api().AddSequence(*glider, "MOUSE");
    room.NeedLabel("ALA_DELTA_INV", "Inventory");
    engine::Item* shotSpot = room.Decor("mcAuxTiraHonda", "AUX_TIRA_HONDA");
    engine::Item* fishSpot = room.Decor("mcAuxTiraPescado", "AUX_TIRA_PESCADO");
    engine::Item* whistleSpot = room.Add("mcAuxAgarraPito", WhistleSpot, "W", ItemLabel::Empty());
    engine::Item* rightWater = room.Add("mcAuxAguaIslaDerecha", RightWater, "W", ItemLabel::Empty());
    engine::Item* takeBack = room.Add("mcAuxAgarrarTrampolin", TakeBack, "W", ItemLabel::Empty());
    engine::Item* leftWater = room.Add("mcAuxAguaIslaIzquierda", "AUX_AGUA_ISLA_IZQUIERDA", "W", ItemLabel::Empty());
    room.Decor("mcPitoPisoIsla", "PITO_PISO_ISLA");
    engine::Item* whistle = room.Labelled("mcPitoInv", "PITO_INV", "W", "PITO");
    engine::Item* remote = room.Labelled("mcControlHolgramaInv", "CONTROL_HOLGRAMA_INV", "W", "CONTROL");
    // Has no label of its own: the name SOGA_MEDIANA is given when it is picked up.
    engine::Item* rope = room.Add("mcSogaMutanteInv", "SOGA_MUTANTE_INV", "W", ItemLabel::Empty());
    // The way to the birds: every entry from this side brings their talk, which runs only once.
    if (engine::Item* arrow = room.Exit("mcFlechaDerecha", "CUARTO_PAJAROS", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT"))
        Sequence(room, *arrow->Friends.front())
            .Delay("DELAY_HABLAN", "DELAY_CUARTO_PAJAROS", "DELAY_CUARTO_PAJAROS_HABLAN", "A_CUARTO_PAJAROS");
    engine::Item* leftArrow = room.Add("mcFlechaIzquierda", LeftArrow, "W", ItemLabel::Empty());
    engine::Item* climb = room.Add("mcFlechaSubir", Climb, "W", ItemLabel::Empty());
    if (climb) climb->AlwaysWalkable = true;

    if (place && takeBack) DeclareTrampoline(room, *place, *takeBack);
    if (climb) DeclareClimb(room, *climb);
    DeclareJump(room);
    if (glider) DeclareGlider(room, *glider);
    // Both spots are needed, since the shot is what brings out the whistle's spot.
    if (shotSpot && whistleSpot) DeclarePig(room, *shotSpot, *whistleSpot);
    DeclareOctopusLoss(room);
    if (fishSpot) DeclareFish(room, *fishSpot);
    if (rightWater && leftWater) DeclareWater(room, *rightWater, *leftWater);
    if (whistle) {
        room.CrouchPickup(*whistle, "LEFT", "PITO");
        DeclareWhistle(room, *whistle);
    }
    if (remote) room.CrouchPickup(*remote, "LEFT", "CONTROL");
    // Unlike the whistle and the remote, the item tapped and the inventory item named here differ,
    // SOGA_MUTANTE_INV and SOGA_CORTA_INV. The rope on the ground therefore needs its own hide,
    // after the crouch.
    if (rope)
        room.CrouchPickup(*rope, "SOGA_CORTA_INV", "LEFT", "AgachaPerfil", "SOGA_MEDIANA")
            .Hide("OCULTA_SOGA_MUTANTE_INV", "SOGA_MUTANTE_INV", "AGACHA_SOGA_MUTANTE_INV");
    if (leftArrow) DeclareLeftArrow(room, *leftArrow);

    // The guides the walks and landings above refer to. The whistle's mcGuiaTiraHolograma is
    // missing from the list because it belongs to the facade.
    room.Guides({"mcGuiaInicioVukoIsla", "mcGuiaPoneTrampolinIsla", "mcGuiaAlaDeltaDerecha", "mcGuiaAlaDeltaIzquierda",
                 "mcGuiaAterrizaAlaDeltaIzquierda", "mcGuiaAterrizaAlaDeltaIzquierda2", "mcGuiaAterrizaAlaDeltaDerecha",
                 "mcGuiaTiraPescado", "mcGuiaAgarraPito", "mcGuiaTocaAgua"});
    // The birds' left arrow and the facade's right arrow arrive here.
    room.NeedClip("mcFlechaDerecha.mcTarget");
    room.NeedClip("mcFlechaIzquierda.mcTarget");
    // The three spots that take a dragged item, the trampoline, the slingshot and the fish, each
    // need an mcDrag clip inside them.
    room.NeedClip("mcAuxPoneTrampolinIsla.mcDrag");
    room.NeedClip("mcAuxTiraHonda.mcDrag");
    room.NeedClip("mcAuxTiraPescado.mcDrag");
    room.Order("RULE_PULPO", {Octopus, "ARBUSTO_DERECHA_ISLA", "CONTROL_HOLGRAMA_INV", Trampoline, Pig, "ARBUSTO_IZQ_ISLA",
                              "SOGA_MUTANTE_INV", Fish, LeftArrow, Soldiers});
    // The starting state the sequences count on. The actors and tap spots here are shown when
    // their moment comes: the climb arrow once the trampoline stands, the left arrow once the pig
    // is beaten. The mcZoomMar clips only mark what a zoom should frame and aren't meant to be
    // seen.
    room.HideClips({"mcSoldadosIsla", "mcPescadoIsla", "mcPulpo", "mcTrampolinIsla", "mcZoomMar2", "mcZoomMar1",
                    "mcZoomMar3", "mcAuxAgarraPito", "mcFlechaIzquierda", "mcFlechaSubir", "mcAuxAgarrarTrampolin",
                    "mcPitoPisoIsla"});
}

}  // namespace rooms
