#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace platform {

// Whether the network can be reached. Offline until told otherwise; listeners hear every change.
class Reachability {
public:
    using Listener = std::function<void(bool online)>;

    explicit Reachability(bool online = false) : online_(online) {}
    bool online() const { return online_; }
    // Raises the change event only when the value changes.
    void setOnline(bool online);
    std::uint64_t addListener(Listener fn);
    void removeListener(std::uint64_t id) { listeners_.erase(id); }

private:
    bool online_;
    std::map<std::uint64_t, Listener> listeners_;
    std::uint64_t nextId_ = 1;
};

}  // namespace platform
