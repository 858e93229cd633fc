/*
 * Builds the well's room, where the robot mends a broken pipe and then sends its water to the
 * house. StartFriend adds the tank, the pipe and the nuts' place, and passes each to helpers that
 * attach sequences to taps and to the things used on it. The sequences share their progress
 * through four flags, raised in this order: PUSO_TUBO_TOILET, PUSO_TUERCAS_TOILET,
 * APRETO_PERNOS_TOILET, ABRIO_LLAVE_AGUA_TOILET. The decisions read them to refuse a step that
 * comes too early and to answer one already done, so a renamed flag must change in both the
 * raising and the reading sequences.
 */
#include <string>

#include "engine/model/Item.h"
#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

// Names used by several helpers are spelled once here, because a typing slip in a plain string
// would still compile and simply name something else. The unnamed namespace keeps them private to
// this room, so another room can have its own kScene.
const char* const kScene = "CUARTO_POZO_AGUA";
const char* const kPipe = "TUBERIA_AGUA";
const char* const kTank = "TANQUE_AGUA";
const char* const kNutPlace = "AUX_PONE_TUERCAS";
const char* const kTube = "TUBO_INV";
const char* const kNuts = "TUERCAS_INV";
const char* const kWrench = "LLAVE_HERRAMIENTA_INV";

// The robot walks to the guide left of what he works on and reaches out to it ("CAMINAR", "ESTIRA_MANO",
// then "ORIENTA_DERECHA"); the work follows "ESTIRA_MANO".
void Reach(Sequence& work, const char* guide, const std::string& previous) {
    // `previous` is the task the walk waits for. The task names are fixed, so a sequence can take
    // this helper once; a second call would declare CAMINAR and ESTIRA_MANO again.
    work.WalkTo("CAMINAR", guide, "RIGHT", previous);
    work.Pose("ESTIRA_MANO", "CURRENT_CHARACTER", "EstiraManoPerfil_D", 10, "CAMINAR");
    // Turning right hangs on the gesture just as the callers' work does, so that work does not
    // wait for the turn.
    work.Face("ORIENTA_DERECHA", "RIGHT", "ESTIRA_MANO");
}

// A look at the pipe: what is missing, or how far the mending has come.
void DeclarePipeLook(RoomKit& room, engine::Item& pipe) {
    Sequence look = room.OnTap(pipe);
    // Rows run from the last stage back to the first, because the flags of earlier stages stay
    // raised. With the tube and nuts in but not tightened, both PUSO_TUBO_TOILET and
    // PUSO_TUERCAS_TOILET hold, and the nuts' row must come first to give FALTA_APRETAR and not
    // FALTAN_TUERCAS.
    look.DecideOrSay("DECIDE_TUBERIA_AGUA",
                     {{"HAVE@ABRIO_LLAVE_AGUA_TOILET", "PANEL_AGUA", "TUBERIA_AGUA_CORRE"},
                      {"HAVE@APRETO_PERNOS_TOILET", "PANEL_ARREGLADA", "TUBERIA_COMO_NUEVA"},
                      {"HAVE@PUSO_TUERCAS_TOILET", "PANEL_TUERCAS", "FALTA_APRETAR"},
                      {"HAVE@PUSO_TUBO_TOILET", "PANEL_TUBO", "FALTAN_TUERCAS"},
                      {"ELSE", "PANEL_ROTA", "TUBERIA_ROTA"}},
                     "START");
}

// The tube with its bolts fitted into the gap; the bare tube would not stay there.
void DeclareTube(RoomKit& room, engine::Item& pipe) {
    Sequence fit = room.On(pipe, kTube);
    // A tube already in place leads to no task. Otherwise COMBINO_TUBO_PERNOS_TOILET, which this
    // room reads but does not raise, sends him to CAMINAR; without it he only says that something
    // must hold the tube, and keeps it, since the drop comes after the walk.
    fit.DecideOrSay("DECIDE_HAVE_PUSO_TUBO_TOILET",
                    {{"HAVE@PUSO_TUBO_TOILET", NoTask},
                     {"HAVE@COMBINO_TUBO_PERNOS_TOILET", "CAMINAR"},
                     {"ELSE", "PANEL", "TUBO_SIN_PERNOS"}},
                    "START");
    // CAMINAR, the first task made here, is the one named in the decision's second row; the two
    // names have to stay equal.
    Reach(fit, "mcGuiaTuberia", "");
    // The tube leaves the inventory, the pipe changes its frame and the nuts' place appears all on
    // the same gesture, so nothing changes while he is still walking.
    fit.Drop("PIERDE_TUBO_INV", kTube, "ESTIRA_MANO");
    fit.Pose("TUBERIA_AGUA_GSTOP_CON_TUBO", kPipe, "ConTubo", 0, "ESTIRA_MANO");
    // Showing the place gives the player a target for the nuts; FitNuts hides it again once they
    // are on.
    fit.Show("MUESTRA_AUX_PONE_TUERCAS", kNutPlace, "ESTIRA_MANO");
    // The looks, the nuts and the wrench on the pipe read this flag, so it marks the tube as
    // placed for all of them.
    fit.AddFlag("ADD_PUSO_TUBO_TOILET", "PUSO_TUBO_TOILET", "ESTIRA_MANO");
    // The hint's flag waits for the deed's flag, so the hint is not marked as done before the deed
    // itself is. The nuts, the wrench and the tap keep the same order.
    fit.AddFlag("ADD_HINT_PONE_TUBO_PERNOS_TOILET", "HINT_PONE_TUBO_PERNOS_TOILET", "ADD_PUSO_TUBO_TOILET");
    fit.Say("PANEL_ENCAJA", "TUBO_ENCAJA", "ESTIRA_MANO");
}

// The nuts put on the tube's bolts, loose, after `previous`.
void FitNuts(Sequence& nuts, const std::string& previous) {
    // Two sequences share these steps, the nuts used on their place and the nuts used on the pipe,
    // so both ways leave the same frame, flags and inventory. Only the task they start after
    // differs.
    Reach(nuts, "mcGuiaTuberia", previous);
    nuts.Drop("PIERDE_TUERCAS_INV", kNuts, "ESTIRA_MANO");
    // Once hidden, the place no longer stands over the pipe, and the wrench is then used on the
    // pipe itself, where the tightening is declared.
    nuts.Hide("OCULTA_AUX_PONE_TUERCAS", kNutPlace, "ESTIRA_MANO");
    nuts.Pose("TUBERIA_AGUA_GSTOP_CON_TUERCAS", kPipe, "ConTuercas", 0, "ESTIRA_MANO");
    // This flag opens the tightening in the wrench's decision and stops the nuts from being fitted
    // a second time on the pipe.
    nuts.AddFlag("ADD_PUSO_TUERCAS_TOILET", "PUSO_TUERCAS_TOILET", "ESTIRA_MANO");
    nuts.AddFlag("ADD_HINT_PONE_TUERCAS_TOILET", "HINT_PONE_TUERCAS_TOILET", "ADD_PUSO_TUERCAS_TOILET");
    nuts.Say("PANEL_APRETAR", "FALTA_APRETAR", "ESTIRA_MANO");
}

// The nuts' place over the mended gap; the wrench before the nuts would only turn the bolts.
void DeclareNutPlace(RoomKit& room, engine::Item& place) {
    Sequence nuts = room.On(place, kNuts);
    // No decision guards this way in, unlike the nuts on the pipe: the place starts hidden, is
    // shown by the fitted tube and is hidden by these very steps. Showing it any earlier would let
    // the nuts go on without a tube.
    FitNuts(nuts, "START");
    room.On(place, kWrench).Say("PANEL", "FALTAN_TUERCAS", "START");
}

// What else the pipe is given: the nuts (refused before the tube) and the bolts alone, and the wrench that
// tightens the nuts.
void DeclarePipeTools(RoomKit& room, engine::Item& pipe) {
    Sequence nuts = room.On(pipe, kNuts);
    // Nuts already on lead to no task, a fitted tube leads to DUMMY, and with neither he says the
    // tube comes first and keeps the nuts. The nuts' row stands above the tube's because the
    // tube's flag is still raised after the nuts are on.
    nuts.DecideOrSay(
        "DECIDE_HAVE_PUSO_TUBO_TOILET",
        {{"HAVE@PUSO_TUERCAS_TOILET", NoTask}, {"HAVE@PUSO_TUBO_TOILET", "DUMMY"}, {"ELSE", "PANEL", "PRIMERO_TUBO"}},
        "START");
    // A named step for the decision to lead to, on which FitNuts then hangs its walk. The shared
    // steps thus need not know whether a decision came before them.
    nuts.Dummy("DUMMY", "");
    FitNuts(nuts, "DUMMY");
    room.On(pipe, "PERNOS_INV").Say("PANEL", "PERNOS_SOLOS", "START");

    Sequence wrench = room.On(pipe, kWrench);
    // Each stage gets its own answer. With the tube in and no nuts, the first two rows fail and
    // the third says FALTAN_TUERCAS; with nothing done, ELSE says the pipe must be mended first.
    // Only the nuts' row reaches the walk, so the wrench is not spent by a refusal.
    wrench.DecideOrSay("DECIDE_HAVE_APRETO_PERNOS_TOILET",
                       {{"HAVE@APRETO_PERNOS_TOILET", NoTask},
                        {"HAVE@PUSO_TUERCAS_TOILET", "CAMINAR"},
                        {"HAVE@PUSO_TUBO_TOILET", "PANEL_TUERCAS", "FALTAN_TUERCAS"},
                        {"ELSE", "PANEL", "PRIMERO_ARREGLAR"}},
                       "START");
    Reach(wrench, "mcGuiaTuberia", "");
    // Spent: nothing else in the game needs it.
    wrench.Drop("PIERDE_LLAVE_HERRAMIENTA_INV", kWrench, "ESTIRA_MANO");
    wrench.Pose("TUBERIA_AGUA_GSTOP_ARREGLADA", kPipe, "Arreglada", 0, "ESTIRA_MANO");
    // The tap in DeclareTap waits for this flag; without it the water cannot be turned on.
    wrench.AddFlag("ADD_APRETO_PERNOS_TOILET", "APRETO_PERNOS_TOILET", "ESTIRA_MANO");
    wrench.AddFlag("ADD_HINT_USA_LLAVE_HERRAMIENTA_TOILET", "HINT_USA_LLAVE_HERRAMIENTA_TOILET",
                   "ADD_APRETO_PERNOS_TOILET");
    wrench.Say("PANEL_APRETADO", "BIEN_APRETADO", "ESTIRA_MANO");
}

// The tank's tap: opened once the pipe holds, and the water runs to the house.
void DeclareTap(RoomKit& room, engine::Item& tank) {
    Sequence tap = room.OnTap(tank);
    // Opening depends on the tightened bolts alone, since that flag can only be raised after the
    // tube and the nuts. An open tap is answered in the first row, so a further tap does not
    // repeat the walk and the flags.
    tap.DecideOrSay("DECIDE_HAVE_ABRIO_LLAVE_AGUA_TOILET",
                    {{"HAVE@ABRIO_LLAVE_AGUA_TOILET", "PANEL_ABIERTA", "LLAVE_ABIERTA"},
                     {"HAVE@APRETO_PERNOS_TOILET", "CAMINAR"},
                     {"ELSE", "PANEL", "SE_SALDRA_AGUA"}},
                    "START");
    Reach(tap, "mcGuiaLlaveAgua", "");
    tap.Pose("TANQUE_AGUA_GSTOP_ABIERTA", kTank, "Abierta", 0, "ESTIRA_MANO");
    // The tap changes two items, its own tank and the pipe. This frame takes the place of
    // "Arreglada", so the pipe's drawing agrees with the flag that its look tests first.
    tap.Pose("TUBERIA_AGUA_GSTOP_CON_AGUA", kPipe, "ConAgua", 0, "ESTIRA_MANO");
    tap.AddFlag("ADD_ABRIO_LLAVE_AGUA_TOILET", "ABRIO_LLAVE_AGUA_TOILET", "ESTIRA_MANO");
    tap.AddFlag("ADD_HINT_ABRE_LLAVE_AGUA_TOILET", "HINT_ABRE_LLAVE_AGUA_TOILET", "ADD_ABRIO_LLAVE_AGUA_TOILET");
    tap.Say("PANEL_CORRE", "AGUA_HACIA_CASA", "ESTIRA_MANO");
}

}  // namespace

const TextTable& SF_CuartoPozoAguaTasks::Texts() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Each key carries seven wordings, in the order Spanish, English, Portuguese, French,
    // German, Italian, Russian, and the keys must match those given to Say, DecideOrSay and
    // Pickup. FALTAN_TUERCAS and FALTA_APRETAR are each used in several places, so their wording
    // has to suit all of them.
    static const TextTable texts(kScene, {
        {"BARRIL_ARLEQUIN", {"Un barril", "A barrel", "Um barril", "Un tonneau", "Ein Fass", "Un barile", "Бочка"}},
        {"TUBERIA_ROTA",
         {"A la tubería le falta un pedazo: así el agua no llega a la casa.",
          "A piece of the pipe is missing: this way the water can't reach the house.",
          "Falta um pedaço do cano: assim a água não chega à casa.",
          "Il manque un morceau au tuyau : comme ça, l'eau n'arrive pas à la maison.",
          "Am Rohr fehlt ein Stück: So kommt das Wasser nicht bis zum Haus.",
          "Al tubo manca un pezzo: così l'acqua non arriva alla casa.",
          "В трубе не хватает куска: так вода не дойдёт до дома."}},
        {"TUBO_SIN_PERNOS",
         {"El tubo encaja justo, pero necesito algo para sujetarlo.",
          "The tube fits just right, but I need something to hold it in place.",
          "O tubo encaixa certinho, mas preciso de algo para prendê-lo.",
          "Le tube s'emboîte pile, mais il me faut de quoi le fixer.",
          "Das Rohrstück passt genau, aber ich brauche etwas, um es festzumachen.",
          "Il tubo entra giusto, ma mi serve qualcosa per fissarlo.",
          "Трубка подходит в самый раз, но нужно чем-то её закрепить."}},
        {"TUBO_ENCAJA",
         {"¡El tubo encaja! Ahora los pernos necesitan sus tuercas.",
          "The tube fits! Now the bolts need their nuts.",
          "O tubo encaixou! Agora os parafusos precisam das porcas.",
          "Le tube s'emboîte ! Maintenant, il faut des écrous aux boulons.",
          "Das Rohrstück sitzt! Jetzt brauchen die Bolzen ihre Muttern.",
          "Il tubo è al suo posto! Ora ai bulloni servono i dadi.",
          "Трубка на месте! Теперь болтам нужны гайки."}},
        {"FALTAN_TUERCAS",
         {"Los pernos girarían en falso: les faltan las tuercas.",
          "The bolts would just spin: they need their nuts.",
          "Os parafusos só girariam em falso: faltam as porcas.",
          "Les boulons tourneraient dans le vide : il leur manque les écrous.",
          "Die Bolzen würden sich nur drehen: Es fehlen die Muttern.",
          "I bulloni girerebbero a vuoto: mancano i dadi.",
          "Болты просто прокручивались бы: к ним нужны гайки."}},
        {"FALTA_APRETAR",
         {"Ahora hay que apretarlas bien.", "Now they need a good tightening.", "Agora é preciso apertá-las bem.",
          "Maintenant, il faut bien les serrer.", "Jetzt müssen sie gut festgezogen werden.",
          "Ora bisogna stringerli bene.", "Теперь их надо хорошенько затянуть."}},
        {"PRIMERO_TUBO",
         {"Primero tengo que poner el tubo en su lugar.", "First I have to put the tube in its place.",
          "Primeiro tenho que colocar o tubo no lugar.", "D'abord, je dois mettre le tube à sa place.",
          "Zuerst muss ich das Rohrstück an seinen Platz setzen.", "Prima devo mettere il tubo al suo posto.",
          "Сначала надо поставить трубку на место."}},
        {"PERNOS_SOLOS",
         {"Los pernos solos no sirven: primero tienen que ir en el tubo.",
          "The bolts alone are no use: first they have to go into the tube.",
          "Os parafusos sozinhos não servem: primeiro têm que ir no tubo.",
          "Les boulons seuls ne servent à rien : ils doivent d'abord aller dans le tube.",
          "Die Bolzen allein nützen nichts: Zuerst müssen sie ins Rohrstück.",
          "I bulloni da soli non servono: prima devono andare nel tubo.",
          "Одни болты не помогут: сначала их надо вставить в трубку."}},
        {"PRIMERO_ARREGLAR",
         {"Primero tengo que arreglar la tubería.", "First I have to mend the pipe.",
          "Primeiro tenho que consertar o cano.", "D'abord, je dois réparer le tuyau.",
          "Zuerst muss ich das Rohr flicken.", "Prima devo aggiustare il tubo.", "Сначала надо починить трубу."}},
        {"BIEN_APRETADO",
         {"¡Bien apretado!", "Nice and tight!", "Bem apertado!", "Bien serré !", "Schön fest!", "Ben stretto!",
          "Крепко затянуто!"}},
        {"TUBERIA_COMO_NUEVA",
         {"La tubería quedó como nueva.", "The pipe is as good as new.", "O cano ficou novinho em folha.",
          "Le tuyau est comme neuf.", "Das Rohr ist wie neu.", "Il tubo è come nuovo.", "Труба как новая."}},
        {"TUBERIA_AGUA_CORRE",
         {"El agua corre hacia la casa.", "The water runs to the house.", "A água corre para a casa.",
          "L'eau coule vers la maison.", "Das Wasser fließt zum Haus.", "L'acqua scorre verso la casa.",
          "Вода бежит к дому."}},
        {"SE_SALDRA_AGUA",
         {"Si abro la llave ahora, el agua se saldrá por la tubería rota.",
          "If I open the tap now, the water will pour out of the broken pipe.",
          "Se eu abrir a torneira agora, a água vai vazar pelo cano quebrado.",
          "Si j'ouvre le robinet maintenant, l'eau va fuir par le tuyau cassé.",
          "Wenn ich den Hahn jetzt aufdrehe, läuft das Wasser aus dem kaputten Rohr.",
          "Se apro il rubinetto adesso, l'acqua uscirà dal tubo rotto.",
          "Если открыть кран сейчас, вода выльется через сломанную трубу."}},
        {"LLAVE_ABIERTA",
         {"La llave ya está abierta.", "The tap is already open.", "A torneira já está aberta.",
          "Le robinet est déjà ouvert.", "Der Hahn ist schon offen.", "Il rubinetto è già aperto.",
          "Кран уже открыт."}},
        {"AGUA_HACIA_CASA",
         {"¡El agua ya corre hacia la casa de la abuela!", "The water's flowing to the grandmother's house now!",
          "A água já está correndo para a casa da vovó!", "L'eau coule maintenant vers la maison de la grand-mère !",
          "Jetzt fließt das Wasser zum Haus der Großmutter!", "Ora l'acqua scorre verso la casa della nonna!",
          "Теперь вода бежит к бабушкиному дому!"}},
    });
    return texts;
}

void SF_CuartoPozoAguaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    // If the room does not open, nothing below is declared.
    if (!room.Open("mcVukoRobot")) return;
    // From the grandmother's door on, he wears the delivery man's cap around her house.
    room.HeroWears("mcCabeza.mcGorraRepartidor", "HAVE@PUSO_UNIFORME_REPARTIDOR");
    // The well's water tank and its tap, and the pipe that should carry its water to the house, a piece
    // of it missing: the tube with its bolts fills the gap, the nuts and the wrench hold it.
    if (engine::Item* tank = room.Add("mcTanqueAgua", kTank, "W", ItemLabel::Empty())) {
        room.NeedLabel(kTank, "Cerrada");
        room.NeedLabel(kTank, "Abierta");
        DeclareTap(room, *tank);
    }
    // Each item is tested before its helpers run: a null one goes without its sequences while the
    // rest of the room is still built.
    if (engine::Item* pipe = room.Add("mcTuberiaAgua", kPipe, "W", ItemLabel::Empty())) {
        // Apart from "Rota", these are the frames the helpers set with Pose, one for each stage of
        // the mending. A frame renamed in a helper has to be renamed here too.
        for (const char* label : {"Rota", "ConTubo", "ConTuercas", "Arreglada", "ConAgua"})
            room.NeedLabel(kPipe, label);
        room.NeedClip("mcTuberiaAgua.mcDrag");
        DeclarePipeLook(room, *pipe);
        DeclareTube(room, *pipe);
        DeclarePipeTools(room, *pipe);
    }
    // The nuts' place over the mended gap, there only while the tube waits for them.
    if (engine::Item* place = room.Add("mcAuxPoneTuercas", kNutPlace, "W", ItemLabel::Empty())) {
        room.NeedClip("mcAuxPoneTuercas.mcDrag");
        DeclareNutPlace(room, *place);
    }
    room.Pickup("mcBarrilArlequinInv", "BARRIL_ARLEQUIN_INV", "BARRIL_ARLEQUIN");
    room.Exit("mcFlechaIzquierda", "CUARTO_FACHADA_ABUELA", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");
    // The two spots Reach walks to: the first for all work on the pipe, the second for the tap.
    room.Guides({"mcGuiaTuberia", "mcGuiaLlaveAgua"});
    // Hidden at the start, because DeclareNutPlace relies on the place being out of reach until
    // the tube is in.
    room.HideClips({"mcAuxPoneTuercas"});
    // The place lies over the pipe's gap, so the rule names the two together, the place first.
    room.Order("RULE_AUX_PONE_TUERCAS", {kNutPlace, kPipe});
}

}  // namespace rooms
