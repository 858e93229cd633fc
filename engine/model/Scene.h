#pragma once

#include <string>

#include "engine/model/List1.h"
#include "engine/model/Records.h"

namespace engine {

// One room. Only the fields that sequences and tasks use so far; the scene record's own behaviour
// comes with it.
class Scene {
public:
    Scene(std::string id, ClipPtr clip, std::string ambientalSound = "", double ambientVolume = 1);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    std::string Name;  // scene id, upper case
    int Id = 0;        // 1-based place in the engine's Scenes
    ClipPtr Clip;
    std::string AmbientalSound;
    double AmbientVolume = 1;

    // Options builders set right after finding the scene.
    bool ReleaseNearBases = true;
    bool FreeTargetPointIfBlocked = true;
    bool HideHitZones = true;

    int nItems = 0;
    List1<Item*> Items;
    int nSceneTasks = 0;
    List1<Task*> SceneTasks;  // CHECK_EVENT tasks declared while this scene was current
    Item* LinkedItem = nullptr;
    Item* InventoryItem = nullptr;
    bool HasStartSequence = false;
    Friend* StartSequence = nullptr;
    Item* CurCharacterItem = nullptr;
};

}  // namespace engine
