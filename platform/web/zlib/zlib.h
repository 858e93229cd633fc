#pragma once

// The part of zlib's interface the engine uses (one-stream inflate and crc32), for the page, where zlib is
// not available. Inflating is done by stb's zlib decoder over the whole input at the first call,
// which stops at MaxInflatedBytes; the output is then handed out as zlib would, chunk by chunk.

#include <cstddef>

// The most a stream inflates to in the page: the largest file the game reads (the file layer's
// default cap). zlib streams its output and leaves the cap to its caller; the page decodes whole,
// so it holds the cap itself: a longer stream fails, as one over the cap fails on the desktop.
inline constexpr std::size_t MaxInflatedBytes = std::size_t{64} << 20;

using Bytef = unsigned char;
using uInt = unsigned int;
using uLong = unsigned long;

inline constexpr int Z_OK = 0;
inline constexpr int Z_STREAM_END = 1;
inline constexpr int Z_STREAM_ERROR = -2;
inline constexpr int Z_DATA_ERROR = -3;
inline constexpr int Z_BUF_ERROR = -5;
inline constexpr int Z_NO_FLUSH = 0;
#define Z_NULL nullptr

struct z_stream {
    Bytef* next_in = nullptr;
    uInt avail_in = 0;
    Bytef* next_out = nullptr;
    uInt avail_out = 0;
    const char* msg = nullptr;
    void* state = nullptr;
};

int inflateInit(z_stream* stream);
int inflate(z_stream* stream, int flush);
int inflateEnd(z_stream* stream);

// zlib's CRC-32: crc32(0, Z_NULL, 0) starts one, later calls go on from the value given.
uLong crc32(uLong crc, const Bytef* data, uInt length);
