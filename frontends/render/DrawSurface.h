#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

namespace frontends {

// Whole output pixels: where drawing is cut.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

using Quad = std::array<platform::Point, 4>;

// A line of text made into a picture once, drawn again each frame it is shown.
class TextImage {
public:
    virtual ~TextImage() = default;
    int width = 0;
    int height = 0;
};

// What the stage painter draws with: the window's SDL renderer or the page's canvas. Points are in
// output pixels; colours come with their alpha (0..1), blended over what is there.
class DrawSurface {
public:
    virtual ~DrawSurface() = default;
    virtual void clear(platform::Rgb color) = 0;
    // Cuts drawing to the rectangle, or to nothing else than the output when null.
    virtual void setClip(const PixelRect* rect) = 0;
    virtual void fillPolygon(const std::vector<platform::Point>& points, platform::Rgb color, double alpha) = 0;
    // Each quad blended on its own, so where two overlap the colour is laid twice in both builds.
    virtual void fillQuads(const std::vector<Quad>& quads, platform::Rgb color, double alpha) = 0;
    // Null when the font cannot be used; textError() then says why.
    virtual std::shared_ptr<TextImage> makeText(const std::string& utf8, const std::string& fontFile, int pixelSize,
                                                platform::Rgb color) = 0;
    // The image's top-left, top-right, bottom-right and bottom-left corners.
    virtual void drawText(const TextImage& image, const Quad& corners, double alpha) = 0;
    // The first reason text could not be drawn, or "".
    virtual const std::string& textError() const = 0;
};

}  // namespace frontends
