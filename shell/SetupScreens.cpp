// The title and game screens of the main timeline, the step that goes on from the preloader or
// an advert, and the brand's web domain.

#include "engine/core/MainClass.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "platform/display/Clip.h"
#include "shell/ShellService.h"

namespace shell {

namespace {

engine::DisplayPtr RootChild(engine::Engine& e, const std::string& name) {
    return e.Root ? engine::ChildNamed(e.Root, name) : nullptr;
}

void Hide(const engine::DisplayPtr& clip) {
    if (clip) clip->setVisible(false);
}

}  // namespace

void ShellService::OnTitleFrame(int frame) {
    engine::Engine& e = *engine_;
    if (!e.Root) return;
    engine::DisplayPtr setup = RootChild(e, "mcSetupGame");
    if (frame == 5) {
        e.Root->stop();
        Hide(setup);
    }
    if (setup) {
        engine::SetPointerInput(setup, false);
    }
    e.Play().AttachMouseUp();
    if (frame == 7)
        if (engine::ClipPtr loader = engine::ChildClip(e.Root, "mcStageLoader")) e.SetStageLoaderClip(loader);
    if (e.TestVersion || e.ShowTaskLog) {
        HideFastTestingBorders();
        if (e.TestVersion)
            if (engine::DisplayPtr normal = RootChild(e, "mcFastTestingBorder25")) normal->setVisible(true);
    }
    SetUpTestControls();
    engine::DisplayPtr exitMenu = RootChild(e, "mcExit");
    Hide(exitMenu);
    Hide(RootChild(e, "mcMsgInvBorde"));
    if (exitMenu) Hide(engine::ChildNamed(exitMenu, "mcFondoNegro2"));
    // The options screen offers only the pages this brand has.
    HideUnlinkedButtons(exitMenu);
    ShowSetupButton();
}

void ShellService::ShowSetupButton() {
    engine::Engine& e = *engine_;
    if (RootChild(e, "mcFacebookShare")) {
        e.HaltEngine("the root clip holds mcFacebookShare, which this build no longer has");
        return;
    }
    if (engine::DisplayPtr setup = RootChild(e, "mcSetupGame")) setup->setVisible(true);
}

void ShellService::BeginGame() {
    engine::Engine& e = *engine_;
    if (adsManager_ && (adsManager_->InterstitialPresented || adsManager_->RewardPresented)) return;
    if (e.Root && e.Root->currentFrame() == 1) {
        if (!e.AdsEnabled) {
            ResumeAfterAd();
            return;
        }
        if (!PreloaderShown) {
            PreloaderShown = true;
            if (engine::DisplayPtr preloader = RootChild(e, "mcPreloader")) preloader->setVisible(true);
        }
        return;
    }
    ResumeAfterAd();
}

void ShellService::SetBrandTopLevelDomain() {
    const engine::MainConfig& config = Config();
    bool first = config.GameServer == "kelvory" || config.GameServer == "wrenlocks";
    BrandTopLevelDomain = first ? config.FirstTopLevelDomain : config.SecondTopLevelDomain;
}

}  // namespace shell
