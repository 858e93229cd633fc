#pragma once

#include <limits>

namespace platform {

// When a host that runs in real time (the window, the page) ticks its stage. The next tick is due a
// period of the frame rate in force after the last one was due, read afresh each time, so a rate
// raised between ticks (the pause menu runs at 1 frame a second; its buttons raise it) is served at
// once rather than at the end of the old period; and at once after a tick whose frame the game
// awaits only for its picture (Stage::requestPromptFrame). A late tick is not caught up in a burst:
// the pacing restarts from it.
class FramePacer {
public:
    // The first tick is due at once.
    void start(double nowMs, double periodMs) {
        lastDueMs_ = nowMs - periodMs;
        prompt_ = false;
    }
    double dueMs(double periodMs) const {
        return prompt_ ? -std::numeric_limits<double>::infinity() : lastDueMs_ + periodMs;
    }
    bool due(double nowMs, double periodMs) const { return nowMs >= dueMs(periodMs); }
    // A tick ran at nowMs; `prompt`: the next may follow as soon as this one is drawn.
    void ticked(double nowMs, double periodMs, bool prompt) {
        const double wasDue = dueMs(periodMs);
        lastDueMs_ = nowMs - wasDue >= periodMs ? nowMs : wasDue;
        prompt_ = prompt;
    }

private:
    double lastDueMs_ = 0;
    bool prompt_ = false;
};

}  // namespace platform
