#pragma once

#include "frontends/render/DrawSurface.h"

namespace frontends {

// The painter's surface on the page's canvas (its 2D context): polygons filled as paths, text
// lines made with stb_truetype from the same font files as the window and drawn as images.
class CanvasSurface : public DrawSurface {
public:
    void clear(platform::Rgb color) override;
    void setClip(const PixelRect* rect) override;
    void fillPolygon(const std::vector<platform::Point>& points, platform::Rgb color, double alpha) override;
    void fillQuads(const std::vector<Quad>& quads, platform::Rgb color, double alpha) override;
    std::shared_ptr<TextImage> makeText(const std::string& utf8, const std::string& fontFile, int pixelSize,
                                        platform::Rgb color) override;
    void drawText(const TextImage& image, const Quad& corners, double alpha) override;
    const std::string& textError() const override { return textError_; }

private:
    std::string textError_;
};

}  // namespace frontends
