#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/Records.h"

namespace platform {
class Container;
}  // namespace platform

namespace engine {

using DisplayPtr = std::shared_ptr<platform::DisplayObject>;

// Turns a path of instance names ("mcGraph.mcTronco", "_root/mcMenu", "Main.Root.mcMenu") into the
// display object it names, starting from `scope`; a first piece that `scope` lacks starts from
// `root` instead. A path uses either "/" or "." between its pieces, never both. Returns null when
// any step finds nothing; never throws.
DisplayPtr eval(const DisplayPtr& scope, const std::string& path, const DisplayPtr& root);

// The object as a clip, or null when it is none.
ClipPtr AsClip(DisplayPtr object);

// The child of that instance name, or null (also for an empty name or a parent without children).
DisplayPtr ChildNamed(const DisplayPtr& parent, std::string_view name);
// The same, when it is a clip.
ClipPtr ChildClip(const DisplayPtr& parent, std::string_view name);

// The role children of an item's clip, found in one walk of its children for all the roles the
// item's making asks about (each asked several times, under several lists), and found again
// once its children change: a frame change may add or remove them.
class RoleChildren {
public:
    enum Role { Block, Graph, GraphTouch, Drag, Front, Base, Target, Panel, Sincro, Sombra, YBase, Roll, Fondo, Count };
    explicit RoleChildren(DisplayPtr parent);
    // Each role's child as ChildNamed answers for the role's name ("mcBlock", "mcGraph", ...).
    const std::array<DisplayPtr, Count>& Found();
    const DisplayPtr& operator[](Role role) { return Found()[role]; }
    ClipPtr Clip(Role role) { return AsClip(Found()[role]); }
    // The role of a child's name; Count for none.
    static Role RoleOf(std::string_view name);

private:
    void Walk();

    DisplayPtr parent_;
    const platform::Container* container_;  // null for a parent without children
    bool walked_ = false;
    std::uint32_t revision_ = 0;  // of the children walked
    std::array<DisplayPtr, Count> found_;
};

// A child asked for under one name again and again (the root's popups and menus, every frame):
// the answer is kept while the container's children stand still, as its revision tells.
class NamedChild {
public:
    explicit NamedChild(std::string name) : name_(std::move(name)) {}
    // What ChildNamed and ChildClip answer (a clip parent is taken as it is, with no copy).
    DisplayPtr Find(const DisplayPtr& parent);
    DisplayPtr Find(const ClipPtr& parent);
    ClipPtr FindClip(const DisplayPtr& parent);
    ClipPtr FindClip(const ClipPtr& parent);

private:
    template <class Parent>
    DisplayPtr Lookup(const std::shared_ptr<Parent>& parent);
    [[gnu::noinline]] DisplayPtr Refind(const DisplayPtr& parent, const platform::Container& container);

    std::string name_;
    std::weak_ptr<platform::DisplayObject> parent_;  // tells a parent by its owner
    const platform::Container* container_ = nullptr;
    std::uint32_t revision_ = 0;
    // Where the child stands among the parent's children (-1: none of that name). While the
    // revision stands still the children are as they were, so the parent still holds it there.
    int index_ = -1;
};

// The root's speech and caption popup `number` (1, 2 or 3: mcPopUp, mcPopUp2, mcPopUp3), looked up
// while the root's children stand still.
ClipPtr PopupClip(const Engine& engine, int number);
// Popup `number` when it is a clip on show, else null; asked every frame, so no clip pointer is
// made of it.
DisplayPtr ShownPopup(const Engine& engine, int number);

// Shows or hides `object`; nothing without one.
void SetShown(const DisplayPtr& object, bool shown);
// `object` and all its children take pointer input, or none of them does; nothing without one.
void SetPointerInput(platform::DisplayObject& object, bool on);
void SetPointerInput(const DisplayPtr& object, bool on);

// The instance names from the child of `root` down to `object`, joined with "."; "U" when the
// object's parents do not reach `root` (off the display tree) and for `root` itself.
std::string ClipPath(const platform::DisplayObject* object, const platform::DisplayObject* root);
// Follows the "."-separated names from `parent` (from `root` when null). Strict: a missing step
// gives null at once; otherwise a missing step is passed over. An empty path gives null.
DisplayPtr ResolveClipPath(const DisplayPtr& parent, const std::string& path, bool strict, const DisplayPtr& root);

// Whether a clip or button directly in a room clip is named so that the save keeps its state:
// its instance name starts with "mc", "btn" or "mov".
bool IsSavedClipName(const std::string& name);
// The clips and buttons directly in `roomClip` that are not so named, by instance name.
std::vector<std::string> MisnamedRoomClips(const ClipPtr& roomClip);

}  // namespace engine
