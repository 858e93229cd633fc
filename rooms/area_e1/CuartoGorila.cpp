#include <string>
#include <vector>

#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "rooms/area_e1/AreaE1.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const Scene = "CUARTO_GORILA";
const char* const Facade = "CUARTO_FACHADA_GORILA";
const char* const Trap = "CUARTO_TRAMPA_GORILA";
const char* const Delay = "DELAY_CUARTO_GORILA";
const char* const Idol = "IDOLO_GORILA";
const char* const Gorilla = "GORILA_CASA";
const char* const Zone = "AUX_AGARRA_IDOLO";
const char* const Face = "VUKO_VENTANA";
const char* const DoorArrow = "FLECHA_ARRIBA_CUARTO_GORILA";
// The ways back from the looks through the facade's right and left windows (seen from inside, the
// facade's right window is this view's left one).
const char* const RightWindowArrow = "FLECHA_SUBIR_CUARTO_GORILA";
const char* const LeftWindowArrow = "FLECHA_BAJAR_CUARTO_GORILA";
const char* const TrapGorilla = "GORILA_TRAMPA";
const char* const TrapArrow = "FLECHA_BAJAR_CUARTO_TRAMPA_GORILA";

// The loss numbers of the whole chase; there is no 8.
const std::vector<int> Losses = {1, 2, 3, 4, 5, 6, 7, 9, 10};

std::string LossFlag(int loss) { return "PIERDE_GORILA_" + std::to_string(loss); }

// A decision row for every loss from `first` on, each leading to `target` (or, with `perLoss`, to
// `target` plus the loss number), then "ELSE" to nothing.
std::vector<Branch> LossRows(int first, const std::string& target, bool perLoss = false) {
    std::vector<Branch> rows;
    for (int loss : Losses)
        if (loss >= first) rows.push_back({"HAVE@" + LossFlag(loss), perLoss ? target + std::to_string(loss) : target});
    rows.push_back({"ELSE", NoTask});
    return rows;
}

// In a window view only the window arrows and the idol take taps, and drops only the idol.
const InputRestriction WindowView{true, true, std::string(LeftWindowArrow) + ";" + RightWindowArrow + ";" + Zone,
                                  false, true, Zone, false};

// The gorilla comes out and plays `first`, then `second`; the lose sequence follows.
void GorillaGrabs(Sequence& seq, const std::string& after, const std::string& first, const std::string& second,
                  int firstHold = 0) {
    const std::string play = std::string(Gorilla) + "_GPLAY_" + first;
    seq.Show("MUESTRA_GORILA_CASA", Gorilla, after);
    TaskRef grab = seq.PlaySync(play, Gorilla, first, after);
    if (firstHold > 0) grab.Holds(firstHold);
    const std::string then = std::string(Gorilla) + "_GPLAY_" + second;
    seq.PlaySync(then, Gorilla, second, play);
    seq.Delay("DELAY_PIERDE", Delay, "DELAY_CUARTO_GORILA_PIERDE", then);
}

// The too-far panel, said by the face in the window; from the left window of this view it is moved
// over that window.
void TooFar(Sequence& seq, const std::string& name, bool leftWindow) {
    TaskRef panel = seq.Say(name, "LEJOS", "", Face);
    if (leftWindow) panel.MovedBy(-400, 0);
}

void DeclareIdolTap(RoomKit& room, engine::Item& zone) {
    Sequence tap = room.OnTap(zone);
    tap.Decide("DECIDE_HAVE_MIRO_VENTANA_DERECHA_GORILA",
               {{"HAVE@MIRO_VENTANA_DERECHA_GORILA", "PANEL_2"},
                {"HAVE@MIRO_VENTANA_IZQUIERDA_GORILA", "PANEL"},
                {"ELSE", "DUMMY"}},
               "START");
    TooFar(tap, "PANEL_2", true);
    TooFar(tap, "PANEL", false);

    // The grab by hand (loss 1): counted before the walk, so a walk cut short still loses.
    tap.Dummy("DUMMY", "");
    tap.AddFlag("ADD_PIERDE_GORILA_1", LossFlag(1), "DUMMY");
    tap.Hide("OCULTA_AUX_AGARRA_IDOLO", Zone, "DUMMY");
    tap.Hide("OCULTA_FLECHA_ARRIBA_CUARTO_GORILA", DoorArrow, "DUMMY");
    tap.WalkTo("CAMINAR", "mcGuiaAgarraIdoloMano", "RIGHT", "DUMMY");
    tap.Hide("OCULTA_CURRENT_CHARACTER", "CURRENT_CHARACTER", "CAMINAR");
    tap.Hide("OCULTA_IDOLO_GORILA", Idol, "CAMINAR");
    GorillaGrabs(tap, "CAMINAR", "AgarraIdoloAdentro", "AgarraIdoloAdentro2", 10);
}

void DeclareIdolHook(RoomKit& room, engine::Item& zone) {
    Sequence hook = room.On(zone, "GANCHO_RETRACTIL_INV");
    hook.Decide("DECIDE_HAVE_MIRO_VENTANA_DERECHA_GORILA",
                {{"HAVE@MIRO_VENTANA_DERECHA_GORILA", "PANEL"},
                 {"HAVE@MIRO_VENTANA_IZQUIERDA_GORILA", "DUMMY"},
                 {"ELSE", "DUMMY_2"}},
                "START");
    TooFar(hook, "PANEL", true);

    // Through the right window of this view: the idol is out, the gorilla notices, the escape begins.
    hook.Dummy("DUMMY", "");
    hook.AddFlag("ADD_AGARRO_IDOLO_GORILA", "AGARRO_IDOLO_GORILA", "DUMMY");
    hook.AddFlag("ADD_HINT_AGARRA_IDOLO_GANCHO_GORILA", "HINT_AGARRA_IDOLO_GANCHO_GORILA", "DUMMY");
    hook.Gain("GANA_IDOLO_INV", "IDOLO_INV", "DUMMY");
    hook.Label("CAMBIA_INFO_IDOLO_INV", "IDOLO_INV", "IDOLO", "DUMMY");
    for (const char* id : {LeftWindowArrow, Idol, Zone, Face}) hook.Hide(std::string("OCULTA_") + id, id, "DUMMY");
    hook.Show("MUESTRA_GORILA_CASA", Gorilla, "DUMMY");
    const std::string notices = std::string(Gorilla) + "_GPLAY_AgarraIdoloVentana";
    hook.PlaySync(notices, Gorilla, "AgarraIdoloVentana", "DUMMY");
    hook.Delay("DELAY_ESCAPA", "DELAY_CUARTO_FACHADA_GORILA", "DELAY_CUARTO_FACHADA_GORILA_ESCAPA", notices);

    // From the door (loss 2): the gorilla snatches the idol off the hook.
    hook.Dummy("DUMMY_2", "");
    hook.AddFlag("ADD_PIERDE_GORILA_2", LossFlag(2), "DUMMY_2");
    hook.Hide("OCULTA_FLECHA_ARRIBA_CUARTO_GORILA", DoorArrow, "DUMMY_2");
    hook.WalkTo("CAMINAR", "mcGuiaAgarraIdoloAfueraGorila", "RIGHT", "DUMMY_2");
    hook.Delay("DELAY_GANCHO_IDOLO", Delay, "DELAY_CUARTO_GORILA_GANCHO_IDOLO", "CAMINAR");
}

// The hook's snatch, launched from here or from the facade's door.
void DeclareSnatch(RoomKit& room) {
    Sequence snatch = room.DelaySequence("_GANCHO_IDOLO");
    snatch.Dummy("DUMMY", "START");
    snatch.ChangeScene("A_CUARTO_GORILA", Scene, "", "FRONT", "DUMMY");
    for (const char* id : {Zone, DoorArrow, "CURRENT_CHARACTER", Idol})
        snatch.Hide(std::string("OCULTA_") + id, id, "DUMMY");
    GorillaGrabs(snatch, "DUMMY", "AgarraIdoloAfuera", "AgarraIdoloAfuera2");
}

// A look through a window of the facade: the hero's face shows in it and input narrows to the view.
void DeclareWindowView(RoomKit& room) {
    Sequence view = room.DelaySequence("_VENTANA");
    view.Launcher("LUNCHER", "START");
    view.ChangeScene("A_CUARTO_GORILA", Scene, "", "BACK", "LUNCHER");
    view.Hide("OCULTA_FLECHA_ARRIBA_CUARTO_GORILA", DoorArrow, "LUNCHER");
    view.Hide("OCULTA_CURRENT_CHARACTER", "CURRENT_CHARACTER", "LUNCHER");
    view.RestrictInput("DESHABILITA_MOUSE", WindowView, "LUNCHER");
    view.Decide("DECIDE_HAVE_MIRO_VENTANA_IZQUIERDA_GORILA",
                {{"HAVE@MIRO_VENTANA_IZQUIERDA_GORILA", "LUNCHER_2"}, {"ELSE", "LUNCHER_3"}}, "LUNCHER");
    struct Look {
        const char* Launcher;
        const char* Suffix;
        const char* Frame;
        const char* Arrow;
    };
    for (const Look& look : {Look{"LUNCHER_2", "", "Normal", LeftWindowArrow},
                             Look{"LUNCHER_3", "_2", "VentanaIzquierda", RightWindowArrow}}) {
        view.Launcher(look.Launcher);
        view.Show(std::string("MUESTRA_VUKO_VENTANA") + look.Suffix, Face, look.Launcher);
        view.Pose(std::string(Face) + "_GSTOP_" + look.Frame, Face, look.Frame, 0, look.Launcher);
        view.Show(std::string("MUESTRA_") + look.Arrow, look.Arrow, look.Launcher);
    }
}

// Back from a window view to the facade, where the hero looked in.
void DeclareWindowExit(RoomKit& room, const char* clip, const char* id, const char* flag, const char* facing) {
    engine::Item* arrow = room.Add(clip, id, "W", ItemLabel::Empty());
    if (!arrow) return;
    // They stand over the floor only while the floor takes no walks.
    arrow->AlwaysWalkable = true;
    Sequence tap = room.OnTap(*arrow);
    tap.Dummy("DUMMY", "START");
    tap.DropFlag(std::string("DROP_") + flag, flag, "DUMMY");
    tap.Hide(std::string("OCULTA_") + id, id, "DUMMY");
    tap.Hide("OCULTA_VUKO_VENTANA", Face, "DUMMY");
    tap.Show("MUESTRA_FLECHA_ARRIBA_CUARTO_GORILA", DoorArrow, "DUMMY");
    tap.ChangeScene("A_CUARTO_FACHADA_GORILA", Facade, "", facing, "DUMMY");
    tap.FreeInput("HABILITA_MOUSE", "A_CUARTO_FACHADA_GORILA");
}

// The trap room's gorilla bursts in where the hero was led: after `entry`, a walk to `guide`, a
// pause, then fear, the surprise and the gorilla entering with `enters`. Returns that play's name.
std::string GorillaBurstsIn(Sequence& lose, const std::string& entry, const std::string& guide,
                            const std::string& suffix, const std::string& pause, const std::string& enters) {
    const std::string walk = "CAMINAR" + suffix;
    const std::string play = std::string(TrapGorilla) + "_GPLAY_" + enters;
    lose.Dummy(entry, "");
    lose.WalkTo(walk, guide, "RIGHT", entry, "", Trap);
    lose.Dummy(pause, walk, 10);
    lose.Expression("EXPRESION_ASUSTADO" + suffix, "CURRENT_CHARACTER", "Asustado", pause);
    lose.SoundOver("SONIDO_SORPRESA" + suffix, "cartoon_sorprende_sorpresa_surprise", pause);
    lose.Show("MUESTRA_GORILA_TRAMPA" + suffix, TrapGorilla, pause);
    lose.PlaySync(play, TrapGorilla, enters, pause);
    return play;
}

// The captures of the trap room's losses, each ending in a play the restart waits for.
void DeclareTrapCaptures(Sequence& lose) {
    // Losses 4 and 5: caught outside the trap.
    const std::string enters =
        GorillaBurstsIn(lose, "DUMMY_6", "mcGuiaAtrapadoGorilaTrampa", "", "DUMMY_7", "Entra");
    lose.Hide("OCULTA_CURRENT_CHARACTER", "CURRENT_CHARACTER", enters);
    lose.PlaySync("GORILA_TRAMPA_GPLAY_AtrapaVukoAfuera", TrapGorilla, "AtrapaVukoAfuera", enters);

    // Loss 6: caught in the hole.
    lose.Dummy("DUMMY_8", "", 10);
    lose.Show("MUESTRA_GORILA_TRAMPA_2", TrapGorilla, "DUMMY_8");
    lose.PlaySync("GORILA_TRAMPA_GPLAY_EntraHueco", TrapGorilla, "EntraHueco", "DUMMY_8");
    lose.Hide("OCULTA_CURRENT_CHARACTER_2", "CURRENT_CHARACTER", "GORILA_TRAMPA_GPLAY_EntraHueco");
    lose.PlaySync("GORILA_TRAMPA_GPLAY_AtrapaVukoHueco", TrapGorilla, "AtrapaVukoHueco",
                  "GORILA_TRAMPA_GPLAY_EntraHueco");

    // Loss 7: the gorilla slips on the fruit and lands on the hero.
    const std::string slips =
        GorillaBurstsIn(lose, "DUMMY_11", "mcGuiaAtrapadoCavoHueco", "_2", "DUMMY_12", "EntraSandia");
    lose.Hide("OCULTA_FRUTA_EN_PISO", "FRUTA_EN_PISO", slips);
    lose.Hide("OCULTA_CURRENT_CHARACTER_3", "CURRENT_CHARACTER", slips);
    lose.PlaySync("GORILA_TRAMPA_GPLAY_ResbalaAplasta", TrapGorilla, "ResbalaAplasta", slips);
    lose.PlaySync("GORILA_TRAMPA_GPLAY_ResbalaAplasta2", TrapGorilla, "ResbalaAplasta2",
                  "GORILA_TRAMPA_GPLAY_ResbalaAplasta");

    // Loss 9: the last chance missed; the gorilla already slips.
    lose.Launcher("LUNCHER");
    lose.Hide("OCULTA_CURRENT_CHARACTER_4", "CURRENT_CHARACTER", "LUNCHER");
    lose.PlaySync("GORILA_TRAMPA_GPLAY_ResbalaAplasta2_2", TrapGorilla, "ResbalaAplasta2", "LUNCHER");
}

// The end of every attempt at the chase: the capture that fits, the lost screen and, in one step, the
// three rooms put back for another try.
void DeclareLose(RoomKit& room) {
    Sequence lose = room.DelaySequence("_PIERDE");
    lose.Decide("DECIDE_HAVE_PIERDE_GORILA_1",
                {{"HAVE@" + LossFlag(1), "DUMMY"},
                 {"HAVE@" + LossFlag(2), "DUMMY"},
                 {"HAVE@" + LossFlag(3), "DUMMY"},
                 {"HAVE@" + LossFlag(4), "DUMMY_6"},
                 {"HAVE@" + LossFlag(5), "DUMMY_6"},
                 {"HAVE@" + LossFlag(6), "DUMMY_8"},
                 {"HAVE@" + LossFlag(7), "DUMMY_11"},
                 {"HAVE@" + LossFlag(9), "LUNCHER"},
                 {"HAVE@" + LossFlag(10), "DUMMY"},
                 {"ELSE", NoTask}},
                "START");
    // The launching room has shown these captures already.
    lose.Dummy("DUMMY", "");
    DeclareTrapCaptures(lose);

    TaskRef restart = lose.Dummy("REINICIA_JUEGO", "", 20);
    for (const char* end : {"DUMMY", "GORILA_TRAMPA_GPLAY_AtrapaVukoAfuera", "GORILA_TRAMPA_GPLAY_AtrapaVukoHueco",
                            "GORILA_TRAMPA_GPLAY_ResbalaAplasta2", "GORILA_TRAMPA_GPLAY_ResbalaAplasta2_2"})
        restart.OrAfter(end);

    // Everything below reads the loss flags before the drops at the end take them.
    lose.Decide("DECIDE_HAVE_PIERDE_GORILA_2", LossRows(1, "SCREEN_PERDISTE_", true), "REINICIA_JUEGO");
    for (int loss : Losses)
        lose.LoseScreen("SCREEN_PERDISTE_" + std::to_string(loss), "Gorila" + std::to_string(loss), "REACTIVA_SONIDO",
                        "");

    // This room: the gorilla back out of sight, the idol on its stand, the hero at the start.
    lose.Decide("DECIDE_HAVE_PIERDE_GORILA_3", LossRows(1, "DUMMY_2"), "REINICIA_JUEGO");
    lose.Dummy("DUMMY_2", "");
    lose.Pose("GORILA_CASA_GSTOP_Normal", Gorilla, "Normal", 0, "DUMMY_2");
    lose.Hide("OCULTA_GORILA_CASA", Gorilla, "DUMMY_2");
    lose.Show("MUESTRA_CURRENT_CHARACTER", "CURRENT_CHARACTER", "DUMMY_2");
    lose.MoveTo("MUEVE_CURRENT_CHARACTER", "CURRENT_CHARACTER", "mcGuiaInicioGorila", "DUMMY_2");
    for (const char* id : {Idol, Zone, DoorArrow}) lose.Show(std::string("MUESTRA_") + id, id, "DUMMY_2");
    lose.Decide("DECIDE_HAVE_PIERDE_GORILA_4", LossRows(2, "DUMMY_3"), "DUMMY_2");

    // The facade: its ways out and its door open again, the hero in front of the door.
    lose.Dummy("DUMMY_3", "");
    for (const char* id : {"FLECHA_ARRIBA_CUARTO_FACHADA_GORILA", "FLECHA_IZQUIERDA_CUARTO_FACHADA_GORILA",
                           "FLECHA_DERECHA_CUARTO_FACHADA_GORILA", "AUX_AGARRA_IDOLO_FACHADA"})
        lose.Show(std::string("MUESTRA_") + id, id, "DUMMY_3");
    lose.ChangeScene("A_CUARTO_FACHADA_GORILA", Facade, "", "RIGHT", "DUMMY_3");
    lose.MoveTo("MUEVE_CURRENT_CHARACTER_2", "CURRENT_CHARACTER", "mcGuiaAgarraIdoloPuerta", "DUMMY_3", Facade);
    lose.Decide("DECIDE_HAVE_PIERDE_GORILA_5", LossRows(3, "DUMMY_5"), "DUMMY_3");

    // The idol goes back; the house shows the branch the player cut.
    lose.Dummy("DUMMY_5", "");
    lose.Drop("PIERDE_IDOLO_INV", "IDOLO_INV", "DUMMY_5");
    lose.DropFlag("DROP_AGARRO_IDOLO_GORILA", "AGARRO_IDOLO_GORILA", "DUMMY_5");
    lose.DropFlag("DROP_MIRO_VENTANA_IZQUIERDA_GORILA", "MIRO_VENTANA_IZQUIERDA_GORILA", "DUMMY_5");
    lose.Decide("DECIDE_HAVE_CORTO_RAMA_DERECHA_GORILA",
                {{"HAVE@CORTO_RAMA_DERECHA_GORILA", "CASA_GORILA_GSTOP_SinRamaDerecha"},
                 {"ELSE", "CASA_GORILA_GSTOP_SinRamaIzquierda"}},
                "DUMMY_5");
    lose.Pose("CASA_GORILA_GSTOP_SinRamaDerecha", "CASA_GORILA", "SinRamaDerecha", 0, "");
    lose.Pose("CASA_GORILA_GSTOP_SinRamaIzquierda", "CASA_GORILA", "SinRamaIzquierda", 0, "");

    // The trap room, last, so that its scene change is the one the game goes on in.
    lose.Decide("DECIDE_HAVE_PIERDE_GORILA_6", LossRows(4, "DUMMY_4"), "REINICIA_JUEGO");
    lose.Dummy("DUMMY_4", "");
    lose.ChangeScene("A_CUARTO_TRAMPA_GORILA", Trap, "", "RIGHT", "DUMMY_4");
    lose.MoveTo("MUEVE_CURRENT_CHARACTER_3", "CURRENT_CHARACTER", "mcGuiaTiraSandia", "DUMMY_4", Trap);
    lose.Face("ORIENTA_DERECHA", "RIGHT", "DUMMY_4");
    lose.Pose("GORILA_TRAMPA_GSTOP_Normal", TrapGorilla, "Normal", 0, "DUMMY_4");
    lose.Hide("OCULTA_GORILA_TRAMPA", TrapGorilla, "DUMMY_4");
    lose.Expression("EXPRESION_NORMAL", "VUKO_FENNIC_CUARTO_TRAMPA_GORILA", "Normal", "DUMMY_4");
    lose.Show("MUESTRA_FLECHA_DERECHA_CUARTO_TRAMPA_GORILA", "FLECHA_DERECHA_CUARTO_TRAMPA_GORILA", "DUMMY_4");
    // What the player prepared there stays prepared.
    lose.Decide("DECIDE_HAVE_CAVO_TRAMPA_GORILA", {{"HAVE@CAVO_TRAMPA_GORILA", "LUNCHER_2"}, {"ELSE", NoTask}},
                "DUMMY_4");
    lose.Launcher("LUNCHER_2");
    lose.Show("MUESTRA_FLECHA_BAJAR_CUARTO_TRAMPA_GORILA", TrapArrow, "LUNCHER_2");
    lose.Show("MUESTRA_HUECO_GORILA_TRAMPA", "HUECO_GORILA_TRAMPA", "LUNCHER_2");
    lose.Decide("DECIDE_HAVE_ENTRO_HUECO_GORILA", {{"HAVE@ENTRO_HUECO_GORILA", "LUNCHER_3"}, {"ELSE", NoTask}},
                "DUMMY_4");
    lose.Launcher("LUNCHER_3");
    lose.DropFlag("DROP_ENTRO_HUECO_GORILA", "ENTRO_HUECO_GORILA", "LUNCHER_3");
    lose.Show("MUESTRA_FLECHA_BAJAR_CUARTO_TRAMPA_GORILA_2", TrapArrow, "LUNCHER_3");
    lose.Decide("DECIDE_HAVE_TIRO_FRUTA_GRANDE_GORILA",
                {{"HAVE@TIRO_FRUTA_GRANDE_GORILA", "MUESTRA_FRUTA_EN_PISO"}, {"ELSE", NoTask}}, "DUMMY_4");
    lose.Show("MUESTRA_FRUTA_EN_PISO", "FRUTA_EN_PISO", "");

    // Then depth, face and input back, and every chase and loss flag gone.
    lose.ResumeStacking("VISIBILITY_ENABLED", "REINICIA_JUEGO");
    lose.Expression("EXPRESION_NORMAL_2", "CURRENT_CHARACTER", "Normal", "REINICIA_JUEGO");
    lose.FreeInput("HABILITA_MOUSE", "REINICIA_JUEGO");
    std::vector<std::string> dropped = {"MATO_TIEMPO_2_GORILA", "ACTIVO_TIEMPO_1_GORILA", "ACTIVO_TIEMPO_2_GORILA",
                                        "ACTIVO_FLUJO_LIBRE_1_GORILA", "ACTIVO_TIEMPO_3_GORILA"};
    for (int loss : Losses) dropped.push_back(LossFlag(loss));
    for (const std::string& flag : dropped) lose.DropFlag("DROP_" + flag, flag, "REINICIA_JUEGO");
}

}  // namespace

const TextTable& SF_CuartoGorilaTasks::Texts() {
    static const TextTable texts(Scene, {
        {"IDOLO", {"Un ídolo de oro", "A golden idol", "Um ídolo de ouro", "Une idole en or", "Ein goldenes Idol",
                   "Un idolo d'oro", "Золотой идол"}},
        {"LEJOS", {"Está demasiado lejos, desde aquí no llego.", "It's too far away, I can't reach it from here.",
                   "Está longe demais, daqui não alcanço.", "C'est trop loin, je n'y arrive pas d'ici.",
                   "Das ist zu weit weg, von hier komme ich nicht dran.", "È troppo lontano, da qui non ci arrivo.",
                   "Слишком далеко, отсюда не дотянуться."}},
    });
    return texts;
}

void SF_CuartoGorilaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, Scene, Texts());
    engine::Scene* scene = room.Begin();
    if (!scene) return;
    scene->ProximityAmount = 36;
    room.StartGame();
    room.DelayItem().Dummy("DUMMY", "START");
    DeclareSnatch(room);
    DeclareWindowView(room);
    DeclareLose(room);
    room.SceneItems();
    room.Character("mcVukoFennic", "VUKO_FENNIC_CUARTO_GORILA");

    room.Decor("mcIdoloGorila", Idol);
    room.NeedLabel(Idol, "SinIdolo");
    // Labelled from the start: the businessman's start hands it over without taking it here.
    if (engine::Item* idol = room.Labelled("mcIdoloInv", "IDOLO_INV", "W", "IDOLO")) idol->RemoveMouseEvents(false);
    room.NeedLabel("IDOLO_INV", "Inventory");
    room.Decor("mcGorilaCasa", Gorilla);
    if (engine::Item* zone = room.Add("mcAuxAgarraIdolo", Zone, "W", ItemLabel::Empty())) {
        DeclareIdolTap(room, *zone);
        DeclareIdolHook(room, *zone);
    }
    room.Decor("mcVukoVentana", Face);
    // The branches over the windows, seen from inside; the facade's cuts hide them.
    room.Decor("mcRamasIzquierda", "RAMAS_IZQUIERDA");
    room.Decor("mcRamasDerecha", "RAMAS_DERECHA");
    room.Exit("mcFlechaArriba", Facade, "mcFlechaArriba.mcTarget", "BACK", "FRONT");
    DeclareWindowExit(room, "mcFlechaSubir", RightWindowArrow, "MIRO_VENTANA_DERECHA_GORILA", "LEFT");
    DeclareWindowExit(room, "mcFlechaBajar", LeftWindowArrow, "MIRO_VENTANA_IZQUIERDA_GORILA", "RIGHT");

    room.Guides({"mcAuxAgarraIdolo.mcDrag", "mcGuiaInicioGorila"});
    // The facade's door shows the walk block as it changes into this room.
    room.HideClips({"mcGorilaCasa", "mcVukoVentana", "mcFlechaSubir", "mcFlechaBajar", "mcBlockWalk"});
    room.Order("RULE_IDOLO_GORILA", {Idol, Gorilla, Face, "RAMAS_IZQUIERDA", "RAMAS_DERECHA", DoorArrow});
}

}  // namespace rooms
