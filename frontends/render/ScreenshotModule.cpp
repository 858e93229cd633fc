// The screenshot module: SDL's software renderer behind OffscreenTarget, in a shared object of its
// own that the headless program opens on its first screenshot. Only the entry point is seen from
// outside; everything else stays hidden, so neither side's symbols stand in for the other's.
#include "frontends/render/SdlSurface.h"

extern "C" __attribute__((visibility("default"))) frontends::OffscreenTarget* adv_make_offscreen_target_v1(
    int width, int height, std::string* error) {
    auto target = frontends::makeSoftwareTarget(width, height);
    if (!target) {
        if (error) *error = target.reason();
        return nullptr;
    }
    return std::move(target).value().release();
}

// The entry point's type is the one the program calls it by.
static_assert(std::is_same_v<decltype(&adv_make_offscreen_target_v1), frontends::MakeOffscreenTarget>);
