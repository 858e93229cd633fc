#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../ui/InventoryWorld.h"
#include "LoadWorld.h"
#include "StorageWorld.h"
#include "SyntheticWorld.h"
#include "engine/model/ClipPath.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/SaveHook.h"
#include "engine/model/Scene.h"
#include "engine/save/SaveMachine.h"
#include "engine/save/SlotPack.h"
#include "platform/display/Geometry.h"
#include "platform/display/TextField.h"
#include "platform/services/Storage.h"

// The save machine and the load machine together: a played world saved frame by frame, put back
// into a fresh engine of the same build, and saved again.
namespace {

using enginetest::LoadWorld;
using Files = std::map<std::string, std::string>;

const std::string GameFolder = "vuko_brell_fennic/";
const std::string PackPath = std::string(enginetest::SlotFolder) + "slot1.txt";

// Declared by the build, so the same in the saved world and the fresh one: a walk range of
// 4 x 3 cells in CUARTO_TRAMPA, all floor, as start-up leaves it; the text panel and the code pad;
// a save hook keeping notes (the notes are returned).
std::shared_ptr<std::string> DeclareBuild(LoadWorld& w) {
    w.Trampa->WalkRange = platform::Rect::fromEdges(0, 0, 39, 29);
    w.Trampa->CellWidth = 10;
    w.Trampa->CellHeight = 10;
    w.Trampa->BuildWalkGrid();
    for (auto& row : w.Trampa->TerrainGrid) row.assign(row.size(), 1);
    w.Trampa->WalkGrid = w.Trampa->TerrainGrid;
    for (const auto& [clip, field] : {std::pair{"mcXFiles", "txtTexto1"}, std::pair{"mcIngresoCodigo", "txtCodigo"}}) {
        engine::ClipPtr panel = enginetest::AddChild(w.Root, clip);
        auto text = std::make_shared<platform::TextField>();
        text->setName(field);
        panel->addChild(text);
        panel->setVisible(false);
    }
    auto notes = std::make_shared<std::string>();
    engine::SaveHook* hook = w.Engine.RegisterSaveHook("Notas");
    hook->Save = [notes] { return *notes; };
    hook->Load = [notes](const std::string& text) { *notes = text; };
    return notes;
}

platform::TextField* PanelText(LoadWorld& w, const char* clip, const char* field) {
    engine::DisplayPtr found = engine::ChildNamed(engine::ChildNamed(w.Root, clip), field);
    return found ? found->asText() : nullptr;
}

// Play beyond LoadWorld::Play: a flag and a variable more, the walker gone to the other room at a
// new place, a prop hidden, the door half faded, a footprint stamped into the walk grid, the text
// panel shown with a text and a code typed into the code pad.
void PlayFurther(LoadWorld& w) {
    w.Play();
    w.Engine.Actions.push_back("PUERTA_ABIERTA");
    w.Engine.nActions = static_cast<int>(w.Engine.Actions.size());
    w.Engine.SetVariable("LLAVES", engine::Value(2));
    w.Walker()->CurrentScene = w.Trampa;
    w.Zarodod->mc->setX(55);
    w.Zarodod->mc->setY(66);
    w.Pato->mc->setVisible(false);
    w.Door->setAlpha(0.5);
    w.Trampa->WalkGrid[1][2] = 0;
    w.Trampa->WalkGrid[2][2] = 0;
    engine::ChildNamed(w.Root, "mcXFiles")->setVisible(true);
    PanelText(w, "mcXFiles", "txtTexto1")->setText("Querido diario");
    PanelText(w, "mcIngresoCodigo", "txtCodigo")->setText("4711");
}

int SaveAll(LoadWorld& w) { return enginetest::SaveUntilEnded(w.Engine, *w.Save); }

Files GameFiles(const platform::MemoryStorage& disk) {
    Files out;
    for (const auto& [path, bytes] : disk.files())
        if (path.rfind(GameFolder, 0) == 0) out[path] = std::string(bytes.begin(), bytes.end());
    return out;
}

Files PackEntries(const std::string& text) {
    engine::SlotPack pack;
    pack.SetBuffer(text);
    pack.Split();
    Files out;
    for (std::size_t n = 0; n < pack.Names().size(); ++n)
        if (!pack.Names()[n].empty()) out[pack.Names()[n]] = pack.Texts()[n];
    return out;
}

// The two slots file by file, the packs entry by entry, so a difference names its file.
void ExpectSameSlots(const Files& first, const Files& second, const std::string& what) {
    for (const auto& [path, text] : first) {
        auto found = second.find(path);
        if (found == second.end()) {
            ADD_FAILURE() << what << ": " << path << " is not written again";
            continue;
        }
        if (path != PackPath) {
            EXPECT_EQ(found->second, text) << what << ": " << path;
            continue;
        }
        const Files before = PackEntries(text), after = PackEntries(found->second);
        EXPECT_EQ(before.size(), after.size()) << what << ": pack entries";
        for (const auto& [name, entry] : before) {
            auto again = after.find(name);
            if (again == after.end())
                ADD_FAILURE() << what << ": pack entry " << name << " is missing";
            else
                EXPECT_EQ(again->second, entry) << what << ": pack entry " << name;
        }
        EXPECT_TRUE(found->second == text) << what << ": the pack is not the same byte for byte";
    }
    for (const auto& [path, text] : second)
        EXPECT_TRUE(first.count(path)) << what << ": " << path << " is written only the second time";
}

TEST(SaveLoadRoundTripTest, ASavedGameLoadsIntoAFreshEngineAndSavesToTheSameSlotAtAnyBudget) {
    struct Case {
        const char* what;
        double budgetMs;
        int minCalls;  // of the save and of the load each
        bool singleFile;
    };
    const Case cases[] = {
        {"the frame budget of play", 100, 1, true},
        {"every budget check spent", -1, 30, true},
        {"every slot file a file of its own", 100, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::MemoryStorage disk;
        LoadWorld saved(disk);
        *DeclareBuild(saved) = "la llave abre la trampa";
        PlayFurther(saved);
        saved.Engine.SingleFileMode = c.singleFile;
        saved.Engine.LoaderBudgetMs = c.budgetMs;
        const int saveCalls = SaveAll(saved);
        ASSERT_GT(saveCalls, 0) << saved.Save->Saver().FailureReason;
        EXPECT_GE(saveCalls, c.minCalls);
        const Files first = GameFiles(disk);
        EXPECT_EQ(first.count(PackPath), c.singleFile ? 1u : 0u);

        LoadWorld fresh(disk);
        const std::shared_ptr<std::string> notes = DeclareBuild(fresh);
        fresh.Engine.SingleFileMode = c.singleFile;
        fresh.Engine.LoaderBudgetMs = c.budgetMs;
        const int loadCalls = fresh.Load();
        ASSERT_GT(loadCalls, 0);
        EXPECT_LT(loadCalls, 10000) << "the load never ended";
        EXPECT_GE(loadCalls, c.minCalls);
        EXPECT_FALSE(fresh.Engine.GameOver);

        // A few fields straight from the engine.
        EXPECT_EQ(fresh.Engine.curScene, fresh.Trampa);
        EXPECT_EQ(fresh.Engine.PrevScene, fresh.Laguna);
        EXPECT_EQ(fresh.Engine.Actions, (std::vector<std::string>{"VISTO", "PUERTA_ABIERTA"}));
        EXPECT_EQ(fresh.Engine.GetVariable("LLAVES"), std::optional<std::string>("2"));
        EXPECT_EQ(fresh.Task(0)->State, engine::TaskState::Done);
        EXPECT_EQ(fresh.Task(1)->State, engine::TaskState::Running);
        EXPECT_EQ(fresh.Task(1)->StartFrame, 5);
        EXPECT_EQ(fresh.Engine.curFlowFriend, fresh.Flow);
        EXPECT_TRUE(fresh.Llave->InInventory);
        EXPECT_FALSE(fresh.Cesta->InInventory);
        EXPECT_EQ(fresh.Cesta->curGraphFrame, "Roto");
        EXPECT_EQ(fresh.Walker()->CurrentScene, fresh.Trampa);
        EXPECT_TRUE(fresh.Walker()->swWalking);
        EXPECT_EQ(fresh.Walker()->fPath2, (std::vector<double>{30, 40}));
        EXPECT_EQ(fresh.Engine.nWalkingCharacters, 1);
        EXPECT_EQ(fresh.Zarodod->mc->x(), 55);
        EXPECT_EQ(fresh.Zarodod->mc->y(), 66);
        EXPECT_FALSE(fresh.Pato->mc->visible());
        EXPECT_EQ(fresh.Door->currentFrame(), 2);
        EXPECT_EQ(fresh.Door->alpha(), 0.5);
        EXPECT_FALSE(fresh.Laguna->Clip->visible());
        EXPECT_EQ(fresh.Trampa->WalkGrid, saved.Trampa->WalkGrid);
        EXPECT_EQ(fresh.Trampa->TerrainGrid, saved.Trampa->TerrainGrid);
        EXPECT_EQ(*notes, "la llave abre la trampa");
        EXPECT_TRUE(engine::ChildNamed(fresh.Root, "mcXFiles")->visible());
        EXPECT_EQ(PanelText(fresh, "mcXFiles", "txtTexto1")->text(), "Querido diario");
        EXPECT_EQ(PanelText(fresh, "mcIngresoCodigo", "txtCodigo")->text(), "4711");

        // Saved again, into an empty disk, the loaded engine writes the first slot byte for byte.
        platform::MemoryStorage again;
        fresh.Save->StorageOverride = &again;
        fresh.Save->InitStorageFolders();
        const int againCalls = SaveAll(fresh);
        ASSERT_GT(againCalls, 0) << fresh.Save->Saver().FailureReason;
        ExpectSameSlots(first, GameFiles(again), c.what);
    }
}

// The panel world of the inventory with the persistence service and the rooms' share of the slot:
// three things of the room that can be held, one of them stacking.
struct HeldItemsWorld : invtest::InventoryWorld {
    engine::SaveService* Save = nullptr;
    engine::SceneSlotFiles Rooms{E};
    engine::Item* Llave = nullptr;
    engine::Item* Cuerda = nullptr;
    engine::Item* Moneda = nullptr;

    explicit HeldItemsWorld(platform::Storage& disk) {
        auto service = std::make_unique<engine::SaveService>();
        Save = service.get();
        Save->StorageOverride = &disk;
        Save->SceneState = &Rooms;
        E.UseStorage(std::move(service));
        Save->InitStorageFolders();
        E.FileAccess = true;
        E.LoaderBudgetMs = 100;
        Llave = Thing("LLAVE");
        Cuerda = Thing("CUERDA");
        Moneda = Thing("MONEDA", /*stacks=*/true);
        E.Storage().BuildItemIndexText();
    }
};

TEST(SaveLoadRoundTripTest, HeldItemsComeBackInTheirBoxesInTheirOrder) {
    for (double budgetMs : {100.0, -1.0}) {
        SCOPED_TRACE("budget " + std::to_string(budgetMs));
        platform::MemoryStorage disk;
        HeldItemsWorld saved(disk);
        saved.Inv().AddItem(saved.Cuerda);
        saved.Inv().AddItem(saved.Moneda);
        saved.Moneda->InvMultipleCount = engine::Value(3);
        saved.Inv().AddItem(saved.Llave);
        saved.E.NewVersion = 40;
        const std::vector<std::string> shown = saved.Shown();
        ASSERT_EQ(shown.size(), 3u);
        saved.E.LoaderBudgetMs = budgetMs;
        ASSERT_GT(enginetest::SaveUntilEnded(saved.E, *saved.Save), 0) << saved.Save->Saver().FailureReason;
        const Files first = GameFiles(disk);
        ASSERT_NE(PackEntries(first.at(PackPath)).at("Inventario.txt"), "");

        HeldItemsWorld fresh(disk);
        fresh.E.LoaderBudgetMs = budgetMs;
        ASSERT_GT(enginetest::LoadUntilEnded(fresh.E, *fresh.Save), 0);
        EXPECT_EQ(fresh.Shown(), shown);
        EXPECT_EQ(fresh.Inv().nItems, 3);
        EXPECT_TRUE(fresh.Llave->InInventory);
        EXPECT_EQ(fresh.Moneda->InvMultipleCount, engine::Value(3));

        platform::MemoryStorage again;
        fresh.Save->StorageOverride = &again;
        fresh.Save->InitStorageFolders();
        ASSERT_GT(enginetest::SaveUntilEnded(fresh.E, *fresh.Save), 0) << fresh.Save->Saver().FailureReason;
        ExpectSameSlots(first, GameFiles(again), "held items");
    }
}

// A world built in code with many sequences running, background sequences, event checks, hints,
// flags and variables: one running state saved, loaded into an engine of the same build whose own
// running state differs, and saved again.
TEST(SaveLoadRoundTripTest, AWorldOfManySequencesRoundTripsAtAnyBudget) {
    syntheticworld::WorldSize size;
    size.Rooms = 6;
    size.ItemsPerRoom = 9;
    size.RoomsWithExtraItem = 2;
    size.BackgroundFlows = 4;
    size.Hints = 10;
    size.Flags = 20;
    size.Variables = 8;
    for (double budgetMs : {100.0, -1.0}) {
        SCOPED_TRACE("budget " + std::to_string(budgetMs));
        enginetest::StorageWorld saved;
        engine::SceneSlotFiles savedRooms{saved.Engine};
        saved.Save->SceneState = &savedRooms;
        syntheticworld::BuildSyntheticWorld(saved.Engine, enginetest::MakeClip("root"), size, /*seed=*/1);
        ASSERT_GT(saved.Engine.nFreeFlows, 0);
        // In play the current room is shown (a load shows it in any case).
        saved.Engine.curScene->Clip->setVisible(true);
        saved.Engine.LoaderBudgetMs = budgetMs;
        ASSERT_GT(enginetest::SaveUntilEnded(saved.Engine, *saved.Save), 0) << saved.Save->Saver().FailureReason;
        const Files first = GameFiles(saved.Disk);

        enginetest::StorageWorld fresh;
        engine::SceneSlotFiles freshRooms{fresh.Engine};
        fresh.Save->SceneState = &freshRooms;
        syntheticworld::BuildSyntheticWorld(fresh.Engine, enginetest::MakeClip("root"), size, /*seed=*/0);
        for (const auto& [path, text] : first) fresh.Disk.writeText(path, text);
        fresh.Engine.LoaderBudgetMs = budgetMs;
        ASSERT_GT(enginetest::LoadUntilEnded(fresh.Engine, *fresh.Save), 0);
        EXPECT_FALSE(fresh.Engine.GameOver);
        EXPECT_EQ(fresh.Engine.nFreeFlows, saved.Engine.nFreeFlows);
        EXPECT_EQ(fresh.Engine.curScene->Name, saved.Engine.curScene->Name);
        EXPECT_EQ(fresh.Engine.Actions, saved.Engine.Actions);
        ASSERT_NE(fresh.Engine.curFlowFriend, nullptr);
        EXPECT_EQ(fresh.Engine.curFlowFriend->Id, saved.Engine.curFlowFriend->Id);

        platform::MemoryStorage again;
        fresh.Save->StorageOverride = &again;
        fresh.Save->InitStorageFolders();
        ASSERT_GT(enginetest::SaveUntilEnded(fresh.Engine, *fresh.Save), 0) << fresh.Save->Saver().FailureReason;
        ExpectSameSlots(first, GameFiles(again), "many sequences");
    }
}

// A slot saved by a build, then continued by a newer build (one item more, declared first, so every
// saved item id moves and the id lists change with the pack) whose next save is cut short.
struct NewerBuildSave {
    using Records = std::map<std::string, std::string>;
    platform::Storage& Disk;
    enginetest::StepFailingStorage Failing{Disk};
    std::unique_ptr<LoadWorld> Newer;

    // With `saveOlder` false the older build's slot is already on `disk`.
    explicit NewerBuildSave(platform::Storage& disk, bool saveOlder = true) : Disk(disk) {
        if (saveOlder) SaveOlderSlot(disk);
        Newer = std::make_unique<LoadWorld>(Failing, /*inserted=*/true);
        DeclareBuild(*Newer);
        EXPECT_GT(Newer->Load(), 0);
        PlayFurther(*Newer);
        Newer->Engine.NewVersion = 180;
        Failing.Steps = 0;
    }

    static void SaveOlderSlot(platform::Storage& disk) {
        LoadWorld older(disk);
        DeclareBuild(older);
        older.Play();
        EXPECT_GT(SaveAll(older), 0) << older.Save->Saver().FailureReason;
    }

    // The next start of the newer build on the same disk (its storage start-up recovers the slot)
    // loads the slot: the records it then holds, or {} when the load did not end well.
    Records Loaded() {
        LoadWorld next(Disk, /*inserted=*/true);
        DeclareBuild(next);
        if (next.Load() <= 0 || next.Engine.RestoringGame || next.Engine.GameOver) return {};
        return next.RecordTexts();
    }
};

// What the next start loads from the slot before the newer build's save and after it.
struct LoadedBeforeAndAfter {
    NewerBuildSave::Records Before, After;
    int Changes = 0;
    std::string Which(const NewerBuildSave::Records& loaded) const {
        if (loaded.empty()) return "no game";
        if (loaded == Before) return "old";
        if (loaded == After) return "new";
        std::string mixed = "a mix:";
        for (const auto& [name, text] : loaded)
            if (Before.at(name) != text && After.at(name) != text) mixed += " " + name;
        return mixed;
    }
};

// The two found on `disk` by a save that nothing cuts short.
LoadedBeforeAndAfter LoadedOn(platform::Storage& disk, bool saveOlder = true) {
    LoadedBeforeAndAfter loaded;
    NewerBuildSave s(disk, saveOlder);
    loaded.Before = s.Loaded();
    EXPECT_GT(SaveAll(*s.Newer), 0) << s.Newer->Save->Saver().FailureReason;
    loaded.Changes = s.Failing.Steps;
    loaded.After = s.Loaded();
    EXPECT_FALSE(loaded.Before.empty());
    EXPECT_NE(loaded.Before, loaded.After);
    return loaded;
}

// A save whose storage fails at each of its changes in turn: the next start loads the previous game
// or the new one, whole.
TEST(SaveLoadRoundTripTest, ASaveCutShortAtAnyChangeLoadsAsTheOldGameOrTheNewOneWhole) {
    platform::MemoryStorage reference;
    const LoadedBeforeAndAfter expected = LoadedOn(reference);
    ASSERT_GT(expected.Changes, 3);
    int old = 0, made = 0;
    for (int k = 1; k <= expected.Changes; ++k) {
        SCOPED_TRACE("change " + std::to_string(k) + " of " + std::to_string(expected.Changes) + " failed");
        platform::MemoryStorage disk;
        NewerBuildSave s(disk);
        s.Failing.FailAt = k;
        EXPECT_EQ(SaveAll(*s.Newer), -1);
        s.Failing.FailAt = 0;
        const std::string loaded = expected.Which(s.Loaded());
        EXPECT_TRUE(loaded == "old" || loaded == "new") << loaded;
        old += loaded == "old";
        made += loaded == "new";
    }
    EXPECT_GT(old, 0);
    EXPECT_GT(made, 0);
}

// The application closed between two frames of a save, at every state: the previous game loads.
TEST(SaveLoadRoundTripTest, ASaveAbandonedAtAnyStateLoadsAsTheOldGame) {
    platform::MemoryStorage reference;
    const LoadedBeforeAndAfter expected = LoadedOn(reference);
    for (int reached = 1; reached <= engine::SaveMachine::LastState; ++reached) {
        SCOPED_TRACE("abandoned before state " + std::to_string(reached) + " (" +
                     engine::SaveMachine::StateName(static_cast<engine::SaveState>(reached)) + ")");
        platform::MemoryStorage disk;
        NewerBuildSave s(disk);
        engine::Engine& e = s.Newer->Engine;
        e.LoaderBudgetMs = -1;
        int answer = s.Newer->Save->SaveGameStep(engine::Engine::DefaultPlayerName);
        while (answer == engine::SaveMachine::StepUnderWay && e.SavingState < reached)
            answer = s.Newer->Save->SaveGameStep("");
        ASSERT_EQ(answer, engine::SaveMachine::StepUnderWay);
        s.Newer.reset();
        EXPECT_EQ(expected.Which(s.Loaded()), "old");
    }
}

// The newer build's save on real files, its process killed before chosen changes of the disk: the
// next start loads the previous game or the new one, whole.
TEST(SaveLoadRoundTripTest, ASaveKilledMidwayLoadsAsTheOldGameOrTheNewOneWhole) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(testing::TempDir()) / ("round_trip_killed_" + std::to_string(::getpid()));
    fs::remove_all(base);
    auto folder = [](const fs::path& root) {
        auto disk = std::make_unique<platform::FolderStorage>(root);
        EXPECT_TRUE(disk->makeRoot());
        return disk;
    };
    const fs::path old = base / "old";
    fs::create_directories(old);
    NewerBuildSave::SaveOlderSlot(*folder(old));
    auto copyOld = [&](const fs::path& root) { fs::copy(old, root, fs::copy_options::recursive); };

    // The references: what loads from the old slot, and from the slot the whole save leaves.
    const fs::path reference = base / "reference";
    copyOld(reference);
    const LoadedBeforeAndAfter expected = LoadedOn(*folder(reference), /*saveOlder=*/false);
    const int changes = expected.Changes;
    ASSERT_GT(changes, 4);

    int keptOld = 0, finishedNew = 0;
    for (int killAt : std::set<int>{1, changes / 3, changes / 2, changes - 2, changes - 1, changes}) {
        SCOPED_TRACE("killed before change " + std::to_string(killAt) + " of " + std::to_string(changes));
        const fs::path root = base / ("killed_" + std::to_string(killAt));
        copyOld(root);
        auto disk = folder(root);
        NewerBuildSave s(*disk, /*saveOlder=*/false);
        ASSERT_EQ(enginetest::RunKilledBeforeChange(s.Failing, killAt, [&] { SaveAll(*s.Newer); }), 'k');

        const std::string loaded = expected.Which(s.Loaded());
        EXPECT_TRUE(loaded == "old" || loaded == "new") << loaded;
        keptOld += loaded == "old";
        finishedNew += loaded == "new";
    }
    EXPECT_GT(keptOld, 0);
    EXPECT_GT(finishedNew, 0);
    fs::remove_all(base);
}

}  // namespace
