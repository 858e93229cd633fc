#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class DisplayObject;

enum class EventType {
    Press,       // pointer down
    Release,     // pointer up
    Click,       // down and up on the same object
    FrameStart,  // start of a frame, before frame actions
    FrameEnd,    // end of a frame, after frame actions
    KeyDown,
    KeyUp,
    AddedToStage,  // sent to an object (and its descendants) when it becomes part of a stage
};

struct Event {
    EventType type = EventType::Press;
    DisplayObject* target = nullptr;         // deepest interactive object under the pointer (or the stage root)
    DisplayObject* currentTarget = nullptr;  // the object whose listener runs now
    double stageX = 0;
    double stageY = 0;
    int keyCode = 0;     // KeyDown/KeyUp: the key's code (letters upper-case ASCII, see Keys)
    bool propagationStopped = false;
    void stopPropagation() { propagationStopped = true; }
};

using Listener = std::function<void(Event&)>;
using ListenerId = std::uint64_t;

// Key codes handed to KeyDown/KeyUp listeners: printable keys are their upper-case ASCII code.
namespace Keys {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Delete = 46;
}  // namespace Keys

}  // namespace platform
