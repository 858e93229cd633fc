/*
 * Checks that the UTF-8 functions agree on one reading of the same bytes, broken ones included.
 * Each row runs through validation, iteration, repair and UTF-16 conversion, and the results are
 * compared with the row and with each other.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text/Utf8.h"

namespace {

struct Utf8Case {
    const char* name;
    std::string bytes;
    bool valid;
    std::u32string codePoints;  // as every reader sees them
    // Differs from the number of code points above U+FFFF: U+1F600 is one code point but two
    // units, a surrogate pair.
    std::size_t length;         // in UTF-16 units
};

class Utf8Table : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Table, EveryReaderSeesTheSameCharacters) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(platform::IsUtf8(c.bytes), c.valid);
    std::u32string seen;
    std::string joined;
    platform::ForEachCharacter(c.bytes, [&](std::string_view bytes, char32_t cp) {
        seen += cp;
        joined += bytes;
    });
    EXPECT_EQ(seen, c.codePoints);
    // The pieces passed to the callback must add up to the repaired text, so for a broken sequence
    // it receives the replacement character's bytes, not the original ones.
    EXPECT_EQ(joined, platform::ValidUtf8(c.bytes));
    EXPECT_EQ(platform::TextLength(c.bytes), c.length);
    EXPECT_EQ(platform::Utf16Units(c.bytes).size(), c.length);
    EXPECT_TRUE(platform::IsUtf8(platform::ValidUtf8(c.bytes)));
    if (c.valid) {
        EXPECT_EQ(platform::ValidUtf8(c.bytes), c.bytes);
    }
}

// A lead byte and the continuation bytes after it become one U+FFFD, while each stray continuation
// byte gets its own: "\xED\xA0\x80" gives one, "\x80\x80" two. A cut sequence does not swallow the
// next character. Literals are split before "a" or "b" because those are hex digits and would
// otherwise extend the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Table,
    ::testing::Values(Utf8Case{"empty", "", true, U"", 0},
                      Utf8Case{"plain", "abc", true, U"abc", 3},
                      Utf8Case{"two_bytes", "\xC3\xB1" "a", true, U"\u00F1a", 2},
                      Utf8Case{"three_bytes", "\xE2\x9C\x93", true, U"\u2713", 1},
                      Utf8Case{"four_bytes", "\xF0\x9F\x98\x80", true, U"\U0001F600", 2},
                      Utf8Case{"cut_lead_keeps_next", "\xC3" "a", false, U"\uFFFDa", 2},
                      Utf8Case{"cut_at_end", "a\xE2\x82", false, U"a\uFFFD", 2},
                      Utf8Case{"surrogate", "\xED\xA0\x80" "a", false, U"\uFFFDa", 2},
                      Utf8Case{"overlong_two", "\xC0\x80", false, U"\uFFFD", 1},
                      Utf8Case{"overlong_three", "\xE0\x80\xAF", false, U"\uFFFD", 1},
                      Utf8Case{"beyond_last_code_point", "\xF4\x90\x80\x80", false, U"\uFFFD", 1},
                      Utf8Case{"stray_continuations", "\x80\x80" "b", false, U"\uFFFD\uFFFDb", 3},
                      Utf8Case{"never_a_lead", "\xFF" "b", false, U"\uFFFDb", 2}),
    [](const ::testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

}  // namespace
