/*
 * Remembers whether the cursor should show, and passes that to SDL only while its video subsystem
 * is up.
 */
#include "frontends/window/SystemCursor.h"

#include <SDL.h>

namespace frontends {

void SystemCursor::show() {
    visible_ = true;
    apply();
}

void SystemCursor::hide() {
    visible_ = false;
    apply();
}

void SystemCursor::apply() const {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible_ ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace frontends
