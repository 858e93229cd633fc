/*
 * Starts service tasks in a small engine world and checks what each start leaves behind. A test
 * builds its own ServiceWorld, sets engine fields and AdvertShell switches, then adds a task and
 * starts it, mostly by hand. Results are read from the task state, the raised flags, the recorded
 * shell calls, the version field's colour and the visibility of root clips. The virtual clock
 * stands still once the world is built, so the time since the last advert is set through
 * AdStartTime.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Sequences.h"
#include "engine/model/Services.h"
#include "engine/model/SmallRecords.h"
#include "engine/model/Task.h"
#include "engine/tasks/ServiceTasks.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/services/Services.h"
#include "tests/InstallService.h"

namespace {

// The advert manager as the advert tasks see it: online or not, an advert loaded or not.
class AdvertShell : public engine::Shell {
public:
    bool NetworkAvailable() override { return Online; }
    bool AdsReady() override { return Loaded; }
    // Records the request and leaves Loaded alone, so a REQUEST_AD that gets this far stays
    // Running until the test sets Loaded and calls AdsReturned itself.
    void RequestAdvert() override { Calls.push_back("RequestAdvert"); }
    // Logs before it returns Shows, so a show that fails still leaves its entry in Calls.
    bool PlayInterstitial() override {
        Calls.push_back("PlayInterstitial");
        return Shows;
    }
    // No timer runs behind this. The entry proves the lead-in was started, and the test then runs
    // ShowPendingAdvert in the timer's place.
    void StartIntroAdTimer() override { Calls.push_back("StartIntroAdTimer"); }
    bool Online = true;
    bool Loaded = false;
    bool Shows = true;
    // Kept in call order. The two queries above leave no entry, so an empty list means that
    // nothing was requested, played or timed, not that the shell was left alone.
    std::vector<std::string> Calls;
};

// Sets both blocks without a condition, so a task that asks for the lock leaves a trace in the
// engine fields, which the background SHOW_AD test reads.
class LockingUi : public engine::Interaction {
public:
    void LockInput() override {
        engine_->MouseBlocked = true;
        engine_->WalkBlocked = true;
    }
};

engine::ClipPtr Named(const std::string& name) {
    auto clip = std::make_shared<platform::Clip>(1);
    clip->setName(name);
    return clip;
}

// One room with a foreground and a background sequence, a root with the advert screens, a virtual
// clock well past the start, and the service handlers registered.
struct ServiceWorld {
    engine::Engine E;
    engine::Friend* Sequence = nullptr;
    engine::Friend* Background = nullptr;
    AdvertShell* Shell = nullptr;
    std::unique_ptr<platform::Services> Platform = platform::makeTestServices();
    // Held as a member because its text colour tells which branch an advert task took: SHOW_AD
    // leaves 0x000099 when it is too soon and 0x500000 when nothing is loaded.
    std::shared_ptr<platform::TextField> Version = std::make_shared<platform::TextField>();

    ServiceWorld() {
        E.Platform = Platform.get();
        // LastAdvertClosed(100) subtracts 100000 ms from the clock. Moving it on by 600000 ms
        // first keeps AdStartTime above zero.
        Platform->virtualClock()->advance(600000);
        E.Root = Named("root");
        for (const char* name : {"mcAdIntro", "mcSetupGame"}) E.Root->addChild(Named(name));
        E.Root->addChild(Version);
        Version->setName("txtVersion");
        // Hidden at the start so that a visible mcAdIntro proves a task showed it. mcSetupGame
        // stays visible, which lets the lead-in test see it being hidden.
        E.Root->getChildByName("mcAdIntro")->setVisible(false);
        auto roomClip = Named("mcCuartoLaguna");
        E.Root->addChild(roomClip);
        // The returned pointer lets a test change Online, Loaded or Shows while the engine is
        // already using the shell.
        Shell = testsupport::Install<AdvertShell>(E, &engine::Engine::UseShell);
        E.UseUi(std::make_unique<LockingUi>());
        E.curScene = E.RegisterScene(std::make_unique<engine::Scene>(E, "CUARTO_LAGUNA", roomClip));
        auto door = Named("mcPuerta");
        roomClip->addChild(door);
        engine::Item* item = E.AddItem(door, "PUERTA", "W");
        Sequence = item->AddSequence("mouse_puerta", "", "");
        Background = item->AddSequence("fondo_puerta", "", "");
        // FreeFlow is what makes this the background sequence. Both sequences hang on the same
        // item and differ otherwise just by name.
        Background->FreeFlow = true;
        E.AdsEnabled = true;
        E.AdStartTime = 0;
        // Runs before any handler a test registers. The LUNCHER tests rely on that: their own DATA
        // and WRITE_LOG handlers replace the ones set up here.
        engine::RegisterServiceTasks(E);
    }

    // IDs count up across both sequences, so the first task is T1 and the next T2, and tests can
    // use them as predecessors. An empty previous gives the task no predecessor. The task is added
    // but not started.
    engine::Task* Add(const std::string& type, const std::string& subtype, const engine::Value& value,
                      const std::string& previous = "", engine::Friend* sequence = nullptr) {
        engine::Friend* owner = sequence ? sequence : Sequence;
        return owner->AddAction("T" + std::to_string(++count_), type, subtype, value, previous);
    }
    // The task has no predecessor and is started directly, so the caller sees the state its
    // handler left when Start returned.
    engine::Task* Run(const std::string& type, const std::string& subtype = "", const engine::Value& value = "",
                      engine::Friend* sequence = nullptr) {
        engine::Task* task = Add(type, subtype, value, "", sequence);
        task->Start();
        return task;
    }
    // Seconds before now at which the last advert closed.
    void LastAdvertClosed(double secondsAgo) { E.AdStartTime = E.NowMs() - secondsAgo * 1000; }
    // Dereferences the lookup result without a check, so the name must be that of a child of the
    // root.
    bool Shown(const std::string& name) const { return E.Root->getChildByName(name)->visible(); }

private:
    int count_ = 0;
};

TEST(Luncher, StartsItsSuccessorsInTheSamePassInDeclarationOrder) {
    ServiceWorld w;
    std::vector<std::string> started;
    // Completes at once and notes the ID, so the list shows the order in which the LUNCHER
    // released its successors.
    w.E.Handlers().Register(engine::TaskType::Data, [&](engine::Task& t) {
        started.push_back(t.ID);
        t.Complete();
    });
    engine::Task* luncher = w.Add("LUNCHER", "", "");
    engine::Task* first = w.Add("DATA", "", "", luncher->ID);
    engine::Task* unrelated = w.Add("DATA", "", "");
    engine::Task* second = w.Add("DATA", "", "", luncher->ID);
    engine::Task* third = w.Add("DATA", "", "");
    // The unrelated task is not started, so of the two alternatives it is the LUNCHER that
    // releases this task.
    third->AddOrPrevious(unrelated->ID);
    third->AddOrPrevious(luncher->ID);
    second->AddPrevious(unrelated->ID);  // another predecessor that is not done
    // The sequence is not running: a LUNCHER started by hand still releases its successors.
    ASSERT_EQ(w.Sequence->State, 0);
    luncher->Start();
    EXPECT_EQ(luncher->State, engine::TaskState::Done);
    // The LUNCHER is T1 and the unrelated task T3, which leaves T2, T4 and T5. T4 is started
    // although its other predecessor T3 is still waiting.
    EXPECT_EQ(started, (std::vector<std::string>{first->ID, second->ID, third->ID}));
    EXPECT_EQ(unrelated->State, engine::TaskState::Waiting);
}

// A successor that is already Done is no obstacle: the start by hand makes the count 1, and the
// release by the LUNCHER makes it 2.
TEST(Luncher, StartsASuccessorThatWasDoneAgain) {
    ServiceWorld w;
    int starts = 0;
    w.E.Handlers().Register(engine::TaskType::Data, [&](engine::Task& t) {
        ++starts;
        t.Complete();
    });
    engine::Task* luncher = w.Add("LUNCHER", "", "");
    engine::Task* successor = w.Add("DATA", "", "", luncher->ID);
    successor->Start();
    ASSERT_EQ(successor->State, engine::TaskState::Done);
    luncher->Start();
    EXPECT_EQ(starts, 2);
}

TEST(Luncher, StopsReleasingSuccessorsOnceOneStopsItsRunningSequence) {
    ServiceWorld w;
    std::vector<std::string> started;
    w.E.Handlers().Register(engine::TaskType::Data, [&](engine::Task& t) {
        started.push_back(t.ID);
        t.Complete();
    });
    // What a scene change to no room leaves behind: its sequence ended.
    w.E.Handlers().Register(engine::TaskType::WriteLog, [&](engine::Task& t) {
        started.push_back(t.ID);
        // Ends the sequence from inside a successor's start, while the LUNCHER is still working
        // through its list. The handler does not complete its own task.
        w.Sequence->State = 0;
        w.E.curFlowFriend = nullptr;
    });
    // With START as its predecessor the LUNCHER is set off by StartFriend, so the sequence is
    // really running when the successors are released.
    engine::Task* luncher = w.Add("LUNCHER", "", "", "START");
    engine::Task* before = w.Add("DATA", "", "", luncher->ID);
    engine::Task* stopper = w.Add("WRITE_LOG", "", "", luncher->ID);
    engine::Task* after = w.Add("DATA", "", "", luncher->ID);
    // The way of starting matters here. In the first LUNCHER test State is 0 from the outset and
    // all successors are released; here State falls to 0 on the way, and that must end the pass.
    engine::StartFriend(w.E, w.Sequence);
    EXPECT_EQ(started, (std::vector<std::string>{before->ID, stopper->ID}));
    EXPECT_EQ(after->State, engine::TaskState::Waiting);
    EXPECT_EQ(w.Sequence->State, 0);
}

TEST(RequestAd, WithoutNetworkAdvertsOrAfterATimeOutClearsTheFlagAndCompletes) {
    struct Case {
        const char* what;
        bool online;
        bool adsEnabled;
        bool timedOut;
    };
    // Each row spoils one condition and keeps the other two good, so no row can pass through
    // another row's branch.
    const Case cases[] = {
        {"offline", false, true, false}, {"adverts off", true, false, false}, {"timed out", true, true, true}};
    for (const Case& c : cases) {
        ServiceWorld w;
        w.Shell->Online = c.online;
        w.E.AdsEnabled = c.adsEnabled;
        w.E.AdTimedOut = c.timedOut;
        w.E.SetFlag("ADS_RETURNED");
        // Added but not started, it plays an earlier request that is still noted as waiting. The
        // new task must clear that note even though it completes at once.
        engine::Task* older = w.Add("REQUEST_AD", "", "");
        w.E.RequestAdTask = older;
        engine::Task* task = w.Run("REQUEST_AD");
        EXPECT_EQ(task->State, engine::TaskState::Done) << c.what;
        EXPECT_FALSE(w.E.HasFlag("ADS_RETURNED")) << c.what;
        EXPECT_EQ(w.E.RequestAdTask, nullptr) << c.what;
        EXPECT_TRUE(w.Shell->Calls.empty()) << c.what;
        EXPECT_EQ(w.Version->format().color, 0x666666u) << c.what;
    }
}

TEST(RequestAd, KeepsTheAdvertIntervalOutsideTestBuilds) {
    struct Case {
        const char* what;
        double secondsAgo;
        bool testBuild;
        bool flagBefore;
        bool flagAfter;
        bool asked;  // the advert manager was asked for an advert
    };
    // The interval is 30 s with the limit itself allowed: 29.9 s is too soon, 30 s is not. A
    // request that comes too soon completes and leaves the flag as it was, raised or cleared,
    // while one that goes ahead clears it first.
    const Case cases[] = {
        {"10 s after, flag raised", 10, false, true, true, false},
        {"10 s after, flag cleared", 10, false, false, false, false},
        {"29.9 s after", 29.9, false, true, true, false},
        {"30 s after", 30, false, true, false, true},
        {"10 s after in a test build", 10, true, true, false, true},
    };
    for (const Case& c : cases) {
        ServiceWorld w;
        w.E.TestVersion = c.testBuild;
        w.LastAdvertClosed(c.secondsAgo);
        if (c.flagBefore) w.E.SetFlag("ADS_RETURNED");
        engine::Task* task = w.Run("REQUEST_AD");
        EXPECT_EQ(w.E.HasFlag("ADS_RETURNED"), c.flagAfter) << c.what;
        EXPECT_EQ(!w.Shell->Calls.empty(), c.asked) << c.what;
        EXPECT_EQ(task->State, c.asked ? engine::TaskState::Running : engine::TaskState::Done) << c.what;
        // The engine notes the task just while it waits for the adverts; a request that completed
        // in its start leaves null here.
        EXPECT_EQ(w.E.RequestAdTask, c.asked ? task : nullptr) << c.what;
        EXPECT_EQ(w.Shown("mcAdIntro"), c.asked) << c.what;
    }
}

TEST(RequestAd, WithAnAdvertLoadedRaisesTheFlagAndCompletesInItsStart) {
    ServiceWorld w;
    w.Shell->Loaded = true;
    w.LastAdvertClosed(100);
    engine::Task* task = w.Run("REQUEST_AD");
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_TRUE(w.E.HasFlag("ADS_RETURNED"));
    EXPECT_TRUE(w.Shown("mcAdIntro"));  // until the SHOW_AD that follows hides it
    // An advert that is already loaded needs no new request, so the shell's log stays empty.
    EXPECT_TRUE(w.Shell->Calls.empty());
}

TEST(RequestAd, TheSkinModeShowsNoLeadInScreen) {
    ServiceWorld w;
    w.E.Ashpine = true;
    w.LastAdvertClosed(100);
    w.Run("REQUEST_AD");
    EXPECT_FALSE(w.Shown("mcAdIntro"));
    // Skin mode drops the screen but not the request, so the advert manager is still asked.
    EXPECT_EQ(w.Shell->Calls, std::vector<std::string>{"RequestAdvert"});
}

TEST(RequestAd, AWaitingRequestCompletesWhenTheAdvertsReturnWithOneLoaded) {
    ServiceWorld w;
    w.LastAdvertClosed(100);
    engine::Task* task = w.Run("REQUEST_AD");
    ASSERT_EQ(w.E.RequestAdTask, task);
    // Raised by hand to show that the adverts' return clears it even when the request itself has
    // to go on waiting.
    w.E.ForceAutoSaveAd = true;
    w.E.Handlers().AdsReturned(*task);
    EXPECT_FALSE(w.E.ForceAutoSaveAd);
    EXPECT_EQ(task->State, engine::TaskState::Running);  // nothing to show yet, not too soon: it waits on
    w.Shell->Loaded = true;
    w.E.Handlers().AdsReturned(*task);
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_TRUE(w.E.HasFlag("ADS_RETURNED"));
    EXPECT_EQ(w.E.RequestAdTask, nullptr);
}

TEST(RequestAd, InABackgroundSequenceOfATestBuildHalts) {
    ServiceWorld w;
    w.E.TestVersion = true;
    w.Run("REQUEST_AD", "", "", w.Background);
    // Asserted rather than expected, because the next line reads the first entry and needs the
    // list to hold one.
    ASSERT_EQ(w.E.HaltReasons().size(), 1u);
    EXPECT_NE(w.E.HaltReasons()[0].find("REQUEST_AD in the background sequence"), std::string::npos);
}

TEST(ShowAd, PlaysTheLoadedAdvertOrResumesAtOnce) {
    struct Case {
        const char* what;
        bool adsEnabled;
        double secondsAgo;
        bool loaded;
        bool ashpine;
        engine::TaskState state;  // after the start
        std::vector<std::string> calls;
        platform::Rgb colour;
    };
    // The first three rows resume at once, each for another reason, and the colour tells the last
    // two of them apart. With the lead-in screen the advert waits for the timer, so
    // PlayInterstitial is not yet in the log; skin mode plays it straight away.
    const Case cases[] = {
        {"adverts off", false, 100, true, false, engine::TaskState::Done, {}, 0x000000},
        {"too soon", true, 10, true, false, engine::TaskState::Done, {}, 0x000099},
        {"nothing loaded", true, 100, false, false, engine::TaskState::Done, {}, 0x500000},
        {"lead-in screen", true, 100, true, false, engine::TaskState::Running, {"StartIntroAdTimer"}, 0x000000},
        {"skin mode", true, 100, true, true, engine::TaskState::Running, {"PlayInterstitial"}, 0x000000},
    };
    for (const Case& c : cases) {
        ServiceWorld w;
        w.E.AdsEnabled = c.adsEnabled;
        w.E.Ashpine = c.ashpine;
        w.Shell->Loaded = c.loaded;
        w.LastAdvertClosed(c.secondsAgo);
        engine::Task* task = w.Run("SHOW_AD");
        EXPECT_EQ(task->State, c.state) << c.what;
        EXPECT_EQ(w.Shell->Calls, c.calls) << c.what;
        EXPECT_EQ(w.E.ShowAdTask, c.state == engine::TaskState::Running ? task : nullptr) << c.what;
        EXPECT_EQ(w.Version->format().color, c.colour) << c.what;
        // Follows AdsEnabled and not the outcome: the rows for too soon and nothing loaded set it
        // as well, although no advert appears.
        EXPECT_EQ(w.E.AdShownOnce, c.adsEnabled) << c.what;
    }
}

TEST(ShowAd, TheLeadInTimerShowsThePendingAdvertAndAFailedShowResumesPlay) {
    ServiceWorld w;
    w.Shell->Loaded = true;
    w.LastAdvertClosed(100);
    engine::Task* task = w.Run("SHOW_AD");
    EXPECT_TRUE(w.Shown("mcAdIntro"));
    EXPECT_FALSE(w.Shown("mcSetupGame"));
    // Changed after the start, since the start merely sets the timer going. The result of
    // PlayInterstitial counts later, when the pending advert is shown.
    w.Shell->Shows = false;
    ASSERT_TRUE(w.E.Handlers().RunOperation(engine::TaskOperation::ShowPendingAdvert, *task, false));
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_FALSE(w.E.ShowingAd);
    EXPECT_FALSE(w.Shown("mcAdIntro"));
    EXPECT_TRUE(w.Shown("mcSetupGame"));
}

TEST(ShowAd, InABackgroundSequenceLocksTheInputUntilItCompletes) {
    ServiceWorld w;
    w.Shell->Loaded = true;
    w.LastAdvertClosed(100);
    w.E.curFlowFriend = w.Sequence;  // a foreground sequence runs as well
    engine::Task* task = w.Run("SHOW_AD", "", "", w.Background);
    EXPECT_EQ(task->State, engine::TaskState::Running);
    EXPECT_TRUE(w.E.MouseBlocked);
    EXPECT_TRUE(w.E.WalkBlocked);
    // Takes the place of the advert closing. It must complete the waiting task and release both
    // blocks, or the player would stay locked out while the foreground sequence goes on.
    w.E.AppShell().ResumeAfterAd();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_FALSE(w.E.MouseBlocked);
    EXPECT_FALSE(w.E.WalkBlocked);
}

TEST(ServiceTasks, TheSmallSwitchesCompleteInTheirStart) {
    struct Case {
        const char* type;
        const char* subtype;
        engine::Value value;
        // A pointer to member lets one table cover switches that live in different engine fields.
        bool engine::Engine::*field;
        bool expected;
    };
    const Case cases[] = {
        {"SCORE_TIMER", "START", "", &engine::Engine::ProcessScoreTimer, true},
        {"SCORE_TIMER", "STOP", "", &engine::Engine::ProcessScoreTimer, false},
        {"POOL", "STATE", "true", &engine::Engine::RepeatTrackingOn, true},
        {"POOL", "COUNTER_STATE", true, &engine::Engine::RepeatCountingOn, true},
        {"POOL", "STATE", "false", &engine::Engine::RepeatTrackingOn, false},
    };
    for (const Case& c : cases) {
        ServiceWorld w;
        // Starts from the opposite value, so a task that did nothing would fail its row.
        w.E.*c.field = !c.expected;
        // A count other than zero makes the reset visible: each POOL row must bring it from 3 to
        // 0, whether it switches tracking on or off.
        engine::TrackerOf(w.E).RepeatCount = 3;
        engine::Task* task = w.Run(c.type, c.subtype, c.value);
        EXPECT_EQ(task->State, engine::TaskState::Done) << c.type << " " << c.subtype;
        EXPECT_EQ(w.E.*c.field, c.expected) << c.type << " " << c.subtype;
        if (std::string(c.type) == "POOL") {
            EXPECT_EQ(engine::TrackerOf(w.E).RepeatCount, 0);
        }
    }
}

TEST(ServiceTasks, TestModeSwitchesTheDebugViewAndHaltsOnANonTruthValue) {
    ServiceWorld w;
    EXPECT_EQ(w.Run("TEST_MODE", "", "true")->State, engine::TaskState::Done);
    EXPECT_TRUE(w.E.DebugView.TestMode);
    EXPECT_EQ(w.Run("TEST_MODE", "", "false")->State, engine::TaskState::Done);
    EXPECT_FALSE(w.E.DebugView.TestMode);
    w.Run("TEST_MODE", "", "perhaps");
    // Exactly one reason also shows that the two valid values before it did not halt the engine.
    ASSERT_EQ(w.E.HaltReasons().size(), 1u);
    EXPECT_NE(w.E.HaltReasons()[0].find("\"perhaps\" is no truth value"), std::string::npos);
}

TEST(ServiceTasks, DataAndWriteLogCompleteAtOnce) {
    for (const char* type : {"DATA", "WRITE_LOG"}) {
        ServiceWorld w;
        // No handler is replaced here, so these are the registered ones, and both are Done without
        // a single Process call.
        EXPECT_EQ(w.Run(type, "", "<nota>")->State, engine::TaskState::Done) << type;
    }
}

}  // namespace
