#pragma once

#include <string>

namespace platform {

// MD5 of the bytes of a text, as 32 lower-case hex digits: libcrypto's on the desktop, the page's
// own (pageMd5Hex) in the page.
std::string md5Hex(const std::string& text);

// The page's own MD5, built in both, so that the desktop's tests hold it to libcrypto's digest.
std::string pageMd5Hex(const std::string& text);

}  // namespace platform
