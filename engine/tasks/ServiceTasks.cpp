#include "engine/tasks/ServiceTasks.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/SmallRecords.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace engine {

namespace {

constexpr const char* AdsReturnedFlag = "ADS_RETURNED";

void SetRootChildVisible(Engine& e, const std::string& name, bool visible) {
    if (DisplayPtr child = ChildNamed(e.Root, name)) child->setVisible(visible);
}

// The version text's colour tells a tester which way the advert steps went.
void MarkVersionText(Engine& e, platform::Rgb colour) {
    if (auto text = std::dynamic_pointer_cast<platform::TextField>(ChildNamed(e.Root, "txtVersion"))) {
        platform::TextFormat format = text->format();
        format.color = colour;
        text->setFormat(format);
    }
}

// Test builds show adverts back to back, so testers need not wait out the interval.
bool TooSoonForAnAdvert(const Engine& e, double intervalSeconds) {
    if (e.IsTestBuild()) return false;
    return (e.NowMs() - e.AdStartTime) / 1000.0 < intervalSeconds;
}

bool InBackground(const Task& t) { return t.OwnerFriend && t.OwnerFriend->FreeFlow; }

template <class Ids>
bool Names(const Ids& ids, const std::string& name) {
    return std::find(ids.begin(), ids.end(), name) != ids.end();
}

// A truth value as the rooms write one; nothing for anything else.
std::optional<bool> TruthOf(const Value& value) {
    if (value.IsBool()) return value.ToBool();
    if (value.IsNumber()) return value.Number() != 0;
    const std::string text = UpperCase(value.ToText());
    if (text == "TRUE" || text == "1") return true;
    if (text == "FALSE" || text == "0") return false;
    return std::nullopt;
}

// Completes at once and starts every task of its own sequence that names it as a predecessor, in
// declaration order and in this same pass, whatever their other predecessors.
void StartLuncher(Task& t) {
    t.Complete();
    Friend* sequence = t.OwnerFriend;
    if (!sequence) return;
    std::vector<std::string> successors;
    for (const Task* task : sequence->Tasks)
        if (Names(task->AndPreviousIds, t.ID) || Names(task->Branch().OrPreviousIds, t.ID)) successors.push_back(task->ID);
    // A successor that stops the running sequence (a scene change to no room) ends the fan-out:
    // a stopped sequence starts nothing more.
    const bool running = sequence->State == 1;
    for (const std::string& name : successors) {
        if (t.Host().GameOver || (running && sequence->State != 1)) return;
        sequence->StartTaskByName(name);
    }
}

void StartRequestAd(Task& t) {
    Engine& e = t.Host();
    Shell& shell = e.AppShell();
    if (e.IsTestBuild() && InBackground(t)) {
        e.HaltEngine("REQUEST_AD in the background sequence of " + t.Where() +
                     ": adverts are requested in the foreground");
        return;
    }
    MarkVersionText(e, 0x666666);
    if (!e.AdsEnabled || e.AdTimedOut || !shell.NetworkAvailable()) {
        e.RequestAdTask = nullptr;
        e.ClearFlag(AdsReturnedFlag);
        t.Complete();
        return;
    }
    // Too soon after the last advert: the flag stays as the previous request left it.
    if (TooSoonForAnAdvert(e, e.AdIntervalSeconds)) {
        t.Complete();
        return;
    }
    if (!e.Ashpine) SetRootChildVisible(e, "mcAdIntro", true);
    if (shell.AdsReady()) {
        e.SetFlag(AdsReturnedFlag);
        e.RequestAdTask = nullptr;
        t.Complete();
        return;
    }
    e.ClearFlag(AdsReturnedFlag);
    e.RequestAdTask = &t;
    shell.RequestAdvert();
}

void StartShowAd(Task& t) {
    Engine& e = t.Host();
    Shell& shell = e.AppShell();
    e.ShowAdTask = &t;
    if (!e.AdsEnabled) {
        shell.ResumeAfterAd();
        return;
    }
    // The completion of a background SHOW_AD unlocks the input again.
    if (InBackground(t)) e.Ui().LockInput();
    e.AdShownOnce = true;
    if (TooSoonForAnAdvert(e, e.AdIntervalSeconds)) {
        MarkVersionText(e, 0x000099);
        shell.ResumeAfterAd();
        return;
    }
    if (!shell.AdsReady()) {
        MarkVersionText(e, 0x500000);
        shell.ResumeAfterAd();
        return;
    }
    if (e.Ashpine) {
        ShowPendingAdvert(t);
        return;
    }
    SetRootChildVisible(e, "mcAdIntro", true);
    SetRootChildVisible(e, "mcSetupGame", false);
    shell.StartIntroAdTimer();
}

void StartTestMode(Task& t) {
    Engine& e = t.Host();
    std::optional<bool> on = TruthOf(t.val);
    if (!on) {
        e.HaltEngine("TEST_MODE of " + t.Where() + ": \"" + t.val.ToText() + "\" is no truth value");
        return;
    }
    e.DebugView.TestMode = *on;
    e.Ui().ApplyTestMode(*on);
    if (t.SubType == "MAP") e.AppShell().UpdateTerrainMap(true);
    t.Complete();
}

void StartScoreTimer(Task& t) {
    Engine& e = t.Host();
    if (t.SubType == "START")
        e.ProcessScoreTimer = true;
    else if (t.SubType == "STOP")
        e.ProcessScoreTimer = false;
    else
        e.TraceLog("SCORE_TIMER of " + t.Where() + ": unknown subtype " + t.SubType + ", the score timer is unchanged");
    t.Complete();
}

void StartPool(Task& t) {
    Engine& e = t.Host();
    TrackerOf(e).Reset();
    if (t.SubType == "STATE" || t.SubType == "COUNTER_STATE") {
        std::optional<bool> on = TruthOf(t.val);
        if (!on) {
            e.HaltEngine("POOL " + t.SubType + " of " + t.Where() + ": \"" + t.val.ToText() + "\" is no truth value");
            return;
        }
        (t.SubType == "STATE" ? e.RepeatTrackingOn : e.RepeatCountingOn) = *on;
    }
    t.Complete();
}

// DATA has no effect of its own; it completes so that its sequence goes on.
void StartData(Task& t) { t.Complete(); }

// The value is only expanded, so that an unresolvable reference halts a test build.
void StartWriteLog(Task& t) {
    t.Host().Storage().ResolveValue(t.val, nullptr, true);
    t.Complete();
}

}  // namespace

void ShowPendingAdvert(Task& t) {
    Engine& e = t.Host();
    e.ShowingAd = true;
    if (!e.AppShell().PlayInterstitial()) e.AppShell().ResumeAfterAd();
}

void OnAdsReturned(Task& t) {
    Engine& e = t.Host();
    e.ForceAutoSaveAd = false;
    // Before the first advert of a run the wait is twice as long.
    double interval = e.AdShownOnce ? e.AdIntervalSeconds : 2 * e.AdIntervalSeconds;
    const bool tooSoon = TooSoonForAnAdvert(e, interval);
    const bool ready = e.AppShell().AdsReady();
    if (ready) e.SetFlag(AdsReturnedFlag);
    if (!tooSoon && !ready) return;
    if (e.RequestAdTask == &t) e.RequestAdTask = nullptr;
    if (e.ShowAdTask == &t) e.ShowAdTask = nullptr;
    t.Complete();
}

void RegisterServiceTasks(Engine& engine) {
    TaskHandlerTable& table = engine.Handlers();
    table.Register(TaskType::Luncher, StartLuncher);
    table.Register(TaskType::RequestAd, StartRequestAd);
    table.Register(TaskType::ShowAd, StartShowAd);
    table.Register(TaskType::TestMode, StartTestMode);
    table.Register(TaskType::ScoreTimer, StartScoreTimer);
    table.Register(TaskType::Pool, StartPool);
    table.Register(TaskType::Data, StartData);
    table.Register(TaskType::WriteLog, StartWriteLog);
    table.RegisterAdsReturned(OnAdsReturned);
    table.RegisterStep(TaskOperation::ShowPendingAdvert, ShowPendingAdvert);
}

}  // namespace engine
