/*
 * Plays a small world, turns it into slot texts on an in-memory storage, and loads them into a
 * second world that shares nothing with the first but that storage. Between the two steps a test
 * may spoil the slot: the helpers take the pack apart into entries, the entries into records and
 * the records into lines, change one piece and put it all together again with a new checksum. The
 * second world is built after the slot is stored, and what a test declares or presets on it must
 * be in place before Load. Load gives a positive number of calls when the slot was taken and -1
 * when it was refused. Many tests preset the second world with values the save does not hold, so
 * that a passing check shows what the load wrote and what it left alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "../model/RoomWorld.h"
#include "LoadWorld.h"
#include "engine/model/Minigame.h"
#include "engine/save/FileLayer.h"
#include "engine/save/IdLists.h"
#include "engine/save/LoadMachine.h"
#include "engine/save/PropertyOrder.h"
#include "engine/save/RecordFiles.h"
#include "engine/save/SaveService.h"
#include "engine/save/SavedRecords.h"
#include "engine/save/SaveText.h"
#include "engine/save/SlotPack.h"
#include "engine/scene/ClipStateCapture.h"
#include "engine/scene/SceneClipState.h"
#include "engine/scene/SceneSlotFiles.h"
#include "engine/scene/WalkGridFiles.h"
#include "platform/display/TextField.h"
#include "platform/services/Storage.h"

// A slot written with the record writers is put back into a freshly declared world by the load
// machine, driven the way the main loop drives it.
namespace {

using engine::SavedClass;

// The golden test writes and compares the files here, and
// TheFixtureLoadsIntoABuildWithOneItemAndOneFieldMore loads the same files as a slot. A change to
// the fixture therefore touches both tests.
const std::filesystem::path SlotFixtures = std::filesystem::path(ADV_TEST_FIXTURES) / "save" / "slot";
using enginetest::LoadWorld;
using enginetest::PutSlot;
using enginetest::SlotFolder;

// Puts the separator between pieces only, so it undoes a split: "a" and "b" with "#" give "a#b".
// An empty last piece leaves a closing separator, "a" and "" giving "a#", and RewriteRecords
// counts on that to keep the terminator after the last record. No pieces give an empty text.
std::string Join(const std::vector<std::string>& pieces, const std::string& separator) {
    std::string out;
    for (std::size_t n = 0; n < pieces.size(); ++n) out += (n ? separator : "") + pieces[n];
    return out;
}

// Binary mode keeps the CR LF line ends of the records as they are on every platform, which a byte
// for byte comparison needs. A file that cannot be opened reads as an empty text, so a caller that
// must tell the two apart checks for the file first.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Compares the two worlds through the record texts each would save, which covers far more state
// than the single fields checked by hand. The same slot is loaded under two budgets, because a
// load spread over many calls has to keep its place between them and still end in the same state.
TEST(LoadMachineTest, ASlotLoadsIntoAFreshWorldAndGivesTheSameRecordsAtAnyBudget) {
    struct Case {
        const char* what;
        double budgetMs;
        // The least number of calls the load must take. With the budget at -1 it may not finish in
        // fewer than 30, which proves that it really was interrupted and that the second case is
        // not a repeat of the first.
        int minCalls;
    };
    const Case cases[] = {
        {"a whole frame each call", 1000, 1},
        {"every budget check spent", -1, 30},
    };
    for (const Case& c : cases) {
        platform::MemoryStorage disk;
        LoadWorld saved(disk);
        saved.Play();
        const std::map<std::string, std::string> before = saved.RecordTexts();
        PutSlot(disk, saved.SlotTexts());

        LoadWorld fresh(disk);
        // Set before Load, since the budget decides how much work is done in each call.
        fresh.Engine.LoaderBudgetMs = c.budgetMs;
        const int calls = fresh.Load();
        ASSERT_GT(calls, 0) << c.what;
        // An upper bound that turns a load making no progress into a failed check with a message.
        EXPECT_LT(calls, 10000) << c.what << ": the load never ended";
        EXPECT_GE(calls, c.minCalls) << c.what;
        EXPECT_FALSE(fresh.Engine.RestoringGame) << c.what;
        EXPECT_FALSE(fresh.Engine.GameOver) << c.what;
        EXPECT_EQ(fresh.Engine.curScene, fresh.Trampa) << c.what;
        EXPECT_EQ(fresh.Engine.curFlowFriend, fresh.Flow) << c.what;
        EXPECT_TRUE(fresh.Llave->InInventory) << c.what;
        EXPECT_EQ(fresh.Engine.nWalkingCharacters, 1) << c.what;
        EXPECT_EQ(fresh.Walker()->fPath1, (std::vector<double>{10, 20})) << c.what;
        EXPECT_EQ(fresh.Door->currentFrame(), 2) << c.what << ": the room clips' state comes back";
        const std::map<std::string, std::string> after = fresh.RecordTexts();
        // Goes by the names the first world saved. A record that the reloaded world does not
        // produce makes at() throw, so it cannot pass as equal.
        for (const auto& [name, text] : before) EXPECT_EQ(after.at(name), text) << c.what << ": " << name;
    }
}

// A slot of an earlier build saved a walk without its points: the walker does not stay in a walk it
// can never take; it stops where it stands at the next walking step. One with its points walks on.
TEST(LoadMachineTest, AWalkSavedWithoutItsPointsEndsWhereTheWalkerStands) {
    for (const bool points : {false, true}) {
        SCOPED_TRACE(points ? "with its points" : "without");
        platform::MemoryStorage disk;
        LoadWorld saved(disk);
        saved.Play();
        // The index into the walk is set to 50 in both runs, and only the length of the two paths
        // differs: 50 points or none. That makes the missing points the one reason for a different
        // result.
        saved.Walker()->curWalking = 50;
        saved.Walker()->fPath1.assign(points ? 50 : 0, 10);
        saved.Walker()->fPath2.assign(points ? 50 : 0, 30);
        PutSlot(disk, saved.SlotTexts());
        LoadWorld fresh(disk);
        ASSERT_GT(fresh.Load(), 0);
        EXPECT_TRUE(fresh.Walker()->swWalking);
        // Without points the index goes from 50 to 0 while swWalking stays true, so the walker
        // still counts as walking when the load ends and its next step can finish the walk. With
        // 50 points the index of 50 is kept, although it equals the length of the path.
        EXPECT_EQ(fresh.Walker()->curWalking, points ? 50 : 0);
        EXPECT_EQ(fresh.Traced("was saved walking without the points of its walk"), !points);
    }
}

// The slot of the small world, byte for byte. Run once with ADV_UPDATE_GOLDEN=1 after a saved field
// was added on purpose.
TEST(LoadMachineTest, TheSlotOfTheSmallWorldMatchesItsFixture) {
    platform::MemoryStorage disk;
    LoadWorld world(disk);
    world.Play();
    const std::map<std::string, std::string> slot = world.SlotTexts();
    // Checked before anything is written, so an update run cannot store a set with a different
    // number of files. The test that loads the fixture expects the same 11, and both numbers have
    // to change together.
    ASSERT_EQ(slot.size(), 11u);
    // Only the presence of the variable counts: setting it to 0 or to nothing also rewrites the
    // fixtures.
    const bool update = std::getenv("ADV_UPDATE_GOLDEN") != nullptr;
    if (update) std::filesystem::create_directories(SlotFixtures);
    for (const auto& [name, text] : slot) {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete when it is read back two lines further on. In an update run the comparison
        // therefore sees the text just written.
        if (update) std::ofstream(SlotFixtures / name, std::ios::binary) << text;
        ASSERT_TRUE(std::filesystem::exists(SlotFixtures / name)) << "no fixture " << name;
        EXPECT_EQ(text, ReadFile(SlotFixtures / name)) << name;
    }
}

// The slot of a stretch of play on `disk`, spoilt by `spoil`: called on the world before the save
// (with an unused slot) and on the slot's files after it.
std::map<std::string, std::string> PutSpoiledSlot(
    platform::MemoryStorage& disk,
    const std::function<void(LoadWorld&, std::map<std::string, std::string>&)>& spoil) {
    LoadWorld saved(disk);
    saved.Play();
    // An empty map for the first call, in which only changes to the world matter. Every spoil
    // function must cope with it: an entry asked for by name appears here as an empty text, and a
    // search in it finds nothing.
    std::map<std::string, std::string> unused;
    spoil(saved, unused);
    std::map<std::string, std::string> slot = saved.SlotTexts();
    // By now the texts are taken, so whatever the second call does to the world no longer reaches
    // the slot. Only its edits to the files count.
    spoil(saved, slot);
    PutSlot(disk, slot);
    return slot;
}

// The pack with the text of one entry changed by `change`.
std::string RewritePack(const std::string& packText, const std::string& file,
                        const std::function<std::string(const std::string&)>& change) {
    // Splits the pack into names and texts that run in parallel, then appends the entries to a new
    // pack in the same order. The new pack gets a checksum that fits the changed text, so a test
    // reaches the code that reads the entry instead of being stopped by the checksum. A name that
    // is not in the pack changes nothing.
    engine::SlotPack pack;
    pack.SetBuffer(packText);
    pack.Split();
    engine::SlotPack rewritten;
    for (std::size_t n = 0; n < pack.Names().size(); ++n) {
        // Before the first separator, and the checksum the rewritten pack gets anew.
        if (pack.Names()[n].empty() || pack.Names()[n] == engine::SlotPack::ChecksumName) continue;
        const std::string& text = pack.Texts()[n];
        EXPECT_TRUE(rewritten.Append(pack.Names()[n], pack.Names()[n] == file ? change(text) : text));
    }
    return rewritten.FinishedText();
}

// Each keyed record of a file through `change(key, lines)`.
std::string RewriteRecords(const std::string& text, const std::string& keySeparator,
                           const std::function<void(const std::string&, std::vector<std::string>&)>& change) {
    // What follows the last terminator is no record, so the loop stops one piece early and that
    // piece is joined back untouched. With ";" as terminator, "a;b;" splits into "a", "b" and an
    // empty piece, and only the first two are rewritten.
    std::vector<std::string> pieces = engine::SplitText(text, engine::RecordTerminator);
    for (std::size_t p = 0; p + 1 < pieces.size(); ++p) {
        const std::size_t at = pieces[p].find(keySeparator);
        const std::string key = pieces[p].substr(0, at);
        std::vector<std::string> lines = engine::RecordLines(pieces[p].substr(at + keySeparator.size()));
        // The removed piece is empty and comes from the split. Left in, it would be handed to the
        // change function as a line and written back as an extra CR LF, so even a record nobody
        // changed would come out longer.
        lines.pop_back();  // after the last line's CR LF
        change(key, lines);
        pieces[p] = key + keySeparator;
        for (const std::string& line : lines) pieces[p] += line + "\r\n";
    }
    return Join(pieces, engine::RecordTerminator);
}

// The order file without one field of one class, and that field's line out of every record of the
// class in `file`: the slot as a build without the field wrote it.
void DropSavedField(std::map<std::string, std::string>& slot, const std::string& classKey, const std::string& field,
                    const std::string& file, const std::string& keySeparator) {
    // The reference stays valid while other entries of the slot are read and replaced below,
    // because a std::map does not move its elements.
    std::string& order = slot[engine::PropertyOrders::FileName];
    std::vector<std::string> classes = engine::SplitText(order, "#");
    // The place of the field in the class's list of names. It is found in the order file and used
    // again on the records, because the line at place n of a record holds the field at place n of
    // that list.
    int dropped = -1;
    for (std::string& entry : classes) {
        // The comparison includes the "@", so a class whose key merely begins with the same
        // letters is passed over.
        if (entry.rfind(classKey + "@", 0) != 0) continue;
        std::vector<std::string> names = engine::SplitText(entry.substr(classKey.size() + 1), "|");
        for (std::size_t n = 0; n < names.size(); ++n)
            if (names[n] == field) dropped = static_cast<int>(n);
        ASSERT_GE(dropped, 0) << field;
        names.erase(names.begin() + dropped);
        entry = classKey + "@" + Join(names, "|");
    }
    order = Join(classes, "#");

    slot["slot1.txt"] = RewritePack(slot["slot1.txt"], file, [&](const std::string& text) {
        return RewriteRecords(text, keySeparator, [&](const std::string&, std::vector<std::string>& lines) {
            lines.erase(lines.begin() + dropped);
        });
    });
}

// Loads a slot into a build that has moved on in two ways at once: an inserted item shifts the
// ids, and the items have a field the slot knows nothing of. Names must carry the saved state to
// the right items, and whatever the slot does not mention must keep its declared value.
TEST(LoadMachineTest, TheFixtureLoadsIntoABuildWithOneItemAndOneFieldMore) {
    std::map<std::string, std::string> slot;
    // Takes everything in the folder as part of the slot, so a stray file there would be loaded
    // too. The count below catches that, as it catches a missing fixture.
    for (const auto& entry : std::filesystem::directory_iterator(SlotFixtures))
        slot[entry.path().filename().string()] = ReadFile(entry.path());
    ASSERT_EQ(slot.size(), 11u);
    // The build that wrote the fixture had no Used in its items.
    DropSavedField(slot, "ITEM", "Used", "Items.txt", engine::ItemRecordSeparator);
    platform::MemoryStorage disk;
    PutSlot(disk, slot);

    LoadWorld now(disk, /*inserted=*/true);
    now.Nuevo->InvMultipleCount = engine::Value(7);  // declared state of the item the save does not know
    // The opposite of what the played world holds, where PATO has Used set. If the load wrote the
    // field after all, the check for false would fail.
    now.Pato->Used = false;
    ASSERT_GT(now.Load(), 0);
    EXPECT_EQ(now.Engine.curScene, now.Trampa);
    EXPECT_EQ(now.Pato->InvMultipleCount, engine::Value(3)) << "PATO found by name although its place moved";
    EXPECT_FALSE(now.Pato->Used) << "a field the save lacks keeps its declared value";
    EXPECT_EQ(now.Cesta->curGraphFrame, "Roto");
    EXPECT_TRUE(now.Llave->InInventory);
    EXPECT_EQ(now.Nuevo->InvMultipleCount, engine::Value(7));
    EXPECT_FALSE(now.Nuevo->InInventory);
    EXPECT_EQ(now.Engine.curFlowFriend, now.Flow);
    EXPECT_EQ(now.Task(1)->State, engine::TaskState::Running);
    EXPECT_EQ(now.Engine.nWalkingCharacters, 1);
}

// A save of an older build: one item more at the front (every saved id one higher) and the item
// fields in another order.
TEST(LoadMachineTest, ASaveOfAnOlderBuildLoadsByNameAndIdentity) {
    platform::MemoryStorage disk;
    LoadWorld old(disk, /*inserted=*/true);
    old.Play();
    std::map<std::string, std::string> slot = old.SlotTexts();
    // The older build listed InvMultipleCount last: move it there in the order file and the records.
    DropSavedField(slot, "ITEM", "InvMultipleCount", "Items.txt", engine::ItemRecordSeparator);
    {
        // The field was just dropped from its old place, and here it goes to the end of the same
        // class. The "#" that follows "ITEM@" closes that list, so inserting in front of it
        // appends the name: "ITEM@A|B#" becomes "ITEM@A|B|InvMultipleCount#".
        std::string& order = slot[engine::PropertyOrders::FileName];
        const std::size_t item = order.find("ITEM@");
        const std::size_t end = order.find('#', item);
        order.insert(end, "|InvMultipleCount");
        const std::string pato = std::to_string(old.Pato->Id);
        slot["slot1.txt"] = RewritePack(slot["slot1.txt"], "Items.txt", [&](const std::string& text) {
            return RewriteRecords(text, engine::ItemRecordSeparator, [&](const std::string& key, std::vector<std::string>& lines) {
                // The new last line of each record matches the new last name in the order file.
                // PATO gets the 3 that the check at the end looks for, and the other items get
                // U_%, the form in which a scene that is not set also appears in a save.
                lines.push_back(key == pato ? "N_%3" : "U_%");
            });
        });
    }
    PutSlot(disk, slot);

    LoadWorld now(disk);
    // Guards the setup: the saved id of PATO must differ from its id in this build by one. Were
    // they equal, a load that went by bare ids would pass as well.
    ASSERT_EQ(now.Pato->Id + 1, old.Pato->Id);
    ASSERT_GT(now.Load(), 0);
    EXPECT_EQ(now.Pato->InvMultipleCount, engine::Value(3));
    EXPECT_TRUE(now.Pato->Used);
    EXPECT_EQ(now.Cesta->curGraphFrame, "Roto");
    EXPECT_TRUE(now.Llave->InInventory);
    EXPECT_EQ(now.Engine.curScene, now.Trampa);
    EXPECT_EQ(now.Task(0)->State, engine::TaskState::Done);
    EXPECT_EQ(now.Walker()->fPath2, (std::vector<double>{30, 40}));
}

// Each case damages the slot in one way, and the first leaves it whole to show that the probe does
// not refuse everything. A refused slot is then followed through the startup read, a try at
// loading and a later clearing, with the bytes of the pack compared at each stage where the copy
// matters.
TEST(LoadMachineTest, PacksThatCannotLoadAreIncompatibleAndKeptAsideWhenTheSlotIsCleared) {
    struct Case {
        const char* what;
        std::function<void(LoadWorld&, std::map<std::string, std::string>&)> spoil;
        bool incompatible;
    };
    using Slot = std::map<std::string, std::string>;
    const std::string closing = engine::SlotPack::EntrySeparator;
    const Case cases[] = {
        {"a whole pack", [](LoadWorld&, Slot&) {}, false},
        {"only the closing separator", [&](LoadWorld&, Slot& slot) { slot["slot1.txt"] = closing; }, true},
        {"cut short", [](LoadWorld&, Slot& slot) { slot["slot1.txt"].resize(slot["slot1.txt"].size() / 2); }, true},
        {"no engine record",
         [&](LoadWorld&, Slot& slot) {
             std::string& pack = slot["slot1.txt"];
             const std::size_t at = pack.find(closing + "Engine.txt");
             // Needed for the first call of the spoil function, where the pack is an empty text.
             if (at == std::string::npos) return;
             // Cuts from the separator in front of the entry up to the next one. The search starts
             // at the character after the first separator, or it would find that same separator
             // again and erase nothing.
             pack.erase(at, pack.find(closing, at + 1) - at);
         },
         true},
        {"no current scene", [](LoadWorld& w, Slot&) { w.Engine.curScene = nullptr; }, true},
        {"no property order file", [](LoadWorld&, Slot& slot) { slot.erase(engine::PropertyOrders::FileName); }, true},
        {"no scene list", [](LoadWorld&, Slot& slot) { slot.erase(engine::IdListFileName(engine::IdKind::Scene)); },
         true},
        {"the current room renamed in the scene list",
         [](LoadWorld&, Slot& slot) {
             std::string& list = slot[engine::IdListFileName(engine::IdKind::Scene)];
             // "CUARTO_" is seven characters long, so the changed letter is the T of TRAMPA.
             // Flipping its lowest bit turns T, 0x54, into U, 0x55, and the list then names
             // CUARTO_URAMPA, a room that is not declared.
             if (const std::size_t at = list.find("CUARTO_TRAMPA"); at != std::string::npos) list[at + 7] ^= 0x01;
         },
         true},
    };
    for (const Case& c : cases) {
        platform::MemoryStorage disk;
        Slot slot = PutSpoiledSlot(disk, c.spoil);
        // Copied before the startup read, which takes a refused pack out of its place. The copy
        // kept aside is compared with this text.
        const std::string pack = slot["slot1.txt"];

        LoadWorld now(disk);
        // Reading the small files is also what probes the slot: SavePresent, the trace and the
        // copy kept aside are all expected right after it, before any call to Load.
        now.Save->SmallFiles()->ReadStartupFiles();
        // A slot that fails its probe is offered as a new game, not as one to continue.
        EXPECT_EQ(now.Engine.SavePresent, c.incompatible ? 0 : 1) << c.what;
        EXPECT_FALSE(now.Engine.OldVersionFile) << c.what << ": the title never calls it an older release";
        if (!c.incompatible) continue;
        EXPECT_TRUE(now.Traced("cannot be continued")) << c.what;
        EXPECT_TRUE(now.Traced(std::to_string(pack.size()) + " bytes")) << c.what << ": the trace says what was found";
        EXPECT_TRUE(now.Traced("a new game is offered")) << c.what;
        platform::Result<std::string> kept = disk.readText(SlotFolder + std::string("slot1.txt.incompatible"));
        ASSERT_TRUE(kept) << c.what << ": the pack is kept aside at start";
        EXPECT_EQ(kept.value(), pack) << c.what;
        EXPECT_FALSE(disk.exists(SlotFolder + std::string("slot1.txt"))) << c.what;
        EXPECT_EQ(now.Load(), -1) << c.what << ": nothing is loaded instead of halting";
        EXPECT_FALSE(now.Engine.GameOver) << c.what;
        // A later clearing (a finished game) keeps the copy of the pack that could not load.
        disk.writeText(SlotFolder + std::string("slot1.txt"), "played on");
        ASSERT_TRUE(now.Save->ClearSaveSlot()) << c.what;
        EXPECT_EQ(disk.readText(SlotFolder + std::string("slot1.txt")).value(), "") << c.what;
        EXPECT_EQ(disk.readText(SlotFolder + std::string("slot1.txt.incompatible")).value(), pack) << c.what;
    }
}

// The running task waits for the walk to end: a walk task ends with the refusal; any other task
// a damaged record names as the walk's is left as it is.
TEST(LoadMachineTest, AWalkWithHalfAPathIsRefusedAndStops) {
    for (const char* type : {"WALK", "DELAY"}) {
        SCOPED_TRACE(type);
        const bool walk = std::string(type) == "WALK";
        platform::MemoryStorage disk;
        LoadWorld saved(disk);
        saved.Play();
        // Three x values against the two y values that the played walk has, so the saved paths
        // cannot be paired into points.
        saved.Walker()->fPath1 = {10, 20, 30};
        // Ties the walk to a task that is running. Without it nothing would wait for the walk, and
        // there would be no task for the refusal to end.
        saved.Walker()->WalkTask = saved.Task(1);
        PutSlot(disk, saved.SlotTexts());

        LoadWorld now(disk);
        // The type is set on the loading world, so the same saved slot is met once by a walk task
        // and once by a task of another type.
        now.Task(1)->Type = type;
        // Values that occur in neither saved path. Finding them after the load shows that a
        // refused path is dropped as a whole, not applied in the one coordinate that could be
        // read.
        now.Walker()->fPath1 = {1};
        now.Walker()->fPath2 = {2};
        ASSERT_GT(now.Load(), 0);
        EXPECT_FALSE(now.Walker()->swWalking);
        EXPECT_EQ(now.Walker()->curWalking, -1);
        EXPECT_EQ(now.Walker()->fPath1, (std::vector<double>{1}));
        EXPECT_EQ(now.Walker()->fPath2, (std::vector<double>{2}));
        EXPECT_EQ(now.Engine.nWalkingCharacters, 0) << "the walking list is rebuilt without it";
        EXPECT_EQ(now.Walker()->WalkTask, nullptr);
        EXPECT_EQ(now.Task(1)->State, walk ? engine::TaskState::Done : engine::TaskState::Running) << "a walk task waiting on the walk does not wait forever";
        EXPECT_TRUE(now.Traced("walk path of mcZarodod has 3 x and 2 y; refused"));
        EXPECT_EQ(now.Engine.curScene, now.Trampa) << "the rest of the save loads";
    }
}

// A newer build declares one more mini-game before the saved ones: each state finds its own game.
TEST(LoadMachineTest, MiniGameStatesArePlacedByNameNotByPosition) {
    platform::MemoryStorage disk;
    LoadWorld saved(disk);
    saved.Play();
    engine::AddController(saved.Engine, "PUZZLE", nullptr)->State = 102;
    engine::AddController(saved.Engine, "BILLAR", nullptr)->State = 103;
    PutSlot(disk, saved.SlotTexts());

    LoadWorld now(disk);
    // Declared ahead of the two saved games. Going by position, DARDOS would receive the 102 of
    // PUZZLE and PUZZLE the 103 of BILLAR; going by name, DARDOS keeps its ready state.
    engine::Minigame* nuevo = engine::AddController(now.Engine, "DARDOS", nullptr);
    engine::Minigame* puzzle = engine::AddController(now.Engine, "PUZZLE", nullptr);
    engine::Minigame* billar = engine::AddController(now.Engine, "BILLAR", nullptr);
    ASSERT_GT(now.Load(), 0);
    EXPECT_EQ(nuevo->State, engine::Minigame::MinigameReady);
    EXPECT_EQ(puzzle->State, 102);
    EXPECT_EQ(billar->State, 103);
}

TEST(LoadMachineTest, AMiniGameThatCannotBeRestoredStartsOverAndTheRestLoads) {
    platform::MemoryStorage disk;
    LoadWorld saved(disk);
    saved.Play();
    engine::AddController(saved.Engine, "PUZZLE", enginetest::MakeClip("mcPuzzle"))->Operations.Save = [] {
        return std::string("piezas=3");
    };
    // The mini-game's own text goes into the slot as an extra entry, and its name ties it to the
    // controller PUZZLE.
    PutSlot(disk, saved.SlotTexts({{"PUZZLE_mg.txt", "piezas=3"}}));

    LoadWorld now(disk);
    engine::Minigame* puzzle = engine::AddController(now.Engine, "PUZZLE", enginetest::MakeClip("mcPuzzle"));
    int resets = 0;
    puzzle->Operations.Save = [] { return std::string(); };
    // Fails the way game code can, with an exception from within the load. The text of the
    // exception has to turn up in the trace, and the load must go on to the current room.
    puzzle->Operations.Load = [](const std::string&) { throw std::runtime_error("piezas de otra caja"); };
    puzzle->Operations.Reset = [&] { ++resets; };
    ASSERT_GT(now.Load(), 0);
    EXPECT_TRUE(now.Traced("the mini-game PUZZLE_mg.txt could not be restored (piezas de otra caja); it starts over"));
    EXPECT_EQ(resets, 2) << "reset as every load begins, and again after its failed restore";
    EXPECT_EQ(puzzle->State, engine::Minigame::MinigameReady);
    EXPECT_EQ(now.Engine.curScene, now.Trampa) << "the rest of the save loads";
}

// A room with no saved grid is stamped from what its items' records say, not from a new game's.
TEST(LoadMachineTest, TheWalkGridsAreRebuiltOnceTheItemsAreLoaded) {
    // Steps in just before the real rebuild to look at the world at that moment, then lets the
    // rebuild run as usual. A check after the load could not tell in which order the items and the
    // grids were handled. BeforeRebuild must be set before the load, since calling an empty
    // std::function throws.
    struct WatchedRooms : engine::SceneSlotFiles {
        using SceneSlotFiles::SceneSlotFiles;
        std::function<void()> BeforeRebuild;
        void RebuildWalkGrids() override {
            BeforeRebuild();
            SceneSlotFiles::RebuildWalkGrids();
        }
    };
    platform::MemoryStorage disk;
    LoadWorld saved(disk);
    saved.Play();
    PutSlot(disk, saved.SlotTexts());

    LoadWorld now(disk);
    WatchedRooms rooms{now.Engine};
    int rebuilds = 0;
    rooms.BeforeRebuild = [&] {
        ++rebuilds;
        EXPECT_TRUE(now.Pato->Used) << "the item records are read before the grids are rebuilt";
    };
    now.Save->SceneState = &rooms;
    ASSERT_GT(now.Load(), 0);
    // Also proves that the check inside the hook ran at all: with no rebuild it would never have
    // been reached, and the test would pass without testing the order.
    EXPECT_EQ(rebuilds, 1);
}

// An older or damaged slot without walk grids: the rooms are stamped again from the items, and the
// items' saved footprint state stands, even where a room has nothing to stamp on.
TEST(LoadMachineTest, ASlotWithoutWalkGridsKeepsTheItemsBlocking) {
    platform::MemoryStorage disk;
    LoadWorld saved(disk);
    saved.Play();
    // Set before the texts are taken, so the flags are in the item records. Llave is left out on
    // purpose: its flag must still be false at the end, which shows that the load does not simply
    // mark every item.
    saved.Pato->BaseBlocked = saved.Cesta->BaseBlocked = true;
    std::map<std::string, std::string> slot = saved.SlotTexts();
    slot["slot1.txt"] = RewritePack(slot["slot1.txt"], "terrain.txt", [](const std::string&) { return ""; });
    PutSlot(disk, slot);

    LoadWorld now(disk);
    ASSERT_GT(now.Load(), 0);
    EXPECT_TRUE(now.Pato->BaseBlocked);
    EXPECT_TRUE(now.Cesta->BaseBlocked);
    EXPECT_FALSE(now.Llave->BaseBlocked);
}

TEST(LoadMachineTest, AFootprintCacheThatDoesNotReadBackKeepsTheNewGameCache) {
    platform::MemoryStorage disk;
    LoadWorld saved(disk);
    saved.Play();
    std::map<std::string, std::string> slot = saved.SlotTexts();
    // The saved cache of PATO spoilt: BaseCached true and a buffer that is no run list.
    engine::PropertyOrders orders;
    // Gives the names of the item fields in the order in which the record lines are written, so
    // the place of a name is also the number of its line. Going by name keeps the test right when
    // fields are added or moved. Both names used below must be in the list.
    orders.DeclareStateFieldNames();
    const std::vector<std::string>& names = orders.Of(SavedClass::Item).Present;
    auto place = [&](const char* field) { return std::find(names.begin(), names.end(), field) - names.begin(); };
    const std::string pato = std::to_string(saved.Pato->Id);
    slot["slot1.txt"] = RewritePack(slot["slot1.txt"], "Items.txt", [&](const std::string& text) {
        return RewriteRecords(text, engine::ItemRecordSeparator, [&](const std::string& key, std::vector<std::string>& lines) {
            if (key != pato) return;
            // The two lines contradict each other: the flag says that a cache exists, and the
            // buffer does not hold one that can be read. The load has to drop both, so the flag
            // comes out false although the record says true.
            lines[place("BaseCached")] = "B_%t";
            lines[place("ZipBaseCacheBuffer")] = "S_%3;x;1";
        });
    });
    PutSlot(disk, slot);

    LoadWorld now(disk);
    // Stands for the cache a new game has already worked out. The rows and columns must survive as
    // they are, neither emptied nor half overwritten by the refused buffer.
    now.Pato->BaseCacheRows = {4};
    now.Pato->BaseCacheCols = {5};
    ASSERT_GT(now.Load(), 0);
    EXPECT_FALSE(now.Pato->BaseCached);
    EXPECT_EQ(now.Pato->ZipBaseCacheBuffer, "");
    EXPECT_EQ(now.Pato->BaseCacheRows, (std::vector<int>{4}));
    EXPECT_EQ(now.Pato->BaseCacheCols, (std::vector<int>{5}));
    EXPECT_TRUE(now.Traced("footprint cache of PATO refused"));
    EXPECT_TRUE(now.Pato->Used) << "the rest of the record loads";
}

TEST(LoadMachineTest, TheTextPanelComesBackAsSaved) {
    struct Case {
        const char* what;
        // No value means that the slot has no such entry, which is a different case from an entry
        // with an empty text.
        std::optional<std::string> file;
        bool shown;
    };
    // The entry holds the text, the mark #@& and a flag: "Hola#@&1" shows the panel with Hola in
    // it. With the flag 0 the panel is hidden and its text field stays empty, even though the
    // entry holds a text.
    const Case cases[] = {
        {"shown", std::string("Hola#@&1"), true},
        {"hidden", std::string("Hola#@&0"), false},
        {"no file", std::nullopt, false},
    };
    for (const Case& c : cases) {
        platform::MemoryStorage disk;
        LoadWorld saved(disk);
        saved.Play();
        std::map<std::string, std::string> more;
        if (c.file) more["xFiles.txt"] = *c.file;
        PutSlot(disk, saved.SlotTexts(more));

        LoadWorld now(disk);
        engine::ClipPtr panel = enginetest::AddChild(now.Root, "mcXFiles");
        auto text = std::make_shared<platform::TextField>();
        text->setName("txtTexto1");
        panel->addChild(text);
        // Starts as the opposite of what is expected, so the load has to act in every case. With
        // no entry in the slot it must still hide a panel that was visible.
        panel->setVisible(!c.shown);
        ASSERT_GT(now.Load(), 0) << c.what;
        EXPECT_EQ(panel->visible(), c.shown) << c.what;
        EXPECT_EQ(text->text(), c.shown ? "Hola" : "") << c.what;
    }
}

TEST(LoadMachineTest, TheSkinMasksAndTheHintButtonFollowTheirSavedFlags) {
    // The four rows are all the combinations of the two saved flags, each with the visibility
    // expected for both masks afterwards.
    struct Case {
        bool small, large;
        bool smallShown, largeShown;
    };
    const Case cases[] = {
        {false, false, true, true},  // neither flag: both left as they are
        {true, false, true, false},
        {false, true, false, true},
        {true, true, false, true},  // the large mask wins
    };
    for (const Case& c : cases) {
        platform::MemoryStorage disk;
        LoadWorld saved(disk);
        saved.Play();
        saved.Engine.AshpineSmallMaskVisible = c.small;
        saved.Engine.AshpineLargeMaskVisible = c.large;
        // The button takes its flag from the same column as the small mask, so it is tested shown
        // and hidden twice each without a column of its own.
        saved.Engine.IsHintButtonVisible = c.small;
        PutSlot(disk, saved.SlotTexts());

        LoadWorld now(disk);
        engine::ClipPtr small = enginetest::AddChild(now.Root, "mcMarcoAshpine1");
        engine::ClipPtr large = enginetest::AddChild(now.Root, "mcMarcoAshpine2");
        engine::ClipPtr hint = enginetest::AddChild(now.Root, "mcHintButton");
        ASSERT_GT(now.Load(), 0);
        EXPECT_EQ(small->visible(), c.smallShown) << c.small << c.large;
        EXPECT_EQ(large->visible(), c.largeShown) << c.small << c.large;
        EXPECT_EQ(hint->visible(), c.small) << c.small << c.large;
    }
}

TEST(LoadMachineTest, AHookWhoseLoadThrowsStopsTheEngineAndTheLoad) {
    platform::MemoryStorage disk;
    LoadWorld saved(disk);
    saved.Play();
    // The entry is named after the hook, "Notas" and the common suffix. The name registered below
    // must be the same for the text to reach it.
    PutSlot(disk, saved.SlotTexts({{std::string("Notas") + engine::SaveHookFileSuffix, "datos"}}));

    LoadWorld now(disk);
    engine::SaveHook* hook = now.Engine.RegisterSaveHook("Notas");
    std::string given;
    hook->Load = [&](const std::string& text) {
        // Kept before the throw, so the test can tell a hook that got its text and failed from one
        // that was never called.
        given = text;
        throw std::runtime_error("bad notes");
    };
    now.Load(200);
    EXPECT_EQ(given, "datos");
    EXPECT_TRUE(now.Engine.GameOver);
    // The state number must still be the one in which the hook was called. A higher one would mean
    // that the load went on with the engine already stopped.
    EXPECT_EQ(now.Engine.LoadingState, static_cast<int>(engine::LoadState::RestoreCustomDataFiles))
        << "the load goes no further than the custom files, stopped at "
        << engine::LoadMachine::StateName(static_cast<engine::LoadState>(now.Engine.LoadingState));
}

// An id list the records need and cannot be read never empties the inventory in silence: the slot
// is refused and kept aside, or, written by this very build, its ids are taken as saved.
TEST(LoadMachineTest, AMissingOrCutIdListRefusesTheSlotUnlessThisBuildWroteIt) {
    using Slot = std::map<std::string, std::string>;
    const std::string items = engine::IdListFileName(engine::IdKind::Item);
    const std::string tasks = engine::IdListFileName(engine::IdKind::Task);
    struct Case {
        const char* what;
        std::function<void(Slot&)> spoil;
        const char* traced;
    };
    const Case cases[] = {
        {"no item list", [&](Slot& slot) { slot.erase(items); }, "items_id.txt is missing"},
        {"the item list cut short", [&](Slot& slot) { slot[items].resize(slot[items].size() / 3); },
         "items_id.txt is cut short"},
        {"no task list", [&](Slot& slot) { slot.erase(tasks); }, "tasks_id.txt is missing"},
    };
    for (const Case& c : cases) {
        for (const bool sameBuild : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (sameBuild ? ", written by this build" : ", from another build"));
            platform::MemoryStorage disk;
            LoadWorld saved(disk);
            saved.Play();
            Slot slot = saved.SlotTexts();
            c.spoil(slot);
            PutSlot(disk, slot);

            LoadWorld now(disk);
            // Makes the slot count as one written by this build. The ids in it then mean the same
            // items and tasks as here, and can be used without the list that translates them by
            // name.
            if (sameBuild) now.Engine.SavedVersion = now.Save->StorageSettings.ReleaseVersion;
            const int calls = now.Load();
            EXPECT_TRUE(now.Traced(c.traced));
            if (!sameBuild) {
                EXPECT_EQ(calls, -1);
                EXPECT_TRUE(now.Engine.IncompatibleSave);
                // The key was held in the save, so finding it not held shows that the refused slot
                // left the inventory of the new world alone.
                EXPECT_FALSE(now.Llave->InInventory);
                continue;
            }
            ASSERT_GT(calls, 0);
            EXPECT_TRUE(now.Traced("its ids are taken as saved"));
            EXPECT_TRUE(now.Llave->InInventory) << "the held key is still held";
            EXPECT_EQ(now.Engine.curScene, now.Trampa);
            EXPECT_EQ(now.Task(1)->State, engine::TaskState::Running);
        }
    }
}

// The pack is whole; only the marker that says it is plain text was lost.
TEST(LoadMachineTest, AWholePackWithoutItsMarkerIsContinued) {
    platform::MemoryStorage disk;
    LoadWorld saved(disk);
    saved.Play();
    PutSlot(disk, saved.SlotTexts());
    ASSERT_TRUE(disk.remove(SlotFolder + std::string("slot1_nocomp.txt")));

    LoadWorld now(disk);
    // Guards the setup: with the marker gone, the file layer has to take the pack for compressed.
    // Otherwise the test would pass without meeting the case it is about.
    ASSERT_TRUE(now.Save->Files()->ReadsCompressed("slot1.txt")) << "a release build inflates unmarked files";
    now.Save->SmallFiles()->ReadStartupFiles();
    EXPECT_EQ(now.Engine.SavePresent, 1);
    // The failed attempt to inflate the pack must not count as damage, or the slot would be set
    // aside under this name and the game lost to the player.
    EXPECT_FALSE(disk.exists(SlotFolder + std::string("slot1.txt.corrupt")));
    ASSERT_GT(now.Load(), 0);
    EXPECT_EQ(now.Engine.curScene, now.Trampa);
    EXPECT_TRUE(now.Llave->InInventory);
    EXPECT_TRUE(now.Traced("it reads as plain text and is taken as it is"));
}

// A bit flipped anywhere in the pack never loads in silence: the checksum refuses it, or the flip
// hit only the checksum entry's own name and the records load whole.
TEST(LoadMachineTest, ABitFlippedAnywhereInThePackIsRefusedOrLoadsTheSameRecords) {
    platform::MemoryStorage reference;
    LoadWorld saved(reference);
    saved.Play();
    const std::map<std::string, std::string> records = saved.RecordTexts();
    const std::map<std::string, std::string> slot = saved.SlotTexts();
    const std::string pack = slot.at("slot1.txt");
    // The untouched pack must have a checksum that holds. Without that, the refusals counted below
    // would say nothing about the flipped bits.
    ASSERT_EQ(engine::SlotPack::ChecksumHolds(pack), std::optional<bool>(true));
    std::vector<std::size_t> positions;
    // Spreads 40 places evenly from the first byte to the last: n = 0 gives 0 and n = 39 gives
    // size - 1. In a pack of 391 bytes they would lie 10 apart.
    for (std::size_t n = 0; n < 40; ++n) positions.push_back(n * (pack.size() - 1) / 39);
    // Adds 20 places, every third byte of the last 60, because the checksum entry stands at the
    // end of the pack and is where a flip may go unrefused.
    for (std::size_t n = pack.size() - 60; n < pack.size(); n += 3) positions.push_back(n);
    int refused = 0;
    for (const std::size_t at : positions) {
        SCOPED_TRACE("bit flipped at byte " + std::to_string(at) + " of " + std::to_string(pack.size()));
        std::map<std::string, std::string> spoiled = slot;
        // The bit changes with the place and stays within the lower seven: byte 9 gives 9 % 7 = 2,
        // so the mask is 4. The mask is never zero, so the byte does change.
        spoiled["slot1.txt"][at] ^= static_cast<char>(1 << (at % 7));
        platform::MemoryStorage disk;
        PutSlot(disk, spoiled);
        LoadWorld now(disk);
        now.Save->SmallFiles()->ReadStartupFiles();
        if (now.Engine.SavePresent == 0) {
            ++refused;
            EXPECT_TRUE(now.Traced("cannot be continued"));
            continue;
        }
        ASSERT_GT(now.Load(), 0);
        // A flip that was not refused must have left every record as it was. The whole map is
        // compared, so a missing or an additional record fails as well.
        EXPECT_EQ(now.RecordTexts(), records);
    }
    // There are 60 places, so at least 52 must be refused. The 8 allowed are for flips in the name
    // of the checksum entry; more than that would mean that damage to the records gets through.
    EXPECT_GE(refused, static_cast<int>(positions.size()) - 8);
}

// Packs of older builds have no checksum entry: they load as they always did.
TEST(LoadMachineTest, APackWithoutAChecksumLoadsAsBefore) {
    platform::MemoryStorage disk;
    LoadWorld saved(disk);
    saved.Play();
    std::map<std::string, std::string> slot = saved.SlotTexts();
    std::string& pack = slot["slot1.txt"];
    // Searched from the end, where the checksum entry stands, and with its separator in front, so
    // the same word inside a record is not taken for the entry.
    const std::size_t at = pack.rfind(std::string(engine::SlotPack::EntrySeparator) + engine::SlotPack::ChecksumName);
    ASSERT_NE(at, std::string::npos);
    // Removes the entry and the separator before it but leaves the closing separator. With 100
    // bytes, a separator of 4 and the entry found at 70, it erases 26 bytes and keeps the last 4.
    // Without those the pack would look cut short.
    pack.erase(at, pack.size() - at - std::string(engine::SlotPack::EntrySeparator).size());
    // No value means that there is no checksum to compare, which is not the same as false, a
    // checksum that does not fit. Only the second is damage.
    ASSERT_EQ(engine::SlotPack::ChecksumHolds(pack), std::nullopt);
    PutSlot(disk, slot);

    LoadWorld now(disk);
    now.Save->SmallFiles()->ReadStartupFiles();
    EXPECT_EQ(now.Engine.SavePresent, 1);
    ASSERT_GT(now.Load(), 0);
    EXPECT_EQ(now.Engine.curScene, now.Trampa);
    EXPECT_TRUE(now.Llave->InInventory);
}

// Found before anything of the slot is applied: the load refuses it instead of halting after 27
// states, and the main loop's clearing keeps it aside for a new game.
TEST(LoadMachineTest, ASaveWhoseCurrentRoomIsNotDeclaredIsRefusedBeforeItsFirstState) {
    using Slot = std::map<std::string, std::string>;
    struct Case {
        const char* what;
        std::function<void(LoadWorld&, Slot&)> spoil;
        const char* traced;
    };
    auto rename = [](Slot& slot, const std::string& to) {
        std::string& list = slot[engine::IdListFileName(engine::IdKind::Scene)];
        // Changes the name in the scene list and nothing else, so the current scene in the pack
        // still points at the same entry and now leads to a name no room has. The test for npos
        // covers the first call of the spoil function, where the list is empty.
        if (const std::size_t at = list.find("CUARTO_TRAMPA"); at != std::string::npos) list.replace(at, 13, to);
    };
    const Case cases[] = {
        {"no current scene", [](LoadWorld& w, Slot&) { w.Engine.curScene = nullptr; },
         "its current scene \"U_%\" does not name a scene"},
        {"the room's name changed", [&](LoadWorld&, Slot& slot) { rename(slot, "CUARTO_PLAYA__"); },
         "its current scene \"CUARTO_PLAYA__\" is no room of this build"},
        {"a bit of the name flipped", [&](LoadWorld&, Slot& slot) { rename(slot, "CUARTO_TRAMPQ"); },
         "its current scene \"CUARTO_TRAMPQ\" is no room of this build"},
    };
    for (const Case& c : cases) {
        platform::MemoryStorage disk;
        Slot slot = PutSpoiledSlot(disk, c.spoil);

        LoadWorld now(disk);
        // There is no startup read before this, so Load has to find the fault by itself and cannot
        // lean on the earlier probe.
        EXPECT_EQ(now.Load(200), -1) << c.what;
        // Laguna is where the new world stands before the load, and staying there shows that the
        // slot was refused before it moved the player.
        EXPECT_EQ(now.Engine.curScene, now.Laguna) << c.what << ": nothing was applied";
        EXPECT_FALSE(now.Engine.GameOver) << c.what;
        EXPECT_FALSE(now.Engine.RestoringGame) << c.what;
        EXPECT_TRUE(now.Engine.IncompatibleSave) << c.what;
        EXPECT_TRUE(now.Traced(std::string("cannot be continued: ") + c.traced)) << c.what;
        // Load only marks the slot as incompatible. This call keeps the pack under its other name
        // and then takes the mark away, so a new game can start.
        now.Save->ClearIncompatibleSave();
        EXPECT_EQ(disk.readText(SlotFolder + std::string("slot1.txt.incompatible")).value(), slot["slot1.txt"])
            << c.what;
        EXPECT_FALSE(now.Engine.IncompatibleSave) << c.what;
    }
}

}  // namespace
