#include <initializer_list>
#include <optional>
#include <string>

#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/SortRule.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"
#include "rooms/area_b/AreaB.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const Scene = "CUARTO_FACHADA_RUIN";
const char* const Girl = "GANADORA_CUARTO_FACHADA_RUIN";
const char* const Cat = "GATO_CUARTO_FACHADA_RUIN";

// What a game started here carries, in the order it is handed over.
const std::initializer_list<const char*> StartItems = {
    "MANO_MECANICA_INV", "CHIP_ROBOT_INV",   "SKATE_INV",     "CABLE_CONEJO_INV", "BATERIA_CONEJO_INV",
    "GATO_INV",          "GANADORA_GATO_INV", "CETRO_RAYO_INV", "GLOBO_INV",       "CUERDA_CORTA_INV",
    "PARARRAYOS_INV",    "IMAN_ELEC_INV",    "PELOTA_PLAYA_INV", "CABLE_INV",      "HELIO_INV"};

// The builder calls of this room that the kit does not cover; each names the room's texts.
class Facade {
public:
    Facade(RoomKit& room, const TextTable& texts) : room_(room), texts_(texts) {}

    // An item of this room (kind "W"); `text` "" is an empty label, nothing is no label at all.
    engine::Item* Item(const std::string& clip, const std::string& id, const std::optional<std::string>& text) {
        return room_.Add(clip, id, "W", text);
    }

    // Frame labels the room's tasks go to on a clip of the room, for the lint.
    void Labels(const std::string& clip, const std::string& by, std::initializer_list<const char*> labels) {
        for (const char* label : labels) NamedClips().push_back({Scene, clip, by, label});
    }

    // The task's value is the Spanish text; the six translations follow.
    void Translate(engine::Task& task, const std::string& key) { AddTranslations(task, texts_.At(key)); }

    // A speech panel of the current character, or of `speaker` when one is named.
    engine::Task* Panel(engine::Friend& s, const std::string& name, const std::string& key, const std::string& previous,
                        const std::string& speaker = "") {
        engine::Task* panel = Step(s, name, "PANEL", "0", texts_.At(key)[0], previous);
        Translate(*panel, key);
        if (!speaker.empty()) panel->ItemName = engine::Value(speaker);
        return panel;
    }

    // "ITEM" "INFO": the item's label becomes the text of `key` in every language.
    engine::Task* Label(engine::Friend& s, const std::string& name, const std::string& item, const std::string& key,
                        const std::string& previous) {
        engine::Task* info = Step(s, name, "ITEM", "INFO", texts_.At(key)[0], previous);
        Translate(*info, key);
        info->ItemName = engine::Value(item);
        return info;
    }

    engine::Task* Pose(engine::Friend& s, const std::string& name, const std::string& item, const std::string& label,
                       const std::string& previous, int holdFrames) {
        engine::Task* pose = Step(s, name, "ITEM", "GOTOANDSTOP", "", previous);
        pose->ItemName = engine::Value(item);
        pose->FrameLabel = engine::Value(label);
        pose->StepFrames = holdFrames;
        return pose;
    }

    engine::Task* Facing(engine::Friend& s, const std::string& name, const std::string& facing, const std::string& previous,
                         const std::string& who = "") {
        engine::Task* turn = Step(s, name, "POSITION", "", facing, previous);
        if (!who.empty()) turn->ItemName = engine::Value(who);
        return turn;
    }

    engine::Task* Inventory(engine::Friend& s, const std::string& name, const std::string& op, const std::string& item,
                            const std::string& previous) {
        engine::Task* task = Step(s, name, "INVENTORY", "ITEM", op, previous);
        task->ItemName = engine::Value(item);
        return task;
    }

    engine::Task* Visible(engine::Friend& s, const std::string& name, const std::string& item, bool shown,
                          const std::string& previous) {
        engine::Task* task = Step(s, name, "ITEM", "VISIBLE", shown ? "true" : "false", previous);
        task->ItemName = engine::Value(item);
        return task;
    }

    engine::Task* WalkTo(engine::Friend& s, const std::string& name, const std::string& guide, const std::string& facing,
                         const std::string& previous) {
        engine::Task* walk = Step(s, name, "WALK", "MOVIE", "", previous);
        walk->MovieName = guide;
        walk->Position = engine::Value(facing);
        return walk;
    }

    engine::Task* Expression(engine::Friend& s, const std::string& name, const std::string& sub, const std::string& value,
                             const std::string& previous) {
        engine::Task* face = Step(s, name, "EXPRESION", sub, value, previous);
        if (sub.empty())
            face->ItemName = engine::Value(Girl);
        else
            face->CharacterName = Girl;
        return face;
    }

    engine::Task* WalkAlias(engine::Friend& s, const std::string& name, const std::string& alias, const std::string& previous) {
        engine::Task* task = Step(s, name, "CHARACTER", "WALK_ALIAS", alias, previous);
        task->CharacterMovieName = engine::Value("mcGanadora");
        return task;
    }

    // A walk to the item's own target, a crouch held 10 frames, then into the inventory with its label.
    void Pickup(engine::Item& item, const std::string& labelKey, const std::string& facing) {
        const std::string id = item.Name;
        engine::Friend& tap = *room_.Api().AddSequence(item, "MOUSE");
        engine::Task* walk = Step(tap, "CAMINAR_" + id, "WALK", "TARGET", "", "START");
        walk->Position = engine::Value(facing);
        Pose(tap, "AGACHA_" + id, "CURRENT_CHARACTER", "AgachaPerfil", "CAMINAR_" + id, 10);
        Inventory(tap, "GANA_" + id, "ADD", id, "AGACHA_" + id);
        Label(tap, "INFO_" + id, id, labelKey, "AGACHA_" + id);
        Facing(tap, "ORIENTA_" + id, facing, "AGACHA_" + id);
    }

private:
    RoomKit& room_;
    const TextTable& texts_;
};

// One speech panel of a conversation: its text, whether the girl says it, whether a tap closes it.
struct Line {
    const char* key;
    bool girl;
    bool skippable;
};

// A chain of panels, each starting when the one before closes; returns the last one's name.
std::string Chain(Facade& f, engine::Friend& s, const std::string& prefix, std::initializer_list<Line> lines,
                  std::string previous) {
    int n = 0;
    for (const Line& line : lines) {
        const std::string name = prefix + std::to_string(++n);
        engine::Task* panel = f.Panel(s, name, line.key, previous, line.girl ? Girl : "");
        if (!line.skippable) panel->Skippable = false;
        previous = name;
    }
    return previous;
}

void DeclareDoor(Facade& f, RoomKit& room) {
    engine::Item* zone = f.Item("mcAuxAbrePuerta", "AUX_ABRE_PUERTA", std::string(""));
    engine::Friend& open = *room.Api().AddSequence(*zone, "MOUSE");
    Step(open, "INICIO", "DUMMY", "", "", "START");
    // The zone goes first, so the door opens only once.
    f.Visible(open, "OCULTA_AUX_ABRE_PUERTA", "AUX_ABRE_PUERTA", false, "INICIO");
    Step(open, "ADD_ABRIO_PUERTA_FACHADA_RUIN", "ACTION", "ADD", "ABRIO_PUERTA_FACHADA_RUIN", "INICIO");
    f.WalkTo(open, "CAMINAR_PUERTA", "mcGuiaAbrePuertaFachadaRuin", "BACK", "INICIO");
    f.Pose(open, "ESTIRA_MANO_PUERTA", "CURRENT_CHARACTER", "EstiraManoEspalda", "CAMINAR_PUERTA", 10);
    f.Facing(open, "ORIENTA_ESPALDA", "BACK", "ESTIRA_MANO_PUERTA");
    engine::Task* door = Step(open, "ABRE_PUERTA", "ITEM", "GOTOANDPLAY", "", "ESTIRA_MANO_PUERTA");
    door->ItemName = engine::Value("PUERTA_FACHADA_RUIN");
    door->FrameLabel = engine::Value("Abre");
    door->SyncMode = "SYNC";
    f.Visible(open, "MUESTRA_FLECHA_ARRIBA", "FLECHA_ARRIBA_CUARTO_FACHADA_RUIN", true, "ABRE_PUERTA");
}

void DeclareDoll(Facade& f, RoomKit& room) {
    engine::Item* doll = f.Item("mcMunecoVukoInv", "MUNECO_VUKO_INV", std::string(""));
    NamedClips().push_back({Scene, "mcMunecoVukoInv", "MUNECO_VUKO_INV", "Inventory"});
    NamedClips().push_back({Scene, "mcMunecoVukoInv.mcGraph", "MUNECO_VUKO_INV", "ConSoga"});
    f.Pickup(*doll, "MUNECO", "RIGHT");
    // Only an inventory entry: the rope is tied to the doll once it is carried, never on the ground.
    engine::Friend& tie = *room.Api().AddSequence(*doll, "SOGA_CORTA_INV");
    engine::Task* decide = Step(tie, "DECIDE_SOGA", "CONDITIONAL", "", "", "START_INV");
    decide->AddCondition("HAVE@COMBINO_MUNECO_SOGA_ARLEQUIN", "NADA");
    decide->AddCondition("ELSE", "COMBINA_SOGA");
    Step(tie, "COMBINA_SOGA", "DUMMY", "", "", "");
    Step(tie, "ADD_COMBINO_MUNECO_SOGA_ARLEQUIN", "ACTION", "ADD", "COMBINO_MUNECO_SOGA_ARLEQUIN", "COMBINA_SOGA");
    f.Inventory(tie, "PIERDE_SOGA_CORTA_INV", "DROP", "SOGA_CORTA_INV", "COMBINA_SOGA");
    engine::Task* frame = Step(tie, "MUESTRA_MUNECO_CON_SOGA", "ITEM", "GRAPH_FRAME", "ConSoga", "COMBINA_SOGA");
    frame->ItemName = engine::Value("MUNECO_VUKO_INV");
    f.Label(tie, "INFO_MUNECO_CON_SOGA", "MUNECO_VUKO_INV", "MUNECO_SOGA", "COMBINA_SOGA");
    Step(tie, "ADD_HINT_COMBINA_MUNECO_SOGA_BREA", "ACTION", "ADD", "HINT_COMBINA_MUNECO_SOGA_BREA",
          "INFO_MUNECO_CON_SOGA");
}

void DeclareExit(Facade& f, RoomKit& room) {
    engine::Item* arrow = f.Item("mcFlechaArriba", "FLECHA_ARRIBA_CUARTO_FACHADA_RUIN", std::string(""));
    NamedClips().push_back({"CUARTO_LOBBY_RUIN", "mcFlechaIzquierda.mcTarget", "FLECHA_ARRIBA_CUARTO_FACHADA_RUIN"});
    engine::Friend& tap = *room.Api().AddSequence(*arrow, "MOUSE");
    engine::Task* walk = Step(tap, "CAMINAR_FLECHA_ARRIBA", "WALK", "TARGET", "", "START");
    walk->Position = engine::Value("BACK");
    ChangeScene(tap, "A_CUARTO_LOBBY_RUIN", "CUARTO_LOBBY_RUIN", "mcFlechaIzquierda.mcTarget", "RIGHT",
                "CAMINAR_FLECHA_ARRIBA");
    // By now the lobby is the current scene, so this is the lobby's walk block.
    ShowWalkBlock(tap, "MUESTRA_BLOCK_WALK", "A_CUARTO_LOBBY_RUIN");
}

void DeclareGirlTap(Facade& f, RoomKit& room, engine::Item& girl) {
    engine::Friend& tap = *room.Api().AddSequence(girl, "MOUSE");
    engine::Task* decide = Step(tap, "DECIDE_HABLA", "CONDITIONAL", "", "", "START");
    decide->AddCondition("HAVE@CONTO_PERDIO_GATO", "RECUERDA_GATO");
    decide->AddCondition("ELSE", "CAMINAR_GANADORA");
    f.Panel(tap, "RECUERDA_GATO", "RECUERDA", "");
    f.WalkTo(tap, "CAMINAR_GANADORA", "mcGuiaHablaConganadora", "LEFT", "");
    f.Expression(tap, "TRISTE_GANADORA", "LOCK", "Triste", "CAMINAR_GANADORA");
    const std::string last = Chain(f, tap, "HABLA_",
                                   {{"HABLA_1", false, true},
                                    {"HABLA_2", true, true},
                                    {"HABLA_3", false, true},
                                    {"HABLA_4", true, true},
                                    {"HABLA_5", false, true},
                                    {"HABLA_6", true, false},
                                    {"HABLA_7", false, true},
                                    {"HABLA_8", true, true},
                                    {"HABLA_9", false, true},
                                    {"HABLA_10", true, true},
                                    {"HABLA_11", false, true},
                                    {"HABLA_12", false, true},
                                    {"HABLA_13", true, true},
                                    {"HABLA_14", false, true},
                                    {"HABLA_15", true, true}},
                                   "CAMINAR_GANADORA");
    Step(tap, "ADD_CONTO_PERDIO_GATO", "ACTION", "ADD", "CONTO_PERDIO_GATO", last);
    Step(tap, "ADD_HINT_HABLA_GANADORA_RUIN", "ACTION", "ADD", "HINT_HABLA_GANADORA_RUIN", "ADD_CONTO_PERDIO_GATO");
}

void DeclareCatHandOver(Facade& f, RoomKit& room, engine::Item& girl) {
    engine::Friend& give = *room.Api().AddSequence(girl, "GATO_INV");
    engine::Task* decide = Step(give, "DECIDE_GATO", "CONDITIONAL", "", "", "START");
    decide->AddCondition("HAVE@CONTO_PERDIO_GATO", "CAMINAR_ENTREGA");
    decide->AddCondition("ELSE", "POR_QUE_GATO");
    f.Panel(give, "POR_QUE_GATO", "POR_QUE", "");
    engine::Task* walk = f.WalkTo(give, "CAMINAR_ENTREGA", "mcGuiaHablaConganadora", "LEFT", "");
    walk->CharacterMovieName = engine::Value("mcVukoFennic");
    f.Inventory(give, "PIERDE_GATO_INV", "DROP", "GATO_INV", "CAMINAR_ENTREGA");
    f.Pose(give, "AGACHA_ENTREGA", "CURRENT_CHARACTER", "AgachaPerfil", "CAMINAR_ENTREGA", 10);
    f.Visible(give, "MUESTRA_GATO", Cat, true, "AGACHA_ENTREGA");
    f.Panel(give, "ENTREGA_1", "ENTREGA_1", "AGACHA_ENTREGA");
    f.Facing(give, "ORIENTA_IZQUIERDA_ENTREGA", "LEFT", "AGACHA_ENTREGA");
    // The unlock comes before the new face, so "Feliz" is what shows.
    f.Expression(give, "DESBLOQUEA_GANADORA", "UNLOCK", "", "AGACHA_ENTREGA");
    f.Expression(give, "FELIZ_GANADORA", "", "Feliz", "AGACHA_ENTREGA");
    f.Panel(give, "ENTREGA_2", "ENTREGA_2", "ENTREGA_1", Girl);
    f.Pose(give, "ESTIRA_BRAZOS_GANADORA", Girl, "EstiraBrazos", "ENTREGA_2", 10);
    engine::Task* take = Step(give, "RECIBE_GATO", "ITEM", "GOTOANDPLAY", "", "ESTIRA_BRAZOS_GANADORA");
    take->ItemName = engine::Value(Girl);
    take->FrameLabel = engine::Value("RecibeGato");
    take->SyncMode = "SYNC";
    f.Visible(give, "OCULTA_GATO", Cat, false, "ESTIRA_BRAZOS_GANADORA");
    f.WalkAlias(give, "ALIAS_GATO", "Gato", "RECIBE_GATO");
    f.Facing(give, "ORIENTA_GANADORA_DERECHA", "RIGHT", "RECIBE_GATO", Girl);
    f.Expression(give, "NORMAL_GANADORA", "LOCK", "Normal", "RECIBE_GATO");
    f.Panel(give, "ENTREGA_3", "ENTREGA_3", "RECIBE_GATO");
    const std::string last =
        Chain(f, give, "AGRADECE_", {{"ENTREGA_4", true, true}, {"ENTREGA_5", false, true}, {"ENTREGA_6", true, true}},
              "ENTREGA_3");
    f.Pose(give, "ESTIRA_MANO_ENTREGA", "CURRENT_CHARACTER", "EstiraManoPerfil", last, 10);
    f.Visible(give, "OCULTA_GANADORA", Girl, false, "ESTIRA_MANO_ENTREGA");
    f.Inventory(give, "GANA_GANADORA_GATO_INV", "ADD", "GANADORA_GATO_INV", "ESTIRA_MANO_ENTREGA");
    f.Label(give, "INFO_GANADORA_GATO_INV", "GANADORA_GATO_INV", "GANADORA_GATO", "ESTIRA_MANO_ENTREGA");
    f.Facing(give, "ORIENTA_IZQUIERDA_FINAL", "LEFT", "ESTIRA_MANO_ENTREGA");
    f.WalkAlias(give, "SIN_ALIAS", "", "ORIENTA_IZQUIERDA_FINAL");
    f.Facing(give, "ORIENTA_GANADORA_FINAL", "RIGHT", "ORIENTA_IZQUIERDA_FINAL", Girl);
    Step(give, "ADD_HINT_ENTREGA_GATO_GANADORA_RUIN", "ACTION", "ADD", "HINT_ENTREGA_GATO_GANADORA_RUIN",
          "ORIENTA_IZQUIERDA_FINAL");
}

}  // namespace

void SF_CuartoFachadaRuinTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, Scene, Texts());
    if (!room.Begin()) return;
    Facade f(room, Texts());
    engine::Friend* start = room.StartGame();
    for (const char* id : StartItems) f.Inventory(*start, std::string("GANA_") + id, "ADD", id, "INICIO");
    room.DelayItem();
    room.SceneItems();
    room.Character("mcVukoFennic", "VUKO_FENNIC_CUARTO_FACHADA_RUIN");
    f.Labels("mcVukoFennic", "VUKO_FENNIC_CUARTO_FACHADA_RUIN", {"AgachaPerfil", "EstiraManoEspalda", "EstiraManoPerfil"});

    f.Item("mcPuertaFachadaRuin", "PUERTA_FACHADA_RUIN", std::string(""))->RemoveMouseEvents(true);
    NamedClips().push_back({Scene, "mcPuertaFachadaRuin.mcGraph", "PUERTA_FACHADA_RUIN", "Abre"});
    f.Item("mcGrifo", "GRIFO", std::string(""))->RemoveMouseEvents(true);
    DeclareDoor(f, room);
    engine::Item* wrench = f.Item("mcLlaveHerramientaInv", "LLAVE_HERRAMIENTA_INV", std::string(""));
    NamedClips().push_back({Scene, "mcLlaveHerramientaInv", "LLAVE_HERRAMIENTA_INV", "Inventory"});
    f.Pickup(*wrench, "LLAVE", "LEFT");
    engine::Item* girl = f.Item("mcGanadora", Girl, std::nullopt);
    f.Labels("mcGanadora", Girl, {"EstiraBrazos", "RecibeGato", "Stand_Lateral@Gato", "Walk_Front@Gato"});
    f.Labels("mcGanadora.mcCabeza", Girl, {"Triste", "Feliz", "Normal"});
    DeclareGirlTap(f, room, *girl);
    DeclareCatHandOver(f, room, *girl);
    engine::Item* cat = f.Item("mcGato", Cat, std::nullopt);
    room.Api().AddSequence(*cat, "MOUSE");
    DeclareDoll(f, room);
    DeclareExit(f, room);

    // Shown only once the door is open, and while the cat passes from the hero to the girl.
    for (const char* hidden : {"mcFlechaArriba", "mcGato"})
        if (engine::ClipPtr clip = room.Api().CurrentScene()->FindClip(hidden)) clip->setVisible(false);

    // Front-most first, by the height of each front line; the arrow has none and stays over them all.
    engine::SortRule* rule = room.Api().CurrentScene()->AddSortRule("RULE_GRIFO");
    for (const char* id : {"FLECHA_ARRIBA_CUARTO_FACHADA_RUIN", "MUNECO_VUKO_INV", "LLAVE_HERRAMIENTA_INV", "GRIFO",
                           "PUERTA_FACHADA_RUIN"})
        rule->AddItem(id);
}

}  // namespace rooms
