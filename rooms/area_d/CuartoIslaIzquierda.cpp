/*
 * Sets up the island where the hero gathers the parts of a hang glider and joins them. StartFriend
 * opens the scene through a RoomKit, registers the items and hands them to helpers that declare
 * what a tap, or one item used on another, sets off. Those helpers fill Sequences, graphs of named
 * tasks in which a task names the one it follows. Progress flags and the inventory carry the state
 * from deed to deed: the axe turns the parachute into ropes and fabric and the bamboo into trunks,
 * and the three parts become the glider.
 */
#include <string>

#include "engine/model/Item.h"
#include "rooms/area_d/AreaD.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

// Sequences refer to items by these ids, while the `mc...` names are clips; StartFriend pairs the
// two when it registers an item. Both are plain strings, so a misspelt one still compiles.
const char* const Scene = "CUARTO_ISLA_IZQUIERDA";
const char* const Tree = "ARBOL_ISLA";
const char* const Bamboo = "BAMBU_ISLA";
const char* const Axe = "HACHA_CONCHA_INV";
const char* const Ropes = "PITAS_ALA_DELTA_INV";
const char* const Parachute = "PARACAIDAS_INV";
const char* const Trunks = "BAMBU_INV";
const char* const Fabric = "TELA_PARACAIDAS_INV";
const char* const Glider = "ALA_DELTA_INV";
const char* const TreeSpot = "AUX_AGARRA_PARACAIDAS";
const char* const BambooSpot = "AUX_CORTA_BAMBU";
const char* const Slingshot = "HONDA_ARANA_INV";

// A deed the hero does once, which a prop's drawing plays with him in it: its spot goes at once, he
// walks to the guide facing right, and he is hidden while the prop plays the stretch.
struct PlayedDeed {
    // It also forms a task name: `CORTO_BAMBU_ISLA` is added by the task `ADD_CORTO_BAMBU_ISLA`.
    std::string Flag;   // the deed's progress flag
    std::string Spot;   // the hotspot or drop zone that starts it
    // The clip he walks to; the guides used here are also listed in the Guides call of
    // StartFriend.
    std::string Guide;
    std::string Prop;
    std::string Stretch;
    std::string Play;   // the play's task name, which the sequence goes on from
};

// Adds the shared opening to the caller's sequence and returns the name of the play task, so the
// caller can hang its own steps on the end of the play. The hero is still hidden at that point, so
// each caller has to show him again.
std::string PlayedByTheProp(Sequence& deed, const PlayedDeed& d) {
    deed.Dummy("DUMMY", "START");
    // The flag and the hiding of the spot hang on DUMMY, beside the walk and not after it. The
    // deed is therefore recorded, and its spot gone, without waiting for the hero to arrive.
    deed.AddFlag("ADD_" + d.Flag, d.Flag, "DUMMY");
    deed.Hide("OCULTA_" + d.Spot, d.Spot, "DUMMY");
    deed.WalkTo("CAMINAR", d.Guide, "RIGHT", "DUMMY");
    // Hiding him and starting the play both wait for CAMINAR. Hidden any earlier he would vanish
    // during the walk; left visible he would be seen twice, since the prop's drawing has him in
    // it.
    deed.Hide("OCULTA_CURRENT_CHARACTER", "CURRENT_CHARACTER", "CAMINAR");
    deed.PlaySync(d.Play, d.Prop, d.Stretch, "CAMINAR");
    return d.Play;
}

// The hero climbs the tree, shakes the parachute down and picks it up from the sand; once only.
void DeclareParachute(RoomKit& room, engine::Item& spot) {
    Sequence fetch = room.OnTap(spot);
    const std::string climb = PlayedByTheProp(fetch, {"AGARRO_PARACAIDAS_ISLA", TreeSpot, "mcGuiaAgarraParacaidas",
                                                     Tree, "SubeArbol", "ARBOL_ISLA_GPLAY_SUBE_ARBOL"});
    // He comes back on the same step that poses the tree with the parachute down, so the drawing
    // that contains him gives way as he reappears.
    fetch.Show("MUESTRA_CURRENT_CHARACTER", "CURRENT_CHARACTER", climb);
    fetch.Pose("ARBOL_ISLA_GSTOP_PARACAIDAS_ABAJO", Tree, "ParacaidasAbajo", 0, climb);
    fetch.Face("ORIENTA_RIGHT", "RIGHT", climb);
    // The name CAMINAR is already taken by the walk inside PlayedByTheProp, hence the `_2`.
    fetch.WalkTo("CAMINAR_2", "mcGuiaAgarraParacaidas2", "BACK", "ORIENTA_RIGHT");
    fetch.Pose("AGACHA_ESPALDA", "CURRENT_CHARACTER", "AgachaEspalda", 10, "CAMINAR_2");
    fetch.Face("ORIENTA_BACK", "BACK", "AGACHA_ESPALDA");
    // The tree loses the parachute on the same step that puts it in the inventory, the end of the
    // crouch, so it is not left lying on the sand while he carries it.
    fetch.Pose("ARBOL_ISLA_GSTOP_SIN_PARACAIDAS", Tree, "SinParacaidas", 0, "AGACHA_ESPALDA");
    fetch.Gain("GANA_PARACAIDAS_INV", Parachute, "AGACHA_ESPALDA");
    // StartFriend registers the parachute without a text key, so this is where it gets its name.
    fetch.Label("CAMBIA_INFO_PARACAIDAS_INV", Parachute, "PARACAIDAS", "AGACHA_ESPALDA");
    fetch.AddFlag("ADD_HINT_AGARRA_PARACAIDAS_CERDO", "HINT_AGARRA_PARACAIDAS_CERDO", "CAMBIA_INFO_PARACAIDAS_INV");
}

// The axe cuts the bamboo; a good while passes on the caption room's screen, and the hero stands
// in the island again with the trunks. The saw will not do. The drop zone goes first: one cut only.
void DeclareBamboo(RoomKit& room, engine::Item& spot) {
    // The sequence hangs on the drop zone, with the axe as the item used on it. The axe is not
    // dropped, because cutting the parachute needs it too.
    Sequence cut = room.On(spot, Axe);
    const std::string cutting =
        PlayedByTheProp(cut, {"CORTO_BAMBU_ISLA", BambooSpot, "mcGuiaCortaBambu", Bamboo, "Corta", "BAMBU_ISLA_GPLAY_CORTA"});
    cut.HideInventory("OCULTA_INVENTARIO", cutting);
    // The change of scene and the caption's pose both follow the cut, and the way back follows the
    // caption. The return thus waits for the caption to have had its time.
    cut.ChangeScene("A_CUARTO_LEYENDA", "CUARTO_LEYENDA", "", "BACK", cutting);
    const std::string caption = "LEYENDA_TEXTO_GSTOP_BUEN_RATO_DESPUES";
    cut.Pose(caption, "LEYENDA_TEXTO", "BuenRato", 20, cutting);
    cut.ShowInventory("MUESTRA_INVENTARIO", caption);
    cut.ChangeScene("A_CUARTO_ISLA_IZQUIERDA", Scene, "", "RIGHT", caption);
    // This undoes the hiding done in PlayedByTheProp, now that the scene is the island again.
    cut.Show("MUESTRA_CURRENT_CHARACTER", "CURRENT_CHARACTER", caption);
    cut.Face("ORIENTA_RIGHT", "RIGHT", caption);
    const std::string stumps = "BAMBU_ISLA_GSTOP_CORTADO";
    // The gain below waits for this pose, so the trunks arrive with the bamboo already drawn as
    // cut.
    cut.Pose(stumps, Bamboo, "Cortado", 0, caption);
    cut.Gain("GANA_BAMBU_INV", Trunks, stumps);
    // The same text key the trunks are registered with; DeclareGlider changes it once ropes or
    // fabric are added.
    cut.Label("CAMBIA_INFO_BAMBU_INV", Trunks, "BAMBU", stumps);
    cut.AddFlag("ADD_HINT_CORTA_BAMBU_CERDO", "HINT_CORTA_BAMBU_CERDO", "CAMBIA_INFO_BAMBU_INV");

    // Nothing is hidden, dropped or flagged here, so the saw can be tried again and the zone still
    // takes the axe afterwards.
    room.On(spot, "SERRUCHO_INV").Say("PANEL", "SIN_SERRUCHO", "START");
}

// The axe cuts the parachute into its ropes and its fabric, in the inventory; the axe is kept.
void DeclareParachuteCut(RoomKit& room, engine::Item& axe) {
    // Both items are in the inventory, so the sequence starts from START_INV, whereas those on a
    // spot in the room start from START.
    Sequence cut = room.On(axe, Parachute);
    cut.Dummy("DUMMY", "START_INV");
    // No flag guards this cut. Losing the parachute is what keeps it from being made twice.
    cut.Drop("PIERDE_PARACAIDAS_INV", Parachute, "DUMMY");
    cut.Gain("GANA_PITAS_ALA_DELTA_INV", Ropes, "DUMMY");
    cut.Gain("GANA_TELA_PARACAIDAS_INV", Fabric, "DUMMY");
    cut.Label("CAMBIA_INFO_TELA_PARACAIDAS_INV", Fabric, "TELA", "DUMMY");
    cut.Label("CAMBIA_INFO_PITAS_ALA_DELTA_INV", Ropes, "PITAS", "DUMMY");
    cut.AddFlag("ADD_HINT_COMBINA_HACHA_PARACAIDAS_CERDO", "HINT_COMBINA_HACHA_PARACAIDAS_CERDO",
                "CAMBIA_INFO_PITAS_ALA_DELTA_INV");
}

// The third part joined to the bamboo that carries the other two: the hang glider.
void CompletesTheGlider(Sequence& join, const std::string& part) {
    // The empty predecessor means that nothing in the chain leads here by itself: the caller needs
    // a Decide with a branch to DUMMY_2. `part` is the id of the item used last.
    join.Dummy("DUMMY_2", "");
    join.AddFlag("ADD_ARMO_ALA_DELTA_ISLA", "ARMO_ALA_DELTA_ISLA", "DUMMY_2");
    join.Drop("PIERDE_BAMBU_INV", Trunks, "DUMMY_2");
    // The suffix keeps the task apart from the one in the caller's other branch. With the fabric
    // as `part`, that branch has `PIERDE_TELA_PARACAIDAS_INV` and this one
    // `PIERDE_TELA_PARACAIDAS_INV_2`. The remaining part needs no drop, as it left the inventory
    // when the first pair was made.
    join.Drop("PIERDE_" + part + "_2", part, "DUMMY_2");
    join.Gain("GANA_ALA_DELTA_INV", Glider, "DUMMY_2");
    join.Label("CAMBIA_INFO_ALA_DELTA_INV", Glider, "ALA_DELTA", "DUMMY_2");
    // The three hints stand for different orders of joining. They are all flagged whichever order
    // was taken, so none is left open once the glider exists.
    for (const char* hint : {"HINT_COMBINA_TELA_PITAS_BAMBU_CERDO", "HINT_COMBINA_TELA_BAMBU_PITAS_CERDO",
                             "HINT_COMBINA_BAMBU_PITAS_TELA_CERDO"})
        join.AddFlag(std::string("ADD_") + hint, hint, "DUMMY_2");
}

// Bamboo, ropes and fabric, two at a time in any order: the first pair marks the part that is left,
// the third part makes the glider.
void DeclareGlider(RoomKit& room, engine::Item& ropes, engine::Item& trunks) {
    // Ropes and fabric can only be a first pair: had either gone onto the trunks, it would have
    // left the inventory. So no Decide is needed here, unlike in the two sequences below.
    Sequence tied = room.On(ropes, Fabric);
    tied.Launcher("LUNCHER", "START_INV");
    tied.GraphFrame("PITAS_ALA_DELTA_INV_GRAPH_CON_TELA", Ropes, "ConTela", "LUNCHER");
    // The ropes stay and now stand for both parts. The flag added next tells the `bound` sequence
    // that the fabric is already with them.
    tied.Drop("PIERDE_TELA_PARACAIDAS_INV", Fabric, "LUNCHER");
    tied.AddFlag("ADD_COMBINO_PITAS_TELA_ISLA", "COMBINO_PITAS_TELA_ISLA", "LUNCHER");
    tied.Label("CAMBIA_INFO_PITAS_ALA_DELTA_INV", Ropes, "PITAS_TELA", "LUNCHER");

    // Fabric on trunks completes the glider if the ropes are already there, and is a first pair
    // otherwise. Example: ropes on trunks sets COMBINO_BAMBU_PITAS_ISLA through the ELSE of
    // `bound`; the fabric then finds that flag and goes to DUMMY_2. Fabric tied to the ropes needs
    // no test, as it is no longer there to use.
    Sequence covered = room.On(trunks, Fabric);
    covered.Decide("DECIDE_HAVE_COMBINO_BAMBU_PITAS_ISLA",
                   {{"HAVE@COMBINO_BAMBU_PITAS_ISLA", "DUMMY_2"}, {"ELSE", "DUMMY"}}, "START_INV");
    // Reached through the ELSE branch only, hence no predecessor.
    covered.Dummy("DUMMY", "");
    covered.AddFlag("ADD_COMBINO_BAMBU_TELA_ISLA", "COMBINO_BAMBU_TELA_ISLA", "DUMMY");
    covered.Drop("PIERDE_TELA_PARACAIDAS_INV", Fabric, "DUMMY");
    covered.GraphFrame("BAMBU_INV_GRAPH_CON_TELA", Trunks, "ConTela", "DUMMY");
    covered.Label("CAMBIA_INFO_BAMBU_INV", Trunks, "BAMBU_TELA", "DUMMY");
    covered.AddFlag("ADD_HINT_COMBINA_TELA_BAMBU_CERDO", "HINT_COMBINA_TELA_BAMBU_CERDO", "CAMBIA_INFO_BAMBU_INV");
    CompletesTheGlider(covered, Fabric);

    // Ropes on trunks can be the last step in two ways: the ropes carry the fabric, or the trunks
    // do. Either flag leads to DUMMY_2; with neither set, the ropes are the first part on the
    // trunks.
    Sequence bound = room.On(trunks, Ropes);
    bound.Decide("DECIDE_HAVE_COMBINO_PITAS_TELA_ISLA",
                 {{"HAVE@COMBINO_PITAS_TELA_ISLA", "DUMMY_2"}, {"HAVE@COMBINO_BAMBU_TELA_ISLA", "DUMMY_2"},
                  {"ELSE", "DUMMY"}},
                 "START_INV");
    CompletesTheGlider(bound, Ropes);
    bound.Dummy("DUMMY", "");
    bound.AddFlag("ADD_COMBINO_BAMBU_PITAS_ISLA", "COMBINO_BAMBU_PITAS_ISLA", "DUMMY");
    bound.Drop("PIERDE_PITAS_ALA_DELTA_INV", Ropes, "DUMMY");
    // The look and the label change together, so the picture and the name both tell which part is
    // on the trunks.
    bound.GraphFrame("BAMBU_INV_GRAPH_CON_PITAS", Trunks, "ConPitas", "DUMMY");
    bound.Label("CAMBIA_INFO_BAMBU_INV", Trunks, "BAMBU_PITAS", "DUMMY");
}

// An inventory item this room makes, drawn here for the inventory only; labelled from the start when
// the islands' edge hands it over too (`textKey`).
engine::Item* Part(RoomKit& room, const std::string& clip, const std::string& id,
                   std::initializer_list<const char*> looks = {}, const std::string& textKey = "") {
    // With no text key the item stays unnamed until a sequence labels it. The result can be null,
    // so callers test it before hanging a sequence on the item.
    engine::Item* item = textKey.empty() ? room.Decor(clip, id) : room.Labelled(clip, id, "W", textKey);
    if (item && !textKey.empty()) item->RemoveMouseEvents(false);
    room.NeedLabel(id, "Inventory");
    // These are the frames that GraphFrame switches to later, so a new look in DeclareGlider has
    // to be named in the matching Part call.
    for (const char* look : looks) room.NeedLabel(id, look);
    return item;
}

}  // namespace

// The table is built on the first call and kept, so the returned reference stays valid. A row
// holds one text in Spanish, English, Portuguese, French, German, Italian and Russian, told apart
// by position alone. The keys are the ones that Say, Label and the registrations use.
const TextTable& SF_CuartoIslaIzquierdaTasks::Texts() {
    static const TextTable texts(Scene, {
        {"HACHA_CONCHA", {"Un hacha de concha", "A shell axe", "Um machado de concha", "Une hache en coquillage",
                          "Eine Muschelaxt", "Un'ascia di conchiglia", "Топор из ракушки"}},
        {"HONDA_ARANA", {"Una honda gigante", "A giant slingshot", "Um estilingue gigante", "Un lance-pierre géant",
                         "Eine Riesenschleuder", "Una fionda gigante", "Гигантская рогатка"}},
        {"PARACAIDAS", {"Un paracaídas", "A parachute", "Um paraquedas", "Un parachute", "Ein Fallschirm",
                        "Un paracadute", "Парашют"}},
        {"PITAS", {"Varias sogas", "Some ropes", "Várias cordas", "Plusieurs cordes", "Mehrere Seile",
                   "Alcune corde", "Несколько верёвок"}},
        {"PITAS_TELA", {"Unas sogas y una tela", "Some ropes and a piece of fabric", "Umas cordas e um tecido",
                        "Des cordes et un tissu", "Ein paar Seile und ein Stoff", "Delle corde e una stoffa",
                        "Верёвки и кусок ткани"}},
        {"TELA", {"Una tela", "A piece of fabric", "Um tecido", "Un tissu", "Ein Stück Stoff", "Una stoffa",
                  "Кусок ткани"}},
        {"BAMBU", {"Unos troncos de bambú", "Some bamboo trunks", "Uns troncos de bambu", "Des troncs de bambou",
                   "Ein paar Bambusstämme", "Dei tronchi di bambù", "Стволы бамбука"}},
        {"BAMBU_TELA", {"Unos troncos de bambú con una tela", "Some bamboo trunks with a piece of fabric",
                        "Uns troncos de bambu com um tecido", "Des troncs de bambou avec un tissu",
                        "Ein paar Bambusstämme mit einem Stoff", "Dei tronchi di bambù con una stoffa",
                        "Стволы бамбука с куском ткани"}},
        {"BAMBU_PITAS", {"Unos troncos de bambú con unas sogas", "Some bamboo trunks with some ropes",
                         "Uns troncos de bambu com umas cordas", "Des troncs de bambou avec des cordes",
                         "Ein paar Bambusstämme mit Seilen", "Dei tronchi di bambù con delle corde",
                         "Стволы бамбука с верёвками"}},
        {"ALA_DELTA", {"Un ala delta", "A hang glider", "Uma asa-delta", "Un deltaplane", "Ein Hängegleiter",
                       "Un deltaplano", "Дельтаплан"}},
        {"SIN_SERRUCHO", {"Con un serrucho no voy a poder, necesito un hacha.", "A saw won't do it, I need an axe.",
                          "Com um serrote não vou conseguir, preciso de um machado.",
                          "Une scie ne suffira pas, il me faut une hache.",
                          "Mit einer Säge schaffe ich das nicht, ich brauche eine Axt.",
                          "Con una sega non ce la faccio, mi serve un'ascia.",
                          "Пилой не получится, мне нужен топор."}},
        {"ASI_NO", {"Así no va a funcionar.", "It won't work that way.", "Assim não vai funcionar.",
                    "Ça ne marchera pas comme ça.", "So wird das nicht funktionieren.", "Così non funzionerà.",
                    "Так ничего не выйдет."}},
        {"HONDA_EN_SU_LUGAR", {"Buena idea, pero primero tengo que poner la honda gigante en el lugar correcto.",
                               "Good idea, but first I have to set the giant slingshot in the right place.",
                               "Boa ideia, mas primeiro tenho que colocar o estilingue gigante no lugar certo.",
                               "Bonne idée, mais je dois d'abord mettre le lance-pierre géant au bon endroit.",
                               "Gute Idee, aber zuerst muss ich die Riesenschleuder an die richtige Stelle bringen.",
                               "Buona idea, ma prima devo mettere la fionda gigante nel posto giusto.",
                               "Хорошая мысль, но сначала нужно поставить гигантскую рогатку в нужное место."}},
    });
    return texts;
}

// Items come before the sequences that hang on them, since the helpers take references to
// registered items.
void SF_CuartoIslaIzquierdaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, Scene, Texts());
    if (!room.Begin()) return;
    Sequence start = room.StartGame();
    // The flag named here is the one DeclareBamboo adds when the bamboo is cut.
    start.MarkHintsBefore("ADD_PREVIOUS_HINT_ACTIONS", "HINT_CORTA_BAMBU_CERDO", "DUMMY");
    // The two tools the bamboo answers to: the saw is refused and the axe cuts.
    start.Gains({"SERRUCHO_INV", Axe}, "DUMMY");
    room.DelayItem().Dummy("DUMMY", "START");
    room.SceneItems();
    room.Character("mcVukoFennic", "VUKO_FENNIC_CUARTO_ISLA_IZQUIERDA");

    room.Decor("mcBambuIsla", Bamboo);
    room.Decor("mcArbolIsla", Tree);
    room.Decor("mcArbustoBambu", "ARBUSTO_BAMBU");
    // Labelled from the start: the gorilla's facade and the harlequin's room hand it over too.
    engine::Item* axe = room.Labelled("mcHachaConchaInv", Axe, "W", "HACHA_CONCHA");
    // These are the steps Part takes for an item with a text key. The pointer is tested again
    // below, before the parachute cut is declared on it.
    if (axe) axe->RemoveMouseEvents(false);
    room.NeedLabel(Axe, "Inventory");
    engine::Item* ropes = Part(room, "mcPitasAlaDeltaInv", Ropes, {"ConTela"}, "PITAS");
    engine::Item* parachute = Part(room, "mcParacaidasInv", Parachute);
    // The trunks can carry either part first, so they need two looks, while the ropes need just
    // one.
    engine::Item* trunks = Part(room, "mcBambuInv", Trunks, {"ConTela", "ConPitas"}, "BAMBU");
    // The result is not kept because no sequence hangs on the fabric; it is always the item used
    // on the ropes or the trunks.
    Part(room, "mcTelaParacaidasInv", Fabric, {}, "TELA");
    if (engine::Item* spot = room.Add("mcAuxAgarraParacaidas", TreeSpot, "W", ItemLabel::Empty()))
        DeclareParachute(room, *spot);
    // This zone has no tap of its own; it answers to the axe and the saw.
    if (engine::Item* spot = room.Decor("mcAuxCortaBambu", BambooSpot)) DeclareBamboo(room, *spot);
    if (axe) DeclareParachuteCut(room, *axe);
    // Both are needed, as DeclareGlider hangs one sequence on the ropes and two on the trunks.
    if (ropes && trunks) DeclareGlider(room, *ropes, *trunks);
    // The whole parachute does not go on the bamboo. Nothing is lost by trying, and the axe must
    // first part it into ropes and fabric.
    if (parachute) room.On(*parachute, Trunks).Say("PANEL", "ASI_NO", "START_INV");
    if (engine::Item* slingshot = room.Labelled("mcHondaAranaInv", Slingshot, "W", "HONDA_ARANA")) {
        room.CrouchPickup(*slingshot, "LEFT", "HONDA_ARANA");
        // A reply and nothing more: neither item is dropped, so the player keeps both.
        room.On(*slingshot, "PANTALON_ARANA_INV").Say("PANEL", "HONDA_EN_SU_LUGAR", "START_INV");
    }
    // The arrival point is inside the right-hand arrow of the birds' room, whose own exit leads
    // back to this arrow. Renaming either clip affects both rooms.
    room.Exit("mcFlechaIzquierda", "CUARTO_PAJAROS", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");

    // These are clip names, whereas Order below takes item ids.
    room.Guides({"mcGuiaAgarraParacaidas", "mcGuiaAgarraParacaidas2", "mcGuiaCortaBambu"});
    room.NeedClip("mcAuxCortaBambu.mcDrag");
    room.Order("RULE_ARBOL_ISLA", {Slingshot, Tree, "ARBUSTO_BAMBU", Bamboo});
}

}  // namespace rooms
