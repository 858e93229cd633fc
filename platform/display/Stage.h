#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Clip.h"

namespace platform {

class TimerQueue;
class TextField;

// The stage: 800 x 500, unnamed, holding the root clip (instance name "root").
//
// One tick runs, in this order: due timers, queued pointer and keyboard input, playheads of playing
// clips (parents before children), frame-start listeners, queued frame actions, frame-end listeners.
// Frame listeners run in tree order (pre-order, children by index), so the root's run before those of
// its children, and mcMain's before mcMain2's when mcMain is the lower child. Frame actions queued
// by any handler run right after that handler returns.
class Stage : public Container {
public:
    static constexpr double Width = 800;
    static constexpr double Height = 500;

    Stage();
    explicit Stage(std::nullptr_t) : Stage() {}
    // Kept for callers holding a timer queue: the pump is built where the queue's type is complete,
    // so this library needs no link to the services.
    template <class Queue>
        requires requires(Queue* q) { q->fireDue(); }
    explicit Stage(Queue* timers) : Stage() {
        if (timers) setTimerPump([timers] { timers->fireDue(); });
    }
    ~Stage() override;

    // Called first in every tick to fire due timers (may be empty).
    void setTimerPump(std::function<void()> pump) { timerPump_ = std::move(pump); }

    // Replaces the root clip (the old one is removed). The root always has an instance name.
    void setRoot(ClipPtr root);
    const ClipPtr& rootClip() const { return root_; }

    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);  // clamped to [0.01, 1000]
    std::uint64_t frameCount() const { return frameCount_; }
    // The game waits for a frame only so that the picture it set is shown (a loading screen, the
    // notice before a save): a paced host may run the next tick as soon as this one is drawn.
    void requestPromptFrame() { promptFrame_ = true; }
    bool takePromptFrame() {
        bool prompt = promptFrame_;
        promptFrame_ = false;
        return prompt;
    }

    void tick();

    // Input is queued, then dispatched by tick() or at once by dispatchInput().
    void postPointerDown(double x, double y);
    void postPointerUp(double x, double y);
    void postPointerMove(double x, double y);
    void postKeyDown(int keyCode);
    void postKeyUp(int keyCode);
    void postTextInput(const std::string& utf8);
    void dispatchInput();
    bool hasQueuedInput() const { return !input_.empty(); }

    // The live pointer position in stage coordinates.
    double mouseX() const { return mouseX_; }
    double mouseY() const { return mouseY_; }

    // The object a press at this stage point goes to: the deepest visible, mouse-enabled object whose
    // shape is hit (shapes and text fields give their parent clip unless they are input fields);
    // the root clip when nothing is hit.
    DisplayObject* targetAt(double x, double y) const;

    // Keyboard focus (an input text field) or none.
    TextField* focus() const;
    void setFocus(TextField* field);

    // Runs a handler and then the frame actions it queued.
    void runHandler(const std::function<void()>& fn);
    void flushFrameActions();

private:
    struct InputEvent {
        enum class Kind { Down, Up, Move, KeyDown, KeyUp, Text } kind;
        double x = 0, y = 0;
        int key = 0;
        std::string text;
    };
    void dispatchOne(const InputEvent& e);
    void bubble(Event& e, DisplayObject* from);

    void collectPlaying(DisplayObject& obj, std::vector<ClipPtr>& out);
    void collectListening(DisplayObject& obj, EventType type, std::vector<DisplayPtr>& out);
    void stepTimers();
    void stepInput();
    void stepPlayheads();
    void stepFrameEvents(EventType type);

    // What the last walk of one kind gathered (by Activity), kept until the activity epoch moves.
    // Weak, so a cached list keeps nothing alive; the scratch lists hold a tick's strong references.
    struct Gathered {
        std::uint64_t epoch = 0;
        bool valid = false;
        std::vector<std::weak_ptr<DisplayObject>> objects;
    };
    template <class Ptr, class Collect>
    void gather(Activity what, std::vector<Ptr>& out, Collect collect);
    Gathered gathered_[3];
    std::vector<ClipPtr> playingScratch_;
    std::vector<DisplayPtr> listeningScratch_[2];

    std::function<void()> timerPump_;
    ClipPtr root_;
    double frameRate_ = 25;
    std::uint64_t frameCount_ = 0;
    bool promptFrame_ = false;
    std::deque<InputEvent> input_;
    double mouseX_ = 0, mouseY_ = 0;
    std::weak_ptr<DisplayObject> pressTarget_;
    std::weak_ptr<DisplayObject> focus_;
};

}  // namespace platform
