#pragma once

#include <string>

namespace engine {

class SaveCodec;
class SaveReferences;

// What the save and load machines need of the scene presentation: the display state of the room
// clips and the walk grids. The scene presenter serves it (engine/scene/SceneSlotFiles.h); the
// machines see only this, so they are built and tested without the scene library.
// Step answers: 0 the frame budget ran out (call again next frame), 1 done, 2 give the save up.
class SlotSceneState {
public:
    virtual ~SlotSceneState() = default;

    // ---- Written by a save

    // ---- Read back by a load
    // The codec and references of the load under way; every restore below decodes through them.
    virtual void BeginRestore(const SaveCodec& /*codec*/, const SaveReferences& /*references*/) {}
    // One entry of scene_movies.txt and of scene_dynvar.txt.
    virtual void RestoreSceneClipState(const std::string& /*entry*/) {}
    virtual void RestoreSceneVariables(const std::string& /*entry*/) {}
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
