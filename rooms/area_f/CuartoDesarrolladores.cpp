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

    // Before the helium the rope has nothing to tie: "XXX" names no task, so nothing happens.
    Sequence rope = room.On(balloon, "CUERDA_CORTA_INV");
    rope.Decide("DECIDE_HAVE_INFLO_HELIO_GLOBO", {{"HAVE@INFLO_HELIO_GLOBO", "DUMMY"}, {"ELSE", "XXX"}}, "START_INV");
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
    // The arrival scenes the street queues; the office's cutscenes fill them.
    room.DelayItem();
    room.DelaySequence("_CONVERSA");
    room.DelaySequence("_CONVERSA_DRUMLIN");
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
    engine::Item* hotspot = room.Add("mcAuxHablaDesarrolladores", Hotspot, "W", std::string(""));
    room.OnTap(*hotspot).Say("PANEL", "AYUDAR", "START");
    room.On(*hotspot, "PISTOLA_IDEAS_INV");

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
