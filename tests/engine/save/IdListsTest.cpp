/*
 * Checks how numbers stored in a save are carried over to a build whose items, sequences or tasks
 * have moved, appeared or gone. The first tests feed short key lists straight to the map builder.
 * The later ones build an `old` world that writes its id lists to a storage in memory, then a
 * `now` world on the same storage that reads them and must map each old place to the object of the
 * same identity. Places count from 1 throughout, and an entry without a counterpart maps to
 * nothing. The storage is declared before the worlds because they keep a pointer to it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../model/RoomWorld.h"
#include "engine/model/Minigame.h"
#include "engine/model/SceneGroup.h"
#include "engine/save/FileLayer.h"
#include "engine/save/IdLists.h"
#include "engine/save/SaveService.h"
#include "platform/services/Storage.h"

namespace {

using engine::IdKind;
using engine::IdMap;

// Runs BuildIdMap on plain lists. The callback is asked for places from 1 to the list's size,
// hence the `p - 1`. `searches`, when given, receives how often the builder had to look through
// the list because the expected place did not hold the key.
IdMap Map(const std::vector<std::string>& saved, const std::vector<std::string>& current, int* searches = nullptr) {
    std::vector<std::optional<std::string>> keys(saved.begin(), saved.end());
    return engine::BuildIdMap(keys, static_cast<int>(current.size()),
                              [&](int p) { return current[p - 1]; }, searches);
}

// Flattens a map for comparison. Slot 0 stands for no entry and is passed over; 0 can mark a
// missing counterpart because real places start at 1.
std::vector<int> Positions(const IdMap& map) {
    std::vector<int> out;
    for (std::size_t n = 1; n < map.size(); ++n) out.push_back(map[n].value_or(0));
    return out;
}

// A key compared in pieces answers as the made key would, empty pieces included.
TEST(IdMapTest, AKeyComparedInPiecesAnswersAsTheMadeKey) {
    using Parts = std::vector<std::string>;
    // Four of these triples join to the same letters, ABC, and differ only in where the pieces
    // end, which is where a comparison by pieces could go astray. All 64 pairs are tried, and the
    // expected answer comes from IdKey itself, so this loop doesn't fix the key's format.
    const std::vector<Parts> parts = {{"A", "B", "C"}, {"", "B", "C"}, {"A", "", "C"}, {"A", "B", ""},
                                      {"", "", ""},    {"AB", "", "C"}, {"A", "BC", ""}, {"", "", "ABC"}};
    for (const Parts& made : parts)
        for (const Parts& asked : parts) {
            const std::string key = engine::IdKey({made[0], made[1], made[2]});
            EXPECT_EQ(engine::IsIdKey(key, {asked[0], asked[1], asked[2]}),
                      key == engine::IdKey({asked[0], asked[1], asked[2]}))
                << made[0] << "/" << made[1] << "/" << made[2] << " against " << asked[0] << "/" << asked[1] << "/" << asked[2];
        }
    EXPECT_FALSE(engine::IsIdKey(std::string("A\0B\0C\0"), {"A", "B", "C"}));
    EXPECT_FALSE(engine::IsIdKey(std::string("A\0B"), {"A", "B", "C"}));
}

TEST(IdMapTest, SlidingOffsetFollowsInsertedAndDroppedEntries) {
    struct Case {
        const char* what;
        std::vector<std::string> saved, current;
        std::vector<int> expected;  // 0: no entry
        int searches;
    };
    // With three inserted, A and B match at offset 0; C is not at place 3, one search finds it at
    // 6, and the offset becomes 3, so D is met at 4 + 3 = 7 without a search. With one dropped,
    // the search for B fails and leaves the offset alone; C is then searched for and found at 2,
    // and D follows at 4 - 1 = 3, giving two searches.
    const Case cases[] = {
        {"same build", {"A", "B", "C"}, {"A", "B", "C"}, {1, 2, 3}, 0},
        {"three inserted in the middle", {"A", "B", "C", "D"}, {"A", "B", "N1", "N2", "N3", "C", "D"}, {1, 2, 6, 7}, 1},
        {"one dropped", {"A", "B", "C", "D"}, {"A", "C", "D"}, {1, 0, 2, 3}, 2},
        {"moved to the front", {"A", "B", "C"}, {"C", "A", "B"}, {2, 3, 1}, 2},
        {"nothing current", {"A"}, {}, {0}, 1},
        {"empty file", {""}, {"A"}, {0}, 1},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that the expected 0 for the same build shows the builder sets the count
        // itself.
        int searches = -1;
        EXPECT_EQ(Positions(Map(c.saved, c.current, &searches)), c.expected) << c.what;
        EXPECT_EQ(searches, c.searches) << c.what;
    }
}

TEST(IdMapTest, SkippedEntryKeepsTheOffset) {
    std::vector<std::optional<std::string>> keys = {std::string("A"), std::nullopt, std::string("C")};
    std::vector<std::string> current = {"X", "A", "B", "C"};
    // A is found at 2, so the offset is 1. The entry without a key maps to nothing but still takes
    // up a place, which is why C is looked for at 3 + 1 = 4.
    IdMap map = engine::BuildIdMap(keys, 4, [&](int p) { return current[p - 1]; });
    EXPECT_EQ(Positions(map), (std::vector<int>{2, 0, 4}));
}

TEST(IdMapTest, FileTextsTrimTheirSeparators) {
    EXPECT_EQ(engine::IdListFileText("A|B|"), "A|B");
    EXPECT_EQ(engine::IdListFileText(""), "");
    EXPECT_EQ(engine::IdListFileText("|N1|N2|", true), "N1|N2");
    EXPECT_EQ(engine::IdListFileText("|", true), "");
}

// A room with items, each with sequences and tasks, whose persistence writes to `disk`.
struct BuildWorld : enginetest::RoomWorld {
    engine::SaveService* Save = nullptr;

    // Each item gets two sequences of two tasks, so an item inserted or dropped shifts the later
    // items' tasks by four places. Tests rely on both sequence names and task ids repeating from
    // item to item.
    BuildWorld(platform::MemoryStorage& disk, const std::vector<std::string>& items) {
        auto service = std::make_unique<engine::SaveService>();
        // Taken before the move below empties `service`; afterwards the engine owns the service
        // and this pointer only borrows it.
        Save = service.get();
        // Has to be set before InitStorageFolders, so that the folders too are made in the given
        // storage.
        Save->StorageOverride = &disk;
        Engine.UseStorage(std::move(service));
        Save->InitStorageFolders();
        Engine.FileAccess = true;
        for (const std::string& name : items) {
            engine::Item* item = Engine.AddItem("", name, "W");
            for (const char* flow : {"Mirar", "Usar"}) {
                engine::Friend* sequence = Builder.AddSequence(*item, flow);
                sequence->AddAction("T1", "FLAG", "SET", engine::Value("A"), "START");
                sequence->AddAction("T2", "FLAG", "SET", engine::Value("B"), "T1");
            }
        }
    }

    engine::IdLists& Ids() { return *Save->Ids(); }
    // WriteIdLists takes the step by reference and moves it on itself, returning true when the
    // last list is done.
    void WriteAll() {
        int step = 1;
        while (!Ids().WriteIdLists(step)) {
        }
    }
    // The order follows what the entries contain: a sequence's entry begins with its item's saved
    // number, and a task's entry holds the numbers of both its item and its sequence. Those
    // numbers are from the old build, so the item and sequence maps come before the task map.
    void ReadAll() {
        Ids().ReadSceneIdList();
        Ids().ReadItemIdList();
        Ids().ReadFriendIdList();
        int step = 0;
        Ids().BeginTaskIdList(step);
        while (!Ids().ParseTaskIdList(step)) {
        }
        Ids().ReadMovieCharacterIdList();
        Ids().ReadBlockIdList();
        Ids().ReadMinigameIdList();
        Ids().ReadSceneGroupIdList();
        Ids().ReadSortRuleIdList();
    }
    // Tests ask for places by name instead of writing numbers, so they don't depend on how many
    // items the base world declares. Returns 0 when no item has the name.
    int ItemPlace(const std::string& name) {
        for (int n = 1; n <= Engine.nItems; ++n)
            if (Engine.Items.Get(n)->Name == name) return n;
        return 0;
    }
};

TEST(IdListsTest, SameBuildMapsEveryKindToItself) {
    platform::MemoryStorage disk;
    BuildWorld old(disk, {"PATO", "CESTA"});
    old.WriteAll();
    EXPECT_EQ(old.Engine.IdListsWritten, true);
    BuildWorld now(disk, {"PATO", "CESTA"});
    now.ReadAll();
    for (IdKind kind : {IdKind::Scene, IdKind::Item, IdKind::Friend, IdKind::Task}) {
        const IdMap& map = now.Ids().Map(kind);
        // Without this, a map with nothing but slot 0 would pass the loop below unchecked.
        ASSERT_GT(map.size(), 1u);
        for (std::size_t n = 1; n < map.size(); ++n) EXPECT_EQ(map[n], static_cast<int>(n));
    }
    EXPECT_EQ(now.Ids().Map(IdKind::Item).size(), static_cast<std::size_t>(now.Engine.nItems) + 1);
}

// The task map taken whole when every task stands at its own place is the map the entry-by-entry
// match gives; any other list goes the long way.
TEST(IdListsTest, TasksTakenInPlaceMapAsTheEntryByEntryMatch) {
    struct Case {
        const char* What;
        std::vector<std::string> Saved, Running;
        bool ExtraTask;  // the running build declares one more task after the others
        bool InPlace;
    };
    // A task added at the end still counts as in place, because the saved tasks all keep their
    // numbers. Inserting, dropping or swapping items puts another item's tasks at some saved
    // places, so those lists must be matched entry by entry.
    const Case cases[] = {
        {"same build", {"PATO", "CESTA"}, {"PATO", "CESTA"}, false, true},
        {"a task added at the end", {"PATO", "CESTA"}, {"PATO", "CESTA"}, true, true},
        {"an item inserted", {"PATO", "CESTA"}, {"PATO", "NUEVO", "CESTA"}, false, false},
        {"an item dropped", {"PATO", "CESTA", "LLAVE"}, {"PATO", "LLAVE"}, false, false},
        {"items swapped", {"PATO", "CESTA"}, {"CESTA", "PATO"}, false, false},
    };
    for (const Case& c : cases) {
        platform::MemoryStorage disk;
        BuildWorld old(disk, c.Saved);
        old.WriteAll();
        BuildWorld quick(disk, c.Running), matched(disk, c.Running);
        // Forces the entry-by-entry match in this world, and must be set before ReadAll. The test
        // then compares both worlds, search counts included.
        matched.Ids().TaskPlacesChecked = false;
        for (BuildWorld* now : {&quick, &matched}) {
            // The extra task goes to the sequence that owns the last task, after T2, so it lands
            // behind every saved one.
            if (c.ExtraTask)
                now->Engine.Tasks.Get(now->Engine.nTasks)->OwnerFriend->AddAction("T3", "FLAG", "SET", engine::Value("C"), "T2");
            now->ReadAll();
        }
        EXPECT_EQ(quick.Ids().TasksTakenInPlace(), c.InPlace) << c.What;
        EXPECT_FALSE(matched.Ids().TasksTakenInPlace()) << c.What;
        EXPECT_EQ(Positions(quick.Ids().Map(IdKind::Task)), Positions(matched.Ids().Map(IdKind::Task))) << c.What;
        EXPECT_EQ(quick.Ids().Searches(IdKind::Task), matched.Ids().Searches(IdKind::Task)) << c.What;
    }
}

// A task entry whose owner ids are not plain digits each ended by "#" maps as the entry-by-entry
// match maps it, whichever way its ids are read.
TEST(IdListsTest, DamagedTaskEntriesMapAsTheEntryByEntryMatch) {
    const std::string path = "vuko_brell_fennic/Player1/tasks_id.txt";
    // Each makes the first entry ("item#sequence#task") into another.
    const std::vector<std::pair<const char*, std::function<std::string(const std::string&, const std::string&, const std::string&)>>> edits = {
        {"as saved", [](auto& i, auto& f, auto& t) { return i + "#" + f + "#" + t; }},
        {"a blank before the item", [](auto& i, auto& f, auto& t) { return " " + i + "#" + f + "#" + t; }},
        {"a sign before the sequence", [](auto& i, auto& f, auto& t) { return i + "#+" + f + "#" + t; }},
        {"a letter for the item", [](auto&, auto& f, auto& t) { return "x#" + f + "#" + t; }},
        {"no item", [](auto&, auto& f, auto& t) { return "#" + f + "#" + t; }},
        {"no sequence", [](auto& i, auto&, auto& t) { return i + "##" + t; }},
        {"item 0", [](auto&, auto& f, auto& t) { return "0#" + f + "#" + t; }},
        {"a leading zero", [](auto& i, auto& f, auto& t) { return "0" + i + "#" + f + "#" + t; }},
        {"a sequence too large", [](auto& i, auto&, auto& t) { return i + "#123456789012#" + t; }},
        {"one mark", [](auto& i, auto& f, auto& t) { return i + f + "#" + t; }},
        {"no mark", [](auto& i, auto& f, auto& t) { return i + f + t; }},
        {"a mark in the task", [](auto& i, auto& f, auto& t) { return i + "#" + f + "#" + t + "#"; }},
    };
    for (const auto& [what, edit] : edits) {
        platform::MemoryStorage disk;
        BuildWorld old(disk, {"PATO", "CESTA"});
        old.WriteAll();
        std::string text = disk.readText(path).value();
        // Only the text before the first separator is changed, so the remaining entries stay as
        // the old world wrote them.
        const std::size_t end = text.find('|');
        const std::string entry = text.substr(0, end);
        // For "3#5#T1" the marks are at 1 and 3, so the pieces cut below are "3", "5" and "T1".
        const std::size_t first = entry.find('#'), second = entry.find('#', first + 1);
        text.replace(0, end, edit(entry.substr(0, first), entry.substr(first + 1, second - first - 1), entry.substr(second + 1)));
        ASSERT_TRUE(disk.writeText(path, text).ok());
        BuildWorld quick(disk, {"PATO", "CESTA"}), matched(disk, {"PATO", "CESTA"});
        matched.Ids().TaskPlacesChecked = false;
        quick.ReadAll();
        matched.ReadAll();
        EXPECT_EQ(Positions(quick.Ids().Map(IdKind::Task)), Positions(matched.Ids().Map(IdKind::Task))) << what;
        // Only the untouched entry has to take the quick way. For the damaged ones either way is
        // accepted as long as the maps agree. The string_view makes this a comparison of text, not
        // of pointers.
        if (std::string_view(what) == "as saved") {
            EXPECT_TRUE(quick.Ids().TasksTakenInPlace());
        }
    }
}

TEST(IdListsTest, FilesHoldTheListsWithoutTheirLastSeparator) {
    platform::MemoryStorage disk;
    BuildWorld old(disk, {"PATO"});
    // Must be set before WriteAll, which gets the block list from it. The list has a separator at
    // both ends, and both are gone from the file.
    old.Ids().BlockList = [] { return std::string("|N1|N2|"); };
    old.WriteAll();
    auto read = [&](const char* name) { return disk.readText(std::string("vuko_brell_fennic/Player1/") + name).value(); };
    EXPECT_EQ(read("scenes_id.txt"), "CUARTO_LAGUNA");
    EXPECT_EQ(read("blocks_id.txt"), "N1|N2");
    // An empty list still produces a file; reading a value here depends on it.
    EXPECT_EQ(read("mini_games_id.txt"), "");
    // Two characters are enough only while PATO's place has a single digit.
    EXPECT_EQ(read("friends_id.txt").substr(0, 2), std::to_string(old.ItemPlace("PATO")) + "#");
    EXPECT_EQ(read("scenes_id_nocomp.txt"), "YES");
}

TEST(IdListsTest, InsertedItemsShiftTheLaterOnesAndTheirSequencesAndTasks) {
    platform::MemoryStorage disk;
    BuildWorld old(disk, {"PATO", "CESTA", "LLAVE"});
    old.WriteAll();
    BuildWorld now(disk, {"PATO", "NUEVO1", "NUEVO2", "NUEVO3", "CESTA", "LLAVE"});
    now.ReadAll();
    for (const char* name : {"PATO", "CESTA", "LLAVE"})
        EXPECT_EQ(now.Ids().Lookup(IdKind::Item, old.ItemPlace(name)), now.ItemPlace(name)) << name;
    // CESTA is found by a search three places further on, and LLAVE then fits the same offset.
    EXPECT_EQ(now.Ids().Searches(IdKind::Item), 1);
    // Every saved task maps to the task of the same name, sequence and item.
    for (int n = 1; n <= old.Engine.nTasks; ++n) {
        const engine::Task* saved = old.Engine.Tasks.Get(n);
        std::optional<int> place = now.Ids().Lookup(IdKind::Task, n);
        ASSERT_TRUE(place) << n;
        const engine::Task* current = now.Engine.Tasks.Get(*place);
        EXPECT_EQ(current->ID, saved->ID);
        EXPECT_EQ(current->OwnerFriend->Name, saved->OwnerFriend->Name);
        EXPECT_EQ(current->OwnerFriend->OwnerItem->Name, saved->OwnerFriend->OwnerItem->Name);
    }
}

// A start sequence as a build declares it: its entry and its hint-button task under the given ids;
// beside it an ordinary sequence with a task of the entry's old id.
void AddStart(BuildWorld& w, const char* entry, const char* hint) {
    engine::Item* start = w.Engine.AddItem("", "STARTGAME", "S");
    engine::Friend* sequence = w.Builder.AddSequence(*start, "STARTGAME");
    sequence->AddAction(entry, "DUMMY", "", engine::Value(""), "START");
    sequence->AddAction(hint, "HINT_BUTTON", "SHOW", engine::Value(""), entry);
    engine::Friend* other = w.Builder.AddSequence(*start, "OTRA");
    // Gives the entry's id a second owner, so a renaming that looked at the id alone would be
    // caught.
    other->AddAction(entry, "DUMMY", "", engine::Value(""), "START");
}

// Older builds named the start's tasks "INICIO" and "MUESTRA_BOTON_PISTA": their records find the
// tasks now named "DUMMY" and "HINT_BUTTON_SHOW"; the same id in another sequence is no start's.
TEST(IdListsTest, TheStartsOldTaskIdsMapToTheirPresentNames) {
    platform::MemoryStorage disk;
    BuildWorld old(disk, {"PATO"});
    AddStart(old, "INICIO", "MUESTRA_BOTON_PISTA");
    old.WriteAll();
    BuildWorld now(disk, {"PATO"});
    AddStart(now, "DUMMY", "HINT_BUTTON_SHOW");
    now.ReadAll();
    struct Case {
        const char* sequence;
        const char* saved;
        const char* now;  // "": maps to nothing
    };
    // In the new build OTRA does have a task called "DUMMY", so the last case fails if the old
    // name is translated outside the start sequence.
    const Case cases[] = {{"STARTGAME", "INICIO", "DUMMY"},
                          {"STARTGAME", "MUESTRA_BOTON_PISTA", "HINT_BUTTON_SHOW"},
                          {"OTRA", "INICIO", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sequence) + " " + c.saved);
        int savedPlace = 0;
        // Id and sequence name are both needed, since "INICIO" occurs in two sequences of the old
        // world.
        for (int n = 1; n <= old.Engine.nTasks; ++n)
            if (const engine::Task* t = old.Engine.Tasks.Get(n); t->ID == c.saved && t->OwnerFriend->Name == c.sequence)
                savedPlace = n;
        ASSERT_GT(savedPlace, 0);
        std::optional<int> place = now.Ids().Lookup(IdKind::Task, savedPlace);
        if (std::string(c.now).empty()) {
            EXPECT_FALSE(place);
            continue;
        }
        ASSERT_TRUE(place);
        const engine::Task* current = now.Engine.Tasks.Get(*place);
        EXPECT_EQ(current->ID, c.now);
        EXPECT_EQ(current->OwnerFriend->Name, c.sequence);
    }
}

// Every item has a "Mirar" and a "Usar", so a name alone fits several sequences. With the items
// swapped, only the owner's mapped number tells them apart.
TEST(IdListsTest, SameNamedSequencesMapToTheSequenceOfTheirOwnItem) {
    platform::MemoryStorage disk;
    BuildWorld old(disk, {"PATO", "CESTA"});
    old.WriteAll();
    BuildWorld now(disk, {"CESTA", "PATO"});
    now.ReadAll();
    for (int n = 1; n <= old.Engine.nFriends; ++n) {
        std::optional<int> place = now.Ids().Lookup(IdKind::Friend, n);
        ASSERT_TRUE(place);
        EXPECT_EQ(now.Engine.Friends.Get(*place)->OwnerItem->Name, old.Engine.Friends.Get(n)->OwnerItem->Name);
        EXPECT_EQ(now.Engine.Friends.Get(*place)->Name, old.Engine.Friends.Get(n)->Name);
    }
}

TEST(IdListsTest, DroppedItemTakesItsSequencesAndTasksWithIt) {
    platform::MemoryStorage disk;
    BuildWorld old(disk, {"PATO", "CESTA", "LLAVE"});
    old.WriteAll();
    BuildWorld now(disk, {"PATO", "LLAVE"});
    now.ReadAll();
    EXPECT_FALSE(now.Ids().Lookup(IdKind::Item, old.ItemPlace("CESTA")));
    EXPECT_EQ(now.Ids().Lookup(IdKind::Item, old.ItemPlace("LLAVE")), now.ItemPlace("LLAVE"));
    for (int n = 1; n <= old.Engine.nTasks; ++n) {
        bool dropped = old.Engine.Tasks.Get(n)->OwnerFriend->OwnerItem->Name == "CESTA";
        // Tasks of CESTA must map to nothing even though tasks with the same ids and sequence
        // names still exist under the other items.
        EXPECT_EQ(now.Ids().Lookup(IdKind::Task, n).has_value(), !dropped) << n;
    }
}

TEST(IdListsTest, EmptyOptionalListsBuildNoMapAndReferencesReadNothing) {
    platform::MemoryStorage disk;
    BuildWorld old(disk, {"PATO"});
    old.WriteAll();
    BuildWorld now(disk, {"PATO"});
    now.ReadAll();
    // With no block list the map is wholly empty, without even the unused slot 0. A reference into
    // such a kind gives nothing instead of passing its number through.
    EXPECT_TRUE(now.Ids().Map(IdKind::Block).empty());
    engine::RemapReferences refs(now.Engine, now.Ids());
    EXPECT_FALSE(refs.Remap('K', 1));
    EXPECT_EQ(refs.Remap('I', old.ItemPlace("PATO")), now.ItemPlace("PATO"));
    EXPECT_EQ(refs.Remap('V', 4), 4);  // kinds without a list pass through
}

// The lists live as long as the run: a second slot without an optional list uses no map of the first.
TEST(IdListsTest, ASlotWithoutAnOptionalListKeepsNoMapOfAnEarlierLoad) {
    platform::MemoryStorage disk;
    // Both worlds need a minigame and a scene group, so that the first load really builds the two
    // maps which the second must drop.
    auto declare = [](BuildWorld& w) {
        engine::AddController(w.Engine, "PUZZLE", nullptr);
        engine::AddSceneToGroup(w.Engine, "BOSQUE", "CUARTO_LAGUNA", "mcZarodod", true);
    };
    BuildWorld old(disk, {"PATO"});
    declare(old);
    old.WriteAll();
    BuildWorld now(disk, {"PATO"});
    declare(now);
    now.ReadAll();
    for (IdKind kind : {IdKind::Minigame, IdKind::SceneGroup}) {
        ASSERT_FALSE(now.Ids().Map(kind).empty());
        // Removing the files turns the same slot into one without these lists; the second ReadAll
        // runs on the same IdLists object.
        ASSERT_TRUE(disk.remove(now.Engine.SlotDirectory + "/" + engine::IdListFileName(kind)));
    }
    now.ReadAll();
    for (IdKind kind : {IdKind::Minigame, IdKind::SceneGroup}) EXPECT_TRUE(now.Ids().Map(kind).empty());
}

TEST(IdListsTest, RemapReferencesDecodeSavedIdsAsTheCurrentObjects) {
    platform::MemoryStorage disk;
    BuildWorld old(disk, {"PATO", "CESTA"});
    old.WriteAll();
    BuildWorld now(disk, {"NUEVO", "PATO", "CESTA"});
    now.ReadAll();
    engine::RemapReferences refs(now.Engine, now.Ids());
    engine::SaveCodec codec(refs);
    // In the old build CESTA stands right after PATO. With NUEVO in front, the same number now
    // belongs to PATO, so decoding it without the map would give the wrong item.
    engine::SaveValue value = codec.DecodeValue("I_%" + std::to_string(old.ItemPlace("CESTA")));
    const engine::RecordRef* ref = std::get_if<engine::RecordRef>(&value.V);
    ASSERT_NE(ref, nullptr);
    EXPECT_TRUE(*ref == engine::RecordRef(now.Engine.Items.Get(now.ItemPlace("CESTA"))));
}

TEST(IdListsTest, LaterSavesOfTheRunDoNotRewriteTheLists) {
    platform::MemoryStorage disk;
    BuildWorld old(disk, {"PATO"});
    old.WriteAll();
    disk.remove("vuko_brell_fennic/Player1/items_id.txt");
    int step = 1;
    // Once the lists are written the first call already reports completion, and the removed file
    // stays away. That is why no loop is needed.
    EXPECT_TRUE(old.Ids().WriteIdLists(step));
    EXPECT_FALSE(disk.exists("vuko_brell_fennic/Player1/items_id.txt"));
}

TEST(IdListsTest, WritingGoesOneFilePerBudgetCheck) {
    platform::MemoryStorage disk;
    BuildWorld old(disk, {"PATO"});
    // A negative budget is spent from the start, so every call stops after one file.
    old.Engine.LoaderBudgetMs = -1;
    // `calls` starts at 1 because the loop body doesn't run for the call that returns true. The
    // nine calls match the nine kinds of list ReadAll reads, so a new kind changes this number and
    // the one in the next test.
    int step = 1, calls = 1;
    while (!old.Ids().WriteIdLists(step)) ++calls;
    EXPECT_EQ(calls, 9);
}

TEST(IdListsTest, FailedWriteIsTracedAndTheListsAreWrittenAgainNextSave) {
    platform::MemoryStorage disk;
    BuildWorld old(disk, {"PATO"});
    disk.failWrites("disk full");
    std::vector<std::string> failed;
    int step = 1;
    // Failures don't hold up the steps: each list is tried once, its failure is recorded, and the
    // loop still ends. IdListsWritten stays false, which lets the next save try again.
    while (!old.Ids().WriteIdLists(step, &failed)) {
    }
    EXPECT_EQ(failed.size(), 9u);
    EXPECT_FALSE(old.Engine.IdListsWritten);
    EXPECT_TRUE(old.Traced("disk full"));
}

}  // namespace
