/*
 * Runs whole dialogues frame by frame and checks when lines appear, how they are cut short and how
 * a dialogue ends. A test adds blocks to world.Admin, starts one by name with StartDialog and then
 * calls Frame, since nothing moves between frames except direct calls such as a tap, a cancel or a
 * choice. Results are read from the speech panel, the manager's BlockName, the dialogue task's
 * state and the engine's flags, halt reasons and trace. The frame counts are exact, so a change in
 * the order of work within a frame shows up here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DialogWorld.h"
#include "engine/model/Voice.h"
#include "engine/ui/DialogManager.h"
#include "platform/services/Clock.h"
#include "platform/services/SoundSystem.h"

using dialogtest::DialogWorld;

namespace {

const std::string Twenty = "Buenos dias, abuela!";  // 20 characters: 50 + 20 x 1.4 = 78 frames

}  // namespace

TEST(DialogManager, ALineOfTwentyCharactersStaysSeventyEightFramesAndTheNextComesSixLater) {
    DialogWorld world;
    world.Line("SALUDO", "MAIN", "RESPUESTA", Twenty);
    world.Line("RESPUESTA", "ABUELA", "", "Hola")->EndDialog = true;
    world.StartDialog("SALUDO");
    std::vector<bool> visible;
    std::vector<std::string> texts;
    // Frame 0 is the first one after the start and already shows the line. Its 78 frames are
    // therefore 0 to 77, the panel is hidden for the six frames 78 to 83, and the answer comes at
    // 84. Both lists are indexed by this frame number.
    for (int frame = 0; frame <= 85; ++frame) {
        world.Frame();
        visible.push_back(world.PopUp->visible());
        texts.push_back(world.PopupText());
    }
    EXPECT_EQ(world.Admin->FindBlock("SALUDO")->TalkDelay, 78);
    for (int frame = 0; frame <= 77; ++frame) EXPECT_EQ(texts[frame], Twenty) << frame;
    for (int frame = 78; frame <= 83; ++frame) EXPECT_FALSE(visible[frame]) << frame;
    EXPECT_EQ(texts[84], "Hola");
    // The block is marked as used once its line has been played through.
    EXPECT_TRUE(world.Admin->FindBlock("SALUDO")->Used);
}

// The timer type selects which counter a step moves. With type 2 that is the additional delay, so
// the talk counter stays at 0. Four steps against a limit of 2 show that the counter stops there
// and does not run past it.
TEST(DialogManager, TheStepAdvancesTheCounterOfItsTimerTypeUpToItsLimit) {
    DialogWorld world;
    engine::Block* block = world.Line("UNO", "MAIN", "", "Hola");
    world.StartDialog("UNO");
    world.Frame();
    world.Admin->DialogTimerCurrentType = 2;
    block->AditionalDelay = 2;
    for (int n = 0; n < 4; ++n) world.Ui->DialogStep();
    EXPECT_EQ(block->curAditionalDelay, 2);
    EXPECT_EQ(block->curTalkDelay, 0);
}

// The first three flags are the block's, the task's and the engine's say in whether a line can be
// skipped; cuts is the expected outcome.
struct TapCase {
    const char* name;
    bool neverSkip;
    bool taskSkippable;
    bool fastPanel;
    bool cuts;
};

// Carries no state of its own; each case builds a fresh DialogWorld in the test body.
class DialogTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(DialogTap, ATapCutsASkippableLineShortAndTheNextLineComesOneFrameLater) {
    const TapCase& c = GetParam();
    DialogWorld world;
    world.Line("SALUDO", "MAIN", "RESPUESTA", Twenty)->NeverSkip = c.neverSkip;
    world.Line("RESPUESTA", "ABUELA", "", "Hola")->EndDialog = true;
    world.Engine.FastPanelOn = c.fastPanel;
    world.StartDialog("SALUDO");
    world.Dialog->Skippable = c.taskSkippable;
    // Eleven frames are played, 0 to 10, so the twenty-character line is far from its natural end
    // at 78 and just the tap can have closed it.
    for (int frame = 0; frame <= 10; ++frame) world.Frame();
    world.Ui->OnMouseDown();  // between frames 10 and 11
    world.Frame();            // 11
    if (!c.cuts) {
        EXPECT_EQ(world.PopupText(), Twenty);
        EXPECT_FALSE(world.Engine.LineSkipped);
        return;
    }
    // The press sets LineSkipped so that the release belonging to it can be told apart from a new
    // click.
    EXPECT_TRUE(world.Engine.LineSkipped);
    EXPECT_FALSE(world.PopUp->visible());
    // A skipped line gives way after a single hidden frame, while one that runs out leaves the
    // panel hidden for six.
    world.Frame();  // 12
    EXPECT_EQ(world.PopupText(), "Hola");
}

// Fast panels override a task that is not skippable but not a block marked NeverSkip: that case
// has both other flags on and is still not cut. The names become part of the test names, so they
// have to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, DialogTap,
                         ::testing::Values(TapCase{"Skippable", false, true, false, true},
                                           TapCase{"NeverSkip", true, true, true, false},
                                           TapCase{"TaskNotSkippable", false, false, false, false},
                                           TapCase{"FastPanelsSkipAnyway", false, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The current block changes in the same frame that sees the flag, but the panel keeps the old text
// for that frame. The new line is drawn one frame later, without the hidden gap that follows a
// line ending by itself.
TEST(DialogManager, AnEntryJumpSwitchesOnTheFrameItsFlagIsSetWithoutClosingTheLine) {
    DialogWorld world;
    engine::Block* first = world.Line("SALUDO", "MAIN", "", Twenty);
    first->EntryCondition = "ABUELA_LLEGA";
    first->EntryTarget = "INTERRUPCION";
    world.Line("INTERRUPCION", "ABUELA", "", "Espera")->EndDialog = true;
    world.StartDialog("SALUDO");
    for (int frame = 0; frame < 5; ++frame) world.Frame();
    world.Engine.SetFlag("ABUELA_LLEGA");
    world.Frame();
    EXPECT_EQ(world.Admin->BlockName, "INTERRUPCION");
    EXPECT_EQ(world.PopupText(), Twenty);  // the jump leaves the first panel alone
    world.Frame();
    EXPECT_EQ(world.PopupText(), "Espera");
}

TEST(DialogManager, CancelHidesTheMenuSetsTheFlagAndCompletesTheTask) {
    DialogWorld world;
    engine::Block* menu = world.Admin->AddBlock("MENU", "MAIN", "", "O");
    // No block FIN exists, and none is needed, as the menu is cancelled before an answer is
    // chosen.
    menu->AddDialogOption("Adios", "FIN");
    world.StartDialog("MENU");
    world.Frame();
    ASSERT_TRUE(world.Window->visible());
    world.Ui->CancelDialog();
    EXPECT_FALSE(world.Window->visible());
    EXPECT_FALSE(world.Admin->DialogWindowVisible);
    EXPECT_TRUE(world.Engine.HasFlag("DIALOG_CANCELED"));
    EXPECT_EQ(world.Dialog->State, engine::TaskState::Done);
    EXPECT_EQ(world.Engine.DialogTask, nullptr);
    // Cancelling leaves no current block, and the menu is marked as not shown, so nothing of the
    // old dialogue is left to carry on from.
    EXPECT_EQ(world.Admin->BlockName, "");
    EXPECT_FALSE(menu->OptionsShowed);
    EXPECT_TRUE(world.Scenery->Ended.empty());  // StopFlow is off
}

// StopFlow extends the cancel from the dialogue task to the sequence that holds it, which must be
// ended exactly once. The test before this one shows that without the flag no sequence is ended.
TEST(DialogManager, CancelOnAStopFlowBlockEndsTheDialoguesSequence) {
    DialogWorld world;
    world.Line("SALUDO", "MAIN", "", Twenty)->StopFlow = true;
    world.StartDialog("SALUDO");
    world.Frame();
    world.Ui->CancelDialog();
    EXPECT_EQ(world.Scenery->Ended, (std::vector<engine::Friend*>{world.Sequence}));
    EXPECT_FALSE(world.PopUp->visible());
}

// The failure is noticed in the first frame, not in StartDialog. Besides finishing its own task
// the manager stops the running tasks once and leaves a trace line that names the block.
TEST(DialogManager, AMissingBlockEndsTheDialogueAndStopsEveryRunningTask) {
    DialogWorld world;
    world.StartDialog("NO_EXISTE");
    world.Frame();
    EXPECT_EQ(world.Dialog->State, engine::TaskState::Done);
    EXPECT_EQ(world.Scenery->Stops, 1);
    EXPECT_EQ(world.Admin->BlockName, "");
    EXPECT_TRUE(world.Engine.MemoryTraceSink()->Contains("no block NO_EXISTE"));
}

// A halt is recorded as a reason and does not end the program, so the test can go on after it. The
// rejected call returns null, hence a caller that chains on AddBlock needs a name not yet taken.
// Ids count from 1, and neither nBlocks nor the id list changes for the second SALUDO.
TEST(DialogManager, ABlockNameGivenTwiceHaltsAndTheSecondIsNotAdded) {
    DialogWorld world;
    world.Line("SALUDO", "MAIN", "", "Hola");
    EXPECT_EQ(world.Line("OTRO", "MAIN", "", "Otro")->Id, 2);
    EXPECT_EQ(world.Admin->AddBlock("SALUDO", "ABUELA", "", "B"), nullptr);
    EXPECT_EQ(world.Admin->nBlocks, 2);
    EXPECT_EQ(world.Engine.BlockIdList, "|SALUDO|OTRO|");
    ASSERT_FALSE(world.Engine.HaltReasons().empty());
    EXPECT_NE(world.Engine.HaltReasons().back().find("SALUDO"), std::string::npos);
}

// Index 0 means not found. A lookup must compare the names as they are at that moment: an index
// built when the blocks were added would still find the old name and miss the new one. A name
// given up by one block can be taken by another.
TEST(DialogManager, BlocksAreFoundByTheirNameAsItIsNow) {
    DialogWorld world;
    engine::Block* hello = world.Line("SALUDO", "MAIN", "", "Hola");
    engine::Block* other = world.Line("OTRO", "MAIN", "", "Otro");
    EXPECT_EQ(world.Admin->FindBlock("SALUDO"), hello);
    EXPECT_EQ(world.Admin->FindBlock("OTRO"), other);
    EXPECT_EQ(world.Admin->FindBlockIndex("NINGUNO"), 0);
    // Renamed after it was added: the old name finds nothing, the new one finds it.
    hello->Name = "ADIOS";
    EXPECT_EQ(world.Admin->FindBlockIndex("SALUDO"), 0);
    EXPECT_EQ(world.Admin->FindBlock("ADIOS"), hello);
    other->Name = "SALUDO";
    EXPECT_EQ(world.Admin->FindBlock("SALUDO"), other);
}

TEST(DialogManager, ALineThatLeadsNowhereEndsTheDialogueAndIsTraced) {
    DialogWorld world;
    world.Line("SUELTO", "MAIN", "", "Hola");
    world.StartDialog("SUELTO");
    // A line of "Hola" stays for at most 56 frames by the length rule above, so 80 leave room for
    // it to end. The limit turns a dialogue that never ends into a failed check instead of an
    // endless loop.
    for (int frame = 0; frame < 80 && world.Dialog->State != engine::TaskState::Done; ++frame) world.Frame();
    EXPECT_EQ(world.Dialog->State, engine::TaskState::Done);
    EXPECT_EQ(world.Admin->BlockName, "");
    EXPECT_TRUE(world.Engine.MemoryTraceSink()->Contains("SUELTO leads nowhere"));
}

// FIN_JUEGO as the next block keeps this one current and the task running, so the manager visits a
// finished block again on each later frame. Its end actions must not be repeated then.
TEST(DialogManager, AFinalBlockStaysCurrentAndRunsItsEndActionsOnce) {
    DialogWorld world;
    engine::Block* last = world.Line("FINAL", "MAIN", "FIN_JUEGO", "Fin");
    last->FlagToSet = "VISTO_FINAL";
    world.StartDialog("FINAL");
    int sets = 0;
    for (int frame = 0; frame < 120; ++frame) {
        world.Frame();
        if (world.Engine.HasFlag("VISTO_FINAL")) {
            ++sets;
            // Clearing the flag makes a repeated set visible. Left standing, it would be counted
            // on each frame whether it was set again or not.
            world.Engine.ClearFlag("VISTO_FINAL");
        }
    }
    EXPECT_EQ(sets, 1);
    EXPECT_EQ(world.Admin->BlockName, "FINAL");
    EXPECT_EQ(world.Dialog->State, engine::TaskState::Running);
}

// ECO has no text of its own, so it speaks the chosen answer. The choice takes effect at once,
// with the window closed and ECO current before another frame, and the talk delay is worked out
// from the borrowed text. The panel follows on the next frame.
TEST(DialogManager, ChoosingAnAnswerGoesToItsBlockWithTheChosenTextWhenThatHasNone) {
    DialogWorld world;
    engine::Block* menu = world.Admin->AddBlock("MENU", "MAIN", "", "O");
    menu->AddDialogOption("Que tal?", "ECO");
    world.Admin->AddBlock("ECO", "MAIN", "", "B")->EndDialog = true;
    world.StartDialog("MENU");
    world.Frame();
    world.Ui->ChooseDialogAnswer(world.Buttons[0]);
    EXPECT_FALSE(world.Window->visible());
    EXPECT_EQ(world.Admin->BlockName, "ECO");
    engine::Block* echo = world.Admin->FindBlock("ECO");
    EXPECT_TRUE(echo->EmptyMessage);
    EXPECT_EQ(echo->Message, "Que tal?");
    EXPECT_EQ(echo->TalkDelay, 50 + 11);  // 8 characters x 1.4, rounded
    world.Frame();
    EXPECT_EQ(world.PopupText(), "Que tal?");
}

TEST(DialogManager, ALastOptionLineLeadsBackToTheMenuShownLast) {
    DialogWorld world;
    engine::Block* menu = world.Admin->AddBlock("MENU", "MAIN", "", "O");
    menu->AddDialogOption("Hola", "RESPUESTA");
    engine::Block* answer = world.Line("RESPUESTA", "ABUELA", "LAST_OPTION", "Hola, nieto");
    // LAST_OPTION is not kept as the name of a next block; it means a return to the menu, which
    // the manager remembers in LastOptionBlock.
    EXPECT_FALSE(answer->NextBlock.has_value());
    world.StartDialog("MENU");
    world.Frame();
    world.Ui->ChooseDialogAnswer(world.Buttons[0]);
    for (int frame = 0; frame < 80 && world.Admin->BlockName == "RESPUESTA"; ++frame) world.Frame();
    EXPECT_EQ(world.Admin->BlockName, "MENU");
    // The loop stops as soon as MENU is current again; the window itself is shown one frame later.
    world.Frame();
    EXPECT_TRUE(world.Window->visible());
    EXPECT_EQ(world.Dialog->State, engine::TaskState::Running);
}

// No menu has been shown, so LastOptionBlock is null and there is nowhere to return to. The line
// then ends the dialogue instead of leaving it stuck on this block.
TEST(DialogManager, ALastOptionLineBeforeAnyMenuEndsTheDialogue) {
    DialogWorld world;
    world.Line("RESPUESTA", "ABUELA", "LAST_OPTION", "Hola");
    world.StartDialog("RESPUESTA");
    for (int frame = 0; frame < 80 && world.Dialog->State != engine::TaskState::Done; ++frame) world.Frame();
    EXPECT_EQ(world.Dialog->State, engine::TaskState::Done);
    EXPECT_EQ(world.Admin->LastOptionBlock, nullptr);
}

// The value passed here is what AdjustPanelPosition later returns, and the two option frames
// become 3 and 4. The three answer lines and their check marks are hidden until a menu fills them.
TEST(DialogManager, TheMainLoopsCreationTakesTheOptionsDefaultAndMovesTheOptionFrames) {
    DialogWorld world;
    world.Ui->CreateDialogAdmin(world.Window, engine::Value(true));
    engine::BlockAdmin* admin = world.Engine.DialogAdmin;
    EXPECT_TRUE(admin->AdjustPanelPosition());
    EXPECT_EQ(admin->OptionFrame1, 3);
    EXPECT_EQ(admin->OptionFrame2, 4);
    EXPECT_EQ(admin->OptionClips.size(), 3u);
    for (const engine::ClipPtr& line : world.Lines) {
        EXPECT_FALSE(line->visible());
        EXPECT_FALSE(engine::ChildNamed(line, "mcCheck")->visible());
    }
}

TEST(DialogManager, UnsetTheOptionsDefaultReadsFalse) {
    DialogWorld world;
    EXPECT_FALSE(world.Admin->AdjustPanelPosition());
}

// RestoreWindow rebuilds the picture from the manager's fields alone: the window is shown and as
// many lines as the menu has answers. With two answers the third line stays hidden.
TEST(DialogManager, ARestoredGameShowsTheSameOptionsAgain) {
    DialogWorld world;
    engine::Block* menu = world.Admin->AddBlock("MENU", "MAIN", "", "O");
    menu->AddDialogOption("Uno", "A");
    menu->AddDialogOption("Dos", "B");
    world.StartDialog("MENU");
    world.Frame();
    // What a load leaves: the saved fields back, the clips as the title left them.
    world.Window->setVisible(false);
    for (const engine::ClipPtr& line : world.Lines) line->setVisible(false);
    world.Admin->RestoreWindow();
    EXPECT_TRUE(world.Window->visible());
    EXPECT_TRUE(world.Lines[0]->visible());
    EXPECT_TRUE(world.Lines[1]->visible());
    EXPECT_FALSE(world.Lines[2]->visible());
    EXPECT_TRUE(world.Admin->DialogWindowVisible);
}

// The reverse of the test above: clips left visible are hidden when no menu was being shown, so
// the picture follows the saved fields both ways.
TEST(DialogManager, ARestoredGameWithoutAMenuHidesTheAnswerLines) {
    DialogWorld world;
    world.Window->setVisible(true);
    world.Lines[1]->setVisible(true);
    world.Admin->RestoreWindow();
    EXPECT_FALSE(world.Window->visible());
    EXPECT_FALSE(world.Lines[1]->visible());
}

namespace {

// Plays every sound on a virtual sound system whose clock the test never moves, so a voice stalls.
class StalledSoundShell : public engine::Shell {
public:
    // Returns a real channel, so the voice takes the sound as started; as Clock stands still, its
    // position never moves on.
    engine::ChannelPtr PlaySound(const std::string& name, int loops, engine::Task*, const engine::Value&, bool,
                                 engine::Task*) override {
        return Sounds.play(name, 0, loops);
    }
    static platform::SoundTable Table() {
        platform::SoundTable table;
        table.add({"RESPUESTA.mp3", 5000, 1});
        return table;
    }
    platform::VirtualClock Clock{40};
    // Members are initialised in the order they are declared, and the sound system is built on
    // Clock, so Clock has to stay above it.
    platform::VirtualSoundSystem Sounds{Clock, Table()};
};

}  // namespace

TEST(DialogManager, AVoicedLineWhoseSoundStallsIsStoppedSoTheDialogueGoesOn) {
    DialogWorld world;
    world.Engine.PCHasAudio = true;
    world.Engine.UseShell(std::make_unique<StalledSoundShell>());
    engine::Voice* voice = world.Grandmother->CreateVoice("ABUELA");
    // The dialogue carries the block's name, and the sound table has that name with .mp3 added.
    // The voice in turn is created under the speaker's name, ABUELA, and the block is found to use
    // it.
    voice->AddDialog("RESPUESTA", {100});
    engine::Block* line = world.Line("RESPUESTA", "ABUELA", "", "Hola");
    line->EndDialog = true;
    world.StartDialog("RESPUESTA");
    world.Dialog->DialogFlagA = true;
    world.Frame();
    ASSERT_EQ(line->Voice, voice);
    // Makes sure the voice really began; without this the null check at the end would also pass
    // for a line that was never voiced.
    ASSERT_NE(voice->CurDialog, nullptr);
    const int limit = line->TalkDelay + line->AditionalDelay;
    int frames = 1;
    // frames starts at 1 for the frame already played. The bound lies 60 frames past the delays,
    // so a stalled voice that is never stopped fails the test instead of hanging it.
    while (world.Dialog->State != engine::TaskState::Done && frames < limit + 60) {
        world.Frame();
        ++frames;
    }
    EXPECT_EQ(world.Dialog->State, engine::TaskState::Done);
    EXPECT_GT(frames, limit + 25);  // the watchdog waits out 25 unmoving frames after the delays
    EXPECT_EQ(voice->CurDialog, nullptr);
    EXPECT_FALSE(world.PopUp->visible());
}

// Compares names and order as one list, so a field that is added, dropped, renamed or moved fails
// here. Such a change touches the record that saved games are read with.
TEST(DialogManager, TheSavedFieldsAreTheThirteenOfTheManagerRecordInOrder) {
    EXPECT_EQ(engine::BlockAdmin::SavedFields().Names(),
              (std::vector<std::string>{"DialogTimerCurrentType", "Started", "swNextBlock", "DialogWindowVisible",
                                        "MainMovie", "LastOptionBlock", "prevBlock", "OptionFrame1", "OptionFrame2",
                                        "State", "BlockName", "curBlockIndex", "curBlock"}));
}

TEST(DialogManager, ALineStartsAndEndsTasksOfTheDialoguesSequenceAndSetsItsFlagAtTheEnd) {
    DialogWorld world;
    // Both tasks belong to the dialogue's own sequence, where the line finds them by name. They
    // wait until the line asks for them.
    engine::Task* atStart = world.Sequence->AddAction("MIRA_ABUELA", "DUMMY", "", engine::Value(""), "");
    engine::Task* atEnd = world.Sequence->AddAction("SONRIE", "DUMMY", "", engine::Value(""), "");
    engine::Block* line = world.Line("SALUDO", "MAIN", "", "Hola");
    line->StartTask = "MIRA_ABUELA";
    line->EndTask = "SONRIE";
    line->FlagToSet = "SALUDADA";
    line->LockDialogsAtStart = true;
    line->UnlockDialogsAtEnd = true;
    line->EndDialog = true;
    world.StartDialog("SALUDO");
    world.Frame();
    EXPECT_EQ(atStart->State, engine::TaskState::Running);
    // After the first frame just the start task runs and the lock is on, which hides the help. The
    // end task, the flag and the unlocking have to wait until the line is over.
    EXPECT_EQ(atEnd->State, engine::TaskState::Waiting);
    EXPECT_TRUE(world.Engine.DialogsLocked);
    EXPECT_FALSE(world.Help->visible());
    for (int frame = 0; frame < 80 && world.Dialog->State != engine::TaskState::Done; ++frame) world.Frame();
    EXPECT_EQ(world.Dialog->State, engine::TaskState::Done);
    EXPECT_EQ(atEnd->State, engine::TaskState::Running);
    EXPECT_TRUE(world.Engine.HasFlag("SALUDADA"));
    EXPECT_FALSE(world.Engine.DialogsLocked);
    EXPECT_TRUE(world.Help->visible());
}

// mcCartel is no registered item but a clip in the room, so the speaker's name is taken as a clip
// path. The block starts with UsePanelClip off, and speaking from such a clip has to switch it on.
TEST(DialogManager, ASpeakerThatIsNoItemSpeaksFromTheSceneClipOfThatPath) {
    DialogWorld world;
    engine::ClipPtr sign = paneltest::Box(world.SceneClip, "mcCartel", 600, 100, 40, 40);
    engine::Block* line = world.Line("CARTEL", "mcCartel", "", "Se vende");
    line->UsePanelClip = false;
    line->EndDialog = true;
    world.StartDialog("CARTEL");
    world.Frame();
    EXPECT_EQ(world.PopupText(), "Se vende");
    EXPECT_TRUE(line->UsePanelClip);
    EXPECT_TRUE(world.Dialog->DialogModeFlag);
}

TEST(DialogManager, TheGrandmothersLineIsAnchoredOnHerPanelClip) {
    DialogWorld world;
    world.Line("RESPUESTA", "ABUELA", "", "Hola, nieto")->EndDialog = true;
    world.StartDialog("RESPUESTA");
    world.Frame();
    EXPECT_EQ(world.PopupText(), "Hola, nieto");
    EXPECT_TRUE(world.Dialog->DialogModeFlag);
}

TEST(DialogManager, AMainLineWithoutThePlayersClipHalts) {
    DialogWorld world;
    world.Line("SALUDO", "MAIN", "", "Hola");
    world.StartDialog("SALUDO");
    // Begins the same dialogue again with a null clip for the player, which takes away the one
    // StartDialog had provided. A MAIN line needs that clip, so the next frame must halt with a
    // reason and not go on without it.
    world.Ui->BeginDialog(nullptr, "SALUDO");
    world.Frame();
    ASSERT_FALSE(world.Engine.HaltReasons().empty());
    EXPECT_NE(world.Engine.HaltReasons().back().find("no clip for the player's character"), std::string::npos);
}
