// The shell defaults that do real work without an app shell: links go to the platform's opener, and
// the return from an advert lets the waiting advert tasks go on.
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"
#include "platform/services/Services.h"

namespace engine {

namespace {

// False when the engine has no link opener to ask.
bool OpenThroughPlatform(Engine& engine, const std::string& url, bool inPlace) {
    platform::LinkOpener* links = engine.Platform ? engine.Platform->links.get() : nullptr;
    if (!links) {
        engine.TraceLog("LINK not opened (no link opener): " + url);
        return false;
    }
    platform::Status status = inPlace ? links->openInPlace(url) : links->open(url);
    if (!status) engine.TraceLog("LINK refused: " + url + ": " + status.reason());
    return true;
}

}  // namespace

void Shell::OpenLink(const std::string& url) {
    if (engine_ && !OpenThroughPlatform(*engine_, url, false)) Unserved("OpenLink");
}

void Shell::OpenLinkInPlace(const std::string& url) {
    if (engine_ && !OpenThroughPlatform(*engine_, url, true)) Unserved("OpenLinkInPlace");
}

void Shell::ResumeAfterAd() {
    if (!engine_) return;
    Unserved("ResumeAfterAd");
    Engine& e = *engine_;
    e.ShowingAd = false;
    if (DisplayPtr intro = ChildNamed(e.Root, "mcAdIntro")) intro->setVisible(false);
    if (DisplayPtr setup = ChildNamed(e.Root, "mcSetupGame")) setup->setVisible(true);
    // Cleared before completing: a completion may start a task that waits for an advert again.
    Task* request = e.RequestAdTask;
    Task* show = e.ShowAdTask;
    e.RequestAdTask = nullptr;
    e.ShowAdTask = nullptr;
    if (request) request->Complete();
    if (show) show->Complete();
}

}  // namespace engine
