#pragma once

#include <filesystem>
#include <optional>

#include <SDL.h>

#include "frontends/render/Viewport.h"
#include "platform/display/Geometry.h"

namespace frontends {

// Where the window shows the stage and where a pointer lands on it, both from one pair of sizes: the
// window's (the units of pointer positions) and the renderer's output (the pixels drawn). The two
// differ on a high-density screen, and when a full-screen switch leaves SDL's idea of the output
// apart from the window; drawing and pointer mapping through one WindowView keeps them agreeing.
struct WindowView {
    Viewport view;  // the letterboxed stage in output pixels
    int windowWidth = 0;
    int windowHeight = 0;
    int outputWidth = 0;  // the renderer's size as SDL reported it (0 while not known)
    int outputHeight = 0;
    double pixelsPerUnitX = 1;  // output pixels per window unit
    double pixelsPerUnitY = 1;

    static WindowView of(int windowWidth, int windowHeight, int outputWidth, int outputHeight);
    // A pointer position in window units to stage coordinates; points on the bars map outside
    // 0..800 x 0..500.
    platform::Point toStage(double windowX, double windowY) const;
    // A touch position (SDL gives 0..1 across the window) to stage coordinates.
    platform::Point touchToStage(double normalizedX, double normalizedY) const;
};

// The stage key code of an SDL key, or none for keys the stage does not take.
std::optional<int> stageKeyCode(SDL_Keycode key);

// F11, or Enter with Alt held: switch between a window and the full screen.
bool isFullscreenToggle(SDL_Keycode key, Uint16 modifiers);

// The compose table X's input method is to read while the window opens (its XCOMPOSEFILE): the
// game's short one, or none to leave X the player's own (XCOMPOSEFILE set, or ~/.XCompose under
// `home`) or, without the game's, the locale's. The locale's 5,700 sequences take 0.45 MB.
std::optional<std::filesystem::path> gameComposeTable(const char* xComposeFile, const char* home,
                                                      const std::filesystem::path& gameTable);

}  // namespace frontends
