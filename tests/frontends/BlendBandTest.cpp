// A blended fill over a large box is drawn in bands of rows, so SDL's scratch image stays small. The
// bands must land exactly the pixels one whole fill lands, on the window's pixel format and on an
// image with alpha, with and without the painter's clip.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "frontends/render/SdlSurface.h"

namespace {

using frontends::PixelRect;
using frontends::Quad;
using platform::Point;

struct Canvas {
    explicit Canvas(std::uint32_t format) {
        image = SDL_CreateRGBSurfaceWithFormat(0, 800, 500, 32, format);
        renderer = SDL_CreateSoftwareRenderer(image);
        // A backdrop that varies, so a pixel blended twice or missed shows.
        for (int y = 0; y < image->h; ++y)
            for (int x = 0; x < image->w; ++x)
                static_cast<std::uint32_t*>(image->pixels)[y * image->pitch / 4 + x] =
                    0xFF000000u | static_cast<std::uint32_t>((x * 7 + y * 13) & 0xFFFFFF);
    }
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(image);
    }
    std::vector<std::uint32_t> pixels() {
        SDL_RenderFlush(renderer);
        std::vector<std::uint32_t> out(static_cast<std::size_t>(image->w) * image->h);
        for (int y = 0; y < image->h; ++y)
            std::memcpy(&out[static_cast<std::size_t>(y) * image->w],
                        static_cast<const std::uint8_t*>(image->pixels) + static_cast<std::size_t>(y) * image->pitch,
                        static_cast<std::size_t>(image->w) * 4);
        return out;
    }
    SDL_Surface* image = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// The quad as one call of SDL's own, the way the surface hands it over unbanded.
void WholeFill(SDL_Renderer* renderer, const Quad& q, platform::Rgb color, double alpha,
               const std::optional<PixelRect>& clip) {
    const SDL_Color c{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color),
                      static_cast<Uint8>(std::lround(alpha * 255))};
    SDL_Vertex v[4];
    for (int k = 0; k < 4; ++k)
        v[k] = SDL_Vertex{SDL_FPoint{static_cast<float>(q[k].x), static_cast<float>(q[k].y)}, c, SDL_FPoint{0, 0}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    if (clip) {
        SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
        SDL_RenderSetClipRect(renderer, &r);
    }
    SDL_SetRenderDrawBlendMode(renderer, alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, v, 4, idx, 6);
}

struct Case {
    std::string name;
    Quad quad;
    double alpha;
    std::optional<PixelRect> clip;
};

TEST(BlendBands, BandedFillsLandThePixelsOfOneWholeFill) {
    const std::vector<Case> cases = {
        {"the pause menu's backdrop over the whole frame", Quad{Point{0, 0}, Point{800, 0}, Point{800, 500}, Point{0, 500}}, 0.5, std::nullopt},
        {"a box at fractions of a pixel", Quad{Point{10.3, 7.6}, Point{612.9, 7.6}, Point{612.9, 431.2}, Point{10.3, 431.2}}, 0.3, std::nullopt},
        {"a turned quad whose edges cross the bands", Quad{Point{400, -40}, Point{850, 250}, Point{400, 540}, Point{-50, 250}}, 0.75, std::nullopt},
        {"a backdrop inside the painter's clip", Quad{Point{0, 0}, Point{800, 0}, Point{800, 500}, Point{0, 500}}, 0.6, PixelRect{33, 21, 517, 301}},
        {"a quad reaching past the clip", Quad{Point{-20, 100}, Point{700, 60}, Point{760, 480}, Point{5, 470}}, 0.45, PixelRect{0, 90, 800, 333}},
        {"an opaque backdrop, drawn whole", Quad{Point{0, 0}, Point{800, 0}, Point{800, 500}, Point{0, 500}}, 1.0, std::nullopt},
    };
    for (std::uint32_t format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGBA32}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name + (format == SDL_PIXELFORMAT_RGB888 ? " (window's format)" : " (with alpha)"));
            Canvas banded(format), whole(format);
            {
                frontends::SdlSurface surface(banded.renderer);
                if (c.clip) surface.setClip(&*c.clip);
                surface.fillQuads({c.quad}, 0x3366CC, c.alpha);
                // The clip is the painter's again afterwards: a later fill stays inside it.
                surface.fillQuads({Quad{Point{0, 0}, Point{800, 0}, Point{800, 40}, Point{0, 40}}}, 0xCC3300, 1.0);
            }
            WholeFill(whole.renderer, c.quad, 0x3366CC, c.alpha, c.clip);
            WholeFill(whole.renderer, Quad{Point{0, 0}, Point{800, 0}, Point{800, 40}, Point{0, 40}}, 0xCC3300, 1.0, c.clip);
            EXPECT_TRUE(banded.pixels() == whole.pixels());
        }
    }
}

}  // namespace
