/*
 * Packs an image into PNG bytes in memory and writes them to a file. writePng() checks the image's
 * size before it calls encodePng(), which copies rows without checking and so needs a buffer that
 * matches width and height.
 */
#include "frontends/render/Png.h"

#include <zlib.h>

#include <cstring>
#include <fstream>

namespace frontends {

namespace {

// PNG numbers are stored high byte first: 640 becomes 00 00 02 80.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// Length, type, data, then the CRC of type and data.
void putChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    putU32(out, static_cast<std::uint32_t>(data.size()));
    // Kept as an offset, since the inserts below may move the vector's storage. The CRC starts
    // here, which leaves the length out.
    std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    putU32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Image& image) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> out(signature, signature + 8);

    std::vector<std::uint8_t> header;
    putU32(header, static_cast<std::uint32_t>(image.width));
    putU32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // depth 8, RGBA, deflate, filter set 0, no interlace
    putChunk(out, "IHDR", header);

    // Each row starts with its filter byte (0: none).
    std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    // One extra byte for each row: an image 2 wide and 3 high takes (8 + 1) * 3 = 27 bytes.
    std::vector<std::uint8_t> raw((rowBytes + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw[y * (rowBytes + 1)] = 0;
        std::memcpy(&raw[y * (rowBytes + 1) + 1], &image.rgba[y * rowBytes], rowBytes);
    }
    // The packed size is not known beforehand, so the buffer gets zlib's upper bound. compress2
    // puts the real size in packedSize, and the resize cuts off the unused tail.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6);
    packed.resize(packedSize);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", {});
    return out;
}

platform::Status writePng(const std::string& path, const Image& image) {
    // The width is widened before multiplying, as 50000 * 50000 * 4 would not fit in an int.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return platform::Status::Fail("cannot write " + path + ": the image has no pixels or a wrong size");
    std::vector<std::uint8_t> bytes = encodePng(image);
    // Binary mode keeps newline bytes in the packed data as they are on platforms that translate
    // them.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return platform::Status::Fail("cannot open " + path + " for writing");
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) return platform::Status::Fail("cannot write " + path);
    return platform::Status::Ok();
}

}  // namespace frontends
