#include "engine/save/LoadMachine.h"

#include <cmath>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Minigame.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/SavedStates.h"
#include "engine/model/Sequences.h"
#include "engine/model/Task.h"
#include "engine/save/FileLayer.h"
#include "engine/save/IdLists.h"
#include "engine/save/RecordFiles.h"
#include "engine/save/SaveService.h"
#include "engine/save/SaveText.h"
#include "engine/save/SavedRecords.h"
#include "engine/save/SlotSceneState.h"
#include "engine/save/StateTable.h"
#include "engine/save/UiRecords.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/services/Services.h"

namespace engine {

namespace {

// The test builds' frame rate while a load runs on a Windows desktop.
constexpr double LoadFrameRate = 350;

void SetText(const DisplayPtr& parent, const std::string& field, const std::string& text) {
    DisplayPtr child = ChildNamed(parent, field);
    if (platform::TextField* t = child ? child->asText() : nullptr) t->setText(text);
}

}  // namespace

LoadMachine::LoadMachine(Engine& engine, SaveService& service) : e_(engine), save_(service) {}
LoadMachine::~LoadMachine() = default;

const std::string& LoadMachine::Slot(const std::string& name, std::string& owner) {
    return save_.ReadSlotFile(e_.SlotDirectory, name, owner);
}
std::string LoadMachine::Plain(const std::string& name) { return save_.ReadTextFile(e_.SlotDirectory, name); }

// The biggest files are let go once applied: the pack holds the slot until the load's end.
void LoadMachine::LetGo(const std::string& name) {
    StepLines.clear();
    std::string().swap(stepText_);
    if (e_.SingleFileMode) save_.Pack.LetGo(name);
}

void LoadMachine::SplitInto(const std::string& name, const std::string& separator) {
    SplitViews(StepLines, Slot(name, stepText_), separator);
    StepIndex = 0;
}

int LoadMachine::Step(const std::string& slotName) {
    e_.StartSlice();
    if (!e_.RestoringGame) {
        Open(slotName);
        if (e_.FrameBudgetSpent()) {
            e_.LoadStepBusy = false;
            return 0;
        }
    }
    while (!givenUp_ && e_.LoadingState >= 1 && e_.LoadingState <= LastState) {
        const int state = e_.LoadingState;
        e_.LoadStepBusy = true;
        if (!RunState(state)) {
            e_.LoadStepBusy = false;
            return 0;
        }
        if (state == LastState) break;
        e_.LoadingState = state + 1;
        if (States[state - 1].Next == Then::BudgetCheck && e_.FrameBudgetSpent()) {
            e_.LoadStepBusy = false;
            return 0;
        }
    }
    e_.LoadStepBusy = false;
    return e_.LoadingState == EndState ? 1 : 0;
}

void LoadMachine::Open(const std::string& slotName) {
    e_.LoadStepBusy = true;
    if (e_.IsTestBuild() && e_.Platform && e_.Platform->system.isWindows()) e_.AppShell().SetFrameRate(LoadFrameRate);
    e_.RestoringGame = true;
    e_.LoadingState = 1;
    givenUp_ = false;
    StepIndex = 0;
    StepLines.clear();
    if (!slotName.empty()) e_.SlotDirectory = JoinStoragePath(e_.GameDirectory, slotName);
    refs_ = std::make_unique<RemapReferences>(e_, *save_.Ids());
    codec_ = std::make_unique<SaveCodec>(*refs_);
    records_ = std::make_unique<SavedRecords>(e_, *codec_, save_.Orders());
    items_ = std::make_unique<ItemRecordFile>(e_, *records_, *refs_);
    if (save_.SceneState) save_.SceneState->BeginRestore(*codec_, *refs_);
}

bool LoadMachine::Slice(const std::function<void(std::string_view)>& each) {
    const int last = static_cast<int>(StepLines.size()) - 2;
    for (int n = StepIndex; n <= last; ++n) {
        each(StepLines[n]);
        if (n < last && e_.FrameBudgetSpent()) {
            StepIndex = n + 1;
            return false;
        }
    }
    StepLines.clear();
    StepIndex = 0;
    std::string().swap(stepText_);
    return true;
}

// The machine's one table: a state's number is its row's place, checked below.
constexpr std::array<LoadMachine::StateStep, LoadMachine::LastState> LoadMachine::States = {{
    {LoadState::ReadPack, "ReadPack", &LoadMachine::ReadPack, Then::BudgetCheck},
    {LoadState::ReadPropertyOrder, "ReadPropertyOrder", &LoadMachine::ReadPropertyOrder, Then::BudgetCheck},
    {LoadState::BuildPropertyOrderMaps, "BuildPropertyOrderMaps", &LoadMachine::BuildPropertyOrderMaps, Then::BudgetCheck},
    {LoadState::HandOverPropertyOrder, "HandOverPropertyOrder", &LoadMachine::HandOverPropertyOrder, Then::BudgetCheck},
    {LoadState::ReadSceneIds, "ReadSceneIds", &LoadMachine::ReadSceneIds, Then::BudgetCheck},
    {LoadState::ReadItemIds, "ReadItemIds", &LoadMachine::ReadItemIds, Then::BudgetCheck},
    {LoadState::ReadSequenceIds, "ReadSequenceIds", &LoadMachine::ReadSequenceIds, Then::BudgetCheck},
    {LoadState::ReadTaskIds, "ReadTaskIds", &LoadMachine::ReadTaskIds, Then::BudgetCheck},
    {LoadState::ReadOtherIds, "ReadOtherIds", &LoadMachine::ReadOtherIds, Then::BudgetCheck},
    {LoadState::RestoreRoomClips, "RestoreRoomClips", &LoadMachine::RestoreRoomClips, Then::BudgetCheck},
    {LoadState::RestorePlayingClips, "RestorePlayingClips", &LoadMachine::RestorePlayingClips, Then::BudgetCheck},
    {LoadState::RestoreMasks, "RestoreMasks", &LoadMachine::RestoreMasks, Then::BudgetCheck},
    {LoadState::RestoreRoomClipVariables, "RestoreRoomClipVariables", &LoadMachine::RestoreRoomClipVariables, Then::BudgetCheck},
    {LoadState::ReadEngineRecord, "ReadEngineRecord", &LoadMachine::ReadEngineRecord, Then::BudgetCheck},
    {LoadState::ReadInventory, "ReadInventory", &LoadMachine::ReadInventory, Then::BudgetCheck},
    {LoadState::ReadWalkRuns, "ReadWalkRuns", &LoadMachine::ReadWalkRuns, Then::BudgetCheck},
    {LoadState::ReadBlockRuns, "ReadBlockRuns", &LoadMachine::ReadBlockRuns, Then::BudgetCheck},
    // The item records and the character and scene files belong together: no frame falls between.
    {LoadState::ReadItems, "ReadItems", &LoadMachine::ReadItems, Then::SameFrame},
    {LoadState::ReadCharacters, "ReadCharacters", &LoadMachine::ReadCharacters, Then::BudgetCheck},
    {LoadState::ReadScenes, "ReadScenes", &LoadMachine::ReadScenes, Then::BudgetCheck},
    {LoadState::ReadGroupsSequencesAndSortRules, "ReadGroupsSequencesAndSortRules",
     &LoadMachine::ReadGroupsSequencesAndSortRules, Then::BudgetCheck},
    {LoadState::ReadTasksAndDialogues, "ReadTasksAndDialogues", &LoadMachine::ReadTasksAndDialogues, Then::BudgetCheck},
    {LoadState::RestoreMinigameFiles, "RestoreMinigameFiles", &LoadMachine::RestoreMinigameFiles, Then::BudgetCheck},
    {LoadState::RestoreCustomDataFiles, "RestoreCustomDataFiles", &LoadMachine::RestoreCustomDataFiles, Then::BudgetCheck},
    {LoadState::RestoreWalkPaths, "RestoreWalkPaths", &LoadMachine::RestoreWalkPaths, Then::BudgetCheck},
    {LoadState::RestoreInventoryAndPopups, "RestoreInventoryAndPopups", &LoadMachine::RestoreInventoryAndPopups,
     Then::BudgetCheck},
    {LoadState::RestoreTapsAndPanels, "RestoreTapsAndPanels", &LoadMachine::RestoreTapsAndPanels, Then::BudgetCheck},
    {LoadState::RestoreScreens, "RestoreScreens", &LoadMachine::RestoreScreens, Then::BudgetCheck},
    {LoadState::PlaceWalkRangesAndFootprints, "PlaceWalkRangesAndFootprints", &LoadMachine::PlaceWalkRangesAndFootprints,
     Then::BudgetCheck},
    {LoadState::EndLoad, "EndLoad", &LoadMachine::EndLoad, Then::BudgetCheck},
}};

const char* LoadMachine::StateName(LoadState state) {
    static_assert(ListsStatesInOrder(States), "the load's table lists its states in their order, each once");
    return StateNameIn(States, state);
}

bool LoadMachine::RunState(int state) {
    if (state < 1 || state > LastState) return true;
    return (this->*States[state - 1].Run)();
}

// ---- The states' steps

// The task screen hidden, the mini-games reset, the pack read.
bool LoadMachine::ReadPack() {
    HideTaskScreen(e_);
    if (e_.curScene) SetPointerInput(e_.curScene->Clip, true);
    ResetMinigames(e_);
    save_.ReadPack();
    return true;
}

bool LoadMachine::ReadPropertyOrder() {
    save_.Orders().DeclareStateFieldNames();
    save_.Orders().ReadPropertyOrder(Plain(PropertyOrders::FileName));
    return true;
}

bool LoadMachine::BuildPropertyOrderMaps() {
    save_.Orders().BuildPropertyOrderMaps();
    return true;
}

// The record readers read the orders' maps themselves: nothing more to hand over.
bool LoadMachine::HandOverPropertyOrder() { return true; }

bool LoadMachine::ReadSceneIds() {
    save_.Ids()->ReadSceneIdList();
    return true;
}

bool LoadMachine::ReadItemIds() {
    save_.Ids()->ReadItemIdList();
    return true;
}

// The sequence id list; the task id list begun.
bool LoadMachine::ReadSequenceIds() {
    IdLists& ids = *save_.Ids();
    ids.ReadFriendIdList();
    ids.BeginTaskIdList(StepIndex);
    return true;
}

// The task id list, sliced.
bool LoadMachine::ReadTaskIds() {
    IdLists& ids = *save_.Ids();
    if (!ids.ParseTaskIdList(StepIndex)) return false;
    ids.StepLines.clear();
    StepIndex = 0;
    return true;
}

// The other id lists; then scene_movies.txt is cut into rooms.
bool LoadMachine::ReadOtherIds() {
    IdLists& ids = *save_.Ids();
    ids.ReadMovieCharacterIdList();
    ids.ReadBlockIdList();
    ids.ReadMinigameIdList();
    ids.ReadSceneGroupIdList();
    ids.ReadSortRuleIdList();
    SplitInto("scene_movies.txt", SceneChunkClose);
    return true;
}

// One room per budget check.
bool LoadMachine::RestoreRoomClips() {
    SlotSceneState* scene = save_.SceneState;
    if (!Slice([&](std::string_view entry) {
            if (scene) scene->RestoreSceneClipState(entry);
        }))
        return false;
    LetGo("scene_movies.txt");
    return true;
}

bool LoadMachine::RestorePlayingClips() {
    if (SlotSceneState* scene = save_.SceneState) scene->RestorePlayingList(Slot("playing.txt"));
    return true;
}

// The masks; then scene_dynvar.txt is cut into rooms.
bool LoadMachine::RestoreMasks() {
    if (SlotSceneState* scene = save_.SceneState) scene->RestoreMaskList(Slot("mask.txt"));
    SplitInto("scene_dynvar.txt", SceneChunkClose);
    return true;
}

// One room per budget check.
bool LoadMachine::RestoreRoomClipVariables() {
    SlotSceneState* scene = save_.SceneState;
    if (!Slice([&](std::string_view entry) {
            if (scene) scene->RestoreSceneVariables(entry);
        }))
        return false;
    LetGo("scene_dynvar.txt");
    return true;
}

bool LoadMachine::ReadEngineRecord() {
    if (const std::string& text = Slot("Engine.txt"); !text.empty()) records_->LoadEngineRecord(text);
    return true;
}

bool LoadMachine::ReadInventory() {
    if (const std::string& text = Slot("Inventario.txt"); !text.empty()) ReadInventoryRecord(e_, *records_, text);
    return true;
}

bool LoadMachine::ReadWalkRuns() {
    if (SlotSceneState* scene = save_.SceneState) scene->ReadWalkRuns(Slot("terrain.txt"));
    return true;
}

// terrainw.txt; then the item records are begun.
bool LoadMachine::ReadBlockRuns() {
    if (SlotSceneState* scene = save_.SceneState) scene->ReadBlockRuns(Slot("terrainw.txt"));
    items_->BeginLoad(Slot("Items.txt", itemsText_));
    return true;
}

// Items.txt, sliced; then the walk grids rebuilt.
bool LoadMachine::ReadItems() {
    if (!items_->LoadItemRecords()) return false;
    items_->Finish();
    std::string().swap(itemsText_);
    if (e_.SingleFileMode) save_.Pack.LetGo("Items.txt");
    // A room without a saved grid is stamped from its items' saved footprints, so after them.
    if (SlotSceneState* scene = save_.SceneState) scene->RebuildWalkGrids();
    return true;
}

// MovieCharacters.txt and WalkingMovieCharacters.txt; then Scenes.txt is cut into records.
bool LoadMachine::ReadCharacters() {
    records_->LoadMovieCharactersFile(Slot("MovieCharacters.txt"), *refs_);
    RebuildWalkingList(Slot("WalkingMovieCharacters.txt"));
    SplitInto("Scenes.txt", RecordTerminator);
    return true;
}

// One scene record per budget check.
bool LoadMachine::ReadScenes() {
    return Slice([&](std::string_view piece) {
        records_->LoadScenesFile(std::string(piece).append(RecordTerminator), *refs_);
    });
}

bool LoadMachine::ReadGroupsSequencesAndSortRules() {
    records_->LoadSceneGroupsFile(Slot("SceneGroups.txt"), *refs_);
    records_->LoadFriendsFile(Slot("Friends.txt"), *refs_);
    records_->LoadSortRulesFile(Slot("SortRules.txt"), *refs_);
    return true;
}

// Tasks.txt, BlockAdmin.txt, Blocks.txt, Minigames.txt and Voices.txt.
bool LoadMachine::ReadTasksAndDialogues() {
    IdLists& ids = *save_.Ids();
    LoadTaskRecords(*records_, *refs_, Slot("Tasks.txt"));
    if (const std::string& text = Slot("BlockAdmin.txt"); !text.empty()) ReadDialogAdminRecord(e_, *records_, text);
    if (const std::string& text = Slot("Blocks.txt"); !text.empty()) ReadBlocksRecordFile(e_, *records_, text, *refs_);
    // Placed by name through the id list, so a build that adds a mini-game reads each one's own.
    records_->LoadMinigamesFile(Slot("Minigames.txt"), [&](int id) {
        return ids.Map(IdKind::Minigame).empty() ? std::optional<int>(id) : ids.Lookup(IdKind::Minigame, id);
    });
    records_->LoadVoicesFile(Slot("Voices.txt"));
    return true;
}

// Each mini-game's own file.
bool LoadMachine::RestoreMinigameFiles() {
    for (int n = 1; n <= e_.nControllers; ++n) {
        Minigame* game = e_.Controllers.Get(n);
        if (!game || !game->Offers("Save")) continue;
        const std::string text = Slot(game->SaveFileName());
        if (text.empty() || !game->Offers("Load")) continue;
        try {
            game->LoadText(text);
        } catch (const std::exception& ex) {
            // The rest of the game loads; this mini-game starts over.
            e_.TraceLog("load: the mini-game " + game->SaveFileName() + " could not be restored (" + ex.what() +
                        "); it starts over");
            game->Run("Reset");
            game->State = Minigame::MinigameReady;
        }
    }
    StepIndex = 1;
    return true;
}

// The custom data files, one hook per budget check; a hook that throws stops the load.
bool LoadMachine::RestoreCustomDataFiles() {
    SaveHookResult result = LoadHookStep(e_, StepIndex, [&](const std::string& file) { return Slot(file); });
    if (!result.Failure.empty()) {
        givenUp_ = true;
        e_.StopEngine("load: " + result.Failure);
        return false;
    }
    if (!result.Done) return false;
    StepIndex = 0;
    return true;
}

// The walking characters' paths.
bool LoadMachine::RestoreWalkPaths() {
    for (int n = 1; n <= e_.CharacterCount; ++n) {
        MovieCharacter* c = e_.MovieCharacters.Get(n);
        if (!c || !c->swWalking) continue;
        c->RestorePath();
        // Earlier builds saved a walk without its path: the walker would stay in its walk for
        // good. Its walk ends where it stands instead, at the next walking step, and its
        // sequence goes on.
        if (c->curWalking > static_cast<int>(c->WalkPath.size())) {
            e_.TraceLog("load: " + c->MovieName + " was saved walking without the points of its walk; it stops where it stands");
            c->curWalking = 0;
        }
    }
    return true;
}

bool LoadMachine::RestoreInventoryAndPopups() {
    e_.Ui().RestoreInventoryAfterLoad();
    e_.Ui().RestorePopupsAfterLoad();
    if (e_.SkipIntroVisible) SetShown(ChildNamed(e_.Root, "mcSkipIntroText"), true);
    return true;
}

// The items' taps, the dialogue, the variable frames, the timers and the text panel (xFiles.txt).
bool LoadMachine::RestoreTapsAndPanels() {
    RestoreItemMouseEvents();
    e_.Ui().RestoreDialogAfterLoad();
    if (SlotSceneState* scene = save_.SceneState) scene->ApplyVariableFrames();
    RestoreTimerClips();
    RestoreTextPanel(Slot("xFiles.txt"));
    return true;
}

// The screens; a load that names no current scene halts.
bool LoadMachine::RestoreScreens() {
    ShowSavedScreens();
    if (!e_.curScene) {
        givenUp_ = true;
        e_.HaltEngine("load: the saved game names no current scene");
        return false;
    }
    SetPointerInput(e_.curScene->Clip, false);
    if (ClipPtr exitMenu = ChildClip(e_.Root, "mcExit")) {
        const platform::PropFunction* sync = std::get_if<platform::PropFunction>(&exitMenu->props().get("mcSyncOwls"));
        if (sync && *sync) (*sync)();
    }
    return true;
}

// The walk ranges, the footprints, the inventory slide, the hint cache, pending adverts.
bool LoadMachine::PlaceWalkRangesAndFootprints() {
    if (SlotSceneState* scene = save_.SceneState) scene->PlaceWalkRanges();
    e_.Scenery().ApplyFootprintMoves();
    e_.Ui().RestoreInventorySlide();
    if (StorageFiles* small = save_.SmallFiles()) small->ReadHintsCache();
    EndPendingAdTasks(e_);
    return true;
}

void LoadMachine::RebuildWalkingList(const std::string& text) {
    e_.nWalkingCharacters = 0;
    e_.WalkingMovieCharacters.Clear();
    std::vector<std::string> keys = SplitText(text, RecordTerminator);
    if (!keys.empty()) keys.pop_back();
    for (const std::string& key : keys) {
        MovieCharacter* character = RemappedRecord<MovieCharacter>(*refs_, 'O', key);
        if (!character || records_->RefusedWalk(character)) continue;
        e_.WalkingMovieCharacters.Put(++e_.nWalkingCharacters, character);
    }
}

void LoadMachine::RestoreItemMouseEvents() {
    bool flagMode = false;
    for (int n = 1; n <= e_.nItems; ++n)
        if (Item* item = e_.Items.Get(n); item && item->MustActivateEvents) flagMode = true;
    for (int n = 1; n <= e_.nItems; ++n) {
        Item* item = e_.Items.Get(n);
        if (!item || item->Tipo == "T" || !item->mc) continue;
        if (item->IsCharacter && !item->MouseClickBlocked) {
            const bool wants = !item->ActiveCharacter && item->MenuFriend && !item->MenuFriend->Tasks.empty();
            item->HasMouseEvents = wants;
            if (flagMode) item->MustActivateEvents = wants;
        }
        const bool on = flagMode ? item->MustActivateEvents : item->HasMouseEvents;
        if (on && !item->HasClickListener())
            item->AddMouseEvents(true);
        else if (!on && item->HasClickListener())
            item->RemoveMouseEvents(true);
        else
            item->HasMouseEvents = on;
    }
    for (int n = 1; n <= e_.nItems; ++n)
        if (Item* item = e_.Items.Get(n)) item->MustActivateEvents = false;
}

void LoadMachine::RestoreTimerClips() {
    struct TimerClip {
        const char* Name;
        bool Visible;
        const Value& Alpha;
        const Value& Text;
        bool OnlyWhenSet;
    };
    const TimerClip timers[] = {
        {"mcTimer", e_.mcTimerVisible, e_.mcTimerAlpha, e_.mcTimerText, false},
        {"mcTimerB", e_.mcTimerBVisible, e_.mcTimerBAlpha, e_.mcTimerBText, true},
        {"mcTimer2", e_.mcTimerVisible2, e_.mcTimerAlpha2, e_.mcTimerText2, false},
    };
    for (const TimerClip& timer : timers) {
        DisplayPtr clip = ChildNamed(e_.Root, timer.Name);
        if (!clip) continue;
        clip->setVisible(timer.Visible);
        if (timer.Alpha.IsSet()) clip->setAlpha(timer.Alpha.ToNumber());
        if (!timer.OnlyWhenSet || timer.Text.IsSet()) SetText(clip, "txtTimer", timer.Text.ToText());
    }
}

void LoadMachine::RestoreTextPanel(const std::string& text) {
    DisplayPtr panel = ChildNamed(e_.Root, "mcXFiles");
    if (!panel) return;
    std::vector<std::string> pieces = SplitText(text, RecordTerminator);
    const bool shown = pieces.size() >= 2 && pieces[1] == "1";
    panel->setVisible(shown);
    if (shown) SetText(panel, "txtTexto1", pieces[0]);
}

void LoadMachine::ShowSavedScreens() {
    if (e_.ScreenTask) e_.Ui().ShowScreenAfterLoad(*e_.ScreenTask);
    if (DisplayPtr pad = ChildNamed(e_.Root, "mcIngresoCodigo")) SetText(pad, "txtCodigo", e_.TextoIngresoCodigo);
    if (const BlockAdminFields* admin = e_.Ui().DialogAdminRecord()) SetShown(e_.DialogWindow, admin->DialogWindowVisible);
    DisplayPtr small = ChildNamed(e_.Root, "mcMarcoAshpine1");
    DisplayPtr large = ChildNamed(e_.Root, "mcMarcoAshpine2");
    if (e_.AshpineSmallMaskVisible && small) {
        SetShown(small, true);
        SetShown(large, false);
    }
    if (e_.AshpineLargeMaskVisible && large) {
        SetShown(small, false);
        SetShown(large, true);
    }
    SetShown(ChildNamed(e_.Root, "mcHintButton"), e_.IsHintButtonVisible);
}

// A walk refused on load never arrives: its task ends as if the character had stopped there, so
// the sequence waiting on it goes on.
void LoadMachine::EndRefusedWalks() {
    for (int n = 1; n <= e_.CharacterCount; ++n) {
        MovieCharacter* character = e_.MovieCharacters.Get(n);
        if (!character || !records_->RefusedWalk(character) || !character->WalkTask) continue;
        Task* task = character->WalkTask;
        character->WalkTask = nullptr;
        // Only a walk under way: a damaged record may name any task.
        if (task->Type != TaskType::Walk || task->State == TaskState::Waiting || task->State == TaskState::Done)
            continue;
        e_.TraceLog("load: " + task->Where() + " ends where " + character->MovieName + " stands");
        task->Complete();
    }
}

// The version shown, the rooms' restore ended, the pack let go.
bool LoadMachine::EndLoad() {
    if (!e_.IsTestBuild() && e_.curScene && e_.curScene->Clip && !e_.curScene->Clip->visible()) {
        e_.curScene->Clip->setVisible(true);
        if (e_.PrevScene && e_.PrevScene->Clip && e_.PrevScene->Clip->visible()) e_.PrevScene->Clip->setVisible(false);
    }
    if (DisplayPtr exitMenu = ChildNamed(e_.Root, "mcExit"))
        SetText(exitMenu, "txtVersion",
                e_.FirstSavedVersion + "-" + e_.SavedVersion + "-" + save_.StorageSettings.ReleaseVersion);
    if (save_.SceneState) save_.SceneState->EndRestore();
    EndRefusedWalks();
    // Applied whole: the pack's text and its files let their memory go until the next save.
    save_.Pack.Clear();
    e_.LoadingState = EndState;
    e_.LoadStepBusy = false;
    e_.LoadingFinalState = EndState;
    return true;
}

// ---- The service's entry

int SaveService::LoadGameStep(const std::string& slotName) {
    if (!engine_ || !Ids()) {
        if (engine_) engine_->TraceOnce("load: there is no storage to load the saved game from");
        return 2;
    }
    // A pack the start-up probe found unloadable is never started on: it would end with no scene.
    if (!engine_->RestoringGame && engine_->IncompatibleSave) {
        engine_->TraceOnce("load: the saved game cannot be continued; it is not loaded");
        return 2;
    }
    // The pack is looked at again before anything of it is applied: it may have changed since the
    // start, and only now are the rooms it must name declared. From this check to the load's end
    // each file is read once, so the load applies the very bytes that were checked.
    FileLayer& files = *Files();
    if (!engine_->RestoringGame) files.HoldReads();
    if (!engine_->RestoringGame && engine_->SingleFileMode) {
        std::string why = SmallFiles()->LoadProblem();
        if (why.empty())
            why = Ids()->CheckSavedLists([this](const std::string& name) -> std::string_view { return Pack.Find(name); },
                                         engine_->SavedVersion == StorageSettings.ReleaseVersion);
        packChecked_ = why.empty();
        if (!why.empty()) {
            files.ReleaseReads();
            engine_->IncompatibleSave = Pack.Size() > 0;
            engine_->TraceLog("load: the saved game cannot be continued: " + why + "; it is not loaded");
            return 2;
        }
    }
    if (!loader_) loader_ = std::make_unique<LoadMachine>(*engine_, *this);
    const int answer = loader_->Step(slotName);
    if (answer != 0 || loader_->GivenUp() || !engine_->RestoringGame) {
        files.ReleaseReads();
        packChecked_ = false;
    }
    return answer;
}

}  // namespace engine
