#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/ConditionList.h"
#include "engine/model/FieldTable.h"
#include "engine/model/List1.h"
#include "engine/model/Records.h"
#include "engine/model/SideRecord.h"
#include "engine/model/Value.h"
#include "platform/display/Geometry.h"

namespace engine {

// The most units of a stacking item the inventory holds.
inline constexpr int MaxStackCount = 99;

// A drop of one item onto another that plays a sequence; the inventory looks drops up here.
struct ItemCombination {
    Item* TargetItem = nullptr;  // dropped onto
    Item* DragItem = nullptr;    // dragged
    Friend* Sequence = nullptr;
    bool IsSkipIntro = false;
};

// Fields of an item few items use, made on first write.
struct ItemExtras {
    // Drops onto the item (most go to a room's tap item, one for each sequence a tap plays).
    std::vector<ItemCombination> Combinations;  // 0-based
    List1<ConditionList*> ConditionalParts;     // 1-based, nConditionalParts of them
    std::vector<std::unique_ptr<ConditionList>> OwnedParts;
    std::vector<ClipPtr> ProximityClips;
    Value FamilyName;
    Value SortDelegateName;  // an item of the scene whose in-front test answers for this one
    // Stands in for mcBlock on an item sorted as a character whose clip has none: its drawing.
    ClipPtr SortBlock;
};

// Anything in a scene the engine addresses by id: a hotspot or prop clip, a character clip, the
// walkable terrain, or a virtual item without a clip. Kinds (`Tipo`): "W" ordinary, "S" start
// trigger, "D" holder of timed sequences, "M" tap item, "I" inventory item, "T" terrain, "A" "ANY".
class Item {
public:
    // Prepares the clip (role children, first frames, starting geometry); `id` arrives upper case.
    Item(Engine& engine, ClipPtr clip, std::string id, std::string kind);
    // The same, with the role children of `clip` as its maker walks them too.
    Item(Engine& engine, ClipPtr clip, std::string id, std::string kind, RoleChildren& roles);
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    Engine& Host() const { return *engine_; }

    // (The small fields that are not saved stand where they fill the gaps between larger ones: an
    // item is made for every id of the game at the tap.)

    // ---- Identity and clip
    std::string Name;  // item id, upper case
    int Id = 0;        // 1-based place in the engine's Items
    bool IsCharacter = false;
    // A refused declaration's stand-in: registered nowhere, so a builder's further calls on it
    // (sequences, tasks) land nowhere.
    bool Inert = false;
    bool HasAnyFriend = false;  // a sequence named "ANY"
    ClipPtr mc;                 // none for a virtual item
    ClipPtr Graph;              // the drawing: mcGraph, else mcBlock; none without either
    std::string Tipo;           // kind letter; saved
    engine::Scene* Scene = nullptr;
    engine::MovieCharacter* MovieCharacter = nullptr;

    // ---- Sequences and combinations
    int nFriends = 0;
    int nCombinations = 0;
    std::vector<Friend*> Friends;  // 0-based, creation order
    Friend* MenuFriend = nullptr;
    Friend* InventoryFriend = nullptr;
    Friend* AnyFriend = nullptr;
    // The combinations are Extras().Combinations (nCombinations of them).

    // ---- Texts, voice, conditional parts
    int nMessages = 1;
    int nConditionalParts = 0;
    List1<std::string> Messages;  // per language, 1-based
    engine::Voice* Voice = nullptr;
    // The conditional parts are Extras().ConditionalParts.

    // ---- Taps and walking
    bool HasMouseEvents = false;
    bool RefreshPanel = false;
    bool MouseEventsRemoved = false;
    bool AlwaysWalkable = false;
    bool BlocksWalk = true;  // the start character is not stamped as an obstacle
    bool HasFrontCompuesto = false;

    // ---- Drawing state and starting geometry
    std::string curGraphFrame = "Normal";
    int InitialFrame = 0;
    int nFronts = 0;  // of Fronts below
    Value StartX, StartY, StartWidth, StartHeight, StartXScale, StartYScale, StartAlpha;
    // The clip's measured size when the item was made, that size tasks scale from (not saved);
    // not a number without a clip.
    double IniWidth = std::numeric_limits<double>::quiet_NaN();
    double IniHeight = std::numeric_limits<double>::quiet_NaN();
    std::string ExportMovieName;

    // ---- Inventory, sort rule, footprint cache, proximity, family
    bool InInventory = false;
    bool HasProximity = false;
    bool StartCharacter = false;
    bool StartScene = false;
    int nProximityClips = 0;
    Value BoxIndex;
    ClipPtr InventoryClip;  // the show picture of its inventory box, none while in no box
    bool HaveRule = false;
    std::string RuleName;
    engine::SortRule* SortRule = nullptr;
    std::vector<int> BaseCacheRows;  // 0-based cells of the footprint, row and column
    std::vector<int> BaseCacheCols;
    bool BaseCached = false;
    // The footprint search: the cell rectangle (bounds plus a margin, maxima not cut to the grid),
    // the first row of the next row step and the clip tested (mcBase; the terrain's own clip).
    int BaseScanColMin = 0, BaseScanColMax = 0, BaseScanRowMin = 0, BaseScanRowMax = 0;
    int BaseScanRow = 0;
    DisplayPtr BaseScanClip;

    // ---- Saved fields read and written by neighbouring code (walk grid, inventory, panels, sorting)
    Value WalkItemBases;
    Value CheckingWalkItemBases;
    Value InvMultipleCount;
    bool InvMultiple = false;  // the item stacks, up to MaxStackCount units
    // The expression switch: a non-character item whose drawing shows face expressions.
    bool ShowsExpression = false;
    bool MustActivateEvents = false;
    bool ActiveCharacter = false;
    bool MouseBlocked = false;
    bool MouseClickBlocked = false;
    bool DragBlocked = false;
    bool DropBlocked = false;
    bool Frozen = false;
    bool HitFrontVisibility = false;
    bool Used = false;
    std::string NormalExpresion = "Normal";
    std::string LockedExpresion;
    bool SortValidated = false;
    std::string SortType = "NONE";
    Value SincroSize;
    std::string SincroSizeFilter;
    bool AlwaysBackward = false;
    bool AlwaysForward = false;
    bool PerformBaseCache = true;
    std::string ZipBaseCacheBuffer;
    bool BlockWalkOnBase = true;
    bool ReScanBase = false;
    Value Owner;
    bool ForceOwner = false;
    bool AllOwners = false;
    bool BaseBlocked = false;
    bool AlwaysFirstInInventory = false;
    bool AlwaysSecondInInventory = false;
    bool AlwaysThirdInInventory = false;
    bool AdjustPanelPosition = false;
    bool AdjustPanelWidth = true;
    bool HitGraph = false;
    Value Front_xMin, Front_xMax, Front_yxMax, Front_yxMin, Front_yMax, Front_yMin;
    Value ComplexFront_Type;
    Value Front_m, Front_b;
    bool UseComplexFrontLine = true;
    bool HitCharacterSortRule = false;
    bool HitCharacterSortRuleDirect = false;
    bool HitCharacterSortRuleIndirect = false;
    bool SortAsCharacter = false;
    std::string FaceToFaceAction;

    // ---- Builder operations
    // Creates a sequence on this item. "MOUSE" and "INVENTORY" (exact text) name the scene's tap
    // and inventory items; without that item the refusal is traced and an inert sequence returned.
    Friend* AddSequence(const std::string& name, const std::string& text = "", const std::string& text2 = "");
    void AddMessages(const std::string& text);
    // The text for the current language, entry 1 when there is none that far.
    std::string Message() const;
    Friend* FindSequence(const std::string& name) const;
    void AddConditionalPart(const std::string& path, const std::string& condition);
    void AddPartCondition(const std::string& path, const std::string& condition) { AddConditionalPart(path, condition); }
    void RefreshConditionalParts();

    // ---- Loader steps
    void PrepareTaskWaits();
    void LinkCombinations();
    void AddCombination(Item* target, Item* dragged, Friend* sequence);
    // PrepareActions of each sequence; the first -2 stops it.
    int PrepareSequences();

    // ---- Clip operations
    void HideRoleClips();
    void AddMouseEvents(bool force);
    void RemoveMouseEvents(bool force);
    bool HasClickListener() const;
    void ClickTerrain();
    void PlayWalk(const std::string& direction);
    void ResetToStart();
    void ProcessOwnSortRule();
    void SetProximityClips(const std::string& names);
    void RegisterInFamily(const std::string& family);
    // Gives the item a talking-head voice named `name`, registered in the engine's voice list.
    engine::Voice* CreateVoice(const std::string& name);

    // ---- Front geometry for the depth order, in the scene clip's space (y grows downward)
    platform::Rect GraphRect;  // empty until measured
    List1<ClipPtr> Fronts;     // the front parts, 1-based (nFronts of them)
    Item* SortDelegate = nullptr;
    // The clip the depth sorter tests for this item: mcBlock, else SortBlock.
    ClipPtr BlockClip() const;
    // Measures the drawing (a character's block; the whole clip when it has no mcGraph); -2, with the engine
    // halted, when the item has no clip.
    int UpdateGraphRect();
    // Rebuilds the front parts from mcFront, then fits the front line.
    void ScanFronts();
    // The same from `front`, the item clip's mcFront as its caller found it.
    void ScanFronts(const ClipPtr& front);
    // Extremes of the front parts and the least-squares line through their bottom-right corners.
    void FitFrontLine();
    // True when the character with this block clip and drawing rectangle is drawn in front of the
    // item. Moves the character's clip only during the test and puts it back.
    bool IsCharacterInFront(const ClipPtr& block, const platform::Rect& rect, bool strict = false);
    // True when any front part's box touches the clip's box.
    bool HitsFront(const DisplayPtr& clip) const;

    // ---- Footprint cache as text: runs "row;first column;length" joined by "|"
    // The units held of a stacking item: 0 while the count is unset or not a number.
    int StackCount() const;
    std::string ZipBaseCache() const;
    // Refuses malformed text whole (traced) and leaves the cache as it was; true when applied.
    bool UnzipBaseCache(const std::string& text);

    // Stops the clip and, depth first, every clip below it.
    static void stopAll(const ClipPtr& clip);

    static const FieldTable<Item>& SavedFields();

    // The side record, made by the first EditExtras; an item without one reads the defaults.
    const ItemExtras& Extras() const { return extras_.Read(); }
    ItemExtras& EditExtras() { return extras_.Edit(); }

private:
    void PrepareClip(RoleChildren& roles);
    void HideRoleClips(RoleChildren& roles);

    SideRecord<ItemExtras> extras_;
    Engine* engine_;
};

}  // namespace engine
