#pragma once

#include <optional>
#include <string>

#include "engine/model/FieldTable.h"
#include "engine/model/List1.h"
#include "engine/model/Records.h"
#include "engine/model/Value.h"
#include "platform/display/Geometry.h"

namespace engine {

// One room: its clip (one frame), the items declared in it, its current playable character, its
// music and its view state. Walk grid and depth order data come with the walk grid.
class Scene {
public:
    Scene(Engine& engine, std::string id, ClipPtr clip, std::string ambientalSound = "", double ambientVolume = 1);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& Host() const { return *engine_; }

    // ---- Identity and clip
    std::string Name;  // scene id, upper case
    int Id = 0;        // 1-based place in the engine's Scenes
    ClipPtr Clip;
    Value GroupName;
    std::string AmbientalSound;
    double AmbientVolume = 1;
    std::string AnimatedClipName = "";

    // ---- Options builders set right after finding the scene
    bool ReleaseNearBases = true;
    bool FreeTargetPointIfBlocked = true;
    bool CharacterSwitchEnabled = false;
    double ProximityAmount = 15;
    bool SlowWalk = false;
    bool HideHitZones = true;
    bool AutoSort = true;
    bool RunClipInit = true;
    bool ReadyOnStart = true;
    bool ProximityOnStart = true;
    bool EntryCheckEnabled = true;

    // ---- Item lists (1-based)
    int nItems = 0;
    List1<Item*> Items;
    int nGroupItems = 0;
    List1<Item*> GroupItems;  // items whose clip had an mcBlock child: the characters
    int nGraphItems = 0;
    List1<Item*> GraphItems;
    int nConditionalItems = 0;
    List1<Item*> ConditionalItems;
    int nSceneTasks = 0;
    List1<Task*> SceneTasks;  // CHECK_EVENT tasks declared while this scene was current
    Item* LinkedItem = nullptr;
    Item* InventoryItem = nullptr;
    bool HasStartSequence = false;
    Friend* StartSequence = nullptr;

    // ---- Characters
    Value CurCharacter;
    Item* CurCharacterItem = nullptr;
    ClipPtr Personaje;
    int nVisibleChars = 0;
    Value PrevCharacter;

    // ---- View state and proximity
    double InitialX = 0, InitialY = 0, InitialScaleX = 1, InitialScaleY = 1, InitialWidth = 0, InitialHeight = 0;
    double CurrentX = 0, CurrentY = 0, CurrentXScale = 1, CurrentYScale = 1;
    bool InZoom = false;
    int NewVersionSube = 0;
    bool MaxDepth = false;
    bool TunedSorted = false;
    bool HasProximityLines = false;
    ClipPtr ProximityLineFront;
    ClipPtr ProximityLineBottom;

    // ---- Walk grid fields that the scene record saves or sets at construction
    std::optional<platform::Rect> WalkRange;  // mcWalkRange's bounds in the scene clip's space
    bool Mapped = false;
    Value mcBlockWalk;
    int nCols = 0;
    int nRows = 0;

    // True when the depth sort orders the scene's characters and props together.
    bool UsesMultiCharacterSort() const { return CharacterSwitchEnabled && nVisibleChars > 1; }

    // ---- Items
    void AddItem(Item* item);
    bool IsItemDeclared(const ClipPtr& clip, const std::string& id, bool byIdOnly = false) const;
    Item* FindItem(const std::string& id) const;
    Item* FindItemByClipName(const std::string& name) const;
    // The named clip at that path inside the scene clip, or null.
    ClipPtr FindClip(const std::string& path) const;
    void AddUniqueItem(Item* item);
    void CollectGraphItems();
    // -2 as soon as a graph item has no mcGraph; 0 otherwise.
    int UpdateGraphRects();

    // ---- Characters
    void SelectCharacter(const std::string& id, bool keepPosition, bool refreshTerrain = true,
                         bool skipRestrictions = false);
    void ReleaseCharacter();
    void ApplyCharacterRestrictions();
    void StandCharacter(const Value& direction, Item* item = nullptr, bool force = false,
                        const std::string& prefix = "Stand", Task* task = nullptr);
    void PlaceCharacter(const std::string& id, const std::string& expression, const std::string& facing,
                        const ClipPtr& marker, const std::string& mirror);

    // ---- Showing and music
    void StartScene(bool playAmbient);
    void PlaySceneMusic(const std::string& name = "", bool keep = false, bool force = false);
    void StopSceneMusic();
    void SetAmbientName(const std::string& name) { AmbientalSound = name; }
    void SetAmbientSound(const std::string& name) { SetAmbientName(name); }
    void StartAmbientSound(const std::string& name = "", bool keep = false, bool force = false) {
        PlaySceneMusic(name, keep, force);
    }
    void StopAmbientSound() { StopSceneMusic(); }
    void SaveViewState();
    void RestoreViewState();

    // ---- Triggers, voices, clip input
    void ReevaluateTriggers(const std::string& source, Item* item = nullptr);
    void ProcessVoices();
    void DisableClipMouse();
    void EnablePreservedClips();

    // ---- Test aids
    int CheckDuplicateShapes() const;
    void ToggleAuxGraphs();
    void ToggleHitCharZones();

    // ---- Depth order and walk blockers, built with the walk grid
    SortRule* FindSortRule(const std::string& name) const;
    SortRule* AddSortRule(const std::string& name);
    void ProcessSortRule(const std::string& name);
    void LowerWalkRange();
    void HideWalkBlockers();

    static const FieldTable<Scene>& SavedFields();

private:
    Engine* engine_;
};

}  // namespace engine
