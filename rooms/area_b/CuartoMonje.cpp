#include <string>

#include "engine/model/Item.h"
#include "rooms/area_b/AreaB.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const Scene = "CUARTO_MONJE";
const char* const DelayId = "DELAY_CUARTO_MONJE";
const char* const Stack = "TRAMPOLIN1_INV";
const char* const DropZone = "AUX_PONE_TRAMPOLIN";
const char* const Monk = "MONJE_CUARTO_MONJE";
const char* const Tree = "ARBOL_MONJE";
const char* const Chute = "PARACAIDAS_MONJE";
const char* const Honeycomb = "PANAL_INV";
const char* const Hero = "CURRENT_CHARACTER";
const char* const Landing = "DELAY_CUARTO_MONJE_ATERRIZA";
const char* const Losing = "DELAY_CUARTO_MONJE_PIERDE";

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
    start.Gain("GANA_TRAMPOLIN1_INV", Stack, "DUMMY", 2);
    // The stack's label is otherwise only set where a trampoline is picked up.
    start.Label("INFO_TRAMPOLIN1_INV", Stack, "TRAMPOLIN", "DUMMY");
    start.Gains({"MASA_PIZZA_INV", "SERRUCHO_INV"}, "DUMMY");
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
    put.Decide("DECIDE_AMBOS_" + side, {{"HAVE@" + spot.OtherFlag, hideZone}, {"ELSE", NoTask}}, turn);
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
    engine::Item* zone = room.Add(spot.TakeBackClip, spot.TakeBack, "W", ItemLabel::Empty());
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
        take.Decide("DECIDE_DERROTO_MONJE", {{"HAVE@DERROTO_MONJE", NoTask}, {"ELSE", showZone}}, "ORIENTA_DERECHA");
        take.Show(showZone, DropZone, "");
    } else {
        take.Show(showZone, DropZone, "ORIENTA_DERECHA");
    }
}


// The dough thrown at the tree sticks to it; a tree sawn through first takes it in its own way.
void DeclareDough(RoomKit& room, engine::Item& zone) {
    Sequence dough = room.On(zone, "MASA_PIZZA_INV");
    dough.Dummy("INICIO", "START");
    dough.Hide("OCULTA_AUX_PONE_MASA_ARBOL", "AUX_PONE_MASA_ARBOL", "INICIO");
    dough.Drop("PIERDE_MASA_PIZZA_INV", "MASA_PIZZA_INV", "INICIO");
    dough.WalkTo("CAMINAR_TIRA_MASA", "mcGuiaTiraMasaArbol", "BACK", "INICIO");
    dough.PlaySync("TIRA_MASA_ARBOL", Hero, "TiraMasaArbol", "CAMINAR_TIRA_MASA");
    dough.Decide("DECIDE_CORTADO",
                 {{"HAVE@SERRUCHO_ARBOL_MONJE", "RECIBE_MASA_YA_CORTADO"}, {"ELSE", "RECIBE_MASA"}},
                 "TIRA_MASA_ARBOL");
    for (const std::string label : {"RecibeMasaYaCortado", "RecibeMasa"}) {
        const std::string branch = label == "RecibeMasa" ? "RECIBE_MASA" : "RECIBE_MASA_YA_CORTADO";
        dough.Launcher(branch);
        dough.Face("ORIENTA_IZQUIERDA_" + branch, "LEFT", branch);
        dough.PlaySync("ARBOL_" + branch, Tree, label, branch);
    }
    dough.AddFlag("ADD_PUSO_MASA_MONJE", "PUSO_MASA_MONJE", "")
        .OrAfter("ARBOL_RECIBE_MASA_YA_CORTADO")
        .OrAfter("ARBOL_RECIBE_MASA");
    dough.AddFlag("ADD_HINT_TIRA_MASA_MONJE", "HINT_TIRA_MASA_MONJE", "ADD_PUSO_MASA_MONJE");
}

// The saw goes through the trunk; the tree stands on, cut, until something leans on it.
void DeclareSaw(RoomKit& room, engine::Item& zone) {
    Sequence saw = room.On(zone, "SERRUCHO_INV");
    saw.Dummy("INICIO", "START");
    saw.AddFlag("ADD_SERRUCHO_ARBOL_MONJE", "SERRUCHO_ARBOL_MONJE", "INICIO");
    saw.Hide("OCULTA_AUX_CORTA_ARBOL", "AUX_CORTA_ARBOL", "INICIO");
    saw.Drop("PIERDE_SERRUCHO_INV", "SERRUCHO_INV", "INICIO");
    saw.WalkTo("CAMINAR_CORTA_ARBOL", "mcGuiaCortaArbol1", "RIGHT", "INICIO");
    saw.PlaySync("SERRUCHA_ARBOL", Hero, "SerruchaArbol", "CAMINAR_CORTA_ARBOL");
    saw.Pose("CORTA_ARBOL", Tree, "CortadoSerrucho", 0, "SERRUCHA_ARBOL");
    saw.Pose("SERRUCHA_ARBOL2", Hero, "SerruchaArbol2", 10, "SERRUCHA_ARBOL");
    saw.MoveTo("MUEVE_CORTA_ARBOL2", Hero, "mcGuiaCortaArbol2", "SERRUCHA_ARBOL2");
    saw.Face("ORIENTA_DERECHA", "RIGHT", "SERRUCHA_ARBOL2");
    saw.AddFlag("ADD_HINT_SERRUCHA_ARBOL_MONJE", "HINT_SERRUCHA_ARBOL_MONJE", "ORIENTA_DERECHA");
}

// Taking the honeycomb calls the monk down.
void DeclareHoneycomb(RoomKit& room, engine::Item& honeycomb) {
    Sequence take = room.OnTap(honeycomb);
    take.WalkTo("CAMINAR_PANAL", "mcGuiaInicioVukoMonje", "RIGHT", "START");
    take.Pose("AGACHA_PANAL", Hero, "AgachaPerfil_D", 10, "CAMINAR_PANAL");
    take.Gain("GANA_PANAL_INV", Honeycomb, "AGACHA_PANAL");
    take.Label("INFO_PANAL_INV", Honeycomb, "PANAL", "AGACHA_PANAL");
    take.Face("ORIENTA_DERECHA", "RIGHT", "AGACHA_PANAL");
    take.Delay("DELAY_ATERRIZA", DelayId, Landing, "ORIENTA_DERECHA");
}

// The parachute, left behind, drifts off and is gone.
void ChuteFliesOff(Sequence& land, const std::string& suffix, const std::string& previous) {
    land.Show("MUESTRA_PARACAIDAS" + suffix, Chute, previous);
    land.PlaySync("PARACAIDAS_SE_VA" + suffix, Chute, "SeVa", "MUESTRA_PARACAIDAS" + suffix);
    land.Hide("OCULTA_PARACAIDAS" + suffix, Chute, "PARACAIDAS_SE_VA" + suffix);
}

// Lose 3 to 5 and the defeat: the monk flies into the tree, which draws him, with both trampolines
// standing again; `n` 0 is the defeat.
void IntoTheTree(Sequence& land, const std::string& branch, int n) {
    const std::string tag = n ? "_" + std::to_string(n) : "";
    land.Launcher(branch);
    if (n)
        land.AddFlag("ADD_PIERDE_MONJE" + tag, "PIERDE_MONJE" + tag, branch);
    else
        land.AddFlag("ADD_DERROTO_MONJE", "DERROTO_MONJE", branch);
    if (n == 5) land.AddFlag("ADD_ENSUCIO_MASA_MONJE", "ENSUCIO_MASA_MONJE", branch);
    land.Hide("OCULTA_MONJE" + tag, Monk, branch);
    land.Show("MUESTRA_TRAMPOLIN_DERECHA" + tag, Right.Trampoline, branch);
    land.Show("MUESTRA_TRAMPOLIN_IZQUIERDA" + tag, Left.Trampoline, branch);
    if (n) land.Expression("ASUSTADO" + tag, "", "Asustado", branch);
}

// The tree plays him out of it (`out`) and rests at `rest`; he stands at `guide` facing right, and
// then the attack.
void OutOfTheTree(Sequence& land, int n, const std::string& out, const std::string& rest, const std::string& guide,
                  const std::string& previous) {
    const std::string tag = "_" + std::to_string(n);
    const std::string play = "ARBOL_SUELTA_MONJE" + tag;
    land.PlaySync(play, Tree, out, previous);
    land.Pose("ARBOL_QUEDA" + tag, Tree, rest, 0, play);
    land.Show("MUESTRA_MONJE" + tag, Monk, play);
    land.MoveTo("MUEVE_MONJE" + tag, Monk, guide, play);
    land.Face("ORIENTA_MONJE_DERECHA" + tag, "RIGHT", play, Monk);
    land.Delay("DELAY_PIERDE" + tag, DelayId, Losing, "ORIENTA_MONJE_DERECHA" + tag);
}

// Once he is down, the whole clearing and the inventory are seen again.
void WholeViewAgain(Sequence& land, const std::string& suffix, const std::string& previous) {
    land.ZoomReset("ZOOM_RESET" + suffix, previous);
    land.ShowInventory("MUESTRA_INVENTARIO" + suffix, previous);
}

// The monk's landing and its six outcomes, from what stands ready in the clearing.
void DeclareLanding(RoomKit& room) {
    Sequence land = room.DelaySequence("_ATERRIZA");
    land.Launcher("INICIO", "START");
    land.Zoom("ZOOM_PARACAIDAS", "mcZoomParacaidas", "INICIO");
    land.Dummy("ESPERA_ZOOM", "INICIO", 10);
    land.Show("MUESTRA_MONJE", Monk, "ESPERA_ZOOM");
    land.MoveTo("MUEVE_MONJE_ATERRIZA", Monk, "mcGuiaAterrizaMonje", "ESPERA_ZOOM");
    land.PlaySync("ATERRIZA_PARACAIDAS", Monk, "AterrizaParacaidas", "ESPERA_ZOOM");
    WholeViewAgain(land, "", "ATERRIZA_PARACAIDAS");
    land.Decide("DECIDE_TRAMPOLIN_1", {{"HAVE@PUSO_TRAMPOLIN_1", "CAE_TRAMPOLIN_DERECHA"}, {"ELSE", "FALLA_1"}},
                "ZOOM_RESET");

    // On the right trampoline.
    land.Launcher("CAE_TRAMPOLIN_DERECHA");
    ChuteFliesOff(land, "", "CAE_TRAMPOLIN_DERECHA");
    land.Hide("OCULTA_TRAMPOLIN_DERECHA", Right.Trampoline, "CAE_TRAMPOLIN_DERECHA");
    land.PlaySync("ATERRIZA_TRAMPOLIN_DERECHA", Monk, "AterrizaParacaidasTrampolinDerecha", "CAE_TRAMPOLIN_DERECHA");
    WholeViewAgain(land, "_2", "ATERRIZA_TRAMPOLIN_DERECHA");
    land.Decide("DECIDE_TRAMPOLIN_2", {{"HAVE@PUSO_TRAMPOLIN_2", "REBOTA"}, {"ELSE", "FALLA_2"}},
                "ATERRIZA_TRAMPOLIN_DERECHA");

    // Bounced over to the left one and on into the tree.
    land.Launcher("REBOTA");
    land.Hide("OCULTA_TRAMPOLIN_IZQUIERDA", Left.Trampoline, "REBOTA");
    land.PlaySync("REBOTA_TRAMPOLIN_IZQUIERDA", Monk, "RebotaATrampolinIzquierda", "REBOTA");
    land.Face("ORIENTA_IZQUIERDA", "LEFT", "REBOTA_TRAMPOLIN_IZQUIERDA");
    land.Decide("DECIDE_ARBOL",
                {{"HAVE@PUSO_MASA_MONJE;HAVE@SERRUCHO_ARBOL_MONJE", "VENCE_MONJE"},
                 {"HAVE@PUSO_MASA_MONJE", "FALLA_5"},
                 {"HAVE@SERRUCHO_ARBOL_MONJE", "FALLA_4"},
                 {"ELSE", "FALLA_3"}},
                "ORIENTA_IZQUIERDA");

    // Lose 1: down on the grass, no trampoline under him.
    land.Launcher("FALLA_1");
    land.AddFlag("ADD_PIERDE_MONJE_1", "PIERDE_MONJE_1", "FALLA_1");
    land.PlaySync("ATERRIZA_SUELO", Monk, "AterrizaParacaidas2", "FALLA_1");
    ChuteFliesOff(land, "_1", "FALLA_1");
    land.Expression("ASUSTADO_1", "", "Asustado", "ATERRIZA_SUELO");
    land.Face("ORIENTA_MONJE_IZQUIERDA_1", "LEFT", "ATERRIZA_SUELO", Monk).Holds(10);
    land.Delay("DELAY_PIERDE_1", DelayId, Losing, "ORIENTA_MONJE_IZQUIERDA_1");

    // Lose 2: he gets off the right trampoline, with no second one to bounce to.
    land.Launcher("FALLA_2");
    land.AddFlag("ADD_PIERDE_MONJE_2", "PIERDE_MONJE_2", "FALLA_2");
    land.PlaySync("BAJA_TRAMPOLIN_DERECHA", Monk, "AterrizaParacaidasTrampolinDerecha2", "FALLA_2");
    land.Show("MUESTRA_TRAMPOLIN_DERECHA_2", Right.Trampoline, "BAJA_TRAMPOLIN_DERECHA");
    land.MoveTo("MUEVE_MONJE_2", Monk, "mcGuiaAterrizaMonjeTrampolin1", "BAJA_TRAMPOLIN_DERECHA");
    land.Face("ORIENTA_IZQUIERDA_2", "LEFT", "BAJA_TRAMPOLIN_DERECHA");
    land.Face("ORIENTA_MONJE_DERECHA_2", "RIGHT", "BAJA_TRAMPOLIN_DERECHA", Monk);
    land.Delay("DELAY_PIERDE_2", DelayId, Losing, "ORIENTA_MONJE_DERECHA_2");

    // Lose 3: caught in the branches, he climbs down.
    IntoTheTree(land, "FALLA_3", 3);
    land.Pose("MONJE_EN_ARBOL", Tree, "MonjeBajaArbol", 20, "FALLA_3");
    OutOfTheTree(land, 3, "MonjeBajaArbol2", "Normal", "mcGuiaMonjeBajaArbol", "MONJE_EN_ARBOL");
    // Lose 4: the sawn tree falls, and he gets away.
    IntoTheTree(land, "FALLA_4", 4);
    OutOfTheTree(land, 4, "ArbolCaeMonje", "ArbolCortado", "mcGuiaMonjeBajaArbolCae", "FALLA_4");
    // Lose 5: the dough holds him, the tree stands, and he tears free.
    IntoTheTree(land, "FALLA_5", 5);
    OutOfTheTree(land, 5, "MonjeLiberaMasa", "ConMasaCortada", "mcGuiaMonjeBajaArbolCae", "FALLA_5");

    // The defeat: stuck in the dough, he falls with the sawn tree; the left trampoline is used up.
    IntoTheTree(land, "VENCE_MONJE", 0);
    land.PlaySync("CAE_ARBOL_MONJE_GANA", Tree, "CaeArbolMonjeGana", "VENCE_MONJE");
    land.Pose("ARBOL_CORTADO", Tree, "ArbolCortado", 0, "CAE_ARBOL_MONJE_GANA");
    land.Say("GRITA_VENCE_MONJE", "VENCE_MONJE", "ARBOL_CORTADO");
    land.AddFlag("ADD_AGARRO_OBJETO_MONJE", "AGARRO_OBJETO_MONJE", "GRITA_VENCE_MONJE");
    land.Hide("OCULTA_" + Left.TakeBack, Left.TakeBack, "GRITA_VENCE_MONJE");
    land.Fade("DESVANECE_TRAMPOLIN_IZQUIERDA", Left.Trampoline, 100, 0, 10, "GRITA_VENCE_MONJE");
    land.Sound("SUENA_LASER", "laser_transforma_transforms", "GRITA_VENCE_MONJE");
    land.Hide("OCULTA_TRAMPOLIN_IZQUIERDA_VENCE", Left.Trampoline, "DESVANECE_TRAMPOLIN_IZQUIERDA");
    land.AddFlag("ADD_HINT_AGARRA_PANAL_MONJE", "HINT_AGARRA_PANAL_MONJE", "OCULTA_TRAMPOLIN_IZQUIERDA_VENCE");
}

// One of the monk's two attacks: he walks up to `guide`, strikes, and his second blow draws the
// hero, who is hidden meanwhile.
void Attack(Sequence& lose, const std::string& branch, const std::string& guide, const std::string& facing,
            const std::string& strike, const std::string& blow, bool turns) {
    lose.Launcher(branch);
    lose.Sound("SUENA_PSICOSIS_" + branch, "psicosis_normal", branch);
    lose.Expression("ASUSTADO_" + branch, "", "Asustado", branch);
    const std::string walk = "CAMINAR_MONJE_" + branch;
    lose.WalkTo(walk, guide, facing, branch, "mcMonje");
    lose.Sound("SUENA_SORPRESA_" + branch, "cartoon_sorprende_sorpresa_surprise", walk);
    if (turns) lose.Face("ORIENTA_MONJE_" + branch, facing, walk, Monk);
    const std::string first = "GOLPE_" + branch;
    lose.PlaySync(first, Monk, strike, walk);
    lose.Hide("OCULTA_VUKO_" + branch, Hero, first);
    lose.PlaySync("GOLPE2_" + branch, Monk, blow, first);
}

// Every loss: the monk's attack, the lose screen of that way of losing, and the clearing put back
// behind it so the player can take the honeycomb again; the preparations stay.
void DeclareLosing(RoomKit& room) {
    Sequence lose = room.DelaySequence("_PIERDE");
    lose.Decide("DECIDE_ATAQUE",
                {{"HAVE@PIERDE_MONJE_1", "ATAQUE_A"},
                 {"HAVE@PIERDE_MONJE_2", "ATAQUE_B"},
                 {"HAVE@PIERDE_MONJE_3", "ATAQUE_B"},
                 {"HAVE@PIERDE_MONJE_4", "ATAQUE_B"},
                 {"HAVE@PIERDE_MONJE_5", "ATAQUE_B"},
                 {"ELSE", NoTask}},
                "START");
    Attack(lose, "ATAQUE_A", "mcGuiaAtacaVuko", "LEFT", "AtacaTrampolinDerecha", "AtacaTrampolinDerecha2", false);
    Attack(lose, "ATAQUE_B", "mcGuiaAtacaTrampolin1", "RIGHT", "AtacaVuko", "AtacaVuko2", true);
    lose.Dummy("ESPERA_PERDISTE", "", 20).OrAfter("GOLPE2_ATAQUE_A").OrAfter("GOLPE2_ATAQUE_B");

    // Side by side in this order: both conditionals still see the losing flag the drops then clear.
    const std::string reset = "ESPERA_PERDISTE";
    lose.LoseScreensByFlag("DECIDE_PERDISTE", "PIERDE_MONJE_", "Monje", 5, "PERDISTE_", "REANUDA_MUSICA", reset);
    lose.Face("ORIENTA_MONJE_IZQUIERDA", "LEFT", reset, Monk);
    lose.MoveTo("MUEVE_MONJE_ATERRIZA", Monk, "mcGuiaAterrizaMonje", reset);
    lose.Hide("OCULTA_MONJE", Monk, reset);
    lose.Show("MUESTRA_VUKO", Hero, reset);
    lose.MoveTo("MUEVE_VUKO_INICIO", Hero, "mcGuiaInicioVukoMonje", reset);
    lose.Face("ORIENTA_VUKO_DERECHA", "RIGHT", reset);
    lose.Expression("NORMAL", "", "Normal", reset);
    lose.Drop("PIERDE_PANAL_INV", Honeycomb, reset);
    lose.ItemTask("INFO_PANAL_INV", "INFO", "", Honeycomb, reset);
    lose.Show("MUESTRA_PANAL_INV", Honeycomb, reset);
    lose.Decide("DECIDE_ARBOL",
                {{"HAVE@PIERDE_MONJE_4", "ARBOL_CORTADO_SERRUCHO"},
                 {"HAVE@PIERDE_MONJE_5", "ARBOL_CON_MASA"},
                 {"ELSE", NoTask}},
                reset);
    lose.Pose("ARBOL_CORTADO_SERRUCHO", Tree, "CortadoSerrucho", 0, "");
    lose.Pose("ARBOL_CON_MASA", Tree, "ConMasa", 0, "");
    lose.DropFlag("DROP_PIERDE_MONJE",
                  "ENSUCIO_MASA_MONJE;PIERDE_MONJE_1;PIERDE_MONJE_2;PIERDE_MONJE_3;PIERDE_MONJE_4;PIERDE_MONJE_5", reset);
}

}  // namespace

const TextTable& SF_CuartoMonjeTasks::Texts() {
    static const TextTable texts(Scene, {
        {"TRAMPOLIN", {"Un trampolín", "A trampoline", "Um trampolim", "Un trampoline", "Ein Trampolin",
                       "Un trampolino", "Батут"}},
        {"PANAL", {"Un panal", "A honeycomb", "Um favo de mel", "Un rayon de miel", "Eine Honigwabe", "Un favo di miele",
                   "Соты"}},
        {"VENCE_MONJE", {"¡Le ganamos al monje!", "We beat the monk!", "Vencemos o monge!", "On a battu le moine !",
                         "Wir haben den Mönch besiegt!", "Abbiamo battuto il monaco!", "Мы победили монаха!"}},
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
    if (engine::Item* tree = room.Add("mcArbolMonje", "ARBOL_MONJE", "W", ItemLabel::Empty())) {
        // The dough stays on the tree once it has been thrown there.
        tree->AddConditionalPart("mcGraph.mcMasaArbol1", "HAVE@PUSO_MASA_MONJE");
        room.NeedClip("mcArbolMonje.mcGraph.mcMasaArbol1");
        tree->RemoveMouseEvents(false);
    }
    room.Decor("mcParacaidasMonje", "PARACAIDAS_MONJE");
    if (engine::Item* zone = room.Decor("mcAuxPoneTrampolin", DropZone)) DeclarePlacing(room, *zone);
    if (engine::Item* zone = room.Decor("mcAuxPoneMasaArbol", "AUX_PONE_MASA_ARBOL")) DeclareDough(room, *zone);
    if (engine::Item* zone = room.Decor("mcAuxCortaArbol", "AUX_CORTA_ARBOL")) DeclareSaw(room, *zone);
    // Every trampoline of the game counts up this one stack; its own clip lies in the clearing.
    if (engine::Item* trampoline = room.Labelled("mcTrampolin1Inv", Stack, "W", "TRAMPOLIN")) {
        room.NeedLabel(Stack, "Inventory");
        trampoline->InvMultiple = true;
        room.CrouchPickup(*trampoline, Stack, "LEFT", "AgachaPerfil_D", "TRAMPOLIN");
    }
    if (engine::Item* honeycomb = room.Add("mcPanalInv", Honeycomb, "W", ItemLabel::Empty())) {
        room.NeedLabel(Honeycomb, "Inventory");
        DeclareHoneycomb(room, *honeycomb);
    }
    DeclareTakeBack(room, Left);
    DeclareTakeBack(room, Right);
    DeclareLanding(room);
    DeclareLosing(room);

    room.HideClips({"mcTrampolinDerecha", "mcTrampolinIzquierda", "mcParacaidasMonje", "mcMonje", "mcZoomParacaidas",
                    "mcAuxAgarraTrampolinDerecha", "mcAuxAgarraTrampolinIzquierda"});

    room.Order("RULE_OBJETO_MONJE_INV", {"PANAL_INV", "MONJE_CUARTO_MONJE", "TRAMPOLIN_IZQUIERDA", "TRAMPOLIN_DERECHA",
                                         "ARBOL_MONJE", "PARACAIDAS_MONJE"});
}

}  // namespace rooms
