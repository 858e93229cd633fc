/*
 * Saves the inventory, dialogue and item records of one engine and reads them into another, then
 * checks both the fields and what is back on screen. SavedUiWorld adds a dialogue window with
 * three option lines to the inventory world, and its Save and Load pass the records along as a map
 * of texts. SlotWorld puts a save service on a shared memory disk, so that one world can write the
 * id lists another reads. References to dialogue nodes are saved by position, which is why a
 * changed node list needs remapping.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InventoryWorld.h"
#include "engine/save/IdLists.h"
#include "engine/save/PropertyOrder.h"
#include "engine/save/SaveCodec.h"
#include "engine/save/SaveService.h"
#include "engine/save/SavedRecords.h"
#include "engine/save/UiRecords.h"
#include "engine/ui/DialogManager.h"
#include "platform/services/Storage.h"

namespace {

using invtest::Rect;

// The inventory world with a dialogue window, its manager and the records of a save slot.
struct SavedUiWorld : invtest::InventoryWorld {
    engine::ClipPtr Window;
    std::vector<engine::ClipPtr> Lines;
    engine::BlockAdmin* Admin = nullptr;
    // The order of these members matters: the codec takes the references, and the records take the
    // codec and the orders, so each must be built before its user.
    engine::EngineReferences Refs{E};
    engine::SaveCodec Codec{Refs};
    engine::PropertyOrders Orders;
    engine::SavedRecords Records{E, Codec, Orders};
    engine::Item *Pato = nullptr, *Llave = nullptr, *Cesta = nullptr;

    explicit SavedUiWorld(const std::vector<std::string>& blocks = {"SALUDO", "MENU", "ADIOS"}) {
        Orders.DeclareStateFieldNames();
        Orders.UseIdentityMaps();
        Window = Rect(Root, "mcDialogWindow", 0, 300, 800, 200);
        // Each option has a line with a text field and a check mark, and beside it in the window a
        // button on the same rectangle. The lines sit at y 30, 60 and 90.
        for (int n = 1; n <= 3; ++n) {
            engine::ClipPtr line = Rect(Window, "mcOption" + std::to_string(n), 0, 30.0 * n, 700, 25, 5);
            auto text = std::make_shared<platform::TextField>();
            text->setName("txtOpcion");
            line->addChild(text);
            Rect(line, "mcCheck", 0, 0, 5, 5);
            Rect(Window, "mcOption" + std::to_string(n) + "Button", 0, 30.0 * n, 700, 25);
            Lines.push_back(line);
        }
        // Starts hidden, so a window that shows after a load was shown by the restore.
        Window->setVisible(false);
        E.DialogWindow = Window;
        Ui->CreateDialogAdmin(Window, engine::Value());
        Admin = E.DialogAdmin;
        for (const std::string& name : blocks) {
            engine::Block* block = Admin->AddBlock(name, "MAIN", "", name == "MENU" ? "O" : "B");
            // Two options for three lines, so a correct menu leaves the third line hidden.
            if (name == "MENU") {
                block->AddDialogOption("Hola", "ADIOS");
                block->AddDialogOption("Nada", "ADIOS");
            }
        }
        Pato = Thing("PATO");
        // The second argument makes the item stack: three added keys take one box with a count of
        // 3.
        Llave = Thing("LLAVE", true);
        Cesta = Thing("CESTA");
    }

    // Looks the node up by name, which stays valid when another list puts the node at a different
    // position.
    engine::Block* Node(const std::string& name) { return Admin->FindBlock(name); }

    // The inventory, dialogue and item records, keyed by file name.
    std::map<std::string, std::string> Save() {
        std::map<std::string, std::string> files;
        files["Inventario.txt"] = engine::WriteInventoryRecord(E, Records);
        files["BlockAdmin.txt"] = engine::WriteDialogAdminRecord(E, Records);
        files["Blocks.txt"] = engine::WriteBlocksRecordFile(E, Records);
        // Items are numbered from 1, so the keys run from "Item1" to "Item" plus nItems, and Load
        // must build the same keys.
        for (int n = 1; n <= E.nItems; ++n) files["Item" + std::to_string(n)] = Records.SaveItem(*E.Items.Get(n));
        return files;
    }

    void Load(const std::map<std::string, std::string>& files, const engine::SaveReferences& refs) {
        // All records are read before the restore calls, which rebuild boxes, slide and window
        // from the loaded fields. A missing record makes at() throw and fails the test. Only the
        // blocks reader takes refs directly; the others resolve references through the codec
        // inside Records.
        for (int n = 1; n <= E.nItems; ++n) Records.LoadItem(*E.Items.Get(n), files.at("Item" + std::to_string(n)));
        engine::ReadInventoryRecord(E, Records, files.at("Inventario.txt"));
        engine::ReadDialogAdminRecord(E, Records, files.at("BlockAdmin.txt"));
        engine::ReadBlocksRecordFile(E, Records, files.at("Blocks.txt"), refs);
        engine::RestoreInventoryAfterLoad(E);
        engine::RestoreInventorySlide(E);
        engine::RestoreDialogAfterLoad(E);
    }

    // A dialogue that has gone on from its first node to the menu, which is on screen.
    void RunDialogToMenu() {
        Admin->Started = true;
        Admin->State = "B";
        Admin->BlockName = "MENU";
        // Positions count from 1: MENU is second in the default list and SALUDO, the previous
        // node, is first. A world with another list would need other numbers.
        Admin->curBlockIndex = 2;
        Admin->curBlock = Node("MENU");
        Admin->prevBlock = 1;
        Node("SALUDO")->Used = true;
        Node("SALUDO")->MessageSelected = "Buenas";
        Node("MENU")->curInitialDelay = 7;
        // Called last, once the current node is set; this is what brings the hidden window on
        // screen.
        Node("MENU")->ShowOptions();
    }
};

TEST(SavedUiRecords, HeldStackAndRunningDialogueComeBackInAFreshEngine) {
    SavedUiWorld old;
    old.Inv().AddItem(old.Cesta);
    old.Inv().AddItem(old.Llave);
    old.Inv().AddItem(old.Llave);
    old.Inv().AddItem(old.Llave);
    old.Inv().AddItem(old.Pato);
    old.Inv().SelectItem(old.Llave);
    old.Inv().SlideDown();
    old.RunDialogToMenu();
    // The newest item comes first and the three keys share one box, so five additions fill three
    // boxes.
    ASSERT_EQ(old.Shown(), (std::vector<std::string>{"PATO", "LLAVE", "CESTA"}));
    ASSERT_TRUE(old.Window->visible());
    const int selected = old.E.BoxDragged;
    // Boxes count from 0, so the key in the middle is box 1.
    ASSERT_EQ(selected, 1);
    // Taken after SlideDown. The fresh world never slides by itself, so an equal position there
    // comes from the restore.
    const double panelY = old.BoxClips[0]->y();
    const auto files = old.Save();

    SavedUiWorld fresh;
    fresh.Load(files, fresh.Refs);

    EXPECT_EQ(fresh.Shown(), (std::vector<std::string>{"PATO", "LLAVE", "CESTA"}));
    EXPECT_EQ(fresh.Inv().nItems, 3);
    EXPECT_EQ(fresh.Llave->InvMultipleCount.ToNumber(), 3);
    EXPECT_EQ(fresh.E.BoxDragged, selected);
    EXPECT_EQ(fresh.Inv().ItemDragged, fresh.Llave);
    EXPECT_TRUE(engine::ChildNamed(engine::DisplayPtr(fresh.BoxClips[selected]), "mcBorde")->visible());
    EXPECT_TRUE(fresh.Inv().SlotsDown);
    EXPECT_EQ(fresh.BoxClips[0]->y(), panelY);

    EXPECT_EQ(fresh.Admin->curBlock, fresh.Node("MENU"));
    EXPECT_EQ(fresh.Admin->BlockName, "MENU");
    EXPECT_EQ(fresh.Admin->curBlockIndex, 2);
    EXPECT_EQ(fresh.Admin->LastOptionBlock, fresh.Node("MENU"));
    EXPECT_TRUE(fresh.Node("SALUDO")->Used);
    EXPECT_EQ(fresh.Node("SALUDO")->MessageSelected, "Buenas");
    EXPECT_EQ(fresh.Node("MENU")->curInitialDelay, 7);
    EXPECT_TRUE(fresh.Window->visible());
    EXPECT_TRUE(fresh.Lines[0]->visible());
    EXPECT_TRUE(fresh.Lines[1]->visible());
    EXPECT_FALSE(fresh.Lines[2]->visible());
}

TEST(SavedUiRecords, AStoppedDialogueLeavesTheWindowHidden) {
    SavedUiWorld old;
    const auto files = old.Save();
    SavedUiWorld fresh;
    // Shown beforehand, because the window is hidden by default and the check below would
    // otherwise pass without any restore.
    fresh.Window->setVisible(true);
    fresh.Lines[0]->setVisible(true);
    fresh.Load(files, fresh.Refs);
    EXPECT_EQ(fresh.Admin->curBlock, nullptr);
    EXPECT_FALSE(fresh.Window->visible());
    EXPECT_FALSE(fresh.Lines[0]->visible());
}

// This engine has neither inventory nor dialogue manager. Writers then return an empty record, the
// reader leaves without failing, and both leave a line in the trace.
TEST(SavedUiRecords, WithoutTheRealServicesTheRecordsAreSkippedAndSaid) {
    engine::Engine e;
    engine::MemoryTrace* trace = e.MemoryTraceSink();
    engine::EngineReferences refs{e};
    engine::SaveCodec codec{refs};
    engine::PropertyOrders orders;
    orders.DeclareStateFieldNames();
    orders.UseIdentityMaps();
    engine::SavedRecords records{e, codec, orders};
    EXPECT_EQ(engine::WriteInventoryRecord(e, records), "");
    EXPECT_EQ(engine::WriteBlocksRecordFile(e, records), "");
    engine::ReadDialogAdminRecord(e, records, "N_%1");
    ASSERT_NE(trace, nullptr);
    EXPECT_TRUE(trace->Contains("save: there is no inventory"));
    EXPECT_TRUE(trace->Contains("load: there is no dialogue manager"));
    // K marks a dialogue node in saved references; with no manager there is no node 1 to return.
    EXPECT_EQ(refs.RecordAt('K', 1), std::nullopt);
}

// A slot on a memory disk, written by one build and read by another.
struct SlotWorld : SavedUiWorld {
    engine::SaveService* Storage = nullptr;
    SlotWorld(platform::MemoryStorage& disk, const std::vector<std::string>& blocks) : SavedUiWorld(blocks) {
        auto service = std::make_unique<engine::SaveService>();
        // The pointer is taken before the move below, which hands the service to the engine and
        // leaves the local one empty.
        Storage = service.get();
        // Set before InitStorageFolders, so the folders are made on the memory disk. The disk is
        // not owned here and must outlive the world.
        Storage->StorageOverride = &disk;
        E.UseStorage(std::move(service));
        Storage->InitStorageFolders();
        E.FileAccess = true;
    }
    engine::IdLists& Ids() { return *Storage->Ids(); }
};

TEST(SavedUiRecords, ABlockInsertedInANewerBuildRemapsTheNodeReferences) {
    platform::MemoryStorage disk;
    SlotWorld old(disk, {"SALUDO", "MENU", "ADIOS"});
    old.RunDialogToMenu();
    int step = 1;
    // The lists are written in steps; the call is repeated until it reports that it is done.
    while (!old.Ids().WriteIdLists(step)) {
    }
    const auto files = old.Save();
    // MENU is saved as position 2, the very position that NUEVO takes in the newer list.
    EXPECT_EQ(old.Codec.EncodeValue(engine::SaveValue(old.Node("MENU"))), "K_%2");

    SlotWorld now(disk, {"SALUDO", "NUEVO", "MENU", "ADIOS"});
    now.Ids().ReadBlockIdList();
    EXPECT_EQ(now.Ids().Lookup(engine::IdKind::Block, 2), 3);
    // Needs the id list read above, which maps old position 2 to new position 3. The world's own
    // Records would resolve references without that mapping, so a separate codec and records are
    // built on remap.
    engine::RemapReferences remap(now.E, now.Ids());
    engine::SaveCodec codec(remap);
    engine::SavedRecords records(now.E, codec, now.Orders);
    engine::ReadDialogAdminRecord(now.E, records, files.at("BlockAdmin.txt"));
    engine::ReadBlocksRecordFile(now.E, records, files.at("Blocks.txt"), remap);
    EXPECT_EQ(now.Admin->curBlock, now.Node("MENU"));
    EXPECT_EQ(now.Admin->LastOptionBlock, now.Node("MENU"));
    EXPECT_TRUE(now.Node("SALUDO")->Used);
    EXPECT_EQ(now.Node("MENU")->curInitialDelay, 7);
    // NUEVO now stands at position 2. Without remapping it would have received the 7 that belongs
    // to MENU.
    EXPECT_EQ(now.Node("NUEVO")->curInitialDelay, 0);
}

}  // namespace
