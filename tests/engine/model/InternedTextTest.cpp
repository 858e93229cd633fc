#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/model/InlineVector.h"
#include "engine/model/InternedText.h"

namespace {

using engine::InternedText;

struct ReadCase {
    const char* text;
};

class InternedTextReads : public ::testing::TestWithParam<ReadCase> {};

// Every way a record's text is read gives the text it was set to, whatever its length (the long
// ones would not fit a string's own buffer).
TEST_P(InternedTextReads, ReadsAsTheTextItWasSetTo) {
    const std::string text = GetParam().text;
    InternedText set(text);
    InternedText assigned;
    assigned = std::string_view(text);
    for (const InternedText* held : {&set, &assigned}) {
        EXPECT_EQ(held->str(), text);
        EXPECT_EQ(*held, text);
        EXPECT_EQ(*held, text.c_str());
        EXPECT_EQ(std::string_view(*held), text);
        EXPECT_EQ(held->size(), text.size());
        EXPECT_EQ(held->empty(), text.empty());
        EXPECT_EQ("[" + *held + "]", "[" + text + "]");
        std::ostringstream out;
        out << *held;
        EXPECT_EQ(out.str(), text);
    }
    // One entry for equal texts: the two share it.
    EXPECT_EQ(&set.str(), &assigned.str());
    EXPECT_EQ(set, assigned);
}

INSTANTIATE_TEST_SUITE_P(Texts, InternedTextReads,
                         ::testing::Values(ReadCase{""}, ReadCase{"SET"}, ReadCase{"GOTOANDPLAYMC"},
                                           ReadCase{"CANCEL_FAMILY_CURRENT_SCENE_CALL_INTRO"},
                                           ReadCase{"Una frase larga con acentos: canción, Привет"}));

TEST(InternedText, DifferentTextsStayApartAndAWriteMovesOnlyItsRecord) {
    InternedText a("INICIO");
    InternedText b("INICIO_2");
    EXPECT_NE(a, b);
    EXPECT_NE(&a.str(), &b.str());
    InternedText c = a;
    c = "OTRO";
    EXPECT_EQ(a, "INICIO");
    EXPECT_EQ(c, "OTRO");
    EXPECT_TRUE(InternedText().empty());
    EXPECT_EQ(&InternedText().str(), &InternedText("").str());
}

TEST(InternedText, TheTableKeepsEveryTextAsItGrows) {
    // Enough texts to widen the table several times; the first ones read the same afterwards.
    std::vector<InternedText> held;
    for (int n = 0; n < 5000; ++n) held.emplace_back("PASO_LARGO_DE_PRUEBA_" + std::to_string(n));
    for (int n = 0; n < 5000; ++n) {
        EXPECT_EQ(held[n], "PASO_LARGO_DE_PRUEBA_" + std::to_string(n));
        EXPECT_EQ(&held[n].str(), &InternedText("PASO_LARGO_DE_PRUEBA_" + std::to_string(n)).str());
    }
}

TEST(InternedText, AListOfThemComparesWithAListOfTexts) {
    engine::InlineVector<InternedText, 1> ids;
    ids.emplace_back(std::string_view("INICIO"));
    EXPECT_EQ(ids, std::vector<std::string>{"INICIO"});
    ids.emplace_back(std::string_view("C"));
    EXPECT_EQ(ids, (std::vector<std::string>{"INICIO", "C"}));
    EXPECT_FALSE(ids == (std::vector<std::string>{"INICIO"}));
}

}  // namespace
