#include "frontends/render/Screenshot.h"

#include <cstring>

#include "frontends/render/Png.h"
#include "frontends/render/StageRenderer.h"

namespace frontends {

platform::Result<Image> renderStageImage(const platform::Stage& stage, int width, int height) {
    if (width <= 0 || height <= 0)
        return platform::Result<Image>::Fail("cannot render the stage into " + std::to_string(width) + " x " +
                                             std::to_string(height) + " pixels");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return platform::Result<Image>::Fail(std::string("cannot make an image surface: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return platform::Result<Image>::Fail(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    {
        StageRenderer drawer(renderer);
        drawer.render(stage, Viewport::letterbox(width, height));
        SDL_RenderFlush(renderer);
    }
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * width * 4],
                    static_cast<const Uint8*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
                    static_cast<std::size_t>(width) * 4);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return image;
}

platform::Status writeStageScreenshot(const platform::Stage& stage, const std::string& path, int width, int height) {
    auto image = renderStageImage(stage, width, height);
    if (!image) return platform::Status::Fail("screenshot " + path + ": " + image.reason());
    return writePng(path, image.value());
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
