// The engine's view of the device and its answers to the application's events: the engine's own
// start-up step, reachability, keep-awake, the back key, and leaving the foreground.

#include "engine/core/MainClass.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/ui/Settings.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/services/Services.h"
#include "shell/ShellService.h"

namespace shell {

namespace {

// A second back-key press this soon is the key repeating, not a new press.
constexpr double BackKeyRepeatMs = 100;

}  // namespace

engine::MainConfig& ShellService::Config() {
    if (main_) return main_->Config;
    if (!ownConfig_) ownConfig_ = std::make_unique<engine::MainConfig>();
    return *ownConfig_;
}

bool ShellService::DesktopBuild() const {
    if (!engine_ || !engine_->Platform) return true;
    const platform::SystemInfo& system = engine_->Platform->system;
    return system.isDesktop() && !system.inBrowser();
}

engine::AppEvents& ShellService::ActivationEvents() {
    if (!appEvents_) {
        engine::AppEventHooks hooks;
        engine::Engine* e = engine_;
        hooks.SetStageOrientation = [e](const std::string& orientation) {
            if (!e->Platform) return;
            e->Platform->app.setOrientation(orientation == "PORTRAIT" ? platform::Orientation::Portrait
                                                                      : platform::Orientation::Landscape);
        };
        hooks.ResumeAfterAd = [this] { ResumeAfterAd(); };
        hooks.MainResumeAfterAd = [this] {
            if (main_) main_->ResumeAfterAd();
        };
        hooks.IsDesktop = [this] { return DesktopBuild(); };
        appEvents_ = std::make_unique<engine::AppEvents>(*engine_, std::move(hooks));
    }
    return *appEvents_;
}

// ---- Engine start-up

bool ShellService::InitEngine() {
    engine::Engine& e = *engine_;
    StartReachabilityCheck();
    e.TouchMode = true;
    if (e.nLanguages == 0) e.RegisterLanguages();
    engine::SetShown(engine::ChildNamed(e.Root, "mcAdBackground"), false);
    if (auto log = e.Root ? std::dynamic_pointer_cast<platform::TextField>(engine::ChildNamed(e.Root, "txtLog"))
                          : nullptr) {
        log->setVisible(e.ShowTaskLog);
        log->setMultiline(true);
    }
    if (Config().IsWebBuild && e.Platform && e.Platform->parameters.get("Firefox") == std::optional<std::string>("1"))
        ShellMarkerFlag = true;
    if (Config().IsMobileApp) {
        engine::SetShown(engine::ChildNamed(e.Root, "mcPreloader"), false);
        engine::SetShown(engine::ChildNamed(e.Root, "mcPreloaderTitles"), false);
        Config().SystemLanguage = engine::DeviceLanguageName(e.Platform ? e.Platform->system.language : "");
    }
    return true;
}

// ---- Reachability

void ShellService::StartReachabilityCheck() {
    // The platform's monitor answers at once with what it knows; an answer arrives for every check.
    if (!engine_->Platform) {
        engine_->TraceLog("REACHABILITY: no platform, the network counts as unreachable");
        return;
    }
    OnReachabilityStatus(engine_->Platform->reachability.online());
}

void ShellService::OnReachabilityStatus(bool reachable) {
    engine_->NetworkAvailable = reachable;
    if (!FirstReachabilityStatus) return;
    FirstReachabilityStatus = false;
    if (!engine_->Platform) return;
    platform::Services& p = *engine_->Platform;
    listened_ = &p;
    reachabilityListener_ = p.reachability.addListener([this](bool) { OnNetworkChange(); });
    appListeners_.push_back(p.app.addListener(platform::AppEvent::NetworkChange, [this] { OnNetworkChange(); }));
}

void ShellService::OnNetworkChange() { StartReachabilityCheck(); }

// ---- Application events

void ShellService::InitPlatform() {
    if (!engine_->Platform) {
        Unserved("InitPlatform");
        return;
    }
    if (platformListening_) return;
    platformListening_ = true;
    listened_ = engine_->Platform;
    platform::AppEvents& app = engine_->Platform->app;
    app.setKeepAwake(true);
    appListeners_.push_back(app.addListener(platform::AppEvent::BackKey, [this] { OnBackKeyEvent(); }));
    appListeners_.push_back(app.addListener(platform::AppEvent::Activate, [this] { ActivationEvents().OnActivate(); }));
    appListeners_.push_back(app.addListener(platform::AppEvent::Deactivate, [this] { OnDeactivate(); }));
    appListeners_.push_back(app.addListener(platform::AppEvent::Exiting, [this] {
        ActivationEvents().OnExiting();
        // The advert objects are released before the application goes.
        if (adsManager_) adsManager_->Shutdown();
    }));
}

void ShellService::OnDeactivate() {
    engine::Engine& e = *engine_;
    if (e.OrientationResetPending) ActivationEvents().SetOrientation("PORTRAIT");
    if (e.GameOver) {
        e.Play().SetMasterVolume(0);
        if (engine::ClipPtr audio = e.Root ? engine::ChildClip(e.Root, "btnAudio") : nullptr) audio->gotoAndStop(2);
        return;
    }
    e.AppActive = false;
    if (!e.Root || !engine::ChildNamed(e.Root, "mcExit")) return;
    if (e.SaveRequested || e.SavingGame) {
        e.MenuAfterSave = true;
        return;
    }
    PauseOnDeactivate();
}

void ShellService::PauseOnDeactivate() {
    engine::Engine& e = *engine_;
    engine::DisplayPtr menu = e.Root ? engine::ChildNamed(e.Root, "mcExit") : nullptr;
    bool playing = e.GameState == engine::GameStatePlaying;
    bool introWithoutMenu = e.GameState == engine::STATE_INTRO && menu && !menu->visible();
    if (!playing && !introWithoutMenu) return;
    e.AutoPauseRequested = true;
    e.Play().RequestMenuToggle();
}

// ---- Back key

// The platform's back-key event is the key going down; the stage's key listeners get Escape too,
// so the key is consumed here only for the back-key handling and flows on to them.
void ShellService::OnBackKeyEvent() { OnBackKeyDown(false); }

void ShellService::OnBackKeyDown(bool repeat) {
    engine::Engine& e = *engine_;
    // A held key's repeats would toggle the menu again and again: only a fresh press counts.
    if (repeat || e.ShowingAd || e.GameOver) return;
    double now = e.NowMs();
    bool bounce = now - LastBackKeyTime < BackKeyRepeatMs;
    LastBackKeyTime = now;
    if (bounce) return;
    e.Play().RequestMenuToggle();
}

}  // namespace shell
