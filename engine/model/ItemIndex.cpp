#include "engine/model/ItemIndex.h"

#include <charconv>
#include <functional>
#include <string>
#include <string_view>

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
            // Right-aligned in four characters, wider past 9999; appended piece by piece: no
            // joined temporary per item.
            char digits[16];
            const std::size_t width = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
            text += item->Name;
            text += '|';
            if (width < 4) text.append(4 - width, ' ');
            text.append(digits, width);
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

std::size_t IdHash(std::string_view id) { return std::hash<std::string_view>{}(id); }

// An entry's position field: spaces in front, then digits; -1 when it is anything else.
int PlaceOfField(const std::string& text, std::string::size_type from, std::string::size_type mark) {
    std::string::size_type digits = from;
    while (digits < mark && text[digits] == ' ') ++digits;
    // Digits only (no sign), read in place; a value past int's range is no position either.
    if (digits == mark || text[digits] < '0' || text[digits] > '9') return -1;
    int place = -1;
    const char* end = text.data() + mark;
    auto [stop, ec] = std::from_chars(text.data() + digits, end, place);
    return ec == std::errc() && stop == end ? place : -1;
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
    entries_.clear();
    firsts_.Clear();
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
        const std::string_view id(text.data() + read_, nameEnd - read_);
        const int next = static_cast<int>(entries_.size()) + 1;
        if (firsts_.Add(IdHash(id), next, [&](int n) { return IdOf(text, entries_[n - 1]) == id; }))
            entries_.push_back({static_cast<std::uint32_t>(read_), static_cast<std::uint32_t>(id.size()),
                                PlaceOfField(text, nameEnd + 1, mark)});
        read_ = mark + 2;
    }
}

int ItemIndexMap::Find(const std::string& text, const std::string& id) {
    // An id holding "|" or "@" can match across entries: only the scan answers it. Tested a
    // character at a time: a set search costs a call for each of the id's characters.
    for (const char c : id)
        if (c == '|' || c == '@') return FindItemIndex(text, id);
    ReadNewEntries(text);
    if (scanOnly_) return FindItemIndex(text, id);
    const int found = firsts_.Find(IdHash(id), [&](int n) { return IdOf(text, entries_[n - 1]) == id; });
    if (found > 0) return entries_[found - 1].place;
    // A last entry not closed yet is not in the map.
    return read_ < text.size() ? FindItemIndex(text, id) : -1;
}

void PlaceTable::Grow() {
    std::vector<Slot> old(slots_.empty() ? 64 : 2 * slots_.size());
    old.swap(slots_);
    // The hashes are kept: moving a slot needs no key.
    for (const Slot& slot : old)
        if (slot.place != 0) {
            std::size_t at = slot.hash & (slots_.size() - 1);
            while (slots_[at].place != 0) at = (at + 1) & (slots_.size() - 1);
            slots_[at] = slot;
        }
}

namespace {

std::size_t ClipHash(const Scene* scene, std::string_view clipName) {
    return std::hash<std::string_view>{}(clipName) ^ (std::hash<const Scene*>{}(scene) * 0x9e3779b97f4a7c15ULL);
}

}  // namespace

void DeclaredItemKeys::ReadNewItems(const Engine& e) {
    if (e.nItems < read_) {
        ids_.Clear();
        clips_.Clear();
        read_ = 0;
    }
    for (; read_ < e.nItems; ++read_) {
        const Item* item = e.Items[read_ + 1];
        if (!item || !item->mc) continue;
        const std::string& clipName = item->mc->name();
        ids_.Add(IdHash(item->Name), read_ + 1, [&](int place) { return e.Items[place]->Name == item->Name; });
        clips_.Add(ClipHash(item->Scene, clipName), read_ + 1, [&](int place) {
            const Item* other = e.Items[place];
            return other->Scene == item->Scene && other->mc->name() == clipName;
        });
    }
}

int DeclaredItemKeys::FirstWithId(const Engine& e, const std::string& id) {
    ReadNewItems(e);
    return ids_.Find(IdHash(id), [&](int place) { return e.Items[place]->Name == id; });
}

int DeclaredItemKeys::FirstWithClip(const Engine& e, const Scene* scene, const std::string& clipName) {
    ReadNewItems(e);
    return clips_.Find(ClipHash(scene, clipName), [&](int place) {
        const Item* item = e.Items[place];
        return item->Scene == scene && item->mc->name() == clipName;
    });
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
