#pragma once

#include <cstdint>
#include <memory>

#include "frontends/session/Boot.h"
#include "frontends/session/GameSession.h"
#include "frontends/render/StageDrawer.h"
#include "frontends/web/CanvasSurface.h"
#include "platform/display/FramePacer.h"
#include "platform/display/Stage.h"
#include "platform/services/Services.h"

namespace frontends {

// The stage on the page's canvas, letterboxed, paced by the browser's animation frames at the
// stage frame rate. Pointer and touch input map to the stage as in the window; Escape is the back
// key; the page's focus and visibility are activate and deactivate.
class WebGame {
public:
    static platform::Result<std::unique_ptr<WebGame>> create(const BootOptions& options);

    // One pass of the page loop: due timers, a tick when a frame is due, then a drawing if
    // something changed and the picture is not the one already shown. False when nothing was due
    // (most animation frames of the browser come between two ticks).
    bool frame();

    // Input from the page, in canvas pixels.
    void pointer(int kind, double x, double y);  // 0 down, 1 move, 2 up
    void key(int code, bool down);
    void setActive(bool active);
    // The page is hidden or goes away, so it gets no more frames: during play the game saves now
    // (or goes on with a save under way), its frames run here until the save's files are written;
    // the page's storage keeps them after.
    void leave();
    // The game asked to quit (the pause menu's exit, with its save done).
    bool exitRequested() const { return services_->app.exitRequested(); }

    // Paints `other` in place of the game's own stage (nullptr: the game's again), so the page can
    // show what a script's game ended on; the game itself keeps running.
    void showInstead(const platform::Stage* other);

    platform::Stage& stage() { return *stage_; }
    platform::Services& services() { return *services_; }
    GameSession* session() { return game_.get(); }
    std::uint64_t ticks() const { return ticks_; }
    // Milliseconds spent so far in ticks and in painting (walking the stage, and drawing the frames
    // that changed), and the paintings: the frame time.
    double tickMs() const { return tickMs_; }
    double paintMs() const { return paintMs_; }
    std::uint64_t paints() const { return paints_; }
    // Ticks since the last painting or input: how long the picture has stood still.
    std::uint64_t quietTicks() const { return quietTicks_; }
    double framePeriodMs() const;

private:
    // One frame of the game: the stage, the services, the session after them.
    void tickOnce();
    WebGame() = default;

    std::unique_ptr<platform::Services> services_;
    std::unique_ptr<platform::Stage> stage_;
    std::shared_ptr<platform::ClipLibrary> library_;
    std::unique_ptr<GameSession> game_;
    CanvasSurface surface_;
    std::unique_ptr<StageDrawer> drawer_;
    const platform::Stage* shown_ = nullptr;
    Viewport viewport_;
    platform::FramePacer pacer_;
    std::uint64_t ticks_ = 0;
    bool changed_ = true;  // input or a change of state since the last frame: the stage is walked again
    bool redraw_ = true;   // the canvas must be painted whole (it was resized, or shows another stage)
    bool active_ = true;
    double tickMs_ = 0;
    double paintMs_ = 0;
    std::uint64_t paints_ = 0;
    std::uint64_t quietTicks_ = 0;
};

}  // namespace frontends
