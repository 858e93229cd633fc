/*
 * Checks how the persistence service turns texts with variable references and clip paths into
 * values and clips, and how it finds items by number or by name. A test that needs an engine
 * builds its own ReferenceWorld, so variables, items and halt reasons do not carry over to the
 * next one. Item numbers come from an index text that holds the items known when it was built,
 * while a lookup by name also sees items registered later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../model/RoomWorld.h"
#include "engine/model/ItemIndex.h"
#include "engine/save/SaveService.h"
#include "engine/save/ValueReferences.h"
#include "tests/InstallService.h"

namespace {

// A room world on the real persistence service, with a few variables.
struct ReferenceWorld : enginetest::RoomWorld {
    // Not deleted here: the service is handed to the engine through UseStorage, so use this
    // pointer only while the world lives.
    engine::SaveService* Save = nullptr;
    ReferenceWorld() {
        Save = testsupport::Install<engine::SaveService>(Engine, &engine::Engine::UseStorage);
        // B and A1 serve the nested case, where the value of B completes the name A1. Sala holds
        // the path of a clip that exists, Perdida a path that leads to no clip.
        Engine.SetVariable("B", engine::Value("1"));
        Engine.SetVariable("A1", engine::Value("x"));
        Engine.SetVariable("N", engine::Value("3"));
        Engine.SetVariable("Sala", engine::Value("Main.Root.mcCuartoLaguna"));
        Engine.SetVariable("Perdida", engine::Value("Main.Root.mcNada"));
        Engine.SetVariable("PUERTA", engine::Value("abierta"));
    }
    engine::Value Resolve(const std::string& text, bool keepPlain = false) {
        return Save->ResolveValue(engine::Value(text), nullptr, keepPlain);
    }
};

struct TextCase {
    const char* input;
    // True leaves a text that is just a variable's name as it stands: PUERTA stays PUERTA, where
    // false gives its value, abierta.
    bool keepPlain;
    const char* expected;
};

class ResolvesToText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ResolvesToText, GivesTheExpectedText) {
    ReferenceWorld w;
    const TextCase& c = GetParam();
    engine::Value v = w.Resolve(c.input, c.keepPlain);
    ASSERT_TRUE(v.IsText()) << c.input;
    EXPECT_EQ(v.Text(), c.expected) << c.input;
    EXPECT_TRUE(w.Engine.HaltReasons().empty());
}

// References resolve from the inside out: in <A<B>> the inner <B> gives 1, which makes <A1>, and
// that gives x. Brackets that do not pair up in order, as in a>b<c, and a lone star are plain
// text.
INSTANTIATE_TEST_SUITE_P(
    References, ResolvesToText,
    ::testing::Values(TextCase{"<N>", false, "3"}, TextCase{"<A<B>>", false, "x"},
                      TextCase{"door_<N>", false, "door_3"}, TextCase{"*N", false, "3"},
                      TextCase{"a>b", false, "a>b"}, TextCase{"a<b", false, "a<b"},
                      TextCase{"a>b<c", false, "a>b<c"}, TextCase{"PUERTA", false, "abierta"},
                      TextCase{"PUERTA", true, "PUERTA"}, TextCase{"sin_variable", false, "sin_variable"},
                      TextCase{"*", false, "*"}, TextCase{"<Sala>", false, "Main.Root.mcCuartoLaguna"},
                      TextCase{"Main.Root.mcCuartoLaguna.mcPato", false, "Main.Root.mcCuartoLaguna.mcPato"}));

TEST(ValueReferences, ValuesThatAreNotTextComeBackUnchanged) {
    ReferenceWorld w;
    EXPECT_EQ(w.Save->ResolveValue(engine::Value(7), nullptr, false).Number(), 7);
    EXPECT_TRUE(w.Save->ResolveValue(engine::Value(), nullptr, false).IsUnset());
}

// A missing variable that is the whole reference gives an unset value, which callers can tell from
// the empty text a composite gives.
TEST(ValueReferences, MissingVariablesGiveNothing) {
    ReferenceWorld w;
    EXPECT_TRUE(w.Resolve("<Falta>").IsUnset());
    EXPECT_TRUE(w.Resolve("*Falta").IsUnset());
    EXPECT_TRUE(w.Engine.HaltReasons().empty());
}

// The text around a missing reference is lost too: the result is empty, not "door_". Both kinds of
// build return the same; only the test build records a halt reason.
TEST(ValueReferences, CompositeWithMissingVariableIsEmptyAndHaltsATestBuild) {
    ReferenceWorld w;
    EXPECT_EQ(w.Resolve("door_<Falta>").Text(), "");
    EXPECT_TRUE(w.Engine.HaltReasons().empty());
    w.Engine.TestVersion = true;
    EXPECT_EQ(w.Resolve("door_<Falta>").Text(), "");
    ASSERT_FALSE(w.Engine.HaltReasons().empty());
    EXPECT_NE(w.Engine.HaltReasons().back().find("<Falta>"), std::string::npos);
}

TEST(ValueReferences, ClipPathsReachTheirObjects) {
    ReferenceWorld w;
    EXPECT_EQ(w.Save->ResolveObject(engine::Value("<Sala>"), nullptr), w.LagunaClip);
    EXPECT_EQ(w.Save->ResolveObject(engine::Value("Main.Root.mcCuartoLaguna"), nullptr), w.LagunaClip);
    // A slash before the child's name works like the dot in the other paths.
    EXPECT_EQ(w.Save->ResolveObject(engine::Value("Main.Root.mcCuartoLaguna/mcPato"), nullptr),
              w.LagunaClip->getChildByName("mcPato"));
    // N holds 3, which is the path of no clip, so the answer is null.
    EXPECT_EQ(w.Save->ResolveObject(engine::Value("N"), nullptr), nullptr);
}

TEST(ValueReferences, FailedClipPathsHaltATestBuild) {
    ReferenceWorld w;
    w.Engine.TestVersion = true;
    EXPECT_TRUE(w.Resolve("<Perdida>").IsUnset());
    EXPECT_TRUE(w.Engine.HaltReasons().empty());  // a whole reference gives nothing quietly
    // The star form also gives nothing, but unlike the bracket form it records a halt reason.
    EXPECT_TRUE(w.Resolve("*Perdida").IsUnset());
    EXPECT_EQ(w.Engine.HaltReasons().size(), 1u);
    // A literal path that leads nowhere keeps its text and still halts, so the count, which adds
    // up over the test, goes from 1 to 2.
    EXPECT_EQ(w.Resolve("Main.Root.mcNada").Text(), "Main.Root.mcNada");
    EXPECT_EQ(w.Engine.HaltReasons().size(), 2u);
}

// Four characters is the least width, not a limit: 1 is padded with three spaces, 1234 fills the
// field, and 12345 takes five and is still read whole.
TEST(ItemIndex, EntriesAreRightAlignedInFourCharacters) {
    std::string text = "|";
    EXPECT_EQ(engine::FindItemIndex(text, "X"), -1);
    text += "UNO|   1@|MIL|1234@|GRANDE|12345@|";
    EXPECT_EQ(engine::FindItemIndex(text, "UNO"), 1);
    EXPECT_EQ(engine::FindItemIndex(text, "MIL"), 1234);
    EXPECT_EQ(engine::FindItemIndex(text, "GRANDE"), 12345);
    EXPECT_EQ(engine::FindItemIndex(text, "OTRO"), -1);
}

// The map beside the index text answers as the scan of the text does, while the text grows entry by
// entry, when it starts over shorter, and for texts not laid out as entries.
TEST(ItemIndex, MapAnswersAsTheScanOfTheText) {
    // The first list grows with a repeated id, a number too large for a 32-bit int and one that is
    // not a number, then starts over with a shorter text. The others hold an id with a bar in it,
    // a text without the leading bar, and an entry cut off before its closing bar.
    const std::vector<std::vector<std::string>> growingTexts = {
        {"", "|", "|UNO|   1@|", "|UNO|   1@|MIL|1234@|", "|UNO|   1@|MIL|1234@|UNO|   7@|GRANDE|12345@|",
         "|UNO|   1@|MIL|1234@|UNO|   7@|GRANDE|12345@|ENORME|99999999999@|MAL|  x2@|", "|OTRO|   3@|"},
        {"|A|   1@|", "|A|   1@|B|C|   2@|", "|A|   1@|B|C|   2@|D|   4@|"},
        {"X|   1@|Y|   2@|"},
        {"|A|   1@", "|A|   1@|"},
    };
    // The last ids are no item names but pieces of the layout, such as "1@|MIL", which runs across
    // two entries; the map must treat them as the scan does.
    const std::vector<std::string> ids = {"UNO", "MIL", "GRANDE", "ENORME", "MAL", "OTRO", "A",  "B",
                                          "C",   "D",   "B|C",    "X",      "Y",   "",     "   1@", "1@|MIL"};
    for (const auto& texts : growingTexts) {
        // One map serves a whole list, so it has to keep up with a changing text; a new map for
        // each text would not test that.
        engine::ItemIndexMap map;
        for (const std::string& text : texts)
            for (const std::string& id : ids)
                EXPECT_EQ(map.Find(text, id), engine::FindItemIndex(text, id)) << "text " << text << ", id " << id;
    }
}

TEST(ItemIndex, LeavesOutStartItemsAndLaterItems) {
    ReferenceWorld w;
    w.Engine.AddItem("mcPato", "PATO", "W");
    w.Engine.AddItem("", "STARTGAME", "S");
    w.Engine.AddItem("", "LLAVE", "W");
    w.IndexItems();
    const int first = w.Engine.nItems - 2;  // the world declares items of its own before these
    // Keeps the last four characters of the padded number: 7 gives "   7" and 12 gives "  12".
    // This holds for numbers up to 9999.
    auto entry = [](const std::string& id, int at) {
        std::string place = "   " + std::to_string(at);
        return id + "|" + place.substr(place.size() - 4) + "@|";
    };
    const std::string text = w.Engine.ItemIndexText.Text();
    // The two entries are searched for as one piece, which proves that nothing stands between
    // them. The start item still uses up a number, so LLAVE is at first + 2.
    EXPECT_NE(text.find("|" + entry("PATO", first) + entry("LLAVE", first + 2)), std::string::npos) << text;
    EXPECT_EQ(text.find("STARTGAME"), std::string::npos);
    w.Engine.AddItem("", "TARDE", "W");
    EXPECT_EQ(w.Save->ItemIndexOf("LLAVE"), first + 2);
    EXPECT_EQ(w.Save->ItemIndexOf("STARTGAME"), -1);
    EXPECT_EQ(w.Save->ItemIndexOf("TARDE"), -1);
    EXPECT_EQ(w.Save->FindItemByName("TARDE"), w.Engine.Items[w.Engine.nItems]);
}

TEST(ItemIndex, FindsItemsByNameAsTheyAreRegistered) {
    ReferenceWorld w;
    // This miss comes before the item exists on purpose: the lookup must not remember it once
    // GALLINA is registered.
    EXPECT_EQ(w.Save->FindItemByName("GALLINA"), nullptr);
    w.Engine.AddItem("", "GALLINA", "W");
    w.Engine.AddItem("", "INICIO", "S");  // start items are found by name too
    const int hen = w.Engine.nItems - 1;
    EXPECT_EQ(w.Save->FindItemByName("GALLINA"), w.Engine.Items[hen]);
    EXPECT_EQ(w.Save->FindItemByName("INICIO"), w.Engine.Items[hen + 1]);
    // A second item of one name leaves the first found; one registered after a miss is found.
    w.Engine.AddItem("", "GALLINA", "W");
    w.Engine.AddItem("", "HUEVO", "W");
    EXPECT_EQ(w.Save->FindItemByName("GALLINA"), w.Engine.Items[hen]);
    EXPECT_EQ(w.Save->FindItemByName("HUEVO"), w.Engine.Items[w.Engine.nItems]);
    EXPECT_EQ(w.Save->FindItemByName("gallina"), nullptr);
    EXPECT_EQ(w.Save->FindItemByName(""), nullptr);
}

TEST(ItemIndex, ResumesFromTheStepIndexWhenTheBudgetRunsOut) {
    ReferenceWorld w;
    for (int n = 1; n <= 5; ++n) w.Engine.AddItem("", "COSA_" + std::to_string(n), "W");
    const int total = w.Engine.nItems;
    w.Engine.LoaderBudgetMs = -1;  // every check finds the budget spent
    w.Engine.ResumeIndex = 1;
    // Counts the calls, including the last one, which returns true. With 6 items, five calls would
    // return false and the sixth true.
    int frames = 1;
    while (!w.Save->BuildItemIndexText()) ++frames;
    EXPECT_EQ(frames, total);  // one item per call, the last one finishing
    EXPECT_EQ(w.Save->ItemIndexOf("COSA_5"), total);
    EXPECT_EQ(w.Save->ItemIndexOf("COSA_1"), total - 4);
}

}  // namespace
