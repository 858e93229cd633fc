// The hint view's pages: each hint of the list has its own frame of the view, a nudge first and the
// answer last, in every offered language; asked for on the whole game's way, each step's hint shows
// its own frame from its first page, and a second ask says more.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameTables.h"
#include "tests/MainLibrary.h"
#include "tests/rooms/ShippedGame.h"

namespace {

using platform::ClipPtr;
using roomtests::EngineOf;

const char* const WholeGame = ADV_TEST_FIXTURES "/../rooms/walkthroughs/whole_game.txt";

ClipPtr HintFrames(const engine::Engine& e) {
    return engine::ChildClip(engine::ChildClip(e.Root, "mcViewHint"), "mcHints");
}

// The page clip the view shows at its current frame.
ClipPtr ShownPages(const ClipPtr& frames) {
    return frames && frames->numChildren() > 0 ? std::dynamic_pointer_cast<platform::Clip>(frames->getChildAt(0))
                                               : nullptr;
}

// The game of these tests is played in English: every caption the pages show stands at that frame.
void ExpectInEnglish(const ClipPtr& pages) {
    for (int k = 0; k < pages->numChildren(); ++k) {
        auto caption = std::dynamic_pointer_cast<platform::Clip>(pages->getChildAt(k));
        if (!caption || caption->frameOfLabel("English") <= 0) continue;
        EXPECT_EQ(caption->currentFrame(), caption->frameOfLabel("English")) << caption->symbol();
    }
}

std::string HintStem(const std::string& hint) { return hint.substr(std::string("HINT_").size()); }
std::string PagesSymbol(const std::string& hint) { return "MainHint_" + HintStem(hint); }
std::string PageCaption(const std::string& hint, int page) { return "TxtPista_" + HintStem(hint) + "_" + std::to_string(page); }

std::vector<std::string> WalkthroughLines() {
    std::ifstream in(WholeGame);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::set<std::string> DoneHints(engine::Engine& e) {
    std::set<std::string> done;
    for (int n = 1; n <= e.nHints; ++n)
        if (e.HasFlag(e.HintNames.Get(n))) done.insert(e.HintNames.Get(n));
    return done;
}

std::unique_ptr<frontends::HeadlessDriver> NewGameAtTheLake() {
    frontends::BootOptions options;
    options.startScene = "CUARTO_LAGUNA";
    options.character = "mcZarodod";
    options.language = "English";
    auto driver = frontends::HeadlessDriver::create(options);
    EXPECT_TRUE(driver) << driver.reason();
    return driver ? std::move(driver.value()) : nullptr;
}

TEST(HintPages, EachHintOfTheListHasItsOwnPagesInEveryLanguageNoneEmptyOrTheGeneralText) {
    auto d = roomtests::StartIn("CUARTO_LAGUNA", "mcZarodod");
    ASSERT_TRUE(d);
    engine::Engine& e = EngineOf(*d);
    ASSERT_EQ(e.nHints, static_cast<int>(game::Tables().Hints.size()));
    ClipPtr frames = HintFrames(e);
    ASSERT_TRUE(frames);
    ASSERT_EQ(frames->totalFrames(), e.nHints);
    testsupport::MainLibrary main;
    for (int n = 1; n <= e.nHints; ++n) {
        const std::string hint = e.HintNames.Get(n);
        SCOPED_TRACE(hint);
        ASSERT_TRUE(frames->gotoAndStop(n));
        ClipPtr pages = ShownPages(frames);
        ASSERT_TRUE(pages);
        EXPECT_EQ(pages->symbol(), PagesSymbol(hint));
        EXPECT_GE(pages->totalFrames(), 2);
        EXPECT_LE(pages->totalFrames(), 3);
        for (int page = 1; page <= pages->totalFrames(); ++page) {
            const std::string caption = PageCaption(hint, page);
            for (const std::string& language : testsupport::OfferedLanguages()) {
                const std::string text = main.Text(caption, language);
                EXPECT_FALSE(text.empty()) << caption << " " << language;
                EXPECT_NE(text, main.Text("TxtPistaGeneral", language)) << caption << " " << language;
            }
        }
        // Every page shows its own caption on its own frame.
        std::set<std::string> shown;
        for (int page = 1; page <= pages->totalFrames(); ++page) {
            ASSERT_TRUE(pages->gotoAndStop(page));
            for (int k = 0; k < pages->numChildren(); ++k) shown.insert(pages->getChildAt(k)->symbol());
        }
        for (int page = 1; page <= pages->totalFrames(); ++page)
            EXPECT_TRUE(shown.count(PageCaption(hint, page))) << page;
    }
}

TEST(HintPages, EachStepsHintAskedForBeforeItIsDoneShowsItsFrameThenItsNextPage) {
    const std::vector<std::string> lines = WalkthroughLines();
    ASSERT_GT(lines.size(), 1000u) << WholeGame;

    // A first play finds which line does each step.
    std::map<std::size_t, std::vector<std::string>> doneBy;
    {
        auto d = NewGameAtTheLake();
        ASSERT_TRUE(d);
        std::ostringstream out;
        frontends::ScriptRunner runner(*d, out);
        std::set<std::string> before = DoneHints(EngineOf(*d));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            platform::Status ran = runner.runLine(lines[i]);
            ASSERT_TRUE(ran) << "whole_game.txt:" << i + 1 << ": " << ran.reason();
            std::set<std::string> after = DoneHints(EngineOf(*d));
            for (const std::string& hint : after)
                if (!before.count(hint)) doneBy[i].push_back(hint);
            before = after;
        }
    }

    // The second play asks for each step's hint just before its line, twice.
    auto d = NewGameAtTheLake();
    ASSERT_TRUE(d);
    engine::Engine& e = EngineOf(*d);
    std::ostringstream out;
    frontends::ScriptRunner runner(*d, out);
    std::set<std::string> asked;
    int offered = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const std::string& hint : doneBy[i]) {
            SCOPED_TRACE(hint + " before whole_game.txt:" + std::to_string(i + 1));
            std::optional<int> place = e.FindHintIndex(hint);
            ASSERT_TRUE(place);
            ASSERT_FALSE(e.HasFlag(hint));
            // Asked for as the game offers it when the list has come to it, or else as that step's own.
            e.SelectCurrentHint();
            if (e.CurrentHint == *place) ++offered;
            const int current = e.CurrentHint;
            e.CurrentHint = *place;
            e.ShowCurrentHint();
            ClipPtr frames = HintFrames(e);
            ASSERT_TRUE(frames);
            EXPECT_EQ(frames->currentFrame(), *place);
            ClipPtr pages = ShownPages(frames);
            ASSERT_TRUE(pages);
            EXPECT_EQ(pages->symbol(), PagesSymbol(hint));
            EXPECT_EQ(pages->currentFrame(), 1);
            ExpectInEnglish(pages);
            e.ShowCurrentHint();
            EXPECT_EQ(ShownPages(frames), pages);
            EXPECT_EQ(pages->currentFrame(), 2);
            ExpectInEnglish(pages);
            e.CurrentHint = current;
            asked.insert(hint);
        }
        platform::Status ran = runner.runLine(lines[i]);
        ASSERT_TRUE(ran) << "whole_game.txt:" << i + 1 << ": " << ran.reason();
    }
    // Every step the game counted done was asked for first; only other orders of a making are left.
    for (const std::string& hint : DoneHints(e)) EXPECT_TRUE(asked.count(hint)) << hint;
    EXPECT_GE(asked.size(), 125u);
    EXPECT_GT(offered, 0);
}

}  // namespace
