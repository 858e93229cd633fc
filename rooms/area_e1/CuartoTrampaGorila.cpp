/*
 * Declares the tasks of a room where the player throws fruit and digs a hole to trap a gorilla,
 * then has to get into the hole and back out in time. A sequence is a chain of named tasks: each
 * names the task it follows, and a Decide starts a branch by its task name, so a renamed task must
 * change in both places. Sequences pass state to each other through flags, such as what has been
 * laid, whether the hero is in the hole and which loss applies. StartFriend declares the
 * sequences, the two timers that launch the capture ones, and the clips, drop zones and arrows
 * that start the rest.
 */
#include <string>
#include <tuple>
#include <utility>

#include "engine/model/Item.h"
#include "rooms/area_e1/AreaE1.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const Scene = "CUARTO_TRAMPA_GORILA";
// Both the item that carries this room's sequences and the prefix of their names, which Seq joins
// to a suffix.
const char* const Delay = "DELAY_CUARTO_TRAMPA_GORILA";
const char* const Gorilla = "GORILA_TRAMPA";
const char* const Fruit = "FRUTA_EN_PISO";
const char* const Hole = "HUECO_GORILA_TRAMPA";
const char* const FruitZone = "AUX_TIRA_FRUTA_GRANDE";
const char* const DigZone = "AUX_CAVA_TRAMPA_GORILA";
const char* const Exit = "FLECHA_DERECHA_CUARTO_TRAMPA_GORILA";
const char* const UpArrow = "FLECHA_SUBIR_CUARTO_TRAMPA_GORILA";
const char* const DownArrow = "FLECHA_BAJAR_CUARTO_TRAMPA_GORILA";
const char* const Facade = "CUARTO_FACHADA_GORILA";
const char* const FacadeArrow = "FLECHA_IZQUIERDA_CUARTO_FACHADA_GORILA";
const char* const GorillaDelay = "DELAY_CUARTO_GORILA";
// The sequence on GorillaDelay that ends the game. It learns which loss to play from a
// PIERDE_GORILA_ flag, so that flag has to be set before it is launched.
const char* const Lose = "DELAY_CUARTO_GORILA_PIERDE";

// Seq("_ENTRA_HUECO") gives "DELAY_CUARTO_TRAMPA_GORILA_ENTRA_HUECO". The suffix must be the one
// given to DelaySequence, or the launch and the sequence no longer name the same thing.
std::string Seq(const char* suffix) { return std::string(Delay) + suffix; }

// Plays `label` on the gorilla, named after it.
std::string GorillaPlays(Sequence& seq, const std::string& label, const std::string& previous,
                         const std::string& suffix = "") {
    // The label "EntraSandia" gives the task "GORILA_TRAMPA_GPLAY_EntraSandia". The name is
    // returned so that later tasks can follow the end of the animation without spelling it again.
    const std::string name = std::string(Gorilla) + "_GPLAY_" + label + suffix;
    seq.PlaySync(name, Gorilla, label, previous);
    return name;
}

// A part of the trap laid: counted, its zone gone and its item used up before the walk to `guide`
// ("CAMINAR"), so a walk cut short still leaves it laid.
void LayBefore(Sequence& seq, const std::string& flag, const char* zone, const std::string& item,
               const std::string& guide, const std::string& facing) {
    // Callers hang their own tasks on "DUMMY" and "CAMINAR", so these two names are part of the
    // contract. For the fruit the others come out as "ADD_TIRO_FRUTA_GRANDE_GORILA",
    // "OCULTA_AUX_TIRA_FRUTA_GRANDE" and "PIERDE_FRUTA_GRANDE_INV". The flag is set before the
    // animation has shown any fruit or hole; the trap timer waits these sequences out, so the
    // capture does not start in between.
    seq.Dummy("DUMMY", "START");
    seq.AddFlag("ADD_" + flag, flag, "DUMMY");
    seq.Hide(std::string("OCULTA_") + zone, zone, "DUMMY");
    seq.Drop("PIERDE_" + item, item, "DUMMY");
    seq.WalkTo("CAMINAR", guide, facing, "DUMMY");
}

void DeclareThrow(RoomKit& room) {
    Sequence fruit = room.DelaySequence("_TIRA_FRUTA");
    LayBefore(fruit, "TIRO_FRUTA_GRANDE_GORILA", FruitZone, "FRUTA_GRANDE_INV", "mcGuiaTiraSandia", "RIGHT");
    // The facade has its own zone for the same fruit. It goes at the same moment as this room's
    // zone, since the one fruit is now used up.
    fruit.Hide("OCULTA_AUX_TIRA_FRUTA_FACHADA", "AUX_TIRA_FRUTA_FACHADA", "DUMMY");
    fruit.PlaySync("CURRENT_CHARACTER_GPLAY_TiraFrutaGrande", "CURRENT_CHARACTER", "TiraFrutaGrande", "CAMINAR");
    const std::string thrown = "CURRENT_CHARACTER_GPLAY_TiraFrutaGrande";
    fruit.Face("ORIENTA_RIGHT", "RIGHT", thrown);
    fruit.Show("MUESTRA_FRUTA_EN_PISO", Fruit, thrown);
    // The fruit lies in view of both rooms, so each has its own clip to show. The two arrows below
    // follow this task rather than the throw, and so come after its hold.
    fruit.Show("MUESTRA_FRUTA_EN_PISO_FACHADA", "FRUTA_EN_PISO_FACHADA", thrown).Holds(10);
    fruit.Show("MUESTRA_FLECHA_DERECHA_CUARTO_TRAMPA_GORILA", Exit, "MUESTRA_FRUTA_EN_PISO_FACHADA");
    fruit.Show("MUESTRA_FLECHA_IZQUIERDA_CUARTO_FACHADA_GORILA", FacadeArrow, "MUESTRA_FRUTA_EN_PISO_FACHADA");
    fruit.AddFlag("ADD_HINT_TIRA_FRUTA_GORILA", "HINT_TIRA_FRUTA_GORILA",
                  "MUESTRA_FLECHA_IZQUIERDA_CUARTO_FACHADA_GORILA");
}

void DeclareDig(RoomKit& room) {
    Sequence dig = room.DelaySequence("_CAVA_HUECO");
    LayBefore(dig, "CAVO_TRAMPA_GORILA", DigZone, "PALA_INV", "mcGuiaCavaHueco", "LEFT");
    // LayBefore ends the walk facing left; the hero is turned right before the digging starts and
    // again after it.
    dig.Face("ORIENTA_RIGHT", "RIGHT", "CAMINAR");
    const std::string dug = "CURRENT_CHARACTER_GPLAY_CavaHuecoTrampaGorila";
    dig.PlaySync(dug, "CURRENT_CHARACTER", "CavaHuecoTrampaGorila", "CAMINAR");
    dig.Face("ORIENTA_RIGHT_2", "RIGHT", dug);
    // The same guide is where DeclareGoingDown walks the hero before entering, and where the
    // winning climb puts the hero back.
    dig.MoveTo("MUEVE_CURRENT_CHARACTER", "CURRENT_CHARACTER", "mcGuiaCavaHueco2", dug);
    dig.Show("MUESTRA_HUECO_GORILA_TRAMPA", Hole, dug);
    // The way down appears with the finished hole, not with the flag that counts it, so the hero
    // can't enter a hole still being dug.
    dig.Show("MUESTRA_FLECHA_BAJAR_CUARTO_TRAMPA_GORILA", DownArrow, dug);
    dig.AddFlag("ADD_HINT_CAVA_GORILA", "HINT_CAVA_GORILA", "MUESTRA_FLECHA_BAJAR_CUARTO_TRAMPA_GORILA");
}

// Down into the hole: the last chance, the chase (with the fruit, the trap is sprung) or a free go.
void DeclareDownArrow(RoomKit& room, engine::Item& arrow) {
    Sequence tap = room.OnTap(arrow);
    tap.Launcher("LUNCHER_3", "START");
    tap.AddFlag("ADD_HINT_ENTRA_HUECO_GORILA", "HINT_ENTRA_HUECO_GORILA", "LUNCHER_3");
    // The last chance is listed ahead of the chase because its branch must not launch the normal
    // descent: the slip sequence is already running and plays the outcome itself.
    tap.Decide("DECIDE_HAVE_ACTIVO_FLUJO_LIBRE_1_GORILA",
               {{"HAVE@ACTIVO_FLUJO_LIBRE_1_GORILA", "LUNCHER"},
                {"HAVE@ACTIVO_TIEMPO_2_GORILA", "DECIDE_HAVE_TIRO_FRUTA_GRANDE_GORILA"},
                {"ELSE", "DELAY_ENTRA_HUECO"}},
               "LUNCHER_3");
    // The last chance: the running slip reads the flag once the gorilla lands.
    tap.Launcher("LUNCHER");
    tap.Hide("OCULTA_FLECHA_BAJAR_CUARTO_TRAMPA_GORILA", DownArrow, "LUNCHER");
    tap.AddFlag("ADD_ENTRO_HUECO_GORILA", "ENTRO_HUECO_GORILA", "LUNCHER");

    // Reached by name from the Decide above when the chase is on. Both outcomes send the hero
    // down; they differ in whether the trap timer is stopped and the gorilla comes in.
    tap.Decide("DECIDE_HAVE_TIRO_FRUTA_GRANDE_GORILA",
               {{"HAVE@TIRO_FRUTA_GRANDE_GORILA", "LUNCHER_2"}, {"ELSE", "DUMMY"}}, "");
    tap.Launcher("LUNCHER_2");
    // The timer has to stop here, since its expiry would start a capture while the gorilla is
    // already skidding past. MATO_TIEMPO_2_GORILA is what tells DeclareGoingDown to bring the
    // gorilla in.
    tap.AddFlag("ADD_DESACTIVA_TIMER_TRAMPA_GORILA", "DESACTIVA_TIMER_TRAMPA_GORILA", "LUNCHER_2");
    tap.AddFlag("ADD_MATO_TIEMPO_2_GORILA", "MATO_TIEMPO_2_GORILA", "LUNCHER_2");
    tap.Delay("DELAY_ENTRA_HUECO_2", Delay, Seq("_ENTRA_HUECO"), "LUNCHER_2");
    // Without the fruit the trap timer goes on: the hole alone is no trap.
    tap.Dummy("DUMMY", "");
    tap.Delay("DELAY_ENTRA_HUECO_3", Delay, Seq("_ENTRA_HUECO"), "DUMMY");
    tap.Delay("DELAY_ENTRA_HUECO", Delay, Seq("_ENTRA_HUECO"), "");
}

// The gorilla bursts in over the fruit and skids past the hole; the hero has the climb-out time.
void DeclareGoingDown(RoomKit& room) {
    Sequence down = room.DelaySequence("_ENTRA_HUECO");
    down.Launcher("LUNCHER_2", "START");
    down.AddFlag("ADD_ENTRO_HUECO_GORILA", "ENTRO_HUECO_GORILA", "LUNCHER_2");
    down.Hide("OCULTA_FLECHA_BAJAR_CUARTO_TRAMPA_GORILA", DownArrow, "LUNCHER_2");
    down.Hide("OCULTA_FLECHA_DERECHA_CUARTO_TRAMPA_GORILA", Exit, "LUNCHER_2");
    down.WalkTo("CAMINAR", "mcGuiaCavaHueco2", "RIGHT", "LUNCHER_2");
    // The standing hole clip goes just as the entering animation starts. DeclareClimbingOut and
    // the victory show it again.
    down.Hide("OCULTA_HUECO_GORILA_TRAMPA", Hole, "CAMINAR");
    down.Face("ORIENTA_RIGHT", "RIGHT", "CAMINAR");
    const std::string inside = "CURRENT_CHARACTER_GPLAY_EntraHuecoTrampaGorila";
    down.PlaySync(inside, "CURRENT_CHARACTER", "EntraHuecoTrampaGorila", "CAMINAR");
    down.RestrictInput("DESHABILITA_MOUSE", InputRestriction::ArrowsOnly(UpArrow), inside);
    // Two Decides follow the same input lock and read different flags. Outside the chase the up
    // arrow appears at once. In the chase with the fruit, MATO_TIEMPO_2_GORILA brings the gorilla
    // in and the arrow comes after its skid. In the chase without the fruit neither Decide starts
    // a task, so the hero stays down with no arrow until the trap timer leads to loss 6.
    down.Decide("DECIDE_HAVE_ACTIVO_TIEMPO_2_GORILA_2",
                {{"HAVE@ACTIVO_TIEMPO_2_GORILA", NoTask}, {"ELSE", "MUESTRA_FLECHA_SUBIR_CUARTO_TRAMPA_GORILA"}},
                "DESHABILITA_MOUSE");
    down.Show("MUESTRA_FLECHA_SUBIR_CUARTO_TRAMPA_GORILA", UpArrow, "");
    down.Decide("DECIDE_HAVE_ACTIVO_TIEMPO_2_GORILA", {{"HAVE@MATO_TIEMPO_2_GORILA", "LUNCHER"}, {"ELSE", NoTask}},
                "DESHABILITA_MOUSE");

    down.Launcher("LUNCHER");
    down.Show("MUESTRA_GORILA_TRAMPA", Gorilla, "LUNCHER");
    const std::string enters = GorillaPlays(down, "EntraSandia", "LUNCHER");
    down.Hide("OCULTA_FRUTA_EN_PISO", Fruit, enters);
    const std::string skids = GorillaPlays(down, "ResbalaSolo", enters);
    GorillaPlays(down, "ResbalaSolo2", skids);
    down.RestrictInput("DESHABILITA_MOUSE_2", InputRestriction::ArrowsOnly(UpArrow), skids);
    // The arrow, the timer and ACTIVO_TIEMPO_3_GORILA all wait for the skid to end. An arrow shown
    // earlier could be tapped before the flag is set, and DeclareUpArrow would then take the plain
    // climb instead of the win.
    down.Show("MUESTRA_FLECHA_SUBIR_CUARTO_TRAMPA_GORILA_2", UpArrow, skids);
    down.AddFlag("ADD_ACTIVA_TIMER_SALE_HUECO", "ACTIVA_TIMER_SALE_HUECO", skids);
    down.AddFlag("ADD_ACTIVO_TIEMPO_3_GORILA", "ACTIVO_TIEMPO_3_GORILA", skids);
}

// Out of the hole with no gorilla to beat.
void DeclareClimbingOut(RoomKit& room) {
    Sequence up = room.DelaySequence("_SALE_HUECO");
    up.Dummy("DUMMY", "START");
    // Clears what DeclareGoingDown set. If it stayed, a later capture with a hole and no fruit
    // would pick loss 6, for a hero in the hole, instead of loss 5.
    up.DropFlag("DROP_ENTRO_HUECO_GORILA", "ENTRO_HUECO_GORILA", "DUMMY");
    up.Hide("OCULTA_FLECHA_SUBIR_CUARTO_TRAMPA_GORILA", UpArrow, "DUMMY");
    const std::string out = "CURRENT_CHARACTER_GPLAY_SaleHuecoTrampaGorila";
    up.PlaySync(out, "CURRENT_CHARACTER", "SaleHuecoTrampaGorila", "DUMMY");
    up.Face("ORIENTA_RIGHT", "RIGHT", out);
    up.Show("MUESTRA_HUECO_GORILA_TRAMPA", Hole, out);
    // Lifts the arrows-only restriction set on the way down, once the hero stands outside and
    // faces right.
    up.FreeInput("HABILITA_MOUSE", "ORIENTA_RIGHT");
    up.Show("MUESTRA_FLECHA_BAJAR_CUARTO_TRAMPA_GORILA", DownArrow, "ORIENTA_RIGHT");
    // In the chase the way out stays shut.
    up.Decide("DECIDE_HAVE_ACTIVO_TIEMPO_2_GORILA",
              {{"HAVE@ACTIVO_TIEMPO_2_GORILA", NoTask}, {"ELSE", "MUESTRA_FLECHA_DERECHA_CUARTO_TRAMPA_GORILA"}},
              "ORIENTA_RIGHT");
    up.Show("MUESTRA_FLECHA_DERECHA_CUARTO_TRAMPA_GORILA", Exit, "");
}

// A loss branch: its flag, then the lose sequence, which reads it.
void Loses(Sequence& seq, const std::string& branch, int loss, const char* hides = nullptr) {
    // Loss 5 gives the flag "PIERDE_GORILA_5" and the tasks "ADD_PIERDE_GORILA_5" and
    // "DELAY_PIERDE_5". The number keeps the task names apart when one sequence declares several
    // losses.
    const std::string flag = "PIERDE_GORILA_" + std::to_string(loss);
    seq.Dummy(branch, "");
    seq.AddFlag("ADD_" + flag, flag, branch);
    // The null check matters: appending a null pointer to a string is undefined behaviour. Losses
    // 4 and 7 pass no arrow to hide.
    if (hides) seq.Hide(std::string("OCULTA_") + hides, hides, branch);
    seq.Delay("DELAY_PIERDE_" + std::to_string(loss), GorillaDelay, Lose, branch);
}

// The trap timer ran out: what was prepared decides the capture, or the last chance.
void DeclareTrapTimeUp(RoomKit& room) {
    Sequence caught = room.DelaySequenceNamed("DELAY_ATRAPA_TRAMPA_GORILA");
    // The pair comes first because each single-flag case also holds when both flags are set. Fruit
    // and hole lead to the last chance, fruit alone to loss 7, and neither to loss 4. A hole alone
    // goes on to the next Decide, which gives loss 6 with the hero inside and loss 5 with the hero
    // outside.
    caught.Decide("DECIDE_HAVE_TIRO_FRUTA_GRANDE_GORILA",
                  {{"HAVE@TIRO_FRUTA_GRANDE_GORILA;HAVE@CAVO_TRAMPA_GORILA", "DUMMY_6"},
                   {"HAVE@TIRO_FRUTA_GRANDE_GORILA", "DUMMY_4"},
                   {"HAVE@CAVO_TRAMPA_GORILA", "DECIDE_HAVE_ENTRO_HUECO_GORILA"},
                   {"ELSE", "DUMMY"}},
                  "START");
    Loses(caught, "DUMMY", 4);
    caught.Decide("DECIDE_HAVE_ENTRO_HUECO_GORILA",
                  {{"HAVE@ENTRO_HUECO_GORILA", "DUMMY_2"}, {"ELSE", "DUMMY_3"}}, "");
    Loses(caught, "DUMMY_3", 5, DownArrow);
    Loses(caught, "DUMMY_2", 6, UpArrow);
    Loses(caught, "DUMMY_4", 7);

    caught.Dummy("DUMMY_6", "");
    caught.WalkTo("CAMINAR", "mcGuiaAtrapadoCavoHueco", "RIGHT", "DUMMY_6");
    // The slip starts as a free flow so that the player can still tap the down arrow while it
    // plays. The flag below follows the same walk and sends that tap to the short branch of
    // DeclareDownArrow.
    caught.FreeFlowStart("FREE_FLOW_ENTRA_RESBALA", Delay, Seq("_ENTRA_RESBALA"), "CAMINAR");
    caught.AddFlag("ADD_ACTIVO_FLUJO_LIBRE_1_GORILA", "ACTIVO_FLUJO_LIBRE_1_GORILA", "CAMINAR");
}

// The last chance, played beside the foreground: the down arrow is the player's way out until the
// gorilla has landed.
void DeclareLastChance(RoomKit& room) {
    Sequence slip = room.DelaySequence("_ENTRA_RESBALA");
    slip.Dummy("DUMMY", "START");
    // Input is narrowed before the surprise, which waits on DUMMY_2, so the down arrow is the one
    // thing to tap from the gorilla's first frame.
    slip.RestrictInput("DESHABILITA_MOUSE", InputRestriction::ArrowsOnly(DownArrow), "DUMMY");
    slip.Dummy("DUMMY_2", "DUMMY", 10);
    slip.Expression("EXPRESION_ASUSTADO", "CURRENT_CHARACTER", "Asustado", "DUMMY_2");
    slip.SoundOver("SONIDO_SORPRESA", "cartoon_sorprende_sorpresa_surprise", "DUMMY_2");
    slip.Show("MUESTRA_GORILA_TRAMPA", Gorilla, "DUMMY_2");
    slip.Hide("OCULTA_FRUTA_EN_PISO", Fruit, "DUMMY_2");
    const std::string enters = GorillaPlays(slip, "EntraSandia", "DUMMY_2");
    // The hero disappears when the entry ends, whether or not the arrow was tapped, because the
    // landing animation is the same for both outcomes.
    slip.Hide("OCULTA_CURRENT_CHARACTER", "CURRENT_CHARACTER", enters);
    const std::string lands = GorillaPlays(slip, "ResbalaAplasta", enters);
    // Locking everything before the Decide below settles the outcome: a tap after the landing can
    // no longer set ENTRO_HUECO_GORILA.
    slip.RestrictInput("DESHABILITA_MOUSE_2", InputRestriction::AllLocked(), lands);
    // Acts only when the crush below has set its loss.
    slip.Delay("DELAY_PIERDE", GorillaDelay, Lose, "DESHABILITA_MOUSE_2");
    slip.Decide("DECIDE_HAVE_ENTRO_HUECO_GORILA", {{"HAVE@ENTRO_HUECO_GORILA", "DUMMY_4"}, {"ELSE", "LUNCHER"}},
                "DESHABILITA_MOUSE_2");
    // The arrow was not tapped in time, so the hero is crushed: loss 9. The arrow is hidden here
    // because its own tap, which would have hidden it, never came.
    slip.Launcher("LUNCHER");
    slip.AddFlag("ADD_PIERDE_GORILA_9", "PIERDE_GORILA_9", "LUNCHER");
    slip.Hide("OCULTA_FLECHA_BAJAR_CUARTO_TRAMPA_GORILA", DownArrow, "LUNCHER");

    slip.Dummy("DUMMY_4", "");
    slip.Hide("OCULTA_CURRENT_CHARACTER_2", "CURRENT_CHARACTER", "DUMMY_4");
    const std::string missed = GorillaPlays(slip, "ResbalaNoAplasta2", "DUMMY_4");
    // The hero got into the hole. From here the state matches the end of DeclareGoingDown, with
    // the same timer flag, ACTIVO_TIEMPO_3_GORILA and up arrow, so one climb-out and one loss
    // serve both ways in.
    slip.AddFlag("ADD_ACTIVA_TIMER_SALE_HUECO", "ACTIVA_TIMER_SALE_HUECO", missed);
    slip.AddFlag("ADD_ACTIVO_TIEMPO_3_GORILA", "ACTIVO_TIEMPO_3_GORILA", missed);
    slip.Show("MUESTRA_FLECHA_SUBIR_CUARTO_TRAMPA_GORILA", UpArrow, missed);
    // The full lock from the landing is released before input is narrowed to the up arrow.
    slip.FreeInput("HABILITA_MOUSE", missed);
    slip.RestrictInput("DESHABILITA_MOUSE_3", InputRestriction::ArrowsOnly(UpArrow), missed);
}

// Too slow out of the hole: the gorilla gets up (loss 10).
void DeclareClimbTimeUp(RoomKit& room) {
    Sequence caught = room.DelaySequenceNamed("DELAY_ATRAPA_SALE_HUECO");
    caught.Dummy("DUMMY", "START");
    caught.AddFlag("ADD_PIERDE_GORILA_10", "PIERDE_GORILA_10", "DUMMY");
    // The arrow goes before the gorilla's animation starts, so a late tap can't begin the victory
    // while the loss is playing.
    caught.Hide("OCULTA_FLECHA_SUBIR_CUARTO_TRAMPA_GORILA", UpArrow, "DUMMY");
    const std::string falls = GorillaPlays(caught, "CaePiso", "DUMMY");
    caught.Delay("DELAY_PIERDE", GorillaDelay, Lose, falls);
}

// What the victory changes in the facade and in the gorilla's house.
void VictoryElsewhere(Sequence& win, const std::string& after) {
    // The tasks follow the caller's `after`, which is the closing panel, so the other rooms change
    // once the player has read it.
    for (const char* id : {"FLECHA_ARRIBA_CUARTO_FACHADA_GORILA", "FLECHA_DERECHA_CUARTO_FACHADA_GORILA", FacadeArrow,
                           "FLECHA_ARRIBA_CUARTO_GORILA", "IDOLO_GORILA"})
        win.Show(std::string("MUESTRA_") + id, id, after);
    for (const char* id : {"AUX_RAMA_DERECHA_GORILA", "FRUTA_EN_PISO_FACHADA", "VUKO_VENTANA", "GORILA_CASA"})
        win.Hide(std::string("OCULTA_") + id, id, after);
    win.Pose("IDOLO_GORILA_GSTOP_SinIdolo", "IDOLO_GORILA", "SinIdolo", 0, after);
    // The house is left in the pose that fits the branch cut earlier. One flag is enough: when the
    // right branch was not cut, the left one is taken to be the cut one.
    win.Decide("DECIDE_HAVE_CORTO_RAMA_DERECHA_GORILA",
               {{"HAVE@CORTO_RAMA_DERECHA_GORILA", "CASA_GORILA_GSTOP_SIN_RAMA_DERECHA"},
                {"ELSE", "CASA_GORILA_GSTOP_SIN_RAMA_IZQUIERDA"}},
               after);
    win.Pose("CASA_GORILA_GSTOP_SIN_RAMA_DERECHA", "CASA_GORILA", "ConPiernasGorila", 0, "");
    win.Pose("CASA_GORILA_GSTOP_SIN_RAMA_IZQUIERDA", "CASA_GORILA", "ConPiernasGorilaRamas", 0, "");
}

// Up out of the hole: in the climb-out time it beats the gorilla, else it only climbs out.
void DeclareUpArrow(RoomKit& room, engine::Item& arrow) {
    Sequence tap = room.OnTap(arrow);
    tap.Launcher("LUNCHER_2", "START");
    tap.Decide("DECIDE_HAVE_ACTIVO_TIEMPO_3_GORILA",
               {{"HAVE@ACTIVO_TIEMPO_3_GORILA", "LUNCHER"}, {"ELSE", "DELAY_SALE_HUECO"}}, "LUNCHER_2");
    tap.Delay("DELAY_SALE_HUECO", Delay, Seq("_SALE_HUECO"), "");

    tap.Launcher("LUNCHER");
    // Stopping the climb-out timer comes first in the winning branch. The victory plays on for
    // several animations, and an expiry in the middle of it would start loss 10.
    tap.AddFlag("ADD_DESACTIVA_TIMER_SALE_HUECO", "DESACTIVA_TIMER_SALE_HUECO", "LUNCHER");
    tap.AddFlag("ADD_DERROTO_GORILA", "DERROTO_GORILA", "LUNCHER");
    tap.Hide("OCULTA_FLECHA_SUBIR_CUARTO_TRAMPA_GORILA", UpArrow, "LUNCHER");
    // This animation runs on the gorilla's clip while the hero's own clip may still be hidden by
    // the last chance. The hero is therefore shown and placed by the hole only when it ends.
    const std::string out = GorillaPlays(tap, "SaleHuecoGana", "LUNCHER");
    tap.Pose("GORILA_TRAMPA_GSTOP_SaleHuecoGana2", Gorilla, "SaleHuecoGana2", 0, out);
    // The hero walks over the fallen gorilla: no depth sorting until the panel is over.
    tap.HoldStacking("VISIBILITY_DISABLED", out);
    tap.BringForward("BRING_FORWARD_CURRENT_CHARACTER", "CURRENT_CHARACTER", out);
    tap.Show("MUESTRA_CURRENT_CHARACTER", "CURRENT_CHARACTER", out);
    tap.MoveTo("MUEVE_CURRENT_CHARACTER", "CURRENT_CHARACTER", "mcGuiaCavaHueco2", out);
    tap.Face("ORIENTA_RIGHT", "RIGHT", out);
    tap.FreeInput("HABILITA_MOUSE", "ORIENTA_RIGHT");
    // An arrow's walk would jump there; this one is walked.
    tap.WalkTo("CAMINAR", "mcGuiaCaminaFinalGorila", "RIGHT", "ORIENTA_RIGHT").WalksAllTheWay();
    // Written out instead of calling GorillaPlays, which returns a name and not the task that
    // Holds needs. The name has to stay the same as `fell` below.
    tap.PlaySync("GORILA_TRAMPA_GPLAY_CaePiso", Gorilla, "CaePiso", "CAMINAR").Holds(10);
    const std::string fell = "GORILA_TRAMPA_GPLAY_CaePiso";
    tap.Pose("GORILA_TRAMPA_GSTOP_Final", Gorilla, "Final", 0, fell);
    tap.Show("MUESTRA_HUECO_GORILA_TRAMPA", Hole, fell);
    // The gorilla fades from 100 to 0 and is hidden only after that; the panel waits for the
    // hiding, so it opens on a room without the gorilla.
    tap.Fade("GORILA_TRAMPA_ALPHA", Gorilla, 100, 0, 10, fell);
    tap.SoundOver("SONIDO_TRANSFORMA", "laser_transforma_transforms", fell);
    tap.Hide("OCULTA_GORILA_TRAMPA", Gorilla, "GORILA_TRAMPA_ALPHA");
    tap.Say("PANEL", "DERROTO", "OCULTA_GORILA_TRAMPA");
    tap.AddFlag("ADD_HINT_SALE_HUECO_GORILA", "HINT_SALE_HUECO_GORILA", "OCULTA_GORILA_TRAMPA");
    VictoryElsewhere(tap, "PANEL");
    tap.Show("MUESTRA_FLECHA_DERECHA_CUARTO_TRAMPA_GORILA", Exit, "PANEL");
    // Pairs with HoldStacking above. Without it, depth sorting would stay off after the victory.
    tap.ResumeStacking("VISIBILITY_ENABLED", "PANEL");
}

}  // namespace

const TextTable& SF_CuartoTrampaGorilaTasks::Texts() {
    // Built once, on the first call, and returned by reference afterwards. The key is the one the
    // victory panel passes to Say. The translations go by position: Spanish, English, Portuguese,
    // French, German, Italian, Russian, and a new text must keep that order.
    static const TextTable texts(
        Scene, {
                   {"DERROTO",
                    {"¡Derroté al gorila gigante!", "I've beaten the giant gorilla!", "Derrotei o gorila gigante!",
                     "J'ai vaincu le gorille géant !", "Ich habe den Riesengorilla besiegt!",
                     "Ho sconfitto il gorilla gigante!", "Я победил гигантскую гориллу!"}},
               });
    return texts;
}

void SF_CuartoTrampaGorilaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, Scene, Texts());
    // When Begin refuses, nothing of the room is declared: no sequence, timer or item.
    if (!room.Begin()) return;
    room.StartGame();
    // No room launches the intro.
    room.DelayItem().Dummy("DUMMY", "START");
    DeclareLastChance(room);
    DeclareThrow(room);
    DeclareDig(room);
    DeclareGoingDown(room);
    DeclareClimbingOut(room);
    DeclareTrapTimeUp(room);
    // On expiry it launches the capture sequence declared just above, whose name must match. The
    // sequences it waits out change the flags the capture reads. If time runs out during the
    // throw, the throw plays to its end and the capture then finds TIRO_FRUTA_GRANDE_GORILA set.
    TaskRef trapTimer = room.DelaySequenceNamed("TIMER_TRAMPA_GORILA")
                            .TimerCheck("TIMER_TRAMPA_GORILA", "TRAMPA_GORILA", 3, "DELAY_ATRAPA_TRAMPA_GORILA");
    // Never cut short: a throw, a dig, or going into or out of the hole.
    trapTimer.WaitsOutSequences(Seq("_TIRA_FRUTA") + ";" + Seq("_CAVA_HUECO") + ";" + Seq("_ENTRA_HUECO") + ";" +
                                Seq("_SALE_HUECO"));
    DeclareClimbTimeUp(room);
    // SALE_HUECO is also the ending of the ACTIVA_TIMER_ and DESACTIVA_TIMER_ flags. The end of
    // the skid or the missed landing sets the first, and the winning tap on the up arrow sets the
    // second.
    room.DelaySequenceNamed("TIMER_SALE_HUECO")
        .TimerCheck("TIMER_SALE_HUECO", "SALE_HUECO", 2, "DELAY_ATRAPA_SALE_HUECO");
    room.SceneItems();
    room.Character("mcVukoFennic", "VUKO_FENNIC_CUARTO_TRAMPA_GORILA");

    room.Decor("mcGorilaTrampa", Gorilla);
    room.Decor("mcFrutaEnPiso", Fruit);
    room.Decor("mcHuecoGorilaTrampa", Hole);
    // The two drop zones, each for its own item only.
    for (const auto& [clip, id, item, launches] :
         {std::tuple{"mcAuxTiraFrutaGrande", FruitZone, "FRUTA_GRANDE_INV", "_TIRA_FRUTA"},
          std::tuple{"mcAuxCavaTrampaGorila", DigZone, "PALA_INV", "_CAVA_HUECO"}})
        if (engine::Item* zone = room.Decor(clip, id))
            room.On(*zone, item).Delay("DELAY_" + std::string(launches).substr(1), Delay, Seq(launches), "START");
    // The hero arrives at the target inside the facade's left arrow, the same arrow that the throw
    // and the victory show.
    room.Exit("mcFlechaDerecha", Facade, "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");
    for (const auto& [clip, id] : {std::pair{"mcFlechaSubir", UpArrow}, std::pair{"mcFlechaBajar", DownArrow}}) {
        engine::Item* arrow = room.Add(clip, id, "W", ItemLabel::Empty());
        if (!arrow) continue;
        // They stand on the hole, where the hero walks.
        arrow->AlwaysWalkable = true;
        // Compares pointers, not text. It works because `id` was copied from UpArrow in the list
        // above; an equal string written out there would not be a reliable match.
        if (id == UpArrow) DeclareUpArrow(room, *arrow);
        else DeclareDownArrow(room, *arrow);
    }

    room.Guides({"mcAuxTiraFrutaGrande.mcDrag", "mcAuxCavaTrampaGorila.mcDrag", "mcGuiaAtrapadoGorilaTrampa",
                 "mcGuiaEntraTrampaGorila"});
    // These five start hidden and are brought in by the sequences: the fruit by the throw, the
    // hole and the down arrow by the dig, the up arrow inside the hole, and the gorilla when it
    // bursts in.
    room.HideClips({"mcGorilaTrampa", "mcFrutaEnPiso", "mcHuecoGorilaTrampa", "mcFlechaSubir", "mcFlechaBajar"});
    room.Order("RULE_GORILA_TRAMPA", {Gorilla, Exit, Hole, Fruit});
}

}  // namespace rooms
