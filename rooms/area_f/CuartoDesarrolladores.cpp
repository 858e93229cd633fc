#include <string>
#include <vector>

#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "rooms/area_f/AreaF.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const Scene = "CUARTO_DESARROLLADORES";
const char* const Table = "MESA_DESARROLLADORES";
const char* const Drumlin = "DRUMLIN_CUARTO_DESARROLLADORES";
const char* const Hotspot = "AUX_HABLA_DESARROLLADORES";
const char* const Balloon = "GLOBO_INV";
const char* const Arrow = "FLECHA_ABAJO_CUARTO_DESARROLLADORES";
const char* const Tobrec = "TOBREC_CUARTO_DESARROLLADORES";
const char* const Street = "DELAY_CUARTO_FACHADA_DESARROLLADORES";

// A new game begun here starts where the puzzle does: the gun in hand, the developers to be shot.
void DeclareStart(RoomKit& room) {
    Sequence start = room.On(*room.Add("", "STARTGAME", "S"), "STARTGAME");
    start.Dummy("DUMMY", "START");
    // The chair's clip has no inventory look, so this hands nothing over.
    start.Gain("GANA_SILLA_TOBREC", "SILLA_TOBREC", "DUMMY");
    start.ShowHintButton("HINT_BUTTON_SHOW", "DUMMY");
    start.Gain("GANA_PISTOLA_IDEAS_INV", "PISTOLA_IDEAS_INV", "DUMMY");
    start.Show("MUESTRA_AUX_HABLA_DESARROLLADORES", Hotspot, "DUMMY");
}

// A line of the developers, its panel at the table moved by `dx` and `dy` and widened by `wider`.
TaskRef TableSays(Sequence& seq, const std::string& name, const std::string& key, const std::string& previous,
                  double dx = 0, double dy = 0, double wider = 0) {
    TaskRef panel = seq.Say(name, key, previous, Table);
    panel.MovedBy(dx, dy);
    if (wider > 0) panel.WiderBy(wider);
    return panel;
}

// The duck has rung: the developers answer from the office, he answers from the street, and they
// ask him in, the duck not yet inside.
void DeclareIntercomAnswer(RoomKit& room) {
    Sequence answer = room.Cutscene(room.DelayItem(), "BACK");
    answer.Hide("OCULTA_CURRENT_CHARACTER", "CURRENT_CHARACTER", "LUNCHER");
    answer.PlaySync("MESA_DESARROLLADORES_GPLAY_CONSTESTA_INTERCOMUNICADOR", Table, "ConstestaIntercomunicador",
                    "LUNCHER");
    TableSays(answer, "PANEL", "INTERCOMUNICADOR_1", "MESA_DESARROLLADORES_GPLAY_CONSTESTA_INTERCOMUNICADOR");
    answer.ChangeScene("A_CUARTO_FACHADA_DESARROLLADORES", "CUARTO_FACHADA_DESARROLLADORES", "", "LEFT", "PANEL");
    answer.Pose("INTERCOMUNICADOR_GSTOP_TOCO", "INTERCOMUNICADOR", "Toco", 0, "PANEL");
    answer.Say("PANEL_2", "INTERCOMUNICADOR_2", "A_CUARTO_FACHADA_DESARROLLADORES");
    answer.ChangeScene("A_CUARTO_DESARROLLADORES_2", Scene, "", "BACK", "PANEL_2");
    answer.Hide("OCULTA_CURRENT_CHARACTER_2", "CURRENT_CHARACTER", "PANEL_2");
    TableSays(answer, "PANEL_3", "INTERCOMUNICADOR_3", "A_CUARTO_DESARROLLADORES_2");
    answer.PlaySync("MESA_DESARROLLADORES_GPLAY_CONSTESTA_INTERCOMUNICADOR2", Table, "ConstestaIntercomunicador2",
                    "PANEL_3");
    answer.Delay("DELAY_ENTRA", Street, "DELAY_CUARTO_FACHADA_DESARROLLADORES_ENTRA",
                 "MESA_DESARROLLADORES_GPLAY_CONSTESTA_INTERCOMUNICADOR2");
}

// In at the door: the duck greets the three (a greeting no tap cuts short), and they tell him
// their trouble.
void DeclareWelcome(RoomKit& room) {
    Sequence welcome = room.Cutscene(room.DelaySequence("_CONVERSA"), "BACK");
    welcome.MoveTo("MUEVE_CURRENT_CHARACTER_ENTRA_DRUMLIN3", "CURRENT_CHARACTER", "mcGuiaEntraDrumlin3", "LUNCHER");
    welcome.Show("MUESTRA_CURRENT_CHARACTER", "CURRENT_CHARACTER", "LUNCHER");
    welcome.WalkTo("CAMINAR_VUKO_PISTOLA", "mcGuiaVukoPistola", "RIGHT", "LUNCHER");
    welcome.Say("PANEL", "SALUDO", "CAMINAR_VUKO_PISTOLA").NotSkippable();
    welcome.PlaySync("MESA_DESARROLLADORES_GPLAY_SALUDA_PARVEX", Table, "SaludaParvex", "PANEL");
    TableSays(welcome, "PANEL_2", "SALUDO_2", "MESA_DESARROLLADORES_GPLAY_SALUDA_PARVEX", -120);
    TableSays(welcome, "PANEL_3", "SALUDO_3", "PANEL_2");
    TableSays(welcome, "PANEL_4", "SALUDO_4", "PANEL_3", 150);
    welcome.PlaySync("MESA_DESARROLLADORES_GPLAY_REGRESA_PARVEX", Table, "RegresaParvex", "PANEL_4");
    welcome.Dialog("JUEGO_1", "JUEGO_1", "MESA_DESARROLLADORES_GPLAY_REGRESA_PARVEX");
    welcome.Delay("DELAY_ENTRA_DRUMLIN", Street, "DELAY_CUARTO_FACHADA_DESARROLLADORES_ENTRA_DRUMLIN", "JUEGO_1");
}

// The streamer comes in by walking (nothing else shows him), presses them and walks out; they
// despair, and the office is the player's: both ways out, the spot at the table, the hints.
void DeclareStreamerVisit(RoomKit& room) {
    Sequence visit = room.Cutscene(room.DelaySequence("_CONVERSA_DRUMLIN"), "RIGHT");
    visit.MoveTo("MUEVE_DRUMLIN_CUARTO_DESARROLLADORES_ENTRA_DRUMLIN3", Drumlin, "mcGuiaSaleTobrec", "LUNCHER");
    visit.Face("ORIENTA_DRUMLIN_CUARTO_DESARROLLADORES", "BACK", "LUNCHER", Drumlin);
    visit.WalkTo("CAMINAR_VUKO_CON_DRUMLIN", "mcGuiaVukoConDrumlin", "RIGHT", "LUNCHER");
    visit.WalkTo("CAMINAR_DRUMLIN_HABLA_DRUMLIN", "mcGuiaHablaDrumlin", "RIGHT", "LUNCHER", "mcDrumlin");
    visit.PlaySync("MESA_DESARROLLADORES_GPLAY_SALUDA_PARVEX", Table, "SaludaParvex", "CAMINAR_DRUMLIN_HABLA_DRUMLIN");
    visit.Pose("MESA_DESARROLLADORES_GSTOP_SERIOS", Table, "Serios", 20, "MESA_DESARROLLADORES_GPLAY_SALUDA_PARVEX");
    visit.Pose("MESA_DESARROLLADORES_GSTOP_SONRIEN_NERVIOSOS", Table, "SonrienNerviosos", 20,
               "MESA_DESARROLLADORES_GSTOP_SERIOS");
    visit.Dialog("NERVIOSOS_1", "NERVIOSOS_1", "MESA_DESARROLLADORES_GSTOP_SONRIEN_NERVIOSOS");
    visit.WalkTo("CAMINAR_DRUMLIN_SALE_DRUMLIN", "mcGuiaSaleDrumlin", "RIGHT", "NERVIOSOS_1", "mcDrumlin");
    visit.Hide("OCULTA_DRUMLIN_CUARTO_DESARROLLADORES", Drumlin, "CAMINAR_DRUMLIN_SALE_DRUMLIN");
    visit.Pose("MESA_DESARROLLADORES_GSTOP_SERIOS_2", Table, "Serios", 10, "CAMINAR_DRUMLIN_SALE_DRUMLIN");
    visit.PlaySync("MESA_DESARROLLADORES_GPLAY_REGRESAN", Table, "Regresan", "MESA_DESARROLLADORES_GSTOP_SERIOS_2");
    visit.Dialog("TRISTES_1", "TRISTES_1", "MESA_DESARROLLADORES_GPLAY_REGRESAN");
    visit.Show("MUESTRA_FLECHA_ABAJO_CUARTO_DESARROLLADORES", Arrow, "TRISTES_1");
    visit.Show("MUESTRA_FLECHA_ARRIBA_CUARTO_FACHADA_DESARROLLADORES", "FLECHA_ARRIBA_CUARTO_FACHADA_DESARROLLADORES",
               "TRISTES_1");
    visit.Show("MUESTRA_AUX_HABLA_DESARROLLADORES", Hotspot, "TRISTES_1");
    visit.ShowHintButton("HINT_BUTTON_SHOW", "MUESTRA_AUX_HABLA_DESARROLLADORES");
}

// The idea gun on the developers: the duck shoots, three ideas come, and off they go for a burger,
// Tobrec giving the duck a balloon first; then the street shuts the office for good.
void DeclareIdeaGun(RoomKit& room, engine::Item& hotspot) {
    Sequence gun = room.On(hotspot, "PISTOLA_IDEAS_INV");
    gun.Dummy("DUMMY", "START");
    gun.AddFlag("ADD_DISPARO_PISTOLA_DESARROLLADORES", "DISPARO_PISTOLA_DESARROLLADORES", "DUMMY");
    gun.AddFlag("ADD_HINT_TIRA_PISTOLA_IDEAS_DESARROLLADORES", "HINT_TIRA_PISTOLA_IDEAS_DESARROLLADORES", "DUMMY");
    gun.HideHintButton("HINT_BUTTON_HIDE", "ADD_HINT_TIRA_PISTOLA_IDEAS_DESARROLLADORES");
    // Spot and arrow go at once: the gun is fired only once, and nobody leaves meanwhile.
    gun.Hide("OCULTA_AUX_HABLA_DESARROLLADORES", Hotspot, "DUMMY");
    gun.Hide("OCULTA_FLECHA_ABAJO_CUARTO_DESARROLLADORES", Arrow, "DUMMY");
    gun.Drop("PIERDE_PISTOLA_IDEAS_INV", "PISTOLA_IDEAS_INV", "DUMMY");
    gun.WalkTo("CAMINAR_VUKO_PISTOLA", "mcGuiaVukoPistola", "RIGHT", "DUMMY");
    gun.Pose("MESA_DESARROLLADORES_GSTOP_RECIBEN_ONDAS", Table, "RecibenOndas", 0, "CAMINAR_VUKO_PISTOLA");
    gun.Say("PANEL", "PISTOLA_1", "MESA_DESARROLLADORES_GSTOP_RECIBEN_ONDAS").NotSkippable().WiderBy(320);
    gun.Say("PANEL_2", "PISTOLA_2", "PANEL");
    TableSays(gun, "PANEL_3", "PISTOLA_3", "PANEL_2");

    // The shot, drawn over everything; the waves reach the table while the duck fires on.
    gun.HoldStacking("DESACTIVA_VISIBILIDAD", "PANEL_3");
    gun.BringForward("BRING_FORWARD_CURRENT_CHARACTER", "CURRENT_CHARACTER", "PANEL_3");
    gun.PlaySync("CHAR_GPLAY_DISPARA_PISTOLA", "CURRENT_CHARACTER", "DisparaPistola", "PANEL_3");
    gun.PlaySync("CHAR_GPLAY_DISPARA_PISTOLA2", "CURRENT_CHARACTER", "DisparaPistola2", "CHAR_GPLAY_DISPARA_PISTOLA");
    gun.Pose("MESA_DESARROLLADORES_GSTOP_RECIBEN_ONDAS2", Table, "RecibenOndas2", 30, "CHAR_GPLAY_DISPARA_PISTOLA");
    gun.Face("ORIENTA_RIGHT", "RIGHT", "CHAR_GPLAY_DISPARA_PISTOLA2");
    gun.ResumeStacking("ACTIVA_VISIBILIDAD", "ORIENTA_RIGHT");
    gun.PlaySync("MESA_DESARROLLADORES_GPLAY_RECIBEN_ONDAS3", Table, "RecibenOndas3",
                 "MESA_DESARROLLADORES_GSTOP_RECIBEN_ONDAS2");

    // The ideas wait for both the waves and the duck's turn, whichever ends later.
    gun.PlaySync("MESA_DESARROLLADORES_GPLAY_IDEA1", Table, "Idea1", "")
        .AlsoAfter("MESA_DESARROLLADORES_GPLAY_RECIBEN_ONDAS3")
        .AlsoAfter("ORIENTA_RIGHT");
    TableSays(gun, "PANEL_4", "IDEA_1", "MESA_DESARROLLADORES_GPLAY_IDEA1", -120, -40, 250);
    gun.PlaySync("MESA_DESARROLLADORES_GPLAY_IDEA2", Table, "Idea2", "PANEL_4");
    TableSays(gun, "PANEL_5", "IDEA_2", "MESA_DESARROLLADORES_GPLAY_IDEA2", 0, -40, 250);
    gun.PlaySync("MESA_DESARROLLADORES_GPLAY_IDEA3", Table, "Idea3", "PANEL_5");
    TableSays(gun, "PANEL_6", "IDEA_3", "MESA_DESARROLLADORES_GPLAY_IDEA3", 180, -40, 100);
    gun.Pose("MESA_DESARROLLADORES_GSTOP_CONVERSAN_FINAL", Table, "ConversanFinal", 0, "PANEL_6");
    TableSays(gun, "PANEL_7", "ALIVIO", "MESA_DESARROLLADORES_GSTOP_CONVERSAN_FINAL", 0, -40, 150);
    TableSays(gun, "PANEL_8", "DETALLES", "PANEL_7", -180, -40, 150);
    TableSays(gun, "PANEL_9", "HAMBURGUESA", "PANEL_8", 200, -40, 250);
    TableSays(gun, "PANEL_10", "VAMOS", "PANEL_9", 0, -40);

    // Tobrec gets up, thanks the duck and hands him the balloon.
    gun.Pose("MESA_DESARROLLADORES_GSTOP_SE_VAN_SIN_TOBREC", Table, "SeVanSinTobrec", 0, "PANEL_10");
    gun.Dummy("DUMMY_3", "MESA_DESARROLLADORES_GSTOP_SE_VAN_SIN_TOBREC", 2);
    gun.Show("MUESTRA_TOBREC_CUARTO_DESARROLLADORES", Tobrec, "PANEL_10");
    gun.Show("MUESTRA_SILLA_TOBREC", "SILLA_TOBREC", "PANEL_10");
    gun.WalkTo("CAMINAR_TOBREC_TOBREC_HABLA", "mcGuiaTobrecHabla", "RIGHT", "DUMMY_3", "mcTobrec").KeepsFootprints();
    gun.Say("PANEL_11", "TOBREC_GRACIAS", "CAMINAR_TOBREC_TOBREC_HABLA", Tobrec).WiderBy(250);
    gun.Say("PANEL_12", "DE_NADA", "PANEL_11");
    gun.Face("ORIENTA_TOBREC_CUARTO_DESARROLLADORES", "LEFT", "PANEL_12", Tobrec);
    gun.PlaySync("TOBREC_CUARTO_DESARROLLADORES_GPLAY_ENTREGA_OBJETO", Tobrec, "EntregaObjeto", "PANEL_12").Holds(10);
    gun.Pose("ESTIRA_MANO_PERFIL", "CURRENT_CHARACTER", "EstiraManoPerfil_D", 10,
             "TOBREC_CUARTO_DESARROLLADORES_GPLAY_ENTREGA_OBJETO");
    gun.Gain("GANA_GLOBO_INV", Balloon, "ESTIRA_MANO_PERFIL");
    gun.Label("CAMBIA_INFO_GLOBO_INV", Balloon, "GLOBO_DESINFLADO", "ESTIRA_MANO_PERFIL");
    gun.Pose("TOBREC_CUARTO_DESARROLLADORES_GSTOP_ENTREGA_OBJETO2", Tobrec, "EntregaObjeto2", 0, "ESTIRA_MANO_PERFIL");
    gun.Face("ORIENTA_RIGHT_2", "RIGHT", "ESTIRA_MANO_PERFIL");

    // All three walk out and stay where they stop; the duck makes for the door.
    gun.WalkTo("CAMINAR_TOBREC_SALE_TOBREC", "mcGuiaSaleTobrec", "LEFT", "ORIENTA_RIGHT_2", "mcTobrec");
    gun.Pose("MESA_DESARROLLADORES_GSTOP_MESA_SOLA", Table, "MesaSola", 0, "ORIENTA_RIGHT_2");
    gun.Dummy("DUMMY_4", "MESA_DESARROLLADORES_GSTOP_MESA_SOLA", 2);
    gun.Show("MUESTRA_SILLA_SURIMEL", "SILLA_SURIMEL", "ORIENTA_RIGHT_2");
    gun.Show("MUESTRA_SILLA_PARVEX", "SILLA_PARVEX", "ORIENTA_RIGHT_2");
    gun.Show("MUESTRA_PARVEX_CUARTO_DESARROLLADORES", "PARVEX_CUARTO_DESARROLLADORES", "ORIENTA_RIGHT_2");
    gun.Show("MUESTRA_SURIMEL_CUARTO_DESARROLLADORES", "SURIMEL_CUARTO_DESARROLLADORES", "ORIENTA_RIGHT_2");
    gun.WalkTo("CAMINAR_PARVEX_SALE_PARVEX", "mcGuiaSaleParvex", "LEFT", "DUMMY_4", "mcParvex").KeepsFootprints();
    gun.WalkTo("CAMINAR_SURIMEL_SALE_SURIMEL", "mcGuiaSaleSurimel", "LEFT", "DUMMY_4", "mcSurimel").KeepsFootprints();
    gun.Dummy("DUMMY_2", "CAMINAR_SURIMEL_SALE_SURIMEL", 20);
    gun.WalkTo("CAMINAR_SALE_DRUMLIN", "mcGuiaSaleDrumlin", "RIGHT", "DUMMY_2");
    gun.Delay("DELAY_CIERRA_OFICINA", Street, "DELAY_CUARTO_FACHADA_DESARROLLADORES_CIERRA_OFICINA",
              "CAMINAR_SALE_DRUMLIN");
}

// One step of the balloon in the inventory: `used` is gone, the balloon looks `frame` and reads as the
// text of `textKey`, and `flag` is raised, then its hint step `hint`.
void Transform(Sequence& step, const std::string& used, const std::string& frameStep, const std::string& frame,
               const std::string& textKey, const std::string& flag, const std::string& hint) {
    step.Drop("PIERDE_" + used, used, "DUMMY");
    step.GraphFrame(frameStep, Balloon, frame, "DUMMY");
    step.Label("CAMBIA_INFO_GLOBO_INV", Balloon, textKey, "DUMMY");
    step.AddFlag("ADD_" + flag, flag, "DUMMY");
    step.AddFlag("ADD_" + hint, hint, "ADD_" + flag);
}

// The balloon: picked up from the floor, filled with helium, then tied with the short rope.
void DeclareBalloon(RoomKit& room, engine::Item& balloon) {
    room.CrouchPickup(balloon, Balloon, "BACK", "AgachaEspalda", "GLOBO");

    Sequence helium = room.On(balloon, "HELIO_INV");
    helium.Dummy("DUMMY", "START_INV");
    Transform(helium, "HELIO_INV", "GLOBO_INV_INFLADO", "Inflado", "GLOBO_INFLADO", "INFLO_HELIO_GLOBO",
              "HINT_COMBINA_HELIO_GLOBO_JEFF");

    // Before the helium the rope has nothing to tie, so nothing happens.
    Sequence rope = room.On(balloon, "CUERDA_CORTA_INV");
    rope.Decide("DECIDE_HAVE_INFLO_HELIO_GLOBO", {{"HAVE@INFLO_HELIO_GLOBO", "DUMMY"}, {"ELSE", NoTask}}, "START_INV");
    rope.Dummy("DUMMY", "");
    Transform(rope, "CUERDA_CORTA_INV", "GLOBO_INV_CON_CUERDA", "ConCuerda", "GLOBO_CUERDA", "GLOBO_CUERDA_LISTO",
              "HINT_COMBINA_GLOBO_PITA_JEFF");
}

// The three conversations of the arrival; nobody is offered a choice.
void BuildDialogs(RoomKit& room) {
    const std::string main = "MAIN";
    const std::string table = Table;
    const std::string drumlin = Drumlin;
    room.Dialogue(std::vector<DialogLine>{
        {.Name = "JUEGO_1", .Speaker = main, .Key = "JUEGO_1", .Next = "JUEGO_2"},
        {.Name = "JUEGO_2", .Speaker = table, .Key = "JUEGO_2", .Next = "JUEGO_3", .DeltaX = -140},
        {.Name = "JUEGO_3", .Speaker = table, .Key = "JUEGO_3", .Next = "JUEGO_4"},
        {.Name = "JUEGO_4", .Speaker = table, .Key = "JUEGO_4", .Next = "JUEGO_5", .DeltaX = 150},
        {.Name = "JUEGO_5", .Speaker = main, .Key = "JUEGO_5", .Next = "JUEGO_6", .PanelExtraWidth = 50},
        {.Name = "JUEGO_6", .Speaker = table, .Key = "JUEGO_6", .Next = "JUEGO_7"},
        {.Name = "JUEGO_7", .Speaker = table, .Key = "JUEGO_7", .Next = "JUEGO_8", .DeltaX = -140},
        {.Name = "JUEGO_8", .Speaker = table, .Key = "JUEGO_8", .Next = "JUEGO_9", .DeltaX = 170},
        {.Name = "JUEGO_9", .Speaker = main, .Key = "JUEGO_9", .EndsDialog = true},
    });
    room.Dialogue(std::vector<DialogLine>{
        {.Name = "NERVIOSOS_1", .Speaker = table, .Key = "NERVIOSOS_1", .Next = "NERVIOSOS_2", .DeltaY = -20},
        {.Name = "NERVIOSOS_2", .Speaker = drumlin, .Key = "NERVIOSOS_2", .Next = "NERVIOSOS_3"},
        {.Name = "NERVIOSOS_3", .Speaker = table, .Key = "NERVIOSOS_3", .Next = "NERVIOSOS_4", .DeltaX = -120},
        {.Name = "NERVIOSOS_4", .Speaker = table, .Key = "NERVIOSOS_4", .Next = "NERVIOSOS_5", .DeltaY = -20},
        {.Name = "NERVIOSOS_5", .Speaker = table, .Key = "NERVIOSOS_5", .Next = "NERVIOSOS_6", .DeltaX = 150},
        {.Name = "NERVIOSOS_6", .Speaker = drumlin, .Key = "NERVIOSOS_6", .Next = "NERVIOSOS_7"},
        {.Name = "NERVIOSOS_7", .Speaker = table, .Key = "NERVIOSOS_7", .Next = "NERVIOSOS_8", .DeltaY = -20},
        {.Name = "NERVIOSOS_8", .Speaker = drumlin, .Key = "NERVIOSOS_8", .Next = "NERVIOSOS_9"},
        {.Name = "NERVIOSOS_9", .Speaker = table, .Key = "NERVIOSOS_9", .Next = "NERVIOSOS_10", .DeltaX = -120},
        {.Name = "NERVIOSOS_10", .Speaker = drumlin, .Key = "NERVIOSOS_10", .Next = "NERVIOSOS_11"},
        {.Name = "NERVIOSOS_11", .Speaker = table, .Key = "NERVIOSOS_11", .Next = "NERVIOSOS_12", .DeltaX = 190,
         .PanelExtraWidth = 50},
        {.Name = "NERVIOSOS_12", .Speaker = drumlin, .Key = "NERVIOSOS_12", .Next = "NERVIOSOS_13"},
        {.Name = "NERVIOSOS_13", .Speaker = drumlin, .Key = "NERVIOSOS_13", .Next = "NERVIOSOS_14"},
        {.Name = "NERVIOSOS_14", .Speaker = drumlin, .Key = "NERVIOSOS_14", .Next = "NERVIOSOS_15"},
        {.Name = "NERVIOSOS_15", .Speaker = drumlin, .Key = "NERVIOSOS_15", .EndsDialog = true},
    });
    room.Dialogue(std::vector<DialogLine>{
        {.Name = "TRISTES_1", .Speaker = table, .Key = "TRISTES_1", .Next = "TRISTES_2"},
        {.Name = "TRISTES_2", .Speaker = table, .Key = "TRISTES_2", .Next = "TRISTES_3", .DeltaX = -120},
        {.Name = "TRISTES_3", .Speaker = table, .Key = "TRISTES_3", .Next = "TRISTES_4", .DeltaX = 150},
        {.Name = "TRISTES_4", .Speaker = main, .Key = "TRISTES_4", .Next = "TRISTES_5", .PanelExtraWidth = 50},
        {.Name = "TRISTES_5", .Speaker = main, .Key = "TRISTES_5", .Next = "TRISTES_6", .PanelExtraWidth = 50},
        {.Name = "TRISTES_6", .Speaker = table, .Key = "TRISTES_6", .EndsDialog = true},
    });
}

}  // namespace

void SF_CuartoDesarrolladoresTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, Scene, Texts());
    engine::Scene* scene = room.Begin();
    if (!scene) return;
    scene->ProximityAmount = 40;
    DeclareStart(room);
    // The arrival, three cutscenes that take turns with the street's.
    DeclareIntercomAnswer(room);
    DeclareWelcome(room);
    DeclareStreamerVisit(room);
    room.SceneItems();

    room.Character("mcVukoRobot", "VUKO_ROBOT_CUARTO_DESARROLLADORES");
    room.Character("mcDrumlin", Drumlin, false);
    room.Character("mcSurimel", "SURIMEL_CUARTO_DESARROLLADORES", false);
    room.Character("mcTobrec", "TOBREC_CUARTO_DESARROLLADORES", false);
    room.Character("mcParvex", "PARVEX_CUARTO_DESARROLLADORES", false);

    room.Decor("mcSilla1Desarrolladores", "SILLA1_DESARROLLADORES");
    room.Decor("mcSilla2Desarrolladores", "SILLA2_DESARROLLADORES");
    room.Decor("mcSilla3Desarrolladores", "SILLA3_DESARROLLADORES");
    room.Decor("mcMesaDesarrolladores", Table);

    // Tapped, the duck speaks at once from where he stands.
    engine::Item* hotspot = room.Add("mcAuxHablaDesarrolladores", Hotspot, "W", ItemLabel::Empty());
    room.OnTap(*hotspot).Say("PANEL", "AYUDAR", "START");
    DeclareIdeaGun(room, *hotspot);

    room.Decor("mcSillaParvex", "SILLA_PARVEX");
    room.Decor("mcSillaSurimel", "SILLA_SURIMEL");
    room.Decor("mcSillaTobrec", "SILLA_TOBREC");

    // Labelled from the start: a game begun further on hands it over before any pick-up names it.
    DeclareBalloon(room, *room.Labelled("mcGloboInv", Balloon, "W", "GLOBO"));
    room.Exit("mcFlechaAbajo", "CUARTO_FACHADA_DESARROLLADORES", "mcFlechaArriba.mcTarget", "FRONT", "FRONT");

    room.HideClips({"mcSurimel", "mcTobrec", "mcParvex", "mcDrumlin", "mcFlechaAbajo", "mcAuxHablaDesarrolladores",
                    "mcSillaParvex", "mcSillaSurimel", "mcSillaTobrec"});
    room.Order("RULE_SILLA3_DESARROLLADORES", {Arrow, "SILLA3_DESARROLLADORES", Table, "SILLA_PARVEX", "SILLA_SURIMEL",
                                               "SILLA_TOBREC", "SILLA2_DESARROLLADORES", "SILLA1_DESARROLLADORES"});
    BuildDialogs(room);
}

}  // namespace rooms
