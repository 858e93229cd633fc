/*
 * Moves the inventory's and the dialogue manager's records between the live objects and the text
 * that `SavedRecords` writes and parses. A save or load step enters through one of the write or
 * read functions, which looks its object up anew through two local helpers and hands it on. The
 * restore functions at the end forward to the engine's `Ui()` and expect the records to have been
 * read already.
 */
#include "engine/save/UiRecords.h"

#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/SavedStates.h"
#include "engine/save/SaveCodec.h"

namespace engine {

namespace {

// `step` is "save" or "load" and serves the trace line alone. The result may be null, so a caller
// tests it before use.
InventarioFields* Inventory(Engine& engine, const char* step) {
    InventarioFields* inventory = engine.Ui().InventoryRecord();
    if (!inventory) engine.TraceLog(std::string(step) + ": there is no inventory; its record is skipped");
    return inventory;
}

BlockAdminFields* DialogAdmin(Engine& engine, const char* step) {
    BlockAdminFields* admin = engine.Ui().DialogAdminRecord();
    if (!admin) engine.TraceLog(std::string(step) + ": there is no dialogue manager; its records are skipped");
    return admin;
}

}  // namespace

std::string WriteInventoryRecord(Engine& engine, SavedRecords& records) {
    InventarioFields* inventory = Inventory(engine, "save");
    return inventory ? records.SaveInventoryRecord(*inventory) : "";
}

void ReadInventoryRecord(Engine& engine, SavedRecords& records, const std::string& text) {
    if (InventarioFields* inventory = Inventory(engine, "load")) records.LoadInventoryRecord(*inventory, text);
}

std::string WriteDialogAdminRecord(Engine& engine, SavedRecords& records) {
    BlockAdminFields* admin = DialogAdmin(engine, "save");
    return admin ? records.SaveBlockAdminRecord(*admin) : "";
}

void ReadDialogAdminRecord(Engine& engine, SavedRecords& records, const std::string& text) {
    if (BlockAdminFields* admin = DialogAdmin(engine, "load")) records.LoadBlockAdminRecord(*admin, text);
}

std::string WriteBlocksRecordFile(Engine& engine, SavedRecords& records) {
    BlockAdminFields* admin = DialogAdmin(engine, "save");
    if (!admin) return "";
    std::vector<BlockFields*> blocks;
    // Places count from 1 while the vector counts from 0: the node at place 3 lands at index 2.
    // The order must stay that of the places.
    for (int n = 1; n <= admin->SavedBlockCount(); ++n) blocks.push_back(admin->SavedBlockFieldsAt(n));
    return records.SaveBlocksFile(blocks);
}

void ReadBlocksRecordFile(Engine& engine, SavedRecords& records, const std::string& text, const SaveReferences& refs) {
    BlockAdminFields* admin = DialogAdmin(engine, "load");
    if (!admin) return;
    // The lookup runs for a saved id, not a current place. If `refs` maps saved id 5 to place 6,
    // the record goes to the node now at 6; an id without a place answers nullptr.
    records.LoadBlocksFile(text, [&](int savedId) -> BlockFields* {
        const std::optional<int> place = refs.Remap('K', savedId);
        return place ? admin->SavedBlockFieldsAt(*place) : nullptr;
    });
}

void RestoreInventoryAfterLoad(Engine& engine) { engine.Ui().RestoreInventoryAfterLoad(); }
void RestoreInventorySlide(Engine& engine) { engine.Ui().RestoreInventorySlide(); }
void RestoreDialogAfterLoad(Engine& engine) { engine.Ui().RestoreDialogAfterLoad(); }

}  // namespace engine
