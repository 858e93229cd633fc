#pragma once

#include "engine/model/ClipPath.h"
#include "engine/model/Records.h"
#include "platform/display/Geometry.h"

namespace engine {

// The pointer test every button and tap uses: the pointer (stage coordinates, the engine's MouseX
// and MouseY without a stage) in the clip's bounding box, or on its drawn shape with `shape`.
// A missing clip is never hit.
bool HitMouse(const Engine& engine, const DisplayPtr& clip, bool shape = false);

// Whether a panel or a dialogue line of this task may be ended by a tap.
bool TapMaySkip(const Engine& engine, const Task& task);

// The pointer is on the inventory bar or less than 2 pixels above it (mcBox1 shown).
bool PointerOnInventoryBar(const Engine& engine);

// The same at a stage point instead of the pointer.
bool PointOnInventoryBar(const Engine& engine, platform::Point at);

// What a tap at a stage point of the play screen lands on: the topmost tappable scene item (its
// clip), else the current scene's walk range when the point is on its shape, else nothing.
struct SceneTap {
    Item* item = nullptr;
    ClipPtr clip;       // the item's clip
    ClipPtr walkRange;  // set when the tap lands on the floor
};
SceneTap SceneTapAt(const Engine& engine, platform::Point at);

// The terrain item whose clip is this walk range, in the current scene.
Item* TerrainItemOf(const Engine& engine, const ClipPtr& walkRange);

}  // namespace engine
