#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontends/render/DrawSurface.h"
#include "frontends/render/Image.h"
#include "frontends/render/Screenshot.h"
#include "platform/services/Result.h"

typedef struct _TTF_Font TTF_Font;

namespace frontends {

// The painter's surface in an SDL renderer: polygons triangulated, text lines through SDL2_ttf into
// textures.
class SdlSurface : public DrawSurface {
public:
    // The renderer must outlive this object.
    explicit SdlSurface(SDL_Renderer* renderer);
    ~SdlSurface() override;
    SdlSurface(const SdlSurface&) = delete;
    SdlSurface& operator=(const SdlSurface&) = delete;

    void clear(platform::Rgb color) override;
    void setClip(const PixelRect* rect) override;
    void fillPolygon(const std::vector<platform::Point>& points, platform::Rgb color, double alpha) override;
    void fillQuads(const std::vector<Quad>& quads, platform::Rgb color, double alpha) override;
    std::shared_ptr<TextImage> makeText(const std::string& utf8, const std::string& fontFile, int pixelSize,
                                        platform::Rgb color) override;
    void drawText(const TextImage& image, const Quad& corners, double alpha) override;
    const std::string& textError() const override { return textError_; }

private:
    TTF_Font* font(const std::string& file, int pixelSize);
    // Triangles of one colour; a blended fill over a large box in bands of rows.
    void fill(const std::vector<SDL_Vertex>& verts, const std::vector<int>& idx, double alpha);

    // One face per font file, set to the size asked for when it changes: each face holds its own
    // copy of the file's tables and of their shaping tables, about 80 KB.
    struct SizedFont {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
    };

    SDL_Renderer* renderer_;
    std::optional<SDL_Rect> clip_;  // the painter's clip, which a banded fill puts back
    std::map<std::string, SizedFont> fonts_;
    std::string textError_;
    bool ownsTtf_ = false;
};

// An SDL software renderer drawing into an RGBA image of its own.
platform::Result<std::unique_ptr<OffscreenTarget>> makeSoftwareTarget(int width, int height);

// The pixels a renderer has drawn so far (before it is presented), as RGBA.
platform::Result<Image> readRendererPixels(SDL_Renderer* renderer);

}  // namespace frontends
