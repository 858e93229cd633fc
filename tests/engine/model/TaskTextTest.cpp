/*
 * Checks how a task stores its texts, condition rows, menu options and name lists. Each test
 * builds its own ModelWorld, adds tasks to its Sequence through AddAction, fills them through the
 * task's own calls and reads the fields back. The language tests share one table of cases and set
 * LanguageIndex before any text is added, so they do not cover a switch made afterwards.
 */
#include <gtest/gtest.h>

#include "ModelWorld.h"

namespace {

using enginetest::ModelWorld;

// These follow the first text, Hola, so they land at indexes 2 to 7: Hello is 2, Ola is 3, Privet
// is 7. Reordering them breaks the expected texts in the case table.
const char* const kTranslations[] = {"Hello", "Ola", "Bonjour", "Hallo", "Ciao", "Privet"};

struct LanguageCase {
    int languageIndex;
    const char* expected;
};

class TextByLanguage : public ::testing::TestWithParam<LanguageCase> {};

// The current text is the one whose one-based index equals LanguageIndex: 3 gives Messages[3],
// Ola. An index without a text, such as 8, leaves the first text current.
TEST_P(TextByLanguage, PanelTextIsTheTranslationOfTheCurrentLanguage) {
    ModelWorld world;
    world.Engine.LanguageIndex = GetParam().languageIndex;
    engine::Task* panel = world.Sequence->AddAction("P", "PANEL", "0", "Hola", "START");
    for (const char* t : kTranslations) panel->AddMessages(t);

    EXPECT_EQ(panel->Panel().PanelText, engine::Value(GetParam().expected)) << "language " << GetParam().languageIndex;
    // One text from AddAction plus six from the loop.
    EXPECT_EQ(panel->nMessages, 7);
    EXPECT_EQ(panel->Messages[1], "Hola");
    EXPECT_EQ(panel->Messages[3], "Ola");
}

TEST_P(TextByLanguage, XFilesTextFollowsTheSameRule) {
    ModelWorld world;
    world.Engine.LanguageIndex = GetParam().languageIndex;
    engine::Task* text = world.Sequence->AddAction("X", "XFILESTEXT", "", "Hola", "START");
    for (const char* t : kTranslations) text->AddMessages(t);
    EXPECT_EQ(text->Panel().XFilesText, engine::Value(GetParam().expected));
}

// An option keeps its own texts, the first coming from AddOption; the menu task's own text is
// empty here.
TEST_P(TextByLanguage, OptionTextFollowsTheSameRule) {
    ModelWorld world;
    world.Engine.LanguageIndex = GetParam().languageIndex;
    engine::Task* menu = world.Sequence->AddAction("M", "MENU_INVENTORY", "", "", "START");
    engine::OptionText* option = menu->AddOption("Hola", "USAR");
    for (const char* t : kTranslations) option->AddMessages(t);
    EXPECT_EQ(option->Text, GetParam().expected);
    EXPECT_EQ(option->Messages[1], "Hola");
    EXPECT_EQ(option->nMessages, 7);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextByLanguage,
                         ::testing::Values(LanguageCase{1, "Hola"}, LanguageCase{2, "Hello"}, LanguageCase{3, "Ola"},
                                           LanguageCase{7, "Privet"},
                                           // not offered, none chosen yet, beyond the seven texts
                                           LanguageCase{-1, "Hola"}, LanguageCase{0, "Hola"},
                                           LanguageCase{8, "Hola"}));

// Index 2 would select Key if an ITEM task had a current panel text, so the unset PanelText comes
// from the task type and not from a missing translation.
TEST(TaskTexts, OtherTypesKeepTheirTextsButChangeNoCurrentText) {
    ModelWorld world;
    world.Engine.LanguageIndex = 2;
    engine::Task* info = world.Sequence->AddAction("I", "ITEM", "INFO", "Llave", "START");
    info->AddMessages("Key");
    EXPECT_EQ(info->Messages[2], "Key");
    EXPECT_TRUE(info->Panel().PanelText.IsUnset());
}

TEST(TaskRows, ConditionRowsAreZeroBasedAndOptionsOneBased) {
    ModelWorld world;
    engine::Task* decide = world.Sequence->AddAction("DECIDE", "CONDITIONAL", "", "", "START");
    engine::ClipPair* first = decide->AddCondition("HAVE@LLAVE", "ABRE");
    engine::ClipPair* second = decide->AddCondition("ELSE", "NADA");

    EXPECT_EQ(decide->Branch().nConditions, 2);
    // Ends the test on a wrong size, since the next lines index both rows.
    ASSERT_EQ(decide->Branch().Conditions.size(), 2u);
    EXPECT_EQ(decide->Branch().Conditions[0].get(), first);
    EXPECT_EQ(decide->Branch().Conditions[1].get(), second);
    EXPECT_EQ(first->Condition, "HAVE@LLAVE");
    EXPECT_EQ(second->TargetTaskId, "NADA");
    // Nothing set these two fields: a new row starts with a DeltaX of 20 and an empty item name.
    EXPECT_EQ(first->Hit().DeltaX, 20);
    EXPECT_EQ(first->Hit().ItemName, "");

    engine::Task* menu = world.Sequence->AddAction("MENU", "MENU_INVENTORY", "", "", "DECIDE");
    engine::OptionText* use = menu->AddOption("Usar", "USA");
    engine::OptionText* drag = menu->AddOption("Arrastrar", "DRAG_ACTION");
    EXPECT_EQ(menu->Panel().nOptions, 2);
    EXPECT_EQ(menu->Panel().Options[1].get(), use);
    EXPECT_EQ(menu->Panel().Options[2].get(), drag);
    // Slot 0 holds no option, so a loop over the options runs from 1 to nOptions.
    EXPECT_EQ(menu->Panel().Options.Get(0), nullptr);
    EXPECT_EQ(drag->TargetTaskId, "DRAG_ACTION");
}

TEST(TaskLists, DelayListIsSplitOnceAndTakenOnlyWhenEmpty) {
    ModelWorld world;
    engine::Task* check = world.Sequence->AddAction("C", "CHECK_EVENT", "TIMER", "", "");
    check->SetCurDelayList("PERSIGUE;ATRAPA");
    ASSERT_TRUE(check->Check().CurDelayNames.has_value());
    EXPECT_EQ(*check->Check().CurDelayNames, (std::vector<std::string>{"PERSIGUE", "ATRAPA"}));

    // An empty list is kept as empty text but yields no name list at all, so ItemNames has to be
    // tested before it is read.
    check->SetItemList("");
    EXPECT_EQ(check->Check().ItemList, "");
    EXPECT_FALSE(check->Check().ItemNames.has_value());

    // A second call keeps the first text and, finding the list split, unsets it.
    check->SetCurDelayList("OTRA");
    EXPECT_EQ(check->Check().CurDelayList, "PERSIGUE;ATRAPA");
    EXPECT_FALSE(check->Check().CurDelayNames.has_value());

    // Unlike the delay list, this text is replaced by a later call.
    check->SetAllowedSequenceNames("A;B");
    check->SetAllowedSequenceNames("C");
    EXPECT_EQ(check->Check().AllowedSequenceNames, "C");
}

}  // namespace
