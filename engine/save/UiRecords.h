#pragma once

#include <string>

#include "engine/save/SavedRecords.h"

namespace engine {

class Engine;
class SaveReferences;

// The inventory's and the dialogue manager's records, as the save and load steps call them. Each
// reaches the real object through the engine's Interaction service (InventoryRecord,
// DialogAdminRecord); without it a write gives "" and a read does nothing, each traced.
std::string WriteInventoryRecord(Engine& engine, SavedRecords& records);
void ReadInventoryRecord(Engine& engine, SavedRecords& records, const std::string& text);
std::string WriteDialogAdminRecord(Engine& engine, SavedRecords& records);
void ReadDialogAdminRecord(Engine& engine, SavedRecords& records, const std::string& text);
// Every node of the manager, keyed by its saved id (its place in Blocks).
std::string WriteBlocksRecordFile(Engine& engine, SavedRecords& records);
// A saved id goes through `refs` ("K"), so a node inserted in a newer build still finds its record.
void ReadBlocksRecordFile(Engine& engine, SavedRecords& records, const std::string& text, const SaveReferences& refs);

// After the records are read: the inventory's boxes, visibility and selection border are shown
// again; later the saved slide; the dialogue window follows DialogWindowVisible.
void RestoreInventoryAfterLoad(Engine& engine);
void RestoreInventorySlide(Engine& engine);
void RestoreDialogAfterLoad(Engine& engine);

}  // namespace engine
