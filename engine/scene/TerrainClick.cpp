/*
 * Turns a target point into a walk, or into an immediate placement of the character.
 * ProcessTerrainClick asks ResolveJumpToTarget which of the two applies; for a walk it leaves the
 * exact point in the character and the start and end cells in the engine, then calls BeginWalk. A
 * target outside the walk range or without a path ends in FailWalk, which settles the walk task
 * after the character has let go of it.
 */
#include "engine/scene/TerrainClick.h"

#include <algorithm>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/scene/PathSearch.h"
#include "engine/scene/ScenePresenter.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// A backward search from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool HasPrefix(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// A sequence that hands out or takes an item must play the walk, so the item change is seen.
bool ChangesInventory(const Friend& sequence) {
    for (const Task* task : sequence.Tasks)
        if (task && task->Type == TaskType::Inventory &&
            (task->SubType == "ADD" || task->SubType == "DROP" || task->SubType == "INSERT"))
            return true;
    return false;
}

// An unreachable target: the walk task's own sequence stops (a background walk must not end the
// player's sequence), or, when the walk may fail, NOT_WALKABLE records it.
void FailWalk(Engine& engine, Task* task) {
    if (!task) return;
    if (task->AbortIfUnreachable) {
        engine.TraceLog("WALK " + task->ID + ": target cannot be reached; its sequence stops");
        // A task without a sequence has nothing to stop, so it is completed instead.
        if (task->OwnerFriend) engine.Scenery().StopRunningTasks(true, task->OwnerFriend, false);
        else task->Complete();
    } else {
        engine.SetFlag("NOT_WALKABLE");
        task->Complete();
    }
}

}  // namespace

// A stored boolean wins, then any other set value converted to one; only an unset value is worked
// out from the sequence. A positive result is stored in the task, while a negative one is worked
// out again on the next call.
bool ResolveJumpToTarget(Task& task) {
    if (task.Motion().JumpToTarget.IsBool()) return task.Motion().JumpToTarget.Bool();
    if (task.Motion().JumpToTarget.IsSet()) return task.Motion().JumpToTarget.ToBool();
    const Friend* sequence = task.OwnerFriend;
    if (!sequence || !sequence->TargetItem) return false;
    // For example, a sequence OPEN whose target item is FLECHA_1 jumps, but one named DELAY_OPEN
    // with the same target walks.
    if (!HasPrefix(sequence->TargetItem->Name, "FLECHA")) return false;
    if (HasPrefix(sequence->Name, "DELAY")) return false;
    if (ChangesInventory(*sequence)) return false;
    task.EditMotion().JumpToTarget = true;
    return true;
}

bool ProcessTerrainClick(Engine& engine, double x, double y, MovieCharacter& character) {
    if (character.swWalking) return false;
    Task* task = character.WalkTask;
    Scene* scene = engine.curScene;
    const ClipPtr clip = character.CurMovie;

    // The task is asked before FastTesting is looked at, so its decision is stored in either case.
    const bool jump = (task && ResolveJumpToTarget(*task)) || engine.FastTesting;
    if (jump) {
        if (clip) {
            clip->setX(x);
            clip->setY(y);
        }
        // An empty text counts as no position, and the character then keeps its present pose.
        if (task && scene && task->Position.IsSet() && !task->Position.IsText(""))
            scene->StandCharacter(task->Position, character.CurItem, false, "Stand", task);
        character.WalkTask = nullptr;
        if (task) task->Complete();
        // Sorting and proximity come last, so that they work from the clip's final place.
        engine.Scenery().ProcessDepthSort();
        if (clip) engine.Scenery().ProcessProximity(clip, false);
        return true;
    }

    // The grid knows only cells; the exact point is kept here for PlaceAtWalkTarget at the end of
    // the walk.
    character.MouseX = x;
    character.MouseY = y;
    const Cell end = PixelToCell(engine, x, y);
    engine.EndRow = end.Row;
    engine.EndCol = end.Col;

    // All four edges belong to the range. A missing scene or walk range also counts as out of
    // range, so the code after this branch may use scene without a null test.
    const bool inRange = scene && scene->WalkRange && x >= scene->WalkRange->left() &&
                         x <= scene->WalkRange->right() && y >= scene->WalkRange->top() &&
                         y <= scene->WalkRange->bottom();
    if (!inRange) {
        character.swWalking = false;
        engine.RemoveWalkingMovieCharacter(&character, "ProcessTerrainClick");
        // With -1, WalkStep returns without moving the clip.
        character.curWalking = -1;
        // An earlier walk may have emptied the current mode, so the last remembered one supplies
        // the standing pose.
        if (character.curWalkMode.empty()) character.curWalkMode = character.LastWalkMode.ToText();
        if (!character.curWalkMode.empty() && scene)
            scene->StandCharacter(Value(character.curWalkMode), character.CurItem, false, "Stand", task);
        // Cleared before failing: a finished task left here makes the character look walking.
        character.WalkTask = nullptr;
        FailWalk(engine, task);
        return false;
    }
    // The last strip of a range that is not a whole number of cells maps past the grid.
    if (!scene->WalkGrid.empty() && !scene->WalkGrid[0].empty()) {
        // With ten rows the valid indexes are 0 to 9, so an EndRow of 10 becomes 9.
        engine.EndRow = std::min(engine.EndRow, static_cast<int>(scene->WalkGrid.size()) - 1);
        engine.EndCol = std::min(engine.EndCol, static_cast<int>(scene->WalkGrid[0].size()) - 1);
    }

    if (!character.curWalkMode.empty()) {
        std::string mode = character.curWalkMode;
        std::transform(mode.begin(), mode.end(), mode.begin(), [](unsigned char c) { return std::toupper(c); });
        character.LastWalkMode = Value(mode);
    }
    // Emptied after being remembered, so that the first WalkStep sees a change of mode and starts
    // an animation even in the same direction as before.
    character.curWalkMode = "";
    const Cell start = clip ? PixelToCell(engine, clip->x(), clip->y()) : Cell{};
    engine.StartRow = start.Row;
    engine.StartCol = start.Col;

    Item* player = scene->CurCharacterItem;
    const ClipPtr playerClip = scene->Personaje;
    DisplayPtr walkRangeClip = scene->Clip ? scene->Clip->getChildByName("mcWalkRange") : nullptr;
    bool stamped = false;
    // When someone other than the player walks, the player's footprint is an obstacle for this one
    // search. A player whose BaseBlocked is already set is left out, since taking the stamp away
    // afterwards would also erase the footprint that was there before. A player touching the
    // walker is left out too, as the stamp could close the cells the walker stands on.
    if (playerClip && player && clip && playerClip->name() != clip->name() && playerClip->visible() &&
        !player->BaseBlocked && scene->Clip) {
        const platform::Rect playerBox = playerClip->getBounds(scene->Clip.get());
        const bool touchesWalker = playerBox.intersects(clip->getBounds(scene->Clip.get()));
        const bool onRange = walkRangeClip && playerBox.intersects(walkRangeClip->getBounds(scene->Clip.get()));
        stamped = !touchesWalker && onRange;
    }
    if (stamped) engine.Scenery().StampItemOnWalkGrid(scene, player, true, true);
    const bool walking = BeginWalk(engine, character);
    // Removed before the result is looked at, so that success and failure both leave the grid
    // without the temporary stamp.
    if (stamped) engine.Scenery().StampItemOnWalkGrid(scene, player, false, true);

    // An empty path is a failure even when BeginWalk returns true, since WalkStep would have no
    // point to move to.
    if (!walking || character.WalkPath.empty()) {
        character.WalkTask = nullptr;
        FailWalk(engine, task);
        return false;
    }
    return true;
}

}  // namespace engine
