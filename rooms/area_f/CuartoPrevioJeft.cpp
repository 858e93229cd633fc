#include <initializer_list>
#include <string>

#include "engine/model/Item.h"
#include "engine/model/Task.h"
#include "rooms/area_f/AreaF.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_PREVIO_JEFT";
const char* const Girl = "GANADORA_CUARTO_PREVIO_JEFT";
const char* const Cat = "GATO_CUARTO_PREVIO_JEFT";
const char* const Rod = "PARARRAYOS_ESC";
const char* const Magnet = "IMAN_ELEC_ESC";
const char* const WallZone = "AUX_PONE_GANADORA";
const char* const CableZone = "AUX_PONE_CABLE_IMAN";
const char* const RodZone = "AUX_PONE_PARARRAYOS";
const char* const Rope = "SOGA_BANO_INV";

// What a game started here carries, in the order it is handed over.
const std::initializer_list<const char*> StartItems = {
    "GANADORA_GATO_INV", "CETRO_RAYO_INV",   "GLOBO_INV", "CUERDA_CORTA_INV", "PARARRAYOS_INV", "IMAN_ELEC_INV",
    "PELOTA_PLAYA_INV",  "CABLE_INV",        "HELIO_INV", "VUKO_ROBOT_INV",   "VUKO_FENNIC_INV"};

// The duck walks to `guide`, reaches out for 10 frames and leaves `carried` there as `placed`; the
// part shows and its flag is raised once the pose has been held. Returns the pose's name.
std::string SetUp(Sequence& put, const std::string& walk, const std::string& guide, const std::string& carried,
                  const std::string& placed, const std::string& flag) {
    put.WalkTo(walk, guide, "RIGHT", "START");
    const std::string reached = "ESTIRA_MANO_PERFIL";
    put.Pose(reached, "CURRENT_CHARACTER", "EstiraManoPerfil", 10, walk);
    put.Drop("PIERDE_" + carried, carried, walk);
    put.Show("MUESTRA_" + placed, placed, reached);
    put.Face("ORIENTA_RIGHT", "RIGHT", reached);
    put.AddFlag("ADD_" + flag, flag, reached);
    return reached;
}

void DeclareGirlSetDown(RoomKit& room, engine::Item& wall) {
    Sequence put = room.On(wall, "GANADORA_GATO_INV");
    put.Decide("DECIDE_HAVE_PUSO_GANADORA_PREVIOJEFF",
               {{"HAVE@TRAMPA_COMPLETA_PREVIOJEFF", "CAMINAR_PONE_GANADORA"}, {"ELSE", "PANEL_3"}}, "START");
    put.Say("PANEL_3", "ANTES", "");
    put.WalkTo("CAMINAR_PONE_GANADORA", "mcGuiaPoneGanadora", "LEFT", "");
    put.Drop("PIERDE_GANADORA_GATO_INV", "GANADORA_GATO_INV", "CAMINAR_PONE_GANADORA");
    put.Pose("ESTIRA_MANO_PERFIL", "CURRENT_CHARACTER", "EstiraManoPerfil", 10, "CAMINAR_PONE_GANADORA");
    put.Show("MUESTRA_GANADORA_CUARTO_PREVIO_JEFT", Girl, "ESTIRA_MANO_PERFIL");
    put.Show("MUESTRA_GATO_CUARTO_PREVIO_JEFT", Cat, "ESTIRA_MANO_PERFIL");
    put.Face("ORIENTA_GATO_CUARTO_PREVIO_JEFT", "LEFT", "ESTIRA_MANO_PERFIL", Cat);
    put.Face("ORIENTA_LEFT", "LEFT", "ESTIRA_MANO_PERFIL")->StepFrames = 10;
    put.Say("PANEL", "ESPERA", "ORIENTA_LEFT");
    put.Say("PANEL_2", "AYUDARE", "PANEL", Girl);
    put.Say("PANEL_4", "GRACIAS", "PANEL_2");
    put.AddFlag("ADD_PUSO_GANADORA_PREVIOJEFF", "PUSO_GANADORA_PREVIOJEFF", "PANEL_4");
    put.AddFlag("ADD_HINT_PONE_GANADORA_JEFF", "HINT_PONE_GANADORA_JEFF", "PANEL_4");
}

// The rod set up at the wall; the cable's zone shows once the magnet is in place too.
void DeclareRodAtWall(RoomKit& room, engine::Item& wall) {
    Sequence put = room.On(wall, "PARARRAYOS_INV");
    const std::string reached = SetUp(put, "CAMINAR_PONE_PARARAYOS", "mcGuiaPonePararayos", "PARARRAYOS_INV", Rod,
                                      "PUSO_PARARRAYOS_PREVIOJEFF");
    put.AddFlag("ADD_HINT_PONE_PARARRAYOS_JEFF", "HINT_PONE_PARARRAYOS_JEFF", "ORIENTA_RIGHT");
    put.Decide("DECIDE_HAVE_PUSO_GANADORA_PREVIOJEFF",
               {{"HAVE@PUSO_IMANELEC_PREVIOJEFF", "MUESTRA_AUX_PONE_CABLE_IMAN"}, {"ELSE", "XXX"}}, reached);
    put.Show("MUESTRA_AUX_PONE_CABLE_IMAN", CableZone, "");
}

// The magnet set up at the wall: with the rod there the cable's zone shows, else the rod's own zone.
void DeclareMagnet(RoomKit& room, engine::Item& wall) {
    Sequence put = room.On(wall, "IMAN_ELEC_INV");
    const std::string reached = SetUp(put, "CAMINAR_PONE_IMAN_ELEC", "mcGuiaPoneImanElec", "IMAN_ELEC_INV", Magnet,
                                      "PUSO_IMANELEC_PREVIOJEFF");
    put.AddFlag("ADD_HINT_PONE_ELECTROIMAN_JEFF", "HINT_PONE_ELECTROIMAN_JEFF", reached);
    put.Decide("DECIDE_HAVE_PUSO_PARARRAYOS_PREVIOJEFF",
               {{"HAVE@PUSO_PARARRAYOS_PREVIOJEFF", "MUESTRA_AUX_PONE_CABLE_IMAN"}, {"ELSE", "MUESTRA_AUX_PONE_PARARRAYOS"}},
               reached);
    put.Show("MUESTRA_AUX_PONE_CABLE_IMAN", CableZone, "");
    put.Show("MUESTRA_AUX_PONE_PARARRAYOS", RodZone, "");
}

// The cable joins rod and magnet: the magnet opens, takes it, and the trap is complete.
void DeclareCable(RoomKit& room, engine::Item& zone) {
    Sequence join = room.On(zone, "CABLE_INV");
    join.Dummy("DUMMY", "START");
    join.Hide("OCULTA_AUX_PONE_CABLE_IMAN", CableZone, "DUMMY");
    join.WalkTo("CAMINAR_PONE_IMAN_ELEC", "mcGuiaPoneImanElec", "RIGHT", "DUMMY");
    join.Pose("ESTIRA_MANO_PERFIL", "CURRENT_CHARACTER", "EstiraManoPerfil", 10, "CAMINAR_PONE_IMAN_ELEC");
    const std::string opened = "IMAN_ELEC_ESC_GPLAY_ABRE_IMAN";
    join.PlaySync(opened, Magnet, "AbreIman", "ESTIRA_MANO_PERFIL");
    join.Face("ORIENTA_RIGHT", "RIGHT", opened);
    join.Drop("PIERDE_CABLE_INV", "CABLE_INV", opened);
    join.Pose("IMAN_ELEC_ESC_GSTOP_CON_PARA_RAYOS_CABLE", Magnet, "ConParaRayosCable", 0, opened);
    join.AddFlag("ADD_TRAMPA_COMPLETA_PREVIOJEFF", "TRAMPA_COMPLETA_PREVIOJEFF", opened);
    join.AddFlag("ADD_HINT_PONE_CABLE_JEFF", "HINT_PONE_CABLE_JEFF", "ADD_TRAMPA_COMPLETA_PREVIOJEFF");
}

// The rod on its own zone, shown after the magnet: the zone goes and the cable's zone shows.
void DeclareRodOnItsZone(RoomKit& room, engine::Item& zone) {
    Sequence put = room.On(zone, "PARARRAYOS_INV");
    const std::string reached = SetUp(put, "CAMINAR_PONE_PARARAYOS", "mcGuiaPonePararayos", "PARARRAYOS_INV", Rod,
                                      "PUSO_PARARRAYOS_PREVIOJEFF");
    put.Hide("OCULTA_AUX_PONE_PARARRAYOS", RodZone, "CAMINAR_PONE_PARARAYOS");
    put.Show("MUESTRA_AUX_PONE_CABLE_IMAN", CableZone, reached);
    put.AddFlag("ADD_HINT_PONE_PARARRAYOS_JEFF", "HINT_PONE_PARARRAYOS_JEFF", "ORIENTA_RIGHT");
}

// The arrow to the bridge: there the arrow back shows; then, unless Jeff is beaten, the bridge's
// danger zone is armed, or the girl, come while a timer runs, looks scared.
void DeclareArrow(RoomKit& room) {
    Sequence tap = room.OnTap(*room.Add("mcFlechaDerecha", "FLECHA_DERECHA_CUARTO_PREVIO_JEFT", "W", std::string("")));
    tap.WalkToTarget("CAMINAR", "RIGHT", "START");
    tap.ChangeScene("A_CUARTO_JEFF", "CUARTO_JEFF", "mcFlechaIzquierda.mcTarget", "RIGHT", "CAMINAR");
    tap.Show("MUESTRA_FLECHA_IZQUIERDA_CUARTO_JEFF", "FLECHA_IZQUIERDA_CUARTO_JEFF", "A_CUARTO_JEFF");
    tap.Decide("DECIDE_HAVE_DERROTO_JEFF",
               {{"HAVE@DERROTO_JEFF", "XXX"},
                {"CURCHAR_IS@mcGanadora;TIMER_RUNNING", "LOCK_EXPRESION_GANADORA_CUARTO_JEFF_ASUSTADO"},
                {"ELSE", "DUMMY"}},
               "A_CUARTO_JEFF");
    tap.Dummy("DUMMY", "");
    tap.AddFlag("ADD_ACTIVA_CHECKZONE_JEFFPUENTE", "ACTIVA_CHECKZONE_JEFFPUENTE", "DUMMY");
    tap.LockExpression("LOCK_EXPRESION_GANADORA_CUARTO_JEFF_ASUSTADO", "GANADORA_CUARTO_JEFF", "Asustado", "");
}

}  // namespace

const TextTable& SF_CuartoPrevioJeftTasks::Texts() {
    static const TextTable texts(kScene, {
        {"GANADORA_GATO", {"Quintara Morvane y su gatita Olsterby", "Quintara Morvane and her cat Olsterby",
                           "Quintara Morvane e a sua gatinha Olsterby", "Quintara Morvane et sa chatte Olsterby",
                           "Quintara Morvane und ihre Katze Olsterby", "Quintara Morvane e la sua gattina Olsterby",
                           "Квинтара Морвейн и её кошечка Олстерби"}},
        {"ANTES", {"Primero debo hacer otra cosa.", "I have to do something else first.",
                   "Primeiro tenho de fazer outra coisa.", "Je dois d'abord faire autre chose.",
                   "Zuerst muss ich etwas anderes erledigen.", "Prima devo fare qualcos'altro.",
                   "Сначала мне нужно сделать кое-что другое."}},
        {"ESPERA", {"Quintara, espera aquí, por favor. Cuando llegue el momento, sabrás cómo ayudarme.",
                    "Quintara, please wait here. When the time comes, you'll know how to help me.",
                    "Quintara, espera aqui, por favor. Quando chegar a hora, vais saber como me ajudar.",
                    "Quintara, attends ici, s'il te plaît. Le moment venu, tu sauras comment m'aider.",
                    "Quintara, warte bitte hier. Wenn es so weit ist, weißt du, wie du mir helfen kannst.",
                    "Quintara, aspetta qui, per favore. Quando sarà il momento, saprai come aiutarmi.",
                    "Квинтара, подожди здесь, пожалуйста. Когда придёт время, ты поймёшь, как мне помочь."}},
        {"AYUDARE", {"Entiendo. No te preocupes, sabré qué hacer.", "I understand. Don't worry, I'll know what to do.",
                     "Entendo. Não te preocupes, vou saber o que fazer.",
                     "Je comprends. Ne t'inquiète pas, je saurai quoi faire.",
                     "Verstanden. Keine Sorge, ich werde wissen, was zu tun ist.",
                     "Capisco. Non preoccuparti, saprò cosa fare.", "Понимаю. Не волнуйся, я буду знать, что делать."}},
        {"GRACIAS", {"¡Gracias, Quintara!", "Thank you, Quintara!", "Obrigado, Quintara!", "Merci, Quintara !",
                     "Danke, Quintara!", "Grazie, Quintara!", "Спасибо, Квинтара!"}},
        {"SOGA_MEDIANA", {"Una soga mediana", "A medium-size rope", "Uma corda média", "Une corde moyenne",
                          "Ein mittellanges Seil", "Una corda media", "Верёвка средней длины"}},
    });
    return texts;
}

void SF_CuartoPrevioJeftTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Begin()) return;
    Sequence start = room.StartGame();
    start.Step("ADD_PREVIOUS_HINT_ACTIONS", "ADD_PREVIOUS_HINT_ACTIONS", "", "HINT_AGARRO_CABLE_CERDO", "INICIO");
    start.Gains(StartItems, "INICIO");
    // Nothing starts the intro: the family's map trip brings no pending one.
    room.DelayItem().Dummy("DUMMY", "START");
    room.SceneItems();

    room.Character("mcGanadora", Girl, false);
    room.Character("mcVukoFennic", "VUKO_FENNIC_" + std::string(kScene));
    room.Character("mcGato", Cat, false);
    // The parts of the trap and the zones by the wall take no taps; the zones still take dropped items.
    room.Decor("mcPararrayosEsc", Rod);
    // The cloud takes the lightning sceptre later; a tap on it does nothing.
    if (engine::Item* cloud = room.Add("mcNube", "NUBE", "W", std::string(""))) room.OnTap(*cloud);
    if (room.Decor("mcImanElecEsc", Magnet)) {
        room.NeedLabel(Magnet, "AbreIman");
        room.NeedLabel(Magnet, "ConParaRayosCable");
    }
    // The girl comes with the player from the ruin; a tap on her picture in the room does nothing.
    room.HandedOver("mcGanadoraGatoInv", "GANADORA_GATO_INV", "GANADORA_GATO");
    if (engine::Item* wall = room.Decor("mcAuxPoneGanadora", WallZone)) {
        DeclareGirlSetDown(room, *wall);
        DeclareRodAtWall(room, *wall);
        DeclareMagnet(room, *wall);
    }
    if (engine::Item* zone = room.Decor("mcAuxPoneCableIman", CableZone)) DeclareCable(room, *zone);
    if (engine::Item* zone = room.Decor("mcAuxPonePararrayos", RodZone)) DeclareRodOnItsZone(room, *zone);
    if (engine::Item* rope = room.Add("mcSogaBanoInv", Rope, "W", std::string(""))) {
        Sequence take = room.CrouchPickup(*rope, "SOGA_CORTA_INV", "LEFT", "AgachaPerfil", "SOGA_MEDIANA");
        take.Hide("OCULTA_SOGA_BANO_INV_2", Rope, "AGACHA_SOGA_BANO_INV");
    }
    DeclareArrow(room);

    room.HideClips({"mcPararrayosEsc", "mcGato", "mcGanadora", "mcImanElecEsc", "mcAuxPoneCableIman",
                    "mcAuxPonePararrayos"});
    // The bridge room's restart and farewell walk the girl between these.
    room.Guides({"mcGuiaGanadoraStart", "mcGuiaAfueraPrevioJeff", "mcGuiaAfueraGanadora"});
    room.Order("RULE_FLECHA_DERECHA_CUARTO_PREVIO_JEFT", {"FLECHA_DERECHA_CUARTO_PREVIO_JEFT", Magnet, Rod, Rope});
}

}  // namespace rooms
