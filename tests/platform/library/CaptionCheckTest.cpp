/*
 * Runs CheckCaptions over symbols of a fixture library and compares the problem lines it returns,
 * their number and order included, with the expected ones. CheckFixture loads a new library for
 * each call, so no case depends on what another left behind. The language list and an optional set
 * of symbol names go in beside the symbols.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/library/CaptionCheck.h"
#include "platform/library/ClipLibrary.h"

namespace platform {
namespace {

// The order counts: missing frames are reported in it, as the lines expected for TxtVacio show.
const std::vector<std::string> Seven = {"Spanish", "English", "Portugues", "Frances", "Aleman", "Italiano", "Ruso"};

std::vector<std::string> CheckFixture(const std::vector<std::string>& symbols, const std::set<std::string>& same = {}) {
    ClipLibrary library;
    library.loadFile(std::filesystem::path(ADV_TEST_FIXTURES) / "library" / "captions" / "faults.json");
    return CheckCaptions(library, symbols, Seven, same);
}

struct CaptionCase {
    const char* symbol;
    std::vector<std::string> problems;  // how each line begins (widths in pixels depend on the font)
};

TEST(CaptionCheck, ReportsEachFaultOnce) {
    const CaptionCase cases[] = {
        {"TxtSinAleman", {"TxtSinAleman: caption 'TxtSinAleman' has no Aleman frame"}},
        {"TxtAncho",
         {"TxtAncho: caption 'TxtAncho' Aleman \"JA, GANZ BESTIMMT\" needs "}},
        {"TxtBien", {}},
        {"TxtVacio",
         {"TxtVacio: caption 'TxtVacio' shows no text on its English frame",
          "TxtVacio: caption 'TxtVacio' has no Portugues frame", "TxtVacio: caption 'TxtVacio' has no Frances frame",
          "TxtVacio: caption 'TxtVacio' has no Aleman frame", "TxtVacio: caption 'TxtVacio' has no Italiano frame",
          "TxtVacio: caption 'TxtVacio' has no Ruso frame"}},
        // The caption instance is TxtBien's own check; the plain text beside it is the fault.
        {"BtnCerrar", {"BtnCerrar: \"Close\" is drawn in one language only"}},
    };
    for (const CaptionCase& c : cases) {
        std::vector<std::string> problems = CheckFixture({c.symbol});
        // A wrong count has to end the test here, since the loop below indexes c.problems by the
        // size of the other list.
        ASSERT_EQ(problems.size(), c.problems.size()) << c.symbol;
        for (std::size_t n = 0; n < problems.size(); ++n)
            EXPECT_EQ(problems[n].substr(0, c.problems[n].size()), c.problems[n]) << c.symbol;
    }
}

TEST(CaptionCheck, ALanguageNameIsTheSameInEveryLanguage) {
    // The single problem goes away once the symbol itself is named in `same`.
    EXPECT_EQ(CheckFixture({"BtnIdioma"}).size(), 1u);
    EXPECT_TRUE(CheckFixture({"BtnIdioma"}, {"BtnIdioma"}).empty());
}

TEST(CaptionCheck, AnUnknownSymbolIsReported) {
    std::vector<std::string> problems = CheckFixture({"TxtNadie"});
    ASSERT_EQ(problems.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(problems[0].rfind("TxtNadie: ", 0), 0u) << problems[0];
}

}  // namespace
}  // namespace platform
