#include <string>

#include "engine/model/Item.h"
#include "engine/model/Task.h"
#include "rooms/area_b/AreaB.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const Scene = "CUARTO_MONJE";
const char* const DelayId = "DELAY_CUARTO_MONJE";
const char* const Stack = "TRAMPOLIN1_INV";
const char* const DropZone = "AUX_PONE_TRAMPOLIN";

// One of the two trampoline spots: its flag, the trampoline standing there, its take-back zone,
// the guide the hero puts it from and the hint it marks done.
struct Spot {
    std::string Side;  // "DERECHA" or "IZQUIERDA"
    bool Second;       // the left spot, used while the right one is taken
    std::string Flag;
    std::string OtherFlag;
    std::string Trampoline;
    std::string TakeBack;
    std::string TakeBackClip;
    std::string Guide;
    std::string Hint;
};

const Spot Right{"DERECHA",
                 false,
                 "PUSO_TRAMPOLIN_1",
                 "PUSO_TRAMPOLIN_2",
                 "TRAMPOLIN_DERECHA",
                 "AUX_AGARRA_TRAMPOLIN_DERECHA",
                 "mcAuxAgarraTrampolinDerecha",
                 "mcGuiaPoneTrampolin1",
                 "HINT_PONE_TRAMPOLIN_1_MONJE"};
const Spot Left{"IZQUIERDA",
                true,
                "PUSO_TRAMPOLIN_2",
                "PUSO_TRAMPOLIN_1",
                "TRAMPOLIN_IZQUIERDA",
                "AUX_AGARRA_TRAMPOLIN_IZQUIERDA",
                "mcAuxAgarraTrampolinIzquierda",
                "mcGuiaPoneTrampolin2",
                "HINT_PONE_TRAMPOLIN_2_MONJE"};

// A game begun here carries two trampolines, the dough and the saw.
void DeclareStart(RoomKit& room) {
    Sequence start = room.StartGame();
    start.Gain("GANA_TRAMPOLIN1_INV", Stack, "INICIO")->InvMultipleCount = engine::Value(2);
    // The stack's label is otherwise only set where a trampoline is picked up.
    start.Label("INFO_TRAMPOLIN1_INV", Stack, "TRAMPOLIN", "INICIO");
    start.Gains({"MASA_PIZZA_INV", "SERRUCHO_INV"}, "INICIO");
}

// One branch of the placing: the right spot first, the left one while the right one stands.
void PlaceOn(Sequence& put, const Spot& spot) {
    const std::string& side = spot.Side;
    const std::string entry = "PONE_TRAMPOLIN_" + side;
    put.Dummy(entry, "");
    put.AddFlag("ADD_" + spot.Flag, spot.Flag, entry);
    if (spot.Second) put.Hide("OCULTA_" + std::string(DropZone) + "_" + side, DropZone, entry);
    put.Drop("PIERDE_TRAMPOLIN1_INV_" + side, Stack, entry);
    const std::string walk = "CAMINAR_PONE_TRAMPOLIN_" + side;
    put.WalkTo(walk, spot.Guide, "RIGHT", entry);
    const std::string reach = "ESTIRA_MANO_" + side;
    put.Pose(reach, "CURRENT_CHARACTER", "EstiraManoPerfil_D", 10, walk);
    put.Show("MUESTRA_" + spot.Trampoline, spot.Trampoline, reach);
    const std::string turn = "ORIENTA_DERECHA_" + side;
    put.Face(turn, "RIGHT", reach);
    put.Show("MUESTRA_" + spot.TakeBack, spot.TakeBack, turn);
    // The drop zone goes once both trampolines stand.
    const std::string hideZone = "OCULTA_" + std::string(DropZone) + "_AMBOS_" + side;
    put.Decide("DECIDE_AMBOS_" + side, {{"HAVE@" + spot.OtherFlag, hideZone}, {"ELSE", "NADA"}}, turn);
    put.Hide(hideZone, DropZone, "");
    put.AddFlag("ADD_" + spot.Hint, spot.Hint, turn);
}

// Dropping a trampoline on the zone hands the placing to the delay item, which picks the spot.
void DeclarePlacing(RoomKit& room, engine::Item& zone) {
    room.On(zone, Stack).Delay("DELAY_PONE_TRAMPOLIN", DelayId, "DELAY_CUARTO_MONJE_PONE_TRAMPOLIN", "START");
    Sequence put = room.DelaySequence("_PONE_TRAMPOLIN");
    put.Decide("DECIDE_TRAMPOLIN",
               {{"HAVE@PUSO_TRAMPOLIN_1", "PONE_TRAMPOLIN_IZQUIERDA"}, {"ELSE", "PONE_TRAMPOLIN_DERECHA"}}, "START");
    PlaceOn(put, Right);
    PlaceOn(put, Left);
}

// A tap on a standing trampoline takes it back onto the stack and brings the drop zone back; once
// the monk is beaten the zone stays away.
void DeclareTakeBack(RoomKit& room, const Spot& spot) {
    engine::Item* zone = room.Add(spot.TakeBackClip, spot.TakeBack, "W", std::string(""));
    if (!zone) return;
    Sequence take = room.OnTap(*zone);
    take.Dummy("INICIO", "START");
    take.DropFlag("DROP_" + spot.Flag, spot.Flag, "INICIO");
    take.Hide("OCULTA_" + spot.TakeBack, spot.TakeBack, "INICIO");
    take.WalkTo("CAMINAR_AGARRA_TRAMPOLIN", spot.Guide, "RIGHT", "INICIO");
    take.Pose("AGACHA_TRAMPOLIN", "CURRENT_CHARACTER", "AgachaPerfil_D", 10, "CAMINAR_AGARRA_TRAMPOLIN");
    take.Gain("GANA_TRAMPOLIN1_INV", Stack, "AGACHA_TRAMPOLIN");
    take.Label("INFO_TRAMPOLIN1_INV", Stack, "TRAMPOLIN", "AGACHA_TRAMPOLIN");
    take.Hide("OCULTA_" + spot.Trampoline, spot.Trampoline, "AGACHA_TRAMPOLIN");
    take.Face("ORIENTA_DERECHA", "RIGHT", "AGACHA_TRAMPOLIN");
    const std::string showZone = "MUESTRA_" + std::string(DropZone);
    if (!spot.Second) {
        take.Decide("DECIDE_DERROTO_MONJE", {{"HAVE@DERROTO_MONJE", "NADA"}, {"ELSE", showZone}}, "ORIENTA_DERECHA");
        take.Show(showZone, DropZone, "");
    } else {
        take.Show(showZone, DropZone, "ORIENTA_DERECHA");
    }
}

}  // namespace

const TextTable& SF_CuartoMonjeTasks::Texts() {
    static const TextTable texts(Scene, {
        {"TRAMPOLIN", {"Un trampolín", "A trampoline", "Um trampolim", "Un trampoline", "Ein Trampolin",
                       "Un trampolino", "Батут"}},
    });
    return texts;
}

void SF_CuartoMonjeTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, Scene, Texts());
    if (!room.Begin()) return;
    DeclareStart(room);
    room.DelayItem();
    room.SceneItems();
    room.Character("mcVukoRobot", "VUKO_ROBOT_CUARTO_MONJE");

    room.Character("mcMonje", "MONJE_CUARTO_MONJE", false);
    room.Decor("mcTrampolinDerecha", "TRAMPOLIN_DERECHA");
    room.Decor("mcTrampolinIzquierda", "TRAMPOLIN_IZQUIERDA");
    if (engine::Item* tree = room.Add("mcArbolMonje", "ARBOL_MONJE", "W", std::string(""))) {
        // The dough stays on the tree once it has been thrown there.
        tree->AddConditionalPart("mcGraph.mcMasaArbol1", "HAVE@PUSO_MASA_MONJE");
        room.NeedClip("mcArbolMonje.mcGraph.mcMasaArbol1");
        tree->RemoveMouseEvents(false);
    }
    room.Decor("mcParacaidasMonje", "PARACAIDAS_MONJE");
    if (engine::Item* zone = room.Decor("mcAuxPoneTrampolin", DropZone)) DeclarePlacing(room, *zone);
    room.Decor("mcAuxPoneMasaArbol", "AUX_PONE_MASA_ARBOL");
    room.Decor("mcAuxCortaArbol", "AUX_CORTA_ARBOL");
    // Every trampoline of the game counts up this one stack; its own clip lies in the clearing.
    if (engine::Item* trampoline = room.Add("mcTrampolin1Inv", Stack, "W", std::string(""))) {
        room.NeedLabel(Stack, "Inventory");
        trampoline->InvMultiple = true;
        room.CrouchPickup(*trampoline, Stack, "LEFT", "AgachaPerfil_D", "TRAMPOLIN");
    }
    if (room.Add("mcPanalInv", "PANAL_INV", "W", std::string(""))) room.NeedLabel("PANAL_INV", "Inventory");
    DeclareTakeBack(room, Left);
    DeclareTakeBack(room, Right);
    room.DelaySequence("_ATERRIZA");
    room.DelaySequence("_PIERDE");

    room.HideClips({"mcTrampolinDerecha", "mcTrampolinIzquierda", "mcParacaidasMonje", "mcMonje", "mcZoomParacaidas",
                    "mcAuxAgarraTrampolinDerecha", "mcAuxAgarraTrampolinIzquierda"});

    room.Order("RULE_OBJETO_MONJE_INV", {"PANAL_INV", "MONJE_CUARTO_MONJE", "TRAMPOLIN_IZQUIERDA", "TRAMPOLIN_DERECHA",
                                         "ARBOL_MONJE", "PARACAIDAS_MONJE"});
}

}  // namespace rooms
