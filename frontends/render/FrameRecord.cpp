/*
 * Records a frame's drawing as a list of calls, compares it with the list of the frame before, and
 * replays it on the target surface, whole or cut to an area. begin() moves the current list to
 * last_, and each drawing method then appends one call to calls_. changedArea() trims what the two
 * lists share at both ends and boxes the rest, which play() can take as its area. Both read the
 * lists as they stand, so they belong after the frame's drawing and before the next begin().
 */
#include "frontends/render/FrameRecord.h"

#include <algorithm>
#include <cmath>

namespace frontends {

// Numbers must match exactly and images by address, so equal text held in another TextImage counts
// as a change.
bool FrameRecord::Call::operator==(const Call& other) const {
    return kind == other.kind && color == other.color && alpha == other.alpha && clip.x == other.clip.x &&
           clip.y == other.clip.y && clip.w == other.clip.w && clip.h == other.clip.h && points == other.points &&
           image == other.image;
}

namespace {

// Rectangles that only touch give the empty one: 0..10 and 10..20 have l = r = 10. An empty result
// has w and h both 0, so a caller need test only w.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    int r = std::min(a.x + a.w, b.x + b.w), btm = std::min(a.y + a.h, b.y + b.h);
    return r > l && btm > t ? PixelRect{l, t, r - l, btm - t} : PixelRect{};
}

// An empty rectangle adds nothing, so a union can start from PixelRect{} without being stretched
// to the origin.
PixelRect Unite(const PixelRect& a, const PixelRect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    int r = std::max(a.x + a.w, b.x + b.w), btm = std::max(a.y + a.h, b.y + b.h);
    return PixelRect{l, t, r - l, btm - t};
}

}  // namespace

PixelRect FrameRecord::Call::box() const {
    if (points.empty()) return {};
    double l = points[0].x, t = points[0].y, r = l, b = t;
    for (const platform::Point& p : points) {
        l = std::min(l, p.x), t = std::min(t, p.y);
        r = std::max(r, p.x), b = std::max(b, p.y);
    }
    // Not a finite box (a degenerate transform): anywhere.
    if (!std::isfinite(l) || !std::isfinite(t) || !std::isfinite(r) || !std::isfinite(b) || r - l > 1e6 || b - t > 1e6)
        return PixelRect{-1000000, -1000000, 2000000, 2000000};
    // Rounded outwards, then one pixel more on each side: x from 10.2 to 20.5 gives x = 9 and a
    // right edge of 22, so w = 13.
    const int x = static_cast<int>(std::floor(l)) - 1, y = static_cast<int>(std::floor(t)) - 1;
    return PixelRect{x, y, static_cast<int>(std::ceil(r)) + 1 - x, static_cast<int>(std::ceil(b)) + 1 - y};
}

std::optional<PixelRect> FrameRecord::changedArea() const {
    // The calls alike at both ends; what lies between changed.
    std::size_t front = 0;
    while (front < calls_.size() && front < last_.size() && calls_[front] == last_[front]) ++front;
    // Counts only calls that front has not taken. For A, A after A, front is 1 and nothing of
    // last_ is left, so back stays 0 and the added A counts as changed.
    std::size_t back = 0;
    while (back < calls_.size() - front && back < last_.size() - front &&
           calls_[calls_.size() - 1 - back] == last_[last_.size() - 1 - back])
        ++back;
    PixelRect area;
    // Both lists are walked, since a shape that went away or moved must also be painted over where
    // it was. For A, B, C after A, X, C the area joins the boxes of B and X.
    for (const auto* frame : {&calls_, &last_})
        for (std::size_t i = front; i + back < frame->size(); ++i) {
            const Call& c = (*frame)[i];
            if (!c.draws()) return std::nullopt;  // a clear or a cut moved: the calls after it land elsewhere
            area = Unite(area, c.box());
        }
    // Two equal frames give an empty rectangle here, which is not the same answer as nullopt.
    return area;
}

// Call it once for each frame: a second call with no drawing between leaves last_ empty, and the
// comparison is lost.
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
    // Copied, because the caller's rectangle need not live until play().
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
    // Only the address is kept, so the image must live until the frame has been played. Calls in
    // last_ are compared but never drawn.
    c.image = &image;
    c.points.assign(corners.begin(), corners.end());
}

void FrameRecord::play(const PixelRect* area) const {
    std::vector<Quad> quads;
    PixelRect cut = area ? *area : PixelRect{};  // the area and the frame's own cut together
    if (area) target_.setClip(area);
    for (const Call& c : calls_) {
        // When the cut is empty, each drawing call is skipped until a later call sets another cut.
        if (area && c.draws() && Intersect(c.box(), cut).w <= 0) continue;  // wholly outside the area
        switch (c.kind) {
            case Call::Kind::Clear:
                if (!area) {
                    target_.clear(c.color);
                    break;
                }
                // With an area, the clear becomes an opaque rectangle over the area alone, so the
                // pixels around it keep the frame before.
                target_.setClip(area);
                target_.fillPolygon({{double(area->x), double(area->y)},
                                     {double(area->x + area->w), double(area->y)},
                                     {double(area->x + area->w), double(area->y + area->h)},
                                     {double(area->x), double(area->y + area->h)}},
                                    c.color, 1);
                cut = *area;
                break;
            case Call::Kind::Clip:
                if (!area) {
                    target_.setClip(&c.clip);
                    break;
                }
                // The frame's own cut must not reach past the area: a cut of 0..100 in an area of
                // 50..150 leaves 50..100.
                cut = Intersect(c.clip, *area);
                target_.setClip(&cut);
                break;
            case Call::Kind::NoClip:
                cut = area ? *area : PixelRect{};
                target_.setClip(area);
                break;
            case Call::Kind::Polygon: target_.fillPolygon(c.points, c.color, c.alpha); break;
            case Call::Kind::Quads:
                quads.clear();
                // Takes the corners back in fours, in the order fillQuads() laid them out.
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
