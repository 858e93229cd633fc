#pragma once

#include <functional>
#include <string>

#include "engine/model/ClipPath.h"
#include "engine/model/Records.h"

namespace engine {

// The small task types: DUMMY, ACTION, FUNCTION, FREEZE, ITEM_RESTRICTION and XFILESTEXT
// (FlowTasks.cpp), and the window types MENUSCENE, MENU_INVENTORY, SCREEN and PANEL
// (WindowTasks.cpp).

// Registers all ten handlers.
void RegisterFlowTasks(Engine& engine);
// The window half alone (called by RegisterFlowTasks).
void RegisterWindowTasks(Engine& engine);

// ---- Functions of FUNCTION CUSTOM
// A room clip's function is C++ code registered for the clip library symbol it belongs to; no code
// ever comes from data. The function gets the clip it was found on.
using ClipFunction = std::function<void(Engine&, const ClipPtr& self)>;
void RegisterClipFunction(Engine& engine, const std::string& symbol, const std::string& name, ClipFunction function);
// Finds `path` ("Fn", or "mcPart.Fn" below the scope) from the scope clip: a function registered
// for the symbol of the clip the path leads to, else a function property of that clip. Null when
// neither exists.
std::function<void()> FindClipFunction(Engine& engine, const ClipPtr& scope, const std::string& path);

}  // namespace engine
