/*
 * Feeds texts to LibraryDocument::parse, which returns nothing for a good document and otherwise a
 * problem with a path and a message. A table covers repeated keys, nesting depth, broken JSON and
 * bad UTF-8, with near misses that must pass. The last two tests read the parsed tree through the
 * helpers Field, Text and MembersByKey, to check the decoded values and the order in which members
 * are met.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/library/LibraryDocument.h"
#include "tests/platform/library/LibraryTestSupport.h"

namespace {

using platform::LibraryDocument;

struct DocumentCase {
    const char* what;
    std::string text;
    // An empty path is not the same as none: it is the path of a problem with the text as a whole,
    // such as broken JSON, which has no place in a tree.
    std::optional<std::string> path;  // of the problem; none when the text is a document
    // May be null only where `path` is none, because the test searches the problem's message for
    // it.
    const char* message;              // a part of the problem's message
};

void PrintTo(const DocumentCase& c, std::ostream* os) {
    *os << c.what;
}

// Nested arrays `levels` deep around an empty object.
std::string Nested(int levels) {
    // The object inside counts as a level too: 199 arrays make 200 levels, which is still allowed,
    // and 200 arrays make 201.
    return std::string(static_cast<std::size_t>(levels), '[') + "{}" + std::string(static_cast<std::size_t>(levels), ']');
}

// The path of an element `n` arrays deep, each the first of its array.
std::string Steps(int n) {
    std::string path;
    for (int i = 0; i < n; ++i) path += "/0";
    return path;
}

// An object of `n` keys k0, k1, ..., with `repeat` given once more at its end.
std::string ManyKeys(int n, const std::string& repeat) {
    // With n = 40 the keys run from k0 to k39, so "k7" as the last key is a repeat while "k40" is
    // a new one.
    std::string text = "{";
    for (int i = 0; i < n; ++i) text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    return text + "\"" + repeat + "\": 0}";
}

// Columns count from 1, and in characters rather than bytes: in the text with ñ and ú the question
// mark is the 11th character but the 13th byte. A text cut short is reported one past its end, so
// 32 characters give column 33. Of several repeated keys the one met first in the text is
// reported. The zero byte case gives its length of 9, since a string built from the literal alone
// would end before that byte.
const DocumentCase DocumentCases[] = {
    {"a repeated key", R"({"a": 1, "b": {"c": 2, "c": 3}})", "/b/c", "duplicate key 'c'"},
    {"a repeated label", R"({"labels": {"A": 1, "A": 2}})", "/labels/A", "duplicate label 'A'"},
    {"a symbol twice", R"({"symbols": {"mcX": {}, "mcX": {}}})", "/symbols/mcX", "symbol 'mcX' is defined twice in this file"},
    {"the first of two repeats", R"({"x": [{"b": 1, "b": 2}], "y": 1, "y": 2})", "/x/0/b", "duplicate key 'b'"},
    {"a repeat among many keys", ManyKeys(40, "k7"), "/k7", "duplicate key 'k7'"},
    {"many keys, none repeated", ManyKeys(40, "k40"), std::nullopt, nullptr},
    {"equal keys in two objects", R"({"a": {"x": 1}, "b": {"x": 1}})", std::nullopt, nullptr},
    {"nesting at the limit", Nested(199), std::nullopt, nullptr},
    {"nesting past the limit", Nested(200), Steps(200),
     "nested more than 200 levels deep"},
    {"a truncated file", R"({"symbols": {"mcX": {"frames": 2)", "", "not valid JSON at line 1, column 33"},
    {"a truncated text", R"({"symbols": {"mcX)", "", "not valid JSON"},
    {"nothing", "", "", "not valid JSON"},
    {"text after the document", R"({"symbols": {}} x)", "", "not valid JSON"},
    {"a place on a later line", "{\n  \"a\": 1,\n  \"b\": ?\n}", "", "not valid JSON at line 3, column 8"},
    {"a place after letters of two bytes", "{\"ñandú\": ?}", "", "not valid JSON at line 1, column 11"},
    {"invalid UTF-8 in a text", "{\"t\": \"\xC3(\"}", "", "not valid JSON"},
    {"invalid UTF-8 in a key", "{\"\xFFt\": 1}", "", "not valid JSON"},
    {"a surrogate written in UTF-8", "{\"t\": \"\xED\xA0\x80\"}", "", "not valid JSON"},
    {"an overlong form", "{\"t\": \"\xC0\xAF\"}", "", "not valid JSON"},
    {"a lone high surrogate escaped", R"({"t": "\ud800"})", "", "not valid JSON"},
    {"a lone low surrogate escaped", R"({"t": "\udc00 x"})", "", "not valid JSON at line 1, column 8: a text escapes to invalid UTF-8"},
    {"a lone low surrogate escaped in a key", R"({"\udc00": 1})", "", "invalid UTF-8"},
    {"a surrogate pair escaped", R"({"t": "\ud83d\ude00", "ü": "ü"})", std::nullopt, nullptr},
    {"a zero byte", std::string("{\"t\": 1}\0", 9), "", "not valid JSON at line 1, column 9: a zero byte"},
    {"a number out of range", R"({"n": 1e400})", "", "not valid JSON"},
    {"comments", "// a file's words\n{\"a\": /* one */ 1}\n", std::nullopt, nullptr},
    {"a byte-order mark", "\xEF\xBB\xBF{\"a\": 1}", std::nullopt, nullptr},
};

class DocumentParse : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(DocumentParse, RefusesWithThePlaceAndTheProblem) {
    const auto& c = GetParam();
    LibraryDocument document;
    const auto problem = document.parse(c.text);
    if (!c.path) {
        // The streamed part is evaluated only when the expectation fails, so an empty `problem` is
        // not dereferenced.
        EXPECT_FALSE(problem) << problem->path << ": " << problem->message;
        return;
    }
    // Ends the test when there is no problem, since the lines below dereference it.
    ASSERT_TRUE(problem) << "no problem found in " << c.what;
    EXPECT_EQ(problem->path, *c.path);
    EXPECT_NE(problem->message.find(c.message), std::string::npos) << problem->message;
}

INSTANTIATE_TEST_SUITE_P(Cases, DocumentParse, ::testing::ValuesIn(DocumentCases), [](const auto& info) { return platform::testing::TestName(info.param.what); });

// The values keep the texts as given, escapes decoded, after the parse wrote over its copy.
TEST(DocumentParse, KeepsTextsAndNumbers) {
    LibraryDocument document;
    // A raw string, so the backslashes reach the parser and the decoding is its work. The last
    // number is above the largest signed 64-bit integer but fits an unsigned one.
    std::string text = R"({"a\/b": "x\ny", "n": [1, -2, 0.1, 12345678901234567890], "e": "", "z": "\u0000"})";
    ASSERT_FALSE(document.parse(text));
    text.assign(text.size(), ' ');  // the document holds its own copy
    const auto& root = document.root();
    EXPECT_EQ(platform::Text(*platform::Field(root, "a/b")), "x\ny");
    const auto& n = *platform::Field(root, "n");
    EXPECT_EQ(n[0].GetInt(), 1);
    EXPECT_EQ(n[1].GetInt(), -2);
    // Compared exactly: the parser must give the same double as the compiler does for 0.1.
    EXPECT_EQ(n[2].GetDouble(), 0.1);
    EXPECT_TRUE(n[3].IsUint64());
    EXPECT_EQ(platform::Text(*platform::Field(root, "e")), "");
    // The length is given because the decoded text is a single zero byte, which would otherwise
    // read as an empty string.
    EXPECT_EQ(platform::Text(*platform::Field(root, "z")), std::string_view("\0", 1));
    // A key that is absent gives a null pointer, not an error.
    EXPECT_EQ(platform::Field(root, "q"), nullptr);
}

// A reader that builds or checks in the keys' order meets them so, whatever the file's order.
TEST(DocumentParse, MembersComeInTheKeysOrder) {
    LibraryDocument document;
    // The order is by bytes: capitals come before small letters, and "a" comes before the longer
    // "ab".
    ASSERT_FALSE(document.parse(R"({"b": 1, "a": 2, "ab": 3, "B": 4})"));
    std::string keys;
    for (const auto* member : platform::MembersByKey(document.root())) keys += std::string(platform::Text(member->name)) + " ";
    EXPECT_EQ(keys, "B a ab b ");
}

}  // namespace
