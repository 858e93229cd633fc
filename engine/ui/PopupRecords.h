#pragma once

#include <string>

#include "engine/model/Records.h"
#include "engine/model/Value.h"
#include "engine/ui/Panels.h"

namespace engine {

// One popup as it was saved: its text, look and geometry.
struct SavedPopup {
    Value Text;
    std::string Background;
    bool Shadow = false;
    bool Rounded = false;
    bool FreeFlow = false;
    double Width = 0, Height = 0, X = 0, Y = 0;
    double FontSize = 0;
};

// Rebuilds one popup clip with the geometry it had when saved; no placement rule runs again.
void RestorePopup(const ClipPtr& popup, const SavedPopup& saved, const PopupPainter& painter = {});

// Rebuilds popups 1, 2 (and 3 in the skin mode) from the engine's saved popup fields after a load.
void RestorePopups(Engine& engine, const PopupPainter& painter = {});

}  // namespace engine
