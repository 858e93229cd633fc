#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/save/SaveCodec.h"

namespace engine {

class Engine;
class FileLayer;

// Saved Id (1-based) -> current position (1-based); entry 0 is unused, an empty entry maps nothing.
using IdMap = std::vector<std::optional<int>>;

// The nine kinds of the slot's id lists, in the order they are written.
enum class IdKind { Scene, Item, Friend, Task, MovieCharacter, Block, Minigame, SceneGroup, SortRule };
inline constexpr int IdKindCount = 9;
const char* IdListFileName(IdKind kind);

// The file text of an in-memory list: the "|" after the last entry dropped, and for the block
// list the "|" before the first one too.
std::string IdListFileText(const std::string& list, bool leadingSeparator = false);

// Builds the map of one kind. savedKeys[k] is the key of the entry saved with Id k + 1, or nothing
// when one of its owners did not map (the entry is skipped, the offset kept). currentKey(p) is the
// key of the current object at position p (1..count). `searches` counts the scans from position 1.
// `keyIs(p, key)`, when given, answers currentKey(p) == key without making the key.
IdMap BuildIdMap(const std::vector<std::optional<std::string>>& savedKeys, int count,
                 const std::function<std::string(int)>& currentKey, int* searches = nullptr,
                 const std::function<bool(int, const std::string&)>& keyIs = nullptr);

// Joins the fields of a compound key (names never hold the NUL character).
std::string IdKey(std::initializer_list<std::string_view> parts);
// Whether `key` is IdKey(parts), without making it.
bool IsIdKey(std::string_view key, std::initializer_list<std::string_view> parts);

// The slot's id lists: written once a run, read by a load into maps from saved Ids to the running
// build's objects, matched by name with a sliding offset.
class IdLists {
public:
    IdLists(Engine& engine, FileLayer& files);

    // The dialogue manager's block list ("|" before and after each name) and its blocks' names in
    // order; by default read from Engine::BlockIdList, unset: no blocks.
    std::function<std::string()> BlockList;
    std::function<std::vector<std::string>()> BlockNames;

    // One file per budget check; true once all nine are written (and at once on later saves).
    // A failed write is traced and the step goes on; `failed` collects the reasons.
    bool WriteIdLists(int& stepIndex, std::vector<std::string>* failed = nullptr);
    // The file text of one list as the running build has it (what WriteIdLists writes).
    std::string ListFileText(IdKind kind) const { return IdListFileText(CurrentList(kind), kind == IdKind::Block); }

    void ReadSceneIdList();
    void ReadItemIdList();
    void ReadFriendIdList();
    // Reads "tasks_id.txt" into StepLines and sets the step to 0; ParseTaskIdList then parses it in
    // slices and builds the map after the last entry.
    void BeginTaskIdList(int& stepIndex);
    bool ParseTaskIdList(int& stepIndex);
    void ReadMovieCharacterIdList();
    void ReadBlockIdList();
    void ReadMinigameIdList();
    void ReadSceneGroupIdList();
    void ReadSortRuleIdList();

    void RemapScenes();
    void RemapItems();
    void RemapFriends();
    void RemapTasks();
    void RemapMovieCharacters();
    void RemapBlocks();
    void RemapMinigames();
    void RemapSceneGroups();
    void RemapSortRules();

    // Before a load: every list the slot's record files need must name each saved id they use.
    // `packed` gives a record file of the slot. A list that is missing or too short gives the
    // reason the slot cannot be loaded, unless `sameBuild` (this build wrote the slot): its ids are
    // then taken as saved, from the running build's own list. "" when the lists serve.
    std::string CheckSavedLists(const std::function<std::string_view(const std::string&)>& packed, bool sameBuild);

    // The current position of the object saved with `savedId`, or nothing.
    std::optional<int> Lookup(IdKind kind, int savedId) const;
    const IdMap& Map(IdKind kind) const { return maps_[static_cast<int>(kind)]; }
    // Scans from position 1 made by the last map of a kind.
    int Searches(IdKind kind) const { return searches_[static_cast<int>(kind)]; }
    // Off, every task list is matched entry by entry as a slot of another build would be.
    bool TaskPlacesChecked = true;
    // Whether the last task list named every task at its own place, so its map was taken whole.
    bool TasksTakenInPlace() const { return tasksInPlace_; }

    // The task list's entries, cut in place in its text (kept below while they are read).
    std::vector<std::string_view> StepLines;

private:
    // A saved entry cut at "#": the owner Ids (as read; nothing when not a number) and the name.
    // An entry has at most two owners (a task's item and sequence): they are kept in place.
    static constexpr int MostOwners = 2;
    struct SavedEntry {
        std::array<std::optional<int>, MostOwners> Owners{};
        std::string Name;
    };
    // False when the slot has no such list (or an empty one); the kind's map is cleared either way.
    bool ListFilePresent(IdKind kind);
    // The text of the slot's list of a kind (or the running build's, when it is taken as saved):
    // the held read itself while the load holds reads, else the text put into `owner`.
    const std::string& EntriesText(IdKind kind, std::string& owner);
    static SavedEntry ParseEntry(std::string_view entry, int owners);
    void ReadNamed(IdKind kind);
    void ReadOwned(IdKind kind, int owners);
    void Remap(IdKind kind, const std::vector<std::optional<std::string>>& keys, int count,
               const std::function<std::string(int)>& currentKey,
               const std::function<bool(int, const std::string&)>& keyIs = nullptr);
    std::vector<std::optional<std::string>> NameKeys(IdKind kind) const;
    bool TasksAtTheirPlaces();
    std::string CurrentList(IdKind kind) const;

    Engine& e_;
    FileLayer& files_;
    std::vector<SavedEntry> saved_[IdKindCount];
    // The task list when no hold keeps it (the step lines are cut from it).
    std::string stepText_;
    IdMap maps_[IdKindCount];
    int searches_[IdKindCount] = {};
    bool writeFailed_ = false;
    bool tasksInPlace_ = false;
    bool takeCurrent_[IdKindCount] = {};
};

// Codec references that go through the id-list maps: a saved Id maps to the current position of
// the same object, or to nothing.
class RemapReferences : public EngineReferences {
public:
    RemapReferences(const Engine& engine, const IdLists& lists) : EngineReferences(engine), lists_(lists) {}
    std::optional<int> Remap(char tag, int savedId) const override;

private:
    const IdLists& lists_;
};

}  // namespace engine
