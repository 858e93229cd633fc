/*
 * Listeners sit in a map under rising ids, so walking the map gives the order of adding.
 */
#include "platform/services/AppEvents.h"

#include <vector>

namespace platform {

std::uint64_t AppEvents::addListener(AppEvent event, Listener fn) {
    std::uint64_t id = nextId_++;
    listeners_[id] = {event, std::move(fn)};
    return id;
}

void AppEvents::removeListener(std::uint64_t id) { listeners_.erase(id); }

int AppEvents::raise(AppEvent event) {
    if (event == AppEvent::Activate) active_ = true;
    if (event == AppEvent::Deactivate) active_ = false;
    // Copy first: a listener may add or remove listeners.
    std::vector<Listener> now;
    // A listener removed by an earlier one during this raise still runs, from the copy.
    for (const auto& [_, entry] : listeners_)
        if (entry.event == event) now.push_back(entry.fn);
    for (auto& fn : now)
        if (fn) fn();
    return static_cast<int>(now.size());
}

void AppEvents::exit(int code) {
    if (exitCode_) return;
    // Set before raising, so a listener that calls exit again returns above and the first code
    // stays.
    exitCode_ = code;
    raise(AppEvent::Exiting);
}

}  // namespace platform
