// The browser front-end: the stage on the page's canvas. The page (index.html, pre.js) loads the
// saved files from IndexedDB before main and forwards its input to the functions below.
#include <emscripten.h>
#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <memory>
#include <sstream>

#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"
#include "frontends/headless/StageQuery.h"
#include "frontends/web/WebGame.h"
#include "platform/display/TextField.h"
#include "platform/text/Md5.h"
#include "platform/web/WebServices.h"
#include "engine/core/MainClass.h"
#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "engine/scene/WalkTables.h"
#include "platform/services/Http.h"
#include "shell/ShellService.h"

namespace {

std::unique_ptr<frontends::WebGame> game;
// The last script's game when it was kept, so that the page can show where it ended.
std::unique_ptr<frontends::HeadlessDriver> scripted;

// Starts the page's game; false (the page told why) when it cannot.
bool startGame() {
    frontends::BootOptions options;
    options.webPage = true;
    options.params = platform::pageQueryArguments();
    auto created = frontends::WebGame::create(options);
    if (!created) {
        std::fprintf(stderr, "adventure: %s\n", created.reason().c_str());
        EM_ASM({ if (Module.onFailure) Module.onFailure(UTF8ToString($0)); }, created.reason().c_str());
        return false;
    }
    game = std::move(created.value());
    return true;
}

const platform::TextField* firstText(const platform::DisplayObject& obj) {
    if (const auto* text = obj.asText()) return text;
    if (const auto* c = obj.asContainer())
        for (const auto& child : c->children())
            if (const auto* found = firstText(*child)) return found;
    return nullptr;
}

// A copy of the text the page takes over (and frees).
char* handOver(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// What the page shows beside the game: its language, whether the title's menus are up, whether the
// failed-save notice is. Told to the page when it changes.
struct PageState {
    std::string language;
    bool onTitle = false;
    bool saveFailed = false;
    bool operator==(const PageState&) const = default;
};
PageState toldState;

bool shown(const char* path) {
    auto obj = frontends::findByPath(game->stage(), path);
    return obj && obj.value()->visible();
}

void tellPage() {
    PageState now;
    if (frontends::GameSession* session = game->session())
        if (auto* shell = dynamic_cast<shell::ShellService*>(&session->engine().AppShell()))
            now.language = shell->Config().Language;
    now.onTitle = shown("mcPresentation");
    now.saveFailed = shown("mcExit") && shown("mcExit.mcSaveFailed");
    if (now == toldState) return;
    toldState = now;
    EM_ASM({ if (Module.onGameState) Module.onGameState(UTF8ToString($0), !!$1, !!$2); }, now.language.c_str(),
           now.onTitle, now.saveFailed);
}

// A picture that has stood still for a second is looked at once per tick, on a timer, instead of at
// each of the browser's animation frames (which alone cost an idle page more than a tick); a
// painting, input, a resize or a hidden page (whose animation frames stop) go back to them.
constexpr std::uint64_t IdleAfterTicks = 25;
bool idling = false;

void pace() {
    const bool idle = game && game->quietTicks() > IdleAfterTicks &&
                      EM_ASM_INT({ return document.visibilityState === "visible" ? 1 : 0; });
    if (idle == idling) return;
    idling = idle;
    if (idle)
        emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, static_cast<int>(game->framePeriodMs()));
    else
        emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
}

// Input or a change of the page: back to the browser's animation frames at once.
void wake() {
    if (!idling) return;
    idling = false;
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
}

void frame() {
    if (!game) return;
    // Nothing to tell between two ticks: the page's idle frames stay cheap.
    if (game->frame()) tellPage();
    pace();
    // A page cannot close itself: quitting starts the game again at its title, on the files the
    // browser kept (a game quit without saving after a failed save leaves none of it behind).
    if (game->exitRequested()) {
        game.reset();
        EM_ASM({ Module.advStorage.restore(function() { _adv_restart(); }); });
    }
}

}  // namespace

extern "C" {

// The storage is back as the browser keeps it after a quit: the game starts again.
EMSCRIPTEN_KEEPALIVE void adv_restart() {
    if (!game && !startGame()) emscripten_cancel_main_loop();
}

// The page was resized or shown again.
EMSCRIPTEN_KEEPALIVE void adv_wake() { wake(); }

EMSCRIPTEN_KEEPALIVE void adv_pointer(int kind, double x, double y) {
    wake();
    if (game) game->pointer(kind, x, y);
}

EMSCRIPTEN_KEEPALIVE void adv_key(int code, int down) {
    wake();
    if (game) game->key(code, down != 0);
}

EMSCRIPTEN_KEEPALIVE void adv_text(const char* utf8) {
    wake();
    if (!game) return;
    game->stage().postTextInput(utf8);
    game->stage().dispatchInput();
}

EMSCRIPTEN_KEEPALIVE void adv_active(int active) {
    wake();
    if (game) game->setActive(active != 0);
}

EMSCRIPTEN_KEEPALIVE void adv_leaving() {
    if (game) game->leave();
}

// The page's window on the stage for scripts and tests: a property of the object at a dotted path
// ("mcCuartoLaguna.mcZarodod", "x"), or "!" and the reason. The caller frees the text.
EMSCRIPTEN_KEEPALIVE char* adv_query(const char* path, const char* property) {
    std::string out;
    if (!game) {
        out = "!the game is not running";
    } else if (auto obj = frontends::findByPath(game->stage(), path); !obj) {
        out = "!" + obj.reason();
    } else if (std::string(property) == "text" && !obj.value()->asText()) {
        // A caption clip's text sits in an unnamed field inside it.
        out = "!no text field";
        if (const platform::TextField* field = firstText(*obj.value())) out = field->text();
    } else if (auto value = frontends::readProperty(*obj.value(), property); !value) {
        out = "!" + value.reason();
    } else {
        out = value.value();
    }
    return handOver(out);
}

// What the page's game made of its start: the build and language switches, as JSON. The caller
// frees the text.
EMSCRIPTEN_KEEPALIVE char* adv_config() {
    nlohmann::ordered_json out;
    if (frontends::GameSession* session = game ? game->session() : nullptr) {
        if (auto* shell = dynamic_cast<shell::ShellService*>(&session->engine().AppShell())) {
            const engine::MainConfig& c = shell->Config();
            out["IsWebBuild"] = c.IsWebBuild;
            out["IsMobileApp"] = c.IsMobileApp;
            out["HostedMode"] = c.HostedMode;
            out["HasBrowserLanguage"] = c.HasBrowserLanguage;
            out["Language"] = c.Language;
            out["ShellMarkerFlag"] = shell->ShellMarkerFlag;
        }
    }
    return handOver(out.dump());
}

// Opens a link through the page's link service, as the game's link buttons do: "" when it opened,
// else the reason.
EMSCRIPTEN_KEEPALIVE char* adv_open_link(const char* url) {
    if (!game) return handOver("the game is not running");
    platform::Status opened = game->services().links->open(url);
    return handOver(opened ? "" : opened.reason());
}

// The page's display tree as the script verb dump writes it.
EMSCRIPTEN_KEEPALIVE char* adv_dump() { return handOver(game ? frontends::jsonText(frontends::dumpTree(game->stage())) : "{}"); }

// Totals for the frame-time benchmark: milliseconds in ticks, in painting, and the paintings.
EMSCRIPTEN_KEEPALIVE double adv_tick_ms() { return game ? game->tickMs() : 0; }
EMSCRIPTEN_KEEPALIVE double adv_paint_ms() { return game ? game->paintMs() : 0; }
EMSCRIPTEN_KEEPALIVE double adv_paints() { return game ? static_cast<double>(game->paints()) : 0; }

// The script bridge: runs a headless script (the walkthroughs' verbs) on a game of its own, on the
// virtual clock, started in `scene` with `character` in `language` (each may be ""). Gives JSON: "ok", "reason"
// (the failing line), "output" and "state" (GameStateSummary). The caller frees the text. The game is
// freed when the run ends, unless `keep` asks for it to be kept for adv_show_script (until the next run).
EMSCRIPTEN_KEEPALIVE char* adv_run_script(const char* scene, const char* character, const char* language,
                                           const char* script, int keep) {
    nlohmann::ordered_json result;
    frontends::BootOptions options;
    options.startScene = scene;
    options.character = character;
    options.language = language;
    if (game) game->showInstead(nullptr);
    scripted.reset();
    auto driver = frontends::HeadlessDriver::create(options);
    if (!driver) {
        result["ok"] = false;
        result["reason"] = driver.reason();
    } else {
        std::ostringstream out;
        frontends::ScriptRunner runner(*driver.value(), out);
        platform::Status ran = runner.runText(script, "script");
        result["ok"] = static_cast<bool>(ran);
        result["reason"] = ran ? "" : ran.reason();
        result["output"] = out.str();
        if (frontends::GameSession* game = driver.value()->game())
            result["state"] = frontends::GameStateSummary(game->engine());
        if (keep) scripted = std::move(driver.value());
    }
    return handOver(result.dump());
}

// The developers' start-up in a game of its own: the grids measured and sent through the page's
// fetch to `host`, each request given `timeoutMs`. adv_upload_frames then runs its frames.
EMSCRIPTEN_KEEPALIVE char* adv_start_upload(const char* host, int timeoutMs) {
    if (game) game->showInstead(nullptr);
    scripted.reset();
    frontends::BootOptions options;
    options.startScene = "CUARTO_HALL_HOTEL";
    options.testBuild = options.showTaskLog = options.measureWalkGrids = true;
    auto driver = frontends::HeadlessDriver::create(options);
    if (!driver) return handOver(driver.reason());
    scripted = std::move(driver.value());
    scripted->game()->main().Config.DevServerHost = host;
    scripted->services().http = platform::makeNetworkHttpClient(timeoutMs);
    return handOver("");
}

// Runs `frames` frames of that game and tells, as JSON, how far the two phases are (2: ended), its
// log, and once both ended every room's two statements as the tables would take them back.
EMSCRIPTEN_KEEPALIVE char* adv_upload_frames(int frames) {
    nlohmann::ordered_json out;
    frontends::GameSession* session = scripted ? scripted->game() : nullptr;
    if (!session) return handOver("{}");
    scripted->runFrames(frames);
    const engine::Engine& e = session->engine();
    out["terrain"] = e.TerrainUploadMode;
    out["bases"] = e.BaseUploadMode;
    out["log"] = scripted->traceLines();
    if (e.TerrainUploadMode == 2 && e.BaseUploadMode == 2) {
        nlohmann::ordered_json rooms = nlohmann::ordered_json::array();
        for (int s = 1; s <= e.nScenes; ++s)
            rooms.push_back({{"name", e.Scenes[s]->Name},
                             {"terrain", engine::TerrainMapStatement(*e.Scenes[s])},
                             {"bases", engine::ItemBaseCacheStatements(*e.Scenes[s])}});
        out["rooms"] = rooms;
    }
    return handOver(out.dump());
}

// Shows the last script's game on the canvas in place of the page's own (0 goes back to it).
EMSCRIPTEN_KEEPALIVE void adv_show_script(int shown) {
    wake();
    if (game) game->showInstead(shown && scripted ? &scripted->stage() : nullptr);
}

// The page's MD5 digest of a text, for the page tests' known digests. The caller frees the text.
EMSCRIPTEN_KEEPALIVE char* adv_md5(const char* text) { return handOver(platform::md5Hex(text)); }

// Bytes of the module's memory, which grows and never shrinks: the most it ever held.
EMSCRIPTEN_KEEPALIVE double adv_memory_bytes() { return static_cast<double>(__builtin_wasm_memory_size(0)) * 65536; }

// Bytes of the heap now allocated, for the page tests' memory check.
EMSCRIPTEN_KEEPALIVE double adv_heap_in_use() { return static_cast<double>(mallinfo().uordblks); }

EMSCRIPTEN_KEEPALIVE double adv_ticks() { return game ? static_cast<double>(game->ticks()) : -1; }

}  // extern "C"

int main() {
    if (!startGame()) return 2;
    EM_ASM({ if (Module.onStarted) Module.onStarted(); });
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
