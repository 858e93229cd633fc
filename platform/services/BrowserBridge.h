#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Calls into the hosting web page (the engine calls GetLanguage, GetTimeEn and SaveTimeEn with the
// argument "browser"). No answer means there is no page or it did not answer.
class BrowserBridge {
public:
    virtual ~BrowserBridge() = default;
    virtual std::optional<std::string> call(const std::string& function, const std::string& argument) = 0;
};

// The desktop has no page: every call gives no answer.
class NoBrowserBridge : public BrowserBridge {
public:
    std::optional<std::string> call(const std::string&, const std::string&) override { return std::nullopt; }
};

// Tests: scripted answers per function (and optionally per argument), and a log of the calls.
class ScriptedBrowserBridge : public BrowserBridge {
public:
    void answer(const std::string& function, std::string text) { byFunction_[function] = std::move(text); }
    void answer(const std::string& function, const std::string& argument, std::string text) {
        byCall_[{function, argument}] = std::move(text);
    }
    std::optional<std::string> call(const std::string& function, const std::string& argument) override {
        calls_.emplace_back(function, argument);
        if (auto it = byCall_.find({function, argument}); it != byCall_.end()) return it->second;
        if (auto it = byFunction_.find(function); it != byFunction_.end()) return it->second;
        return std::nullopt;
    }
    const std::vector<std::pair<std::string, std::string>>& calls() const { return calls_; }

private:
    std::map<std::string, std::string> byFunction_;
    std::map<std::pair<std::string, std::string>, std::string> byCall_;
    std::vector<std::pair<std::string, std::string>> calls_;
};

}  // namespace platform
