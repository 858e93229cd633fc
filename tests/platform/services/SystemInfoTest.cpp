/*
 * Checks how a language code is drawn from a locale name and from environment variables, and how
 * an operating system's name decides the platform predicates. The language tests run tables
 * through free functions, with the environment handed in as a callback so each case supplies its
 * own variables. The other tests query SystemInfo values, one built by its desktop factory and the
 * rest given just a name.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/services/SystemInfo.h"

namespace platform {
namespace {

// The letters before the separator are kept in lower case, so "IT_it" gives "it". Names that carry
// no language, such as "C", "POSIX", "" or "1_2", fall back to "en".
TEST(SystemInfo, LanguageComesFromTheLocaleName) {
    const std::pair<const char*, const char*> cases[] = {
        {"es_ES.UTF-8", "es"}, {"en_US.UTF-8", "en"}, {"pt_BR", "pt"},   {"fr_FR@euro", "fr"},
        {"de", "de"},          {"IT_it", "it"},       {"ru-RU", "ru"},   {"C", "en"},
        {"POSIX", "en"},       {"C.UTF-8", "en"},     {"", "en"},        {"1_2", "en"},
    };
    for (const auto& [locale, lang] : cases) EXPECT_EQ(languageFromLocale(locale), lang) << locale;
}

// LC_ALL outranks LC_MESSAGES, which outranks LANG: with all three set, "de_DE" wins and the
// result is "de".
TEST(SystemInfo, EnvironmentIsReadInLocaleOrder) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* lang;
    };
    const Case cases[] = {
        {{}, "en"},
        {{{"LANG", "es_ES.UTF-8"}}, "es"},
        {{{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}, "fr"},
        {{{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "de_DE"}}, "de"},
        {{{"LANG", "it_IT"}, {"LC_ALL", ""}}, "it"},  // an empty variable counts as unset
    };
    for (const Case& c : cases) {
        // A missing name gives nullopt but a blank one gives an empty string, so
        // languageFromEnvironment itself has to pass over the blank LC_ALL and go on to LANG.
        auto lookup = [&](const char* name) -> std::optional<std::string> {
            auto it = c.env.find(name);
            if (it == c.env.end()) return std::nullopt;
            return it->second;
        };
        EXPECT_EQ(languageFromEnvironment(lookup), c.lang);
    }
}

TEST(SystemInfo, LinuxIsADesktopButNotWindowsNorAPhone) {
    SystemInfo info = SystemInfo::desktop("game.id", 1024, 640);
    EXPECT_EQ(info.osName, "Linux");
    EXPECT_EQ(info.runtimeKind, "Desktop");
    EXPECT_EQ(info.appId, "game.id");
    EXPECT_EQ(info.screenWidth, 1024);
    EXPECT_TRUE(info.isDesktop());
    EXPECT_FALSE(info.isWindows());
    EXPECT_FALSE(info.isMac());
    EXPECT_FALSE(info.isPhone());
    EXPECT_FALSE(info.inBrowser());
}

TEST(SystemInfo, OperatingSystemsSortIntoDesktopAndPhone) {
    struct Case {
        const char* os;
        bool desktop, windows, phone;
    };
    const Case cases[] = {{"Linux", true, false, false},
                          {"Windows", true, true, false},
                          {"Mac OS", true, false, false},
                          {"Android", false, false, true},
                          {"iOS", false, false, true}};
    for (const Case& c : cases) {
        SystemInfo info;
        info.osName = c.os;
        EXPECT_EQ(info.isDesktop(), c.desktop) << c.os;
        EXPECT_EQ(info.isWindows(), c.windows) << c.os;
        EXPECT_EQ(info.isPhone(), c.phone) << c.os;
    }
}

}  // namespace
}  // namespace platform
