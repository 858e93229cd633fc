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
};

}  // namespace engine
