#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

// A display object with children (a frameless container, and the base of clips and the stage).
// Containers can draw too, under their children.
class Container : public DisplayObject {
public:
    explicit Container(DisplayKind kind = DisplayKind::Container);
    ~Container() override;

    int numChildren() const { return static_cast<int>(children_.size()); }
    // 0-based, as display lists are; null when out of range.
    DisplayPtr getChildAt(int index) const;
    // First child with that instance name, or null.
    DisplayPtr getChildByName(std::string_view name) const;
    // Moves on whenever a child comes, goes, is renamed or changes place: while it stands still,
    // a child found by name is the one a lookup would find.
    std::uint32_t childrenRevision() const { return childrenRevision_; }
    int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
    bool contains(const DisplayObject* descendant) const;  // itself included
    const std::vector<DisplayPtr>& children() const { return children_; }

    // Adding a child that has another parent moves it. Returns the child.
    DisplayPtr addChild(DisplayPtr child);
    DisplayPtr addChildAt(DisplayPtr child, int index);  // index clamped to [0, numChildren]
    DisplayPtr removeChild(DisplayObject* child);        // null when not a child
    DisplayPtr removeChildAt(int index);
    void removeChildren();
    bool setChildIndex(DisplayObject* child, int index);  // index clamped; false when not a child
    bool swapChildren(DisplayObject* a, DisplayObject* b);
    bool bringToTop(DisplayObject* child);
    bool sendToBottom(DisplayObject* child);

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    // Handed out for drawing, so the picture may change.
    Graphics& graphics() {
        touchLookAt();
        return graphics_;
    }
    const Graphics& graphics() const { return graphics_; }

    Rect localBounds() const override;
    bool hitTestLocalShape(Point local) const override;

protected:
    void onAddedToStage() override;

private:
    // Sends AddedToStage to obj and then to its descendants.
    static void notifyAddedToStage(DisplayObject& obj);
    void detach(std::size_t index);
    friend class DisplayObject;
    void forgetChildNames() {
        namesIndexed_ = false;
        ++childrenRevision_;
        touchLookAt();
    }
    void carryActivity(const DisplayObject& child, int sign);

    // First, so they fill the word the base class leaves open.
    mutable bool namesIndexed_ = false;
    bool mouseChildren_ = true;
    std::uint32_t childrenRevision_ = 0;
    std::vector<DisplayPtr> children_;
    // For containers with many children (the main timeline holds every room): each name held by
    // one child, to that child; a name several children share maps to null (those are scanned).
    // Made on the first lookup after children come, go or are renamed; order changes keep it.
    // Held apart, since most containers have too few children to want one.
    // Looked up by any text, so a caller's literal costs no string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    mutable std::unique_ptr<std::unordered_map<std::string, DisplayObject*, NameHash, std::equal_to<>>> childNames_;
    Graphics graphics_;
    // What acts in this subtree, by DisplayObject::Activity (see activeInSubtree). Last, so a
    // subclass's first small field fills the word.
    int active_[3] = {0, 0, 0};
};

using ContainerPtr = std::shared_ptr<Container>;

}  // namespace platform
