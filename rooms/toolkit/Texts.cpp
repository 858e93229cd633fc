#include "rooms/toolkit/Texts.h"

#include <stdexcept>

namespace rooms {

const Text& TextTable::At(const std::string& key) const {
    auto found = entries_.find(key);
    if (found == entries_.end()) throw std::out_of_range(room_ + ": no text '" + key + "'");
    return found->second;
}

std::vector<std::string> TextTable::MissingLanguages() const {
    std::vector<std::string> missing;
    for (const auto& [key, text] : entries_)
        for (std::size_t n = 0; n < LanguageCount; ++n)
            if (text[n].empty()) missing.push_back(room_ + ": " + key + ": " + LanguageNames[n]);
    return missing;
}

}  // namespace rooms
