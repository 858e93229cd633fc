/*
 * Starts flow, window and panel tasks by hand and checks the states, clips and engine pointers
 * they leave. Some tasks finish inside Start, and those that count frames need StepSequences
 * passes. A window, menu or panel task that waits stays Running until something else completes it,
 * such as a close, a cancel or a newer task of its kind. FlowWorld serves the tasks that need only
 * a room, and WindowTaskWorld those that open popups, menus and windows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../ui/PanelWorld.h"
#include "engine/core/SequenceStepper.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Sequences.h"
#include "engine/model/Task.h"
#include "engine/tasks/FlowTasks.h"
#include "engine/ui/HintWindows.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/services/Services.h"
#include "WorldParts.h"

namespace {

engine::ClipPtr AddClip(const engine::ClipPtr& parent, const std::string& name) {
    auto clip = std::make_shared<platform::Clip>(1);
    clip->setName(name);
    parent->addChild(clip);
    return clip;
}

// One room with a hero and a running foreground sequence; the flow handlers registered.
struct FlowWorld {
    engine::Engine E;
    engine::ClipPtr RoomClip;
    engine::Scene* Room = nullptr;
    engine::Item* Hero = nullptr;
    engine::Friend* Sequence = nullptr;

    FlowWorld() {
        E.Root = std::make_shared<platform::Clip>(1);
        RoomClip = AddClip(E.Root, "mcCuartoLaguna");
        Room = E.RegisterScene(std::make_unique<engine::Scene>(E, "CUARTO_LAGUNA", RoomClip));
        E.curScene = Room;
        engine::ClipPtr hero = AddClip(RoomClip, "mcHeroe");
        Hero = E.AddItem(hero, "HEROE", "W");
        Sequence = Hero->AddSequence("mouse_heroe", "", "");
        engine::RegisterFlowTasks(E);
        E.Storage().BuildItemIndexText();
        // The sequence is marked as the running foreground one by hand, without StartFriend, so no
        // task is started on the test's behalf. Each test adds its tasks afterwards and starts
        // them itself.
        E.curFlowFriend = Sequence;
        Sequence->State = 1;
    }

    // The tasks are named T1, T2 and so on, in the order of the calls. Passing another task's ID
    // as previous makes the new one its successor; with the default it has no predecessor.
    engine::Task* Add(const std::string& type, const std::string& subtype, const std::string& value = "",
                      const std::string& previous = "") {
        return Sequence->AddAction("T" + std::to_string(++count_), type, subtype, engine::Value(value), previous);
    }

    int PassesUntilDone(engine::Task* task, int limit = 100) { return tasktest::PassesUntilDone(E, task, limit); }

private:
    int count_ = 0;
};

TEST(DummyTask, WithTwentyEndFramesIsDoneOnTheTwentyFirstPassWhenItsSuccessorStarts) {
    FlowWorld w;
    engine::Task* wait = w.Add("DUMMY", "");
    engine::Task* next = w.Add("ACTION", "ADD", "DESPUES", wait->ID);
    // Start moves the task to CountingEndFrames and is not itself a pass. The first 20 passes
    // leave it counting and the 21st completes it.
    wait->WaitFramesAtEnd = 20;
    ASSERT_EQ(next->ResolveAndPrevious(), 0);
    wait->Start();
    EXPECT_EQ(wait->State, engine::TaskState::CountingEndFrames);
    EXPECT_EQ(w.PassesUntilDone(wait), 21);
    EXPECT_EQ(next->State, engine::TaskState::Done);  // declared after it: started in the same pass
    EXPECT_TRUE(w.E.HasFlag("DESPUES"));
}

TEST(DummyTask, WithoutEndFramesCompletesAtOnce) {
    FlowWorld w;
    engine::Task* join = w.Add("DUMMY", "");
    join->Start();
    EXPECT_EQ(join->State, engine::TaskState::Done);
}

struct XFilesWorld : FlowWorld {
    engine::ClipPtr Window;
    std::shared_ptr<platform::TextField> Text;
    XFilesWorld() {
        Window = AddClip(E.Root, "mcXFiles");
        Window->setVisible(false);
        Text = std::make_shared<platform::TextField>();
        Text->setName("txtTexto1");
        // The old text is there to be wiped: an empty field after Start can then only come from
        // the task.
        Text->setText("old");
        Window->addChild(Text);
    }
};

TEST(XFilesText, TenCharactersCompleteOnTheFiftySecondFrame) {
    XFilesWorld w;
    engine::Task* caption = w.Add("XFILESTEXT", "", "0123456789");
    caption->Start();
    EXPECT_EQ(caption->State, engine::TaskState::Ticking);
    EXPECT_TRUE(w.Window->visible());
    EXPECT_EQ(w.Window->alpha(), 0);
    EXPECT_EQ(w.Text->text(), "");
    std::vector<std::string> typed;
    int done = -1;
    // typed[0] belongs to frame 1, which types nothing. Characters come on frames 2 to 11, one
    // each, so typed[10] already holds all ten. The task ends at frame 52, 41 frames after the
    // last character.
    for (int frame = 1; frame <= 60 && done < 0; ++frame) {
        engine::StepSequences(w.E);
        if (frame <= 12) typed.push_back(w.Text->text());
        if (caption->State == engine::TaskState::Done) done = frame;
    }
    EXPECT_EQ(done, 52);
    EXPECT_EQ(typed[0], "");  // the first frame only shows the window
    EXPECT_EQ(typed[1], "0");
    EXPECT_EQ(typed[10], "0123456789");
    EXPECT_EQ(typed[11], "0123456789");
    EXPECT_FALSE(w.Window->visible());
}

TEST(XFilesText, ADelayBetweenCharactersSlowsOnlyTheTyping) {
    XFilesWorld w;
    engine::Task* caption = w.Add("XFILESTEXT", "", "ab");
    // With a delay of 1 the three typing steps, which are the opening frame and two characters,
    // take two frames each: 6 in place of 3. The 41 frames after them stay as they are, so the
    // task needs 47 passes and not 44.
    caption->EditWork().CharXFileDelay = 1;  // a character every second frame
    caption->Start();
    EXPECT_EQ(w.PassesUntilDone(caption), 2 * (2 + 1) + 40 + 1);
}

// Holds one subtype and value to try, with the flags expected up and down afterwards. A flag
// listed in neither vector is not checked.
struct ActionCase {
    const char* subtype;
    const char* value;
    std::vector<std::string> raised;
    std::vector<std::string> cleared;
};

TEST(ActionTask, AddRaisesAndDropClearsEveryFlagOfTheList) {
    const ActionCase cases[] = {
        {"ADD", "ABIERTA;VISTA", {"ABIERTA", "VISTA", "ANTES"}, {}},
        {"DROP", "ANTES;VISTA", {}, {"ANTES", "VISTA"}},
        {"ADD", "", {"ANTES"}, {"ABIERTA"}},   // an empty list changes nothing
        {"SWAP", "ABIERTA", {"ANTES"}, {"ABIERTA"}},  // another subtype changes nothing
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(std::string(c.subtype) + " " + c.value);
        FlowWorld w;
        // ANTES is up before each case, so an ADD can be seen to leave other flags alone and the
        // DROP has something to clear. The DROP also names VISTA, which was not raised, and it
        // simply stays down.
        w.E.SetFlag("ANTES");
        engine::Task* action = w.Add("ACTION", c.subtype, c.value);
        action->Start();
        EXPECT_EQ(action->State, engine::TaskState::Done);
        for (const std::string& flag : c.raised) EXPECT_TRUE(w.E.HasFlag(flag)) << flag;
        for (const std::string& flag : c.cleared) EXPECT_FALSE(w.E.HasFlag(flag)) << flag;
        EXPECT_TRUE(w.E.CheckVisibilityEnterFrame);  // the completion asks for the depth sort
    }
}

TEST(FunctionTask, CustomCallsTheFunctionRegisteredForTheSceneClipSymbol) {
    FlowWorld w;
    // The function is found by the clip's symbol, CuartoLaguna, and not by its name,
    // mcCuartoLaguna. The name recorded by the callback shows that the scene's clip was passed in
    // as self.
    w.RoomClip->setSymbol("CuartoLaguna");
    std::vector<std::string> calls;
    engine::RegisterClipFunction(w.E, "CuartoLaguna", "ValidaSolucionFranja",
                                 [&calls](engine::Engine&, const engine::ClipPtr& self) { calls.push_back(self->name()); });
    engine::Task* call = w.Add("FUNCTION", "CUSTOM");
    call->EditOther().FunctionName = "ValidaSolucionFranja";
    call->Start();
    EXPECT_EQ(call->State, engine::TaskState::Done);
    EXPECT_EQ(calls, std::vector<std::string>{"mcCuartoLaguna"});
}

TEST(FunctionTask, CustomFindsAFunctionBelowAScopeAndAClipOwnFunction) {
    FlowWorld w;
    engine::ClipPtr board = AddClip(w.RoomClip, "mcTablero");
    board->setSymbol("Tablero");
    int registered = 0, own = 0;
    engine::RegisterClipFunction(w.E, "Tablero", "GetDiffFranja", [&registered](engine::Engine&, const engine::ClipPtr&) { ++registered; });
    // This second kind of function is a property of the clip itself and needs no registration. The
    // task names it without a scope, and it is found on the root although the scene clip does not
    // offer it.
    w.E.Root->props().set("Reinicia", platform::PropFunction([&own] { ++own; }));
    engine::Task* below = w.Add("FUNCTION", "CUSTOM");
    // The part before the dot leads to a clip below the scene clip, and the part after it is
    // looked up for the symbol of the clip found there, Tablero.
    below->EditOther().FunctionName = "mcTablero.GetDiffFranja";
    below->Start();
    engine::Task* onRoot = w.Add("FUNCTION", "CUSTOM");
    onRoot->EditOther().FunctionName = "Reinicia";
    onRoot->Start();
    EXPECT_EQ(registered, 1);
    EXPECT_EQ(own, 1);
}

TEST(FunctionTask, CustomWithAnUnknownFunctionCompletesAndSaysSo) {
    FlowWorld w;
    w.RoomClip->setSymbol("CuartoLaguna");
    engine::Task* call = w.Add("FUNCTION", "CUSTOM");
    call->EditOther().FunctionName = "NoSuchFunction";
    // An unknown function does not halt the engine: the task still completes, and the trace line
    // is what tells of the miss.
    call->Start();
    EXPECT_EQ(call->State, engine::TaskState::Done);
    EXPECT_FALSE(w.E.GameOver);
    EXPECT_TRUE(w.E.MemoryTraceSink()->Contains("no clip offers the function \"NoSuchFunction\""));
}

TEST(FunctionTask, SwapDepthsHaltsAndOrderDepthsOnlyLiftsTheFrontClip) {
    FlowWorld w;
    engine::ClipPtr front = AddClip(w.RoomClip, "mcDelante");
    engine::ClipPtr back = AddClip(w.RoomClip, "mcDetras");
    // A higher child index is drawn in front. mcDelante is added first and so starts behind
    // mcDetras, which makes order() false until the first lift.
    auto order = [&] { return w.RoomClip->getChildIndex(front.get()) > w.RoomClip->getChildIndex(back.get()); };
    engine::Task* lift = w.Add("FUNCTION", "ORDER_DEPTHS");
    lift->EditOther().FrontClipName = "mcDelante";
    lift->EditOther().BackClipName = "mcDetras";
    lift->Start();
    EXPECT_TRUE(order());
    lift->Start();  // already in front: stays
    EXPECT_TRUE(order());
    engine::Task* swap = w.Add("FUNCTION", "SWAP_DEPTHS");
    swap->EditOther().FrontClipName = "mcDelante";
    swap->EditOther().BackClipName = "mcDetras";
    // SWAP_DEPTHS exchanges the two whatever their order, so mcDelante goes behind although it was
    // already in front, where ORDER_DEPTHS had left it in place.
    swap->Start();
    EXPECT_FALSE(order());
    engine::Task* refused = w.Add("FUNCTION", "SWAPDEPTHS");
    refused->Start();
    EXPECT_TRUE(w.E.GameOver);
    EXPECT_NE(refused->State, engine::TaskState::Done);
}

TEST(FunctionTask, SkipTextSwapsWithTheVersionText) {
    FlowWorld w;
    engine::ClipPtr skip = AddClip(w.E.Root, "mcSkipIntroText");
    engine::ClipPtr version = AddClip(w.E.Root, "txtVersion");
    w.Add("FUNCTION", "SHOWSKIP")->Start();
    EXPECT_TRUE(skip->visible());
    EXPECT_FALSE(version->visible());
    // The score timer follows the texts: it is switched off while the skip text shows and on again
    // once the version text is back.
    EXPECT_FALSE(w.E.ProcessScoreTimer);
    w.Add("FUNCTION", "HIDESKIP")->Start();
    EXPECT_FALSE(skip->visible());
    EXPECT_TRUE(version->visible());
    EXPECT_TRUE(w.E.ProcessScoreTimer);
}

TEST(FreezeTask, FreezesTheNamedItemElseTheCurrentCharacter) {
    FlowWorld w;
    // With no CharacterName the task falls back on the scene's CurCharacterItem, so this has to be
    // set before the first task starts.
    w.Room->CurCharacterItem = w.Hero;
    w.Add("FREEZE", "START")->Start();
    EXPECT_TRUE(w.Hero->Frozen);
    engine::Task* thaw = w.Add("FREEZE", "END");
    thaw->CharacterName = "HEROE";
    thaw->Start();
    EXPECT_FALSE(w.Hero->Frozen);
    EXPECT_EQ(thaw->State, engine::TaskState::Done);
}

TEST(ItemRestrictionTask, StartEndAddAndDropKeepTheEnabledList) {
    FlowWorld w;
    engine::Task* start = w.Add("ITEM_RESTRICTION", "START");
    start->Start();
    EXPECT_EQ(w.E.TaskItemRestriction, start);
    w.Add("ITEM_RESTRICTION", "ADD", "puerta")->Start();
    w.Add("ITEM_RESTRICTION", "ADD", "PUERTA")->Start();  // already listed
    // Entries are stored in upper case and compared without regard to it, so puerta and PUERTA
    // make one entry. A trailing % admits names that begin with what stands before it: LLAVE%
    // covers both LLAVE_ROJA and llave_azul.
    w.Add("ITEM_RESTRICTION", "ADD", "llave%")->Start();
    w.Add("ITEM_RESTRICTION", "ADD", "LLAVE_ROJA")->Start();  // the "%" entry admits it already
    EXPECT_EQ(w.E.nItemsEnabled, 2);
    EXPECT_TRUE(engine::IsItemEnabled(w.E, "llave_azul"));
    EXPECT_EQ(w.E.ItemsEnabled.Get(1), "PUERTA");
    EXPECT_EQ(w.E.ItemsEnabled.Get(2), "LLAVE%");
    w.Add("ITEM_RESTRICTION", "DROP", "Puerta")->Start();
    EXPECT_EQ(w.E.nItemsEnabled, 2);  // the count is not lowered
    // Dropping blanks slot 1 and does not move LLAVE% up into it, so code that walks the list has
    // to expect empty entries.
    EXPECT_EQ(w.E.ItemsEnabled.Get(1), "");
    w.Add("ITEM_RESTRICTION", "END")->Start();
    EXPECT_EQ(w.E.TaskItemRestriction, nullptr);
}

// ---- The window tasks, over the popups and menus of the panel world

struct WindowTaskWorld : paneltest::PanelWorld {
    engine::ClipPtr Screen, Fondo;
    WindowTaskWorld() {
        Fondo = paneltest::Box(Root, "mcFondo", 0, 0, 800, 500);
        Screen = paneltest::Box(Root, "mcScreen", 0, 0, 800, 500);
        Screen->setVisible(false);
        Fondo->setVisible(false);
        paneltest::Box(Hero, "mcGraph", 0, 0, 60, 150);  // expressions and completions look for it
        engine::RegisterFlowTasks(Engine);
        Engine.curFlowFriend = Sequence;
        Sequence->State = 1;
    }
    engine::Task* Add(const std::string& type, const std::string& subtype, const std::string& value = "",
                      engine::Friend* sequence = nullptr) {
        // Without a sequence argument the task joins the foreground sequence; the free-flow test
        // passes w.FreeFlow to put the same kind of task on another one.
        return (sequence ? sequence : Sequence)
            ->AddAction("W" + std::to_string(++count_), type, subtype, engine::Value(value), "");
    }

private:
    int count_ = 0;
};

TEST(ScreenTask, WaitsWithTheViewSavedUntilTheWindowClosesIt) {
    WindowTaskWorld w;
    engine::Task* screen = w.Add("SCREEN", "START");
    screen->MovieName = "mcScreen";
    screen->Start();
    EXPECT_EQ(screen->State, engine::TaskState::Running);
    EXPECT_EQ(w.Engine.ScreenTask, screen);
    EXPECT_TRUE(w.Screen->visible());
    EXPECT_TRUE(w.Fondo->visible());
    EXPECT_FALSE(w.SceneClip->mouseEnabled());
    // CloseScreen completes the waiting task and undoes what Start did: the window and mcFondo are
    // hidden again and the scene clip takes mouse input.
    engine::CloseScreen(w.Engine);
    EXPECT_EQ(screen->State, engine::TaskState::Done);
    EXPECT_EQ(w.Engine.ScreenTask, nullptr);
    EXPECT_FALSE(w.Screen->visible());
    EXPECT_FALSE(w.Fondo->visible());
    EXPECT_TRUE(w.SceneClip->mouseEnabled());
}

TEST(ScreenTask, ASecondScreenCompletesTheFirstAndTheEndSubtypeCompletesAtOnce) {
    WindowTaskWorld w;
    engine::Task* first = w.Add("SCREEN", "");
    first->MovieName = "mcScreen";
    first->Start();
    engine::Task* second = w.Add("SCREEN", "START");
    // Both tasks use the same window, so the order inside Start matters: the first task has to be
    // completed, hiding the window, before the second shows it. In the other order the window
    // would end up hidden and the scene clickable again.
    second->MovieName = "mcScreen";
    second->Start();
    EXPECT_EQ(first->State, engine::TaskState::Done);
    EXPECT_EQ(second->State, engine::TaskState::Running);
    EXPECT_EQ(w.Engine.ScreenTask, second);
    EXPECT_TRUE(w.Screen->visible());
    EXPECT_FALSE(w.SceneClip->mouseEnabled());
    engine::Task* end = w.Add("SCREEN", "END");
    end->Start();
    EXPECT_EQ(end->State, engine::TaskState::Done);
}

TEST(ScreenTask, OpenInventoryMenuTaskCompletesFirst) {
    WindowTaskWorld w;
    engine::Task* menu = w.Add("MENU_INVENTORY", "");
    menu->AddOption("Mirar", "W9");
    menu->Start();
    ASSERT_TRUE(w.MenuInv->visible());
    EXPECT_EQ(w.Engine.MenuInvTask, menu);
    EXPECT_EQ(menu->State, engine::TaskState::Running);
    engine::Task* screen = w.Add("SCREEN", "START");
    screen->MovieName = "mcScreen";
    screen->Start();
    EXPECT_EQ(menu->State, engine::TaskState::Done);
    EXPECT_EQ(w.Engine.MenuInvTask, nullptr);
    EXPECT_EQ(screen->State, engine::TaskState::Running);
}

TEST(ScreenTask, AMissingWindowCompletesAtOnceWithTheViewBack) {
    WindowTaskWorld w;
    engine::Task* screen = w.Add("SCREEN", "START");
    // No clip has this name, so there would be no window to close and thereby complete the task.
    // It completes at once instead, with ScreenTask cleared.
    screen->MovieName = "mcNoSuchWindow";
    screen->Start();
    EXPECT_EQ(screen->State, engine::TaskState::Done);
    EXPECT_EQ(w.Engine.ScreenTask, nullptr);
    EXPECT_TRUE(w.SceneClip->mouseEnabled());
}

// Menus and windows want the system pointer, whatever hid it before; a window gives it back when it
// closes too.
TEST(WindowTasks, BringTheSystemPointerBack) {
    struct Case {
        const char* what;
        std::function<void(WindowTaskWorld&, platform::Pointer&)> act;
    };
    auto screen = [](WindowTaskWorld& w) {
        engine::Task* task = w.Add("SCREEN", "START");
        task->MovieName = "mcScreen";
        return task;
    };
    const Case cases[] = {
        {"scene menu", [](WindowTaskWorld& w, platform::Pointer&) { w.Add("MENUSCENE", "")->Start(); }},
        {"inventory menu", [](WindowTaskWorld& w, platform::Pointer&) { w.Add("MENU_INVENTORY", "")->Start(); }},
        {"window opens", [&](WindowTaskWorld& w, platform::Pointer&) { screen(w)->Start(); }},
        {"window closes", [&](WindowTaskWorld& w, platform::Pointer& pointer) {
             screen(w)->Start();
             // Opening has already brought the pointer back, so it is hidden once more to make the
             // closing prove its own share.
             pointer.hide();
             engine::CloseScreen(w.Engine);
         }},
    };
    for (const Case& c : cases) {
        WindowTaskWorld w;
        auto platform = platform::makeTestServices();
        w.Engine.Platform = platform.get();
        platform->pointer->hide();
        c.act(w, *platform->pointer);
        EXPECT_TRUE(platform->pointer->visible()) << c.what;
    }
}

TEST(MenuSceneTask, OpensTheSceneMenuAndWaits) {
    WindowTaskWorld w;
    engine::Task* menu = w.Add("MENUSCENE", "");
    menu->Start();
    EXPECT_EQ(menu->State, engine::TaskState::Running);
    EXPECT_EQ(w.Engine.MenuSceneTask, menu);
    EXPECT_TRUE(w.MenuScene->visible());
    // Complete is called directly in place of a choice in the menu. It has to hide the menu and
    // clear MenuSceneTask as well as end the task.
    menu->Complete();
    EXPECT_FALSE(w.MenuScene->visible());
    EXPECT_EQ(w.Engine.MenuSceneTask, nullptr);
}

TEST(PanelTask, WaitsOnItsPopupUntilTheNextPanelOrACancel) {
    WindowTaskWorld w;
    engine::Task* first = w.Add("PANEL", "0", "Hola");
    first->Start();
    EXPECT_EQ(first->State, engine::TaskState::Running);
    EXPECT_EQ(w.Engine.PanelTask, first);
    EXPECT_TRUE(w.PopUp->visible());
    engine::Task* second = w.Add("PANEL", "0", "Adios");
    // The new panel takes over the popup, so its Start completes the first task, which would
    // otherwise wait on a popup that now belongs to another.
    second->Start();
    EXPECT_EQ(first->State, engine::TaskState::Done);
    EXPECT_EQ(w.Engine.PanelTask, second);
    engine::Task* cancel = w.Add("PANEL", "CANCEL_MAIN");
    cancel->Start();
    EXPECT_EQ(cancel->State, engine::TaskState::Done);
    EXPECT_EQ(second->State, engine::TaskState::Done);
    EXPECT_EQ(w.Engine.PanelTask, nullptr);
    EXPECT_FALSE(w.PopUp->visible());
}

TEST(PanelTask, AsynchronousPanelCompletesAtOnceAndStaysShown) {
    WindowTaskWorld w;
    engine::Task* panel = w.Add("PANEL", "ASINCRONO", "Sigo");
    panel->Start();
    // The popup outlives its task: the task is Done straight away and holds nothing up, while the
    // text stays on show.
    EXPECT_EQ(panel->State, engine::TaskState::Done);
    EXPECT_TRUE(w.PopUp->visible());
}

TEST(PanelTask, CancelOnAFreeFlowEndsOnlyThePanelOfThatPopup) {
    WindowTaskWorld w;
    engine::Task* main = w.Add("PANEL", "0", "Hola");
    main->Start();
    // A panel on a free flow is kept in PanelTaskFreeFlow, apart from PanelTask, so the two can
    // wait side by side. The sequence that holds the CANCEL decides which of them it ends, here
    // the free flow's.
    engine::Task* free = w.Add("PANEL", "0", "Mientras", w.FreeFlow);
    free->Start();
    EXPECT_EQ(w.Engine.PanelTaskFreeFlow, free);
    engine::Task* cancel = w.Add("PANEL", "CANCEL", "", w.FreeFlow);
    cancel->Start();
    EXPECT_EQ(free->State, engine::TaskState::Done);
    EXPECT_EQ(main->State, engine::TaskState::Running);
    EXPECT_EQ(w.Engine.PanelTask, main);
}

}  // namespace
