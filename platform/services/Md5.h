#pragma once

#include <string>

namespace platform {

// MD5 of the bytes of a text, as 32 lower-case hex digits.
std::string md5Hex(const std::string& text);

}  // namespace platform
