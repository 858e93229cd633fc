#pragma once

#include "frontends/session/GameSession.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <SDL.h>

#include "frontends/session/Boot.h"
#include "frontends/render/StageRenderer.h"
#include "frontends/window/InputMapping.h"
#include "platform/display/FramePacer.h"
#include "platform/display/Stage.h"
#include "platform/services/Services.h"

namespace frontends {

struct WindowOptions {
    BootOptions boot;
    bool fullscreen = false;
    int width = 800;  // first window size
    int height = 500;
    // When frames > 0: after that many ticks, write the rendered frame to the file and quit.
    int screenshotAfterFrames = 0;
    std::string screenshotFile;
    // When set: a line for each press, release, presented frame and finished save, with the
    // monotonic time in ms, for the window's benchmarks (bench/window).
    std::string frameLogFile;
};

// The stage in a resizable SDL window, letterboxed, paced in real time at the stage frame rate.
// Input and due timers are dispatched as they arrive, not only once a tick, so a slow frame rate
// (the pause menu runs at 1 frame a second) does not delay a press.
class GameWindow {
public:
    static platform::Result<std::unique_ptr<GameWindow>> create(const WindowOptions& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Runs until the window is closed or the game exits; returns the exit code.
    int run();

    platform::Stage& stage() { return *stage_; }
    platform::Services& services() { return *services_; }
    const std::string& startScene() const { return options_.boot.startScene; }

private:
    explicit GameWindow(const WindowOptions& options);

    // The steps of one pass of the loop, in order: wait for the next event or deadline, handle
    // what arrived, fire due timers, tick when a frame is due, then draw what changed.
    void waitForWork();
    void handleEvent(const SDL_Event& e);
    void fireDueTimers();
    void tickIfDue();
    void drawIfChanged();

    void handleKey(const SDL_KeyboardEvent& key, bool down);
    void handleWindowEvent(const SDL_WindowEvent& w);
    void pointer(SDL_EventType type, platform::Point stagePoint);
    void setActive(bool active);
    void toggleFullscreen();
    // The picture's place and the pointer's mapping, from the window's and the output's sizes now.
    WindowView currentView() const;
    void requestQuit(int code);
    void closeRequested();
    double framePeriodMs() const;
    void logEvent(const char* what);

    WindowOptions options_;
    std::unique_ptr<platform::Services> services_;
    std::unique_ptr<platform::Stage> stage_;
    std::shared_ptr<platform::ClipLibrary> library_;
    std::unique_ptr<GameSession> game_;  // the running game, or null on the demo library
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<StageRenderer> drawer_;
    bool softwareRenderer_ = false;
    int frameWidth_ = 0;  // the size last drawn at
    int frameHeight_ = 0;
    bool sdlStarted_ = false;
    std::FILE* frameLog_ = nullptr;
    bool saveWasBeingWritten_ = false;

    platform::FramePacer pacer_;
    std::uint64_t ticks_ = 0;
    bool changed_ = true;  // input, timers or a tick may have changed the picture
    bool redraw_ = true;   // the window lost its picture (first frame, resize, exposure)
    bool active_ = true;
    bool quit_ = false;
    int exitCode_ = 0;
    int windowedWidth_ = 0;  // the window's size before the switch to the full screen
    int windowedHeight_ = 0;
    SDL_FingerID finger_ = -1;  // the one finger that acts as the pointer
    bool fingerDown_ = false;
};

}  // namespace frontends
