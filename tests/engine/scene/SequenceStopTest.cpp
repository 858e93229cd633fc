/*
 * Checks how engine::ScenePresenter stops tasks and ends sequences, in the foreground
 * (curFlowFriend) and in the background (FreeFlows). StopWorld holds one running sequence of each
 * kind, an idle one to queue, and two characters that can walk. RecordingUi and RecordingShell
 * stand in for the interface and the shell and write to one shared log, noting with each call
 * which of the engine's task slots are still filled. The tests fill slots by hand, make one
 * presenter call, then compare the log, slots and states.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/model/Builder.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "engine/scene/ScenePresenter.h"

namespace {

using Log = std::vector<std::string>;

// Lists filled slots in a fixed order, whatever order they were filled in. Each name brings its
// own leading blank, so an empty result leaves a log entry ending in "|".
std::string Pending(const engine::Engine& e) {
    std::string slots;
    if (e.SceneChangeTask) slots += " scene";
    if (e.ScreenTask) slots += " screen";
    if (e.PanelTask) slots += " panel";
    if (e.PanelTaskFreeFlow) slots += " panel2";
    if (e.DialogTask) slots += " dialog";
    if (e.MenuSceneTask) slots += " menuscene";
    if (e.MenuInvTask) slots += " menuinv";
    return slots;
}

// Notes each popup claim, dialogue stop and hover refresh with the slots still filled then.
class RecordingUi : public engine::Interaction {
public:
    explicit RecordingUi(Log& log) : log_(log) {}
    int ClaimPopup(const std::string& source, bool freeFlow) override {
        log_.push_back(std::string(freeFlow ? "popup2 " : "popup1 ") + source + " |" + Pending(*engine_));
        return 1;
    }
    void CancelDialog() override {
        // Logged before the slot is emptied, so the entry still names the dialog.
        log_.push_back("dialog |" + Pending(*engine_));
        if (engine::Task* dialog = engine_->DialogTask) {
            // The slot is emptied before the task completes, so whatever Complete sets off no
            // longer finds this dialog waiting.
            engine_->DialogTask = nullptr;
            dialog->Complete();
        }
    }
    void RefreshHoverCaption(bool, bool) override { log_.push_back("hover |" + Pending(*engine_)); }

private:
    Log& log_;
};

class RecordingShell : public engine::Shell {
public:
    explicit RecordingShell(Log& log) : log_(log) {}
    void StopWalkingCharacter(engine::MovieCharacter* character) override {
        log_.push_back("walk " + character->MovieName + " |" + Pending(*engine_));
        // Flag and task pointer are reset before Complete, so the character already counts as
        // standing when its task ends.
        character->swWalking = false;
        if (engine::Task* walk = character->WalkTask) {
            character->WalkTask = nullptr;
            walk->Complete();
        }
    }

private:
    Log& log_;
};

struct StopWorld {
    // Declared before Engine and so destroyed after it: the two recorders handed to the engine
    // keep a reference to this log.
    Log Calls;
    engine::Engine Engine;
    engine::Builder Builder{Engine};
    engine::ScenePresenter* Presenter = nullptr;
    engine::Item* Heroe = nullptr;
    engine::Friend* Main = nullptr;
    engine::Friend* Free = nullptr;
    engine::Friend* Queued = nullptr;
    engine::MovieCharacter Walker{Engine, "mcHeroe"};
    engine::MovieCharacter Other{Engine, "mcOtro"};

    StopWorld() {
        Presenter = &engine::ScenePresenter::Install(Engine);
        Engine.UseUi(std::make_unique<RecordingUi>(Calls));
        Engine.UseShell(std::make_unique<RecordingShell>(Calls));
        // The handler does nothing, so a started task stays Running until the code under test
        // completes it.
        Engine.Handlers().Register(engine::TaskType::Dummy, [](engine::Task&) {});
        Engine.RegisterScene(std::make_unique<engine::Scene>(Engine, "CUARTO_LAGUNA", nullptr));
        // The scene must be registered before it is selected; the item below then takes its scene
        // from curScene.
        Builder.UseScene("CUARTO_LAGUNA");
        auto item = std::make_unique<engine::Item>(Engine, nullptr, "HEROE", "W");
        item->Scene = Engine.curScene;
        Heroe = Engine.RegisterItem(std::move(item));
        Main = Builder.AddSequence(*Heroe, "mouse_heroe");
        Free = Builder.AddSequence(*Heroe, "libre_heroe");
        Queued = Builder.AddSequence(*Heroe, "cola_heroe");
        Engine.MovieCharacters.Put(1, &Walker);
        Engine.MovieCharacters.Put(2, &Other);
        Engine.NewVersion = 5;
        Engine.curFlowFriend = Main;
        Main->State = 1;
        // The list counts from 1 and its length is kept apart in nFreeFlows, so the two must
        // change together.
        Engine.FreeFlows.Put(++Engine.nFreeFlows, Free);
        Free->State = 1;
        Free->FreeFlow = true;
    }

    // Starts the task but puts it in no slot; a test that wants it waited for assigns the slot
    // itself.
    engine::Task* Started(engine::Friend* sequence, const std::string& id) {
        engine::Task* task = sequence->AddAction(id, "DUMMY", "", "", "");
        task->Start();
        return task;
    }
    // Sets flag and task together, the two things StopWalkingCharacter resets.
    void Walk(engine::MovieCharacter& character, engine::Task* task) {
        character.swWalking = true;
        character.WalkTask = task;
    }
};

TEST(StopRunningTasks, WalksTheWaitingSlotsInTheirFixedOrder) {
    StopWorld w;
    engine::Engine& e = w.Engine;
    e.SceneChangeTask = w.Started(w.Main, "scene");
    e.ScreenTask = w.Started(w.Main, "screen");
    e.PanelTask = w.Started(w.Main, "panel");
    e.DialogTask = w.Started(w.Main, "dialog");
    e.MenuSceneTask = w.Started(w.Main, "menuscene");
    e.MenuInvTask = w.Started(w.Main, "menuinv");
    w.Walk(w.Walker, w.Started(w.Main, "walk"));

    w.Presenter->StopRunningTasks(true, w.Main, false);

    // The slot names show the order: scene, screen and panel are empty by the time the popup is
    // claimed, the dialog goes next, then the walk, and the two menu slots are empty before the
    // hover refresh.
    EXPECT_EQ(w.Calls, (Log{"popup1 PANEL | dialog menuscene menuinv", "dialog | dialog menuscene menuinv",
                            "walk mcHeroe | menuscene menuinv",
                            // The end of the sequence: its popup is released again, then the hover.
                            "hover |"}));
    EXPECT_EQ(Pending(e), "");
    for (engine::Task* task : w.Main->Tasks) EXPECT_EQ(task->State, engine::TaskState::Done) << task->ID;
    EXPECT_EQ(w.Main->State, 0);
    EXPECT_EQ(w.Main->conFinalizado, 2);
    EXPECT_EQ(e.curFlowFriend, nullptr);
    EXPECT_FALSE(w.Walker.swWalking);
}

TEST(StopRunningTasks, NothingRunningChangesNothing) {
    StopWorld w;
    w.Engine.curFlowFriend = nullptr;
    // StopWorld starts with a sequence of each kind, so foreground, list and count are all reset
    // to reach the idle state.
    w.Engine.FreeFlows.Clear();
    w.Engine.nFreeFlows = 0;
    w.Presenter->StopRunningTasks(true, nullptr, false);
    EXPECT_TRUE(w.Calls.empty());
}

TEST(StopRunningTasks, StoppingABackgroundSequenceLeavesTheForegroundAlone) {
    StopWorld w;
    engine::Engine& e = w.Engine;
    e.PanelTask = w.Started(w.Main, "panel");
    // Foreground and background panels wait in separate slots, so stopping the background sequence
    // can empty one and leave the other filled and running.
    e.PanelTaskFreeFlow = w.Started(w.Free, "panel2");
    e.MouseBlocked = true;
    w.Presenter->StopRunningTasks(true, w.Free, false);
    EXPECT_EQ(e.curFlowFriend, w.Main);
    EXPECT_EQ(e.PanelTask->State, engine::TaskState::Running);
    EXPECT_EQ(e.PanelTaskFreeFlow, nullptr);
    // The mouse block belongs to the foreground sequence, which is still running.
    EXPECT_TRUE(e.MouseBlocked);
    EXPECT_EQ(e.nFreeFlows, 0);
    EXPECT_EQ(w.Free->State, 0);
}

TEST(StopRunningTasks, StoppingTheForegroundLeavesBackgroundSequencesRunning) {
    StopWorld w;
    w.Presenter->StopRunningTasks(true, w.Main, false);
    EXPECT_EQ(w.Engine.curFlowFriend, nullptr);
    EXPECT_EQ(w.Engine.nFreeFlows, 1);
    EXPECT_EQ(w.Free->State, 1);
}

TEST(StopRunningTasks, RecurringWalkLeavesWalkersWalkingWhileTheirTasksComplete) {
    StopWorld w;
    engine::Task* walk = w.Started(w.Main, "walk");
    w.Walk(w.Walker, walk);
    // The last argument marks a recurring walk: the task completes, but the character keeps its
    // flag and its task pointer, and the shell is not asked to stop it.
    w.Presenter->StopRunningTasks(true, w.Main, true);
    EXPECT_TRUE(w.Walker.swWalking);
    EXPECT_EQ(w.Walker.WalkTask, walk);
    EXPECT_EQ(walk->State, engine::TaskState::Done);
}

TEST(StopRunningTasks, WithoutASequenceEverySlotAndEverySequenceStops) {
    StopWorld w;
    engine::Engine& e = w.Engine;
    e.PanelTaskFreeFlow = w.Started(w.Free, "panel2");
    w.Walk(w.Walker, w.Started(w.Main, "walk"));
    // The two walks belong to different sequences, one foreground and one background; a null
    // sequence stops both.
    w.Walk(w.Other, w.Started(w.Free, "walk2"));
    w.Presenter->StopRunningTasks(true, nullptr, false);
    EXPECT_EQ(Pending(e), "");
    EXPECT_FALSE(w.Walker.swWalking);
    EXPECT_FALSE(w.Other.swWalking);
    EXPECT_EQ(e.curFlowFriend, nullptr);
    EXPECT_EQ(e.nFreeFlows, 0);
}

TEST(EndSequence, StartsTheQueuedSequenceOnceItsDelayHasRunOut) {
    struct Case {
        int delay, total;
        bool starts;
    } cases[] = {{3, 3, true}, {4, 3, true}, {2, 3, false}};
    // The queued sequence starts once the count reaches the total: 3 of 3 and 4 of 3 start it, 2
    // of 3 does not.
    for (const Case& c : cases) {
        StopWorld w;
        w.Queued->AddAction("start", "DUMMY", "", "", "START");
        w.Queued->PrepareActions();
        w.Engine.FriendToLunch = w.Queued;
        w.Engine.curFramesDelay = c.delay;
        w.Engine.TotalFramesDelay = c.total;
        w.Engine.MouseBlocked = true;
        // A null sequence here means the foreground one, so Main ends in every case, whether or
        // not the queued one follows.
        w.Presenter->EndSequence(nullptr, false);
        EXPECT_EQ(w.Main->State, 0);
        EXPECT_EQ(w.Engine.curFlowFriend == w.Queued, c.starts) << c.delay;
        // Starting resets the delay count to 0; otherwise it stays as it was, here at 2.
        EXPECT_EQ(w.Engine.curFramesDelay, c.starts ? 0 : c.delay);
        // A started foreground sequence blocks the mouse again.
        EXPECT_EQ(w.Engine.MouseBlocked, c.starts);
    }
}

TEST(EndSequence, HidesThePanelButKeepsItsTaskAndSlot) {
    StopWorld w;
    engine::Task* panel = w.Started(w.Main, "panel");
    w.Engine.PanelTask = panel;
    w.Presenter->EndSequence(w.Main, false);
    EXPECT_EQ(w.Calls.front(), "popup1 PANEL | panel");
    // Ending a sequence claims the popup but does not finish the panel's task; StopRunningTasks is
    // what empties the slot.
    EXPECT_EQ(w.Engine.PanelTask, panel);
    EXPECT_EQ(panel->State, engine::TaskState::Running);
}

TEST(EndSequence, ASequenceListedTwiceLeavesTheBackgroundListEntirely) {
    StopWorld w;
    // A second entry for a sequence already in the list. Ending it must remove both, since one
    // left behind would keep a finished sequence in the count.
    w.Engine.FreeFlows.Put(++w.Engine.nFreeFlows, w.Free);
    w.Engine.ItemRolled = w.Heroe;
    w.Presenter->EndSequence(w.Free, true);
    EXPECT_EQ(w.Engine.nFreeFlows, 0);
    EXPECT_EQ(w.Engine.ItemRolled, nullptr);
    EXPECT_EQ(w.Engine.curFlowFriend, w.Main);
}

TEST(StopAllSequences, EndsTheForegroundAndEveryBackgroundSequence) {
    StopWorld w;
    engine::Friend* second = w.Builder.AddSequence(*w.Heroe, "libre_dos");
    // Being in the list is what gets this sequence stopped; the test does not set its FreeFlow
    // flag.
    w.Engine.FreeFlows.Put(++w.Engine.nFreeFlows, second);
    second->State = 1;
    engine::Task* running = w.Started(second, "t");
    w.Presenter->StopAllSequences();
    EXPECT_EQ(w.Engine.curFlowFriend, nullptr);
    EXPECT_EQ(w.Engine.nFreeFlows, 0);
    EXPECT_EQ(second->State, 0);
    // The task sat in no slot, so it was reached through its own sequence.
    EXPECT_EQ(running->State, engine::TaskState::Done);
}

}  // namespace
