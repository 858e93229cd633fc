/*
 * Builds the clearing where the pig prepares his trap and, later, sees it work. Covering and
 * baiting the hole share LayOnTheHole and are kept in order by the flag PUSO_CESPED_TRAMPA, while
 * two flags count the pebbles taken from the heap. StartFriend declares the room's items and hands
 * the hole and the heap to their helpers. Catch stands apart: it hangs on no item but is a delayed
 * sequence that brings the player to this room, plays the fall, raises its flags and moves on to
 * the caption room.
 */
#include <string>

#include "engine/model/Item.h"
#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

// The hole, the heap and the pebble are named both in the helpers and in StartFriend, so one
// spelling serves both. The unnamed namespace keeps kScene from clashing with another room's.
const char* const kScene = "CUARTO_TRAMPA";
const char* const kHole = "HUECO_TRAMPA";
const char* const kHeap = "PIEDRITAS";
const char* const kPebble = "PIEDRITA_INV";

// What the pig lays on the hole: he crouches beside it, the hole shows it, and its deed and hint are
// raised; the held thing is spent at once, so it is laid only once.
struct Laid {
    // Filled by position from five strings, so two swapped values would still compile. For the
    // grass, Held is CESPED_INV, Frame is "ConCesped", Flag is PUSO_CESPED_TRAMPA, and LineKey is
    // a key of the text table.
    std::string Held, Frame, Flag, Hint, LineKey;
};

void LayOnTheHole(Sequence& lay, const Laid& laid, const std::string& entry) {
    // Task names are made from the data: with Held "LENA_INV" this one is "PIERDE_LENA_INV". The
    // drop and the walk both follow `entry`, so the thing is gone without waiting for him to reach
    // the hole.
    lay.Drop("PIERDE_" + laid.Held, laid.Held, entry);
    lay.WalkTo("CAMINAR", "mcGuiaHuecoTrampa", "RIGHT", entry);
    lay.Pose("AGACHA", "CURRENT_CHARACTER", "AgachaPerfil", 10, "CAMINAR");
    // The frame changes only once he crouches, so the hole is not seen covered while he is still
    // on his way.
    lay.Pose("HUECO_TRAMPA_GSTOP", kHole, laid.Frame, 0, "AGACHA");
    lay.Face("ORIENTA", "RIGHT", "AGACHA");
    lay.AddFlag("ADD_" + laid.Flag, laid.Flag, "AGACHA");
    // The task waited for is built from laid.Flag exactly as in the line above; changing the
    // "ADD_" prefix in one of them alone would break the link.
    lay.AddFlag("ADD_" + laid.Hint, laid.Hint, "ADD_" + laid.Flag);
    lay.Say("PANEL", laid.LineKey, "ORIENTA");
}

// The hole is covered with the cut grass, then baited with the firewood, in that order.
void Hole(RoomKit& room, engine::Item& hole) {
    Sequence look = room.OnTap(hole);
    // The firewood's row comes first because the grass's flag is still raised once the bait is
    // laid; the other way round, a finished trap would still ask for a lure.
    look.DecideOrSay("DECIDE_HUECO",
                     {{"HAVE@PUSO_LENA_TRAMPA", "PANEL_LISTA", "TRAMPA_LISTA"},
                      {"HAVE@PUSO_CESPED_TRAMPA", "PANEL_TAPADO", "HOYO_TAPADO"},
                      {"ELSE", "PANEL_HOYO", "HOYO"}},
                     "START");

    // The grass needs no condition, as it is the first thing laid and its drop leaves none to lay
    // again.
    Sequence cover = room.On(hole, "CESPED_INV");
    cover.Dummy("INICIO", "START");
    LayOnTheHole(cover, {"CESPED_INV", "ConCesped", "PUSO_CESPED_TRAMPA", "HINT_PUSO_CESPED_TRAMPA", "NADIE_LO_VERA"},
                 "INICIO");

    Sequence bait = room.On(hole, "LENA_INV");
    // Before the grass is down he only says the hole must be covered first. The firewood stays
    // with him, because its drop hangs on DUMMY, which that row does not reach.
    bait.DecideOrSay("DECIDE_HAVE_PUSO_CESPED_TRAMPA",
                     {{"HAVE@PUSO_CESPED_TRAMPA", "DUMMY"}, {"ELSE", "PANEL_TAPAR", "PRIMERO_TAPAR"}}, "START");
    bait.Dummy("DUMMY", "");
    LayOnTheHole(bait, {"LENA_INV", "ConLena", "PUSO_LENA_TRAMPA", "HINT_LENA_TRAMPA_INTRO", "CARNADA"}, "DUMMY");
}

// The heap gives two pebbles in all, one a tap: the villain's intro takes only one unit of a stack
// from the pig's inventory, so none may be left once both are thrown.
void Pebbles(RoomKit& room, engine::Item& heap) {
    Sequence take = room.OnTap(heap);
    // Two flags serve as a counter. The first tap finds neither and raises AGARRO_PIEDRITA_TRAMPA,
    // the second finds that one and raises AGARRO_PIEDRITAS_TRAMPA, and from the third on he says
    // he has enough. The plural's row must stay on top, since both flags hold by then.
    take.DecideOrSay("DECIDE_PIEDRITAS",
                     {{"HAVE@AGARRO_PIEDRITAS_TRAMPA", "PANEL", "SUFICIENTES"},
                      {"HAVE@AGARRO_PIEDRITA_TRAMPA", "ADD_AGARRO_PIEDRITAS_TRAMPA"},
                      {"ELSE", "ADD_AGARRO_PIEDRITA_TRAMPA"}},
                     "START");
    take.AddFlag("ADD_AGARRO_PIEDRITAS_TRAMPA", "AGARRO_PIEDRITAS_TRAMPA", "");
    take.AddFlag("ADD_AGARRO_PIEDRITA_TRAMPA", "AGARRO_PIEDRITA_TRAMPA", "");
    // One tap takes only one of the two branches, so the pick-up goes on after either flag;
    // waiting for both would leave it stuck.
    take.JoinAny("LUNCHER_AGARRA", {"ADD_AGARRO_PIEDRITAS_TRAMPA", "ADD_AGARRO_PIEDRITA_TRAMPA"});
    take.WalkToTarget("CAMINAR_PIEDRITAS", "LEFT", "LUNCHER_AGARRA");
    take.Pose("AGACHA_PIEDRITAS", "CURRENT_CHARACTER", "AgachaPerfil", 10, "CAMINAR_PIEDRITAS");
    // One pebble for each run of the pick-up, so the two branches above give two in all.
    take.Gain("GANA_PIEDRITA_INV", kPebble, "AGACHA_PIEDRITAS");
    // Names the pebble in the inventory with the table's PIEDRITA text.
    take.Label("CAMBIA_INFO_PIEDRITA_INV", kPebble, "PIEDRITA", "AGACHA_PIEDRITAS");
    take.Face("ORIENTA_LEFT", "LEFT", "AGACHA_PIEDRITAS");
}

// Queued by the lake once its fire is out: from behind the bush the pig watches the duck come for
// the firewood and fall in; twenty minutes later the villain's intro takes over.
void Catch(RoomKit& room) {
    Sequence seen = room.DelaySequence("_ATRAPA");
    seen.Launcher("LUNCHER", "START");
    // The sequence is queued from another room, so it first has to bring the player here, to the
    // guide behind the bush, before the hole can play anything.
    seen.ChangeScene("A_CUARTO_TRAMPA", kScene, "mcGuiaEscondeTrampa", "LEFT", "LUNCHER");
    seen.PlaySync("HUECO_TRAMPA_GPLAY_ATRAPA_VUKO", kHole, "AtrapaVuko", "A_CUARTO_TRAMPA");
    // The task's name is kept in a variable because both the flags and the pig's line wait for it.
    const std::string caught = "HUECO_TRAMPA_GSTOP_CON_VUKO";
    // Follows the played fall and leaves the hole on the frame with the duck inside.
    seen.Pose(caught, kHole, "ConVuko", 0, "HUECO_TRAMPA_GPLAY_ATRAPA_VUKO");
    // Two names joined by a semicolon go into a single call here, where the other sequences chain
    // a second AddFlag.
    seen.AddFlag("ADD_ATRAPO_PRIMER_PATO", "ATRAPO_PRIMER_PATO;HINT_ATRAPO_VUKOS_VODEVE", caught);
    seen.Say("PANEL", "TE_ATRAPE", caught);
    // Waits for the pig's line, so the scene does not change while he is still speaking.
    seen.ChangeScene("A_CUARTO_LEYENDA", "CUARTO_LEYENDA", "", "", "PANEL");
    // LEYENDA_TEXTO belongs to the caption room, so this has to come after the change of scene,
    // and the frame must be one of those that room declares for it.
    seen.Pose("MUESTRA_20_MINUTOS", "LEYENDA_TEXTO", "20minutos", 0, "A_CUARTO_LEYENDA");
    // The caption stays on screen a while before the villain's intro takes over.
    seen.Delay("INTRO_VODEVE", "DELAY_CUARTO_VODEVE", "DELAY_CUARTO_VODEVE_INTRO", "MUESTRA_20_MINUTOS", "6");
}

}  // namespace

// Spanish, English, Portuguese, French, German, Italian, Russian.
const TextTable& SF_CuartoTrampaTasks::Texts() {
    // Built once, on the first call. Each key has to match a LineKey, a row of a decision, a Say
    // or the pebble's Label.
    static const TextTable texts(kScene, {
        {"PIEDRITA", {"Una piedrita", "A pebble", "Uma pedrinha", "Un caillou", "Ein Kieselstein", "Un sassolino",
                      "Камешек"}},
        {"HOJAS",
         {"Unas hojas secas. No alcanzan para tapar el hoyo.", "Some dry leaves. Not enough to cover the hole.",
          "Umas folhas secas. Não dão para cobrir o buraco.", "Des feuilles sèches. Pas assez pour couvrir le trou.",
          "Ein paar trockene Blätter. Die reichen nicht, um das Loch zuzudecken.",
          "Delle foglie secche. Non bastano per coprire la buca.", "Сухие листья. Ими яму не закрыть."}},
        {"HOYO",
         {"Mi trampa: un hoyo bien hondo. Pero cualquiera lo vería.", "My trap: a nice deep hole. But anyone would see it.",
          "Minha armadilha: um buraco bem fundo. Mas qualquer um o veria.",
          "Mon piège : un trou bien profond. Mais n'importe qui le verrait.",
          "Meine Falle: ein schön tiefes Loch. Aber das sieht doch jeder.",
          "La mia trappola: una buca bella profonda. Ma chiunque la vedrebbe.",
          "Моя ловушка: глубокая яма. Но её любой заметит."}},
        {"HOYO_TAPADO",
         {"Ya no se ve el hoyo. Falta algo que atraiga a los patos.",
          "You can't see the hole any more. Now I need something to lure the ducks.",
          "Já não dá para ver o buraco. Falta algo para atrair os patos.",
          "On ne voit plus le trou. Il me faut quelque chose pour attirer les canards.",
          "Das Loch sieht man nicht mehr. Jetzt brauche ich etwas, um die Enten anzulocken.",
          "La buca non si vede più. Mi serve qualcosa per attirare le anatre.",
          "Ямы больше не видно. Теперь нужно чем-то приманить уток."}},
        {"TRAMPA_LISTA",
         {"Todo listo: solo falta que un pato venga por la leña.", "All set: now a duck just has to come for the firewood.",
          "Tudo pronto: só falta um pato vir buscar a lenha.", "Tout est prêt : il ne manque plus qu'un canard vienne chercher le bois.",
          "Alles bereit: Jetzt muss nur noch eine Ente das Brennholz holen kommen.",
          "Tutto pronto: manca solo che un'anatra venga a prendere la legna.",
          "Всё готово: осталось, чтобы утка пришла за дровами."}},
        {"NADIE_LO_VERA",
         {"Ahora nadie verá el hoyo.", "Now nobody will see the hole.", "Agora ninguém vai ver o buraco.",
          "Maintenant, personne ne verra le trou.", "Jetzt sieht keiner mehr das Loch.",
          "Ora nessuno vedrà la buca.", "Теперь никто не заметит яму."}},
        {"PRIMERO_TAPAR",
         {"Primero tengo que tapar el hoyo.", "First I have to cover the hole.", "Primeiro tenho que cobrir o buraco.",
          "D'abord, je dois couvrir le trou.", "Zuerst muss ich das Loch zudecken.", "Prima devo coprire la buca.",
          "Сначала нужно закрыть яму."}},
        {"CARNADA",
         {"Leña como carnada: a esos patos les va a encantar.", "Firewood as bait: those ducks will love it.",
          "Lenha como isca: esses patos vão adorar.", "Du bois comme appât : ces canards vont adorer.",
          "Brennholz als Köder: Das wird den Enten gefallen.", "Legna come esca: a quelle anatre piacerà un sacco.",
          "Дрова как приманка: этим уткам понравится."}},
        {"SUFICIENTES",
         {"Ya tengo suficientes piedritas.", "I've got enough pebbles.", "Já tenho pedrinhas suficientes.",
          "J'ai assez de cailloux.", "Ich habe genug Kieselsteine.", "Ho già abbastanza sassolini.",
          "Камешков у меня уже достаточно."}},
        {"TE_ATRAPE",
         {"¡Te atrapé! El amo Vodeve estará contento.", "Got you! Master Vodeve will be pleased.",
          "Peguei você! O mestre Vodeve vai ficar contente.", "Je t'ai eu ! Maître Vodeve sera content.",
          "Hab dich! Meister Vodeve wird zufrieden sein.", "Preso! Il padrone Vodeve sarà contento.",
          "Попался! Хозяин Водеве будет доволен."}},
    });
    return texts;
}

void SF_CuartoTrampaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Open("mcZarodod")) return;
    // Declared with the room though no tap starts it, and needing no item pointer, as it names the
    // hole by kHole.
    Catch(room);
    room.Exit("mcFlechaIzquierda", "CUARTO_CESPED", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");

    room.Decor("mcArbolTrampa", "ARBOL_TRAMPA");
    room.Decor("mcArbustoTrampa", "ARBUSTO_TRAMPA");
    if (engine::Item* leaves = room.Add("mcHojasTrampa", "HOJAS_TRAMPA", "W", ItemLabel::Empty()))
        room.OnTap(*leaves).Say("PANEL", "HOJAS", "START");
    // The hole's sequences exist only if the item was added; a null one is passed over, as with
    // the leaves, the heap and the pebble.
    if (engine::Item* hole = room.Add("mcHuecoTrampa", kHole, "W", ItemLabel::Empty())) {
        room.NeedLabel(kHole, "Abierto");
        Hole(room, *hole);
    }
    if (engine::Item* heap = room.Add("mcPiedritas", kHeap, "W", ItemLabel::Empty())) Pebbles(room, *heap);
    // The pebbles' one stacking item, drawn here for the inventory only.
    if (engine::Item* pebble = room.Decor("mcPiedritaInv", kPebble)) {
        // Lets the pebbles gained from the heap stack as one item; Pebbles gains the same kPebble
        // twice.
        pebble->InvMultiple = true;
        room.NeedLabel(kPebble, "Inventory");
    }

    // The first guide is where he crouches to cover and bait the hole, the second where Catch
    // places him to watch.
    room.Guides({"mcGuiaHuecoTrampa", "mcGuiaEscondeTrampa"});
    room.NeedClip("mcHuecoTrampa.mcDrag");
    // Items are listed by name, not by clip, and the exit's arrow goes by a name made of its
    // direction and this room's. A renamed item or scene has to be changed here too.
    room.Order("RULE_ARBUSTO_TRAMPA", {"FLECHA_IZQUIERDA_CUARTO_TRAMPA", "ARBUSTO_TRAMPA", kHeap, kHole, "HOJAS_TRAMPA",
                                       "ARBOL_TRAMPA"});
}

}  // namespace rooms
