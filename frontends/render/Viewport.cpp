/*
 * Fits the stage into an output and converts points both ways: letterbox picks scale and offsets,
 * and the other methods apply or undo them.
 */
#include "frontends/render/Viewport.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace frontends {

using platform::Point;
using platform::Stage;

Viewport Viewport::letterbox(int width, int height) {
    Viewport v;
    if (width <= 0 || height <= 0) {
        // Scale 0 marks an output without area; toStage tests for it to avoid dividing by zero.
        v.scale = 0;
        return v;
    }
    // The tighter side decides: 1600 x 1200 gives min(2, 2.4) = 2 and bars of 100 above and below.
    v.scale = std::min(width / Stage::Width, height / Stage::Height);
    v.offsetX = (width - Stage::Width * v.scale) / 2;
    v.offsetY = (height - Stage::Height * v.scale) / 2;
    return v;
}

Point Viewport::toStage(double outX, double outY) const {
    if (scale == 0) return {0, 0};
    return {(outX - offsetX) / scale, (outY - offsetY) / scale};
}

Point Viewport::toOutput(Point stage) const {
    return {stage.x * scale + offsetX, stage.y * scale + offsetY};
}

platform::Rect Viewport::stageRect() const {
    return {offsetX, offsetY, Stage::Width * scale, Stage::Height * scale, false};
}

}  // namespace frontends
