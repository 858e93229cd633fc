#pragma once

#include <string>

#include "engine/model/Records.h"

namespace clips {

// The stripes the jumps room's floor must be stepped on in, beginning with the start stripe.
inline const std::string JumpsSafeOrder = "1436789";

// Registers the functions that room clips offer to FUNCTION CUSTOM, under their clips' symbols.
void RegisterRoomFunctions(engine::Engine& engine);

// The jumps room's two: the tapped stripe's distance from the current one ("FRANJA_DIFF", and its
// size "FRANJA_DIFF_ABS"), and the stripes stepped on so far judged against the safe order
// ("GANO_FRANJAS" when whole, "PERDIO_FRANJAS" once they leave it).
void GetDiffFranja(engine::Engine& engine);
void ValidaSolucionFranja(engine::Engine& engine);

}  // namespace clips
