#pragma once

#include <string>

#include "frontends/render/Image.h"
#include "platform/display/Stage.h"
#include "platform/services/Result.h"

// SDL's own declaration, so this header needs no SDL (the page builds the headless driver too).
struct SDL_Renderer;

namespace frontends {

// Draws the stage off-screen with SDL's software renderer (no display needed), letterboxed into
// width x height pixels.
platform::Result<Image> renderStageImage(const platform::Stage& stage, int width = 800, int height = 500);

// renderStageImage, then writePng.
platform::Status writeStageScreenshot(const platform::Stage& stage, const std::string& path, int width = 800,
                                      int height = 500);

// The pixels a renderer has drawn so far (before it is presented), as RGBA.
platform::Result<Image> readRendererPixels(SDL_Renderer* renderer);

}  // namespace frontends
