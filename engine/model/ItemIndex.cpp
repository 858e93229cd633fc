#include "engine/model/ItemIndex.h"

#include <cstdio>
#include <exception>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "platform/display/Clip.h"

namespace engine {

bool BuildItemIndex(Engine& e) {
    int first = e.ResumeIndex.IsNumber() ? static_cast<int>(e.ResumeIndex.Number()) : 1;
    if (first <= 1 || !e.ItemIndexText.IsText()) {
        e.ItemIndexText = "|";
        e.ItemIndexPlaces.Clear();
        first = 1;
    }
    std::string text = e.ItemIndexText.Text();
    for (int n = first; n <= e.nItems; ++n) {
        const Item* item = e.Items[n];
        if (item && item->Tipo != "S") {
            char place[24];
            std::snprintf(place, sizeof place, "%4d", n);
            // Appended piece by piece: no joined temporary per item.
            text += item->Name;
            text += '|';
            text += place;
            text += "@|";
        }
        if (n < e.nItems && e.FrameBudgetSpent()) {
            e.ItemIndexText = text;
            e.ResumeIndex = n + 1;
            return false;
        }
    }
    e.ItemIndexText = text;
    e.ResumeIndex = Value::Unset();
    return true;
}

namespace {

// An entry's position field: spaces in front, then digits; -1 when it is anything else.
int PlaceOfField(const std::string& text, std::string::size_type from, std::string::size_type mark) {
    std::string::size_type digits = from;
    while (digits < mark && text[digits] == ' ') ++digits;
    if (digits == mark) return -1;
    for (std::string::size_type n = digits; n < mark; ++n)
        if (text[n] < '0' || text[n] > '9') return -1;
    try {
        return std::stoi(text.substr(digits, mark - digits));
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace

int FindItemIndex(const std::string& indexText, const std::string& id) {
    const std::string key = "|" + id + "|";
    std::string::size_type at = indexText.find(key);
    if (at == std::string::npos) return -1;
    const std::string::size_type from = at + key.size();
    std::string::size_type mark = indexText.find('@', from);
    if (mark == std::string::npos) return -1;
    // The field is four characters up to 9999 and wider beyond; spaces pad it in front.
    return PlaceOfField(indexText, from, mark);
}

void ItemIndexMap::Clear() {
    places_.clear();
    read_ = 0;
    scanOnly_ = false;
}

void ItemIndexMap::ReadNewEntries(const std::string& text) {
    if (text.size() < read_) Clear();
    if (scanOnly_) return;
    if (read_ == 0) {
        if (text.empty()) return;
        if (text[0] != '|') {
            scanOnly_ = true;
            return;
        }
        read_ = 1;
    }
    while (read_ < text.size()) {
        const std::string::size_type nameEnd = text.find('|', read_);
        if (nameEnd == std::string::npos) return;
        const std::string::size_type mark = text.find('@', nameEnd + 1);
        if (mark == std::string::npos || mark + 1 >= text.size()) return;
        // A "|" inside a field, or an entry not closed by "@|", breaks the layout the map relies on.
        if (text[mark + 1] != '|' || text.find('|', nameEnd + 1) < mark) {
            scanOnly_ = true;
            return;
        }
        places_.emplace(text.substr(read_, nameEnd - read_), PlaceOfField(text, nameEnd + 1, mark));
        read_ = mark + 2;
    }
}

int ItemIndexMap::Find(const std::string& text, const std::string& id) {
    // An id holding "|" or "@" can match across entries: only the scan answers it.
    if (id.find_first_of("|@") != std::string::npos) return FindItemIndex(text, id);
    ReadNewEntries(text);
    if (scanOnly_) return FindItemIndex(text, id);
    auto found = places_.find(id);
    if (found != places_.end()) return found->second;
    // A last entry not closed yet is not in the map.
    return read_ < text.size() ? FindItemIndex(text, id) : -1;
}

void DeclaredItemKeys::ReadNewItems(const Engine& e) {
    if (e.nItems < read_) {
        ids_.clear();
        clips_.clear();
        read_ = 0;
    }
    for (; read_ < e.nItems; ++read_) {
        const Item* item = e.Items[read_ + 1];
        if (!item || !item->mc) continue;
        ids_.emplace(item->Name, read_ + 1);
        clips_[item->Scene].emplace(item->mc->name(), read_ + 1);
    }
}

int DeclaredItemKeys::FirstWithId(const Engine& e, const std::string& id) {
    ReadNewItems(e);
    auto found = ids_.find(id);
    return found == ids_.end() ? -1 : found->second;
}

int DeclaredItemKeys::FirstWithClip(const Engine& e, const Scene* scene, const std::string& clipName) {
    ReadNewItems(e);
    auto room = clips_.find(scene);
    if (room == clips_.end()) return -1;
    auto found = room->second.find(clipName);
    return found == room->second.end() ? -1 : found->second;
}

void ItemNameIndex::ReadNewItems(const Engine& e) {
    // The last item read no longer in its place: the registry was made again.
    if (&e != engine_ || e.nItems < read_ || (read_ > 0 && e.Items[read_] != last_)) {
        places_.clear();
        engine_ = &e;
        read_ = 0;
    }
    for (; read_ < e.nItems; ++read_)
        if (const Item* item = e.Items[read_ + 1]) places_.emplace(item->Name, read_ + 1);
    last_ = read_ > 0 ? e.Items[read_] : nullptr;
}

Item* ItemNameIndex::First(const Engine& e, const std::string& name) {
    ReadNewItems(e);
    auto found = places_.find(name);
    if (found == places_.end()) return nullptr;
    Item* item = e.Items[found->second];
    if (item && item->Name == name) return item;
    // A slot given another item since it was read: the registry is read again.
    engine_ = nullptr;
    ReadNewItems(e);
    found = places_.find(name);
    return found == places_.end() ? nullptr : e.Items[found->second];
}

}  // namespace engine
