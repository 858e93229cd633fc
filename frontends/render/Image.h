#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/Geometry.h"

namespace frontends {

// An RGBA picture, 8 bits a channel, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Colour as 0xRRGGBB (alpha left out); 0 outside the picture.
    platform::Rgb rgbAt(int x, int y) const;
    std::uint8_t alphaAt(int x, int y) const;
};

}  // namespace frontends
