#pragma once

#include <deque>
#include <functional>

namespace platform {

// Runs the callbacks queued so far (not those they queue) and answers how many ran.
inline int RunPending(std::deque<std::function<void()>>& pending) {
    if (pending.empty()) return 0;  // every frame asks; an empty deque still allocates
    std::deque<std::function<void()>> now;
    now.swap(pending);
    for (auto& fn : now) fn();
    return static_cast<int>(now.size());
}

}  // namespace platform
