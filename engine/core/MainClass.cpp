// The main class: the start-up chain from the first frame until the game leaves frame 1, the load
// progress, and the frame scripts of the main timeline.

#include "engine/core/MainClass.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/EngineCore.h"
#include "engine/core/TraceLog.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/services/Services.h"

namespace engine {

namespace {

void Hide(const ClipPtr& parent, const std::string& name) {
    if (DisplayPtr child = parent ? ChildNamed(parent, name) : nullptr) child->setVisible(false);
}

}  // namespace

Main::Main(Engine& engine, EngineCore& core, platform::Services& platform, MainConfig config)
    : Config(std::move(config)), Loader(engine, Builders), engine_(engine), core_(core), platform_(platform) {
    auto log = std::make_unique<Log>(engine, &Config);
    log_ = log.get();
    engine.UseTrace(std::move(log));
    core.RunLoaderStages = [this] { Loader.RunLoaderStages(); };
}

Main::~Main() {
    core_.RunLoaderStages = nullptr;
}

// ---- Stage set-up

void Main::initStage(const ClipPtr& root) {
    Engine& e = engine_;
    Root = root;
    e.Root = root;
    EngineReady = false;
    log_->EngineReady = false;

    // The engine reads the build's switches from its own fields.
    e.TestVersion = Config.TestVersion;
    e.ShowTaskLog = Config.ShowTaskLog;
    e.FastTesting = Config.FastTesting;
    e.Ashpine = Config.Ashpine;
    e.StartSceneSwitch = Config.StartSceneSwitch;
    e.TitleMusicName = Config.TitleMusicName;
    e.AdsEnabled = Config.AdsEnabled;
    e.GameServer = Config.GameServer;

    if (root && (ChildNamed(root, "mcTestAd") || ChildNamed(root, "mcAdBackground"))) root->setAlpha(0.3);
    std::string os = UpperCase(platform_.system.osName);
    Config.IsWindows = os.find("WINDOWS") != std::string::npos;
    Config.IsMacOS = os.find("MAC OS") != std::string::npos;
    e.IsMobileApp = Config.IsMobileApp && platform_.system.isPhone();
    Config.PublishedFrameRate = StageFrameRate;
    e.PublishedFrameRate = Config.PublishedFrameRate;
    StageFrameRate = 25;
    if (root) root->gotoAndStop(1);

    Loader.Settings.IsWindows = Config.IsWindows;
    Loader.Settings.IsMobileApp = Config.IsMobileApp;
    Loader.Settings.IsLocal = isLocal();
    Loader.Settings.RootStartSceneOverride = Config.StartSceneOverride;
    Loader.Settings.RootStartSceneName = Config.StartSceneName;
}

void Main::InstallFrameScripts() {
    if (!Root) return;
    for (int frame : {1, 2, 4, 5, 7, 40})
        if (frame <= Root->totalFrames()) Root->addFrameScript(frame, [this, frame] { RunFrameScript(frame); });
}

// ---- Start gate and wiring

void Main::StartGate() {
    if (wired_) return;
    if (!LogoStepDone) {
        ShowBrandLogo();
        LogoStepDone = true;
    }
    ClipPtr preloader = Root ? ChildClip(Root, "mcPreloader") : nullptr;
    if (preloader && preloader->currentFrame() == 1) return;
    WireEngine();
}

void Main::ShowBrandLogo() {
    if (Config.Ashpine || !Root) return;
    ClipPtr logo = ChildClip(Root, "mcCompanyLogo");
    if (!logo) return;
    logo->gotoAndStop(Config.GameServer);
    if (DisplayPtr mark = ChildNamed(logo, "mcLogo")) mark->setVisible(true);
}

void Main::WireEngine() {
    wired_ = true;
    CreateAdsManager();
    // The engine classes reach the root clip and the main class through the engine context.
    EngineReady = true;
    log_->EngineReady = true;
    engine_.AppShell().InitPlatform();
    StartEngineInit();
    // The developer endpoint: the settings' host and id, else the developer's own machine and the game's id.
    if (Config.DevServerHost.empty()) Config.DevServerHost = "localhost";
    if (Config.DevGameId.empty()) Config.DevGameId = Config.GameId;
}

void Main::CreateAdsManager() {
    if (!Config.AdsEnabled) return;
    // Without an advert extension adverts cannot work on this device.
    if (!platform_.adverts) {
        Config.AdsEnabled = false;
        engine_.AdsEnabled = false;
        return;
    }
    AdsManagerCreated = true;
    // The manager's availability tests may turn adverts off for the run.
    engine_.AppShell().CreateAdvertManager();
    Config.AdsEnabled = engine_.AdsEnabled;
}

void Main::StartEngineInit() {
    Engine& e = engine_;
    if (e.nLanguages == 0) e.RegisterLanguages();
    if (Config.IsMobileApp) Config.SystemLanguage = DeviceLanguageName(platform_.system.language);
    if (!e.AppShell().InitEngine()) return;
    Config.ReleaseVersion = ReleaseVersionNumber(Config.ReleaseVersion);
    AdvertIntroStep();
}

void Main::AdvertIntroStep() {
    AwaitingAdverts = false;
    // The installed app and a page that knows its language start adverts too.
    bool startsAdverts = Config.HostedMode || isLocal() || Config.IsMobileApp || Config.HasBrowserLanguage;
    if (startsAdverts && Config.AdsEnabled) StartAdverts();
    ResumeAfterAd();
}

void Main::StartAdverts() {
    // A failure of the advert manager is passed over: the start goes on.
    engine_.AppShell().PrepareAdvert();
    AdvertsStartedAt = engine_.NowMs();
    // The desktop's advert manager has no consent step: it reports it ended at once.
    if (platform_.system.isDesktop() && !platform_.system.inBrowser()) OnAdsStarted();
}

void Main::ResumeAfterAd() {
    if (Root && Root->currentFrame() == 1 && !IntroAdDone) {
        IntroAdDone = true;
        engine_.IntroAdDone = true;
    }
    engine_.AppShell().BeginGame();
}

// ---- Preloader

void Main::LoadingProgress() {
    if (!LoaderInfoRef) LoaderInfoRef = platform_.loaderInfo.get();
    if (!EngineReady) return;
    if (!LoadPercent) {
        LoadTickCounter = 0;
        LoadPercent = 0;
    }
    if (!LoaderInfoRef || LoaderInfoRef->bytesTotal() == 0) {
        // No size known: creep towards 99; only the complete event gives 100.
        completeAttached_ = true;
        if (++LoadTickCounter >= 50) {
            LoadTickCounter = 0;
            if (*LoadPercent < 99) LoadPercent = *LoadPercent + 1;
        }
    } else {
        double ratio = static_cast<double>(LoaderInfoRef->bytesLoaded()) / static_cast<double>(LoaderInfoRef->bytesTotal());
        LoadPercent = std::max(*LoadPercent, std::ceil(ratio * 100));
    }
    ClipPtr preloader = Root ? ChildClip(Root, "mcPreloader") : nullptr;
    ClipPtr loader = preloader ? ChildClip(preloader, "mcLoader") : nullptr;
    auto percent = loader ? std::dynamic_pointer_cast<platform::TextField>(ChildNamed(loader, "txtPorcentaje")) : nullptr;
    if (!percent) return;
    if (*LoadPercent >= 100)
        percent->setVisible(false);
    else
        percent->setText(Value(*LoadPercent).ToText() + " %");
}

void Main::PreloaderTick() {
    StartGate();
    if (!EngineReady) return;
    if (!StorageFoldersMade) {
        engine_.Storage().InitStorageFolders();
        // The log file goes to the slot folder as soon as one is known.
        if (log_) log_->SlotFolder = engine_.SlotDirectory;
        StorageFoldersMade = true;
    }
    if (!Root || Root->currentFrame() != 1) return;
    if (!LoadPercent || *LoadPercent < 100) return;
    bool advertsReady = !Config.AdsEnabled || Config.AdsStarted || !AdvertsStartedAt;
    if (!advertsReady && engine_.NowMs() - *AdvertsStartedAt >= AdvertWaitMs) {
        // The advert manager never reported its consent step: play without adverts.
        AdvertWaitTimedOut = true;
        Config.AdsEnabled = false;
        engine_.AdsEnabled = false;
        engine_.TraceLog("START: the advert manager did not end its consent step within " +
                         Value(AdvertWaitMs).ToText() + " ms; the game starts without adverts");
        advertsReady = true;
    }
    if (!advertsReady) return;
    Hide(Root, "mcCompanyLogo");
    Root->stop();
    Root->setAlpha(0);
    Root->setAlpha(1);
    Root->gotoAndPlay(2);
}

// ---- Frame scripts

void Main::RunFrameScript(int frame) {
    Engine& e = engine_;
    switch (frame) {
    case 1:
        ChooseLanguage(Config, platform_.browser.get(), platform_.parameters, [&e] { e.AppShell().StopAllSounds(); },
                       isLocal());
        // In a browser the page's language stands for the device's: frame 2 keeps it when no
        // settings were stored yet.
        if (Config.IsWebBuild && !Config.IsMobileApp) Config.SystemLanguage = Config.Language;
        HideLogButton();
        StartGate();
        break;
    case 2:
        // The start-up read the settings once (past a byte-order mark): their language is taken
        // from it, not read again.
        e.Storage().InitStorage();
        ApplySettingsLanguage(Config, e.Storage().StoredLanguage());
        break;
    case 4:
        if (Root) Root->gotoAndStop(Config.ShowTimersAlways ? "BeginGame" : "BeginGame2");
        break;
    case 5:
        e.AppShell().OnTitleFrame(5);
        break;
    case 7:
        e.AppShell().OnTitleFrame(7);
        Declarations.Declare(e);
        if (log_->TimeMonitor) log_->SetTimeMonitor(false);
        e.DebugView.TestMode = false;
        e.PrecomputeAllowed = !Config.MeasureWalkGrids;
        e.SkipWalkPrecompute = false;
        Hide(Root, "mcXFiles");
        if (ClipPtr cross = Root ? ChildClip(Root, "mcCruzTest") : nullptr) {
            SetPointerInput(*cross, false);
        }
        StartEngine(*this);
        DeclareStateFieldNamesOnce();
        break;
    case 40:
        e.AppShell().ShowFinalScreen();
        break;
    default:
        break;
    }
}

void Main::callScript(platform::Clip&, const std::string& name) {
    if (name == "LoadingProgress")
        LoadingProgress();
    else if (name == "PreloaderTick")
        PreloaderTick();
    else if (name.rfind("MainFrame", 0) == 0)
        RunFrameScript(std::atoi(name.c_str() + 9));
    else
        engine_.TraceOnce("FRAME SCRIPT: the main class has no script \"" + name + "\"");
}

void Main::languageFrame(platform::Clip& clip) {
    if (!EngineReady) return;
    if (clip.gotoAndStop(Config.Language))
        clip.props().set("MovieLanguage", true);
    else
        clip.gotoAndStop("English");
}

void Main::GotoLanguage(const ClipPtr& clip) {
    if (clip) languageFrame(*clip);
}

void Main::TraceLog(const std::string& text, const std::string& english, bool flag, bool once, int depth) {
    log_->TraceLog(text, english, flag, once, depth);
}

void Main::HideLogButton() {
    if (Config.TestVersion && !Config.ShowTaskLog) Hide(Root, "btnShowLog");
}

void Main::DeclareStateFieldNamesOnce() {
    if (stateFieldsDeclared_) return;
    stateFieldsDeclared_ = true;
    ++StateFieldNameDeclarations;
    engine_.Storage().DeclareStateFieldNames();
}

}  // namespace engine
