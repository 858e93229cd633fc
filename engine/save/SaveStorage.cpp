/*
 * Carries the slot's files, the pack and small text files between the engine and whichever
 * platform storage is in use. Files, SmallFiles and Ids go through Bind, which builds the file
 * layer and its helpers on demand, so storage may appear or change after construction. The
 * engine's SingleFileMode picks the route: slot texts are gathered in Pack and written by
 * WritePack as one file, or each goes to its own file at once. Clearing a slot runs through
 * EmptyPack, which keeps an incompatible pack aside and finishes an interrupted slot change before
 * it writes the empty pack.
 */
#include <utility>

#include "engine/model/Engine.h"
#include "engine/save/FileLayer.h"
#include "engine/save/IdLists.h"
#include "engine/save/LoadMachine.h"
#include "engine/save/SaveMachine.h"
#include "engine/save/SaveService.h"
#include "engine/save/SlotFileNames.h"
#include "platform/services/Services.h"
#include "platform/services/Storage.h"

namespace engine {

// Constructor and destructor are defined here because the unique_ptr members hold types the header
// only forward-declares; destroying them needs the full definitions included above.
SaveService::SaveService() = default;
SaveService::~SaveService() = default;

// False without an engine or a storage. StorageOverride wins over the platform's storage. When the
// storage pointer changes, the three helpers are rebuilt together, since the other two are built
// on files_; pointers obtained earlier from Files, SmallFiles or Ids are then dangling, so fetch
// them anew rather than keep them.
bool SaveService::Bind() {
    if (!engine_) return false;
    platform::Storage* storage = StorageOverride;
    if (!storage && engine_->Platform) storage = engine_->Platform->storage.get();
    if (!storage) return false;
    if (storage != bound_) {
        bound_ = storage;
        files_ = std::make_unique<FileLayer>(*engine_, *storage, StorageSettings.DesktopSystem);
        small_ = std::make_unique<StorageFiles>(*engine_, *files_, Pack, StorageSettings);
        ids_ = std::make_unique<IdLists>(*engine_, *files_);
    }
    // Applied on every call, so a changed limit takes effect without a rebuild, unlike
    // DesktopSystem, which is read only when the layer is built. A setting of 0 selects the
    // default.
    files_->MaxFileBytes = StorageSettings.MaxFileBytes ? StorageSettings.MaxFileBytes : FileLayer::DefaultMaxFileBytes;
    return true;
}

FileLayer* SaveService::Files() { return Bind() ? files_.get() : nullptr; }
StorageFiles* SaveService::SmallFiles() { return Bind() ? small_.get() : nullptr; }
IdLists* SaveService::Ids() { return Bind() ? ids_.get() : nullptr; }

void SaveService::InitStorageFolders() {
    if (StorageFiles* small = SmallFiles()) {
        small->InitStorageFolders();
        // Must follow the folder set-up and precede the first read of the slot.
        FinishInterruptedSave();
    } else if (engine_)
        engine_->TraceLog("STORAGE: no storage to make the folders in");
}

void SaveService::InitStorage() {
    if (StorageFiles* small = SmallFiles()) small->InitStorage();
}

std::optional<std::string> SaveService::StoredLanguage() {
    StorageFiles* small = SmallFiles();
    return small ? small->StoredLanguage() : std::nullopt;
}

void SaveService::WriteTextFile(const std::string& folder, const std::string& name, const std::string& text) {
    if (platform::Status s = WriteTextFileChecked(folder, name, text); !s && engine_)
        engine_->TraceLog("STORAGE: " + s.reason());
}

platform::Status SaveService::WriteTextFileChecked(const std::string& folder, const std::string& name,
                                                   const std::string& text) {
    FileLayer* files = Files();
    // With file access switched off a missing storage counts as success; otherwise, or without an
    // engine, it is a failure.
    if (!files) return engine_ && !engine_->FileAccess ? platform::Status::Ok()
                                                       : platform::Status::Fail("no storage for " + name);
    return files->WriteTextFile(folder, name, text);
}

std::string SaveService::ReadTextFile(const std::string& folder, const std::string& name) {
    FileLayer* files = Files();
    return files ? files->ReadTextFile(folder, name) : "";
}

platform::Status SaveService::WriteSlotFile(const std::string& folder, const std::string& name,
                                            const std::string& text) {
    if (engine_ && engine_->SingleFileMode) return Pack.Append(name, text);
    return WriteTextFileChecked(folder, name, text);
}

const std::string& SaveService::ReadSlotFile(const std::string& folder, const std::string& name, std::string& owner) {
    // Here owner stays untouched and the reference comes from the pack; in the other mode it
    // refers to owner, which must outlive its use.
    if (engine_ && engine_->SingleFileMode) return Pack.Find(name);
    owner = ReadTextFile(folder, name);
    return owner;
}

platform::Status SaveService::WritePack() {
    if (!engine_ || !engine_->SingleFileMode) return {};
    return WriteTextFileChecked(engine_->SlotDirectory, PackFileName, Pack.FinishedText());
}

void SaveService::ReadPack() {
    if (!engine_ || !engine_->SingleFileMode) return;
    // The exchange clears the flag even when the pack is not split, so one check spares at most
    // one read.
    if (std::exchange(packChecked_, false) && Pack.IsSplit()) return;
    std::string text = ReadTextFile(engine_->SlotDirectory, PackFileName);
    // The check before the load has cut this same pack already: it is not cut again.
    if (Pack.IsSplit() && Pack.Holds(text)) return;
    Pack.SetBuffer(std::move(text));
    Pack.Split();
}

// The pack that could not be continued stays readable beside the slot, so clearing the slot for
// a new game never loses it.
platform::Status SaveService::KeepIncompatiblePack() {
    // Bind comes last but must succeed: bound_ and files_ are used directly below.
    if (!engine_ || !(engine_->IncompatibleSave || engine_->OldVersionFile) || !Bind()) return {};
    const std::string path = JoinStoragePath(engine_->SlotDirectory, PackFileName);
    // Once kept, the slot is being emptied: a later clearing (a finished game) must not overwrite the copy.
    engine_->IncompatibleSave = false;
    engine_->OldVersionFile = false;
    platform::Result<std::uintmax_t> size = bound_->fileSize(path);
    if (!size || *size == 0) return {};
    platform::Result<std::string> kept = files_->KeepAside(engine_->SlotDirectory, PackFileName, IncompatibleSuffix);
    if (kept)
        engine_->TraceLog("STORAGE: the incompatible saved game is kept as " + kept.value());
    else
        engine_->TraceLog("STORAGE: the incompatible saved game could not be kept: " + kept.reason());
    return kept.status();
}

platform::Status SaveService::EmptyPack() {
    KeepIncompatiblePack();
    // A slot change cut short earlier in this run would put its pack back at the next start: it is
    // finished first, so the empty pack is the last word.
    platform::Status finished;
    if (FileLayer* files = Files(); files && engine_->StorageFoldersReady && engine_->FileAccess)
        finished = RecoverSlotChange(*engine_, *files);
    // Written even if the recovery failed; the recovery's failure is then the one reported.
    platform::Status s = WriteTextFileChecked(engine_->SlotDirectory, PackFileName, "");
    return finished ? s : finished;
}

platform::Status SaveService::ErasePackFile() {
    if (!engine_ || !engine_->SingleFileMode || !engine_->FileAccess) return {};
    return EmptyPack();
}

platform::Status SaveService::ClearSaveSlot() {
    if (!engine_ || !engine_->SingleFileMode) return {};
    platform::Status s = EmptyPack();
    // Cleared even when the write failed, whereas ErasePackFile leaves SavePresent alone.
    engine_->SavePresent = 0;
    return s;
}

void SaveService::WriteLogFile() {
    if (StorageFiles* small = SmallFiles()) small->WriteLogFile();
}

void SaveService::ClearIncompatibleSave() {
    if (platform::Status s = ClearSaveSlot(); !s && engine_) engine_->TraceLog("STORAGE: " + s.reason());
}

void SaveService::ClearPackedSave() {
    if (platform::Status s = ErasePackFile(); !s && engine_) engine_->TraceLog("STORAGE: " + s.reason());
}

}  // namespace engine
