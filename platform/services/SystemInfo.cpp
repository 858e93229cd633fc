/*
 * Picks the language from the locale variables, cut down to a bare lower-case code with "en" as
 * the fallback, and fills a SystemInfo for a desktop run.
 */
#include "platform/services/SystemInfo.h"

#include <cctype>
#include <cstdlib>

namespace platform {

std::string languageFromLocale(const std::string& locale) {
    std::string lang;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Two or three letters pass, so "fil" is kept, while "english" fails on length and "e1" on the
    // letter check below.
    if (lang.size() < 2 || lang.size() > 3 || lang == "c" || lang == "posix") return "en";
    for (char c : lang)
        if (!std::isalpha(static_cast<unsigned char>(c))) return "en";
    return lang;
}

std::string languageFromEnvironment(const std::function<std::optional<std::string>(const char*)>& getenv) {
    auto lookup = [&](const char* name) -> std::optional<std::string> {
        if (getenv) return getenv(name);
        if (const char* v = std::getenv(name)) return std::string(v);
        return std::nullopt;
    };
    // An empty variable counts as unset, but the first non-empty one decides: LC_ALL=C gives "en"
    // even when LANG is es_ES.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (auto v = lookup(name); v && !v->empty()) return languageFromLocale(*v);
    return "en";
}

SystemInfo SystemInfo::desktop(const std::string& appId, int screenWidth, int screenHeight) {
    SystemInfo info;
    info.appId = appId;
    info.language = languageFromEnvironment();
    info.screenWidth = screenWidth;
    info.screenHeight = screenHeight;
    return info;
}

}  // namespace platform
