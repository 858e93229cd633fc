#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/ItemIndex.h"
#include "engine/model/Records.h"
#include "engine/model/TaskTypes.h"
#include "engine/model/Value.h"

namespace engine {

class DialogNodeView;
struct InventarioFields;
struct BlockAdminFields;

// The services that neighbouring subsystems give the engine. Each is an interface registered with
// the engine; the base classes are the defaults, which do nothing (or the obvious neutral thing) and
// say so once per operation in the trace, so a missing subsystem is visible rather than silent.
class Service {
public:
    virtual ~Service() = default;
    void Attach(Engine& engine) { engine_ = &engine; }

protected:
    // Traces, once per operation, that the default ran in place of the real service.
    void Unserved(const char* operation) const;
    virtual const char* ServiceName() const = 0;
    Engine* engine_ = nullptr;
};

// Where trace lines go. The default keeps them in memory.
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void TraceLog(const std::string& line) = 0;
};

class MemoryTrace : public TraceSink {
public:
    void TraceLog(const std::string& line) override { Lines.push_back(line); }
    bool Contains(const std::string& fragment) const;
    std::vector<std::string> Lines;
};

// What the task handlers offer besides the one start per type: the per-frame ticks, the play checks
// (whose answer matters), the re-arming of an event check, the event check's start with its
// timer-only switch, and the showing of a pending advert.
enum class TaskOperation : unsigned char {
    TickAlpha,
    TickRotate,
    TickResize,
    TickZoom,
    TickWaitForAction,
    TickPauseGame,
    CheckItemPlayStop,
    CheckMoviePlayStop,
    EnableCheck,
    RunCheckEvent,
    ShowPendingAdvert,
};
inline constexpr std::string_view kTaskOperationNames[] = {
    "TickAlpha",         "TickRotate",         "TickResize",  "TickZoom",      "TickWaitForAction", "TickPauseGame",
    "CheckItemPlayStop", "CheckMoviePlayStop", "EnableCheck", "RunCheckEvent", "ShowPendingAdvert"};
inline constexpr std::size_t kTaskOperationCount = std::size(kTaskOperationNames);
static_assert(static_cast<std::size_t>(TaskOperation::ShowPendingAdvert) + 1 == kTaskOperationCount,
              "every operation has its name");
// The operation's name, for trace lines.
constexpr std::string_view TaskOperationName(TaskOperation operation) {
    return kTaskOperationNames[static_cast<std::size_t>(operation)];
}

// The task handlers, one per task type, in an array indexed by the type. A type without a handler
// yet completes its task at once and traces that it went unhandled, so sequences still play through
// while handlers are being built.
class TaskHandlerTable {
public:
    using Handler = std::function<void(Task&)>;

    // Only the types of the name table have handlers.
    void Register(TaskType type, Handler handler) { handlers_.at(static_cast<std::size_t>(type)) = std::move(handler); }
    bool Has(TaskType type) const {
        return static_cast<std::size_t>(type) < kTaskTypeCount && handlers_[static_cast<std::size_t>(type)];
    }
    void Run(Task& task) const;
    // A waiting REQUEST_AD or SHOW_AD task hears that the adverts have returned. Without the advert
    // handlers the task completes, so play does not wait for an advert that cannot come.
    void RegisterAdsReturned(Handler handler) { adsReturned_ = std::move(handler); }
    void AdsReturned(Task& task) const;

    // `flag` is the operation's one switch; the answer matters only for the play checks.
    using Operation = std::function<bool(Task&, bool flag)>;
    void RegisterOperation(TaskOperation name, Operation operation) {
        operations_[static_cast<std::size_t>(name)] = std::move(operation);
    }
    // An operation that only runs `step` (a per-frame tick or a re-arming) and answers true.
    void RegisterStep(TaskOperation name, Handler step) {
        RegisterOperation(name, [step = std::move(step)](Task& task, bool) {
            step(task);
            return true;
        });
    }
    bool HasOperation(TaskOperation name) const { return bool(operations_[static_cast<std::size_t>(name)]); }
    // Runs the operation; nothing when none is registered (the caller then uses its stand-in).
    std::optional<bool> RunOperation(TaskOperation name, Task& task, bool flag) const;

private:
    std::array<Handler, kTaskTypeCount> handlers_;
    Handler adsReturned_;
    std::array<Operation, kTaskOperationCount> operations_;
};

// Walk grids, movement, depth sorting and the scene-side operations of sequences.
class ScenePresentation : public Service {
public:
    virtual void StampItemOnWalkGrid(Scene*, Item*, bool /*block*/, bool /*refresh*/, bool /*skip*/ = false) {
        Unserved("StampItemOnWalkGrid");
    }
    // 0 done, 1 no clip, 2 no footprint clip.
    virtual int ComputeItemCellBounds(Scene*, Item*) { Unserved("ComputeItemCellBounds"); return 0; }
    // 0 while rows remain, non-zero when the rectangle is done.
    virtual int RasterizeItemRows(Scene*, Item*, bool /*stamp*/) { Unserved("RasterizeItemRows"); return 1; }
    virtual void ProcessProximity(const ClipPtr&, bool) { Unserved("ProcessProximity"); }
    // "FRONT", "BACK", "LEFT" or "RIGHT" from a character clip's origin toward a target's rectangle.
    virtual std::optional<std::string> FacingTowards(const ClipPtr&, const std::shared_ptr<platform::DisplayObject>&) {
        Unserved("FacingTowards");
        return std::nullopt;
    }
    virtual void ProcessDepthSort() { Unserved("ProcessDepthSort"); }
    // The default does the engine-state half (states, lists, the queue, the mouse block) so
    // sequences end; the panel, popup and inventory parts go to their unserved defaults.
    virtual void EndSequence(Friend* sequence, bool stopTasks);
    virtual void StopRunningTasks(bool /*force*/, Friend*, bool /*recurringWalk*/) { Unserved("StopRunningTasks"); }
    virtual void EnterPlay() { Unserved("EnterPlay"); }
    virtual void SetRootVolume(double) { Unserved("SetRootVolume"); }
    virtual void RefreshVariableClips(const std::string& /*name*/) { Unserved("RefreshVariableClips"); }
    virtual bool IsVariableBound(const std::string&) { Unserved("IsVariableBound"); return false; }
    // A load found an item's clip outside its saved scene: its footprint moves at the end of the load.
    virtual void AddFootprintMove(Item*, Scene* /*from*/, Scene* /*to*/) { Unserved("AddFootprintMove"); }
    virtual void ApplyFootprintMoves() { Unserved("ApplyFootprintMoves"); }
    // These two only keep engine lists, so the default does them.
    virtual void AddUniqueItem(Item* item);
    virtual void AddUniqueCharacter(MovieCharacter* character);
    virtual void DeclareWalkGrids() { Unserved("DeclareWalkGrids"); }
    virtual void DeclareFootprints() { Unserved("DeclareFootprints"); }
    virtual void FreezeClipTree(const ClipPtr&, int /*step*/) { Unserved("FreezeClipTree"); }
    virtual void StopWalkingClips(bool) { Unserved("StopWalkingClips"); }
    virtual void StoreTimerDisplay() { Unserved("StoreTimerDisplay"); }

protected:
    const char* ServiceName() const override { return "scene presentation"; }
};

// Pointer input, restrictions, inventory, dialogues, panels, popups, hints and settings.
class Interaction : public Service {
public:
    // These three only write engine flags, so the default does them.
    virtual void ClearMouseBlocked();
    virtual void SetMouseBlocked();
    virtual void UnlockInput();
    // Blocks the mouse and sets the four lock flags (the lists stay); the default does nothing.
    virtual void LockInput() { Unserved("LockInput"); }
    // Shows the system pointer (menus and windows want it whatever the input mode hid).
    virtual void ShowPointer() { Unserved("ShowPointer"); }

    virtual void OnMouseDown() { Unserved("OnMouseDown"); }
    virtual void OnMouseUp() { Unserved("OnMouseUp"); }
    // End the click-to-continue wait of popup 1 or popup 2.
    virtual void FinishPopupWait() { Unserved("FinishPopupWait"); }
    virtual void FinishPopup2Wait() { Unserved("FinishPopup2Wait"); }
    // The inventory's press and box-release steps, and whether the pointer lies on the drawn shape
    // of a box that holds an item.
    virtual void InventoryProcessPress() { Unserved("Inventario.ProcessPress"); }
    virtual void InventoryProcessBoxRelease() { Unserved("Inventario.ProcessBoxRelease"); }
    virtual bool PointerOnHeldItemBox() { Unserved("Inventario.PointerOnHeldItemBox"); return false; }
    // The click router: starts `sequence` on `target` with `dragItem`, under the tap or drop rules.
    virtual void RouteClick(Item* /*dragItem*/, Item* /*target*/, Friend* /*sequence*/, bool /*plainTap*/) {
        Unserved("Inventario.RouteClick");
    }
    // Cancels the running terrain walk when its sequence allows it (true when cancelled).
    virtual bool CancelTerrainWalk() { Unserved("Inventario.CancelTerrainWalk"); return false; }
    // The dialogue manager ends the line of kind "B" it shows when the line and its task are
    // skippable, or always with `force` (its voice stops); true when the line was ended.
    virtual bool EndDialogLineForTap(bool /*force*/) { Unserved("DialogAdmin.EndLineForTap"); return false; }
    // The dialogue answer buttons, the scene verb buttons and the windows of play.
    virtual void ChooseDialogAnswer(const ClipPtr&) { Unserved("ChooseDialogAnswer"); }
    virtual void UseSceneVerb(const ClipPtr&) { Unserved("UseSceneVerb"); }
    virtual void CloseNoInternetWindow() { Unserved("CloseNoInternetWindow"); }
    virtual void CloseHintView() { Unserved("CloseHintView"); }
    virtual void CloseHintOffer() { Unserved("CloseHintOffer"); }
    virtual void AskForHint() { Unserved("AskForHint"); }
    virtual void CloseLostScreen() { Unserved("CloseLostScreen"); }
    virtual void CloseScreenClip() { Unserved("CloseScreenClip"); }
    virtual void AcceptCodePad() { Unserved("AcceptCodePad"); }
    virtual void ClearCodePad() { Unserved("ClearCodePad"); }
    virtual void CloseCodePad() { Unserved("CloseCodePad"); }
    virtual void TypeCodeDigit(int) { Unserved("TypeCodeDigit"); }
    virtual void ClickTerrain(const ClipPtr&) { Unserved("ClickTerrain"); }
    virtual void CheckDraggedItem() { Unserved("CheckDraggedItem"); }
    virtual void StepInventoryDrag() { Unserved("StepInventoryDrag"); }
    virtual void SetInventoryVisible(bool) { Unserved("Inventario.SetVisible"); }
    virtual void RefreshInventoryPanel(bool /*force*/) { Unserved("Inventario.RefreshPanel"); }
    virtual void InventoryProcessClick() { Unserved("Inventario.ProcessClick"); }
    virtual void AddBox(const ClipPtr&, const std::string& /*row*/) { Unserved("AddBox"); }
    virtual void FinishInventoryMenuTask() { Unserved("FinishInventoryMenuTask"); }
    // Inventory operations the ITEM tasks call: an item used up leaves the list, an item moves to
    // the front, the boxes are laid out again from a box and an item index.
    virtual void RemoveUsedItem(Item*) { Unserved("Inventario.RemoveUsedItem"); }
    virtual void InventoryMoveFirst(Item*) { Unserved("Inventario.Motion().MoveFirst"); }
    virtual void FillBoxes(int /*firstBox*/, int /*firstItem*/) { Unserved("Inventario.FillBoxes"); }
    // Hides every box border and clears the selection (Inventario.UnselectAll).
    virtual void UnselectAllBoxes() { Unserved("Inventario.UnselectAll"); }
    // The inventory operations of the INVENTORY tasks. The defaults of the first three keep the
    // items' own state (count, InInventory, Used, owner, room clip, footprint); the list and the
    // boxes are the panel's.
    virtual void AddInventoryItem(Item* item, const Value& moveFirst, const Value& owner);
    virtual void DropInventoryItem(Item* item);
    virtual void DropAllInventoryItems();
    // Selects an item as if the player had picked it up; with showAgain its caption shows at its box.
    virtual void SelectInventoryItem(Item*, bool /*showAgain*/ = false) { Unserved("Inventario.SelectItem"); }
    virtual void SelectLastDragged() { Unserved("Inventario.SelectLastDragged"); }
    virtual void SlideInventoryDown() { Unserved("Inventario.SlideDown"); }
    virtual void SlideInventoryUp() { Unserved("Inventario.SlideUp"); }
    virtual bool InventoryVisible() { Unserved("Inventario.Visible"); return true; }
    virtual bool InventoryFromRelease() { Unserved("Inventario.FromRelease"); return false; }
    virtual void SetInventoryDisplayOwner(bool) { Unserved("Inventario.DisplayOwner"); }
    virtual void SetInventoryRefresh(bool) { Unserved("Inventario.Refresh"); }
    // Picks up the item of a box's drag clip; from the menu it is allowed while the mouse is blocked.
    virtual void StartBoxDrag(const ClipPtr& /*dragClip*/, bool /*fromMenu*/) { Unserved("Inventario.StartBoxDrag"); }
    // The item dragged last, or null.
    virtual Item* LastItemDragged() { Unserved("Inventario.LastItemDragged"); return nullptr; }
    // The inventory item being dragged now, the item a drop really targets (null for none), the
    // owner test of a held item, and whether the bar shows one character's items.
    virtual Item* InventoryItemDragged() { Unserved("Inventario.ItemDragged"); return nullptr; }
    virtual Item* InventoryRealTargetItem() { Unserved("Inventario.RealTargetItem"); return nullptr; }
    virtual bool IsOwnedBy(const std::string& /*ownerClip*/, Item*) { Unserved("Inventario.IsOwnedBy"); return false; }
    virtual bool InventoryShowsOwner() { Unserved("Inventario.DisplayOwner"); return false; }
    // The box clip and the slot clip of an inventory box (BoxMovies and BoxSlots at that index).
    virtual std::vector<ClipPtr> InventoryBoxClips(const Value& /*boxIndex*/) {
        Unserved("Inventario.BoxMovies/BoxSlots");
        return {};
    }
    virtual void StartPendingDialog() { Unserved("StartPendingDialog"); }
    // The dialogue node on screen for the answer choice; none until the dialogue manager exists.
    virtual DialogNodeView* ShownDialogNode() { Unserved("DialogAdmin.curBlock"); return nullptr; }
    // Hands a dialogue to the manager (MainMovie, BlockName, Started false); false when there is no
    // manager to take it, and the DIALOG task then completes so its sequence goes on.
    virtual bool BeginDialog(const ClipPtr& /*mainMovie*/, const std::string& /*blockName*/) {
        Unserved("DialogAdmin.Begin");
        return false;
    }
    // The inventory looks for the target under the item being dragged (Inventario.FindDropTarget).
    virtual void FindDropTarget() { Unserved("Inventario.FindDropTarget"); }
    // The save's view of the inventory and of the dialogue manager (its nodes too); none when absent.
    virtual InventarioFields* InventoryRecord() { return nullptr; }
    virtual BlockAdminFields* DialogAdminRecord() const { return nullptr; }
    // After a load: the boxes refilled from the restored contents, the dialogue window put back.
    virtual void RestoreInventoryAfterLoad() { Unserved("Inventario.RestoreAfterLoad"); }
    // Late in the load: a saved slide is applied again, since a new run's boxes stand at their places.
    virtual void RestoreInventorySlide() { Unserved("Inventario.MoveSlots"); }
    virtual void RestoreDialogAfterLoad() { Unserved("DialogAdmin.RestoreWindow"); }
    // Load steps: the three popups rebuilt from their saved fields; the saved screen task's screen shown.
    virtual void RestorePopupsAfterLoad() { Unserved("RestorePopups"); }
    virtual void ShowScreenAfterLoad(Task&) { Unserved("ShowScreenClip"); }
    virtual void DialogStep() { Unserved("DialogAdmin.Step"); }
    virtual void ShowCaption(const std::string&, const ClipPtr&, const std::string& /*source*/) { Unserved("ShowCaption"); }
    virtual void StopAllPopups() { Unserved("StopAllPopups"); }
    // Releases popup 1 (popup 2 for a free flow); a source other than "PANEL" is refused (0) while
    // a panel owns the popup.
    virtual int ClaimPopup(const std::string& /*source*/, bool /*freeFlow*/) { Unserved("ClaimPopup"); return 0; }
    // Recomputes the caption for whatever lies under the pointer.
    virtual void RefreshHoverCaption(bool /*skip*/, bool /*force*/) { Unserved("RefreshHoverCaption"); }
    // The dialogue manager's stop of the running dialogue.
    virtual void CancelDialog() { Unserved("DialogAdmin.Cancel"); }
    // The debug view's switch was set: the root's black background and curtain hide while it is on.
    virtual void ApplyTestMode(bool /*on*/) { Unserved("DebugView.TestMode"); }
    // The keyboard state table starts listening to the root's stage (engine start).
    virtual void InstallKeys() { Unserved("Key.InstallKeys"); }
    virtual void StepPanelTimers() { Unserved("StepPanelTimers"); }
    // The tip board is an engine record, so the default steps it (when it exists).
    virtual void StepTipBoard();
    virtual void KeepUiClear() { Unserved("KeepUiClear"); }
    virtual void SyncHeadExpressions() { Unserved("SyncHeadExpressions"); }
    virtual void PreparePopUpClip(const ClipPtr&) { Unserved("PreparePopUpClip"); }
    virtual void PrepareDialogWindow() { Unserved("PrepareDialogWindow"); }
    // Stores the two frames and the option number on an option clip of the inventory's option menu.
    virtual void SetMenuOptionClip(const ClipPtr&, int /*frame*/, int /*frame2*/, int /*option*/) {
        Unserved("SetMenuOptionClip");
    }
    virtual bool CompareValues(const Value&, const std::string& /*op*/, const Value&, bool /*byLength*/) {
        Unserved("CompareValues");
        return false;
    }
    virtual void CompleteInventoryHints() { Unserved("CompleteInventoryHints"); }
    virtual void OpenHintView() { Unserved("OpenHintView"); }
    // Creates the dialogue manager over the dialogue window (DialogAdmin), copies the root's
    // DialogOptionsDefault when it is set and moves the option frames to 3 and 4.
    virtual void CreateDialogAdmin(const ClipPtr& /*window*/, const Value& /*optionsDefault*/) {
        Unserved("CreateDialogAdmin");
    }
    // A dialogue node of kind `blockType`, registered with the dialogue manager; null when there is
    // no manager (or it refuses the name).
    virtual Block* AddDialogBlock(const std::string& /*name*/, const std::string& /*speaker*/,
                                  const std::string& /*nextBlock*/, const std::string& /*blockType*/,
                                  const std::string& /*mainExpresion*/) {
        Unserved("DialogAdmin.AddBlock");
        return nullptr;
    }
    virtual void StopRewardTimer() { Unserved("StopRewardTimer"); }
    virtual void WriteSettings() { Unserved("WriteSettings"); }
    // Turns every caption under `top` to the player's language (English where it has none).
    virtual void ShowInCurrentLanguage(const ClipPtr&) { Unserved("ShowInCurrentLanguage"); }

protected:
    const char* ServiceName() const override { return "interaction"; }
};

// Value resolution, the item index, save and load, storage and the log file.
class Persistence : public Service {
public:
    // Without the resolver a value means what it says.
    virtual Value ResolveValue(const Value& value, Task*, bool /*keepPlain*/) {
        Unserved("ResolveValue");
        return value;
    }
    // The item index only reads and writes engine fields, so the default builds it (in one go:
    // the frame budget arrives with the staged loader).
    virtual bool BuildItemIndexText();
    virtual int ItemIndexOf(const std::string& id);
    virtual Item* FindItemByName(const std::string& id);
    // 2 is the failure answer of both state machines.
    virtual int SaveGameStep(const std::string&) { Unserved("SaveGameStep"); return 2; }
    virtual int LoadGameStep(const std::string&) { Unserved("LoadGameStep"); return 2; }
    virtual void ClearIncompatibleSave() { Unserved("ClearIncompatibleSave"); }
    virtual void ClearPackedSave() { Unserved("ClearPackedSave"); }
    virtual void DeclareStateFieldNames() { Unserved("DeclareStateFieldNames"); }
    virtual void InitStorageFolders() { Unserved("InitStorageFolders"); }
    virtual void InitStorage() { Unserved("InitStorage"); }
    virtual void WriteTextFile(const std::string&, const std::string&, const std::string&) { Unserved("WriteTextFile"); }
    virtual void WriteLogFile() { Unserved("WriteLogFile"); }
    // The language the settings file names, read once by InitStorage; unset when it names none.
    virtual std::optional<std::string> StoredLanguage() { return std::nullopt; }

protected:
    const char* ServiceName() const override { return "persistence"; }

private:
    ItemNameIndex itemNames_;
};

// Start-up environment, sound, frame rate, menus, adverts and the test-build tools.
class Shell : public Service {
public:
    virtual ChannelPtr PlaySound(const std::string&, int /*loops*/, Task* /*owner*/, const Value& /*position*/,
                                 bool /*last*/, Task* /*task*/) {
        Unserved("PlaySound");
        return nullptr;
    }
    virtual void StopAllSounds() { Unserved("StopAllSounds"); }
    virtual void SetFrameRate(double) { Unserved("SetFrameRate"); }
    virtual void RestoreTestFrameRate() { Unserved("RestoreTestFrameRate"); }
    virtual bool FindRegisteredObject(const std::string&) { Unserved("FindRegisteredObject"); return false; }
    virtual void InitPlatform() { Unserved("InitPlatform"); }
    virtual bool InitEngine() { Unserved("InitEngine"); return true; }
    virtual void InitVersion() { Unserved("InitVersion"); }
    virtual void PrepareAdvert() { Unserved("PrepareAdvert"); }
    virtual void BeginGame() { Unserved("BeginGame"); }
    virtual void StartPresentation() { Unserved("StartPresentation"); }
    virtual void OnTitleFrame(int /*frame*/) { Unserved("OnTitleFrame"); }
    virtual void ShowFinalScreen() { Unserved("ShowFinalScreen"); }
    virtual void ShowMenuOptions(bool) { Unserved("ShowMenuOptions"); }
    virtual void ShowExitMenu() { Unserved("ShowExitMenu"); }
    virtual void SaveThenMenu() { Unserved("SaveThenMenu"); }
    virtual void SaveAndExit() { Unserved("SaveAndExit"); }
    // Ends the program with an exit code (0: the player chose to leave).
    virtual void ExitApplication(int /*code*/) { Unserved("ExitApplication"); }
    virtual void ShowBugReport() { Unserved("ShowBugReport"); }
    virtual void CloseAdvertView() { Unserved("CloseAdvertView"); }
    virtual void StepWalkingCharacters() { Unserved("StepWalkingCharacters"); }
    virtual void StopWalkingCharacter(MovieCharacter*) { Unserved("StopWalkingCharacter"); }
    // Moves a character (by clip name) into a scene ("" for the current one), stamping its footprint
    // there with refresh, and hides its clip in the old scene with hide.
    virtual void BringCharacterToScene(const std::string& /*clipName*/, const std::string& /*sceneId*/,
                                       bool /*refreshTerrain*/, bool /*hideInOldScene*/) {
        Unserved("BringCharacterToScene");
    }
    virtual void UploadTerrainMap(Scene*) { Unserved("UploadTerrainMap"); }
    virtual void UploadItemBases(Scene*) { Unserved("UploadItemBases"); }
    virtual void UpdateTerrainMap(bool) { Unserved("UpdateTerrainMap"); }
    virtual void SetWalkRangeView(bool) { Unserved("SetWalkRangeView"); }
    // The brand's page of a service ("video", "social", "photo") in the browser.
    virtual void OpenBrandPage(const std::string&) { Unserved("OpenBrandPage"); }
    // Opens a web address in the system browser through the platform's link opener (http and https
    // only, no shell); the default uses the engine's platform when it has one.
    virtual void OpenLink(const std::string& url);
    // The page hosting the game goes to the address (elsewhere it opens like OpenLink).
    virtual void OpenLinkInPlace(const std::string& url);
    // Tells the player that the save did not complete (the menu stays up).
    virtual void ShowSaveFailedNotice() { Unserved("ShowSaveFailedNotice"); }
    // The failed-save notice's way out: leave without saving.
    virtual void QuitWithoutSaving() { Unserved("QuitWithoutSaving"); }
    // The window's close button: during play it saves and then leaves, like the pause menu's exit.
    virtual void RequestClose() { Unserved("RequestClose"); }
    // The page is hidden or goes away: during play the game saves and waits in the pause menu.
    // True when a save was asked for.
    virtual bool SaveBeforeLeaving() {
        Unserved("SaveBeforeLeaving");
        return false;
    }
    // The buttons of the title, options, bug-report and end screens and the test tools.
    virtual void RedrawNow() { Unserved("RedrawNow"); }
    virtual void ScrollLog(int /*pages*/) { Unserved("ScrollLog"); }
    virtual void ToggleLogWindow() { Unserved("ToggleLogWindow"); }
    virtual void SetTestFrameRate(int /*rate*/) { Unserved("SetTestFrameRate"); }
    virtual void CopyGameData() { Unserved("CopyGameData"); }
    virtual void ProcessClipboardReport() { Unserved("ProcessClipboardReport"); }
    virtual void PressBugButton() { Unserved("PressBugButton"); }
    // "video", "social" or "photo"; at once on the title screen, after a save during play.
    virtual void PressOptionsLink(const std::string& /*service*/, bool /*atOnce*/) { Unserved("PressOptionsLink"); }
    virtual void OpenPrivacyPolicy() { Unserved("OpenPrivacyPolicy"); }
    virtual void OpenPrivacyOptions() { Unserved("OpenPrivacyOptions"); }
    virtual void SaveWithScreen() { Unserved("SaveWithScreen"); }
    virtual void OpenSocialPage() { Unserved("OpenSocialPage"); }
    virtual void OpenShortVideoPage() { Unserved("OpenShortVideoPage"); }
    virtual void OpenPhotoPage() { Unserved("OpenPhotoPage"); }
    virtual void OpenStorePage() { Unserved("OpenStorePage"); }
    virtual void OpenMakerPage() { Unserved("OpenMakerPage"); }
    virtual void OpenBrandSite() { Unserved("OpenBrandSite"); }
    // "COMO_JUGAR", "JUGAR" or "NEW_GAME".
    virtual void ChooseTitleAction(const std::string&) { Unserved("ChooseTitleAction"); }
    virtual void ConfirmNewGame() { Unserved("ConfirmNewGame"); }
    virtual void CancelNewGame() { Unserved("CancelNewGame"); }
    virtual void LeaveInstructions() { Unserved("LeaveInstructions"); }
    virtual void ReturnToTitle() { Unserved("ReturnToTitle"); }
    virtual void ContinueAfterIncompatible() { Unserved("ContinueAfterIncompatible"); }
    virtual void ChooseLanguageButton(const std::string& /*language*/) { Unserved("ChooseLanguageButton"); }
    virtual void RequestAbortFlow() { Unserved("RequestAbortFlow"); }

    // The advert manager: whether it exists, its load-and-show switch, and its callbacks.
    virtual bool HasAdvertManager() { Unserved("HasAdvertManager"); return false; }
    virtual void CreateAdvertManager() { Unserved("CreateAdvertManager"); }
    // The player waits for a rewarded advert: its load gets the short time-out.
    virtual bool RewardLoadAndShow() { return false; }
    virtual bool AdsReady() { Unserved("AdsReady"); return false; }
    // The reachability monitor's last verdict, the load request, the show of the loaded interstitial
    // (false when it cannot be shown) and the return to play after an advert. Without the advert
    // manager the return completes the waiting advert tasks, so play never waits for an advert.
    virtual bool NetworkAvailable() { Unserved("NetworkAvailable"); return false; }
    // Whether this build's adverts reach the player; one that shows none needs no network for them.
    virtual bool ShowsAdverts() { Unserved("ShowsAdverts"); return true; }
    virtual void RequestAdvert() { Unserved("RequestAdvert"); }
    virtual bool PlayInterstitial() { Unserved("PlayInterstitial"); return false; }
    virtual void ResumeAfterAd();
    virtual void OnInterstitialTimeout() { Unserved("OnInterstitialTimeout"); }
    virtual void OnRewardedTimeout() { Unserved("OnRewardedTimeout"); }
    virtual void SetFlagLoadedA() { Unserved("SetFlagLoadedA"); }
    virtual void SetFlagLoadedB() { Unserved("SetFlagLoadedB"); }
    virtual void completedRewardHandler2() { Unserved("completedRewardHandler2"); }
    virtual void closedHandler2_Reward() { Unserved("closedHandler2_Reward"); }
    virtual void closedHandler2() { Unserved("closedHandler2"); }
    // The intro-advert timers of 1000 ms and 500 ms and the 4000 ms advert-show timeout.
    virtual void StartIntroAdTimer() { Unserved("StartIntroAdTimer"); }
    virtual void StopIntroAdTimer() { Unserved("StopIntroAdTimer"); }
    virtual void StartAdIntroTimer() { Unserved("StartAdIntroTimer"); }
    virtual void StopAdIntroTimer() { Unserved("StopAdIntroTimer"); }
    virtual void StartAdShowTimeout() { Unserved("StartAdShowTimeout"); }
    virtual void StopAdShowTimeout() { Unserved("StopAdShowTimeout"); }
    // Shows the rewarded advert, loading it first (with mcLoadingReward) when needed.
    virtual void ShowRewardedAd() { Unserved("ShowRewardedAd"); }

protected:
    const char* ServiceName() const override { return "shell"; }
};

// The engine core's operations that records and neighbouring subsystems call: the end of the game,
// the start and restart of play, the menu request, sound volume and music, the stored walk paths and
// the advert timers. The engine core registers the real ones (Engine::UsePlay).
class PlayControl : public Service {
public:
    virtual void EndGame(bool /*stopSounds*/ = true) { Unserved("EndGame"); }
    virtual void StartNewGame() { Unserved("StartNewGame"); }
    virtual void PauseGame() { Unserved("PauseGame"); }
    virtual void RestartGame() { Unserved("RestartGame"); }
    virtual void RequestMenuToggle() { Unserved("RequestMenuToggle"); }
    virtual void RemoveMouseDownListener() { Unserved("RemoveMouseDownListener"); }
    virtual void SetMasterVolume(double) { Unserved("SetMasterVolume"); }
    virtual void StartMusic() { Unserved("StartMusic"); }
    virtual void StopMusic() { Unserved("StopMusic"); }
    virtual void RestoreWalkPaths() { Unserved("RestoreWalkPaths"); }
    virtual void StartAdTimer() { Unserved("StartAdTimer"); }
    virtual void StopAdTimer() { Unserved("StopAdTimer"); }
    virtual void StartRewardTimer() { Unserved("StartRewardTimer"); }
    virtual void StopRewardTimer() { Unserved("StopRewardTimer"); }
    virtual void ShowTestAd() { Unserved("ShowTestAd"); }
    // The gameplay press handler on the root, and the pause handlers of mcMain2 that play leaves.
    virtual void AttachMouseDown() { Unserved("AttachMouseDown"); }
    virtual void AttachMouseUp() { Unserved("AttachMouseUp"); }
    virtual void DetachSecondClip() { Unserved("DetachSecondClip"); }
    // The setup and hint buttons of the play screen, the test advert's buttons and the test tools.
    virtual void PressSetupButton() { Unserved("PressSetupButton"); }
    virtual void PressHintButton() { Unserved("PressHintButton"); }
    virtual void EndTestAdvert() { Unserved("EndTestAdvert"); }
    virtual void CloseTestAdvert() { Unserved("CloseTestAdvert"); }
    virtual void TogglePauseForTest() { Unserved("TogglePauseForTest"); }
    virtual void ToggleWalkGridOverlay() { Unserved("ToggleWalkGridOverlay"); }
    // The current room is left: a walk-grid view opened in it closes.
    virtual void CloseWalkGridOverlay() {}
    virtual void ToggleAllSound() { Unserved("ToggleAudio"); }

protected:
    const char* ServiceName() const override { return "engine core"; }
};

// The scripts on the drawn clips. They call back into the engine (a sync frame completes the
// clip's task, Engine::SyncFrameReached); the engine only asks them to be put in place.
class FrameScripts : public Service {
public:
    virtual void InstallScripts(const ClipPtr& /*root*/) { Unserved("InstallScripts"); }

protected:
    const char* ServiceName() const override { return "frame scripts"; }
};

}  // namespace engine
