#include "platform/text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#if defined(__EMSCRIPTEN__)
#include "platform/text/PageCharconv.h"
#endif

namespace platform {

namespace {

// The shortest scientific digits of a finite positive double ("1.5e-07").
char* ScientificText(char* first, char* last, double value) {
#if defined(__EMSCRIPTEN__)
    return page::ToChars(first, last, value, std::chars_format::scientific).ptr;
#else
    return std::to_chars(first, last, value, std::chars_format::scientific).ptr;
#endif
}

}  // namespace

std::from_chars_result ReadDouble(const char* first, const char* last, double& value) {
#if defined(__EMSCRIPTEN__)
    return page::FromChars(first, last, value);
#else
    return std::from_chars(first, last, value);
#endif
}

// A whole number below 2^53 is its own shortest form: every such integer is a double of its own.
// Most saved numbers are whole, and go onto the text at once; -0 is written "0".
char* WholeNumberText(char* at, double number) {
    if (!(std::fabs(number) < 9007199254740992.0) || number != std::trunc(number)) return nullptr;
    return std::to_chars(at, at + WholeNumberRoom, static_cast<long long>(number)).ptr;
}

namespace {

bool AppendWholeNumber(std::string& out, double number) {
    char buf[WholeNumberRoom];
    const char* const end = WholeNumberText(buf, number);
    if (!end) return false;
    out.append(buf, static_cast<std::size_t>(end - buf));  // by length: a range would go the slow way
    return true;
}

}  // namespace

// Every number is made in a buffer of its own, as the save writes thousands: the shortest digits
// that read back, placed as JavaScript places them.
void AppendShortestNumber(std::string& out, double number) {
    if (AppendWholeNumber(out, number)) return;
    if (std::isnan(number)) {
        out += "NaN";
        return;
    }
    if (std::isinf(number)) {
        out += number > 0 ? "Infinity" : "-Infinity";
        return;
    }
    char sci[32];
    char* const end = ScientificText(sci, sci + sizeof sci - 1, std::fabs(number));
    *end = '\0';  // for the exponent's atoi
    const char* const e = std::find(static_cast<const char*>(sci), static_cast<const char*>(end), 'e');
    char digits[24];
    int k = 0;
    for (const char* c = sci; c < e; ++c)
        if (*c != '.') digits[k++] = *c;  // the point after the first digit
    const int n = std::atoi(e + 1) + 1;   // the point stands after n digits

    char text[64];
    char* at = text;
    auto put = [&](const char* from, int count) { at = std::copy(from, from + count, at); };
    auto zeros = [&](int count) { at = std::fill_n(at, count, '0'); };
    if (number < 0) *at++ = '-';
    if (k <= n && n <= 21) {
        put(digits, k);
        zeros(n - k);
    } else if (0 < n && n <= 21) {
        put(digits, n);
        *at++ = '.';
        put(digits + n, k - n);
    } else if (-6 < n && n <= 0) {
        put("0.", 2);
        zeros(-n);
        put(digits, k);
    } else {
        *at++ = digits[0];
        if (k > 1) {
            *at++ = '.';
            put(digits + 1, k - 1);
        }
        put(n - 1 >= 0 ? "e+" : "e-", 2);
        at = std::to_chars(at, text + sizeof text, std::abs(n - 1)).ptr;
    }
    out.append(text, static_cast<std::size_t>(at - text));
}

std::string ShortestNumberText(double number) {
    std::string text;
    AppendShortestNumber(text, number);
    return text;
}

}  // namespace platform
