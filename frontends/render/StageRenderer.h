#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "frontends/render/DrawSurface.h"
#include "frontends/render/FrameRecord.h"
#include "frontends/render/StagePainter.h"

typedef struct _TTF_Font TTF_Font;

namespace frontends {

// The painter's surface in an SDL renderer: polygons triangulated, text lines through SDL2_ttf into
// textures.
class SdlSurface : public DrawSurface {
public:
    // The renderer must outlive this object.
    explicit SdlSurface(SDL_Renderer* renderer);
    ~SdlSurface() override;
    SdlSurface(const SdlSurface&) = delete;
    SdlSurface& operator=(const SdlSurface&) = delete;

    void clear(platform::Rgb color) override;
    void setClip(const PixelRect* rect) override;
    void fillPolygon(const std::vector<platform::Point>& points, platform::Rgb color, double alpha) override;
    void fillQuads(const std::vector<Quad>& quads, platform::Rgb color, double alpha) override;
    std::shared_ptr<TextImage> makeText(const std::string& utf8, const std::string& fontFile, int pixelSize,
                                        platform::Rgb color) override;
    void drawText(const TextImage& image, const Quad& corners, double alpha) override;
    const std::string& textError() const override { return textError_; }

private:
    TTF_Font* font(const std::string& file, int pixelSize);

    SDL_Renderer* renderer_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::string textError_;
    bool ownsTtf_ = false;
};

// Draws a stage into an SDL renderer through the stage painter. Does not present.
class StageRenderer {
public:
    explicit StageRenderer(SDL_Renderer* renderer) : surface_(renderer), record_(surface_), painter_(record_) {}

    void render(const platform::Stage& stage, const Viewport& viewport) { renderIfChanged(stage, viewport, true); }
    // Draws only when the frame differs from the one before it (or when always); false when nothing
    // was drawn, as an unchanged picture need not be painted again. On a renderer that keeps its
    // pixels between frames, only the area that changed is drawn again.
    bool renderIfChanged(const platform::Stage& stage, const Viewport& viewport, bool always = false);
    // The renderer's output still shows the last frame drawn (a target texture or a surface).
    void setKeepsPixels(bool keeps) { keepsPixels_ = keeps; }
    void setBackground(platform::Rgb color) { painter_.setBackground(color); }
    void setBarColor(platform::Rgb color) { painter_.setBarColor(color); }
    std::size_t cachedTextCount() const { return painter_.cachedTextCount(); }
    // The first reason text could not be drawn (a font that failed to open), or "".
    const std::string& lastTextError() const { return painter_.lastTextError(); }

private:
    SdlSurface surface_;
    FrameRecord record_;
    StagePainter painter_;
    bool keepsPixels_ = false;
};

}  // namespace frontends
