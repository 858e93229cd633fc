#include "frontends/render/StageDrawer.h"

#include <optional>

namespace frontends {

bool StageDrawer::renderIfChanged(const platform::Stage& stage, const Viewport& viewport, bool always) {
    record_.begin();
    painter_.render(stage, viewport);
    if (!always && record_.sameAsLast()) return false;
    std::optional<PixelRect> area;
    if (!always && keepsPixels_) area = record_.changedArea();
    record_.play(area ? &*area : nullptr);
    return true;
}

}  // namespace frontends
