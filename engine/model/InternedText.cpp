/*
 * Hands out one lasting address per distinct text, which is what lets InternedText compare by
 * pointer. Intern sends an empty text to Empty and any other to Find, which probes the table and
 * adds the text on a miss. Find and the two counters hold the table's one lock while they work;
 * the strings are afterwards read through their pointers without it.
 */
#include "engine/model/InternedText.h"

#include <deque>
#include <functional>
#include <mutex>
#include <ostream>
#include <vector>

namespace engine {

namespace {
// The texts in a deque, which never moves them, and an open table of pointers to them, at most
// half full, found by the text's hash.
struct TextTable {
    std::mutex guard;
    std::deque<std::string> texts;
    std::vector<const std::string*> slots = std::vector<const std::string*>(1024);

    const std::string* Find(std::string_view text) {
        const std::lock_guard<std::mutex> lock(guard);
        // The slot count starts at 1024 and only doubles, so this mask picks a slot; as at least
        // half the slots stay null, the probe always ends.
        std::size_t mask = slots.size() - 1;
        for (std::size_t at = std::hash<std::string_view>()(text) & mask;; at = (at + 1) & mask) {
            if (!slots[at]) {
                const std::string* made = &texts.emplace_back(text);
                slots[at] = made;
                // The new text is already in its slot, so Grow carries it over too: the 513th text
                // takes 1024 slots to 2048.
                if (texts.size() * 2 > slots.size()) Grow();
                return made;
            }
            if (*slots[at] == text) return slots[at];
        }
    }

    void Grow() {
        std::vector<const std::string*> wider(slots.size() * 2);
        const std::size_t mask = wider.size() - 1;
        for (const std::string* text : slots) {
            if (!text) continue;
            std::size_t at = std::hash<std::string_view>()(*text) & mask;
            while (wider[at]) at = (at + 1) & mask;
            wider[at] = text;
        }
        slots.swap(wider);
    }
};

TextTable& Table() {
    // Never destroyed: records of static lifetime may still read their texts at exit.
    static TextTable* const table = new TextTable;
    return *table;
}
}  // namespace

const std::string& InternedText::Empty() {
    // Asks Find directly, because Intern sends an empty text back here while this static is still
    // being made.
    static const std::string* const empty = Table().Find({});
    return *empty;
}

const std::string* InternedText::Intern(std::string_view text) { return text.empty() ? &Empty() : Table().Find(text); }

std::ostream& operator<<(std::ostream& out, const InternedText& text) { return out << text.str(); }

std::size_t InternedText::TableCount() {
    TextTable& table = Table();
    const std::lock_guard<std::mutex> lock(table.guard);
    return table.texts.size();
}

std::size_t InternedText::TableBytes() {
    TextTable& table = Table();
    const std::lock_guard<std::mutex> lock(table.guard);
    std::size_t bytes = table.slots.size() * sizeof(const std::string*) + table.texts.size() * sizeof(std::string);
    for (const std::string& text : table.texts)
        if (text.capacity() > 15) bytes += text.capacity() + 1;
    return bytes;
}

}  // namespace engine
