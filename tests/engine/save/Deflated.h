#pragma once

#include <zlib.h>

#include <string>

namespace enginetest {

// The text as a zlib stream, as a compressed slot file holds it.
inline std::string Deflated(const std::string& text) {
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
              static_cast<uLong>(text.size()), 9);
    out.resize(size);
    return out;
}

}  // namespace enginetest
