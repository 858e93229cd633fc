#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/services/Result.h"

namespace platform {

// One library sound: how long one play lasts (its file's length), how many times it plays when the
// caller does not say, and whether it is music (decoded as it plays, and fetched late by the page).
struct SoundInfo {
    std::string name;
    std::int64_t durationMs = 0;
    int loops = 1;
    bool music = false;
};

// The library's sounds by name, loaded from a JSON file of the form
//   { "sounds": { "<name>": { "durationMs": 1200, "loops": 1, "music": true }, ... } }
// where "loops" and "music" may be left out. Each sound's audio is `sounds/<name>.ogg` beside it.
class SoundTable {
public:
    // Errors name the file (or the source name given to parse) and the entry.
    static Result<SoundTable> loadFile(const std::string& path);
    static Result<SoundTable> parse(const std::string& jsonText, const std::string& sourceName);

    void add(SoundInfo info);  // replaces an entry of the same name
    const SoundInfo* find(const std::string& name) const;  // null when unknown
    bool has(const std::string& name) const { return find(name) != nullptr; }
    std::vector<std::string> names() const;
    std::size_t size() const { return sounds_.size(); }
    // The folder of the sounds' files (empty for a parsed table).
    const std::string& soundFolder() const { return soundFolder_; }

private:
    std::map<std::string, SoundInfo> sounds_;
    std::string soundFolder_;
};

}  // namespace platform
