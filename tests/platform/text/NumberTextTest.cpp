/*
 * Checks the conversion of doubles to text and back. One table sends each number through both
 * writing functions, then reads the finite ones back to show that no precision is lost. The other
 * gives ReadDouble malformed, partial and extreme texts, and checks where it stops as well as what
 * it yields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "platform/text/NumberText.h"

namespace {

struct NumberCase {
    double number;
    const char* text;
};

class NumberTextTable : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTable, ShortestDigitsPlacedAsTheSaveWritesThem) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(platform::ShortestNumberText(c.number), c.text);
    // The text starts non-empty so that an append which overwrote or cleared its target would
    // fail.
    std::string appended = "x";
    platform::AppendShortestNumber(appended, c.number);
    EXPECT_EQ(appended, std::string("x") + c.text);
    // NaN is unequal even to itself, so the equality check below could not hold for it; the
    // infinities are left out of the round trip too.
    if (std::isfinite(c.number)) {
        const std::string text = c.text;
        double back = 0;
        auto [end, ec] = platform::ReadDouble(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(ec, std::errc()) << text;
        EXPECT_EQ(end, text.data() + text.size()) << text;
        // Minus zero is written "0" and loses its sign, which == does not notice.
        EXPECT_EQ(back, c.number == 0 ? 0.0 : c.number) << text;
    }
}

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Plain digits run from 1e-6 up to just below 1e21, and an exponent is used outside that range:
// 1e-6 gives "0.000001" but 1e-7 gives "1e-7". Large whole numbers are padded with zeros after
// their shortest digits, so 123456789012345683968 ends in 680000.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTextTable,
    ::testing::Values(NumberCase{0, "0"}, NumberCase{-0.0, "0"}, NumberCase{42, "42"}, NumberCase{-1.5, "-1.5"},
                      NumberCase{0.1 + 0.2, "0.30000000000000004"}, NumberCase{1e-5, "0.00001"},
                      NumberCase{1e-6, "0.000001"}, NumberCase{1e-7, "1e-7"}, NumberCase{1.5e-7, "1.5e-7"},
                      NumberCase{123456789012345683968.0, "123456789012345680000"}, NumberCase{1e21, "1e+21"},
                      NumberCase{9007199254740992.0, "9007199254740992"}, NumberCase{5e-324, "5e-324"},
                      NumberCase{1.7976931348623157e308, "1.7976931348623157e+308"},
                      NumberCase{std::nan(""), "NaN"}, NumberCase{Infinity, "Infinity"},
                      NumberCase{-Infinity, "-Infinity"}));

struct ReadCase {
    const char* text;
    bool reads;
    // This and the value are compared just for rows that read; in failing rows they are
    // placeholders.
    std::size_t used;  // characters read
    double value;
};

class ReadDoubleTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadDoubleTable, ReadsAsTheStandardReadsOnBothBuilds) {
    const ReadCase& c = GetParam();
    const std::string text = c.text;
    // No row expects -7, so a read that reports success without storing a value is caught.
    double value = -7;
    auto [end, ec] = platform::ReadDouble(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(ec == std::errc(), c.reads) << text;
    if (!c.reads) return;
    EXPECT_EQ(static_cast<std::size_t>(end - text.data()), c.used) << text;
    EXPECT_EQ(value, c.value) << text;
}

// Reading stops at the first character that cannot continue the number: "-0.25x" uses 5
// characters, and "0x10" reads 0 and uses 1. A leading plus or space is refused, and so is
// "1e999", which overflows a double.
INSTANTIATE_TEST_SUITE_P(Cases, ReadDoubleTable,
                         ::testing::Values(ReadCase{"", false, 0, 0}, ReadCase{"-", false, 0, 0},
                                           ReadCase{"+1", false, 0, 0}, ReadCase{" 1", false, 0, 0},
                                           ReadCase{"abc", false, 0, 0}, ReadCase{"1e999", false, 0, 0},
                                           ReadCase{"2.5", true, 3, 2.5}, ReadCase{"-0.25x", true, 5, -0.25},
                                           ReadCase{"1.5e-7", true, 6, 1.5e-7}, ReadCase{"7.", true, 2, 7},
                                           ReadCase{".5", true, 2, 0.5}, ReadCase{"0x10", true, 1, 0},
                                           ReadCase{"inf", true, 3, Infinity}));

}  // namespace
