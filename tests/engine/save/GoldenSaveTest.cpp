/*
 * Builds one small game world, runs it through the record writers and keeps the resulting texts in
 * a map from file name to content. One test compares that map with the fixtures on disk, after
 * rewriting them if asked to. The other loads eight of the fixtures into a second world whose
 * state was partly wiped, saves that world and expects the same eight texts again. Both rest on
 * the world being built the same way every time, since a change in content or order changes the
 * bytes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "../model/RoomWorld.h"
#include "TinyWorld.h"
#include "engine/save/PropertyOrder.h"
#include "engine/save/RecordFiles.h"
#include "engine/save/SavedRecords.h"
#include "engine/scene/ClipStateCapture.h"
#include "engine/scene/SceneClipState.h"

// The slot files of a tiny world, compared byte for byte with tests/fixtures/save. When a saved
// field is added on purpose, run the test once with ADV_UPDATE_GOLDEN=1 to rewrite the fixtures.
namespace {

using enginetest::AddChild;

const std::filesystem::path Fixtures = std::filesystem::path(ADV_TEST_FIXTURES) / "save";

// Two rooms, three items (one held), a running sequence with one task done, a dialogue node.
struct TinyWorld : enginetest::RoomWorld {
    // Keep this order: members are initialised from top to bottom, and Codec is built on Refs,
    // Records on Codec and Orders, and Capture on State and Codec.
    engine::EngineReferences Refs{Engine};
    engine::SaveCodec Codec{Refs};
    engine::PropertyOrders Orders;
    engine::SavedRecords Records{Engine, Codec, Orders};
    engine::SceneClipState State{Engine, Codec, Refs};
    engine::ClipStateCapture Capture{Engine, State, Codec};
    engine::InventarioFields Inventory;
    engine::BlockAdminFields Admin;
    engine::BlockFields Node;
    std::map<std::string, std::string> Files;

    // Being a member initialiser, this runs before the constructor body, which hands the room to
    // DeclareTinyWorld.
    engine::Scene* Trampa = AddRoom("CUARTO_TRAMPA");
    engine::Item* Pato = nullptr;
    engine::Item* Cesta = nullptr;
    engine::Item* Llave = nullptr;
    engine::Friend* Flow = nullptr;

    TinyWorld() {
        Orders.DeclareStateFieldNames();
        Orders.UseIdentityMaps();
        const enginetest::TinyWorldParts parts = enginetest::DeclareTinyWorld(*this, Trampa);
        Pato = parts.Pato;
        Cesta = parts.Cesta;
        Llave = parts.Llave;
        Flow = parts.Flow;
        Inventory.Host = &Engine;
        Inventory.nBoxes = 28;
        Inventory.Items = {Llave};
        Inventory.nItems = 1;
        Inventory.nBoxesVisible = 1;
        Admin.BlockName = "SALUDO";
        Admin.curBlockIndex = 1;
        Node.TalkDelay = 48;
        Node.Used = true;
        Node.MessageSelected = "Hola";
    }

    void SaveAll() {
        // Files text under its name, as the direct assignments do; a second write under one name
        // would replace the first.
        auto write = [this](const std::string& f, const std::string& t) { Files[f] = t; };
        Files["Engine.txt"] = Records.SaveEngineRecord();
        Files["Inventario.txt"] = Records.SaveInventoryRecord(Inventory);
        engine::ItemRecordFile items(Engine, Records, Refs);
        items.BeginSave();
        // SaveItemRecords works in steps and returns true once done, so the text is taken only
        // after the loop ends.
        while (!items.SaveItemRecords()) {
        }
        Files["Items.txt"] = items.FileText();
        Files["Scenes.txt"] = Records.SaveScenesFile();
        Files["MovieCharacters.txt"] = Records.SaveMovieCharactersFile();
        Files["SortRules.txt"] = Records.SaveSortRulesFile();
        Files["Voices.txt"] = Records.SaveVoicesFile();
        Files["Tasks.txt"] = engine::SaveTaskRecords(Engine, Records);
        Files["Friends.txt"] = Records.SaveFriendsFile();
        Files["BlockAdmin.txt"] = Records.SaveBlockAdminRecord(Admin);
        Files["Blocks.txt"] = Records.SaveBlocksFile({&Node});
        Files["Minigames.txt"] = Records.SaveMinigamesFile();
        Files["SceneGroups.txt"] = Records.SaveSceneGroupsFile();
        // Each Begin call comes before the step that depends on it. Unlike the item records, these
        // steps are called once and not repeated until done.
        Capture.BeginSceneClips();
        Capture.CaptureSceneClipsStep(write);
        Capture.BeginPlayingList();
        Capture.WritePlayingList(write);
        Capture.WriteMaskList(write);
        Capture.BeginSceneVariables();
        Capture.CaptureSceneVariablesStep(write);
        Orders.WritePropertyOrder(Engine, write);
    }
};

// A file that can't be opened reads as an empty string, the same as an empty file. Binary mode
// keeps line endings as they are stored, which a byte comparison needs.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(GoldenSaveTest, EverySlotFileOfTheTinyWorldMatchesItsFixture) {
    TinyWorld w;
    w.SaveAll();
    // SaveAll assigns 13 names itself, so 5 more must come through `write`. A new slot file has to
    // raise this number.
    ASSERT_EQ(w.Files.size(), 18u);
    const bool update = std::getenv("ADV_UPDATE_GOLDEN") != nullptr;
    for (const auto& [name, text] : w.Files) {
        const std::filesystem::path path = Fixtures / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // ReadFile opens it below. A failed open raises nothing here; for a new file the existence
        // check then reports it.
        if (update) std::ofstream(path, std::ios::binary) << text;
        ASSERT_TRUE(std::filesystem::exists(path)) << "no fixture " << path;
        EXPECT_EQ(text, ReadFile(path)) << name;
    }
}

// Loading the fixtures into a fresh world and saving again gives the same files.
TEST(GoldenSaveTest, FixturesLoadIntoAFreshWorldAndSaveBackUnchanged) {
    TinyWorld saved;
    saved.SaveAll();

    TinyWorld fresh;
    // The constructor has already put the saved state into this world. It is wiped here so that a
    // loader that restores nothing can't pass on the constructor's values.
    fresh.Engine.Actions.clear();
    fresh.Engine.nActions = 0;
    fresh.Engine.NewVersion = 0;
    fresh.Flow->State = 0;
    for (engine::Task* task : fresh.Flow->Tasks) task->State = engine::TaskState::Waiting;
    fresh.Inventory = engine::InventarioFields{};
    fresh.Inventory.Host = &fresh.Engine;
    fresh.Inventory.nBoxes = 28;
    fresh.Admin = engine::BlockAdminFields{};
    fresh.Node = engine::BlockFields{};
    auto file = [](const char* name) { return ReadFile(Fixtures / name); };
    fresh.Records.LoadEngineRecord(file("Engine.txt"));
    fresh.Records.LoadInventoryRecord(fresh.Inventory, file("Inventario.txt"));
    engine::ItemRecordFile items(fresh.Engine, fresh.Records, fresh.Refs);
    // The item file is cut in place: its text stays while the records are read.
    const std::string itemsText = file("Items.txt");
    items.BeginLoad(itemsText);
    while (!items.LoadItemRecords()) {
    }
    fresh.Records.LoadScenesFile(file("Scenes.txt"), fresh.Refs);
    engine::LoadTaskRecords(fresh.Records, fresh.Refs, file("Tasks.txt"));
    fresh.Records.LoadFriendsFile(file("Friends.txt"), fresh.Refs);
    fresh.Records.LoadBlockAdminRecord(fresh.Admin, file("BlockAdmin.txt"));
    // The saved file holds one node, numbered from 1, so 1 leads to Node and other numbers to no
    // block.
    fresh.Records.LoadBlocksFile(file("Blocks.txt"), [&](int n) { return n == 1 ? &fresh.Node : nullptr; });

    EXPECT_EQ(fresh.Engine.curFlowFriend, fresh.Flow);
    // State was set to 0 above, so a 1 here was brought back by the loads; likewise the held item,
    // since Inventory was blanked.
    EXPECT_EQ(fresh.Flow->State, 1);
    EXPECT_EQ(fresh.Inventory.Items, (std::vector<engine::Item*>{fresh.Llave}));
    EXPECT_EQ(fresh.Node.TalkDelay, 48);
    fresh.Files.clear();
    fresh.SaveAll();
    // Only the eight files loaded above are compared, although SaveAll produces all of them again.
    for (const char* name : {"Engine.txt", "Inventario.txt", "Items.txt", "Scenes.txt", "Tasks.txt", "Friends.txt",
                             "BlockAdmin.txt", "Blocks.txt"})
        EXPECT_EQ(fresh.Files[name], file(name)) << name;
}

}  // namespace
