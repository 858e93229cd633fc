/*
 * Keeps the areas of the world as groups of scenes and answers which group a scene belongs to.
 * DeclareSceneGroups feeds the table rows to AddSceneToGroup, which creates a group when its name
 * is new and appends the member to it. AssignAllSceneGroups then writes group names into the
 * scenes, so it has to run once both the members and the scenes exist. SetCurrentScene also
 * records the group in the engine's LastSceneGroupUsed, which FindGroupOfScene relies on when
 * there is no current character.
 */
#include "engine/model/SceneGroup.h"

#include <memory>

#include "engine/model/Engine.h"
#include "engine/model/GameTables.h"
#include "engine/model/Scene.h"
#include "platform/display/Clip.h"

namespace engine {

SceneGroup::SceneGroup(Engine& engine, std::string name) : Name(std::move(name)), engine_(&engine) {}

// The three lists are parallel and must grow together, since lookups use one index for all of
// them. The first member is made current directly, so PreviousScene and LastSceneGroupUsed stay
// untouched.
void SceneGroup::CreateScene(const std::string& scene, const std::string& characterClip, bool intro) {
    ++nScenes;
    Scenes.Put(nScenes, scene);
    GroupItems.Put(nScenes, characterClip);
    CallDelayIntros.Put(nScenes, Value(intro));
    if (nScenes == 1) CurrentScene = scene;
}

bool SceneGroup::ContainsScene(const std::string& scene) const {
    for (int n = 1; n <= nScenes; ++n)
        if (Scenes[n] == scene) return true;
    return false;
}

bool SceneGroup::IntroDelayOf(const std::string& scene) const {
    for (int n = 1; n <= nScenes; ++n)
        if (Scenes[n] == scene) return CallDelayIntros.Get(n).ToBool();
    return false;
}

// Clears every entry with this name, while IntroDelayOf reads just the first; an unknown scene
// changes nothing.
void SceneGroup::ClearIntroDelay(const std::string& scene) {
    for (int n = 1; n <= nScenes; ++n)
        if (Scenes[n] == scene) CallDelayIntros.Put(n, Value(false));
}

// The old value has to be saved before it is overwritten. Membership is not checked, and entering
// the same scene twice leaves both fields equal.
void SceneGroup::SetCurrentScene(const std::string& scene) {
    PreviousScene = CurrentScene;
    CurrentScene = scene;
    engine_->LastSceneGroupUsed = Name;
}

void SceneGroup::AssignScenesToGroup() {
    for (int n = 1; n <= nScenes; ++n)
        if (engine::Scene* scene = engine_->FindScene(Scenes[n])) scene->GroupName = Name;
}

// Built once, on the first call. CallDelayIntros is held by member position and carries no scene
// names, so its flags fit only while members are declared in the same order.
const FieldTable<SceneGroup>& SceneGroup::SavedFields() {
    static const FieldTable<SceneGroup> table = [] {
        FieldTable<SceneGroup> t;
        using G = SceneGroup;
        t.Add("CurrentScene", &G::CurrentScene).Add("PreviousScene", &G::PreviousScene).Add("CallDelayIntros", &G::CallDelayIntros);
        return t;
    }();
    return table;
}

SceneGroup* AddSceneToGroup(Engine& engine, const std::string& group, const std::string& scene,
                            const std::string& characterClip, bool intro) {
    SceneGroup* found = FindSceneGroup(engine, group);
    if (!found) {
        found = engine.KeepRecord(std::make_unique<SceneGroup>(engine, group));
        engine.SceneGroups.Put(++engine.nSceneGroups, found);
        engine.SceneGroupIdList += group + "|";
        found->Id = engine.nSceneGroups;
    }
    found->CreateScene(scene, characterClip, intro);
    return found;
}

SceneGroup* FindSceneGroup(const Engine& engine, const std::string& name) {
    for (int n = 1; n <= engine.nSceneGroups; ++n)
        if (engine.SceneGroups[n]->Name == name) return engine.SceneGroups[n];
    return nullptr;
}

Value FindGroupCurrentScene(const Engine& engine, const std::string& name) {
    SceneGroup* group = FindSceneGroup(engine, name);
    return group ? group->CurrentScene : Value();
}

// Scene and character must match in the same member entry, so one scene can be listed in different
// groups for different characters.
SceneGroup* FindGroupOfCharacterScene(const Engine& engine, const std::string& characterClip, const std::string& scene) {
    for (int n = 1; n <= engine.nSceneGroups; ++n) {
        SceneGroup* group = engine.SceneGroups[n];
        for (int m = 1; m <= group->nScenes; ++m)
            if (group->Scenes[m] == scene && group->GroupItems[m] == characterClip) return group;
    }
    return nullptr;
}

SceneGroup* FindGroupOfScene(const Engine& engine, const std::string& scene) {
    const Scene* current = engine.curScene;
    if (!current || !current->Personaje) {
        if (engine.LastSceneGroupUsed.empty()) return nullptr;
        SceneGroup* last = FindSceneGroup(engine, engine.LastSceneGroupUsed);
        return last && last->ContainsScene(scene) ? last : nullptr;
    }
    return FindGroupOfCharacterScene(engine, current->Personaje->name(), scene);
}

// Groups are handled in list order, so a scene listed in two groups ends up with the name of the
// later one.
void AssignAllSceneGroups(Engine& engine) {
    for (int n = 1; n <= engine.nSceneGroups; ++n) engine.SceneGroups[n]->AssignScenesToGroup();
}

// A member's intro flag is true when its scene id equals the row's DelayedIntro; the std::string
// makes this a comparison of text, not of pointers. A second call would append all the members
// again.
void DeclareSceneGroups(Engine& engine) {
    for (const SceneGroupRow& area : engine.Tables().SceneGroups)
        for (const char* scene : area.Scenes)
            AddSceneToGroup(engine, area.Group, scene, area.Character, std::string(scene) == area.DelayedIntro);
}

}  // namespace engine
