#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// The two-letter language of a locale name: "es_ES.UTF-8" -> "es", "pt-BR" -> "pt", "de" -> "de";
// "", "C" and "POSIX" give "en".
std::string languageFromLocale(const std::string& locale);

// The language of the environment: the first set of LC_ALL, LC_MESSAGES, LANG; "en" when none is.
// getenv is replaceable for tests.
std::string languageFromEnvironment(
    const std::function<std::optional<std::string>(const char*)>& getenv = nullptr);

// What the game asks of the system it runs on.
struct SystemInfo {
    std::string osName = "Linux";      // "Linux", "Windows", "Mac OS", "iOS", "Android"
    std::string runtimeKind = "Desktop";  // "Desktop", "PlugIn" (browser page) or "Mobile"
    std::string appId = "adventure";
    std::string language = "en";
    int screenWidth = 800;
    int screenHeight = 500;

    bool isWindows() const { return osName == "Windows"; }
    bool isMac() const { return osName == "Mac OS"; }
    bool isLinux() const { return osName == "Linux"; }
    // Where the game asks "Windows or Mac" for desktop behaviour, Linux counts too.
    bool isDesktop() const { return isWindows() || isMac() || isLinux(); }
    bool isPhone() const { return osName == "iOS" || osName == "Android"; }
    bool isIos() const { return osName == "iOS"; }
    bool isAndroid() const { return osName == "Android"; }
    bool inBrowser() const { return runtimeKind == "PlugIn"; }

    // This machine: Linux, Desktop, the language of the environment.
    static SystemInfo desktop(const std::string& appId, int screenWidth, int screenHeight);
};

}  // namespace platform
