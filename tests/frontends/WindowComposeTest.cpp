/*
 * Checks which compose table the window front-end picks and what the game's own table can type.
 * The first test feeds the chooser combinations of an XCOMPOSEFILE value, a home folder and a
 * table path; the second reads the real table from the data folder and collects the text its
 * sequences produce.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "frontends/window/InputMapping.h"
#include "platform/services/DataFolder.h"
#include "platform/text/Utf8.h"

namespace {

namespace fs = std::filesystem;

fs::path gameTable() { return platform::dataFolder() / "input" / "Compose"; }

TEST(WindowCompose, ThePlayersOwnTableWinsOverTheGames) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folders.
    const fs::path home = fs::temp_directory_path() / ("adv-compose-" + std::to_string(::getpid()));
    const fs::path homeWithTable = home / "with";
    fs::create_directories(homeWithTable);
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // case looks for it.
    std::ofstream(homeWithTable / ".XCompose") << "include \"%L\"\n";
    const fs::path homeWithout = home / "without";
    fs::create_directories(homeWithout);
    // The cases keep bare c_str() pointers, so these strings must outlive the loop.
    const std::string without = homeWithout.string(), with = homeWithTable.string();
    struct Case {
        const char* what;
        const char* xComposeFile;
        const char* home;
        fs::path table;
        bool usesGames;
    } cases[] = {
        {"nothing of the player's", nullptr, without.c_str(), gameTable(), true},
        {"no home", nullptr, nullptr, gameTable(), true},
        {"an empty XCOMPOSEFILE", "", without.c_str(), gameTable(), true},
        {"XCOMPOSEFILE set", "/somewhere/Compose", without.c_str(), gameTable(), false},
        {"a ~/.XCompose", nullptr, with.c_str(), gameTable(), false},
        {"the game's table missing", nullptr, without.c_str(), home / "missing", false},
    };
    for (const Case& c : cases) {
        auto chosen = frontends::gameComposeTable(c.xComposeFile, c.home, c.table);
        EXPECT_EQ(chosen.has_value(), c.usesGames) << c.what;
        if (chosen) {
            EXPECT_EQ(*chosen, c.table) << c.what;
        }
    }
    // Reached even after a failed case, because the loop uses EXPECT and not ASSERT.
    fs::remove_all(home);
}

// Typed text keeps the accents of the game's Latin-script languages: each of their letters and
// marks is the end of a sequence of the game's table.
TEST(WindowCompose, TheGamesTableTypesEveryLetterOfItsLanguages) {
    std::ifstream in(gameTable());
    ASSERT_TRUE(in) << gameTable();
    std::set<std::string> typed;
    // Group 4 is the text produced: <dead_acute> <a> : "á" yields á. The backslash before the last
    // quote keeps the bracket and quote from ending the raw string early.
    const std::regex sequence(R"(^(<(dead_\w+|Multi_key)>)(\s*<\w+>)+\s*:\s*"([^"]+)\")");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, sequence)) typed.insert(m[4]);
    }
    const std::string letters = "áéíóúàèìòùâêîôûäëïöüãõñçœÿßÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇŒ¡¿«»";
    // Goes by whole characters, as an accented letter takes several bytes in UTF-8.
    platform::ForEachCharacter(letters, [&](std::string_view letter, char32_t) {
        EXPECT_TRUE(typed.count(std::string(letter))) << letter;
    });
}

}  // namespace
