#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/services/Clock.h"

namespace platform {

using TimerId = std::uint64_t;

// One-shot timers on a clock. Due timers fire when fireDue() is called (the stage calls it at the
// start of each tick; the window also calls it as time passes), in order of due time, then of setting.
class TimerQueue {
public:
    explicit TimerQueue(Clock& clock) : clock_(clock) {}
    TimerId setTimeout(std::int64_t delayMs, std::function<void()> fn);
    bool cancel(TimerId id);  // false when unknown or already fired
    bool pending(TimerId id) const;
    // Fires every timer due now; timers set while firing wait for the next call. Returns how many fired.
    int fireDue();
    // Time of the next due timer, or -1.
    std::int64_t nextDueMs() const;
    std::size_t size() const { return timers_.size(); }
    Clock& clock() { return clock_; }

private:
    struct Timer {
        TimerId id;
        std::int64_t due;
        std::function<void()> fn;
    };
    Clock& clock_;
    std::vector<Timer> timers_;
    TimerId nextId_ = 1;
};

}  // namespace platform
