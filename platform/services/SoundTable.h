#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/services/Result.h"

namespace platform {

// One library sound: how long one play lasts, the tone the window plays for it (0 = silence) and
// how many times it plays when the caller does not say.
struct SoundInfo {
    std::string name;
    std::int64_t durationMs = 0;
    double toneHz = 0;
    int loops = 1;
};

// The library's sounds by name, loaded from a JSON file of the form
//   { "sounds": { "<name>": { "durationMs": 1200, "toneHz": 440, "loops": 1 }, ... } }
// where "toneHz" and "loops" may be left out.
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

private:
    std::map<std::string, SoundInfo> sounds_;
};

}  // namespace platform
