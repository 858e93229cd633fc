/*
 * Reads the library's sounds from JSON text into a map by name, then answers lookups from that
 * map. Loading a file reads its whole text and hands it to the parser, which checks one entry at a
 * time and gives up at the first bad one, so a caller gets a complete table or an error. The
 * sounds' folder is filled in after a successful parse, and only when the table came from a file.
 */
#include "platform/services/SoundTable.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {

namespace {

Status fail(const std::string& source, const std::string& where, const std::string& what) {
    return Status::Fail(source + ": " + where + ": " + what);
}

}  // namespace

Result<SoundTable> SoundTable::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Result<SoundTable>::Fail(path + ": cannot open the sound table");
    std::ostringstream text;
    text << in.rdbuf();
    auto table = parse(text.str(), path);
    // A table read from data/table.json gets data/sounds as its folder.
    if (table) table.value().soundFolder_ = (std::filesystem::path(path).parent_path() / "sounds").string();
    return table;
}

Result<SoundTable> SoundTable::parse(const std::string& jsonText, const std::string& sourceName) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(jsonText);
    } catch (const nlohmann::json::parse_error& e) {
        return fail(sourceName, "not valid JSON", e.what());
    }
    if (!doc.is_object() || !doc.contains("sounds") || !doc["sounds"].is_object())
        return fail(sourceName, "/sounds", "expected an object of sounds by name");

    SoundTable table;
    for (const auto& [name, entry] : doc["sounds"].items()) {
        const std::string where = "/sounds/" + name;
        if (name.empty()) return fail(sourceName, where, "a sound needs a name");
        if (!entry.is_object()) return fail(sourceName, where, "expected an object");
        // Unknown keys are refused before any value is read, so a misspelt "loop" is an error and
        // does not quietly leave the default of 1.
        for (const auto& [key, _] : entry.items())
            if (key != "durationMs" && key != "loops" && key != "music")
                return fail(sourceName, where + "/" + key, "unknown field");
        SoundInfo info;
        info.name = name;
        // A number written as 1200.0 is refused here, since the JSON library does not count it as
        // an integer; 0 is accepted.
        if (!entry.contains("durationMs") || !entry["durationMs"].is_number_integer())
            return fail(sourceName, where + "/durationMs", "expected a whole number of milliseconds");
        info.durationMs = entry["durationMs"].get<std::int64_t>();
        if (info.durationMs < 0) return fail(sourceName, where + "/durationMs", "must not be negative");
        if (entry.contains("music")) {
            if (!entry["music"].is_boolean()) return fail(sourceName, where + "/music", "expected true or false");
            info.music = entry["music"].get<bool>();
        }
        if (entry.contains("loops")) {
            if (!entry["loops"].is_number_integer() || entry["loops"].get<std::int64_t>() < 1)
                return fail(sourceName, where + "/loops", "expected a whole number of 1 or more");
            info.loops = entry["loops"].get<int>();
        }
        table.add(std::move(info));
    }
    return table;
}

void SoundTable::add(SoundInfo info) {
    std::string name = info.name;
    sounds_[name] = std::move(info);
}

// The pointer leads into the map: adding other sounds leaves it valid, while adding the same name
// changes what it shows.
const SoundInfo* SoundTable::find(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

std::vector<std::string> SoundTable::names() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : sounds_) out.push_back(name);
    return out;
}

}  // namespace platform
