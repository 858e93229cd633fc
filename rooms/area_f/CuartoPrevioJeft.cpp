/*
 * Builds the room before the bridge, where the player assembles a lightning trap and then springs
 * it on Jeff. Items dropped on the wall and on two hidden zones raise flags, and those flags
 * decide which zone appears next and whether the girl may be left there. The arrow to the bridge
 * can arm the danger zone; the sceptre dropped on the cloud needs both the finished trap and a
 * running timer. Two timers end in loss sequences that move the view to the bridge. Since steps,
 * flags and items meet only by name, a renamed string must change everywhere it is used.
 */
#include <initializer_list>
#include <string>

#include "engine/model/Item.h"
#include "rooms/area_d/AreaD.h"
#include "rooms/area_e1/AreaE1.h"
#include "rooms/area_f/AreaF.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

// The scene is spelled JEFT while its flags end in PREVIOJEFF. Both spellings serve as keys, so
// changing one of them in a single place breaks the match.
const char* const kScene = "CUARTO_PREVIO_JEFT";
const char* const Girl = "GANADORA_CUARTO_PREVIO_JEFT";
const char* const Cat = "GATO_CUARTO_PREVIO_JEFT";
const char* const Rod = "PARARRAYOS_ESC";
const char* const Magnet = "IMAN_ELEC_ESC";
// The wall zone accepts the girl, the rod and the magnet from the start. The cable and rod zones
// below begin hidden and are shown by the sequences that place the parts.
const char* const WallZone = "AUX_PONE_GANADORA";
const char* const CableZone = "AUX_PONE_CABLE_IMAN";
const char* const RodZone = "AUX_PONE_PARARRAYOS";
const char* const Rope = "SOGA_BANO_INV";
const char* const Cloud = "NUBE";
// The bridge room's items that the lightning and the timers act on.
const char* const Bridge = "PUENTE_JEFF";
// The girl exists twice, once at this wall and once at the bridge. Sequences that switch the view
// have to hide the bridge copy when she is standing here, or she would be seen in both rooms.
const char* const GirlAtBridge = "GANADORA_CUARTO_JEFF";
const char* const BridgeDelay = "DELAY_CUARTO_JEFF";

// What a game started here carries, in the order it is handed over.
const std::initializer_list<const char*> StartItems = {
    "GANADORA_GATO_INV", "CETRO_RAYO_INV",   "GLOBO_INV", "CUERDA_CORTA_INV", "PARARRAYOS_INV", "IMAN_ELEC_INV",
    "PELOTA_PLAYA_INV",  "CABLE_INV",        "HELIO_INV", "VUKO_ROBOT_INV",   "VUKO_FENNIC_INV"};

// The duck walks to `guide`, reaches out for 10 frames and leaves `carried` there as `placed`; the
// part shows and its flag is raised once the pose has been held. Returns the pose's name.
std::string SetUp(Sequence& put, const std::string& walk, const std::string& guide, const std::string& carried,
                  const std::string& placed, const std::string& flag) {
    // Step names are assembled from the arguments. For the rod, carried is PARARRAYOS_INV and
    // placed is PARARRAYOS_ESC, which gives PIERDE_PARARRAYOS_INV, MUESTRA_PARARRAYOS_ESC and
    // ADD_PUSO_PARARRAYOS_PREVIOJEFF.
    put.WalkTo(walk, guide, "RIGHT", "START");
    const std::string reached = "ESTIRA_MANO_PERFIL";
    put.Pose(reached, "CURRENT_CHARACTER", "EstiraManoPerfil", 10, walk);
    // This follows the walk and not the pose, so the item leaves the inventory as the arm goes
    // out, while the placed part appears only after the pose.
    put.Drop("PIERDE_" + carried, carried, walk);
    put.Show("MUESTRA_" + placed, placed, reached);
    // The name ORIENTA_RIGHT is fixed, and the rod's callers hang their hint flag on it. As the
    // pose's name is fixed too, a sequence can use SetUp only once without repeating step names.
    put.Face("ORIENTA_RIGHT", "RIGHT", reached);
    put.AddFlag("ADD_" + flag, flag, reached);
    return reached;
}

// The girl and her cat travel as one inventory item and become two separate figures at the wall.
// They can be left there only after the trap is complete.
void DeclareGirlSetDown(RoomKit& room, engine::Item& wall) {
    Sequence put = room.On(wall, "GANADORA_GATO_INV");
    // Before the cable is connected the flag is absent, so ELSE leads to a spoken refusal. That
    // branch has no Drop step, and the girl stays in the inventory for another try.
    put.Decide("DECIDE_HAVE_PUSO_GANADORA_PREVIOJEFF",
               {{"HAVE@TRAMPA_COMPLETA_PREVIOJEFF", "CAMINAR_PONE_GANADORA"}, {"ELSE", "PANEL_3"}}, "START");
    put.Say("PANEL_3", "ANTES", "");
    put.WalkTo("CAMINAR_PONE_GANADORA", "mcGuiaPoneGanadora", "LEFT", "");
    put.Drop("PIERDE_GANADORA_GATO_INV", "GANADORA_GATO_INV", "CAMINAR_PONE_GANADORA");
    put.Pose("ESTIRA_MANO_PERFIL", "CURRENT_CHARACTER", "EstiraManoPerfil", 10, "CAMINAR_PONE_GANADORA");
    put.Show("MUESTRA_GANADORA_CUARTO_PREVIO_JEFT", Girl, "ESTIRA_MANO_PERFIL");
    put.Show("MUESTRA_GATO_CUARTO_PREVIO_JEFT", Cat, "ESTIRA_MANO_PERFIL");
    put.Face("ORIENTA_GATO_CUARTO_PREVIO_JEFT", "LEFT", "ESTIRA_MANO_PERFIL", Cat);
    // The hold of 10 sits between the turn and the first line, because PANEL follows this step.
    put.Face("ORIENTA_LEFT", "LEFT", "ESTIRA_MANO_PERFIL").Holds(10);
    put.Say("PANEL", "ESPERA", "ORIENTA_LEFT");
    put.Say("PANEL_2", "AYUDARE", "PANEL", Girl);
    put.Say("PANEL_4", "GRACIAS", "PANEL_2");
    // The flags come after the last of the three lines, so the girl counts as placed only when the
    // talk is over.
    put.AddFlag("ADD_PUSO_GANADORA_PREVIOJEFF", "PUSO_GANADORA_PREVIOJEFF", "PANEL_4");
    put.AddFlag("ADD_HINT_PONE_GANADORA_JEFF", "HINT_PONE_GANADORA_JEFF", "PANEL_4");
}

// The rod set up at the wall; the cable's zone shows once the magnet is in place too.
void DeclareRodAtWall(RoomKit& room, engine::Item& wall) {
    // Dropping the rod on the general wall zone works whether or not the magnet is there yet,
    // which is why a decision is needed below.
    Sequence put = room.On(wall, "PARARRAYOS_INV");
    const std::string reached = SetUp(put, "CAMINAR_PONE_PARARAYOS", "mcGuiaPonePararayos", "PARARRAYOS_INV", Rod,
                                      "PUSO_PARARRAYOS_PREVIOJEFF");
    put.AddFlag("ADD_HINT_PONE_PARARRAYOS_JEFF", "HINT_PONE_PARARRAYOS_JEFF", "ORIENTA_RIGHT");
    // Despite the step's name, the test is for the magnet's flag. Rod first: the flag is missing,
    // NoTask ends the matter, and the magnet's own sequence shows the cable zone later. Magnet
    // first: the flag is there and the cable zone shows now.
    put.Decide("DECIDE_HAVE_PUSO_GANADORA_PREVIOJEFF",
               {{"HAVE@PUSO_IMANELEC_PREVIOJEFF", "MUESTRA_AUX_PONE_CABLE_IMAN"}, {"ELSE", NoTask}}, reached);
    put.Show("MUESTRA_AUX_PONE_CABLE_IMAN", CableZone, "");
}

// The magnet set up at the wall: with the rod there the cable's zone shows, else the rod's own zone.
void DeclareMagnet(RoomKit& room, engine::Item& wall) {
    // Mirror of the rod's sequence, except that the case without a partner does something: it
    // opens a separate zone for the rod.
    Sequence put = room.On(wall, "IMAN_ELEC_INV");
    const std::string reached = SetUp(put, "CAMINAR_PONE_IMAN_ELEC", "mcGuiaPoneImanElec", "IMAN_ELEC_INV", Magnet,
                                      "PUSO_IMANELEC_PREVIOJEFF");
    put.AddFlag("ADD_HINT_PONE_ELECTROIMAN_JEFF", "HINT_PONE_ELECTROIMAN_JEFF", reached);
    // With the rod already set up, PUSO_PARARRAYOS_PREVIOJEFF leads to the cable zone. Without it,
    // the rod's zone appears, and the sequence on that zone takes over the job of showing the
    // cable zone.
    put.Decide("DECIDE_HAVE_PUSO_PARARRAYOS_PREVIOJEFF",
               {{"HAVE@PUSO_PARARRAYOS_PREVIOJEFF", "MUESTRA_AUX_PONE_CABLE_IMAN"}, {"ELSE", "MUESTRA_AUX_PONE_PARARRAYOS"}},
               reached);
    put.Show("MUESTRA_AUX_PONE_CABLE_IMAN", CableZone, "");
    put.Show("MUESTRA_AUX_PONE_PARARRAYOS", RodZone, "");
}

// The cable joins rod and magnet: the magnet opens, takes it, and the trap is complete.
void DeclareCable(RoomKit& room, engine::Item& zone) {
    // The last step of assembly. Its zone is shown only once rod and magnet are both in place, so
    // the sequence checks neither flag.
    Sequence join = room.On(zone, "CABLE_INV");
    join.Dummy("DUMMY", "START");
    // The zone goes before the walk begins, so it offers no target for another drop while the
    // sequence runs.
    join.Hide("OCULTA_AUX_PONE_CABLE_IMAN", CableZone, "DUMMY");
    join.WalkTo("CAMINAR_PONE_IMAN_ELEC", "mcGuiaPoneImanElec", "RIGHT", "DUMMY");
    join.Pose("ESTIRA_MANO_PERFIL", "CURRENT_CHARACTER", "EstiraManoPerfil", 10, "CAMINAR_PONE_IMAN_ELEC");
    const std::string opened = "IMAN_ELEC_ESC_GPLAY_ABRE_IMAN";
    // The turn, the loss of the cable, the magnet's new look and the completion flag all follow
    // this animation, so the trap does not count as finished while the magnet is still opening.
    join.PlaySync(opened, Magnet, "AbreIman", "ESTIRA_MANO_PERFIL");
    join.Face("ORIENTA_RIGHT", "RIGHT", opened);
    join.Drop("PIERDE_CABLE_INV", "CABLE_INV", opened);
    join.Pose("IMAN_ELEC_ESC_GSTOP_CON_PARA_RAYOS_CABLE", Magnet, "ConParaRayosCable", 0, opened);
    // This flag opens two other paths: leaving the girl at the wall and using the sceptre on the
    // cloud.
    join.AddFlag("ADD_TRAMPA_COMPLETA_PREVIOJEFF", "TRAMPA_COMPLETA_PREVIOJEFF", opened);
    join.AddFlag("ADD_HINT_PONE_CABLE_JEFF", "HINT_PONE_CABLE_JEFF", "ADD_TRAMPA_COMPLETA_PREVIOJEFF");
}

// The rod on its own zone, shown after the magnet: the zone goes and the cable's zone shows.
void DeclareRodOnItsZone(RoomKit& room, engine::Item& zone) {
    // This zone is revealed only by the magnet's sequence, so the magnet is known to be in place
    // and the cable zone can be shown without a decision.
    Sequence put = room.On(zone, "PARARRAYOS_INV");
    const std::string reached = SetUp(put, "CAMINAR_PONE_PARARAYOS", "mcGuiaPonePararayos", "PARARRAYOS_INV", Rod,
                                      "PUSO_PARARRAYOS_PREVIOJEFF");
    // The rod's zone disappears when the walk ends, and the cable's appears only after the
    // reaching pose, so the two targets are not offered together.
    put.Hide("OCULTA_AUX_PONE_PARARRAYOS", RodZone, "CAMINAR_PONE_PARARAYOS");
    put.Show("MUESTRA_AUX_PONE_CABLE_IMAN", CableZone, reached);
    put.AddFlag("ADD_HINT_PONE_PARARRAYOS_JEFF", "HINT_PONE_PARARRAYOS_JEFF", "ORIENTA_RIGHT");
}

// The arrow to the bridge: there the arrow back shows; then, unless Jeff is beaten, the bridge's
// danger zone is armed, or the girl, come while a timer runs, looks scared.
void DeclareArrow(RoomKit& room) {
    Sequence tap =
        room.OnTap(*room.Add("mcFlechaDerecha", "FLECHA_DERECHA_CUARTO_PREVIO_JEFT", "W", ItemLabel::Empty()));
    tap.WalkToTarget("CAMINAR", "RIGHT", "START");
    tap.ChangeScene("A_CUARTO_JEFF", "CUARTO_JEFF", "mcFlechaIzquierda.mcTarget", "RIGHT", "CAMINAR");
    tap.Show("MUESTRA_FLECHA_IZQUIERDA_CUARTO_JEFF", "FLECHA_IZQUIERDA_CUARTO_JEFF", "A_CUARTO_JEFF");
    // The order of the cases matters. A beaten Jeff ends the decision before anything is armed;
    // next comes the girl with a timer running; everything else, including the girl with no timer
    // running, reaches DUMMY and arms the zone.
    tap.Decide("DECIDE_HAVE_DERROTO_JEFF",
               {{"HAVE@DERROTO_JEFF", NoTask},
                {"CURCHAR_IS@mcGanadora;TIMER_RUNNING", "LOCK_EXPRESION_GANADORA_CUARTO_JEFF_ASUSTADO"},
                {"ELSE", "DUMMY"}},
               "A_CUARTO_JEFF");
    tap.Dummy("DUMMY", "");
    tap.AddFlag("ADD_ACTIVA_CHECKZONE_JEFFPUENTE", "ACTIVA_CHECKZONE_JEFFPUENTE", "DUMMY");
    tap.LockExpression("LOCK_EXPRESION_GANADORA_CUARTO_JEFF_ASUSTADO", "GANADORA_CUARTO_JEFF", "Asustado", "");
}

// The sceptre on the cloud: with the trap complete and a timer counting, the girl dances the thunder
// down onto the magnet, which pulls Jeff off the bridge; the ball's time then starts.
void DeclareLightning(RoomKit& room, engine::Item& cloud) {
    // One long chain that moves the view four times: to the bridge, back here, to the bridge
    // again, with the girl's dance in front. Most of it is tied to the end of an animation, so a
    // step moved to another predecessor changes when it is seen.
    Sequence strike = room.On(cloud, "CETRO_RAYO_INV");
    // Both conditions have to hold. With the trap complete but no timer running, or the other way
    // round, the refusal is spoken and the sceptre is kept, because its Drop step lies on the
    // other branch.
    strike.Decide("DECIDE_HAVE_TRAMPA_COMPLETA_PREVIOJEFF",
                  {{"HAVE@TRAMPA_COMPLETA_PREVIOJEFF;TIMER_RUNNING", "DUMMY"}, {"ELSE", "PANEL"}}, "START");
    strike.Say("PANEL", "NO_ES_MOMENTO", "");
    strike.Dummy("DUMMY", "");
    strike.AddFlag("ADD_HINT_PONE_CETRO_RAYO_JEFF", "HINT_PONE_CETRO_RAYO_JEFF", "DUMMY");
    // The help timer goes on counting while sequences run, so it is told to stop before the dance.
    // Otherwise its loss sequence could break into this scene.
    strike.AddFlag("ADD_DESACTIVA_TIMER_GANADORA_AYUDA", "DESACTIVA_TIMER_GANADORA_AYUDA", "DUMMY");
    strike.UnlockExpression("UNLOCK_EXPRESION_GANADORA_CUARTO_PREVIO_JEFT", Girl, "DUMMY");
    const std::string walk = "CAMINAR_GANADORA_GANADORA_START";
    strike.WalkTo(walk, "mcGuiaGanadoraStart", "RIGHT", "DUMMY", "mcGanadora");
    strike.Drop("PIERDE_CETRO_RAYO_INV", "CETRO_RAYO_INV", walk);
    const std::string dance = "GANADORA_CUARTO_PREVIO_JEFT_GSTOP_BAILA_TRUENO";
    strike.Pose(dance, Girl, "BailaTrueno", 40, walk);
    strike.Face("ORIENTA_GANADORA_CUARTO_PREVIO_JEFT", "RIGHT", dance, Girl);
    // The music follows the walk, as the dance pose does, so the two begin together; the cloud and
    // the lightning wait for the pose to finish.
    strike.Sound("START_DANZA_INDIA_LARGO_INDIAN_DANCE_LONG", "danza_india_largo_indian_dance_long", walk);
    strike.Hide("OCULTA_NUBE", Cloud, dance);
    strike.PlaySync("IMAN_ELEC_ESC_GPLAY_RAYO_IMAN", Magnet, "RayoIman", dance);
    strike.PlaySync("IMAN_ELEC_ESC_GPLAY_RAYO_IMAN2", Magnet, "RayoIman2", "IMAN_ELEC_ESC_GPLAY_RAYO_IMAN");
    strike.Sound("START_IMAN_MAGNETISMO", "Iman_Magnetismo", "IMAN_ELEC_ESC_GPLAY_RAYO_IMAN");
    // She has just danced at the wall, so her copy at the bridge is hidden before the view goes
    // there.
    strike.Hide("OCULTA_GANADORA_CUARTO_JEFF", GirlAtBridge, "IMAN_ELEC_ESC_GPLAY_RAYO_IMAN2");
    strike.ChangeScene("A_CUARTO_JEFF", "CUARTO_JEFF", "", "RIGHT", "IMAN_ELEC_ESC_GPLAY_RAYO_IMAN2").WithoutHero();
    strike.PlaySync("PUENTE_JEFF_GPLAY_JALA_IMAN_JEFF", Bridge, "JalaImanJeff", "A_CUARTO_JEFF");
    strike.Sound("START_IMAN_MAGNETISMO_2", "Iman_Magnetismo", "A_CUARTO_JEFF");
    // The line is attached to a guide clip at the bridge and then shifted by 70 on the second
    // axis.
    strike.Say("PANEL_3", "QUE_PASA", "PUENTE_JEFF_GPLAY_JALA_IMAN_JEFF").AnchoredAt("mcGuiaPanelJeff").MovedBy(0, 70);
    strike.ChangeScene("A_CUARTO_PREVIO_JEFT_2", kScene, "", "RIGHT", "PANEL_3");
    // The same animation is played a second time, and since steps are found by name, this one
    // needs its own suffix.
    strike.PlaySync("IMAN_ELEC_ESC_GPLAY_RAYO_IMAN2_2", Magnet, "RayoIman2", "A_CUARTO_PREVIO_JEFT_2");
    const std::string still = "IMAN_ELEC_ESC_GSTOP_IMAN_NO_JALA";
    strike.Pose(still, Magnet, "ImanNoJala", 20, "IMAN_ELEC_ESC_GPLAY_RAYO_IMAN2_2");
    strike.ChangeScene("A_CUARTO_JEFF_2", "CUARTO_JEFF", "", "BACK", still).WithoutHero();
    const std::string pulled = "PUENTE_JEFF_GPLAY_JALA_IMAN_JEFF2";
    strike.PlaySync(pulled, Bridge, "JalaImanJeff2", still).Holds(5);
    // From here on the arrow's decision stops at its first case, so going to the bridge no longer
    // arms the danger zone.
    strike.AddFlag("ADD_DERROTO_JEFF", "DERROTO_JEFF", pulled);
    strike.Show("MUESTRA_AUX_VUKO_PUENTE_GLOBO", "AUX_VUKO_PUENTE_GLOBO", pulled);
    strike.AddFlag("ADD_PELOTAZO_GLOBO_TIME", "PELOTAZO_GLOBO_TIME", pulled);
    // This arrow and the two items after it are shown for the ball's time; DeclareFallLoss hides
    // the same three if that time runs out.
    strike.Show("MUESTRA_FLECHA_IZQUIERDA2_D_CUARTO_JEFF", "FLECHA_IZQUIERDA2_D_CUARTO_JEFF", pulled);
    strike.Show("MUESTRA_GANADORA_ICONO", "GANADORA_ICONO", pulled);
    strike.Show("MUESTRA_AUX_ICONO_FLECHA_GANADORA", "AUX_ICONO_FLECHA_GANADORA", pulled);
    strike.Hide("OCULTA_AUX_VUKO_PUENTE_GLOBO", "AUX_VUKO_PUENTE_GLOBO", pulled);
    // Requested only after the pull has ended, so the long scene does not use up the second
    // timer's time.
    strike.AddFlag("ADD_ACTIVA_TIMER_COLGADO_PELOTA", "ACTIVA_TIMER_COLGADO_PELOTA", pulled);
}

// The help timer ran out: the view goes to the bridge, where Jeff's knife ends the chase.
void DeclareKnifeLoss(RoomKit& room) {
    // The name has to equal the one handed to TimerCheck in DeclareTimers, as that string is the
    // only link between the timer and this sequence.
    Sequence lost = room.DelaySequenceNamed("DELAY_ATRAPA_GANADORA_AYUDA");
    lost.Dummy("DUMMY", "START");
    // Input is blocked from the first step on, so the player cannot act while the loss plays.
    lost.BlockAllInput("MOUSE_DISABLED_TOTAL", "DUMMY");
    // Seen from here the girl is at the wall, not at the bridge.
    lost.Decide("DECIDE_IN_SCENE_CUARTO_JEFF",
                {{"IN_SCENE@CUARTO_PREVIO_JEFT", "OCULTA_GANADORA_CUARTO_JEFF"}, {"ELSE", NoTask}}, "DUMMY");
    lost.Hide("OCULTA_GANADORA_CUARTO_JEFF", GirlAtBridge, "");
    // The view moves without the hero, and the hold of 8 keeps the bridge in sight before the
    // scared face and the knife animation, which both follow this step.
    lost.ChangeScene("A_CUARTO_JEFF", "CUARTO_JEFF", "", "BACK", "DUMMY").WithoutHero().Holds(8);
    lost.Expression("EXPRESION_GANADORA_CUARTO_JEFF_ASUSTADO", GirlAtBridge, "Asustado", "A_CUARTO_JEFF");
    const std::string knife = "PUENTE_JEFF_GPLAY_LANZA_CUCHILLO_GLOBO";
    lost.PlaySync(knife, Bridge, "LanzaCuchilloGlobo", "A_CUARTO_JEFF").Holds(20);
    // Both losses hand over to the same bridge sequence, DELAY_JEFF_PIERDE. The flag raised
    // beforehand is what differs: this one for the knife, PERDIO_CAIDO_GLOBO for the fall.
    lost.AddFlag("ADD_PERDIO_CUCHILLO_GLOBO_TIMER", "PERDIO_CUCHILLO_GLOBO_TIMER", knife);
    lost.Delay("DELAY_JEFF_PIERDE", BridgeDelay, "DELAY_JEFF_PIERDE", knife);
}

// The ball's time ran out: the duck loses his hold on the balloon and falls.
void DeclareFallLoss(RoomKit& room) {
    Sequence lost = room.DelaySequenceNamed("DELAY_ATRAPA_COLGADO_PELOTA");
    lost.Dummy("DUMMY", "START");
    // As in the knife loss, the test is whether the view is still in this room; only then is the
    // girl's copy at the bridge hidden before the scene changes.
    lost.Decide("DECIDE_IN_SCENE_CUARTO_JEFF",
                {{"IN_SCENE@CUARTO_PREVIO_JEFT", "OCULTA_GANADORA_CUARTO_JEFF"}, {"ELSE", NoTask}}, "DUMMY");
    lost.Hide("OCULTA_GANADORA_CUARTO_JEFF", GirlAtBridge, "");
    // Takes back the flag that the lightning scene raised, so the ball's time is closed before the
    // fall is shown.
    lost.DropFlag("DROP_PELOTAZO_GLOBO_TIME", "PELOTAZO_GLOBO_TIME", "DUMMY");
    lost.ChangeScene("A_CUARTO_JEFF", "CUARTO_JEFF", "", "RIGHT", "DUMMY").WithoutHero().Holds(10);
    lost.Hide("OCULTA_AUX_ICONO_FLECHA_GANADORA", "AUX_ICONO_FLECHA_GANADORA", "DUMMY");
    lost.Hide("OCULTA_FLECHA_IZQUIERDA2_D_CUARTO_JEFF", "FLECHA_IZQUIERDA2_D_CUARTO_JEFF", "DUMMY");
    lost.Hide("OCULTA_GANADORA_ICONO", "GANADORA_ICONO", "DUMMY");
    lost.Expression("EXPRESION_GANADORA_CUARTO_JEFF_ASUSTADO", GirlAtBridge, "Asustado", "A_CUARTO_JEFF");
    lost.BlockAllInput("MOUSE_DISABLED_TOTAL", "DUMMY");
    const std::string slips = "PUENTE_JEFF_GPLAY_VUKO_RESBALA_GLOBO";
    // The slip is held for 10 before the fall starts, and the fall for 20 before the flag and the
    // handover, since each step follows the one before.
    lost.PlaySync(slips, Bridge, "VukoResbalaGlobo", "A_CUARTO_JEFF").Holds(10);
    const std::string falls = "PUENTE_JEFF_GPLAY_VUKO_CAE_GLOBO";
    lost.PlaySync(falls, Bridge, "VukoCaeGlobo", slips).Holds(20);
    lost.AddFlag("ADD_PERDIO_CAIDO_GLOBO", "PERDIO_CAIDO_GLOBO", falls);
    lost.Delay("DELAY_JEFF_PIERDE", BridgeDelay, "DELAY_JEFF_PIERDE", falls);
}

// The chase's two timers count in every room and while sequences run.
void DeclareTimers(RoomKit& room) {
    // Each loss sequence is declared just before the timer that calls it by name.
    DeclareKnifeLoss(room);
    room.DelaySequenceNamed("TIMER_GANADORA_AYUDA")
        .TimerCheck("TIMER_TASK", "GANADORA_AYUDA", 4, "DELAY_ATRAPA_GANADORA_AYUDA", false);
    DeclareFallLoss(room);
    room.DelaySequenceNamed("TIMER_COLGADO_PELOTA")
        .TimerCheck("TIMER_TASK", "COLGADO_PELOTA", 5, "DELAY_ATRAPA_COLGADO_PELOTA", false);
}

}  // namespace

const TextTable& SF_CuartoPrevioJeftTasks::Texts() {
    // Most keys here are spoken lines. GANADORA_GATO names the inventory item that arrives with
    // the player, and SOGA_MEDIANA names the rope once it is picked up.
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
        {"NO_ES_MOMENTO", {"Todavía no es el momento.", "It's not the time yet.", "Ainda não é o momento.",
                           "Ce n'est pas encore le moment.", "Noch ist es nicht so weit.", "Non è ancora il momento.",
                           "Ещё не время."}},
        {"QUE_PASA", {"¿¡QUÉ ESTÁ PASANDO!?", "WHAT'S HAPPENING?!", "O QUE ESTÁ A ACONTECER?!", "QU'EST-CE QUI SE PASSE ?!",
                      "WAS IST HIER LOS?!", "CHE COSA STA SUCCEDENDO?!", "ЧТО ПРОИСХОДИТ?!"}},
        {"SOGA_MEDIANA", {"Una soga mediana", "A medium-size rope", "Uma corda média", "Une corde moyenne",
                          "Ein mittellanges Seil", "Una corda media", "Верёвка средней длины"}},
    });
    return texts;
}

void SF_CuartoPrevioJeftTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Begin()) return;
    Sequence start = room.StartGame();
    start.MarkHintsBefore("ADD_PREVIOUS_HINT_ACTIONS", "HINT_AGARRO_CABLE_CERDO", "DUMMY");
    // Gains and the renaming that follows both hang on DUMMY. The names come from other rooms'
    // tables through their Texts() functions, so asking for them builds those tables if they do
    // not exist yet.
    start.Gains(StartItems, "DUMMY");
    // The portraits bear the ducks' names, as the spider's room gives them.
    start.NamesHandedOver({{"VUKO_FENNIC_INV", SF_CuartoAranaTasks::Texts().At("VUKO_FENNIC")},
                           {"VUKO_ROBOT_INV", SF_CuartoAranaTasks::Texts().At("VUKO_ROBOT")},
                           {"CETRO_RAYO_INV", SF_CuartoPajarosTasks::Texts().At("CETRO_RAYO")}},
                          "DUMMY");
    // Nothing starts the intro: the family's map trip brings no pending one.
    room.DelayItem().Dummy("DUMMY", "START");
    DeclareTimers(room);
    room.SceneItems();

    room.Character("mcGanadora", Girl, false);
    // The scene name is appended to form VUKO_FENNIC_CUARTO_PREVIO_JEFT. The std::string is needed
    // because two character pointers cannot be added.
    room.Character("mcVukoFennic", "VUKO_FENNIC_" + std::string(kScene));
    room.Character("mcGato", Cat, false);
    // The parts of the trap and the zones by the wall take no taps; the zones still take dropped items.
    room.Decor("mcPararrayosEsc", Rod);
    // The cloud takes the lightning sceptre; a tap on it does nothing.
    if (engine::Item* cloud = room.Add("mcNube", Cloud, "W", ItemLabel::Empty())) {
        room.OnTap(*cloud);
        DeclareLightning(room, *cloud);
    }
    // These two labels are the ones DeclareCable plays and then leaves on show; they are requested
    // only if the magnet was created.
    if (room.Decor("mcImanElecEsc", Magnet)) {
        room.NeedLabel(Magnet, "AbreIman");
        room.NeedLabel(Magnet, "ConParaRayosCable");
    }
    // The girl comes with the player from the ruin; a tap on her picture in the room does nothing.
    room.HandedOver("mcGanadoraGatoInv", "GANADORA_GATO_INV", "GANADORA_GATO");
    // One zone gets three sequences, told apart by the item dropped on it. Without the zone none
    // of them is declared, and the trap cannot be started.
    if (engine::Item* wall = room.Decor("mcAuxPoneGanadora", WallZone)) {
        DeclareGirlSetDown(room, *wall);
        DeclareRodAtWall(room, *wall);
        DeclareMagnet(room, *wall);
    }
    if (engine::Item* zone = room.Decor("mcAuxPoneCableIman", CableZone)) DeclareCable(room, *zone);
    if (engine::Item* zone = room.Decor("mcAuxPonePararrayos", RodZone)) DeclareRodOnItsZone(room, *zone);
    if (engine::Item* rope = room.Add("mcSogaBanoInv", Rope, "W", ItemLabel::Empty())) {
        // What is picked up differs from what lies on the floor: SOGA_BANO_INV is the rope in the
        // room, SOGA_CORTA_INV the item gained.
        Sequence take = room.CrouchPickup(*rope, "SOGA_CORTA_INV", "LEFT", "AgachaPerfil", "SOGA_MEDIANA");
        // The step it follows is created by CrouchPickup under a name that contains the rope's, so
        // renaming the rope means changing this string too.
        take.Hide("OCULTA_SOGA_BANO_INV_2", Rope, "AGACHA_SOGA_BANO_INV");
    }
    DeclareArrow(room);

    // The trap's parts, its two later zones, the girl and the cat start out of sight and are
    // revealed by the Show steps above. The wall zone is left out of the list because it must
    // accept the first drop.
    room.HideClips({"mcPararrayosEsc", "mcGato", "mcGanadora", "mcImanElecEsc", "mcAuxPoneCableIman",
                    "mcAuxPonePararrayos"});
    // The bridge room's restart and farewell walk the girl between these.
    room.Guides({"mcGuiaGanadoraStart", "mcGuiaAfueraPrevioJeff", "mcGuiaAfueraGanadora"});
    room.Order("RULE_FLECHA_DERECHA_CUARTO_PREVIO_JEFT", {"FLECHA_DERECHA_CUARTO_PREVIO_JEFT", Magnet, Rod, Rope});
}

}  // namespace rooms
