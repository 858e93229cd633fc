#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

enum class AppEvent { Activate, Deactivate, Exiting, BackKey, NetworkChange };

enum class Orientation { Any, Landscape, Portrait };

// The application's life: listeners for activation, leaving and the back key, plus the calls the
// game makes on the application itself. The front-end raises the events and decides when to quit.
class AppEvents {
public:
    using Listener = std::function<void()>;

    std::uint64_t addListener(AppEvent event, Listener fn);
    void removeListener(std::uint64_t id);
    // Runs the listeners of the event in the order they were added; returns how many ran.
    int raise(AppEvent event);

    // Records the code and raises Exiting once; the front-end quits when it sees exitRequested().
    void exit(int code);
    bool exitRequested() const { return exitCode_.has_value(); }
    std::optional<int> exitCode() const { return exitCode_; }

    void setKeepAwake(bool on) { keepAwake_ = on; }
    bool keepAwake() const { return keepAwake_; }
    // Nothing to turn on the desktop; kept so the game's call has a place.
    void setOrientation(Orientation o) { orientation_ = o; }
    Orientation orientation() const { return orientation_; }

    bool active() const { return active_; }

private:
    struct Entry {
        AppEvent event;
        Listener fn;
    };
    std::map<std::uint64_t, Entry> listeners_;
    std::uint64_t nextId_ = 1;
    std::optional<int> exitCode_;
    bool keepAwake_ = false;
    bool active_ = true;
    Orientation orientation_ = Orientation::Any;
};

}  // namespace platform
