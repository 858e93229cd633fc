#include "platform/services/Timers.h"

#include <algorithm>

namespace platform {

TimerId TimerQueue::setTimeout(std::int64_t delayMs, std::function<void()> fn) {
    TimerId id = nextId_++;
    timers_.push_back({id, clock_.nowMs() + std::max<std::int64_t>(delayMs, 0), std::move(fn)});
    return id;
}

bool TimerQueue::cancel(TimerId id) {
    auto it = std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
    if (it == timers_.end()) return false;
    timers_.erase(it);
    return true;
}

bool TimerQueue::pending(TimerId id) const {
    return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
}

int TimerQueue::fireDue() {
    // Only timers that exist and are due at the start of this call fire; ones set by a firing timer
    // wait, and ones cancelled by a firing timer do not fire.
    const std::int64_t now = clock_.nowMs();
    std::vector<std::pair<std::int64_t, TimerId>> due;
    for (const Timer& t : timers_)
        if (t.due <= now) due.emplace_back(t.due, t.id);
    std::sort(due.begin(), due.end());
    int fired = 0;
    for (const auto& [when, id] : due) {
        auto it = std::find_if(timers_.begin(), timers_.end(), [id = id](const Timer& t) { return t.id == id; });
        if (it == timers_.end()) continue;
        std::function<void()> fn = std::move(it->fn);
        timers_.erase(it);
        ++fired;
        if (fn) fn();
    }
    return fired;
}

std::int64_t TimerQueue::nextDueMs() const {
    std::int64_t best = -1;
    for (const Timer& t : timers_)
        if (best < 0 || t.due < best) best = t.due;
    return best;
}

}  // namespace platform
