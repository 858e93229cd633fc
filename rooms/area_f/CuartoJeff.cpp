/*
 * Declares the bridge fight as sequences of named steps that start one another and share their
 * state through flags. A zone check starts the walk onto the bridge, which starts the cut; a
 * balloon given in time leads to the floating, and a tap on the icon there hands the game to the
 * companion. Losses meet in one restart sequence, which reads the flags to pick a screen and give
 * back what was used, while the ball thrown at the balloon leads to the rescue. A flag or step
 * added to one sequence usually needs its counterpart in the restart.
 */
#include <string>

#include "engine/model/Item.h"
#include "rooms/area_f/AreaF.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_JEFF";
const char* const kDelay = "DELAY_CUARTO_JEFF";
// One item draws most of the action: Jeff, the duck in the air and the throw are labels of the
// bridge. The characters' own items are therefore hidden while it plays them.
const char* const Bridge = "PUENTE_JEFF";
// Takes two things at different times: the balloon before the bridge is cut, and the ball once the
// duck hangs in the air.
const char* const DropTarget = "AUX_VUKO_PUENTE_GLOBO";
const char* const Icon = "GANADORA_ICONO";
// The tap area is separate from the drawn icon and its arrow; the sequences show and hide the
// three together.
const char* const IconTap = "AUX_ICONO_FLECHA_GANADORA";
const char* const IconArrow = "FLECHA_IZQUIERDA2_D_CUARTO_JEFF";
const char* const LeftArrow = "FLECHA_IZQUIERDA_CUARTO_JEFF";
const char* const RightArrow = "FLECHA_DERECHA_CUARTO_JEFF";
const char* const Duck = "VUKO_FENNIC_CUARTO_JEFF";
const char* const Girl = "GANADORA_CUARTO_JEFF";
// The room before the bridge, where the companion waits with her cat.
const char* const Before = "CUARTO_PREVIO_JEFT";
// A character has one item per room, so her state here and in Girl must be set separately.
const char* const GirlBefore = "GANADORA_CUARTO_PREVIO_JEFT";
const char* const CatBefore = "GATO_CUARTO_PREVIO_JEFT";

// Jeff's lines have no speaker item: they are placed beside him, and a tap does not cut them short.
TaskRef JeffSays(Sequence& seq, const std::string& name, const std::string& key, const std::string& previous) {
    // The panel also serves as a clock. During AVISA the balloon can still be given, and during
    // GLOBO the icon can still be tapped; if a tap could cut the line short, the player would lose
    // that time.
    TaskRef panel = seq.Say(name, key, previous);
    panel.AnchoredAt("mcGuiaPanelJeff");
    panel.NotSkippable();
    panel.MovedBy(-40, 0);
    return panel;
}

// The first step into the bridge head walks the duck onto the bridge; from there only the drop
// target over him and the companion's icon take the player's input, and Jeff comes out.
void DeclareOntoTheBridge(RoomKit& room) {
    // Started by the zone check that StartFriend declares, not by a tap.
    Sequence onto = room.DelaySequenceNamed("DELAY_ATRAPA_JEFFPUENTE");
    onto.Dummy("DUMMY", "START");
    onto.AddFlag("ADD_HINT_CAMINA_PUENTE_JEFF", "HINT_CAMINA_PUENTE_JEFF", "DUMMY");
    onto.WalkTo("CAMINAR_ATRAPA_PUENTE", "mcGuiaAtrapaPuente", "RIGHT", "DUMMY");
    // Goes at the start of the walk rather than its end, so the player cannot leave the room while
    // the duck is being led onto the bridge. The restart shows it again.
    onto.Hide("OCULTA_FLECHA_IZQUIERDA_CUARTO_JEFF", LeftArrow, "DUMMY");
    onto.Show("MUESTRA_AUX_VUKO_PUENTE_GLOBO", DropTarget, "CAMINAR_ATRAPA_PUENTE");
    // Blocks by kind, then lists the exceptions. The lists are joined with semicolons: the menu
    // list becomes AUX_VUKO_PUENTE_GLOBO;AUX_ICONO_FLECHA_GANADORA and the drag list
    // GLOBO_INV;AUX_VUKO_PUENTE_GLOBO. The restriction is lifted by the FreeInput steps in the
    // restart, the first icon tap and the rescue.
    InputRestriction onBridge;
    onBridge.WalkBlocked = true;
    onBridge.MenuSceneBlocked = true;
    onBridge.EnabledMenuItems = std::string(DropTarget) + ";" + IconTap;
    onBridge.SceneDragBlocked = true;
    onBridge.EnabledSceneDragItems = std::string("GLOBO_INV;") + DropTarget;
    onto.RestrictInput("MOUSE_DISABLED", onBridge, "CAMINAR_ATRAPA_PUENTE");
    // Runs the cut as a free flow, next to the input that is still allowed; this is what lets the
    // balloon be dragged while Jeff talks. The restart ends it by the same item and sequence name.
    onto.FreeFlowStart("FREE_FLOW_START_CORTA_PUENTE_JEFF", kDelay, "DELAY_CORTA_PUENTE_JEFF", "CAMINAR_ATRAPA_PUENTE");
}

// Jeff comes out, warns, and cuts the bridge; the balloon given meanwhile decides how it ends.
void DeclareTheCut(RoomKit& room) {
    Sequence cut = room.DelaySequenceNamed("DELAY_CORTA_PUENTE_JEFF");
    cut.Dummy("DUMMY", "START");
    // The bridge's drawing shows the duck from now on.
    cut.Hide("OCULTA_VUKO_FENNIC_CUARTO_JEFF", Duck, "DUMMY");
    cut.PlaySync("PUENTE_JEFF_GPLAY_SALE_JEFF", Bridge, "SaleJeff", "DUMMY");
    JeffSays(cut, "PANEL", "AVISA", "PUENTE_JEFF_GPLAY_SALE_JEFF");
    cut.PlaySync("PUENTE_JEFF_GPLAY_SALE_JEFF2", Bridge, "SaleJeff2", "PANEL");
    // Closes the time for the balloon: the target goes at the same step on which the decision
    // below is taken.
    cut.Hide("OCULTA_AUX_VUKO_PUENTE_GLOBO", DropTarget, "PUENTE_JEFF_GPLAY_SALE_JEFF2");
    // GLOBO_VUKO_PUENTE is raised by DeclareTheBalloon. With it the chain goes on at DUMMY_2 and
    // he climbs the balloon; without it, at DUMMY_3 and he falls.
    cut.Decide("DECIDE_HAVE_GLOBO_VUKO_PUENTE", {{"HAVE@GLOBO_VUKO_PUENTE", "DUMMY_2"}, {"ELSE", "DUMMY_3"}},
               "PUENTE_JEFF_GPLAY_SALE_JEFF2");
    // An empty predecessor means that no step leads here by itself; the branch is entered through
    // the Decide that names it.
    cut.Dummy("DUMMY_2", "");
    cut.PlaySync("PUENTE_JEFF_GPLAY_SALE_JEFF3", Bridge, "SaleJeff3", "DUMMY_2");
    cut.PlaySync("PUENTE_JEFF_GPLAY_TREPA_GLOBO", Bridge, "TrepaGlobo", "PUENTE_JEFF_GPLAY_SALE_JEFF3");
    // The floating must be a free flow too, because the icon has to be tapped while it runs and
    // the tap has to be able to end it.
    cut.FreeFlowStart("FREE_FLOW_START_FLOTA_VUKO", kDelay, "DELAY_FLOTA_VUKO", "PUENTE_JEFF_GPLAY_TREPA_GLOBO");
    cut.Dummy("DUMMY_3", "");
    // From here the loss is settled, so even the exceptions allowed on the bridge are withdrawn.
    cut.BlockAllInput("MOUSE_DISABLED_TOTAL", "DUMMY_3");
    // Same label as in the other branch under a second step name, since a step waits for one
    // predecessor and the two branches need one each.
    cut.PlaySync("PUENTE_JEFF_GPLAY_SALE_JEFF3_2", Bridge, "SaleJeff3", "DUMMY_3");
    cut.PlaySync("PUENTE_JEFF_GPLAY_CAE_VUKO", Bridge, "CaeVuko", "PUENTE_JEFF_GPLAY_SALE_JEFF3_2");
    cut.Say("PANEL_2", "TE_LO_DIJE", "PUENTE_JEFF_GPLAY_CAE_VUKO").AnchoredAt("mcGuiaPanelJeff").Holds(20);
    // The loss sequence finds its screen by this flag; with none raised it would fall to ELSE and
    // show no screen.
    cut.AddFlag("ADD_PERDIO_NOGLOBO", "PERDIO_NOGLOBO", "PANEL_2");
    cut.Delay("DELAY_JEFF_PIERDE", kDelay, "DELAY_JEFF_PIERDE", "PANEL_2");
}

// The duck floats while Jeff speaks; unless the companion is called in time, his knife ends it.
void DeclareTheFloating(RoomKit& room) {
    Sequence flota = room.DelaySequenceNamed("DELAY_FLOTA_VUKO");
    flota.Dummy("DUMMY", "START");
    // Marks the time in the air. It is dropped on both ways out, after Jeff's line and on the
    // icon's first tap.
    flota.AddFlag("ADD_FLOTANDO_VUKO_FF", "FLOTANDO_VUKO_FF", "DUMMY");
    // The icon is offered only if the companion was left in the room before the bridge. Otherwise
    // this branch ends at NoTask, and Jeff's line runs on to the knife without any way to call
    // her.
    flota.Decide("DECIDE_HAVE_PUSO_GANADORA_PREVIOJEFF",
                 {{"HAVE@PUSO_GANADORA_PREVIOJEFF", "DUMMY_2"}, {"ELSE", NoTask}}, "DUMMY");
    flota.Dummy("DUMMY_2", "");
    flota.Show("MUESTRA_FLECHA_IZQUIERDA2_D_CUARTO_JEFF", IconArrow, "DUMMY_2");
    flota.Show("MUESTRA_GANADORA_ICONO", Icon, "DUMMY_2");
    flota.Show("MUESTRA_AUX_ICONO_FLECHA_GANADORA", IconTap, "DUMMY_2");
    flota.Show("MUESTRA_AUX_VUKO_PUENTE_GLOBO", DropTarget, "DUMMY_2");
    // Hangs on DUMMY and not on DUMMY_2, so Jeff speaks whether or not the icon is offered. The
    // steps that wait for PANEL are the end of the player's time.
    JeffSays(flota, "PANEL", "GLOBO", "DUMMY");
    flota.DropFlag("DROP_FLOTANDO_VUKO_FF", "FLOTANDO_VUKO_FF", "PANEL");
    flota.BlockAllInput("MOUSE_DISABLED_TOTAL", "PANEL");
    // The icon must go before the knife flies, or a late tap could still hand the game to the
    // companion during the loss.
    flota.Hide("OCULTA_AUX_ICONO_FLECHA_GANADORA", IconTap, "PANEL");
    flota.Hide("OCULTA_GANADORA_ICONO", Icon, "PANEL");
    flota.Hide("OCULTA_FLECHA_IZQUIERDA2_D_CUARTO_JEFF", IconArrow, "PANEL");
    flota.PlaySync("PUENTE_JEFF_GPLAY_LANZA_CUCHILLO_GLOBO", Bridge, "LanzaCuchilloGlobo", "PANEL").Holds(20);
    flota.AddFlag("ADD_PERDIO_CUCHILLO_GLOBO", "PERDIO_CUCHILLO_GLOBO", "PUENTE_JEFF_GPLAY_LANZA_CUCHILLO_GLOBO");
    flota.Delay("DELAY_JEFF_PIERDE", kDelay, "DELAY_JEFF_PIERDE", "PUENTE_JEFF_GPLAY_LANZA_CUCHILLO_GLOBO");
}

// The balloon on the duck: taken only when it is filled and tied; step 5 decides what it does.
void DeclareTheBalloon(RoomKit& room, engine::Item& target) {
    Sequence give = room.On(target, "GLOBO_INV");
    // An unready balloon ends at NoTask, before the Drop, so the player keeps it and can finish
    // preparing it.
    give.Decide("DECIDE_HAVE_GLOBO_CUERDA_LISTO", {{"HAVE@GLOBO_CUERDA_LISTO", "DUMMY"}, {"ELSE", NoTask}}, "START");
    give.Dummy("DUMMY", "");
    give.Drop("PIERDE_GLOBO_INV", "GLOBO_INV", "DUMMY");
    // This flag is all the cut looks at. Nothing here starts the floating, so a balloon given
    // early waits until Jeff has finished his warning and SaleJeff2 has played.
    give.AddFlag("ADD_GLOBO_VUKO_PUENTE", "GLOBO_VUKO_PUENTE", "DUMMY");
    give.AddFlag("ADD_HINT_USA_GLOBO_JEFF", "HINT_USA_GLOBO_JEFF", "ADD_GLOBO_VUKO_PUENTE");
}

// Every loss ends here: the screen that fits it, and behind it both rooms set back to the moment
// before the duck stepped onto the bridge, with what the attempt used up given back.
void DeclareTheRestart(RoomKit& room) {
    Sequence lost = room.DelaySequenceNamed("DELAY_JEFF_PIERDE");
    lost.Dummy("DUMMY", "START");
    // The reset hangs on this one name, and not on a screen, so it runs for each kind of loss.
    const std::string again = "REINICIA_JUEGO";
    lost.Dummy(again, "DUMMY");
    // The rows name the screens by number, and LoseScreens below lists their labels in that order:
    // PERDIO_NOGLOBO goes to SCREEN_PERDISTE_1, CayoPuenteJeff, and PERDIO_CAIDO_GLOBO to
    // SCREEN_PERDISTE_4, CaidoGlobo. A new screen in the middle of the list would shift the ones
    // after it.
    lost.Decide("DECIDE_HAVE_PERDIO_CUCHILLO_GLOBO",
                {{"HAVE@PERDIO_CAIDO_GLOBO", "SCREEN_PERDISTE_4"},
                 {"HAVE@PERDIO_CUCHILLO_GLOBO_TIMER", "SCREEN_PERDISTE_3"},
                 {"HAVE@PERDIO_CUCHILLO_GLOBO", "SCREEN_PERDISTE_2"},
                 {"HAVE@PERDIO_NOGLOBO", "SCREEN_PERDISTE_1"},
                 {"ELSE", NoTask}},
                again);
    lost.LoseScreens("SCREEN_PERDISTE_", {"CayoPuenteJeff", "CuchilloGlobo", "CuchilloGloboTimer", "CaidoGlobo"},
                     "REACTIVA_SONIDO");
    // After the first icon tap the game is shown in the room before the bridge, so a loss can find
    // the player there and has to bring him back.
    lost.ChangeScene("A_CUARTO_JEFF", kScene, "", "RIGHT", again);
    // Ends the flow that the walk onto the bridge started, so the next attempt can start it
    // afresh.
    lost.FreeFlowEnd("FREE_FLOW_END_CORTA_PUENTE_JEFF", kDelay, "DELAY_CORTA_PUENTE_JEFF", again);
    lost.Pose("PUENTE_JEFF_GSTOP_NORMAL", Bridge, "Normal", 0, again);
    lost.Show("MUESTRA_VUKO_FENNIC_CUARTO_JEFF", Duck, again);
    // He is put back at his restart guide in the same reset that arms the zone check again, so a
    // new attempt begins when he steps into the zone.
    lost.MoveTo("MUEVE_VUKO_FENNIC_CUARTO_JEFF_VUKO_REINICIO_GOVER", Duck, "mcGuiaVukoReinicioGover", again);
    lost.FreeInput("MOUSE_ENABLED", again);
    // The same flag that StartFriend raises at the start of the game; it arms the zone check for
    // the next attempt.
    lost.AddFlag("ADD_ACTIVA_CHECKZONE_JEFFPUENTE", "ACTIVA_CHECKZONE_JEFFPUENTE", again);
    lost.DropFlag("DROP_PERDIO_NOGLOBO", "PERDIO_NOGLOBO", again);
    // If this stayed raised, the next cut would take the balloon branch without a balloon having
    // been given.
    lost.DropFlag("DROP_GLOBO_VUKO_PUENTE", "GLOBO_VUKO_PUENTE", again);
    lost.Hide("OCULTA_AUX_VUKO_PUENTE_GLOBO", DropTarget, again);
    lost.Hide("OCULTA_GANADORA_CUARTO_JEFF", Girl, again);
    lost.Show("MUESTRA_FLECHA_IZQUIERDA_CUARTO_JEFF", LeftArrow, again);
    lost.Show("MUESTRA_NUBE", "NUBE", again);
    // Her scare is let go only once she travels with the duck.
    lost.Decide("DECIDE_HAVE_HINT_ENTREGA_GATO_GANADORA_RUIN",
                {{"HAVE@HINT_ENTREGA_GATO_GANADORA_RUIN", "DUMMY_EXP_GANADORA"}, {"ELSE", NoTask}}, again);
    lost.Dummy("DUMMY_EXP_GANADORA", "");
    lost.UnlockExpression("UNLOCK_EXPRESION_GANADORA_CUARTO_PREVIO_JEFT", GirlBefore, "DUMMY_EXP_GANADORA");
    lost.Expression("EXPRESION_GANADORA_CUARTO_JEFF_NORMAL", Girl, "Normal", "DUMMY_EXP_GANADORA");
    // A balloon used up: it comes back, the duck is played again and Jeff is back on the bridge.
    lost.Decide("DECIDE_HAVE_PERDIO_CUCHILLO_GLOBO_2",
                {{"HAVE@PERDIO_CAIDO_GLOBO", "DUMMY_2"},
                 {"HAVE@PERDIO_CUCHILLO_GLOBO_TIMER", "DUMMY_2"},
                 {"HAVE@PERDIO_CUCHILLO_GLOBO", "DUMMY_2"},
                 {"ELSE", NoTask}},
                again);
    lost.Dummy("DUMMY_2", "");
    lost.Gain("GANA_GLOBO_INV", "GLOBO_INV", "DUMMY_2");
    // The two knife flags are dropped here, but PERDIO_CAIDO_GLOBO is left for DUMMY_3, because
    // the decision further down still has to read it.
    lost.DropFlag("DROP_PERDIO_CUCHILLO_GLOBO_2", "PERDIO_CUCHILLO_GLOBO", "DUMMY_2");
    lost.DropFlag("DROP_PERDIO_CUCHILLO_GLOBO_TIMER_2", "PERDIO_CUCHILLO_GLOBO_TIMER", "DUMMY_2");
    // The first icon tap made the companion the played character, so control must be given back to
    // the duck.
    lost.Activate("ACTIVA_VUKO_FENNIC", "mcVukoFennic", "DUMMY_2");
    // While DERROTO_JEFF is up, the floor refuses to lead anyone across; a new attempt needs the
    // bridge open.
    lost.DropFlag("DROP_DERROTO_JEFF", "DERROTO_JEFF", "DUMMY_2");
    lost.Decide("DECIDE_HAVE_PUSO_GANADORA_PREVIOJEFF",
                {{"HAVE@PUSO_GANADORA_PREVIOJEFF", "DUMMY_4"}, {"ELSE", NoTask}}, "DUMMY_2");
    lost.Dummy("DUMMY_4", "");
    // She may have been moved during the attempt, so she is shown, put at her starting guide and
    // turned right again. The move names the room because her item is not in this one.
    lost.Show("MUESTRA_GANADORA_CUARTO_PREVIO_JEFT", GirlBefore, "DUMMY_4");
    lost.MoveTo("MUEVE_GANADORA_CUARTO_PREVIO_JEFT_GANADORA_START", GirlBefore, "mcGuiaGanadoraStart", "DUMMY_4",
                Before);
    lost.Face("ORIENTA_GANADORA_CUARTO_PREVIO_JEFT", "RIGHT", "DUMMY_4", GirlBefore);
    // The fall from the balloon used the lightning too.
    lost.Decide("DECIDE_HAVE_PERDIO_CAIDO_GLOBO", {{"HAVE@PERDIO_CAIDO_GLOBO", "DUMMY_3"}, {"ELSE", NoTask}},
                "DUMMY_2");
    lost.Dummy("DUMMY_3", "");
    lost.Gain("GANA_CETRO_RAYO_INV", "CETRO_RAYO_INV", "DUMMY_3");
    lost.DropFlag("DROP_PERDIO_CAIDO_GLOBO", "PERDIO_CAIDO_GLOBO", "DUMMY_3");
}

// The ball on the balloon once Jeff is gone: the companion throws it, the duck lands on the far
// bank, they say goodbye and she goes back for her cat and leaves; the way on is open.
void DeclareTheRescue(RoomKit& room, engine::Item& target) {
    Sequence ball = room.On(target, "PELOTA_PLAYA_INV");
    // The rows are tried from the top. With the ball's time running the throw goes ahead; with the
    // companion played but no such time, she refuses in PANEL_6; otherwise nothing happens. In the
    // last two cases the ball is kept, as its Drop hangs on DUMMY.
    ball.Decide("DECIDE_PELOTAZO_GLOBO",
                {{"HAVE@PELOTAZO_GLOBO_TIME", "DUMMY"}, {"CURCHAR_IS@mcGanadora", "PANEL_6"}, {"ELSE", NoTask}},
                "START");
    ball.Say("PANEL_6", "EMPUJAR", "");
    ball.Dummy("DUMMY", "");
    // The ball's time stops first, so a throw in its last moment still saves him.
    ball.AddFlag("ADD_DESACTIVA_TIMER_COLGADO_PELOTA", "DESACTIVA_TIMER_COLGADO_PELOTA", "DUMMY");
    // Disarms the zone check, so the duck is not caught again after he has won.
    ball.AddFlag("ADD_DESACTIVA_CHECKZONE_JEFFPUENTE", "DESACTIVA_CHECKZONE_JEFFPUENTE", "DUMMY");
    // Once this is dropped, another ball on the target no longer starts the rescue, and the icon
    // no longer takes its second branch.
    ball.DropFlag("DROP_PELOTAZO_GLOBO_TIME", "PELOTAZO_GLOBO_TIME", "DUMMY");
    ball.Drop("PIERDE_PELOTA_PLAYA_INV", "PELOTA_PLAYA_INV", "DUMMY");
    ball.Hide("OCULTA_AUX_VUKO_PUENTE_GLOBO", DropTarget, "DUMMY");
    ball.Hide("OCULTA_FLECHA_IZQUIERDA_CUARTO_JEFF", LeftArrow, "DUMMY");
    // From here the restrictions of the bridge are over, whichever of them was still in force.
    ball.FreeInput("MOUSE_ENABLED", "DUMMY");
    const std::string walk = "CAMINAR_GANADORA_GANADORA_LANZA_PELIOTA";
    ball.WalkTo(walk, "mcGuiaGanadoraLanzaPeliota", "RIGHT", "DUMMY", "mcGanadora");
    // The bridge's drawing shows her throwing.
    const std::string thrown = "PUENTE_JEFF_GPLAY_LANZA_PELOTA";
    // Her item is hidden at the step that starts this drawing and shown again when it ends, so she
    // is not seen twice.
    ball.PlaySync(thrown, Bridge, "LanzaPelota", walk);
    ball.Hide("OCULTA_GANADORA_CUARTO_JEFF", Girl, walk);
    ball.Show("MUESTRA_GANADORA_CUARTO_JEFF", Girl, thrown);
    ball.Face("ORIENTA_GANADORA_CUARTO_JEFF", "RIGHT", "MUESTRA_GANADORA_CUARTO_JEFF", Girl);
    // He has been out of sight since the cut began, drawn by the bridge instead. He appears and is
    // moved to the landing guide at the same step, so he is on the far bank as the drawing ends.
    ball.Show("MUESTRA_VUKO_FENNIC_CUARTO_JEFF", Duck, thrown);
    ball.MoveTo("MUEVE_VUKO_FENNIC_CUARTO_JEFF_ATERRIZA_VUKO", Duck, "mcGuiaAterrizaVuko", thrown);
    ball.Expression("EXPRESION_GANADORA_CUARTO_JEFF_ALEGRE", Girl, "Alegre", thrown);
    // Leaves the bridge fallen for the rest of the room's life; the restart is the one sequence
    // here that sets it back to Normal.
    ball.Pose("PUENTE_JEFF_GSTOP_CAIDO_SOLO", Bridge, "CaidoSolo", 0, thrown);
    ball.ShowWalkBlock("MUESTRA_BLOCK_WALK", thrown);
    // The left arrow reads this flag and answers with NO_HAY_PUENTE, which keeps the duck from
    // walking back over the gap.
    ball.AddFlag("ADD_CRUZO_GANO_VUKO", "CRUZO_GANO_VUKO", thrown);
    // Control passes to the duck before the farewell, which is why the turn and the lines without
    // a speaker below are his.
    ball.Activate("ACTIVA_VUKO_FENNIC", "mcVukoFennic", thrown);
    ball.Face("ORIENTA_LEFT", "LEFT", thrown).Holds(8);
    // The farewell: the duck, now played, speaks without a speaker item.
    ball.Say("PANEL", "GRACIAS_QUINTARA", thrown);
    ball.Say("PANEL_2", "UN_PLACER", "PANEL", Girl);
    ball.Say("PANEL_3", "DEBO_IRME", "PANEL_2", Girl);
    ball.Say("PANEL_4", "CUIDATE", "PANEL_3");
    ball.Say("PANEL_5", "NOS_VEMOS", "PANEL_4", Girl);
    // She leaves by the room before the bridge, whose way here closes behind her.
    ball.Hide("OCULTA_FLECHA_DERECHA_CUARTO_PREVIO_JEFT", "FLECHA_DERECHA_CUARTO_PREVIO_JEFT", "PANEL_5");
    const std::string out = "CAMINAR_GANADORA_AFUERA_JEFF";
    // Her departure waits for the last line, and the change of room waits for her walk, so she is
    // seen leaving before the view follows her.
    ball.WalkTo(out, "mcGuiaAfueraJeff", "LEFT", "PANEL_5", "mcGanadora");
    // The duck stays on the far bank: the view goes to the other room without the played
    // character.
    ball.ChangeScene("A_CUARTO_PREVIO_JEFT", Before, "", "BACK", out).WithoutHero();
    // Her item there is set down at the entrance by hand, as her walk here moved a different item.
    ball.MoveTo("MUEVE_GANADORA_CUARTO_PREVIO_JEFT_AFUERA_PREVIO_JEFF", GirlBefore, "mcGuiaAfueraPrevioJeff", out,
                Before);
    const std::string back = "CAMINAR_GANADORA_GANADORA_START";
    ball.WalkTo(back, "mcGuiaGanadoraStart", "RIGHT", out, "mcGanadora", Before);
    ball.Face("ORIENTA_GATO_CUARTO_PREVIO_JEFT", "RIGHT", back, CatBefore);
    const std::string takes = "GANADORA_CUARTO_PREVIO_JEFT_GPLAY_RECIBE_GATO";
    ball.PlaySync(takes, GirlBefore, "RecibeGato", back);
    // Hidden as RecibeGato starts, since that drawing shows her taking the cat and the cat's own
    // item would be a second one.
    ball.Hide("OCULTA_GATO_CUARTO_PREVIO_JEFT", CatBefore, back);
    // Set once she has the cat, so that her last walk is drawn under the alias Gato and the cat
    // leaves with her.
    ball.WalkAlias("CHANGE_WALK_ALIAS_GANADORA_GATO", "mcGanadora", "Gato", takes);
    const std::string gone = "CAMINAR_GANADORA_AFUERA_GANADORA";
    ball.WalkTo(gone, "mcGuiaAfueraGanadora", "LEFT", takes, "mcGanadora", Before);
    // Returns to the duck after she is out of sight; the arrow onward waits for this change, so
    // the player sees it appear.
    ball.ChangeScene("A_CUARTO_JEFF", kScene, "", "RIGHT", gone);
    ball.Show("MUESTRA_FLECHA_DERECHA_CUARTO_JEFF", RightArrow, "A_CUARTO_JEFF");
    ball.AddFlag("ADD_HINT_TIRA_PELOTA_JEFF", "HINT_TIRA_PELOTA_JEFF", "MUESTRA_FLECHA_DERECHA_CUARTO_JEFF");
    ball.Dummy("DUMMY_ANUNCIO", "ADD_HINT_TIRA_PELOTA_JEFF");
    ball.OfferAdvert("DUMMY_ANUNCIO");
}

// The icon: the first tap, while the duck floats, hands the game to the companion in the room
// before the bridge; the second, once Jeff is gone, brings her back for the ball.
void DeclareTheSwitch(RoomKit& room, engine::Item& tapArea) {
    Sequence tap = room.OnTap(tapArea);
    // Both conditions must hold for the second branch, a running timer and PELOTAZO_GLOBO_TIME. A
    // tap during the floating has no ball time yet and falls to ELSE, which is the first tap's
    // branch.
    tap.Decide("DECIDE_TIMER_RUNNING", {{"TIMER_RUNNING;HAVE@PELOTAZO_GLOBO_TIME", "DUMMY_2"}, {"ELSE", "DUMMY"}},
               "START");
    tap.Dummy("DUMMY", "");
    tap.AddFlag("ADD_HINT_APRIETA_GANADORA_1_JEFF", "HINT_APRIETA_GANADORA_1_JEFF", "DUMMY");
    // Stops the floating while Jeff is still speaking. Without it the steps waiting for his line
    // would go on to throw the knife and lose the game in the other room.
    tap.FreeFlowEnd("FREE_FLOW_END_FLOTA_VUKO_2", kDelay, "DELAY_FLOTA_VUKO", "DUMMY");
    tap.Hide("OCULTA_AUX_ICONO_FLECHA_GANADORA", IconTap, "DUMMY");
    tap.Hide("OCULTA_GANADORA_ICONO", Icon, "DUMMY");
    tap.Hide("OCULTA_FLECHA_IZQUIERDA2_D_CUARTO_JEFF", IconArrow, "DUMMY");
    tap.DropFlag("DROP_FLOTANDO_VUKO_FF", "FLOTANDO_VUKO_FF", "DUMMY");
    // In that room the duck's item gives way to hers, so the view opens on the companion alone.
    tap.Hide("OCULTA_VUKO_FENNIC_CUARTO_PREVIO_JEFT", "VUKO_FENNIC_CUARTO_PREVIO_JEFT", "DUMMY");
    tap.Show("MUESTRA_GANADORA_CUARTO_PREVIO_JEFT", "GANADORA_CUARTO_PREVIO_JEFT", "DUMMY");
    tap.ChangeScene("A_CUARTO_PREVIO_JEFT", "CUARTO_PREVIO_JEFT", "", "BACK", "DUMMY").WithoutHero().Holds(8);
    // The bridge's restriction would otherwise follow the player into the other room, where she
    // has to be able to walk and use things.
    tap.FreeInput("MOUSE_ENABLED", "DUMMY");
    tap.Activate("ACTIVA_GANADORA", "mcGanadora", "A_CUARTO_PREVIO_JEFT");
    // Raised after the change of room, so the time she has to help is not spent on the transition.
    tap.AddFlag("ADD_ACTIVA_TIMER_GANADORA_AYUDA", "ACTIVA_TIMER_GANADORA_AYUDA", "A_CUARTO_PREVIO_JEFT");
    tap.Dummy("DUMMY_2", "");
    tap.AddFlag("ADD_HINT_APRIETA_GANADORA_2_JEFF", "HINT_APRIETA_GANADORA_2_JEFF", "DUMMY_2");
    // The names end in _2 because the first branch has the same steps; each branch carries its own
    // set.
    tap.Hide("OCULTA_GANADORA_ICONO_2", Icon, "DUMMY_2");
    tap.Hide("OCULTA_FLECHA_IZQUIERDA2_D_CUARTO_JEFF_2", IconArrow, "DUMMY_2");
    tap.Hide("OCULTA_AUX_ICONO_FLECHA_GANADORA_2", IconTap, "DUMMY_2");
    tap.ChangeScene("A_CUARTO_PREVIO_JEFT_2", "CUARTO_PREVIO_JEFT", "", "RIGHT", "DUMMY_2");
    tap.Activate("ACTIVA_GANADORA_2", "mcGanadora", "DUMMY_2");
    // Puts the target back for the ball, since the throw is a use of the ball on this item.
    tap.Show("MUESTRA_AUX_VUKO_PUENTE_GLOBO", DropTarget, "DUMMY_2");
}

// Taps on the floor: once Jeff has fallen nobody crosses the gap, and the companion never walks
// onto the bridge.
void DeclareTheTerrain(RoomKit& room) {
    Sequence walk = room.On(*room.Add("mcWalkRange", "Terreno" + room.Name(), "T"), "Mouse" + room.Name());
    // The first row that fits decides, so the refusals stand above the plain walks. With Jeff
    // beaten, a character in mcZonaCruza who taps mcZonaNoCruza gets PANEL, and a tap on
    // mcZonaPuente does nothing. With Jeff still there, the companion gets PANEL for mcZonaPuente,
    // while the duck passes that row and reaches CAMINAR.
    walk.Decide("DECIDE_MOUSE_OVER_MOVIE_ZONE_CRUZA",
                {{"MOUSE_OVER_MOVIE@mcZonaNoCruza;HIT_CHAR@mcZonaCruza;HAVE@DERROTO_JEFF", "PANEL"},
                 {"MOUSE_OVER_MOVIE@mcZonaPuente;HAVE@DERROTO_JEFF", NoTask},
                 {"MOUSE_OVER_MOVIE@mcZonaCruza;CURCHAR_IS@mcGanadora;HAVE@DERROTO_JEFF", "PANEL"},
                 {"MOUSE_OVER_MOVIE@mcZonaPuente;CURCHAR_IS@mcGanadora", "PANEL"},
                 {"MOUSE_OVER_MOVIE@mcZonaCruza;HIT_CHAR@mcZonaCruza", "CAMINAR"},
                 {"MOUSE_OVER_MOVIE@mcZonaNoCruza;HIT_CHAR@mcZonaNoCruza", "CAMINAR"},
                 {"MOUSE_OVER_MOVIE@mcZonaPuente", "CAMINAR"},
                 {"ELSE", "CAMINAR"}},
                "START");
    // Both outcomes have an empty predecessor, so a tap leads to one of them through the decision,
    // never to both.
    walk.Step("CAMINAR", "WALK", "MOUSE", "", "");
    walk.Say("PANEL", "NO_HAY_PUENTE", "");
}

// The left arrow goes back and refuses once the duck has crossed; the right one leads on and stays
// hidden until the rescue shows it. An arrow that Add does not return is skipped along with its
// tap.
void DeclareTheArrows(RoomKit& room) {
    if (engine::Item* left = room.Add("mcFlechaIzquierda", LeftArrow, "W", ItemLabel::Empty())) {
        Sequence tap = room.OnTap(*left);
        tap.Decide("DECIDE_HAVE_CRUZO_GANO_VUKO", {{"HAVE@CRUZO_GANO_VUKO", "PANEL"}, {"ELSE", "CAMINAR"}}, "START");
        tap.Say("PANEL", "NO_HAY_PUENTE", "");
        tap.WalkToTarget("CAMINAR", "LEFT", "");
        tap.ChangeScene("A_CUARTO_PREVIO_JEFT", "CUARTO_PREVIO_JEFT", "mcFlechaDerecha.mcTarget", "LEFT", "CAMINAR");
    }
    if (engine::Item* right = room.Add("mcFlechaDerecha", RightArrow, "W", ItemLabel::Empty())) {
        Sequence tap = room.OnTap(*right);
        tap.Decide("DECIDE_HAVE_DERROTO_JEFF", {{"HAVE@DERROTO_JEFF", "CAMINAR"}, {"ELSE", "CAMINAR"}}, "START");
        // The change of room waits for this walk, and he goes the full distance to the arrow.
        tap.WalkToTarget("CAMINAR", "RIGHT", "").WalksAllTheWay();
        tap.ChangeScene("A_CUARTO_POSTERIOR_JEFF", "CUARTO_POSTERIOR_JEFF", "mcFlechaIzquierda.mcTarget", "RIGHT",
                        "CAMINAR");
    }
    // Shown beside the companion's icon; a tap on it does nothing.
    if (engine::Item* beside = room.Add("mcFlechaIzquierda2D", IconArrow, "W", ItemLabel::Empty())) room.OnTap(*beside);
}

}  // namespace

const TextTable& SF_CuartoJeffTasks::Texts() {
    // Built on the first call and then shared. An entry holds seven texts in a fixed order:
    // Spanish, English, Portuguese, French, German, Italian, Russian. NO_HAY_PUENTE serves both
    // the floor and the left arrow.
    static const TextTable texts(kScene, {
        {"AVISA", {"Hola, patito. Yo que tú no daría un paso más: este puente está en muy mal estado y podría caerse en cualquier momento.",
                   "Hello, little duck. I wouldn't take another step if I were you: this bridge is in very bad shape and could fall at any moment.",
                   "Olá, patinho. No teu lugar não dava nem mais um passo: esta ponte está em muito mau estado e pode cair a qualquer momento.",
                   "Bonjour, petit canard. À ta place, je ne ferais pas un pas de plus : ce pont est en très mauvais état et pourrait tomber à tout moment.",
                   "Hallo, kleine Ente. An deiner Stelle ginge ich keinen Schritt weiter: Diese Brücke ist in sehr schlechtem Zustand und könnte jeden Moment einstürzen.",
                   "Ciao, paperotto. Al tuo posto non farei un altro passo: questo ponte è in pessimo stato e potrebbe crollare da un momento all'altro.",
                   "Привет, утёнок. На твоём месте я бы не делал ни шагу: этот мост в ужасном состоянии и может рухнуть в любую минуту."}},
        {"TE_LO_DIJE", {"¡Te lo dije!", "I told you so!", "Eu avisei-te!", "Je te l'avais dit !", "Ich hab's dir ja gesagt!",
                        "Te l'avevo detto!", "Я же тебе говорил!"}},
        {"GLOBO", {"¡Ja! El viejo truco del globo de helio. Solo por eso te dejaré flotar unos segundos antes de pincharlo.",
                   "Ha! The old helium balloon trick. For that alone I'll let you float a few seconds before I pop it.",
                   "Ah! O velho truque do balão de hélio. Só por isso vou deixar-te flutuar uns segundos antes de o furar.",
                   "Ha ! Le vieux coup du ballon d'hélium. Rien que pour ça, je te laisse flotter quelques secondes avant de le crever.",
                   "Ha! Der alte Trick mit dem Heliumballon. Allein dafür lasse ich dich ein paar Sekunden schweben, bevor ich ihn zersteche.",
                   "Ah! Il vecchio trucco del palloncino all'elio. Solo per questo ti lascerò fluttuare qualche secondo prima di bucarlo.",
                   "Ха! Старый трюк с гелиевым шариком. Только за это я дам тебе повисеть пару секунд, прежде чем проткну его."}},
        {"EMPUJAR", {"¿Quieres que empuje al pato hacia Jeff? Ni hablar.", "You want me to push the duck towards Jeff? No way.",
                     "Queres que empurre o pato na direção do Jeff? Nem pensar.",
                     "Tu veux que je pousse le canard vers Jeff ? Pas question.",
                     "Ich soll die Ente zu Jeff hinstoßen? Auf keinen Fall.",
                     "Vuoi che spinga il papero verso Jeff? Neanche per sogno.",
                     "Ты хочешь, чтобы я толкнула утёнка к Джеффу? Ни за что."}},
        {"GRACIAS_QUINTARA", {"¡Gracias por tu ayuda, Quintara!", "Thank you for your help, Quintara!",
                              "Obrigado pela tua ajuda, Quintara!", "Merci pour ton aide, Quintara !",
                              "Danke für deine Hilfe, Quintara!", "Grazie per il tuo aiuto, Quintara!",
                              "Спасибо за помощь, Квинтара!"}},
        {"UN_PLACER", {"Fue un placer ayudarte, patito.", "It was a pleasure to help you, little duck.",
                       "Foi um prazer ajudar-te, patinho.", "Ce fut un plaisir de t'aider, petit canard.",
                       "Es war mir eine Freude, dir zu helfen, kleine Ente.", "È stato un piacere aiutarti, paperotto.",
                       "Была рада тебе помочь, утёнок."}},
        {"DEBO_IRME", {"Ahora debo irme. Espero que pronto rescatéis al amigo que estáis buscando.",
                       "I have to go now. I hope you'll soon rescue the friend you're looking for.",
                       "Agora tenho de ir. Espero que em breve resgatem o amigo que procuram.",
                       "Je dois partir maintenant. J'espère que vous sauverez bientôt l'ami que vous cherchez.",
                       "Ich muss jetzt gehen. Ich hoffe, ihr rettet bald den Freund, den ihr sucht.",
                       "Ora devo andare. Spero che salviate presto l'amico che state cercando.",
                       "Теперь мне пора. Надеюсь, вы скоро спасёте друга, которого ищете."}},
        {"CUIDATE", {"Cuídate mucho, Quintara.", "Take good care of yourself, Quintara.", "Cuida bem de ti, Quintara.",
                     "Prends bien soin de toi, Quintara.", "Pass gut auf dich auf, Quintara.",
                     "Abbi cura di te, Quintara.", "Береги себя, Квинтара."}},
        {"NOS_VEMOS", {"¡Nos vemos!", "See you!", "Até à vista!", "À bientôt !", "Bis bald!", "Ci vediamo!", "До встречи!"}},
        {"NO_HAY_PUENTE", {"Ya no hay ningún puente por el que cruzar.", "There's no bridge left to cross.",
                           "Já não há nenhuma ponte para atravessar.", "Il n'y a plus de pont à traverser.",
                           "Es gibt keine Brücke mehr, über die man gehen könnte.", "Non c'è più nessun ponte da attraversare.",
                           "Тут больше нет моста, по которому можно перейти."}},
    });
    return texts;
}

void SF_CuartoJeffTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Begin()) return;
    Sequence start = room.StartGame();
    // Without this flag from the start, the zone check would not be armed for the first attempt;
    // the restart raises it for later ones.
    start.AddFlag("ADD_ACTIVA_CHECKZONE_JEFFPUENTE", "ACTIVA_CHECKZONE_JEFFPUENTE", "DUMMY");
    room.DelayItem().Dummy("DUMMY", "START");
    DeclareTheCut(room);
    DeclareTheFloating(room);
    DeclareOntoTheBridge(room);
    // Links the danger zone to the sequence that walks the duck onto the bridge. The name must
    // match the one in DeclareOntoTheBridge, or stepping in has no effect.
    room.DelaySequenceNamed("CHECKZONE_JEFFPUENTE")
        .ZoneCheck("CHECK_TASK", "JEFFPUENTE", "mcDangerZone_JeffPuente", "DELAY_ATRAPA_JEFFPUENTE");
    DeclareTheRestart(room);
    room.SceneItems(false);
    DeclareTheTerrain(room);

    room.Character("mcVukoFennic", Duck);
    room.Character("mcGanadora", Girl, false);
    // None of the sequences above plays these four labels, so they are asked for by name here.
    if (room.Decor("mcPuenteJeff", Bridge))
        for (const char* still : {"JalaImanJeff", "JalaImanJeff2", "VukoResbalaGlobo", "VukoCaeGlobo"})
            room.NeedLabel(Bridge, still);
    room.Decor("mcEstacasPuenteFrente", "ESTACAS_PUENTE_FRENTE");
    // Balloon and ball are two uses of the same item; without the target neither is declared.
    if (engine::Item* target = room.Decor("mcAuxVukoPuenteGlobo", DropTarget)) {
        DeclareTheBalloon(room, *target);
        DeclareTheRescue(room, *target);
    }
    room.Decor("mcGanadoraIcono", Icon);
    if (engine::Item* tapArea = room.Add("mcAuxIconoFlechaGanadora", IconTap, "W", ItemLabel::Empty()))
        DeclareTheSwitch(room, *tapArea);
    DeclareTheArrows(room);

    // The companion, the target, the right arrow and the icon's three parts wait here for the Show
    // steps above. The three zones are not shown by any sequence; they serve the tests in
    // DeclareTheTerrain.
    room.HideClips({"mcGanadora", "mcAuxVukoPuenteGlobo", "mcFlechaDerecha", "mcAuxIconoFlechaGanadora",
                    "mcGanadoraIcono", "mcFlechaIzquierda2D", "mcZonaPuente", "mcZonaCruza", "mcZonaNoCruza"});
    room.Guides({"mcGuiaVukoReinicioGover", "mcBlockWalk"});
    room.Order("RULE_PUENTE_JEFF",
               {"ESTACAS_PUENTE_FRENTE", RightArrow, LeftArrow, Bridge});
}

}  // namespace rooms
