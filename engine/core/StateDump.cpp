/*
 * Turns engine state into marked text blocks and switches a room's walk-grid view on and off. The
 * dump functions just read the engine and return a string, with ClipDumpPath giving both sides of
 * a clip pair's line. The view functions share Engine::TerrainViewScene, which holds the scene
 * whose view was opened last, or null when none is open.
 */
#include "engine/core/StateDump.h"

#include <vector>

#include "engine/core/EngineCore.h"
#include "engine/model/Engine.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

namespace engine {

std::string DumpVariables(const Engine& engine) {
    std::string out = std::string("---VARS") + Engine::CrLf;
    // The variable tables are read from 1 to nDynamicVars inclusive, unlike the flags below, which
    // start at 0.
    for (int n = 1; n <= engine.nDynamicVars; ++n)
        out += engine.DynamicVars.Get(n) + ";" + engine.DynamicVarsValue.Get(n) + Engine::CrLf;
    return out + "---VARS" + Engine::CrLf;
}

std::string DumpFlags(const Engine& engine) {
    std::string out = std::string("---ACTIONS") + Engine::CrLf;
    // Both limits are needed: nActions sets how many flags count, and the vector's size keeps the
    // index inside it.
    for (int n = 0; n < engine.nActions && n < static_cast<int>(engine.Actions.size()); ++n) {
        const std::string& flag = engine.Actions[n];
        if (flag == "LOCAL_MODE" || flag == "ENGINE_SHOW_FACEBOOK_SHARE") continue;
        out += flag + Engine::CrLf;
    }
    return out + "---ACTIONS" + Engine::CrLf;
}

// The top of a tree (the root clip under the stage, or a detached tree's outermost clip) is where
// every clip path starts, so it is not named.
std::string ClipDumpPath(const ClipPtr& clip) {
    if (!clip) return "";
    std::vector<const platform::DisplayObject*> chain;
    for (const platform::DisplayObject* o = clip.get(); o; o = o->parent()) {
        const platform::Container* parent = o->parent();
        // A top object is kept only when it is the clip asked for. With stage, root, mcRoom and
        // door nested in that order, door gives "mcRoom|NO_NAME|", while the root gives just its
        // own entry.
        bool isTop = !parent || parent->kind() == platform::DisplayKind::Stage;
        if (isTop && o != clip.get()) break;
        chain.push_back(o);
        if (isTop) break;
    }
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const std::string& name = (*it)->name();
        out += (name.rfind("mc", 0) == 0 ? name : std::string("NO_NAME")) + "|";
    }
    return out;
}

std::string DumpClipPairs(const Engine& engine, const std::string& lineBreak) {
    std::string out = "MASK_TIT" + lineBreak + "Num=" + std::to_string(engine.nClipPairs) + lineBreak + "-" + lineBreak;
    if (engine.nClipPairs == 0) out += "NO_MASK" + lineBreak;
    for (int n = 1; n <= engine.nClipPairs; ++n)
        out += ClipDumpPath(engine.ClipPairSources.Get(n)) + ";" + ClipDumpPath(engine.ClipPairTargets.Get(n)) + lineBreak;
    return out + "-" + lineBreak;
}

void ToggleTerrainView(EngineCore& core) {
    Engine& e = core.Host();
    // One view a room: a view left open elsewhere is no view of this room.
    if (e.TerrainViewScene != e.curScene) {
        e.AppShell().UpdateTerrainMap(true);
        e.TerrainViewScene = e.curScene;
    } else {
        core.RemoveWalkRangeDrawing();
        e.TerrainViewScene = nullptr;
    }
}

void EngineCore::ToggleWalkGridOverlay() { ToggleTerrainView(*this); }

void EngineCore::CloseWalkGridOverlay() {
    Engine& e = *engine_;
    if (!e.TerrainViewScene) return;
    // After a room change the view belongs to another scene, so nothing is removed here and just
    // the record is cleared.
    if (e.TerrainViewScene == e.curScene) RemoveWalkRangeDrawing();
    e.TerrainViewScene = nullptr;
}

}  // namespace engine
