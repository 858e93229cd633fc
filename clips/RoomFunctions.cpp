/*
 * Keeps the jumps room's puzzle logic in engine variables and flags. Both handlers read their
 * whole input from variables and hold nothing between calls, so those must be set before a clip
 * calls them.
 */
#include "clips/RoomFunctions.h"

#include <cmath>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Value.h"
#include "engine/tasks/FlowTasks.h"

namespace clips {

namespace {

double NumberOf(engine::Engine& e, const std::string& variable) {
    std::optional<std::string> text = e.GetVariable(variable);
    return text ? engine::TextNumber(*text) : std::nan("");
}

}  // namespace

void GetDiffFranja(engine::Engine& e) {
    const double current = NumberOf(e, "CURRENT_FRANJA");
    const double clicked = NumberOf(e, "CLICKED_FRANJA");
    // An unset variable arrives as NaN, which must be stopped here because lround has no defined
    // result for it.
    if (!std::isfinite(current) || !std::isfinite(clicked)) {
        e.TraceLog("GetDiffFranja: CURRENT_FRANJA or CLICKED_FRANJA is no number; the difference is left as it was");
        return;
    }
    // Plain digits: the size names the jump's label ("SaltaFranja2"), and "2.0" would name none.
    const long diff = std::lround(clicked - current);
    // From stripe 4 to stripe 2 this stores "-2", and "2" as the size.
    e.SetVariable("FRANJA_DIFF", engine::Value(std::to_string(diff)));
    e.SetVariable("FRANJA_DIFF_ABS", engine::Value(std::to_string(diff < 0 ? -diff : diff)));
}

void ValidaSolucionFranja(engine::Engine& e) {
    const std::string stepped = e.GetVariable("SOLUCION_FRANJA").value_or("");
    // "143" is a prefix of the order and sets no flag, as does an empty text; "146" loses, and so
    // does the full order with a further step.
    if (stepped == JumpsSafeOrder)
        e.SetFlag("GANO_FRANJAS");
    else if (JumpsSafeOrder.rfind(stepped, 0) != 0)
        e.SetFlag("PERDIO_FRANJAS");
}

void RegisterRoomFunctions(engine::Engine& engine) {
    engine::RegisterClipFunction(engine, "mcCuartoSaltos", "GetDiffFranja",
                                 [](engine::Engine& e, const engine::ClipPtr&) { GetDiffFranja(e); });
    engine::RegisterClipFunction(engine, "mcCuartoSaltos", "ValidaSolucionFranja",
                                 [](engine::Engine& e, const engine::ClipPtr&) { ValidaSolucionFranja(e); });
}

}  // namespace clips
