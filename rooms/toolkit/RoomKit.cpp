#include "rooms/toolkit/RoomKit.h"

#include <cctype>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"

namespace rooms {

std::string RoomName(const std::string& sceneId) { return engine::Engine::ToCamelCase(sceneId); }

std::vector<NamedClip>& NamedClips() {
    static std::vector<NamedClip> named;
    return named;
}

engine::Task* Step(engine::Friend& sequence, const std::string& name, const std::string& type,
                   const std::string& subtype, const std::string& value, const std::string& previous) {
    return sequence.AddAction(name, type, subtype, engine::Value(value), previous);
}

engine::Task* ChangeScene(engine::Friend& sequence, const std::string& name, const std::string& destination,
                          const std::string& arrival, const std::string& arrivalFacing, const std::string& previous) {
    engine::Task* change = Step(sequence, name, "SCENE", "CHANGE", destination, previous);
    change->SceneName = engine::Value(destination);
    change->MovieName = arrival;
    change->Position = engine::Value(arrivalFacing);
    change->UseSceneFade = false;
    return change;
}

engine::Task* ShowWalkBlock(engine::Friend& sequence, const std::string& name, const std::string& previous) {
    engine::Task* show = Step(sequence, name, "MOVIE", "VISIBLE", "true", previous);
    show->MovieName = "mcBlockWalk";
    return show;
}

RoomKit::RoomKit(engine::Builder& builder, std::string sceneId, const TextTable& texts)
    : builder_(builder), sceneId_(std::move(sceneId)), name_(RoomName(sceneId_)), texts_(texts) {}

engine::Item* RoomKit::Add(const std::string& clip, const std::string& id, const std::string& kind,
                           const std::optional<std::string>& text) {
    if (!clip.empty()) NamedClips().push_back({sceneId_, clip, id});
    return builder_.AddItem(clip, id, kind, text);
}

engine::Scene* RoomKit::Begin() {
    engine::Scene* scene = builder_.UseScene(sceneId_);
    if (!scene) return nullptr;
    scene->ReleaseNearBases = true;
    scene->FreeTargetPointIfBlocked = false;
    scene->CharacterSwitchEnabled = true;
    return scene;
}

engine::Friend* RoomKit::StartGame() {
    engine::Item* item = Add("", "STARTGAME", "S");
    engine::Friend* start = builder_.AddSequence(*item, "STARTGAME");
    Step(*start, "INICIO", "DUMMY", "", "", "START");
    Step(*start, "MUESTRA_BOTON_PISTA", "HINT_BUTTON", "SHOW", "", "INICIO");
    return start;
}

engine::Item* RoomKit::DelayItem() {
    const std::string id = "DELAY_" + sceneId_;
    engine::Item* item = Add("", id, "D");
    builder_.AddSequence(*item, id + "_INTRO");
    return item;
}

void RoomKit::SceneItems(bool terrain) {
    Add("", "Inventory" + name_, "I");
    Add("", "Mouse" + name_, "M");
    if (!terrain) return;
    engine::Item* floor = Add("mcWalkRange", "Terreno" + name_, "T");
    engine::Friend* walk = builder_.AddSequence(*floor, "Mouse" + name_);
    Step(*walk, "CAMINAR_PUNTO", "WALK", "MOUSE", "", "START");
}

engine::Item* RoomKit::Character(const std::string& clip, const std::string& id) {
    engine::Item* item = Add(clip, id, "W");
    builder_.AddSequence(*item, "MOUSE");
    return item;
}

engine::Item* RoomKit::Exit(const std::string& clip, const std::string& destination, const std::string& arrival,
                            const std::string& facing, const std::string& arrivalFacing) {
    // "mcFlechaDerecha" in "CUARTO_LAGUNA" is "FLECHA_DERECHA_CUARTO_LAGUNA".
    std::string word = clip.substr(std::string("mcFlecha").size());
    std::string id = "FLECHA";
    for (char c : word) {
        if (std::isupper(static_cast<unsigned char>(c))) id += '_';
        id += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    id += "_" + sceneId_;
    engine::Item* arrow = Add(clip, id, "W");
    engine::Friend* tap = builder_.AddSequence(*arrow, "MOUSE");
    engine::Task* walk = Step(*tap, "CAMINAR_" + id, "WALK", "ITEM", "", "START");
    walk->ItemName = engine::Value(id);
    walk->Position = engine::Value(facing);
    ChangeScene(*tap, "A_" + destination, destination, arrival, arrivalFacing, "CAMINAR_" + id);
    NamedClips().push_back({destination, arrival, id});
    return arrow;
}

engine::Friend* RoomKit::CrouchPickup(engine::Item& item, const std::string& gained, const std::string& facing,
                                      const std::string& pose, const std::string& textKey) {
    const std::string& id = item.Name;
    if (item.mc) NamedClips().push_back({sceneId_, item.mc->name() + ".mcTarget", id});
    engine::Friend* tap = builder_.AddSequence(item, "MOUSE");
    engine::Task* walk = Step(*tap, "CAMINAR_" + id, "WALK", "TARGET", "", "START");
    walk->Position = engine::Value(facing);
    const std::string crouched = "AGACHA_" + id;
    engine::Task* crouch = Step(*tap, crouched, "ITEM", "GOTOANDSTOP", "", "CAMINAR_" + id);
    crouch->ItemName = engine::Value("CURRENT_CHARACTER");
    crouch->FrameLabel = engine::Value(pose);
    crouch->SyncMode = "ASYNC";
    crouch->StepFrames = 10;
    engine::Task* gain = Step(*tap, "GANA_" + gained, "INVENTORY", "ITEM", "ADD", crouched);
    gain->ItemName = engine::Value(gained);
    const Text& text = texts_.At(textKey);
    engine::Task* info = Step(*tap, "CAMBIA_INFO_" + gained, "ITEM", "INFO", text[0], crouched);
    info->ItemName = engine::Value(gained);
    AddTranslations(*info, text);
    Step(*tap, "ORIENTA_" + facing, "POSITION", "", facing, crouched);
    return tap;
}

engine::Item* RoomKit::Decor(const std::string& clip, const std::string& id) {
    engine::Item* item = Add(clip, id, "W", std::string(""));
    if (item) item->RemoveMouseEvents(false);
    return item;
}

engine::Item* RoomKit::Prop(const std::string& clip, const std::string& id, const std::vector<std::string>& labels) {
    for (const std::string& label : labels) NamedClips().push_back({sceneId_, clip, id, label});
    return Add(clip, id, "W");
}

engine::Item* RoomKit::Labelled(const std::string& clip, const std::string& id, const std::string& kind,
                                const std::string& textKey) {
    const Text& text = texts_.At(textKey);
    engine::Item* item = Add(clip, id, kind, text[0]);
    AddTranslations(*item, text);
    return item;
}

engine::Item* RoomKit::Pickup(const std::string& clip, const std::string& id, const std::string& textKey) {
    engine::Item* item = Labelled(clip, id, "W", textKey);
    NamedClips().push_back({sceneId_, clip, id, "Inventory"});
    engine::Friend* tap = builder_.AddSequence(*item, "MOUSE");
    engine::Task* walk = Step(*tap, "CAMINAR_" + id, "WALK", "ITEM", "", "START");
    walk->ItemName = engine::Value(id);
    engine::Task* gain = Step(*tap, "GANA_" + id, "INVENTORY", "ITEM", "ADD", "CAMINAR_" + id);
    gain->ItemName = engine::Value(id);
    return item;
}

}  // namespace rooms
