#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Result.h"

namespace platform {

// Named texts handed to the game at start (e.g. Language=English), from the command line.
class LoaderParameters {
public:
    // Each argument is "Name=Value"; the reason names a malformed one.
    static Result<LoaderParameters> fromArguments(const std::vector<std::string>& args);

    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    std::optional<std::string> get(const std::string& name) const;
    bool has(const std::string& name) const { return values_.count(name) != 0; }
    const std::map<std::string, std::string>& all() const { return values_; }

private:
    std::map<std::string, std::string> values_;
};

// How much of the game has arrived.
class LoaderInfo {
public:
    virtual ~LoaderInfo() = default;
    virtual std::int64_t bytesLoaded() const = 0;
    virtual std::int64_t bytesTotal() const = 0;
    bool complete() const { return bytesLoaded() >= bytesTotal(); }
};

// The desktop has everything on disk: always fully loaded.
class CompleteLoaderInfo : public LoaderInfo {
public:
    explicit CompleteLoaderInfo(std::int64_t total = 1) : total_(total) {}
    std::int64_t bytesLoaded() const override { return total_; }
    std::int64_t bytesTotal() const override { return total_; }

private:
    std::int64_t total_;
};

// Tests: progress set by hand.
class ScriptedLoaderInfo : public LoaderInfo {
public:
    ScriptedLoaderInfo(std::int64_t loaded = 1, std::int64_t total = 1) : loaded_(loaded), total_(total) {}
    void set(std::int64_t loaded, std::int64_t total) { loaded_ = loaded, total_ = total; }
    std::int64_t bytesLoaded() const override { return loaded_; }
    std::int64_t bytesTotal() const override { return total_; }

private:
    std::int64_t loaded_, total_;
};

}  // namespace platform
