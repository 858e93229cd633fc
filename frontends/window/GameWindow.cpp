#include "frontends/window/GameWindow.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "frontends/render/Png.h"
#include "frontends/render/SdlSurface.h"
#include "frontends/window/InputMapping.h"
#include "frontends/window/SystemCursor.h"
#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "platform/services/DataFolder.h"

namespace frontends {

using platform::Result;

namespace {

// Longest wait for an event, so an exit asked for by the game is noticed soon.
constexpr double MaxWaitMs = 100;

// A GPU shows as a device in /dev/dri. Without one, SDL's accelerated paths run OpenGL on the CPU:
// slower than drawing in memory and handing the picture to the X server, and the rasteriser they
// load more than doubles the game's memory.
bool MachineHasGpu() {
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
}

// The user's SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION still win over these.
void ChooseDrawingPath() {
    if (MachineHasGpu()) return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

GameWindow::GameWindow(const WindowOptions& options) : options_(options) {}

Result<std::unique_ptr<GameWindow>> GameWindow::create(const WindowOptions& options) {
    using R = Result<std::unique_ptr<GameWindow>>;
    std::unique_ptr<GameWindow> w(new GameWindow(options));

    platform::DesktopOptions desktop;
    desktop.storageRoot = options.boot.storageFolder;
    desktop.loaderArguments = options.boot.params;
    auto services = platform::makeDesktopServices(desktop);
    if (!services) return R::Fail(services.reason());
    w->services_ = std::move(services.value());
    auto cursor = std::make_unique<SystemCursor>();
    SystemCursor* systemCursor = cursor.get();
    w->services_->pointer = std::move(cursor);
    applySystemLanguage(options.boot, w->services_->system);

    auto root = loadRoot(options.boot);
    if (!root) return R::Fail(root.reason());
    w->library_ = root.value().library;
    w->stage_ = std::make_unique<platform::Stage>(w->services_->timers.get());
    w->stage_->setRoot(root.value().root);
    if (options.boot.runsGame()) {
        auto game = GameSession::create(options.boot, *w->services_, *w->library_, root.value().root);
        if (!game) return R::Fail(game.reason());
        w->game_ = std::move(game.value());
    }

    ChooseDrawingPath();
    // X's input method reads its compose table as the video starts, and only then.
    const auto compose = gameComposeTable(std::getenv("XCOMPOSEFILE"), std::getenv("HOME"),
                                          platform::dataFolder() / "input" / "Compose");
    if (compose) setenv("XCOMPOSEFILE", compose->c_str(), 1);
    // No timer subsystem: the loop waits for events with a timeout, and SDL's timer thread would
    // only hold a stack.
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (compose) unsetenv("XCOMPOSEFILE");  // a program the game opens gets the desktop's table
    if (started != 0) return R::Fail(std::string("cannot start SDL video: ") + SDL_GetError());
    w->sdlStarted_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow("Adventure", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (!w->window_) return R::Fail(std::string("cannot open the window: ") + SDL_GetError());
    systemCursor->apply();  // what the game asked for before the window was there
    // SDL_RENDER_DRIVER (e.g. "software") picks the driver; fall back to software when none works.
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) return R::Fail(std::string("cannot make a renderer for the window: ") + SDL_GetError());
    w->drawer_ = std::make_unique<StageRenderer>(w->renderer_);
    SDL_RendererInfo info;
    w->softwareRenderer_ = SDL_GetRendererInfo(w->renderer_, &info) == 0 && info.name && std::string(info.name) == "software";
    if (!options.frameLogFile.empty()) {
        w->frameLog_ = std::fopen(options.frameLogFile.c_str(), "w");
        if (!w->frameLog_) return R::Fail("cannot write the frame log " + options.frameLogFile);
        w->logEvent("window");
    }
    return w;
}

GameWindow::~GameWindow() {
    if (frameLog_) std::fclose(frameLog_);
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    game_.reset();
    stage_.reset();
    library_.reset();
    services_.reset();
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int GameWindow::run() {
    pacer_.start(static_cast<double>(services_->clock->nowMs()), framePeriodMs());
    while (!quit_) {
        waitForWork();
        fireDueTimers();
        tickIfDue();
        if (services_->app.exitRequested()) requestQuit(services_->app.exitCode().value_or(0));
        drawIfChanged();
    }
    return exitCode_;
}

double GameWindow::framePeriodMs() const { return 1000.0 / stage_->frameRate(); }

void GameWindow::logEvent(const char* what) {
    if (!frameLog_) return;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    std::string room = "-", state = "-";
    if (game_) {
        const engine::Engine& e = game_->engine();
        if (e.curScene) room = e.curScene->Name;
        state = e.GameState == engine::GameStatePaused ? "paused" : game_->playing() ? "playing" : "title";
        if (e.LoaderStage <= e.LastLoaderStage && game_->playing()) state = "loading";
    }
    std::fprintf(frameLog_, "%.3f %s tick=%llu room=%s state=%s\n", ms, what, static_cast<unsigned long long>(ticks_),
                 room.c_str(), state.c_str());
    std::fflush(frameLog_);
}


void GameWindow::waitForWork() {
    double now = static_cast<double>(services_->clock->nowMs());
    double deadline = pacer_.dueMs(framePeriodMs());
    if (std::int64_t due = services_->timers->nextDueMs(); due >= 0) deadline = std::min(deadline, double(due));
    int waitMs = static_cast<int>(std::clamp(deadline - now, 0.0, MaxWaitMs));
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, waitMs)) {
        handleEvent(e);
        while (!quit_ && SDL_PollEvent(&e)) handleEvent(e);
    }
}

WindowView GameWindow::currentView() const {
    int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    return WindowView::of(windowW, windowH, outputW, outputH);
}

void GameWindow::handleEvent(const SDL_Event& e) {
    const WindowView view = currentView();
    switch (e.type) {
        case SDL_QUIT: closeRequested(); break;
        case SDL_WINDOWEVENT: handleWindowEvent(e.window); break;
        case SDL_KEYDOWN: handleKey(e.key, true); break;
        case SDL_KEYUP: handleKey(e.key, false); break;
        case SDL_TEXTINPUT:
            stage_->postTextInput(e.text.text);
            stage_->dispatchInput();
            changed_ = true;
            break;
        // Touches come as finger events; SDL's mouse copies of them are left out.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                pointer(static_cast<SDL_EventType>(e.type), view.toStage(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                pointer(SDL_MOUSEMOTION, view.toStage(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
            if (fingerDown_) break;
            fingerDown_ = true;
            finger_ = e.tfinger.fingerId;
            pointer(SDL_MOUSEBUTTONDOWN, view.touchToStage(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == finger_)
                pointer(SDL_MOUSEMOTION, view.touchToStage(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (fingerDown_ && e.tfinger.fingerId == finger_) {
                fingerDown_ = false;
                pointer(SDL_MOUSEBUTTONUP, view.touchToStage(e.tfinger.x, e.tfinger.y));
            }
            break;
        default: break;
    }
}

void GameWindow::pointer(SDL_EventType type, platform::Point p) {
    if (type == SDL_MOUSEBUTTONDOWN) {
        logEvent("press");
        stage_->postPointerMove(p.x, p.y);
        stage_->postPointerDown(p.x, p.y);
    } else if (type == SDL_MOUSEBUTTONUP) {
        logEvent("release");
        stage_->postPointerUp(p.x, p.y);
    } else {
        stage_->postPointerMove(p.x, p.y);
    }
    stage_->dispatchInput();
    changed_ = true;
}

void GameWindow::handleKey(const SDL_KeyboardEvent& key, bool down) {
    if (key.repeat) return;
    if (isFullscreenToggle(key.keysym.sym, key.keysym.mod)) {
        if (down) toggleFullscreen();
        return;
    }
    auto code = stageKeyCode(key.keysym.sym);
    if (!code) return;
    if (down) stage_->postKeyDown(*code);
    else stage_->postKeyUp(*code);
    stage_->dispatchInput();
    // Escape is the desktop's back key.
    if (down && *code == platform::Keys::Escape)
        stage_->runHandler([this] { services_->app.raise(platform::AppEvent::BackKey); });
    changed_ = true;
}

void GameWindow::handleWindowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: setActive(false); break;
        case SDL_WINDOWEVENT_CLOSE: closeRequested(); break;
        default: redraw_ = true; break;  // resized, exposed, ...: draw again
    }
}

void GameWindow::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    auto event = active ? platform::AppEvent::Activate : platform::AppEvent::Deactivate;
    stage_->runHandler([this, event] { services_->app.raise(event); });
}

void GameWindow::toggleFullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!full) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Without a window manager the window never changed size, yet SDL keeps the full-screen size
    // after the switch back: asking for the windowed size again makes them agree.
    if (full && windowedWidth_ > 0 && windowedHeight_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    redraw_ = true;
}

// With the game running, closing goes through the pause menu's save-and-exit; the loop quits once
// the game asks to leave.
void GameWindow::closeRequested() {
    if (game_)
        stage_->runHandler([this] { game_->requestClose(); });
    else
        requestQuit(0);
}

void GameWindow::requestQuit(int code) {
    if (quit_) return;
    quit_ = true;
    exitCode_ = code;
    // Closing the window is leaving the application: its listeners get to save first.
    if (!services_->app.exitRequested()) stage_->runHandler([this, code] { services_->app.exit(code); });
}

void GameWindow::fireDueTimers() {
    if (services_->timers->nextDueMs() < 0 || services_->timers->nextDueMs() > services_->clock->nowMs()) return;
    stage_->runHandler([this] { services_->timers->fireDue(); });
    changed_ = true;
}

void GameWindow::tickIfDue() {
    double now = static_cast<double>(services_->clock->nowMs());
    // The period the tick was due by: the tick itself may change the rate.
    const double period = framePeriodMs();
    if (!pacer_.due(now, period)) return;
    stage_->tick();
    services_->pump();
    if (game_) game_->afterTick();
    ++ticks_;
    changed_ = true;
    pacer_.ticked(now, period, stage_->takePromptFrame());
    if (frameLog_ && game_) {
        const bool writing = game_->saveBeingWritten();
        if (saveWasBeingWritten_ && !writing) logEvent("saved");
        saveWasBeingWritten_ = writing;
    }
}

void GameWindow::drawIfChanged() {
    if (!changed_ && !redraw_) return;
    changed_ = false;
    bool shoot = options_.screenshotAfterFrames > 0 && ticks_ >= static_cast<std::uint64_t>(options_.screenshotAfterFrames);
    const WindowView view = currentView();
    const int w = view.outputWidth, h = view.outputHeight;
    // Most ticks change no pixel (a still room, a waiting menu): the window keeps its picture. SDL's
    // software renderer draws straight into the window's own image, which keeps its pixels from one
    // present to the next, so a frame that changes a little is drawn again only there; a new size
    // makes that image anew. Other renderers' buffers are undefined after a present: they draw each
    // changed frame whole.
    if (w != frameWidth_ || h != frameHeight_) {
        frameWidth_ = w, frameHeight_ = h;
        redraw_ = true;
    }
    drawer_->setKeepsPixels(softwareRenderer_);
    const bool drawn = drawer_->renderIfChanged(*stage_, view.view, redraw_ || shoot);
    if (!drawn) return;
    redraw_ = false;
    if (shoot) {
        auto image = readRendererPixels(renderer_);
        platform::Status written = image ? writePng(options_.screenshotFile, image.value())
                                         : platform::Status::Fail(image.reason());
        if (!written) {
            std::cerr << "adventure: screenshot " << options_.screenshotFile << ": " << written.reason() << "\n";
            requestQuit(1);
        } else {
            requestQuit(0);
        }
    }
    SDL_RenderPresent(renderer_);
    logEvent("present");
}

}  // namespace frontends
