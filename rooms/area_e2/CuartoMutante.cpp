#include <string>

#include "engine/model/Item.h"
#include "engine/model/Task.h"
#include "rooms/area_e2/AreaE2.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_MUTANTE";
const char* const kDuck = "VUKO_FENNIC_CUARTO_MUTANTE";
const char* const kMutant = "MUTANTE";
const char* const kRock = "ROCA_ESC";
const char* const kTree = "ARBOL_MUTANTE";
const char* const kClimb = "AUX_TREPA_ARBOL";
const char* const kDown = "FLECHA_BAJAR_CUARTO_MUTANTE";
const char* const kRopeOut = "FLECHA_DERECHA2_D_CUARTO_MUTANTE";
const char* const kRopeBack = "FLECHA_IZQUIERDA2_D_CUARTO_MUTANTE";
const char* const kHillRight = "FLECHA_DERECHA_CUARTO_MUTANTE";

// The ground tree's footprint: off the walk grid while the duck is up it, on it again after.
void Footprint(Sequence& seq, const std::string& name, const std::string& subtype, const std::string& previous) {
    seq.Step(name, "ITEM", subtype, "", previous)->ItemName = engine::Value(kTree);
}

// What a game begun here brings along from the rooms before: the bench, the ropes, the seed, the
// log and the watering can.
void DeclareStart(RoomKit& room) {
    Sequence start = room.StartGame();
    start.MarkHintsBefore("ADD_PREVIOUS_HINT_ACTIONS", "HINT_SUBE_ARBOL_ABAJO_MUTANTE", "INICIO");
    start.Gain("GANA_BANCA_INV", "BANCA_INV", "INICIO");
    start.Gain("GANA_SOGA_LARGA_INV", "SOGA_LARGA_INV", "INICIO");
    start.Gain("GANA_SOGA_CORTA_INV", "SOGA_CORTA_INV", "INICIO")->EditOther().InvMultipleCount = engine::Value(2);
    start.Gain("GANA_SEMILLA_INV", "SEMILLA_INV", "INICIO");
    start.Gain("GANA_TRONCO_INV", "TRONCO_INV", "INICIO");
    start.Gain("GANA_REGADERA_INV", "REGADERA_INV", "INICIO");
}

// A floor tap walks only within the level the duck stands on: the ground or the hill.
void DeclareTheTerrain(RoomKit& room) {
    Sequence walk = room.On(*room.Add("mcWalkRange", "Terreno" + room.Name(), "T"), "Mouse" + room.Name());
    walk.Decide("DECIDE_MOUSE_OVER_MOVIE_ZONE_ABAJO",
                {{"MOUSE_OVER_MOVIE@mcZoneArriba;HIT_CHAR@mcZoneArriba", "CAMINAR2"},
                 {"MOUSE_OVER_MOVIE@mcZoneAbajo;HIT_CHAR@mcZoneAbajo", "CAMINAR2"},
                 {"ELSE", "XXX"}},
                "START");
    walk.Step("CAMINAR2", "WALK", "MOUSE", "", "");
}

// The sleeping mutant: she is glad it sleeps, until it is knocked out.
void DeclareTheMutant(RoomKit& room) {
    engine::Item* mutant = room.Add("mcMutante", kMutant, "W", std::string(""));
    if (!mutant) return;
    for (const char* frame : {"Normal", "DerrotadoSinObjeto"}) room.NeedLabel(kMutant, frame);
    Sequence tap = room.OnTap(*mutant);
    tap.Decide("DECIDE_HAVE_DERROTO_MUTANTE", {{"HAVE@DERROTO_MUTANTE", "XXX"}, {"ELSE", "DUMMY"}}, "START");
    tap.Dummy("DUMMY", "");
    tap.Watch("MIRA_MUTANTE", kMutant, "DUMMY");
    tap.Say("PANEL", "DORMIDO", "DUMMY");
}

// The rock on the hill: out of reach from below, too heavy to push from beside it.
void DeclareTheRock(RoomKit& room, engine::Item& rock) {
    Sequence tap = room.OnTap(rock);
    tap.Decide("DECIDE_HAVE_SUBIO_LOMA_ARRIBA",
               {{"HAVE@SUBIO_LOMA_ARRIBA", "DUMMY"}, {"HAVE@SUBIDO_ENARBOL", "PANEL_3"}, {"ELSE", "PANEL_2"}}, "START");
    tap.Say("PANEL_2", "SUBIR_PRIMERO", "");
    // From the tree the remark stands by her up there.
    engine::Task* high = tap.Say("PANEL_3", "SUBIR_PRIMERO", "");
    high->DeltaY = -100;
    high->DeltaX = 120;
    tap.Dummy("DUMMY", "");
    tap.Hide("OCULTA_FLECHA_DERECHA_CUARTO_MUTANTE", kHillRight, "DUMMY");
    tap.WalkTo("CAMINAR_EMPUJA_PIEDRA", "mcGuiaEmpujaPiedra", "LEFT", "DUMMY");
    const std::string push = "ARBOL_MUTANTE_GPLAY_EMPUJA_ROCA";
    tap.PlaySync(push, kTree, "EmpujaRoca", "CAMINAR_EMPUJA_PIEDRA")->StepFrames = 20;
    tap.Hide("OCULTA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, "CAMINAR_EMPUJA_PIEDRA");
    tap.Show("MUESTRA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, push);
    tap.Pose("ARBOL_MUTANTE_GSTOP_NORMAL", kTree, "Normal", 0, push);
    tap.Say("PANEL", "PESADA", push)->DeltaX = -20;
    tap.Decide("DECIDE_HAVE_ENZOOM_ARBOL_LOMA",
               {{"HAVE@ENZOOM_ARBOL_LOMA", "XXX"}, {"ELSE", "MUESTRA_FLECHA_DERECHA_CUARTO_MUTANTE"}}, push);
    tap.Show("MUESTRA_FLECHA_DERECHA_CUARTO_MUTANTE", kHillRight, "");

    // The long rope thrown from the tree to the rock.
    Sequence rope = room.On(rock, "SOGA_LARGA_INV");
    rope.Decide("DECIDE_HAVE_SUBIDO_ENARBOL", {{"HAVE@SUBIDO_ENARBOL", "DUMMY"}, {"ELSE", "XXX"}}, "START");
    rope.Dummy("DUMMY", "");
    rope.Drop("PIERDE_SOGA_LARGA_INV", "SOGA_LARGA_INV", "DUMMY");
    const std::string thrown = "ARBOL_MUTANTE_GPLAY_LANZA_SOGA_ROCA";
    rope.PlaySync(thrown, kTree, "LanzaSogaRoca", "DUMMY");
    // The throw draws the rock itself.
    rope.Hide("OCULTA_ROCA_ESC", kRock, "DUMMY");
    rope.Show("MUESTRA_ROCA_ESC", kRock, thrown);
    rope.Pose("ARBOL_MUTANTE_GSTOP_SUBIDO_ENARBOL", kTree, "SubidoEnarbol", 0, thrown);
    rope.AddFlag("ADD_LANZO_SOGA_ROCA", "LANZO_SOGA_ROCA", thrown);
    rope.Show("MUESTRA_FLECHA_DERECHA2_D_CUARTO_MUTANTE", kRopeOut, thrown);
    rope.AddFlag("ADD_HINT_TIRA_SOGA_ROCA_MUTANTE", "HINT_TIRA_SOGA_ROCA_MUTANTE", "ADD_LANZO_SOGA_ROCA");

    // A medium rope falls short.
    Sequence shortRope = room.On(rock, "SOGA_CORTA_INV");
    shortRope.Decide("DECIDE_HAVE_LANZO_SOGA_ROCA",
                     {{"HAVE@LANZO_SOGA_ROCA", "NADA"}, {"HAVE@SUBIDO_ENARBOL", "PANEL"}, {"ELSE", "XXX"}}, "START");
    shortRope.Say("PANEL", "SOGA_CORTA_FALTA", "");
}

// Up the ground tree; the way along the rope shows when the rope is already stretched.
void DeclareTheClimb(RoomKit& room) {
    engine::Item* spot = room.Add("mcAuxTrepaArbol", kClimb, "W", std::string(""));
    if (!spot) return;
    Sequence up = room.OnTap(*spot);
    up.Dummy("DUMMY", "START");
    Footprint(up, "FREE_BASE_ARBOL_MUTANTE", "FREE_BASE", "DUMMY");
    up.WalkTo("CAMINAR_SUBE_ARBOL_MUTANTE", "mcGuiaSubeArbolMutante", "RIGHT", "DUMMY");
    const std::string walked = "CAMINAR_SUBE_ARBOL_MUTANTE";
    up.Hide("OCULTA_AUX_TREPA_ARBOL", kClimb, walked);
    const std::string climbed = "ARBOL_MUTANTE_GPLAY_SUBE_ARBOL";
    up.PlaySync(climbed, kTree, "SubeArbol", walked);
    up.Hide("OCULTA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, walked);
    up.Show("MUESTRA_FLECHA_BAJAR_CUARTO_MUTANTE", kDown, climbed);
    up.AddFlag("ADD_SUBIDO_ENARBOL", "SUBIDO_ENARBOL", climbed);
    InputRestriction inTree = InputRestriction::ArrowsOnly(std::string(kDown) + ";" + kRock + ";" + kRopeOut);
    inTree.SceneDragBlocked = false;  // the long rope can still be thrown onto the rock
    up.RestrictInput("MOUSE_DISABLED", inTree, climbed);
    up.AddFlag("ADD_HINT_SUBE_ARBOL_ABAJO_MUTANTE", "HINT_SUBE_ARBOL_ABAJO_MUTANTE", "MOUSE_DISABLED");
    up.Decide("DECIDE_HAVE_LANZO_SOGA_ROCA",
              {{"HAVE@LANZO_SOGA_ROCA", "MUESTRA_FLECHA_DERECHA2_D_CUARTO_MUTANTE"}, {"ELSE", "XXX"}}, climbed);
    up.Show("MUESTRA_FLECHA_DERECHA2_D_CUARTO_MUTANTE", kRopeOut, "");
}

// The mutant's hand: a grab and the lost screen while it sleeps, the hand itself once it is out.
void DeclareTheHand(RoomKit& room) {
    const char* const hand = "AUX_AGARRA_ITEM_MUTANTE";
    engine::Item* spot = room.Add("mcAuxAgarraItemMutante", hand, "W", std::string(""));
    if (!spot) return;
    Sequence tap = room.OnTap(*spot);
    tap.Decide("DECIDE_HAVE_SUBIO_LOMA_ARRIBA",
               {{"HAVE@DERROTO_MUTANTE;HAVE@SUBIO_LOMA_ARRIBA", "PANEL"},
                {"HAVE@DERROTO_MUTANTE", "CAMINAR_AGARRA_ITEM_MUTANTE_2"},
                {"HAVE@SUBIO_LOMA_ARRIBA", "PANEL"},
                {"ELSE", "CAMINAR_AGARRA_ITEM_MUTANTE"}},
               "START");
    tap.Say("PANEL", "BAJAR_PRIMERO", "");

    const std::string reached = "CAMINAR_AGARRA_ITEM_MUTANTE_2";
    tap.WalkTo(reached, "mcGuiaAgarraItemMutante", "RIGHT", "");
    tap.Hide("OCULTA_AUX_AGARRA_ITEM_MUTANTE", hand, reached);
    tap.Pose("AGACHA_PERFIL", "CURRENT_CHARACTER", "AgachaPerfil", 10, reached);
    tap.Pose("MUTANTE_GSTOP_DERROTADO_SIN_OBJETO", kMutant, "DerrotadoSinObjeto", 0, "AGACHA_PERFIL");
    tap.Gain("GANA_MANO_MECANICA_INV", "MANO_MECANICA_INV", "AGACHA_PERFIL");
    tap.Label("CAMBIA_INFO_MANO_MECANICA_INV", "MANO_MECANICA_INV", "MANO_MECANICA", "AGACHA_PERFIL");
    tap.Face("ORIENTA_RIGHT", "RIGHT", "AGACHA_PERFIL");

    const std::string walked = "CAMINAR_AGARRA_ITEM_MUTANTE";
    tap.WalkTo(walked, "mcGuiaAgarraItemMutante", "RIGHT", "");
    tap.PlaySync("MUTANTE_GPLAY_AGARRA_ITEM_PIERDE", kMutant, "AgarraItemPierde", walked);
    tap.PlaySync("MUTANTE_GPLAY_AGARRA_ITEM_PIERDE2", kMutant, "AgarraItemPierde2", "MUTANTE_GPLAY_AGARRA_ITEM_PIERDE")
        ->StepFrames = 20;
    tap.Hide("OCULTA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, walked);
    tap.Dummy("REINICIA_JUEGO", "MUTANTE_GPLAY_AGARRA_ITEM_PIERDE2");
    const std::string reset = "REINICIA_JUEGO";
    tap.LoseScreen("SCREEN_PERDISTE", "AgarroMutante", "REACTIVA_SONIDO", reset);
    tap.Pose("MUTANTE_GSTOP_NORMAL", kMutant, "Normal", 0, reset);
    tap.Show("MUESTRA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, reset);
    tap.MoveTo("MUEVE_VUKO_FENNIC_CUARTO_MUTANTE_REINICIO_GO", kDuck, "mcGuiaReinicioGo", reset);
}

// Down the ground tree, onto the ground at its foot; every restriction of the tree lifted.
void DeclareTheWayDown(RoomKit& room) {
    engine::Item* arrow = room.Add("mcFlechaBajar", kDown, "W", std::string(""));
    if (!arrow) return;
    arrow->AlwaysWalkable = true;
    Sequence down = room.OnTap(*arrow);
    down.Dummy("DUMMY", "START");
    down.Hide("OCULTA_FLECHA_BAJAR_CUARTO_MUTANTE", kDown, "DUMMY");
    down.Hide("OCULTA_FLECHA_DERECHA2_D_CUARTO_MUTANTE", kRopeOut, "DUMMY");
    const std::string climbed = "ARBOL_MUTANTE_GPLAY_BAJA_ARBOL";
    down.PlaySync(climbed, kTree, "BajaArbol", "DUMMY");
    down.Show("MUESTRA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, climbed);
    down.Pose("ARBOL_MUTANTE_GSTOP_NORMAL", kTree, "Normal", 0, climbed);
    down.Show("MUESTRA_AUX_TREPA_ARBOL", kClimb, climbed);
    Footprint(down, "BLOCK_BASE_ARBOL_MUTANTE", "BLOCK_BASE", climbed);
    down.DropFlag("DROP_SUBIDO_ENARBOL", "SUBIDO_ENARBOL", climbed);
    down.DropFlag("DROP_SUBIO_LOMA_ARRIBA", "SUBIO_LOMA_ARRIBA", climbed);
    down.FreeInput("MOUSE_ENABLED", climbed);
    down.MoveTo("MUEVE_VUKO_FENNIC_CUARTO_MUTANTE_SUBE_ARBOL_MUTANTE", kDuck, "mcGuiaSubeArbolMutante", climbed);
}

// Along the stretched rope to the hill; the tree's drawing carries her and the rope meanwhile.
void DeclareTheCrossing(RoomKit& room) {
    engine::Item* arrow = room.Add("mcFlechaDerecha2D", kRopeOut, "W", std::string(""));
    if (!arrow) return;
    arrow->AlwaysWalkable = true;
    Sequence cross = room.OnTap(*arrow);
    cross.Dummy("DUMMY", "START");
    cross.Hide("OCULTA_FLECHA_DERECHA2_D_CUARTO_MUTANTE", kRopeOut, "DUMMY");
    cross.Hide("OCULTA_FLECHA_BAJAR_CUARTO_MUTANTE", kDown, "DUMMY");
    cross.DropFlag("DROP_LANZO_SOGA_ROCA", "LANZO_SOGA_ROCA", "DUMMY");
    const std::string crossed = "ARBOL_MUTANTE_GPLAY_ARBOL_AROCA";
    cross.PlaySync(crossed, kTree, "ArbolAroca", "DUMMY");
    cross.Show("MUESTRA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, crossed);
    cross.MoveTo("MUEVE_VUKO_FENNIC_CUARTO_MUTANTE_BAJA_SOGA", kDuck, "mcGuiaBajaSoga", crossed);
    cross.Pose("ARBOL_MUTANTE_GSTOP_NORMAL", kTree, "Normal", 0, crossed);
    cross.FreeInput("MOUSE_ENABLED", crossed);
    cross.AddFlag("ADD_SUBIO_LOMA_ARRIBA", "SUBIO_LOMA_ARRIBA", crossed);
    cross.AddFlag("ADD_LANZO_SOGA_ROCA", "LANZO_SOGA_ROCA", crossed);
    cross.Show("MUESTRA_FLECHA_DERECHA_CUARTO_MUTANTE", kHillRight, crossed);
    cross.Show("MUESTRA_FLECHA_IZQUIERDA2_D_CUARTO_MUTANTE", kRopeBack, crossed);
    cross.AddFlag("ADD_HINT_AVANZA_SOGA_MUTANTE", "HINT_AVANZA_SOGA_MUTANTE", "ADD_SUBIO_LOMA_ARRIBA");
}

// Back along the rope into the tree, where only the two arrows answer and nothing can be dropped.
void DeclareTheWayBack(RoomKit& room) {
    engine::Item* arrow = room.Add("mcFlechaIzquierda2D", kRopeBack, "W", std::string(""));
    if (!arrow) return;
    arrow->AlwaysWalkable = true;
    Sequence back = room.OnTap(*arrow);
    back.Dummy("DUMMY", "START");
    back.Hide("OCULTA_FLECHA_DERECHA_CUARTO_MUTANTE", kHillRight, "DUMMY");
    back.Hide("OCULTA_FLECHA_IZQUIERDA2_D_CUARTO_MUTANTE", kRopeBack, "DUMMY");
    const std::string walked = "CAMINAR_BAJA_SOGA";
    back.WalkTo(walked, "mcGuiaBajaSoga", "RIGHT", "DUMMY")->EditMotion().JumpToTarget = engine::Value(false);
    back.DropFlag("DROP_LANZO_SOGA_ROCA", "LANZO_SOGA_ROCA", walked);
    back.Hide("OCULTA_VUKO_FENNIC_CUARTO_MUTANTE", kDuck, walked);
    const std::string crossed = "ARBOL_MUTANTE_GPLAY_ROCA_AARBOL";
    back.PlaySync(crossed, kTree, "RocaAarbol", walked);
    back.AddFlag("ADD_LANZO_SOGA_ROCA", "LANZO_SOGA_ROCA", crossed);
    back.Show("MUESTRA_FLECHA_BAJAR_CUARTO_MUTANTE", kDown, crossed);
    back.Show("MUESTRA_FLECHA_DERECHA2_D_CUARTO_MUTANTE", kRopeOut, crossed);
    back.RestrictInput("MOUSE_DISABLED", InputRestriction::ArrowsOnly(std::string(kDown) + ";" + kRopeOut), crossed);
}

// The tube: out of reach from the hill; in the inventory it takes the bolts, and then asks for its place.
void DeclareTheTube(RoomKit& room) {
    engine::Item* tube = room.Add("mcTuboInv", "TUBO_INV", "W", std::string(""));
    if (!tube) return;
    room.NeedLabel("TUBO_INV", "Inventory");
    Sequence tap = room.OnTap(*tube);
    tap.Decide("DECIDE_HAVE_SUBIO_LOMA_ARRIBA", {{"HAVE@SUBIO_LOMA_ARRIBA", "PANEL"}, {"ELSE", "CAMINAR"}}, "START");
    tap.Say("PANEL", "BAJAR_PRIMERO", "");
    tap.WalkToTarget("CAMINAR", "LEFT", "");
    tap.Pose("AGACHA_PERFIL", "CURRENT_CHARACTER", "AgachaPerfil", 10, "CAMINAR");
    tap.Gain("GANA_TUBO_INV", "TUBO_INV", "AGACHA_PERFIL");
    tap.Label("CAMBIA_INFO", "TUBO_INV", "TUBO", "AGACHA_PERFIL");
    tap.Face("CHAR_LEFT", "LEFT", "AGACHA_PERFIL");

    Sequence bolts = room.On(*tube, "PERNOS_INV");
    bolts.Dummy("DUMMY", "START_INV");
    bolts.AddFlag("ADD_COMBINO_TUBO_PERNOS_TOILET", "COMBINO_TUBO_PERNOS_TOILET", "DUMMY");
    bolts.Drop("PIERDE_PERNOS_INV", "PERNOS_INV", "DUMMY");
    bolts.GraphFrame("TUBO_INV_CON_PERNOS", "TUBO_INV", "ConPernos", "DUMMY");
    bolts.Label("CAMBIA_INFO_TUBO_INV", "TUBO_INV", "TUBO_PERNOS", "DUMMY");
    bolts.AddFlag("ADD_HINT_COMBINA_TUBO_PERNOS_TOILET", "HINT_COMBINA_TUBO_PERNOS_TOILET", "CAMBIA_INFO_TUBO_INV");

    Sequence nuts = room.On(*tube, "TUERCAS_INV");
    nuts.Decide("DECIDE_HAVE_COMBINO_TUBO_PERNOS_TOILET",
                {{"HAVE@COMBINO_TUBO_PERNOS_TOILET", "PANEL"}, {"ELSE", "NADA"}}, "START_INV");
    nuts.Say("PANEL", "TUBO_LUGAR", "");
}

}  // namespace

const TextTable& SF_CuartoMutanteTasks::Texts() {
    static const TextTable texts(kScene, {
        {"MANO_MECANICA", {"Una mano mecánica", "A mechanical hand", "Uma mão mecânica", "Une main mécanique",
                           "Eine mechanische Hand", "Una mano meccanica", "Механическая рука"}},
        {"SOGA_CORTA", {"Una soga de tamaño mediano", "A medium-size rope", "Uma corda de tamanho médio",
                        "Une corde de taille moyenne", "Ein mittellanges Seil", "Una corda di media lunghezza",
                        "Верёвка средней длины"}},
        {"TUBO", {"Un tubo metálico", "A metal tube", "Um tubo de metal", "Un tube en métal", "Ein Metallrohr",
                  "Un tubo di metallo", "Металлическая труба"}},
        {"TUBO_PERNOS", {"Un tubo metálico con cuatro pernos", "A metal tube with four bolts",
                         "Um tubo de metal com quatro parafusos", "Un tube en métal avec quatre boulons",
                         "Ein Metallrohr mit vier Bolzen", "Un tubo di metallo con quattro bulloni",
                         "Металлическая труба с четырьмя болтами"}},
        {"DORMIDO", {"¡Qué suerte que el monstruo mutante está dormido!", "Lucky the mutant monster is asleep!",
                     "Que sorte o monstro mutante estar dormindo!", "Heureusement, le monstre mutant dort !",
                     "Zum Glück schläft das Mutantenmonster!", "Per fortuna il mostro mutante dorme!",
                     "Как хорошо, что монстр-мутант спит!"}},
        {"BAJAR_PRIMERO", {"Primero tengo que bajar.", "I have to get down first.", "Primeiro tenho que descer.",
                           "Je dois d'abord descendre.", "Ich muss erst hinunter.", "Prima devo scendere.",
                           "Сначала мне нужно спуститься."}},
        {"SUBIR_PRIMERO", {"Primero tengo que subir.", "I have to climb up first.", "Primeiro tenho que subir.",
                           "Je dois d'abord monter.", "Ich muss erst hinaufklettern.", "Prima devo salire.",
                           "Сначала мне нужно забраться наверх."}},
        {"PESADA", {"Es demasiado pesada.", "It's far too heavy.", "É pesada demais.", "Elle est bien trop lourde.",
                    "Der ist viel zu schwer.", "È troppo pesante.", "Он слишком тяжёлый."}},
        {"SOGA_CORTA_FALTA", {"Necesito una soga más larga.", "I need a longer rope.", "Preciso de uma corda mais longa.",
                              "Il me faut une corde plus longue.", "Ich brauche ein längeres Seil.",
                              "Mi serve una corda più lunga.", "Мне нужна верёвка подлиннее."}},
        {"TUBO_LUGAR", {"Primero tengo que poner el tubo en su lugar.", "First I have to put the tube in its place.",
                        "Primeiro tenho que colocar o tubo no lugar.", "Je dois d'abord mettre le tube à sa place.",
                        "Erst muss ich das Rohr an seinen Platz bringen.", "Prima devo mettere il tubo al suo posto.",
                        "Сначала нужно поставить трубу на место."}},
    });
    return texts;
}

void SF_CuartoMutanteTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Begin()) return;
    DeclareStart(room);
    // No intro: the family declares none for this room.
    room.DelayItem().Dummy("DUMMY", "START");
    room.SceneItems(false);
    DeclareTheTerrain(room);
    room.Character("mcVukoFennic", kDuck);
    DeclareTheMutant(room);
    if (engine::Item* rock = room.Add("mcRocaEsc", kRock, "W", std::string(""))) DeclareTheRock(room, *rock);
    if (engine::Item* tree = room.Decor("mcArbolMutante", kTree)) {
        tree->AddConditionalPart("mcGraph.mcSogaAmarradaEnroca", "HAVE@LANZO_SOGA_ROCA");
        room.NeedClip("mcArbolMutante.mcGraph.mcSogaAmarradaEnroca");
    }
    if (engine::Item* grown = room.Decor("mcSemillaArbol", "SEMILLA_ARBOL")) {
        grown->AddConditionalPart("mcGraph.mcTroncoAmarradoMutanteIzq", "HAVE@TRONCO_AMARRADO_IZQ");
        grown->AddConditionalPart("mcGraph.mcTroncoAmarradoMutanteDer", "HAVE@TRONCO_AMARRADO_DER");
        grown->AddConditionalPart("mcGraph.mcTroncoArbolMutante", "HAVE@PONE_TRONCO_MUTANTE");
        grown->AddConditionalPart("mcGraph.mcSogaAmarradaIzq", "HAVE@PRIMERA_CUERDA_ARBOL_UNO");
        grown->AddConditionalPart("mcGraph.mcSogaAmarradaDer", "HAVE@SEGUNDA_CUERDA_ARBOL_DOS");
        grown->AddConditionalPart("mcGraph.mcBancaArbolPuesto", "HAVE@PONE_BANCA_MUTANTE");
    }
    DeclareTheClimb(room);
    DeclareTheHand(room);
    // The hill's spots and the swing's parts; what they do comes with the hill.
    room.Decor("mcAuxLanzaSemillaMutante", "AUX_LANZA_SEMILLA_MUTANTE");
    room.Add("mcAuxSubeArbolLOma", "AUX_SUBE_ARBOL_LOMA", "W", std::string(""));
    room.Decor("mcAuxRamaArbolLoma", "AUX_RAMA_ARBOL_LOMA");
    room.Decor("mcAuxPoneBancaTronco", "AUX_PONE_BANCA_TRONCO");
    room.Decor("mcBancaTroncoEsc", "BANCA_TRONCO_ESC");
    room.Add("mcAuxSogaColgadaDer", "AUX_SOGA_COLGADA_DER", "W", std::string(""));
    room.Add("mcAuxSogaColgadaIzq", "AUX_SOGA_COLGADA_IZQ", "W", std::string(""));
    room.Add("mcAuxTroncoAmarradoListo", "AUX_TRONCO_AMARRADO_LISTO", "W", std::string(""));
    room.Add("mcAuxQuitaBanca", "AUX_QUITA_BANCA", "W", std::string(""));
    room.Decor("mcAuxLomaPoneBanca", "AUX_LOMA_PONE_BANCA");
    // The hand and the rope are handed over by other rooms too, so they are labelled from the start.
    if (engine::Item* hand = room.Labelled("mcManoMecanicaInv", "MANO_MECANICA_INV", "W", "MANO_MECANICA"))
        room.CrouchPickup(*hand, "LEFT", "MANO_MECANICA");
    DeclareTheTube(room);
    if (engine::Item* rope = room.Labelled("mcSogaCortaInv", "SOGA_CORTA_INV", "W", "SOGA_CORTA")) {
        rope->InvMultiple = true;
        room.CrouchPickup(*rope, "LEFT", "SOGA_CORTA");
    }
    DeclareTheWayDown(room);
    DeclareTheCrossing(room);
    for (const char* arrow : {"mcFlechaDerecha", "mcFlechaIzquierda"})
        room.Add(arrow, std::string(arrow) == "mcFlechaDerecha" ? kHillRight : "FLECHA_IZQUIERDA_CUARTO_MUTANTE", "W",
                 std::string(""));
    if (engine::Item* down2 = room.Add("mcFlechaBajar2", "FLECHA_BAJAR2_CUARTO_MUTANTE", "W", std::string("")))
        down2->AlwaysWalkable = true;
    if (engine::Item* down3 = room.Add("mcFlechaBajar3", "FLECHA_BAJAR3_CUARTO_MUTANTE", "W", std::string("")))
        down3->AlwaysWalkable = true;
    DeclareTheWayBack(room);

    room.HideClips({"mcSemillaArbol", "mcZoomArbolArriba", "mcZoomTotal", "mcZoneArriba", "mcZoneAbajo",
                    "mcFlechaBajar", "mcFlechaDerecha2D", "mcFlechaDerecha", "mcFlechaIzquierda",
                    "mcAuxLanzaSemillaMutante", "mcAuxSubeArbolLOma", "mcFlechaBajar2", "mcAuxRamaArbolLoma",
                    "mcAuxPoneBancaTronco", "mcBancaTroncoEsc", "mcAuxSogaColgadaDer", "mcAuxSogaColgadaIzq",
                    "mcAuxTroncoAmarradoListo", "mcFlechaBajar3", "mcAuxQuitaBanca", "mcFlechaIzquierda2D",
                    "mcSemillaLanzadaEsc"});
    room.Order("RULE_MUTANTE", {"AUX_AGARRA_ITEM_MUTANTE", kMutant, kTree, kDown, "FLECHA_BAJAR2_CUARTO_MUTANTE",
                                kRopeOut, kHillRight, "FLECHA_IZQUIERDA_CUARTO_MUTANTE", kRock, "SEMILLA_ARBOL",
                                "BANCA_TRONCO_ESC", "TUBO_INV"});
    room.Guides({"mcGuiaReinicioGo", "mcGuiaSubeArbolMutante", "mcGuiaBajaSoga", "mcGuiaEmpujaPiedra",
                 "mcGuiaAgarraItemMutante", "mcZoneArriba", "mcZoneAbajo"});
}

}  // namespace rooms
