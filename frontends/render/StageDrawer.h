#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "frontends/render/DrawSurface.h"
#include "frontends/render/FrameRecord.h"
#include "frontends/render/StagePainter.h"

namespace frontends {

// Draws a stage on a surface through the stage painter, each frame recorded first, so one like the
// last need not be painted again. Does not present.
class StageDrawer {
public:
    // The surface must outlive this object.
    explicit StageDrawer(DrawSurface& surface) : record_(surface), painter_(record_) {}

    void render(const platform::Stage& stage, const Viewport& viewport) { renderIfChanged(stage, viewport, true); }
    // Draws only when the frame differs from the one before it (or when always); false when nothing
    // was drawn, as an unchanged picture need not be painted again. On a surface that keeps its
    // pixels between frames, only the area that changed is drawn again.
    bool renderIfChanged(const platform::Stage& stage, const Viewport& viewport, bool always = false);
    // The surface still shows the last frame drawn (a target texture or an image).
    void setKeepsPixels(bool keeps) { keepsPixels_ = keeps; }
    void setBackground(platform::Rgb color) { painter_.setBackground(color); }
    void setBarColor(platform::Rgb color) { painter_.setBarColor(color); }
    std::size_t cachedTextCount() const { return painter_.cachedTextCount(); }
    // The first reason text could not be drawn (a font that failed to open), or "".
    const std::string& lastTextError() const { return painter_.lastTextError(); }

private:
    FrameRecord record_;
    StagePainter painter_;
    bool keepsPixels_ = false;
    // What the last recorded frame was made of; a host that loses its pixels draws with `always`.
    std::uint64_t drawnLook_ = 0;
    const platform::Stage* drawnStage_ = nullptr;
    std::optional<Viewport> drawnView_;
};

}  // namespace frontends
