/*
 * Gives shell tests a complete engine in which the shell is real and its neighbours are doubles.
 * Calls from the shell to the play and interaction interfaces land in one CallLog, while advert
 * calls and opened links are kept by the test platform. The ShellWorld constructor builds the
 * clips, installs the shell and the doubles, adds a room with a sequence, and leaves the game
 * playing on frame 7 with adverts enabled. Adverts are not started until a test calls
 * StartAdverts.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/tasks/ServiceTasks.h"
#include "platform/display/Clip.h"
#include "platform/services/Services.h"
#include "shell/ShellService.h"
#include "tests/InstallService.h"

namespace shelltest {

// Keeps calls in the order made, repeats included. Matching is on the whole text, so a call logged
// with an argument, such as "StartRewardTimer:5", is not found under its bare name.
struct CallLog {
    std::vector<std::string> Calls;
    void Add(std::string call) { Calls.push_back(std::move(call)); }
    int Count(const std::string& call) const { return static_cast<int>(std::count(Calls.begin(), Calls.end(), call)); }
    bool Has(const std::string& call) const { return Count(call) > 0; }
};

// The engine core's operations that the shell calls, recorded; the pause menu toggles GameState.
class RecordingPlay : public engine::PlayControl {
public:
    explicit RecordingPlay(CallLog& log) : log_(log) {}
    void RequestMenuToggle() override {
        log_.Add("RequestMenuToggle");
        engine::Engine& e = *engine_;
        // Any state other than paused becomes paused, so two requests bring a playing game back to
        // playing.
        e.GameState = e.GameState == engine::GameStatePaused ? engine::GameStatePlaying : engine::GameStatePaused;
    }
    void SetMasterVolume(double v) override { log_.Add("SetMasterVolume:" + engine::Value(v).ToText()); }
    void StartMusic() override { log_.Add("StartMusic"); }
    void StartAdTimer() override { log_.Add("StartAdTimer"); }
    void StopAdTimer() override { log_.Add("StopAdTimer"); }
    void StartRewardTimer() override {
        // Asks the installed shell which wait applies and logs the answer, 5 when
        // RewardLoadAndShow is true and 15 otherwise, so a test can tell the two apart.
        log_.Add(engine_->AppShell().RewardLoadAndShow() ? "StartRewardTimer:5" : "StartRewardTimer:15");
    }
    void StopRewardTimer() override { log_.Add("StopRewardTimer"); }
    void ShowTestAd() override { log_.Add("ShowTestAd"); }
    void AttachMouseUp() override { log_.Add("AttachMouseUp"); }

private:
    CallLog& log_;
};

class RecordingUi : public engine::Interaction {
public:
    explicit RecordingUi(CallLog& log) : log_(log) {}
    void OpenHintView() override { log_.Add("OpenHintView"); }
    // Leaves no entry, so the log cannot show whether input was locked.
    void LockInput() override {}

private:
    CallLog& log_;
};

// Name and visibility are set before the clip joins its parent. Parent and caller then share it,
// so a test can keep the pointer and check it later.
inline engine::ClipPtr AddClip(const engine::ClipPtr& parent, const std::string& name, bool visible = true,
                               int frames = 1) {
    auto clip = std::make_shared<platform::Clip>(frames);
    clip->setName(name);
    clip->setVisible(visible);
    parent->addChild(clip);
    return clip;
}

// An engine with the real shell over the test platform (scripted adverts, recording links), a
// room with one sequence for advert tasks, and neighbours that record what they are asked.
struct ShellWorld {
    // Comes first so that it outlives the engine, which keeps only a plain pointer to it.
    std::unique_ptr<platform::Services> Platform = platform::makeTestServices();
    engine::Engine E;
    CallLog Log;
    shell::ShellService* Shell = nullptr;
    engine::Friend* Sequence = nullptr;
    engine::ClipPtr Root = std::make_shared<platform::Clip>(10);

    // phone: the platform reports a phone, so the shell drives the scripted advert extension.
    explicit ShellWorld(bool phone = true) {
        // Set before the shell is installed, so the shell never sees another system name. With
        // phone false the platform's own default stays.
        if (phone) Platform->system.osName = "Android";
        // Ten minutes in milliseconds, passed before the engine and shell exist, so neither meets
        // the clock at its starting point.
        Platform->virtualClock()->advance(600000);
        E.Platform = Platform.get();
        E.Root = Root;
        // The preloader tests have to leave this frame for frame 1 themselves.
        Root->gotoAndStop(7);
        for (const char* name : {"mcAdIntro", "mcIntroHint", "mcLoadingReward", "mcAdBackground"})
            AddClip(Root, name, false);
        AddClip(Root, "mcSetupGame");
        engine::ClipPtr exit = AddClip(Root, "mcExit", false, 2);
        AddClip(exit, "mcPrivacyOptionsButton", false);
        Shell = testsupport::Install<shell::ShellService>(E, &engine::Engine::UseShell);
        E.UseUi(std::make_unique<RecordingUi>(Log));
        E.UsePlay(std::make_unique<RecordingPlay>(Log));
        engine::ClipPtr roomClip = AddClip(Root, "mcCuartoLaguna");
        E.curScene = E.RegisterScene(std::make_unique<engine::Scene>(E, "CUARTO_LAGUNA", roomClip));
        engine::Item* item = E.AddItem(AddClip(roomClip, "mcPuerta"), "PUERTA", "W");
        Sequence = item->AddSequence("mouse_puerta", "", "");
        E.AdsEnabled = true;
        E.NetworkAvailable = true;
        E.GameState = engine::GameStatePlaying;
        engine::RegisterServiceTasks(E);
        // Set after the shell exists, since the configuration belongs to it, and before a test can
        // call StartAdverts.
        Shell->Config().InterstitialAdUnitId = "unit-inter";
        Shell->Config().RewardedAdUnitId = "unit-reward";
        Shell->Config().TestDeviceIds = "AAAA;BBBB";
    }

    platform::ScriptedAdverts& Ads() { return *Platform->scriptedAdverts(); }
    shell::AdvertManager& Manager() { return *Shell->AdsManager(); }
    bool Visible(const std::string& name) const { return engine::ChildNamed(Root, name)->visible(); }
    void SetVisible(const std::string& name, bool v) { engine::ChildNamed(Root, name)->setVisible(v); }
    int AdCalls(const std::string& call) const {
        const auto& calls = Platform->scriptedAdverts()->calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    // Moving the clock and firing the timers are separate steps; the timers are fired once, after
    // the whole span has passed.
    void Advance(std::int64_t ms) {
        Platform->virtualClock()->advance(ms);
        Platform->timers->fireDue();
    }

    // Starts the advert platform and brings it up: consent not required, network initialised.
    void StartAdverts() {
        // The status is in place before the shell prepares the adverts, so asking early gives the
        // same answer as the event. The two events then follow in order, consent before
        // initialisation.
        Ads().consent = platform::ConsentStatus::NotRequired;
        Shell->PrepareAdvert();
        Ads().fireConsentInfoUpdated(platform::ConsentStatus::NotRequired);
        Ads().fireInitialised();
    }

    // Adds a task to the shared sequence and starts it at once. The counter gives each one its own
    // name, T1, T2 and so on, so a test can run several side by side.
    engine::Task* Run(const std::string& type) {
        engine::Task* task = Sequence->AddAction("T" + std::to_string(++count_), type, "", "", "");
        task->Start();
        return task;
    }

private:
    int count_ = 0;
};

}  // namespace shelltest
