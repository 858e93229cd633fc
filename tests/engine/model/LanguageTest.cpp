/*
 * Checks how an engine registers its languages and how it selects one. RegisterLanguages fills a
 * fixed table, FindLanguage searches it by name, and SelectLanguage sets LanguageIndex and
 * LanguageLetter. It has to run after registration. The selected index is a place among the
 * languages on offer, which can differ from the table number.
 */
#include <gtest/gtest.h>

#include "engine/model/Engine.h"
#include "engine/model/LanguageEntry.h"

namespace {

struct LanguageRow {
    const char* name;
    const char* letter;
    int index;
    const char* code;
};

class LanguageTable : public ::testing::TestWithParam<LanguageRow> {};

// The table counts from 1, so an entry's Index is also its place in Languages. The count is
// asserted first, as the indexing relies on it.
TEST_P(LanguageTable, EntryIsRegisteredAtItsPlace) {
    engine::Engine e;
    e.RegisterLanguages();
    const LanguageRow& row = GetParam();
    ASSERT_EQ(e.nLanguages, 9);
    const engine::LanguageEntry* entry = e.Languages[row.index];
    EXPECT_EQ(entry->Name, row.name);
    EXPECT_EQ(entry->Letter, row.letter);
    EXPECT_EQ(entry->Index, row.index);
    EXPECT_EQ(entry->Code, row.code);
    EXPECT_EQ(e.FindLanguage(row.name), entry);
}

INSTANTIATE_TEST_SUITE_P(Nine, LanguageTable,
                         ::testing::Values(LanguageRow{"Spanish", "S", 1, "es"}, LanguageRow{"English", "E", 2, "en"},
                                           LanguageRow{"Portugues", "P", 3, "pt"}, LanguageRow{"Frances", "F", 4, "fr"},
                                           LanguageRow{"Aleman", "A", 5, "de"}, LanguageRow{"Italiano", "I", 6, "it"},
                                           LanguageRow{"Ruso", "R", 7, "ru"}, LanguageRow{"Chino", "C", 8, "zh"},
                                           LanguageRow{"Japones", "J", 9, "ja"}));

// The extras are names separated by semicolons, offered in addition to Spanish and English. An
// index of -1 means the language is not offered.
struct SelectCase {
    const char* language;
    const char* extras;
    int index;
    const char* letter;
};

class SelectLanguage : public ::testing::TestWithParam<SelectCase> {};

// Spanish is 1 and English 2 even with no extras, and the extras number on from 3. Frances, second
// in its list, becomes 4; Ruso alone in its list becomes 3, though its table number is 7.
TEST_P(SelectLanguage, IndexCountsOfferedLanguagesNotTheTable) {
    engine::Engine e;
    e.RegisterLanguages();
    e.SelectLanguage(GetParam().language, GetParam().extras);
    EXPECT_EQ(e.LanguageIndex, GetParam().index) << GetParam().language;
    EXPECT_EQ(e.LanguageLetter, GetParam().letter) << GetParam().language;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectLanguage,
    ::testing::Values(SelectCase{"Spanish", "", 1, "S"}, SelectCase{"English", "", 2, "E"},
                      SelectCase{"Frances", "Portugues;Frances;Aleman;Italiano;Ruso", 4, "F"},
                      // offered later in the list than its table number
                      SelectCase{"Ruso", "Ruso", 3, "R"},
                      // known but not offered: Spanish texts, its own letter
                      SelectCase{"Chino", "Portugues;Frances;Aleman;Italiano;Ruso", -1, "C"},
                      SelectCase{"Klingon", "", -1, ""}));

// The search is case-sensitive: the entry is stored as "Spanish".
TEST(LanguageTableLookup, UnknownNameFindsNothing) {
    engine::Engine e;
    e.RegisterLanguages();
    EXPECT_EQ(e.FindLanguage("spanish"), nullptr);
}

}  // namespace
