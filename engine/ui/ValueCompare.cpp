/*
 * Compares script values, replaces text and keeps small lookups over the engine's records. A
 * comparison first turns each side into a number or a UTF-16 text, then applies the operator to
 * two sides of the same kind. The number registry is a pair of engine tables that share one index,
 * written by RegisterNumber and searched by FindRegisteredNumber.
 */
#include "engine/ui/ValueCompare.h"

#include <cmath>
#include <variant>

#include "engine/model/Engine.h"
#include "engine/model/MovieCharacter.h"
#include "platform/display/Clip.h"
#include "platform/text/Utf8.h"

namespace engine {

namespace {

// A side as it takes part in a comparison: a number, or the text it was given.
using Side = std::variant<double, std::u16string>;

// Text that reads as a number becomes one, so "10" and 9 compare as 10 and 9, not character by
// character. NaN marks text that is no number, which then stays text.
Side Convert(const Value& value) {
    if (value.IsNumber() || value.IsBool()) return value.ToNumber();
    const std::string text = value.ToText();
    double number = Value(text).ToNumber();
    if (!std::isnan(number)) return number;
    return platform::Utf16Units(text);  // texts order by UTF-16 units
}

template <class T>
std::optional<bool> Apply(const T& a, const std::string& op, const T& b) {
    if (op == "=" || op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == ">") return a > b;
    if (op == "<=") return a <= b;
    if (op == ">=") return a >= b;
    return std::nullopt;
}

// This list must match the operators in Apply: one added there alone would still be turned away by
// CompareValues.
bool KnownOperator(const std::string& op) {
    return op == "=" || op == "==" || op == "!=" || op == "<" || op == ">" || op == "<=" || op == ">=";
}

}  // namespace

std::optional<bool> CompareValues(const Value& left, const std::string& op, const Value& right, bool byLength) {
    // Tested before the sides are looked at, because a number against a text would otherwise
    // answer false for an unknown operator instead of nothing.
    if (!KnownOperator(op)) return std::nullopt;
    // Only the left side is measured: "abc" > "2" with byLength compares 3 with 2 and is true.
    Side a = byLength ? Side(static_cast<double>(platform::TextLength(left.ToText()))) : Convert(left);
    Side b = Convert(right);
    // The variant index tells number from text. For "abc" and 5, "!=" is true and every other
    // operator false.
    if (a.index() != b.index()) return op == "!=";
    if (const double* x = std::get_if<double>(&a)) return Apply(*x, op, std::get<double>(b));
    return Apply(std::get<std::u16string>(a), op, std::get<std::u16string>(b));
}

std::string ReplaceAll(const std::string& text, const std::string& find, const std::string& replacement) {
    std::string out;
    if (find.empty()) {
        // Between every two characters, never at the ends.
        platform::ForEachCharacter(text, [&](std::string_view bytes, char32_t) {
            // out is empty only before the first character, so "abc" with "-" gives "a-b-c".
            if (!out.empty()) out += replacement;
            out += bytes;
        });
        return out;
    }
    std::size_t from = 0;
    // The search goes on behind each match in the original text, so inserted text is never
    // searched again and matches do not overlap: "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t at; (at = text.find(find, from)) != std::string::npos; from = at + find.size())
        out += text.substr(from, at - from) + replacement;
    return out + text.substr(from);
}

void RegisterNumber(Engine& engine, const std::string& a, const std::string& b, const std::string& c, const Value& value) {
    // Counted up first, since entries start at 1 and both tables must use the same index.
    ++engine.nRegisteredNumbers;
    engine.RegisteredNumberKeys.Put(engine.nRegisteredNumbers, a + "|" + b + "|" + c);
    engine.RegisteredNumbers.Put(engine.nRegisteredNumbers, value.ToNumber());
}

double FindRegisteredNumber(const Engine& engine, const std::string& a, const std::string& b, const std::string& c) {
    const std::string key = a + "|" + b + "|" + c;
    for (int n = 1; n <= engine.nRegisteredNumbers; ++n)
        if (engine.RegisteredNumberKeys.Get(n) == key) return engine.RegisteredNumbers.Get(n);
    return -1;
}

bool HasFrameLabel(const ClipPtr& clip, const std::string& label) {
    if (!clip) return false;
    for (const platform::FrameLabel& l : clip->labels())
        if (l.name == label) return true;
    return false;
}

Scene* CharacterCurrentScene(const Engine& engine, const std::string& clipName) {
    if (clipName.empty()) return nullptr;
    // An unknown clip name gives null, the same answer as an empty name or a character without a
    // scene.
    const MovieCharacter* character = engine.FindMovieCharacter(clipName);
    return character ? character->CurrentScene : nullptr;
}

void BlockMouse(Engine& engine) { engine.MouseBlocked = true; }
void UnblockMouse(Engine& engine) { engine.MouseBlocked = false; }

}  // namespace engine
