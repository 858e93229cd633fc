#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "engine/model/Records.h"

namespace engine {

// The item index text: "|" then, for every item not of kind "S", its id, "|", its position
// right-aligned in four characters (wider past 9999) and "@|". Appends from `ResumeIndex`
// (1 or unset starts over); false when the frame budget ran out first.
bool BuildItemIndex(Engine& engine);
// The position recorded for `id`, or -1 when there is no index yet or no such entry.
int FindItemIndex(const std::string& indexText, const std::string& id);

// The answers of `FindItemIndex` from a map kept beside the index text: the text only grows while
// it is built, so each call reads just the entries appended since the last one. A shorter text, or
// a `Clear` (the index starts over), reads it again from the start.
class ItemIndexMap {
public:
    int Find(const std::string& indexText, const std::string& id);
    void Clear();

private:
    void ReadNewEntries(const std::string& indexText);

    std::unordered_map<std::string, int> places_;  // the first entry of each id
    std::size_t read_ = 0;                         // characters of the text read into `places_`
    bool scanOnly_ = false;                        // a text not laid out as entries: scan it
};

// The duplicate check of item declarations: the first registered item with a clip that has an id,
// and the first in a room whose clip has a name. Items registered since the last question are
// read in then; a shorter registry reads it again.
class DeclaredItemKeys {
public:
    // The item's position, or -1.
    int FirstWithId(const Engine& engine, const std::string& id);
    int FirstWithClip(const Engine& engine, const Scene* scene, const std::string& clipName);

private:
    void ReadNewItems(const Engine& engine);

    std::unordered_map<std::string, int> ids_;
    std::unordered_map<const Scene*, std::unordered_map<std::string, int>> clips_;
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
