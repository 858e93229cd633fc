#pragma once

#include <deque>
#include <functional>
#include <type_traits>

namespace platform {

// Runs the callbacks queued so far (not those they queue) with `args`, passing over empty ones,
// and answers how many were queued.
template <class... Args>
int RunPending(std::deque<std::function<void(Args...)>>& pending, const std::type_identity_t<Args>&... args) {
    if (pending.empty()) return 0;  // every frame asks; an empty deque still allocates
    std::deque<std::function<void(Args...)>> now;
    now.swap(pending);
    for (auto& fn : now)
        if (fn) fn(args...);
    return static_cast<int>(now.size());
}

}  // namespace platform
