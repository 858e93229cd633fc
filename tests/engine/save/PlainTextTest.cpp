/*
 * Runs engine::LooksLikePlainText over a table of byte strings, one named test per row, and
 * compares the answer with the row's expected flag.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/save/FileLayer.h"

namespace {

struct PlainCase {
    const char* name;
    std::string bytes;
    bool plain;
};

class PlainTextTable : public ::testing::TestWithParam<PlainCase> {};

// A file that lost its marker is taken as plain text only when it is whole UTF-8 without controls.
TEST_P(PlainTextTable, OnlyWholeUtf8WithoutControlsIsPlain) {
    EXPECT_EQ(engine::LooksLikePlainText(GetParam().bytes), GetParam().plain);
}

// Bytes above 7F pass only as complete, shortest-form sequences: E2 82 lacks its third byte, C0 80
// spells code point 0 in two bytes, ED A0 80 is the surrogate D800, and F4 90 80 80 is 110000, one
// past the last code point. The control row gives its length, 3, because the literal would
// otherwise end at its zero byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainTextTable,
    ::testing::Values(PlainCase{"empty", "", true}, PlainCase{"lines", "a\tb\r\nc\n", true},
                      PlainCase{"accents", "se\xC3\xB1or \xE2\x9C\x93 \xF0\x9F\x98\x80", true},
                      PlainCase{"control", std::string("a\0b", 3), false}, PlainCase{"delete", "a\x7f", false},
                      PlainCase{"cut_lead", "\xC3" "a", false}, PlainCase{"cut_at_end", "a\xE2\x82", false},
                      PlainCase{"surrogate", "\xED\xA0\x80", false}, PlainCase{"overlong_two", "\xC0\x80", false},
                      PlainCase{"overlong_three", "\xE0\x80\xAF", false},
                      PlainCase{"beyond_last_code_point", "\xF4\x90\x80\x80", false},
                      PlainCase{"stray_continuation", "\x80", false}),
    [](const ::testing::TestParamInfo<PlainCase>& info) { return std::string(info.param.name); });

}  // namespace
