#pragma once

// The page's C++ library (emscripten 3.1.6) has no floating-point to_chars and from_chars; these
// give the same text: the shortest that reads back to the same double, fixed or scientific,
// whichever is shorter (fixed on a tie). Only the number text (platform/text/NumberText.cpp) uses
// them, so both builds read and write numbers through one place.

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform::page {

using std::chars_format;
using std::errc;
using std::from_chars_result;
using std::to_chars_result;

inline to_chars_result Put(char* first, char* last, const std::string& text) {
    if (static_cast<std::ptrdiff_t>(text.size()) > last - first) return {last, errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), errc()};
}

// The shortest "%.*e" text that reads back to `value` (finite, positive).
inline std::string ShortestScientific(double value) {
    char buf[64];
    for (int precision = 0; precision < 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision, value);
        if (std::strtod(buf, nullptr) == value) return buf;
    }
    std::snprintf(buf, sizeof buf, "%.16e", value);
    return buf;
}

inline to_chars_result ToChars(char* first, char* last, double value, chars_format format) {
    if (std::isnan(value)) return Put(first, last, std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value)) return Put(first, last, value < 0 ? "-inf" : "inf");
    std::string sign = std::signbit(value) ? "-" : "";
    double magnitude = std::fabs(value);
    if (magnitude == 0) return Put(first, last, sign + (format == chars_format::scientific ? "0e+00" : "0"));
    std::string sci = ShortestScientific(magnitude);
    if (format == chars_format::scientific) return Put(first, last, sign + sci);
    std::size_t e = sci.find('e');
    std::string digits = sci.substr(0, e);
    if (digits.size() > 1) digits.erase(1, 1);
    int k = static_cast<int>(digits.size());
    int n = std::atoi(sci.c_str() + e + 1) + 1;  // the point stands after n digits
    std::string fixed;
    if (n >= k) fixed = digits + std::string(n - k, '0');
    else if (n > 0) fixed = digits.substr(0, n) + "." + digits.substr(n);
    else fixed = "0." + std::string(-n, '0') + digits;
    if (format == chars_format::fixed) return Put(first, last, sign + fixed);
    return Put(first, last, sign + (sci.size() < fixed.size() ? sci : fixed));
}

inline from_chars_result FromChars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    // strtod also takes spaces, a plus sign and hex, which from_chars does not.
    if (p == last || !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.' || *p == 'i' || *p == 'I' ||
                       *p == 'n' || *p == 'N'))
        return {first, errc::invalid_argument};
    if (p + 1 < last && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        value = 0;
        return {p + 1, errc()};
    }
    std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc()};
}

}  // namespace platform::page
