/*
 * Tests dialogue blocks, mostly in a fresh DialogWorld built for the test. The menu tests add
 * options to a block, list them through ShowOptions or by playing frames, then read the result
 * back from the line clips and their properties. The others check a block's own computations: its
 * conditional jump, the message for the language, the talk delay, the constructor defaults and the
 * saved field names. Dialogues advance one world.Frame() at a time, so a pause can be checked as
 * an exact frame count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogWorld.h"
#include "engine/ui/DialogNode.h"

using dialogtest::DialogWorld;

namespace {

// A child that is not a TextField makes the cast null and falls back to a fixed string, so a badly
// built line fails a comparison instead of crashing the test.
std::string LineText(const engine::ClipPtr& line) {
    auto* field = dynamic_cast<platform::TextField*>(engine::ChildNamed(line, "txtOpcion").get());
    return field ? field->text() : "";
}

// Reads 0 when the property does not hold a double. Options count from 1, so 0 cannot pass for a
// real place.
double LinePlace(const engine::ClipPtr& line) {
    const platform::PropValue& place = line->props().get(engine::AnswerIndexProperty);
    const double* n = std::get_if<double>(&place);
    return n ? *n : 0;
}

}  // namespace

TEST(DialogNode, FiveOptionsWhoseSecondAndFourthFailShowTheFirstThirdAndFifth) {
    DialogWorld world;
    engine::Block* menu = world.Admin->AddBlock("MENU", "MAIN", "", "O");
    const char* texts[] = {"Uno", "Dos", "Tres", "Cuatro", "Cinco"};
    for (const char* text : texts) menu->AddDialogOption(text, "SIGUE");
    // DialogOptions counts from 1, so index 2 is Dos and index 4 is Cuatro. Dos fails because
    // LLAVE_VISTA is never set, Cuatro because the flag it must not have is set just below.
    menu->DialogOptions[2]->Condition2 = "LLAVE_VISTA";
    menu->DialogOptions[4]->Condition2 = "DONTHAVE@PUERTA_ABIERTA";
    world.Engine.SetFlag("PUERTA_ABIERTA");
    menu->ShowOptions();
    EXPECT_TRUE(world.Window->visible());
    EXPECT_TRUE(menu->OptionsShowed);
    EXPECT_EQ(world.Admin->LastOptionBlock, menu);
    const std::vector<std::string> shown{"1. Uno", "2. Tres", "3. Cinco"};
    // The visible numbers close the gaps, but the property keeps the option's place in the full
    // list: the second line reads "2. Tres" and carries 3.
    const std::vector<double> places{1, 3, 5};
    for (int n = 0; n < 3; ++n) {
        EXPECT_TRUE(world.Lines[n]->visible());
        EXPECT_TRUE(world.Buttons[n]->visible());
        EXPECT_EQ(LineText(world.Lines[n]), shown[n]);
        EXPECT_EQ(LinePlace(world.Lines[n]), places[n]);
    }
    menu->CloseWindow();
    EXPECT_FALSE(world.Window->visible());
    EXPECT_FALSE(menu->OptionsShowed);
    for (int n = 0; n < 3; ++n) EXPECT_FALSE(world.Lines[n]->visible() || world.Buttons[n]->visible());
}

TEST(DialogNode, AtMostThreeOptionsAreListed) {
    DialogWorld world;
    engine::Block* menu = world.Admin->AddBlock("MENU", "MAIN", "", "O");
    for (int n = 1; n <= 5; ++n) menu->AddDialogOption("Opcion " + std::to_string(n), "SIGUE");
    menu->ShowOptions();
    EXPECT_EQ(LineText(world.Lines[2]), "3. Opcion 3");
    // The limit applies to the display alone: the block still holds all five options, the last at
    // index 5.
    EXPECT_EQ(menu->nDialogOptions, 5);
    EXPECT_EQ(menu->DialogOptions[5]->Parent, menu);
}

TEST(DialogNode, AUsedOnceOnlyOptionShowsItsFifthFrameAndCannotBeChosen) {
    DialogWorld world;
    engine::Block* menu = world.Admin->AddBlock("MENU", "MAIN", "", "O");
    engine::DialogOption* once = menu->AddDialogOption("Solo una vez", "SIGUE", true);
    world.Admin->AddBlock("SIGUE", "MAIN", "", "B")->Message = "Vale";
    world.StartDialog("MENU");
    world.Frame();
    world.Ui->ChooseDialogAnswer(world.Buttons[0]);
    EXPECT_TRUE(once->Used);
    EXPECT_EQ(world.Admin->BlockName, "SIGUE");

    // Puts the dialogue back on the menu by hand, so that the next frame lists the option again,
    // now used.
    world.Admin->BlockName = "MENU";
    world.Frame();
    ASSERT_TRUE(world.Lines[0]->visible());
    EXPECT_EQ(world.Lines[0]->currentFrame(), 5);
    // Asked through has() because LinePlace gives 0 both for a missing property and for one of
    // another type.
    EXPECT_FALSE(world.Lines[0]->props().has(engine::AnswerIndexProperty));
    world.Ui->ChooseDialogAnswer(world.Buttons[0]);
    EXPECT_EQ(world.Admin->BlockName, "MENU");  // nothing chosen
    EXPECT_TRUE(world.Window->visible());
}

struct JumpCase {
    const char* name;
    const char* condition;
    const char* target;
    // Set in the engine before the condition is evaluated, so a case lists just the flags that
    // hold.
    std::vector<std::string> flags;
    const char* expected;
};

class DialogJump : public ::testing::TestWithParam<JumpCase> {};

TEST_P(DialogJump, LeadsWhereItsConditionSays) {
    const JumpCase& c = GetParam();
    DialogWorld world;
    engine::Block* block = world.Line("A", "MAIN", "", "Hola");
    for (const std::string& flag : c.flags) world.Engine.SetFlag(flag);
    EXPECT_EQ(block->ConditionalJump(c.condition, c.target), c.expected);
}

// Terms split by a semicolon must all hold: with X and Y set, HAVE@X passes but DONTHAVE@Y fails,
// so Z is not returned. In X@Z the part after the at sign is itself the target, used while X is
// set. The case name becomes the test's suffix, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogJump,
    ::testing::Values(JumpCase{"BothHold", "HAVE@X;DONTHAVE@Y", "Z", {"X"}, "Z"},
                      JumpCase{"SecondFails", "HAVE@X;DONTHAVE@Y", "Z", {"X", "Y"}, ""},
                      JumpCase{"FirstFails", "HAVE@X;DONTHAVE@Y", "Z", {}, ""},
                      JumpCase{"FlagCarriesTarget", "X@Z", "", {"X"}, "Z"},
                      JumpCase{"FlagCarriesTargetUnset", "X@Z", "", {}, ""},
                      JumpCase{"NoAtWithoutTarget", "X", "", {"X"}, ""},
                      JumpCase{"EmptyNeverJumps", "", "Z", {"X"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DialogNode, TheMessageIsTheTranslationOfTheLanguageInForce) {
    DialogWorld world;
    world.Engine.LanguageIndex = 5;  // German
    engine::Block* block = world.Line("A", "MAIN", "", "Hola");
    // The block's own Hola counts as text 1, so index 5 falls on the fourth text added here: Hello
    // 2, Ola 3, Salut 4, Hallo 5. One plus six gives the 7 messages below.
    for (const char* text : {"Hello", "Ola", "Salut", "Hallo", "Ciao", "Privet"}) block->AddMessages(text);
    EXPECT_EQ(block->Message, "Hallo");
    EXPECT_EQ(block->nMessages, 7);
}

TEST(DialogNode, TheTalkDelayIsTheReadingTimeAndAnEmptyMessageLeavesIt) {
    DialogWorld world;
    engine::Block* block = world.Line("A", "MAIN", "", "Buenos dias, abuela!");
    block->ComputeTalkDelay();
    // The text has 20 characters, and 78 is 50 + 20 x 1.4; the factor rises to 2.2 once
    // ReadingTime is 2.
    EXPECT_EQ(block->TalkDelay, 78);
    world.Engine.ReadingTime = 2;
    block->ComputeTalkDelay();
    EXPECT_EQ(block->TalkDelay, 94);  // 50 + 20 x 2.2
    block->Message = "";
    block->ComputeTalkDelay();
    EXPECT_EQ(block->TalkDelay, 94);
}

TEST(DialogNode, AnEmptyLineNotReachedFromAMenuShowsNothingAndEndsAfterItsPause) {
    DialogWorld world;
    world.Line("MUDO", "MAIN", "", "")->EndDialog = true;
    world.StartDialog("MUDO");
    int frames = 0;
    // The cap of 20 ends the loop if the task never finishes, and the exact count below then
    // fails. The popup is checked in every frame, so even a brief flash is caught.
    while (world.Dialog->State != engine::TaskState::Done && frames < 20) {
        world.Frame();
        EXPECT_FALSE(world.PopUp->visible());
        ++frames;
    }
    EXPECT_EQ(world.Admin->FindBlock("MUDO")->TalkDelay, 0);
    // The pause of five matches the default AditionalDelay checked in the next test: 1 + 1 + 5 =
    // 7.
    EXPECT_EQ(frames, 7);  // the start frame, the end frame, then the five frames of its pause
}

TEST(DialogNode, TheBuildersDefaultsAreThoseOfALineNode) {
    DialogWorld world;
    // Built directly rather than through AddBlock, so only the constructor's arguments and
    // defaults show. A start position that was not passed must be an absent optional, which
    // differs from an empty text.
    engine::Block block(world.Engine, "A", "MAIN", "B", "B", std::string("Normal"), std::string("Normal"));
    EXPECT_EQ(block.NextBlock, std::optional<std::string>("B"));
    EXPECT_EQ(block.MainExpresionStart, std::optional<std::string>("Normal"));
    EXPECT_FALSE(block.MainPositionStart.has_value());
    EXPECT_EQ(block.AditionalDelay, 5);
    EXPECT_TRUE(block.Skippable);
    EXPECT_TRUE(block.UsePanelClip);
    EXPECT_EQ(block.PanelShift, "NONE");
    EXPECT_EQ(block.LastVoicePosition, -1);
}

TEST(DialogNode, TheSavedFieldsAreTheElevenOfTheBlockRecordInOrder) {
    // Vector equality covers order, length and spelling, so adding, moving or renaming a saved
    // field fails here, even if only to tidy an odd spelling.
    EXPECT_EQ(engine::Block::SavedFields().Names(),
              (std::vector<std::string>{"TalkDelay", "OptionsShowed", "AditionalDelay", "InitialDelay",
                                        "curInitialDelay", "EmptyMessage", "MessageSelected", "curAditionalDelay",
                                        "curTalkDelay", "Used", "Voice"}));
}
