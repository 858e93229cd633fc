/*
 * Chains the throw on the caller's sequence by task name: the drop, the turn and the target's play
 * all hang on the pose, so none waits for another.
 */
#include "rooms/toolkit/PebbleThrow.h"

namespace rooms {

std::string ThrowPebble(Sequence& seq, const std::string& guide, const std::string& target,
                        const std::string& previous) {
    seq.WalkTo("CAMINAR", guide, "RIGHT", previous);
    seq.Pose("TIRA_PIEDRA", "CURRENT_CHARACTER", "TiraPiedra", 12, "CAMINAR");
    seq.Drop("PIERDE_PIEDRITA_INV", "PIEDRITA_INV", "TIRA_PIEDRA");
    seq.Face("ORIENTA", "RIGHT", "TIRA_PIEDRA");
    const std::string play = target + "_GPLAY_CAE_COCO";
    seq.PlaySync(play, target, "CaeCoco", "TIRA_PIEDRA");
    return play;
}

}  // namespace rooms
