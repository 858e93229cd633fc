/*
 * Runs setting tasks in a small engine and reads their effect from root clips, engine fields and
 * recorded platform calls. Most of them finish inside Start; WAIT_FOR_ACTION and PAUSE_GAME stay
 * Ticking and need a Process call per frame, which the tests make by hand. SettingWorld supplies a
 * recording shell and a simple play control, while the last test builds its own engine with the
 * real core and scene presenter. Table tests make a new world for each row, so nothing carries
 * over from one case to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineCore.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Services.h"
#include "engine/model/SortRule.h"
#include "engine/model/Task.h"
#include "engine/scene/ScenePresenter.h"
#include "engine/tasks/SettingTasks.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/services/Services.h"
#include "tests/InstallService.h"

namespace {

// Keeps a list and not just the last rate, so that a rate set twice would show up as a second
// entry.
class RateShell : public engine::Shell {
public:
    void SetFrameRate(double rate) override { Rates.push_back(rate); }
    std::vector<double> Rates;
};

// Pauses the way the engine core does, as far as the tasks can see it.
class PausingPlay : public engine::PlayControl {
public:
    void PauseGame() override {
        ++Pauses;
        // Copied during the call because the task has cleared the mark again by the time Start
        // returns, when a test could no longer see it.
        InProgressDuringPause = engine_->PauseInProgress;
        // This is what keeps PAUSE_GAME waiting: the task completes once GameState is back at
        // playing.
        engine_->GameState = engine::GameStatePaused;
    }
    int Pauses = 0;
    bool InProgressDuringPause = false;
};

// One frame is enough where just visibility or alpha counts; the last test asks for ten so that a
// clip has somewhere to play to.
engine::ClipPtr Named(const std::string& name, int frames = 1) {
    auto clip = std::make_shared<platform::Clip>(frames);
    clip->setName(name);
    return clip;
}

// A root with the buttons, masks and borders the setting tasks switch, one room with a running
// sequence, and the setting handlers registered.
struct SettingWorld {
    engine::Engine E;
    engine::Scene* Room = nullptr;
    engine::Friend* Sequence = nullptr;
    RateShell* Shell = nullptr;
    PausingPlay* Play = nullptr;
    std::unique_ptr<platform::Services> Platform = platform::makeTestServices();

    SettingWorld() {
        E.Platform = Platform.get();
        E.Root = Named("root");
        // The tasks find these clips by name, so each name must match what a handler looks up.
        // They start visible, and a test that expects a clip to be shown should hide it first.
        for (const char* name : {"mcSetupGame", "mcHintButton", "mcMarcoAshpine1", "mcMarcoAshpine2", "btnPauseGame",
                                 "btnContinueGame", "mcFastTestingBorder1", "mcFastTestingBorder25",
                                 "mcFastTestingBorder50"})
            E.Root->addChild(Named(name));
        auto field = std::make_shared<platform::TextField>();
        field->setName("txtNota");
        // The starting text for DYNAMIC_TEXT; an unchanged "abc" there means that the task had no
        // effect.
        field->setText("abc");
        E.Root->addChild(field);
        auto roomClip = Named("mcCuartoLaguna");
        E.Root->addChild(roomClip);
        Shell = testsupport::Install<RateShell>(E, &engine::Engine::UseShell);
        Play = testsupport::Install<PausingPlay>(E, &engine::Engine::UsePlay);
        Room = E.RegisterScene(std::make_unique<engine::Scene>(E, "CUARTO_LAGUNA", roomClip));
        E.curScene = Room;
        auto door = Named("mcPuerta");
        roomClip->addChild(door);
        engine::Item* item = E.AddItem(door, "PUERTA", "W");
        Sequence = item->AddSequence("mouse_puerta", "", "");
        // Marks the sequence as running by hand, together with curFlowFriend, without going
        // through StartFriend, so no task is started before a test does so itself.
        Sequence->State = 1;
        E.curFlowFriend = Sequence;
        E.GameState = engine::GameStatePlaying;
        engine::RegisterSettingTasks(E);
    }

    // Leaves the task unstarted so that a test can still fill in SceneName or the fields behind
    // EditOther, which have to be in place before Start.
    engine::Task* Add(const std::string& type, const std::string& subtype, const engine::Value& value) {
        return Sequence->AddAction("T" + std::to_string(++count_), type, subtype, value, "");
    }
    // For tasks that need nothing beyond subtype and value.
    engine::Task* Run(const std::string& type, const std::string& subtype, const engine::Value& value) {
        engine::Task* task = Add(type, subtype, value);
        task->Start();
        return task;
    }
    // Gives back a general display pointer. A caller that wants the text of a field has to cast it
    // first, as the DYNAMIC_TEXT test does.
    engine::DisplayPtr RootChild(const std::string& name) const { return engine::ChildNamed(E.Root, name); }

private:
    int count_ = 0;
};

// The frame (1-based, counted in state 10) on which a WAIT_FOR_ACTION completes, or 0 within `frames`.
int CompletionFrame(SettingWorld& w, engine::Task& task, int frames, int raiseOnFrame = 0) {
    for (int frame = 1; frame <= frames; ++frame) {
        // Raised before Process, so the task can see the flag on the same frame. Frames count from
        // 1, so a raiseOnFrame of 0 matches none and the flag is not raised here.
        if (frame == raiseOnFrame) w.E.SetFlag("PUERTA_ABIERTA");
        // Checked ahead of each Process call, on frame 1 too: even a flag raised beforehand must
        // not complete the task inside Start.
        EXPECT_EQ(task.State, engine::TaskState::Ticking) << "frame " << frame;
        task.Process();
        if (task.State == engine::TaskState::Done) return frame;
    }
    return 0;
}

TEST(WaitForAction, CompletesOnTheFrameItsFlagIsSeenOrItsLimitRunsOut) {
    struct Case {
        const char* what;
        int limit;
        bool raisedBefore;
        int raiseOnFrame;
        int expectedFrame;  // 0: still waiting after 2000 frames
    };
    // A limit of 0 means no limit. Otherwise the limit gives the number of frames that pass
    // without completion, and the task ends on the one after: limit 1 ends on frame 2, limit 1000
    // on frame 1001. A flag needs no extra frame and ends the wait on the frame it is seen.
    const Case cases[] = {
        {"flag already raised", 0, true, 0, 1},
        {"flag already raised, with a limit", 1000, true, 0, 1},
        {"limit 1000 and no flag", 1000, false, 0, 1001},
        {"limit 1 and no flag", 1, false, 0, 2},
        {"flag raised on frame 7", 1000, false, 7, 7},
        {"no limit and no flag", 0, false, 0, 0},
        {"no limit, flag raised on frame 1500", 0, false, 1500, 1500},
    };
    for (const Case& c : cases) {
        SettingWorld w;
        if (c.raisedBefore) w.E.SetFlag("PUERTA_ABIERTA");
        engine::Task* task = w.Add("WAIT_FOR_ACTION", "NORMAL", engine::Value("PUERTA_ABIERTA"));
        task->EditOther().WaitForActionFrames = c.limit;
        task->EditOther().CurWaitForActionFrames = 99;  // left from an earlier run
        task->Start();
        // Start must reset the counter. Counting on from 99, a limit of 1000 would run out 99
        // frames early, on frame 902 instead of 1001.
        EXPECT_EQ(task->Other().CurWaitForActionFrames, 0) << c.what;
        // 2000 frames leave room for the latest expected completions, on frames 1001 and 1500, so
        // a result of 0 means that the task was still waiting and not that the loop was too short.
        EXPECT_EQ(CompletionFrame(w, *task, 2000, c.raiseOnFrame), c.expectedFrame) << c.what;
    }
}

TEST(WaitForAction, ReadsItsFlagThroughTheValueResolverEachFrame) {
    class VariableStorage : public engine::Persistence {
    public:
        // Replaces the one variable and passes other values through unchanged, so the plain flag
        // name it hands out remains usable as it is.
        engine::Value ResolveValue(const engine::Value& value, engine::Task*, bool) override {
            return value.ToText() == "<bandera>" ? engine::Value(Flag) : value;
        }
        std::string Flag = "NADA";
    };
    SettingWorld w;
    auto storage = std::make_unique<VariableStorage>();
    // Taken before the move, because the unique_ptr is empty afterwards and the test still has to
    // change Flag.
    VariableStorage* resolver = storage.get();
    w.E.UseStorage(std::move(storage));
    // The flag stays raised throughout; what changes is the name the variable stands for. A task
    // that resolved the name once at its start would keep looking for NADA and not complete.
    w.E.SetFlag("PUERTA_ABIERTA");
    engine::Task* task = w.Run("WAIT_FOR_ACTION", "NORMAL", engine::Value("<bandera>"));
    task->Process();
    EXPECT_EQ(task->State, engine::TaskState::Ticking);
    resolver->Flag = "PUERTA_ABIERTA";
    task->Process();
    EXPECT_EQ(task->State, engine::TaskState::Done);
}

TEST(PauseGame, PausesLikeThePauseButtonAndCompletesOncePlayResumes) {
    SettingWorld w;
    engine::Task* task = w.Run("PAUSE_GAME", "", engine::Value(""));
    // One pause per task: the handler pauses in Start, and the Process calls after it just watch
    // the state.
    EXPECT_EQ(w.Play->Pauses, 1);
    EXPECT_TRUE(w.Play->InProgressDuringPause);
    EXPECT_FALSE(w.E.PauseInProgress);
    EXPECT_FALSE(w.RootChild("btnPauseGame")->visible());
    EXPECT_TRUE(w.RootChild("btnContinueGame")->visible());
    EXPECT_EQ(task->State, engine::TaskState::Ticking);
    task->Process();
    EXPECT_EQ(task->State, engine::TaskState::Ticking);  // still paused
    // Sets the state directly instead of resuming through the play control, which shows that
    // GameState alone decides when the task completes.
    w.E.GameState = engine::GameStatePlaying;
    task->Process();
    EXPECT_EQ(task->State, engine::TaskState::Done);
}

TEST(SortRule, WithoutARuleNameCompletesWithoutEffect) {
    SettingWorld w;
    engine::SortRule* rule = w.Room->AddSortRule("FILA");
    // Switched off beforehand, so that ENABLED would be visible on the rule if the task picked one
    // without being given a name.
    rule->Enabled = false;
    engine::Task* task = w.Add("SORT_RULE", "STATE", engine::Value("ENABLED"));
    // The room is valid and holds a rule, so the missing rule name is the one reason for the task
    // to do nothing.
    task->SceneName = "CUARTO_LAGUNA";
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_FALSE(rule->Enabled);
    EXPECT_FALSE(w.E.CheckVisibilityEnterFrame);
}

TEST(SortRule, StateSwitchesTheNamedRuleAndAsksForADepthSort) {
    struct Case {
        const char* state;
        bool before;
        bool after;
    };
    // Each row starts from the opposite setting, so a task without effect fails in both
    // directions.
    for (const Case& c : {Case{"ENABLED", false, true}, Case{"DISABLED", true, false}}) {
        SettingWorld w;
        engine::SortRule* rule = w.Room->AddSortRule("FILA");
        rule->Enabled = c.before;
        engine::Task* task = w.Add("SORT_RULE", "STATE", engine::Value(c.state));
        task->SceneName = "CUARTO_LAGUNA";
        task->EditOther().SortRuleId = "FILA";
        task->Start();
        EXPECT_EQ(task->State, engine::TaskState::Done) << c.state;
        EXPECT_EQ(rule->Enabled, c.after) << c.state;
        // Switching a rule off asks for a sort just as switching it on does, since either can
        // change the order of the clips.
        EXPECT_TRUE(w.E.CheckVisibilityEnterFrame) << c.state;
    }
}

TEST(SortRule, AnUnknownSceneOrRuleCompletesWithoutEffect) {
    // The first pass has a known room without such a rule, the second no such room at all. In both
    // the task must still complete, or the sequence would hang on a wrong name.
    for (const char* scene : {"CUARTO_LAGUNA", "NO_SUCH_ROOM"}) {
        SettingWorld w;
        engine::Task* task = w.Add("SORT_RULE", "PROCESS", engine::Value(""));
        task->SceneName = scene;
        task->EditOther().SortRuleId = "NO_SUCH_RULE";
        task->Start();
        EXPECT_EQ(task->State, engine::TaskState::Done) << scene;
        EXPECT_FALSE(w.E.CheckVisibilityEnterFrame) << scene;
    }
}

TEST(LinkYoutube, OpensThroughThePlatformLinkOpenerOnlyWhenNothingCounts) {
    struct Case {
        const char* what;
        const char* subtype;
        const char* value;
        bool timerRunning;
        int freeFlows;
        std::vector<std::string> opened;
        std::vector<std::string> refused;
    };
    // With a timer or a free flow active both lists stay empty, so the link opener was not even
    // asked. In the last two rows it was asked and turned the address down. The task completes in
    // each case, so a link that does not open cannot hold up the sequence.
    const Case cases[] = {
        {"an address", "URL", "https://example.org/juego", false, 0, {"https://example.org/juego"}, {}},
        {"a user page", "USER", "estudio", false, 0, {"https://video.example/user/estudio"}, {}},
        {"a timer counts", "URL", "https://example.org/juego", true, 0, {}, {}},
        {"a free flow runs", "URL", "https://example.org/juego", false, 1, {}, {}},
        {"not a web address", "URL", "file:///etc/passwd", false, 0, {}, {"file:///etc/passwd"}},
        {"a shell command", "URL", "https://x.org/;rm -rf", false, 0, {}, {"https://x.org/;rm -rf"}},
    };
    for (const Case& c : cases) {
        SettingWorld w;
        // The USER subtype appends its value to this base, while URL passes its value on as the
        // whole address, so the base has to end in a slash.
        w.E.VideoUserPageBase = "https://video.example/user/";
        w.E.TimerRunning = c.timerRunning;
        w.E.nFreeFlows = c.freeFlows;
        engine::Task* task = w.Run("LINK_YOUTUBE", c.subtype, engine::Value(c.value));
        EXPECT_EQ(task->State, engine::TaskState::Done) << c.what;
        EXPECT_EQ(w.Platform->recordingLinks()->opened(), c.opened) << c.what;
        EXPECT_EQ(w.Platform->recordingLinks()->refused(), c.refused) << c.what;
    }
}

TEST(FrameRate, ShowsOnlyItsBorderAndSetsTheStageRate) {
    SettingWorld w;
    w.RootChild("mcFastTestingBorder1")->setVisible(true);
    // The text "50" serves three purposes: it picks the border whose name ends in 50, reaches the
    // shell as the number 50 and is kept as the game's frame rate.
    engine::Task* task = w.Run("FRAME_RATE", "", engine::Value("50"));
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_FALSE(w.RootChild("mcFastTestingBorder1")->visible());
    EXPECT_FALSE(w.RootChild("mcFastTestingBorder25")->visible());
    EXPECT_TRUE(w.RootChild("mcFastTestingBorder50")->visible());
    EXPECT_EQ(w.Shell->Rates, std::vector<double>{50});
    EXPECT_EQ(w.E.GameFrameRate.ToText(), "50");
}

TEST(SetupButton, SwitchesTheButtonByItsAlpha) {
    struct Case {
        const char* subtype;
        double before;
        double after;
    };
    // SHOW acts on a button at alpha 0 and HIDE on one at alpha 1. The value 0.5 between them
    // stays as it is for both subtypes, so a half faded button is left alone.
    const Case cases[] = {{"SHOW", 0, 1}, {"SHOW", 0.5, 0.5}, {"HIDE", 1, 0}, {"HIDE", 0.5, 0.5}};
    for (const Case& c : cases) {
        SettingWorld w;
        w.RootChild("mcSetupGame")->setAlpha(c.before);
        EXPECT_EQ(w.Run("SETUP_BUTTON", c.subtype, engine::Value(""))->State, engine::TaskState::Done);
        EXPECT_EQ(w.RootChild("mcSetupGame")->alpha(), c.after) << c.subtype << " from " << c.before;
    }
}

TEST(HintButton, ShowsOnlyWithAdvertsAndHidesAlways) {
    struct Case {
        const char* subtype;
        bool adsEnabled;
        bool visible;
    };
    const Case cases[] = {{"SHOW", true, true}, {"SHOW", false, false}, {"HIDE", true, false}};
    for (const Case& c : cases) {
        SettingWorld w;
        w.E.AdsEnabled = c.adsEnabled;
        // Begins with the opposite of what the subtype asks for. The comparison goes through
        // std::string because comparing two char pointers would compare addresses and not the
        // text.
        w.RootChild("mcHintButton")->setVisible(c.subtype == std::string("HIDE"));
        w.E.IsHintButtonVisible = c.subtype == std::string("HIDE");
        EXPECT_EQ(w.Run("HINT_BUTTON", c.subtype, engine::Value(""))->State, engine::TaskState::Done);
        EXPECT_EQ(w.RootChild("mcHintButton")->visible(), c.visible) << c.subtype << c.adsEnabled;
        // The engine's own record has to agree with the clip, also when SHOW is turned down
        // because adverts are off.
        EXPECT_EQ(w.E.IsHintButtonVisible, c.visible) << c.subtype << c.adsEnabled;
    }
}

TEST(AshpineShowMask, ShowsOneMaskOrNeitherAndKeepsTheFlags) {
    struct Case {
        const char* subtype;
        bool small;
        bool large;
    };
    for (const Case& c : {Case{"SMALL", true, false}, Case{"LARGE", false, true}, Case{"HIDE_ALL", false, false}}) {
        SettingWorld w;
        // Both masks start opposite to the expected result. For SMALL the first is hidden and the
        // second shown, so the task has to switch both; for HIDE_ALL both start visible.
        w.RootChild("mcMarcoAshpine1")->setVisible(!c.small);
        w.RootChild("mcMarcoAshpine2")->setVisible(!c.large);
        EXPECT_EQ(w.Run("ASHPINE_SHOW_MASK", c.subtype, engine::Value(""))->State, engine::TaskState::Done);
        EXPECT_EQ(w.RootChild("mcMarcoAshpine1")->visible(), c.small) << c.subtype;
        EXPECT_EQ(w.RootChild("mcMarcoAshpine2")->visible(), c.large) << c.subtype;
        EXPECT_EQ(w.E.AshpineSmallMaskVisible, c.small) << c.subtype;
        EXPECT_EQ(w.E.AshpineLargeMaskVisible, c.large) << c.subtype;
    }
}

TEST(AddPreviousHintActions, RaisesTheFlagsOfTheHintsBeforeTheNamedOne) {
    struct Case {
        const char* value;
        std::vector<bool> raised;  // HINT_A, HINT_B, HINT_C
    };
    // The named hint is left out itself: HINT_C raises A and B, and HINT_A, being first, raises
    // none. An unknown name must raise none either, so a search that finds no match may not treat
    // the whole list as coming before it.
    const Case cases[] = {
        {"HINT_A", {false, false, false}},
        {"HINT_C", {true, true, false}},
        {"HINT_B", {true, false, false}},
        {"NOT_A_HINT", {false, false, false}},
    };
    for (const Case& c : cases) {
        SettingWorld w;
        // The order of these calls is the order of the hints, and it decides which ones come
        // before the named one.
        for (const char* hint : {"HINT_A", "HINT_B", "HINT_C"}) w.E.AddHint(hint, "");
        EXPECT_EQ(w.Run("ADD_PREVIOUS_HINT_ACTIONS", "", engine::Value(c.value))->State, engine::TaskState::Done);
        std::vector<bool> raised;
        for (const char* hint : {"HINT_A", "HINT_B", "HINT_C"}) raised.push_back(w.E.HasFlag(hint));
        EXPECT_EQ(raised, c.raised) << c.value;
    }
}

TEST(DynamicText, AppendsSetsOrEmptiesTheNamedField) {
    struct Case {
        const char* subtype;
        const char* field;
        const char* expected;
    };
    // A path such as Main.Root.txtNota reaches the same field as the bare name. The unknown field
    // in the last row leaves the text at "abc" and lets the task complete without a halt.
    const Case cases[] = {
        {"CONCAT", "txtNota", "abcdef"},
        {"SET", "Main.Root.txtNota", "def"},
        {"CLEAR", "txtNota", ""},
        {"SET", "txtNoSuchField", "abc"},
    };
    for (const Case& c : cases) {
        SettingWorld w;
        engine::Task* task = w.Add("DYNAMIC_TEXT", c.subtype, engine::Value(c.field));
        // Set in each row, so CLEAR also shows that it empties the field even when a text is
        // given.
        task->EditOther().TextValue = "def";
        task->Start();
        EXPECT_EQ(task->State, engine::TaskState::Done) << c.subtype << " " << c.field;
        // RootChild returns the general display type, and text() belongs to TextField. The world
        // puts a field under this name, so the cast succeeds.
        auto field = std::dynamic_pointer_cast<platform::TextField>(w.RootChild("txtNota"));
        EXPECT_EQ(field->text(), c.expected) << c.subtype << " " << c.field;
    }
}

}  // namespace

namespace {

// PAUSE_GAME through the engine core and the scene presenter: the pause machine freezes the clip
// that moved, the resume plays it on, and the task completes on the first frame of play.
TEST(PauseGame, ThroughTheCoreFreezesTheMovingClipsAndEndsOnceResumed) {
    // Made first, so it outlives the engine core the engine holds.
    std::unique_ptr<platform::Services> services = platform::makeTestServices();
    engine::Engine e;
    e.Root = Named("root");
    // The pause machine looks for mcGameLoader, and GameLoaderPresent is asserted after the pause
    // to make sure that it was found.
    for (const char* name : {"mcGameLoader", "btnPauseGame", "btnContinueGame"}) e.Root->addChild(Named(name));
    auto roomClip = Named("mcCuartoLaguna");
    e.Root->addChild(roomClip);
    auto fountain = Named("mcFuente", 10);
    auto door = Named("mcPuerta", 10);
    roomClip->addChild(door);
    roomClip->addChild(fountain);
    // One clip stands still and one plays, on different frames, so the test can tell whether the
    // pause picks out the moving one.
    door->gotoAndStop(3);
    fountain->gotoAndPlay(4);
    engine::EngineCore& core = engine::EngineCore::Install(e, *services);
    engine::ScenePresenter::Install(e);
    e.curScene = e.RegisterScene(std::make_unique<engine::Scene>(e, "CUARTO_LAGUNA", roomClip));
    engine::Item* item = e.AddItem(Named("mcCaja"), "CAJA", "W");
    engine::Friend* sequence = item->AddSequence("mouse_caja", "", "");
    // The sequence counts as running without StartFriend, so PAUSE_GAME is started by the test
    // below and not by the engine.
    sequence->State = 1;
    e.curFlowFriend = sequence;
    e.GameState = engine::GameStatePlaying;
    engine::RegisterSettingTasks(e);

    engine::Task* task = sequence->AddAction("PAUSA", "PAUSE_GAME", "", engine::Value(""), "");
    task->Start();
    ASSERT_EQ(e.GameState, engine::GameStatePaused);
    ASSERT_TRUE(e.GameLoaderPresent);
    // The frame that passes between the snapshots: the fountain moves on from frame 4 while the
    // stopped door stays on 3. That difference is how the pause machine recognises a moving clip,
    // and without this step it would find none.
    for (const auto& clip : {door, fountain}) clip->advance();
    core.PauseMenuStep();
    core.PauseMenuStep();  // the second snapshot pass
    // The door was compared too but did not move, so it is not in the list. The list counts from
    // 1, which is why the fountain is read with Get(1).
    ASSERT_EQ(e.nFrozenClips, 1);
    EXPECT_EQ(e.FrozenClips.Get(1), fountain);
    EXPECT_FALSE(fountain->isPlaying());
    // Freezing puts the fountain back on the frame it had when the pause began, so the step taken
    // in between is not visible.
    EXPECT_EQ(fountain->currentFrame(), 4);
    task->Process();
    EXPECT_EQ(task->State, engine::TaskState::Ticking);

    // Resumes through the real core, which has to restore the game state, the clips and the
    // buttons together.
    core.TogglePause();
    EXPECT_EQ(e.GameState, engine::GameStatePlaying);
    EXPECT_TRUE(fountain->isPlaying());
    EXPECT_EQ(fountain->currentFrame(), 4);
    // The resume starts just the clips that the pause froze; a door that stood still before must
    // not begin to play.
    EXPECT_FALSE(door->isPlaying());
    EXPECT_TRUE(e.Root->getChildByName("btnPauseGame")->visible());
    task->Process();
    EXPECT_EQ(task->State, engine::TaskState::Done);
}

}  // namespace
