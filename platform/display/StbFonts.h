#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/FontMetrics.h"

namespace platform {

// One font file at one pixel size, measured (both builds) and drawn (the page) with stb_truetype,
// sized as SDL2_ttf sizes a line: the em is the pixel size, the ascent rounded up and the descent
// down, whole-pixel advances without kerning, the width from the leftmost to the rightmost ink or
// pen. The window draws its lines with SDL2_ttf, whose hinting makes a few a pixel wider; the
// layout, and so every line break, comes from these measures in the window and in the page alike.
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
