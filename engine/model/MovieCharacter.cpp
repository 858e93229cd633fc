/*
 * Keeps one character's record: the scene it stands in, its input restrictions, its walk path and
 * its conditional parts. The saved fields hold the path as two number lists, not as WalkPath, so
 * StorePath has to run before the fields are written and RestorePath after they are read.
 * Conditional parts are owned here and refreshed through the engine.
 */
#include "engine/model/MovieCharacter.h"

#include <algorithm>

#include "engine/model/Engine.h"
#include "engine/model/Scene.h"

namespace engine {

MovieCharacter::MovieCharacter(Engine& engine, std::string name) : MovieName(std::move(name)), engine_(&engine) {}

void MovieCharacter::EnterScene(engine::Scene& scene, Item* item, ClipPtr clip) {
    // Leaving comes before entering, so moving into the same scene again goes from 1 to 0 to 1 and
    // keeps the count right. On the first entry there is no scene to leave.
    if (CurrentScene) --CurrentScene->nVisibleChars;
    CurrentScene = &scene;
    ++scene.nVisibleChars;
    CurItem = item;
    CurMovie = std::move(clip);
}

// Both values of state empty every exception list, so exceptions must be set after this call, and
// lifting the restrictions drops them too.
void MovieCharacter::SetRestrictions(bool state) {
    WalkBlocked = MenuSceneBlocked = InventoryBlocked = SceneDragBlocked = InventoryDragBlocked = state;
    EnabledMenuItems = DisabledMenuItems = EnabledInventoryItems = DisabledInventoryItems = "";
    EnabledSceneDragItems = DisabledSceneDragItems = EnabledInventoryDragItems = DisabledInventoryDragItems = "";
}

// Equal indexes in the two lists belong to one point: (10,20), (30,40) becomes 10, 30 and 20, 40.
// Both are cleared first, so storing twice does not double the path.
void MovieCharacter::StorePath() {
    fPath1.clear();
    fPath2.clear();
    for (const WalkPoint& p : WalkPath) {
        fPath1.push_back(p.x);
        fPath2.push_back(p.y);
    }
}

void MovieCharacter::RestorePath() {
    WalkPath.clear();
    // With 3 x values and 2 y values, n is 2 and the third x is dropped. Dropped points come from
    // the high end, where the walk begins.
    std::size_t n = std::min(fPath1.size(), fPath2.size());
    if (fPath1.size() != fPath2.size())
        engine_->TraceLog("character " + MovieName + ": saved path has " + std::to_string(fPath1.size()) +
                          " x values and " + std::to_string(fPath2.size()) + " y values; restored " +
                          std::to_string(n) + " points");
    for (std::size_t k = 0; k < n; ++k) WalkPath.push_back({fPath1[k], fPath2[k]});
}

void MovieCharacter::StopWalking() { engine_->AppShell().StopWalkingCharacter(this); }

void MovieCharacter::AddConditionalPart(const std::string& path, const std::string& conditions) {
    engine_->Scenery().AddUniqueCharacter(this);
    // ownedParts_ owns the condition list and ConditionalParts holds a plain pointer to it. The
    // pointer stays valid when the vector grows, because only the unique_ptr moves. Places in
    // ConditionalParts start at 1.
    ownedParts_.push_back(std::make_unique<ConditionList>(*engine_, path, conditions));
    ++nConditionalParts;
    ConditionalParts.Put(nConditionalParts, ownedParts_.back().get());
}

void MovieCharacter::RefreshConditionalParts() { engine_->RefreshCharacterParts(*this); }

// Built on the first call and shared by all characters. A new member is saved only once it is
// added here; the start placement, Expresion and Position are not in the table.
const FieldTable<MovieCharacter>& MovieCharacter::SavedFields() {
    static const FieldTable<MovieCharacter> table = [] {
        FieldTable<MovieCharacter> t;
        using M = MovieCharacter;
        t.Add("WalkAlias", &M::WalkAlias)
            .Add("CurrentScene", &M::CurrentScene)
            .Add("swWalking", &M::swWalking)
            .Add("WalkTask", &M::WalkTask)
            .Add("curWalking", &M::curWalking)
            .Add("LastWalkMode", &M::LastWalkMode)
            .Add("curWalkMode", &M::curWalkMode)
            .Add("VWalkCounter", &M::VWalkCounter)
            .Add("HWalkCounter", &M::HWalkCounter)
            .Add("MouseX", &M::MouseX)
            .Add("MouseY", &M::MouseY)
            .Add("fPath1", &M::fPath1)
            .Add("fPath2", &M::fPath2)
            .Add("CurItem", &M::CurItem)
            .Add("CurMovie", &M::CurMovie)
            .Add("WalkBlocked", &M::WalkBlocked)
            .Add("MenuSceneBlocked", &M::MenuSceneBlocked)
            .Add("InventoryBlocked", &M::InventoryBlocked)
            .Add("EnabledMenuItems", &M::EnabledMenuItems)
            .Add("EnabledInventoryItems", &M::EnabledInventoryItems)
            .Add("DisabledMenuItems", &M::DisabledMenuItems)
            .Add("DisabledInventoryItems", &M::DisabledInventoryItems)
            .Add("SceneDragBlocked", &M::SceneDragBlocked)
            .Add("EnabledSceneDragItems", &M::EnabledSceneDragItems)
            .Add("DisabledSceneDragItems", &M::DisabledSceneDragItems)
            .Add("InventoryDragBlocked", &M::InventoryDragBlocked)
            .Add("EnabledInventoryDragItems", &M::EnabledInventoryDragItems)
            .Add("DisabledInventoryDragItems", &M::DisabledInventoryDragItems)
            .Add("ProcessProximity", &M::ProcessProximity);
        return t;
    }();
    return table;
}

}  // namespace engine
