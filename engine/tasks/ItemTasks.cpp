/*
 * Carries out one task on one item's clip: it changes its frame, visibility, opacity, size, depth,
 * flags or walk-grid footprint. The start handler builds a short-lived object that finds the item,
 * picks the clip to animate, frees the old footprint, applies the effect, and then settles shadow,
 * triggers and completion. Choosing the clip must come first, because it can rewrite the subtype
 * that the later steps compare. Fades and resizes with a length stop there: they leave their
 * deltas in the task and set its state to ticking, and the per-frame steps at the end carry on
 * from those numbers until the target is reached.
 */
#include "engine/tasks/ItemTasks.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/ui/ValueCompare.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

bool IsGoto(const std::string& sub) { return IsClipGotoStop(sub) || IsClipPlay(sub); }
// Both spellings count, because ChooseTarget may already have turned the plain form into the MC
// form.
bool IsStopGoto(const std::string& sub) { return sub == "GOTOANDSTOP" || sub == "GOTOANDSTOPMC"; }

// Declared truth values arrive as flags or as their texts.
bool Truth(const Value& value) {
    // The comparison is exact: only an empty text, "false" and "0" are false, so "False" or "no"
    // reads as true.
    if (value.IsText()) return !(value.Text().empty() || value.Text() == "false" || value.Text() == "0");
    return value.ToBool();
}

// Looser than Truth for texts: here "false" and "0" are true, because only an empty text is false.
// A property that was never set (monostate) is false, and a value of another kind is true.
bool PropTruth(const platform::PropValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    if (const double* n = std::get_if<double>(&value)) return *n != 0;
    if (const std::string* s = std::get_if<std::string>(&value)) return !s->empty();
    return !std::holds_alternative<std::monostate>(value);
}

// A frame given as a number, a label, or a label text that is a whole number; false when the clip
// has no such frame (the clip is then left as it was).
bool GotoFrame(const ClipPtr& clip, const Value& frame, bool play) {
    // GraphFrame relies on this test in STOP mode, where it passes the item's drawing without
    // checking that there is one.
    if (!clip) return false;
    if (frame.IsNumber()) {
        // A number loses its fraction, so 3.7 goes to frame 3, whereas the text "3.7" further down
        // is refused as no whole number.
        int n = static_cast<int>(frame.Number());
        return play ? clip->gotoAndPlay(n) : clip->gotoAndStop(n);
    }
    const std::string label = frame.ToText();
    // A label wins over a number: in a clip with a label "12", the text "12" goes to that label
    // and not to frame 12.
    if (clip->frameOfLabel(label) > 0) return play ? clip->gotoAndPlay(label) : clip->gotoAndStop(label);
    double number = Value(label).ToNumber();
    // An empty text is no frame, whatever number it would convert to.
    if (!label.empty() && !std::isnan(number) && number == std::floor(number)) {
        int n = static_cast<int>(number);
        return play ? clip->gotoAndPlay(n) : clip->gotoAndStop(n);
    }
    return false;
}

// A positive number of frames, or nothing.
std::optional<double> Steps(const Value& tweenSteps) {
    // An empty result tells the caller to apply its effect at once. It also keeps zero and NaN out
    // of the divisions that give the change per frame.
    if (tweenSteps.IsUnset()) return std::nullopt;
    double steps = tweenSteps.ToNumber();
    if (std::isnan(steps) || steps <= 0) return std::nullopt;
    return steps;
}

Item* FindTarget(Task& t) {
    Engine& e = t.Host();
    const std::string name = t.ItemName.IsSet() ? t.ItemName.ToText() : "";
    // The reserved names are tested before the lookup, so an item that really bore one of them
    // could not be reached here. TARGET needs an owning sequence; without one the result is null
    // and Run completes the task.
    if (name == "DRAGGED_ITEM") return e.Ui().LastItemDragged();
    if (name == "TARGET" || name == "TARGET_ITEM") return t.OwnerFriend ? t.OwnerFriend->TargetItem : nullptr;
    if (name.empty()) return nullptr;
    return e.FindItem(name, false, &t);
}

// The item of INFO and GRAPH_FRAME: the named item, where "DRAGGED_ITEM" means the sequence's.
Item* FindNamedItem(Task& t) {
    if (t.ItemName.IsUnset() || t.ItemName.ToText().empty()) return nullptr;
    return t.Host().FindItem(t.ItemName.ToText(), false, &t);
}

void Stamp(Engine& e, Item& item, bool block) { e.Scenery().StampItemOnWalkGrid(item.Scene, &item, block, true); }

// The running handler of one task: the steps of the start in order.
class ItemStart {
public:
    explicit ItemStart(Task& task) : t_(task), e_(task.Host()) {}

    void Run() {
        // Written back to the task because Sync compares the text, and an empty mode would match
        // neither of its branches and leave the task running.
        if (t_.SyncMode.empty()) t_.SyncMode = "ASYNC";
        item_ = FindTarget(t_);
        if (!item_ || !item_->mc) {
            t_.Complete();
            return;
        }
        mc_ = item_->mc;
        // Must precede DecideFootprint and Effect: both read the subtype that this call may
        // change, and Effect works on the mcTarget set here.
        ChooseTarget();
        DecideFootprint();
        bool changes = true;
        // Visibility belongs to the whole clip, not to the drawing chosen above. When the clip is
        // already in the wanted state, changes is false and the footprint is neither freed nor
        // stamped again.
        if (t_.SubType == "VISIBLE") {
            t_.mcTarget = mc_;
            changes = mc_->visible() != Truth(t_.val);
        }
        // The footprint has to be freed before the effect, while the clip still has the frame,
        // size and visibility it was marked with.
        if (t_.pRefreshTerrain && changes) FreeFootprintFirst();
        // False means the effect has completed the task, has handed it to a per-frame step, or has
        // halted the engine, so the steps below must not run.
        if (!Effect(changes)) return;
        Shadow();
        Triggers();
        Sync();
    }

private:
    // Step 1: the animated clip is the drawing, or the whole clip for characters, clips without a
    // drawing and clips of more than two frames (the MC forms of the gotos).
    void ChooseTarget() {
        t_.Item = item_;
        t_.mcTarget = ChildClip(mc_, "mcGraph");
        t_.CurrentMovie = mc_;
        e_.Links(mc_).ParentItem = item_;
        // A clip of three frames is animated itself, while one of one or two frames has its
        // mcGraph animated instead.
        if (item_->IsCharacter || !t_.mcTarget || mc_->totalFrames() > 2) {
            t_.mcTarget = mc_;
            // The renaming decides later steps: Shadow and the test for a drawing in use act on
            // the plain forms only, and an expression is applied on the MC forms only.
            if (t_.SubType == "GOTOANDSTOP") t_.SubType = "GOTOANDSTOPMC";
            if (t_.SubType == "GOTOANDPLAY") t_.SubType = "GOTOANDPLAYMC";
        }
    }

    // Steps 2 and 3.
    void DecideFootprint() {
        ClipPtr base = ChildClip(mc_, "mcBase");
        // Asks for a child of any kind, while base above is set only if that child is a clip. A
        // base that is not a clip has no frames to change and so counts as static.
        hasBase_ = ChildNamed(mc_, "mcBase") != nullptr;
        bool staticBase = !base || base->totalFrames() == 1;
        // With any other state, pRefreshTerrain stays as the task brought it.
        if (t_.RefreshTerrainState != 1) return;
        const std::string& sub = t_.SubType;
        bool current = item_->Scene && item_->Scene->CurCharacter.ToText() == item_->Name;
        bool asyncPlay = IsClipPlay(sub) && t_.SyncMode == "ASYNC";
        // With a one-frame base a goto changes the picture but not the footprint. If the base has
        // four frames, the same goto may change its outline, so the refresh stays on unless
        // another reason below forbids it.
        bool stillGoto = IsGoto(sub) && staticBase && !item_->IsCharacter;
        bool untouched = OneOf(sub, {"BRING_FORWARD", "SEND_BACKWARD", "ALWAYS_BACKWARD", "ALWAYS_FORWARD", "ALPHA",
                                     "MOUSE_ENABLED", "MOUSE_DISABLED", "INFO", "GRAPH_FRAME", "CHANGE_OWNER"});
        bool moving = PropTruth(mc_->props().get("Moving"));
        // One reason is enough to switch the refresh off. Visible reads the result again before it
        // stamps.
        t_.pRefreshTerrain = !(current || asyncPlay || stillGoto || untouched || moving);
    }

    // Step 5.
    void FreeFootprintFirst() {
        if (!item_->ReScanBase && t_.SubType != "BLOCK_BASE" && t_.SubType != "FREE_BASE") item_->ReScanBase = true;
        Stamp(e_, *item_, false);
        if (e_.DebugView.TestMode && !e_.DebugView.TestMapAtFlowEnd) e_.AppShell().UpdateTerrainMap(true);
    }

    // Step 6; false when the subtype has ended the handler.
    bool Effect(bool changes) {
        // A subtype that matches no branch changes nothing and returns true, so the task still
        // passes through Triggers and Sync.
        const std::string sub = t_.SubType;
        if (sub == "VISIBLE") return Visible(changes);
        if (IsStopGoto(sub)) return GotoStop();
        if (IsClipPlay(sub)) return GotoPlay();
        if (sub == "STOP") {
            t_.mcTarget->stop();
            e_.Links(t_.mcTarget).IsPlaying = false;
        } else if (sub == "PLAY") {
            t_.mcTarget->play();
            e_.Links(t_.mcTarget).IsPlaying = true;
            animates_ = true;
        } else if (sub == "ALPHA") {
            return Alpha();
        } else if (sub == "RESIZE_DIRECT" || sub == "RESIZE_TWEEN") {
            // Fast testing turns a tween into a direct resize. Resize completes the task or sets
            // it ticking by itself, hence the fixed false.
            Resize(sub == "RESIZE_TWEEN" && !e_.FastTesting);
            return false;
        } else if (sub == "SINCRO") {
            return Sincro();
        } else if (sub == "ORIENTATION") {
            // The sign is dropped first so that repeating the task does not flip the clip back: a
            // scale of -0.8 becomes 0.8 for POSITIVE and stays -0.8 for any other polarity.
            double scale = std::fabs(mc_->scaleX());
            mc_->setScaleX(t_.Motion().Polarity.ToText() == "POSITIVE" ? scale : -scale);
        } else if (sub == "RESTORE_VISUAL_PROPERTIES") {
            item_->ResetToStart();
        } else if (sub == "BLOCK_BASE") {
            // The flag runs opposite to the subtype's name: it is false when the footprint is
            // marked here and true when FREE_BASE clears it.
            item_->BaseBlocked = false;
            Stamp(e_, *item_, true);
        } else if (sub == "FREE_BASE") {
            item_->BaseBlocked = true;
            Stamp(e_, *item_, false);
        } else if (sub == "ALWAYS_WALKABLE") {
            item_->AlwaysWalkable = Truth(t_.val);
        } else if (sub == "DROP_DISABLED" || sub == "DROP_ENABLED") {
            item_->DropBlocked = sub == "DROP_DISABLED";
        } else if (sub == "ALWAYS_FORWARD") {
            item_->AlwaysForward = Truth(t_.val);
        } else if (sub == "ALWAYS_BACKWARD") {
            item_->AlwaysBackward = Truth(t_.val);
        } else if (sub == "BRING_FORWARD" || sub == "SEND_BACKWARD") {
            // Depth is an order among the children of one parent, so a clip without a parent is
            // left alone.
            if (platform::Container* parent = mc_->parent())
                sub == "BRING_FORWARD" ? parent->bringToTop(mc_.get()) : parent->sendToBottom(mc_.get());
        } else if (sub == "FORCE_OWNER") {
            item_->ForceOwner = Truth(t_.val);
        } else if (sub == "MOUSE_ENABLED" || sub == "MOUSE_DISABLED") {
            item_->MouseBlocked = sub == "MOUSE_DISABLED";
        } else if (sub == "INFO") {
            Info();
        } else if (sub == "GRAPH_FRAME") {
            GraphFrame();
        } else if (sub == "CHANGE_OWNER") {
            item_->Owner = t_.val;
            if (t_.RefillInventory) e_.Ui().FillBoxes(0, 0);
        }
        return true;
    }

    bool Visible(bool changes) {
        const bool show = Truth(t_.val);
        // This must look at the clip before setVisible below, since it concerns only a clip that
        // is still hidden. Items without a base, and those always walkable, are exempt.
        if (e_.TestVersion && show && !mc_->visible() && hasBase_ && !item_->AlwaysWalkable) {
            const platform::PropValue& moved = mc_->props().get("mcMoveInvisibleFrameCounter");
            if (const double* frame = std::get_if<double>(&moved); frame && *frame == e_.NewVersion) {
                e_.HaltEngine("the hidden clip " + mc_->name() + " of item " + item_->Name +
                              " is shown in the play frame it was moved in (" + t_.Where() + ")");
                // Returning false skips Sync, so the task is not completed once the engine is
                // halted.
                return false;
            }
        }
        if (changes) {
            bool brought = false;
            if (show) {
                // Only showing takes the item off the used items; hiding leaves them as they are.
                e_.Ui().RemoveUsedItem(item_);
                MovieCharacter* character = e_.FindMovieCharacter(mc_->name());
                // A character is brought over only if the task asks for it, it has a current clip
                // and its scene differs from the item's. BringCharacterToScene then takes the
                // place of the plain show and stamp below.
                if (character && t_.BringCharacterToScene && character->CurMovie && character->CurrentScene != item_->Scene) {
                    e_.AppShell().BringCharacterToScene(mc_->name(), item_->Scene ? item_->Scene->Name : "", true, true);
                    brought = true;
                }
            }
            if (!brought) {
                mc_->setVisible(show);
                // Showing marks the footprint again and hiding keeps it freed. The item's own sort
                // rule is processed before the mark.
                if (hasBase_ && t_.pRefreshTerrain) {
                    if (show && item_->HaveRule) item_->ProcessOwnSortRule();
                    Stamp(e_, *item_, show);
                }
            }
        }
        // Runs even when the visibility did not change.
        item_->RefreshConditionalParts();
        return true;
    }

    // A drawing still bound to a running task of another play keeps playing for it; a free one (the
    // dummy task, no task, or a finished one) may be stopped on a frame.
    bool DrawingFree(const ClipPtr& drawing) const {
        const ClipLinks* links = e_.FindLinks(drawing);
        const Task* bound = links ? links->Task : nullptr;
        return !bound || bound == e_.DummyTask || bound == &t_ || bound->Type == TaskType::DummyTask ||
               bound->State == TaskState::Done;
    }

    bool GotoStop() {
        const ClipPtr& target = t_.mcTarget;
        if (t_.SubType == "GOTOANDSTOP" && !DrawingFree(target)) {
            e_.TraceLog("ITEM GOTOANDSTOP of " + t_.Where() + " left the drawing of " + item_->Name +
                        " to the task that plays it");
            // Tells Sync not to bind the drawing to this task, which would cut it off from the
            // task that is still playing it.
            leftToPlay_ = true;
            return true;
        }
        Value frame = e_.Storage().ResolveValue(t_.FrameLabel, &t_, false);
        // The frame is recorded only when the clip has it, so curGraphFrame keeps its last value
        // after a missing frame.
        if (GotoFrame(target, frame, false)) item_->curGraphFrame = frame.ToText();
        e_.Links(target).IsPlaying = false;
        if (t_.SubType == "GOTOANDSTOPMC" && t_.Expresion.IsSet() && !t_.Expresion.ToText().empty())
            t_.ApplyExpression(Value::Unset(), false, item_);
        return true;
    }

    bool GotoPlay() {
        const ClipPtr& target = t_.mcTarget;
        Value frame = e_.Storage().ResolveValue(t_.FrameLabel, &t_, false);
        if (e_.FastTesting) {
            // Fast testing stops some clips at a registered frame instead of playing them.
            std::string sceneClip = item_->Scene && item_->Scene->Clip ? item_->Scene->Clip->name() : "";
            double stopAt = FindRegisteredNumber(e_, sceneClip, mc_->name(), frame.ToText());
            // -1 means that no stop frame is registered and the clip plays as usual. Otherwise
            // animates_ stays false, and a SYNC task completes at once in Sync.
            if (stopAt != -1) {
                target->gotoAndStop(static_cast<int>(stopAt));
                e_.Links(target).IsPlaying = false;
                return true;
            }
        }
        if (GotoFrame(target, frame, true)) {
            e_.Links(target).IsPlaying = true;
            animates_ = true;
        } else if (t_.SyncMode == "SYNC") {
            // The sync frame of a stretch the clip lacks never comes: end the task instead of
            // leaving the sequence (and the mouse) blocked for ever.
            std::string reason = "SYNC ITEM " + t_.SubType + " of " + t_.Where() + ": the clip " + target->name() +
                                 " has no frame \"" + frame.ToText() + "\"; completed at once";
            e_.TraceLog(reason);
            if (e_.IsTestBuild()) e_.HaltEngine(reason);
        }
        if (t_.SubType == "GOTOANDPLAYMC" && t_.Expresion.IsSet() && !t_.Expresion.ToText().empty())
            t_.ApplyExpression(Value::Unset(), false, item_);
        return true;
    }

    bool Alpha() {
        if (t_.Motion().AlphaMode == "DIRECT") {
            // The task gives opacity in percent and the clip takes a fraction: 40 becomes 0.4.
            mc_->setAlpha(t_.val.ToNumber() / 100);
            return true;
        }
        std::optional<double> steps = Steps(t_.Motion().TweenSteps);
        if (!steps) {
            // A fade without a length has no step: it ends at its target at once.
            e_.TraceOnce("ITEM ALPHA fade without TweenSteps (" + t_.Where() + "): applied at once");
            mc_->setAlpha(t_.Motion().AlphaTo / 100);
            return true;
        }
        // The change per frame as a fraction: a fade from 0 to 100 over 20 steps gives 100 / (100
        // * 20) = 0.05.
        double delta = (t_.Motion().AlphaTo - t_.Motion().AlphaFrom) / (100 * *steps);
        if (t_.Motion().AlphaFrom > t_.Motion().AlphaTo && delta > 0) delta = -delta;
        t_.EditWork().DeltaAlpha = delta;
        mc_->setAlpha(t_.Motion().AlphaFrom / 100);
        // The start value is on the clip and the delta in the task, which is all StepItemFade
        // needs besides AlphaTo. False then keeps Sync from completing the task.
        t_.State = TaskState::Ticking;
        return false;
    }

    // The target size of the resize subtypes; false when the guide clip is missing.
    bool TargetSize(double& width, double& height) {
        const std::string guide = t_.Motion().GuideClipName.IsSet() ? t_.Motion().GuideClipName.ToText() : "";
        if (guide == "ORIGINAL") {
            width = item_->IniWidth;
            height = item_->IniHeight;
            return true;
        }
        if (!guide.empty()) {
            // The path is tried from the root first and from the current scene's clip only if that
            // finds nothing.
            DisplayPtr clip = eval(e_.Root, guide, e_.Root);
            if (!clip && e_.curScene && e_.curScene->Clip) clip = eval(e_.curScene->Clip, guide, e_.Root);
            if (!clip) return false;
            // The guide is measured in its parent's coordinates, so its own scaling is included in
            // the size.
            const platform::Rect box = clip->boxInParent();
            width = box.width;
            height = box.height;
            return true;
        }
        auto factor = [](Value& field) {
            // An unset or non-numeric field gives 1 and keeps the initial size. Up to 1 the value
            // is a factor as it stands, and above 1 it is a percentage: 50 becomes 0.5.
            double f = field.IsSet() ? field.ToNumber() : 1;
            if (std::isnan(f)) f = 1;
            if (f > 1) {
                f /= 100;  // a percentage
                field = f;
            }
            return f;
        };
        // The factor applies to the initial size and not to the present one. With an initial width
        // of 80, a factor of 0.5 gives 40 however often the task runs.
        width = item_->IniWidth * factor(t_.EditMotion().ResizeScaleX);
        height = item_->IniHeight * factor(t_.EditMotion().ResizeScaleY);
        return true;
    }

    void Resize(bool tween) {
        double width = 0, height = 0;
        if (!TargetSize(width, height)) {
            e_.TraceLog("ITEM " + t_.SubType + " of " + t_.Where() + ": no guide clip " + t_.Motion().GuideClipName.ToText() +
                        "; the size is kept");
            t_.Complete();
            return;
        }
        TaskWork& w = t_.EditWork();
        w.MovingClip = mc_;
        std::optional<double> steps = tween ? Steps(t_.Motion().TweenSteps) : std::nullopt;
        if (tween && !steps)
            e_.TraceOnce("ITEM RESIZE_TWEEN without TweenSteps (" + t_.Where() + "): applied at once");
        // Covers both the direct form and a tween without a length: the size is set and the task
        // ends here.
        if (!steps) {
            mc_->setWidth(width);
            mc_->setHeight(height);
            t_.Complete();
            return;
        }
        const double currentWidth = mc_->width(), currentHeight = mc_->height();
        // The amount per frame is taken without sign and turned negative below when shrinking:
        // from 100 to 40 over 12 steps it is 60 / 12 = 5, then -5.
        double dw = std::fabs((width - currentWidth) / *steps);
        double dh = std::fabs((height - currentHeight) / *steps);
        if (currentWidth > width) dw = -dw;
        if (currentHeight > height) dh = -dh;
        w.DeltaWidth = dw;
        w.DeltaHeight = dh;
        // StepItemResize adds these two fields, not the pair in the work record.
        t_.DeltaX = dw;
        t_.DeltaY = dh;
        w.TargetX = width;
        w.TargetY = height;
        w.CurrentY = currentHeight;
        w.CurrentX = currentWidth;
        // True when the side already has its size, or when the step is too small to change the
        // number at all. Such a side would never arrive by adding, so it is set to its target now,
        // and its zero delta makes the step count it as reached.
        if (currentWidth + dw == currentWidth) {
            t_.DeltaX = 0;
            w.CurrentX = width;
            mc_->setWidth(width);
        }
        if (currentHeight + dh == currentHeight) {
            t_.DeltaY = 0;
            w.CurrentY = height;
            mc_->setHeight(height);
        }
        t_.State = TaskState::Ticking;
    }

    bool Sincro() {
        DisplayPtr marker = ChildNamed(mc_, "mcSincro");
        // Without a marker there is no place to go to, so the task ends here and Sync is skipped.
        if (!marker) {
            t_.Complete();
            return false;
        }
        // The marker's origin goes through stage coordinates into those of the clip's parent,
        // where x and y are measured. With an unscaled clip at (100, 50) and the marker at (20,
        // 10) inside it, the clip moves to (120, 60).
        platform::Point stage = marker->localToGlobal({0, 0});
        platform::Point place = mc_->parent() ? mc_->parent()->globalToLocal(stage) : stage;
        mc_->setX(place.x);
        mc_->setY(place.y);
        return true;
    }

    void Info() {
        Item* target = FindNamedItem(t_);
        if (target) {
            // Count and list are replaced together, so that the count fits the texts it belongs
            // to.
            target->nMessages = t_.nMessages;
            target->Messages = t_.Messages;
        }
        if (e_.Ashpine) e_.Ui().RefreshInventoryPanel(true);
    }

    void GraphFrame() {
        Item* target = FindNamedItem(t_);
        if (!target || !target->mc) return;
        bool moveFirst = Truth(t_.Motion().MoveFirst);
        // The move comes before the box drawings are collected, so that BoxIndex is read after it.
        if (moveFirst) e_.Ui().InventoryMoveFirst(target);
        Value frame = e_.Storage().ResolveValue(t_.val, &t_, false);
        target->curGraphFrame = frame.ToText();
        t_.CurrentMovie = target->mc;
        e_.Links(target->mc).ParentItem = target;
        ClipPtr drawing = ChildClip(target->mc, "mcGraph");
        // Kept for Sync, because in this subtype the drawing may belong to another item than the
        // task's mcTarget.
        graphDrawing_ = drawing;
        std::vector<ClipPtr> boxDrawings;
        if (target->InInventory)
            for (const ClipPtr& box : e_.Ui().InventoryBoxClips(target->BoxIndex))
                if (ClipPtr g = ChildClip(box, "mcGraph")) boxDrawings.push_back(g);
        if (t_.Other().InfoMode == "STOP") {
            GotoFrame(drawing, frame, false);
            if (target->InInventory) {
                for (const ClipPtr& g : boxDrawings) GotoFrame(g, frame, false);
            } else if (drawing) {
                GotoFrame(drawing, frame, false);
                e_.Links(drawing).IsPlaying = false;
            }
        } else if (!boxDrawings.empty()) {
            // The call stands on the left of the "or" on purpose: the other way round, the first
            // drawing that plays would keep the remaining ones from being moved.
            for (const ClipPtr& g : boxDrawings) animates_ = GotoFrame(g, frame, true) || animates_;
        } else if (drawing) {
            animates_ = GotoFrame(drawing, frame, true);
            e_.Links(drawing).IsPlaying = true;
        }
        if (moveFirst) e_.Ui().FillBoxes(0, 0);
    }

    // Step 7: a drawing with its own shadow hides the item clip's.
    void Shadow() {
        if (t_.SubType != "GOTOANDPLAY" && t_.SubType != "GOTOANDSTOP") return;
        DisplayPtr shadow = ChildNamed(mc_, "mcSombra");
        if (!shadow) return;
        ClipPtr drawing = ChildClip(mc_, "mcGraph");
        // Looked up after the goto, because the frame now reached decides whether the drawing
        // holds a shadow of its own.
        shadow->setVisible(!(drawing && ChildNamed(drawing, "mcSombra")));
    }

    // Step 8.
    void Triggers() {
        if (!IsGoto(t_.SubType)) return;
        const ClipLinks* links = e_.FindLinks(t_.mcTarget);
        // The owner comes from the clip's links where they name a parent, otherwise it is the
        // task's item. A character is then reported by its movie character and anything else by
        // the item.
        Item* owner = links && links->Parent ? links->Parent : item_;
        if (owner->IsCharacter && owner->MovieCharacter)
            e_.ReevaluateTriggers(t_.SubType, false, nullptr, owner->MovieCharacter);
        else
            e_.ReevaluateTriggers(t_.SubType, false, owner);
    }

    // Step 9. Only an animation that runs can report a sync frame, so SYNC waits only for a play;
    // every other subtype completes at start.
    void Sync() {
        const std::string& sub = t_.SubType;
        if (t_.State != TaskState::Waiting) return;  // the effect completed the task already
        if (t_.SyncMode == "SYNC") {
            bool plays = IsClipPlay(sub) || sub == "PLAY" || (sub == "GRAPH_FRAME" && t_.Other().InfoMode != "STOP");
            if (plays && animates_) {
                ClipPtr animated = sub == "GRAPH_FRAME" ? graphDrawing_ : t_.mcTarget;
                if (animated) {
                    // The link leads from the clip back to the waiting task. Without it nothing
                    // would connect the running animation with this task.
                    e_.Links(animated).Task = &t_;
                    t_.AniMovieTarget = animated;
                    if (IsClipPlay(sub)) t_.WaitTerrainUntilFinish = true;
                    return;
                }
            }
            // Nothing is playing that could end the wait, so the task must not stay open.
            t_.Complete();
            return;
        }
        if (t_.SyncMode == "ASYNC") {
            // A drawing left to another task keeps its link to that task.
            if (IsGoto(sub) && !leftToPlay_) {
                e_.Links(t_.mcTarget).Task = &t_;
                t_.AniMovieTarget = t_.mcTarget;
                // After a stop nothing runs on the clip. Binding it to the dummy task makes
                // DrawingFree accept it for later stops.
                if (IsStopGoto(sub)) e_.Links(t_.mcTarget).Task = e_.DummyTask;
            }
            t_.Complete();
        }
        // Any other mode leaves the task running.
    }

    Task& t_;
    Engine& e_;
    Item* item_ = nullptr;
    ClipPtr mc_;
    // Set by GraphFrame only, and null when the named item has no drawing.
    ClipPtr graphDrawing_;
    bool hasBase_ = false;
    // True once a clip has really been set playing. Sync waits only if it is.
    bool animates_ = false;
    bool leftToPlay_ = false;  // the stop left the drawing bound to the play that runs on it
};

}  // namespace

void StartItemTask(Task& task) { ItemStart(task).Run(); }

// Moves the opacity one step per call and completes the task on arrival.
void StepItemFade(Task& t) {
    const ClipPtr& clip = t.CurrentMovie;
    const double end = t.Motion().AlphaTo / 100;
    const double delta = t.Work().DeltaAlpha.IsSet() ? t.Work().DeltaAlpha.ToNumber() : std::numeric_limits<double>::quiet_NaN();
    // Without a step the fade would never arrive: it ends at its target.
    if (!clip || std::isnan(delta) || delta == 0) {
        if (clip) clip->setAlpha(end);
        t.Complete();
        return;
    }
    // The comparison follows the sign of the delta: a fade by -0.25 has arrived once the next
    // value is at or below the end. The end itself is then set, so no overshoot remains.
    double next = OpacityOnGrid(clip->alpha() + delta);
    if (delta > 0 ? next >= end : next <= end) {
        clip->setAlpha(end);
        t.Complete();
    } else {
        clip->setAlpha(next);
    }
}

// Adds one step to the size kept in the task, not to the size read back from the clip. Going from
// 100 to 40 by -5, the width is reached on the twelfth call. A side that arrives first is held at
// its target while the other goes on, and the task completes when both have arrived.
void StepItemResize(Task& t) {
    TaskWork& w = t.EditWork();
    w.CurrentY += t.DeltaY;
    w.CurrentX += t.DeltaX;
    const double targetX = w.TargetX.ToNumber(), targetY = w.TargetY.ToNumber();
    bool widthReached = t.DeltaX < 0 ? w.CurrentX <= targetX : w.CurrentX >= targetX;
    bool heightReached = t.DeltaY < 0 ? w.CurrentY <= targetY : w.CurrentY >= targetY;
    if (w.MovingClip) {
        w.MovingClip->setWidth(widthReached ? targetX : w.CurrentX);
        w.MovingClip->setHeight(heightReached ? targetY : w.CurrentY);
    }
    if (widthReached && heightReached) t.Complete();
    if (t.ProcessDepthSort) t.Host().CheckVisibilityEnterFrame = true;
}

void RegisterItemTasks(Engine& engine) {
    TaskHandlerTable& table = engine.Handlers();
    // The start handler is found by task type and the per-frame steps by operation. A fade or
    // resize that Run leaves ticking needs its step registered here, or it would never complete.
    table.Register(TaskType::Item, StartItemTask);
    table.RegisterStep(TaskOperation::TickAlpha, StepItemFade);
    table.RegisterStep(TaskOperation::TickResize, StepItemResize);
    // Asked by a completion of an asynchronous play that has no animated clip: the first
    // completion goes on, a repeated one has nothing to stop.
    table.RegisterOperation(TaskOperation::CheckItemPlayStop, [](Task& t, bool) { return t.State != TaskState::Done; });
}

}  // namespace engine
