/*
 * Starts a move of one display clip, either as a single jump or as the first step of a
 * frame-by-frame glide. A short-lived MoveStart first finds the clip with its item and scene,
 * because the later steps read those three fields. It then lifts the item's footprint off the walk
 * grid where that is wanted, while the clip still stands at its old place, and branches on the
 * mode. A direct move ends by completing the task; a tween leaves its target, position and signed
 * deltas on the task in the Ticking state, for the per-frame step to continue.
 */
#include "engine/tasks/MotionTasks.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

namespace engine {

namespace {

// The guide's origin, or that of its target mark when it has one, in the space of `space`.
platform::Point GuideOrigin(const DisplayPtr& guide, const platform::DisplayObject* space) {
    // The point travels through stage coordinates, so guide and clip may sit in different
    // containers. With a null `space` the stage point itself is returned.
    DisplayPtr mark = ChildNamed(guide, "mcTarget");
    const DisplayPtr& origin = mark ? mark : guide;
    platform::Point stage = origin->localToGlobal({0, 0});
    return space ? space->globalToLocal(stage) : stage;
}

class MoveStart {
public:
    explicit MoveStart(Task& task) : t_(task), e_(task.Host()) {}

    void Run() {
        // Fast testing overrides the declared mode, and an empty mode counts as DIRECT. Only the
        // exact text "TWEEN" starts a tween below; other texts move directly.
        const std::string mode = e_.FastTesting ? "DIRECT" : (t_.Motion().MoveMode.empty() ? "DIRECT" : t_.Motion().MoveMode);
        // A declared delta stands in for a distance of zero: DeltaX 15 with DistanceX 0 shifts a
        // direct move by 15. A distance that is already set wins.
        if (t_.DeltaX != 0 && t_.Work().DistanceX == 0) t_.EditWork().DistanceX = t_.DeltaX;
        if (t_.DeltaY != 0 && t_.Work().DistanceY == 0) t_.EditWork().DistanceY = t_.DeltaY;
        if (!FindMovedClip()) {
            e_.TraceLog("MOVE " + t_.SubType + " of " + t_.Where() + ": nothing to move; completed without effect");
            t_.Complete();
            return;
        }
        t_.EditWork().MovingClip = clip_;
        // The link is written only when an item was found, so a clip without one keeps the link it
        // has.
        if (item_) e_.Links(clip_).Parent = item_;
        ReleaseFootprint();
        if (mode == "TWEEN")
            StartTween();
        else
            MoveDirect();
    }

private:
    // The moved clip by subtype, with its item and scene; false when there is none.
    bool FindMovedClip() {
        const std::string& sub = t_.SubType;
        if (sub == "MOVIE") {
            std::string path = t_.MovieName;
            // A '<' marks a path holding something to resolve; the storage turns it into the real
            // path before the lookup.
            if (path.find('<') != std::string::npos) path = ResolvedText(Value(path));
            DisplayPtr found = path.empty() ? nullptr : eval(e_.Root, path, e_.Root);
            // The root is searched first and the current scene's clip second, so a root match
            // hides one of the same path in the scene.
            if (!found && !path.empty() && e_.curScene && e_.curScene->Clip)
                found = eval(e_.curScene->Clip, path, e_.Root);
            clip_ = AsClip(found);
            if (!clip_) return false;
            const ClipLinks* links = e_.FindLinks(clip_);
            item_ = links ? links->Parent : nullptr;
            platform::Container* parent = clip_->parent();
            // The scene is looked up by the name of the clip's direct parent and may stay null;
            // StartTween then falls back to the current scene.
            scene_ = parent ? e_.FindSceneByClip(parent->name()) : nullptr;
            return true;
        }
        if (sub == "CHARACTER") {
            scene_ = e_.curScene;
            if (!scene_) return false;
            const std::string name = t_.CharacterMovieName.IsSet() ? t_.CharacterMovieName.ToText() : "";
            // Without a declared name the scene's own Personaje clip is moved.
            clip_ = name.empty() ? scene_->Personaje : ChildClip(scene_->Clip, name);
            if (!clip_) return false;
            const ClipLinks* links = e_.FindLinks(clip_);
            item_ = links ? links->Parent : nullptr;
            // A clip without a link may still belong to an item of the scene. When this search
            // fails too, the move goes on with a null item_, which the later steps check for.
            if (!item_) item_ = scene_->FindItemByClipName(clip_->name());
            return true;
        }
        // ITEM, also for an unknown subtype: the declared item is what a move names.
        const std::string name = t_.ItemName.IsSet() ? t_.ItemName.ToText() : "";
        item_ = name.empty() ? nullptr : e_.FindItem(name, false, &t_);
        if (!item_ || !item_->mc) return false;
        clip_ = item_->mc;
        scene_ = item_->Scene;
        return true;
    }

    std::string ResolvedText(const Value& value) {
        return e_.Storage().ResolveValue(value, &t_, false).ToText();
    }

    // Reads item_ unchecked outside the CHARACTER subtype, so it may be called only once item_ is
    // known to be set, as ReleaseFootprint does after its early return.
    bool IsPlayable() const {
        if (t_.SubType == "CHARACTER") {
            const ClipPtr& personaje = scene_ ? scene_->Personaje : nullptr;
            return personaje && personaje->name() == clip_->name();
        }
        return item_->Scene && item_->Scene->CurCharacter.ToText() == item_->Name;
    }

    // An item's footprint leaves the grid while it moves, unless it is the playable character,
    // whose footprint the walk code keeps.
    void ReleaseFootprint() {
        if (t_.SubType == "MOVIE" || !item_) {
            t_.pRefreshTerrain = false;  // no footprint of an item moves
            return;
        }
        // The mark stays on the clip while it moves. MoveDirect erases it on both of its ways out;
        // StartTween leaves it set, since the move is not over there.
        clip_->props().set("Moving", true);
        // State 1 lets the code decide about the footprint here. In another state the task's own
        // pRefreshTerrain stands as it was.
        if (t_.RefreshTerrainState == 1) {
            if (IsPlayable()) {
                t_.pRefreshTerrain = false;
                item_->ReScanBase = true;
            } else {
                t_.pRefreshTerrain = true;
            }
        }
        if (!t_.pRefreshTerrain) return;
        // The stepper stamps the footprint back by the task's item name; a character clip named
        // by its clip gets its item's name so that its footprint comes back too.
        if (t_.ItemName.IsUnset() || t_.ItemName.ToText().empty()) t_.ItemName = item_->Name;
        e_.Scenery().StampItemOnWalkGrid(item_->Scene, item_, false, true);
        item_->ReScanBase = true;
        if (e_.DebugView.TestMode && !e_.DebugView.TestMapAtFlowEnd) e_.AppShell().UpdateTerrainMap(true);
    }

    // An explicit ProcessProximity setting wins over the default, but even a true one needs an
    // item. Without the setting, only character items follow the perspective.
    bool FollowsPerspective() const {
        if (t_.Motion().ProcessProximity.IsSet()) return t_.Motion().ProcessProximity.ToBool() && item_;
        return item_ && item_->IsCharacter;
    }

    // The perspective pass comes before UpdateGraphRect, so the rectangle is taken after that pass
    // has handled the clip. A tween's first step passes false and leaves the depth sort out.
    void AfterMove(bool sortNow) {
        if (FollowsPerspective()) e_.Scenery().ProcessProximity(clip_, true);
        if (!item_) return;
        item_->UpdateGraphRect();
        if (sortNow && item_->IsCharacter) e_.Scenery().ProcessDepthSort();
    }

    void MoveDirect() {
        if (!clip_->visible() && item_ && ChildNamed(clip_, "mcBase") && !item_->AlwaysWalkable)
            clip_->props().set("mcMoveInvisibleFrameCounter", static_cast<double>(e_.NewVersion));
        const std::string guideName = t_.Motion().GuideClipName.IsSet() ? ResolvedText(t_.Motion().GuideClipName) : "";
        platform::Container* parent = clip_->parent();
        if (!guideName.empty()) {
            // The guide is sought as a path from the clip's parent, then as a path from the root,
            // and last as a plain child name of the parent. The first hit wins.
            DisplayPtr scope = parent ? parent->shared_from_this() : nullptr;
            DisplayPtr guide = scope ? eval(scope, guideName, e_.Root) : nullptr;
            if (!guide) guide = eval(e_.Root, guideName, e_.Root);
            if (!guide) guide = ChildNamed(scope, guideName);
            if (!guide) {
                e_.TraceLog("MOVE DIRECT of " + t_.Where() + ": no guide clip \"" + guideName + "\"; nothing moves");
                // ReleaseFootprint may have marked the clip as moving; this early way out must
                // take the mark off again.
                clip_->props().erase("Moving");
                t_.Complete();
                return;
            }
            // A clip's x and y are measured in its parent, so the guide's origin is converted to
            // that space. With a guide, the distances play no part.
            platform::Point place = GuideOrigin(guide, parent);
            clip_->setX(place.x);
            clip_->setY(place.y);
        } else {
            clip_->setX(clip_->x() + t_.Work().DistanceX);
            clip_->setY(clip_->y() + t_.Work().DistanceY);
        }
        clip_->props().erase("Moving");
        AfterMove(true);
        t_.Complete();
    }

    void StartTween() {
        TaskWork& w = t_.EditWork();
        const std::string guideName = t_.Motion().GuideClipName.IsSet() ? ResolvedText(t_.Motion().GuideClipName) : "";
        platform::Container* parent = clip_->parent();
        const double x0 = clip_->x(), y0 = clip_->y();
        if (!guideName.empty()) {
            DisplayPtr guide = eval(e_.Root, guideName, e_.Root);
            const ClipPtr& sceneClip = scene_ ? scene_->Clip : (e_.curScene ? e_.curScene->Clip : nullptr);
            if (!guide && sceneClip) guide = ChildNamed(sceneClip, guideName);
            if (!guide) {
                // A tween without its guide halts the engine and leaves the task uncompleted,
                // where a direct move would log and complete.
                e_.HaltEngine("MOVE TWEEN of " + t_.Where() + ": no guide clip \"" + guideName + "\"");
                return;
            }
            // The clip's own coordinates are its parent's, the scene clip for every room clip.
            platform::Point target = GuideOrigin(guide, parent);
            w.TargetX = target.x;
            w.TargetY = target.y;
            w.DistanceX = target.x - x0;
            w.DistanceY = target.y - y0;
        } else {
            w.TargetX = x0 + w.DistanceX;
            w.TargetY = y0 + w.DistanceY;
        }
        const double steps = t_.Motion().TweenSteps.IsSet() ? t_.Motion().TweenSteps.ToNumber() : std::nan("");
        // A positive step count replaces the declared deltas: from x 100 to 160 in 4 steps gives
        // DeltaX 15. With the count unset, not a number or not positive, the declared deltas stay.
        if (!std::isnan(steps) && steps > 0) {
            t_.DeltaX = w.DistanceX / steps;
            t_.DeltaY = w.DistanceY / steps;
        }
        // The first step is taken now, not on the next frame: in the example the clip goes from
        // 100 to 115 at once.
        w.CurrentX = x0 + t_.DeltaX;
        w.CurrentY = y0 + t_.DeltaY;
        clip_->setX(w.CurrentX);
        clip_->setY(w.CurrentY);
        const double targetX = w.TargetX.ToNumber(), targetY = w.TargetY.ToNumber();
        // The sign is set by the side on which the target lies after the first step, and the size
        // is kept. At 115 with target 160 the delta stays 15; at 85 with target 40 it is -15.
        t_.DeltaX = targetX > clip_->x() ? std::fabs(t_.DeltaX) : -std::fabs(t_.DeltaX);
        t_.DeltaY = targetY > clip_->y() ? std::fabs(t_.DeltaY) : -std::fabs(t_.DeltaY);
        AfterMove(false);
        // An axis without a delta could not get nearer by stepping, so it is put on its target at
        // once: DistanceY 50 with DeltaX 5 and no steps moves y in full here while x glides.
        if (t_.DeltaX == 0) {
            w.CurrentX = targetX;
            clip_->setX(targetX);
        }
        if (t_.DeltaY == 0) {
            w.CurrentY = targetY;
            clip_->setY(targetY);
        }
        t_.State = TaskState::Ticking;
    }

    Task& t_;
    Engine& e_;
    ClipPtr clip_;
    // Null for a clip that belongs to no item; only the ITEM subtype guarantees it is set.
    Item* item_ = nullptr;
    Scene* scene_ = nullptr;
};

}  // namespace

void StartMoveTask(Task& task) { MoveStart(task).Run(); }

void RegisterMotionTasks(Engine& engine) { engine.Handlers().Register(TaskType::Move, StartMoveTask); }

}  // namespace engine
