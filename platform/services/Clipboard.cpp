/*
 * Uses the SDL clipboard while SDL video is up and a string in memory otherwise.
 */
#include "platform/services/Clipboard.h"

#include <SDL.h>

namespace platform {

namespace {
bool videoUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

std::string SdlClipboard::text() {
    if (!videoUp()) return fallback_.text();
    char* raw = SDL_GetClipboardText();
    std::string out = raw ? raw : "";
    SDL_free(raw);
    return out;
}

void SdlClipboard::setText(const std::string& text) {
    // Kept in memory too, so this text can still be read once video is down.
    fallback_.setText(text);
    if (videoUp()) SDL_SetClipboardText(text.c_str());
}

}  // namespace platform
