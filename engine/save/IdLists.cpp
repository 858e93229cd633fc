#include "engine/save/IdLists.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Minigame.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/SceneGroup.h"
#include "engine/model/SortRule.h"
#include "engine/model/Task.h"
#include "engine/save/FileLayer.h"
#include "engine/save/RecordFiles.h"
#include "engine/save/SavedRecords.h"

namespace engine {

namespace {

// Tasks renamed since older builds saved them, by their sequence: their records still find the task.
struct TaskRename {
    std::string_view Sequence, Saved, Now;
};
constexpr TaskRename TaskRenames[] = {
    {"STARTGAME", "INICIO", "DUMMY"},
    {"STARTGAME", "MUESTRA_BOTON_PISTA", "HINT_BUTTON_SHOW"},
};

std::string_view TaskIdNow(std::string_view sequence, std::string_view saved) {
    for (const TaskRename& rename : TaskRenames)
        if (rename.Sequence == sequence && rename.Saved == saved) return rename.Now;
    return saved;
}

// WholeId of a view, for ids of digits only; nothing else is answered (`known` turns false).
std::optional<int> DigitsId(std::string_view text, bool& known) {
    if (text.empty()) return std::nullopt;
    // Read in the same pass; past the largest id the value stays too large whatever follows.
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            known = false;
            return std::nullopt;
        }
        if (value <= 100000000) value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 100000000) return std::nullopt;
    return static_cast<int>(value);
}

// The two owner ids of a task entry ("item#sequence#task") read in the pass that finds the "#"s
// ending them, as DigitsId reads each; false, with nothing answered, when either holds anything
// but digits or has no "#" after it: the entry is then cut and read the longer way.
bool DigitIdsAhead(std::string_view entry, std::size_t& first, std::size_t& second, std::optional<int>& itemId,
                   std::optional<int>& sequenceId) {
    std::size_t at = 0;
    auto id = [&](std::size_t& end, std::optional<int>& out) {
        const std::size_t from = at;
        long long value = 0;
        for (; at < entry.size() && entry[at] >= '0' && entry[at] <= '9'; ++at)
            if (value <= 100000000) value = value * 10 + (entry[at] - '0');
        if (at == entry.size() || entry[at] != '#') return false;
        end = at++;
        out = at - 1 > from && value >= 1 && value <= 100000000 ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
        return true;
    };
    return id(first, itemId) && id(second, sequenceId);
}

// A saved id as strtol reads it: a whole number from 1 to 1e8, or nothing. Ids of digits alone,
// which every list holds, are read in place; any other text the way strtol reads it.
std::optional<int> WholeId(std::string_view text) {
    bool digits = true;
    if (const std::optional<int> id = DigitsId(text, digits); digits) return id;
    const std::string copy(text);
    char* end = nullptr;
    long value = std::strtol(copy.c_str(), &end, 10);
    if (end != copy.c_str() + copy.size() || value < 1 || value > 100000000) return std::nullopt;
    return static_cast<int>(value);
}

template <class Record>
Record* At(const List1<Record*>& list, int count, std::optional<int> position) {
    if (!position || *position < 1 || *position > count) return nullptr;
    return list.Get(*position);
}

}  // namespace

const char* IdListFileName(IdKind kind) {
    static const char* const names[IdKindCount] = {
        "scenes_id.txt", "items_id.txt",  "friends_id.txt",     "tasks_id.txt",      "movie_characters_id.txt",
        "blocks_id.txt", "mini_games_id.txt", "scene_groups_id.txt", "sort_rules_id.txt"};
    return names[static_cast<int>(kind)];
}

std::string IdListFileText(const std::string& list, bool leadingSeparator) {
    std::string text = list;
    if (leadingSeparator && !text.empty() && text.front() == '|') text.erase(0, 1);
    if (!text.empty() && text.back() == '|') text.pop_back();
    return text;
}

std::string IdKey(std::initializer_list<std::string_view> parts) {
    // Views and one reservation: a load makes two keys for every task.
    std::size_t size = parts.size();
    for (std::string_view part : parts) size += part.size();
    std::string key;
    key.reserve(size);
    for (std::string_view part : parts) {
        if (!key.empty()) key += '\0';
        key += part;
    }
    return key;
}

bool IsIdKey(std::string_view key, std::initializer_list<std::string_view> parts) {
    bool begun = false;  // a separator comes only once the key has begun, as IdKey puts it
    for (std::string_view part : parts) {
        if (begun) {
            if (key.empty() || key.front() != '\0') return false;
            key.remove_prefix(1);
        }
        if (!key.starts_with(part)) return false;
        key.remove_prefix(part.size());
        begun = begun || !part.empty();
    }
    return key.empty();
}

IdMap BuildIdMap(const std::vector<std::optional<std::string>>& savedKeys, int count,
                 const std::function<std::string(int)>& currentKey, int* searches,
                 const std::function<bool(int, const std::string&)>& keyIs) {
    IdMap map(savedKeys.size() + 1);
    int offset = 1;
    int scans = 0;
    std::unordered_map<std::string, int> firstAt;
    for (int k = 0; k < static_cast<int>(savedKeys.size()); ++k) {
        const std::optional<std::string>& key = savedKeys[k];
        if (!key) continue;
        int expected = k + offset;
        if (expected >= 1 && expected <= count && (keyIs ? keyIs(expected, *key) : currentKey(expected) == *key)) {
            map[k + 1] = expected;
            continue;
        }
        ++scans;
        // The first position of each current key, made on the first miss: a list that moved as a
        // whole would otherwise scan every position for every entry.
        if (firstAt.empty())
            for (int position = 1; position <= count; ++position) firstAt.emplace(currentKey(position), position);
        if (auto found = firstAt.find(*key); found != firstAt.end()) {
            map[k + 1] = found->second;
            offset = found->second - k;
        }
    }
    if (searches) *searches = scans;
    return map;
}

// The dialogue manager keeps Engine::BlockIdList as it adds its nodes, in their order.
IdLists::IdLists(Engine& engine, FileLayer& files) : e_(engine), files_(files) {
    BlockList = [this] { return e_.BlockIdList; };
    BlockNames = [this] {
        std::vector<std::string> names;
        const std::string& list = e_.BlockIdList;
        std::size_t start = 1;
        for (std::size_t bar; start < list.size() && (bar = list.find('|', start)) != std::string::npos; start = bar + 1)
            names.push_back(list.substr(start, bar - start));
        return names;
    };
}

std::string IdLists::CurrentList(IdKind kind) const {
    switch (kind) {
    case IdKind::Scene: return e_.SceneNameList;
    case IdKind::Item: return e_.ItemNameList;
    case IdKind::Friend: return e_.FriendIdList;
    case IdKind::Task: return e_.TaskIdList;
    case IdKind::MovieCharacter: return e_.CharacterIdList;
    case IdKind::Block: return BlockList ? BlockList() : "";
    case IdKind::Minigame: return e_.ControllerIdList;
    case IdKind::SceneGroup: return e_.SceneGroupIdList;
    case IdKind::SortRule: return e_.SortRuleIdList;
    }
    return "";
}

bool IdLists::WriteIdLists(int& stepIndex, std::vector<std::string>* failed) {
    if (e_.IdListsWritten) return true;
    for (int step = std::max(stepIndex, 1); step <= IdKindCount; ++step) {
        auto kind = static_cast<IdKind>(step - 1);
        std::string text = IdListFileText(CurrentList(kind), kind == IdKind::Block);
        if (platform::Status s = files_.WriteTextFile(e_.SlotDirectory, IdListFileName(kind), text); !s) {
            // The next save writes them again.
            writeFailed_ = true;
            e_.TraceLog("ID LISTS: " + s.reason());
            if (failed) failed->push_back(s.reason());
        }
        if (step == IdKindCount) break;
        stepIndex = step + 1;
        if (e_.FrameBudgetSpent()) return false;
    }
    e_.IdListsWritten = !writeFailed_;
    writeFailed_ = false;
    return true;
}

const std::string& IdLists::EntriesText(IdKind kind, std::string& owner) {
    if (takeCurrent_[static_cast<int>(kind)]) return owner = ListFileText(kind);
    return files_.ReadTextFile(e_.SlotDirectory, IdListFileName(kind), owner);
}

std::string IdLists::CheckSavedLists(const std::function<std::string_view(const std::string&)>& packed, bool sameBuild) {
    // The record files whose saved ids go through a list; the mini-games read theirs as places
    // when the slot has no list.
    struct Need {
        IdKind Kind;
        const char* File;
        const char* Separator;
    };
    static const Need needs[] = {
        {IdKind::Scene, "Scenes.txt", SceneRecordSeparator},
        {IdKind::Item, "Items.txt", ItemRecordSeparator},
        {IdKind::Friend, "Friends.txt", FriendRecordSeparator},
        {IdKind::Task, "Tasks.txt", TaskRecordSeparator},
        {IdKind::MovieCharacter, "MovieCharacters.txt", MovieCharacterRecordSeparator},
        {IdKind::Block, "Blocks.txt", BlockRecordSeparator},
        {IdKind::SceneGroup, "SceneGroups.txt", SceneGroupRecordSeparator},
        {IdKind::SortRule, "SortRules.txt", SortRuleRecordSeparator},
    };
    for (bool& take : takeCurrent_) take = false;
    for (const Need& need : needs) {
        int highest = 0;
        // Only the keys are read: the pieces are looked at in place, not copied.
        const std::string_view records = packed(need.File);
        const std::string_view separator = need.Separator;
        for (std::size_t start = 0, end; (end = records.find(RecordTerminator, start)) != std::string_view::npos;
             start = end + std::string_view(RecordTerminator).size()) {
            const std::string_view piece = records.substr(start, end - start);
            if (std::optional<int> id = WholeId(piece.substr(0, piece.find(separator))))
                highest = std::max(highest, *id);
        }
        if (highest == 0) continue;
        std::string owner;
        const std::string& text = files_.ReadTextFile(e_.SlotDirectory, IdListFileName(need.Kind), owner);
        // The list is the size of the game: its separators are found with memchr, which runs through the
        // long entries many characters at a time.
        int entries = text.empty() ? 0 : 1;
        for (const char *at = text.data(), *end = at + text.size();
             (at = static_cast<const char*>(std::memchr(at, '|', static_cast<std::size_t>(end - at)))) != nullptr; ++at)
            ++entries;
        if (entries >= highest) continue;
        const std::string problem = std::string(IdListFileName(need.Kind)) +
                                    (text.empty() ? " is missing" : " is cut short") + " (" + std::to_string(entries) +
                                    " names for " + need.File + ", which uses " + std::to_string(highest) + ")";
        if (!sameBuild) return problem;
        takeCurrent_[static_cast<int>(need.Kind)] = true;
        e_.TraceLog("load: " + problem + "; this build wrote the slot, so its ids are taken as saved");
    }
    return "";
}

IdLists::SavedEntry IdLists::ParseEntry(std::string_view entry, int owners) {
    SavedEntry saved;
    if (owners == 0) {
        saved.Name = std::string(entry);
        return saved;
    }
    // Each owner is a field ended by "#"; the name is what follows the owners, "#" included. Cut in
    // place, as this runs for every task of a load.
    std::size_t start = 0;
    for (int n = 0; n < std::min(owners, MostOwners); ++n) {
        const std::size_t hash = start == std::string::npos ? start : entry.find('#', start);
        if (hash == std::string::npos) {
            start = std::string::npos;  // this owner and the ones after it stay nothing
            break;
        }
        saved.Owners[n] = WholeId(entry.substr(start, hash - start));
        start = hash + 1;
    }
    saved.Name = start == std::string::npos ? "" : std::string(entry.substr(start));
    return saved;
}

void IdLists::ReadNamed(IdKind kind) { ReadOwned(kind, 0); }

void IdLists::ReadOwned(IdKind kind, int owners) {
    std::vector<SavedEntry>& saved = saved_[static_cast<int>(kind)];
    saved.clear();
    std::string owner;
    const std::string& text = EntriesText(kind, owner);
    std::vector<std::string_view> entries;
    SplitViews(entries, text, "|");
    saved.reserve(entries.size());
    for (const std::string_view entry : entries) saved.push_back(ParseEntry(entry, owners));
}

void IdLists::Remap(IdKind kind, const std::vector<std::optional<std::string>>& keys, int count,
                    const std::function<std::string(int)>& currentKey,
                    const std::function<bool(int, const std::string&)>& keyIs) {
    int index = static_cast<int>(kind);
    maps_[index] = BuildIdMap(keys, count, currentKey, &searches_[index], keyIs);
}

std::vector<std::optional<std::string>> IdLists::NameKeys(IdKind kind) const {
    std::vector<std::optional<std::string>> keys;
    for (const SavedEntry& entry : saved_[static_cast<int>(kind)]) keys.push_back(entry.Name);
    return keys;
}

std::optional<int> IdLists::Lookup(IdKind kind, int savedId) const {
    const IdMap& map = Map(kind);
    if (savedId < 1 || savedId >= static_cast<int>(map.size())) return std::nullopt;
    return map[savedId];
}

// ---- Reading

bool IdLists::ListFilePresent(IdKind kind) {
    // The lists live as long as the run: a slot without this one must not use an earlier slot's map.
    maps_[static_cast<int>(kind)].clear();
    std::string owner;
    return takeCurrent_[static_cast<int>(kind)] || !files_.ReadTextFile(e_.SlotDirectory, IdListFileName(kind), owner).empty();
}

void IdLists::ReadSceneIdList() {
    ReadNamed(IdKind::Scene);
    RemapScenes();
}

void IdLists::ReadItemIdList() {
    ReadNamed(IdKind::Item);
    RemapItems();
}

void IdLists::ReadFriendIdList() {
    ReadOwned(IdKind::Friend, 1);
    RemapFriends();
}

void IdLists::BeginTaskIdList(int& stepIndex) {
    // The entries are cut in place: the load holds its reads until it ends.
    SplitViews(StepLines, EntriesText(IdKind::Task, stepText_), "|");
    saved_[static_cast<int>(IdKind::Task)].clear();
    stepIndex = 0;
}

// A slot of this build names every task at its own place. That is checked in one pass over the
// entries, piece by piece without making keys; the map is then what the match entry by entry
// gives: each entry whose item and sequence map stands for itself, the others for nothing.
bool IdLists::TasksAtTheirPlaces() {
    IdMap map(StepLines.size() + 1);
    for (std::size_t k = 0; k < StepLines.size(); ++k) {
        const std::string_view entry = StepLines[k];
        std::size_t first, second;
        std::optional<int> itemId, sequenceId;
        if (!DigitIdsAhead(entry, first, second, itemId, sequenceId)) {
            first = entry.find('#');
            second = first == std::string_view::npos ? first : entry.find('#', first + 1);
            if (second == std::string_view::npos) continue;  // no owners: a key of nothing
            bool known = true;
            itemId = DigitsId(entry.substr(0, first), known);
            sequenceId = DigitsId(entry.substr(first + 1, second - first - 1), known);
            if (!known) return false;
        }
        Item* item = itemId ? At(e_.Items, e_.nItems, Lookup(IdKind::Item, *itemId)) : nullptr;
        Friend* sequence = sequenceId ? At(e_.Friends, e_.nFriends, Lookup(IdKind::Friend, *sequenceId)) : nullptr;
        if (!item || !sequence) continue;
        const int place = static_cast<int>(k) + 1;
        if (place > e_.nTasks) return false;
        const Task* task = e_.Tasks.Get(place);
        const Friend* owner = task->OwnerFriend;
        // The same objects need no names compared.
        if (!owner || task->ID != entry.substr(second + 1) || (owner != sequence && owner->Name != sequence->Name) ||
            !owner->OwnerItem || (owner->OwnerItem != item && owner->OwnerItem->Name != item->Name))
            return false;
        map[place] = place;
    }
    maps_[static_cast<int>(IdKind::Task)] = std::move(map);
    searches_[static_cast<int>(IdKind::Task)] = 0;
    return true;
}

bool IdLists::ParseTaskIdList(int& stepIndex) {
    std::vector<SavedEntry>& saved = saved_[static_cast<int>(IdKind::Task)];
    int count = static_cast<int>(StepLines.size());
    if (stepIndex <= 0) tasksInPlace_ = TaskPlacesChecked && TasksAtTheirPlaces();
    if (tasksInPlace_) return true;
    for (int n = std::max(stepIndex, 0); n < count; ++n) {
        saved.push_back(ParseEntry(StepLines[n], 2));
        if (n == count - 1) break;
        if (e_.FrameBudgetSpent()) {
            stepIndex = n + 1;
            return false;
        }
    }
    RemapTasks();
    return true;
}

void IdLists::ReadMovieCharacterIdList() {
    if (!ListFilePresent(IdKind::MovieCharacter)) return;
    ReadNamed(IdKind::MovieCharacter);
    RemapMovieCharacters();
}

void IdLists::ReadBlockIdList() {
    if (!ListFilePresent(IdKind::Block)) return;
    ReadNamed(IdKind::Block);
    RemapBlocks();
}

void IdLists::ReadMinigameIdList() {
    // Without a list the saved ids are read as places (see the load of Minigames.txt).
    if (!ListFilePresent(IdKind::Minigame)) return;
    ReadNamed(IdKind::Minigame);
    RemapMinigames();
}

void IdLists::ReadSceneGroupIdList() {
    if (!ListFilePresent(IdKind::SceneGroup)) return;
    ReadNamed(IdKind::SceneGroup);
    RemapSceneGroups();
}

void IdLists::ReadSortRuleIdList() {
    if (!ListFilePresent(IdKind::SortRule)) return;
    ReadOwned(IdKind::SortRule, 1);
    RemapSortRules();
}

// ---- Maps

void IdLists::RemapScenes() {
    Remap(IdKind::Scene, NameKeys(IdKind::Scene), e_.nScenes, [this](int p) { return e_.Scenes.Get(p)->Name; });
}

void IdLists::RemapItems() {
    // Checked at the expected place by the name itself, not a copy of it.
    Remap(
        IdKind::Item, NameKeys(IdKind::Item), e_.nItems, [this](int p) { return e_.Items.Get(p)->Name; },
        [this](int p, const std::string& key) { return e_.Items.Get(p)->Name == key; });
}

void IdLists::RemapFriends() {
    std::vector<std::optional<std::string>> keys;
    for (const SavedEntry& entry : saved_[static_cast<int>(IdKind::Friend)]) {
        Item* item = entry.Owners[0] ? At(e_.Items, e_.nItems, Lookup(IdKind::Item, *entry.Owners[0])) : nullptr;
        keys.push_back(item ? std::optional<std::string>(IdKey({entry.Name, item->Name})) : std::nullopt);
    }
    // Every sequence's key is checked at its expected place: compared there in pieces, not made.
    auto parts = [this](int p, auto answer) {
        const Friend* f = e_.Friends.Get(p);
        return answer({f->Name, f->OwnerItem ? std::string_view(f->OwnerItem->Name) : std::string_view()});
    };
    Remap(
        IdKind::Friend, keys, e_.nFriends,
        [parts](int p) { return parts(p, [](std::initializer_list<std::string_view> l) { return IdKey(l); }); },
        [parts](int p, const std::string& key) {
            return parts(p, [&key](std::initializer_list<std::string_view> l) { return IsIdKey(key, l); });
        });
}

void IdLists::RemapTasks() {
    std::vector<std::optional<std::string>> keys;
    for (const SavedEntry& entry : saved_[static_cast<int>(IdKind::Task)]) {
        Item* item = entry.Owners[0] ? At(e_.Items, e_.nItems, Lookup(IdKind::Item, *entry.Owners[0])) : nullptr;
        Friend* sequence =
            entry.Owners[1] ? At(e_.Friends, e_.nFriends, Lookup(IdKind::Friend, *entry.Owners[1])) : nullptr;
        keys.push_back(item && sequence ? std::optional<std::string>(
                                              IdKey({TaskIdNow(sequence->Name, entry.Name), sequence->Name, item->Name}))
                                        : std::nullopt);
    }
    // Every task's key is checked at its expected place: compared there in pieces, not made.
    auto parts = [this](int p, auto answer) {
        const Task* t = e_.Tasks.Get(p);
        const Friend* f = t->OwnerFriend;
        const std::string_view none;
        return answer({t->ID, f ? std::string_view(f->Name) : none,
                       f && f->OwnerItem ? std::string_view(f->OwnerItem->Name) : none});
    };
    Remap(
        IdKind::Task, keys, e_.nTasks,
        [parts](int p) { return parts(p, [](std::initializer_list<std::string_view> l) { return IdKey(l); }); },
        [parts](int p, const std::string& key) {
            return parts(p, [&key](std::initializer_list<std::string_view> l) { return IsIdKey(key, l); });
        });
}

void IdLists::RemapMovieCharacters() {
    Remap(IdKind::MovieCharacter, NameKeys(IdKind::MovieCharacter), e_.CharacterCount,
          [this](int p) { return e_.MovieCharacters.Get(p)->MovieName; });
}

void IdLists::RemapBlocks() {
    std::vector<std::string> names = BlockNames ? BlockNames() : std::vector<std::string>{};
    Remap(IdKind::Block, NameKeys(IdKind::Block), static_cast<int>(names.size()),
          [&names](int p) { return names[p - 1]; });
}

void IdLists::RemapMinigames() {
    Remap(IdKind::Minigame, NameKeys(IdKind::Minigame), e_.nControllers,
          [this](int p) { return e_.Controllers.Get(p)->Name; });
}

void IdLists::RemapSceneGroups() {
    Remap(IdKind::SceneGroup, NameKeys(IdKind::SceneGroup), e_.nSceneGroups,
          [this](int p) { return e_.SceneGroups.Get(p)->Name; });
}

void IdLists::RemapSortRules() {
    std::vector<std::optional<std::string>> keys;
    for (const SavedEntry& entry : saved_[static_cast<int>(IdKind::SortRule)]) {
        Scene* scene = entry.Owners[0] ? At(e_.Scenes, e_.nScenes, Lookup(IdKind::Scene, *entry.Owners[0])) : nullptr;
        keys.push_back(scene ? std::optional<std::string>(IdKey({entry.Name, scene->Name})) : std::nullopt);
    }
    Remap(IdKind::SortRule, keys, e_.nSortRules, [this](int p) {
        const SortRule* rule = e_.SortRules.Get(p);
        return IdKey({rule->Name, rule->Scene ? rule->Scene->Name : ""});
    });
}

// ---- Codec references

std::optional<int> RemapReferences::Remap(char tag, int savedId) const {
    switch (tag) {
    case 'I': return lists_.Lookup(IdKind::Item, savedId);
    case 'E': return lists_.Lookup(IdKind::Scene, savedId);
    case 'T': return lists_.Lookup(IdKind::Task, savedId);
    case 'F': return lists_.Lookup(IdKind::Friend, savedId);
    case 'L': return lists_.Lookup(IdKind::SortRule, savedId);
    case 'O': return lists_.Lookup(IdKind::MovieCharacter, savedId);
    case 'Z': return lists_.Lookup(IdKind::SceneGroup, savedId);
    case 'K': return lists_.Lookup(IdKind::Block, savedId);
    default: return EngineReferences::Remap(tag, savedId);
    }
}

}  // namespace engine
