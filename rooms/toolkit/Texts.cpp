/*
 * Looks texts up by key in a sorted map, lists the languages left empty, and builds the one table
 * that rooms share. For a missing key one lookup throws and the other hands back null, so the
 * caller chooses how a gap is treated.
 */
#include "rooms/toolkit/Texts.h"

#include <stdexcept>

namespace rooms {

const Text& TextTable::At(const std::string& key) const {
    auto found = entries_.find(key);
    if (found == entries_.end()) throw std::out_of_range(room_ + ": no text '" + key + "'");
    return found->second;
}

const Text* TextTable::Find(const std::string& key) const {
    auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

const TextTable& CommonTexts() {
    // Built on the first call and kept until the program exits, so references to its texts can be
    // held. Each row must follow the order of LanguageNames.
    static const TextTable words("COMMON_TEXTS", {
        {"VER", {"Ver", "Look", "Ver", "Regarder", "Ansehen", "Guardare", "Смотреть"}},
        {"AGARRAR", {"Agarrar", "Grab", "Pegar", "Prendre", "Nehmen", "Prendere", "Взять"}},
        {"USAR", {"Usar", "Use", "Usar", "Utiliser", "Benutzen", "Usare", "Использовать"}},
        {"QUITAR", {"Quitar", "Remove", "Tirar", "Enlever", "Ausziehen", "Togliere", "Снять"}},
        {"AHORA_NO", {"No puedo hacer eso en este momento.", "I can't do that right now.", "Não posso fazer isso agora.",
                      "Je ne peux pas faire ça maintenant.", "Das kann ich gerade nicht tun.",
                      "Non posso farlo in questo momento.", "Сейчас я не могу этого сделать."}},
    });
    return words;
}

std::vector<std::string> TextTable::MissingLanguages() const {
    std::vector<std::string> missing;
    // Runs in key order, then language order: an empty seventh entry under VER would give
    // "COMMON_TEXTS: VER: Russian".
    for (const auto& [key, text] : entries_)
        for (std::size_t n = 0; n < LanguageCount; ++n)
            if (text[n].empty()) missing.push_back(room_ + ": " + key + ": " + LanguageNames[n]);
    return missing;
}

}  // namespace rooms
