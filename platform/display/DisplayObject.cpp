/*
 * Implements what all display objects share: place and size, names, hit tests, listeners, and the
 * bookkeeping that lets a stage skip idle branches and a host skip needless painting. Setters
 * report through touchLookAt, which moves the static look epoch if the change can show. Frame
 * listeners report through countActivity, which keeps subtree counts right along the whole parent
 * chain. Geometry is worked out on demand by walking up that chain, with no cached matrices.
 * Masks, filters, host data and listeners share one record that is made when first needed, so read
 * paths must cope with its absence.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/Clip.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace platform {

DisplayObject::DisplayObject(DisplayKind kind) : kind_(kind) {}

DisplayObject::~DisplayObject() {
    // Gives back this object's share of the static count. Left too high, it would make changes
    // under hidden objects move the look epoch from then on.
    if (mask()) --maskedObjects_;
}

void DisplayObject::touchLookUnlessSkipped(bool self) const {
    if (maskedObjects_ == 0) {
        // Climbs until something hides the object. With no glow further up the change cannot show
        // and the epoch stays put; with one, the hidden box still matters. With self false the
        // climb starts at the parent, because the object's own visibility or alpha has just
        // changed and hiding it must count too.
        for (const DisplayObject* o = self ? this : parent_; o; o = o->parent_) {
            if (o->visible_ && o->alpha() != 0) continue;
            bool glowAbove = false;
            // The pointer is const, so this picks the const filters(), which neither makes a
            // record nor moves the epoch.
            for (const DisplayObject* up = o->parent_; up && !glowAbove; up = up->parent_)
                glowAbove = !up->filters().empty();
            if (!glowAbove) return;
            break;
        }
    }
    touchLook();
}

void DisplayObject::setSymbol(std::string symbol) {
    if (symbol.empty())
        symbol_.reset();
    else
        symbol_ = std::make_shared<const std::string>(std::move(symbol));
}

DisplayObject::Extras& DisplayObject::extras() {
    // Made at most once and never replaced in this code, so references into the record stay good
    // while the object lives.
    if (!props_.record_) props_.record_ = std::make_unique<Extras>();
    return *props_.record_;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    const bool had = this->mask() != nullptr;
    // Clearing a mask on an object without a record must not make one just to store null.
    if (mask || extrasIfMade()) extras().mask = std::move(mask);
    // Adds the change in having a mask: +1 when one is first set, -1 when it is cleared, 0 when
    // one mask replaces another.
    maskedObjects_ += (this->mask() != nullptr) - had;
    touchLook();
}

// Handed out for changing, so the picture may change.
std::vector<GlowFilter>& DisplayObject::filters() {
    touchLook();
    return extras().filters;
}

const std::vector<GlowFilter>& DisplayObject::filters() const {
    // One shared empty list stands in for objects without a record, so reading filters allocates
    // nothing.
    static const std::vector<GlowFilter> none;
    return extrasIfMade() ? extrasIfMade()->filters : none;
}

void DisplayObject::setHostData(std::shared_ptr<void> data) {
    if (data || extrasIfMade()) extras().hostData = std::move(data);
}

const char* DisplayObject::kindLetter() const {
    switch (kind_) {
        case DisplayKind::Clip: return "M";
        case DisplayKind::Button: return "B";
        case DisplayKind::Container: return "Z";
        default: return "";
    }
}

bool DisplayObject::isContainer() const {
    return kind_ == DisplayKind::Container || kind_ == DisplayKind::Clip || kind_ == DisplayKind::Button ||
           kind_ == DisplayKind::Stage;
}

Container* DisplayObject::asContainer() { return isContainer() ? static_cast<Container*>(this) : nullptr; }
const Container* DisplayObject::asContainer() const {
    return isContainer() ? static_cast<const Container*>(this) : nullptr;
}
Clip* DisplayObject::asClip() {
    return kind_ == DisplayKind::Clip || kind_ == DisplayKind::Button ? static_cast<Clip*>(this) : nullptr;
}
const Clip* DisplayObject::asClip() const {
    return kind_ == DisplayKind::Clip || kind_ == DisplayKind::Button ? static_cast<const Clip*>(this) : nullptr;
}
TextField* DisplayObject::asText() { return kind_ == DisplayKind::Text ? static_cast<TextField*>(this) : nullptr; }
const TextField* DisplayObject::asText() const {
    return kind_ == DisplayKind::Text ? static_cast<const TextField*>(this) : nullptr;
}

void DisplayObject::setName(std::string name) {
    // Compared before the text is wrapped, so setting the same name again allocates nothing and
    // keeps the parent's index.
    if (name == this->name()) return;
    setName(name.empty() ? nullptr : std::make_shared<const std::string>(std::move(name)));
}

void DisplayObject::setName(std::shared_ptr<const std::string> name) {
    // An empty name is held as null, so name() has a single form of "no name" to fall back from.
    if (name && name->empty()) name.reset();
    if ((name ? *name : noText_) == this->name()) {
        if (name) name_ = std::move(name);  // the same text, now shared
        return;
    }
    name_ = std::move(name);
    // The parent's index holds copies of the names, so it has to be dropped when one changes.
    if (parent_) parent_->forgetChildNames();
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    // Only a stage marks itself so; a clip made with the stage kind stays off this path.
    return top->isStage_ ? const_cast<Stage*>(static_cast<const Stage*>(top)) : nullptr;
}

// A container counts itself in its own entry, then each ancestor adds the same delta. A leaf has
// no entry, so just its ancestors change. Callers pass the change in the number of acting objects,
// which may exceed 1 when a whole subtree is carried.
void DisplayObject::countActivity(Activity what, int delta) {
    touchActivity();
    const int k = static_cast<int>(what);
    if (Container* c = asContainer()) c->active_[k] += delta;
    for (Container* o = parent_; o; o = o->parent_) o->active_[k] += delta;
}

namespace {

// The frame events whose listeners the stage tick visits.
bool IsFrameEvent(EventType type) { return type == EventType::FrameStart || type == EventType::FrameEnd; }

DisplayObject::Activity FrameActivity(EventType type) {
    return type == EventType::FrameStart ? DisplayObject::Activity::FrameStart : DisplayObject::Activity::FrameEnd;
}

}  // namespace

int DisplayObject::activeInSubtree(Activity what) const {
    // Containers answer from the kept count, without walking their children. A leaf never plays,
    // so for Playing it gives 0.
    if (const Container* c = asContainer()) return c->active_[static_cast<int>(what)];
    // A leaf counts 1 while it has listeners of the frame event, as addEventListener counts it.
    return what != Activity::Playing &&
           hasEventListener(what == Activity::FrameStart ? EventType::FrameStart : EventType::FrameEnd);
}

Clip* DisplayObject::root() const {
    Stage* s = stage();
    // The raw pointer carries no ownership; the stage is what holds the clip.
    return s ? s->rootClip().get() : nullptr;
}

void DisplayObject::setRotation(double degrees) {
    // fmod keeps the sign of its input, leaving a value between -360 and 360, so one step either
    // way is enough: 270 becomes -90, -270 becomes 90, and -180 becomes 180.
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    // An object without a pose already has rotation 0, so setting 0 must not allocate one.
    if (pose_ || r != 0) changeTo(pose().rotation, r);
}

Rect DisplayObject::boxInParent() const { return transform().mapRect(localBounds()); }
double DisplayObject::width() const { return boxInParent().width; }
double DisplayObject::height() const { return boxInParent().height; }

void DisplayObject::setWidth(double w) {
    Rect lb = localBounds();
    // Without a content width there is nothing to divide by, so the scale stays as it is.
    if (lb.isEmpty() || lb.width == 0) return;
    if (rotation() == 0) {
        // Worked out from the unscaled bounds, so it also recovers from a scale of 0. With content
        // 50 wide and scaleX -1, a width of 100 gives scaleX -2.
        setScaleX((scaleX() < 0 ? -1.0 : 1.0) * w / lb.width);
        return;
    }
    double current = width();
    // In a turned box both scales add to the width, so the present scaleX is multiplied by the
    // ratio instead: a box of 80 asked to be 40 halves it. A box of width 0 offers no ratio and is
    // left alone.
    if (current != 0) setScaleX(scaleX() * (w / current));
}

void DisplayObject::setHeight(double h) {
    Rect lb = localBounds();
    if (lb.isEmpty() || lb.height == 0) return;
    if (rotation() == 0) {
        setScaleY((scaleY() < 0 ? -1.0 : 1.0) * h / lb.height);
        return;
    }
    double current = height();
    if (current != 0) setScaleY(scaleY() * (h / current));
}

// Needs a pose, which transform() has checked. Since setRotation keeps angles in (-180, 180], 270
// arrives as -90 and these three cases cover the exact quarter turns.
void DisplayObject::turn(double& cs, double& sn) const {
    const double rotation = pose_->rotation;
    if (rotation == 90) cs = 0, sn = 1;
    else if (rotation == -90) cs = 0, sn = -1;
    else if (rotation == 180) cs = -1, sn = 0;
    else {
        double rad = rotation * std::numbers::pi / 180.0;
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
}

Matrix DisplayObject::concatenatedTransform() const {
    Matrix m = transform();
    // Each parent goes on the left, so a point passes through the object's own transform first and
    // the topmost one last.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->transform() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point local) const { return concatenatedTransform().apply(local); }
Point DisplayObject::globalToLocal(Point global) const { return concatenatedTransform().inverted().apply(global); }

Rect DisplayObject::localBounds() const { return Rect{}; }

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix m = concatenatedTransform();
    // The point goes up to the stage and then down into the target: the inverse on the left undoes
    // the target's whole chain. Bounds in the parent's space thus come out as in boxInParent, up
    // to rounding.
    if (targetSpace) m = targetSpace->concatenatedTransform().inverted() * m;
    return m.mapRect(localBounds());
}

namespace {
bool shapeHitDeep(const DisplayObject& obj, Point stagePoint) {
    const Container* c = obj.asContainer();
    // A container that draws nothing itself is never hit but through its children.
    if ((!c || !c->graphics().isEmpty()) && obj.hitTestLocalShape(obj.globalToLocal(stagePoint))) return true;
    if (c) {
        // Visibility is asked of children, not of obj, so the object the test starts from counts
        // even when hidden, while a hidden child shuts out its whole branch.
        for (const auto& child : c->children())
            if (child->visible() && shapeHitDeep(*child, stagePoint)) return true;
    }
    return false;
}
}  // namespace

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    // The box test takes the upright box around the object in stage space, so a turned object can
    // be hit at corners where it draws nothing.
    if (!shapeFlag) return getBounds(nullptr).contains({stageX, stageY});
    return shapeHitDeep(*this, {stageX, stageY});
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

namespace {

template <class List>
auto FindType(List& listeners, EventType type) {
    return std::find_if(listeners.begin(), listeners.end(), [type](const auto& e) { return e.first == type; });
}

}  // namespace

const DisplayObject::Listeners* DisplayObject::listeners() const {
    return extrasIfMade() ? &extrasIfMade()->listeners : nullptr;
}

DisplayObject::Listeners* DisplayObject::listeners() {
    return props_.record_ ? &props_.record_->listeners : nullptr;
}

ListenerId DisplayObject::addEventListener(EventType type, Listener listener) {
    Extras& x = extras();
    // Ids count up from 1 within each object, across its event types, so an id means something
    // only together with its object.
    ListenerId id = x.nextListenerId++;
    auto it = FindType(x.listeners, type);
    if (it == x.listeners.end()) it = x.listeners.insert(it, {type, {}});
    auto& list = it->second;
    // Asked before the push, so the object is counted once per frame event however many listeners
    // it has: three FrameStart listeners add 1 in all. The removal methods take that 1 off when
    // the last one goes.
    if (list.empty() && IsFrameEvent(type)) countActivity(FrameActivity(type), 1);
    list.push_back({id, std::make_shared<Listener>(std::move(listener))});
    return id;
}

void DisplayObject::removeEventListener(EventType type, ListenerId id) {
    Listeners* listeners = this->listeners();
    if (!listeners) return;
    auto it = FindType(*listeners, type);
    if (it == listeners->end()) return;
    const bool had = !it->second.empty();
    std::erase_if(it->second, [id](const ListenerEntry& e) { return e.id == id; });
    if (!it->second.empty()) return;
    // An emptied list is erased with its type. The count drops after that, when hasEventListener
    // already says no.
    listeners->erase(it);
    if (had && IsFrameEvent(type)) countActivity(FrameActivity(type), -1);
}

void DisplayObject::removeEventListeners(EventType type) {
    Listeners* listeners = this->listeners();
    if (!listeners) return;
    auto it = FindType(*listeners, type);
    if (it == listeners->end()) return;
    const bool had = !it->second.empty();
    listeners->erase(it);
    if (had && IsFrameEvent(type)) countActivity(FrameActivity(type), -1);
}

bool DisplayObject::hasEventListener(EventType type) const {
    const Listeners* listeners = this->listeners();
    if (!listeners) return false;
    auto it = FindType(*listeners, type);
    return it != listeners->end() && !it->second.empty();
}

void DisplayObject::dispatchToSelf(Event& event) {
    Listeners* found = listeners();
    if (!found) return;
    Listeners& listeners = *found;  // the extras, once made, live as long as the object
    auto it = FindType(listeners, event.type);
    if (it == listeners.end() || it->second.empty()) return;
    if (it->second.size() == 1) {
        // The common lone listener needs no snapshot list: it is still there for its one turn.
        const ListenerEntry only = it->second.front();
        // Holds the object in case a listener drops its last owner. lock() gives null, without
        // throwing, for an object no shared_ptr owns.
        auto keepAlive = weak_from_this().lock();
        event.currentTarget = this;
        (*only.fn)(event);
        return;
    }
    // A snapshot, so listeners may add or remove listeners (their own too) while this runs; one
    // removed before its turn is skipped.
    std::vector<ListenerEntry> snapshot = it->second;
    auto keepAlive = weak_from_this().lock();
    event.currentTarget = this;
    for (const auto& entry : snapshot) {
        // Searched anew each turn, because a listener may have added or erased entries and left
        // older iterators invalid. Ids are compared, so a listener added during the run is not in
        // the snapshot and waits for the next dispatch.
        auto cur = FindType(listeners, event.type);
        if (cur == listeners.end()) break;
        bool still = false;
        for (const auto& e : cur->second)
            if (e.id == entry.id) still = true;
        if (!still) continue;
        // Set again each turn, as a listener may have passed the same event on to another object.
        event.currentTarget = this;
        (*entry.fn)(event);
    }
}

bool DisplayObject::hitTestLocalShape(Point) const { return false; }

std::string DisplayObject::path() const {
    std::vector<const DisplayObject*> chain;
    // Gathered from the object upwards and read back in reverse. The stage itself is left out, so
    // its own path is empty.
    for (const DisplayObject* o = this; o && o->kind_ != DisplayKind::Stage; o = o->parent_) chain.push_back(o);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '.';
        // An unnamed object still takes a place, so the depth can be read from the path: "a.?.b"
        // has an unnamed parent for b.
        out += (*it)->name().empty() ? std::string("?") : (*it)->name();
    }
    return out;
}

}  // namespace platform
