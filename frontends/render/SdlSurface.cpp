#include "frontends/render/SdlSurface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "frontends/render/Triangulate.h"

namespace frontends {

using platform::Point;
using platform::Rgb;

namespace {

SDL_Color sdlColor(Rgb color, double alpha) {
    auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    return SDL_Color{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color), a};
}

// SDL's software renderer blends a triangle through a scratch image of the triangle's box (the
// whole frame for a backdrop); an opaque fill lands the same without blending, and without it.
void SetFillBlend(SDL_Renderer* renderer, double alpha) {
    SDL_SetRenderDrawBlendMode(renderer, alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

SDL_Vertex vertex(Point p, SDL_Color c, float u = 0, float v = 0) {
    return SDL_Vertex{SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)}, c, SDL_FPoint{u, v}};
}

// A blended fill's scratch image stays under the size the heap takes from the system apart.
constexpr int BlendBandPixels = 16 * 1024;

// The pixel box the vertices cover, cut to the clip (or the output); false when nothing is left.
bool BlendBox(const std::vector<SDL_Vertex>& verts, const SDL_Rect* clip, SDL_Renderer* renderer, SDL_Rect& box) {
    float left = verts.front().position.x, right = left;
    float top = verts.front().position.y, bottom = top;
    for (const SDL_Vertex& v : verts) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    if (!(left <= right) || !(top <= bottom)) return false;
    SDL_Rect area{};
    if (clip) {
        area = *clip;
    } else if (SDL_GetRendererOutputSize(renderer, &area.w, &area.h) != 0) {
        return false;
    }
    // Widened by a pixel each way: the renderer's own box rounds the vertices its way.
    const auto edge = [](float v, float limit) { return static_cast<int>(std::clamp(v, -limit, limit)); };
    const float limit = 1 << 24;
    SDL_Rect covered{edge(std::floor(left), limit) - 1, edge(std::floor(top), limit) - 1, 0, 0};
    covered.w = edge(std::ceil(right), limit) + 2 - covered.x;
    covered.h = edge(std::ceil(bottom), limit) + 2 - covered.y;
    return SDL_IntersectRect(&covered, &area, &box) == SDL_TRUE;
}

class SdlTextImage : public TextImage {
public:
    explicit SdlTextImage(SDL_Texture* t) : texture(t) {}
    ~SdlTextImage() override { SDL_DestroyTexture(texture); }
    SDL_Texture* texture;
};

}  // namespace

SdlSurface::SdlSurface(SDL_Renderer* renderer) : renderer_(renderer) {
    // TTF_Init counts its callers, so the renderer and the font metrics can each hold it.
    ownsTtf_ = TTF_Init() == 0;
    if (!ownsTtf_) textError_ = std::string("cannot start SDL_ttf: ") + TTF_GetError();
}

SdlSurface::~SdlSurface() {
    for (auto& [_, f] : fonts_)
        if (f.font) TTF_CloseFont(f.font);
    if (ownsTtf_) TTF_Quit();
}

void SdlSurface::clear(Rgb color) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_Color bar = sdlColor(color, 1);
    SDL_SetRenderDrawColor(renderer_, bar.r, bar.g, bar.b, 255);
    SDL_RenderClear(renderer_);
}

void SdlSurface::setClip(const PixelRect* rect) {
    clip_.reset();
    if (rect) clip_ = SDL_Rect{rect->x, rect->y, rect->w, rect->h};
    SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
}

void SdlSurface::fill(const std::vector<SDL_Vertex>& verts, const std::vector<int>& idx, double alpha) {
    SetFillBlend(renderer_, alpha);
    const int vertCount = static_cast<int>(verts.size()), idxCount = static_cast<int>(idx.size());
    SDL_Rect box{};
    if (alpha < 1 && BlendBox(verts, clip_ ? &*clip_ : nullptr, renderer_, box) &&
        static_cast<long>(box.w) * box.h > BlendBandPixels) {
        // SDL's software renderer blends a triangle through a scratch image of its box cut to the
        // clip; drawn in bands of rows the image stays small (a backdrop's whole frame is 1.6 MB, and
        // the heap keeps what it once held). Every pixel is tested against the same edges wherever
        // the box begins, so the bands land the pixels the whole fill would.
        const int rows = std::max(1, BlendBandPixels / box.w);
        for (int y = box.y; y < box.y + box.h; y += rows) {
            SDL_Rect band{box.x, y, box.w, std::min(rows, box.y + box.h - y)};
            SDL_RenderSetClipRect(renderer_, &band);
            SDL_RenderGeometry(renderer_, nullptr, verts.data(), vertCount, idx.data(), idxCount);
        }
        SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
        return;
    }
    SDL_RenderGeometry(renderer_, nullptr, verts.data(), vertCount, idx.data(), idxCount);
}

void SdlSurface::fillPolygon(const std::vector<Point>& pts, Rgb color, double alpha) {
    auto triangles = triangulate(pts);
    if (triangles.empty()) return;
    SDL_Color c = sdlColor(color, alpha);
    std::vector<SDL_Vertex> verts;
    verts.reserve(pts.size());
    for (const Point& p : pts) verts.push_back(vertex(p, c));
    std::vector<int> idx;
    idx.reserve(triangles.size() * 3);
    for (const auto& t : triangles) idx.insert(idx.end(), t.begin(), t.end());
    fill(verts, idx, alpha);
}

void SdlSurface::fillQuads(const std::vector<Quad>& quads, Rgb color, double alpha) {
    SDL_Color c = sdlColor(color, alpha);
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    for (const Quad& q : quads) {
        int base = static_cast<int>(verts.size());
        for (const Point& p : q) verts.push_back(vertex(p, c));
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    }
    if (verts.empty()) return;
    fill(verts, idx, alpha);
}

TTF_Font* SdlSurface::font(const std::string& file, int pixelSize) {
    auto it = fonts_.find(file);
    if (it == fonts_.end()) {
        TTF_Font* f = ownsTtf_ ? TTF_OpenFont(file.c_str(), pixelSize) : nullptr;
        if (!f && textError_.empty()) textError_ = "cannot open font " + file + ": " + TTF_GetError();
        // A failure is kept too, so it is not retried every frame.
        it = fonts_.emplace(file, SizedFont{f, pixelSize}).first;
    }
    SizedFont& font = it->second;
    if (font.font && font.pixelSize != pixelSize) {
        // The same steps as opening at that size, so the glyphs come out the same.
        if (TTF_SetFontSize(font.font, pixelSize) != 0) {
            if (textError_.empty()) textError_ = "cannot size font " + file + ": " + TTF_GetError();
            return nullptr;
        }
        font.pixelSize = pixelSize;
    }
    return font.font;
}

std::shared_ptr<TextImage> SdlSurface::makeText(const std::string& text, const std::string& fontFile, int pixelSize,
                                                Rgb color) {
    TTF_Font* f = font(fontFile, pixelSize);
    if (!f) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), sdlColor(color, 1));
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    auto image = std::make_shared<SdlTextImage>(texture);
    image->width = w;
    image->height = h;
    return image;
}

void SdlSurface::drawText(const TextImage& image, const Quad& q, double alpha) {
    SDL_Color tint = sdlColor(0xFFFFFF, alpha);
    SDL_Vertex v[4] = {vertex(q[0], tint, 0, 0), vertex(q[1], tint, 1, 0), vertex(q[2], tint, 1, 1),
                       vertex(q[3], tint, 0, 1)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, static_cast<const SdlTextImage&>(image).texture, v, 4, idx, 6);
}

namespace {

// The surface and its software renderer, freed in the reverse order of their making.
class SoftwareTarget : public OffscreenTarget {
public:
    SoftwareTarget(SDL_Surface* image, SDL_Renderer* renderer)
        : image_(image), renderer_(renderer), surface_(std::make_unique<SdlSurface>(renderer)) {}
    ~SoftwareTarget() override {
        surface_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(image_);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    DrawSurface& surface() override { return *surface_; }

    platform::Result<Image> pixels() override {
        SDL_RenderFlush(renderer_);
        Image image(image_->w, image_->h);
        const std::size_t rowBytes = static_cast<std::size_t>(image_->w) * 4;
        for (int y = 0; y < image_->h; ++y)
            std::memcpy(&image.rgba[static_cast<std::size_t>(y) * rowBytes],
                        static_cast<const Uint8*>(image_->pixels) + static_cast<std::size_t>(y) * image_->pitch,
                        rowBytes);
        return image;
    }

private:
    SDL_Surface* image_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlSurface> surface_;
};

}  // namespace

platform::Result<std::unique_ptr<OffscreenTarget>> makeSoftwareTarget(int width, int height) {
    using R = platform::Result<std::unique_ptr<OffscreenTarget>>;
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!image) return R::Fail(std::string("cannot make an image surface: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(image);
    if (!renderer) {
        SDL_FreeSurface(image);
        return R::Fail(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    return std::unique_ptr<OffscreenTarget>(std::make_unique<SoftwareTarget>(image, renderer));
}

platform::Result<Image> readRendererPixels(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return platform::Result<Image>::Fail(std::string("cannot get the renderer's size: ") + SDL_GetError());
    Image image(w, h);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) != 0)
        return platform::Result<Image>::Fail(std::string("cannot read the rendered pixels: ") + SDL_GetError());
    return image;
}

}  // namespace frontends
