/*
 * Checks how values are compared, texts replaced, numbers registered and frame labels found. The
 * two tables feed each row to one parameterized test, so a new case is a new row; the other tests
 * build their own engine or clip and share no state. Texts are UTF-8 but are measured in 16-bit
 * units, which is why some rows spell out their bytes.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/model/Engine.h"
#include "engine/ui/ValueCompare.h"
#include "platform/display/Clip.h"

namespace {

struct CompareCase {
    engine::Value left;
    const char* op;
    engine::Value right;
    // When true, the left side is measured by its length and that count is compared with the right
    // side: "abcde" gives 5.
    bool byLength;
    // Empty means the operator is not known, which is a different answer from a comparison that is
    // false.
    std::optional<bool> expected;
};

class CompareValuesTable : public ::testing::TestWithParam<CompareCase> {};

// Two sides that both read as numbers are compared as numbers, and two texts unit by unit. A
// number against a text is unequal and has no order, so only "!=" holds. That is why "infinity" >
// "5" is false, although "i" sorts after "5" as text.
TEST_P(CompareValuesTable, NumbersCompareAsNumbersAndTextsByTheirUnits) {
    const CompareCase& c = GetParam();
    EXPECT_EQ(engine::CompareValues(c.left, c.op, c.right, c.byLength), c.expected)
        << c.left.ToText() << " " << c.op << " " << c.right.ToText();
}

// As texts "10" would sort before "9", so that row holds only when both are read as numbers. The
// literals with byte escapes are split before an "a" because "a" is a hex digit and would
// otherwise be taken into the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompareValuesTable,
    ::testing::Values(CompareCase{"", "=", "0", false, true},            // both count as 0
                      CompareCase{"10", ">", "9", false, true},          // as numbers, not as texts
                      CompareCase{" 7 ", "==", 7, false, true},          // blanks around a number are ignored
                      CompareCase{"casa", "<", "casb", false, true},     // the last letter decides
                      CompareCase{"casb", "<", "casa", false, false},
                      CompareCase{"casa", "=", "casa", false, true},
                      CompareCase{"Casa", "=", "casa", false, false},    // exact
                      CompareCase{"INF", "=", "inf", false, false},      // words, not numbers
                      CompareCase{"NaN", "=", "nan", false, false},
                      CompareCase{"infinity", ">", "5", false, false},
                      CompareCase{5, "!=", "abc", false, true},          // number against text: unequal
                      CompareCase{5, "<", "abc", false, false},          // ... never ordered
                      CompareCase{5, ">=", "abc", false, false},
                      CompareCase{5, "=", "abc", false, false},
                      CompareCase{"abcde", ">=", 5, true, true},         // by length
                      CompareCase{"abcd", ">=", "5", true, false},
                      CompareCase{"\xC3\xB1" "a", "=", 2, true, true},  // 16-bit units, not bytes
                      CompareCase{"\xC3" "a", "=", 2, true, true},      // a cut sequence is one unit, the "a" stays
                      CompareCase{"\xC3" "a", "=", "\xEF\xBF\xBD" "a", false, true},  // ... and reads as U+FFFD
                      CompareCase{"\xF0\x9F\x98\x80", "=", 2, true, true},  // beyond the 16-bit plane: two units
                      CompareCase{3, "<=", 3, false, true},
                      CompareCase{3, "=>", 3, false, std::nullopt},      // not an operator
                      CompareCase{3, "", 3, false, std::nullopt}));

struct ReplaceCase {
    const char* text;
    const char* find;
    const char* replacement;
    const char* expected;
};

class ReplaceAllTable : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAllTable, ReplacesEveryOccurrence) {
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(engine::ReplaceAll(c.text, c.find, c.replacement), c.expected);
}

// Matching runs from left to right and does not reuse matched text: in "aaa" the first two letters
// become "b" and the last stays, giving "ba". An empty search text puts the replacement between
// characters but not at the ends, and does not cut a two-byte letter in half.
INSTANTIATE_TEST_SUITE_P(Cases, ReplaceAllTable,
                         ::testing::Values(ReplaceCase{"a-b-c", "-", "+", "a+b+c"}, ReplaceCase{"aaa", "aa", "b", "ba"},
                                           ReplaceCase{"abc", "", "-", "a-b-c"}, ReplaceCase{"", "x", "y", ""},
                                           ReplaceCase{"abc", "x", "y", "abc"},
                                           ReplaceCase{"\xC3\xB1" "a", "", "-", "\xC3\xB1" "-a"},
                                           ReplaceCase{"\xC3" "a", "", "-", "\xEF\xBF\xBD" "-a"}));

TEST(NumberRegistry, FirstEntryOfAKeyAnswersAndAnUnknownKeyGivesMinusOne) {
    engine::Engine e;
    EXPECT_EQ(engine::FindRegisteredNumber(e, "mcCuartoLaguna", "mcPato", "Vuela"), -1);
    engine::RegisterNumber(e, "mcCuartoLaguna", "mcPato", "Vuela", "12");
    // The same key again adds an entry instead of replacing one: the count becomes 2, yet the
    // lookup still answers 12, the first. The value given as the text "12" comes back as a number.
    engine::RegisterNumber(e, "mcCuartoLaguna", "mcPato", "Vuela", 30);
    EXPECT_EQ(e.nRegisteredNumbers, 2);
    EXPECT_EQ(engine::FindRegisteredNumber(e, "mcCuartoLaguna", "mcPato", "Vuela"), 12);
    // All the names take part in the key, so a different last one is enough to miss.
    EXPECT_EQ(engine::FindRegisteredNumber(e, "mcCuartoLaguna", "mcPato", "Nada"), -1);
}

TEST(FrameLabels, OnlyAnExactNameMatches) {
    auto clip = std::make_shared<platform::Clip>(3);
    clip->addLabel("Abre", 2);
    EXPECT_TRUE(engine::HasFrameLabel(clip, "Abre"));
    EXPECT_FALSE(engine::HasFrameLabel(clip, "abre"));
    // A null clip is allowed and simply has no labels.
    EXPECT_FALSE(engine::HasFrameLabel(nullptr, "Abre"));
}

TEST(MouseBlock, BlockAndUnblockSetTheFlag) {
    engine::Engine e;
    engine::BlockMouse(e);
    EXPECT_TRUE(e.MouseBlocked);
    engine::UnblockMouse(e);
    EXPECT_FALSE(e.MouseBlocked);
    // An empty name and an unknown one both give null, here in an engine without any characters.
    EXPECT_EQ(engine::CharacterCurrentScene(e, ""), nullptr);
    EXPECT_EQ(engine::CharacterCurrentScene(e, "mcNadie"), nullptr);
}

}  // namespace
