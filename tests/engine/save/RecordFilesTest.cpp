/*
 * Checks how task and item records are joined into one save text and handed back to their owners
 * on load. A stub record layer gives each item or task a short readable record and logs what it is
 * asked to load, so the tests can compare whole texts and the order of loading. Task records are
 * saved and loaded in a single call. Item records go through an object that is first begun for
 * saving or loading and then called again until it returns true, which lets the work stop between
 * items.
 */
#include <gtest/gtest.h>

#include <map>

#include "../model/RoomWorld.h"
#include "engine/save/RecordFiles.h"
#include "engine/save/SaveCodec.h"
#include "engine/save/SaveText.h"

namespace {

// Records are the item's or task's name; loading appends what was read to a log.
struct NameRecords : engine::RecordLayer {
    std::vector<std::string> Loaded;
    std::string ItemRecord(engine::Item& item) override { return "rec:" + item.Name; }
    void LoadItem(engine::Item& item, std::string_view record) override { Loaded.push_back(item.Name + "=" + std::string(record)); }
    std::string TaskRecord(engine::Task& task) override { return "rec:" + task.ID; }
    void LoadTask(engine::Task& task, std::string_view record) override { Loaded.push_back(task.ID + "=" + std::string(record)); }
};

// Items PATO, CESTA and LLAVE in CUARTO_LAGUNA with a sequence each (tasks P1 P2, C1, L1), and an
// event check E1 registered on the scene.
struct RecordWorld : enginetest::RoomWorld {
    engine::EngineReferences Refs{Engine};
    NameRecords Records;
    engine::Item* Pato = Engine.AddItem("", "PATO", "W");
    engine::Item* Cesta = Engine.AddItem("", "CESTA", "W");
    engine::Item* Llave = Engine.AddItem("", "LLAVE", "W");
    engine::Friend* PatoFlow = Builder.AddSequence(*Pato, "Mirar");
    engine::Friend* CestaFlow = Builder.AddSequence(*Cesta, "Mirar");
    engine::Friend* LlaveFlow = Builder.AddSequence(*Llave, "Mirar");
    engine::Task* P1 = PatoFlow->AddAction("P1", "FLAG", "SET", engine::Value("A"), "START");
    engine::Task* P2 = PatoFlow->AddAction("P2", "FLAG", "SET", engine::Value("B"), "P1");
    engine::Task* C1 = CestaFlow->AddAction("C1", "FLAG", "SET", engine::Value("C"), "START");
    engine::Task* L1 = LlaveFlow->AddAction("L1", "FLAG", "SET", engine::Value("D"), "START");

    RecordWorld() {
        Laguna->nSceneTasks = 1;
        Laguna->SceneTasks.Put(1, L1);
    }
    // Expected texts take the id from the task itself, so they hold whatever ids the builder gave
    // out.
    std::string IdOf(const engine::Task* task) const { return std::to_string(task->Id); }
};

TEST(RecordFilesTest, TasksTxtHoldsForegroundThenFreeFlowsThenEventChecks) {
    RecordWorld w;
    w.Engine.curFlowFriend = w.PatoFlow;
    w.Engine.nFreeFlows = 2;
    w.Engine.FreeFlows.Put(1, w.CestaFlow);
    w.Engine.FreeFlows.Put(2, w.LlaveFlow);
    // PatoFlow gives P1 and P2, the two free flows give C1 and L1, and the scene's event check
    // gives L1 once more. The repeat is kept, in the list and in the text.
    EXPECT_EQ(engine::TasksToSave(w.Engine), (std::vector<engine::Task*>{w.P1, w.P2, w.C1, w.L1, w.L1}));
    EXPECT_EQ(engine::SaveTaskRecords(w.Engine, w.Records),
              w.IdOf(w.P1) + "%&%rec:P1#@&" + w.IdOf(w.P2) + "%&%rec:P2#@&" + w.IdOf(w.C1) + "%&%rec:C1#@&" +
                  w.IdOf(w.L1) + "%&%rec:L1#@&" + w.IdOf(w.L1) + "%&%rec:L1#@&");
}

TEST(RecordFilesTest, WithoutRunningSequencesOnlyEventChecksAreWritten) {
    RecordWorld w;
    // The three sequences exist but none is current or free, so P1, P2 and C1 are left out; L1
    // gets in through SceneTasks.
    EXPECT_EQ(engine::SaveTaskRecords(w.Engine, w.Records), w.IdOf(w.L1) + "%&%rec:L1#@&");
}

TEST(RecordFilesTest, TaskWrittenTwiceTakesItsSecondRecord) {
    RecordWorld w;
    const std::string file = w.IdOf(w.L1) + "%&%first#@&" + w.IdOf(w.C1) + "%&%c#@&999%&%gone#@&" + w.IdOf(w.L1) +
                             "%&%second#@&";
    // Id 999 belongs to no task here: its record is passed over and the ones behind it still load.
    // Both L1 records are applied in file order, so the later one has the last word.
    engine::LoadTaskRecords(w.Records, w.Refs, file);
    EXPECT_EQ(w.Records.Loaded, (std::vector<std::string>{"L1=first", "C1=c", "L1=second"}));
}

TEST(RecordFilesTest, ItemsTxtHoldsEveryItemInIndexOrder) {
    RecordWorld w;
    engine::ItemRecordFile file(w.Engine, w.Records, w.Refs);
    file.BeginSave();
    ASSERT_TRUE(file.SaveItemRecords());
    std::string expected;
    for (int n = 1; n <= w.Engine.nItems; ++n)
        expected += std::to_string(n) + "|_|I|_|rec:" + w.Engine.Items[n]->Name + "#@&";
    EXPECT_EQ(file.FileText(), expected);
}

TEST(RecordFilesTest, ItemRecordsAreSpreadOverTheFrameBudget) {
    RecordWorld w;
    w.Engine.LoaderBudgetMs = -1;  // every check finds the budget spent: one item a slice
    engine::ItemRecordFile file(w.Engine, w.Records, w.Refs);
    file.BeginSave();
    // Starts at 1 because the call that returns true also handles an item but does not run the
    // loop body: three items would mean two false answers and then true.
    int slices = 1;
    while (!file.SaveItemRecords()) ++slices;
    EXPECT_EQ(slices, w.Engine.nItems);
    // Every record ends with the separator, so the cut leaves one empty piece after the last item.
    EXPECT_EQ(engine::SplitText(file.FileText(), "#@&").size(), static_cast<std::size_t>(w.Engine.nItems) + 1);

    const std::string text = file.FileText();
    file.BeginLoad(text);
    slices = 1;
    while (!file.LoadItemRecords()) ++slices;
    EXPECT_EQ(slices, w.Engine.nItems);
    EXPECT_EQ(w.Records.Loaded.size(), static_cast<std::size_t>(w.Engine.nItems));
}

TEST(RecordFilesTest, ItemRecordsFindTheirItemThroughTheMap) {
    RecordWorld w;
    struct Shifted : engine::EngineReferences {
        using EngineReferences::EngineReferences;
        std::optional<int> Remap(char tag, int saved) const override {
            // Saved item 7 stands for one that no longer exists, so its record y must not reach
            // LoadItem.
            if (tag == 'I' && saved == 7) return std::nullopt;
            return saved;
        }
    } refs{w.Engine};
    engine::ItemRecordFile file(w.Engine, w.Records, refs);
    // The file's text stays while it is loaded: the records are cut in place.
    const std::string text = std::to_string(w.Cesta->Id) + "|_|I|_|x#@&7|_|I|_|y#@&";
    file.BeginLoad(text);
    EXPECT_TRUE(file.LoadItemRecords());
    EXPECT_EQ(w.Records.Loaded, std::vector<std::string>{"CESTA=x"});

    // An empty text holds no records, so the load is finished at its first call.
    file.BeginLoad(std::string_view());
    EXPECT_TRUE(file.LoadItemRecords());
}

}  // namespace
