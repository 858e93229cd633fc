#include "platform/display/Clip.h"

#include <algorithm>
#include <array>

namespace platform {

FrameActionQueue& FrameActionQueue::current() {
    static thread_local FrameActionQueue queue;
    return queue;
}

void FrameActionQueue::push(const std::shared_ptr<Clip>& clip, int frame, std::uint64_t enterSerial) {
    entries_.push_back({clip, frame, enterSerial});
}

void FrameActionQueue::flush() {
    // A flush from inside a frame action leaves the work to the outer loop, which keeps FIFO order.
    if (flushing_) return;
    flushing_ = true;
    std::size_t i = 0;
    try {
        for (; i < entries_.size(); ++i) {
            Entry e = entries_[i];
            if (auto clip = e.clip.lock()) clip->runFrameScript(e.frame, e.enterSerial);
        }
    } catch (...) {
        entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(i + 1));
        flushing_ = false;
        throw;
    }
    entries_.clear();
    flushing_ = false;
}

void FrameActionQueue::clear() { entries_.clear(); }

Clip::Clip(int totalFrames, DisplayKind kind) : Container(kind), totalFrames_(std::max(1, totalFrames)) {
    updateActivity();
}

Clip::~Clip() = default;

Clip::More& Clip::more() {
    if (!more_) more_ = std::make_unique<More>();
    return *more_;
}

void Clip::setTotalFrames(int n) {
    totalFrames_ = std::max(1, n);
    updateActivity();
    if (currentFrame_ > totalFrames_) enterFrame(totalFrames_);
}

bool Clip::insertLabel(std::vector<FrameLabel>& labels, const std::string& name, int frame) {
    if (name.empty() || frame < 1) return false;
    for (const auto& l : labels)
        if (l.name == name) return false;
    auto at = std::upper_bound(labels.begin(), labels.end(), frame, [](int f, const auto& l) { return f < l.frame; });
    labels.insert(at, {name, frame});
    return true;
}

bool Clip::addLabel(const std::string& name, int frame) {
    // The list may be shared with other clips of the symbol: this clip's own copy takes the label.
    auto own = std::make_shared<std::vector<FrameLabel>>(labels());
    if (!insertLabel(*own, name, frame)) return false;
    more().labels = std::move(own);
    return true;
}

void Clip::shareLabels(std::shared_ptr<const std::vector<FrameLabel>> labels) {
    if (labels || more_) more().labels = std::move(labels);
}

const std::vector<FrameLabel>& Clip::labels() const {
    static const std::vector<FrameLabel> none;
    return more_ && more_->labels ? *more_->labels : none;
}

int Clip::frameOfLabel(const std::string& label, const std::string& scene) const {
    const TimelineScene* sc = nullptr;
    if (!scene.empty()) {
        for (const auto& s : scenes())
            if (s.name == scene) sc = &s;
        if (!sc) return 0;
    }
    for (const auto& l : labels()) {
        if (l.name != label) continue;
        if (sc && (l.frame < sc->firstFrame || l.frame >= sc->firstFrame + sc->numFrames)) return 0;
        return l.frame <= totalFrames_ ? l.frame : 0;
    }
    return 0;
}

std::string Clip::currentLabel() const {
    std::string found;
    for (const auto& l : labels())
        if (l.frame <= currentFrame_) found = l.name;
    return found;
}

std::string Clip::currentFrameLabel() const {
    for (const auto& l : labels())
        if (l.frame == currentFrame_) return l.name;
    return "";
}

void Clip::setScenes(std::vector<TimelineScene> scenes) {
    if (!scenes.empty() || more_) more().scenes = std::move(scenes);
}

const std::vector<TimelineScene>& Clip::scenes() const {
    static const std::vector<TimelineScene> none;
    return more_ ? more_->scenes : none;
}

const TimelineScene* Clip::currentScene() const {
    for (const auto& s : scenes())
        if (currentFrame_ >= s.firstFrame && currentFrame_ < s.firstFrame + s.numFrames) return &s;
    return nullptr;
}

int Clip::resolveFrame(int frame, const std::string& scene) const {
    if (scene.empty()) return frame >= 1 && frame <= totalFrames_ ? frame : 0;
    for (const auto& s : scenes()) {
        if (s.name != scene) continue;
        if (frame < 1 || frame > s.numFrames) return 0;
        int f = s.firstFrame + frame - 1;
        return f <= totalFrames_ ? f : 0;
    }
    return 0;
}

void Clip::setPlaying(bool playing) {
    // A clip that plays in place is still gathered when something below it moves.
    if (playing != playing_) touchActivity();
    playing_ = playing;
    updateActivity();
}

void Clip::updateActivity() {
    // A clip of one frame plays in place: the stage has nothing to move.
    const bool moves = playing_ && totalFrames_ > 1;
    if (moves == movesPlayhead_) return;
    movesPlayhead_ = moves;
    countActivity(Activity::Playing, moves ? 1 : -1);
}

bool Clip::gotoFrame(int frame, bool play) {
    if (frame < 1 || frame > totalFrames_) return false;
    setPlaying(play);
    if (frame != currentFrame_) enterFrame(frame);
    return true;
}

bool Clip::gotoAndStop(int frame, const std::string& scene) { return gotoFrame(resolveFrame(frame, scene), false); }
bool Clip::gotoAndStop(const std::string& label, const std::string& scene) {
    return gotoFrame(frameOfLabel(label, scene), false);
}
bool Clip::gotoAndPlay(int frame, const std::string& scene) { return gotoFrame(resolveFrame(frame, scene), true); }
bool Clip::gotoAndPlay(const std::string& label, const std::string& scene) {
    return gotoFrame(frameOfLabel(label, scene), true);
}

void Clip::nextFrame() {
    setPlaying(false);
    if (currentFrame_ < totalFrames_) enterFrame(currentFrame_ + 1);
}

void Clip::prevFrame() {
    setPlaying(false);
    if (currentFrame_ > 1) enterFrame(currentFrame_ - 1);
}

void Clip::enterFrame(int frame) {
    // What a frame shows is its timeline children, whose coming and going moves the look epoch.
    currentFrame_ = frame;
    ++enterSerial_;
    updateTimelineChildren();
    if (scriptOf(frame)) queueCurrentScript();
}

void Clip::queueCurrentScript() {
    if (auto self = std::static_pointer_cast<Clip>(weak_from_this().lock())) {
        FrameActionQueue::current().push(self, currentFrame_, enterSerial_);
        scriptRunSerial_ = enterSerial_;
    }
}

namespace {

// The first script at or after a frame.
template <class Scripts>
auto ScriptAtOrAfter(Scripts& scripts, int frame) {
    return std::lower_bound(scripts.begin(), scripts.end(), frame,
                            [](const auto& entry, int f) { return entry.frame < f; });
}

}  // namespace

const FrameScript* Clip::scriptOf(int frame) const {
    if (!more_) return nullptr;
    const auto& scripts = more_->scripts;
    auto it = ScriptAtOrAfter(scripts, frame);
    return it != scripts.end() && it->frame == frame ? &it->script : nullptr;
}

void Clip::addFrameScript(int frame, FrameScript script) {
    if (!script && !more_) return;
    auto& scripts = more().scripts;
    auto it = ScriptAtOrAfter(scripts, frame);
    const bool held = it != scripts.end() && it->frame == frame;
    if (!script) {
        if (held) scripts.erase(it);
        return;
    }
    if (held) {
        it->script = std::move(script);
    } else {
        // Grown one at a time: a clip's scripts come once, when it is made, and stay.
        const auto at = it - scripts.begin();
        if (scripts.size() == scripts.capacity()) scripts.reserve(scripts.size() + 1);
        scripts.insert(scripts.begin() + at, {frame, std::move(script)});
    }
    if (frame == currentFrame_ && scriptRunSerial_ != enterSerial_) queueCurrentScript();
}

bool Clip::hasFrameScript(int frame) const { return scriptOf(frame) != nullptr; }

void Clip::queueFrameScriptAgain() {
    if (scriptOf(currentFrame_)) queueCurrentScript();
}

void Clip::runFrameScript(int frame, std::uint64_t enterSerial) {
    // The clip has moved on since this was queued: that frame's actions no longer apply.
    if (enterSerial != enterSerial_ || frame != currentFrame_) return;
    const FrameScript* found = scriptOf(frame);
    if (!found) return;
    FrameScript script = *found;  // the script may replace itself
    auto keep = weak_from_this().lock();
    script();
}

void Clip::dropEdges() {
    if (!more_) return;
    more_->edges.reset();
    more_->edgeIndex.reset();
}

void Clip::addTimelineChild(DisplayPtr child, int firstFrame, int lastFrame) {
    if (!child) return;
    dropEdges();
    timelineChildren_.push_back({std::move(child), firstFrame, lastFrame});
    // The earlier ones were placed for this frame when they came (a library clip gets hundreds).
    placeTimelineChild(timelineChildren_.size() - 1);
}

void Clip::addTimelineChildWhenShown(int firstFrame, int lastFrame) {
    dropEdges();
    timelineChildren_.push_back({nullptr, firstFrame, lastFrame});
    placeTimelineChild(timelineChildren_.size() - 1);
}

void Clip::setTimelineChildMaker(TimelineChildMaker make) {
    if (make || more_) more().makeTimelineChild = make ? std::make_unique<TimelineChildMaker>(std::move(make)) : nullptr;
    // A place in range before the maker came is made now.
    for (std::size_t i = 0; i < timelineChildren_.size(); ++i) placeTimelineChild(i);
}

bool Clip::settleTimelineChild(std::size_t i, std::uint32_t& expected, std::uint64_t serial) {
    const auto& tc = timelineChildren_[i];
    const bool inRange = currentFrame_ >= tc.first && currentFrame_ <= tc.last;
    if (inRange == tc.shownHere(this)) return true;
    placeTimelineChild(i);
    // A placing moves the children's revision on once; more (or none) means something else acted.
    return ++expected == childrenRevision() && serial == enterSerial_;
}

bool Clip::scanTimelineChildren(std::size_t from) {
    // Every frame entered asks this of every timeline child: only a child that must come or go
    // goes through the placing.
    const std::uint64_t serial = enterSerial_;
    std::uint32_t expected = childrenRevision();
    bool alone = true;
    for (std::size_t i = from; i < timelineChildren_.size(); ++i)
        if (!settleTimelineChild(i, expected, serial)) {
            alone = false;
            expected = childrenRevision();
        }
    return alone;
}

void TimelineEdgeIndex::add(int firstFrame, int lastFrame) {
    const auto index = static_cast<std::uint32_t>(byFirst.size());
    byFirst.emplace_back(firstFrame, index);
    byLast.emplace_back(lastFrame, index);
}

void TimelineEdgeIndex::sort() {
    std::sort(byFirst.begin(), byFirst.end());
    std::sort(byLast.begin(), byLast.end());
}

void Clip::shareTimelineEdges(std::shared_ptr<const TimelineEdgeIndex> index) {
    if (index && index->byFirst.size() == timelineChildren_.size()) more().edgeIndex = std::move(index);
}

void Clip::indexTimelineEdges() {
    More& m = more();
    m.edges = std::make_unique<TimelineEdges>();
    if (m.edgeIndex) return;
    auto own = std::make_shared<TimelineEdgeIndex>();
    own->byFirst.reserve(timelineChildren_.size());
    own->byLast.reserve(timelineChildren_.size());
    for (const TimelineChild& tc : timelineChildren_) own->add(tc.first, tc.last);
    own->sort();
    m.edgeIndex = std::move(own);
}

void Clip::updateTimelineChildren() {
    const std::size_t count = timelineChildren_.size();
    if (count < TimelineEdgeIndex::IndexedFrom) {
        scanTimelineChildren(0);
        return;
    }
    if (!more_ || !more_->edges) indexTimelineEdges();
    // Held, since a listener run by a placing may add a timeline child (and drop the edges).
    TimelineEdges* edges = more_->edges.get();
    const bool synced = edges->synced && edges->revision == childrenRevision();
    edges->synced = false;  // until this walk is known to have run alone
    const auto record = [this](bool alone) {
        if (alone && more_->edges) {
            more_->edges->synced = true;
            more_->edges->frame = currentFrame_;
            more_->edges->revision = childrenRevision();
        }
    };
    if (!synced) {
        record(scanTimelineChildren(0));
        return;
    }
    // Every child stood as its range puts it at the last frame. One whose range holds both frames or
    // neither stays: only a range starting in (lo, hi] or ending in [lo, hi) can differ.
    const int lo = std::min(edges->frame, currentFrame_), hi = std::max(edges->frame, currentFrame_);
    // On the stack: a listener run by a placing may enter a frame of another clip meanwhile.
    constexpr std::size_t kMostChanging = 64;
    std::array<std::uint32_t, kMostChanging> changing;
    std::size_t n = 0;
    const std::size_t most = std::min(kMostChanging, count / 4);
    const auto collect = [&](const std::vector<std::pair<int, std::uint32_t>>& edgeList, int from, int to) {
        auto it = std::lower_bound(edgeList.begin(), edgeList.end(), std::pair<int, std::uint32_t>(from, 0));
        for (; it != edgeList.end() && it->first < to; ++it) {
            if (n == most) return false;
            changing[n++] = it->second;
        }
        return true;
    };
    const TimelineEdgeIndex& index = *more_->edgeIndex;
    if (lo != hi && !(collect(index.byFirst, lo + 1, hi + 1) && collect(index.byLast, lo, hi))) {
        record(scanTimelineChildren(0));
        return;
    }
    std::sort(changing.begin(), changing.begin() + n);
    n = static_cast<std::size_t>(std::unique(changing.begin(), changing.begin() + n) - changing.begin());
    const std::uint64_t serial = enterSerial_;
    std::uint32_t expected = childrenRevision();
    for (std::size_t k = 0; k < n; ++k) {
        if (!settleTimelineChild(changing[k], expected, serial)) {
            // Something else moved the children or the playhead meanwhile: the plain walk goes on
            // from here, as it would have.
            scanTimelineChildren(changing[k] + 1);
            return;
        }
    }
    record(true);
}

void Clip::placeTimelineChild(std::size_t i) {
    auto& tc = timelineChildren_[i];
    bool inRange = currentFrame_ >= tc.first && currentFrame_ <= tc.last;
    bool present = tc.shownHere(this);
    if (inRange == present) return;
    if (!inRange) {
        removeChild(tc.child.get());
        return;
    }
    if (!tc.child) {
        // Made apart from this clip, so the list stands as it was.
        const TimelineChildMaker* make = more_ ? more_->makeTimelineChild.get() : nullptr;
        tc.child = make ? (*make)(i) : nullptr;
        if (!tc.child) return;
    }
    // Back in its place: below the next timeline child shown, else above the previous one,
    // else under everything added in code.
    int at = -1;
    for (std::size_t j = i + 1; j < timelineChildren_.size() && at < 0; ++j)
        if (timelineChildren_[j].shownHere(this)) at = getChildIndex(timelineChildren_[j].child.get());
    for (std::size_t j = i; j-- > 0 && at < 0;)
        if (timelineChildren_[j].shownHere(this)) at = getChildIndex(timelineChildren_[j].child.get()) + 1;
    addChildAt(tc.child, at < 0 ? 0 : at);
}

void Clip::advance() {
    if (!playing_ || totalFrames_ <= 1) return;
    enterFrame(currentFrame_ >= totalFrames_ ? 1 : currentFrame_ + 1);
}

void Clip::onAddedToStage() {
    Container::onAddedToStage();
    if (scriptRunSerial_ != enterSerial_ && scriptOf(currentFrame_)) queueCurrentScript();
}

}  // namespace platform
