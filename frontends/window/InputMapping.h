#pragma once

#include <optional>

#include <SDL.h>

#include "platform/display/Geometry.h"

namespace frontends {

// A pointer position in window coordinates to stage coordinates, through the letterbox of a
// window of that size. Points on the bars map outside 0..800 x 0..500.
platform::Point windowToStage(int windowWidth, int windowHeight, double x, double y);

// A touch position (SDL gives 0..1 across the window) to stage coordinates.
platform::Point touchToStage(int windowWidth, int windowHeight, double normalizedX, double normalizedY);

// The stage key code of an SDL key, or none for keys the stage does not take.
std::optional<int> stageKeyCode(SDL_Keycode key);

// F11, or Enter with Alt held: switch between a window and the full screen.
bool isFullscreenToggle(SDL_Keycode key, Uint16 modifiers);

}  // namespace frontends
