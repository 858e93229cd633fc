#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SaveCodec;
class SaveReferences;

// Separators of the per-scene chunks of scene_movies.txt and scene_dynvar.txt, which the load
// machine hands over one chunk at a time.
inline constexpr const char* SceneChunkOpen = "|||_@_|||";
inline constexpr const char* SceneChunkClose = "|||_X_|||";

// What the save and load machines need of the scene presentation: the display state of the room
// clips and the walk grids. The scene presenter serves it (engine/scene/SceneSlotFiles.h); the
// machines see only this, so they are built and tested without the scene library.
// Step answers: 0 the frame budget ran out (call again next frame), 1 done, 2 give the save up.
class SlotSceneState {
public:
    virtual ~SlotSceneState() = default;

    // ---- Written by a save
    // Each step hands its finished file to `write` (name, text). Without rooms every file is empty.
    using SlotFileWriter = std::function<void(const std::string& file, const std::string& text)>;
    // "scene_movies.txt", one room per budget check.
    virtual void BeginSceneClipsSave() {}
    virtual int SaveSceneClipsStep(const SlotFileWriter& write) { write("scene_movies.txt", ""); return 1; }
    // "playing.txt", one clip per budget check.
    virtual void BeginPlayingListSave() {}
    virtual int SavePlayingListStep(const SlotFileWriter& write) { write("playing.txt", ""); return 1; }
    // "mask.txt" in one go.
    virtual void SaveMaskList(const SlotFileWriter& write) { write("mask.txt", ""); }
    // "scene_dynvar.txt", one room per budget check, clip variables in design mode.
    virtual void BeginSceneVariablesSave() {}
    virtual int SaveSceneVariablesStep(const SlotFileWriter& write) { write("scene_dynvar.txt", ""); return 1; }
    // The texts of "terrain.txt" and "terrainw.txt".
    virtual std::string WalkRunsText() { return ""; }
    virtual std::string BlockRunsText() { return ""; }

    // ---- Read back by a load
    // The codec and references of the load under way; every restore below decodes through them.
    virtual void BeginRestore(const SaveCodec& /*codec*/, const SaveReferences& /*references*/) {}
    // One entry of scene_movies.txt and of scene_dynvar.txt.
    virtual void RestoreSceneClipState(std::string_view /*entry*/) {}
    virtual void RestoreSceneVariables(std::string_view /*entry*/) {}
    // playing.txt and mask.txt, whole.
    virtual void RestorePlayingList(const std::string& /*text*/) {}
    virtual void RestoreMaskList(const std::string& /*text*/) {}
    // terrain.txt and terrainw.txt ("" for a missing file), then every scene's grid from the two.
    virtual void ReadWalkRuns(const std::string& /*text*/) {}
    virtual void ReadBlockRuns(const std::string& /*text*/) {}
    virtual void RebuildWalkGrids() {}
    // Every clip whose frame follows a variable shows that variable's value.
    virtual void ApplyVariableFrames() {}
    // Each scene's walk-range clip back under its item clips.
    virtual void PlaceWalkRanges() {}
    // Drops what BeginRestore was given.
    virtual void EndRestore() {}
};

}  // namespace engine
