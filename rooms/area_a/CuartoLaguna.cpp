/*
 * Sets up the lake where the game starts and where the pig puts out the ducks' fire to lure one of
 * them to his trap. The coconut goes through three steps, each opened by the flag of the one
 * before: it is filled at the lake, laid on the branch, then tipped over with a pebble. The long
 * scenes, the cooking and the putting out of the fire, are sequences of the room's delay item,
 * which other sequences start by name. The last of them hands control to the delay item of the
 * trap's room.
 */
#include <string>

#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/PebbleThrow.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_LAGUNA";
// Sequences on this item are named by adding a suffix: DelaySequence("_APAGA") is the one started
// as DELAY_CUARTO_LAGUNA_APAGA. The callers write the full name out, so a change here must be made
// in those strings too.
const char* const kDelay = "DELAY_CUARTO_LAGUNA";
const char* const kVuko = "VUKO_CUARTO_LAGUNA";
const char* const kFire = "VUKOS_FOGATA";
const char* const kLake = "LAGUNA";
const char* const kTree = "ARBOL_LAGUNA";
const char* const kCoconut = "COCO_INV";
const char* const kPebble = "PIEDRITA_INV";

// The ducks sit cooking at their fire from the start; its flames flicker on their own.
void Cooking(RoomKit& room) {
    // Started by the FreeFlowStart in StartFriend, under the name DELAY_CUARTO_LAGUNA_COCINAN.
    Sequence cook = room.DelaySequence("_COCINAN");
    cook.Pose("FOGATA_GSTOP_COCINAN", kFire, "Cocinan", 0, "START");
}

// The ducks won't leave their fire; at the fire the pig would be seen.
void Fire(RoomKit& room, engine::Item& fire) {
    room.OnTap(fire).Say("PANEL", "COCINAN", "START");
    // Each held item needs its own sequence, so the loop gives the coconut and the pebble the same
    // refusal. Neither is dropped: both stay in the inventory for use on the tree.
    for (const char* held : {kCoconut, kPebble}) room.On(fire, held).Say("PANEL", "ME_VERIAN", "START");
}

// The lake fills the coconut, once.
void Filling(RoomKit& room, engine::Item& lake) {
    room.OnTap(lake).Say("PANEL", "LAGUNA_AGUA", "START");
    Sequence fill = room.On(lake, kCoconut);
    // The first row keeps a full coconut from being filled again; the hero only remarks on it and
    // doesn't walk.
    fill.DecideOrSay("DECIDE_HAVE_LLENO_COCO_INTRO",
                     {{"HAVE@LLENO_COCO_INTRO", "PANEL", "COCO_YA_LLENO"}, {"ELSE", "CAMINAR"}}, "START");
    fill.WalkTo("CAMINAR", "mcGuiaLlenaCoco", "LEFT", "");
    fill.Pose("AGACHA", "CURRENT_CHARACTER", "AgachaPerfil", 10, "CAMINAR");
    // The coconut stays the same inventory item: only its frame and its name change, from COCO to
    // COCO_AGUA. What the game goes by is the flag LLENO_COCO_INTRO set below, which the tree
    // checks.
    fill.GraphFrame("COCO_INV_GRAPH_CON_AGUA", kCoconut, "ConAgua", "AGACHA");
    fill.Label("CAMBIA_INFO_COCO_INV", kCoconut, "COCO_AGUA", "AGACHA");
    fill.Face("ORIENTA", "LEFT", "AGACHA");
    fill.AddFlag("ADD_LLENO_COCO_INTRO", "LLENO_COCO_INTRO", "AGACHA");
    fill.AddFlag("ADD_HINT_LLENO_COCO_INTRO", "HINT_LLENO_COCO_INTRO", "ADD_LLENO_COCO_INTRO");
}

// The full coconut goes on the branch over the fire; a pebble tips it onto the fire once the trap
// waits for a duck.
void Tree(RoomKit& room, engine::Item& tree) {
    room.OnTap(tree).Say("PANEL", "RAMA", "START");

    Sequence set = room.On(tree, kCoconut);
    // An empty coconut is refused before the hero walks or drops anything, so he keeps it and can
    // still go and fill it.
    set.DecideOrSay("DECIDE_HAVE_LLENO_COCO_INTRO",
                    {{"HAVE@LLENO_COCO_INTRO", "CAMINAR"}, {"ELSE", "PANEL_VACIO", "COCO_VACIO"}}, "START");
    set.WalkTo("CAMINAR", "mcGuiaArbolLaguna", "RIGHT", "");
    set.Pose("ESTIRA_MANO", "CURRENT_CHARACTER", "EstiraManoPerfil", 10, "CAMINAR");
    set.Drop("PIERDE_COCO_INV", kCoconut, "ESTIRA_MANO");
    set.Pose("ARBOL_LAGUNA_GSTOP_CON_COCO", kTree, "ConCoco", 0, "ESTIRA_MANO");
    set.Face("ORIENTA", "RIGHT", "ESTIRA_MANO");
    // From here on the coconut is out of the inventory, and this flag is what tells the pebble's
    // sequence that it lies on the branch.
    set.AddFlag("ADD_PUSO_COCO_ARBOL", "PUSO_COCO_ARBOL", "ESTIRA_MANO");
    set.Say("PANEL", "EN_LA_RAMA", "ORIENTA");

    Sequence throwing = room.On(tree, kPebble);
    // The trap isn't checked here. The palm gives up its coconut only once PUSO_LENA_TRAMPA is
    // set, so a coconut on the branch already means that the trap is ready.
    throwing.DecideOrSay("DECIDE_HAVE_PUSO_COCO_ARBOL",
                         {{"HAVE@PUSO_COCO_ARBOL", "APAGA"}, {"ELSE", "PANEL_PIEDRA", "PIEDRA_ARBOL"}}, "START");
    // The tree's sequence ends by starting the one that PutOut declares; the throw and all that
    // follows run on the delay item, not on the tree.
    throwing.Delay("APAGA", kDelay, "DELAY_CUARTO_LAGUNA_APAGA", "");
}

// From behind the bush the pig throws the pebble: the coconut tips over, the water puts the fire
// out and the duck goes off for firewood, to the pig's trap.
void PutOut(RoomKit& room) {
    Sequence out = room.DelaySequence("_APAGA");
    out.Dummy("INICIO", "START");
    // The returned name is that of the step to go on from after the throw. The fire's animation is
    // chained to it, so the flames don't go out before the coconut is hit.
    const std::string tipped = ThrowPebble(out, "mcGuiaArbustoLaguna", kTree, "INICIO");
    out.PlaySync("FOGATA_GPLAY_APAGA", kFire, "Apaga", tipped);
    // The fire is left in its burnt-out pose, and both the story flag and the duck's line wait for
    // that pose.
    out.Pose("FOGATA_GSTOP_SIN_FUEGO", kFire, "SinFuego", 0, "FOGATA_GPLAY_APAGA");
    out.AddFlag("ADD_APAGO_FOGATA_INTRO", "APAGO_FOGATA_INTRO", "FOGATA_GSTOP_SIN_FUEGO");
    out.AddFlag("ADD_HINT_TIRO_PIEDRA_INTRODOS", "HINT_TIRO_PIEDRA_INTRODOS", "ADD_APAGO_FOGATA_INTRO");
    out.Say("PANEL_VUKO", "SE_APAGO", "FOGATA_GSTOP_SIN_FUEGO", kVuko);
    // The last argument names the clip that walks. Without it, as in the other walks here, it is
    // the hero who moves; with mcVuko it is the duck who leaves.
    out.WalkTo("SALE_VUKO", "mcGuiaSaleVukoLaguna", "RIGHT", "PANEL_VUKO", "mcVuko");
    out.Hide("OCULTA_VUKO", kVuko, "SALE_VUKO");
    // Starts the _ATRAPA sequence on the delay item of the trap's room. It waits until the duck is
    // hidden here, so he isn't seen in both places at once.
    out.Delay("A_TRAMPA", "DELAY_CUARTO_TRAMPA", "DELAY_CUARTO_TRAMPA_ATRAPA", "OCULTA_VUKO");
}

}  // namespace

// Spanish, English, Portuguese, French, German, Italian, Russian.
const TextTable& SF_CuartoLagunaTasks::Texts() {
    static const TextTable texts(kScene, {
        {"VUKO", {"Vuko", "Vuko", "Vuko", "Vuko", "Vuko", "Vuko", "Вуко"}},
        {"COCINAN",
         {"Los patos cocinan junto a su fogata. Mientras el fuego arda, no se moverán de ahí.",
          "The ducks are cooking at their campfire. While the fire burns, they won't budge.",
          "Os patos estão cozinhando junto à fogueira. Enquanto o fogo arder, eles não vão sair dali.",
          "Les canards cuisinent près de leur feu de camp. Tant que le feu brûle, ils ne bougeront pas.",
          "Die Enten kochen an ihrem Lagerfeuer. Solange das Feuer brennt, rühren sie sich nicht vom Fleck.",
          "Le anatre cucinano accanto al loro falò. Finché il fuoco arde, non si muoveranno da lì.",
          "Утки готовят еду у костра. Пока горит огонь, они никуда не уйдут."}},
        {"ME_VERIAN",
         {"Si me acerco tanto, los patos me verían.", "If I get that close, the ducks will see me.",
          "Se eu chegar tão perto, os patos vão me ver.", "Si je m'approche autant, les canards me verront.",
          "Wenn ich so nah herangehe, sehen mich die Enten.", "Se mi avvicino così tanto, le anatre mi vedranno.",
          "Если я подойду так близко, утки меня заметят."}},
        {"LAGUNA_AGUA",
         {"La laguna. Agua no falta.", "The lake. Plenty of water here.", "A lagoa. Água é o que não falta.",
          "La lagune. L'eau ne manque pas.", "Die Lagune. Wasser gibt es hier genug.",
          "La laguna. L'acqua non manca.", "Лагуна. Воды тут хватает."}},
        {"COCO_AGUA",
         {"Un coco lleno de agua", "A coconut full of water", "Um coco cheio de água", "Une noix de coco pleine d'eau",
          "Eine Kokosnuss voller Wasser", "Una noce di cocco piena d'acqua", "Кокос, полный воды"}},
        {"COCO_YA_LLENO",
         {"El coco ya está lleno de agua.", "The coconut is already full of water.",
          "O coco já está cheio de água.", "La noix de coco est déjà pleine d'eau.",
          "Die Kokosnuss ist schon voller Wasser.", "La noce di cocco è già piena d'acqua.",
          "Кокос уже полон воды."}},
        {"RAMA",
         {"Una rama cuelga justo encima del fuego de los patos.", "A branch hangs right above the ducks' fire.",
          "Um galho pende bem em cima do fogo dos patos.", "Une branche pend juste au-dessus du feu des canards.",
          "Ein Ast hängt genau über dem Feuer der Enten.", "Un ramo pende proprio sopra il fuoco delle anatre.",
          "Ветка свисает прямо над утиным костром."}},
        {"EN_LA_RAMA",
         {"Lo dejo en esta rama, justo encima del fuego.", "I'll leave it on this branch, right above the fire.",
          "Vou deixá-lo neste galho, bem em cima do fogo.", "Je la pose sur cette branche, juste au-dessus du feu.",
          "Ich lege sie auf diesen Ast, genau über das Feuer.", "La lascio su questo ramo, proprio sopra il fuoco.",
          "Оставлю его на этой ветке, прямо над огнём."}},
        {"COCO_VACIO",
         {"Un coco vacío no me sirve de nada.", "An empty coconut is no use to me.",
          "Um coco vazio não me serve para nada.", "Une noix de coco vide ne me sert à rien.",
          "Eine leere Kokosnuss nützt mir nichts.", "Una noce di cocco vuota non mi serve a niente.",
          "От пустого кокоса мне никакого толку."}},
        {"PIEDRA_ARBOL",
         {"Tirarle piedras al árbol no sirve de nada.", "Throwing stones at the tree won't do anything.",
          "Jogar pedras na árvore não adianta nada.", "Lancer des pierres sur l'arbre ne sert à rien.",
          "Steine auf den Baum zu werfen bringt gar nichts.", "Tirare sassi all'albero non serve a niente.",
          "Бросать камни в дерево бесполезно."}},
        {"SE_APAGO",
         {"¡Oh, no! ¡Se apagó el fuego! Voy a buscar más leña.", "Oh no! The fire's gone out! I'll go and fetch more firewood.",
          "Ah, não! O fogo apagou! Vou buscar mais lenha.", "Oh non ! Le feu s'est éteint ! Je vais chercher du bois.",
          "Oh nein! Das Feuer ist aus! Ich hole mehr Brennholz.", "Oh no! Il fuoco si è spento! Vado a prendere altra legna.",
          "О нет! Костёр погас! Пойду принесу ещё дров."}},
    });
    return texts;
}

void SF_CuartoLagunaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    // The neighbouring rooms call Open with the hero's clip. Here Begin comes first, and the start
    // sequence, the delay item, the scene items and the hero are then declared one by one.
    if (!room.Begin()) return;
    Sequence start = room.StartGame();
    // The girl waits at the ruin's facade from the first moment of the game.
    start.MoveCharacter("MUEVE_GANADORA_RUIN", "mcGanadora", "CUARTO_FACHADA_RUIN", "DUMMY");
    // Starts the cooking when the game begins. Like the move above, it follows DUMMY, so neither
    // of the two waits for the other.
    start.FreeFlowStart("COCINAN", kDelay, "DELAY_CUARTO_LAGUNA_COCINAN", "DUMMY");
    room.DelayItem();
    Cooking(room);
    PutOut(room);
    room.SceneItems();
    room.Character("mcZarodod", "ZARODOD_CUARTO_LAGUNA");

    // A tap on the duck gives the same line as a tap on the fire, which tells the player that the
    // fire is what keeps him there.
    if (engine::Item* vuko = room.Labelled("mcVuko", kVuko, "W", "VUKO"))
        room.OnTap(*vuko).Say("PANEL", "COCINAN", "START");
    if (engine::Item* fire = room.Add("mcVukosFogata", kFire, "W", ItemLabel::Empty())) {
        room.NeedLabel(kFire, "SinFuego");
        Fire(room, *fire);
    }
    room.Decor("mcCarpa", "CARPA");
    room.Decor("mcArbustoLaguna", "ARBUSTO_LAGUNA");
    if (engine::Item* lake = room.Add("mcLaguna", kLake, "W", ItemLabel::Empty())) Filling(room, *lake);
    if (engine::Item* tree = room.Add("mcArbolLaguna", kTree, "W", ItemLabel::Empty())) {
        room.NeedLabel(kTree, "Normal");
        Tree(room, *tree);
    }
    // Arrives at the left arrow of the lawn, whose own left exit leads back to this arrow.
    room.Exit("mcFlechaDerecha", "CUARTO_CESPED", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");

    // The lake, the tree and the fire take what is dropped on them.
    room.NeedClip("mcLaguna.mcDrag");
    room.NeedClip("mcVukosFogata.mcDrag");
    room.NeedClip("mcArbolLaguna.mcDrag");
    // These are the places that the WalkTo and ThrowPebble calls above name: filling, the tree,
    // the bush for the throw, and the duck's way out. A new walk needs its guide added to the
    // list.
    room.Guides({"mcGuiaLlenaCoco", "mcGuiaArbolLaguna", "mcGuiaArbustoLaguna", "mcGuiaSaleVukoLaguna"});
    room.Order("RULE_ARBOL_LAGUNA", {"FLECHA_DERECHA_CUARTO_LAGUNA", "ARBUSTO_LAGUNA", kFire, kTree, "CARPA", kLake});
}

}  // namespace rooms
