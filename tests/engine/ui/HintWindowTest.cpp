/*
 * Opens the code pad, game-over, picture and hint windows in a prepared world and checks what is
 * left visible, stored and completed. A SCREEN task opens a window through ShowScreenClip, and the
 * matching accept or close call hides it and moves that task to Done. The hint tests start from
 * AskForHint instead, where the network flag and the shell's Shows setting choose between the
 * notice and the advert. Their results are read from the calls that the shell and the play service
 * record. A fresh world per test or case keeps a stored code or a shown window out of the next
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowWorld.h"
#include "engine/ui/HintWindows.h"
#include "engine/ui/ScreenWindows.h"

namespace {

using windowtest::WindowWorld;

// The pad open on a waiting SCREEN task.
struct PadWorld : WindowWorld {
    engine::Task* Task = nullptr;
    PadWorld() {
        Task = Screening("mcIngresoCodigo", "Teclado");
        // Marks the task as the one being waited for; after an accept or a close the cases expect
        // it Done and this pointer null.
        E.ScreenTask = Task;
        engine::ShowScreenClip(E, *Task);
    }
    // Presses the buttons in turn: "1" to "0" are digits, "C" clears.
    void Press(const std::string& keys) {
        for (char key : keys) {
            if (key == 'C') {
                engine::ClearCodePad(E);
                continue;
            }
            // The clip's name carries the digit: a '4' is sent as btnNum4.
            auto button = windowtest::AddClip(Pad, std::string("btnNum") + key);
            engine::TypeDigit(E, button);
        }
    }
    // "-" stands for a variable that does not exist, so it cannot be confused with "UNDEFINED" or
    // with an accepted empty code.
    std::string Variable() { return E.GetVariable("CLAVE_INGRESADA").value_or("-"); }
};

// The typed text is read before the pad closes and the variable after it; they differ when nothing
// is accepted.
struct PadCase {
    const char* keys;
    bool accept;
    const char* variable;
    const char* typed;
};

TEST(CodePad, FourDigitsAtMostAndOnlyAnAcceptSetsTheCode) {
    const PadCase cases[] = {
        {"1234", true, "1234", "1234"},
        {"12345", true, "1234", "1234"},  // a fifth digit is ignored
        {"98C4071", true, "4071", "4071"},  // clearing and typing again
        {"", true, "", ""},                  // an empty accept
        {"1234", false, "UNDEFINED", "1234"},  // closed without accepting
    };
    for (const PadCase& c : cases) {
        SCOPED_TRACE(c.keys);
        PadWorld w;
        // Opening the pad has already set the variable, before a key is pressed.
        EXPECT_EQ(w.Variable(), "UNDEFINED");
        w.Press(c.keys);
        EXPECT_EQ(engine::CodePadText(w.E), c.typed);
        if (c.accept)
            engine::AcceptCodePad(w.E);
        else
            engine::CloseCodePad(w.E);
        EXPECT_EQ(w.Variable(), c.variable);
        // Without an accept this field stays empty while the variable stays "UNDEFINED", so one
        // expected value cannot serve both.
        EXPECT_EQ(w.E.CodigoIngresado, c.accept ? c.variable : "");
        EXPECT_EQ(w.Task->State, engine::TaskState::Done);
        EXPECT_EQ(w.E.ScreenTask, nullptr);
        EXPECT_FALSE(w.Pad->visible());
        EXPECT_FALSE(w.Fondo->visible());
    }
}

TEST(CodePad, EveryOpeningEmptiesTheEntryAndForgetsTheCode) {
    PadWorld w;
    w.Press("77");
    engine::AcceptCodePad(w.E);
    engine::Task* again = w.Screening("mcIngresoCodigo", "Teclado");
    engine::ShowScreenClip(w.E, *again);
    EXPECT_EQ(engine::CodePadText(w.E), "");
    EXPECT_EQ(w.Variable(), "UNDEFINED");
    // Reopening resets the variable and the text, but this field keeps the last accepted code.
    EXPECT_EQ(w.E.CodigoIngresado, "77");
}

TEST(HideScreenWindows, EngineStartHidesAndEmptiesTheWindows) {
    WindowWorld w;
    for (const auto& clip : {w.Pad, w.Lost, w.Screen}) {
        // Shown and playing first, so that the checks below cannot pass on the initial state.
        clip->setVisible(true);
        clip->play();
    }
    w.Code->setText("55");
    engine::HideScreenWindows(w.E);
    for (const auto& clip : {w.Pad, w.Lost, w.Screen}) {
        EXPECT_FALSE(clip->visible()) << clip->name();
        EXPECT_FALSE(clip->isPlaying()) << clip->name();
    }
    EXPECT_EQ(w.Code->text(), "");
}

TEST(LostScreen, PausedGameShowsTheFrameWithoutSoundAndCloseCompletesTheTask) {
    WindowWorld w;
    w.E.GameState = engine::GameStatePaused;
    engine::Task* task = w.Screening("mcPerdiste", "Gorila2");
    engine::ShowScreenClip(w.E, *task);
    EXPECT_EQ(w.Lost->currentFrame(), 2);
    // An empty list means the shell was not asked to play a sound while the game is paused.
    EXPECT_TRUE(w.Shell->Calls.empty());
    engine::CloseGameOver(w.E);
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_FALSE(w.Lost->visible());
}

TEST(PictureWindow, CloseCompletesItsTask) {
    WindowWorld w;
    engine::Task* task = w.Screening("mcScreen", "2");
    engine::ShowScreenClip(w.E, *task);
    EXPECT_EQ(w.Screen->currentFrame(), 2);
    engine::CloseScreen(w.E);
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_FALSE(w.Screen->visible());
}

TEST(HintWindows, WithoutNetworkTheNoticeShowsAndItsBackButtonEndsThePause) {
    WindowWorld w;
    w.E.AdsEnabled = true;
    engine::ClipPtr offer = engine::ChildClip(w.Root, "mcIntroHint");
    engine::ClipPtr notice = engine::ChildClip(w.Root, "mcNoInternet");
    // Shown beforehand, so that finding it hidden is the work of AskForHint.
    offer->setVisible(true);
    engine::AskForHint(w.E);
    EXPECT_TRUE(w.E.RewardedAdRequested);
    EXPECT_FALSE(offer->visible());
    EXPECT_TRUE(notice->visible());
    engine::CloseNoInternet(w.E);
    EXPECT_FALSE(notice->visible());
    EXPECT_FALSE(offer->visible());
    EXPECT_EQ(w.Play->MenuToggles, 1);
}

TEST(HintWindows, ABuildWithoutAdvertsAsksForTheAdvertOfflineWithoutTheNotice) {
    WindowWorld w;
    w.E.AdsEnabled = true;
    // The network is absent here too; Shows is what turns the notice of the test above into a
    // direct advert request.
    w.Shell->Shows = false;
    engine::ChildClip(w.Root, "mcIntroHint")->setVisible(true);
    engine::AskForHint(w.E);
    EXPECT_EQ(w.Shell->Calls, (std::vector<std::string>{"StopAllSounds", "ShowRewardedAd"}));
    EXPECT_FALSE(engine::ChildClip(w.Root, "mcNoInternet")->visible());
}

TEST(HintWindows, WithNetworkTheRewardedAdvertIsAskedForAndThePaidRewardOpensTheView) {
    WindowWorld w;
    w.E.AdsEnabled = true;
    w.E.NetworkAvailable = true;
    w.E.AddHint("PUERTA", "");
    w.E.CurrentHint = 1;
    engine::ChildClip(w.Root, "mcIntroHint")->setVisible(true);
    engine::AskForHint(w.E);
    EXPECT_EQ(w.Shell->Calls, (std::vector<std::string>{"StopAllSounds", "ShowRewardedAd"}));
    // The test pays the reward itself, since asking for the advert does not open the view.
    w.E.Ui().OpenHintView();
    EXPECT_TRUE(engine::ChildClip(w.Root, "mcViewHint")->visible());
    EXPECT_FALSE(engine::ChildClip(w.Root, "mcIntroHint")->visible());
    EXPECT_TRUE(w.E.HintShown("PUERTA"));
    engine::CloseHintView(w.E);
    EXPECT_EQ(w.Play->MenuToggles, 1);
    EXPECT_EQ(w.Shell->Calls.back(), "SetFrameRate 25");
    w.E.Ui().StopRewardTimer();
    EXPECT_EQ(w.Play->RewardTimerStops, 1);
}

TEST(HintWindows, BackFromTheOfferHidesItAndClearsTheOptionsWindow) {
    WindowWorld w;
    engine::ClipPtr offer = engine::ChildClip(w.Root, "mcIntroHint");
    offer->setVisible(true);
    engine::CloseHintOffer(w.E);
    EXPECT_FALSE(offer->visible());
    EXPECT_EQ(engine::ChildClip(w.Root, "mcExit")->alpha(), 0);
    EXPECT_EQ(w.Play->MenuToggles, 1);
}

}  // namespace
