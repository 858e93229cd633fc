#include "engine/save/SaveMachine.h"

#include <algorithm>
#include <optional>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Minigame.h"
#include "engine/model/MovieCharacter.h"
#include "engine/save/FileLayer.h"
#include "engine/save/IdLists.h"
#include "engine/save/PropertyOrder.h"
#include "engine/save/RecordFiles.h"
#include "engine/save/SaveCodec.h"
#include "engine/save/SaveService.h"
#include "engine/save/SavedRecords.h"
#include "engine/save/SaveText.h"
#include "engine/save/SlotFileNames.h"
#include "engine/save/SlotSceneState.h"
#include "engine/save/StateTable.h"
#include "engine/save/Storage.h"
#include "engine/save/UiRecords.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/services/Services.h"
#include "platform/services/Storage.h"

namespace engine {

std::vector<std::string> PlainSlotFileNames() {
    std::vector<std::string> names = {HintsCacheFileName, PropertyOrders::FileName};
    for (int k = 0; k < IdKindCount; ++k) names.push_back(IdListFileName(static_cast<IdKind>(k)));
    return names;
}

namespace {

const double SaveFrameRate = 350;

constexpr const char* ItemsFileName = "Items.txt";

// Whether the file on disk, with the marker that says how to read it, already holds `text`. Read
// no further than the text's own size, so a file of another size (a huge one too) costs nothing.
bool SameOnDisk(platform::Storage& storage, const std::string& folder, const std::string& name, const std::string& text) {
    const std::string path = JoinStoragePath(folder, name);
    if (!storage.exists(path) || !storage.exists(JoinStoragePath(folder, MarkerFileName(name)))) return false;
    return storage.holdsText(path, text);
}

// A folder, a pipe, a device or a link where the slot needs a file (put there by hand or by a
// tool) would stop every save and every start at the same rename or read: it is moved aside as a
// kept copy (a link itself, never what it leads to) and the change goes on. Only when that fails
// too does the player have to look at the slot folder.
platform::Status ClearWayFor(Engine& engine, FileLayer& files, const std::string& path) {
    const platform::EntryKind kind = files.Storage().entryKind(path);
    if (kind == platform::EntryKind::Missing || kind == platform::EntryKind::File) return {};
    const char* what = kind == platform::EntryKind::Folder ? "a folder" : "no regular file (a pipe, a device or a link)";
    const auto [folder, name] = SplitStoragePath(path);
    platform::Result<std::string> kept = files.KeepAside(folder, name, CorruptSuffix);
    if (!kept)
        return platform::Status::Fail("the slot folder needs the player's attention: " + path + " is " + what +
                                      " and cannot be moved aside (" + kept.reason() + ")");
    engine.TraceLog("SAVE: " + path + " was " + what + " where a file belongs; it is kept as " + kept.value());
    return {};
}

// Whether a name is one a save stages: a file of the slot or the game folder that a save writes,
// or its marker, followed by ".staged". A player's own "notes.staged" is left alone.
bool IsStagedSaveFile(const std::string& name) {
    const std::string suffix = SaveMachine::StagedSuffix;
    if (!name.ends_with(suffix)) return false;
    const std::string base = name.substr(0, name.size() - suffix.size());
    std::vector<std::string> written = PlainSlotFileNames();
    written.push_back(PackFileName);
    written.push_back(VersionFileName);
    for (const std::string& file : written)
        if (base == file || base == MarkerFileName(file)) return true;
    return false;
}

// Whether a commit list may name a path: only a file a save of this slot writes (or its marker),
// in the game folder or the slot folder. A list changed by hand never moves or replaces anything
// else, inside the storage folder or through a link out of it.
bool IsCommittablePath(const Engine& engine, const std::string& path) {
    // Named, not bound: the page's compiler lets no lambda take a structured binding.
    const std::pair<std::string, std::string> parts = SplitStoragePath(path);
    const std::string& folder = parts.first;
    const std::string& name = parts.second;
    auto written = [&name](const std::vector<std::string>& files) {
        return std::any_of(files.begin(), files.end(),
                           [&name](const std::string& file) { return name == file || name == MarkerFileName(file); });
    };
    if (folder == engine.GameDirectory) return written({VersionFileName});
    if (folder != engine.SlotDirectory || name.empty()) return false;
    std::vector<std::string> files = PlainSlotFileNames();
    files.push_back(PackFileName);
    if (written(files)) return true;
    // Without the pack every record file lies in the slot folder: any plain name of it.
    return !engine.SingleFileMode && name.front() != '.' && name.find('/') == std::string::npos;
}

// Folders as "a/b/" or "a/b" (or "" for the root).
platform::Status SyncFolders(platform::Storage& storage, const std::vector<std::string>& folders) {
    for (std::string folder : folders) {
        if (!folder.empty() && folder.back() == '/') folder.pop_back();
        if (platform::Status s = storage.syncFolder(folder); !s) return s;
    }
    return {};
}

}  // namespace

struct SaveMachine::Writers {
    explicit Writers(Engine& engine, SaveService& service)
        : Refs(engine), Codec(Refs), Records(engine, Codec, service.Orders()), Items(engine, Records, Refs) {}
    EngineReferences Refs;
    SaveCodec Codec;
    SavedRecords Records;
    ItemRecordFile Items;
};

SaveMachine::SaveMachine(Engine& engine, SaveService& service)
    : e_(engine), service_(service), write_([this](const std::string& name, const std::string& text) { WriteSlot(name, text); }) {}
SaveMachine::~SaveMachine() = default;

int SaveMachine::Step(const std::string& slotName) {
    e_.StartSlice();
    failed_ = false;
    if (!e_.SavingGame) {
        Opening(slotName);
        if (failed_) return StepFailed;
        if (e_.SavingState == Engine::SavingNothingToWrite) return StepEnded;
        if (BudgetSpent()) return StepUnderWay;
    }
    RunStates();
    if (failed_) return StepFailed;
    return e_.SaveFilesWritten() ? StepEnded : StepUnderWay;
}

void SaveMachine::Opening(const std::string& slotName) {
    FailureReason.clear();
    if (e_.NewVersion == e_.NewVersionSaved) {
        // No frame was played since the last save ended.
        e_.SavingGame = true;
        e_.SavingState = Engine::SavingNothingToWrite;
        return;
    }
    if (e_.IsTestBuild() && e_.Platform && e_.Platform->system.isWindows()) e_.AppShell().SetFrameRate(SaveFrameRate);
    e_.SavingGame = true;
    e_.SavingState = 1;
    StepIndex = 1;
    StepBuffer.clear();
    PlainFiles.clear();
    CommittedFiles.clear();
    if (!e_.FileAccess) {
        Fail("file access is off, so nothing can be written");
        return;
    }
    FileLayer* files = service_.Files();
    if (!files) {
        Fail("there is no storage to write the slot to");
        return;
    }
    e_.SlotDirectory = JoinStoragePath(e_.GameDirectory, slotName.empty() ? Engine::DefaultPlayerName : slotName);
    if (platform::Status s = files->MakeFolder(e_.SlotDirectory); !s) {
        Fail(s.reason());
        return;
    }
    if (service_.Orders().Of(SavedClass::Engine).Present.empty()) service_.Orders().DeclareStateFieldNames();
    if (!service_.SceneState) e_.TraceOnce("SAVE: no room state is served; the room files are written empty");
    writers_ = std::make_unique<Writers>(e_, service_);
}

bool SaveMachine::BudgetSpent() const { return e_.FrameBudgetSpent(); }

void SaveMachine::Fail(const std::string& reason) {
    failed_ = true;
    FailureReason = reason;
    e_.SavingGame = false;
    e_.SavingState = -1;
    service_.Pack.Clear();
    PlainFiles.clear();
    StepBuffer.clear();
    writers_.reset();
    e_.TraceLog("SAVE: given up: " + reason + "; the slot keeps its previous files");
}

void SaveMachine::WriteSlot(const std::string& name, const std::string& text) {
    if (failed_) return;
    if (!e_.SingleFileMode) {
        StagePlain(e_.SlotDirectory, name, text);
        return;
    }
    if (platform::Status s = service_.Pack.Append(name, text); !s) Fail("cannot pack " + name + ": " + s.reason());
}

void SaveMachine::StagePlain(const std::string& folder, const std::string& name, std::string text) {
    for (StagedFile& file : PlainFiles)
        if (file.Folder == folder && file.Name == name) {
            file.Text = std::move(text);
            return;
        }
    PlainFiles.push_back({folder, name, std::move(text)});
}

// The machine's one table: a state's number is its row's place, checked below.
constexpr std::array<SaveMachine::StateStep, SaveMachine::LastState> SaveMachine::States = {{
    {SaveState::StageHintsCache, "StageHintsCache", &SaveMachine::StageHintsCache},
    {SaveState::ClearPack, "ClearPack", &SaveMachine::ClearPack},
    {SaveState::WriteMinigameFiles, "WriteMinigameFiles", &SaveMachine::WriteMinigameFiles},
    {SaveState::WriteCustomDataFiles, "WriteCustomDataFiles", &SaveMachine::WriteCustomDataFiles},
    {SaveState::WriteRoomClips, "WriteRoomClips", &SaveMachine::WriteRoomClips},
    {SaveState::WritePlayingClips, "WritePlayingClips", &SaveMachine::WritePlayingClips},
    {SaveState::WriteMasks, "WriteMasks", &SaveMachine::WriteMasks},
    {SaveState::WriteRoomClipVariables, "WriteRoomClipVariables", &SaveMachine::WriteRoomClipVariables},
    {SaveState::WriteWalkRuns, "WriteWalkRuns", &SaveMachine::WriteWalkRuns},
    {SaveState::WriteBlockRuns, "WriteBlockRuns", &SaveMachine::WriteBlockRuns},
    {SaveState::WriteEngineRecord, "WriteEngineRecord", &SaveMachine::WriteEngineRecord},
    {SaveState::WriteInventory, "WriteInventory", &SaveMachine::WriteInventory},
    {SaveState::WriteSceneGroups, "WriteSceneGroups", &SaveMachine::WriteSceneGroups},
    {SaveState::WriteItems, "WriteItems", &SaveMachine::WriteItems},
    {SaveState::WriteMovieCharacters, "WriteMovieCharacters", &SaveMachine::WriteMovieCharacters},
    {SaveState::WriteWalkingCharacters, "WriteWalkingCharacters", &SaveMachine::WriteWalkingCharacters},
    {SaveState::WriteScenes, "WriteScenes", &SaveMachine::WriteScenes},
    {SaveState::WriteSequences, "WriteSequences", &SaveMachine::WriteSequences},
    {SaveState::WriteVoices, "WriteVoices", &SaveMachine::WriteVoices},
    {SaveState::WriteSortRules, "WriteSortRules", &SaveMachine::WriteSortRules},
    {SaveState::WriteTasks, "WriteTasks", &SaveMachine::WriteTasks},
    {SaveState::WriteDialogueAdmin, "WriteDialogueAdmin", &SaveMachine::WriteDialogueAdmin},
    {SaveState::WriteTextPanel, "WriteTextPanel", &SaveMachine::WriteTextPanel},
    {SaveState::WriteDialogueBlocks, "WriteDialogueBlocks", &SaveMachine::WriteDialogueBlocks},
    {SaveState::WriteMinigames, "WriteMinigames", &SaveMachine::WriteMinigames},
    {SaveState::StageGameVersion, "StageGameVersion", &SaveMachine::StageGameVersion},
    {SaveState::StagePropertyOrder, "StagePropertyOrder", &SaveMachine::StagePropertyOrder},
    {SaveState::StageIdLists, "StageIdLists", &SaveMachine::StageIdLists},
    {SaveState::WriteFileSums, "WriteFileSums", &SaveMachine::WriteFileSums},
    {SaveState::Commit, "Commit", &SaveMachine::Commit},
}};

const char* SaveMachine::StateName(SaveState state) {
    static_assert(ListsStatesInOrder(States), "the save's table lists its states in their order, each once");
    return StateNameIn(States, state);
}

void SaveMachine::RunStates() {
    if (e_.SavingGame && e_.SavingState >= 1 && e_.SavingState <= LastState && !writers_) {
        Fail("a save was found under way that this machine did not start");
        return;
    }
    while (!failed_ && e_.SavingGame && e_.SavingState >= 1 && e_.SavingState <= LastState) {
        const int state = e_.SavingState;
        if (!RunState(state)) return;
        if (state == LastState) return;
        if (BudgetSpent()) return;
    }
}

bool SaveMachine::RunState(int state) {
    if (state < 1 || state > LastState) return false;
    if (!(this->*States[state - 1].Run)() || failed_) return false;
    e_.SavingState = state + 1;
    return true;
}

SlotSceneState& SaveMachine::Rooms() {
    // Without rooms every room file is written empty.
    static SlotSceneState none;
    return service_.SceneState ? *service_.SceneState : none;
}

bool SaveMachine::Sliced(int answer, const char* what) {
    if (answer == 2) Fail(std::string("the capture of ") + what + " failed");
    return answer == 1;
}

// ---- The states' steps

// One hint per budget check.
bool SaveMachine::StageHintsCache() {
    StorageFiles* small = service_.SmallFiles();
    if (!small) {
        Fail("there is no storage for the hint cache");
        return false;
    }
    if (!small->BuildHintsCache(StepIndex, StepBuffer)) return false;
    StagePlain(e_.SlotDirectory, HintsCacheFileName, std::move(StepBuffer));
    StepBuffer.clear();
    return true;
}

bool SaveMachine::ClearPack() {
    service_.Pack.Clear();
    return true;
}

bool SaveMachine::WriteMinigameFiles() {
    for (int n = 1; n <= e_.nControllers; ++n) {
        Minigame* game = e_.Controllers.Get(n);
        if (!game) continue;
        std::optional<std::string> text;
        try {
            text = game->SaveText();
        } catch (const std::exception& ex) {
            // A slot without the mini-game's state would load it wrong: this save is given up.
            Fail("the mini-game " + game->SaveFileName() + " could not be saved: " + ex.what());
            return false;
        }
        if (text) WriteSlot(game->SaveFileName(), *text);
    }
    StepIndex = 1;
    StepBuffer.clear();
    return true;
}

// The `*_cd.txt` files, one hook per budget check; then the rooms' clips are made ready.
bool SaveMachine::WriteCustomDataFiles() {
    SaveHookResult result = SaveHookStep(e_, StepIndex, write_);
    if (!result.Failure.empty()) {
        Fail(result.Failure);
        return false;
    }
    if (!result.Done) return false;
    StepIndex = 1;
    Rooms().BeginSceneClipsSave();
    return true;
}

// `scene_movies.txt`, one room per budget check; then the playing clips are made ready.
bool SaveMachine::WriteRoomClips() {
    if (!Sliced(Rooms().SaveSceneClipsStep(write_), "the rooms' clips")) return false;
    StepIndex = 1;
    StepBuffer.clear();
    Rooms().BeginPlayingListSave();
    return true;
}

// `playing.txt`, one clip per budget check.
bool SaveMachine::WritePlayingClips() { return Sliced(Rooms().SavePlayingListStep(write_), "the playing clips"); }

// `mask.txt`; then the rooms' clip variables are made ready.
bool SaveMachine::WriteMasks() {
    Rooms().SaveMaskList(write_);
    StepIndex = 1;
    Rooms().BeginSceneVariablesSave();
    return true;
}

// `scene_dynvar.txt`, one room per budget check.
bool SaveMachine::WriteRoomClipVariables() {
    return Sliced(Rooms().SaveSceneVariablesStep(write_), "the rooms' clip variables");
}

bool SaveMachine::WriteWalkRuns() {
    WriteSlot("terrain.txt", Rooms().WalkRunsText());
    return true;
}

// `terrainw.txt`; the code pad's text is taken into the engine record written next.
bool SaveMachine::WriteBlockRuns() {
    WriteSlot("terrainw.txt", Rooms().BlockRunsText());
    if (ClipPtr pad = e_.Root ? ChildClip(e_.Root, "mcIngresoCodigo") : nullptr)
        if (DisplayPtr field = ChildNamed(pad, "txtCodigo"); field && field->asText())
            e_.TextoIngresoCodigo = field->asText()->text();
    return true;
}

bool SaveMachine::WriteEngineRecord() {
    WriteSlot("Engine.txt", writers_->Records.SaveEngineRecord());
    return true;
}

bool SaveMachine::WriteInventory() {
    WriteSlot("Inventario.txt", WriteInventoryRecord(e_, writers_->Records));
    return true;
}

// `SceneGroups.txt`; then the item file is made ready, with room for the last save's size.
bool SaveMachine::WriteSceneGroups() {
    WriteSlot("SceneGroups.txt", writers_->Records.SaveSceneGroupsFile());
    StepIndex = 1;
    StepBuffer.clear();
    if (!e_.SingleFileMode) {
        writers_->Items.BeginSave(itemsSize_);
        return true;
    }
    // The biggest file of the slot is made in the pack itself.
    platform::Result<std::string*> entry = service_.Pack.BeginEntry(ItemsFileName, itemsSize_);
    if (!entry) {
        Fail("cannot pack " + std::string(ItemsFileName) + ": " + entry.reason());
        return false;
    }
    writers_->Items.BeginSave(*entry.value());
    return true;
}

// `Items.txt`, sliced.
bool SaveMachine::WriteItems() {
    if (!writers_->Items.SaveItemRecords()) return false;
    if (e_.SingleFileMode) {
        itemsSize_ = service_.Pack.EntrySize();
        if (platform::Status s = service_.Pack.EndEntry(); !s) Fail("cannot pack " + std::string(ItemsFileName) + ": " + s.reason());
    } else {
        itemsSize_ = writers_->Items.FileText().size();
        WriteSlot(ItemsFileName, writers_->Items.FileText());
    }
    writers_->Items.Finish();
    return true;
}

bool SaveMachine::WriteMovieCharacters() {
    // The pause stores the walk paths only where the game loader clip is shown: a walker's
    // path is taken as it stands, or the continued walk would have no points to go on with.
    for (int n = 1; n <= e_.CharacterCount; ++n)
        if (MovieCharacter* character = e_.MovieCharacters.Get(n);
            character && character->swWalking && !character->WalkPath.empty())
            character->StorePath();
    WriteSlot("MovieCharacters.txt", writers_->Records.SaveMovieCharactersFile());
    return true;
}

bool SaveMachine::WriteWalkingCharacters() {
    std::string text;
    for (int n = 1; n <= e_.nWalkingCharacters; ++n)
        if (MovieCharacter* walker = e_.WalkingMovieCharacters.Get(n))
            text += std::to_string(walker->Id) + RecordTerminator;
    WriteSlot("WalkingMovieCharacters.txt", text);
    return true;
}

bool SaveMachine::WriteScenes() {
    WriteSlot("Scenes.txt", writers_->Records.SaveScenesFile());
    return true;
}

bool SaveMachine::WriteSequences() {
    WriteSlot("Friends.txt", writers_->Records.SaveFriendsFile());
    return true;
}

bool SaveMachine::WriteVoices() {
    WriteSlot("Voices.txt", writers_->Records.SaveVoicesFile());
    return true;
}

bool SaveMachine::WriteSortRules() {
    WriteSlot("SortRules.txt", writers_->Records.SaveSortRulesFile());
    return true;
}

bool SaveMachine::WriteTasks() {
    WriteSlot("Tasks.txt", SaveTaskRecords(e_, writers_->Records));
    return true;
}

bool SaveMachine::WriteDialogueAdmin() {
    WriteSlot("BlockAdmin.txt", WriteDialogAdminRecord(e_, writers_->Records));
    return true;
}

// `xFiles.txt`: the text panel's text and whether it is shown.
bool SaveMachine::WriteTextPanel() {
    ClipPtr panel = e_.Root ? ChildClip(e_.Root, "mcXFiles") : nullptr;
    DisplayPtr field = panel ? ChildNamed(panel, "txtTexto1") : nullptr;
    std::string text = field && field->asText() ? field->asText()->text() : "";
    WriteSlot("xFiles.txt", text + RecordTerminator + (panel && panel->visible() ? "1" : "0"));
    return true;
}

bool SaveMachine::WriteDialogueBlocks() {
    WriteSlot("Blocks.txt", WriteBlocksRecordFile(e_, writers_->Records));
    return true;
}

bool SaveMachine::WriteMinigames() {
    WriteSlot("Minigames.txt", writers_->Records.SaveMinigamesFile());
    return true;
}

// `game_version.txt`, in the game folder.
bool SaveMachine::StageGameVersion() {
    if (StorageFiles* small = service_.SmallFiles()) StagePlain(e_.GameDirectory, VersionFileName, small->GameVersionText());
    return true;
}

bool SaveMachine::StagePropertyOrder() {
    // Compared with the disk at the commit instead of once a run: a file removed or left
    // by another build is written again.
    StagePlain(e_.SlotDirectory, PropertyOrders::FileName, service_.Orders().OrderFileText());
    StepIndex = 1;
    return true;
}

// The nine id lists, one per budget check.
bool SaveMachine::StageIdLists() {
    IdLists* ids = service_.Ids();
    if (!ids) {
        Fail("there is no storage for the id lists");
        return false;
    }
    for (int n = std::max(StepIndex, 1); n <= IdKindCount; ++n) {
        auto kind = static_cast<IdKind>(n - 1);
        StagePlain(e_.SlotDirectory, IdListFileName(kind), ids->ListFileText(kind));
        if (n == IdKindCount) break;
        if (BudgetSpent()) {
            StepIndex = n + 1;
            return false;
        }
    }
    return true;
}

// `slot_files.txt`: beside the pack, the files staged above are checked at the next start against
// the sums the pack carries under its own checksum.
bool SaveMachine::WriteFileSums() {
    if (e_.SingleFileMode) {
        // Pointed at, not copied: the id lists are as big as the game.
        std::vector<std::pair<std::string_view, std::string_view>> beside;
        for (const StagedFile& file : PlainFiles)
            if (file.Folder == e_.SlotDirectory) beside.emplace_back(file.Name, file.Text);
        WriteSlot(SlotPack::FileSumsName, SlotPack::FileSumsText(beside));
    }
    return true;
}

// Every gathered file reaches the disk; the save is done and the next one is due afresh.
bool SaveMachine::Commit() {
    if (platform::Status s = CommitStagedFiles(); !s) {
        Fail(s.reason());
        return false;
    }
    e_.NewVersionSaved = e_.NewVersion;
    e_.PlayClockStart = Value(e_.NowMs());
    e_.AutoSaveDue = false;
    e_.PropertyOrderWritten = true;
    e_.IdListsWritten = true;
    service_.Pack.Clear();
    PlainFiles.clear();
    writers_.reset();
    e_.SavingFinalState = LastState + 1;
    return true;
}

platform::Status SaveMachine::CommitStagedFiles() {
    FileLayer* files = service_.Files();
    if (!files) return platform::Status::Fail("there is no storage to write the slot to");
    if (!e_.FileAccess) return platform::Status::Fail("file access is off, so nothing can be written");
    // A change cut short earlier is finished first, so its list never names files of this one.
    if (platform::Status s = RecoverSlotChange(e_, *files); !s) return s;
    platform::Storage& storage = files->Storage();
    // The texts are pointed at, not copied: the pack alone is as big as the slot.
    std::vector<const StagedFile*> set;
    for (const StagedFile& file : PlainFiles) set.push_back(&file);
    StagedFile pack;
    if (e_.SingleFileMode) {
        pack = {e_.SlotDirectory, PackFileName, service_.Pack.TakeFinishedText()};
        set.push_back(&pack);
    }

    // Each changed file goes in under a staged name; a marker the file lacks is staged with it and
    // put in place before it, so the file is never read without the marker that says how.
    struct Change {
        std::string Path;
        const std::string* Text;
        std::string Name;
    };
    static const std::string Marker = MarkerText;
    std::vector<Change> changes;
    for (const StagedFile* file : set) {
        if (SameOnDisk(storage, file->Folder, file->Name, file->Text)) continue;
        const std::string marker = JoinStoragePath(file->Folder, MarkerFileName(file->Name));
        if (!storage.exists(marker)) changes.push_back({marker, &Marker, ""});
        changes.push_back({JoinStoragePath(file->Folder, file->Name), &file->Text, file->Name});
    }
    if (changes.empty()) return {};
    // One file alone needs no list: its rename is the whole change, old or new, never a part.
    if (changes.size() == 1) {
        const Change& change = changes.front();
        if (platform::Status s = ClearWayFor(e_, *files, change.Path); !s) return s;
        if (platform::Status s = storage.replaceAtomically(change.Path, *change.Text); !s)
            return platform::Status::Fail("cannot replace " + change.Path + ": " + s.reason());
        if (!change.Name.empty()) CommittedFiles.push_back(change.Name);
        return {};
    }
    std::string list;
    std::vector<std::string> folders;
    std::vector<platform::Replacement> staged;
    for (const Change& change : changes) {
        for (const std::string& path : {change.Path, change.Path + StagedSuffix})
            if (platform::Status s = ClearWayFor(e_, *files, path); !s) return s;
        staged.push_back({change.Path + StagedSuffix, change.Text});
        list += change.Path + "\r\n";
        const std::string folder = change.Path.substr(0, change.Path.rfind('/') + 1);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    // Until the list is on disk the change is not decided: a save that fails before it takes its
    // staged files with it, so a full disk is not left fuller until the next start.
    auto dropStaged = [&](platform::Status failure) {
        for (const platform::Replacement& file : staged)
            if (storage.exists(file.path))
                if (platform::Status s = storage.remove(file.path); !s) e_.TraceLog("SAVE: " + s.reason());
        return failure;
    };
    // Staged in one batch: the disk syncs them together rather than one after another.
    if (platform::Status s = storage.replaceAllWithoutFolderSync(staged); !s)
        return dropStaged(platform::Status::Fail("cannot stage the slot's files: " + s.reason()));
    // Each staged file was synced; one sync of each folder makes their names durable before the
    // list that names them is, so a list on disk never names a staged file a power cut lost.
    if (platform::Status s = SyncFolders(storage, folders); !s) return dropStaged(s);
    // The change is decided once the list is on disk; from here a start-up finishes it.
    const std::string listPath = JoinStoragePath(e_.SlotDirectory, CommitListName);
    if (platform::Status s = ClearWayFor(e_, *files, listPath); !s) return dropStaged(s);
    if (platform::Status s = storage.replaceAtomically(listPath, list); !s)
        return dropStaged(platform::Status::Fail("cannot write the commit list " + listPath + ": " + s.reason()));
    for (const Change& change : changes) {
        if (platform::Status s = storage.move(change.Path + StagedSuffix, change.Path); !s)
            return platform::Status::Fail("cannot put " + change.Path + " in place (the next start finishes it): " +
                                          s.reason());
        if (!change.Name.empty()) CommittedFiles.push_back(change.Name);
    }
    // The renames must reach the disk before the list goes, or a power cut could leave neither.
    if (platform::Status s = SyncFolders(storage, folders); !s) return s;
    if (platform::Status s = storage.remove(listPath); !s)
        return platform::Status::Fail("cannot delete the commit list " + listPath + ": " + s.reason());
    return SyncFolders(storage, {e_.SlotDirectory});
}

platform::Status RecoverSlotChange(Engine& engine, FileLayer& files) {
    platform::Storage& storage = files.Storage();
    const std::string listPath = JoinStoragePath(engine.SlotDirectory, SaveMachine::CommitListName);
    if (platform::Status s = ClearWayFor(engine, files, listPath); !s) return s;
    platform::ReadOutcome outcome;
    platform::Result<std::string> list = storage.exists(listPath)
                                             ? storage.readCapped(listPath, SaveMachine::CommitListMaxBytes, &outcome)
                                             : platform::Result<std::string>::Fail("");
    if (!list && outcome.Refusal == platform::ReadRefusal::TooLarge) {
        // No save writes a list of that size: it is damage, kept aside, and the staged files it
        // may have named are dropped below.
        platform::Result<std::string> kept = files.KeepAside(engine.SlotDirectory, SaveMachine::CommitListName, CorruptSuffix);
        if (!kept) return platform::Status::Fail("cannot read the commit list " + listPath + ": " + list.reason());
        engine.TraceLog("SAVE: the commit list " + listPath + " is larger than any a save writes; it is kept as " +
                        kept.value());
    } else if (storage.exists(listPath)) {
        if (!list) return platform::Status::Fail("cannot read the commit list " + listPath + ": " + list.reason());
        int moved = 0;
        for (const std::string& path : SplitText(list.value(), "\r\n")) {
            if (path.empty()) continue;
            if (!IsCommittablePath(engine, path)) {
                engine.TraceLog("SAVE: the commit list names " + path + ", which no save writes; it is left alone");
                continue;
            }
            // A staged file that is no regular file (a link put there) goes aside, never into place.
            if (platform::Status s = ClearWayFor(engine, files, path + SaveMachine::StagedSuffix); !s) return s;
            if (!storage.exists(path + SaveMachine::StagedSuffix)) continue;
            if (platform::Status s = ClearWayFor(engine, files, path); !s) return s;
            if (platform::Status s = storage.move(path + SaveMachine::StagedSuffix, path); !s)
                return platform::Status::Fail("cannot finish the slot change at " + path + ": " + s.reason());
            ++moved;
        }
        if (platform::Status s = SyncFolders(storage, {engine.GameDirectory, engine.SlotDirectory}); !s) return s;
        if (platform::Status s = storage.remove(listPath); !s)
            return platform::Status::Fail("cannot delete the commit list " + listPath + ": " + s.reason());
        if (platform::Status s = SyncFolders(storage, {engine.SlotDirectory}); !s) return s;
        engine.TraceLog("SAVE: a slot change cut short was finished (" + std::to_string(moved) + " files put in place)");
    }
    int dropped = 0;
    for (const std::string& folder : {engine.GameDirectory, engine.SlotDirectory}) {
        platform::Result<std::vector<std::string>> names = storage.list(folder);
        if (!names) continue;
        for (const std::string& name : names.value()) {
            if (!IsStagedSaveFile(name)) continue;
            if (platform::Status s = ClearWayFor(engine, files, JoinStoragePath(folder, name)); !s) return s;
            if (!storage.exists(JoinStoragePath(folder, name))) continue;
            if (platform::Status s = storage.remove(JoinStoragePath(folder, name)); !s)
                return platform::Status::Fail("cannot delete the staged file " + name + ": " + s.reason());
            ++dropped;
        }
    }
    if (dropped) engine.TraceLog("SAVE: " + std::to_string(dropped) + " staged files of a save cut short were dropped");
    return {};
}

// ---- The service's entries

SaveMachine& SaveService::Saver() {
    if (!saver_) saver_ = std::make_shared<SaveMachine>(*engine_, *this);
    return *saver_;
}

int SaveService::SaveGameStep(const std::string& slotName) {
    if (!engine_) return SaveMachine::StepFailed;
    return Saver().Step(slotName);
}

void SaveService::FinishInterruptedSave() {
    FileLayer* files = Files();
    if (!engine_ || !files || !engine_->StorageFoldersReady) return;
    if (platform::Status s = RecoverSlotChange(*engine_, *files); !s) engine_->TraceLog("SAVE: " + s.reason());
}

}  // namespace engine
