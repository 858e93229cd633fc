/*
 * Converts dynamic values to text, number and truth, and compares ids without regard to case.
 * ToNumber hands texts to TextNumber, which tries a quick whole-number loop before the general
 * parse and answers NaN for text that is no number.
 */
#include "engine/model/Value.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text/NumberText.h"

namespace engine {

std::string NumberToText(double number) { return platform::ShortestNumberText(number); }

// Text() returns a reference even when the text pointer is null, so the empty string has to
// outlive every value.
const std::string& Value::EmptyText() {
    static const std::string empty;
    return empty;
}

std::string Value::ToText() const {
    if (IsNumber()) return NumberToText(Number());
    if (IsBool()) return Bool() ? "true" : "false";
    if (IsText()) return Text();
    return "";
}

double Value::ToNumber() const {
    if (IsNumber()) return Number();
    if (IsBool()) return Bool() ? 1 : 0;
    if (!IsText()) return std::numeric_limits<double>::quiet_NaN();
    return TextNumber(Text());
}

double TextNumber(std::string_view t) {
    // Most numbers read are short whole ones (saved counts, frames, places): no general parse.
    if (!t.empty() && t.size() <= 15) {
        // Fifteen digits fit a long long and are exact in a double. "-42" is finished here, while
        // "12.5", "+5" and a lone "-" fall through to the general parse.
        const bool negative = t[0] == '-';
        std::size_t i = negative ? 1 : 0;
        if (i < t.size()) {
            long long whole = 0;
            for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) whole = whole * 10 + (t[i] - '0');
            // Negating after the cast keeps the sign of "-0", which a whole number would lose.
            if (i == t.size()) return negative ? -static_cast<double>(whole) : static_cast<double>(whole);
        }
    }
    auto first = t.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return 0;
    auto last = t.find_last_not_of(" \t\r\n");
    const char* b = t.data() + first;
    const char* e = t.data() + last + 1;
    const bool plus = *b == '+';
    if (plus) ++b;
    // Decimal numbers with one sign at most, and "Infinity", the word saved numbers are written
    // with; the parse alone would also take "inf", "INF", "infinity" and "nan".
    const char* digits = !plus && b < e && *b == '-' ? b + 1 : b;
    // digits differs from b only after a minus sign, which picks the negative infinity.
    if (std::string_view(digits, static_cast<std::size_t>(e - digits)) == "Infinity")
        return digits == b ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    // A second sign stops here, so "+-5" gives NaN.
    if (digits == e || !((*digits >= '0' && *digits <= '9') || *digits == '.')) return std::numeric_limits<double>::quiet_NaN();
    double out = 0;
    auto res = platform::ReadDouble(b, e, out);
    // The parse must reach the end: "12abc" gives NaN, not 12.
    if (res.ec != std::errc() || res.ptr != e) return std::numeric_limits<double>::quiet_NaN();
    return out;
}

bool Value::ToBool() const {
    if (IsBool()) return Bool();
    if (IsNumber()) return Number() != 0 && !std::isnan(Number());
    // Only the empty text is false; "0" and "false" are true.
    if (IsText()) return !Text().empty();
    return false;
}

std::string UpperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string FindIgnoringCase(const std::vector<std::string>& names, const std::string& wanted) {
    const std::string upper = UpperCase(wanted);
    // The first match wins, and empty names are skipped.
    for (const std::string& name : names)
        if (!name.empty() && UpperCase(name) == upper) return name;
    return "";
}

}  // namespace engine
