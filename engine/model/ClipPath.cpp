#include "engine/model/ClipPath.h"

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"

namespace engine {

ClipPtr AsClip(DisplayPtr object) {
    // The kind tells a clip without the costlier cast (asked ~10 times a frame).
    if (object && object->asClip()) return std::static_pointer_cast<platform::Clip>(std::move(object));
    return nullptr;
}

DisplayPtr ChildNamed(const DisplayPtr& parent, std::string_view name) {
    // An unnamed child must not answer to the empty piece of a path such as "a..b".
    if (!parent || name.empty()) return nullptr;
    const platform::Container* container = parent->asContainer();
    return container ? container->getChildByName(name) : nullptr;
}

void SetShown(const DisplayPtr& object, bool shown) {
    if (object) object->setVisible(shown);
}

void SetPointerInput(platform::DisplayObject& object, bool on) {
    object.setMouseEnabled(on);
    if (platform::Container* container = object.asContainer()) container->setMouseChildren(on);
}

void SetPointerInput(const DisplayPtr& object, bool on) {
    if (object) SetPointerInput(*object, on);
}

ClipPtr ChildClip(const DisplayPtr& parent, std::string_view name) { return AsClip(ChildNamed(parent, name)); }

RoleChildren::RoleChildren(DisplayPtr parent)
    : parent_(std::move(parent)), container_(parent_ ? parent_->asContainer() : nullptr) {}

RoleChildren::Role RoleChildren::RoleOf(std::string_view name) {
    // By length first: most children of an item's clip are drawn parts with other names.
    auto pick = [&](std::initializer_list<Role> roles, std::initializer_list<std::string_view> names) {
        auto role = roles.begin();
        for (std::string_view known : names) {
            if (name == known) return *role;
            ++role;
        }
        return Count;
    };
    if (name.size() < 6 || name[0] != 'm' || name[1] != 'c') return Count;
    switch (name.size()) {
        case 6: return pick({Drag, Base, Roll}, {"mcDrag", "mcBase", "mcRoll"});
        case 7:
            return pick({Block, Graph, Front, Panel, YBase, Fondo},
                        {"mcBlock", "mcGraph", "mcFront", "mcPanel", "mcYBase", "mcFondo"});
        case 8: return pick({Target, Sincro, Sombra}, {"mcTarget", "mcSincro", "mcSombra"});
        case 12: return pick({GraphTouch}, {"mcGraphTouch"});
        default: return Count;
    }
}

const std::array<DisplayPtr, RoleChildren::Count>& RoleChildren::Found() {
    // The parent is held, so at the same revision it has the same children.
    if (!walked_ || (container_ && container_->childrenRevision() != revision_)) Walk();
    return found_;
}

void RoleChildren::Walk() {
    for (DisplayPtr& child : found_) child.reset();
    walked_ = true;
    if (!container_) return;
    revision_ = container_->childrenRevision();
    // The first child under a name answers, as a lookup by that name finds it.
    for (const DisplayPtr& child : container_->children())
        if (const Role role = RoleOf(child->name()); role != Count && !found_[role]) found_[role] = child;
}

template <class Parent>
[[gnu::always_inline]] inline DisplayPtr NamedChild::Lookup(const std::shared_ptr<Parent>& parent) {
    const platform::Container* container = nullptr;
    if constexpr (std::is_base_of_v<platform::Container, Parent>)
        container = parent.get();
    else
        container = parent ? parent->asContainer() : nullptr;
    if (!container) return nullptr;
    // The same parent by its owner, not its address: a parent made where a gone one was is new.
    if (container == container_ && revision_ == container->childrenRevision() && !parent_.owner_before(parent) &&
        !parent.owner_before(parent_))
        return index_ < 0 ? nullptr : container->children()[static_cast<std::size_t>(index_)];
    return Refind(parent, *container);
}

DisplayPtr NamedChild::Refind(const DisplayPtr& parent, const platform::Container& container) {
    // An empty name finds nothing, and is remembered so like any missing child.
    DisplayPtr child = name_.empty() ? nullptr : container.getChildByName(name_);
    parent_ = parent;
    container_ = &container;
    revision_ = container.childrenRevision();
    index_ = child ? container.getChildIndex(child.get()) : -1;
    return child;
}

DisplayPtr NamedChild::Find(const DisplayPtr& parent) { return Lookup(parent); }
DisplayPtr NamedChild::Find(const ClipPtr& parent) { return Lookup(parent); }
ClipPtr NamedChild::FindClip(const DisplayPtr& parent) { return AsClip(Lookup(parent)); }
ClipPtr NamedChild::FindClip(const ClipPtr& parent) { return AsClip(Lookup(parent)); }

DisplayPtr eval(const DisplayPtr& scope, const std::string& path, const DisplayPtr& root) {
    // Most paths are one name: looked up as the general case below would, without splitting it.
    if (path.find_first_of("/.") == std::string::npos) {
        if (path == "_root") return root;
        if (!scope || !scope->isContainer()) return nullptr;
        if (DisplayPtr child = ChildNamed(scope, path)) return child;
        return ChildNamed(root, path);
    }
    // The pieces are walked in place.
    const std::string_view whole(path);
    const char separator = whole.find('/') != std::string_view::npos ? '/' : '.';
    const auto pieceAt = [&](std::size_t from) {
        const std::size_t end = whole.find(separator, from);
        return whole.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
    };
    const std::string_view first = pieceAt(0);
    DisplayPtr at;
    std::size_t from = 0;  // where the next piece to look up starts
    if (first == "_root") {
        at = root;
        from = first.size() + 1;
    } else if (first == "Main" && pieceAt(first.size() + 1) == "Root") {
        at = root;
        from = first.size() + 1 + std::string_view("Root").size() + 1;
    } else {
        // A scope that cannot have children is the failing look-up: no fallback to the root then.
        if (!scope || !scope->isContainer()) return nullptr;
        at = ChildNamed(scope, first) ? scope : root;
    }
    for (; from <= whole.size() && at;) {
        const std::string_view piece = pieceAt(from);
        at = ChildNamed(at, piece);
        from += piece.size() + 1;
    }
    return at;
}

std::string ClipPath(const platform::DisplayObject* object, const platform::DisplayObject* root) {
    if (!object || !root || object == root) return "U";
    std::string path;
    for (const platform::DisplayObject* at = object; at != root; at = at->parent()) {
        if (!at) return "U";
        path = path.empty() ? at->name() : at->name() + "." + path;
    }
    return path;
}

DisplayPtr ResolveClipPath(const DisplayPtr& parent, const std::string& path, bool strict, const DisplayPtr& root) {
    DisplayPtr at = parent ? parent : root;
    if (!at || path.empty()) return nullptr;
    for (const std::string& step : SplitText(path, ".")) {
        DisplayPtr child = ChildNamed(at, step);
        if (child)
            at = child;
        else if (strict)
            return nullptr;
    }
    return at;
}

namespace {

NamedChild& PopupName(int number) {
    // Asked several times a frame.
    static NamedChild popups[] = {NamedChild("mcPopUp"), NamedChild("mcPopUp2"), NamedChild("mcPopUp3")};
    return popups[number == 2 ? 1 : number == 3 ? 2 : 0];
}

}  // namespace

ClipPtr PopupClip(const Engine& e, int number) { return PopupName(number).FindClip(e.Root); }

DisplayPtr ShownPopup(const Engine& e, int number) {
    DisplayPtr popup = PopupName(number).Find(e.Root);
    if (popup && popup->asClip() && popup->visible()) return popup;
    return nullptr;
}

}  // namespace engine
