#pragma once

#include <string>

#include "frontends/render/DrawSurface.h"
#include "frontends/render/Image.h"
#include "platform/display/Stage.h"
#include "platform/services/Result.h"

namespace frontends {

// A painter's surface drawn off-screen, whose pixels can be read back: SDL's software renderer,
// made by the screenshot module (so a program that takes no screenshot maps no SDL).
class OffscreenTarget {
public:
    virtual ~OffscreenTarget() = default;
    virtual DrawSurface& surface() = 0;
    // What has been drawn so far, as RGBA.
    virtual platform::Result<Image> pixels() = 0;
};

// The screenshot module's one entry point, by this name: a width x height target, or null with the
// reason in *error. The name carries the version of the classes above, which both sides must share.
using MakeOffscreenTarget = OffscreenTarget* (*)(int width, int height, std::string* error);
inline constexpr const char* MakeOffscreenTargetName = "adv_make_offscreen_target_v1";

// Draws the stage off-screen (no display needed), letterboxed into width x height pixels. Opens the
// screenshot module on the first call, beside the program, where it is installed or in the build
// tree; fails naming the places looked in when it is in none.
platform::Result<Image> renderStageImage(const platform::Stage& stage, int width = 800, int height = 500);

// renderStageImage, then writePng.
platform::Status writeStageScreenshot(const platform::Stage& stage, const std::string& path, int width = 800,
                                      int height = 500);

}  // namespace frontends
