#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/text/Split.h"

namespace engine {

// A dynamically typed value as builders pass it and the save slot stores it: nothing (unset),
// a number, a text or a truth value. Records hold one wherever a field may take any of these.
// Records hold dozens of them, mostly unset or copies of one another, so a value is two words and
// a text is shared between copies (values never change a text in place).
class Value {
public:
    Value() noexcept {}
    Value(double number) noexcept : kind_(Kind::Number) { number_ = number; }
    Value(int number) noexcept : Value(static_cast<double>(number)) {}
    Value(bool flag) noexcept : kind_(Kind::Bool) { flag_ = flag; }
    Value(std::string text) : kind_(Kind::Text) { text_ = text.empty() ? nullptr : new SharedText{1, std::move(text)}; }
    Value(const char* text) : kind_(Kind::Text) { text_ = *text ? new SharedText{1, std::string(text)} : nullptr; }
    // A text made straight into its shared record (builders pass views of literals).
    explicit Value(std::string_view text) : kind_(Kind::Text) {
        text_ = text.empty() ? nullptr : new SharedText{1, std::string(text)};
    }
    // Any other pointer would silently turn into a truth value.
    template <class T>
    Value(T*) = delete;

    Value(const Value& other) noexcept : kind_(other.kind_), bits_(other.bits_) {
        if (kind_ == Kind::Text && text_) ++text_->refs;
    }
    // A moved-from value keeps its kind; a text is left empty.
    Value(Value&& other) noexcept : kind_(other.kind_), bits_(other.bits_) {
        if (kind_ == Kind::Text) other.text_ = nullptr;
    }
    Value& operator=(const Value& other) noexcept {
        Value copy(other);
        Swap(copy);
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        Value moved(std::move(other));
        Swap(moved);
        return *this;
    }
    ~Value() { Release(); }

    static Value Unset() { return Value(); }
    // The empty text, as "" gives, made without reading a literal: records start many fields so.
    static Value NoText() noexcept {
        Value empty;
        empty.kind_ = Kind::Text;
        return empty;
    }

    bool IsUnset() const { return kind_ == Kind::Unset; }
    bool IsSet() const { return !IsUnset(); }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsText() const { return kind_ == Kind::Text; }
    bool IsBool() const { return kind_ == Kind::Bool; }

    // The held alternative; asking for one that is not held throws std::bad_variant_access.
    double Number() const {
        if (kind_ != Kind::Number) throw std::bad_variant_access();
        return number_;
    }
    const std::string& Text() const {
        if (kind_ != Kind::Text) throw std::bad_variant_access();
        return text_ ? text_->text : EmptyText();
    }
    bool Bool() const {
        if (kind_ != Kind::Bool) throw std::bad_variant_access();
        return flag_;
    }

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

    // Same kind and same content; a NaN equals nothing, as numbers compare.
    friend bool operator==(const Value& a, const Value& b) {
        if (a.kind_ != b.kind_) return false;
        switch (a.kind_) {
            case Kind::Number: return a.number_ == b.number_;
            case Kind::Bool: return a.flag_ == b.flag_;
            case Kind::Text: return a.text_ == b.text_ || a.Text() == b.Text();
            case Kind::Unset: break;
        }
        return true;
    }

private:
    struct SharedText {
        std::size_t refs;
        const std::string text;
    };
    enum class Kind : unsigned char { Unset, Number, Text, Bool };

    static const std::string& EmptyText();
    void Swap(Value& other) noexcept {
        std::swap(kind_, other.kind_);
        std::swap(bits_, other.bits_);
    }
    void Release() noexcept {
        if (kind_ == Kind::Text && text_ && --text_->refs == 0) delete text_;
    }

    Kind kind_ = Kind::Unset;
    union {
        double number_;
        bool flag_;
        SharedText* text_;
        unsigned long long bits_ = 0;  // the whole payload, for copies
    };
};
static_assert(sizeof(Value) == 16, "a value is two words");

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
using platform::SplitText;

inline bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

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
