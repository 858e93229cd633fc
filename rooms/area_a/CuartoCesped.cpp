/*
 * Sets up the lawn, where the pig gathers what his duck trap needs: cut grass, firewood and a
 * coconut. StartFriend adds the items and leaves the longer step sequences to Mowing and Palm. The
 * palm's progress is kept in flags: PUSO_LENA_TRAMPA, which is only read here, allows the throw,
 * and TIRO_PIEDRA_COCO_INTRO records that the coconut is down. The coconut won here is later
 * filled and used at the lake, so its name and frame labels are shared with that room.
 */
#include <string>

#include "engine/model/Item.h"
#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/PebbleThrow.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_CESPED";
const char* const kMower = "CORTADOR_CESPED_INV";
const char* const kTallGrass = "CESPED_ALTO";
const char* const kGrass = "CESPED_INV";
const char* const kWoodPile = "LENAS";
const char* const kWood = "LENA_INV";
const char* const kPalm = "COCO";
const char* const kCoconut = "COCO_INV";
const char* const kPebble = "PIEDRITA_INV";

// The mower cuts the tall grass, and the cut grass lies there in a heap to take.
void Mowing(RoomKit& room, engine::Item& tallGrass) {
    room.OnTap(tallGrass).Say("PANEL", "CESPED_ALTO", "START");
    Sequence cut = room.On(tallGrass, kMower);
    cut.Dummy("INICIO", "START");
    // The mower is given up at once, so the grass can be cut only one time and no flag has to
    // guard this sequence.
    cut.Drop("PIERDE_CORTADOR_CESPED_INV", kMower, "INICIO");
    cut.WalkTo("CAMINAR", "mcGuiaCortaCesped", "RIGHT", "INICIO");
    // The hero is out of sight only while the grass plays its cutting animation. The Show that
    // follows CESPED_ALTO_GPLAY_CORTA must stay, or he would remain hidden after the mowing.
    cut.Hide("OCULTA_CURRENT_CHARACTER", "CURRENT_CHARACTER", "CAMINAR");
    cut.PlaySync("CESPED_ALTO_GPLAY_CORTA", kTallGrass, "Corta", "CAMINAR");
    // Everything from here on hangs on the animation step, not on the walk: the grass is left in
    // its cut state, and the heap, hidden since the room was set up, comes out with the hero.
    cut.Pose("CESPED_ALTO_GSTOP_CORTADO", kTallGrass, "Cortado", 0, "CESPED_ALTO_GPLAY_CORTA");
    cut.Show("MUESTRA_CURRENT_CHARACTER", "CURRENT_CHARACTER", "CESPED_ALTO_GPLAY_CORTA");
    cut.Show("MUESTRA_CESPED_INV", kGrass, "CESPED_ALTO_GPLAY_CORTA");
    cut.Face("ORIENTA", "RIGHT", "CESPED_ALTO_GPLAY_CORTA");
    cut.AddFlag("ADD_HINT_CORTO_CESPED_INTRO", "HINT_CORTO_CESPED_INTRO", "CESPED_ALTO_GPLAY_CORTA");
}

// The palm's one coconut comes down to a pebble, once the trap waits for the ducks.
void Palm(RoomKit& room, engine::Item& palm) {
    Sequence look = room.OnTap(palm);
    look.DecideOrSay("DECIDE_HAVE_TIRO_PIEDRA_COCO_INTRO",
                     {{"HAVE@TIRO_PIEDRA_COCO_INTRO", "PANEL_SIN_COCO", "SIN_COCO"}, {"ELSE", "PANEL", "COCO_ALTO"}},
                     "START");

    Sequence hit = room.On(palm, kPebble);
    // The order of the rows matters. After the throw both HAVE conditions hold, as the trap's
    // firewood is still in place, so the bare palm must come first; otherwise the pebble would
    // bring down a second coconut. With neither flag set, the hero says that the trap has to be
    // ready first.
    hit.DecideOrSay("DECIDE_HAVE_TIRO_PIEDRA_COCO_INTRO",
                    {{"HAVE@TIRO_PIEDRA_COCO_INTRO", "PANEL_SIN_COCO", "SIN_COCO"},
                     {"HAVE@PUSO_LENA_TRAMPA", "DUMMY"},
                     {"ELSE", "PANEL_TRAMPA", "PRIMERO_TRAMPA"}},
                    "START");
    hit.Dummy("DUMMY", "");
    // The flag is set from DUMMY, without waiting for the throw to end, so a tap or a pebble that
    // comes after it already finds the palm without its coconut.
    hit.AddFlag("ADD_TIRO_PIEDRA_COCO_INTRO", "TIRO_PIEDRA_COCO_INTRO", "DUMMY");
    // ThrowPebble adds its own steps after DUMMY and returns the name of the one to go on from.
    // The bare palm, the gain and the label all follow that step, so the coconut doesn't change
    // hands before it has been hit.
    const std::string fallen = ThrowPebble(hit, "mcGuiaTiraCoco", kPalm, "DUMMY");
    hit.Pose("COCO_GSTOP_SIN_COCO", kPalm, "SinCoco", 0, fallen);
    hit.Gain("GANA_COCO_INV", kCoconut, fallen);
    hit.Label("CAMBIA_INFO_COCO_INV", kCoconut, "COCO", fallen);
    hit.AddFlag("ADD_HINT_TIRO_PIEDRA_INTROUNO", "HINT_TIRO_PIEDRA_INTROUNO", "CAMBIA_INFO_COCO_INV");
}

}  // namespace

// Spanish, English, Portuguese, French, German, Italian, Russian.
const TextTable& SF_CuartoCespedTasks::Texts() {
    static const TextTable texts(kScene, {
        {"CORTADOR", {"Un cortacésped", "A lawnmower", "Um cortador de grama", "Une tondeuse", "Ein Rasenmäher",
                      "Un tosaerba", "Газонокосилка"}},
        {"CESPED", {"Un montón de césped", "A heap of grass", "Um monte de grama", "Un tas d'herbe",
                    "Ein Haufen Gras", "Un mucchio d'erba", "Куча травы"}},
        {"LENA", {"Unos leños", "Some firewood", "Uns pedaços de lenha", "Du bois", "Etwas Brennholz",
                  "Un po' di legna", "Дрова"}},
        {"COCO", {"Un coco", "A coconut", "Um coco", "Une noix de coco", "Eine Kokosnuss", "Una noce di cocco",
                  "Кокос"}},
        {"CESPED_ALTO",
         {"Aquí el césped está altísimo.", "The grass is really tall here.", "Aqui a grama está altíssima.",
          "Ici, l'herbe est très haute.", "Hier ist das Gras riesig hoch.", "Qui l'erba è altissima.",
          "Здесь трава очень высокая."}},
        {"COCO_ALTO",
         {"Allá arriba hay un coco, muy alto para alcanzarlo.", "There's a coconut up there, too high to reach.",
          "Lá em cima tem um coco, alto demais para alcançar.", "Il y a une noix de coco là-haut, trop haut pour l'atteindre.",
          "Da oben hängt eine Kokosnuss, viel zu hoch zum Greifen.", "Lassù c'è una noce di cocco, troppo in alto per prenderla.",
          "Там наверху кокос, слишком высоко, не достать."}},
        {"SIN_COCO",
         {"Ya no quedan cocos en la palmera.", "There are no coconuts left on the palm.",
          "Não sobrou nenhum coco na palmeira.", "Il ne reste plus de noix de coco sur le palmier.",
          "An der Palme hängen keine Kokosnüsse mehr.", "Sulla palma non ci sono più noci di cocco.",
          "На пальме больше нет кокосов."}},
        {"PRIMERO_TRAMPA",
         {"Todavía no: primero mi trampa tiene que estar lista.", "Not yet: my trap has to be ready first.",
          "Ainda não: primeiro minha armadilha tem que estar pronta.", "Pas encore : d'abord, mon piège doit être prêt.",
          "Noch nicht: Zuerst muss meine Falle bereit sein.", "Non ancora: prima la mia trappola dev'essere pronta.",
          "Ещё рано: сначала ловушка должна быть готова."}},
    });
    return texts;
}

void SF_CuartoCespedTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    // If Open fails, the function ends here and none of the items below are declared.
    if (!room.Open("mcZarodod")) return;

    room.Decor("mcArbusto1", "ARBUSTO1");
    room.Decor("mcArbusto2", "ARBUSTO2");
    room.Decor("mcArbusto3", "ARBUSTO3");
    room.Pickup("mcCortadorCespedInv", kMower, "CORTADOR");
    if (engine::Item* tallGrass = room.Add("mcCespedAlto", kTallGrass, "W", ItemLabel::Empty())) {
        room.NeedLabel(kTallGrass, "Alto");
        Mowing(room, *tallGrass);
    }
    // The hint flag follows a step that CrouchPickup makes itself, named AGACHA_ plus the item:
    // for CESPED_INV that is AGACHA_CESPED_INV. The name is built by hand here, so it depends on
    // the toolkit keeping that pattern.
    if (engine::Item* grass = room.Labelled("mcCespedInv", kGrass, "W", "CESPED"))
        room.CrouchPickup(*grass, "RIGHT", "CESPED").AddFlag("ADD_HINT_AGARRO_CESPED_INTRO", "HINT_AGARRO_CESPED_INTRO",
                                                             "AGACHA_" + std::string(kGrass));
    // The firewood pile goes whole into the inventory as one armful.
    if (engine::Item* pile = room.Add("mcLenas", kWoodPile, "W", ItemLabel::Empty())) {
        // The item tapped and the item gained differ: the pile LENAS is tapped, LENA_INV goes into
        // the inventory. The pile therefore needs its own Hide, after AGACHA_LENAS, or it would
        // still lie there.
        Sequence take = room.CrouchPickup(*pile, kWood, "RIGHT", "AgachaPerfil", "LENA");
        take.Hide("OCULTA_LENAS", kWoodPile, "AGACHA_LENAS");
    }
    // The armful and the coconut are drawn here for the inventory only.
    room.Decor("mcLenaInv", kWood);
    room.NeedLabel(kWood, "Inventory");
    if (engine::Item* palm = room.Add("mcCoco", kPalm, "W", ItemLabel::Empty())) {
        room.NeedLabel(kPalm, "Normal");
        Palm(room, *palm);
    }
    room.Decor("mcCocoInv", kCoconut);
    room.NeedLabel(kCoconut, "Inventory");
    // Nothing in this room shows the ConAgua frame. The lake's filling sequence switches the
    // coconut to it, and the clip that must have the label belongs to this room.
    room.NeedLabel(kCoconut, "ConAgua");
    // Each exit names the arrow in the next room where the hero arrives. The lake's right exit
    // leads back to this room's mcFlechaIzquierda, so the pair must be changed together.
    room.Exit("mcFlechaIzquierda", "CUARTO_LAGUNA", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");
    room.Exit("mcFlechaDerecha", "CUARTO_TRAMPA", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");

    // The heap of cut grass lies there once the mower has been through.
    room.HideClips({"mcCespedInv"});
    room.Guides({"mcGuiaCortaCesped", "mcGuiaTiraCoco"});
    room.NeedClip("mcCespedAlto.mcDrag");
    room.NeedClip("mcCoco.mcDrag");
    room.Order("RULE_COCO", {"FLECHA_IZQUIERDA_CUARTO_CESPED", "FLECHA_DERECHA_CUARTO_CESPED", kMower, kWoodPile,
                             kPalm, kGrass, kTallGrass, "ARBUSTO1", "ARBUSTO2", "ARBUSTO3"});
}

}  // namespace rooms
