#pragma once

#include <string>

#include "engine/model/FieldTable.h"
#include "engine/model/List1.h"
#include "engine/model/Records.h"
#include "engine/model/Value.h"

namespace engine {

// A family of scenes forming one area of the world, visited by one character. Remembers the
// member entered last, so travel by the map returns to where the player left the area.
class SceneGroup {
public:
    SceneGroup(Engine& engine, std::string name);
    SceneGroup(const SceneGroup&) = delete;
    SceneGroup& operator=(const SceneGroup&) = delete;

    std::string Name;
    int Id = 0;  // 1-based place in the engine's SceneGroups
    int nScenes = 0;
    List1<std::string> Scenes;      // member scene ids, 1-based
    List1<std::string> GroupItems;  // per member: the clip name of the visiting character
    List1<Value> CallDelayIntros;   // per member: true while its delayed intro has still to run
    Value CurrentScene;
    Value PreviousScene;

    // Appends a member; the first one becomes current.
    void CreateScene(const std::string& scene, const std::string& characterClip, bool intro = false);
    bool ContainsScene(const std::string& scene) const;
    bool IntroDelayOf(const std::string& scene) const;
    bool IsIntroDelayed() const { return IntroDelayOf(CurrentScene.ToText()); }
    void ClearIntroDelay(const std::string& scene);
    void SetCurrentScene(const std::string& scene);
    const Value& GetCurrentScene() const { return CurrentScene; }
    // Gives every member scene that exists this group's name as its GroupName.
    void AssignScenesToGroup();

    static const FieldTable<SceneGroup>& SavedFields();

private:
    Engine* engine_;
};

// ---- The engine's groups (kept in Engine::SceneGroups)

// Creates the group on first use, then adds the member.
SceneGroup* AddSceneToGroup(Engine& engine, const std::string& group, const std::string& scene,
                            const std::string& characterClip, bool intro = false);
SceneGroup* FindSceneGroup(const Engine& engine, const std::string& name);
// The group's current member, unset when there is no such group.
Value FindGroupCurrentScene(const Engine& engine, const std::string& name);
// The first group with a member of that scene for that character clip.
SceneGroup* FindGroupOfCharacterScene(const Engine& engine, const std::string& characterClip, const std::string& scene);
// Judged from the engine's current scene: without a current character only the group used last
// is asked; otherwise the first group listing the scene for the current character's clip.
SceneGroup* FindGroupOfScene(const Engine& engine, const std::string& scene);
void AssignAllSceneGroups(Engine& engine);
// The areas of the game's tables (Engine::Tables), declared at start-up in table order.
void DeclareSceneGroups(Engine& engine);

}  // namespace engine
