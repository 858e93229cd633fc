/*
 * Builds one adventure game room, where guarding soldiers must be tricked with a hologram before a
 * keypad opens the door behind them. StartFriend drives it: it opens a RoomKit, takes handles for
 * the win, caught and lose sequences, declares the items, then passes each to a helper that fills
 * in its steps. Steps are tied together by string, each given an id and the id of the step it
 * follows, so the order on screen comes from those names and not from the order of the calls. The
 * helpers share no variables and meet through step ids, item ids and flags such as
 * PUSO_DISFRAZ_ARBOL and PIERDE_ZARODOD_1 to 4.
 */
#include <string>

#include "engine/model/Item.h"
#include "rooms/area_d/AreaD.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const Scene = "CUARTO_FACHADA_REY_CERDO";
// Base for longer ids: DeclareCatch adds _PIERDE to reach the lose sequence and StartFriend adds
// _GANA for the win, so the suffixes there must stay in step with this one.
const char* const Delay = "DELAY_CUARTO_FACHADA_REY_CERDO";
const char* const Hero = "CURRENT_CHARACTER";
// The id given to this room's own mcVukoFennic. The frightened expression goes to it, while walks
// back to a guide and body animations name Hero instead.
const char* const Me = "VUKO_FENNIC_CUARTO_FACHADA_REY_CERDO";
const char* const Soldiers = "SOLDADOS_FACHADA_REY_CERDO";
const char* const Hologram = "HOLOGRAMA_ZARODOD";
const char* const Door = "PUERTA_FACHADA_CERDO";
const char* const DiscSpot = "AUX_TIRA_HOLOGRAMA";
const char* const RemoteSpot = "AUX_APRETA_CONTROL_HOLOGRAMA";
const char* const DoorZone = "AUX_ABRE_PUERTA_FACHADA_ZARODOD";
const char* const Keypad = "TECLADO_MURO";
const char* const RightArrow = "FLECHA_DERECHA_CUARTO_FACHADA_REY_CERDO";
const char* const UpArrow = "FLECHA_ARRIBA_CUARTO_FACHADA_REY_CERDO";
const char* const Islands = "CUARTO_BORDE_ISLAS";
// A guide clip, not an item id. The throw, the undisguised remote press and the reset after loss 2
// all use it, so moving the guide shifts the hero in all three.
const char* const HologramSpot = "mcGuiaTiraHolograma";

// Played and Stopped make step ids, not clip labels: Played(Soldiers, "AtacanDZ") gives
// SOLDADOS_FACHADA_REY_CERDO_GPLAY_AtacanDZ. Later steps rebuild the same text to wait on that
// animation, so both spellings must match to the letter.
std::string Played(const std::string& item, const std::string& label) { return item + "_GPLAY_" + label; }
std::string Stopped(const std::string& item, const std::string& label) { return item + "_GSTOP_" + label; }

// The soldiers stir at the whistle or a step too close: two looks of 10 frames each. Returns the second.
std::string SoldiersStir(Sequence& seq, const std::string& suffix, const std::string& previous) {
    // The suffix keeps ids apart when one sequence uses the pair twice, as the lose sequence does
    // with an empty suffix and "_2".
    const std::string first = Stopped(Soldiers, "DESPIERTAN_PITO") + suffix;
    const std::string second = Stopped(Soldiers, "DESPIERTAN_PITO2") + suffix;
    seq.Pose(first, Soldiers, "DespiertanPito", 10, previous);
    // Follows the first pose rather than previous, so the two looks come one after the other;
    // callers chain on the returned id to wait for both.
    seq.Pose(second, Soldiers, "DespiertanPito2", 10, first);
    return second;
}

// Their charge at the hero, in front of everything, the stacking held meanwhile.
void SoldiersCharge(Sequence& seq, const std::string& suffix, const std::string& attack, const std::string& previous) {
    // The hold, the move to the front and the attack hang on the same step. DeclareReset lifts the
    // hold in its branches for losses 2 and 3, the two that come through here; a new caller needs
    // a matching ResumeStacking.
    seq.HoldStacking("VISIBILITY_DISABLED" + suffix, previous);
    seq.BringForward("BRING_FORWARD_SOLDADOS" + suffix, Soldiers, previous);
    seq.PlaySync(Played(Soldiers, attack), Soldiers, attack, previous);
}

// Adds the expression and the sound side by side and returns nothing, so callers can't chain on it
// and time what follows from their own steps.
void Frightened(Sequence& seq, const std::string& suffix, const std::string& previous) {
    seq.Expression("EXPRESION_ASUSTADO" + suffix, Me, "Asustado", previous);
    seq.Sound("SOUND_SORPRENDE" + suffix, "cartoon_sorprende_sorpresa_surprise", previous);
}

// A game begun here holds what the islands and the hotel gave, and the soldiers watch.
void DeclareStart(RoomKit& room) {
    Sequence start = room.StartGame();
    start.MarkHintsBefore("ADD_PREVIOUS_HINT_ACTIONS", "HINT_TIRA_HOLOGRAMA_CERDO", "DUMMY");
    // The remote's id is spelled CONTROL_HOLGRAMA_INV here and again in DeclareRemote; the two
    // must stay identical for the item gained to be the one that spot accepts.
    start.Gains({"ARBOL_DISFRAZ_INV", "PITO_INV", "HOLOGRAMA_INV", "CONTROL_HOLGRAMA_INV"}, "DUMMY");
    start.AddFlag("ADD_ACTIVA_CHECKZONE_SOLDADOS", "ACTIVA_CHECKZONE_SOLDADOS", "DUMMY");
    start.Gains({"PLATANO_INV", "SOGA_REY_INV", "IMAN_INV", "PERGAMINO_INV"}, "DUMMY");
}

// The whistle's winning branch: the soldiers take the hologram for their king, fall on it and vanish.
void DeclareWin(Sequence& win) {
    win.Dummy("DUMMY", "START");
    const std::string stirred = SoldiersStir(win, "", "DUMMY");
    // The hologram goes as the soldiers begin their confused attack, since both steps wait for the
    // second waking look.
    win.Hide("OCULTA_HOLOGRAMA_ZARODOD", Hologram, stirred);
    const std::string confused = Played(Soldiers, "AtacanConfundenHolograma");
    win.PlaySync(confused, Soldiers, "AtacanConfundenHolograma", stirred);
    const std::string pressed = Played(Hero, "ApretaControlHologramaArbol");
    win.PlaySync(pressed, Hero, "ApretaControlHologramaArbol", confused);
    win.PlaySync(confused + "2", Soldiers, "AtacanConfundenHolograma2", pressed);
    // Fades from 100 to 0, with the laser sound starting on the same step. Hiding the soldiers
    // waits for the fade's id, because hiding them sooner would cut the fade short.
    win.Fade("SOLDADOS_ALPHA", Soldiers, 100, 0, 10, confused + "2");
    win.Sound("SOUND_LASER", "laser_transforma_transforms", confused + "2");
    win.Hide("OCULTA_SOLDADOS", Soldiers, "SOLDADOS_ALPHA");
    win.Face("ORIENTA_LEFT", "LEFT", "OCULTA_SOLDADOS");
    win.Drop("PIERDE_ARBOL_DISFRAZ_INV", "ARBOL_DISFRAZ_INV", "ORIENTA_LEFT");
    win.Say("PANEL", "DISFRAZ_YA_NO", "ORIENTA_LEFT");
    // From here on the steps wait for the hero's line: the danger zone stops being watched, its
    // line on the ground goes, and the door zone, hidden since the room was set up, appears.
    win.AddFlag("ADD_DESACTIVA_CHECKZONE_SOLDADOS", "DESACTIVA_CHECKZONE_SOLDADOS", "PANEL");
    win.HideClip("OCULTA_LINEA_DZ", "mcLineaDZFachadaReyCerdo", "PANEL");
    win.Show("MUESTRA_AUX_ABRE_PUERTA", DoorZone, "PANEL");
    win.FreeInput("MOUSE_ENABLED", "PANEL");
    win.Dummy("DUMMY_2", "MOUSE_ENABLED");
    win.OfferAdvert("DUMMY_2");
}

// A step into the soldiers' ground wakes them (loss 2).
void DeclareCatch(Sequence& caught) {
    caught.Dummy("DUMMY", "START");
    // The flag is what tells DeclareReset which loss this was, so it is set at the start, well
    // before the last step launches the lose sequence.
    caught.AddFlag("ADD_PIERDE_ZARODOD_2", "PIERDE_ZARODOD_2", "DUMMY");
    // Taken away for the length of the capture; DeclareReset shows the arrow again after the lose
    // screen.
    caught.Hide("OCULTA_FLECHA_DERECHA", RightArrow, "DUMMY");
    caught.WalkTo("CAMINAR", "mcGuiaCruzaDZFachadaReyCerdo", "LEFT", "DUMMY");
    const std::string stirred = SoldiersStir(caught, "", "CAMINAR");
    Frightened(caught, "", stirred);
    SoldiersCharge(caught, "", "AtacanDZ", stirred);
    // Waits for the charge by its rebuilt id, so the attack name here must be the one passed to
    // SoldiersCharge just above.
    caught.Delay("DELAY_PIERDE", Delay, std::string(Delay) + "_PIERDE", Played(Soldiers, "AtacanDZ"));
}

// The four losses before the soldiers: the capture that fits, the lose screen, and every room put
// back as it was before the attempt.
void DeclareReset(Sequence& lose) {
    // First of two decisions on the same four flags: this one picks the capture to play, the one
    // after the lose screen picks what to put back. Loss 3, for example, goes DUMMY_4, the two
    // looks, the charge, REINICIA_JUEGO, then DUMMY_5. With none of the flags held, ELSE leads to
    // no step.
    lose.Decide("DECIDE_HAVE_PIERDE_ZARODOD_2",
                {{"HAVE@PIERDE_ZARODOD_1", "DUMMY"},
                 {"HAVE@PIERDE_ZARODOD_2", "DUMMY"},
                 {"HAVE@PIERDE_ZARODOD_3", "DUMMY_4"},
                 {"HAVE@PIERDE_ZARODOD_4", "DUMMY_6"},
                 {"ELSE", NoTask}},
                "START");
    // The capture of losses 1 and 2 was played by whoever launched this.
    lose.Dummy("DUMMY", "");

    // Blown without the disguise: they see who blows.
    lose.Dummy("DUMMY_4", "");
    // The fright starts together with the first look here, whereas in DeclareCatch it waits for
    // the second.
    Frightened(lose, "", "DUMMY_4");
    const std::string seen = SoldiersStir(lose, "", "DUMMY_4");
    SoldiersCharge(lose, "", "AtacanSinDisfraz", seen);

    // Blown in the disguise with no hologram to take for their king: they see through the tree.
    lose.Dummy("DUMMY_6", "");
    const std::string doubt = SoldiersStir(lose, "_2", "DUMMY_6");
    // The attack that follows plays on the soldiers' clip alone, with the hero out of sight;
    // DUMMY_7 shows him again after the lose screen.
    lose.Hide("OCULTA_CURRENT_CHARACTER", Hero, doubt);
    const std::string found = Played(Soldiers, "AtacanPitoArbol");
    lose.PlaySync(found, Soldiers, "AtacanPitoArbol", doubt);
    lose.Say("PANEL", "ARBOL_NUEVO", found, Soldiers);
    lose.PlaySync(found + "2", Soldiers, "AtacanPitoArbol2", "PANEL");

    // The meeting point of all captures. Whatever hangs on this id happens after every kind of
    // loss, so shared clean-up belongs here and room-specific clean-up in the branches below.
    const char* const again = "REINICIA_JUEGO";
    TaskRef pause = lose.Dummy(again, "", 20);
    // One end for each way in: DUMMY for losses 1 and 2, the charge for loss 3, the second tree
    // attack for loss 4. The pause has no predecessor of its own, so a new capture must add its
    // last step to this list or the sequence stops there.
    for (const std::string& end : {std::string("DUMMY"), Played(Soldiers, "AtacanSinDisfraz"), found + "2"})
        pause.OrAfter(end);
    // The prefix and the 4 stand for PIERDE_ZARODOD_1 to PIERDE_ZARODOD_4. A fifth loss would need
    // this count, both decisions and the final DropFlag changed together.
    lose.LoseScreensByFlag("DECIDE_HAVE_PIERDE_ZARODOD_1", "PIERDE_ZARODOD_", "Zarodod", 4, "SCREEN_PERDISTE_",
                           "REACTIVA_SONIDO", again);
    lose.Decide("DECIDE_HAVE_PIERDE_ZARODOD_3",
                {{"HAVE@PIERDE_ZARODOD_1", "DUMMY_2"},
                 {"HAVE@PIERDE_ZARODOD_2", "DUMMY_3"},
                 {"HAVE@PIERDE_ZARODOD_3", "DUMMY_5"},
                 {"HAVE@PIERDE_ZARODOD_4", "DUMMY_7"},
                 {"ELSE", NoTask}},
                again);

    // Caught on the islands: back to the start of the crossing, the trampoline standing. The pig's
    // wait goes with the chase's flags, or the next landing would find it over already.
    lose.Dummy("DUMMY_2", "");
    lose.DropFlag("DROP_ACTIVO_ISLAS", "ACTIVO_TIEMPO_ZARODOD_1;ACTIVO_FLUJO_LIBRE_PULPO_1;PASO_ALA_DELTA_IZQUIERDA",
                  "DUMMY_2");
    lose.Hide("OCULTA_SOLDADOS_ISLA", "SOLDADOS_ISLA", "DUMMY_2");
    lose.Pose(Stopped("SOLDADOS_ISLA", "NORMAL"), "SOLDADOS_ISLA", "Normal", 0, "DUMMY_2");
    lose.Face("ORIENTA_LEFT", "LEFT", "DUMMY_2");
    lose.Show("MUESTRA_CURRENT_CHARACTER", Hero, "DUMMY_2");
    // The last argument names the islands room, because this loss happened there and the guide
    // belongs to that room, not to this one.
    lose.MoveTo("MUEVE_INICIO_ISLA", Hero, "mcGuiaInicioVukoIsla", "DUMMY_2", Islands);
    lose.Pose(Stopped("ZARODOD_PITO", "NORMAL"), "ZARODOD_PITO", "Normal", 0, "DUMMY_2");
    lose.Step("ZOOM_RESET", "ZOOM", "RESET", Islands, "DUMMY_2");
    for (const char* item : {"TRAMPOLIN_ISLA", "FLECHA_DERECHA_CUARTO_BORDE_ISLAS", "AUX_AGUA_ISLA_DERECHA",
                             "FLECHA_SUBIR_CUARTO_BORDE_ISLAS", "AUX_AGARRAR_TRAMPOLIN"})
        lose.Show("MUESTRA_" + std::string(item), item, "DUMMY_2");

    // Caught in the danger zone: put back beside the hologram's spot, the zone watched again.
    lose.Dummy("DUMMY_3", "");
    // Undoes the hold SoldiersCharge placed during the capture. Loss 4 has no such step in its
    // branch because its attack doesn't go through SoldiersCharge.
    lose.ResumeStacking("VISIBILITY_ENABLED", "DUMMY_3");
    lose.MoveTo("MUEVE_GUIA_HOLOGRAMA", Hero, HologramSpot, "DUMMY_3");
    // The sleeping pose is set in three branches, and the endings DUERMEN, DUERMEN_2 and DUERMEN_3
    // give each its own step id.
    lose.Pose(Stopped(Soldiers, "DUERMEN"), Soldiers, "Duermen", 0, "DUMMY_3");
    lose.AddFlag("ADD_ACTIVA_CHECKZONE_SOLDADOS", "ACTIVA_CHECKZONE_SOLDADOS", "DUMMY_3");

    lose.Dummy("DUMMY_5", "");
    lose.ResumeStacking("VISIBILITY_ENABLED_2", "DUMMY_5");
    lose.Pose(Stopped(Soldiers, "DUERMEN_2"), Soldiers, "Duermen", 0, "DUMMY_5");

    // Still in the disguise, with what it allows.
    lose.Dummy("DUMMY_7", "");
    lose.Show("MUESTRA_CURRENT_CHARACTER_2", Hero, "DUMMY_7");
    lose.Pose(Stopped(Soldiers, "DUERMEN_3"), Soldiers, "Duermen", 0, "DUMMY_7");

    lose.Show("MUESTRA_FLECHA_DERECHA", RightArrow, again);
    // Input is freed from here when the hero is out of the disguise. In it, ELSE ends this path
    // without touching the input.
    lose.Decide("DECIDE_DONTHAVE_PUSO_DISFRAZ_ARBOL",
                {{"DONTHAVE@PUSO_DISFRAZ_ARBOL", "MOUSE_ENABLED"}, {"ELSE", NoTask}}, again);
    lose.FreeInput("MOUSE_ENABLED", "");
    // Whoever plays the room the loss happened in.
    lose.Step("EXPRESION_NORMAL", "EXPRESION", "", "Normal", again);
    // Clears all four at once so that the next loss finds just its own flag set; a leftover would
    // make two branches of the decisions above match.
    lose.DropFlag("DROP_PIERDE_ZARODOD", "PIERDE_ZARODOD_1;PIERDE_ZARODOD_2;PIERDE_ZARODOD_3;PIERDE_ZARODOD_4", again);
}

// The disc thrown onto its spot, never in the disguise.
void DeclareDisc(RoomKit& room, engine::Item& spot) {
    // PUSO_DISFRAZ_ARBOL is the flag that bars the drop, and QUITAR_DISFRAZ the line telling the
    // player to take the costume off first.
    Sequence th = room.SpendingDrop(spot, "HOLOGRAMA_INV", "PUSO_DISFRAZ_ARBOL", true, "PANEL", "QUITAR_DISFRAZ");
    th.WalkTo("CAMINAR", HologramSpot, "LEFT", "DUMMY");
    th.Face("ORIENTA_RIGHT", "RIGHT", "CAMINAR");
    const std::string thrown = Played(Hero, "TiraHolograma");
    th.PlaySync(thrown, Hero, "TiraHolograma", "CAMINAR");
    th.Face("ORIENTA_LEFT", "LEFT", thrown);
    th.Show("MUESTRA_HOLOGRAMA_ZARODOD", Hologram, thrown);
    // The remote's spot stays hidden until the throw is over, so the remote can't be pressed at a
    // disc that isn't there yet.
    th.Show("MUESTRA_AUX_APRETA_CONTROL_HOLOGRAMA", RemoteSpot, thrown);
    th.AddFlag("ADD_HINT_TIRA_HOLOGRAMA_CERDO", "HINT_TIRA_HOLOGRAMA_CERDO", "MUESTRA_AUX_APRETA_CONTROL_HOLOGRAMA");
}

// The remote pressed at the thrown disc, in the disguise or not; the king pig's likeness rises.
void DeclareRemote(RoomKit& room, engine::Item& spot) {
    Sequence press = room.On(spot, "CONTROL_HOLGRAMA_INV");
    press.Dummy("DUMMY_2", "START");
    // Hidden at once, before either branch plays, so the spot isn't left open for a second press
    // during the animation.
    press.Hide("OCULTA_AUX_APRETA_CONTROL_HOLOGRAMA", RemoteSpot, "DUMMY_2");
    press.AddFlag("ADD_APRETO_CONTROL_HOLOGRAMA_ZARODOD", "APRETO_CONTROL_HOLOGRAMA_ZARODOD", "DUMMY_2");
    press.AddFlag("ADD_HINT_APRIETA_CONTROL_HOLOGRAMA_CERDO", "HINT_APRIETA_CONTROL_HOLOGRAMA_CERDO",
                  "ADD_APRETO_CONTROL_HOLOGRAMA_ZARODOD");
    // Both branches press the remote; they differ in that the undisguised hero walks to the spot
    // first, while the tree turns and presses where it stands.
    press.Decide("DECIDE_HAVE_PUSO_DISFRAZ_ARBOL", {{"HAVE@PUSO_DISFRAZ_ARBOL", "DUMMY"}, {"ELSE", "DUMMY_3"}},
                 "DUMMY_2");

    // The tree stands at the spot already.
    press.Dummy("DUMMY", "");
    press.Face("ORIENTA_RIGHT", "RIGHT", "DUMMY");
    const std::string disguised = Played(Hero, "ApretaControlHologramaArbol");
    press.PlaySync(disguised, Hero, "ApretaControlHologramaArbol", "DUMMY");

    press.Dummy("DUMMY_3", "");
    press.WalkTo("CAMINAR", HologramSpot, "LEFT", "DUMMY_3");
    press.Face("ORIENTA_RIGHT_2", "RIGHT", "CAMINAR");
    const std::string bare = Played(Hero, "ApretaControlHolograma");
    press.PlaySync(bare, Hero, "ApretaControlHolograma", "CAMINAR");
    press.Face("ORIENTA_LEFT", "LEFT", bare);

    // With no fixed predecessor, the hologram rises after whichever branch ran: the disguised
    // press directly, or the bare press once the hero has turned left.
    press.PlaySync(Played(Hologram, "SALE"), Hologram, "Sale", "").OrAfter(disguised).OrAfter("ORIENTA_LEFT");
}

// The door's tap zone, shown once the soldiers are gone: locked until the code is typed.
void DeclareDoor(RoomKit& room, engine::Item& zone) {
    // No check of the code is needed here: the zone appears when the soldiers are beaten and is
    // hidden when the keypad accepts the code, so a tap on it means the door is still shut.
    Sequence tap = room.OnTap(zone);
    tap.WalkTo("CAMINAR", "mcGuiaAbrePuertaFachadaReyCerdo", "BACK", "START");
    tap.Pose("ESTIRA_MANO_ESPALDA", Hero, "EstiraManoEspalda", 10, "CAMINAR");
    tap.Face("ORIENTA_BACK", "BACK", "ESTIRA_MANO_ESPALDA");
    tap.Say("PANEL", "PUERTA_CERRADA", "ESTIRA_MANO_ESPALDA");
}

// The keypad in the wall: the code of the sheet opens the door for good.
void DeclareKeypad(RoomKit& room, engine::Item& keypad) {
    Sequence tap = room.OnTap(keypad);
    tap.Dummy("DUMMY", "START");
    tap.WalkToItem("CAMINAR", Keypad, "DUMMY").EndsFacing("BACK");
    tap.Pose("ESTIRA_MANO_ESPALDA", Hero, "EstiraManoEspalda", 20, "CAMINAR");
    tap.Screen("SCREEN_TECLADO", "mcIngresoCodigo", "Teclado", "ESTIRA_MANO_ESPALDA");
    tap.Face("ORIENTA_BACK", "BACK", "SCREEN_TECLADO");
    // Added whatever was typed, since it records looking at the keypad; the hint for entering the
    // code comes in the success branch.
    tap.AddFlag("ADD_HINT_MIRA_TECLADO_PUERTA_CERDO", "HINT_MIRA_TECLADO_PUERTA_CERDO", "SCREEN_TECLADO");
    // Hangs on the screen step, as CLAVE_INGRESADA is what the player enters there. Anything but
    // an exact match goes to DUMMY_FAIL, which leaves the keypad open to another try.
    tap.Decide("DECIDE_CLAVE_INGRESADA", {{"DYNVAR@CLAVE_INGRESADA=9051", "DUMMY_SUCCESS"}, {"ELSE", "DUMMY_FAIL"}},
               "SCREEN_TECLADO");

    tap.Dummy("DUMMY_SUCCESS", "");
    // After the right code the keypad takes no more taps, which keeps the opening, the loss of the
    // sheet and the hint from being repeated.
    tap.DisableTaps("DISABLE_EVENTS_TECLADO_MURO", Keypad, "DUMMY_SUCCESS");
    tap.Hide("OCULTA_AUX_ABRE_PUERTA", DoorZone, "DUMMY_SUCCESS");
    const std::string opened = Played(Door, "Abre");
    tap.PlaySync(opened, Door, "Abre", "DUMMY_SUCCESS");
    // The way on appears after the opening animation and not with it, so the hero can't leave
    // through a door still moving.
    tap.Show("MUESTRA_FLECHA_ARRIBA", UpArrow, opened);
    tap.Drop("PIERDE_HOJA_CERDO", "HOJA_CERDO", opened);
    tap.AddFlag("ADD_HINT_PONE_CLAVE_PUERTA_CERDO", "HINT_PONE_CLAVE_PUERTA_CERDO", "PIERDE_HOJA_CERDO");

    tap.Dummy("DUMMY_FAIL", "");
    tap.Say("PANEL", "CLAVE_INCORRECTA", "DUMMY_FAIL");
}

// Back to the left island; while the soldiers stand they stop being watched, and wake up meanwhile.
void DeclareRightArrow(RoomKit& room, engine::Item& arrow) {
    Sequence go = room.OnTap(arrow);
    go.WalkToTarget("CAMINAR", "RIGHT", "START");
    // Both branches change scene. The first also deals with the soldiers; the second needs none of
    // that, as DeclareWin has already hidden them and ended the watch on their ground.
    go.Decide("DECIDE_DONTHAVE_DERROTO_SOLDADOS_ZARODOD",
              {{"DONTHAVE@DERROTO_SOLDADOS_ZARODOD", "LUNCHER"}, {"ELSE", "LUNCHER_2"}}, "CAMINAR");
    // The list holds plain C strings, and copying each into a std::string is what allows empty()
    // and the joins below. The empty suffix gives LUNCHER and "_2" gives LUNCHER_2, the two
    // targets of the decision above.
    for (const std::string suffix : {"", "_2"}) {
        const std::string branch = "LUNCHER" + suffix;
        go.Launcher(branch);
        if (suffix.empty()) go.Pose(Stopped(Soldiers, "NORMAL"), Soldiers, "Normal", 0, branch);
        go.ChangeScene("A_CUARTO_BORDE_ISLAS" + suffix, Islands, "mcFlechaIzquierda.mcTarget", "RIGHT", branch);
        // The view of the left island, in that room.
        go.Zoom("ZOOM_DIRECT" + suffix, "mcZoomMar3", branch, Islands);
        if (suffix.empty())
            go.AddFlag("ADD_DESACTIVA_CHECKZONE_SOLDADOS", "DESACTIVA_CHECKZONE_SOLDADOS", branch);
    }
}

}  // namespace

// The table is built on the first call and kept for the rest of the program, so the returned
// reference stays valid. Each entry holds seven texts in a fixed order: Spanish, English,
// Portuguese, French, German, Italian, Russian. A new entry must keep that order, and its key must
// match the one used in Say or in the list of lying items.
const TextTable& SF_CuartoFachadaReyCerdoTasks::Texts() {
    static const TextTable texts(Scene, {
        {"PELOTA_PLAYA", {"Una pelota de playa", "A beach ball", "Uma bola de praia", "Un ballon de plage",
                          "Ein Wasserball", "Un pallone da spiaggia", "Пляжный мяч"}},
        {"SOGA_REY", {"Una soga larga", "A long rope", "Uma corda longa", "Une longue corde", "Ein langes Seil",
                      "Una corda lunga", "Длинная верёвка"}},
        {"CABLE", {"Un cable eléctrico", "An electric cable", "Um cabo elétrico", "Un câble électrique",
                   "Ein Stromkabel", "Un cavo elettrico", "Электрический кабель"}},
        {"QUITAR_DISFRAZ", {"Primero tengo que quitarme el disfraz.", "First I have to take the costume off.",
                            "Primeiro tenho que tirar a fantasia.", "Je dois d'abord enlever le déguisement.",
                            "Zuerst muss ich das Kostüm ausziehen.", "Prima devo togliermi il costume.",
                            "Сначала нужно снять костюм."}},
        {"DISFRAZ_YA_NO", {"Ya no necesitaré el disfraz de árbol.", "I won't need the tree costume any more.",
                           "Não vou mais precisar da fantasia de árvore.",
                           "Je n'aurai plus besoin du déguisement d'arbre.",
                           "Das Baumkostüm brauche ich nicht mehr.", "Il costume da albero non mi servirà più.",
                           "Костюм дерева мне больше не понадобится."}},
        {"ARBOL_NUEVO", {"¡Ese árbol no estaba ahí antes! ¡Es alguien disfrazado!",
                         "That tree wasn't there before! It's someone in disguise!",
                         "Essa árvore não estava aí antes! É alguém disfarçado!",
                         "Cet arbre n'était pas là avant ! C'est quelqu'un de déguisé !",
                         "Der Baum war vorher nicht da! Das ist einer in Verkleidung!",
                         "Quell'albero prima non c'era! È qualcuno travestito!",
                         "Этого дерева тут не было! Это кто-то переодетый!"}},
        {"PUERTA_CERRADA", {"La puerta está cerrada con llave.", "The door is locked.", "A porta está trancada.",
                            "La porte est fermée à clé.", "Die Tür ist verschlossen.", "La porta è chiusa a chiave.",
                            "Дверь заперта."}},
        {"CLAVE_INCORRECTA", {"Esa no es la clave correcta.", "That's not the right code.",
                              "Esse não é o código certo.", "Ce n'est pas le bon code.",
                              "Das ist nicht der richtige Code.", "Non è il codice giusto.", "Это неверный код."}},
    });
    return texts;
}

void SF_CuartoFachadaReyCerdoTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, Scene, Texts());
    // When Begin returns false nothing of the room is declared, and the function leaves before any
    // sequence is taken.
    if (!room.Begin()) return;
    DeclareStart(room);
    // The handles for win, caught and lose are taken here, ahead of the items, and filled in
    // further down by their Declare functions.
    Sequence win = room.DelayItem(std::string(Delay) + "_GANA");
    Sequence caught = room.DelaySequenceNamed("DELAY_ATRAPA_SOLDADOS");
    // Ties the danger zone to the capture: a hit in mcDangerZone_Soldados leads to
    // DELAY_ATRAPA_SOLDADOS, the sequence taken just above, so the two names must agree.
    room.DelaySequenceNamed("CHECKZONE_SOLDADOS")
        .ZoneCheck("CHECK_TASK", "SOLDADOS", "mcDangerZone_Soldados", "DELAY_ATRAPA_SOLDADOS");
    Sequence lose = room.DelaySequence("_PIERDE");
    room.SceneItems();
    room.Character("mcVukoFennic", Me);

    room.Decor("mcHologramaZarodod", Hologram);
    room.Decor("mcPuertaFachadaCerdo", Door);
    room.Decor("mcSoldadosFachadaReyCerdo", Soldiers);
    // The pointers from Decor and Add are tested before use below, so an item that could not be
    // made loses its own behaviour while the rest of the room is still declared.
    engine::Item* discSpot = room.Decor("mcAuxTiraHolograma", DiscSpot);
    engine::Item* remoteSpot = room.Decor("mcAuxApretaControlHolograma", RemoteSpot);
    engine::Item* doorZone = room.Add("mcAuxAbrePuertaFachadaZarodod", DoorZone, "W", ItemLabel::Empty());
    // The three are named from the start: the ruin facade's start hands two of them over.
    struct Lying {
        const char* Clip;
        const char* Id;
        // A key of Texts(), used both for the item's label and for its pickup.
        const char* Key;
        // Flag to add on pickup, or an empty string for none. It must not be null, because its
        // first character is read.
        const char* Hint;
    };
    for (const Lying& l : {Lying{"mcPelotaPlayaInv", "PELOTA_PLAYA_INV", "PELOTA_PLAYA", "HINT_AGARRO_PELOTA_CERDO"},
                           Lying{"mcCableInv", "CABLE_INV", "CABLE", "HINT_AGARRO_CABLE_CERDO"},
                           Lying{"mcSogaReyInv", "SOGA_REY_INV", "SOGA_REY", ""}}) {
        engine::Item* item = room.Labelled(l.Clip, l.Id, "W", l.Key);
        if (!item) continue;
        Sequence pick = room.CrouchPickup(*item, "LEFT", l.Key);
        // For the ball this adds ADD_HINT_AGARRO_PELOTA_CERDO after ORIENTA_PELOTA_PLAYA_INV, a
        // step that CrouchPickup is relied on to provide. The rope's hint is empty, so it gets no
        // flag.
        if (l.Hint[0] != '\0') pick.AddFlag(std::string("ADD_") + l.Hint, l.Hint, std::string("ORIENTA_") + l.Id);
    }
    engine::Item* keypad = room.Add("mcTecladoMuro", Keypad, "W", ItemLabel::Empty());
    engine::Item* rightArrow = room.Add("mcFlechaDerecha", RightArrow, "W", ItemLabel::Empty());
    engine::Item* upArrow = room.Add("mcFlechaArriba", UpArrow, "W", ItemLabel::Empty());

    DeclareWin(win);
    DeclareCatch(caught);
    DeclareReset(lose);
    if (discSpot) DeclareDisc(room, *discSpot);
    if (remoteSpot) DeclareRemote(room, *remoteSpot);
    if (doorZone) DeclareDoor(room, *doorZone);
    if (keypad) DeclareKeypad(room, *keypad);
    if (rightArrow) DeclareRightArrow(room, *rightArrow);
    if (upArrow) {
        Sequence up = room.OnTap(*upArrow);
        up.WalkToTarget("CAMINAR", "BACK", "START");
        // Unlike the right arrow, this one changes no scene itself; it ends by handing over to
        // DELAY_CUARTO_SALTOS_INTRO.
        up.Delay("DELAY_CUARTO_SALTOS_INTRO", "DELAY_CUARTO_SALTOS", "DELAY_CUARTO_SALTOS_INTRO", "CAMINAR");
    }

    // These are the labels the soldiers are posed on in the functions above; a new pose for them
    // belongs in this list too.
    for (const char* label : {"Normal", "Duermen", "DespiertanPito", "DespiertanPito2"}) room.NeedLabel(Soldiers, label);
    // The guides of this room that the steps walk or move the hero to. The islands' starting guide
    // is left out, as it lies in the other room.
    room.Guides({HologramSpot, "mcGuiaCruzaDZFachadaReyCerdo", "mcGuiaAbrePuertaFachadaReyCerdo"});
    // The islands' left arrow and the jumps room's left arrow arrive here.
    room.NeedClip("mcFlechaDerecha.mcTarget");
    room.NeedClip("mcFlechaArriba.mcTarget");
    room.NeedClip("mcDangerZone_Soldados");
    room.NeedClip("mcLineaDZFachadaReyCerdo");
    room.NeedClip("mcAuxTiraHolograma.mcDrag");
    room.NeedClip("mcAuxApretaControlHolograma.mcDrag");
    room.Order("RULE_FLECHA_DERECHA_CUARTO_FACHADA_REY_CERDO",
               {"PELOTA_PLAYA_INV", RightArrow, Soldiers, Hologram, "CABLE_INV", "SOGA_REY_INV"});
    // Each of these comes back through a step: the hologram and the remote's spot after the throw,
    // the door zone after the win, and the up arrow once the door has opened.
    room.HideClips({"mcHologramaZarodod", "mcAuxApretaControlHolograma", "mcAuxAbrePuertaFachadaZarodod", "mcFlechaArriba"});
}

}  // namespace rooms
