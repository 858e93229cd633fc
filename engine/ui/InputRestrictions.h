#pragma once

#include <optional>
#include <string>

#include "engine/model/Records.h"

namespace engine {

// False while the five blocking flags are off and the four lists of disabled items are empty; the
// lists of exceptions, MouseBlocked and MouseDisabled do not count.
bool HasInputRestrictions(const Engine& engine);

// The text dump of the restrictions for the bug report, between two "---MOUSE" lines.
std::string MouseStateReport(const Engine& engine);

// The input lock of a free-flow advert. The lock remembers what it found so that its unlock puts
// that back: a foreground sequence running meanwhile keeps its mouse block and its own lock.
class InputLock {
public:
    void Lock(Engine& engine);
    void Unlock(Engine& engine);
    bool Locked() const { return found_.has_value(); }

private:
    struct Found {
        bool MouseBlocked, MouseDisabled, MenuSceneBlocked, InventoryBlocked, WalkBlocked;
    };
    std::optional<Found> found_;
};

}  // namespace engine
