#include "platform/display/Stage.h"

#include <algorithm>

#include "platform/display/TextField.h"

namespace platform {

namespace {

// Result of looking for a press target under a point: whether anything drawn was hit, and the
// interactive object that claims it (null: let an ancestor claim it).
struct PressHit {
    bool hit = false;
    DisplayObject* target = nullptr;
};

PressHit findPressTarget(const DisplayObject& obj, Point p, const HitFrame& above) {
    if (!obj.visible()) return {};
    if (const TextField* t = obj.asText()) {
        if (!t->hitTestLocalShape(t->globalToLocal(p))) return {};
        bool claims = t->isInput() && t->mouseEnabled();
        return {true, claims ? const_cast<TextField*>(t) : nullptr};
    }
    const HitFrame frame = above.then(obj);
    const Container* c = obj.asContainer();
    if (!c) {
        if (frame.missesDrawing(obj, p)) return {};
        return {obj.hitTestLocalShape(obj.globalToLocal(p)), nullptr};
    }
    if (const auto& m = c->mask(); m && !m->hitTestPoint(p.x, p.y, true)) return {};
    DisplayObject* self = c->mouseEnabled() && c->kind() != DisplayKind::Stage ? const_cast<Container*>(c) : nullptr;
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        PressHit r = findPressTarget(**it, p, frame);
        if (!r.hit) continue;
        if (c->mouseChildren() && r.target) return r;
        return {true, self};
    }
    // A container that draws nothing itself is never hit but through its children.
    if (!c->graphics().isEmpty() && !frame.misses(c->graphics(), p) && c->hitTestLocalShape(c->globalToLocal(p)))
        return {true, self};
    return {};
}

}  // namespace

Stage::Stage() : Container(DisplayKind::Stage) {
    markAsStage();
    auto root = std::make_shared<Clip>(1);
    setRoot(root);
}

// Clips made before the stage keep their queued frame-1 actions; what a stage leaves behind goes
// with it, so the next stage (a fresh run, a new test) starts clean.
Stage::~Stage() { FrameActionQueue::current().clear(); }

void Stage::setRoot(ClipPtr root) {
    if (!root) return;
    if (root_) removeChild(root_.get());
    if (root->name().empty()) root->setName("root");
    root_ = root;
    addChildAt(root, 0);
}

void Stage::setFrameRate(double fps) { frameRate_ = std::clamp(fps, 0.01, 1000.0); }

// Timers first so their handlers' changes show this frame; input before the playheads so a click's
// goto takes effect before the clip would have moved on; frame actions between the two listener passes.
void Stage::tick() {
    stepTimers();
    stepInput();
    stepPlayheads();
    stepFrameEvents(EventType::FrameStart);
    flushFrameActions();
    stepFrameEvents(EventType::FrameEnd);
    flushFrameActions();
    ++frameCount_;
}

void Stage::stepTimers() {
    if (timerPump_) timerPump_();
    // Also runs what was queued outside any handler (clips made between ticks), before playheads move.
    flushFrameActions();
}

void Stage::stepInput() { dispatchInput(); }

// Both walks keep tree order (pre-order, children by index) and pass over branches where nothing acts.
void Stage::collectPlaying(DisplayObject& obj, std::vector<ClipPtr>& out) {
    if (!obj.activeInSubtree(Activity::Playing)) return;
    if (Clip* clip = obj.asClip(); clip && clip->isPlaying())
        out.push_back(std::static_pointer_cast<Clip>(clip->shared_from_this()));
    if (Container* c = obj.asContainer())
        for (const auto& child : c->children())
            if (child->isContainer()) collectPlaying(*child, out);
}

// The walks run only when the tree's activity moved since the last one; otherwise the gathered
// objects are taken again, in the same order.
template <class Ptr, class Collect>
void Stage::gather(Activity what, std::vector<Ptr>& out, Collect collect) {
    Gathered& g = gathered_[static_cast<int>(what)];
    const std::uint64_t epoch = activityEpoch();
    if (g.valid && g.epoch == epoch) {
        for (const auto& weak : g.objects)
            if (auto p = weak.lock()) out.push_back(std::static_pointer_cast<typename Ptr::element_type>(std::move(p)));
        return;
    }
    collect(out);
    g.objects.assign(out.begin(), out.end());
    g.epoch = epoch;
    g.valid = true;
}

void Stage::stepPlayheads() {
    // Gathered first, parents before children: a child a parent's frame takes off the stage stays put,
    // and one the parent's frame places waits for the next tick.
    std::vector<ClipPtr> playing = std::move(playingScratch_);
    playing.clear();
    gather(Activity::Playing, playing, [this](std::vector<ClipPtr>& out) { collectPlaying(*this, out); });
    for (const auto& clip : playing)
        if (clip->stage() == this) clip->advance();
    playing.clear();
    playingScratch_ = std::move(playing);
}

void Stage::collectListening(DisplayObject& obj, EventType type, std::vector<DisplayPtr>& out) {
    if (!obj.activeInSubtree(type == EventType::FrameStart ? Activity::FrameStart : Activity::FrameEnd)) return;
    if (obj.hasEventListener(type)) {
        if (auto p = obj.weak_from_this().lock()) out.push_back(std::move(p));
    }
    if (Container* c = obj.asContainer())
        for (const auto& child : c->children()) collectListening(*child, type, out);
}

void Stage::stepFrameEvents(EventType type) {
    const bool start = type == EventType::FrameStart;
    std::vector<DisplayPtr>& scratch = listeningScratch_[start ? 0 : 1];
    std::vector<DisplayPtr> listening = std::move(scratch);
    listening.clear();
    if (hasEventListener(type)) {
        Event e;
        e.type = type;
        e.target = this;
        dispatchToSelf(e);
    }
    gather(start ? Activity::FrameStart : Activity::FrameEnd, listening,
           [&](std::vector<DisplayPtr>& out) { collectListening(*this, type, out); });
    for (const auto& obj : listening) {
        if (obj.get() == this || obj->stage() != this) continue;
        Event e;
        e.type = type;
        e.target = obj.get();
        e.stageX = mouseX_;
        e.stageY = mouseY_;
        obj->dispatchToSelf(e);
    }
    listening.clear();
    scratch = std::move(listening);
}

// The pointer position is live: it moves when input arrives, and again as each queued event is handled.
void Stage::postPointerDown(double x, double y) {
    mouseX_ = x, mouseY_ = y;
    input_.push_back({InputEvent::Kind::Down, x, y, 0, {}});
}
void Stage::postPointerUp(double x, double y) {
    mouseX_ = x, mouseY_ = y;
    input_.push_back({InputEvent::Kind::Up, x, y, 0, {}});
}
void Stage::postPointerMove(double x, double y) {
    mouseX_ = x, mouseY_ = y;
    input_.push_back({InputEvent::Kind::Move, x, y, 0, {}});
}
void Stage::postKeyDown(int keyCode) { input_.push_back({InputEvent::Kind::KeyDown, 0, 0, keyCode, {}}); }
void Stage::postKeyUp(int keyCode) { input_.push_back({InputEvent::Kind::KeyUp, 0, 0, keyCode, {}}); }
void Stage::postTextInput(const std::string& utf8) { input_.push_back({InputEvent::Kind::Text, 0, 0, 0, utf8}); }

void Stage::dispatchInput() {
    while (!input_.empty()) {
        InputEvent e = std::move(input_.front());
        input_.pop_front();
        runHandler([&] { dispatchOne(e); });
    }
}

DisplayObject* Stage::targetAt(double x, double y) const {
    const HitFrame top = HitFrame::of(*this);
    const auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        PressHit r = findPressTarget(**it, {x, y}, top);
        if (!r.hit) continue;
        if (r.target) return r.target;
        break;
    }
    return root_.get();
}

TextField* Stage::focus() const {
    auto f = focus_.lock();
    if (!f || f->stage() != this) return nullptr;
    return f->asText();
}

void Stage::setFocus(TextField* field) {
    if (field) focus_ = field->weak_from_this();
    else focus_.reset();
}

void Stage::dispatchOne(const InputEvent& in) {
    using Kind = InputEvent::Kind;
    if (in.kind == Kind::Down || in.kind == Kind::Up || in.kind == Kind::Move) {
        mouseX_ = in.x;
        mouseY_ = in.y;
    }
    auto makeEvent = [&](EventType type, DisplayObject* target) {
        Event e;
        e.type = type;
        e.target = target;
        e.stageX = mouseX_;
        e.stageY = mouseY_;
        e.keyCode = in.key;
        return e;
    };
    switch (in.kind) {
        case Kind::Move: break;
        case Kind::Down: {
            DisplayObject* target = targetAt(in.x, in.y);
            TextField* field = target ? target->asText() : nullptr;
            setFocus(field && field->isInput() ? field : nullptr);
            pressTarget_ = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>();
            Event e = makeEvent(EventType::Press, target);
            bubble(e, target);
            break;
        }
        case Kind::Up: {
            DisplayObject* target = targetAt(in.x, in.y);
            auto pressed = pressTarget_.lock();
            pressTarget_.reset();
            Event e = makeEvent(EventType::Release, target);
            bubble(e, target);
            if (pressed && pressed.get() == target && target->stage() == this) {
                Event c = makeEvent(EventType::Click, target);
                bubble(c, target);
            }
            break;
        }
        case Kind::KeyDown: {
            TextField* f = focus();
            if (f && f->isInput()) {
                if (in.key == Keys::Backspace) f->typeBackspace();
                else if (in.key == Keys::Enter && f->multiline()) f->typeText("\n");
            }
            DisplayObject* target = f ? static_cast<DisplayObject*>(f) : this;
            Event e = makeEvent(EventType::KeyDown, target);
            bubble(e, target);
            break;
        }
        case Kind::KeyUp: {
            TextField* f = focus();
            DisplayObject* target = f ? static_cast<DisplayObject*>(f) : this;
            Event e = makeEvent(EventType::KeyUp, target);
            bubble(e, target);
            break;
        }
        case Kind::Text:
            if (TextField* f = focus(); f && f->isInput()) f->typeText(in.text);
            break;
    }
}

void Stage::bubble(Event& e, DisplayObject* from) {
    // The chain is fixed before any listener runs, so one that moves objects cannot reroute the event.
    std::vector<DisplayObject*> chain;
    std::vector<DisplayPtr> keep;
    for (DisplayObject* o = from; o; o = o->parent()) {
        chain.push_back(o);
        if (auto p = o->weak_from_this().lock()) keep.push_back(std::move(p));
    }
    for (DisplayObject* o : chain) {
        if (!o->hasEventListener(e.type)) continue;
        o->dispatchToSelf(e);
        if (e.propagationStopped) break;
    }
}

void Stage::runHandler(const std::function<void()>& fn) {
    fn();
    flushFrameActions();
}

void Stage::flushFrameActions() { FrameActionQueue::current().flush(); }

}  // namespace platform
