#include "platform/services/Reachability.h"

#include <vector>

namespace platform {

void Reachability::setOnline(bool online) {
    if (online == online_) return;
    online_ = online;
    // Copy first: a listener may add or remove listeners.
    std::vector<Listener> now;
    for (const auto& [_, fn] : listeners_) now.push_back(fn);
    for (auto& fn : now) fn(online);
}

std::uint64_t Reachability::addListener(Listener fn) {
    std::uint64_t id = nextId_++;
    listeners_[id] = std::move(fn);
    return id;
}

}  // namespace platform
