// The browser front-end: the stage on the page's canvas. The page (index.html, pre.js) loads the
// saved files from IndexedDB before main and forwards its input to the functions below.
#include <emscripten.h>

#include <cstdio>
#include <memory>

#include "frontends/web/WebGame.h"
#include "platform/web/WebServices.h"

namespace {

std::unique_ptr<frontends::WebGame> game;

void frame() {
    if (game) game->frame();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void adv_pointer(int kind, double x, double y) {
    if (game) game->pointer(kind, x, y);
}

EMSCRIPTEN_KEEPALIVE void adv_key(int code, int down) {
    if (game) game->key(code, down != 0);
}

EMSCRIPTEN_KEEPALIVE void adv_text(const char* utf8) {
    if (!game) return;
    game->stage().postTextInput(utf8);
    game->stage().dispatchInput();
}

EMSCRIPTEN_KEEPALIVE void adv_active(int active) {
    if (game) game->setActive(active != 0);
}

EMSCRIPTEN_KEEPALIVE double adv_ticks() { return game ? static_cast<double>(game->ticks()) : -1; }

}  // extern "C"

int main() {
    frontends::BootOptions options;
    options.webPage = true;
    options.params = platform::pageQueryArguments();
    auto created = frontends::WebGame::create(options);
    if (!created) {
        std::fprintf(stderr, "adventure: %s\n", created.reason().c_str());
        EM_ASM({ if (Module.onFailure) Module.onFailure(UTF8ToString($0)); }, created.reason().c_str());
        return 2;
    }
    game = std::move(created.value());
    EM_ASM({ if (Module.onStarted) Module.onStarted(); });
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
