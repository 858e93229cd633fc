#include "engine/ui/ValueCompare.h"

#include <cmath>
#include <variant>

#include "engine/model/Engine.h"
#include "engine/model/MovieCharacter.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// A side as it takes part in a comparison: a number, or the text it was given.
using Side = std::variant<double, std::u16string>;

// UTF-8 to UTF-16 code units; texts compare and count in those units.
std::u16string Units(const std::string& text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t cp = c;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (extra) cp = c & (0x3F >> extra);
        ++i;
        for (int k = 0; k < extra && i < text.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

Side Convert(const Value& value) {
    if (value.IsNumber() || value.IsBool()) return value.ToNumber();
    const std::string text = value.ToText();
    double number = Value(text).ToNumber();
    if (!std::isnan(number)) return number;
    return Units(text);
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

bool KnownOperator(const std::string& op) {
    return op == "=" || op == "==" || op == "!=" || op == "<" || op == ">" || op == "<=" || op == ">=";
}

}  // namespace

std::optional<bool> CompareValues(const Value& left, const std::string& op, const Value& right, bool byLength) {
    if (!KnownOperator(op)) return std::nullopt;
    Side a = byLength ? Side(static_cast<double>(Units(left.ToText()).size())) : Convert(left);
    Side b = Convert(right);
    if (a.index() != b.index()) return op == "!=";
    if (const double* x = std::get_if<double>(&a)) return Apply(*x, op, std::get<double>(b));
    return Apply(std::get<std::u16string>(a), op, std::get<std::u16string>(b));
}

std::string ReplaceAll(const std::string& text, const std::string& find, const std::string& replacement) {
    std::string out;
    if (find.empty()) {
        // Between every two characters (whole UTF-8 sequences), never at the ends.
        for (std::size_t i = 0; i < text.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(text[i]);
            if (i > 0 && (c & 0xC0) != 0x80) out += replacement;
            out += text[i];
        }
        return out;
    }
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(find, from)) != std::string::npos; from = at + find.size())
        out += text.substr(from, at - from) + replacement;
    return out + text.substr(from);
}

void RegisterNumber(Engine& engine, const std::string& a, const std::string& b, const std::string& c, const Value& value) {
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
    const MovieCharacter* character = engine.FindMovieCharacter(clipName);
    return character ? character->CurrentScene : nullptr;
}

void BlockMouse(Engine& engine) { engine.MouseBlocked = true; }
void UnblockMouse(Engine& engine) { engine.MouseBlocked = false; }

}  // namespace engine
