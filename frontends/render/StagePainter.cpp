/*
 * Walks the display tree in two passes, first collecting the objects that serve as masks, then
 * drawing each object before its children, with matrix and alpha multiplied down the tree. The
 * root matrix is the viewport's, so shapes and text reach the surface in output pixels. Clips form
 * a stack with the stage's own box at the bottom, and an object's clip is popped before its next
 * sibling is drawn. Text images and curved outlines are kept across frames, stamped with the frame
 * counter. Scratch vectors are shared between calls, so one render must end before another starts.
 */
#include "frontends/render/StagePainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/display/FontMetrics.h"
#include "platform/display/Graphics.h"

namespace frontends {

using platform::DisplayKind;
using platform::DisplayObject;
using platform::Matrix;
using platform::Point;
using platform::Rect;
using platform::Rgb;

namespace {

// Text textures kept before the ones not drawn this frame are dropped.
constexpr std::size_t TextCacheLimit = 512;
constexpr int GlowLayers = 4;
// Curves kept before the ones not painted this frame are dropped.
constexpr std::size_t CurveCacheLimit = 512;

// A cache grown past its limit lets go of what this frame did not use.
template <class Cache>
void DropUnused(Cache& cache, std::size_t limit, std::uint64_t frame) {
    // Entries used this frame stay even above the limit, so a frame that needs more than the limit
    // keeps them all.
    if (cache.size() <= limit) return;
    std::erase_if(cache, [frame](const auto& entry) { return entry.second.lastUsed < frame; });
}

// One scale for both axes: stretching by 2 and 8 gives 4. Rotation and mirroring leave it
// unchanged, and a matrix that flattens everything to a line gives 0.
double scaleOf(const Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

std::vector<Point> mapAll(const Matrix& m, const std::vector<Point>& pts) {
    std::vector<Point> out;
    out.reserve(pts.size());
    for (const Point& p : pts) out.push_back(m.apply(p));
    return out;
}

std::vector<Point> corners(const Rect& r) {
    return {{r.left(), r.top()}, {r.right(), r.top()}, {r.right(), r.bottom()}, {r.left(), r.bottom()}};
}

// Rounds outwards so a partly covered pixel counts: 10.2 to 20.5 becomes x 10, width 11.
PixelRect toPixelRect(const Rect& r) {
    int l = static_cast<int>(std::floor(r.left())), t = static_cast<int>(std::floor(r.top()));
    int rr = static_cast<int>(std::ceil(r.right())), b = static_cast<int>(std::ceil(r.bottom()));
    return PixelRect{l, t, std::max(0, rr - l), std::max(0, b - t)};
}

}  // namespace

void StagePainter::render(const platform::Stage& stage, const Viewport& viewport) {
    ++frame_;
    viewport_ = viewport;
    surface_.setClip(nullptr);
    surface_.clear(bars_);

    Rect stageBox = viewport.stageRect();
    fillRect(stageBox, background_, 1);
    // The stage box keeps objects off the bars and gives pushClip a top entry to cut against.
    clips_.clear();
    clips_.push_back(toPixelRect(stageBox));
    surface_.setClip(&clips_.back());

    masks_.clear();
    collectMasks(stage);
    drawObject(stage, viewport.matrix(), 1);

    surface_.setClip(nullptr);
    clips_.clear();
    // Trimmed only now that no drawing call still holds a pointer or reference into the caches.
    DropUnused(textCache_, TextCacheLimit, frame_);
    DropUnused(curves_, CurveCacheLimit, frame_);
}

// Runs before any drawing because a mask may come earlier in the tree than the object it cuts.
// Hidden objects are walked too, so their masks stay undrawn as well.
void StagePainter::collectMasks(const DisplayObject& obj) {
    if (obj.mask()) masks_.insert(obj.mask().get());
    if (const auto* c = obj.asContainer())
        for (const auto& child : c->children()) collectMasks(*child);
}

void StagePainter::drawObject(const DisplayObject& obj, const Matrix& parent, double parentAlpha) {
    // Objects serving as masks only cut; they are not drawn themselves.
    if (!obj.visible() || masks_.count(&obj)) return;
    double alpha = parentAlpha * obj.alpha();
    if (alpha <= 0) return;
    Matrix m = parent * obj.transform();

    bool clipped = false;
    if (const auto& mask = obj.mask()) {
        // The mask cuts by its bounding box, not its outline. The bounds pass through the viewport
        // matrix alone, not this object's.
        Rect maskBox = viewport_.matrix().mapRect(mask->getBounds(nullptr));
        if (maskBox.isEmpty() || !pushClip(maskBox)) {
            // pushClip adds an entry even when it returns false, so that one is popped; an empty
            // mask box was never pushed, and popping would remove the caller's clip.
            if (!maskBox.isEmpty()) popClip();
            return;
        }
        clipped = true;
    }

    // A text's glow follows its letters (drawText); any other object's glows around its box.
    const bool text = obj.kind() == DisplayKind::Text;
    Rect outputBounds;
    if (!obj.filters().empty() && !text) outputBounds = m.mapRect(obj.localBounds());
    if (!text)
        for (const auto& glow : obj.filters())
            if (!glow.inner) drawGlow(glow, outputBounds, alpha);

    if (text) {
        drawText(*obj.asText(), m, alpha);
    } else if (const auto* c = obj.asContainer()) {
        drawGraphics(c->graphics(), m, alpha);
        for (const auto& child : c->children()) drawObject(*child, m, alpha);
    } else if (const auto* s = dynamic_cast<const platform::Shape*>(&obj)) {
        drawGraphics(s->graphics(), m, alpha);
    }

    // Inner glows wait until the children are drawn so they lie on top, while outer ones went
    // beneath. Both stay inside the mask's clip, so the pop comes after.
    if (!text)
        for (const auto& glow : obj.filters())
            if (glow.inner) drawGlow(glow, outputBounds, alpha);
    if (clipped) popClip();
}

void StagePainter::drawGraphics(const platform::Graphics& graphics, const Matrix& m, double alpha) {
    double s = scaleOf(m);
    for (const platform::DrawnShape& shape : graphics.shapes()) {
        if (!shape.fill.enabled && !shape.line.enabled) continue;  // draws nothing
        const std::vector<Point>& outline = outlineOf(shape);
        if (outline.size() < 2) continue;
        mapped_.clear();
        for (const Point& p : outline) mapped_.push_back(m.apply(p));
        if (shape.fill.enabled) fillPolygon(mapped_, shape.fill.color, shape.fill.alpha * alpha);
        // A hairline (thickness 0) still shows one pixel wide.
        if (shape.line.enabled)
            strokePolygon(mapped_, std::max(1.0, shape.line.thickness * s), shape.line.color,
                          shape.line.alpha * alpha);
    }
}

std::size_t StagePainter::CurveKeyHash::operator()(const CurveKey& key) const {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint64_t w : key) h = (h ^ w) * 1099511628211ull;
    // Round numbers stored as doubles have zeros in their low bits, and multiplying carries
    // differences only upwards, so the high half is folded down into the low one.
    return static_cast<std::size_t>(h ^ h >> 32);
}

// Kinds other than ellipse and round rectangle are rebuilt into outline_, so a returned reference
// is good only until the next call. Cached curves are in local units, so one entry serves whatever
// matrix the shape is drawn with.
const std::vector<Point>& StagePainter::outlineOf(const platform::DrawnShape& shape) {
    using Kind = platform::DrawnShape::Kind;
    if (shape.kind != Kind::Ellipse && shape.kind != Kind::RoundRect) {
        shape.outline(outline_);
        return outline_;
    }
    CurveKey key{static_cast<std::uint64_t>(shape.kind)};
    const double numbers[] = {shape.box.x, shape.box.y, shape.box.width, shape.box.height, shape.cornerX,
                              shape.cornerY};
    // The doubles are copied bit for bit, so only exactly equal numbers share an entry. Anything
    // else that comes to affect these outlines must join the key, or an old curve would be
    // returned.
    std::memcpy(key.data() + 1, numbers, sizeof numbers);
    auto [it, made] = curves_.try_emplace(key);
    if (made) shape.outline(it->second.points);
    it->second.lastUsed = frame_;
    return it->second.points;
}

void StagePainter::drawText(const platform::TextField& field, const Matrix& m, double alpha) {
    Rect box = field.localBounds();
    double s = scaleOf(m);
    if (field.background) fillPolygon(mapAll(m, corners(box)), field.backgroundColor, alpha);
    if (field.border) strokePolygon(mapAll(m, corners(box)), std::max(1.0, s), field.borderColor, alpha);
    // drawLines relies on this check: it reads lines[0] and divides by the scale.
    if (field.lines().empty() || s <= 0) return;
    // A field of a fixed box shows its text inside the box only (its glow may spill round it), as a
    // long log scrolls inside its box rather than running down over the room.
    const bool boxed = field.autoSize() == platform::AutoSize::None;
    // Half the widest blur is the farthest a glow copy is shifted, so blur 6 widens the clip by 3
    // units on each side.
    double spill = 0;
    for (const auto& glow : field.filters())
        if (!glow.inner) spill = std::max(spill, std::max(glow.blurX, glow.blurY) / 2);
    const bool clipped = boxed && pushClip(m.mapRect(Rect::fromEdges(box.left() - spill, box.top() - spill,
                                                                      box.right() + spill, box.bottom() + spill)));
    if (boxed && !clipped) {
        popClip();
        return;
    }

    // An outer glow is the letters drawn again in its colour, shifted all around them out to half
    // its blur; the rings fade outwards, and a strong glow stays solid to its edge. An inner glow
    // of a text is not drawn.
    constexpr double Pi = 3.14159265358979;
    for (const auto& glow : field.filters()) {
        if (glow.inner) continue;
        // With blur 6, strength 2, and scale and alphas 1, there are 3 rings, drawn at radius 3,
        // 2, 1 with alpha 1/3, 2/3, 1.
        int rings = std::max(1, static_cast<int>(std::ceil(std::max(glow.blurX, glow.blurY) / 2 * s)));
        for (int ring = rings; ring >= 1; --ring) {
            double rx = glow.blurX / 2 * ring / rings, ry = glow.blurY / 2 * ring / rings;
            double fade = 1 - static_cast<double>(ring - 1) / rings;
            double ringAlpha = std::clamp(glow.alpha * glow.strength * fade / 2, 0.0, 1.0) * alpha;
            // About one copy per pixel of the circumference, at least 8: radius 3 at scale 1 takes
            // 19, radius 1 rounds to 6 and is raised to 8.
            int steps = std::max(8, static_cast<int>(std::lround(2 * Pi * std::max(rx, ry) * s)));
            for (int k = 0; k < steps; ++k) {
                double angle = 2 * Pi * k / steps;
                drawLines(field, m, ringAlpha, glow.color, rx * std::cos(angle), ry * std::sin(angle));
            }
        }
    }
    drawLines(field, m, alpha, field.format().color, 0, 0);
    if (clipped) popClip();
}

void StagePainter::drawLines(const platform::TextField& field, const Matrix& m, double alpha, Rgb color, double dx,
                              double dy) {
    Rect box = field.localBounds();
    double s = scaleOf(m);
    const auto& lines = field.lines();
    const platform::TextFormat& format = field.format();
    std::string file = platform::fontMetrics().fontFile(format.font);
    int pixelSize = std::max(1, static_cast<int>(std::lround(format.font.size * s)));

    // Lines scrolled off the top are skipped and the rest move up.
    std::size_t first = static_cast<std::size_t>(std::clamp(field.scrollV(), 1, static_cast<int>(lines.size())) - 1);
    double shift = lines[first].y - lines[0].y;
    for (std::size_t i = first; i < lines.size(); ++i) {
        const platform::TextLine& line = lines[i];
        double top = line.y - shift;
        // Tested before dy is added, so each glow copy holds the same lines as the letters.
        if (top >= box.bottom() && field.autoSize() == platform::AutoSize::None) break;
        if (line.text.empty()) continue;
        TextImage* image = textImage(line.text, file, pixelSize, color);
        if (!image) continue;
        double left = line.x + dx;
        top += dy;
        // The image was made at the scaled font size, so dividing returns it to local units before
        // m scales it again: 90 pixels at scale 1.5 are 60 units.
        double w = image->width / s, h = image->height / s;
        Quad quad{m.apply({left, top}), m.apply({left + w, top}), m.apply({left + w, top + h}), m.apply({left, top + h})};
        // An upright line lands on whole pixels, so its letters are copied rather than smeared over two.
        if (m.b == 0 && m.c == 0) {
            // Every corner moves by the first one's offset, which keeps the size: x 10.3 shifts
            // the quad by -0.3.
            const double snapX = std::round(quad[0].x) - quad[0].x, snapY = std::round(quad[0].y) - quad[0].y;
            for (platform::Point& corner : quad) {
                corner.x += snapX;
                corner.y += snapY;
            }
        }
        surface_.drawText(*image, quad, alpha);
    }
}

void StagePainter::drawGlow(const platform::GlowFilter& glow, const Rect& bounds, double alpha) {
    if (bounds.isEmpty()) return;
    // At strength 2 and alphas 1 each layer gets 0.375. Outer layers are nested boxes, so the rim
    // shows one layer while all four overlap beside the bounds, blending to about 0.85.
    double layerAlpha = glow.alpha * alpha * std::clamp(glow.strength, 0.0, 2.0) / 2 / GlowLayers * 1.5;
    for (int i = GlowLayers; i >= 1; --i) {
        double ex = glow.blurX * viewport_.scale * i / GlowLayers / 2;
        double ey = glow.blurY * viewport_.scale * i / GlowLayers / 2;
        if (glow.inner) {
            // Inner glow: bands along the inside of the edge, widest first.
            Rect band = Rect::fromEdges(bounds.left() + ex / 2, bounds.top() + ey / 2, bounds.right() - ex / 2,
                                        bounds.bottom() - ey / 2);
            // A stroke is centred on its path, so with equal blurs the half inset makes the band
            // reach from the edge inwards by ex.
            strokePolygon(corners(band), std::max(1.0, std::max(ex, ey)), glow.color, layerAlpha);
        } else {
            fillRect(Rect::fromEdges(bounds.left() - ex, bounds.top() - ey, bounds.right() + ex, bounds.bottom() + ey),
                     glow.color, layerAlpha);
        }
    }
}

void StagePainter::fillPolygon(const std::vector<Point>& pts, Rgb color, double alpha) {
    if (alpha <= 0 || pts.size() < 3) return;
    surface_.fillPolygon(pts, color, alpha);
}

// The points form a closed loop, the last joined to the first. An edge from 0,0 to 10,0 at width 4
// becomes a quad spanning x -2 to 12 and y -2 to 2.
void StagePainter::strokePolygon(const std::vector<Point>& pts, double width, Rgb color, double alpha) {
    if (alpha <= 0 || pts.size() < 2) return;
    double h = width / 2;
    std::vector<Quad>& quads = quads_;
    quads.clear();
    for (std::size_t i = 0; i < pts.size(); ++i) {
        Point a = pts[i], b = pts[(i + 1) % pts.size()];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // A repeated point has no direction, and the division below would be by zero.
        if (len == 0) continue;
        dx /= len, dy /= len;
        // Square ends so neighbouring edges meet without a notch at the corner.
        Point a2{a.x - dx * h, a.y - dy * h}, b2{b.x + dx * h, b.y + dy * h};
        double nx = -dy * h, ny = dx * h;
        quads.push_back(Quad{Point{a2.x + nx, a2.y + ny}, Point{b2.x + nx, b2.y + ny}, Point{b2.x - nx, b2.y - ny},
                             Point{a2.x - nx, a2.y - ny}});
    }
    if (!quads.empty()) surface_.fillQuads(quads, color, alpha);
}

void StagePainter::fillRect(const Rect& r, Rgb color, double alpha) { fillPolygon(corners(r), color, alpha); }

// Colour is in the key because makeText takes it, while alpha is applied on drawing, so all copies
// in one glow share an image per line. The cache keeps the image alive at least until the frame's
// end.
TextImage* StagePainter::textImage(const std::string& text, const std::string& fontFile, int pixelSize, Rgb color) {
    TextKey key{text, fontFile, pixelSize, color};
    auto it = textCache_.find(key);
    if (it != textCache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.image.get();
    }
    auto image = surface_.makeText(text, fontFile, pixelSize, color);
    // Failures are not cached, so the next draw of this text asks again.
    if (!image) return nullptr;
    return textCache_.emplace(key, CachedText{std::move(image), frame_}).first->second.image.get();
}


// Nested clips only shrink: 100 by 100 at 0,0 cut with 50 by 50 at 80,80 leaves 20 by 20. When
// nothing is left the surface keeps its former clip, so the caller must pop without drawing.
bool StagePainter::pushClip(const Rect& outputRect) {
    PixelRect want = toPixelRect(outputRect), top = clips_.back();
    int l = std::max(top.x, want.x), t = std::max(top.y, want.y);
    int r = std::min(top.x + top.w, want.x + want.w), b = std::min(top.y + top.h, want.y + want.h);
    bool any = r > l && b > t;
    clips_.push_back(any ? PixelRect{l, t, r - l, b - t} : PixelRect{});
    if (any) surface_.setClip(&clips_.back());
    return any;
}

// The entry beneath is already cut by those below it, so it can be set as it is.
void StagePainter::popClip() {
    clips_.pop_back();
    surface_.setClip(clips_.empty() ? nullptr : &clips_.back());
}

}  // namespace frontends
