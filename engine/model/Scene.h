#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/model/FieldTable.h"
#include "engine/model/List1.h"
#include "engine/model/Records.h"
#include "engine/model/Value.h"
#include "engine/model/RunList.h"
#include "platform/display/Geometry.h"

namespace engine {

// One room: its clip (one frame), the items declared in it, its current playable character, its
// music, its view state, its walk grid and its depth order.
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
    bool RestoreChildOrder = true;  // false for scenes made in the skin mode: a load keeps their depth order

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
    // The room clip's children as its file gives them, before the room's builder hides or the depth
    // sort moves any: the walk tables are measured in that state and list their footprints in that order.
    std::vector<const platform::DisplayObject*> FileChildren;
    std::vector<bool> FileChildShown;
    // The child's place in FileChildren, or -1; whether the file shows it (its visibility now when
    // the file does not place it).
    int FilePlace(const platform::DisplayObject& child) const;
    bool ShownInFile(const platform::DisplayObject& child) const;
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
    // Cell size in pixels, set by the loader before the grid is built (0 until then).
    double CellWidth = 0;
    double CellHeight = 0;
    CellGrid WalkGrid;     // 1: walkable now
    CellGrid TerrainGrid;  // 1: floor, whether or not a footprint covers it
    RunList WalkMapRuns;
    RunList TerrainMapRuns;
    int nItemsToCheck = 0;  // next item of Items to stamp at start-up (0: not begun)
    bool CheckingItems = false;
    // The cells the last OpenCrossIfBlocked opened (0-based, newest first).
    std::vector<int> CrossOpenedRows;
    std::vector<int> CrossOpenedCols;

    // ---- Depth order
    int nSortedItems = 0;
    List1<Item*> SortedItems;  // characters and items sorted as characters
    int nVisibleSortedItems = 0;
    List1<Item*> VisibleSortedItems;
    int nSortRules = 0;
    List1<engine::SortRule*> SortRules;
    engine::SortRule* DefaultSortRule = nullptr;  // the first rule: the props in depth order
    bool SortPending = false;                     // a depth sort is due on the next frame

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

    // ---- Walk grid. Points are in the scene clip's space unless said.
    // Sizes and allocates both grids from the walk range and cell size; nothing without a range.
    void BuildWalkGrid();
    void ApplyTerrainMapRuns();
    // Row and column of a point (they may lie outside the grid).
    void PixelToCell(double x, double y, int& row, int& col) const;
    bool IsCellInGrid(int row, int col) const;
    // Walkable now; every cell is in fast testing.
    bool IsCellWalkable(int row, int col) const;
    bool IsCellBlockedAt(double x, double y) const;
    // A walk to the stage point is allowed. Unset `checkBlockers` refuses; `fourth` has no effect.
    bool CanWalkTo(double stageX, double stageY, std::optional<bool> checkBlockers = std::nullopt, bool fourth = true) const;
    // When the point's cell is blocked, opens the floor cells of its row and column and says true.
    bool OpenCrossIfBlocked(double x, double y);
    void CloseCrossOpenings();
    // Blockers mcBlockWalk and mcBlockWalk1..50 (up to the first missing) become unseen and deaf.
    void HideWalkBlockers();
    // Puts mcWalkRange behind every item clip.
    void LowerWalkRange();

    // ---- Depth order
    void CollectSortedItems();
    void SortDepths();
    SortRule* AddSortRule(const std::string& name);
    SortRule* FindSortRule(const std::string& name) const;
    // The named rule's own ordering pass, when it is enabled.
    void ProcessSortRule(const std::string& name);

    static const FieldTable<Scene>& SavedFields();

private:
    Engine* engine_;
};

}  // namespace engine
