#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontends/render/DrawSurface.h"

namespace frontends {

// A surface that keeps what is drawn on it as a list of calls, to be played onto another surface.
// Two frames that record the same list show the same picture, so the second need not be drawn.
// Text images are made by the surface played onto.
class FrameRecord : public DrawSurface {
public:
    explicit FrameRecord(DrawSurface& target) : target_(target) {}

    void clear(platform::Rgb color) override;
    void setClip(const PixelRect* rect) override;
    void fillPolygon(const std::vector<platform::Point>& points, platform::Rgb color, double alpha) override;
    void fillQuads(const std::vector<Quad>& quads, platform::Rgb color, double alpha) override;
    std::shared_ptr<TextImage> makeText(const std::string& utf8, const std::string& fontFile, int pixelSize,
                                        platform::Rgb color) override {
        return target_.makeText(utf8, fontFile, pixelSize, color);
    }
    void drawText(const TextImage& image, const Quad& corners, double alpha) override;
    const std::string& textError() const override { return target_.textError(); }

    // Starts a new frame; the last one is kept to compare with.
    void begin();
    // True when the frame recorded since begin() draws the same calls as the one before it.
    bool sameAsLast() const { return calls_ == last_; }
    // The output pixels where the frame recorded since begin() may differ from the one before it,
    // or nothing when it must be drawn whole (its clear or cuts changed).
    std::optional<PixelRect> changedArea() const;
    // Plays the frame recorded since begin() onto the target surface; with an area, only the
    // pixels inside it (the rest of the target already shows the frame before, alike there).
    void play(const PixelRect* area = nullptr) const;

private:
    struct Call {
        enum class Kind { Clear, Clip, NoClip, Polygon, Quads, Text };
        Kind kind = Kind::Clear;
        platform::Rgb color = 0;
        double alpha = 1;
        PixelRect clip;
        std::vector<platform::Point> points;  // a polygon's points, or the quads' corners four by four
        const TextImage* image = nullptr;
        bool operator==(const Call& other) const;
        bool draws() const { return kind == Kind::Polygon || kind == Kind::Quads || kind == Kind::Text; }
        // The pixels the call may touch (one more all round), for a drawing call.
        PixelRect box() const;
    };

    DrawSurface& target_;
    std::vector<Call> calls_;
    std::vector<Call> last_;
};

}  // namespace frontends
