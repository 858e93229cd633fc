// The walk-grid files of a save and the clips bound to variables.
#include "engine/scene/WalkGridFiles.h"

#include <cmath>
#include <stdexcept>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/save/SaveCodec.h"
#include "engine/save/SaveText.h"
#include "engine/model/RunList.h"
#include "engine/scene/ScenePresenter.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// The member pointer selects which grid of each scene is written, so both files share one format.
std::string GridFileText(const Engine& engine, CellGrid Scene::*grid) {
    std::string text;
    for (int k = 1; k <= engine.nScenes; ++k) {
        const Scene* scene = engine.Scenes.Get(k);
        // A missing scene still gets its line, with a list holding nothing but the closing -1.
        const RunList runs = scene ? EncodeRuns(scene->*grid) : RunList{-1};
        text += std::to_string(k) + WalkGridLineSeparator + RunListText(runs) + Engine::CrLf;
    }
    return text;
}

// A run list: rising cell numbers from 1, closed by -1.
std::optional<std::string> RunListFault(const RunList& runs) {
    if (runs.empty() || runs.back() != -1) return "it is not closed by -1";
    // Stops before the last entry, as the closing -1 would fail the test for cell numbers.
    for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
        if (runs[i] < 1 || runs[i] != std::floor(runs[i])) return "value " + NumberToText(runs[i]) + " is no cell number";
        if (i > 0 && runs[i] <= runs[i - 1]) return "value " + NumberToText(runs[i]) + " does not rise";
    }
    return std::nullopt;
}

}  // namespace

std::string WalkGridFiles::SaveWalkGridFile(const Engine& engine) { return GridFileText(engine, &Scene::WalkGrid); }

std::string WalkGridFiles::SaveTerrainGridFile(const Engine& engine) {
    return GridFileText(engine, &Scene::TerrainGrid);
}

// Each line is judged by itself: a bad one is skipped and the rest are still read. The result
// names only scenes whose list was replaced, which is how RebuildWalkGrids tells a saved walk grid
// from a list the scene already had.
std::set<const Scene*> WalkGridFiles::ReadRuns(const std::string& text, const char* file, bool walk) {
    std::set<const Scene*> read;
    std::vector<std::string> lines = SplitText(text, Engine::CrLf);
    // A last line cut off before its line end is dropped with it.
    lines.pop_back();  // what follows the last line end is no line
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string where = std::string(file) + " line " + std::to_string(n + 1);
        std::vector<std::string> parts = SplitText(lines[n], WalkGridLineSeparator);
        if (!SavedId(parts[0]) || parts.size() < 2) {
            engine_.TraceLog(where + ": no scene number and run list; the line is skipped");
            continue;
        }
        // The number in the file is the scene's id at saving time; refs_ turns it into the
        // matching scene of the running game, so it must not be used as an index into Scenes.
        Scene* scene = RemappedRecord<Scene>(refs_, 'E', parts[0]);
        if (!scene) continue;  // a scene of an older build: quietly skipped
        RunList runs;
        try {
            runs = ParseRunList(parts[1]);
        } catch (const std::invalid_argument& error) {
            engine_.TraceLog(where + " (scene " + scene->Name + "): " + error.what() + "; the line is skipped");
            continue;
        }
        // Text that parses can still be a bad list. The check comes before the move, so a rejected
        // line leaves the scene's earlier list in place.
        if (std::optional<std::string> fault = RunListFault(runs)) {
            engine_.TraceLog(where + " (scene " + scene->Name + "): the run list is bad, " + *fault +
                             "; the line is skipped");
            continue;
        }
        (walk ? scene->WalkMapRuns : scene->TerrainMapRuns) = std::move(runs);
        // If a scene has two valid lines, the later list wins and the scene is still held once.
        read.insert(scene);
    }
    return read;
}

// The set is replaced, not added to, on each load. RebuildWalkGrids relies on it, so both files
// have to be loaded before the grids are rebuilt.
void WalkGridFiles::LoadWalkGridFile(const std::string& text) { savedWalk_ = ReadRuns(text, "terrain.txt", true); }

// The set of scenes is not kept, because RebuildWalkGrids applies the terrain runs to every scene,
// whether or not its line was read.
void WalkGridFiles::LoadTerrainGridFile(const std::string& text) { ReadRuns(text, "terrainw.txt", false); }

void WalkGridFiles::RebuildWalkGrids() {
    for (int k = 1; k <= engine_.nScenes; ++k) {
        Scene* scene = engine_.Scenes.Get(k);
        if (!scene) continue;
        scene->WalkGrid.clear();
        scene->TerrainGrid.clear();
        scene->BuildWalkGrid();
        // The terrain has to be complete before the walk grid is settled, since a scene without a
        // saved walk line copies it below.
        scene->ApplyTerrainMapRuns();
        if (savedWalk_.count(scene)) {
            DecodeRuns(scene->WalkMapRuns, scene->WalkGrid);
            continue;
        }
        // The build-time walk table knows nothing of this game's footprints: start from the floor
        // and stamp what the items' saved state says is blocking, as BLOCK_BASE does.
        scene->WalkGrid = scene->TerrainGrid;
        for (int n = 1; n <= scene->nItems; ++n) {
            Item* item = scene->Items.Get(n);
            if (!item || !item->BaseBlocked) continue;
            // Lowered for the stamp, because the grid just copied from the floor does not hold
            // this footprint yet, although the flag says it does.
            item->BaseBlocked = false;
            engine_.Scenery().StampItemOnWalkGrid(scene, item, true, false);
            // The saved word stands even where nothing could be stamped (no walk range, no base).
            item->BaseBlocked = true;
        }
    }
}

// ---- Variable-bound clips

void VariableClips::BindClipToVariable(Engine& engine, const ClipPtr& clip, const std::string& name) {
    if (!clip) return;
    if (engine.TestVersion && clip->name().find("instance") != std::string::npos) {
        clip->stop();
        engine.HaltEngine("clip " + clip->path() + " is bound to variable " + name + " but has no instance name");
        return;
    }
    // The path is stored instead of the clip, so a clip that is created anew at the same path is
    // found again by RefreshVariableClips.
    std::pair<std::string, std::string> entry{ClipPath(clip.get(), engine.Root.get()), name};
    bool known = false;
    for (const auto& e : entries_) known = known || e == entry;
    // Binding the same pair again adds no entry, but the frame is still applied below.
    if (!known) entries_.push_back(std::move(entry));
    if (engine.nScenes == 0)
        clip->stop();
    else
        ApplyVariableFrame(engine, clip, name);
}

std::optional<std::string> VariableClips::ApplyVariableFrame(Engine& engine, const ClipPtr& clip,
                                                             const std::string& name) {
    std::optional<std::string> value = engine.GetVariable(name);
    if (value && !value->empty()) {
        // A finite number selects a frame and loses its fraction, so "3" and "3.7" both show frame
        // 3; other text, such as "open", is taken as a frame label.
        const double number = TextToNumber(*value);
        if (std::isfinite(number))
            clip->gotoAndStop(static_cast<int>(number));
        else
            clip->gotoAndStop(*value);
        return value;
    }
    // Outside of play, a variable without a value leaves the clip on its present frame.
    if (engine.GameState == GameStatePlaying) {
        if (engine.TestVersion)
            clip->gotoAndStop(1);
        else if (engine.ShowTaskLog)
            engine.HaltEngine("variable " + name + " bound to clip " + clip->path() + " has no value");
    }
    return std::nullopt;
}

void VariableClips::RefreshVariableClips(Engine& engine, const std::string& name) {
    // A copy: applying a frame may run a frame script that binds another clip.
    const auto entries = entries_;
    for (const auto& [path, variable] : entries) {
        if (!name.empty() && variable != name) continue;
        // The path is looked up afresh each time; a result that is not a clip gives null here,
        // just like a missing one.
        auto clip = std::dynamic_pointer_cast<platform::Clip>(engine.eval(engine.Root, path));
        if (clip) {
            ApplyVariableFrame(engine, clip, variable);
        } else if (engine.nScenes == 0 && engine.IsTestBuild()) {
            engine.HaltEngine("clip " + path + " bound to variable " + variable + " is not found");
            return;
        }
    }
}

// Looks only at the registry: a variable counts as bound even while its clip is not on the stage.
bool VariableClips::IsVariableBound(const std::string& name) const {
    for (const auto& entry : entries_)
        if (entry.second == name) return true;
    return false;
}

// The presenter serves the variable seams from its registry.
void ScenePresenter::RefreshVariableClips(const std::string& name) {
    // Refreshing needs the engine to find clips and values, whereas IsVariableBound reads only the
    // list and does without it.
    if (engine_) boundClips_.RefreshVariableClips(*engine_, name);
}

bool ScenePresenter::IsVariableBound(const std::string& name) { return boundClips_.IsVariableBound(name); }

}  // namespace engine
