/*
 * Turns PNG bytes held in memory or in a file into an image, and throws std::runtime_error at the
 * first thing it can't accept. Decoding walks the chunks once, gathering the size and the
 * compressed data, then inflates that data in one go and copies it out row by row. The file reader
 * only loads the bytes and hands them on, so both ways in obey the same checks.
 */
#pragma once

// Reads back the PNGs our writer makes (8-bit RGBA, unfiltered rows), checking every CRC, so the
// tests see what a viewer would.

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontends/render/Image.h"

namespace pngtest {

inline std::uint32_t readU32(const std::uint8_t* p) {
    // PNG integers are big-endian. Widening before the shift matters: a byte of 0x80 or more
    // shifted by 24 would not fit a signed int.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

inline frontends::Image decode(const std::vector<std::uint8_t>& bytes) {
    static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), sig, 8) != 0) throw std::runtime_error("no PNG signature");
    std::size_t at = 8;
    int width = 0, height = 0;
    std::vector<std::uint8_t> idat;
    bool ended = false;
    std::vector<std::string> order;
    // Twelve bytes is the smallest chunk: length, type and CRC around no data. Bytes after IEND
    // are ignored.
    while (at + 12 <= bytes.size() && !ended) {
        std::uint32_t len = readU32(&bytes[at]);
        std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        if (at + 12 + len > bytes.size()) throw std::runtime_error("chunk " + type + " runs past the end");
        const std::uint8_t* data = &bytes[at + 8];
        // The CRC covers type and data but not the length field, hence the start at + 4 and the 4
        // + len bytes.
        uLong crc = crc32(crc32(0L, Z_NULL, 0), &bytes[at + 4], 4 + len);
        if (crc != readU32(data + len)) throw std::runtime_error("bad CRC in chunk " + type);
        order.push_back(type);
        if (type == "IHDR") {
            width = static_cast<int>(readU32(data));
            height = static_cast<int>(readU32(data + 4));
            if (len != 13 || data[8] != 8 || data[9] != 6 || data[12] != 0)
                throw std::runtime_error("not an 8-bit RGBA, non-interlaced PNG");
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so they are joined before
            // inflating.
            idat.insert(idat.end(), data, data + len);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + len;
    }
    if (order.empty() || order.front() != "IHDR" || !ended) throw std::runtime_error("IHDR first and IEND last expected");
    // A filter byte precedes the pixels of each row: 3 x 2 pixels give rows of 13 bytes, 26 in
    // all.
    std::size_t row = static_cast<std::size_t>(width) * 4 + 1;
    std::vector<std::uint8_t> raw(row * height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // rawSize goes in as the room available and comes back as the bytes written; comparing it
    // catches a stream that ends too early.
    if (uncompress(raw.data(), &rawSize, idat.data(), static_cast<uLong>(idat.size())) != Z_OK || rawSize != raw.size())
        throw std::runtime_error("IDAT does not inflate to the image size");
    frontends::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        if (raw[y * row] != 0) throw std::runtime_error("row " + std::to_string(y) + " uses a filter");
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * width * 4], &raw[y * row + 1], row - 1);
    }
    return image;
}

inline frontends::Image readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decode(bytes);
}

}  // namespace pngtest
