#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace rooms {

// The languages every text is written in, in the order items and sequences store them.
inline constexpr std::size_t LanguageCount = 7;
inline constexpr std::array<const char*, LanguageCount> LanguageNames = {"Spanish", "English",   "Portuguese", "French",
                                                                          "German",  "Italian", "Russian"};

// One text in every language, Spanish first.
using Text = std::array<std::string, LanguageCount>;

// A room's texts by key, kept beside its builder so the wording lives in one place.
class TextTable {
public:
    TextTable(std::string room, std::initializer_list<std::pair<const std::string, Text>> entries)
        : room_(std::move(room)), entries_(entries) {}

    const std::string& Room() const { return room_; }
    const std::map<std::string, Text>& Entries() const { return entries_; }
    // The text of that key; a key the table lacks throws, naming the room and the key.
    const Text& At(const std::string& key) const;
    // The text of that key, or null when the table lacks it.
    const Text* Find(const std::string& key) const;
    // "room: key: Language" for each empty entry.
    std::vector<std::string> MissingLanguages() const;

private:
    std::string room_;
    std::map<std::string, Text> entries_;
};

// What many rooms say alike, written once: the inventory menus' words ("Look", "Grab", "Use",
// "Remove") and the refusal of an inventory item while the game is busy.
const TextTable& CommonTexts();

}  // namespace rooms
