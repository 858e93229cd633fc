#include "zlib.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// While a stream is inflated, its output may not grow past MaxInflatedBytes: stb's decoder asks for
// room by doubling its buffer, and a refused growth ends the decode, so a small stream standing for
// gigabytes never takes more memory than the cap.
std::size_t growthCeiling = SIZE_MAX;
bool grewPastCeiling = false;

void* GrowWithinCeiling(void* at, std::size_t size) {
    if (size <= growthCeiling) return std::realloc(at, size);
    grewPastCeiling = true;
    return nullptr;
}

}  // namespace

#define STBI_MALLOC(size) std::malloc(size)
#define STBI_FREE(at) std::free(at)
#define STBI_REALLOC(at, size) GrowWithinCeiling(at, size)
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace {

struct InflateState {
    bool decoded = false;
    std::unique_ptr<char, decltype(&std::free)> out{nullptr, &std::free};  // stb's own buffer, not copied
    std::size_t length = 0;
    std::size_t handed = 0;
    std::string reason;
};

}  // namespace

int inflateInit(z_stream* stream) {
    stream->state = new InflateState;
    stream->msg = nullptr;
    return Z_OK;
}

int inflate(z_stream* stream, int) {
    auto* state = static_cast<InflateState*>(stream->state);
    if (!state) return Z_STREAM_ERROR;
    if (!state->decoded) {
        state->decoded = true;
        int length = 0;
        growthCeiling = MaxInflatedBytes;
        grewPastCeiling = false;
        char* raw = stbi_zlib_decode_malloc(reinterpret_cast<const char*>(stream->next_in),
                                            static_cast<int>(stream->avail_in), &length);
        growthCeiling = SIZE_MAX;
        if (!raw) {
            const char* why = stbi_failure_reason();
            state->reason = grewPastCeiling ? "it inflates to more than " + std::to_string(MaxInflatedBytes) + " bytes"
                            : why                ? why
                                                 : "bad data";
            stream->msg = state->reason.c_str();
            // stb reads zeros past the end, so a cut stream shows as bad codes or a bad size.
            return Z_DATA_ERROR;
        }
        state->out.reset(raw);
        state->length = static_cast<std::size_t>(length);
        stream->next_in += stream->avail_in;
        stream->avail_in = 0;
    }
    std::size_t n = std::min<std::size_t>(stream->avail_out, state->length - state->handed);
    if (n) std::memcpy(stream->next_out, state->out.get() + state->handed, n);
    state->handed += n;
    stream->next_out += n;
    stream->avail_out -= static_cast<uInt>(n);
    return state->handed == state->length ? Z_STREAM_END : Z_OK;
}

int inflateEnd(z_stream* stream) {
    delete static_cast<InflateState*>(stream->state);
    stream->state = nullptr;
    return Z_OK;
}

uLong crc32(uLong crc, const Bytef* data, uInt length) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    if (!data) return 0;
    std::uint32_t c = static_cast<std::uint32_t>(crc) ^ 0xFFFFFFFFu;
    for (uInt i = 0; i < length; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}
