/*
 * Builds the hotel room where the doll is hung as a lure: the stool is set down, climbed, the hook
 * fixed up high and the doll hung from it. Each Declare function fills one sequence of named
 * steps, where the last argument names the step to wait for, and StartFriend adds the items and
 * ties the sequences to taps and drops. Progress lives in flags that the sequences share, chiefly
 * whether the hero is on the bench, whether the hook is up and whether the doll hangs. Setting
 * down, taking back and climbing down run through the room's delay item, so that more than one
 * trigger can start the same sequence.
 */
#include <string>

#include "engine/model/Item.h"
#include "rooms/area_a/AreaA.h"
#include "rooms/area_b/AreaB.h"
#include "rooms/area_c/AreaC.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_TRAMPA_HOTEL";
const char* const kDelay = "DELAY_CUARTO_TRAMPA_HOTEL";
// These three names are kDelay followed by the suffix StartFriend passes to DelaySequence, for
// example kDelay plus "_PONE_BANCA". Change a suffix in one place and it must change in the other.
const char* const kSetDown = "DELAY_CUARTO_TRAMPA_HOTEL_PONE_BANCA";
const char* const kTakeBack = "DELAY_CUARTO_TRAMPA_HOTEL_AGARRA_BANCA";
const char* const kClimbDown = "DELAY_CUARTO_TRAMPA_HOTEL_BAJA_BANCA";
const char* const kBench = "BANCA_TRAMPA_HOTEL";
const char* const kHook = "GANCHO_TRAMPA_HOTEL";
const char* const kBenchSpot = "AUX_PONE_BANCA_TRAMPA";
const char* const kHighSpot = "AUX_PONE_GANCHO_TRAMPA";
const char* const kTakeBackZone = "AUX_AGARRA_BANCA_TRAMPA";
const char* const kExit = "FLECHA_ABAJO_CUARTO_TRAMPA_HOTEL";
const char* const kClimbArrow = "FLECHA_SUBIR_CUARTO_TRAMPA_HOTEL";
const char* const kDownArrow = "FLECHA_BAJAR_CUARTO_TRAMPA_HOTEL";
const char* const kGuide = "mcGuiaSubeBanca";
// Raised by DeclareClimb and dropped by DeclareClimbDown. The HAVE@ conditions spell the flag out
// instead of using this constant, so a rename has to reach them too.
const char* const kOnBench = "SUBIO_BANCA_TRAMPA_ARLEQUIN";
// Raised once the doll hangs, and nothing in this room drops it again. From then on neither the
// bench spot nor the climb arrow is offered anew.
const char* const kDollHung = "PUSO_MUNECO_TRAMPA_ARLEQUIN";
const char* const kHero = "CURRENT_CHARACTER";

// Up on the bench the hero's lines stand higher, over his head.
const double kOnBenchLineShift = -70;

// Reverses what SetDown does with the bench. The flag falls and both the zone and the climb arrow
// go before the walk starts, so the bench can be neither climbed nor taken a second time while the
// hero is on his way.
void DeclareTakeBack(Sequence back) {
    back.Dummy("INICIO", "START");
    back.DropFlag("DROP_PUSO_BANCA_ARLEQUIN", "PUSO_BANCA_ARLEQUIN", "INICIO");
    back.Hide("OCULTA_" + std::string(kTakeBackZone), kTakeBackZone, "INICIO");
    back.Hide("OCULTA_" + std::string(kClimbArrow), kClimbArrow, "INICIO");
    back.WalkTo("CAMINAR_" + std::string(kBench), kGuide, "LEFT", "INICIO");
    back.Pose("ESTIRA_MANO", kHero, "EstiraManoPerfil_I", 10, "CAMINAR_" + std::string(kBench));
    // The bench leaves the floor and enters the inventory after the same reach, so the player
    // doesn't see it in both places.
    back.Hide("OCULTA_" + std::string(kBench), kBench, "ESTIRA_MANO");
    back.Gain("GANA_BANCA_INV", "BANCA_INV", "ESTIRA_MANO");
    back.Label("INFO_BANCA_INV", "BANCA_INV", "BANCA", "ESTIRA_MANO");
    back.Face("ORIENTA", "LEFT", "ESTIRA_MANO");
    // Once the doll hangs there is nothing more to climb for.
    back.Decide("DECIDE_MUNECO",
                {{"HAVE@PUSO_MUNECO_TRAMPA_ARLEQUIN", NoTask}, {"ELSE", "MUESTRA_" + std::string(kBenchSpot)}},
                "ORIENTA");
    // With an empty predecessor this step runs only when DECIDE_MUNECO names it.
    back.Show("MUESTRA_" + std::string(kBenchSpot), kBenchSpot, "");
}

// Started from two places: a tap on the down arrow, and the end of DeclareDollHung. It restores
// what DeclareClimb took away, so a clip hidden there needs its Show here.
void DeclareClimbDown(Sequence down) {
    down.Dummy("INICIO", "START");
    down.DropFlag("DROP_" + std::string(kOnBench), kOnBench, "INICIO");
    down.Hide("OCULTA_" + std::string(kDownArrow), kDownArrow, "INICIO");
    down.Show("MUESTRA_PERSONAJE", kHero, "INICIO");
    down.PlaySync("BAJA_BANCA", kHero, "BajaBancaTrampaHotel", "INICIO");
    down.Face("ORIENTA", "LEFT", "BAJA_BANCA");
    // The bench clip waits for the animation to end, because the hero's drawing up there includes
    // a bench and two would show at once.
    down.Show("MUESTRA_" + std::string(kBench), kBench, "BAJA_BANCA");
    down.Show("MUESTRA_" + std::string(kExit), kExit, "BAJA_BANCA");
    down.Show("MUESTRA_" + std::string(kTakeBackZone), kTakeBackZone, "BAJA_BANCA");
    // Lifts the restriction DeclareClimb set, and only once he is down, so the descent can't be
    // interrupted by other taps.
    down.FreeInput("DESBLOQUEA_MOUSE", "BAJA_BANCA");
    // The take-back zone returns either way, but the climb arrow only while the doll isn't hung.
    // After DeclareDollHung the flag is set, so this picks NoTask and the arrow stays hidden.
    down.Decide("DECIDE_MUNECO",
                {{"HAVE@PUSO_MUNECO_TRAMPA_ARLEQUIN", NoTask}, {"ELSE", "MUESTRA_" + std::string(kClimbArrow)}},
                "BAJA_BANCA");
    down.Show("MUESTRA_" + std::string(kClimbArrow), kClimbArrow, "");
}

// While the monster hunts there is no time for climbing; otherwise only the way down and the spot
// up high are left to the player, and the inventory.
void DeclareClimb(RoomKit& room, engine::Item& arrow) {
    Sequence up = room.OnTap(arrow);
    up.Decide("DECIDE_ACTIVO_TIEMPO_1_BREA", {{"HAVE@ACTIVO_TIEMPO_1_BREA", "DICE_NO_SUBIR"}, {"ELSE", "LUNCHER_SUBE"}},
              "START");
    up.Say("DICE_NO_SUBIR", "NO_SUBIR", "");
    up.Launcher("LUNCHER_SUBE");
    // The flag and the input restriction come with the launcher, before the walk, so the player
    // can't start something else on the way up.
    up.AddFlag("ADD_" + std::string(kOnBench), kOnBench, "LUNCHER_SUBE");
    InputRestriction onBench = InputRestriction::ArrowsOnly(kDownArrow);
    // Arrows alone would shut out the inventory's use up here; naming the high spot lets the hook
    // and the doll still be dropped on it.
    onBench.EnabledSceneDragItems = kHighSpot;
    up.RestrictInput("BLOQUEA_MOUSE", onBench, "LUNCHER_SUBE");
    up.Hide("OCULTA_" + std::string(kClimbArrow), kClimbArrow, "LUNCHER_SUBE");
    // Leaving the room or taking the bench back makes no sense while he stands on it, so both go
    // until DeclareClimbDown shows them again.
    up.Hide("OCULTA_" + std::string(kExit), kExit, "LUNCHER_SUBE");
    up.Hide("OCULTA_" + std::string(kTakeBackZone), kTakeBackZone, "LUNCHER_SUBE");
    // An arrow's walk would jump; this one is walked.
    up.WalkTo("CAMINAR_SUBE_BANCA", kGuide, "LEFT", "LUNCHER_SUBE").WalksAllTheWay();
    // Up there the bench is drawn under his feet.
    up.Hide("OCULTA_" + std::string(kBench), kBench, "CAMINAR_SUBE_BANCA");
    up.Face("ORIENTA", "RIGHT", "CAMINAR_SUBE_BANCA");
    up.PlaySync("SUBE_BANCA", kHero, "SubeBancaTrampa", "CAMINAR_SUBE_BANCA");
    // Shown after the climb has played, so the way down can't be tapped halfway up.
    up.Show("MUESTRA_" + std::string(kDownArrow), kDownArrow, "SUBE_BANCA");
}

// Handles the hook dropped on the high spot. From the floor the hero only says it is too high, and
// he keeps the hook, since the Drop hangs on the launcher alone.
void DeclareHookFixed(Sequence fix) {
    fix.Decide("DECIDE_SUBIO", {{"HAVE@SUBIO_BANCA_TRAMPA_ARLEQUIN", "LUNCHER_PONE_GANCHO"}, {"ELSE", "DICE_MUY_ALTO"}},
               "START");
    fix.Launcher("LUNCHER_PONE_GANCHO");
    fix.AddFlag("ADD_PUSO_GANCHO_TRAMPA_ARLEQUIN", "PUSO_GANCHO_TRAMPA_ARLEQUIN", "LUNCHER_PONE_GANCHO");
    fix.Drop("PIERDE_GANCHO_ARLEQUIN_INV", "GANCHO_ARLEQUIN_INV", "LUNCHER_PONE_GANCHO");
    fix.PlaySync("PONE_GANCHO", kHero, "PoneGanchoTrampa", "LUNCHER_PONE_GANCHO");
    fix.Pose("ARRIBA_BANCA", kHero, "ArribaBanca", 0, "PONE_GANCHO");
    fix.Show("MUESTRA_" + std::string(kHook), kHook, "PONE_GANCHO");
    fix.AddFlag("ADD_HINT_PONE_GANCHO_BREA", "HINT_PONE_GANCHO_BREA", "MUESTRA_" + std::string(kHook));
    fix.Say("DICE_MUY_ALTO", "MUY_ALTO", "");
}

// The doll hangs by its rope from the hook; the view looks in on the harlequin room, where it now
// hangs, and comes back for the hero to climb down.
void DeclareDollHung(Sequence hang) {
    // Three checks follow one another: rope tied to the doll, hero on the bench, hook in place.
    // The first that fails speaks its line and the doll stays in the inventory. With the rope tied
    // but the hero on the floor, the path is DECIDE_SOGA, DECIDE_SUBIO, DICE_MUY_ALTO.
    hang.Decide("DECIDE_SOGA", {{"HAVE@COMBINO_MUNECO_SOGA_ARLEQUIN", "DECIDE_SUBIO"}, {"ELSE", "DECIDE_ANTES"}}, "START");
    // Both branches speak the same text; only its height differs, by -70 when he is on the bench.
    hang.Decide("DECIDE_ANTES", {{"HAVE@SUBIO_BANCA_TRAMPA_ARLEQUIN", "DICE_ANTES_ARRIBA"}, {"ELSE", "DICE_ANTES"}}, "");
    hang.Say("DICE_ANTES_ARRIBA", "ANTES", "").MovedBy(0, kOnBenchLineShift);
    hang.Say("DICE_ANTES", "ANTES", "");
    hang.Decide("DECIDE_SUBIO", {{"HAVE@SUBIO_BANCA_TRAMPA_ARLEQUIN", "DECIDE_GANCHO"}, {"ELSE", "DICE_MUY_ALTO"}}, "");
    hang.Say("DICE_MUY_ALTO", "MUY_ALTO", "");
    hang.Decide("DECIDE_GANCHO", {{"HAVE@PUSO_GANCHO_TRAMPA_ARLEQUIN", "LUNCHER_CUELGA"}, {"ELSE", "DICE_SIN_GANCHO"}}, "");
    // Reached only from the bench, so it is always shifted; DICE_MUY_ALTO is reached only from the
    // floor and needs no shift.
    hang.Say("DICE_SIN_GANCHO", "SIN_GANCHO", "").MovedBy(0, kOnBenchLineShift);

    hang.Launcher("LUNCHER_CUELGA");
    hang.AddFlag("ADD_" + std::string(kDollHung), kDollHung, "LUNCHER_CUELGA");
    hang.Hide("OCULTA_" + std::string(kHighSpot), kHighSpot, "LUNCHER_CUELGA");
    // Shown before the scene changes, so the doll is already hanging when the view looks in on the
    // harlequin room.
    hang.Show("MUESTRA_MUNECO_ARLEQUIN", "MUNECO_ARLEQUIN", "LUNCHER_CUELGA");
    hang.Drop("PIERDE_MUNECO_VUKO_INV", "MUNECO_VUKO_INV", "LUNCHER_CUELGA");
    // The hook's clip is away while the animation plays and returns afterwards in its roped pose.
    hang.Hide("OCULTA_" + std::string(kHook), kHook, "LUNCHER_CUELGA");
    hang.PlaySync("PONE_MUNECO", kHero, "PoneMunecoTrampa", "LUNCHER_CUELGA");
    hang.Pose("ARRIBA_BANCA", kHero, "ArribaBanca", 0, "PONE_MUNECO");
    hang.Show("MUESTRA_" + std::string(kHook), kHook, "PONE_MUNECO");
    hang.Pose("GANCHO_CON_SOGA", kHook, "ConSoga", 0, "PONE_MUNECO");
    // The change makes the harlequin room current at once, so it is the hero's clip there that hides.
    hang.ChangeScene("A_CUARTO_ARLEQUIN", "CUARTO_ARLEQUIN", "", "", "GANCHO_CON_SOGA");
    hang.Hide("OCULTA_PERSONAJE_ARLEQUIN", kHero, "GANCHO_CON_SOGA").Holds(20);
    hang.ChangeScene("A_CUARTO_TRAMPA_HOTEL", kScene, "", "", "OCULTA_PERSONAJE_ARLEQUIN");
    hang.AddFlag("ADD_HINT_PONE_MUNECO_SOGA_BREA", "HINT_PONE_MUNECO_SOGA_BREA", "A_CUARTO_TRAMPA_HOTEL");
    // Ends in the same sequence as the down arrow. The doll's flag is already set by now, so the
    // climb arrow isn't offered again.
    hang.Delay("A_BAJA_BANCA", kDelay, kClimbDown, "A_CUARTO_TRAMPA_HOTEL");
}

}  // namespace

// Built on the first call and kept. Borrowing a text builds the other room's table first, so that
// table must not borrow back from this one. Each entry lists its wordings as Spanish, English,
// Portuguese, French, German, Italian, Russian, and the order matters.
const TextTable& SF_CuartoTrampaHotelTasks::Texts() {
    static const TextTable texts(kScene, {
        // The bench is the grandmother's bathroom's, and taken back it keeps its name from there.
        {"BANCA", SF_CuartoBanoAbuelaTasks::Texts().At("BANCA")},
        {"NO_SUBIR", {"Ahora no puedo subirme al banco.", "I can't get on the stool now.",
                      "Agora não posso subir no banquinho.", "Je ne peux pas monter sur le tabouret maintenant.",
                      "Ich kann jetzt nicht auf den Hocker steigen.", "Ora non posso salire sullo sgabello.",
                      "Сейчас я не могу залезть на табуретку."}},
        {"MUY_ALTO", {"Está demasiado alto.", "It's too high.", "Está alto demais.", "C'est trop haut.",
                      "Das ist zu hoch.", "È troppo in alto.", "Слишком высоко."}},
        {"ANTES", {"Antes tengo que hacer algo con esto.", "I have to do something with this first.",
                   "Antes preciso fazer algo com isto.", "Je dois d'abord faire quelque chose avec ça.",
                   "Damit muss ich zuerst noch etwas machen.", "Prima devo farci qualcosa.",
                   "Сначала с этим нужно кое-что сделать."}},
        {"SIN_GANCHO", {"No tengo dónde sujetarlo.", "There's nowhere to fasten it.", "Não tenho onde prendê-lo.",
                        "Il n'y a rien pour l'accrocher.", "Hier kann ich es nirgends befestigen.",
                        "Non c'è niente a cui fissarlo.", "Его не к чему привязать."}},
    });
    return texts;
}

void SF_CuartoTrampaHotelTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Begin()) return;
    // The doll and the hook, then the bench and the rope, without which a game started here could
    // never hang the lure.
    Sequence start = room.StartGame();
    // The doll and the rope arrive separately: the flag for having combined them isn't set here,
    // so the player must still tie them before DECIDE_SOGA lets the doll hang.
    start.Gains({"MUNECO_VUKO_INV", "GANCHO_ARLEQUIN_INV", "BANCA_INV", "SOGA_CORTA_INV"}, "DUMMY");
    start.NamesHandedOver({{"MUNECO_VUKO_INV", SF_CuartoFachadaRuinTasks::Texts().At("MUNECO")}, {"GANCHO_ARLEQUIN_INV", SF_CuartoRobotTasks::Texts().At("GANCHO")}}, "DUMMY");
    room.DelayItem().Dummy("INICIO", "START");
    // The three sequences are opened here and filled at the end, once the items they name have
    // been added.
    Sequence setDown = room.DelaySequence("_PONE_BANCA");
    Sequence takeBack = room.DelaySequence("_AGARRA_BANCA");
    Sequence climbDown = room.DelaySequence("_BAJA_BANCA");
    room.SceneItems();

    room.Character("mcVukoRobot", "VUKO_ROBOT_CUARTO_TRAMPA_HOTEL");
    // The tar monster waits unseen; only the chase brings it here.
    room.Character("mcBrea", "BREA_CUARTO_TRAMPA_HOTEL", false);
    room.Decor("mcBancaTrampaHotel", kBench);
    room.Decor("mcGanchoTrampaHotel", kHook);
    // DeclareDollHung poses the hook on this label.
    room.NeedLabel(kHook, "ConSoga");

    engine::Item* benchSpot = room.Add("mcAuxPoneBancaTrampa", kBenchSpot, "W", ItemLabel::Empty());
    // Both spots take drops, not taps. They are not among the clips hidden below, so the high spot
    // answers from the floor too, with the line that it is too high.
    benchSpot->RemoveMouseEvents(true);
    room.On(*benchSpot, "BANCA_INV").Delay("A_PONE_BANCA", kDelay, kSetDown, "START");
    engine::Item* highSpot = room.Add("mcAuxPoneGanchoTrampa", kHighSpot, "W", ItemLabel::Empty());
    highSpot->RemoveMouseEvents(true);
    DeclareHookFixed(room.On(*highSpot, "GANCHO_ARLEQUIN_INV"));
    DeclareDollHung(room.On(*highSpot, "MUNECO_VUKO_INV"));
    Sequence takeBackTap = room.OnTap(*room.Add("mcAuxAgarraBancaTrampa", kTakeBackZone, "W", ItemLabel::Empty()));
    takeBackTap.Delay("A_AGARRA_BANCA", kDelay, kTakeBack, "START");

    room.Exit("mcFlechaAbajo", "CUARTO_BILLAR_HOTEL", "mcFlechaArriba.mcTarget", "FRONT", "FRONT");
    engine::Item* climbArrow = room.Add("mcFlechaSubir", kClimbArrow, "W", ItemLabel::Empty());
    climbArrow->AlwaysWalkable = true;
    DeclareClimb(room, *climbArrow);
    engine::Item* downArrow = room.Add("mcFlechaBajar", kDownArrow, "W", ItemLabel::Empty());
    downArrow->AlwaysWalkable = true;
    room.OnTap(*downArrow).Delay("A_BAJA_BANCA", kDelay, kClimbDown, "START");

    // The counterpart of DeclareTakeBack: the flag, the held item, the spot and the two offered
    // clips here are the ones that function reverses, so keep the two in step.
    room.SetDown(setDown, {.Flag = "PUSO_BANCA_ARLEQUIN", .Held = "BANCA_INV", .Spot = kBenchSpot, .Guide = kGuide,
                           .Placed = kBench, .Offered = {kClimbArrow, kTakeBackZone}, .Hint = "HINT_PONE_BANCA_BREA"});
    DeclareTakeBack(takeBack);
    DeclareClimbDown(climbDown);

    // Apart from the chase's own clips, these are the ones the sequences above bring in: bench,
    // hook, the two climbing arrows and the take-back zone.
    room.HideClips({"mcBancaTrampaHotel", "mcGanchoTrampaHotel", "mcBrea", "mcTerrenoAbajoTrampa",
                    "mcTerrenoIzquierdaTrampa", "mcTerrenoArribaTrampa", "mcFlechaBajar", "mcFlechaSubir",
                    "mcAuxAgarraBancaTrampa"});
    // Where the chase walks the caught hero and brings the monster in.
    room.Guides({"mcGuiaTerrenoTrampa", "mcGuiaTerrenoTrampa2", "mcGuiaEntraTrampa"});
    room.Order("RULE_BANCA_TRAMPA_HOTEL", {kExit, kBench});
}

}  // namespace rooms
