#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/model/Services.h"
#include "engine/ui/InputRestrictions.h"
#include "engine/ui/Inventory.h"
#include "engine/ui/Panels.h"

namespace engine {

class Key;

// The interaction service's share built so far: value comparison, the input lock, the settings
// file, popups, panels and option menus. Everything else stays on the interaction defaults. Install with Engine::UseUi.
class UiService : public Interaction {
public:
    bool CompareValues(const Value& left, const std::string& op, const Value& right, bool byLength) override;
    void LockInput() override;
    void UnlockInput() override;
    // Writes settings.txt in GameDirectory through the storage's plain text writer.
    void WriteSettings() override;
    void ShowInCurrentLanguage(const ClipPtr& top) override;

    // ---- Popups, captions, panels and option menus
    int ClaimPopup(const std::string& source, bool freeFlow) override;
    // Releases every popup that no panel owns (popup 3 too).
    void StopAllPopups() override;
    void ShowCaption(const std::string& text, const ClipPtr& anchor, const std::string& source) override;
    // The panel countdown of both channels.
    void StepPanelTimers() override;
    void RefreshHoverCaption(bool skip, bool force) override;
    void KeepUiClear() override;
    void FinishInventoryMenuTask() override;
    void PreparePopUpClip(const ClipPtr& popup) override;
    void PrepareDialogWindow() override;
    void SetMenuOptionClip(const ClipPtr& option, int frame, int frame2, int number) override;
    // Marks the box's mcFondo with its row ("UP" or "DOWN") for caption placement.
    void AddBox(const ClipPtr& box, const std::string& row) override;
    // Dialogue answers, the drag-target step and the head sync (DialogAnswers.cpp).
    void StepInventoryDrag() override;
    void SyncHeadExpressions() override;
    // The dialogue manager, which the service owns, and the keyboard table (DialogService.cpp).
    void CreateDialogAdmin(const ClipPtr& window, const Value& optionsDefault) override;
    Block* AddDialogBlock(const std::string& name, const std::string& speaker, const std::string& nextBlock,
                          const std::string& blockType, const std::string& mainExpresion) override;
    bool BeginDialog(const ClipPtr& mainMovie, const std::string& blockName) override;
    void DialogStep() override;
    void StartPendingDialog() override;  // the manager's Perform, after the sequence stepper
    void CancelDialog() override;
    bool EndDialogLineForTap(bool force) override;
    void ChooseDialogAnswer(const ClipPtr& clip) override;
    DialogNodeView* ShownDialogNode() override;
    BlockAdmin* DialogManager() const { return dialogAdmin_.get(); }
    Key& Keyboard();
    void ApplyTestMode(bool on) override;
    void InstallKeys() override;
    // The hint view after a paid reward, and the rewarded-advert timer's stop (HintWindows.cpp).
    void OpenHintView() override;
    void StopRewardTimer() override;
    // The buttons of the play windows and the scene menu, handed to the window and verb code
    // (PlayButtons.cpp).
    void UseSceneVerb(const ClipPtr& button) override;
    void CloseNoInternetWindow() override;
    void CloseHintView() override;
    void CloseHintOffer() override;
    void AskForHint() override;
    void CloseLostScreen() override;
    void CloseScreenClip() override;
    void AcceptCodePad() override;
    void ClearCodePad() override;
    void CloseCodePad() override;
    void TypeCodeDigit(int digit) override;

    // ---- Gameplay pointer input (PointerInput.cpp) and the screen click dispatcher (ClickDispatcher.cpp)
    void OnMouseDown() override;
    void OnMouseUp() override;
    // The platform's system pointer comes on (nothing where the platform has none).
    void ShowPointer() override;
    void FinishPopupWait() override;
    void FinishPopup2Wait() override;
    // The gameplay tail of the release: the inventory's release steps, the curtain, ClickScene.
    void GameplayRelease();
    void ClickScene();
    void ClickItem(const ClipPtr& drawing, Item* item);
    void ClickTerrain(const ClipPtr& walkRange) override;
    // The plain-tap rules of the click router; a drop (plainTap false) stays with the inventory's default.
    void RouteClick(Item* dragItem, Item* target, Friend* sequence, bool plainTap) override;
    // The test builds' tool buttons of the play screen; true when one took the release.
    bool TestToolRelease();

    // ---- The inventory (InventoryService.cpp): the panel, its contents, selection and use
    Inventory& Inv();
    InventarioFields* InventoryRecord() override;
    BlockAdminFields* DialogAdminRecord() const override;
    void RestoreInventoryAfterLoad() override;
    void RestoreInventorySlide() override;
    void RestoreDialogAfterLoad() override;
    void RestorePopupsAfterLoad() override;
    void ShowScreenAfterLoad(Task& task) override;
    void InventoryProcessPress() override;
    void InventoryProcessBoxRelease() override;
    bool PointerOnHeldItemBox() override;
    bool CancelTerrainWalk() override;
    void CheckDraggedItem() override;
    void SetInventoryVisible(bool visible) override;
    void RefreshInventoryPanel(bool force) override;
    void InventoryProcessClick() override;
    void RemoveUsedItem(Item* item) override;
    void InventoryMoveFirst(Item* item) override;
    void FillBoxes(int firstBox, int firstItem) override;
    void UnselectAllBoxes() override;
    void AddInventoryItem(Item* item, const Value& moveFirst, const Value& owner) override;
    void DropInventoryItem(Item* item) override;
    void DropAllInventoryItems() override;
    void SelectInventoryItem(Item* item, bool showAgain) override;
    void SelectLastDragged() override;
    void SlideInventoryDown() override;
    void SlideInventoryUp() override;
    bool InventoryVisible() override;
    bool InventoryFromRelease() override;
    void SetInventoryDisplayOwner(bool on) override;
    void SetInventoryRefresh(bool on) override;
    void StartBoxDrag(const ClipPtr& dragClip, bool fromMenu) override;
    Item* LastItemDragged() override;
    Item* InventoryItemDragged() override;
    Item* InventoryRealTargetItem() override;
    bool IsOwnedBy(const std::string& ownerClip, Item* item) override;
    bool InventoryShowsOwner() override;
    std::vector<ClipPtr> InventoryBoxClips(const Value& boxIndex) override;
    void FindDropTarget() override;

    // Draws a popup's background (the clip scripts' ShowPopup); unset: the drawn look stays.
    PopupPainter DrawPopup;
    // The inventory (Inventario); its MakeClip makes the box pictures from the clip library.
    Inventory Inventario;

    // The game's folder of the storage root, where settings.txt lives.
    std::string GameDirectory = "";
    // The root's Language; unset: the name of the current language from the language table.
    std::function<std::string()> LanguageName;
    // The main class's extra languages (";"-joined), whose buttons follow Spanish and English on the
    // title's language frame, and whether this is the installed application (store buttons).
    std::string ExtraLanguages = "";
    bool IsMobileApp = true;

private:
    // The hover captions follow the pointer: refreshed in a frame it has moved in (a mouse moves it
    // without a press; a tap moves it too, and the refresh then finds what the tap found).
    void FollowPointer();

    InputLock lock_;
    double hoverX_ = -1, hoverY_ = -1;  // where the pointer stood at the last refresh
    std::shared_ptr<BlockAdmin> dialogAdmin_;
    std::shared_ptr<Key> keys_;
};

}  // namespace engine
