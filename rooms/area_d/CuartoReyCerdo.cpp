/*
 * Builds the king pig's hall as a set of named step sequences, in which each step names the one it
 * follows and flags carry state between them. StartFriend creates the items first, then fills in
 * the story: intro, two timed windows of the fight, win or loss, and the reset after a loss. The
 * player's taps and drops run in sequences of their own and reach the fight through flags, which
 * the windows read when their time is up. After the win a second part opens, where a pair of side
 * flags decides where the hero may walk, reach and cross.
 */
#include <string>
#include <utility>

#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "rooms/area_d/AreaD.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const Scene = "CUARTO_REY_CERDO";
// Base name of the room's delayed sequences. Seq appends a suffix such as "_PIERDE", and
// StartFriend passes the same suffixes to DelaySequence, so a renamed suffix has to change in both
// places.
const char* const Delay = "DELAY_CUARTO_REY_CERDO";
const char* const Hero = "CURRENT_CHARACTER";
const char* const King = "REY_CERDO";
const char* const Hands = "MANOS_REY";
const char* const Button = "BOTON_REY";
const char* const Door = "PUERTA_REY";
const char* const Platform = "PLATAFORMA_REY";
const char* const Lever = "PALANCA_REY";
const char* const Pipe = "TUBO_REY";
const char* const Rope = "SOGA_REY";
// The nest in the room. The eggs the hero carries are a separate item, "HUEVOS_PAJAROS_INV", while
// this same string also serves as the key of their text.
const char* const Eggs = "HUEVOS_PAJAROS";
// The tie, magnet and banana zones belong to the fight: FightZones shows and hides them together.
// The rope and eggs zones appear after the win, and the climbing zone once the rope is up.
const char* const TieZone = "AUX_AMARRA_MANOS";
const char* const MagnetZone = "AUX_PONE_IMAN_REY";
const char* const BananaZone = "AUX_TIRA_PLATANO";
const char* const RopeZone = "AUX_PONE_SOGA_REY";
const char* const EggsZone = "AUX_AGARRA_HUEVOS";
const char* const ClimbZone = "AUX_SUBE_SOGA_REY";
const char* const Exit = "FLECHA_IZQUIERDA_CUARTO_REY_CERDO";
// Up is on show while the hero stands on the left platform and the rope hangs, down while he
// stands on the right. Crossing swaps them.
const char* const UpArrow = "FLECHA_SUBIR_CUARTO_REY_CERDO";
const char* const DownArrow = "FLECHA_BAJAR_CUARTO_REY_CERDO";
// Where the hero stands. The intro sets the left flag, and Crossing drops one as it adds the
// other, so the two are not held together once a crossing has begun. Floor, eggs, far things and
// exit all test them.
const char* const OnLeft = "EN_LADO_IZQUIERDA_REY";
const char* const OnRight = "EN_LADO_DERECHA_REY";
const char* const Jumps = "CUARTO_SALTOS";

// Seq("_PIERDE") gives "DELAY_CUARTO_REY_CERDO_PIERDE".
std::string Seq(const char* suffix) { return std::string(Delay) + suffix; }
// Played("PUERTA_REY", "Cierra") gives "PUERTA_REY_GPLAY_Cierra". Later steps use this name to
// wait for the clip, as the intro does for the door.
std::string Played(const std::string& item, const std::string& label) { return item + "_GPLAY_" + label; }
// The flag of loss n, from 1 to 3. DeclareReset also spells this prefix out as a literal for the
// lose screens, so both must stay the same.
std::string Loss(int n) { return "PIERDE_REY_ZARODOD_" + std::to_string(n); }

// Plays `label` on `item` under its usual name plus `tag`; returns the name.
std::string Plays(Sequence& seq, const std::string& item, const std::string& label, const std::string& previous,
                  const std::string& tag = "") {
    // The tag keeps names apart when one sequence plays the same label twice: the king's
    // "TiraControl" runs plain in the third loss and with "_GANA" in the win.
    const std::string name = Played(item, label) + tag;
    seq.PlaySync(name, item, label, previous);
    return name;
}

// The three zones of the fight, shown or hidden side by side.
void FightZones(Sequence& seq, bool shown, const std::string& tag, const std::string& previous) {
    // All three steps hang from the same previous step, so none waits for another. The tag is
    // empty in the intro and "_1", "_2" or "_3" in a loss, which keeps the hide steps of one
    // sequence distinct.
    for (const char* zone : {TieZone, MagnetZone, BananaZone}) {
        if (shown)
            seq.Show("MUESTRA_" + std::string(zone) + tag, zone, previous);
        else
            seq.Hide("OCULTA_" + std::string(zone) + tag, zone, previous);
    }
}

// A loss begins: its flag, the fight's zones gone, the hero scared to `sound`. Steps end in "_" + n.
void LossBegins(Sequence& w, int n, const std::string& sound) {
    // With n = 3 the steps are "PIERDE_3", "ADD_PIERDE_REY_ZARODOD_3" and so on. "PIERDE_3"
    // follows no step because a Decide branch leads to it. Loss 2 does not come through here,
    // since its scare must wait for the knot.
    const std::string tag = "_" + std::to_string(n);
    w.Dummy("PIERDE" + tag, "");
    w.AddFlag("ADD_" + Loss(n), Loss(n), "PIERDE" + tag);
    FightZones(w, false, tag, "PIERDE" + tag);
    w.Expression("EXPRESION_ASUSTADO" + tag, Hero, "Asustado", "PIERDE" + tag);
    w.SoundOver("SONIDO" + tag, sound, "PIERDE" + tag);
}

// "STARTGAME": the banana, the rope and the magnet, and the fight.
void DeclareStart(RoomKit& room) {
    Sequence start = room.StartGame();
    start.Delay("DELAY_INTRO", Delay, Seq("_INTRO"), "DUMMY");
    // Each item answers one drop zone: the banana DeclareBanana, the rope DeclareRopeThrow, the
    // magnet DeclareMagnet. Those sequences take the item away again once the drop is accepted.
    start.Gains({"PLATANO_INV", "SOGA_REY_INV", "IMAN_INV"}, "DUMMY");
}

// The arrival: a plain one once the king is beaten; before that the door shuts behind the hero and
// the first window opens.
void DeclareIntro(Sequence intro) {
    // DERROTO_REY_CERDO is set at the start of the win, and from then on an arrival skips the
    // whole fight.
    intro.Decide("DECIDE_HAVE_DERROTO_REY_CERDO",
                 {{"HAVE@DERROTO_REY_CERDO", "A_CUARTO_REY_CERDO_DERROTO"}, {"ELSE", "LUNCHER"}}, "START");
    // No side flag is set on this branch. The exit works from the left platform alone and leaves
    // the left flag in place, so it still holds when the hero returns.
    intro.ChangeScene("A_CUARTO_REY_CERDO_DERROTO", Scene, "mcFlechaIzquierda.mcTarget", "RIGHT", "");

    intro.Launcher("LUNCHER");
    // Needed before any floor tap or crossing, as both do nothing without a side flag. The reset
    // drops it and this step puts it back on the next fight.
    intro.AddFlag("ADD_EN_LADO_IZQUIERDA_REY", OnLeft, "LUNCHER");
    // The change comes first, so the move puts this room's hero on this room's guide.
    intro.ChangeScene("A_CUARTO_REY_CERDO", Scene, "", "RIGHT", "LUNCHER");
    intro.MoveTo("MUEVE_ENTRA_REY_CERDO", Hero, "mcGuiaEntraReyCerdo", "LUNCHER");
    intro.SoundOver("SONIDO_SORPRESA", "cartoon_sorprende_sorpresa_surprise", "LUNCHER");
    intro.Expression("EXPRESION_ASUSTADO", Hero, "Asustado", "LUNCHER").Holds(20);

    const std::string pressed = Plays(intro, King, "AprietaBoton", "EXPRESION_ASUSTADO");
    // Button and king both leave the pressing clip here, but the button stays down until the king
    // is back in his normal pose. The pause and the closing door wait for the king too.
    intro.Pose("BOTON_REY_GSTOP_Apretado", Button, "Apretado", 0, pressed);
    intro.Pose("REY_CERDO_GSTOP_Normal", King, "Normal", 10, pressed);
    intro.Pose("BOTON_REY_GSTOP_Normal", Button, "Normal", 0, "REY_CERDO_GSTOP_Normal");
    intro.Dummy("PAUSA", "REY_CERDO_GSTOP_Normal", 10);
    intro.PlaySync(Played(Door, "Cierra"), Door, "Cierra", "PAUSA").Holds(10);

    const std::string shut = Played(Door, "Cierra");
    FightZones(intro, true, "", shut);
    // Marks the first window as running; the banana's drop tests it. It stays set through the
    // second window and is cleared by the reset.
    intro.AddFlag("ADD_ACTIVO_FLUJO_LIBRE_REY_CERDO_1", "ACTIVO_FLUJO_LIBRE_REY_CERDO_1", shut);
    // Hands over to the sequence DeclareFirstWindow fills. It hangs from the closed door like the
    // zones above, so the threat cannot begin before the door has shut.
    intro.FreeFlowStart("FREE_FLOW_PANEL_INICIO", Delay, Seq("_PANEL_INICIO"), shut);
}

// The king works his control and his hands take the hero (`grab`, then `grab` + "2"); he gloats,
// and the reset follows. Steps are named with `tag`.
void Captured(Sequence& seq, const std::string& grab, const std::string& tag, const std::string& previous) {
    // With grab "AgarraVuko" the hands play "AgarraVuko" and then "AgarraVuko2". The tag ends
    // every step name because the first window declares this chain twice, for losses 1 and 2.
    seq.Dummy("PAUSA" + tag, previous, 10);
    const std::string control = Plays(seq, King, "AprietaControl", "PAUSA" + tag, tag);
    const std::string control2 = Plays(seq, King, "AprietaControl2", control, tag);
    seq.Pose("REY_CERDO_GSTOP_Normal" + tag, King, "Normal", 0, control2);
    seq.Dummy("PAUSA_2" + tag, control2, 10);
    const std::string grabs = Plays(seq, Hands, grab, "PAUSA_2" + tag, tag);
    // The hero goes once the first grab clip has ended and stays hidden to the end of this
    // sequence. DeclareReset is what shows him again.
    seq.Hide("OCULTA_CURRENT_CHARACTER" + tag, Hero, grabs);
    const std::string holds = Plays(seq, Hands, grab + "2", grabs, tag);
    seq.Say("PANEL_PRISIONERO" + tag, "PRISIONERO", holds, King);
    // Starts the sequence DeclareReset fills. The loss flag must be set by now, since the reset
    // does nothing without one.
    seq.Delay("DELAY_PIERDE" + tag, Delay, Seq("_PIERDE"), "PANEL_PRISIONERO" + tag);
}

// While the king threatens, only the hands can be tapped and only the magnet and the banana dropped;
// what was started by then decides.
void DeclareFirstWindow(Sequence w) {
    w.Launcher("LUNCHER", "START");
    w.RestrictInput("MOUSE_DISABLED",
                    InputRestriction::InventoryOnly(std::string(MagnetZone) + ";" + BananaZone, TieZone), "LUNCHER");
    // This panel is the window's clock: the lock and the decision below both follow it. If it
    // could be skipped, the player would cut short his own time to act.
    w.Say("PANEL_AMENAZA", "AMENAZA", "LUNCHER", King).NotSkippable();

    w.RestrictInput("MOUSE_DISABLED_2", InputRestriction::AllLocked(), "PANEL_AMENAZA");
    // The magnet's case has to come before the tie's. The magnet is accepted on tied hands alone,
    // so a player who did both holds both flags, and the other order would send him to loss 2. The
    // EMPEZO flags are tested, not the TERMINO ones, so an action begun just before the panel
    // closed still counts.
    w.Decide("DECIDE_EMPEZO",
             {{"HAVE@EMPEZO_PUSO_IMAN_REY", "ESPERA_TERMINO_PUSO_IMAN_REY"},
              {"HAVE@EMPEZO_AMARRO_MANOS_REY", "PIERDE_2"},
              {"ELSE", "PIERDE_1"}},
             "PANEL_AMENAZA");

    // Nothing done in time.
    LossBegins(w, 1, "psicosis_normal");
    // Loss 1 finds the hands free, so they grab with the plain clip. Loss 2 below passes
    // "AgarraVukoAmarrado" for the tied ones.
    Captured(w, "AgarraVuko", "_1", "PIERDE_1");

    // The magnet is going on: once it is on, the second window.
    w.WaitForFlag("ESPERA_TERMINO_PUSO_IMAN_REY", "TERMINO_PUSO_IMAN_REY", 1000, "");
    // Starts the sequence DeclareSecondWindow fills. It waits for TERMINO_PUSO_IMAN_REY, which
    // WorksOnTheHands sets when the hands are at rest, so the second window's clip on the same
    // hands does not run into the magnet's.
    w.FreeFlowStart("FREE_FLOW_TIRA_CONTROL", Delay, Seq("_TIRA_CONTROL"), "ESPERA_TERMINO_PUSO_IMAN_REY");
    w.AddFlag("ADD_ACTIVO_FLUJO_LIBRE_REY_CERDO_2", "ACTIVO_FLUJO_LIBRE_REY_CERDO_2", "ESPERA_TERMINO_PUSO_IMAN_REY");

    // The hands tied but no magnet: the king waits for the knot, then his tied hands still do.
    w.Dummy("PIERDE_2", "");
    // The zones go and the loss flag is set at once, while the knot may still be playing. What is
    // seen and heard of the loss hangs from the wait below.
    FightZones(w, false, "_2", "PIERDE_2");
    w.AddFlag("ADD_" + Loss(2), Loss(2), "PIERDE_2");
    // Lets the tying clip end and the hero be shown again before Captured plays the hands and
    // hides him. Without the wait, two sequences would drive the hands and the hero at the same
    // time.
    w.WaitForFlag("ESPERA_TERMINO_AMARRO_MANOS_REY", "TERMINO_AMARRO_MANOS_REY", 1000, "PIERDE_2");
    const char* const tied = "ESPERA_TERMINO_AMARRO_MANOS_REY";
    w.SoundOver("SONIDO_SORPRESA_2", "cartoon_sorprende_sorpresa_surprise", tied);
    w.SoundOver("SONIDO_PSICOSIS_2", "psicosis_normal", tied);
    w.Expression("EXPRESION_ASUSTADO_2", Hero, "Asustado", tied);
    Captured(w, "AgarraVukoAmarrado", "_2", "EXPRESION_ASUSTADO_2");
}

// The magnet holds the hands while the king works his control; only the banana can still go down.
void DeclareSecondWindow(Sequence w) {
    w.Launcher("LUNCHER", "START");
    // The first window ended with all input locked. That lock is lifted here before the narrower
    // one, which lets the banana through, is set.
    w.FreeInput("MOUSE_ENABLED", "LUNCHER");
    w.RestrictInput("MOUSE_DISABLED", InputRestriction::InventoryOnly(BananaZone), "MOUSE_ENABLED");
    const std::string control = Plays(w, King, "AprietaControl", "MOUSE_DISABLED");
    const std::string control2 = Plays(w, King, "AprietaControl2", control);
    // The hands start when the king's first clip ends, so this clip runs beside "AprietaControl2".
    const std::string held = Plays(w, Hands, "PoneIman2", control);
    // The window closes when both the king's second clip and the hands' clip are over, whichever
    // is longer. AlsoAfter adds the second condition, as a step is declared with one previous
    // step.
    w.RestrictInput("MOUSE_DISABLED_2", InputRestriction::AllLocked(), control2).Holds(10);
    w.Declared("MOUSE_DISABLED_2").AlsoAfter(held);
    // The flag is set the moment the banana's drop is accepted, so one dropped late in the first
    // window, after the magnet, wins here as well.
    w.Decide("DECIDE_HAVE_TIRO_PLATANO_REY", {{"HAVE@TIRO_PLATANO_REY", "GANA"}, {"ELSE", "PIERDE_3"}},
             "MOUSE_DISABLED_2");

    // No banana: the king's second plan, the platform taken from under the hero.
    LossBegins(w, 3, "cartoon_sorprende_sorpresa_surprise");
    // No tag here: the win branch below plays the same two labels with "_GANA", and the two sets
    // of names must differ.
    const std::string thrown = Plays(w, King, "TiraControl", "PIERDE_3");
    const std::string thrown2 = Plays(w, King, "TiraControl2", thrown);
    w.Declared(thrown2).Holds(10);
    const std::string jumps = Plays(w, King, "Salta", thrown2);
    w.Say("PANEL_SEGUNDO_PLAN", "SEGUNDO_PLAN", jumps, King).MovedBy(-80, 30);
    // The lever disappears as the king's pulling clip starts, both following the panel. It stays
    // hidden, with the platform drawn in, until the reset's branch for loss 3 restores them.
    w.Hide("OCULTA_PALANCA_REY", Lever, "PANEL_SEGUNDO_PLAN");
    const std::string pulls = Plays(w, King, "JalaPalanca", "PANEL_SEGUNDO_PLAN");
    const std::string gone = Plays(w, Platform, "Mete", pulls);
    const std::string falls = Plays(w, Hero, "CaeVacio", gone);
    w.Say("PANEL_DESAFIAN", "DESAFIAN", falls, King).MovedBy(-80, 30);
    w.Delay("DELAY_PIERDE", Delay, Seq("_PIERDE"), "PANEL_DESAFIAN");

    // The banana lies in the king's way.
    w.Dummy("GANA", "");
    // Set at the very start of the win, before any clip. The fight's zones need no hiding on this
    // branch, because each accepted action has already hidden its own.
    w.AddFlag("ADD_DERROTO_REY_CERDO", "DERROTO_REY_CERDO", "GANA");
    const std::string angry = Plays(w, King, "TiraControl", "GANA", "_GANA");
    const std::string angry2 = Plays(w, King, "TiraControl2", angry, "_GANA");
    // The hero throws the peel while the king plays "TiraControl2", since both follow the king's
    // first clip.
    const std::string peel = Plays(w, Hero, "TiraCascaraPlatano", angry);
    Plays(w, Hero, "TiraCascaraPlatano2", peel);
    // The slip waits for the king's second clip and for the peel's first one, so the king cannot
    // slip before the peel is thrown. "TiraCascaraPlatano2" may still be playing, as nothing waits
    // for it.
    const std::string slips = Plays(w, King, "SaltaPlatano", angry2);
    w.Declared(slips).AlsoAfter(peel);
    const std::string slips2 = Plays(w, King, "SaltaPlatano2", slips);
    const std::string falls2 = Plays(w, King, "Desaparece", slips2);
    // The hands fade while the king plays "Desaparece", and are hidden when the fade has ended.
    w.Fade("MANOS_REY_ALPHA", Hands, 100, 0, 10, slips2);
    w.Hide("OCULTA_MANOS_REY", Hands, "MANOS_REY_ALPHA");
    w.Pose("REY_CERDO_GSTOP_Derrotado", King, "Derrotado", 10, falls2);
    w.Face("ORIENTA_RIGHT", "RIGHT", "REY_CERDO_GSTOP_Derrotado");
    w.Say("PANEL_VICTORIA", "VICTORIA", "REY_CERDO_GSTOP_Derrotado");
    // Input has been locked since the window closed, so the player gets control back after the
    // victory line. The rope zone, the eggs zone, the open door and the exit all follow this step
    // and cannot be used earlier.
    w.FreeInput("MOUSE_ENABLED_2", "PANEL_VICTORIA");
    w.Show("MUESTRA_AUX_PONE_SOGA_REY", RopeZone, "MOUSE_ENABLED_2");
    w.Show("MUESTRA_AUX_AGARRA_HUEVOS", EggsZone, "MOUSE_ENABLED_2");
    Plays(w, Door, "Abre", "MOUSE_ENABLED_2");
    w.Show("MUESTRA_FLECHA_IZQUIERDA", Exit, "MOUSE_ENABLED_2");
}

// The hero at work on the hands: hidden while their clip plays `stretch` with him in it, then back,
// the hands left at `rest`; `done` and the hint `hint` follow.
void WorksOnTheHands(Sequence& seq, const std::string& stretch, const std::string& rest, const std::string& done,
                     const std::string& hint, const std::string& previous) {
    // The hero and the hands' clip must not both show him, so he is hidden as the clip starts and
    // shown when it ends.
    seq.Hide("OCULTA_CURRENT_CHARACTER", Hero, previous);
    const std::string plays = Plays(seq, Hands, stretch, previous);
    seq.Show("MUESTRA_CURRENT_CHARACTER", Hero, plays);
    const std::string rests = "MANOS_REY_GSTOP_" + rest;
    seq.Pose(rests, Hands, rest, 0, plays);
    // Set last but for the hint, once the hands are in their resting pose. The first window waits
    // on these flags before it plays the hands again, so setting them earlier would let two clips
    // collide.
    seq.AddFlag("ADD_" + done, done, rests);
    seq.AddFlag("ADD_" + hint, hint, "ADD_" + done);
}

// The hands tapped: the hero ties them.
void DeclareTie(RoomKit& room, engine::Item& zone) {
    Sequence tie = room.OnTap(zone);
    tie.Launcher("LUNCHER", "START");
    // EMPEZO_AMARRO_MANOS_REY is what the first window reads to tell loss 2 from loss 1.
    // AMARRO_MANOS_REY, which the magnet asks for, is also set at the launch and does not wait for
    // the knot to end.
    tie.AddFlag("ADD_EMPEZO_AMARRO_MANOS_REY", "EMPEZO_AMARRO_MANOS_REY", "LUNCHER");
    // Hidden at once, so a second tap cannot start the knot again.
    tie.Hide("OCULTA_AUX_AMARRA_MANOS", TieZone, "LUNCHER");
    tie.AddFlag("ADD_AMARRO_MANOS_REY", "AMARRO_MANOS_REY", "LUNCHER");
    tie.Expression("EXPRESION_NORMAL", Hero, "Normal", "LUNCHER");
    WorksOnTheHands(tie, "AmarraManos", "AmarraManos2", "TERMINO_AMARRO_MANOS_REY", "HINT_AMARRA_MANOS_CERDO", "LUNCHER");
}

// The magnet on the tied hands.
void DeclareMagnet(RoomKit& room, engine::Item& zone) {
    Sequence put = room.On(zone, "IMAN_INV");
    // On untied hands the hero just remarks on it: the flags, the hidden zone and the loss of the
    // magnet all hang from "LUNCHER", so the player keeps the magnet and can try again.
    put.Decide("DECIDE_HAVE_AMARRO_MANOS_REY", {{"HAVE@AMARRO_MANOS_REY", "LUNCHER"}, {"ELSE", "PANEL"}}, "START");
    put.Say("PANEL", "NO_AYUDA", "");
    put.Launcher("LUNCHER");
    // The first window goes on to the second when it finds this flag. The matching TERMINO flag
    // comes from WorksOnTheHands.
    put.AddFlag("ADD_EMPEZO_PUSO_IMAN_REY", "EMPEZO_PUSO_IMAN_REY", "LUNCHER");
    put.AddFlag("ADD_PUSO_IMAN_REY", "PUSO_IMAN_REY", "LUNCHER");
    put.Hide("OCULTA_AUX_PONE_IMAN_REY", MagnetZone, "LUNCHER");
    put.Drop("PIERDE_IMAN_INV", "IMAN_INV", "LUNCHER");
    WorksOnTheHands(put, "PoneIman", "PoneIman3", "TERMINO_PUSO_IMAN_REY", "HINT_PONE_IMAN_CERDO", "LUNCHER");
}

// The banana, accepted once the magnet is on; the throw itself is the second window's win.
void DeclareBanana(RoomKit& room, engine::Item& zone) {
    Sequence peel = room.On(zone, "PLATANO_INV");
    // The two accepting cases pair the magnet with the flag of either window, so the banana may go
    // down in both. Before the magnet the hero refuses and keeps it.
    peel.Decide("DECIDE_HAVE_PUSO_IMAN_REY",
                {{"HAVE@PUSO_IMAN_REY;HAVE@ACTIVO_FLUJO_LIBRE_REY_CERDO_2", "LUNCHER"},
                 {"HAVE@PUSO_IMAN_REY;HAVE@ACTIVO_FLUJO_LIBRE_REY_CERDO_1", "LUNCHER"},
                 {"ELSE", "PANEL"}},
                "START");
    peel.Say("PANEL", "SE_DARIA_CUENTA", "");
    peel.Launcher("LUNCHER");
    // Nothing is played here. The second window reads this flag when it closes and then plays the
    // throw as part of the win.
    peel.AddFlag("ADD_TIRO_PLATANO_REY", "TIRO_PLATANO_REY", "LUNCHER");
    peel.Hide("OCULTA_AUX_TIRA_PLATANO", BananaZone, "LUNCHER");
    peel.Drop("PIERDE_PLATANO_INV", "PLATANO_INV", "LUNCHER");
    peel.AddFlag("ADD_HINT_TIRA_PLATANO_CERDO", "HINT_TIRA_PLATANO_CERDO", "PIERDE_PLATANO_INV");
}

// After a loss: the lose screen, the hall as it was, and the hero back in the jumps room.
void DeclareReset(Sequence r) {
    // Without a loss flag the whole reset does nothing. A further loss would need its case here,
    // in "DECIDE_RESTAURA", in the count of 3 given to the lose screens and in the list of dropped
    // flags.
    r.Decide(
        "DECIDE_PIERDE",
        {{"HAVE@" + Loss(1), "DUMMY"}, {"HAVE@" + Loss(2), "DUMMY"}, {"HAVE@" + Loss(3), "DUMMY"}, {"ELSE", NoTask}},
        "START");
    r.Dummy("DUMMY", "");
    r.Dummy("REINICIA_JUEGO", "DUMMY", 20);
    r.LoseScreensByFlag("DECIDE_PERDISTE", "PIERDE_REY_ZARODOD_", "ReyCerdo", 3, "SCREEN_PERDISTE_", "REACTIVA_SONIDO",
                        "REINICIA_JUEGO");
    // Reads the loss flags that "DROP_FLAGS_PELEA" clears. Both follow "REINICIA_JUEGO", and this
    // one is declared first.
    r.Decide("DECIDE_RESTAURA",
             {{"HAVE@" + Loss(1), "RESTAURA"},
              {"HAVE@" + Loss(2), "RESTAURA"},
              {"HAVE@" + Loss(3), "RESTAURA"},
              {"ELSE", NoTask}},
             "REINICIA_JUEGO");
    r.Expression("EXPRESION_NORMAL", Hero, "Normal", "REINICIA_JUEGO");
    r.FreeInput("MOUSE_ENABLED", "REINICIA_JUEGO");
    // Every flag the fight may have set before a loss. If one were left, the next fight would
    // start with it: a stale EMPEZO_PUSO_IMAN_REY would take the first window straight to the
    // magnet's branch. TIRO_PLATANO_REY is not listed because no loss can be reached with it set.
    r.DropFlag("DROP_FLAGS_PELEA",
               "ACTIVO_FLUJO_LIBRE_REY_CERDO_1;ACTIVO_FLUJO_LIBRE_REY_CERDO_2;AMARRO_MANOS_REY;PUSO_IMAN_REY;"
               "EMPEZO_AMARRO_MANOS_REY;TERMINO_AMARRO_MANOS_REY;EMPEZO_PUSO_IMAN_REY;TERMINO_PUSO_IMAN_REY;" +
                   Loss(1) + ";" + Loss(2) + ";" + Loss(3),
               "REINICIA_JUEGO");

    r.Launcher("RESTAURA");
    // What any loss may have left in another pose. The lever and the platform are touched by loss
    // 3 alone and are restored in its own branch below.
    for (const char* item : {Hands, King, Button, Door})
        r.Pose(std::string(item) + "_GSTOP_Normal", item, "Normal", 0, "RESTAURA");
    // Losses 1 and 2 end with the hero hidden by Captured.
    r.Show("MUESTRA_CURRENT_CHARACTER", Hero, "RESTAURA");
    // The change comes first, so the move puts the jumps room's hero on that room's guide.
    r.ChangeScene("A_CUARTO_SALTOS", Jumps, "", "RIGHT", "RESTAURA");
    r.MoveTo("MUEVE_INICIO_SALTOS", Hero, "mcGuiaInicioSaltos", "RESTAURA", Jumps);
    // The hero is no longer in the hall. The intro adds the flag again when the fight starts over.
    r.DropFlag("DROP_EN_LADO_IZQUIERDA_REY", OnLeft, "RESTAURA");
    // Loss 3 is the one reached after the magnet was used up, so it alone gives the magnet back.
    // The banana needs no return: being thrown, it would have won.
    r.Decide("DECIDE_HAVE_" + Loss(3), {{"HAVE@" + Loss(3), "RESTAURA_3"}, {"ELSE", NoTask}}, "RESTAURA");
    r.Launcher("RESTAURA_3");
    r.Show("MUESTRA_PALANCA_REY", Lever, "RESTAURA_3");
    r.Pose("PLATAFORMA_REY_GSTOP_Normal", Platform, "Normal", 0, "RESTAURA_3");
    r.Gain("GANA_IMAN_INV", "IMAN_INV", "RESTAURA_3");
}

// The rope thrown across the gap and tied to the lever: the way to the far platform.
void DeclareRopeThrow(RoomKit& room, engine::Item& zone) {
    Sequence th = room.On(zone, "SOGA_REY_INV");
    th.Dummy("DUMMY", "START");
    th.AddFlag("ADD_PUSO_SOGA_REY", "PUSO_SOGA_REY", "DUMMY");
    // Zone and rope go at the start, so the throw cannot be repeated. No side is tested, because
    // until the rope hangs the hero has no way off the left platform.
    th.Hide("OCULTA_AUX_PONE_SOGA_REY", RopeZone, "DUMMY");
    th.Drop("PIERDE_SOGA_REY_INV", "SOGA_REY_INV", "DUMMY");
    th.WalkTo("CAMINAR", "mcGuiaEntraReyCerdo", "RIGHT", "DUMMY");
    // Lever and pipe leave the scene in step with the hero's two clips: the lever as the first
    // begins, the pipe when it ends. The rope item appears after the second.
    th.Hide("OCULTA_PALANCA_REY", Lever, "CAMINAR");
    const std::string swing = Plays(th, Hero, "TiraSogaRey", "CAMINAR");
    th.Hide("OCULTA_TUBO_REY", Pipe, swing);
    const std::string swing2 = Plays(th, Hero, "TiraSogaRey2", swing);
    th.Show("MUESTRA_SOGA_REY", Rope, swing2);
    th.Face("ORIENTA_LEFT", "LEFT", swing2);
    th.MoveTo("MUEVE_PONE_SOGA_FINAL", Hero, "mcGuiaPoneSogaFinal", swing2);
    // The arrow and the climbing zone start the same crossing, so both wait until the throw is
    // over and the rope is shown.
    th.Show("MUESTRA_FLECHA_SUBIR", UpArrow, "ORIENTA_LEFT");
    th.Show("MUESTRA_AUX_SUBE_SOGA_REY", ClimbZone, "ORIENTA_LEFT");
    th.AddFlag("ADD_HINT_PONE_SOGA_PALANCA_CERDO", "HINT_PONE_SOGA_PALANCA_CERDO", "ORIENTA_LEFT");
}

// Along the rope from `from` to `to`: the rope's clip shows the hero on it.
void Crossing(Sequence& c, const std::string& entry, const char* leaves, const char* reaches, const char* hides,
              const char* shows, const std::string& from, const std::string& to, const std::string& facing,
              const std::string& stretch) {
    // Both crossings are declared in one sequence. The tag, "_SubeSoga1" or "_SubeSoga2", keeps
    // their shared steps apart.
    const std::string tag = "_" + stretch;
    c.Launcher(entry);
    // The side changes as the crossing begins, not when the hero lands. From here on, taps on
    // floor, eggs or exit are judged by the side he is heading for.
    c.DropFlag("DROP_" + std::string(leaves), leaves, entry);
    c.AddFlag("ADD_" + std::string(reaches), reaches, entry);
    c.Hide("OCULTA_" + std::string(hides), hides, entry);
    c.WalkTo("CAMINAR" + tag, from, facing, entry).WalksAllTheWay();
    // He vanishes when he has reached `from`, where the rope's clip takes over, and is shown again
    // when the clip ends. Then he is moved to `to`, the far end.
    c.Hide("OCULTA_CURRENT_CHARACTER" + tag, Hero, "CAMINAR" + tag);
    const std::string along = Plays(c, Rope, stretch, "CAMINAR" + tag);
    c.Pose("SOGA_REY_GSTOP_Normal" + tag, Rope, "Normal", 0, along);
    c.Show("MUESTRA_CURRENT_CHARACTER" + tag, Hero, along);
    c.MoveTo("MUEVE" + tag, Hero, to, along);
    // The arrow back appears after the hero has been placed at the far end, so the return starts
    // from where he stands.
    c.Show("MUESTRA_" + std::string(shows), shows, "MUEVE" + tag);
}

// One sequence serves both arrows and the climbing zone. The direction comes from the side flag
// and not from what was tapped: with the left flag he goes right, with the right flag he goes
// left.
void DeclareCrossing(RoomKit& room) {
    Sequence c = room.DelaySequence("_SUBE_SOGA");
    c.Decide("DECIDE_LADO",
             {{"HAVE@" + std::string(OnLeft), "A_DERECHA"},
              {"HAVE@" + std::string(OnRight), "A_IZQUIERDA"},
              {"ELSE", NoTask}},
             "START");
    Crossing(c, "A_DERECHA", OnLeft, OnRight, UpArrow, DownArrow, "mcGuiaSubeSoga", "mcGuiaBajaSoga", "RIGHT",
             "SubeSoga1");
    Crossing(c, "A_IZQUIERDA", OnRight, OnLeft, DownArrow, UpArrow, "mcGuiaBajaSoga", "mcGuiaSubeSoga", "LEFT",
             "SubeSoga2");
}

// A floor tap walks only on the platform the hero stands on.
void DeclareFloor(RoomKit& room) {
    Sequence walk = room.On(*room.Add("mcWalkRange", "Terreno" + room.Name(), "T"), "Mouse" + room.Name());
    // Two decisions in a row: first the hero's side, then the platform under the mouse. On the
    // left, a tap on the left terrain walks, one on the right terrain brings the "NO_SALTO"
    // remark, and one on neither does nothing.
    walk.Decide("DECIDE_LADO",
                {{"HAVE@" + std::string(OnLeft), "DECIDE_IZQUIERDA"},
                 {"HAVE@" + std::string(OnRight), "DECIDE_DERECHA"},
                 {"ELSE", NoTask}},
                "START");
    walk.Decide("DECIDE_IZQUIERDA",
                {{"MOUSE_OVER_MOVIE@mcTerrenoIzquierdaRey", "CAMINAR"},
                 {"MOUSE_OVER_MOVIE@mcTerrenoDerechaRey", "PANEL"},
                 {"ELSE", NoTask}},
                "");
    // The mirror of the decision above, for a hero on the right platform.
    walk.Decide("DECIDE_DERECHA",
                {{"MOUSE_OVER_MOVIE@mcTerrenoDerechaRey", "CAMINAR"},
                 {"MOUSE_OVER_MOVIE@mcTerrenoIzquierdaRey", "PANEL"},
                 {"ELSE", NoTask}},
                "");
    walk.Step("CAMINAR", "WALK", "MOUSE", "", "");
    walk.Say("PANEL", "NO_SALTO", "");
}

// The eggs, reached from the far platform only.
void DeclareEggs(RoomKit& room, engine::Item& zone) {
    Sequence take = room.OnTap(zone);
    take.Decide("DECIDE_DONTHAVE_EN_LADO_DERECHA_REY",
                {{"DONTHAVE@" + std::string(OnRight), "PANEL"}, {"ELSE", "DUMMY"}}, "START");
    take.Say("PANEL", "MUY_LEJOS", "");
    take.Dummy("DUMMY", "");
    // Hidden before the walk, so the eggs cannot be taken a second time while the hero is on his
    // way.
    take.Hide("OCULTA_AUX_AGARRA_HUEVOS", EggsZone, "DUMMY");
    take.AddFlag("ADD_AGARRO_HUEVOS_REY", "AGARRO_HUEVOS_REY", "DUMMY");
    take.WalkTo("CAMINAR", "mcGuiaAgarraHuevosRey", "BACK", "DUMMY");
    take.Pose("ESTIRA_MANO", Hero, "EstiraManoEspalda", 10, "CAMINAR");
    take.Face("ORIENTA_BACK", "BACK", "ESTIRA_MANO");
    // The nest is emptied and the inventory filled from the same step, so the eggs are not seen in
    // both places for long.
    take.Pose("HUEVOS_PAJAROS_GSTOP_SinHuevos", Eggs, "SinHuevos", 0, "ESTIRA_MANO");
    take.Gain("GANA_HUEVOS_PAJAROS_INV", "HUEVOS_PAJAROS_INV", "ESTIRA_MANO");
    take.Label("CAMBIA_INFO_HUEVOS_PAJAROS_INV", "HUEVOS_PAJAROS_INV", "HUEVOS_PAJAROS", "ESTIRA_MANO");
}

// What lies on the far platform, taken there with its own facing and pose.
struct FarThing {
    // Clip and Id are paired when the item is declared in the room.
    const char* Clip;
    // Used for the item in the room and again for the inventory gain, and built into step names:
    // "SOMNIFERO_INV" gives "GANA_SOMNIFERO_INV".
    const char* Id;
    // Applied twice, on reaching the thing and again after the crouch.
    const char* Facing;
    const char* Pose;
    // Must be a key of Texts(). It labels the thing in the room and, after it is taken, in the
    // inventory.
    const char* TextKey;
};

// Returns the new item so that the caller can add to it, as is done with the fish, or null when
// the item could not be made. In that case no tap is declared.
engine::Item* DeclareFarThing(RoomKit& room, const FarThing& thing) {
    engine::Item* item = room.Labelled(thing.Clip, thing.Id, "W", thing.TextKey);
    if (!item) return nullptr;
    room.NeedLabel(thing.Id, "Inventory");
    Sequence take = room.OnTap(*item);
    // The thing is out of reach while the left flag is held. The remark and the walk are the two
    // ends of this decision, so neither follows a step of its own.
    take.Decide("DECIDE_HAVE_EN_LADO_IZQUIERDA_REY", {{"HAVE@" + std::string(OnLeft), "PANEL"}, {"ELSE", "CAMINAR"}},
                "START");
    take.Say("PANEL", "MUY_LEJOS", "");
    take.WalkToTarget("CAMINAR", thing.Facing, "");
    take.Pose("AGACHA", Hero, thing.Pose, 10, "CAMINAR");
    take.Gain("GANA_" + std::string(thing.Id), thing.Id, "AGACHA");
    take.Label("CAMBIA_INFO_" + std::string(thing.Id), thing.Id, thing.TextKey, "AGACHA");
    take.Face("ORIENTA_" + std::string(thing.Facing), thing.Facing, "AGACHA");
    return item;
}

// The exit back to the jumps room, from the left platform only.
void DeclareExit(RoomKit& room, engine::Item& arrow) {
    Sequence go = room.OnTap(arrow);
    // From the right platform the hero remarks that he can't jump that far and the scene does not
    // change. Leaving does not touch the left flag, which the plain arrival counts on.
    go.Decide("DECIDE_HAVE_EN_LADO_DERECHA_REY", {{"HAVE@" + std::string(OnRight), "PANEL"}, {"ELSE", "CAMINAR"}},
              "START");
    go.Say("PANEL", "NO_SALTO", "");
    go.WalkToTarget("CAMINAR", "LEFT", "");
    go.ChangeScene("A_CUARTO_SALTOS", Jumps, "mcFlechaDerecha.mcTarget", "LEFT", "CAMINAR");
}

}  // namespace

// The table is built on the first call and kept for the life of the program, so the returned
// reference stays valid.
const TextTable& SF_CuartoReyCerdoTasks::Texts() {
    // Each row holds seven texts in a fixed order: Spanish, English, Portuguese, French, German,
    // Italian, Russian. A new row must keep that order and fill all seven.
    static const TextTable texts(Scene, {
        {"HELIO", {"Helio", "Helium", "Hélio", "Hélium", "Helium", "Elio", "Гелий"}},
        {"SOMNIFERO", {"Somnífero", "Sleeping pills", "Sonífero", "Somnifère", "Schlafmittel", "Sonnifero",
                       "Снотворное"}},
        {"PESCADO", {"Un pescado", "A fish", "Um peixe", "Un poisson", "Ein Fisch", "Un pesce", "Рыба"}},
        {"PESCADO_SOMNIFERO", {"Un pescado con somnífero", "A fish with sleeping pills", "Um peixe com sonífero",
                               "Un poisson au somnifère", "Ein Fisch mit Schlafmittel", "Un pesce col sonnifero",
                               "Рыба со снотворным"}},
        {"HUEVOS_PAJAROS", {"Huevos de pájaros", "Birds' eggs", "Ovos de pássaros", "Œufs d'oiseaux", "Vogeleier",
                            "Uova di uccelli", "Птичьи яйца"}},
        // The threat is the player's first window: long enough in every language to tie the hands
        // and start putting the magnet on them at the fastest reading setting.
        {"AMENAZA",
         {"¡Ajá! Seguro que esos pájaros te mandaron a robar sus huevos. Nadie entra en mi salón sin permiso: "
          "ahora vas a recibir lo que te mereces.",
          "Aha! I bet those birds sent you to steal their eggs back. Nobody walks into my hall uninvited: now you "
          "will get exactly what you deserve.",
          "Ahá! Aposto que aqueles pássaros te mandaram roubar os ovos deles. Ninguém entra no meu salão sem "
          "permissão: agora vai receber o que merece.",
          "Ha ! Je parie que ces oiseaux t'ont envoyé voler leurs œufs. Personne n'entre dans ma salle sans "
          "permission : tu vas recevoir ce que tu mérites.",
          "Aha! Bestimmt haben dich diese Vögel geschickt, um ihre Eier zu stehlen. Niemand betritt ungefragt meine "
          "Halle: Jetzt bekommst du, was du verdienst.",
          "Ah! Scommetto che quegli uccelli ti hanno mandato a rubare le loro uova. Nessuno entra nella mia sala "
          "senza permesso: ora avrai quello che meriti.",
          "Ага! Спорим, эти птицы послали тебя украсть их яйца. Никто не входит в мой зал без спросу: сейчас ты "
          "получишь то, что заслужил."}},
        {"PRISIONERO", {"¡Ja, ja! Ahora eres mi prisionero para siempre.", "Ha ha! Now you are my prisoner forever.",
                        "Ha, ha! Agora você é meu prisioneiro para sempre.",
                        "Ha ha ! Te voilà mon prisonnier pour toujours.", "Ha, ha! Jetzt bist du für immer mein Gefangener.",
                        "Ah ah! Ora sei mio prigioniero per sempre.", "Ха-ха! Теперь ты мой пленник навсегда."}},
        {"SEGUNDO_PLAN", {"Muy listo... pero yo siempre tengo un segundo plan.",
                          "Very clever... but I always have a second plan.",
                          "Muito esperto... mas eu sempre tenho um segundo plano.",
                          "Très malin... mais j'ai toujours un plan de secours.",
                          "Sehr schlau... aber ich habe immer einen zweiten Plan.",
                          "Molto furbo... ma io ho sempre un secondo piano.",
                          "Очень умно... но у меня всегда есть запасной план."}},
        {"DESAFIAN", {"Así terminan los que me desafían.", "That is how those who defy me end up.",
                      "É assim que terminam os que me desafiam.", "Voilà comment finissent ceux qui me défient.",
                      "So enden alle, die sich mir widersetzen.", "Ecco come finisce chi mi sfida.",
                      "Так кончают все, кто бросает мне вызов."}},
        {"VICTORIA", {"¡Derroté al malvado rey cerdo!", "I've beaten the evil king pig!", "Derrotei o malvado rei porco!",
                      "J'ai vaincu le méchant roi cochon !", "Ich habe den bösen Schweinekönig besiegt!",
                      "Ho sconfitto il malvagio re maiale!", "Я победил злого короля свиней!"}},
        {"NO_SALTO", {"Dudo que pueda saltar tan lejos.", "I doubt I can jump that far.",
                      "Duvido que eu consiga pular tão longe.", "Je doute de pouvoir sauter si loin.",
                      "Ich bezweifle, dass ich so weit springen kann.", "Dubito di poter saltare così lontano.",
                      "Сомневаюсь, что допрыгну так далеко."}},
        {"NO_AYUDA", {"Eso no ayudaría mucho.", "That wouldn't help much.", "Isso não ajudaria muito.",
                      "Ça n'aiderait pas beaucoup.", "Das würde nicht viel helfen.", "Non servirebbe a molto.",
                      "Это мало чем поможет."}},
        {"SE_DARIA_CUENTA", {"Buena idea, pero el rey se daría cuenta.", "Good idea, but the king would notice.",
                             "Boa ideia, mas o rei perceberia.", "Bonne idée, mais le roi s'en apercevrait.",
                             "Gute Idee, aber der König würde es merken.", "Buona idea, ma il re se ne accorgerebbe.",
                             "Хорошая мысль, но король заметит."}},
        {"MUY_LEJOS", {"Está demasiado lejos.", "It's too far away.", "Está longe demais.", "C'est trop loin.",
                       "Das ist zu weit weg.", "È troppo lontano.", "Это слишком далеко."}},
    });
    return texts;
}

void SF_CuartoReyCerdoTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, Scene, Texts());
    // When Begin refuses, nothing of the room is declared.
    if (!room.Begin()) return;
    DeclareStart(room);
    // Taken here but filled further down by DeclareIntro, when the items its steps name exist.
    Sequence intro = room.DelayItem();
    room.SceneItems(false);
    DeclareFloor(room);
    room.Character("mcVukoFennic", "VUKO_FENNIC_CUARTO_REY_CERDO");

    room.Decor("mcPalancaRey", Lever);
    room.Decor("mcSogaRey", Rope);
    room.Decor("mcManosRey", Hands);
    room.Decor("mcBotonRey", Button);
    room.Decor("mcTuboRey", Pipe);
    room.Decor("mcHuevosPajaros", Eggs);
    room.Decor("mcPuertaRey", Door);
    room.Decor("mcPlataformaRey", Platform);
    room.Decor("mcReyCerdo", King);
    // The zones that are tapped (tie, eggs, climb) are added with an empty label, and those that
    // receive an inventory item (magnet, banana, rope) as decor. Any of the pointers may be null
    // and is tested before use.
    engine::Item* tieZone = room.Add("mcAuxAmarraManos", TieZone, "W", ItemLabel::Empty());
    engine::Item* magnetZone = room.Decor("mcAuxPoneImanRey", MagnetZone);
    // The eggs as they look in the inventory; the nest's eggs are "HUEVOS_PAJAROS".
    if (engine::Item* eggs = room.Labelled("mcHuevosPajarosInv", "HUEVOS_PAJAROS_INV", "W", "HUEVOS_PAJAROS"))
        eggs->RemoveMouseEvents(false);
    room.NeedLabel("HUEVOS_PAJAROS_INV", "Inventory");
    engine::Item* bananaZone = room.Decor("mcAuxTiraPlatano", BananaZone);
    engine::Item* ropeZone = room.Decor("mcAuxPoneSogaRey", RopeZone);
    engine::Item* eggsZone = room.Add("mcAuxAgarraHuevos", EggsZone, "W", ItemLabel::Empty());
    engine::Item* climbZone = room.Add("mcAuxSubeSogaRey", ClimbZone, "W", ItemLabel::Empty());
    // The rope itself can be tapped to cross, with the same step as the two arrows below.
    if (climbZone) room.OnTap(*climbZone).Delay("DELAY_SUBE_SOGA", Delay, Seq("_SUBE_SOGA"), "START");

    DeclareFarThing(room, {"mcSomniferoInv", "SOMNIFERO_INV", "BACK", "AgachaEspalda", "SOMNIFERO"});
    // The pills go into the fish in the inventory only: the fish lying here takes nothing.
    if (engine::Item* fish = DeclareFarThing(room, {"mcPescadoInv", "PESCADO_INV", "RIGHT", "AgachaPerfil", "PESCADO"})) {
        // Runs when the pills are used on the fish. It starts at "START_INV", while the tap that
        // picks the fish up, declared in DeclareFarThing, starts at "START".
        Sequence dosed = room.On(*fish, "SOMNIFERO_INV");
        dosed.Dummy("DUMMY", "START_INV");
        dosed.Combine({"COMBINO_PESCADO_SOMNIFERO", "SOMNIFERO_INV", "PESCADO_INV", "ConSomnifero",
                       "PESCADO_INV_GRAPH_CON_SOMNIFERO", "PESCADO_SOMNIFERO", "CAMBIA_INFO_PESCADO_INV",
                       "HINT_COMBINO_SOMNIFERO_PESCADO_CERDO"},
                      "DUMMY");
    }
    DeclareFarThing(room, {"mcHelioInv", "HELIO_INV", "RIGHT", "AgachaPerfil", "HELIO"});

    if (engine::Item* arrow = room.Add("mcFlechaIzquierda", Exit, "W", ItemLabel::Empty())) DeclareExit(room, *arrow);
    // Both arrows launch the one crossing sequence. DeclareCrossing works out the direction, so
    // the loop needs no difference between them.
    for (const auto& [clip, id] : {std::pair{"mcFlechaSubir", UpArrow}, std::pair{"mcFlechaBajar", DownArrow}}) {
        if (engine::Item* arrow = room.Add(clip, id, "W", ItemLabel::Empty())) {
            arrow->AlwaysWalkable = true;
            room.OnTap(*arrow).Delay("DELAY_SUBE_SOGA", Delay, Seq("_SUBE_SOGA"), "START");
        }
    }

    // The story, declared once every item it plays on stands.
    DeclareIntro(intro);
    // The suffixes must match those used with Seq: "_PANEL_INICIO" is started by the intro,
    // "_TIRA_CONTROL" by the first window, "_PIERDE" by the losses.
    DeclareFirstWindow(room.DelaySequence("_PANEL_INICIO"));
    DeclareSecondWindow(room.DelaySequence("_TIRA_CONTROL"));
    DeclareCrossing(room);
    DeclareReset(room.DelaySequence("_PIERDE"));
    // A zone that could not be made loses its own action and the rest of the room still stands.
    if (tieZone) DeclareTie(room, *tieZone);
    if (magnetZone) DeclareMagnet(room, *magnetZone);
    if (bananaZone) DeclareBanana(room, *bananaZone);
    if (ropeZone) DeclareRopeThrow(room, *ropeZone);
    if (eggsZone) DeclareEggs(room, *eggsZone);

    room.Order("RULE_TUBO_REY", {"HELIO_INV", "PESCADO_INV", UpArrow, DownArrow, Pipe, Rope, Lever, Button, King, Hands,
                                 Exit, Door, Eggs, Platform, "SOMNIFERO_INV"});
    // Takes in the spots this room's walks and moves aim at and the two terrains the floor test
    // asks about. "mcGuiaInicioSaltos" is not among them, as it belongs to the jumps room.
    room.Guides({"mcGuiaEntraReyCerdo", "mcGuiaSubeSoga", "mcGuiaBajaSoga", "mcGuiaPoneSogaFinal",
                 "mcGuiaAgarraHuevosRey", "mcTerrenoIzquierdaRey", "mcTerrenoDerechaRey", "mcReyCerdo.mcPanel",
                 "mcAuxPoneImanRey.mcDrag", "mcAuxTiraPlatano.mcDrag", "mcAuxPoneSogaRey.mcDrag"});
    room.NeedLabel(Hands, "Normal");
    room.NeedLabel(Door, "Normal");
    // The state before the story: the exit, the rope, the arrows and all the action zones start
    // hidden and are shown by the steps above as they come into play. The two terrains are never
    // shown and serve DeclareFloor's mouse test.
    room.HideClips({"mcFlechaIzquierda", "mcSogaRey", "mcTerrenoDerechaRey", "mcTerrenoIzquierdaRey", "mcAuxTiraPlatano",
                    "mcAuxPoneImanRey", "mcAuxAmarraManos", "mcAuxPoneSogaRey", "mcFlechaBajar", "mcFlechaSubir",
                    "mcAuxAgarraHuevos", "mcAuxSubeSogaRey"});
}

}  // namespace rooms
