#include "frontends/render/StageDrawer.h"

#include <optional>

namespace frontends {

bool StageDrawer::renderIfChanged(const platform::Stage& stage, const Viewport& viewport, bool always) {
    // Nothing drawn changed since the last frame: it would record the same picture again.
    const std::uint64_t look = platform::DisplayObject::lookEpoch();
    const bool sameView = drawnView_ == viewport;
    if (!always && sameView && look == drawnLook_ && &stage == drawnStage_) return false;
    drawnLook_ = look;
    drawnStage_ = &stage;
    drawnView_ = viewport;
    record_.begin();
    painter_.render(stage, viewport);
    if (!always && record_.sameAsLast()) return false;
    std::optional<PixelRect> area;
    if (!always && keepsPixels_) area = record_.changedArea();
    record_.play(area ? &*area : nullptr);
    return true;
}

}  // namespace frontends
