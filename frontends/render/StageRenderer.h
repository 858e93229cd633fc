#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "frontends/render/Viewport.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

typedef struct _TTF_Font TTF_Font;

namespace frontends {

// Draws a stage into an SDL renderer: the tree with combined transforms and multiplied alpha,
// vector shapes as triangulated polygons with stroked outlines, text fields line by line, glow
// halos (around the letters of a text, around the box of anything else) and rectangular mask
// clipping. Keeps fonts and text textures between frames.
class StageRenderer {
public:
    // The renderer must outlive this object.
    explicit StageRenderer(SDL_Renderer* renderer);
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // Clears the whole output to the bar colour, fills the stage box with the background and draws
    // the stage into it. Does not present.
    void render(const platform::Stage& stage, const Viewport& viewport);

    void setBackground(platform::Rgb color) { background_ = color; }
    void setBarColor(platform::Rgb color) { bars_ = color; }
    std::size_t cachedTextCount() const { return textCache_.size(); }
    // The first reason text could not be drawn (a font that failed to open), or "".
    const std::string& lastTextError() const { return textError_; }

private:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    using TextKey = std::tuple<std::string, std::string, int, platform::Rgb>;

    void collectMasks(const platform::DisplayObject& obj);
    void drawObject(const platform::DisplayObject& obj, const platform::Matrix& parent, double parentAlpha);
    void drawGraphics(const platform::Graphics& graphics, const platform::Matrix& m, double alpha);
    void drawText(const platform::TextField& field, const platform::Matrix& m, double alpha);
    // The field's lines in one colour, shifted by (dx, dy) in the field's space.
    void drawLines(const platform::TextField& field, const platform::Matrix& m, double alpha, platform::Rgb color,
                   double dx, double dy);
    void drawGlow(const platform::GlowFilter& glow, const platform::Rect& outputBounds, double alpha);
    void fillPolygon(const std::vector<platform::Point>& outputPoints, platform::Rgb color, double alpha);
    void strokePolygon(const std::vector<platform::Point>& outputPoints, double width, platform::Rgb color,
                       double alpha);
    void fillRect(const platform::Rect& r, platform::Rgb color, double alpha);
    TTF_Font* font(const std::string& file, int pixelSize);
    TextTexture* textTexture(const std::string& text, const std::string& fontFile, int pixelSize,
                             platform::Rgb color);
    void trimTextCache();
    bool pushClip(const platform::Rect& outputRect);
    void popClip();

    SDL_Renderer* renderer_;
    platform::Rgb background_ = 0xFFFFFF;
    platform::Rgb bars_ = 0x000000;
    Viewport viewport_;
    std::unordered_set<const platform::DisplayObject*> masks_;
    std::vector<SDL_Rect> clips_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<TextKey, TextTexture> textCache_;
    std::uint64_t frame_ = 0;
    std::string textError_;
    bool ownsTtf_ = false;
};

}  // namespace frontends
