#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Container.h"

namespace platform {

struct FrameLabel {
    std::string name;
    int frame = 1;  // counted through the whole timeline
};

// A named stretch of a clip's timeline. Frames count through the whole timeline.
struct TimelineScene {
    std::string name;
    int firstFrame = 1;
    int numFrames = 1;
};

// Which of a clip's timeline children start and end on each frame: (frame, child's place among the
// timeline children), sorted. Clips with fewer timeline children walk them all instead.
struct TimelineEdgeIndex {
    static constexpr std::size_t IndexedFrom = 8;

    std::vector<std::pair<int, std::uint32_t>> byFirst, byLast;

    // Adds the next timeline child's range; sort once all are in.
    void add(int firstFrame, int lastFrame);
    void sort();
};

using FrameScript = std::function<void()>;

// Frame actions waiting to run. Entering a frame (by goto, by playing, or by being made) queues
// that frame's script; the stage runs the queue after the handler that caused it returns, never
// inside the goto. An entry whose clip has since left that frame is dropped.
class FrameActionQueue {
public:
    // The queue clips of this thread use. A stage clears it when it goes away.
    static FrameActionQueue& current();

    void push(const std::shared_ptr<Clip>& clip, int frame, std::uint64_t enterSerial);
    // Runs queued actions, including ones queued while running, until none is left.
    void flush();
    void clear();
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Clip> clip;
        int frame;
        std::uint64_t enterSerial;
    };
    std::vector<Entry> entries_;
    bool flushing_ = false;
};

// A timeline clip (or a button, which is a clip of kind Button).
class Clip : public Container {
public:
    explicit Clip(int totalFrames = 1, DisplayKind kind = DisplayKind::Clip);
    ~Clip() override;

    int totalFrames() const { return totalFrames_; }
    void setTotalFrames(int n);  // at least 1; the playhead is kept within range
    int currentFrame() const { return currentFrame_; }
    bool isPlaying() const { return playing_; }

    // Labels: one per name; adding a name twice fails.
    bool addLabel(const std::string& name, int frame);
    // Puts a label into a list kept as a clip keeps its own: in frame order, a label joining the
    // others of its frame last; false (and no change) when the name is empty or taken or the frame
    // is below 1.
    static bool insertLabel(std::vector<FrameLabel>& labels, const std::string& name, int frame);
    // Takes a list kept that way, shared with every other clip made of one library symbol.
    void shareLabels(std::shared_ptr<const std::vector<FrameLabel>> labels);
    const std::vector<FrameLabel>& labels() const;
    // Frame of a label, searched in the given scene only when one is named; 0 when missing.
    int frameOfLabel(const std::string& label, const std::string& scene = "") const;
    // The label on the current frame, or the last one before it ("" when none).
    std::string currentLabel() const;
    // The label exactly on the current frame, or "".
    std::string currentFrameLabel() const;

    // Timeline scenes (root timeline). Without any, the whole timeline is one unnamed scene.
    void setScenes(std::vector<TimelineScene> scenes);
    const std::vector<TimelineScene>& scenes() const;
    // The scene holding the current frame; null without scenes.
    const TimelineScene* currentScene() const;

    // Gotos. A frame number is counted within the named scene, or through the whole timeline when
    // no scene is named. A missing label, scene or frame changes nothing and returns false.
    // A goto to the current frame queues no frame action but still sets playing or stopped.
    bool gotoAndStop(int frame, const std::string& scene = "");
    bool gotoAndStop(const std::string& label, const std::string& scene = "");
    bool gotoAndPlay(int frame, const std::string& scene = "");
    bool gotoAndPlay(const std::string& label, const std::string& scene = "");
    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }
    void nextFrame();  // stops, like a goto to the next frame (no wrap)
    void prevFrame();

    // The frame's script (one per frame; a later call replaces it; an empty one clears it). Adding a
    // script to the current frame before that frame's actions ran queues it.
    void addFrameScript(int frame, FrameScript script);
    bool hasFrameScript(int frame) const;
    // Queues the current frame's script again, as entering that frame does: a copy kept in place
    // of a fresh one then runs what a fresh one would.
    void queueFrameScriptAgain();
    // Called by the frame action queue.
    void runFrameScript(int frame, std::uint64_t enterSerial);

    // A child that the timeline shows only on frames first..last: it is on the display list while the
    // playhead is in range and off it otherwise, keeping its state and its place among timeline children.
    void addTimelineChild(DisplayPtr child, int firstFrame, int lastFrame);
    // A timeline child's place whose child the maker makes the first time the playhead enters its
    // range (given the child's place among timeline children); one it cannot make stays empty.
    void addTimelineChildWhenShown(int firstFrame, int lastFrame);
    using TimelineChildMaker = std::function<DisplayPtr(std::size_t)>;
    void setTimelineChildMaker(TimelineChildMaker make);
    // Room for that many more, so a clip made at once keeps no spare.
    void reserveTimelineChildren(std::size_t count) { timelineChildren_.reserve(timelineChildren_.size() + count); }
    // An index made of the ranges the clip's timeline children have, in their order (a library
    // symbol's, shared by every clip made of it); one of another count is passed over.
    void shareTimelineEdges(std::shared_ptr<const TimelineEdgeIndex> index);

    // Called by the stage once a tick: a playing clip moves one frame, wrapping from the last to 1.
    void advance();

    // Sound volume of sounds started for this clip (0..1).
    double soundVolume() const { return more_ ? more_->soundVolume : 1; }
    void setSoundVolume(double v) {
        if (more_ || v != 1) more().soundVolume = v;
    }

protected:
    void onAddedToStage() override;

private:
    bool gotoFrame(int frame, bool play);
    void setPlaying(bool playing);
    // Keeps the Playing count in step: a clip whose playhead can move is one.
    void updateActivity();
    void enterFrame(int frame);
    // Queues the current frame's script to run once for this entry of the frame.
    void queueCurrentScript();
    void updateTimelineChildren();
    void indexTimelineEdges();
    // The plain walk over timeline children from `from` on: each one that must come or go is placed.
    // True when only those placings changed the children (no listener moved anything meanwhile).
    bool scanTimelineChildren(std::size_t from);
    // Places timeline child i when it is not where its range puts it. False when something besides
    // that placing changed the children (whose revision the caller expects) or the playhead meanwhile.
    bool settleTimelineChild(std::size_t i, std::uint32_t& expected, std::uint64_t serial);
    void placeTimelineChild(std::size_t index);
    int resolveFrame(int frame, const std::string& scene) const;

    struct TimelineChild {
        DisplayPtr child;  // null: not made yet
        bool shownHere(const Clip* clip) const { return child && child->parent() == clip; }
        int first;
        int last;
    };
    // For clips with many timeline children: the frame and children revision at which every
    // timeline child was last known to be where its range puts it. While the children stand
    // still, entering a frame places only the ones whose range starts or ends between the two
    // frames, in the order the plain walk would. Made on the first frame entered; dropped when a
    // timeline child comes.
    struct TimelineEdges {
        bool synced = false;
        int frame = 0;
        std::uint32_t revision = 0;
    };
    // A frame's script, kept in frame order.
    struct FrameScriptEntry {
        int frame;
        FrameScript script;
    };
    // What few clips have (most are still drawings of a room), made on its first use.
    struct More {
        std::shared_ptr<const std::vector<FrameLabel>> labels;  // null: none
        std::vector<TimelineScene> scenes;
        std::vector<FrameScriptEntry> scripts;
        std::unique_ptr<TimelineChildMaker> makeTimelineChild;  // null: every child came made
        std::unique_ptr<TimelineEdges> edges;
        // The library symbol's index, or one made of the clip's own children on its first frame
        // change: which timeline children start and end on each frame.
        std::shared_ptr<const TimelineEdgeIndex> edgeIndex;
        double soundVolume = 1;
    };
    More& more();
    // The script of a frame, or null.
    const FrameScript* scriptOf(int frame) const;
    void dropEdges();

    // First, so they fill the word the base class leaves open.
    int totalFrames_;
    int currentFrame_ = 1;
    bool playing_ = true;
    bool movesPlayhead_ = false;  // counted as Playing
    std::uint64_t enterSerial_ = 1;
    std::uint64_t scriptRunSerial_ = 0;  // enter serial whose script already ran (or was queued)
    std::vector<TimelineChild> timelineChildren_;
    std::unique_ptr<More> more_;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace platform
