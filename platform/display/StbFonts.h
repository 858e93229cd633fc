#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/FontMetrics.h"

namespace platform {

// One font file at one pixel size, measured and drawn with stb_truetype the way SDL2_ttf measures
// it on the desktop: the em is the pixel size, the ascent rounded up and the descent down, whole-pixel
// advances without kerning, the width from the leftmost to the rightmost ink or pen. Widths agree
// with SDL2_ttf's to the pixel for most lines; FreeType's hinting makes some a pixel wider.
class StbFace {
public:
    virtual ~StbFace() = default;
    virtual LineMetrics metrics() const = 0;
    virtual double width(const std::string& utf8) const = 0;
    // The line as coverage, width() x (ascent + descent) pixels, one byte each.
    virtual std::vector<unsigned char> coverage(const std::string& utf8, int& width, int& height) const = 0;
};

// The faces of the process, kept open; null when the file cannot be read (the reason in `error`).
const StbFace* stbFace(const std::string& file, int pixelSize, std::string* error = nullptr);

}  // namespace platform
