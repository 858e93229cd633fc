/*
 * Covers the DELAY, DIALOG, MAP, FINISH_MAIN_FLOW and EXIT_APPLICATION tasks, with a UI service
 * and a shell that record the calls made to them. A DELAY leaves the sequence to start in
 * E.FriendToLunch and its wait in two frame counters, which StepSequences reads later. A DIALOG
 * hands its block to the UI service, stores itself in E.DialogTask and stays Running until it is
 * completed from outside. FlowWorld installs the recording services, registers the handlers and
 * adds the item that owns the delayed sequences.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneWorld.h"
#include "engine/model/Sequences.h"
#include "engine/tasks/DialogTasks.h"
#include "engine/ui/UiService.h"
#include "platform/services/Services.h"
#include "tests/InstallService.h"

using scenetest::SceneWorld;

namespace {

// A dialogue manager that takes every dialogue, and the popup and inventory calls the tasks make.
class DialogUi : public engine::UiService {
public:
    // A null clip is recorded as "-". The returned Takes decides the task's fate: on true it waits
    // for the manager, on false it completes by itself.
    bool BeginDialog(const engine::ClipPtr& mainMovie, const std::string& blockName) override {
        Begun.push_back((mainMovie ? mainMovie->name() : "-") + " " + blockName);
        return Takes;
    }
    // Writes the free-flow flag as a trailing 2 or 1, so "PANEL 2" is a claim made from a free
    // flow.
    int ClaimPopup(const std::string& source, bool freeFlow) override {
        Claims.push_back(source + (freeFlow ? " 2" : " 1"));
        return 1;
    }
    void UnselectAllBoxes() override { ++Unselects; }
    std::vector<std::string> Begun;
    std::vector<std::string> Claims;
    bool Takes = true;
    int Unselects = 0;
};

class ExitShell : public engine::Shell {
public:
    // Records the code and returns, so the test process lives on and can check what was asked for.
    void ExitApplication(int code) override { Codes.push_back(code); }
    std::vector<int> Codes;
};

struct FlowWorld : SceneWorld {
    DialogUi* Ui = nullptr;
    ExitShell* AppShell = nullptr;
    engine::Item* DelayItem = nullptr;
    engine::ClipPtr PopUp, PopUp2, DialogWindow, Help;

    FlowWorld() {
        Ui = testsupport::Install<DialogUi>(E, &engine::Engine::UseUi);
        AppShell = testsupport::Install<ExitShell>(E, &engine::Engine::UseShell);
        engine::RegisterDialogTasks(E);
        E.Handlers().Register(engine::TaskType::Dummy, [](engine::Task&) {});  // waits until completed
        PopUp = Child(E.Root, "mcPopUp");
        PopUp2 = Child(E.Root, "mcPopUp2");
        DialogWindow = Child(E.Root, "mcDialogWindow");
        Help = Child(DialogWindow, "mcDialogHelp");
        E.DialogWindow = DialogWindow;
        // This item has no clip; it only carries the sequences that DELAY tasks look up by item
        // name. The index is built after it is added, so that it is included.
        DelayItem = E.AddItem(engine::ClipPtr(), "DELAY_CUARTO_LAGUNA", "", std::string(""));
        E.Storage().BuildItemIndexText();
    }

    static engine::ClipPtr Child(const engine::ClipPtr& parent, const std::string& name) {
        auto clip = std::make_shared<platform::Clip>(3);
        clip->setName(name);
        parent->addChild(clip);
        return clip;
    }

    // A sequence of the delay item whose one task waits.
    engine::Friend* Queued(const std::string& name) {
        // The single DUMMY task never finishes by itself, so once started the sequence stays in
        // the foreground, where the tests can find it as curFlowFriend.
        engine::Friend* sequence = DelayItem->AddSequence(name, "", "");
        sequence->AddAction(name + "_T", "DUMMY", "", engine::Value(""), "START");
        sequence->PrepareActions();
        return sequence;
    }

    // Pass an empty previous when the test starts the task by hand, and "START" when the task
    // should begin with its sequence.
    engine::Task* Delay(engine::Friend* in, const std::string& id, const std::string& queued, const std::string& previous,
                        double value = 0) {
        engine::Task* task = in->AddAction(id, "DELAY", "", engine::Value(value), previous);
        task->ItemName = "DELAY_CUARTO_LAGUNA";
        task->FriendToLunch = queued;
        return task;
    }
};

}  // namespace

TEST(DelayTask, TheDelayIsTheValueTimesFifteenFrames) {
    struct Case {
        engine::Value value;
        int frames;
    };
    // 2 * 15 gives 30 frames, and a number given as text counts as well: "3" gives 45. The counter
    // is preset to 9 below, so that its return to 0 is visible.
    const std::vector<Case> cases = {{engine::Value(0), 0}, {engine::Value(2), 30}, {engine::Value("3"), 45}};
    for (const Case& c : cases) {
        FlowWorld world;
        world.Queued("luego");
        engine::Task* task = world.Sequence->AddAction("D", "DELAY", "", c.value, "");
        task->ItemName = "DELAY_CUARTO_LAGUNA";
        task->FriendToLunch = "luego";
        world.E.curFramesDelay = 9;
        task->Start();
        EXPECT_EQ(world.E.TotalFramesDelay, c.frames) << c.value.ToText();
        EXPECT_EQ(world.E.curFramesDelay, 0);
        EXPECT_EQ(task->State, engine::TaskState::Done);
        // The name is read through this pointer next. It comes back in upper case although the
        // sequence was added as "luego".
        ASSERT_TRUE(world.E.FriendToLunch);
        EXPECT_EQ(world.E.FriendToLunch->Name, "LUEGO");
    }
}

TEST(DelayTask, TheSecondOfTwoDelaysIsTheOneQueued) {
    FlowWorld world;
    world.Queued("primero");
    world.Queued("segundo");
    world.Delay(world.Sequence, "D1", "primero", "")->Start();
    // No sequence step runs between the two starts, so the first request is still pending when the
    // second replaces it.
    world.Delay(world.Sequence, "D2", "segundo", "")->Start();
    ASSERT_TRUE(world.E.FriendToLunch);
    EXPECT_EQ(world.E.FriendToLunch->Name, "SEGUNDO");
}

TEST(DelayTask, AMissingItemOrSequenceQueuesNothingButResetsTheCounters) {
    FlowWorld world;
    world.E.curFramesDelay = 4;
    world.E.TotalFramesDelay = 8;
    // A value of 1 sets the total to 1 * 15 = 15 even though the lookup then fails. The failure
    // shows only in the trace, with the name in upper case.
    engine::Task* task = world.Delay(world.Sequence, "D", "no_existe", "", 1);
    task->Start();
    EXPECT_EQ(world.E.FriendToLunch, nullptr);
    EXPECT_EQ(world.E.curFramesDelay, 0);
    EXPECT_EQ(world.E.TotalFramesDelay, 15);
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_TRUE(world.E.MemoryTraceSink()->Contains("no sequence \"NO_EXISTE\""));
}

TEST(DelayTask, AZeroDelayStartsTheQueuedSequenceWhenTheTappedSequenceEndsAndPassesTheItemOn) {
    FlowWorld world;
    // Clears the foreground, because a queued sequence does not start while another one is running
    // there.
    world.E.curFlowFriend = nullptr;
    world.Sequence->State = 0;
    engine::Friend* queued = world.Queued("luego");
    engine::Friend* tapped = world.Hotspot->AddSequence("usar_arbol", "", "");
    world.Delay(tapped, "D", "luego", "START");
    tapped->PrepareActions();
    engine::StartFriend(world.E, tapped, "", world.Hotspot);
    // Holds directly after StartFriend, so the DELAY has already run inside that call, before any
    // step.
    EXPECT_EQ(world.E.FriendToLunch, queued);
    // Ending the tapped sequence and starting the queued one may take more than one pass; the
    // limit keeps a failure from looping forever.
    for (int pass = 0; pass < 4 && world.E.curFlowFriend != queued; ++pass) {
        ++world.E.NewVersion;
        engine::StepSequences(world.E);
    }
    EXPECT_EQ(world.E.curFlowFriend, queued);
    EXPECT_EQ(world.E.FriendToLunch, nullptr);
    // The queued sequence belongs to the delay item, yet its target is the tree, taken over from
    // the tapped sequence that asked for the delay.
    EXPECT_EQ(queued->TargetItem, world.Hotspot);
    EXPECT_EQ(tapped->State, 0);
}

TEST(DelayTask, AQueuedSequenceWaitsOutItsFrames) {
    FlowWorld world;
    world.E.curFlowFriend = nullptr;
    world.Sequence->State = 0;
    engine::Friend* queued = world.Queued("luego");
    world.Delay(world.Sequence, "D", "luego", "", 1)->Start();
    // At this point 0 of the 15 frames have passed, so the step must leave the foreground empty.
    // StepSequences does not advance the counter itself.
    engine::StepSequences(world.E);
    EXPECT_EQ(world.E.curFlowFriend, nullptr);
    world.E.curFramesDelay = 15;  // the main loop counts the frames
    engine::StepSequences(world.E);
    EXPECT_EQ(world.E.curFlowFriend, queued);
}

TEST(DialogTask, StartsTheDialogueThroughTheManagerAndWaits) {
    FlowWorld world;
    // A flag left from an earlier cancelled dialogue; starting a new one must clear it.
    world.E.SetFlag("DIALOG_CANCELED");
    world.PopUp->setVisible(true);
    world.PopUp2->setVisible(true);
    engine::Task* task = world.Add("DIALOG", "", engine::Value("SALUDA_ABUELA_1"));
    // Locks the dialogues and hides the help clip. The free-flow test below leaves this flag alone
    // and expects the opposite of both.
    task->DialogFlagB = true;
    task->Start();
    EXPECT_EQ(world.Ui->Begun, (std::vector<std::string>{"mcZarodod SALUDA_ABUELA_1"}));
    EXPECT_EQ(world.Ui->Claims, (std::vector<std::string>{"PANEL 1"}));
    EXPECT_FALSE(world.E.HasFlag("DIALOG_CANCELED"));
    EXPECT_TRUE(world.E.DialogsLocked);
    EXPECT_FALSE(world.Help->visible());
    EXPECT_EQ(world.E.DialogTask, task);
    EXPECT_EQ(task->State, engine::TaskState::Running);

    // The manager ends it.
    task->Complete();
    EXPECT_EQ(world.E.DialogTask, nullptr);
    EXPECT_FALSE(world.DialogWindow->visible());
}

TEST(DialogTask, ShowsTheSystemPointerAtItsStartAndAgainAtItsEnd) {
    FlowWorld world;
    // The variable hides the namespace of the same name from here on. The initialiser still
    // compiles, because a name before "::" is looked up among namespaces and types only.
    auto platform = platform::makeTestServices();
    world.E.Platform = platform.get();
    platform->pointer->hide();
    engine::Task* task = world.Add("DIALOG", "", engine::Value("SALUDA_ABUELA_1"));
    task->Start();
    EXPECT_TRUE(platform->pointer->visible());
    // Hidden a second time, so that the last check can pass only if completing the task shows the
    // pointer again.
    platform->pointer->hide();
    task->Complete();
    EXPECT_TRUE(platform->pointer->visible());
}

TEST(DialogTask, AFreeFlowReleasesTheSecondPopupAndShowsTheHelpWhenUnlocked) {
    FlowWorld world;
    world.Sequence->FreeFlow = true;
    world.PopUp->setVisible(true);
    world.PopUp2->setVisible(true);
    world.Help->setVisible(false);
    engine::Task* task = world.Add("DIALOG", "", engine::Value("LIBRE_1"));
    task->Start();
    EXPECT_EQ(world.Ui->Claims, (std::vector<std::string>{"PANEL 2"}));
    EXPECT_FALSE(world.E.DialogsLocked);
    EXPECT_TRUE(world.Help->visible());
}

TEST(DialogTask, WithoutAManagerTheTaskCompletesSoItsSequenceGoesOn) {
    FlowWorld world;
    world.Ui->Takes = false;
    engine::Task* task = world.Add("DIALOG", "", engine::Value("SALUDA_1"));
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_EQ(world.E.DialogTask, nullptr);
    EXPECT_TRUE(world.E.MemoryTraceSink()->Contains("no dialogue manager"));
}

TEST(MapTask, MarksTheRoomOnTheMap) {
    // Operations with SHOW reveal the drawing and hide the sign, SHOW_X adds the cross, and those
    // with UPDATE reveal the highlight. The unknown word OTRO leaves all four as they were.
    struct Case {
        const char* op;
        bool sign, cross, drawing, highlight;
    };
    // Every marker starts in the opposite state of the one SHOW_X gives.
    const std::vector<Case> cases = {
        {"SHOW", false, false, true, false},
        {"SHOW_X", false, true, true, false},
        {"UPDATE", true, false, false, true},
        {"SHOW_UPDATE", false, false, true, true},
        {"OTRO", true, false, false, false},
    };
    for (const Case& c : cases) {
        FlowWorld world;
        engine::ClipPtr map = FlowWorld::Child(world.E.Root, "mcCuartoMapa");
        int resets = 0;
        map->props().set("Reset", platform::PropFunction([&resets] { ++resets; }));
        // The task's value CUARTO_REY_CERDO becomes ReyCerdo inside the clip names of sign, cross
        // and drawing. The highlight is named after the previous scene instead, which is the lake
        // set below.
        engine::ClipPtr sign = FlowWorld::Child(map, "mcSignoReyCerdo");
        engine::ClipPtr cross = FlowWorld::Child(map, "mcEquisReyCerdo");
        engine::ClipPtr drawing = FlowWorld::Child(map, "mcReyCerdoMapa");
        engine::ClipPtr highlight = FlowWorld::Child(map, "mcLaguna");
        cross->setVisible(false);
        drawing->setVisible(false);
        highlight->setVisible(false);
        // Parked on frame 3, so that the rewind to frame 1 made by the UPDATE operations can be
        // seen.
        highlight->gotoAndStop(3);
        world.E.PrevScene = world.Lake;
        engine::Task* task = world.Add("MAP", c.op, engine::Value("CUARTO_REY_CERDO"));
        task->Start();
        EXPECT_EQ(sign->visible(), c.sign) << c.op;
        EXPECT_EQ(cross->visible(), c.cross) << c.op;
        EXPECT_EQ(drawing->visible(), c.drawing) << c.op;
        EXPECT_EQ(highlight->visible(), c.highlight) << c.op;
        EXPECT_EQ(resets, c.highlight ? 1 : 0) << c.op;
        if (c.highlight) {
            EXPECT_EQ(highlight->currentFrame(), 1) << c.op;
        }
        EXPECT_EQ(task->State, engine::TaskState::Done);
    }
}

TEST(MapTask, WithoutTheMapNothingChangesAndTheTaskCompletes) {
    FlowWorld world;
    engine::Task* task = world.Add("MAP", "SHOW_X", engine::Value("CUARTO_REY_CERDO"));
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    // The leading CUARTO_ is dropped and each remaining word keeps a capital first letter:
    // JUEGO_NINOS becomes JuegoNinos.
    EXPECT_EQ(engine::MapName("CUARTO_JUEGO_NINOS"), "JuegoNinos");
}

TEST(FinishMainFlowTask, StopsTheForegroundSequenceElseUnselects) {
    FlowWorld world;
    engine::Task* task = world.Add("FINISH_MAIN_FLOW", "");
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_EQ(world.Scenery->Stops, 1);
    EXPECT_EQ(world.Ui->Unselects, 0);

    // With no foreground sequence there is nothing to stop, so the second task clears the box
    // selection and the stop count stays at 1.
    world.E.curFlowFriend = nullptr;
    world.Add("FINISH_MAIN_FLOW", "")->Start();
    EXPECT_EQ(world.Scenery->Stops, 1);
    EXPECT_EQ(world.Ui->Unselects, 1);
}

TEST(ExitApplicationTask, ExitsWithCodeZeroAndNeverCompletes) {
    FlowWorld world;
    engine::Task* task = world.Add("EXIT_APPLICATION", "");
    task->Start();
    EXPECT_EQ(world.AppShell->Codes, (std::vector<int>{0}));
    // The task is left unfinished, so an action waiting on it would not start while the
    // application closes.
    EXPECT_NE(task->State, engine::TaskState::Done);
}
