// The title and game screens of the main timeline, the step that goes on from the preloader or
// an advert, and the brand's web domain.

#include "engine/core/MainClass.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "platform/display/Clip.h"
#include "shell/ShellService.h"

namespace shell {

void ShellService::OnTitleFrame(int frame) {
    engine::Engine& e = *engine_;
    if (!e.Root) return;
    engine::DisplayPtr setup = engine::ChildNamed(e.Root, "mcSetupGame");
    if (frame == 5) {
        e.Root->stop();
        engine::SetShown(setup, false);
    }
    if (setup) {
        engine::SetPointerInput(setup, false);
    }
    e.Play().AttachMouseUp();
    if (frame == 7)
        if (engine::ClipPtr loader = engine::ChildClip(e.Root, "mcStageLoader")) e.SetStageLoaderClip(loader);
    // Hides the options window and sets the frame-rate borders of test builds.
    SetUpTestControls();
    engine::DisplayPtr exitMenu = engine::ChildNamed(e.Root, "mcExit");
    engine::SetShown(engine::ChildNamed(e.Root, "mcMsgInvBorde"), false);
    if (exitMenu) engine::SetShown(engine::ChildNamed(exitMenu, "mcFondoNegro2"), false);
    // The options screen offers only the pages this brand has.
    HideUnlinkedButtons(exitMenu);
    ShowSetupButton();
}

void ShellService::ShowSetupButton() {
    engine::Engine& e = *engine_;
    if (engine::ChildNamed(e.Root, "mcFacebookShare")) {
        e.HaltEngine("the root clip holds mcFacebookShare, which this build no longer has");
        return;
    }
    if (engine::DisplayPtr setup = engine::ChildNamed(e.Root, "mcSetupGame")) setup->setVisible(true);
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
            if (engine::DisplayPtr preloader = engine::ChildNamed(e.Root, "mcPreloader")) preloader->setVisible(true);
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
