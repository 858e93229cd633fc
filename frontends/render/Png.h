#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontends/render/Image.h"
#include "platform/services/Result.h"

namespace frontends {

// A PNG file of the image: 8-bit RGBA, no interlace, one IDAT of unfiltered rows.
std::vector<std::uint8_t> encodePng(const Image& image);
// Writes encodePng(image) to path; the failure names the file.
platform::Status writePng(const std::string& path, const Image& image);

}  // namespace frontends
