/*
 * Turns the pointer events of a named item on or off, and runs the event checks that wait for
 * something to happen in the scene. A visit goes through CheckEvent, which handles a pending
 * disable or pause, counts the timer down, tests for blocking, and asks EventTest about the event.
 * A hit goes to Fire, which hands over to the handling sequence, stops running tasks where the
 * check asks for it, and raises the check's flags. EnableCheck arms the check again and lowers
 * those flags. The Waiting mark and the engine's flags carry the state from one visit to the next.
 */
#include "engine/tasks/EventTasks.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Sequences.h"
#include "engine/tasks/DialogTasks.h"
#include "engine/model/SmallRecords.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace engine {

namespace {

// What one event test found: the event happened, it did not, or the visit is to leave the check
// as it is (not even completed), so the next pass tests it again.
enum class Outcome { Hit, NoHit, Skip };

std::string Text(const Value& value) { return value.IsSet() ? value.ToText() : ""; }

// An empty name gives null without a search, so both switch handlers treat an unset name like an
// unknown one. The name is used as it stands, not resolved through the storage as HandOver does.
Item* NamedItem(Task& task) {
    const std::string name = Text(task.ItemName);
    if (name.empty()) return nullptr;
    return task.Host().FindItem(name, false, &task);
}

// ---- The pointer-event switches

void DisableEvents(Task& task) {
    if (Item* item = NamedItem(task)) {
        item->RemoveMouseEvents(false);
        item->MouseClickBlocked = true;
    } else {
        task.Host().TraceLog(task.Type.Text() + " " + task.Where() + ": no item \"" + Text(task.ItemName) +
                             "\", completed without effect");
    }
    task.Complete();
}

// A missing item stops the engine in a test build and is only logged otherwise. The task completes
// either way, so its sequence is not held up by the name.
void EnableEvents(Task& task) {
    Engine& e = task.Host();
    if (Item* item = NamedItem(task)) {
        item->AddMouseEvents(false);
        item->MouseClickBlocked = false;
    } else if (e.IsTestBuild()) {
        e.StopEngine("ENABLE_EVENTS " + task.Where() + " names no item \"" + Text(task.ItemName) + "\"");
    } else {
        e.TraceLog("ENABLE_EVENTS " + task.Where() + ": no item \"" + Text(task.ItemName) +
                   "\", completed without effect");
    }
    task.Complete();
}

// ---- Displays of a timer check

void ShowText(const ClipPtr& clip, const std::string& text) {
    if (!clip) return;
    DisplayPtr field = ChildNamed(clip, "txtTimer");
    if (field && field->asText()) field->asText()->setText(text);
}

void HideTimerDisplays(Task& check) {
    Engine& e = check.Host();
    ClipPtr display = check.Check().mcTimer ? check.Check().mcTimer : (e.TestVersion ? ChildClip(e.Root, "mcTimer") : nullptr);
    if (display) display->setVisible(false);
    if (e.TestVersion) {
        ClipPtr second = check.Check().mcTimerB ? check.Check().mcTimerB : ChildClip(e.Root, "mcTimerB");
        if (second) second->setVisible(false);
    }
}

// ---- Event tests

void TraceMissing(Task& check, const std::string& what, const std::string& name) {
    check.Host().TraceOnce("event check " + check.Where() + " (" + check.SubType + "): no " + what + " \"" + name +
                           "\", no hit");
}

// The clip at `path`, traced once when there is none.
DisplayPtr Lookup(Task& check, const std::string& path) {
    DisplayPtr found = FindClipByPath(check.Host(), path);
    if (!found) TraceMissing(check, "clip", path);
    return found;
}

// Global coordinates make clips with different parents comparable; their own x and y would not be.
platform::Point Origin(const DisplayPtr& object) { return object->localToGlobal({0, 0}); }

// Only one point of `moving` counts, its origin, however large its drawing is. The two arguments
// are therefore not interchangeable.
bool OriginOnShape(const DisplayPtr& moving, const DisplayPtr& target) {
    platform::Point at = Origin(moving);
    return target->hitTestPoint(at.x, at.y, true);
}

// The frame of the check's frame clip within (or, with FrameRangeOutside, outside) its range;
// nothing when the clip is missing.
std::optional<bool> FrameInRange(Task& check) {
    DisplayPtr found = Lookup(check, check.Check().FrameClipPath);
    const platform::Clip* clip = found ? found->asClip() : nullptr;
    if (!clip) return std::nullopt;
    int f = clip->currentFrame();
    // Outside means either side: both at once could never hold.
    if (check.Check().FrameRangeOutside) return f < check.Check().FrameFrom || f > check.Check().FrameTo;
    // Both ends belong to the range. With 10 to 20, frames 10 and 20 are inside, while the outside
    // form above accepts 9 and 21 but neither end.
    return check.Check().FrameFrom <= f && f <= check.Check().FrameTo;
}

Outcome HitChar(Task& check) {
    Engine& e = check.Host();
    ClipPtr character = e.curScene ? e.curScene->Personaje : nullptr;
    if (!character) return Outcome::NoHit;
    DisplayPtr base = ChildNamed(character, "mcBase");
    if (!base) {
        e.HaltEngine("event check " + check.Where() + ": the playable character clip " + character->name() +
                     " has no mcBase");
        // Skip makes CheckEvent return without completing the check, unlike the missing character
        // or zone, which count as an ordinary miss.
        return Outcome::Skip;
    }
    DisplayPtr zone = Lookup(check, check.Check().HitClipName);
    if (!zone) return Outcome::NoHit;
    return OriginOnShape(base, zone) ? Outcome::Hit : Outcome::NoHit;
}

Outcome HitMovie(Task& check) {
    DisplayPtr moving = Lookup(check, check.Check().ClipPathA);
    DisplayPtr target = Lookup(check, check.Check().ClipPathB);
    if (!moving || !target) return Outcome::NoHit;
    return OriginOnShape(moving, target) ? Outcome::Hit : Outcome::NoHit;
}

Outcome HitMovieRect(Task& check) {
    DisplayPtr a = Lookup(check, check.Check().ClipPathA);
    DisplayPtr b = Lookup(check, check.Check().ClipPathB);
    // A missing clip leaves the visit uncompleted here, where HitMovie and HitMovieFrame report a
    // plain miss. Keep the difference in mind before merging the three.
    if (!a || !b) return Outcome::Skip;
    return a->hitTestObject(*b) ? Outcome::Hit : Outcome::NoHit;
}

Outcome HitMovieFrame(Task& check) {
    std::optional<bool> inRange = FrameInRange(check);
    // The frame is tested first, so the two clips are looked up, and traced when missing, only
    // while the range holds. A missing frame clip counts as out of range.
    if (!inRange || !*inRange) return Outcome::NoHit;
    DisplayPtr a = Lookup(check, check.Check().ClipPathA);
    DisplayPtr b = Lookup(check, check.Check().ClipPathB);
    if (!a || !b) return Outcome::NoHit;
    bool hit = check.Check().PointHitTest ? OriginOnShape(a, b) : a->hitTestObject(*b);
    return hit ? Outcome::Hit : Outcome::NoHit;
}

Outcome FamilyComplete(Task& check) {
    ItemFamily* family = FindItemFamily(check.Host(), check.Check().Family);
    if (!family) {
        TraceMissing(check, "item family", check.Check().Family);
        return Outcome::NoHit;
    }
    return family->IsComplete() ? Outcome::Hit : Outcome::NoHit;
}

Outcome XValue(Task& check) {
    DisplayPtr clip = Lookup(check, check.Check().ClipXPath);
    if (!clip) return Outcome::NoHit;
    // The distance must stay below 50 on either side. With ClipX at 300, an x of 251 or 349 hits,
    // while 250 and 350 do not. The value is the clip's x within its parent, not a global one.
    return std::fabs(clip->x() - check.Check().ClipX) < 50 ? Outcome::Hit : Outcome::NoHit;
}

// The order of the lines decides which conditions an event is subject to. HIT_MOVIE_FRAME comes
// before the gate and so ignores the flags and the facing. The next four obey the flags only, and
// the rest need both. Moving a line across PassesGate or PassesFacing changes when that event
// fires.
Outcome EventTest(Task& check) {
    const std::string& event = check.SubType;
    auto when = [](bool holds) { return holds ? Outcome::Hit : Outcome::NoHit; };
    if (event == "HIT_MOVIE_FRAME") return HitMovieFrame(check);
    if (!PassesGate(check)) return Outcome::NoHit;
    if (event == "FAMILY_COMPLETE") return FamilyComplete(check);
    if (event == "X_VALUE") return XValue(check);
    // The flags tested by the gate are the whole condition of this event.
    if (event == "HAVE_ACTION") return Outcome::Hit;
    // TickTimer stops counting at 0, so the value stays there and the hit is still found if
    // earlier visits were blocked.
    if (event == "TIMER") return when(check.Check().TimerCounter == 0);
    if (!PassesFacing(check)) return Outcome::NoHit;
    if (event == "HIT_CHAR") return HitChar(check);
    if (event == "HIT_MOVIE") return HitMovie(check);
    if (event == "HIT_MOVIE_RECT") return HitMovieRect(check);
    if (event == "MATCH_FRAME") {
        std::optional<bool> inRange = FrameInRange(check);
        return when(inRange && *inRange);
    }
    check.Host().TraceOnce("event check " + check.Where() + ": unknown event \"" + event + "\", never fires");
    return Outcome::NoHit;
}

// ---- Firing

// The handling sequence becomes the engine's queued sequence, as a DELAY queues it, or with
// StartAtOnce starts beside the running ones at once.
void HandOver(Task& check) {
    if (!check.StartAtOnce) {
        QueueSequenceStart(check);
        return;
    }
    Engine& e = check.Host();
    e.LastCheckEventDelayFrame = e.NewVersion;
    Persistence& storage = e.Storage();
    const std::string itemName = storage.ResolveValue(check.ItemName, &check, false).ToText();
    const std::string sequenceName = storage.ResolveValue(check.FriendToLunch, &check, false).ToText();
    // An empty item name leaves no owner and so no handler. That is only logged: the check is
    // still completed below, and Fire still raises its flags.
    Item* owner = itemName.empty() ? nullptr : e.FindItem(itemName, false, &check);
    Friend* handler = owner ? owner->FindSequence(UpperCase(sequenceName)) : nullptr;
    if (!handler) {
        e.TraceLog("event check " + check.Where() + " fired: no sequence \"" + sequenceName + "\" of item \"" +
                   itemName + "\" to start");
    } else {
        // The handler takes over the items of the check's own sequence before it starts, so that
        // its tasks, such as an INVENTORY task on TARGET or DRAG, work on the same ones. A null
        // item is copied too and replaces what the handler held.
        if (Friend* own = check.OwnerFriend) {
            handler->TargetItem = own->TargetItem;
            handler->DragItem = own->DragItem;
        }
        StartFriend(e, handler, "", nullptr, true);
    }
    check.Complete();
}

// A check with StartAtOnce leaves the running sequences alone. Otherwise all running tasks are to
// stop, or with StopForegroundOnly just those of the current flow sequence, and nothing when there
// is none.
void AfterFire(Task& check) {
    Engine& e = check.Host();
    if (check.StartAtOnce) return;
    if (!check.StopForegroundOnly)
        e.Scenery().StopRunningTasks(false, nullptr, false);
    else if (e.curFlowFriend)
        e.Scenery().StopRunningTasks(false, e.curFlowFriend, false);
}

void Fire(Task& check) {
    Engine& e = check.Host();
    // The cancel and pause branches of CheckEvent ask for Waiting, so from here on neither applies
    // until EnableCheck sets it again.
    check.Waiting = false;
    if (IsTimerCheck(check.SubType)) HideTimerDisplays(check);
    HandOver(check);
    AfterFire(check);
    check.CheckCode = 5;
    // Raised after the hand-over and the stopping. These flags stay up until ClearSwitchFlags
    // lowers them at the next re-arming, unless other code clears them first.
    if (!check.Check().EventFlagName.empty()) e.SetFlag(check.Check().EventFlagName);
    if (!check.Check().EventFlagList.empty()) SetFlagList(e, check.Check().EventFlagList);
}

// The flags a re-arming clears: what the last firing raised and the two switch flags.
void ClearSwitchFlags(Task& check) {
    Engine& e = check.Host();
    for (const InternedText* flag : {&check.Check().EventFlagName, &check.Check().DisableEventName, &check.Check().EnableEventName})
        if (!flag->empty()) e.ClearFlag(*flag);
    if (!check.Check().EventFlagList.empty()) ClearFlagList(e, check.Check().EventFlagList);
}

}  // namespace

DisplayPtr FindClipByPath(Engine& engine, const std::string& path) {
    if (path.empty()) return nullptr;
    if (engine.Root)
        if (DisplayPtr found = eval(engine.Root, path, engine.Root)) return found;
    if (engine.curScene && engine.curScene->Clip)
        if (DisplayPtr found = eval(engine.curScene->Clip, path, engine.Root)) return found;
    return nullptr;
}

// An empty name sets no condition. A raised forbidden flag closes the gate even when the required
// one is up.
bool PassesGate(Task& check) {
    const Engine& e = check.Host();
    if (!check.Check().RequiredEventName.empty() && !e.HasFlag(check.Check().RequiredEventName)) return false;
    if (!check.Check().ForbiddenEventName.empty() && e.HasFlag(check.Check().ForbiddenEventName)) return false;
    return true;
}

bool PassesFacing(Task& check) {
    if (check.Check().FacingMovieName.empty()) return true;
    DisplayPtr clip = FindClipByPath(check.Host(), check.Check().FacingMovieName);
    if (!clip) {
        TraceMissing(check, "facing clip", check.Check().FacingMovieName);
        return false;
    }
    // A scale of 0 counts as positive. Any sign text other than POSITIVE asks for a negative
    // scale: at scaleX -1, POSITIVE fails and everything else passes.
    bool positive = clip->scaleX() >= 0;
    return check.Check().FacingSign == "POSITIVE" ? positive : !positive;
}

void TickTimer(Task& check) {
    Engine& e = check.Host();
    // Only state "E" counts, and a counter that has reached 0 is left there for the TIMER test to
    // find.
    if (check.Check().TimerState != "E" || check.Check().TimerCounter <= 0) return;
    if (check.Check().mcTimer || e.TestVersion) {
        // The displays are written before the count moves, so they show the values from before
        // this tick. The second one runs from 25 down to 0 within each timer second.
        ShowText(check.Check().mcTimerB ? check.Check().mcTimerB : ChildClip(e.Root, "mcTimerB"),
                 std::to_string(25 - check.Check().TimerFrameCounter));
        ShowText(check.Check().mcTimer ? check.Check().mcTimer : (e.TestVersion ? ChildClip(e.Root, "mcTimer") : nullptr),
                 check.TimerText());
    }
    // 26 ticks to the timer second: the counter runs 0 to 25 before the second falls.
    if (check.Check().TimerFrameCounter < 25) {
        ++check.EditCheck().TimerFrameCounter;
    } else {
        // A counter of 2 with the frame counter at 0 takes 2 x 26 = 52 ticks to reach 0.
        check.EditCheck().TimerFrameCounter = 0;
        --check.EditCheck().TimerCounter;
    }
}

void CheckEvent(Task& check, bool tickOnly) {
    Engine& e = check.Host();
    // Cancelling and pausing both end the visit before the timer tick, so that visit takes nothing
    // off the countdown.
    if (check.HasDisableAction && check.Waiting) {
        check.CancelCheck();
        return;
    }
    if (!check.Check().PauseEventName.empty() && e.HasFlag(check.Check().PauseEventName) && check.Waiting) {
        // The flag is used up by the check that acts on it, so one raising pauses once. A check
        // without a running timer just loses this visit.
        e.ClearFlag(check.Check().PauseEventName);
        if (check.Check().TimerState == "E") check.PauseTimer();
        return;
    }
    if (IsTimerCheck(check.SubType)) TickTimer(check);
    // A timer-only visit ends here, neither fired nor completed, and without any blocking test.
    if (tickOnly) return;
    // Blocked: the countdown above went on regardless.
    if (check.IsCurrentDelayListed().value_or(false) || check.IsCurrentItemListed() || e.SceneChangeTask) return;
    switch (EventTest(check)) {
        case Outcome::Hit:
            Fire(check);
            return;
        case Outcome::Skip:
            return;
        case Outcome::NoHit:
            break;
    }
    // Still armed: the stepper visits it again next pass.
    check.Complete();
}

// Arms the check for another round. A disable still pending is merely withdrawn: the flags go down
// and the check carries on as it was, with no completion and no timer reset.
void EnableCheck(Task& check) {
    check.HasEnableAction = false;
    if (check.HasDisableAction) {
        check.HasDisableAction = false;
        ClearSwitchFlags(check);
        return;
    }
    ClearSwitchFlags(check);
    const bool timer = IsTimerCheck(check.SubType);
    // A paused timer keeps its remaining count; in any other state it goes back to its beginning.
    if (timer && check.Check().TimerState != "P") check.ResetTimer();
    check.Complete();
    // Set after Complete(), so that the check is left waiting whatever completing did to the mark.
    check.Waiting = true;
    if (!timer) return;
    // The state is read again because ResetTimer may have run in between. "S" starts the timer,
    // "P" resumes it, and any other state leaves it alone.
    if (check.Check().TimerState == "S")
        check.StartTimer();
    else if (check.Check().TimerState == "P")
        check.ResumeTimer();
}

void RegisterEventTasks(Engine& engine) {
    TaskHandlerTable& table = engine.Handlers();
    table.Register(TaskType::DisableEvents, DisableEvents);
    // Destroying is handled exactly like disabling, so ENABLE_EVENTS can undo it too.
    table.Register(TaskType::DestroyEvents, DisableEvents);
    table.Register(TaskType::EnableEvents, EnableEvents);
    table.Register(TaskType::CheckEvent, [](Task& check) { CheckEvent(check, false); });
    table.Register(TaskType::CheckTaskEnable, EnableCheck);
    table.RegisterOperation(TaskOperation::RunCheckEvent, [](Task& check, bool tickOnly) {
        CheckEvent(check, tickOnly);
        return true;
    });
    table.RegisterStep(TaskOperation::EnableCheck, EnableCheck);
}

}  // namespace engine
