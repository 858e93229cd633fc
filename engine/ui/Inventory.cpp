// The inventory panel (boxes, pictures, sliding, the caption of the box under the pointer) and its
// contents (taking in, giving back, the order of the boxes).
#include "engine/ui/Inventory.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Services.h"
#include "engine/ui/Panels.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace engine {

namespace {

// Does nothing for a null clip or one that hangs nowhere, so callers need no test of their own.
// Only the parent's hold is dropped: a caller that still keeps the pointer can hang the clip
// elsewhere afterwards.
void TakeOut(const ClipPtr& picture) {
    if (picture && picture->parent()) picture->parent()->removeChild(picture.get());
}

// The alternatives are compared first, because std::get<T>(b) throws when b holds another type
// than a. A property that holds a function makes the result false even against itself, so a
// picture carrying one is made anew at each refill.
bool SameProp(const platform::PropValue& a, const platform::PropValue& b) {
    if (a.index() != b.index()) return false;
    return std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // A function cannot be compared: the picture is made afresh.
            if constexpr (std::is_same_v<T, platform::PropFunction>)
                return false;
            else
                return value == std::get<T>(b);
        },
        a);
}

// Written over an earlier state, whose text and property list keep their room.
void Capture(const platform::DisplayObject& object, PictureNodeState& state) {
    // Object, host data, mask and drawing are kept as bare addresses for comparison and are not
    // owned here. Of the filters only the number is kept, so a change within a filter goes
    // unnoticed by a later comparison.
    state.object = &object;
    state.x = object.x();
    state.y = object.y();
    state.scaleX = object.scaleX();
    state.scaleY = object.scaleY();
    state.rotation = object.rotation();
    state.alpha = object.alpha();
    state.visible = object.visible();
    state.mouseEnabled = object.mouseEnabled();
    state.hostData = object.hostData().get();
    state.mask = object.mask().get();
    state.filters = object.filters().size();
    state.props = object.props().entries();
    const platform::Container* container = object.asContainer();
    // The value -1 keeps a plain object apart from a container that happens to have no children,
    // which records 0.
    state.children = container ? container->numChildren() : -1;
    state.childrenRevision = container ? container->childrenRevision() : 0;
    state.mouseChildren = container ? container->mouseChildren() : true;
    state.drawing = container ? &container->graphics().shapes() : nullptr;
    const platform::Clip* clip = object.asClip();
    state.frame = clip ? clip->currentFrame() : 0;
    state.playing = clip && clip->isPlaying();
    state.soundVolume = clip ? clip->soundVolume() : 1;
    const platform::TextField* text = object.asText();
    if (text)
        state.text = text->text();
    else
        state.text.clear();
}

// Something in the tree plays or hears frame events: a fresh copy could differ from it whatever
// it shows now.
bool ActsInTree(const platform::DisplayObject& object) {
    using A = platform::DisplayObject::Activity;
    return object.activeInSubtree(A::Playing) || object.activeInSubtree(A::FrameStart) ||
           object.activeInSubtree(A::FrameEnd);
}

// The tree's states from `at` on, parents before their children.
void CaptureTree(const platform::DisplayObject& object, std::vector<PictureNodeState>& out, std::size_t& at) {
    // The list grows only when the walk passes its end, so entries of an earlier capture are
    // reused. Capture is done with its reference into `out` before the children are visited,
    // because their emplace_back may move the whole list. A container with two plain children
    // takes entries 0, 1 and 2.
    if (at == out.size()) out.emplace_back();
    Capture(object, out[at++]);
    if (const platform::Container* container = object.asContainer())
        for (const DisplayPtr& child : container->children()) CaptureTree(*child, out, at);
}

// A fresh copy queues the script of each clip's frame, the parts before the clip that holds them.
void QueueScriptsAgain(platform::DisplayObject& object) {
    // Recursing before the clip queues its own script is what puts the inner parts first.
    if (platform::Container* container = object.asContainer())
        for (const DisplayPtr& child : container->children()) QueueScriptsAgain(*child);
    if (platform::Clip* clip = object.asClip()) clip->queueFrameScriptAgain();
}

// Both pictures of a box, in the order a memo holds them; false when they cannot be kept.
bool CapturePair(const platform::DisplayObject& picture, const platform::DisplayObject& dragPicture,
                 std::vector<PictureNodeState>& out) {
    std::size_t at = 0;
    CaptureTree(picture, out, at);
    CaptureTree(dragPicture, out, at);
    // Cuts off what a larger earlier pair left behind. If the list held 9 states and the new trees
    // have 4 and 3 objects, it ends at 7. PairStandsAsCaptured demands that the walk uses up the
    // list exactly, so a leftover entry would make the pair never match.
    out.resize(at);
    return !ActsInTree(picture) && !ActsInTree(dragPicture);
}

// Entries are matched by position, so the same properties set in another order count as a change.
// That costs a fresh picture, never a wrong one.
bool SameProps(const platform::PropertyBag& bag, const PictureNodeState& state) {
    const auto& entries = bag.entries();
    if (entries.size() != state.props.size()) return false;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].first != state.props[i].first || !SameProp(entries[i].second, state.props[i].second))
            return false;
    return true;
}

// Whether the object stands as it stood when captured; compared in place, as it is asked of every
// object of every picture on every refill.
bool StandsAsCaptured(const platform::DisplayObject& object, const PictureNodeState& s) {
    // The numbers are compared exactly, with no tolerance, since the captured values are plain
    // copies of what the object reported. Any difference at all rejects the pair and leads to a
    // fresh one.
    if (&object != s.object || object.x() != s.x || object.y() != s.y || object.scaleX() != s.scaleX ||
        object.scaleY() != s.scaleY || object.rotation() != s.rotation || object.alpha() != s.alpha ||
        object.visible() != s.visible || object.mouseEnabled() != s.mouseEnabled ||
        object.hostData().get() != s.hostData || object.mask().get() != s.mask ||
        object.filters().size() != s.filters || !SameProps(object.props(), s))
        return false;
    if (const platform::Container* container = object.asContainer()) {
        // The child count alone would miss one child swapped for another; the revision number
        // catches that, and renames and reordering too.
        if (container->numChildren() != s.children || container->childrenRevision() != s.childrenRevision ||
            container->mouseChildren() != s.mouseChildren || &container->graphics().shapes() != s.drawing)
            return false;
    } else if (s.children != -1) {
        return false;
    }
    if (const platform::Clip* clip = object.asClip())
        if (clip->currentFrame() != s.frame || clip->isPlaying() != s.playing || clip->soundVolume() != s.soundVolume)
            return false;
    if (const platform::TextField* text = object.asText(); text && text->text() != s.text) return false;
    return true;
}

// The tree against the states from `at` on, in the order CaptureTree lists them.
bool TreeStandsAsCaptured(const platform::DisplayObject& object, const std::vector<PictureNodeState>& states,
                          std::size_t& at) {
    // The bound is tested before the read, so a tree that has grown since its capture fails here
    // instead of reading past the list. `at` moves on by one for each object, which keeps states
    // and objects in step.
    if (at >= states.size() || !StandsAsCaptured(object, states[at++])) return false;
    if (const platform::Container* container = object.asContainer())
        for (const DisplayPtr& child : container->children())
            if (!TreeStandsAsCaptured(*child, states, at)) return false;
    return true;
}

bool PairStandsAsCaptured(const platform::DisplayObject& picture, const platform::DisplayObject& dragPicture,
                          const std::vector<PictureNodeState>& states) {
    // Asked again although CapturePair asked it too: a picture that was still when captured may
    // have started to play or listen since.
    if (ActsInTree(picture) || ActsInTree(dragPicture)) return false;
    // One counter runs through both trees, so the drag picture is compared from where the show
    // picture's states ended. The final test fails when states are left over, that is, when a tree
    // has shrunk.
    std::size_t at = 0;
    return TreeStandsAsCaptured(picture, states, at) && TreeStandsAsCaptured(dragPicture, states, at) &&
           at == states.size();
}

// The drag box lies exactly over the show box: the same place and the same scale, so the drag picture,
// made at the show picture's size, covers that picture to the pixel. Sized by its own bounds it would
// count its hidden border, which reaches past the box, and show a smaller copy a few pixels off.
void LayOver(const ClipPtr& drag, const ClipPtr& show) {
    if (!drag || !show) return;
    drag->setX(show->x());
    drag->setY(show->y());
    drag->setScaleX(show->scaleX());
    drag->setScaleY(show->scaleY());
    drag->setRotation(show->rotation());
}

}  // namespace

// The stage's live position is preferred; the engine's stored one serves while there is no root
// clip or it is on no stage.
platform::Point Inventory::Pointer() const {
    if (e_->Root)
        if (const platform::Stage* stage = e_->Root->stage()) return {stage->mouseX(), stage->mouseY()};
    return {e_->MouseX, e_->MouseY};
}

// Only the height is tested, so a pointer left or right of the boxes counts as well. The point is
// taken into the background's own coordinates, so the band follows box 1 when the panel slides and
// its units scale with the box. A local y of -2 is inside, -3 is outside.
bool Inventory::PointerInBand() const {
    DisplayPtr first = ChildNamed(e_->Root, "mcBox1");
    DisplayPtr background = ChildNamed(first, "mcFondo");
    return background && background->globalToLocal(Pointer()).y >= -2;
}

// ---- Panel and boxes

void Inventory::AddBox(const ClipPtr& box, const std::string& row) {
    if (!box) return;
    // The slot number indexes BoxClips, Boxes, DragBoxes, BoxSlots, BoxMovies, BoxItem and
    // BoxItemIndex alike. Each must therefore grow by exactly one entry per call, even when a part
    // of the box is absent and a null is stored. A null box returns earlier and uses up no number.
    const int slot = nBoxes++;
    box->props().set("BoxIndex", static_cast<double>(slot));
    BoxClips.push_back(box);
    BoxItem.push_back(nullptr);
    BoxItemIndex.push_back(-1);
    SetShown(ChildNamed(box, "txtCounter"), false);
    DisplayPtr background = ChildNamed(box, "mcFondo");
    if (background) background->props().set("Row", row);
    SetShown(ChildNamed(box, "mcBorde"), false);
    ClipPtr show = ChildClip(box, "mcShowBox");
    ClipPtr drag = ChildClip(box, "mcDragBox");
    SetShown(ChildNamed(drag, "mcBorder"), false);
    SetShown(background, e_->Ashpine);
    SetShown(ChildNamed(e_->Root, "mcMsgInvBorde"), false);
    for (const DisplayPtr& part : {DisplayPtr(show), DisplayPtr(drag), ChildNamed(box, "mcBorde"), background})
        SetPointerInput(part, false);
    Boxes.push_back(show);
    BoxSlots.push_back(nullptr);
    BoxMovies.push_back(nullptr);
    LayOver(drag, show);
    DragBoxes.push_back(drag);
}

// Hiding the panel also lets go of the selected item. FillBoxes later reads the visibility of the
// panel background set here to decide whether refilled boxes are shown.
void Inventory::SetVisible(bool visible) {
    SetShown(ChildNamed(e_->Root, "mcFondoInventario"), visible);
    for (const ClipPtr& box : BoxClips) SetShown(box, visible);
    Visible = visible;
    if (!visible) UnselectAll();
}

// The move is relative, so the flag is what keeps a repeated call from sliding the panel a further
// 75. A box at y 400 goes to 475 once, and SlideUp brings it back to 400.
void Inventory::SlideDown() {
    if (SlotsDown) return;
    MoveSlots(true);
    SlotsDown = true;
}

void Inventory::SlideUp() {
    if (!SlotsDown) return;
    MoveSlots(false);
    SlotsDown = false;
}

void Inventory::MoveSlots(bool down) {
    const double dy = down ? InventorySlide : -InventorySlide;
    if (DisplayPtr panel = ChildNamed(e_->Root, "mcFondoInventario")) panel->setY(panel->y() + dy);
    for (const ClipPtr& box : BoxClips) box->setY(box->y() + dy);
}

void Inventory::SetBoxesAlpha(double alpha) {
    for (const ClipPtr& box : BoxClips) box->setAlpha(alpha);
}

// Builds one picture for a box of the given size, or halts the engine and returns null when the
// symbol, its "Inventory" frame or its mcGraph is lacking. A null result thus means that the halt
// has already been raised, and callers only have to stop.
ClipPtr Inventory::MakePicture(Item& item, const std::string& suffix, double width, double height) {
    ClipPtr picture = MakeClip ? MakeClip(item.ExportMovieName) : nullptr;
    // Two pictures a box on every refill: the text of a halt is made only for a halt.
    const auto halt = [&](const std::string& reason) {
        e_->HaltEngine(reason + " (inventory picture of " + item.Name + ", symbol '" + item.ExportMovieName + "')");
        return nullptr;
    };
    if (!picture) return halt("no clip could be made");
    picture->setName((item.mc ? item.mc->name() : item.Name) + suffix);
    if (!picture->gotoAndStop("Inventory")) return halt("the picture has no frame labelled \"Inventory\"");
    picture->setWidth(width);
    picture->setHeight(height);
    // The box fits the picture by its bounds, so the bounds' corner (not the clip's origin) goes to
    // the box's corner: a drawing inside a wider unseen square then sits in the middle of its box.
    const platform::Rect bounds = picture->localBounds();
    if (!bounds.isEmpty()) {
        // The scale turns the clip's own units into the box's, so it must be read after the size
        // is set. With a left bound of -10 and a scale of 0.5, x becomes 5, and the left edge
        // lands at 5 + (-10 × 0.5) = 0. Empty bounds leave the clip where it is.
        picture->setX(-bounds.left() * picture->scaleX());
        picture->setY(-bounds.top() * picture->scaleY());
    }
    ClipPtr graph = ChildClip(picture, "mcGraph");
    if (!graph) return halt("the picture has no mcGraph");
    // A drawing that cannot stop at the item's frame keeps its first one.
    if (graph->totalFrames() > 1) graph->gotoAndStop(item.curGraphFrame);
    SetShown(ChildNamed(picture, "mcDrag"), false);
    if (DisplayPtr back = ChildNamed(picture, "mcFondo")) back->setAlpha(0);
    return picture;
}

// On false the output arguments are untouched, so the caller finds null pictures and makes fresh
// ones. The item is found by address; size, symbol, drawing frame and name must then equal the
// memo's, and both trees must stand as captured. Those cheap tests come before the walk through
// the trees.
bool Inventory::TakeKeptPictures(const Item& item, double width, double height, ClipPtr& picture,
                                 ClipPtr& dragPicture, std::vector<PictureNodeState>& nodes) {
    auto kept = std::find_if(keptPictures_.begin(), keptPictures_.end(),
                             [&](const KeptPictures& k) { return k.memo.item == &item; });
    if (kept == keptPictures_.end()) return false;
    const PictureMemo& memo = kept->memo;
    if (memo.width != width || memo.height != height || memo.symbol != item.ExportMovieName ||
        memo.graphFrame != item.curGraphFrame || memo.name != (item.mc ? item.mc->name() : item.Name))
        return false;
    if (!PairStandsAsCaptured(*kept->picture, *kept->dragPicture, memo.nodes)) return false;
    // A box not yet refilled is emptied later as if it still held them.
    if (BoxSlots[kept->slot] == kept->picture) {
        // If an item moves from box 3 to box 0, box 3 loses its pointers here but is marked as
        // lent. Should nothing refill box 3, ClearBox still resets its item, index and background.
        // An item that stays in its box does not get here, as PlaceItemInBox has already nulled
        // that box's pointers.
        BoxSlots[kept->slot] = nullptr;
        BoxMovies[kept->slot] = nullptr;
        picturesLent_[kept->slot] = true;
    }
    // Everything is moved out before the erase, which ends the entry and the `memo` reference into
    // it. The slot test has to come earlier still, because it compares against kept->picture,
    // which is null once moved from.
    picture = std::move(kept->picture);
    dragPicture = std::move(kept->dragPicture);
    nodes = std::move(kept->memo.nodes);
    keptPictures_.erase(kept);
    TakeOut(picture);
    TakeOut(dragPicture);
    return true;
}

// Takes over the caller's state list so that its storage is written over, not allocated anew.
void Inventory::RememberPictures(int slot, const Item& item, double width, double height,
                                 std::vector<PictureNodeState>&& nodes) {
    if (slot >= static_cast<int>(pictureMemos_.size())) pictureMemos_.resize(slot + 1);
    PictureMemo& memo = pictureMemos_[slot];
    // Set before the early return, so a box lacking one of its pictures cannot offer an older memo
    // to the next refill.
    memo.keepable = false;
    memo.nodes = std::move(nodes);
    if (!BoxSlots[slot] || !BoxMovies[slot]) return;
    memo.item = &item;
    memo.symbol = item.ExportMovieName;
    memo.name = item.mc ? item.mc->name() : item.Name;
    memo.graphFrame = item.curGraphFrame;
    memo.width = width;
    memo.height = height;
    // Taken last, when the pair hangs in its box. A tree that plays or listens to frame events
    // yields false here, and the next refill makes its pictures afresh.
    memo.keepable = CapturePair(*BoxSlots[slot], *BoxMovies[slot], memo.nodes);
}

// Puts Items[position], which must not be null, into the box: it empties the box of old pictures,
// gets a show and a drag picture from the refill's pool or from MakePicture, hangs them up and
// records them for the next refill. FillBoxes skips null entries before calling. Out-of-range
// arguments also give false, but without a halt.
bool Inventory::PlaceItemInBox(int slot, int position) {
    if (slot < 0 || slot >= nBoxes || position < 0 || position >= nItems) return false;
    Item& item = *Items[position];
    const ClipPtr& box = BoxClips[slot];
    // The box lets go of its old pictures at once. During a refill the pool in keptPictures_ holds
    // its own pointers, so a pair worth keeping outlives this and can come back into the same box.
    TakeOut(BoxSlots[slot]);
    TakeOut(BoxMovies[slot]);
    BoxSlots[slot] = nullptr;
    BoxMovies[slot] = nullptr;
    // The counter appears from 2 upwards. A single item does not hide it here: FillBoxes relies on
    // ClearBoxRefs having hidden the counters of the boxes it refills.
    if (item.InvMultiple && item.StackCount() > 1)
        if (DisplayPtr counter = ChildNamed(box, "txtCounter")) {
            counter->setVisible(true);
            if (auto* text = dynamic_cast<platform::TextField*>(counter.get()))
                text->setText(std::to_string(item.StackCount()));
        }
    const ClipPtr& show = Boxes[slot];
    // Read after the old picture is out of the show box, so that picture cannot count towards the
    // size. Without a show box the size is 0 by 0.
    const double width = show ? show->width() : 0;
    const double height = show ? show->height() : 0;
    // A kept pair stands for a fresh one: its frame scripts are queued again, as making it would.
    ClipPtr keptPicture, keptDragPicture;
    std::vector<PictureNodeState> nodes;  // a kept pair's, written over when it is remembered
    TakeKeptPictures(item, width, height, keptPicture, keptDragPicture, nodes);
    // Serves both pictures, so kept and fresh ones go through the same steps below. A kept clip is
    // moved out and its local pointer left null; the suffix matters only to a fresh one.
    const auto picture = [&](ClipPtr& kept, const char* suffix) {
        if (!kept) return MakePicture(item, suffix, width, height);
        QueueScriptsAgain(*kept);
        return std::move(kept);
    };
    ClipPtr showPicture = picture(keptPicture, "_x");
    if (!showPicture) return false;
    item.BoxIndex = Value(static_cast<double>(slot));
    item.InventoryClip = showPicture;
    BoxItem[slot] = &item;
    BoxItemIndex[slot] = position;
    BoxSlots[slot] = showPicture;
    if (show) show->addChild(showPicture);
    ClipPtr dragPicture = picture(keptDragPicture, "_y");
    // The show picture and the box's item are already in place when this fails. The false result
    // makes FillBoxes stop at once.
    if (!dragPicture) return false;
    BoxMovies[slot] = dragPicture;
    // The selected item's caption hangs on the drag picture: with its box's row mark it goes above that
    // box's own row, never over the other one.
    if (DisplayPtr back = ChildNamed(box, "mcFondo"); back && back->props().has("Row"))
        dragPicture->props().set("Row", back->props().get("Row"));
    if (const ClipPtr& drag = DragBoxes[slot]) {
        drag->addChild(dragPicture);
        LayOver(drag, show);
    }
    SetShown(ChildNamed(box, "mcFondo"), true);
    // The item's conditional parts show or hide the same way in both pictures.
    item.RefreshConditionalParts();
    // Must follow the row mark and the conditional parts. Captured earlier, the states would
    // differ from the finished pictures, and the next refill would find no pair fit to keep.
    RememberPictures(slot, item, width, height, std::move(nodes));
    return true;
}

void Inventory::ClearBox(int slot) {
    // A box with no drag picture and no lent mark counts as already empty and is left alone. The
    // mark is taken off below, so a second call does nothing.
    if (slot < 0 || slot >= nBoxes || (!BoxMovies[slot] && !PicturesLent(slot))) return;
    if (PicturesLent(slot)) picturesLent_[slot] = false;
    BoxItem[slot] = nullptr;
    BoxItemIndex[slot] = -1;
    TakeOut(BoxSlots[slot]);
    TakeOut(BoxMovies[slot]);
    BoxSlots[slot] = nullptr;
    BoxMovies[slot] = nullptr;
    // With Ashpine set, the backgrounds of empty boxes stay as they are; AddBox shows them from
    // the start in that mode.
    if (!e_->Ashpine) SetShown(ChildNamed(BoxClips[slot], "mcFondo"), false);
}

// Clears only the item pointers and the counters. Pictures and BoxItemIndex stay until
// PlaceItemInBox writes over them or ClearBox empties the box. A negative first slot counts as 0.
void Inventory::ClearBoxRefs(int firstSlot) {
    for (int slot = std::max(firstSlot, 0); slot < nBoxes; ++slot) {
        BoxItem[slot] = nullptr;
        SetShown(ChildNamed(BoxClips[slot], "txtCounter"), false);
    }
}

void Inventory::ShowInventoryCaption(const std::string& text, const DisplayPtr& anchor) {
    if (!anchor) return;
    CaptionRequest request;
    request.Text = Value(text);
    request.Anchor = anchor;
    request.Source = "INV";
    request.Background = "A";
    ShowCaption(*e_, request);
}

void Inventory::RefreshPanel(bool force) {
    Engine& e = *e_;
    // With Ashpine set, the panel is refreshed only on demand.
    if (e.Ashpine && !force) return;
    // All three flags must be set together to hold the refresh back; one or two of them do not.
    if (e.MouseDisabled && e.MenuSceneBlocked && e.WalkBlocked) return;
    const int selected = BoxDraggedSlot();
    if (Dragging && e.Ashpine) {
        if (ItemDragged && selected >= 0) ShowInventoryCaption(ItemDragged->Message(), ChildNamed(BoxClips[selected], "mcFondo"));
        return;
    }
    // A use on a held item may give back the item used and shift the boxes: the caption goes on
    // naming the item the use changed, not whatever slid under the pointer.
    if (Item* changed = std::exchange(HeldTargetOfUse, nullptr); changed && !Dragging && !e.Ashpine) {
        // The exchange has already cleared HeldTargetOfUse, even if the rest of the condition
        // failed, so the item is considered in one refresh only. If it is no longer held or its
        // box is not visible, control falls through to the search under the pointer.
        const int slot = FindBoxOfItem(changed);
        if (slot >= 0 && changed->InInventory && !changed->Used && BoxClips[slot]->visible()) {
            ShowInventoryCaption(changed->Message(), ChildNamed(BoxClips[slot], "mcFondo"));
            return;
        }
    }
    const platform::Point p = Pointer();
    for (int slot = 0; slot < nBoxes; ++slot) {
        const ClipPtr& box = BoxClips[slot];
        if (!BoxItem[slot] || !box->visible()) continue;
        // This test looks at the selected box, not at `slot`. The loop contributes only the
        // condition that some filled, visible box exists; with none, no caption is shown.
        if (Dragging) {
            if (selected < 0) return;
            DisplayPtr border = ChildNamed(BoxClips[selected], "mcBorde");
            if (border && border->hitTestPoint(p.x, p.y, false) && ItemDragged) {
                ShowInventoryCaption(ItemDragged->Message(), ChildNamed(BoxClips[selected], "mcFondo"));
                return;
            }
        } else if (!e.Ashpine) {
            // The search goes on after a hit, so where boxes overlap the highest slot asks for its
            // caption last.
            if (Boxes[slot] && Boxes[slot]->hitTestPoint(p.x, p.y, true))
                ShowInventoryCaption(BoxItem[slot]->Message(), ChildNamed(box, "mcFondo"));
        }
    }
}

// ---- Contents and order

void Inventory::AddItem(Item* item, std::optional<bool> moveFirst, const std::string& owner, bool refill) {
    // Only an item whose clip has an "Inventory" frame can be carried; MakePicture would halt on
    // it otherwise.
    if (!item || !item->mc || item->mc->frameOfLabel("Inventory") <= 0) return;
    // Worked out before the count is raised. Left to itself, a single item goes to the front each
    // time, a stack only when it starts from 0; adding to a stack already held keeps its place.
    const bool first = moveFirst.value_or(!item->InvMultiple || item->StackCount() == 0);
    if (first) MoveFirst(item);
    if (!item->InvMultiple && item->InInventory && !item->Used) {
        if (refill) FillBoxes(0, 0);
        return;
    }
    if (item->InvMultiple) {
        // A full stack takes the item without counting it: at MaxStackCount the sum is cut back to
        // the same number.
        item->InvMultipleCount = Value(static_cast<double>(std::min(item->StackCount() + 1, MaxStackCount)));
        if (item->InInventory) {
            if (refill) FillBoxes(0, 0);
            return;
        }
    }
    if (!owner.empty())
        item->Owner = Value(owner);
    else if (e_->curScene && e_->curScene->Personaje)
        item->Owner = Value(e_->curScene->Personaje->name());
    // A given-back item keeps its entry in Items, so it is revived here, not inserted. Taking a
    // key, dropping it and taking it again leaves one entry, and nItems stays at 1.
    if (item->Used) {
        item->InInventory = true;
        item->Used = false;
        item->mc->setVisible(false);
        if (refill) FillBoxes(0, 0);
        e_->Scenery().StampItemOnWalkGrid(item->Scene, item, false, true);
        return;
    }
    // The only place where an item enters the list. nItems must rise together with Items, because
    // the loops over positions use it as their bound. This path refills the boxes whatever
    // `refill` says.
    ++nItems;
    Items.insert(Items.begin(), item);
    item->mc->setVisible(false);
    e_->Scenery().StampItemOnWalkGrid(item->Scene, item, false, true);
    item->InInventory = true;
    FillBoxes(0, 0);
    e_->CompleteInventoryHints();
}

void Inventory::DropItem(Item* item, bool refill) {
    if (!item || !item->InInventory) return;
    if (item->Used && (!item->InvMultiple || item->StackCount() == 0)) return;
    // Shown or not, the item is given back the same way: an unshown one that kept InInventory
    // would never come back through AddItem and would still count as held.
    if (item->InvMultiple) item->InvMultipleCount = Value(static_cast<double>(std::max(item->StackCount() - 1, 0)));
    // A stack of 3 drops to 2 and stays held; a stack of 1 reaches 0 and is given back like a
    // single item. The entry stays in Items marked as used, which FillBoxes skips, until
    // RemoveUsedItem takes it out.
    if (!item->InvMultiple || item->StackCount() == 0) {
        item->Used = true;
        item->InInventory = false;
    }
    if (refill) FillBoxes(0, 0);
    // Comes after the refill, which sets nBoxesVisible anew. With five boxes shown and slot 4
    // dragged, a drop that leaves four gives 4 >= 4, and the selection is let go.
    if (Dragging && e_->BoxDragged >= nBoxesVisible) UnselectAll();
}

void Inventory::DropAll() {
    // The loop runs over a copy, because DropItem can end in UnselectAll and the walk must not
    // depend on Items staying unchanged. The refill is put off to a single one at the end.
    const std::vector<Item*> held = Items;
    for (Item* item : held)
        if (item && item->InInventory) DropItem(item, false);
    FillBoxes(0, 0);
}

// Finds the entry by name, so the object moved may be another than the one passed. Positions held
// in BoxItemIndex are out of date afterwards until FillBoxes or ReindexBoxes runs.
void Inventory::MoveFirst(Item* item) {
    if (!item) return;
    auto at = std::find_if(Items.begin(), Items.end(), [&](Item* i) { return i && i->Name == item->Name; });
    if (at == Items.end()) return;
    Item* found = *at;
    Items.erase(at);
    Items.insert(Items.begin(), found);
}

// Takes a used item out for good and clears its flags, so a later AddItem inserts it as new.
// nItems falls by one, which fits Items as long as a name occurs there once.
void Inventory::RemoveUsedItem(Item* item) {
    if (!item || !item->Used) return;
    std::vector<Item*> kept;
    for (Item* entry : Items)
        if (!entry || entry->Name != item->Name) kept.push_back(entry);
    if (kept.size() != Items.size()) {
        Items = std::move(kept);
        item->Used = false;
        item->InInventory = false;
        item->InventoryClip = nullptr;
        --nItems;
    }
    ReindexBoxes();
}

// With DisplayOwner off, everything shows except ForceOwner items of another character. With it
// on, only the current character's items and those marked AllOwners show. An item owned by "A"
// while "B" is current shows in the first case unless ForceOwner is set, and in the second only
// with AllOwners.
bool Inventory::Admits(const Item& item) const {
    const Scene* scene = e_->curScene;
    if (!scene || !scene->Personaje) return !DisplayOwner;
    const std::string current = scene->Personaje->name();
    const bool ownedHere = item.Owner.IsSet() && item.Owner.ToText() == current;
    if (!DisplayOwner) return !(item.ForceOwner && !ownedHere);
    return ownedHere || item.AllOwners;
}

void Inventory::FillBoxes(int firstSlot, int firstPosition) {
    // While Refresh is off the boxes keep their old contents, although Items may already have
    // changed.
    if (!Refresh) return;
    ClearBoxRefs(firstSlot);
    // A first position of -1 asks only for the item references and counters to be cleared; the
    // pictures stay.
    if (firstPosition == -1) return;
    int slot = std::max(firstSlot, 0);
    // The pictures of the boxes refilled, for their items' new boxes.
    picturesLent_.assign(nBoxes, false);
    pictureMemos_.resize(nBoxes);
    keptPictures_.clear();
    for (int box = slot; box < nBoxes; ++box)
        if (PictureMemo& memo = pictureMemos_[box]; memo.keepable && BoxSlots[box] && BoxMovies[box]) {
            // The pool copies the pointers, so the pictures live on while boxes are emptied and
            // filled in any order. The memo is moved out and reset, so the box offers nothing
            // until RememberPictures writes it again. Boxes before the first slot are not pooled.
            keptPictures_.push_back({std::move(memo), BoxSlots[box], BoxMovies[box], box});
            memo = {};
        }
    const auto inPass = [](const Item& item, int pass) {
        switch (pass) {
            case 1: return item.AlwaysFirstInInventory;
            case 2: return item.AlwaysSecondInInventory;
            case 3: return item.AlwaysThirdInInventory;
            default:
                return !item.AlwaysFirstInInventory && !item.AlwaysSecondInInventory && !item.AlwaysThirdInInventory;
        }
    };
    // Each pass goes through Items from the start, while `slot` carries on, so list order holds
    // within a group. With Items A, B (always first) and C (always second), the boxes become B, C,
    // A. Items beyond the last box stay unshown.
    for (int pass = 1; pass <= 4; ++pass) {
        if (pass == 4 && !e_->curScene) {
            keptPictures_.clear();
            e_->HaltEngine("the inventory was refilled without a current scene");
            return;
        }
        for (int position = std::max(firstPosition, 0); position < nItems && slot < nBoxes; ++position) {
            Item* item = Items[position];
            if (!item || !item->mc || item->Used || !inPass(*item, pass) || !Admits(*item)) continue;
            if (!PlaceItemInBox(slot, position)) {
                // Stops with nBoxesVisible and the later boxes as they were; PlaceItemInBox has
                // halted the engine through MakePicture. The pool is emptied so that it does not
                // hold on to clips.
                keptPictures_.clear();
                return;
            }
            ++slot;
        }
    }
    keptPictures_.clear();
    // Both the number of filled boxes and the first empty slot, as boxes fill without gaps.
    nBoxesVisible = slot;
    for (int rest = slot; rest < nBoxes; ++rest) ClearBox(rest);
    if (e_->ScreenTask)
        SetVisible(false);
    else if (DisplayPtr panel = ChildNamed(e_->Root, "mcFondoInventario"); panel && panel->visible())
        SetVisible(true);
    // Has to wait until the boxes hold their new items, since it compares the selected box's item
    // with the dragged one.
    CheckDraggedStillShown();
}

bool Inventory::IsOwnedBy(const std::string& owner, const Item* item) const {
    return item && item->InInventory && !item->Used && item->Owner.IsSet() && item->Owner.ToText() == owner;
}

// Goes through BoxItemIndex, not BoxItem, and compares names, so the positions must be up to date.
// Returns the lowest matching slot, or -1.
int Inventory::FindBoxOfItem(const Item* item) const {
    if (!item) return -1;
    for (int slot = 0; slot < nBoxes; ++slot) {
        const int position = BoxItemIndex[slot];
        if (position >= 0 && position < nItems && Items[position] && Items[position]->Name == item->Name) return slot;
    }
    return -1;
}

// Brings the stored positions in line after Items has shifted, without touching pictures. When A
// leaves the list A, B, C, the box of B goes from 1 to 0 and that of C from 2 to 1.
void Inventory::ReindexBoxes() {
    for (int position = 0; position < nItems; ++position)
        for (int slot = 0; slot < nBoxes; ++slot)
            if (BoxItemIndex[slot] != -1 && BoxItem[slot] && Items[position] &&
                BoxItem[slot]->Name == Items[position]->Name && BoxItemIndex[slot] != position)
                BoxItemIndex[slot] = position;
}

void Inventory::CheckDraggedStillShown() {
    const int selected = e_->BoxDragged;
    if (!ItemDragged || selected < 0 || selected >= nBoxes) return;
    // Lets go only when another item has taken the selected box. An empty box is passed over here;
    // DropItem covers that case by comparing the slot with nBoxesVisible.
    if (BoxItem[selected] && BoxItem[selected]->Name != ItemDragged->Name) UnselectAll();
}

// Turns any number that is not a valid slot into -1, so callers need only test the sign before
// indexing the box lists.
int Inventory::BoxDraggedSlot() const {
    const int slot = e_->BoxDragged;
    return slot >= 0 && slot < nBoxes ? slot : -1;
}

}  // namespace engine
