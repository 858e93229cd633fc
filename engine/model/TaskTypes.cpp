#include "engine/model/TaskTypes.h"

#include <array>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {

namespace {
constexpr std::size_t kLongestType = 32;
constexpr bool AllFit() {
    for (const TaskTypeEntry& type : kTaskTypes)
        if (type.Name.size() > kLongestType) return false;
    return true;
}
static_assert(AllFit(), "a known type is longer than the table by length holds");

using Entry = TaskTypeName::Entry;

// The entries of the name table, made once, and for each length the places of the names that long.
struct KnownNames {
    // Made in place: the lists point into `entries`.
    KnownNames() {
        for (std::size_t n = 0; n < kTaskTypeCount; ++n) {
            entries[n] = {kTaskTypes[n].Type, std::string(kTaskTypes[n].Name)};
            byLength[entries[n].Name.size()].push_back(&entries[n]);
        }
    }
    KnownNames(const KnownNames&) = delete;
    KnownNames& operator=(const KnownNames&) = delete;

    std::array<Entry, kTaskTypeCount> entries;
    std::array<std::vector<const Entry*>, kLongestType + 1> byLength;
    Entry none{TaskType::None, {}};
};

const KnownNames& KnownTable() {
    static const KnownNames known;
    return known;
}
}  // namespace

const TaskTypeName::Entry* TaskTypeName::Find(std::string_view name) {
    const KnownNames& known = KnownTable();
    if (name.empty()) return &known.none;
    // Every task made at the tap names its type here: a lookup reads only the few names as long as
    // the type, and the first letter turns most of those away before a compare.
    if (name.size() <= kLongestType)
        for (const Entry* entry : known.byLength[name.size()])
            if (entry->Name.front() == name.front() && std::string_view(entry->Name) == name) return entry;
    // A type outside the table: a declaration error, rare, kept for the process as tasks hold it.
    static std::mutex guard;
    static std::deque<Entry> others;
    const std::lock_guard<std::mutex> lock(guard);
    for (const Entry& other : others)
        if (other.Name == name) return &other;
    return &others.emplace_back(Entry{TaskType::Other, std::string(name)});
}

void TaskMode::Unknown(std::string_view name) {
    throw std::invalid_argument("unknown task mode \"" + std::string(name) + "\"");
}

bool IsKnownSoundSubtype(const std::string& subtype) {
    return subtype == "ASINCRONO" || subtype == "SCENE_VOLUME" || subtype == "STOP" || subtype == "SINCRONO";
}

}  // namespace engine
