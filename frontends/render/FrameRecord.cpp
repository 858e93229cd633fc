#include "frontends/render/FrameRecord.h"

namespace frontends {

bool FrameRecord::Call::operator==(const Call& other) const {
    return kind == other.kind && color == other.color && alpha == other.alpha && clip.x == other.clip.x &&
           clip.y == other.clip.y && clip.w == other.clip.w && clip.h == other.clip.h && points == other.points &&
           image == other.image;
}

void FrameRecord::begin() {
    // The calls' storage is reused, so a steady frame allocates nothing.
    std::swap(calls_, last_);
    calls_.clear();
}

void FrameRecord::clear(platform::Rgb color) {
    Call& c = calls_.emplace_back();
    c.kind = Call::Kind::Clear;
    c.color = color;
}

void FrameRecord::setClip(const PixelRect* rect) {
    Call& c = calls_.emplace_back();
    c.kind = rect ? Call::Kind::Clip : Call::Kind::NoClip;
    if (rect) c.clip = *rect;
}

void FrameRecord::fillPolygon(const std::vector<platform::Point>& points, platform::Rgb color, double alpha) {
    Call& c = calls_.emplace_back();
    c.kind = Call::Kind::Polygon;
    c.color = color;
    c.alpha = alpha;
    c.points = points;
}

void FrameRecord::fillQuads(const std::vector<Quad>& quads, platform::Rgb color, double alpha) {
    Call& c = calls_.emplace_back();
    c.kind = Call::Kind::Quads;
    c.color = color;
    c.alpha = alpha;
    for (const Quad& q : quads) c.points.insert(c.points.end(), q.begin(), q.end());
}

void FrameRecord::drawText(const TextImage& image, const Quad& corners, double alpha) {
    Call& c = calls_.emplace_back();
    c.kind = Call::Kind::Text;
    c.alpha = alpha;
    c.image = &image;
    c.points.assign(corners.begin(), corners.end());
}

void FrameRecord::play() const {
    std::vector<Quad> quads;
    for (const Call& c : calls_) {
        switch (c.kind) {
            case Call::Kind::Clear: target_.clear(c.color); break;
            case Call::Kind::Clip: target_.setClip(&c.clip); break;
            case Call::Kind::NoClip: target_.setClip(nullptr); break;
            case Call::Kind::Polygon: target_.fillPolygon(c.points, c.color, c.alpha); break;
            case Call::Kind::Quads:
                quads.clear();
                for (std::size_t i = 0; i + 4 <= c.points.size(); i += 4)
                    quads.push_back(Quad{c.points[i], c.points[i + 1], c.points[i + 2], c.points[i + 3]});
                target_.fillQuads(quads, c.color, c.alpha);
                break;
            case Call::Kind::Text:
                target_.drawText(*c.image, Quad{c.points[0], c.points[1], c.points[2], c.points[3]}, c.alpha);
                break;
        }
    }
}

}  // namespace frontends
