/*
 * Translates SDL input into the stage's terms: pointer and touch positions become stage
 * coordinates, and key symbols become stage key codes. A WindowView is built from one pair of
 * sizes, and its mappings then only read the stored scales and letterbox. The free functions keep
 * no state between calls.
 */
#include "frontends/window/InputMapping.h"

#include "platform/display/Events.h"

namespace frontends {

WindowView WindowView::of(int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
    WindowView v;
    // Stored before the fallback below replaces the arguments, so a size not known yet stays
    // recorded as reported.
    v.outputWidth = outputWidth;
    v.outputHeight = outputHeight;
    // A size not known yet (0) counts as the other one, so nothing divides by zero.
    if (outputWidth <= 0 || outputHeight <= 0) {
        outputWidth = windowWidth;
        outputHeight = windowHeight;
    }
    if (windowWidth <= 0 || windowHeight <= 0) {
        windowWidth = outputWidth;
        windowHeight = outputHeight;
    }
    v.view = Viewport::letterbox(outputWidth, outputHeight);
    v.windowWidth = windowWidth;
    v.windowHeight = windowHeight;
    // With neither size known both are still 0 here, and the scales keep their default of 1.
    if (windowWidth > 0 && windowHeight > 0) {
        // A window 800 units wide over 1600 output pixels gives 2, so a pointer at 100 maps
        // through output pixel 200.
        v.pixelsPerUnitX = static_cast<double>(outputWidth) / windowWidth;
        v.pixelsPerUnitY = static_cast<double>(outputHeight) / windowHeight;
    }
    return v;
}

platform::Point WindowView::toStage(double windowX, double windowY) const {
    return view.toStage(windowX * pixelsPerUnitX, windowY * pixelsPerUnitY);
}

platform::Point WindowView::touchToStage(double normalizedX, double normalizedY) const {
    // In a window 800 units wide, a touch at 0.5 becomes 400 units and then takes the same path as
    // a mouse position.
    return toStage(normalizedX * windowWidth, normalizedY * windowHeight);
}

std::optional<int> stageKeyCode(SDL_Keycode key) {
    namespace K = platform::Keys;
    // SDL's letter key codes are the lower-case ASCII values, so SDLK_c is 2 past SDLK_a and gives
    // 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    switch (key) {
        case SDLK_ESCAPE: return K::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return K::Enter;
        case SDLK_SPACE: return K::Space;
        case SDLK_TAB: return K::Tab;
        case SDLK_BACKSPACE: return K::Backspace;
        case SDLK_DELETE: return K::Delete;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return K::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return K::Control;
        case SDLK_LEFT: return K::Left;
        case SDLK_UP: return K::Up;
        case SDLK_RIGHT: return K::Right;
        case SDLK_DOWN: return K::Down;
        default: return std::nullopt;
    }
}

bool isFullscreenToggle(SDL_Keycode key, Uint16 modifiers) {
    // KMOD_ALT covers both Alt keys. stageKeyCode still gives Enter for the same press, since it
    // sees no modifiers.
    return key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT));
}

std::optional<std::filesystem::path> gameComposeTable(const char* xComposeFile, const char* home,
                                                      const std::filesystem::path& gameTable) {
    // With an error code passed in, a failed file lookup counts as no file instead of throwing.
    std::error_code ec;
    if (xComposeFile && *xComposeFile) return std::nullopt;
    if (home && *home && std::filesystem::exists(std::filesystem::path(home) / ".XCompose", ec)) return std::nullopt;
    if (!std::filesystem::is_regular_file(gameTable, ec)) return std::nullopt;
    return gameTable;
}

}  // namespace frontends
