#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/Records.h"

namespace engine {

class SaveReferences;

// Between a line's scene number and its run list in terrain.txt and terrainw.txt.
inline constexpr const char* WalkGridLineSeparator = "|||T|||";

// The walk grids and terrain grids of a save: terrain.txt holds every scene's WalkGrid, terrainw.txt
// its TerrainGrid, one line per scene in list order. The save and load steps write and read the
// files; these give and take their text.
class WalkGridFiles {
public:
    WalkGridFiles(Engine& engine, const SaveReferences& references) : engine_(engine), refs_(references) {}

    // The text of terrain.txt and of terrainw.txt.
    static std::string SaveWalkGridFile(const Engine& engine);
    static std::string SaveTerrainGridFile(const Engine& engine);

    // Read the files' text ("" for a missing file) into WalkMapRuns and TerrainMapRuns. A line whose
    // scene does not map or whose run list is not one (traced) leaves that scene's list as it was.
    void LoadWalkGridFile(const std::string& text);
    void LoadTerrainGridFile(const std::string& text);

    // Every scene's grids again from its lists. A scene that got no valid walk-grid line takes its
    // terrain as walk grid and has the footprints of its items that were blocking stamped again, so
    // a save without the file keeps the items' saved BaseBlocked true to the grid.
    void RebuildWalkGrids();

    // The scenes that the last LoadWalkGridFile gave a valid line.
    const std::set<const Scene*>& ScenesWithSavedWalkGrid() const { return savedWalk_; }

private:
    // The scenes whose line was read.
    std::set<const Scene*> ReadRuns(const std::string& text, const char* file, bool walk);

    Engine& engine_;
    const SaveReferences& refs_;
    std::set<const Scene*> savedWalk_;
};

// Clips whose frame follows a variable's value: a list of (clip path from the root, variable name),
// not saved.
class VariableClips {
public:
    // Registers the pair once and shows the variable's frame (only stops the clip before any scene
    // exists). Test builds refuse an unnamed clip ("instance..." names) and halt.
    void BindClipToVariable(Engine& engine, const ClipPtr& clip, const std::string& name);
    // Moves the clip to the frame the variable names (a number or a label) and stops it; the value
    // applied, or nothing when the variable has none.
    std::optional<std::string> ApplyVariableFrame(Engine& engine, const ClipPtr& clip, const std::string& name);
    // Re-applies the variable to its clips ("" for every bound clip).
    void RefreshVariableClips(Engine& engine, const std::string& name);
    bool IsVariableBound(const std::string& name) const;
    int Count() const { return static_cast<int>(entries_.size()); }

private:
    std::vector<std::pair<std::string, std::string>> entries_;  // path, variable
};

}  // namespace engine
