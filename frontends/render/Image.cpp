/*
 * Reads single pixels, giving 0 outside the picture.
 */
#include "frontends/render/Image.h"

namespace frontends {

platform::Rgb Image::rgbAt(int x, int y) const {
    if (!contains(x, y)) return 0;
    // Four bytes a pixel, row by row: at width 10, pixel (3, 2) starts at byte 92.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return (platform::Rgb(p[0]) << 16) | (platform::Rgb(p[1]) << 8) | platform::Rgb(p[2]);
}

std::uint8_t Image::alphaAt(int x, int y) const {
    if (!contains(x, y)) return 0;
    return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
}

}  // namespace frontends
