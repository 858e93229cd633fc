#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "frontends/render/DrawSurface.h"
#include "frontends/render/Viewport.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace frontends {

// Walks a stage and draws it on a surface: the tree with combined transforms and multiplied alpha,
// vector shapes as polygons with stroked outlines, text fields line by line, glow halos (around the
// letters of a text, around the box of anything else) and rectangular mask clipping. The window and
// the page draw through this one walk, so both builds show the same pictures. Keeps text images
// between frames.
class StagePainter {
public:
    // The surface must outlive this object.
    explicit StagePainter(DrawSurface& surface) : surface_(surface) {}

    // Clears the whole output to the bar colour, fills the stage box with the background and draws
    // the stage into it.
    void render(const platform::Stage& stage, const Viewport& viewport);

    void setBackground(platform::Rgb color) { background_ = color; }
    void setBarColor(platform::Rgb color) { bars_ = color; }
    std::size_t cachedTextCount() const { return textCache_.size(); }
    const std::string& lastTextError() const { return surface_.textError(); }

private:
    struct CachedText {
        std::shared_ptr<TextImage> image;
        std::uint64_t lastUsed = 0;
    };
    using TextKey = std::tuple<std::string, std::string, int, platform::Rgb>;
    // A curve's outline is a sine and cosine a point, the same for the same kind, box and corners:
    // kept by their bits between frames for the curves a frame paints.
    using CurveKey = std::array<std::uint64_t, 7>;
    struct CurveKeyHash {
        std::size_t operator()(const CurveKey& key) const;
    };
    struct CachedCurve {
        std::vector<platform::Point> points;
        std::uint64_t lastUsed = 0;
    };

    void collectMasks(const platform::DisplayObject& obj);
    void drawObject(const platform::DisplayObject& obj, const platform::Matrix& parent, double parentAlpha);
    void drawGraphics(const platform::Graphics& graphics, const platform::Matrix& m, double alpha);
    // The outline of a primitive, made into outline_ or kept among the curves.
    const std::vector<platform::Point>& outlineOf(const platform::DrawnShape& shape);
    void drawText(const platform::TextField& field, const platform::Matrix& m, double alpha);
    // The field's lines in one colour, shifted by (dx, dy) in the field's space.
    void drawLines(const platform::TextField& field, const platform::Matrix& m, double alpha, platform::Rgb color,
                   double dx, double dy);
    void drawGlow(const platform::GlowFilter& glow, const platform::Rect& outputBounds, double alpha);
    void fillPolygon(const std::vector<platform::Point>& outputPoints, platform::Rgb color, double alpha);
    void strokePolygon(const std::vector<platform::Point>& outputPoints, double width, platform::Rgb color,
                       double alpha);
    void fillRect(const platform::Rect& r, platform::Rgb color, double alpha);
    TextImage* textImage(const std::string& text, const std::string& fontFile, int pixelSize, platform::Rgb color);
    bool pushClip(const platform::Rect& outputRect);
    void popClip();

    DrawSurface& surface_;
    platform::Rgb background_ = 0xFFFFFF;
    platform::Rgb bars_ = 0x000000;
    Viewport viewport_;
    std::unordered_set<const platform::DisplayObject*> masks_;
    std::vector<PixelRect> clips_;
    // A primitive's outline and its points on the output, made again for each primitive painted.
    std::vector<platform::Point> outline_, mapped_;
    std::vector<Quad> quads_;  // a stroke's edges
    std::unordered_map<CurveKey, CachedCurve, CurveKeyHash> curves_;
    std::map<TextKey, CachedText> textCache_;
    std::uint64_t frame_ = 0;
};

}  // namespace frontends
