#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/model/Records.h"

namespace engine {

// The item index text: "|" then, for every item not of kind "S", its id, "|", its position
// right-aligned in four characters (wider past 9999) and "@|". Appends from `ResumeIndex`
// (1 or unset starts over); false when the frame budget ran out first.
bool BuildItemIndex(Engine& engine);
// The position recorded for `id`, or -1 when there is no index yet or no such entry.
int FindItemIndex(const std::string& indexText, const std::string& id);

// Places (from 1) kept under the hash of a key the caller reads off the place itself, so an
// entry costs a slot of eight bytes and neither a node nor a copy of its key. The first place added
// under a key stays; `same(place)` answers whether a place has the key asked for.
class PlaceTable {
public:
    template <class Same>
    int Find(std::size_t hash, Same same) const {
        if (slots_.empty()) return -1;
        const auto kept = static_cast<std::uint32_t>(hash);
        for (std::size_t at = kept & (slots_.size() - 1);; at = (at + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[at];
            if (slot.place == 0) return -1;
            if (slot.hash == kept && same(slot.place)) return slot.place;
        }
    }
    // False when a place with the same key was added before: that one stays.
    template <class Same>
    bool Add(std::size_t hash, int place, Same same) {
        if (4 * (count_ + 1) > 3 * slots_.size()) Grow();
        const auto kept = static_cast<std::uint32_t>(hash);
        for (std::size_t at = kept & (slots_.size() - 1);; at = (at + 1) & (slots_.size() - 1)) {
            Slot& slot = slots_[at];
            if (slot.place == 0) {
                slot = {kept, place};
                ++count_;
                return true;
            }
            if (slot.hash == kept && same(slot.place)) return false;
        }
    }
    void Clear() {
        slots_.clear();
        count_ = 0;
    }
    std::size_t size() const { return count_; }

private:
    struct Slot {
        std::uint32_t hash = 0;  // the low half of the key's hash: enough to place it
        int place = 0;           // 0: empty
    };
    void Grow();

    std::vector<Slot> slots_;  // a power of two long, at most three quarters full
    std::size_t count_ = 0;
};

// The answers of `FindItemIndex` from a map kept beside the index text: the text only grows while
// it is built, so each call reads just the entries appended since the last one, and the ids read
// are compared where they stand in it. A shorter text, or
// a `Clear` (the index starts over), reads it again from the start.
class ItemIndexMap {
public:
    int Find(const std::string& indexText, const std::string& id);
    void Clear();

private:
    void ReadNewEntries(const std::string& indexText);

    // An entry read: where its id stands in the text (the text read stays as it was), and its
    // position field.
    struct Entry {
        std::uint32_t from = 0, size = 0;
        int place = -1;
    };
    static std::string_view IdOf(const std::string& text, const Entry& entry) {
        return std::string_view(text).substr(entry.from, entry.size);
    }

    std::vector<Entry> entries_;  // the first entry of each id
    PlaceTable firsts_;           // of entries_, from 1, by id
    std::size_t read_ = 0;        // characters of the text read into `entries_`
    bool scanOnly_ = false;       // a text not laid out as entries: scan it
};

// The duplicate check of item declarations: the first registered item with a clip that has an id,
// and the first in a room whose clip has a name. Items registered since the last question are
// read in then; a shorter registry reads it again. The keys are read off the items themselves:
// an item's id, room and clip never change once it is registered.
class DeclaredItemKeys {
public:
    // The item's position, or -1.
    int FirstWithId(const Engine& engine, const std::string& id);
    int FirstWithClip(const Engine& engine, const Scene* scene, const std::string& clipName);

private:
    void ReadNewItems(const Engine& engine);

    PlaceTable ids_;
    PlaceTable clips_;  // by room and clip name
    int read_ = 0;
};

// The first registered item of each name, for lookups by name that a scan of every item would
// answer: items registered since the last question are read in then; a shorter registry, one
// made again, or another engine, reads it again.
class ItemNameIndex {
public:
    Item* First(const Engine& engine, const std::string& name);

private:
    void ReadNewItems(const Engine& engine);

    std::unordered_map<std::string, int> places_;
    const Engine* engine_ = nullptr;
    const Item* last_ = nullptr;  // the item at place `read_` when it was read
    int read_ = 0;
};

}  // namespace engine
