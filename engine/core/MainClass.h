#pragma once

#include <optional>
#include <string>

#include "engine/core/GameConfig.h"
#include "engine/core/GameDeclarations.h"
#include "engine/core/StagedLoader.h"
#include "engine/model/Records.h"
#include "platform/library/ClipLibrary.h"

namespace platform {
struct Services;
class LoaderInfo;
}  // namespace platform

namespace engine {

class Engine;
class EngineCore;
class Log;

// The class of the main timeline: the build's configuration, the start-up chain that runs from the
// first frame until the game may leave frame 1, the load progress of the preloader, the frame
// scripts of the main timeline and the start of the engine. The clip library's frame actions reach
// it as the library's host ("call" actions name its scripts).
class Main : public platform::FrameActionHost {
public:
    // Installs the trace log as the engine's trace sink and the staged loader as the core's loader.
    Main(Engine& engine, EngineCore& core, platform::Services& platform, MainConfig config = {});
    ~Main() override;

    Engine& Host() { return engine_; }
    EngineCore& Core() { return core_; }
    platform::Services& Platform() { return platform_; }

    MainConfig Config;
    RoomBuilderRegistry Builders;
    StagedLoader Loader;
    Log& Trace() { return *log_; }

    // ---- Start-up chain
    // The stage set-up: takes the main timeline, dims it while a test advert or the advert
    // background is on it, notes the operating system and stops the timeline on frame 1.
    void initStage(const ClipPtr& root);
    // For a root built in code: puts the main timeline's frame scripts on its frames.
    void InstallFrameScripts();
    void StartGate();
    void ShowBrandLogo();
    void WireEngine();
    void CreateAdsManager();
    void StartEngineInit();
    void AdvertIntroStep();
    void ResumeAfterAd();
    void LoadingProgress();
    void PreloaderTick();
    void OnLoadComplete() { LoadPercent = 100; }
    // The advert manager's consent step has ended.
    void OnAdsStarted() { Config.AdsStarted = true; }
    void StartAdverts();

    // ---- Frame scripts of the main timeline (frames 1, 2, 4, 5, 7 and 40)
    void RunFrameScript(int frame);

    // ---- Other services
    void GotoLanguage(const ClipPtr& clip);
    void TraceLog(const std::string& text, const std::string& english = "", bool flag = false, bool once = false,
                  int depth = 0);
    void HideLogButton();
    bool isLocal() const { return false; }
    // The saved field names are declared once a run, however often engine start and the game frame
    // ask for them.
    void DeclareStateFieldNamesOnce();

    // ---- FrameActionHost
    void callScript(platform::Clip& clip, const std::string& name) override;
    void languageFrame(platform::Clip& clip) override;

    // ---- Start-up state
    ClipPtr Root;
    platform::LoaderInfo* LoaderInfoRef = nullptr;
    std::optional<double> LoadPercent;
    int LoadTickCounter = 0;
    bool LogoStepDone = false;
    bool EngineReady = false;
    bool AwaitingAdverts = false;
    bool IntroAdDone = false;
    bool AdsManagerCreated = false;
    // The adverts were started (StartAdverts ran) at this clock time: only then does the gate wait
    // for the advert manager, and at most AdvertWaitMs.
    std::optional<double> AdvertsStartedAt;
    double AdvertWaitMs = 10000;
    bool AdvertWaitTimedOut = false;
    bool StorageFoldersMade = false;
    double StageFrameRate = 25;  // the stage runs at 25 frames per second

    // ---- Set by engine start
    bool ShowBugReport = false;
    bool UseTargetRect = false;
    bool NewGameChosen = false;
    std::string GameStartVersion;
    bool InventoryOwnerAux = false;
    double PopUpTextWidth = 0, PopUpTextWidth2 = 0, PopUpTextWidth3 = 0;
    ClipPtr SkipIntroText;
    std::size_t ClipStateSeparatorLength = 0;
    GameDeclarations Declarations;
    int StateFieldNameDeclarations = 0;  // how often the names were actually declared

private:
    bool wired_ = false;
    bool stateFieldsDeclared_ = false;
    bool completeAttached_ = false;

    Engine& engine_;
    EngineCore& core_;
    platform::Services& platform_;
    Log* log_ = nullptr;
};

// Engine start, run by the game frame's script: resets the interface, creates the dummy item,
// sequence and task, cuts the frame budget to 100 ms and attaches the main loop. A second call stops
// the engine.
void StartEngine(Main& main);
void InitLogosAndHints(Main& main, int unused = 1);
// The root clip's gameplay pointer handler, unless a saved game is being resumed.
void AddRootMouseDown(Main& main);

}  // namespace engine
