/*
 * Fills an engine with its scene groups, then its hints.
 */
#include "engine/core/GameDeclarations.h"

#include "engine/model/Engine.h"
#include "engine/model/GameTables.h"
#include "engine/model/SceneGroup.h"

namespace engine {

void DeclareHints(Engine& engine) {
    for (const HintRow& row : engine.Tables().Hints) engine.AddHint(row.Name, row.Conditions);
}

bool GameDeclarations::Declare(Engine& engine) {
    if (declared_) return false;
    // The flag belongs to this object, so a second GameDeclarations would declare everything
    // again.
    declared_ = true;
    DeclareSceneGroups(engine);
    DeclareHints(engine);
    return true;
}

}  // namespace engine
