#pragma once

#include <SDL.h>

#include "frontends/render/SdlSurface.h"
#include "frontends/render/StageDrawer.h"

namespace frontends {

namespace detail {
// Made before the drawer that paints on it, and dropped after it.
struct SdlSurfaceMember {
    explicit SdlSurfaceMember(SDL_Renderer* renderer) : sdlSurface(renderer) {}
    SdlSurface sdlSurface;
};
}  // namespace detail

// Draws a stage into an SDL renderer through the stage painter. Does not present.
class StageRenderer : private detail::SdlSurfaceMember, public StageDrawer {
public:
    // The renderer must outlive this object.
    explicit StageRenderer(SDL_Renderer* renderer) : SdlSurfaceMember(renderer), StageDrawer(sdlSurface) {}
};

}  // namespace frontends
