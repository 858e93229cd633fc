/*
 * Pins down how engine::Value turns into text, number and bool, when two values count as equal,
 * and how SplitText cuts a string. Two parameterised suites run tables of values and expected
 * results through ToText and ToNumber, so another conversion case is just another row. The plain
 * tests cover the unset value, copying and moving, and the typed accessors, which throw on the
 * wrong kind instead of converting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/model/Value.h"

namespace {

using engine::Value;

TEST(Value, DefaultIsUnset) {
    Value v;
    EXPECT_TRUE(v.IsUnset());
    EXPECT_EQ(v.ToText(), "");
    // Unset and empty text look alike as text but not as numbers: unset gives NaN here, while
    // Value("") gives 0 in the number table.
    EXPECT_TRUE(std::isnan(v.ToNumber()));
    EXPECT_FALSE(v.ToBool());
}

struct TextCase {
    Value value;
    const char* text;
};

class ValueText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ValueText, TextFormIsShortest) { EXPECT_EQ(GetParam().value.ToText(), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Cases, ValueText,
                         ::testing::Values(TextCase{Value(15), "15"}, TextCase{Value(-3), "-3"},
                                           TextCase{Value(0.5), "0.5"}, TextCase{Value(0.1), "0.1"},
                                           TextCase{Value(true), "true"}, TextCase{Value("hola"), "hola"},
                                           TextCase{Value(""), ""}));

struct NumberCase {
    Value value;
    double number;  // NaN: not a number
};

class ValueNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ValueNumber, NumberFormReadsTexts) {
    double got = GetParam().value.ToNumber();
    // NaN compares unequal even to itself, so EXPECT_EQ could never pass for a NaN row; the
    // expected number decides which check applies.
    if (std::isnan(GetParam().number))
        EXPECT_TRUE(std::isnan(got)) << GetParam().value.ToText();
    else
        EXPECT_EQ(got, GetParam().number) << GetParam().value.ToText();
}

// The whole text must be a number once outer spaces are dropped: " 2.5 " gives 2.5, but "2x" and
// "1-2" give NaN. A single sign is accepted, and leading zeros do not change the base, so "007" is
// 7.
INSTANTIATE_TEST_SUITE_P(Cases, ValueNumber,
                         ::testing::Values(NumberCase{Value("2"), 2}, NumberCase{Value(" 2.5 "), 2.5},
                                           NumberCase{Value(""), 0}, NumberCase{Value("abc"), NAN},
                                           NumberCase{Value("2x"), NAN}, NumberCase{Value(false), 0},
                                           NumberCase{Value(7), 7}, NumberCase{Value("007"), 7},
                                           NumberCase{Value("-12"), -12}, NumberCase{Value("-"), NAN},
                                           NumberCase{Value("+5"), 5}, NumberCase{Value("1-2"), NAN},
                                           NumberCase{Value("123456789012345"), 123456789012345.0},
                                           NumberCase{Value("12345678901234567"), 12345678901234567.0},
                                           // decimal numbers, and the saved numbers' word "Infinity"
                                           NumberCase{Value("inf"), NAN}, NumberCase{Value("INF"), NAN},
                                           NumberCase{Value("-infinity"), NAN}, NumberCase{Value("infinity"), NAN},
                                           NumberCase{Value("Infinity"), INFINITY},
                                           NumberCase{Value("+Infinity"), INFINITY},
                                           NumberCase{Value("-Infinity"), -INFINITY},
                                           NumberCase{Value("+-Infinity"), NAN},
                                           NumberCase{Value("nan"), NAN}, NumberCase{Value("NAN"), NAN},
                                           NumberCase{Value("+-5"), NAN}, NumberCase{Value("+"), NAN},
                                           NumberCase{Value(".5"), 0.5},
                                           NumberCase{Value("-1.5e3"), -1500}));

TEST(Value, KindsNeverEqualEachOther) {
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_NE(Value(true), Value(1));
    EXPECT_EQ(Value("a"), Value(std::string("a")));
    EXPECT_TRUE(Value("START").IsText("START"));
    EXPECT_FALSE(Value(1).IsText("1"));
}

// Copies share their text: each copy must still behave as a value of its own.
TEST(Value, CopiesAndMovesKeepTheirOwnValues) {
    Value original(std::string("a text longer than the short-string room"));
    Value copy = original;
    Value other("other");
    other = copy;
    // Giving copy a new value must leave the long text in both original and other, though all
    // three held it a moment ago.
    copy = Value(3);
    EXPECT_EQ(original.Text(), "a text longer than the short-string room");
    EXPECT_EQ(other, original);
    EXPECT_EQ(copy, Value(3));

    other = other;  // NOLINT: a self-assignment keeps the text
    EXPECT_EQ(other.Text(), original.Text());

    Value moved = std::move(other);
    EXPECT_EQ(moved, original);
    EXPECT_TRUE(other.IsText());  // NOLINT: a moved-from text is left empty, as a string is
    EXPECT_EQ(other.Text(), "");

    // The floating-point rule for NaN holds inside a Value too, whereas two unset values are
    // equal.
    EXPECT_NE(Value(NAN), Value(NAN));
    EXPECT_EQ(Value(), Value::Unset());
    EXPECT_THROW(Value(1).Text(), std::bad_variant_access);
    EXPECT_THROW(original.Number(), std::bad_variant_access);
    EXPECT_THROW(Value().Bool(), std::bad_variant_access);
}

// Pieces in order, empty ones kept, the separator of any length.
TEST(Value, SplitTextKeepsEveryPiece) {
    using V = std::vector<std::string>;
    EXPECT_EQ(engine::SplitText("a|b|c", "|"), (V{"a", "b", "c"}));
    // Each separator ends one piece and begins the next, so the three in "|a||" make four pieces.
    EXPECT_EQ(engine::SplitText("|a||", "|"), (V{"", "a", "", ""}));
    // No separator still means one piece, so empty text gives a vector with one empty string, not
    // an empty vector.
    EXPECT_EQ(engine::SplitText("", "|"), (V{""}));
    // The separator is matched as a whole, so the single colon in "b:c" stays.
    EXPECT_EQ(engine::SplitText("a::b:c", "::"), (V{"a", "b:c"}));
    // An empty separator cuts nothing and returns the text as one piece.
    EXPECT_EQ(engine::SplitText("abc", ""), (V{"abc"}));
}

}  // namespace
