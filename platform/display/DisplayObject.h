#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Events.h"
#include "platform/display/Geometry.h"
#include "platform/display/Value.h"

namespace platform {

class Container;
class Clip;
class TextField;
class Stage;
class Graphics;

// Kinds of display object. Saves record clips as "M", buttons as "B" and frameless containers as "Z".
enum class DisplayKind : std::uint8_t { Clip, Button, Container, Shape, Text, Stage };

struct GlowFilter {
    Rgb color = 0xFFFFFF;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    bool inner = false;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    explicit DisplayObject(DisplayKind kind);
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    DisplayKind kind() const { return kind_; }
    // "M", "B", "Z" for clip, button and container; "" for the other kinds.
    const char* kindLetter() const;
    bool isContainer() const;  // containers, clips, buttons and the stage
    Container* asContainer();
    const Container* asContainer() const;
    Clip* asClip();  // clips and buttons
    const Clip* asClip() const;
    TextField* asText();
    const TextField* asText() const;

    const std::string& name() const { return name_ ? *name_ : noText_; }
    void setName(std::string name);
    // The library's own text of the name, shared by every object made of that part.
    void setName(std::shared_ptr<const std::string> name);
    // The library symbol this object was made from ("" for objects made in code).
    const std::string& symbol() const { return symbol_ ? *symbol_ : noText_; }
    void setSymbol(std::string symbol);
    // The library's own text of the symbol, shared by every object made of that part.
    void setSymbol(std::shared_ptr<const std::string> symbol) { symbol_ = std::move(symbol); }

    Container* parent() const { return parent_; }
    // The stage this object is on, or null when it is not on one.
    Stage* stage() const;
    // The root clip of the stage this object is on, or null.
    Clip* root() const;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { changeTo(x_, v); }
    void setY(double v) { changeTo(y_, v); }
    double scaleX() const { return pose_ ? pose_->scaleX : 1; }
    double scaleY() const { return pose_ ? pose_->scaleY : 1; }
    void setScaleX(double v) {
        if (pose_ || v != 1) changeTo(pose().scaleX, v);
    }
    void setScaleY(double v) {
        if (pose_ || v != 1) changeTo(pose().scaleY, v);
    }
    double rotation() const { return pose_ ? pose_->rotation : 0; }  // degrees, clockwise
    void setRotation(double degrees);                                 // kept in (-180, 180]
    double alpha() const { return pose_ ? pose_->alpha : 1; }
    void setAlpha(double v) {
        if (pose_ || v != 1) showTo(pose().alpha, v);
    }
    bool visible() const { return visible_; }
    void setVisible(bool v) {
        if (visible_ == v) return;
        visible_ = v;
        touchLookAt(false);
    }

    // Width and height of the bounds in the parent's space. Setting them rescales and keeps the
    // sign of the scale, so a mirrored object stays mirrored. Nothing to scale: no change.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // Local to parent: translate * rotate * scale.
    Matrix transform() const {
        // Unscaled, unturned and opaque, as most objects stand: what the products below give then
        // (the third is -0 * 1).
        if (!pose_) return {1, 0, -0.0, 1, x_, y_};
        // Exact values at quarter turns keep round trips free of drift (and skip the trigonometry).
        // The unturned case, by far the most common, is tried first.
        const Pose& p = *pose_;
        double cs = 1, sn = 0;
        if (p.rotation != 0) turn(cs, sn);
        return {cs * p.scaleX, sn * p.scaleX, -sn * p.scaleY, cs * p.scaleY, x_, y_};
    }
    // Local to stage.
    Matrix concatenatedTransform() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // Content bounds in the object's own space, hidden children included.
    virtual Rect localBounds() const;
    // Content bounds in the parent's space: what width() and height() measure, from one walk.
    Rect boxInParent() const;
    // Bounds in another object's space (null: the stage's). Works on hidden objects and under hidden parents.
    Rect getBounds(const DisplayObject* targetSpace) const;

    // Hit test of a stage point. By box: the stage bounds. By shape: the drawn shapes of this object
    // and its visible descendants (this object itself is tested even when hidden or transparent).
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    // Overlap of the stage bounds of two objects.
    bool hitTestObject(const DisplayObject& other) const;

    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    const std::shared_ptr<DisplayObject>& mask() const;
    void setMask(std::shared_ptr<DisplayObject> mask);
    std::vector<GlowFilter>& filters();
    const std::vector<GlowFilter>& filters() const;

    PropertyBag& props() { return props_; }
    const PropertyBag& props() const { return props_; }

    // Data the host program hangs on this object (the engine's back links); it lives and dies with
    // the object, so a later object at the same address never inherits it.
    const std::shared_ptr<void>& hostData() const;
    void setHostData(std::shared_ptr<void> data);

    // Listeners run in the order they were added.
    ListenerId addEventListener(EventType type, Listener listener);
    void removeEventListener(EventType type, ListenerId id);
    void removeEventListeners(EventType type);
    bool hasEventListener(EventType type) const;
    // Runs this object's listeners of event.type with currentTarget set; no bubbling.
    void dispatchToSelf(Event& event);

    // Shape hit in local coordinates of this object alone (children not included).
    virtual bool hitTestLocalShape(Point local) const;

    // The path of instance names from the stage down, joined with "." (for messages and dumps).
    std::string path() const;

    // What a stage tick visits: clips that move their playhead, and objects listening for frame
    // events. Each object counts those in its subtree, itself included, so the tick skips the
    // branches (hidden rooms, props at rest) where nothing can act.
    enum class Activity { Playing, FrameStart, FrameEnd };
    // A drawing or a text acts only by its own frame listeners, so only containers keep counts.
    int activeInSubtree(Activity what) const;
    // Moves on whenever what a tick would gather may have changed: an activity count, the playing
    // flag of a clip, the order of children that act. While it stands still a stage reuses the
    // lists it gathered, so a frame costs what acts, not the size of the tree.
    static std::uint64_t activityEpoch() { return activityEpoch_; }
    // Moves on whenever anything a painter draws may have changed: a place, scale, turn, alpha or
    // visibility, a mask or glow, children coming, going or changing places, a frame entered, a
    // drawing, a text. While it stands still the stage looks as it did, so a host need not paint.
    // A change under a hidden object is not drawn (see touchLookAt).
    static std::uint64_t lookEpoch() {
        lookRead_ = true;
        return lookEpoch_;
    }
    // Once moved, the epoch already differs from every value read before: it moves again only
    // after it is read.
    static void touchLook() {
        if (!lookRead_) return;
        ++lookEpoch_;
        lookRead_ = false;
    }

protected:
    friend class Container;
    friend class Stage;
    virtual void onAddedToStage() {}
    // This object started (+1) or stopped (-1) being one of `what`.
    void countActivity(Activity what, int delta);
    static void touchActivity() { ++activityEpoch_; }
    // The look of this object may have changed: the epoch moves unless the painter skips the object
    // (it or one above it is hidden or wholly transparent). While any object is masked, or when a
    // glow above measures the hidden subtree's box, it moves anyway: those draw by boxes of objects
    // they do not show. `self`: whether the object's own visibility and alpha count (not when
    // they are what changed).
    // Once moved, the epoch stands until the painter reads it: later changes of the frame stop here.
    void touchLookAt(bool self = true) const {
        if (lookRead_) touchLookUnlessSkipped(self);
    }
    void touchLookUnlessSkipped(bool self) const;
    bool actsInSubtree() const {
        return activeInSubtree(Activity::Playing) || activeInSubtree(Activity::FrameStart) ||
               activeInSubtree(Activity::FrameEnd);
    }
    // The object is a stage: set once, by the stage itself, so stage() needs no type check.
    void markAsStage() { isStage_ = true; }

private:
    // Shared so a dispatch can hold a listener that removes itself while it runs.
    struct ListenerEntry {
        ListenerId id;
        std::shared_ptr<Listener> fn;
    };
    // By event type, in the order each type first got a listener.
    using Listeners = std::vector<std::pair<EventType, std::vector<ListenerEntry>>>;
    friend struct PropertyBag::Record;
    // The scale, turn and alpha, apart: most objects keep them at 1, 0 and 1 all their life.
    struct Pose {
        double scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    };
    inline static const std::string noText_;
    inline static const std::shared_ptr<DisplayObject> noMask_;
    inline static const std::shared_ptr<void> noHostData_;
    // The cosine and sine of a rotation that is not 0.
    void turn(double& cs, double& sn) const;
    Pose& pose() {
        if (!pose_) pose_ = std::make_unique<Pose>();
        return *pose_;
    }
    // What few objects have (most are drawn parts of a room) lives in the property bag's record,
    // made on its first use: one pointer for all of it.
    using Extras = PropertyBag::Record;
    Extras& extras();
    const Extras* extrasIfMade() const { return props_.record_.get(); }
    const Listeners* listeners() const;
    Listeners* listeners();
    inline static std::uint64_t activityEpoch_ = 0;
    inline static std::uint64_t lookEpoch_ = 0;
    inline static bool lookRead_ = true;
    // Objects with a mask: a mask cuts by its box, drawn or not.
    inline static int maskedObjects_ = 0;

    Container* parent_ = nullptr;
    double x_ = 0, y_ = 0;
    std::unique_ptr<Pose> pose_;  // null: scale 1, turn 0, alpha 1
    PropertyBag props_;
    // Held apart and shared: the many objects made of one library part carry its texts.
    std::shared_ptr<const std::string> name_;    // null: ""
    std::shared_ptr<const std::string> symbol_;  // null: ""
    // Last, so a subclass's own small fields fill the rest of the word.
    DisplayKind kind_;
    bool visible_ : 1 = true;
    bool mouseEnabled_ : 1 = true;
    bool isStage_ : 1 = false;

    template <class T>
    void changeTo(T& field, T value) {
        if (field == value) return;
        field = value;
        touchLookAt();
    }
    // A change to whether the object shows: hiding it changes the picture as much as showing it.
    template <class T>
    void showTo(T& field, T value) {
        if (field == value) return;
        field = value;
        touchLookAt(false);
    }
};

// The rare parts of a display object, with its dynamic properties.
struct PropertyBag::Record {
    Entries entries;
    std::shared_ptr<DisplayObject> mask;
    std::vector<GlowFilter> filters;
    std::shared_ptr<void> hostData;
    DisplayObject::Listeners listeners;
    ListenerId nextListenerId = 1;
};

inline const std::shared_ptr<DisplayObject>& DisplayObject::mask() const {
    return extrasIfMade() ? extrasIfMade()->mask : noMask_;
}

inline const std::shared_ptr<void>& DisplayObject::hostData() const {
    return extrasIfMade() ? extrasIfMade()->hostData : noHostData_;
}

using DisplayPtr = std::shared_ptr<DisplayObject>;

}  // namespace platform
