/*
 * Exercises the tip board: how it is made by the first AddTip, which tip it picks, and when its
 * window, progress bar and button show. TipWorld builds the clips the board needs, and the tests
 * then set flags, counters and visibility by hand and call the board's methods to see the clips
 * change. Time is counted in calls to Update through WaitCounter, so a test starts close to a
 * limit instead of running thousands of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelWorld.h"
#include "RoomWorld.h"
#include "engine/model/Tips.h"
#include "platform/display/Graphics.h"

namespace {

using enginetest::AddChild;
using enginetest::MakeClip;

// A root clip with the tip window (three labelled frames) and the tip button panel, two tips.
struct TipWorld : enginetest::ModelWorld {
    // Members are initialised in the order declared, so Root and Panel must stay ahead of the
    // clips added to them.
    engine::ClipPtr Root = MakeClip("root");
    engine::ClipPtr Window = AddChild(Root, "mcTips", 3, {{"TipIntro", 1}, {"ConfirmTip", 2}, {"ShowTip", 3}});
    engine::ClipPtr Panel = AddChild(Root, "mcTipButton");
    engine::ClipPtr Bar = AddChild(Panel, "mcProgressTip");
    engine::ClipPtr Border = AddChild(Panel, "mcProgressTipBorder");
    engine::ClipPtr MarkSpanish = AddChild(Panel, "mcShowTipDisabledSpanish");
    engine::ClipPtr MarkEnglish = AddChild(Panel, "mcShowTipDisabledEnglish");
    engine::ClipPtr ButtonSpanish = AddChild(Panel, "btnShowTipSpanish");
    engine::ClipPtr ButtonEnglish = AddChild(Panel, "btnShowTipEnglish");
    engine::TipManager* Board = nullptr;

    // The root clip, its language and the drawn bar are in place before the first AddTip, because
    // that call makes the board, which takes its ProgressWidth of 200 from the bar. Board can be
    // fetched only afterwards.
    explicit TipWorld(const std::string& language = "Spanish") {
        Engine.Root = Root;
        Root->props().set("Language", language);
        Bar->graphics().beginFill(0x00FF00);
        Bar->graphics().drawRect(0, 0, 200, 10);
        Bar->graphics().endFill();
        engine::AddTip(Engine, engine::Value("TIP_LAGO"), "Busca en el lago", "Look in the lake", "TIENE_CANA");
        engine::AddTip(Engine, engine::Value("TIP_CASA"), "Entra en la casa", "Go into the house", "ENTRO_CASA",
                       "VIO_ABUELA");
        Board = Engine.TipBoard;
    }
};

TEST(TipBoard, TheFirstTipMakesTheBoardAndHidesItsClips) {
    TipWorld world;
    // Every later line reads through Board, so a null one has to end the test.
    ASSERT_NE(world.Board, nullptr);
    EXPECT_EQ(world.Board->nTips, 2);
    EXPECT_EQ(world.Board->Tips[1]->ConditionText2, "TIENE_CANA");  // the first flag when no second is given
    EXPECT_EQ(world.Board->Tips[2]->ConditionText2, "VIO_ABUELA");
    EXPECT_EQ(world.Board->ProgressWidth, 200);
    EXPECT_EQ(world.Board->TipWaitFrames, 3000);
    // The counter starts equal to TipWaitFrames, so a new board begins with its wait already
    // complete.
    EXPECT_EQ(world.Board->WaitCounter, 3000);
    for (const engine::ClipPtr& clip : {world.Window, world.Bar, world.Border, world.MarkSpanish, world.MarkEnglish,
                                        world.ButtonSpanish, world.ButtonEnglish})
        EXPECT_FALSE(clip->visible()) << clip->name();
    EXPECT_EQ(world.Window->currentFrame(), 1);
}

// A missing clip is not fatal: AddTip returns null, the engine keeps no board, and two traces name
// the clip that was missing and the tip that was lost.
TEST(TipBoard, WithoutItsRootClipsThereIsNoBoardAndTheTipIsTraced) {
    enginetest::ModelWorld world;
    world.Engine.Root = MakeClip("root");
    EXPECT_EQ(engine::AddTip(world.Engine, engine::Value("TIP"), "a", "b", "FLAG"), nullptr);
    EXPECT_EQ(world.Engine.TipBoard, nullptr);
    EXPECT_TRUE(world.Traced("TIPS: the root clip has no mcTips"));
    EXPECT_TRUE(world.Traced("TIPS: tip TIP dropped"));
}

// The flags are set before the board is asked; index is the one-based CurTipIndex expected
// afterwards, 0 when no tip is left.
struct NextTipCase {
    const char* language;
    std::vector<const char*> flags;
    const char* expected;
    int index;
};

class NextTip : public ::testing::TestWithParam<NextTipCase> {};

TEST_P(NextTip, IsTheFirstTipStillInForce) {
    TipWorld world(GetParam().language);
    for (const char* flag : GetParam().flags) world.Engine.SetFlag(flag);
    EXPECT_EQ(world.Board->NextTipText(), GetParam().expected);
    EXPECT_EQ(world.Board->CurTipIndex, GetParam().index);
}

// Either of a tip's two flags ends it: the second tip goes with VIO_ABUELA in one case and with
// ENTRO_CASA in another. A language other than Spanish, such as Frances, gets the English text.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextTip,
    ::testing::Values(NextTipCase{"Spanish", {}, "Busca en el lago", 1},
                      NextTipCase{"English", {}, "Look in the lake", 1},
                      NextTipCase{"Frances", {}, "Look in the lake", 1},
                      NextTipCase{"Spanish", {"TIENE_CANA"}, "Entra en la casa", 2},
                      NextTipCase{"Spanish", {"TIENE_CANA", "VIO_ABUELA"}, "NO_MORE_TIPS", 0},
                      NextTipCase{"English", {"ENTRO_CASA", "TIENE_CANA"}, "NO_MORE_TIPS", 0}));

TEST(TipBoard, TheTipWindowIntroducesConfirmsAndShows) {
    TipWorld world;
    engine::TipManager& board = *world.Board;
    std::vector<std::string> frames;
    // Records the frame label after each call, so the whole sequence can be compared at once.
    auto show = [&] {
        board.ShowTipWindow();
        frames.push_back(world.Window->currentLabel());
    };
    show();  // no tip shown yet
    show();  // the same text again
    // With a tip counted as shown, a changed text leads to ConfirmTip; the first call, with none
    // shown, led to TipIntro. Having no tip left goes straight to ShowTip.
    board.TipsShown = 1;
    world.Engine.SetFlag("TIENE_CANA");
    show();  // a new tip
    world.Engine.SetFlag("ENTRO_CASA");
    show();  // none left
    EXPECT_EQ(frames, (std::vector<std::string>{"TipIntro", "ShowTip", "ConfirmTip", "ShowTip"}));
    EXPECT_TRUE(world.Window->visible());
    EXPECT_EQ(board.LastTipText, "NO_MORE_TIPS");
}

TEST(TipBoard, TheButtonComesAfterTheWaitAndGivesWayToASequence) {
    TipWorld world;
    engine::TipManager& board = *world.Board;
    // Update does not advance the wait until the disabled mark has been shown.
    board.ShowDisabledMark();
    board.WaitCounter = 2998;
    board.Update();
    EXPECT_TRUE(world.Bar->visible());
    EXPECT_TRUE(world.Border->visible());
    EXPECT_EQ(world.Bar->width(), 199);  // 200 x 2999 / 3000, cut to a whole number
    EXPECT_FALSE(board.ButtonShown);
    // This step takes the counter from 2999 to 3000, the full wait, so the button in the current
    // language replaces the bar while the mark stays.
    board.Update();
    EXPECT_TRUE(board.ButtonShown);
    EXPECT_TRUE(world.ButtonSpanish->visible());
    EXPECT_FALSE(world.ButtonEnglish->visible());
    EXPECT_FALSE(world.Bar->visible());
    EXPECT_TRUE(world.MarkSpanish->visible());

    // A running sequence takes the button away without restarting the wait, so one Update after it
    // ends is enough to bring the button back.
    world.Engine.curFlowFriend = world.Sequence;
    board.Update();
    EXPECT_FALSE(board.ButtonShown);
    EXPECT_FALSE(world.ButtonSpanish->visible());
    world.Engine.curFlowFriend = nullptr;
    board.Update();
    EXPECT_TRUE(board.ButtonShown);

    board.WaitCounter = 0;  // a new wait begins: the button goes
    board.Update();
    EXPECT_FALSE(board.ButtonShown);
}

// The two blocks are tried one at a time: first no mark, then the mark shown but the window
// visible. The counter stays at 10 both times.
TEST(TipBoard, NothingMovesWithoutADisabledMarkOrWithTheWindowUp) {
    TipWorld world;
    engine::TipManager& board = *world.Board;
    board.WaitCounter = 10;
    board.Update();
    EXPECT_EQ(board.WaitCounter, 10);
    board.ShowDisabledMark();
    world.Window->setVisible(true);
    board.Update();
    EXPECT_EQ(board.WaitCounter, 10);
}

TEST(TipBoard, AfterTheLastTipTheButtonsGoForGood) {
    TipWorld world;
    engine::TipManager& board = *world.Board;
    board.ShowDisabledMark();
    // Once TipsShown has reached MaxTips, ShowTipButton leaves the button hidden.
    board.TipsShown = board.MaxTips;
    board.ShowTipButton();
    EXPECT_FALSE(board.ButtonShown);
    // Made visible by hand, so finding it hidden below shows that Update did it. The second Update
    // leaves TipsShown at 4, so the count does not run on with each frame.
    world.ButtonSpanish->setVisible(true);
    board.Update();
    EXPECT_EQ(board.TipsShown, 4);
    EXPECT_FALSE(world.ButtonSpanish->visible());
    board.Update();
    EXPECT_EQ(board.TipsShown, 4);
}

TEST(TipBoard, SuspendedTipsHideTheirMarksButtonsAndBar) {
    TipWorld world;
    engine::TipManager& board = *world.Board;
    board.ShowTipButton();
    // SuspendTips is checked for the mark and button at once, but the bar only after the next
    // Update. HideTipPanel then hides the parent clip, and ShowTipPanel brings it back.
    world.Bar->setVisible(true);
    board.SuspendTips();
    EXPECT_FALSE(world.MarkSpanish->visible());
    EXPECT_FALSE(world.ButtonSpanish->visible());
    board.Update();
    EXPECT_FALSE(world.Bar->visible());
    board.HideTipPanel();
    EXPECT_FALSE(world.Panel->visible());
    board.ShowTipPanel();
    EXPECT_TRUE(world.Panel->visible());
}

TEST(TipBoard, TheInteractionDefaultStepsTheBoardEachFrame) {
    TipWorld world;
    world.Board->ShowDisabledMark();
    world.Board->WaitCounter = 5;
    // One call through the interaction service advances the wait by one frame, from 5 to 6, just
    // as Update does.
    world.Engine.Ui().StepTipBoard();
    EXPECT_EQ(world.Board->WaitCounter, 6);
}

}  // namespace
