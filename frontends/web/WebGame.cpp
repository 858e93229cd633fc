#include "frontends/web/WebGame.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/display/Events.h"
#include "platform/web/WebServices.h"

namespace frontends {

using platform::Result;

namespace {

// Makes the canvas as many pixels as it shows (times the device's pixel ratio); gives the size, and
// 1 when the canvas was resized, which clears it.
EM_JS(int, adv_canvas_fit, (int* width, int* height), {
    var canvas = Module.canvas;
    var ratio = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(canvas.clientWidth * ratio)), h = Math.max(1, Math.round(canvas.clientHeight * ratio));
    var resized = canvas.width !== w || canvas.height !== h;
    if (resized) {
        canvas.width = w;
        canvas.height = h;
        Module.advClipped = false;
    }
    HEAP32[width >> 2] = w;
    HEAP32[height >> 2] = h;
    return resized ? 1 : 0;
});

}  // namespace

Result<std::unique_ptr<WebGame>> WebGame::create(const BootOptions& options) {
    using R = Result<std::unique_ptr<WebGame>>;
    std::unique_ptr<WebGame> g(new WebGame());
    auto services = platform::makeWebServices(options.params);
    if (!services) return R::Fail(services.reason());
    g->services_ = std::move(services.value());
    auto root = loadRoot(options);
    if (!root) return R::Fail(root.reason());
    g->library_ = root.value().library;
    g->stage_ = std::make_unique<platform::Stage>(g->services_->timers.get());
    g->stage_->setRoot(root.value().root);
    auto game = GameSession::create(options, *g->services_, *g->library_, root.value().root);
    if (!game) return R::Fail(game.reason());
    g->game_ = std::move(game.value());
    g->drawer_ = std::make_unique<StageDrawer>(g->surface_);
    // The canvas keeps its pixels between paintings (a resize, which clears it, paints whole): a
    // frame that changes a little, the lake's fire, is painted again only where it changed.
    g->drawer_->setKeepsPixels(true);
    g->pacer_.start(static_cast<double>(g->services_->clock->nowMs()), g->framePeriodMs());
    return g;
}

double WebGame::framePeriodMs() const { return 1000.0 / stage_->frameRate(); }

bool WebGame::frame() {
    bool due = false;
    if (services_->timers->nextDueMs() >= 0 && services_->timers->nextDueMs() <= services_->clock->nowMs()) {
        stage_->runHandler([this] { services_->timers->fireDue(); });
        due = true;
    }
    double now = static_cast<double>(services_->clock->nowMs());
    // The period the tick was due by: the tick itself may change the rate.
    const double period = framePeriodMs();
    if (pacer_.due(now, period)) {
        double start = emscripten_get_now();
        tickOnce();
        tickMs_ += emscripten_get_now() - start;
        due = true;
        pacer_.ticked(now, period, stage_->takePromptFrame());
    }
    int w = 0, h = 0;
    // A resized canvas is blank: it is painted again at once, whatever moved.
    if (adv_canvas_fit(&w, &h)) redraw_ = true;
    Viewport viewport = Viewport::letterbox(w, h);
    if (viewport != viewport_) redraw_ = true;
    viewport_ = viewport;
    if (!due && !changed_ && !redraw_) return false;
    changed_ = false;
    double start = emscripten_get_now();
    // As in the window: a frame whose drawing calls match the last one's is not painted again, so
    // an idle page costs a tick and a walk of the stage, not a painting.
    const bool painted = drawer_->renderIfChanged(shown_ ? *shown_ : *stage_, viewport_, redraw_);
    redraw_ = false;
    paintMs_ += emscripten_get_now() - start;
    if (painted) {
        ++paints_;
        quietTicks_ = 0;
    }
    return true;
}

void WebGame::showInstead(const platform::Stage* other) {
    quietTicks_ = 0;
    shown_ = other;
    redraw_ = true;
}

void WebGame::pointer(int kind, double x, double y) {
    quietTicks_ = 0;
    platform::Point p = viewport_.toStage(x, y);
    if (kind == 0) {
        stage_->postPointerMove(p.x, p.y);
        stage_->postPointerDown(p.x, p.y);
    } else if (kind == 2) {
        stage_->postPointerUp(p.x, p.y);
    } else {
        stage_->postPointerMove(p.x, p.y);
    }
    stage_->dispatchInput();
    changed_ = true;
}

void WebGame::key(int code, bool down) {
    quietTicks_ = 0;
    if (down) stage_->postKeyDown(code);
    else stage_->postKeyUp(code);
    stage_->dispatchInput();
    // Escape is the page's back key, as on the desktop.
    if (down && code == platform::Keys::Escape)
        stage_->runHandler([this] { services_->app.raise(platform::AppEvent::BackKey); });
    changed_ = true;
}

void WebGame::tickOnce() {
    stage_->tick();
    services_->pump();
    game_->afterTick();
    ++ticks_;
    ++quietTicks_;
}

void WebGame::leave() {
    setActive(false);
    // A browser that keeps nothing would only greet the player coming back with a failed save.
    if (!platform::PageStorage::keepsFiles()) return;
    stage_->runHandler([this] { game_->saveBeforeLeaving(); });
    // The new save, or one already under way. It takes a few dozen frames; the bound keeps a stuck
    // one from hanging the page.
    constexpr int MaxFrames = 600;
    for (int n = 0; n < MaxFrames && game_->saveBeingWritten(); ++n) tickOnce();
    services_->pump();
    changed_ = true;
}

void WebGame::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    auto event = active ? platform::AppEvent::Activate : platform::AppEvent::Deactivate;
    stage_->runHandler([this, event] { services_->app.raise(event); });
    changed_ = true;
}

}  // namespace frontends
