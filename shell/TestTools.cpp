/*
 * Switches the test controls on the stage, draws a scene's walk grid as an overlay and sends
 * per-room data to a developer host. Controls are found by clip name under the root, and the
 * visible border doubles as the record of the chosen frame rate, which RestoreTestFrameRate reads
 * back. Uploads run as a chain: one room's text goes to SendUpload, and a SUCCESS reply starts the
 * next room until EndUploadPhase closes the phase. Closing the walk-grid phase sets the mode
 * fields for the footprints; closing the footprint phase enters play.
 */
#include <algorithm>

#include "engine/core/TraceLog.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "engine/scene/WalkTables.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/Services.h"
#include "shell/Presentation.h"
#include "shell/ShellService.h"

namespace shell {

namespace {

// These numbers are parts of clip names, so a new one needs a matching border and button on the
// stage. RestoreTestFrameRate keeps its own list of the same values in another order and must be
// extended too.
const int BorderRates[] = {1, 5, 10, 25, 50, 150};

std::string BorderName(int rate) { return "mcFastTestingBorder" + std::to_string(rate); }
std::string RateButtonName(int rate) { return "btn" + std::to_string(rate) + "FPS"; }

// The tool buttons of the game frame, which answer in builds with TestVersion only; each pair shows
// the one button that changes the current state.
const char* const GameTools[] = {"btnShowMap",  "btnShowActions", "btnShowVars", "btnShowMouse", "btnShowAux",
                                 "btnShowPanel", "btnShowInv",    "btnShowVis",  "btnAbortFlow"};
// The first of a pair shows while its state is false, the second while it is true. The row order
// must match the state array in SetUpTestControls.
const char* const GameToolPairs[][2] = {{"btnPauseGame", "btnContinueGame"},
                                        {"btnFastTesting", "btnNormalTesting"},
                                        {"btnNormalPanel", "btnFastPanel"}};

}  // namespace

// The reference writes the result back into the configuration, so Config and Menus hold the same
// version after this call.
void ShellService::InitVersion() {
    std::string& version = Config().ReleaseVersion;
    version = engine::ReleaseVersionNumber(version);
    Menus.ReleaseVersion = version;
}

void ShellService::HideFastTestingBorders() {
    for (int rate : BorderRates) engine::SetShown(engine::ChildNamed(engine_->Root, BorderName(rate)), false);
}

void ShellService::SetUpTestControls() {
    engine::Engine& e = *engine_;
    engine::SetShown(engine::ChildNamed(e.Root, "mcExit"), false);
    engine::SetShown(engine::ChildNamed(e.Root, "btnShowLog"), e.ShowTaskLog);
    engine::SetShown(engine::ChildNamed(e.Root, "btnRestartGame"), false);
    HideFastTestingBorders();
    // All borders were just hidden, so 25, the mark of the published rate, is the only one a test
    // build starts with.
    if (e.IsTestBuild()) engine::SetShown(engine::ChildNamed(e.Root, BorderName(25)), true);
    // The screens draw every test control hidden: a test build shows its own.
    for (int rate : BorderRates) engine::SetShown(engine::ChildNamed(e.Root, RateButtonName(rate)), e.IsTestBuild());
    // The game frame's tools answer there only: a test build shows them on entering it.
    const bool shown = e.TestVersion;
    // Only a test version stops here before frame 7. With shown false the method goes on at any
    // frame, so the tools are hidden early.
    if (shown && !(e.Root && e.Root->currentFrame() >= 7)) return;
    for (const char* name : GameTools) engine::SetShown(engine::ChildNamed(e.Root, name), shown);
    // For example, a paused game makes state[0] true, which hides btnPauseGame and shows
    // btnContinueGame.
    const bool state[] = {e.GameState == engine::GameStatePaused, e.FastTesting, e.FastPanelOn};
    for (int n = 0; n < 3; ++n) {
        engine::SetShown(engine::ChildNamed(e.Root, GameToolPairs[n][0]), shown && !state[n]);
        engine::SetShown(engine::ChildNamed(e.Root, GameToolPairs[n][1]), shown && state[n]);
    }
}

// Hides the controls whatever the build, unlike SetUpTestControls, which decides by IsTestBuild
// and TestVersion.
void ShellService::HideTestControls() {
    engine::Engine& e = *engine_;
    HideFastTestingBorders();
    for (int rate : BorderRates) engine::SetShown(engine::ChildNamed(e.Root, RateButtonName(rate)), false);
    for (const char* name : {"btnShowLog", "mcScrollUpLog", "mcScrollDownLog", "txtLog", "mcBugWindow"})
        engine::SetShown(engine::ChildNamed(e.Root, name), false);
    for (const char* name : GameTools) engine::SetShown(engine::ChildNamed(e.Root, name), false);
    for (const auto& pair : GameToolPairs)
        for (const char* name : pair) engine::SetShown(engine::ChildNamed(e.Root, name), false);
}

void ShellService::SelectTestFrameRate(double rate) {
    engine::Engine& e = *engine_;
    // With a published rate of 30, a rate of 30 marks border 25 and a rate of 50 marks border 50.
    // RestoreTestFrameRate does the reverse mapping, so the two must agree.
    const int border = rate == e.PublishedFrameRate ? 25 : static_cast<int>(rate);
    HideFastTestingBorders();
    engine::SetShown(engine::ChildNamed(e.Root, BorderName(border)), true);
    // Stored before the call below, so SetFrameRate runs with the new choice already in place.
    e.TestFrameRate = rate;
    SetFrameRate(rate);
}

// The 25 button stands for the rate the build was published with.
void ShellService::SetTestFrameRate(int buttonRate) {
    SelectTestFrameRate(buttonRate == 25 ? engine_->PublishedFrameRate : buttonRate);
}

void ShellService::RestoreTestFrameRate() {
    engine::Engine& e = *engine_;
    // SelectTestFrameRate leaves one border visible, and that one decides the rate. With none
    // visible the rate is left alone; with several, the last in this list wins.
    for (int rate : {1, 5, 150, 10, 25, 50}) {
        engine::DisplayPtr border = engine::ChildNamed(e.Root, BorderName(rate));
        if (border && border->visible()) SetFrameRate(rate == 25 ? e.PublishedFrameRate : rate);
    }
    engine::DisplayPtr pause = engine::ChildNamed(e.Root, "btnPauseGame");
    engine::DisplayPtr resume = engine::ChildNamed(e.Root, "btnContinueGame");
    const bool paused = e.GameState == engine::GameStatePaused;
    // The pair is swapped only when the wrong button is visible, so a pair that is hidden
    // altogether stays hidden.
    if (paused && pause && pause->visible()) {
        pause->setVisible(false);
        engine::SetShown(resume, true);
    } else if (!paused && resume && resume->visible()) {
        engine::SetShown(pause, true);
        resume->setVisible(false);
    }
}

void ShellService::ScrollLog(int pages) {
    auto field = std::dynamic_pointer_cast<platform::TextField>(engine::ChildNamed(engine_->Root, "txtLog"));
    if (!field) return;
    // The lines shown at once, found by probing the field down its left edge.
    int first = field->getLineIndexAtPoint(5, 5);
    int last = first;
    for (int y = 5; y <= 800; y += 5) {
        int line = field->getLineIndexAtPoint(5, y);
        // A negative index means the probe has passed the last line. In a field with no line at
        // the first point, last stays equal to first and the page is 0.
        if (line < 0) break;
        last = line;
    }
    // A page is one line less than what is shown, so one line carries over: first 10 and last 19
    // show ten lines and scroll by 9. Only the sign of pages is used, and the result is clamped
    // between 1 and maxScrollV.
    const int page = std::max(0, last - first + 1 - 1);
    if (pages < 0)
        field->setScrollV(std::max(1, field->scrollV() - page));
    else
        field->setScrollV(std::min(field->maxScrollV(), field->scrollV() + page));
}

void ShellService::ToggleLogWindow() {
    // The engine's trace may be of another type than Log; the call then does nothing.
    if (auto* log = dynamic_cast<engine::Log*>(&engine_->Trace())) log->ToggleLogWindow();
}

void ShellService::ShowGuideClips(bool show) {
    engine::Scene* scene = engine_->curScene;
    if (!scene || !scene->Clip) return;
    for (int n = 0; n < scene->Clip->numChildren(); ++n) {
        auto child = std::dynamic_pointer_cast<platform::Clip>(scene->Clip->getChildAt(n));
        if (!child) continue;
        // A match at position 0 is a prefix test. Guides are looked for among the scene clip's
        // direct children, and mcTarget one level deeper, inside children that are not guides
        // themselves.
        if (child->name().rfind("mcGuia", 0) == 0) {
            child->setVisible(show);
        } else if (child->numChildren() > 0) {
            for (int k = 0; k < child->numChildren(); ++k)
                if (auto target = std::dynamic_pointer_cast<platform::Clip>(child->getChildAt(k));
                    target && target->name() == "mcTarget")
                    target->setVisible(show);
        }
    }
}

void ShellService::UpdateTerrainMap(bool force) {
    engine::Engine& e = *engine_;
    engine::Scene* scene = e.curScene;
    if (!scene || !scene->Clip) return;
    engine::DisplayPtr range = engine::ChildNamed(scene->Clip, "mcWalkRange");
    if (!range) return;
    engine::ClipPtr overlay = engine::ChildClip(scene->Clip, "mcTerrainMap_Aux");
    if (!overlay) {
        overlay = std::make_shared<platform::Clip>();
        overlay->setName("mcTerrainMap_Aux");
        // The overlay lies above the scene, so it must not take pointer input meant for the clips
        // beneath.
        engine::SetPointerInput(*overlay, false);
        scene->Clip->addChild(overlay);
    }
    // Raised on each update, since clips added after the overlay would otherwise cover it.
    scene->Clip->setChildIndex(overlay.get(), scene->Clip->numChildren() - 1);
    // Cleared before the mode test below, so an unforced call with TestMode off erases the earlier
    // drawing.
    overlay->graphics().clear();
    range->setAlpha(0.7);
    if (!e.DebugView.TestMode && !force) return;
    const engine::CellGrid& grid = scene->WalkGrid;
    // The grid's origin comes from the scene's own WalkRange when there is one, else from the
    // clip's position.
    const double left = scene->WalkRange ? scene->WalkRange->x : range->x();
    const double top = scene->WalkRange ? scene->WalkRange->y : range->y();
    const std::size_t cols = grid.empty() ? 0 : grid[0].size();
    platform::Graphics& g = overlay->graphics();
    for (std::size_t r = 0; r < grid.size(); ++r)
        for (std::size_t c = 0; c < cols && c < grid[r].size(); ++c) {
            g.lineStyle(0.2, 0x000000, 1);
            // Cells that are set are green, the others red. With left at 100 and a CellWidth of
            // 10, column 3 starts at x 130.
            g.beginFill(grid[r][c] ? 0x99FF99 : 0xCC0000, 0.3);
            g.drawRect(left + c * scene->CellWidth, top + r * scene->CellHeight, scene->CellWidth, scene->CellHeight);
            g.endFill();
        }
    ShowGuideClips(true);
}

// Sends one room's text. Each early exit ends the whole phase, not just this room, so loading is
// not left waiting.
void ShellService::SendUpload(const engine::Scene& scene, const std::string& data, bool terrain) {
    engine::Engine& e = *engine_;
    const engine::MainConfig& config = Config();
    const std::string file = scene.Name + (terrain ? "_terrain.txt" : "_item_base.txt");
    // Every line that ends a phase early names the room and what was not sent.
    const std::string what = "UPLOAD: " + scene.Name + (terrain ? " (walk grids)" : " (footprints)") + ": ";
    if (config.DevServerHost.empty() || config.DevGameId.empty()) {
        EndUploadPhase(terrain, what + "no developer host or game id is set");
        return;
    }
    // The wall clock, so that no run repeats an address a cache could answer.
    const std::string url = "http://" + config.DevServerHost + "/save_terrain_data.php?game=" +
                            EncodePathPart(config.DevGameId) + "&file=" + EncodePathPart(file) +
                            "&data=" + EncodePathPart(data) +
                            "&time=" + std::to_string(static_cast<long long>(e.WallMs()));
    // The host comes from the settings: a line end in it would forge a second request.
    if (platform::Status clean = platform::checkUrlCharacters(url, "upload refused"); !clean) {
        EndUploadPhase(terrain, what + clean.reason());
        return;
    }
    if (!e.Platform || !e.Platform->http) {
        EndUploadPhase(terrain, what + "no HTTP client");
        return;
    }
    // The reply can arrive after this method has returned, so the handlers hold copies of terrain
    // and what and do not capture the scene reference.
    auto answered = [this, terrain, what](const std::string& reply) {
        engine::Engine& en = *engine_;
        if (reply != "SUCCESS") {
            // Anything else would leave loading waiting for a reply that never comes.
            EndUploadPhase(terrain, what + "the endpoint answered \"" + reply.substr(0, 80) + "\" instead of SUCCESS");
            return;
        }
        // The walk-grid counter was already advanced by UploadTerrainMap, while the footprint
        // counter still names the room just answered. With three rooms, sending room 3 leaves the
        // terrain counter at 4, so its reply ends the phase; the footprint counter goes from 3 to
        // 4 here.
        int& next = terrain ? en.TerrainUploadScene : en.BaseUploadScene;
        if (!terrain) ++next;
        if (next <= en.nScenes) {
            if (terrain)
                UploadTerrainMap(en.Scenes[next]);
            else
                UploadItemBases(en.Scenes[next]);
        } else {
            EndUploadPhase(terrain, "");
        }
    };
    auto failed = [this, terrain, what](const std::string& reason) {
        EndUploadPhase(terrain, what + "not sent (" + reason + ")");
    };
    e.Platform->http->get(url, answered, failed);
}

// An empty failure means that the last room was answered; other text is logged as the reason. Both
// cases change the state alike, so a failed upload does not block the game.
void ShellService::EndUploadPhase(bool terrain, const std::string& failure) {
    engine::Engine& e = *engine_;
    const char* phase = terrain ? "walk grids" : "footprints";
    if (failure.empty())
        e.TraceLog(std::string("UPLOAD: the ") + phase + " of every room were sent");
    else
        e.TraceLog(failure + "; the " + phase + " of the later rooms are not sent and loading goes on");
    if (terrain) {
        // One past the last room, as after a full run, so the counter names no room still to send.
        e.TerrainUploadScene = e.nScenes + 1;
        e.TerrainUploadMode = 2;
        e.BaseUploadMode = 1;
        return;
    }
    e.BaseUploadScene = e.nScenes + 1;
    e.BaseUploadMode = 2;
    // From here on the footprint phase is over: the loader is hidden and the map drawn, if wanted,
    // before play is entered.
    if (e.StageLoaderClip()) e.StageLoaderClip()->setVisible(false);
    if (e.DebugView.TestMode && !e.DebugView.TestMapAtFlowEnd) UpdateTerrainMap(false);
    e.Scenery().EnterPlay();
}

void ShellService::UploadTerrainMap(engine::Scene* scene) {
    if (!scene) return;
    // Advanced before sending, because SendUpload can end the phase at once and set the counter to
    // nScenes + 1; an increment afterwards would push it further.
    ++engine_->TerrainUploadScene;
    SendUpload(*scene, engine::TerrainMapStatement(*scene), true);
}

void ShellService::UploadItemBases(engine::Scene* scene) {
    if (!scene) return;
    // The counter is left alone here; the reply handler in SendUpload advances it after a SUCCESS.
    SendUpload(*scene, engine::ItemBaseCacheStatements(*scene), false);
}

}  // namespace shell
