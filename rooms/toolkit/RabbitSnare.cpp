/*
 * Puts the snare back from the flags the player has earned, as two separate decisions after
 * `previous` whose branches are tasks of this same sequence.
 */
#include "rooms/toolkit/RabbitSnare.h"

namespace rooms {

void LeaveRabbitSnareAsBuilt(Sequence& seq, const std::string& previous) {
    const std::string skate = "SKATE_CONEJO";
    const std::string cable = "CABLE_CONEJO";
    seq.Decide("DECIDE_SKATE",
               {{"HAVE@CONECTO_CABLE_CONEJO", "LUNCHER_SKATE_CONECTADO"},
                {"HAVE@PUSO_SKATE_ROBOT", "SKATE_NORMAL"},
                {"ELSE", NoTask}},
               previous);
    seq.Launcher("LUNCHER_SKATE_CONECTADO");
    seq.Pose("SKATE_CON_GANCHO2", skate, "ConGancho2", 0, "LUNCHER_SKATE_CONECTADO");
    seq.Show("MUESTRA_CABLE_CONEJO", cable, "LUNCHER_SKATE_CONECTADO");
    seq.Pose("CABLE_NORMAL", cable, "Normal", 0, "LUNCHER_SKATE_CONECTADO");
    // No previous task: DECIDE_SKATE starts it by name, when the skateboard was placed but the
    // cable was not hooked to it.
    seq.Pose("SKATE_NORMAL", skate, "Normal", 0, "");
    seq.Decide("DECIDE_ENCHUFE", {{"DONTHAVE@PUSO_CABLE_CONEJO", "MUESTRA_AUX_ENCHUFA_PARED"}, {"ELSE", NoTask}},
               previous);
    seq.Show("MUESTRA_AUX_ENCHUFA_PARED", "AUX_ENCHUFA_PARED", "");
}

}  // namespace rooms
