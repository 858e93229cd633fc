#pragma once

#include <memory>
#include <string>

#include "engine/model/ClipPath.h"
#include "engine/model/Services.h"
#include "engine/save/PropertyOrder.h"
#include "engine/save/SlotPack.h"
#include "engine/save/Storage.h"

namespace platform {
class Storage;
}

namespace engine {

class FileLayer;
class IdLists;
class LoadMachine;
class SaveMachine;
class SlotSceneState;

// The game's persistence: storage folders and small files, the file layer, id lists, saved records,
// value references and the save and load machines. Each share declares its operations here and
// defines them in its own file; what no share serves yet stays on the engine's traced defaults.
class SaveService : public Persistence {
public:
    SaveService();
    ~SaveService() override;

    // ---- Storage folders, small files and the file layer (SaveStorage.cpp)
    // The main-class fields storage start-up reads and the language it sets.
    StorageConfig StorageSettings;
    // The pack of the single-file mode (PackBuffer, PackNames, PackTexts, PackCount).
    SlotPack Pack;
    // Where the files go; unset: the storage of the engine's platform.
    platform::Storage* StorageOverride = nullptr;
    void InitStorageFolders() override;
    void InitStorage() override;
    void WriteTextFile(const std::string& folder, const std::string& name, const std::string& text) override;
    void WriteLogFile() override;
    std::optional<std::string> StoredLanguage() override;
    void ClearIncompatibleSave() override;
    void ClearPackedSave() override;
    std::string ReadTextFile(const std::string& folder, const std::string& name);
    platform::Status WriteTextFileChecked(const std::string& folder, const std::string& name, const std::string& text);
    platform::Status WriteSlotFile(const std::string& folder, const std::string& name, const std::string& text);
    // A slot file: the pack's entry in single-file mode, else the file read into `owner`.
    const std::string& ReadSlotFile(const std::string& folder, const std::string& name, std::string& owner);
    std::string ReadSlotFile(const std::string& folder, const std::string& name) {
        std::string owner;
        return ReadSlotFile(folder, name, owner);
    }
    // FinishSave's write of "slot1.txt"; ReadPack reads and splits it; ErasePackFile empties it.
    platform::Status WritePack();
    void ReadPack();
    platform::Status ErasePackFile();
    // ClearSaveSlot: an empty pack and SavePresent 0.
    platform::Status ClearSaveSlot();
    // Before a slot found incompatible is cleared: a copy of its pack as "slot1.txt.incompatible".
    platform::Status KeepIncompatiblePack();
    // What both clearings share: the copy above, any unfinished slot change finished, then "".
    platform::Status EmptyPack();
    // Null without an engine or a storage.
    FileLayer* Files();
    StorageFiles* SmallFiles();
    // The slot's id lists and their maps (IdLists.h); the load's references go through them.
    IdLists* Ids();

    // The saved classes' property orders (SavedRecords.cpp).
    void DeclareStateFieldNames() override;
    PropertyOrders& Orders() { return orders_; }

    // ---- Value references (ValueReferences.cpp); the item index is the engine's own (ItemIndex.h)
    Value ResolveValue(const Value& value, Task* task, bool keepPlain) override;
    // The clip a reference reaches ("Main.Root." paths and variables holding them), or null.
    DisplayPtr ResolveObject(const Value& value, Task* task);

    // ---- The rooms' share of the slot, served by the scene presentation; unset: those files are
    // empty on a save and skipped on a load.
    SlotSceneState* SceneState = nullptr;
    // Keeps the object SceneState points to, when the game's set-up hands it over.
    std::shared_ptr<SlotSceneState> OwnedSceneState;

    // ---- The save machine (SaveMachine.cpp)
    // One frame of the save (30 states); 2 when the save was given up.
    int SaveGameStep(const std::string& slotName) override;
    SaveMachine& Saver();
    // At start-up: finishes a slot change a save cut short, or drops its staged files.
    void FinishInterruptedSave();

    // ---- The load machine (LoadMachine.cpp)
    // One frame of the load: 0 while it runs, 1 once it reached its end state, 2 without a storage
    // or for a pack the start-up probe found incompatible (nothing is touched then).
    int LoadGameStep(const std::string& slotName) override;

private:
    std::shared_ptr<SaveMachine> saver_;
    bool Bind();
    std::unique_ptr<LoadMachine> loader_;
    // The load's check read and cut the pack in the hold of reads still on: its first state need
    // not read it again.
    bool packChecked_ = false;

    platform::Storage* bound_ = nullptr;
    std::unique_ptr<FileLayer> files_;
    std::unique_ptr<StorageFiles> small_;
    std::unique_ptr<IdLists> ids_;
    PropertyOrders orders_;
};

}  // namespace engine
