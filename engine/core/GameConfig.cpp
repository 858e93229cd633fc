/*
 * Settles the language the game runs in, builds strings from languages, versions and times, and
 * reads the build's settings from text. ChooseLanguage and ApplySettingsLanguage both write
 * Language, RequestedLanguage and HostedMode in the same MainConfig, so the later call decides;
 * the second also replaces the DefaultLanguage that the first reads for the app and local runs.
 * LoadDeploymentSettings passes a file's text to ParseDeploymentSettings, which fills the page
 * names and folders WebGameUrl joins, so settings must be loaded before an address is built.
 */
#include "engine/core/GameConfig.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/model/Value.h"
#include "platform/services/BrowserBridge.h"
#include "platform/services/Clock.h"
#include "platform/services/Loader.h"

namespace engine {

namespace {

// Carriage return counts as blank because the settings file is read in binary and split at line
// feeds, which leaves one at the end of a CRLF line.
std::string Trim(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string MainConfig::OfferedLanguage(const std::string& name) const {
    return FindIgnoringCase(SplitText(LanguageList(), ";"), name);
}

void ChooseLanguage(MainConfig& config, platform::BrowserBridge* browser, const platform::LoaderParameters& parameters,
                    const std::function<void()>& stopAllSounds, bool isLocal) {
    // Cleared first so that an answer from an earlier call cannot pass for a new one.
    config.RequestedLanguage.reset();
    config.HasBrowserLanguage = false;
    if (browser) {
        std::optional<std::string> answer = browser->call("function(){return GetLanguage();}", "browser");
        if (answer && !answer->empty()) {
            config.RequestedLanguage = *answer;
            config.HasBrowserLanguage = true;
        }
    }
    // The loader parameter counts only when the page gave no answer or an empty one;
    // HasBrowserLanguage stays false in that case.
    if (!config.RequestedLanguage) {
        std::optional<std::string> parameter = parameters.get("Language");
        if (parameter && !parameter->empty()) config.RequestedLanguage = *parameter;
    }
    // Fast testing overrides even a page's answer, and returns before the sounds are stopped.
    if (config.FastTesting) {
        config.RequestedLanguage = "Spanish";
        config.Language = "Spanish";
        config.HostedMode = false;
        return;
    }
    if (stopAllSounds) stopAllSounds();
    config.HostedMode = true;
    // The app and a local run take DefaultLanguage, yet RequestedLanguage keeps whatever was found
    // above.
    if (config.IsMobileApp) {
        config.Language = config.DefaultLanguage;
    } else if (isLocal) {
        config.Language = config.DefaultLanguage;
        config.HostedMode = false;
    } else if (!config.RequestedLanguage) {
        config.Language = "English";
        config.HostedMode = false;
    } else {
        config.Language = *config.RequestedLanguage;
        config.HostedMode = true;
    }
}

void ApplySettingsLanguage(MainConfig& config, const std::optional<std::string>& stored) {
    const bool wasStored = stored && !stored->empty();
    // A stored language was written after the first start's language check: a later start is no
    // first launch, so a page player is asked for the language once, not at every start.
    if (wasStored) config.FirstLaunch = false;
    // Spelled as the game spells it: "frances" shows French, as it does on the command line.
    std::string language = config.OfferedLanguage(wasStored ? *stored : config.SystemLanguage);
    // Reached when the stored or device language is not on the offered list, for example "Chino"
    // with the default ExtraLanguages.
    if (language.empty()) language = "English";
    config.DefaultLanguage = language;
    config.RequestedLanguage = language;
    config.Language = language;
    config.HostedMode = false;
}

// The match is exact and in lower case: "fr" gives "Frances", while "FR" or "fr-CA" falls back to
// "English".
std::string DeviceLanguageName(const std::string& code) {
    static const std::map<std::string, std::string> names = {{"es", "Spanish"},   {"en", "English"}, {"pt", "Portugues"},
                                                             {"de", "Aleman"},    {"fr", "Frances"}, {"it", "Italiano"},
                                                             {"ru", "Ruso"}};
    auto it = names.find(code);
    return it == names.end() ? "English" : it->second;
}

// Knows two names more than DeviceLanguageName, "Chino" and "Japones", so the two tables are not
// exact inverses.
std::string LanguageCode(const std::string& name) {
    static const std::map<std::string, std::string> codes = {
        {"Spanish", "es"}, {"English", "en"}, {"Portugues", "pt"}, {"Frances", "fr"}, {"Aleman", "de"},
        {"Italiano", "it"}, {"Ruso", "ru"},   {"Chino", "zh"},     {"Japones", "ja"}};
    auto it = codes.find(name);
    return it == codes.end() ? "en" : it->second;
}

// For example, 9:05:03 and 7 ms give "..<9:5:3:7>".
std::string TimeStamp(const platform::LocalTime& time, int milliseconds) {
    return "..<" + std::to_string(time.hour) + ":" + std::to_string(time.minute) + ":" + std::to_string(time.second) +
           ":" + std::to_string(milliseconds) + ">";
}

// An empty WebSite falls back to a host made from GameServer. Spanish has its own folder, page
// name and fixed "_es" ending; with the default folders, "Frances" leads to "games/", PageName and
// "_fr.html".
std::string WebGameUrl(const MainConfig& config, const std::string& language, bool secure) {
    std::string site = config.WebSite.empty() ? "www." + config.GameServer + ".com" : config.WebSite;
    std::string address = (secure ? "https://" : "http://") + site + "/";
    if (language == "Spanish") return address + config.SpanishPagesFolder + "/" + config.SpanishPageName + "_es.html";
    return address + config.OtherPagesFolder + "/" + config.PageName + "_" + LanguageCode(language) + ".html";
}

std::string ReleaseVersionNumber(const std::string& configured) {
    static const std::string marker = "VERSION_RELEASE:";
    std::string version = configured;
    // Removes the first marker wherever it stands; text without one comes back unchanged.
    if (std::size_t at = version.find(marker); at != std::string::npos) version.erase(at, marker.size());
    return version;
}

// Other characters pass through untouched, "%" included, so "a:b/c" becomes "a%3Ab%2Fc" and a
// second pass changes nothing more.
std::string EscapeUrlPath(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ':')
            out += "%3A";
        else if (c == '/')
            out += "%2F";
        else
            out += c;
    }
    return out;
}

// Lines are applied as they are read: a failure leaves the earlier ones in config, and a repeated
// name keeps its last value.
platform::Status ParseDeploymentSettings(const std::string& file, const std::string& text, MainConfig& config) {
    // Maps a setting's name to the MainConfig member it fills, so a new text setting needs an
    // entry here as well as its field.
    const std::map<std::string, std::string MainConfig::*> fields = {
        {"SocialPageName", &MainConfig::SocialPageName},
        {"PhotoHandle", &MainConfig::PhotoHandle},
        {"InterstitialAdUnitId", &MainConfig::InterstitialAdUnitId},
        {"RewardedAdUnitId", &MainConfig::RewardedAdUnitId},
        {"DevServerHost", &MainConfig::DevServerHost},
        {"DevGameId", &MainConfig::DevGameId},
        {"SpanishPageName", &MainConfig::SpanishPageName},
        {"PageName", &MainConfig::PageName},
        {"WebSite", &MainConfig::WebSite},
        {"SpanishPagesFolder", &MainConfig::SpanishPagesFolder},
        {"OtherPagesFolder", &MainConfig::OtherPagesFolder},
        {"TestInterstitialAdUnitId", &MainConfig::TestInterstitialAdUnitId},
        {"TestRewardedAdUnitId", &MainConfig::TestRewardedAdUnitId},
        {"TestDeviceIds", &MainConfig::TestDeviceIds},
        {"FirstTopLevelDomain", &MainConfig::FirstTopLevelDomain},
        {"SecondTopLevelDomain", &MainConfig::SecondTopLevelDomain},
        {"SocialPageId", &MainConfig::SocialPageId},
        {"SocialHost", &MainConfig::SocialHost},
        {"ShortVideoHost", &MainConfig::ShortVideoHost},
        {"PhotoHost", &MainConfig::PhotoHost},
        {"StoreHost", &MainConfig::StoreHost},
        {"StorePackagePrefix", &MainConfig::StorePackagePrefix},
        {"ReachabilityProbeUrl", &MainConfig::ReachabilityProbeUrl},
    };
    std::stringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines are counted too, so the number in a message matches the file.
        ++number;
        std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        // The first "=" splits the line, so a value may itself contain "=". A "#" after the value
        // stays part of it.
        std::size_t eq = trimmed.find('=');
        std::string where = file + ":" + std::to_string(number) + ": ";
        if (eq == std::string::npos) return platform::Status::Fail(where + "expected \"Name = value\"");
        std::string name = Trim(trimmed.substr(0, eq));
        if (name == "MaxStoredFileBytes") {
            const std::string value = Trim(trimmed.substr(eq + 1));
            // These tests run before the conversion because std::stoull throws on empty or
            // oversized text and accepts a minus sign. Eighteen digits stay below 10^18, which
            // fits in 64 bits; "000" passes the digit test and is refused as zero.
            if (value.empty() || value.size() > 18 || value.find_first_not_of("0123456789") != std::string::npos ||
                std::stoull(value) == 0)
                return platform::Status::Fail(where + "MaxStoredFileBytes must be a whole number of bytes above 0");
            config.MaxStoredFileBytes = std::stoull(value);
            continue;
        }
        auto field = fields.find(name);
        if (field == fields.end()) return platform::Status::Fail(where + "unknown setting '" + name + "'");
        // An empty value is accepted and replaces the field's default with "".
        config.*(field->second) = Trim(trimmed.substr(eq + 1));
    }
    return platform::Status::Ok();
}

// The path doubles as the file name in the parser's messages. An unreadable file leaves config
// unchanged; an empty one succeeds without setting anything.
platform::Status LoadDeploymentSettings(const std::string& path, MainConfig& config) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return platform::Status::Fail(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return ParseDeploymentSettings(path, text.str(), config);
}

}  // namespace engine
