#pragma once

#include <string>

#include "rooms/toolkit/Sequence.h"

namespace rooms {

// After a loss with the hero in the rabbit room, by the rabbit or by the robot dog of the chase: the
// skateboard and the cable lie again as the player laid them (a crash or a shock leaves other frames),
// and the wall outlet is free unless the cable is plugged into it. Three conditionals after `previous`.
void LeaveRabbitSnareAsBuilt(Sequence& seq, const std::string& previous);

}  // namespace rooms
