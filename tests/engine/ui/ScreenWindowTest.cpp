/*
 * Opens windows through the engine's screen functions, with a fresh WindowWorld for each case. A
 * task comes from Screening, goes to ShowScreenClip, and the outcome is read from the clips'
 * visibility and frames, the task's State, the engine's window fields and the calls noted by the
 * recording shell. The skip-intro test works the same way on a text clip it adds itself. No frames
 * are run, so whatever is checked has happened by the time the calls return.
 */
#include <gtest/gtest.h>

#include "WindowWorld.h"
#include "engine/ui/HintWindows.h"
#include "engine/ui/ScreenWindows.h"

namespace {

using windowtest::WindowWorld;

TEST(ShowScreenClip, OpensTheNamedWindowAtItsFrameOverTheBackdrop) {
    WindowWorld w;
    engine::Task* task = w.Screening("mcPerdiste", "Gorila2");
    EXPECT_TRUE(engine::ShowScreenClip(w.E, *task));
    EXPECT_TRUE(w.Lost->visible());
    EXPECT_TRUE(w.Fondo->visible());
    EXPECT_EQ(w.Lost->currentFrame(), 2);
    EXPECT_EQ(w.E.curMovieScreen, w.Lost);
    EXPECT_EQ(w.E.LastMovieScreen, w.Lost);
    EXPECT_EQ(w.E.Links(w.Lost).Task, task);
    // The whole list is compared, so the order counts too: a stop that came after the start would
    // silence the window's own sound. The final 1 is the loops argument.
    EXPECT_EQ(w.Shell->Calls, (std::vector<std::string>{"StopAllSounds", "PlaySound Pierde 1"}));
}

// The window's captions were made with the root, before the player's language was read.
TEST(ShowScreenClip, TheWindowsCaptionsShowTheCurrentLanguage) {
    WindowWorld w;
    w.E.RegisterLanguages();
    w.E.SelectLanguage("Ruso", "Portugues;Frances;Aleman;Italiano;Ruso");
    engine::ClipPtr title = windowtest::AddClip(w.Lost, "mcTitulo", 3);
    title->addLabel("Spanish", 1);
    title->addLabel("English", 2);
    title->addLabel("Ruso", 3);
    // This clip has no "Ruso" label, so it falls back to its "English" frame 2 rather than to the
    // first label, "Spanish" on frame 1.
    engine::ClipPtr englishOnly = windowtest::AddClip(w.Lost, "mcCerrar", 2);
    englishOnly->addLabel("Spanish", 1);
    englishOnly->addLabel("English", 2);
    engine::ShowScreenClip(w.E, *w.Screening("mcPerdiste", "Gorila2"));
    EXPECT_EQ(title->currentLabel(), "Ruso");
    EXPECT_EQ(englishOnly->currentLabel(), "English");
    EXPECT_EQ(w.Lost->currentFrame(), 2);  // the window itself keeps the frame of its task
}

TEST(ShowScreenClip, ASecondWindowCompletesTheFirstTaskAndReplacesItsWindow) {
    WindowWorld w;
    engine::Task* first = w.Screening("mcScreen", "2");
    engine::Task* second = w.Screening("mcPerdiste", "Ruin1");
    engine::ShowScreenClip(w.E, *first);
    // Set before the call, so the engine already names the second task while the first is being
    // completed.
    w.E.ScreenTask = second;
    engine::ShowScreenClip(w.E, *second);
    EXPECT_EQ(first->State, engine::TaskState::Done);
    EXPECT_EQ(second->State, engine::TaskState::Running);
    EXPECT_FALSE(w.Screen->visible());
    EXPECT_TRUE(w.Lost->visible());
    EXPECT_TRUE(w.Fondo->visible());
    EXPECT_EQ(w.E.Links(w.Screen).Task, nullptr);
    EXPECT_EQ(w.E.curMovieScreen, w.Lost);
    EXPECT_EQ(w.Lost->currentFrame(), 3);
}

TEST(ShowScreenClip, TheSameWindowReusedGoesBackToFrameOneThenToItsNewFrame) {
    WindowWorld w;
    // Starting on frame 3 makes the reset visible: the label is not found, so ending on 1 can only
    // come from the return to frame 1.
    w.Lost->gotoAndStop(3);
    engine::Task* task = w.Screening("mcPerdiste", "NO_SUCH_FRAME");
    engine::ShowScreenClip(w.E, *task);
    EXPECT_EQ(w.Lost->currentFrame(), 1);  // a missing frame is ignored after the return to frame 1
    EXPECT_TRUE(w.Lost->visible());
}

TEST(ShowScreenClip, AnyOtherWindowOpensTheCodePadEmpty) {
    WindowWorld w;
    w.Code->setText("12");
    engine::Task* task = w.Screening("mcIngresoCodigo", "Teclado");
    engine::ShowScreenClip(w.E, *task);
    EXPECT_TRUE(w.Pad->visible());
    EXPECT_EQ(w.Pad->currentFrame(), 2);
    EXPECT_EQ(w.Code->text(), "");
    // The fallback "-" tells a variable that was never set from one holding the text "UNDEFINED".
    EXPECT_EQ(w.E.GetVariable("CLAVE_INGRESADA").value_or("-"), "UNDEFINED");
}

TEST(ShowScreenClip, AWindowThatDoesNotExistCompletesItsTaskAndGivesTheViewBack) {
    for (bool testBuild : {false, true}) {
        // A new world for each pass, because the test build ends with GameOver set and that must
        // not leak into another pass.
        WindowWorld w;
        w.E.TestVersion = testBuild;
        engine::Task* task = w.Screening("mcNoSuchWindow");
        w.E.ScreenTask = task;
        w.Ui->InventoryShown = false;
        EXPECT_FALSE(engine::ShowScreenClip(w.E, *task));
        EXPECT_EQ(task->State, engine::TaskState::Done);
        EXPECT_EQ(w.E.ScreenTask, nullptr);
        EXPECT_TRUE(w.Ui->InventoryShown);
        EXPECT_TRUE(w.RoomClip->mouseEnabled());
        // 30 is the x the room was given in WindowWorld, so the room is back at its own place.
        EXPECT_EQ(w.RoomClip->x(), 30);
        EXPECT_FALSE(w.Fondo->visible());
        EXPECT_TRUE(w.E.MemoryTraceSink()->Contains("names no root window \"mcNoSuchWindow\""));
        EXPECT_EQ(w.E.GameOver, testBuild);
    }
}

TEST(SkipIntroText, ShowingStopsTheScoreTimerAndHidingRestartsIt) {
    WindowWorld w;
    engine::ClipPtr text = windowtest::AddClip(w.Root, "mcSkipIntroText");
    text->setVisible(false);
    engine::ShowSkipIntro(w.E);
    EXPECT_TRUE(text->visible());
    EXPECT_FALSE(w.E.ProcessScoreTimer);
    EXPECT_TRUE(w.E.SkipIntroVisible);
    engine::HideSkipIntro(w.E);
    EXPECT_FALSE(text->visible());
    EXPECT_TRUE(w.E.ProcessScoreTimer);
    EXPECT_FALSE(w.E.SkipIntroVisible);
}

}  // namespace
