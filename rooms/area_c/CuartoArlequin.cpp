/*
 * Declares the harlequin room: its items, what each does when tapped or used, and the task
 * sequences that hide the hero in the barrel, beat the monster or lose to the harlequin.
 * StartFriend takes a handle for each sequence, declares the items that queue them, then passes
 * the handles to the Declare functions to be filled; steps refer to one another by task name, so
 * the strings must agree. Setting down the barrel offers the way in, and climbing in raises a flag
 * that the bar's chase catch reads to choose its barrel branch. A win there leads through
 * DeclareWin to the climb out, while a step on the danger strip leads through DeclareCatch to
 * DeclareLoss. The flags for the running chase, the beaten monster and the kind of loss link these
 * sequences.
 */
#include <string>

#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "rooms/area_c/AreaC.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_ARLEQUIN";
const char* const kDelay = "DELAY_CUARTO_ARLEQUIN";
// Queued from two places: a tap on the up arrow and the end of DeclareWin.
const char* const kClimbOut = "DELAY_CUARTO_ARLEQUIN_SALE_BARRIL";
const char* const kLose = "DELAY_CUARTO_ARLEQUIN_PIERDE";
const char* const kBarrel = "BARRIL_ARLEQUIN";
const char* const kHarlequin = "ARLEQUIN";
// The bar's catch builds this same id as "BREA_" plus the scene name, so the two must stay in
// step.
const char* const kMonster = "BREA_CUARTO_ARLEQUIN";
const char* const kSpot = "AUX_PONE_BARRIL";
const char* const kExit = "FLECHA_IZQUIERDA_CUARTO_ARLEQUIN";
const char* const kDownArrow = "FLECHA_BAJAR_CUARTO_ARLEQUIN";
const char* const kUpArrow = "FLECHA_SUBIR_CUARTO_ARLEQUIN";
// Raised while the hero is in the barrel; the bar's DECIDE_ENTRO_BARRIL tests it by the same
// literal name.
const char* const kInBarrel = "ENTRO_BARRIL_ARLEQUIN";
const char* const kLine = "mcLineaDZArlequin";
const char* const kHero = "CURRENT_CHARACTER";
const char* const kShell = "CONCHA_HACHA_INV";
// Not among this room's floor things: the hero has to bring the stick with him.
const char* const kStick = "PALO_MADERA_HACHA_INV";
const char* const kRope = "PITA_CORTA_INV";
const char* const kSlingshot = "HONDA_INV";
const char* const kAxe = "HACHA_CONCHA_INV";
// Must equal kDelay plus the "_ARMA_HACHA" suffix under which StartFriend takes the sequence.
const char* const kAssembly = "DELAY_CUARTO_ARLEQUIN_ARMA_HACHA";

// A thing on the floor, its label only once it is picked up: where the hero faces and how he crouches.
struct FloorThing {
    const char* Clip;
    const char* Id;
    const char* Facing;
    // Also decides in DeclareFloorThing whether the crouch step gets its own declared name.
    const char* Pose;
    const char* TextKey;
};

// The magnet and the slingshot are picked up crouching to the right, though he ends facing left.
const FloorThing kFloorThings[] = {
    {"mcPitaCortaInv", "PITA_CORTA_INV", "BACK", "AgachaEspalda", "PITA_CORTA"},
    {"mcConchaHachaInv", "CONCHA_HACHA_INV", "BACK", "AgachaEspalda", "CONCHA_HACHA"},
    {"mcImanInv", "IMAN_INV", "LEFT", "AgachaPerfil_D", "IMAN"},
    {"mcHondaInv", "HONDA_INV", "LEFT", "AgachaPerfil_D", "HONDA"},
};

engine::Item* DeclareFloorThing(RoomKit& room, const FloorThing& thing) {
    // Labelled from the start: the islands' edge hands them over too.
    engine::Item* item = room.Labelled(thing.Clip, thing.Id, "W", thing.TextKey);
    room.NeedLabel(thing.Id, "Inventory");
    Sequence pick = room.CrouchPickup(*item, thing.Id, thing.Facing, thing.Pose, thing.TextKey);
    // Wrapping the pose in std::string compares the text; two bare char pointers would compare
    // addresses. For the magnet the name comes out as AGACHA_IMAN_INV, for the slingshot as
    // AGACHA_HONDA_INV.
    if (std::string(thing.Pose) == "AgachaPerfil_D") pick.Declared("AGACHA_" + std::string(thing.Id)).Async();
    return item;
}

// A part of the axe used on the shell, from either item: the first step joins the two, the shell then
// drawn at `Frame` and labelled `TextKey`; on what already carries the other two it queues the axe.
struct ShellPart {
    const char* Part;
    const char* Joined;  // the first step's flag
    const char* Frame;
    const char* TextKey;
    const char* JoinHint;
    // The flags of the other two pairings of stick, rope and shell; one of them being set means
    // that two parts are already joined and this use brings the third.
    const char* OtherSteps[2];
    const char* CompleteHint;
};

// Say the rope goes on the shell first: that sets COMBINO_PITA_CONCHA_ISLA and draws the shell at
// ConSoga. The stick used next finds that flag among its OtherSteps, so it queues the axe sequence
// instead of a second join. In the opposite order the rope finds COMBINO_PALO_CONCHA_ISLA in the
// same way. COMBINO_PALO_PITA_ISLA is read here but not set here.
const ShellPart kShellParts[] = {
    {kStick, "COMBINO_PALO_CONCHA_ISLA", "ConPalo", "CONCHA_CON_PALO", "HINT_COMBINA_PALO_CONCHA_CERDO",
     {"COMBINO_PALO_PITA_ISLA", "COMBINO_PITA_CONCHA_ISLA"}, "HINT_COMBINA_SOGA_CONCHA_PALO_CERDO"},
    {kRope, "COMBINO_PITA_CONCHA_ISLA", "ConSoga", "CONCHA_CON_SOGA", "HINT_COMBINA_SOGA_CONCHA_CERDO",
     {"COMBINO_PALO_PITA_ISLA", "COMBINO_PALO_CONCHA_ISLA"}, "HINT_COMBINA_PALO_CONCHA_SOGA_CERDO"},
};

void DeclareShellPart(RoomKit& room, engine::Item& shell, const ShellPart& p) {
    // The text key also forms the task names: CONCHA_CON_PALO gives MUESTRA_CONCHA_CON_PALO and
    // INFO_CONCHA_CON_PALO, so renaming a key renames its tasks.
    const std::string key = p.TextKey;
    room.On(shell, p.Part).CombineOrComplete(
        {p.Joined, p.Part, kShell, p.Frame, "MUESTRA_" + key, key, "INFO_" + key, p.JoinHint},
        {{p.OtherSteps[0], p.OtherSteps[1]}, p.CompleteHint, "A_ARMA_HACHA", kDelay, kAssembly}, "START_INV");
}

// Whichever parts are still held go; the left island's axe comes.
void DeclareAxe(Sequence axe) {
    // An empty first step on which all the others hang, so none of them waits for another.
    axe.Dummy("INICIO", "START");
    axe.AddFlag("ADD_ARMO_HACHA_ISLA", "ARMO_HACHA_ISLA", "INICIO");
    // All three are listed because the last use can come with the parts joined in different ways,
    // and this sequence isn't told which.
    for (const char* part : {kStick, kShell, kRope}) axe.Drop("PIERDE_" + std::string(part), part, "INICIO");
    axe.Gain("GANA_" + std::string(kAxe), kAxe, "INICIO");
    axe.Label("INFO_" + std::string(kAxe), kAxe, "HACHA", "INICIO");
    axe.AddFlag("ADD_HINT_COMBINA_PALO_SOGA_CONCHA_CERDO", "HINT_COMBINA_PALO_SOGA_CONCHA_CERDO", "INICIO");
}

// The lemon spent on the slingshot, which keeps it loaded for the islands' edge.
void DeclareLemon(RoomKit& room, engine::Item& slingshot) {
    Sequence load = room.On(slingshot, "LIMON_INV");
    load.Dummy("DUMMY", "START_INV");
    // The fields run as in the shell's first step: flag, part spent, item kept, frame, show task,
    // text key, label task, hint. With two parts there is no completing step, hence Combine and
    // not CombineOrComplete.
    load.Combine({"COMBINO_HONDA_LIMON", "LIMON_INV", kSlingshot, "ConLimon", "MUESTRA_HONDA_CON_LIMON", "HONDA_CON_LIMON",
                  "INFO_HONDA_CON_LIMON", "HINT_COMBINA_LIMON_HONDA_CERDO"},
                 "DUMMY");
}

// In the barrel only the way up takes a tap; the inventory stays his.
void DeclareClimbIn(Sequence in) {
    in.Dummy("INICIO", "START");
    // Raised before the walk, ahead of the hero really being inside. The chase's clock waits out
    // this whole sequence, so the catch doesn't read the flag halfway through the climb.
    in.AddFlag("ADD_" + std::string(kInBarrel), kInBarrel, "INICIO");
    // Stays in force after this sequence ends; DESBLOQUEA_MOUSE in DeclareClimbOut lifts it.
    in.RestrictInput("BLOQUEA_MOUSE", InputRestriction::ArrowsOnly(kUpArrow), "INICIO");
    in.Hide("OCULTA_" + std::string(kDownArrow), kDownArrow, "INICIO");
    in.Hide("OCULTA_" + std::string(kExit), kExit, "INICIO");
    in.WalkTo("CAMINAR_ENTRA_BARRIL", "mcGuiaEntraBarril", "LEFT", "INICIO").WalksAllTheWay();
    // His climb draws the barrel round him.
    in.Hide("OCULTA_" + std::string(kBarrel), kBarrel, "CAMINAR_ENTRA_BARRIL");
    in.Face("ORIENTA", "RIGHT", "CAMINAR_ENTRA_BARRIL");
    in.PlaySync("ENTRA_BARRIL", kHero, "EntraBarril", "CAMINAR_ENTRA_BARRIL");
    // Hero and barrel change places on the same step, since the hero's clip has drawn the barrel
    // up to here. From now on the barrel clip alone stands for both.
    in.Hide("OCULTA_PERSONAJE", kHero, "ENTRA_BARRIL");
    in.Show("MUESTRA_" + std::string(kBarrel), kBarrel, "ENTRA_BARRIL");
    // Offered after the climb has played, so that the way out can't be tapped while he is still
    // getting in.
    in.Show("MUESTRA_" + std::string(kUpArrow), kUpArrow, "ENTRA_BARRIL");
}

// Out of the barrel: to hide again, or, once the monster is beaten, the end of the chase.
void DeclareClimbOut(Sequence out) {
    out.Dummy("INICIO", "START");
    out.DropFlag("DROP_" + std::string(kInBarrel), kInBarrel, "INICIO");
    out.Hide("OCULTA_" + std::string(kUpArrow), kUpArrow, "INICIO");
    // Played on the barrel, not on the hero, who has been hidden since the climb in. He is shown
    // again and moved to his guide once both halves have run.
    out.PlaySync("SALE_BARRIL", kBarrel, "SaleBarril", "INICIO");
    out.PlaySync("SALE_BARRIL2", kBarrel, "SaleBarril2", "SALE_BARRIL").Holds(10);
    out.Show("MUESTRA_PERSONAJE", kHero, "SALE_BARRIL2");
    out.MoveTo("MUEVE_PERSONAJE", kHero, "mcGuiaSaleBarril", "SALE_BARRIL2");
    out.Face("ORIENTA", "RIGHT", "SALE_BARRIL2");
    // Back from the last frame of the climb to the plain barrel, now that the hero is drawn on his
    // own again.
    out.Pose("BARRIL_NORMAL", kBarrel, "Normal", 0, "SALE_BARRIL2");
    out.Show("MUESTRA_" + std::string(kExit), kExit, "ORIENTA");
    out.FreeInput("DESBLOQUEA_MOUSE", "ORIENTA");
    // The bar's barrel branch sets DERROTO_BREA before it queues the win, so it is already there
    // when the win leads here. In that case the down arrow stays hidden and the chase's ending
    // runs; otherwise he may hide again.
    out.Decide("DECIDE_DERROTO_BREA", {{"HAVE@DERROTO_BREA", "LUNCHER_GANA"}, {"ELSE", "MUESTRA_" + std::string(kDownArrow)}},
               "ORIENTA");
    // The empty predecessor means that nothing but the decision above starts this step.
    out.Show("MUESTRA_" + std::string(kDownArrow), kDownArrow, "");

    out.Launcher("LUNCHER_GANA");
    out.Sound("SONIDO_LASER", "laser_transforma_transforms", "LUNCHER_GANA");
    // The danger line fades from 100 to 0 before it is hidden, and the hero speaks only after
    // that.
    out.FadeClip("DESVANECE_LINEA", kLine, 100, 0, 10, "LUNCHER_GANA");
    out.HideClip("OCULTA_LINEA", kLine, "DESVANECE_LINEA");
    out.Say("DICE_PLAN", "PLAN", "OCULTA_LINEA");
    // The way out of the hotel, closed since the escape from the running room.
    out.Show("MUESTRA_FLECHA_ABAJO_CUARTO_HALL_HOTEL", "FLECHA_ABAJO_CUARTO_HALL_HOTEL", "DICE_PLAN");
    out.OfferAdvert("MUESTRA_FLECHA_ABAJO_CUARTO_HALL_HOTEL");
}

// The monster comes in after the hidden hero; the harlequin takes it, for good, and the hero climbs out.
void DeclareWin(Sequence win) {
    win.Dummy("INICIO", "START");
    // One string holds several flags, parted by semicolons. With ACTIVO_TIEMPO_1_BREA gone, later
    // decisions no longer take the chase for running.
    win.DropFlag("DROP_FLAGS_BREA", "ACTIVO_TIEMPO_1_BREA;ACTIVO_FLUJO_LIBRE_BREA_1;SALIO_EN_FLUJO_LIBRE_BREA", "INICIO");
    // Switches off the danger strip, whose harlequin is about to go. The bar's exit arms it again
    // only while DERROTO_BREA is missing, so it stays off.
    win.AddFlag("ADD_DESACTIVA_CHECKZONE_ARLEQUIN", "DESACTIVA_CHECKZONE_ARLEQUIN", "INICIO");
    win.Hide("OCULTA_BREA_CORRE", "BREA_CORRE", "INICIO");
    // The last argument makes the monster's clip do the walking; without it the walk would be the
    // hero's, who is hidden in the barrel.
    win.WalkTo("CAMINAR_BREA", "mcGuiaEntraBrea", "RIGHT", "INICIO", "mcBrea");
    // Ends the mask that the bar's BringInTheMonster put on the monster at the door.
    win.MaskEnd("QUITA_MASCARA_BREA", "mcBrea", "CAMINAR_BREA");
    win.Hide("OCULTA_" + std::string(kMonster), kMonster, "CAMINAR_BREA");
    // Until the harlequin is gone it stays in front of everything.
    win.HoldStacking("DETIENE_ORDEN", "CAMINAR_BREA");
    win.BringForward("ADELANTA_ARLEQUIN", kHarlequin, "CAMINAR_BREA");
    win.PlaySync("ATRAPA_BREA", kHarlequin, "AtrapaBrea", "CAMINAR_BREA");
    win.Hide("OCULTA_ARLEQUIN", kHarlequin, "ATRAPA_BREA");
    // Has to follow the hiding of the harlequin: resumed sooner, the ordinary order could put him
    // behind other things during his clip.
    win.ResumeStacking("REANUDA_ORDEN", "OCULTA_ARLEQUIN");
    win.AddFlag("ADD_HINT_ESCONDE_BARRIL_BREA", "HINT_ESCONDE_BARRIL_BREA", "OCULTA_ARLEQUIN");
    // The hero is still hidden with his input restricted; the climb out undoes both and, finding
    // DERROTO_BREA, goes on to the ending.
    win.Delay("A_SALE_BARRIL", kDelay, kClimbOut, "OCULTA_ARLEQUIN");
}

// The harlequin takes whoever steps on its strip; during the chase the monster comes in after him too.
void DeclareCatch(Sequence caught) {
    // Both outcomes live in one sequence, so the steps of the chase branch carry a _2 wherever the
    // name would otherwise repeat.
    caught.Decide("DECIDE_ACTIVO_TIEMPO_1_BREA", {{"HAVE@ACTIVO_TIEMPO_1_BREA", "LUNCHER_BREA"}, {"ELSE", "LUNCHER_SOLO"}},
                  "START");

    caught.Launcher("LUNCHER_SOLO");
    // The number at the end picks the lose screen: 1 for the harlequin alone, 2 for a catch during
    // the chase. DeclareLoss reads the flag and drops it.
    caught.AddFlag("ADD_PIERDE_ARLEQUIN_1", "PIERDE_ARLEQUIN_1", "LUNCHER_SOLO");
    // The exit goes before the walk, so the hero can't leave the room while he is being caught;
    // DeclareLoss shows it again.
    caught.Hide("OCULTA_" + std::string(kExit), kExit, "LUNCHER_SOLO");
    caught.WalkTo("CAMINAR_ATRAPADO", "mcGuiaAtrapadoDZArlequin", "RIGHT", "LUNCHER_SOLO");
    caught.Sound("SONIDO_SORPRESA", "cartoon_sorprende_sorpresa_surprise", "CAMINAR_ATRAPADO");
    caught.Expression("EXPRESION_ASUSTADO", kHero, "Asustado", "CAMINAR_ATRAPADO").Holds(10);
    caught.PlaySync("ARLEQUIN_SALE", kHarlequin, "Sale", "EXPRESION_ASUSTADO");
    caught.Hide("OCULTA_PERSONAJE", kHero, "ARLEQUIN_SALE");
    caught.PlaySync("ARLEQUIN_SALE2", kHarlequin, "Sale2", "ARLEQUIN_SALE");
    caught.Delay("A_PIERDE", kDelay, kLose, "ARLEQUIN_SALE2");

    // The chase's clock stops at once: no tar catch may follow this one.
    caught.Launcher("LUNCHER_BREA");
    caught.AddFlag("ADD_DESACTIVA_TIMER_BREA", "DESACTIVA_TIMER_BREA", "LUNCHER_BREA");
    caught.AddFlag("ADD_PIERDE_ARLEQUIN_2", "PIERDE_ARLEQUIN_2", "LUNCHER_BREA");
    caught.Hide("OCULTA_" + std::string(kExit) + "_2", kExit, "LUNCHER_BREA");
    caught.WalkTo("CAMINAR_ATRAPADO_2", "mcGuiaAtrapadoDZArlequin", "RIGHT", "LUNCHER_BREA");
    const std::string walked = "CAMINAR_ATRAPADO_2";
    caught.Expression("EXPRESION_ASUSTADO_2", kHero, "Asustado", walked);
    caught.Sound("SONIDO_SORPRESA_2", "cartoon_sorprende_sorpresa_surprise", walked);
    caught.PlaySync("ARLEQUIN_SALE_2", kHarlequin, "Sale", walked);
    // Mask, showing, placing and facing all hang on the hero's finished walk, so the monster
    // appears at the door while the harlequin springs out.
    caught.MaskStart("MASCARA_BREA", "mcBrea", "mcMaskArlequin", walked);
    caught.Show("MUESTRA_" + std::string(kMonster), kMonster, walked);
    caught.MoveTo("MUEVE_" + std::string(kMonster), kMonster, "mcGuiaEntraBreaArlequin", walked);
    caught.Face("ORIENTA_" + std::string(kMonster), "RIGHT", walked, kMonster);
    caught.WalkTo("CAMINAR_BREA", "mcGuiaEntraBreaArlequin2", "RIGHT", "ARLEQUIN_SALE_2", "mcBrea");
    caught.Hide("OCULTA_PERSONAJE_2", kHero, "ARLEQUIN_SALE_2");
    caught.PlaySync("ARLEQUIN_SALE2_2", kHarlequin, "Sale2", "ARLEQUIN_SALE_2");
    // Two steps must both be over before the loss: the harlequin's second clip and the monster's
    // walk, which run side by side from ARLEQUIN_SALE_2.
    caught.Delay("A_PIERDE_2", kDelay, kLose, "ARLEQUIN_SALE2_2").AlsoAfter("CAMINAR_BREA");
}

// Behind the lose screen the room is put back and the strip armed again; a chase ends here.
void DeclareLoss(Sequence lose) {
    lose.Dummy("INICIO", "START");
    // A wait of 20 that gives the lose screen's choice and the resets one common start.
    lose.Dummy("ESPERA", "INICIO", 20);
    // Prefix and count together name the flags tested: PIERDE_ARLEQUIN_1 and PIERDE_ARLEQUIN_2.
    lose.LoseScreensByFlag("DECIDE_PANTALLA", "PIERDE_ARLEQUIN_", "Arlequin", 2, "PANTALLA_ARLEQUIN", "RESUME_MUSIC",
                           "ESPERA");
    // Either kind of loss leads to the same reset of hero, harlequin and exit; what the chase adds
    // is undone by a separate decision below.
    lose.Decide("DECIDE_REINICIO",
                {{"HAVE@PIERDE_ARLEQUIN_1", "LUNCHER_REINICIO"},
                 {"HAVE@PIERDE_ARLEQUIN_2", "LUNCHER_REINICIO"},
                 {"ELSE", NoTask}},
                "ESPERA");
    lose.Launcher("LUNCHER_REINICIO");
    lose.Show("MUESTRA_PERSONAJE", kHero, "LUNCHER_REINICIO");
    lose.MoveTo("MUEVE_PERSONAJE", kHero, "mcGuiaTerrenoArlequin", "LUNCHER_REINICIO");
    lose.Face("ORIENTA", "RIGHT", "LUNCHER_REINICIO");
    lose.Pose("ARLEQUIN_NORMAL", kHarlequin, "Normal", 0, "LUNCHER_REINICIO");
    // Arms the strip by the same flag that the bar's exit sets, since the hero starts again inside
    // the room without passing that door.
    lose.AddFlag("ADD_ACTIVA_CHECKZONE_ARLEQUIN", "ACTIVA_CHECKZONE_ARLEQUIN", "LUNCHER_REINICIO");
    lose.Show("MUESTRA_" + std::string(kExit), kExit, "LUNCHER_REINICIO");
    // Independent of the decision above: a loss during the chase runs both resets, a loss to the
    // harlequin alone runs just the first.
    lose.Decide("DECIDE_BREA", {{"HAVE@ACTIVO_TIEMPO_1_BREA", "LUNCHER_REINICIO_BREA"}, {"ELSE", NoTask}}, "ESPERA");
    lose.Launcher("LUNCHER_REINICIO_BREA");
    lose.Face("ORIENTA_" + std::string(kMonster), "RIGHT", "LUNCHER_REINICIO_BREA", kMonster);
    lose.Hide("OCULTA_" + std::string(kMonster), kMonster, "LUNCHER_REINICIO_BREA");
    lose.MoveTo("MUEVE_" + std::string(kMonster), kMonster, "mcGuiaEntraBreaArlequin", "LUNCHER_REINICIO_BREA");
    lose.MaskEnd("QUITA_MASCARA_BREA", "mcBrea", "LUNCHER_REINICIO_BREA");
    lose.Show("MUESTRA_FLECHA_ABAJO_CUARTO_HALL_HOTEL", "FLECHA_ABAJO_CUARTO_HALL_HOTEL", "ESPERA");
    lose.Expression("EXPRESION_NORMAL", kHero, "Normal", "ESPERA");
    // Listed after the decisions that read these flags. Were they dropped ahead of those, no lose
    // screen would match and neither reset would run.
    lose.DropFlag("DROP_FLAGS", "ACTIVO_TIEMPO_1_BREA;SALIO_EN_FLUJO_LIBRE_BREA;ACTIVO_FLUJO_LIBRE_BREA_1;"
                                "PIERDE_ARLEQUIN_1;PIERDE_ARLEQUIN_2", "ESPERA");
}

}  // namespace

// Built once, on the first call, and shared afterwards. Each row gives its text in the same order:
// Spanish, English, Portuguese, French, German, Italian, Russian. The keys are the ones the item
// tables and sequences above name, so a renamed key must change in both places.
const TextTable& SF_CuartoArlequinTasks::Texts() {
    static const TextTable texts(kScene, {
        {"PITA_CORTA", {"Una soga corta", "A short rope", "Uma corda curta", "Une corde courte", "Ein kurzes Seil",
                        "Una corda corta", "Короткая верёвка"}},
        {"CONCHA_HACHA", {"Una concha", "A shell", "Uma concha", "Un coquillage", "Eine Muschel", "Una conchiglia",
                          "Ракушка"}},
        {"IMAN", {"Un imán", "A magnet", "Um ímã", "Un aimant", "Ein Magnet", "Una calamita", "Магнит"}},
        {"HONDA", {"Una honda", "A slingshot", "Um estilingue", "Un lance-pierre", "Eine Steinschleuder", "Una fionda",
                   "Рогатка"}},
        {"CONCHA_CON_PALO", {"Una concha con un palo", "A shell with a stick", "Uma concha com um pau",
                             "Un coquillage avec un bâton", "Eine Muschel mit einem Stock",
                             "Una conchiglia con un bastone", "Ракушка с палкой"}},
        {"CONCHA_CON_SOGA", {"Una concha con una soga corta", "A shell with a short rope",
                             "Uma concha com uma corda curta", "Un coquillage avec une corde courte",
                             "Eine Muschel mit einem kurzen Seil", "Una conchiglia con una corda corta",
                             "Ракушка с короткой верёвкой"}},
        {"HACHA", {"Un hacha", "An axe", "Um machado", "Une hache", "Eine Axt", "Un'ascia", "Топор"}},
        {"HONDA_CON_LIMON", {"Una honda con un limón", "A slingshot with a lemon", "Um estilingue com um limão",
                             "Un lance-pierre avec un citron", "Eine Steinschleuder mit einer Zitrone",
                             "Una fionda con un limone", "Рогатка с лимоном"}},
        {"PLAN", {"¡Nuestro plan funcionó!", "Our plan worked!", "Nosso plano funcionou!", "Notre plan a marché !",
                  "Unser Plan hat funktioniert!", "Il nostro piano ha funzionato!", "Наш план сработал!"}},
    });
    return texts;
}

void SF_CuartoArlequinTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Begin()) return;
    // The hero gets the barrel in the game-start sequence; it isn't lying on this room's floor.
    room.StartGame().Gain("GANA_BARRIL_ARLEQUIN_INV", "BARRIL_ARLEQUIN_INV", "DUMMY");
    room.DelayItem();
    // The suffixes complete the full names used elsewhere: "_SALE_BARRIL" is kClimbOut, "_PIERDE"
    // is kLose, and the bar queues "_GANA" by its full name.
    Sequence axe = room.DelaySequence("_ARMA_HACHA");
    Sequence setDown = room.DelaySequence("_PONE_BARRIL");
    Sequence climbIn = room.DelaySequence("_ENTRA_BARRIL");
    Sequence climbOut = room.DelaySequence("_SALE_BARRIL");
    Sequence win = room.DelaySequence("_GANA");
    // Has a name of its own outside the room's prefix, and the zone check just below must repeat
    // it exactly.
    Sequence caught = room.DelaySequenceNamed("DELAY_ATRAPA_ARLEQUIN");
    room.DelaySequenceNamed("CHECKZONE_ARLEQUIN")
        .ZoneCheck("CHECK_TASK", "ARLEQUIN", "mcDangerZone_Arlequin", "DELAY_ATRAPA_ARLEQUIN");
    Sequence lose = room.DelaySequence("_PIERDE");
    room.SceneItems();

    room.Character("mcVukoRobot", "VUKO_ROBOT_CUARTO_ARLEQUIN");
    // The tar monster's own room; it waits unseen until the chase.
    room.Character("mcBrea", "BREA_CUARTO_ARLEQUIN", false);
    room.Decor("mcBarrilArlequin", kBarrel);
    // The frames that the climb out plays or poses on the barrel; a label newly used there belongs
    // in this list too.
    for (const char* label : {"SaleBarril", "SaleBarril2", "Normal"}) room.NeedLabel(kBarrel, label);
    room.Decor("mcPuertaArlequin", "PUERTA_ARLEQUIN");
    // The lure: only the lure room's doll sequence shows it.
    room.Decor("mcMunecoArlequin", "MUNECO_ARLEQUIN");
    room.Decor("mcArlequin", kHarlequin);
    for (const char* label : {"AtrapaBrea", "Sale", "Sale2", "Normal"}) room.NeedLabel(kHarlequin, label);
    engine::Item* spot = room.Add("mcAuxPoneBarril", kSpot, "W", ItemLabel::Empty());
    // The spot takes no taps of its own; it serves as the target on which the barrel is used.
    spot->RemoveMouseEvents(true);
    room.On(*spot, "BARRIL_ARLEQUIN_INV").Delay("A_PONE_BARRIL", kDelay, "DELAY_CUARTO_ARLEQUIN_PONE_BARRIL", "START");
    for (const FloorThing& thing : kFloorThings) {
        engine::Item* item = DeclareFloorThing(room, thing);
        if (!item) continue;
        // Of the four floor things, the shell and the slingshot alone take other items; the rope
        // and the magnet get no uses here.
        if (std::string(thing.Id) == kShell)
            for (const ShellPart& part : kShellParts) DeclareShellPart(room, *item, part);
        if (std::string(thing.Id) == kSlingshot) DeclareLemon(room, *item);
    }
    DeclareAxe(axe);

    room.Exit("mcFlechaIzquierda", "CUARTO_BAR_HOTEL", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");
    engine::Item* down = room.Add("mcFlechaBajar", kDownArrow, "W", ItemLabel::Empty());
    down->AlwaysWalkable = true;
    room.OnTap(*down).Delay("A_ENTRA_BARRIL", kDelay, "DELAY_CUARTO_ARLEQUIN_ENTRA_BARRIL", "START");
    engine::Item* up = room.Add("mcFlechaSubir", kUpArrow, "W", ItemLabel::Empty());
    up->AlwaysWalkable = true;
    room.OnTap(*up).Delay("A_SALE_BARRIL", kDelay, kClimbOut, "START");

    // Setting the barrel down is what first offers the down arrow, so he can't climb in before the
    // barrel stands there.
    room.SetDown(setDown, {.Flag = "PUSO_BARRIL_ARLEQUIN", .Held = "BARRIL_ARLEQUIN_INV", .Spot = kSpot,
                           .Guide = "mcGuiaEntraBarril", .Placed = kBarrel, .Offered = {kDownArrow},
                           .Hint = "HINT_PONE_BARRIL_BREA"});
    DeclareClimbIn(climbIn);
    DeclareClimbOut(climbOut);
    DeclareWin(win);
    DeclareCatch(caught);
    DeclareLoss(lose);

    // Hidden at the start and shown by the sequences when their turn comes, as with the barrel and
    // its two arrows. The mcTerreno clip is the floor zone that the bar's catch tests the hero
    // against.
    room.HideClips({"mcBarrilArlequin", "mcMaskArlequin", "mcMunecoArlequin", "mcDangerZone_Arlequin",
                    "mcTerrenoIzquierdaArlequin", "mcBrea", "mcFlechaBajar", "mcFlechaSubir"});
    // The danger zone's catch, the monster's ways in and where a caught hero is put back.
    room.Guides({"mcGuiaAtrapadoDZArlequin", "mcGuiaEntraBreaArlequin", "mcGuiaEntraBreaArlequin2",
                 "mcGuiaTerrenoArlequin"});
    room.Order("RULE_FLECHA_IZQUIERDA_CUARTO_ARLEQUIN", {"HONDA_INV", "IMAN_INV", kExit, "MUNECO_ARLEQUIN", "PITA_CORTA_INV",
                                                        kBarrel, "PUERTA_ARLEQUIN", kHarlequin, "CONCHA_HACHA_INV"});
}

}  // namespace rooms
