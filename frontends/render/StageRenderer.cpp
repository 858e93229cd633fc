/*
 * Draws a stage through an SDL renderer, walking the object tree once a frame. render clears the
 * output, notes which objects serve as masks, then drawObject recurses with the transform and
 * alpha gathered so far and hands shapes and text to the drawing helpers. Coordinates are already
 * output pixels when they reach fillPolygon, strokePolygon and fillRect. Clipping is a stack whose
 * top is SDL's clip rectangle, so pushes and pops must pair up. Fonts and text textures are kept
 * between frames, and the textures are trimmed once a frame's drawing is over.
 */
#include "frontends/render/StageRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "frontends/render/Triangulate.h"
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

// The square root of the area scale, one number for a matrix that may stretch unevenly: scales of
// 2 and 8 give 4. Rotation and mirroring do not change it, and a matrix that flattens to a line
// gives 0, which callers must not divide by.
double scaleOf(const Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

// Each cast keeps the low byte, so 0x123456 gives red 0x12, then 0x34 from 0x1234, then 0x56.
// Alpha is clamped before it is scaled, as a value above 1 would wrap around in eight bits.
SDL_Color sdlColor(Rgb color, double alpha) {
    auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    return SDL_Color{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color), a};
}

SDL_Vertex vertex(Point p, SDL_Color c, float u = 0, float v = 0) {
    return SDL_Vertex{SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)}, c, SDL_FPoint{u, v}};
}

std::vector<Point> mapAll(const Matrix& m, const std::vector<Point>& pts) {
    std::vector<Point> out;
    out.reserve(pts.size());
    for (const Point& p : pts) out.push_back(m.apply(p));
    return out;
}

std::vector<Point> corners(const Rect& r) {
    return {{r.left(), r.top()}, {r.right(), r.top()}, {r.right(), r.bottom()}, {r.left(), r.bottom()}};
}

// Rounds outwards so that partly covered pixels stay inside: edges 10.4 and 20.2 become 10 and 21,
// a width of 11. An inverted box gets size 0 rather than a negative one.
SDL_Rect toSdlRect(const Rect& r) {
    int l = static_cast<int>(std::floor(r.left())), t = static_cast<int>(std::floor(r.top()));
    int rr = static_cast<int>(std::ceil(r.right())), b = static_cast<int>(std::ceil(r.bottom()));
    return SDL_Rect{l, t, std::max(0, rr - l), std::max(0, b - t)};
}

}  // namespace

StageRenderer::StageRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    // TTF_Init counts its callers, so the renderer and the font metrics can each hold it.
    ownsTtf_ = TTF_Init() == 0;
    // A failure here is not fatal: font then opens nothing, text is left out and the rest of the
    // stage still draws.
    if (!ownsTtf_) textError_ = std::string("cannot start SDL_ttf: ") + TTF_GetError();
}

StageRenderer::~StageRenderer() {
    // The textures belong to the renderer, so it must still exist here. Fonts have to be closed
    // before TTF_Quit shuts the library down, and failed fonts are stored as null, hence the check
    // below.
    for (auto& [_, t] : textCache_) SDL_DestroyTexture(t.texture);
    for (auto& [_, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ownsTtf_) TTF_Quit();
}

void StageRenderer::render(const platform::Stage& stage, const Viewport& viewport) {
    ++frame_;
    viewport_ = viewport;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // A clip left on the renderer would cut the background fill below.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color bar = sdlColor(bars_, 1);
    SDL_SetRenderDrawColor(renderer_, bar.r, bar.g, bar.b, 255);
    SDL_RenderClear(renderer_);

    Rect stageBox = viewport.stageRect();
    fillRect(stageBox, background_, 1);
    clips_.clear();
    // The stage box is the bottom of the clip stack. pushClip intersects with the top entry, so
    // the stack must hold one before the walk starts, and nothing drawn by the walk spills onto
    // the bars.
    clips_.push_back(toSdlRect(stageBox));
    SDL_RenderSetClipRect(renderer_, &clips_.back());

    masks_.clear();
    // Done for the whole tree before drawing, because a mask may come earlier in the tree than the
    // object it cuts and would otherwise be painted before it was known to be a mask.
    collectMasks(stage);
    drawObject(stage, viewport.matrix(), 1);

    SDL_RenderSetClipRect(renderer_, nullptr);
    clips_.clear();
    trimTextCache();
}

void StageRenderer::collectMasks(const DisplayObject& obj) {
    if (obj.mask()) masks_.insert(obj.mask().get());
    if (const auto* c = obj.asContainer())
        for (const auto& child : c->children()) collectMasks(*child);
}

void StageRenderer::drawObject(const DisplayObject& obj, const Matrix& parent, double parentAlpha) {
    // Objects serving as masks only cut; they are not drawn themselves.
    if (!obj.visible() || masks_.count(&obj)) return;
    // Alpha multiplies down the tree, so a parent at 0.5 shows a child of 0.5 at 0.25. An object
    // at 0 ends the walk for its whole subtree.
    double alpha = parentAlpha * obj.alpha();
    if (alpha <= 0) return;
    Matrix m = parent * obj.transform();

    bool clipped = false;
    if (const auto& mask = obj.mask()) {
        // Only the viewport matrix is applied, not m: the mask's bounds are taken in stage
        // coordinates, whatever the masked object's own transform.
        Rect maskBox = viewport_.matrix().mapRect(mask->getBounds(nullptr));
        // pushClip adds an entry even when nothing is left to show, so that case must pop before
        // returning. An empty mask box short-circuits the test and has pushed nothing.
        if (maskBox.isEmpty() || !pushClip(maskBox)) {
            if (!maskBox.isEmpty()) popClip();
            return;
        }
        clipped = true;
    }

    // A text's glow follows its letters (drawText); any other object's glows around its box.
    const bool text = obj.kind() == DisplayKind::Text;
    Rect outputBounds;
    if (!obj.filters().empty() && !text) outputBounds = m.mapRect(obj.localBounds());
    // Outer glows go under the object and inner ones, further down, over it and its children.
    // Reversing the order would hide the inner glow and cover the object with the outer one.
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

    if (!text)
        for (const auto& glow : obj.filters())
            if (glow.inner) drawGlow(glow, outputBounds, alpha);
    // Popped only after children and inner glows, so the mask cuts them as well.
    if (clipped) popClip();
}

void StageRenderer::drawGraphics(const platform::Graphics& graphics, const Matrix& m, double alpha) {
    double s = scaleOf(m);
    for (const auto& shape : graphics.shapes()) {
        if (shape.outline.size() < 2) continue;
        // Points are mapped to output pixels first, so the line thickness has to be scaled by hand
        // with s. The fill goes before the stroke to leave the full line width visible.
        std::vector<Point> pts = mapAll(m, shape.outline);
        if (shape.fill.enabled) fillPolygon(pts, shape.fill.color, shape.fill.alpha * alpha);
        // A hairline (thickness 0) still shows one pixel wide.
        if (shape.line.enabled)
            strokePolygon(pts, std::max(1.0, shape.line.thickness * s), shape.line.color, shape.line.alpha * alpha);
    }
}

void StageRenderer::drawText(const platform::TextField& field, const Matrix& m, double alpha) {
    Rect box = field.localBounds();
    double s = scaleOf(m);
    if (field.background) fillPolygon(mapAll(m, corners(box)), field.backgroundColor, alpha);
    if (field.border) strokePolygon(mapAll(m, corners(box)), std::max(1.0, s), field.borderColor, alpha);
    if (field.lines().empty() || s <= 0) return;

    // An outer glow is the letters drawn again in its colour, shifted all around them out to half
    // its blur; the rings fade outwards, and a strong glow stays solid to its edge. An inner glow
    // of a text is not drawn.
    constexpr double Pi = 3.14159265358979;
    for (const auto& glow : field.filters()) {
        if (glow.inner) continue;
        // About one ring per output pixel: a blur of 8 at scale 1 gives 4 rings, while scale 2
        // gives 8, so that no gaps open between them.
        int rings = std::max(1, static_cast<int>(std::ceil(std::max(glow.blurX, glow.blurY) / 2 * s)));
        for (int ring = rings; ring >= 1; --ring) {
            double rx = glow.blurX / 2 * ring / rings, ry = glow.blurY / 2 * ring / rings;
            // With 4 rings the outermost has fade 0.25 and the innermost 1. At glow alpha 1, a
            // strength of 2 makes the outermost 0.25 opaque, and a strength of 8 makes it reach 1.
            double fade = 1 - static_cast<double>(ring - 1) / rings;
            double ringAlpha = std::clamp(glow.alpha * glow.strength * fade / 2, 0.0, 1.0) * alpha;
            // Roughly one copy per pixel of the ring's circumference: a radius of 4 pixels takes
            // 25 copies, and a radius of 1 is raised from 6 to 8. Every copy redraws all the
            // lines, so the cost grows quickly with blur and scale.
            int steps = std::max(8, static_cast<int>(std::lround(2 * Pi * std::max(rx, ry) * s)));
            for (int k = 0; k < steps; ++k) {
                double angle = 2 * Pi * k / steps;
                drawLines(field, m, ringAlpha, glow.color, rx * std::cos(angle), ry * std::sin(angle));
            }
        }
    }
    // The letters themselves come last, on top of their glow.
    drawLines(field, m, alpha, field.format().color, 0, 0);
}

void StageRenderer::drawLines(const platform::TextField& field, const Matrix& m, double alpha, Rgb color, double dx,
                              double dy) {
    Rect box = field.localBounds();
    double s = scaleOf(m);
    const auto& lines = field.lines();
    const platform::TextFormat& format = field.format();
    std::string file = platform::fontMetrics().fontFile(format.font);
    // Glyphs are rasterised at their output size rather than stretched afterwards: size 12 at
    // scale 1.5 is opened at 18 pixels.
    int pixelSize = std::max(1, static_cast<int>(std::lround(format.font.size * s)));

    // Lines scrolled off the top are skipped and the rest move up.
    std::size_t first = static_cast<std::size_t>(std::clamp(field.scrollV(), 1, static_cast<int>(lines.size())) - 1);
    double shift = lines[first].y - lines[0].y;
    // The texture already holds the text colour, so the tint is white and carries only alpha.
    // Fading a text therefore reuses the same cached texture.
    SDL_Color tint = sdlColor(0xFFFFFF, alpha);
    for (std::size_t i = first; i < lines.size(); ++i) {
        const platform::TextLine& line = lines[i];
        double top = line.y - shift;
        // Tested before dy is added, so the shifted glow copies stop at the same line as the
        // letters.
        if (top >= box.bottom() && field.autoSize() == platform::AutoSize::None && !field.wordWrap()) break;
        if (line.text.empty()) continue;
        TextTexture* tex = textTexture(line.text, file, pixelSize, color);
        if (!tex) continue;
        double left = line.x + dx;
        top += dy;
        // Texture pixels are turned back into field units, because m scales them again: 90 pixels
        // at scale 1.5 are 60 units wide.
        double w = tex->width / s, h = tex->height / s;
        SDL_Vertex v[4] = {vertex(m.apply({left, top}), tint, 0, 0), vertex(m.apply({left + w, top}), tint, 1, 0),
                           vertex(m.apply({left + w, top + h}), tint, 1, 1),
                           vertex(m.apply({left, top + h}), tint, 0, 1)};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, tex->texture, v, 4, idx, 6);
    }
}

void StageRenderer::drawGlow(const platform::GlowFilter& glow, const Rect& bounds, double alpha) {
    if (bounds.isEmpty()) return;
    // At alpha 1 and strength 2 a layer has alpha 0.375. Layers overlap, so opacity builds up
    // towards the box, where all four together reach about 0.85.
    double layerAlpha = glow.alpha * alpha * std::clamp(glow.strength, 0.0, 2.0) / 2 / GlowLayers * 1.5;
    for (int i = GlowLayers; i >= 1; --i) {
        // The reach follows the viewport's scale and not the object's own. A blur of 16 at scale 1
        // gives 8, 6, 4 and 2 pixels.
        double ex = glow.blurX * viewport_.scale * i / GlowLayers / 2;
        double ey = glow.blurY * viewport_.scale * i / GlowLayers / 2;
        if (glow.inner) {
            // Inner glow: bands along the inside of the edge, widest first.
            Rect band = Rect::fromEdges(bounds.left() + ex / 2, bounds.top() + ey / 2, bounds.right() - ex / 2,
                                        bounds.bottom() - ey / 2);
            strokePolygon(corners(band), std::max(1.0, std::max(ex, ey)), glow.color, layerAlpha);
        } else {
            fillRect(Rect::fromEdges(bounds.left() - ex, bounds.top() - ey, bounds.right() + ex, bounds.bottom() + ey),
                     glow.color, layerAlpha);
        }
    }
}

void StageRenderer::fillPolygon(const std::vector<Point>& pts, Rgb color, double alpha) {
    if (alpha <= 0 || pts.size() < 3) return;
    auto triangles = triangulate(pts);
    if (triangles.empty()) return;
    SDL_Color c = sdlColor(color, alpha);
    std::vector<SDL_Vertex> verts;
    verts.reserve(pts.size());
    // One vertex per point in the same order, since the triangles hold indices into pts.
    for (const Point& p : pts) verts.push_back(vertex(p, c));
    std::vector<int> idx;
    idx.reserve(triangles.size() * 3);
    for (const auto& t : triangles) idx.insert(idx.end(), t.begin(), t.end());
    SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

void StageRenderer::strokePolygon(const std::vector<Point>& pts, double width, Rgb color, double alpha) {
    if (alpha <= 0 || pts.size() < 2) return;
    SDL_Color c = sdlColor(color, alpha);
    double h = width / 2;
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // The modulo closes the outline by joining the last point to the first.
        Point a = pts[i], b = pts[(i + 1) % pts.size()];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Repeated points have no direction, and dividing by their length would give NaN
        // coordinates.
        if (len == 0) continue;
        dx /= len, dy /= len;
        // Square ends so neighbouring edges meet without a notch at the corner.
        Point a2{a.x - dx * h, a.y - dy * h}, b2{b.x + dx * h, b.y + dy * h};
        // The edge's normal, half a width long. An edge from (0,0) to (10,0) with width 2 becomes
        // a quad from x -1 to 11 and y -1 to 1.
        double nx = -dy * h, ny = dx * h;
        int base = static_cast<int>(verts.size());
        verts.push_back(vertex({a2.x + nx, a2.y + ny}, c));
        verts.push_back(vertex({b2.x + nx, b2.y + ny}, c));
        verts.push_back(vertex({b2.x - nx, b2.y - ny}, c));
        verts.push_back(vertex({a2.x - nx, a2.y - ny}, c));
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    }
    if (!verts.empty())
        SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(),
                           static_cast<int>(idx.size()));
}

void StageRenderer::fillRect(const Rect& r, Rgb color, double alpha) { fillPolygon(corners(r), color, alpha); }

TTF_Font* StageRenderer::font(const std::string& file, int pixelSize) {
    auto key = std::make_pair(file, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = ownsTtf_ ? TTF_OpenFont(file.c_str(), pixelSize) : nullptr;
    // Only the first error is kept, so a failed start of SDL_ttf is not overwritten by the font
    // failures that follow from it.
    if (!f && textError_.empty()) textError_ = "cannot open font " + file + ": " + TTF_GetError();
    fonts_[key] = f;  // a failure is kept too, so it is not retried every frame
    return f;
}

StageRenderer::TextTexture* StageRenderer::textTexture(const std::string& text, const std::string& fontFile,
                                                       int pixelSize, Rgb color) {
    TextKey key{text, fontFile, pixelSize, color};
    auto it = textCache_.find(key);
    if (it != textCache_.end()) {
        // The stamp is what saves an entry from trimTextCache at the end of this frame.
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* f = font(fontFile, pixelSize);
    if (!f) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), sdlColor(color, 1));
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // The size is copied out before the surface is freed, as drawLines needs it for the quad.
    TextTexture entry{texture, surface->w, surface->h, frame_};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &textCache_.emplace(key, entry).first->second;
}

void StageRenderer::trimTextCache() {
    if (textCache_.size() <= TextCacheLimit) return;
    for (auto it = textCache_.begin(); it != textCache_.end();) {
        // Entries drawn this frame stay even beyond the limit: a frame with 600 different texts
        // keeps all 600.
        if (it->second.lastUsed < frame_) {
            SDL_DestroyTexture(it->second.texture);
            it = textCache_.erase(it);
        } else {
            ++it;
        }
    }
}

bool StageRenderer::pushClip(const Rect& outputRect) {
    SDL_Rect want = toSdlRect(outputRect), cut{0, 0, 0, 0};
    // Intersecting with the current top means a nested mask can only narrow the area, never widen
    // it.
    bool any = SDL_IntersectRect(&clips_.back(), &want, &cut) == SDL_TRUE;
    clips_.push_back(cut);
    if (any) SDL_RenderSetClipRect(renderer_, &clips_.back());
    return any;
}

void StageRenderer::popClip() {
    clips_.pop_back();
    SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clips_.back());
}

}  // namespace frontends
