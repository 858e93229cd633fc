#pragma once

#include <string>
#include <vector>

namespace platform {

class ClipLibrary;

// One animation that a room plays and waits for: the room, the symbol of the animated clip and
// the label its stretch starts at.
struct SyncPlay {
    std::string room;
    std::string symbol;
    std::string label;
};

// One line per play whose clip lacks the label, or whose stretch (from the label up to the next
// label or the last frame) reaches no sync frame: such a play would wait for ever. Unknown
// symbols are reported too. The library's frame-action host is put back afterwards.
std::vector<std::string> CheckSyncPlays(ClipLibrary& library, const std::vector<SyncPlay>& plays);

}  // namespace platform
