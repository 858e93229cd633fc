/*
 * Keeps an ordered list of shared children and, in step with it, their parent pointers, the
 * activity counts up the tree and the index of names. Additions end in addChildAt and single
 * removals in detach, while removeChildren does the same work for the whole list. Reordering
 * leaves parents and counts alone and moves just the revision and the epochs. A child that newly
 * reaches a stage is told last, once list, parent and counts agree, and the notice then runs down
 * its subtree.
 */
#include "platform/display/Container.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace platform {

Container::Container(DisplayKind kind) : DisplayObject(kind) {}

Container::~Container() {
    // Children may outlive us through other owners; they must not point back here.
    for (auto& c : children_) c->parent_ = nullptr;
}

DisplayPtr Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

DisplayPtr Container::getChildByName(std::string_view name) const {
    constexpr std::size_t kIndexedFrom = 16;
    if (children_.size() >= kIndexedFrom) {
        // The map holds raw pointers. They can be followed because each way out of the list clears
        // namesIndexed_, and a cleared index is rebuilt here before it is read.
        if (!namesIndexed_) {
            if (childNames_)
                childNames_->clear();
            else
                childNames_ = std::make_unique<std::unordered_map<std::string, DisplayObject*, NameHash, std::equal_to<>>>();
            for (const auto& c : children_) {
                auto [at, added] = childNames_->emplace(c->name(), c.get());
                if (!added) at->second = nullptr;
            }
            namesIndexed_ = true;
        }
        auto found = childNames_->find(name);
        if (found == childNames_->end()) return nullptr;
        if (found->second) return found->second->shared_from_this();
    }
    // Small lists and shared names end here. The scan follows the current order, so a reordering
    // that changes which namesake comes first needs no new index.
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int Container::getChildIndex(const DisplayObject* child) const {
    // From the top: what is asked for is mostly the popups and panels added last to a main
    // timeline that holds every room (a child is held once, so the index is the same).
    for (std::size_t i = children_.size(); i-- > 0;)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

bool Container::contains(const DisplayObject* descendant) const {
    for (const DisplayObject* o = descendant; o; o = o->parent())
        if (o == this) return true;
    return false;
}

// A child's active counts join or leave those of this container and its ancestors with it.
void Container::carryActivity(const DisplayObject& child, int sign) {
    // Zero counts are passed over, so moving an idle child leaves the activity epoch alone. A
    // subtree with 2 FrameStart objects, carried with sign -1, takes 2 off this container and off
    // each ancestor.
    for (int k = 0; k < 3; ++k) {
        const auto what = static_cast<Activity>(k);
        if (const int n = child.activeInSubtree(what)) countActivity(what, sign * n);
    }
}

void Container::detach(std::size_t index) {
    forgetChildNames();
    carryActivity(*children_[index], -1);
    children_[index]->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
}

DisplayPtr Container::addChild(DisplayPtr child) { return addChildAt(std::move(child), numChildren()); }

DisplayPtr Container::addChildAt(DisplayPtr child, int index) {
    if (!child || child.get() == this) return child;
    // A container cannot hold its own ancestor.
    if (const Container* asC = child->asContainer(); asC && asC->contains(this)) return child;
    // Read before the detach below, which cuts the child's way up to the stage. A child moved from
    // one place on a stage to another thus gets no second notice.
    bool wasOnStage = child->stage() != nullptr;
    if (Container* old = child->parent()) {
        int at = old->getChildIndex(child.get());
        // Taking the child out shifts the later ones down by one. In [A, B, C], addChildAt(A, 2)
        // becomes index 1 and gives [B, A, C]; addChild(A) goes from 3 to 2 and A ends last.
        if (old == this && at < index) --index;
        old->detach(static_cast<std::size_t>(at));
    }
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    forgetChildNames();
    child->parent_ = this;
    carryActivity(*child, 1);
    if (!wasOnStage && stage()) notifyAddedToStage(*child);
    return child;
}

DisplayPtr Container::removeChild(DisplayObject* child) {
    int at = getChildIndex(child);
    if (at < 0) return nullptr;
    return removeChildAt(at);
}

DisplayPtr Container::removeChildAt(int index) {
    DisplayPtr c = getChildAt(index);
    if (c) detach(static_cast<std::size_t>(index));
    return c;
}

void Container::removeChildren() {
    std::vector<DisplayPtr> old;
    // The local list keeps the children alive until their counts and parent pointers are settled.
    old.swap(children_);
    forgetChildNames();
    for (auto& c : old) {
        carryActivity(*c, -1);
        c->parent_ = nullptr;
    }
}

bool Container::setChildIndex(DisplayObject* child, int index) {
    int at = getChildIndex(child);
    if (at < 0) return false;
    // A child was found, so the list is not empty and the upper bound is at least 0.
    index = std::clamp(index, 0, numChildren() - 1);
    DisplayPtr keep = children_[static_cast<std::size_t>(at)];
    if (keep->actsInSubtree() && at != index) touchActivity();
    children_.erase(children_.begin() + at);
    children_.insert(children_.begin() + index, std::move(keep));
    ++childrenRevision_;
    if (at != index) touchLookAt();
    return true;
}

bool Container::swapChildren(DisplayObject* a, DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) return false;
    if (ia != ib && (a->actsInSubtree() || b->actsInSubtree())) touchActivity();
    std::swap(children_[static_cast<std::size_t>(ia)], children_[static_cast<std::size_t>(ib)]);
    ++childrenRevision_;
    if (ia != ib) touchLookAt();
    return true;
}

bool Container::bringToTop(DisplayObject* child) { return setChildIndex(child, numChildren() - 1); }
bool Container::sendToBottom(DisplayObject* child) { return setChildIndex(child, 0); }

Rect Container::localBounds() const {
    Rect r = graphics_.bounds();
    for (const auto& c : children_) r = r.united(c->boxInParent());
    return r;
}

bool Container::hitTestLocalShape(Point local) const { return graphics_.hitTest(local); }

void Container::notifyAddedToStage(DisplayObject& obj) {
    // Holds obj while its listeners run, since onAddedToStage is still called on it afterwards.
    auto keep = obj.weak_from_this().lock();
    Event e;
    e.type = EventType::AddedToStage;
    e.target = &obj;
    obj.dispatchToSelf(e);
    obj.onAddedToStage();
}

void Container::onAddedToStage() {
    // A copy: listeners may change the children while they hear of it.
    std::vector<DisplayPtr> kids = children_;
    // The parent check leaves out a child that a listener has meanwhile removed or moved to
    // another container.
    for (auto& c : kids)
        if (c->parent() == this) notifyAddedToStage(*c);
}

}  // namespace platform
