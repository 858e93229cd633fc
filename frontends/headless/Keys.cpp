/*
 * Turns a script's key name into a stage key code by a table scan that ignores case, and lists the
 * table's names for messages.
 */
#include "frontends/headless/Keys.h"

#include <cctype>
#include <utility>

#include "platform/display/Events.h"

namespace frontends {

namespace {

namespace K = platform::Keys;

// A name added here is at once accepted by keyCodeFromName and listed by knownKeyNames.
const std::pair<const char*, int> NamedKeys[] = {
    {"Escape", K::Escape}, {"Enter", K::Enter},   {"Return", K::Enter}, {"Space", K::Space},
    {"Tab", K::Tab},       {"Backspace", K::Backspace}, {"Delete", K::Delete}, {"Shift", K::Shift},
    {"Control", K::Control}, {"Left", K::Left},   {"Up", K::Up},        {"Right", K::Right},
    {"Down", K::Down},
};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::optional<int> keyCodeFromName(const std::string& name) {
    // A letter's code is that of its upper-case character, so "a" and "A" both give 65, and "7"
    // gives 55.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return std::toupper(static_cast<unsigned char>(name[0]));
    for (const auto& [keyName, code] : NamedKeys)
        if (lower(keyName) == lower(name)) return code;
    return std::nullopt;
}

std::string knownKeyNames() {
    std::string out;
    for (const auto& [keyName, code] : NamedKeys) out += std::string(out.empty() ? "" : ", ") + keyName;
    return out + ", or a letter or digit";
}

}  // namespace frontends
