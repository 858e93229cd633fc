/*
 * Builds a floor puzzle as chains of named tasks, where the last text argument of a step usually
 * names the task it waits for. An entry resets the puzzle. A tap on a stripe stores its number in
 * CLICKED_FRANJA and starts one shared jump sequence, which checks the distance, moves the hero,
 * appends the stripe to SOLUCION_FRANJA and then branches into the win or the loss. CURRENT_FRANJA
 * holds the stripe he stands on. The loss leaves both of these as they are and relies on the next
 * entry to set them back to 1.
 */
#include <string>

#include "engine/model/Item.h"
#include "rooms/area_d/AreaD.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_SALTOS";
const char* const kFacade = "CUARTO_FACHADA_REY_CERDO";
const char* const kDelay = "DELAY_CUARTO_SALTOS";
const char* const kIntro = "DELAY_CUARTO_SALTOS_INTRO";
const char* const kJump = "DELAY_CUARTO_SALTOS_VALIDATE_FRANJA";
const char* const kFloor = "FRANJAS_PISO";
const char* const kLeftDoor = "PUERTA_IZQUIERDA_SALTOS";
const char* const kRightDoor = "PUERTA_DERECHA_SALTOS";
const char* const kLeftArrow = "FLECHA_IZQUIERDA_CUARTO_SALTOS";
const char* const kRightArrow = "FLECHA_DERECHA_CUARTO_SALTOS";
// Used for the hero wherever he is, here and back on the facade, while kHeroItem names this room's
// own character item.
const char* const kHero = "CURRENT_CHARACTER";
const char* const kHeroItem = "VUKO_FENNIC_CUARTO_SALTOS";

// The nine stripes of the floor, left to right: each one's tap zone and number.
struct Stripe {
    const char* Clip;
    const char* Zone;
    const char* Number;
};
// Number is text because it is pasted into names: "3" gives the floor label Presionado3 and the
// guide mcGuiaFranja3. A change here must also reach the value and guide lists at the end of
// StartFriend.
const Stripe kStripes[] = {
    {"mcAuxFranjaUno", "AUX_FRANJA_UNO", "1"},       {"mcAuxFranjaDos", "AUX_FRANJA_DOS", "2"},
    {"mcAuxFranjaTres", "AUX_FRANJA_TRES", "3"},     {"mcAuxFranjaCuatro", "AUX_FRANJA_CUATRO", "4"},
    {"mcAuxFranjaCinco", "AUX_FRANJA_CINCO", "5"},   {"mcAuxFranjaSeis", "AUX_FRANJA_SEIS", "6"},
    {"mcAuxFranjaSiete", "AUX_FRANJA_SIETE", "7"},   {"mcAuxFranjaOcho", "AUX_FRANJA_OCHO", "8"},
    {"mcAuxFranjaNueve", "AUX_FRANJA_NUEVE", "9"},
};

// Joins the zone ids with semicolons and no stray separator at either end:
// AUX_FRANJA_UNO;AUX_FRANJA_DOS and so on up to AUX_FRANJA_NUEVE.
std::string StripeZones() {
    std::string zones;
    for (const Stripe& stripe : kStripes) zones += (zones.empty() ? "" : ";") + std::string(stripe.Zone);
    return zones;
}

// Every entry before the stripes are solved starts the puzzle again: the door shuts behind the
// hero on stripe 1 and only the stripes take taps; once solved an entry is a plain arrival.
void DeclareIntro(Sequence intro) {
    // Picks one of two chains by the flag the win leaves behind. Both targets are declared with an
    // empty predecessor, so it is this decision that starts them.
    intro.Decide("DECIDE_HAVE_GANO_SALTOS", {{"HAVE@GANO_SALTOS", "A_CUARTO_SALTOS"}, {"ELSE", "DUMMY"}}, "START");
    intro.ChangeScene("A_CUARTO_SALTOS", kScene, "mcFlechaIzquierda.mcTarget", "RIGHT", "");
    intro.Dummy("DUMMY", "");
    const std::string arrived = "A_CUARTO_SALTOS_FRANJA_1";
    intro.ChangeScene(arrived, kScene, "", "RIGHT", "DUMMY");
    intro.MoveTo("MUEVE_GUIA_FRANJA_1", kHero, "mcGuiaFranja1", arrived);
    intro.Expression("EXPRESION_NORMAL", "", "Normal", arrived);
    // The restriction outlasts this sequence: it is lifted by LIBERA_MOUSE in the win or
    // LIBERA_MOUSE_2 in the loss.
    intro.RestrictInput("BLOQUEA_MOUSE", InputRestriction::InventoryOnly("", StripeZones()), arrived);
    intro.Pose("FRANJAS_PISO_GSTOP_Presionado1", kFloor, "Presionado1", 0, arrived);
    intro.PlaySync("PUERTA_IZQUIERDA_SALTOS_GPLAY_Cierra", kLeftDoor, "Cierra", arrived);
    // The hero already stands on stripe 1, so the record begins with it. If he then jumps to 3,
    // the 3 is appended after that 1, and the order being judged includes the starting stripe.
    intro.SetVariable("SET_SOLUCION_FRANJA", "SOLUCION_FRANJA", "1", arrived);
    intro.SetVariable("SET_CURRENT_FRANJA", "CURRENT_FRANJA", "1", arrived);
}

// The whole safe order stepped: the stripes go out, both doors open and the parchment is spent.
void DeclareWin(Sequence& jump) {
    jump.Dummy("DUMMY", "");
    jump.AddFlag("ADD_GANO_SALTOS", "GANO_SALTOS", "DUMMY");
    // The tap zones go at once, before the floor has faded, so no further jump can be started
    // while the doors open.
    for (const Stripe& stripe : kStripes) jump.Hide(std::string("OCULTA_") + stripe.Zone, stripe.Zone, "DUMMY");
    jump.Fade("FRANJAS_PISO_ALPHA", kFloor, 100, 0, 10, "DUMMY");
    jump.Sound("SONIDO_LASER", "laser_transforma_transforms", "DUMMY");
    // Waits for the fade to end; hiding the floor together with it would cut the fade off. Both
    // doors wait for this step in turn.
    jump.Hide("OCULTA_FRANJAS_PISO", kFloor, "FRANJAS_PISO_ALPHA");
    jump.PlaySync("PUERTA_IZQUIERDA_SALTOS_GPLAY_Abre", kLeftDoor, "Abre", "OCULTA_FRANJAS_PISO");
    const std::string opened = "PUERTA_DERECHA_SALTOS_GPLAY_Abre";
    jump.PlaySync(opened, kRightDoor, "Abre", "OCULTA_FRANJAS_PISO");
    jump.Show("MUESTRA_FLECHA_IZQUIERDA", kLeftArrow, opened);
    jump.Show("MUESTRA_FLECHA_DERECHA", kRightArrow, opened);
    // Input comes back once the right door has opened, at the same point as the arrows that lead
    // out.
    jump.FreeInput("LIBERA_MOUSE", opened);
    jump.Drop("PIERDE_PERGAMINO_INV", "PERGAMINO_INV", "LIBERA_MOUSE");
    jump.AddFlag("ADD_HINT_SALTA_CORRECTO_CERDO", "HINT_SALTA_CORRECTO_CERDO", "PIERDE_PERGAMINO_INV");
}

// A stripe out of the safe order: the laser zaps the hero back to the facade's door, where he
// must come up again and start from stripe 1.
void DeclareLoss(Sequence& jump) {
    jump.Dummy("DUMMY_2", "");
    jump.Sound("SONIDO_ERROR", "error_1", "DUMMY_2");
    jump.Expression("EXPRESION_ASUSTADO", "", "Asustado", "DUMMY_2").Holds(20);
    jump.Sound("SONIDO_LASER_2", "laser_transforma_transforms", "EXPRESION_ASUSTADO");
    jump.Fade("CURRENT_CHARACTER_ALPHA_OUT", kHero, 100, 0, 10, "EXPRESION_ASUSTADO");
    jump.Hide("OCULTA_CURRENT_CHARACTER", kHero, "CURRENT_CHARACTER_ALPHA_OUT");
    // The room's own hero, hidden now, is drawn whole again for the next entry, which shows him.
    jump.Opacity("VUKO_FENNIC_CUARTO_SALTOS_ALPHA", kHeroItem, 100, "OCULTA_CURRENT_CHARACTER");
    // Floor and left door return to their resting look, so the next entry can press stripe 1 and
    // play the door's closing again.
    jump.Pose("FRANJAS_PISO_GSTOP_Normal", kFloor, "Normal", 0, "OCULTA_CURRENT_CHARACTER");
    jump.Pose("PUERTA_IZQUIERDA_SALTOS_GSTOP_Normal", kLeftDoor, "Normal", 0, "OCULTA_CURRENT_CHARACTER");
    const std::string back = "A_CUARTO_FACHADA_REY_CERDO";
    jump.ChangeScene(back, kFacade, "", "RIGHT", "OCULTA_CURRENT_CHARACTER");
    jump.Show("MUESTRA_CURRENT_CHARACTER", kHero, back);
    jump.Expression("EXPRESION_NORMAL", "", "Normal", back);
    // The guide belongs to the facade, not to this room, so the scene is passed as well.
    jump.MoveTo("MUEVE_GUIA_ABRE_PUERTA", kHero, "mcGuiaAbrePuertaFachadaReyCerdo", back, kFacade);
    // Undoes the fade to 0 made before the scene change; without it the hero would be shown on the
    // facade but stay transparent.
    jump.Fade("CURRENT_CHARACTER_ALPHA_IN", kHero, 0, 100, 10, back);
    jump.FreeInput("LIBERA_MOUSE_2", "CURRENT_CHARACTER_ALPHA_IN");
    // The verdict has to be cleared, or the first jump of the next try would still find
    // PERDIO_FRANJAS set and lose at once.
    jump.DropFlag("DROP_PERDIO_FRANJAS", "PERDIO_FRANJAS", "LIBERA_MOUSE_2");
    jump.DeleteVariable("DELETE_CLICKED_FRANJA", "CLICKED_FRANJA", "LIBERA_MOUSE_2");
}

// One tapped stripe: refused when it is the hero's own or too far; else the hero jumps onto it,
// it joins the stripes stepped so far and the order is judged.
void DeclareJump(Sequence jump) {
    jump.Launcher("LUNCHER", "START");
    // This call and the decision below follow the same task, and the decision reads
    // FRANJA_DIFF_ABS, so the call has to stay declared first.
    jump.CallFunction("GET_DIFF_FRANJA", "GetDiffFranja", "LUNCHER");
    // The hero's own stripe ends the sequence without a word. From stripe 2, a tap on 5 is 3 away
    // and goes ahead, while a tap on 6 is 4 away and gets the panel.
    jump.Decide("DECIDE_FRANJA",
                {{"DYNVAR@CURRENT_FRANJA=<CLICKED_FRANJA>", NoTask},
                 {"DYNVAR@FRANJA_DIFF_ABS>3", "PANEL"},
                 {"ELSE", "DUMMY_SALTO"}},
                "LUNCHER");
    jump.Say("PANEL", "MUY_LEJOS", "");

    jump.Dummy("DUMMY_SALTO", "");
    jump.Decide("DECIDE_AVANZA", {{"DYNVAR@FRANJA_DIFF>0", "ORIENTA_RIGHT"}, {"ELSE", "ORIENTA_LEFT"}}, "DUMMY_SALTO");
    jump.Face("ORIENTA_RIGHT", "RIGHT", "");
    jump.Face("ORIENTA_LEFT", "LEFT", "");
    const std::string jumped = "CURRENT_CHARACTER_GPLAY_SaltaFranja";
    // The distance picks the animation and the sign only the facing: going from 2 to 5 and from 5
    // to 2 both play SaltaFranja3, the first to the right and the second to the left.
    jump.PlaySync(jumped, kHero, "SaltaFranja<FRANJA_DIFF_ABS>", "DUMMY_SALTO");

    jump.Decide("DECIDE_POSICION", {{"DYNVAR@FRANJA_DIFF>0", "ORIENTA_RIGHT_2"}, {"ELSE", "ORIENTA_LEFT_2"}}, jumped);
    jump.Face("ORIENTA_RIGHT_2", "RIGHT", "");
    jump.Face("ORIENTA_LEFT_2", "LEFT", "");
    jump.MoveTo("MUEVE_GUIA_FRANJA", kHero, "mcGuiaFranja<CLICKED_FRANJA>", jumped);

    // Updated after the move, since the distance for this jump was measured from the old value.
    // The next tap measures from here.
    jump.SetVariable("SET_CURRENT_FRANJA", "CURRENT_FRANJA", "<CLICKED_FRANJA>", "MUEVE_GUIA_FRANJA");
    const std::string pressed = "FRANJAS_PISO_GSTOP_Presionado";
    jump.Pose(pressed, kFloor, "Presionado<CLICKED_FRANJA>", 10, "SET_CURRENT_FRANJA");
    jump.AppendToVariable("CONCAT_SOLUCION_FRANJA", "SOLUCION_FRANJA", "<CLICKED_FRANJA>", pressed);

    // Judges the record with the new stripe already in it, and must stay ahead of the decision
    // below, which reads the flags of the verdict.
    jump.CallFunction("VALIDA_SOLUCION_FRANJA", "ValidaSolucionFranja", "CONCAT_SOLUCION_FRANJA");
    // With neither flag set the order is still open: the sequence ends and the hero waits on his
    // stripe for the next tap.
    jump.Decide("DECIDE_HAVE_GANO_FRANJA",
                {{"HAVE@GANO_FRANJAS", "DUMMY"}, {"HAVE@PERDIO_FRANJAS", "DUMMY_2"}, {"ELSE", NoTask}},
                "CONCAT_SOLUCION_FRANJA");
    DeclareWin(jump);
    DeclareLoss(jump);
}

}  // namespace

const TextTable& SF_CuartoSaltosTasks::Texts() {
    // Each entry gives its texts in a fixed order: Spanish, English, Portuguese, French, German,
    // Italian, Russian.
    static const TextTable texts(kScene, {
        {"MUY_LEJOS", {"Esa franja está demasiado lejos para saltar.", "That stripe is too far to jump to.",
                       "Essa faixa está longe demais para saltar.", "Cette bande est trop loin pour sauter.",
                       "Dieser Streifen ist zu weit weg zum Springen.", "Quella striscia è troppo lontana per saltare.",
                       "До этой полосы слишком далеко прыгать."}},
    });
    return texts;
}

void SF_CuartoSaltosTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Begin()) return;
    // A game begun here starts the puzzle as an entry from the facade does.
    Sequence start = room.StartGame(false);
    // The floor's clip has no inventory look, so the floor stays where it is.
    start.Gain("GANA_FRANJAS_PISO", kFloor, "DUMMY");
    start.ShowHintButton("HINT_BUTTON_SHOW", "DUMMY");
    start.Delay("DELAY_INTRO", kDelay, kIntro, "DUMMY");
    DeclareIntro(room.DelayItem());
    DeclareJump(room.DelaySequenceNamed(kJump));
    room.SceneItems();
    room.Character("mcVukoFennic", kHeroItem);

    room.Decor("mcPuertaIzquierdaSaltos", kLeftDoor);
    room.Decor("mcPuertaDerechaSaltos", kRightDoor);
    room.NeedLabel(kLeftDoor, "Normal");
    room.Decor("mcFranjasPiso", kFloor);
    room.NeedLabel(kFloor, "Normal");
    // The jump builds this label at run time from CLICKED_FRANJA, so all nine, Presionado1 to
    // Presionado9, are named here.
    for (const Stripe& stripe : kStripes) room.NeedLabel(kFloor, std::string("Presionado") + stripe.Number);
    for (const Stripe& stripe : kStripes) {
        Sequence tap = room.OnTap(*room.Add(stripe.Clip, stripe.Zone, "W", ItemLabel::Empty()));
        tap.Dummy("DUMMY", "START");
        // The stripe's number is the one thing that differs between the nine taps; the jump
        // sequence they share reads it from this variable.
        tap.SetVariable("SET_CLICKED_FRANJA", "CLICKED_FRANJA", stripe.Number, "DUMMY");
        tap.Delay("VALIDA_FRANJA", kDelay, kJump, "DUMMY");
    }

    room.Exit("mcFlechaIzquierda", kFacade, "mcFlechaArriba.mcTarget", "LEFT", "FRONT");
    Sequence right = room.OnTap(*room.Add("mcFlechaDerecha", kRightArrow, "W", ItemLabel::Empty()));
    right.WalkToTarget("CAMINAR_FLECHA_DERECHA", "RIGHT", "START");
    // Passes control to the intro of the next room's own delay item once the walk is over.
    right.Delay("DELAY_CUARTO_REY_CERDO_INTRO", "DELAY_CUARTO_REY_CERDO", "DELAY_CUARTO_REY_CERDO_INTRO",
                "CAMINAR_FLECHA_DERECHA");

    room.VariableTakes("CLICKED_FRANJA", {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    // Only these distances reach the SaltaFranja name: 0 and anything above 3 are turned away by
    // DECIDE_FRANJA.
    room.VariableTakes("FRANJA_DIFF_ABS", {"1", "2", "3"});
    room.Order("RULE_FRANJAS_PISO", {kRightArrow, kLeftArrow, kLeftDoor, kRightDoor, kFloor});
    room.Guides({"mcGuiaFranja1", "mcGuiaFranja2", "mcGuiaFranja3", "mcGuiaFranja4", "mcGuiaFranja5",
                 "mcGuiaFranja6", "mcGuiaFranja7", "mcGuiaFranja8", "mcGuiaFranja9", "mcGuiaInicioSaltos",
                 "mcFondoSaltos"});
    // The arrows start hidden and are shown by the win, so there is no way out by them while the
    // puzzle is open.
    room.HideClips({"mcFlechaIzquierda", "mcFlechaDerecha"});
}

}  // namespace rooms
