/*
 * Prepares a walk: it picks the walker, brings it into the current scene if needed, works out a
 * goal and hands that to ProcessTerrainClick for the path. StartWalkTask builds a WalkStart whose
 * Run fixes this order, as each step relies on the scene, walker or grid left by the one before.
 * The walker's footprint is lifted from the walk grid before the search, since it could block the
 * walker's own cell. The character's WalkTask links it to the running task and is set before the
 * search. Goals are computed in stage or scene coordinates and reach the search in those of the
 * scene.
 */
#include "engine/tasks/WalkTasks.h"

#include <cmath>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "engine/scene/ScenePresenter.h"
#include "engine/scene/TerrainClick.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// A point outside every walk grid: a missing target clip becomes an unreachable target.
constexpr double kNowhere = 100000;

// An unset value gives an empty text, which FindWalker takes as "no walker named". The task goes
// along as context for the resolution.
std::string Resolved(Engine& engine, Task& task, const Value& value) {
    if (value.IsUnset()) return "";
    return engine.Storage().ResolveValue(value, &task, false).ToText();
}

// Takes the clip's origin through stage coordinates, so the result holds however deeply the clip
// is nested in the scene.
platform::Point ToScene(const Scene& scene, const platform::DisplayObject& clip) {
    return scene.Clip->globalToLocal(clip.localToGlobal({0, 0}));
}

// Filled by FindWalker. Once that has returned true, all three pointers are set, and the later
// steps use them unchecked.
struct Walker {
    ClipPtr clip;
    Item* item = nullptr;
    MovieCharacter* character = nullptr;
};

class WalkStart {
public:
    explicit WalkStart(Task& task) : t_(task), e_(task.Host()), scene_(e_.curScene) {}

    // A step that returns false has already completed, stopped or halted what it had to, so Run
    // just leaves. The normal face and the INIT_WALK triggers come last and are skipped in that
    // case.
    void Run() {
        if (!scene_ || !scene_->Clip || !scene_->Clip->getChildByName("mcWalkRange")) {
            e_.StopEngine("WALK " + t_.ID + ": the current scene has no mcWalkRange");
            return;
        }
        // Set before the first TapIsWalkable, which passes it on to the scene's walk test.
        checkBlockers_ = t_.OwnerFriend && t_.OwnerFriend->OwnerItem && t_.OwnerFriend->OwnerItem->Tipo == "T";
        // Tested before a walker is looked up, so a tap on unwalkable ground brings no character
        // into the scene.
        if (t_.SubType == "MOUSE" && !TapIsWalkable()) return;
        if (!FindWalker()) return;
        if (!w_.character->CurrentScene || w_.character->CurrentScene != scene_)
            e_.AppShell().BringCharacterToScene(w_.character->MovieName, scene_->Name, true, true);
        // The running walk keeps its task; the new one has nothing to do.
        if (w_.character->swWalking) {
            e_.TraceLog("WALK " + t_.ID + ": " + w_.character->MovieName + " is walking already; task completed");
            t_.Complete();
            return;
        }
        if (t_.SubType == "MOUSE") {
            // Asked again because the first answer was given before the walker was possibly
            // brought into the scene.
            if (!TapIsWalkable()) return;
            WalkToTap();
        } else if (t_.SubType == "CHARACTER") {
            if (!WalkBeside()) return;
        } else {
            if (!WalkToTargetClip()) return;
        }
        ShowNormalFace();
        e_.ReevaluateTriggers("INIT_WALK", false, nullptr, w_.character);
    }

private:
    // Unset counts as yes; a task has to turn this off explicitly.
    bool ReleaseNearBases() const { return t_.Walk().ReleaseNearBases.IsUnset() || t_.Walk().ReleaseNearBases.ToBool(); }
    bool FreeTargetPoint() const {
        // An unset value falls back to the scene's own setting, so the task overrides it in either
        // direction.
        return t_.Walk().FreeTargetPointIfBlocked.IsUnset() ? scene_->FreeTargetPointIfBlocked
                                                     : t_.Walk().FreeTargetPointIfBlocked.ToBool();
    }

    // A walk inside a sequence stops that sequence's running tasks, not just itself. A walk
    // without an owner has only itself to complete.
    void StopOwnSequence() {
        if (t_.OwnerFriend) e_.Scenery().StopRunningTasks(true, t_.OwnerFriend, false);
        else t_.Complete();
    }

    bool TapIsWalkable() {
        if (scene_->CanWalkTo(e_.ReleaseXMouse, e_.ReleaseYMouse, checkBlockers_)) return true;
        StopOwnSequence();
        return false;
    }

    // A named walker must have a clip, an item and a character, or the engine halts. Without a
    // name the scene's playable character is used, and its absence merely stops the sequence.
    bool FindWalker() {
        const std::string name = Resolved(e_, t_, t_.CharacterMovieName);
        if (!name.empty()) {
            w_.clip = scene_->FindClip(name);
            const ClipLinks* links = e_.FindLinks(w_.clip);
            w_.item = links ? links->Parent : nullptr;
            w_.character = e_.FindMovieCharacter(name);
            if (!w_.clip || !w_.item || !w_.character) {
                e_.HaltEngine("WALK " + t_.ID + ": no walker clip with an item named " + name + " in scene " +
                              scene_->Name);
                return false;
            }
        } else {
            w_.clip = scene_->Personaje;
            w_.item = scene_->CurCharacterItem;
            w_.character = w_.item ? w_.item->MovieCharacter : nullptr;
            if (!w_.clip || !w_.item || !w_.character) {
                e_.TraceLog("WALK " + t_.ID + ": scene " + scene_->Name + " has no playable character");
                StopOwnSequence();
                return false;
            }
        }
        // Written back to the task, so that code holding just the task finds the walker that was
        // chosen here.
        t_.Item = w_.item;
        t_.ItemCharacter = w_.item;
        // For ITEM the name is the destination, which WalkToTargetClip still has to read, so it
        // must not be replaced by the walker's.
        if (t_.ItemName.IsSet() && t_.SubType != "ITEM") t_.ItemName = Value(w_.item->Name);
        return true;
    }

    // A walk that does not start: the character stands, so nothing may still point at the task.
    void GiveUp(const std::string& why) {
        e_.TraceLog("WALK " + t_.ID + ": " + why);
        // The link is cleared only if it is this task's, so a link to another task survives.
        if (w_.character->WalkTask == &t_) w_.character->WalkTask = nullptr;
        e_.Storage().WriteLogFile();
        t_.Complete();
    }

    void WalkToTap() {
        // ProcessTerrainClick receives the character and not the task, so the link has to be in
        // place before the call.
        w_.character->WalkTask = &t_;
        // The release point is in stage coordinates; the stored target and the search use the
        // scene's.
        const platform::Point p = scene_->Clip->globalToLocal({e_.ReleaseXMouse, e_.ReleaseYMouse});
        t_.EditWork().TargetX = Value(p.x);
        t_.EditWork().TargetY = Value(p.y);
        // Must come before the blocked test: otherwise a walker standing on its own footprint
        // would count as stuck.
        FreeWalkerBase(e_, *w_.item);
        if (!IsWalkerOnBlockedCell(e_, *w_.item)) ProcessTerrainClick(e_, p.x, p.y, *w_.character);
        else GiveUp(w_.character->MovieName + " stands on a blocked cell");
        if (ReleaseNearBases()) ReapplyFootprints(scene_);
    }

    // Covers TARGET, ITEM and, for other subtypes, a scene clip named by MovieName. It returns
    // false after a halt and when the walker already stands on the target; both leave no link to
    // the task.
    bool WalkToTargetClip() {
        w_.character->WalkTask = &t_;
        ClipPtr target;
        if (t_.SubType == "TARGET") {
            Item* item = t_.OwnerFriend ? t_.OwnerFriend->TargetItem : nullptr;
            ClipPtr mark = item && item->mc ? std::dynamic_pointer_cast<platform::Clip>(item->mc->getChildByName("mcTarget")) : nullptr;
            if (!mark) {
                w_.character->WalkTask = nullptr;
                e_.HaltEngine("WALK " + t_.ID + ": the sequence's target item has no clip with mcTarget");
                return false;
            }
            target = mark;
        } else if (t_.SubType == "ITEM") {
            Item* item = e_.Storage().FindItemByName(Resolved(e_, t_, t_.ItemName));
            ClipPtr mark = item && item->mc ? std::dynamic_pointer_cast<platform::Clip>(item->mc->getChildByName("mcTarget")) : nullptr;
            ClipPtr inner = mark ? std::dynamic_pointer_cast<platform::Clip>(mark->getChildByName("mcTarget")) : nullptr;
            // A mark may hold a second clip of the same name; the inner one then gives the point.
            target = inner ? inner : mark;
        } else {
            target = scene_->FindClip(Resolved(e_, t_, Value(t_.MovieName.str())));
        }
        platform::Point p{kNowhere, kNowhere};
        // Placed at once, the walker would land nowhere; walked, a missing target is unreachable.
        if (!target) t_.EditMotion().JumpToTarget = false;
        if (target) {
            p = ToScene(*scene_, *target);
            // An exact match of both coordinates means there is no way to go. The walker is
            // stopped and the task completed without a path search.
            if (p.x == w_.clip->x() && p.y == w_.clip->y()) {
                e_.AppShell().StopWalkingCharacter(w_.character);
                w_.character->WalkTask = nullptr;
                t_.Complete();
                return false;
            }
        }
        // SkipWalkPrecompute overrules the other two settings. The result is kept because cells
        // opened before the search must be closed after it under the same condition.
        const bool openCells = !e_.SkipWalkPrecompute && (FreeTargetPoint() || e_.FastTesting);
        if (openCells) scene_->OpenCrossIfBlocked(p.x, p.y);
        FreeWalkerBase(e_, *w_.item);
        if (!IsWalkerOnBlockedCell(e_, *w_.item)) {
            if (!ProcessTerrainClick(e_, p.x, p.y, *w_.character)) GiveUp("target cannot be walked to");
        } else {
            GiveUp(w_.character->MovieName + " stands on a blocked cell");
        }
        // Takes the scene by the same rule as FreeWalkerBase, so footprints return to the grid
        // they were lifted from.
        if (ReleaseNearBases()) ReapplyFootprints(w_.item->MovieCharacter && w_.item->MovieCharacter->CurrentScene
                                                      ? w_.item->MovieCharacter->CurrentScene
                                                      : scene_);
        if (openCells) scene_->CloseCrossOpenings();
        return true;
    }

    // A failure of a walk beside a character halts only test builds; players get the task completed.
    void FailBeside(const std::string& why) {
        if (e_.IsTestBuild()) {
            e_.Storage().WriteLogFile();
            e_.HaltEngine("WALK " + t_.ID + ": " + why);
            return;
        }
        GiveUp(why);
    }

    // Finds a standing place level with the target character, as far to its side as the guide clip
    // is from its origin. Without ApproachBeside, or with neither side open, the goal is the guide
    // itself.
    bool WalkBeside() {
        ClipPtr target = std::dynamic_pointer_cast<platform::Clip>(
            scene_->Clip->getChildByName(Resolved(e_, t_, t_.Walk().TargetMovieCharacter)));
        // Flags from an earlier walk are cleared before anything can fail, so a side that is set
        // afterwards belongs to this walk.
        for (const char* flag : {"WALK_CHARACTER_RIGHT", "WALK_CHARACTER_LEFT", "WALK_CHARACTER_UP", "WALK_CHARACTER_DOWN"})
            e_.ClearFlag(flag);
        if (t_.MovieName.empty()) t_.MovieName = "mcTarget";
        const auto guide = target ? target->getChildByName(Resolved(e_, t_, Value(t_.MovieName.str()))) : nullptr;
        if (!guide) {
            t_.Complete();
            return false;
        }
        w_.character->WalkTask = &t_;
        FreeWalkerBase(e_, *w_.item);
        const platform::Point wp = w_.clip->localToGlobal({0, 0});
        const platform::Point tp = target->localToGlobal({0, 0});
        platform::Point g = guide->localToGlobal({0, 0});
        platform::Point goal = g;
        if (t_.ApproachBeside) {
            // The guide gives a distance, not a side. With the target at x 300 and the guide at
            // 340, dx is 40 and the candidates are 260 and 340; the points at 252 and 348 test for
            // some room beyond them.
            const double dx = std::fabs(g.x - tp.x);
            auto walkable = [&](double x) { return scene_->CanWalkTo(x, tp.y, checkBlockers_); };
            const bool leftOpen = walkable(tp.x - dx), rightOpen = walkable(tp.x + dx);
            const bool leftClear = leftOpen && walkable(tp.x - 1.2 * dx);
            const bool rightClear = rightOpen && walkable(tp.x + 1.2 * dx);
            bool left = leftClear, right = rightClear;
            // Sides with room beyond come first. Merely open sides count when neither has it, so
            // one clear side beats a nearer one that is just open.
            if (!left && !right) {
                left = leftOpen;
                right = rightOpen;
            }
            if (left && right) {
                const double toLeft = std::hypot(tp.x - dx - wp.x, tp.y - wp.y);
                const double toRight = std::hypot(tp.x + dx - wp.x, tp.y - wp.y);
                // Straight distance decides, not the length of the path. A walker at x 100 on the
                // target's height is 160 from 260 and 240 from 340, so it goes left; equal
                // distances go right.
                left = toLeft < toRight;
                right = !left;
            }
            const char* side = right ? "WALK_CHARACTER_RIGHT" : left ? "WALK_CHARACTER_LEFT" : nullptr;
            if (side) {
                // The height comes from the target, not from the guide, so both characters stand
                // level. The flag and FaceToFaceAction record the same side.
                goal = {right ? tp.x + dx : tp.x - dx, tp.y};
                e_.SetFlag(side);
                w_.item->FaceToFaceAction = side;
            }
        }
        const platform::Point p = scene_->Clip->globalToLocal(goal);
        if (IsWalkerOnBlockedCell(e_, *w_.item)) {
            FailBeside(w_.character->MovieName + " stands on a blocked cell");
            return false;
        }
        if (!ProcessTerrainClick(e_, p.x, p.y, *w_.character)) {
            FailBeside("no walk beside " + target->name());
            return false;
        }
        if (ReleaseNearBases()) ReapplyFootprints(scene_);
        return true;
    }

    // A walker sets off with its everyday face (a locked one wins), whatever a line left on it. A
    // named walker's face is that of its item in the room it was brought to.
    void ShowNormalFace() {
        Item* item = w_.item;
        if (!Resolved(e_, t_, t_.CharacterMovieName).empty() && w_.character->CurItem) item = w_.character->CurItem;
        t_.ApplyExpression(Value(item->NormalExpresion), true, item);
    }

    void ReapplyFootprints(Scene* scene);

    // The order of these members matters: they are initialised as declared, and the constructor
    // reads e_ to set scene_.
    Task& t_;
    Engine& e_;
    Scene* scene_;
    Walker w_;
    bool checkBlockers_ = false;
};

}  // namespace

// Without a scene or a clip the answer is true, which the walk steps above treat as "cannot set
// off".
bool IsWalkerOnBlockedCell(Engine& engine, Item& item) {
    Scene* scene = engine.curScene;
    if (!scene || !item.mc) return true;
    return scene->IsCellBlockedAt(item.mc->x(), item.mc->y());
}

// Does nothing when the walker's cell is free already, so it can be called before each search. The
// footprint is lifted from the scene of the item's character if that is known, else from the
// current one.
void FreeWalkerBase(Engine& engine, Item& item) {
    Scene* scene = engine.curScene;
    if (!scene || !item.mc || !scene->IsCellBlockedAt(item.mc->x(), item.mc->y())) return;
    // Marked blocked first so that the release is not skipped.
    item.BaseBlocked = true;
    engine.Scenery().StampItemOnWalkGrid(item.MovieCharacter && item.MovieCharacter->CurrentScene
                                             ? item.MovieCharacter->CurrentScene
                                             : scene,
                                         &item, false, true);
    item.ReScanBase = true;
}

// The footprints a release lifted stay free for the path search and come back after it.
void WalkStart::ReapplyFootprints(Scene* scene) {
    // Reapplying is offered by ScenePresenter, so with a different scenery object the cast gives
    // null and the call does nothing.
    if (auto* presenter = dynamic_cast<ScenePresenter*>(&e_.Scenery())) presenter->ReapplyPendingFootprints(scene);
}

void StartWalkTask(Task& task) { WalkStart(task).Run(); }

void RegisterWalkTasks(Engine& engine) {
    engine.Handlers().Register(TaskType::Walk, [](Task& task) { StartWalkTask(task); });
}

}  // namespace engine
