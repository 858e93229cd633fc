#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "../model/RoomWorld.h"
#include "FakeSlotScene.h"
#include "StorageWorld.h"
#include "SyntheticWorld.h"
#include "TinyWorld.h"
#include "engine/model/Friend.h"
#include "engine/model/Minigame.h"
#include "engine/save/FileLayer.h"
#include "engine/save/IdLists.h"
#include "engine/save/SaveMachine.h"
#include "engine/save/SaveService.h"
#include "engine/save/SlotPack.h"
#include "engine/save/Storage.h"
#include "engine/model/MovieCharacter.h"
#include "engine/save/SaveText.h"
#include "engine/scene/SceneSlotFiles.h"
#include "platform/display/TextField.h"
#include "platform/services/Storage.h"

namespace {

using enginetest::AddChild;
using Files = std::map<std::string, std::string>;

const std::filesystem::path Fixtures = std::filesystem::path(ADV_TEST_FIXTURES) / "save";
const std::string Game = "vuko_brell_fennic/";
const std::string Slot = "vuko_brell_fennic/Player1/";

std::string ReadFixture(const std::string& name) {
    std::ifstream in(Fixtures / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A small world with the real persistence service on in-memory storage (whose k-th change can be
// made to fail), the rooms' share served by the fake or by the real scene files.
struct SaveWorld : enginetest::RoomWorld {
    platform::MemoryStorage Disk;
    enginetest::StepFailingStorage Failing{Disk};
    engine::SaveService* Save = nullptr;
    enginetest::FakeSlotScene FakeRooms{Engine};
    engine::SceneSlotFiles RealRooms{Engine};
    engine::Scene* Trampa = AddRoom("CUARTO_TRAMPA");
    engine::Friend* Flow = nullptr;
    int LastAnswer = 0;

    explicit SaveWorld(bool realRooms = false) {
        auto service = std::make_unique<engine::SaveService>();
        Save = service.get();
        Save->StorageOverride = &Failing;
        Engine.UseStorage(std::move(service));
        Save->InitStorageFolders();
        Engine.FileAccess = true;
        Save->SceneState = realRooms ? static_cast<engine::SlotSceneState*>(&RealRooms) : &FakeRooms;
        Engine.LoaderBudgetMs = 1e12;
        Save->StorageSettings.ReleaseVersion = "1.2.0";

        // The golden tiny world: two rooms, three items (one held), a running sequence.
        Flow = enginetest::DeclareTinyWorld(*this, Trampa).Flow;
    }

    void AddHints(int count) {
        for (int n = 1; n <= count; ++n) {
            ++Engine.nHints;
            Engine.HintNames.Put(Engine.nHints, "PISTA_" + std::to_string(Engine.nHints));
        }
    }

    // A whole save as the pause machine and then the main loop drive it: the number of calls.
    int SaveAll() {
        int calls = 1;
        LastAnswer = Save->SaveGameStep(engine::Engine::DefaultPlayerName);
        while (LastAnswer == engine::SaveMachine::StepUnderWay && calls < 10000) {
            LastAnswer = Save->SaveGameStep("");
            ++calls;
        }
        return calls;
    }
    // The main loop's end of a save that ended well.
    void EndSave() {
        Engine.SavingGame = false;
        Engine.SavingState = -1;
        Engine.SavingFinalState = -2;
    }
    // A whole save, then a later one of a new version whose change `failAt` fails (0: none); the
    // storage's count and events are of the later one.
    void SaveTwiceFailingAt(int failAt) {
        SaveAll();
        EndSave();
        Engine.NewVersion = 200;
        Failing.Steps = 0;
        Failing.Events.clear();
        Failing.FailAt = failAt;
        SaveAll();
        Failing.FailAt = 0;
    }

    // Every file under the game folder.
    Files OnDisk() const {
        Files out;
        for (const auto& [path, bytes] : Disk.files())
            if (path.rfind(Game, 0) == 0) out[path] = std::string(bytes.begin(), bytes.end());
        return out;
    }
    std::string Read(const std::string& path) const {
        auto found = Disk.files().find(path);
        return found == Disk.files().end() ? "<missing>" : std::string(found->second.begin(), found->second.end());
    }
    engine::SlotPack Pack() const {
        engine::SlotPack pack;
        pack.SetBuffer(Read(Slot + "slot1.txt"));
        pack.Split();
        return pack;
    }
    // A later start: leftovers of an interrupted save are dealt with before anything is read.
    void Restart() {
        Failing.FailAt = 0;
        Save->InitStorageFolders();
    }
};

const std::vector<std::string> PackedFiles = {
    "scene_movies.txt", "playing.txt", "mask.txt", "scene_dynvar.txt", "terrain.txt", "terrainw.txt",
    "Engine.txt", "Inventario.txt", "SceneGroups.txt", "Items.txt", "MovieCharacters.txt",
    "WalkingMovieCharacters.txt", "Scenes.txt", "Friends.txt", "Voices.txt", "SortRules.txt", "Tasks.txt",
    "BlockAdmin.txt", "xFiles.txt", "Blocks.txt", "Minigames.txt"};

std::vector<std::string> PlainSlotFiles() {
    std::vector<std::string> names = {"slot1.txt", "hints_cache.txt", "class_properties_order.txt"};
    for (int k = 0; k < engine::IdKindCount; ++k) names.push_back(engine::IdListFileName(static_cast<engine::IdKind>(k)));
    return names;
}

int CountPieces(const std::string& text, const std::string& separator) {
    if (text.empty()) return 0;
    return static_cast<int>(engine::SplitText(text, separator).size());
}

TEST(SaveMachineTest, AWholeSaveWritesThePackAndThePlainFilesWithTheirMarkers) {
    SaveWorld w(true);
    w.AddHints(2);
    w.SaveAll();
    ASSERT_EQ(w.LastAnswer, engine::SaveMachine::StepEnded) << w.Save->Saver().FailureReason;
    EXPECT_EQ(w.Engine.SavingState, 31);
    EXPECT_EQ(w.Engine.SavingFinalState, 31);
    EXPECT_EQ(w.Engine.NewVersionSaved, 120);

    std::vector<std::string> expected;
    for (const std::string& name : PlainSlotFiles()) {
        expected.push_back(Slot + name);
        expected.push_back(Slot + engine::MarkerFileName(name));
    }
    expected.push_back(Game + "game_version.txt");
    expected.push_back(Game + "game_version_nocomp.txt");
    Files disk = w.OnDisk();
    for (const std::string& path : expected) EXPECT_TRUE(disk.count(path)) << path;
    // No record file lies beside the pack, and nothing of the commit is left.
    EXPECT_EQ(disk.size(), expected.size());
    for (const auto& [path, text] : disk) {
        if (path.find("_nocomp.") == std::string::npos) continue;
        EXPECT_EQ(text, "YES") << path;
    }

    EXPECT_EQ(w.Read(Slot + "hints_cache.txt"), "PISTA_1;PISTA_2");
    EXPECT_EQ(w.Read(Slot + "scenes_id.txt"), "CUARTO_LAGUNA|CUARTO_TRAMPA");
    EXPECT_EQ(w.Read(Game + "game_version.txt"), engine::VersionFileText("1.2.0", w.Engine.FirstSavedVersion));
    EXPECT_EQ(w.Read(Slot + "class_properties_order.txt"), ReadFixture("class_properties_order.txt"));

    // The pack holds the slot files in the order of the states, with the fixtures' layouts.
    engine::SlotPack pack = w.Pack();
    std::vector<std::string> names;
    for (const std::string& name : pack.Names())
        if (!name.empty()) names.push_back(name);
    std::vector<std::string> packed = PackedFiles;
    packed.push_back(engine::SlotPack::FileSumsName);
    packed.push_back(engine::SlotPack::ChecksumName);
    EXPECT_EQ(names, packed);
    EXPECT_EQ(engine::SlotPack::ChecksumHolds(w.Read(Slot + "slot1.txt")), std::optional<bool>(true));
    // Every plain file of the slot is summed in the pack, as it lies on disk.
    const auto sums = engine::SlotPack::ReadFileSums(pack.Find(engine::SlotPack::FileSumsName));
    EXPECT_EQ(sums.size(), PlainSlotFiles().size() - 1);
    for (const auto& [name, crc] : sums) EXPECT_EQ(engine::Crc32Text(w.Read(Slot + name)), crc) << name;
    for (const char* name : {"Engine.txt", "Items.txt", "Scenes.txt", "MovieCharacters.txt", "SortRules.txt",
                             "Voices.txt", "Tasks.txt", "Friends.txt", "Minigames.txt", "SceneGroups.txt",
                             "scene_movies.txt", "playing.txt", "mask.txt", "scene_dynvar.txt"})
        EXPECT_EQ(pack.Find(name), ReadFixture(name)) << name;
    EXPECT_EQ(pack.Find("xFiles.txt"), "#@&0");
    EXPECT_EQ(pack.Find("WalkingMovieCharacters.txt"), "");
}

// Keyed files: every entry is its object's Id, the file's separator and its record, closed by "#@&".
TEST(SaveMachineTest, KeyedFilesListTheirObjectsInOrderUnderTheirSeparators) {
    SaveWorld w;
    // A background sequence that owns two event checks: three entries in "Friends.txt".
    w.Engine.curScene = w.Trampa;
    w.IndexItems();
    engine::Item* cesta = w.Engine.FindItem("CESTA");
    ASSERT_NE(cesta, nullptr);
    engine::Friend* watch = w.Builder.AddSequence(*cesta, "Vigilar");
    engine::Task* hit = watch->AddAction("E1", "CHECK_EVENT", "AFTER_PERFORM", engine::Value("VISTO"), "");
    engine::Task* hit2 = watch->AddAction("E2", "CHECK_EVENT", "AFTER_PERFORM", engine::Value("OTRO"), "");
    w.Engine.FreeFlows.Put(1, watch);
    w.Engine.nFreeFlows = 1;
    w.SaveAll();
    ASSERT_EQ(w.LastAnswer, engine::SaveMachine::StepEnded);
    engine::SlotPack pack = w.Pack();

    auto upTo = [](int count) {
        std::vector<int> ids;
        for (int n = 1; n <= count; ++n) ids.push_back(n);
        return ids;
    };
    std::vector<int> tasks;
    for (engine::Friend* flow : {w.Flow, watch})
        for (engine::Task* task : flow->Tasks) tasks.push_back(task->Id);
    tasks.push_back(hit->Id);
    tasks.push_back(hit2->Id);
    struct Case {
        const char* File;
        const char* Separator;
        std::vector<int> Ids;
    };
    const std::vector<Case> cases = {
        {"SceneGroups.txt", "|_|Z|_|", upTo(w.Engine.nSceneGroups)},
        {"Items.txt", "|_|I|_|", upTo(w.Engine.nItems)},
        {"MovieCharacters.txt", "|_|O|_|", upTo(w.Engine.CharacterCount)},
        {"Scenes.txt", "|_|S|_|", upTo(w.Engine.nScenes)},
        {"Friends.txt", "%&%", {w.Flow->Id, watch->Id, watch->Id, watch->Id}},
        {"SortRules.txt", "|_|L|_|", upTo(w.Engine.nSortRules)},
        {"Tasks.txt", "%&%", tasks},
        {"Minigames.txt", "%&%", upTo(w.Engine.nControllers)},
    };
    ASSERT_GE(w.Engine.nItems, 3);
    ASSERT_EQ(w.Engine.nScenes, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        const std::string text = pack.Find(c.File);
        if (c.Ids.empty()) {
            EXPECT_EQ(text, "");
            continue;
        }
        ASSERT_GE(text.size(), 3u);
        EXPECT_EQ(text.substr(text.size() - 3), "#@&");
        std::vector<std::string> entries = engine::SplitText(text.substr(0, text.size() - 3), "#@&");
        ASSERT_EQ(entries.size(), c.Ids.size());
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const std::string key = std::to_string(c.Ids[k]) + c.Separator;
            EXPECT_EQ(entries[k].substr(0, key.size()), key) << "entry " << k;
            EXPECT_EQ(entries[k].substr(entries[k].size() - 2), "\r\n") << "entry " << k;
        }
    }
    // The unkeyed ones: one record alone, or one piece per voice.
    EXPECT_EQ(pack.Find("Engine.txt").find("#@&"), std::string::npos);
    EXPECT_EQ(CountPieces(pack.Find("Voices.txt"), "#@&"), w.Engine.nVoices == 0 ? 0 : w.Engine.nVoices + 1);
}

TEST(SaveMachineTest, WalkingCharactersTheTextPanelAndTheCodePadAreWritten) {
    SaveWorld w;
    engine::ClipPtr panel = AddChild(w.Root, "mcXFiles");
    auto text = std::make_shared<platform::TextField>();
    text->setName("txtTexto1");
    text->setText("Diario");
    panel->addChild(text);
    engine::ClipPtr pad = AddChild(w.Root, "mcIngresoCodigo");
    auto code = std::make_shared<platform::TextField>();
    code->setName("txtCodigo");
    code->setText("1234");
    pad->addChild(code);
    auto walker = std::make_unique<engine::MovieCharacter>(w.Engine, "Zarodod");
    walker->Id = 3;
    w.Engine.WalkingMovieCharacters.Put(1, walker.get());
    w.Engine.nWalkingCharacters = 1;
    w.SaveAll();
    ASSERT_EQ(w.LastAnswer, engine::SaveMachine::StepEnded);
    engine::SlotPack pack = w.Pack();
    EXPECT_EQ(pack.Find("xFiles.txt"), "Diario#@&1");
    EXPECT_EQ(pack.Find("WalkingMovieCharacters.txt"), "3#@&");
    EXPECT_EQ(w.Engine.TextoIngresoCodigo, "1234");
    EXPECT_NE(pack.Find("Engine.txt").find("1234"), std::string::npos);
    EXPECT_EQ(pack.Find("terrain.txt"), "1|||T|||0,4,-1\r\n");
}

// Checks run after the opening, after states 1 to 29, after every list entry but the last and after
// the first eight id lists; with every check finding the budget spent each one ends a call.
TEST(SaveMachineTest, ATinyBudgetFinishesOverManyFramesWithTheBytesOfAOneFrameSave) {
    SaveWorld whole;
    SaveWorld tiny;
    for (SaveWorld* w : {&whole, &tiny}) {
        w->AddHints(4);
        for (const char* name : {"Uno", "Dos"}) w->Engine.RegisterSaveHook(name)->Save = [name] { return name; };
    }
    tiny.Engine.LoaderBudgetMs = -1;
    EXPECT_EQ(whole.SaveAll(), 1);
    const int items = tiny.Engine.nItems;
    const int checks = 1 + 29 + (4 - 1) + (2 - 1) + 2 * (tiny.FakeRooms.Rooms - 1) + (tiny.FakeRooms.PlayingClips - 1) +
                       (items - 1) + 8;
    EXPECT_EQ(tiny.SaveAll(), checks + 1);
    ASSERT_EQ(tiny.LastAnswer, engine::SaveMachine::StepEnded);
    EXPECT_EQ(tiny.OnDisk(), whole.OnDisk());
    EXPECT_EQ(tiny.Pack().Find("Uno_cd.txt"), "Uno");
}

TEST(SaveMachineTest, NothingPlayedSinceTheLastSaveWritesNothing) {
    SaveWorld w;
    w.Engine.NewVersionSaved = w.Engine.NewVersion;
    w.Failing.Steps = 0;
    EXPECT_EQ(w.SaveAll(), 1);
    EXPECT_EQ(w.LastAnswer, engine::SaveMachine::StepEnded);
    EXPECT_EQ(w.Engine.SavingState, -10);
    EXPECT_TRUE(w.Engine.SavingGame);
    EXPECT_EQ(w.Failing.Steps, 0);
    // The main loop's next call finds the save ended and nothing more happens.
    EXPECT_EQ(w.Save->SaveGameStep(""), engine::SaveMachine::StepEnded);
    EXPECT_EQ(w.Failing.Steps, 0);
}

TEST(SaveMachineTest, FileAccessOffGivesTheSaveUpWithTheFailureAnswer) {
    SaveWorld w;
    w.Engine.FileAccess = false;
    w.Failing.Steps = 0;
    EXPECT_EQ(w.Save->SaveGameStep(engine::Engine::DefaultPlayerName), engine::SaveMachine::StepFailed);
    EXPECT_FALSE(w.Engine.SavingGame);
    EXPECT_EQ(w.Engine.SavingState, -1);
    EXPECT_EQ(w.Engine.NewVersionSaved, 0);
    EXPECT_EQ(w.Failing.Steps, 0);
    EXPECT_EQ(w.Save->Saver().FailureReason, "file access is off, so nothing can be written");
    EXPECT_TRUE(w.Traced("file access is off"));
}

// What changes after the first save, so the next one writes a new set of files.
void ChangeTheSavedWorld(SaveWorld& w) {
    w.Engine.curScene = w.Laguna;
    w.Engine.AddItem("", "PEZ", "W");
    w.AddHints(1);
    w.Engine.NewVersion = 200;
}

// A save of a changed world, cut at each change the storage makes in turn: the slot read by the
// next start is the previous set or the new one, never a mix, and a failed save is not counted.
TEST(SaveMachineTest, AWriteFailingAtEachStepKeepsThePreviousSetOrTheNewOneWhole) {
    SaveWorld reference;
    reference.SaveAll();
    reference.EndSave();
    const Files oldSet = reference.OnDisk();
    ChangeTheSavedWorld(reference);
    reference.Failing.Steps = 0;
    reference.SaveAll();
    ASSERT_EQ(reference.LastAnswer, engine::SaveMachine::StepEnded);
    const Files newSet = reference.OnDisk();
    const int steps = reference.Failing.Steps;
    ASSERT_NE(oldSet, newSet);
    ASSERT_GT(steps, 3);

    int keptOld = 0, finishedNew = 0;
    for (int k = 1; k <= steps; ++k) {
        SCOPED_TRACE("failing change " + std::to_string(k));
        SaveWorld w;
        w.SaveAll();
        w.EndSave();
        ASSERT_EQ(w.OnDisk(), oldSet);
        ChangeTheSavedWorld(w);
        w.Failing.Steps = 0;
        w.Failing.FailAt = k;
        w.SaveAll();
        EXPECT_EQ(w.LastAnswer, engine::SaveMachine::StepFailed);
        EXPECT_EQ(w.Engine.NewVersionSaved, 120);
        EXPECT_FALSE(w.Engine.SavingGame);
        w.Restart();
        const Files after = w.OnDisk();
        EXPECT_TRUE(after == oldSet || after == newSet);
        keptOld += after == oldSet;
        finishedNew += after == newSet;
        // The next save goes through and writes the new set.
        w.Failing.FailAt = 0;
        w.SaveAll();
        EXPECT_EQ(w.LastAnswer, engine::SaveMachine::StepEnded);
        EXPECT_EQ(w.OnDisk(), newSet);
    }
    EXPECT_GT(keptOld, 0);
    EXPECT_GT(finishedNew, 0);
}

// A save that fails before its commit list is on disk (a full disk, a folder made read-only) takes
// its staged files with it; once the list is written they stay for the next start to finish.
TEST(SaveMachineTest, AFailedSaveLeavesNoStagedFileThatNoListNames) {
    SaveWorld reference;
    reference.SaveAll();
    reference.EndSave();
    ChangeTheSavedWorld(reference);
    reference.Failing.Steps = 0;
    reference.SaveAll();
    const int steps = reference.Failing.Steps;
    int beforeTheList = 0;
    for (int k = 1; k <= steps; ++k) {
        SCOPED_TRACE("failing change " + std::to_string(k));
        SaveWorld w;
        w.SaveAll();
        w.EndSave();
        ChangeTheSavedWorld(w);
        w.Failing.Steps = 0;
        w.Failing.FailAt = k;
        w.SaveAll();
        ASSERT_EQ(w.LastAnswer, engine::SaveMachine::StepFailed);
        const Files after = w.OnDisk();
        if (after.count(Slot + engine::SaveMachine::CommitListName)) continue;
        ++beforeTheList;
        for (const auto& [path, text] : after) EXPECT_FALSE(path.ends_with(".staged")) << path;
    }
    EXPECT_GT(beforeTheList, 2);
}

// A save that fails midway and a new game begun in the same run: whatever the failure left for the
// next start to finish, the cleared slot stays cleared.
TEST(SaveMachineTest, ASlotClearedAfterAFailedSaveStaysClearedAtTheNextStart) {
    SaveWorld reference;
    reference.SaveTwiceFailingAt(0);
    const int steps = reference.Failing.Steps;
    for (int k = 1; k <= steps; ++k) {
        SCOPED_TRACE("failing change " + std::to_string(k));
        SaveWorld w;
        w.SaveTwiceFailingAt(k);
        ASSERT_EQ(w.LastAnswer, engine::SaveMachine::StepFailed);
        EXPECT_TRUE(w.Save->ClearSaveSlot());
        w.Restart();
        EXPECT_EQ(w.Read(Slot + "slot1.txt"), "");
        EXPECT_EQ(w.Read(Slot + engine::SaveMachine::CommitListName), "<missing>");
    }
}

TEST(SaveMachineTest, PlainFilesAreWrittenAgainWhenMissingOrDifferentAndOnlyThen) {
    SaveWorld w;
    w.SaveAll();
    w.EndSave();
    const std::string scenes = w.Read(Slot + "scenes_id.txt");
    const std::string items = w.Read(Slot + "items_id.txt");
    w.Disk.remove(Slot + "scenes_id.txt");
    w.Disk.writeText(Slot + "items_id.txt", "OTRO");
    w.Engine.NewVersion = 121;
    w.SaveAll();
    ASSERT_EQ(w.LastAnswer, engine::SaveMachine::StepEnded);
    EXPECT_EQ(w.Save->Saver().CommittedFiles, (std::vector<std::string>{"scenes_id.txt", "items_id.txt", "slot1.txt"}));
    EXPECT_EQ(w.Read(Slot + "scenes_id.txt"), scenes);
    EXPECT_EQ(w.Read(Slot + "items_id.txt"), items);
    w.EndSave();
    w.Engine.NewVersion = 122;
    w.SaveAll();
    EXPECT_EQ(w.Save->Saver().CommittedFiles, (std::vector<std::string>{"slot1.txt"}));
}

// Every plain file of the set, in either folder, is put back when it is removed or edited, and a
// file that lost its marker is written again with it.
TEST(SaveMachineTest, EachPlainFileRemovedOrEditedIsWrittenAgain) {
    struct Case {
        std::string Path;
        std::string Name;
        bool Remove;
    };
    const std::vector<Case> cases = {
        {Slot + "class_properties_order.txt", "class_properties_order.txt", false},
        {Slot + "class_properties_order.txt", "class_properties_order.txt", true},
        {Game + "game_version.txt", "game_version.txt", true},
        {Game + "game_version.txt", "game_version.txt", false},
        {Slot + "hints_cache.txt", "hints_cache.txt", false},
        {Slot + "sort_rules_id.txt", "sort_rules_id.txt", true},
        {Slot + "scenes_id_nocomp.txt", "scenes_id.txt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path + (c.Remove ? " removed" : " edited"));
        SaveWorld w;
        w.AddHints(2);
        w.SaveAll();
        w.EndSave();
        const Files saved = w.OnDisk();
        ASSERT_TRUE(saved.count(c.Path));
        if (c.Remove)
            w.Disk.remove(c.Path);
        else
            w.Disk.writeText(c.Path, "OTRO");
        w.Engine.NewVersion = 121;
        w.SaveAll();
        ASSERT_EQ(w.LastAnswer, engine::SaveMachine::StepEnded);
        EXPECT_EQ(w.Save->Saver().CommittedFiles, (std::vector<std::string>{c.Name, "slot1.txt"}));
        Files now = w.OnDisk();
        EXPECT_EQ(now.at(c.Path), saved.at(c.Path));
        now.erase(Slot + "slot1.txt");
        Files before = saved;
        before.erase(Slot + "slot1.txt");
        EXPECT_EQ(now, before);
    }
}

struct GiveUpCase {
    const char* What;
    const char* Traced;
};

class SaveGiveUpTest : public testing::TestWithParam<GiveUpCase> {};

TEST_P(SaveGiveUpTest, TheSaveEndsWithTheFailureAnswerAndTheSlotKeepsItsFiles) {
    SaveWorld w;
    w.SaveAll();
    w.EndSave();
    const Files before = w.OnDisk();
    w.Engine.NewVersion = 130;
    if (std::string(GetParam().What) == "hook")
        w.Engine.RegisterSaveHook("Roto")->Save = []() -> std::string { throw std::runtime_error("sin datos"); };
    else if (std::string(GetParam().What) == "minigame")
        engine::AddController(w.Engine, "PUZZLE", enginetest::MakeClip("mcPuzzle"))->Operations.Save =
            []() -> std::string { throw std::runtime_error("sin piezas"); };
    else
        w.FakeRooms.GiveUp = GetParam().What;
    w.SaveAll();
    EXPECT_EQ(w.LastAnswer, engine::SaveMachine::StepFailed);
    EXPECT_FALSE(w.Engine.SavingGame);
    EXPECT_EQ(w.Engine.SavingState, -1);
    EXPECT_EQ(w.Engine.NewVersionSaved, 120);
    EXPECT_EQ(w.OnDisk(), before);
    EXPECT_TRUE(w.Traced(GetParam().Traced));
}

INSTANTIATE_TEST_SUITE_P(Failures, SaveGiveUpTest,
                         testing::Values(GiveUpCase{"hook", "save hook Roto failed: sin datos"},
                                         GiveUpCase{"minigame", "the mini-game PUZZLE_mg.txt could not be saved: sin piezas"},
                                         GiveUpCase{"clips", "the capture of the rooms' clips failed"},
                                         GiveUpCase{"playing", "the capture of the playing clips failed"},
                                         GiveUpCase{"variables", "the capture of the rooms' clip variables failed"}),
                         [](const testing::TestParamInfo<GiveUpCase>& info) { return std::string(info.param.What); });

TEST(SaveMachineTest, TheSingleFileModeOffStagesEverySlotFileWithTheSet) {
    SaveWorld w;
    w.Engine.SingleFileMode = false;
    w.SaveAll();
    ASSERT_EQ(w.LastAnswer, engine::SaveMachine::StepEnded);
    EXPECT_EQ(w.Read(Slot + "slot1.txt"), "<missing>");
    for (const std::string& name : PackedFiles) EXPECT_NE(w.Read(Slot + name), "<missing>") << name;
}

// The application closed between two frames of a save: whatever state it had reached, the next
// start finds the previous set.
TEST(SaveMachineTest, ASaveAbandonedAfterAnyStateLeavesThePreviousSet) {
    for (int reached = 1; reached <= engine::SaveMachine::LastState; ++reached) {
        SCOPED_TRACE("abandoned before state " + std::to_string(reached) + " (" +
                     engine::SaveMachine::StateName(static_cast<engine::SaveState>(reached)) + ")");
        SaveWorld w;
        w.SaveAll();
        w.EndSave();
        const Files before = w.OnDisk();
        w.AddHints(3);
        w.Engine.NewVersion = 121;
        w.Engine.LoaderBudgetMs = -1;
        int answer = w.Save->SaveGameStep(engine::Engine::DefaultPlayerName);
        while (answer == engine::SaveMachine::StepUnderWay && w.Engine.SavingState < reached)
            answer = w.Save->SaveGameStep("");
        ASSERT_EQ(answer, engine::SaveMachine::StepUnderWay);
        ASSERT_EQ(w.Engine.SavingState, reached);
        w.Restart();
        EXPECT_EQ(w.OnDisk(), before);
    }
}

// A world of the game's size saved to real files.
struct DiskSaveWorld {
    engine::Engine Engine;
    platform::FolderStorage Disk;
    enginetest::StepFailingStorage Counting{Disk};
    engine::SaveService* Save = nullptr;
    engine::SceneSlotFiles Rooms{Engine};

    DiskSaveWorld(const std::filesystem::path& root, const syntheticworld::WorldSize* size, int seed) : Disk(root) {
        Disk.makeRoot();
        auto service = std::make_unique<engine::SaveService>();
        Save = service.get();
        Save->StorageOverride = &Counting;
        Engine.UseStorage(std::move(service));
        Save->InitStorageFolders();
        Engine.FileAccess = true;
        Save->SceneState = &Rooms;
        Engine.LoaderBudgetMs = 1e12;
        if (size) syntheticworld::BuildSyntheticWorld(Engine, enginetest::MakeClip("root"), *size, seed);
    }
    int SaveAll() {
        int answer = Save->SaveGameStep(engine::Engine::DefaultPlayerName);
        while (answer == engine::SaveMachine::StepUnderWay) answer = Save->SaveGameStep("");
        return answer;
    }
};

Files ReadTree(const std::filesystem::path& root) {
    Files out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        out[std::filesystem::relative(entry.path(), root).string()] = text.str();
    }
    return out;
}

// A child process saves a bigger world over a saved one and is killed at chosen changes of the
// disk; after the next start's recovery the slot is the old set or the new one, whole.
TEST(SaveMachineTest, ASaveKilledMidwayLeavesTheOldSlotOrTheNewOneWhole) {
    const std::filesystem::path base =
        std::filesystem::path(testing::TempDir()) / ("save_killed_" + std::to_string(::getpid()));
    std::filesystem::remove_all(base);
    const syntheticworld::WorldSize oldSize;
    syntheticworld::WorldSize newSize;
    newSize.Rooms = 53;
    // The old slot is saved once and copied for every run.
    const std::filesystem::path old = base / "old";
    std::filesystem::create_directories(old);
    {
        DiskSaveWorld w(old, &oldSize, 0);
        ASSERT_EQ(w.SaveAll(), engine::SaveMachine::StepEnded) << w.Save->Saver().FailureReason;
    }
    const Files oldSet = ReadTree(old);
    auto copyOld = [&](const std::filesystem::path& root) {
        std::filesystem::copy(old, root, std::filesystem::copy_options::recursive);
    };

    const std::filesystem::path reference = base / "reference";
    copyOld(reference);
    int changes = 0;
    {
        DiskSaveWorld w(reference, &newSize, 1);
        w.Counting.Steps = 0;
        ASSERT_EQ(w.SaveAll(), engine::SaveMachine::StepEnded) << w.Save->Saver().FailureReason;
        changes = w.Counting.Steps;
    }
    const Files newSet = ReadTree(reference);
    ASSERT_NE(oldSet, newSet);
    ASSERT_GT(changes, 8);

    std::set<int> killPoints = {1, 2, changes / 4, changes / 2, 3 * changes / 4, changes - 2, changes - 1, changes};
    int keptOld = 0, finishedNew = 0;
    for (int killAt : killPoints) {
        SCOPED_TRACE("killed before change " + std::to_string(killAt) + " of " + std::to_string(changes));
        const std::filesystem::path root = base / ("killed_" + std::to_string(killAt));
        copyOld(root);
        {
            DiskSaveWorld w(root, &newSize, 1);
            w.Counting.Steps = 0;
            EXPECT_EQ(enginetest::RunKilledBeforeChange(w.Counting, killAt, [&] { w.SaveAll(); }), 'k');
        }

        // The next start: its storage start-up recovers the slot before anything reads it.
        DiskSaveWorld next(root, nullptr, 0);
        const Files after = ReadTree(root);
        const bool isOld = after == oldSet, isNew = after == newSet;
        EXPECT_TRUE(isOld || isNew);
        keptOld += isOld;
        finishedNew += isNew;

        engine::SlotPack pack;
        pack.SetBuffer(after.at(Slot + "slot1.txt"));
        pack.Split();
        for (const std::string& name : PackedFiles)
            EXPECT_NE(std::find(pack.Names().begin(), pack.Names().end(), name), pack.Names().end()) << name;
        EXPECT_EQ(CountPieces(pack.Find("Scenes.txt"), "#@&") - 1, CountPieces(after.at(Slot + "scenes_id.txt"), "|"));
        EXPECT_EQ(CountPieces(pack.Find("Items.txt"), "#@&") - 1, CountPieces(after.at(Slot + "items_id.txt"), "|"));
        EXPECT_EQ(CountPieces(after.at(Slot + "hints_cache.txt"), ";"), newSize.Hints);
    }
    EXPECT_GT(keptOld, 0);
    EXPECT_GT(finishedNew, 0);
    std::filesystem::remove_all(base);
}

}  // namespace

namespace {

// A folder where a slot file belongs (made by hand or by a tool) is moved aside, and the save and the
// start go on instead of stopping at it every time.
TEST(SaveMachineTest, AFolderWhereASlotFileBelongsIsMovedAsideAndTheSaveGoesOn) {
    const char* const names[] = {"slot1.txt", "items_id.txt", "slot1.txt.staged", "slot_commit.txt"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        SaveWorld w;
        w.SaveAll();
        w.EndSave();
        const std::string path = Slot + name;
        w.Disk.remove(path);
        ASSERT_TRUE(w.Disk.makeFolders(path));
        ASSERT_TRUE(w.Disk.writeText(path + "/mine.txt", "the player's"));
        // A start first: the recovery must not stop at it either.
        w.Restart();
        w.Engine.NewVersion = 200;
        w.SaveAll();
        ASSERT_EQ(w.LastAnswer, engine::SaveMachine::StepEnded) << w.Save->Saver().FailureReason;
        EXPECT_EQ(w.Read(Slot + "slot1.txt").find("Engine.txt") != std::string::npos, true);
        EXPECT_EQ(w.Read(Slot + engine::SaveMachine::CommitListName), "<missing>");
        EXPECT_EQ(w.Read(path + ".corrupt/mine.txt"), "the player's");
        EXPECT_TRUE(w.Traced("was a folder where a file belongs")) << w.Save->Saver().FailureReason;
        // And the next save finds nothing in its way.
        w.EndSave();
        w.Engine.NewVersion = 300;
        w.SaveAll();
        EXPECT_EQ(w.LastAnswer, engine::SaveMachine::StepEnded) << w.Save->Saver().FailureReason;
    }
}

}  // namespace

namespace {

// A later save that changes the pack alone replaces it in one rename, with no list or staged file,
// and a save cut short at any of its changes leaves the old pack or the new one.
TEST(SaveMachineTest, ASaveOfOneChangedFileReplacesItWithoutACommitList) {
    SaveWorld first;
    first.SaveAll();
    const std::string old = first.Read(Slot + "slot1.txt");
    SaveWorld reference;
    reference.SaveTwiceFailingAt(0);
    ASSERT_EQ(reference.LastAnswer, engine::SaveMachine::StepEnded);
    const std::string saved = reference.Read(Slot + "slot1.txt");
    ASSERT_NE(saved, old);
    EXPECT_EQ(reference.Failing.Events, (std::vector<std::string>{"replace " + Slot + "slot1.txt"}));
    const int steps = reference.Failing.Steps;
    for (int k = 1; k <= steps; ++k) {
        SCOPED_TRACE("failing change " + std::to_string(k));
        SaveWorld w;
        w.SaveTwiceFailingAt(k);
        w.Restart();
        const std::string found = w.Read(Slot + "slot1.txt");
        EXPECT_TRUE(found == old || found == saved);
        EXPECT_EQ(w.Read(Slot + "slot1.txt.staged"), "<missing>");
    }
}

// A staged file's folder is synced once for all the files staged in it, and before the list that
// names them is written: a list on disk never names a staged file a power cut lost.
TEST(SaveMachineTest, StagedFilesAreSyncedOncePerFolderBeforeTheListIsWritten) {
    SaveWorld w;
    w.SaveAll();
    ASSERT_EQ(w.LastAnswer, engine::SaveMachine::StepEnded);
    const std::vector<std::string>& events = w.Failing.Events;
    const std::string listEvent = "replace " + Slot + engine::SaveMachine::CommitListName;
    const auto list = std::find(events.begin(), events.end(), listEvent);
    ASSERT_NE(list, events.end());
    std::vector<std::string> staged, synced;
    for (auto event = events.begin(); event != list; ++event) {
        const std::string& text = *event;
        if (text.starts_with("replace unsynced ")) {
            const std::string path = text.substr(std::string("replace unsynced ").size());
            staged.push_back(path.substr(0, path.rfind('/')));
        } else if (text.starts_with("sync ")) {
            synced.push_back(text.substr(5));
        } else {
            EXPECT_FALSE(text.starts_with("replace ")) << text << ": a staged file syncs its folder on its own";
        }
    }
    ASSERT_GT(staged.size(), synced.size()) << "several files staged into fewer folders";
    for (const std::string& folder : staged)
        EXPECT_EQ(std::count(synced.begin(), synced.end(), folder), 1) << folder;
}

// After the renames and again after the commit list is deleted, the folders are synced, so a power
// cut cannot lose a commit whose list is already gone.
TEST(SaveMachineTest, TheFoldersAreSyncedAfterTheRenamesAndAfterTheListGoes) {
    auto after = [](const std::vector<std::string>& events, const std::string& event, std::size_t from) {
        auto found = std::find(events.begin() + static_cast<std::ptrdiff_t>(from), events.end(), event);
        return found == events.end() ? std::string::npos : static_cast<std::size_t>(found - events.begin());
    };
    const std::string slotFolder = "vuko_brell_fennic/Player1";
    const std::string list = Slot + engine::SaveMachine::CommitListName;
    {
        SaveWorld w;
        w.SaveAll();
        ASSERT_EQ(w.LastAnswer, engine::SaveMachine::StepEnded);
        const std::vector<std::string>& events = w.Failing.Events;
        const std::size_t pack = after(events, "move " + Slot + "slot1.txt", 0);
        ASSERT_NE(pack, std::string::npos);
        const std::size_t synced = after(events, "sync " + slotFolder, pack);
        const std::size_t removed = after(events, "remove " + list, pack);
        ASSERT_NE(synced, std::string::npos);
        ASSERT_NE(removed, std::string::npos);
        EXPECT_LT(synced, removed);
        EXPECT_NE(after(events, "sync vuko_brell_fennic", pack), std::string::npos) << "game_version.txt moved too";
        EXPECT_NE(after(events, "sync " + slotFolder, removed), std::string::npos);
    }
    {
        // The start that finishes a commit cut short does the same.
        SaveWorld w;
        w.Disk.writeText(Slot + "slot1.txt.staged", "new");
        w.Disk.writeText(list, Slot + "slot1.txt\r\n");
        w.Failing.Events.clear();
        w.Restart();
        const std::vector<std::string>& events = w.Failing.Events;
        const std::size_t moved = after(events, "move " + Slot + "slot1.txt", 0);
        ASSERT_NE(moved, std::string::npos);
        const std::size_t removed = after(events, "remove " + list, moved);
        ASSERT_NE(removed, std::string::npos);
        EXPECT_LT(after(events, "sync " + slotFolder, moved), removed);
        EXPECT_NE(after(events, "sync " + slotFolder, removed), std::string::npos);
        EXPECT_EQ(w.Read(Slot + "slot1.txt"), "new");
    }
}

}  // namespace
