#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A dynamically typed value as builders pass it and the save slot stores it: nothing (unset),
// a number, a text or a truth value. Records hold one wherever a field may take any of these.
class Value {
public:
    Value() = default;
    Value(double number) : v_(number) {}
    Value(int number) : v_(static_cast<double>(number)) {}
    Value(bool flag) : v_(flag) {}
    Value(std::string text) : v_(std::move(text)) {}
    Value(const char* text) : v_(std::string(text)) {}
    // Any other pointer would silently turn into a truth value.
    template <class T>
    Value(T*) = delete;

    static Value Unset() { return Value(); }

    bool IsUnset() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsSet() const { return !IsUnset(); }
    bool IsNumber() const { return std::holds_alternative<double>(v_); }
    bool IsText() const { return std::holds_alternative<std::string>(v_); }
    bool IsBool() const { return std::holds_alternative<bool>(v_); }

    // The held alternative; asking for one that is not held throws std::bad_variant_access.
    double Number() const { return std::get<double>(v_); }
    const std::string& Text() const { return std::get<std::string>(v_); }
    bool Bool() const { return std::get<bool>(v_); }

    // Text form: a number in its shortest exact decimal form ("15", "0.5", "-3"), "true" or "false",
    // the text itself, and "" for nothing.
    std::string ToText() const;
    // Number form: a text is read after trimming blanks ("" gives 0, a non-number NaN); true is 1,
    // false 0; nothing gives NaN.
    double ToNumber() const;
    // Truth: nothing, false, 0, NaN and "" are false; everything else is true.
    bool ToBool() const;

    // True when the value is the text `text` (a number or flag never equals a text).
    bool IsText(const std::string& text) const { return IsText() && Text() == text; }

    friend bool operator==(const Value& a, const Value& b) { return a.v_ == b.v_; }

private:
    std::variant<std::monostate, double, std::string, bool> v_;
};

// Shortest decimal text that reads back as the same double ("15" for 15.0).
std::string NumberToText(double number);
// What a text value gives as a number (Value::ToNumber of a text).
double TextNumber(std::string_view text);

// Ids are compared in upper case (ASCII letters only; ids are ASCII).
std::string UpperCase(std::string text);
// The entry of `names` equal to `wanted` without regard to case, spelled as in the list ("" if none).
std::string FindIgnoringCase(const std::vector<std::string>& names, const std::string& wanted);

// Cuts `text` at every occurrence of `separator` (the save files' separators are several
// characters long); "" gives one empty piece, a trailing separator an empty last piece.
std::vector<std::string> SplitText(const std::string& text, const std::string& separator);

inline bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Halves round up, as the engine's pixel and cell maths always do.
inline int RoundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Opacities stepped by fades stay on a 1e-6 grid, so ten steps of 0.1 reach exactly 1.
inline double OpacityOnGrid(double alpha) { return std::round(alpha * 1e6) / 1e6; }

// Whether the text is one of the choices (task types and subtypes are tested against lists).
inline bool OneOf(const std::string& text, std::initializer_list<const char*> choices) {
    for (const char* choice : choices)
        if (text == choice) return true;
    return false;
}

}  // namespace engine
