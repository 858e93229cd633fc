#pragma once

#include "platform/display/Geometry.h"

namespace frontends {

// Where the 800 x 500 stage sits in an output of some pixel size: a uniform scale and an offset,
// so the stage keeps its shape and the rest of the output is bars.
struct Viewport {
    double scale = 1;
    double offsetX = 0;
    double offsetY = 0;

    // The largest centred stage that fits an output of width x height pixels.
    static Viewport letterbox(int width, int height);

    platform::Point toStage(double outX, double outY) const;
    platform::Point toOutput(platform::Point stage) const;
    // Stage to output, for chaining with an object's concatenated transform.
    platform::Matrix matrix() const { return {scale, 0, 0, scale, offsetX, offsetY}; }
    // The stage's box in output pixels.
    platform::Rect stageRect() const;

    bool operator==(const Viewport&) const = default;
};

}  // namespace frontends
