#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/library/CaptionCheck.h"
#include "tests/MainLibrary.h"

namespace {

using testsupport::MainLibrary;
using testsupport::OfferedLanguages;

TEST(ShippedCaptions, EveryScreenCaptionHasEachOfferedLanguageAndFitsItsBox) {
    MainLibrary main;
    // Language names are written in their own language; the loader's figure is filled in by code; the code
    // pad's keys, the hint button's "?" and the parchment's stripe numbers read the same everywhere.
    std::set<std::string> same = {"BtnLangSpanish",  "BtnLangEnglish", "BtnLangPortugues", "BtnLangFrances",
                                        "BtnLangAleman",   "BtnLangItaliano", "BtnLangRuso",     "BtnLangChino",
                                        "BtnLangJapones",  "MainLoaderBar",   "MainCodeDigit0",  "MainCodeDigit1",
                                        "MainCodeDigit2",  "MainCodeDigit3",  "MainCodeDigit4",  "MainCodeDigit5",
                                        "MainCodeDigit6",  "MainCodeDigit7",  "MainCodeDigit8",  "MainCodeDigit9",
                                        "MainCodeClear",   "MainCodeAccept",  "MainHintButton", "PlayPergaminoPasos"};
    // The test builds' tool keys are the developers' own words, not the players'.
    for (const std::string& symbol : main.Library.symbols())
        if (symbol.rfind("TestKey", 0) == 0 || symbol.rfind("TestLogPage", 0) == 0) same.insert(symbol);
    for (const std::string& problem : platform::CheckCaptions(main.Library, main.Library.symbols(), OfferedLanguages(), same))
        ADD_FAILURE() << problem;
}

// A notice that tells the player to press a button names it as the button reads, in every language.
void ExpectNamesTheButtonAsItIsShown(const std::string& notice, const std::string& button) {
    MainLibrary main;
    for (const std::string& language : OfferedLanguages()) {
        const std::string label = main.Text(button, language);
        ASSERT_FALSE(label.empty()) << language;
        EXPECT_NE(main.Text(notice, language).find(label), std::string::npos) << language << ": " << label;
    }
}

TEST(ShippedCaptions, TheFailedSaveNoticeNamesTheExitButtonAsItIsShown) {
    ExpectNamesTheButtonAsItIsShown("TxtFallo", "TxtSalir");
}

TEST(ShippedCaptions, TheOfferWithoutAdvertsNamesTheHintButtonAsItIsShown) {
    ExpectNamesTheButtonAsItIsShown("TxtOfrecePistaSinAnuncio", "TxtBotonPista");
}

// Each way of losing the ruin's chase says what went wrong: the text of the cause, not of another.
TEST(ShippedCaptions, EachLossOfTheRuinChaseNamesItsOwnCause) {
    MainLibrary main;
    struct Case {
        const char* symbol;
        const char* spanish;
        const char* english;
    };
    const Case cases[] = {
        {"TxtPerdisteRuin1", "gancho", "hook"},
        {"TxtPerdisteRuin2", "huiste", "flee"},
        {"TxtPerdisteRuin3", "tiempo", "Time"},
        {"TxtPerdisteRuin4", "skate", "skateboard"},
        // The snare laid and connected, the battery not yet in: it had no power.
        {"TxtPerdisteRuin5", "batería", "battery"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(main.Text(c.symbol, "Spanish").find(c.spanish), std::string::npos) << c.symbol;
        EXPECT_NE(main.Text(c.symbol, "English").find(c.english), std::string::npos) << c.symbol;
    }
}

}  // namespace
