#pragma once

#include <string>

#include "rooms/toolkit/Sequence.h"

namespace rooms {

// The pig's throw of one pebble: he walks to the guide `guide` facing right, throws ("TiraPiedra",
// 12 frames), the pebble is spent, and `target`'s drawing plays "CaeCoco" (its coconut coming down).
// Steps "CAMINAR", "TIRA_PIEDRA", "PIERDE_PIEDRITA_INV", "ORIENTA" and the play, which is returned
// for the room to go on from.
std::string ThrowPebble(Sequence& seq, const std::string& guide, const std::string& target,
                        const std::string& previous);

}  // namespace rooms
