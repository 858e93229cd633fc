#include "engine/model/SceneGroup.h"

#include <memory>

#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "platform/display/Clip.h"

namespace engine {

SceneGroup::SceneGroup(Engine& engine, std::string name) : Name(std::move(name)), engine_(&engine) {}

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

void SceneGroup::ClearIntroDelay(const std::string& scene) {
    for (int n = 1; n <= nScenes; ++n)
        if (Scenes[n] == scene) CallDelayIntros.Put(n, Value(false));
}

void SceneGroup::SetCurrentScene(const std::string& scene) {
    PreviousScene = CurrentScene;
    CurrentScene = scene;
    engine_->LastSceneGroupUsed = Name;
}

void SceneGroup::AssignScenesToGroup() {
    for (int n = 1; n <= nScenes; ++n)
        if (engine::Scene* scene = engine_->FindScene(Scenes[n])) scene->GroupName = Name;
}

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

void AssignAllSceneGroups(Engine& engine) {
    for (int n = 1; n <= engine.nSceneGroups; ++n) engine.SceneGroups[n]->AssignScenesToGroup();
}

void DeclareSceneGroups(Engine& engine) {
    struct Area {
        const char* group;
        const char* character;
        std::vector<const char*> scenes;
    };
    static const Area areas[] = {
        {"ARANA", "mcVukoRobot", {"CUARTO_ARANA"}},
        {"TOILET", "mcVukoRobot",
         {"CUARTO_FACHADA_ABUELA", "CUARTO_CALLE_BURGUER", "CUARTO_SALA_ABUELA", "CUARTO_PASADIZO_ABUELA",
          "CUARTO_BANO_ABUELA", "CUARTO_POZO_AGUA"}},
        {"MONJE", "mcVukoRobot", {"CUARTO_MONJE"}},
        {"OSO", "mcVukoFennic", {"CUARTO_CLARO", "CUARTO_OSO", "CUARTO_CAZADORES"}},
        {"MUTANTE", "mcVukoFennic", {"CUARTO_MUTANTE"}},
        {"RUIN", "mcVukoFennic",
         {"CUARTO_FACHADA_RUIN", "CUARTO_LOBBY_RUIN", "CUARTO_JUEGO_NINOS", "CUARTO_ROBOT",
          "CUARTO_ESPALDA_PAYASO_ROBOT", "CUARTO_CONEJO"}},
        {"BREA", "mcVukoRobot",
         {"CUARTO_FACHADA_HOTEL", "CUARTO_HALL_HOTEL", "CUARTO_MUEBLES_HOTEL", "CUARTO_COMEDOR_HOTEL",
          "CUARTO_PASADIZO_HOTEL", "CUARTO_BAR_HOTEL", "CUARTO_BILLAR_HOTEL", "CUARTO_TRAMPA_HOTEL",
          "CUARTO_CORRE_HOTEL", "CUARTO_ARLEQUIN"}},
        {"CERDO", "mcVukoFennic",
         {"CUARTO_BORDE_ISLAS", "CUARTO_ISLA_IZQUIERDA", "CUARTO_PAJAROS", "CUARTO_FACHADA_REY_CERDO",
          "CUARTO_SALTOS", "CUARTO_REY_CERDO"}},
        {"SLENDERMAN", "mcVukoRobot", {"CUARTO_SLENDERMAN"}},
        {"GORILA", "mcVukoFennic",
         {"CUARTO_FACHADA_GORILA", "CUARTO_GORILA", "CUARTO_TRAMPA_GORILA", "CUARTO_HOMBRE_NEGOCIOS"}},
        {"DESARROLLADORES", "mcVukoRobot", {"CUARTO_FACHADA_DESARROLLADORES", "CUARTO_DESARROLLADORES"}},
        {"JEFF", "mcVukoFennic", {"CUARTO_PREVIO_JEFT", "CUARTO_JEFF", "CUARTO_POSTERIOR_JEFF"}},
    };
    for (const Area& area : areas)
        for (const char* scene : area.scenes)
            // The only member whose first arrival runs a delayed intro.
            AddSceneToGroup(engine, area.group, scene, area.character, std::string(scene) == "CUARTO_SLENDERMAN");
}

}  // namespace engine
