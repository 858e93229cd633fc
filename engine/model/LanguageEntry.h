#pragma once

#include <string>

namespace engine {

// One language the game knows. `Index` numbers the language selector's buttons; the number that
// picks a translation is the engine's LanguageIndex, counted among the offered languages.
class LanguageEntry {
public:
    LanguageEntry(std::string name, std::string letter, int index, std::string code)
        : Name(std::move(name)), Letter(std::move(letter)), Index(index), Code(std::move(code)) {}

    const std::string Name;    // as the main class's Language holds it; suffix of btn<Name>, mcLangText<Name>
    const std::string Letter;  // copied into LanguageLetter when current
    const int Index;           // 1 to 9
    const std::string Code;    // two-letter language code
};

}  // namespace engine
