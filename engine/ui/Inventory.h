#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/Records.h"
#include "engine/model/SavedStates.h"
#include "engine/model/Value.h"
#include "platform/display/Geometry.h"
#include "platform/display/Value.h"

namespace engine {

// How one object of an inventory picture stands: what a later refill compares to tell whether a
// fresh copy of the picture would look and act the same.
struct PictureNodeState {
    const platform::DisplayObject* object = nullptr;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true, mouseEnabled = true, mouseChildren = true;
    int children = -1;  // -1: not a container
    std::uint32_t childrenRevision = 0;  // moves on when a child comes, goes, moves or is renamed
    int frame = 0;                       // 0: not a clip
    bool playing = false;
    double soundVolume = 1;
    const void* hostData = nullptr;
    const platform::DisplayObject* mask = nullptr;
    std::size_t filters = 0;
    const void* drawing = nullptr;  // a copy that draws takes its own drawing
    std::vector<std::pair<std::string, platform::PropValue>> props;
    std::string text;
};

inline constexpr int InventoryBoxCount = 28;
inline constexpr double InventorySlide = 75;

// The inventory (Inventario): the items carried, the 28 boxes on the main screen that show them,
// the selection of one held item and its use on a target. One per engine, owned by the UiService.
// Its saved state is the InventarioFields base. The tap state the pointer code shares (BoxDragged,
// AuxRelease, SkipNextRelease, ItemRolled) stays on the Engine, where that code reads it.
class Inventory : public InventarioFields {
public:
    void Bind(Engine& engine) {
        e_ = &engine;
        Host = &engine;
    }

    // ---- Contents, panel state, selection and use: the saved InventarioFields base
    // ---- Boxes, by slot 0..27
    std::vector<ClipPtr> BoxClips;   // mcBox1..mcBox28
    std::vector<ClipPtr> Boxes;      // their mcShowBox
    std::vector<ClipPtr> DragBoxes;  // their mcDragBox
    std::vector<ClipPtr> BoxSlots;   // show pictures, or none
    std::vector<ClipPtr> BoxMovies;  // drag pictures, or none
    std::vector<Item*> BoxItem;      // the box's Item
    std::vector<int> BoxItemIndex;   // the box's ItemIndex, -1 when empty
    int DropBoxIndex = -1;
    // The held target of the last use that started its sequence: the caption at the end of that
    // use names it wherever the refill has moved its box. Not saved.
    Item* HeldTargetOfUse = nullptr;

    // Makes a fresh clip of a library symbol (the item's ExportMovieName); installed by whoever
    // holds the clip library. Without it no picture can be made and a refill halts.
    std::function<ClipPtr(const std::string& symbol)> MakeClip;

    // ---- Panel and boxes
    void AddBox(const ClipPtr& box, const std::string& row);
    void SetVisible(bool visible);
    void SlideDown();
    void SlideUp();
    void MoveSlots(bool down);
    void SetBoxesAlpha(double alpha);
    // False when the picture could not be made (the engine is halted then).
    bool PlaceItemInBox(int slot, int position);
    void ClearBox(int slot);
    void ClearBoxRefs(int firstSlot);
    void RefreshPanel(bool force = false);
    // The pointer is at or below 2 px above box 1's background.
    bool PointerInBand() const;
    platform::Point Pointer() const;

    // ---- Contents and order
    void AddItem(Item* item, std::optional<bool> moveFirst = std::nullopt, const std::string& owner = "",
                 bool refill = true);
    void DropItem(Item* item, bool refill = true);
    void DropAll();
    void MoveFirst(Item* item);
    void RemoveUsedItem(Item* item);
    void FillBoxes(int firstSlot, int firstPosition);
    bool IsOwnedBy(const std::string& owner, const Item* item) const;
    int FindBoxOfItem(const Item* item) const;
    void ReindexBoxes();
    void CheckDraggedStillShown();
    // The owner filter of the refill.
    bool Admits(const Item& item) const;

    // ---- Selection
    void OnBoxRelease();
    void ActivateBox(int slot);
    void StartBoxDrag(const ClipPtr& dragBox, bool fromMenu = false);
    void SelectItem(Item* item, bool atBox = false);
    void SelectLastDragged() { SelectItem(LastItemDragged); }
    void UnselectAll();
    bool CanDragItem(const Item* item) const;
    void CheckDraggedItem();
    void ProcessClick();

    // ---- Drop targets and use
    void FinishDrag();
    void DropTest();
    // 1 go, 0 stop.
    int CancelWalkForInventory();
    bool CanDragOnto(const Item* target);
    void UseItemOn(Item* used, Item* target, Friend* sequence, bool fromRelease);
    void ShowDragLabel(Item* used, Item* target, Friend* sequence, bool fromDropTest = false);
    void FindTargetUnderDrag();

    // ---- Hover captions
    // The roll-over of an item: nothing while an item is dragged over a "MOUSE" sequence's item,
    // else the drag label's guards and caption.
    void RollOverItem(Item* menuItem, Item* item, Friend* sequence, bool fromDragHit = false);
    // The inventory step of the hover refresh at the stage point: true when a shown box lies under
    // it, which ends the refresh; its item's name is shown unless an item is dragged (force shows it).
    bool HoverBoxCaption(double x, double y, bool force);
    // During a drag: whether the dragged slot's drag area (or its drawing) overlaps the item's.
    bool DragOverlaps(const Item& item) const;

private:
    void ShowInventoryCaption(const std::string& text, const DisplayPtr& anchor);
    ClipPtr MakePicture(Item& item, const std::string& suffix, double width, double height);
    int SlotOfDragBox(const ClipPtr& dragBox) const;
    int BoxDraggedSlot() const;
    // A refill moves an item's two pictures to its new box instead of making a fresh pair when
    // nothing a fresh pair would differ in has changed since they were made.
    struct PictureMemo {
        const Item* item = nullptr;
        std::string symbol, name, graphFrame;
        double width = 0, height = 0;
        bool keepable = false;
        std::vector<PictureNodeState> nodes;  // both pictures' trees as they stood once made
    };
    struct KeptPictures {
        PictureMemo memo;
        ClipPtr picture, dragPicture;
        int slot = -1;
    };
    // Takes the item's pictures out of the refill's pool when they can stand for a fresh pair.
    bool TakeKeptPictures(const Item& item, double width, double height, ClipPtr& picture, ClipPtr& dragPicture,
                          std::vector<PictureNodeState>& nodes);
    void RememberPictures(int slot, const Item& item, double width, double height,
                          std::vector<PictureNodeState>&& nodes);
    std::vector<PictureMemo> pictureMemos_;  // by box
    std::vector<KeptPictures> keptPictures_;  // during a refill
    // Boxes whose pictures another box took during this refill: they are emptied as if they
    // still held them.
    std::vector<bool> picturesLent_;
    bool PicturesLent(int slot) const { return slot < static_cast<int>(picturesLent_.size()) && picturesLent_[slot]; }
    Engine* e_ = nullptr;
};

}  // namespace engine
