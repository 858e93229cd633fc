/*
 * Carries out small tasks that adjust the engine, the stage or the application, such as sort
 * rules, links, the frame rate, buttons, masks and text fields. Most act and complete within their
 * start, and they complete even when their input is unusable, so that the sequence goes on.
 * Waiting for an action and pausing are different: their start only sets the Ticking state, and
 * the matching Step function completes them later. Stage parts are found by name under the
 * engine's root, and a missing one is skipped.
 */
#include "engine/tasks/SettingTasks.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "engine/model/SortRule.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace engine {

namespace {

Value Resolve(Task& t, const Value& value) { return t.Host().Storage().ResolveValue(value, &t, false); }

void SetRootChildVisible(Engine& e, const std::string& name, bool visible) {
    if (DisplayPtr child = ChildNamed(e.Root, name)) child->setVisible(visible);
}

// No room declares a rule name, so a rule is only switched when a builder set both the scene and
// the rule; without a rule name the task has nothing to act on.
void StartSortRule(Task& t) {
    Engine& e = t.Host();
    if (t.Other().SortRuleId.empty()) {
        e.TraceLog("SORT_RULE " + t.SubType + " of " + t.Where() + " names no rule: completed without effect");
        t.Complete();
        return;
    }
    Scene* scene = e.FindScene(Resolve(t, t.SceneName).ToText());
    if (!scene) {
        e.TraceLog("SORT_RULE " + t.SubType + " of " + t.Where() + ": no scene " + t.SceneName.ToText());
        t.Complete();
        return;
    }
    // Any subtype other than PROCESS has its rule name resolved, but only STATE then acts on the
    // rule.
    const bool process = t.SubType == "PROCESS";
    // PROCESS looks the rule up by its name as declared; STATE resolves it first.
    std::string ruleName = process ? t.Other().SortRuleId.str() : Resolve(t, Value(t.Other().SortRuleId.str())).ToText();
    SortRule* rule = scene->FindSortRule(ruleName);
    if (!rule) {
        e.TraceLog("SORT_RULE " + t.SubType + " of " + t.Where() + ": scene " + scene->Name + " has no rule " +
                   ruleName);
        t.Complete();
        return;
    }
    if (process) {
        rule->Process();
    } else if (t.SubType == "STATE") {
        const std::string state = UpperCase(t.val.ToText());
        if (state == "ENABLED") {
            // Enabling also binds the items and processes the rule at once, so no separate PROCESS
            // task is needed. Disabling only lowers the flag and does not undo earlier sorting.
            // Case does not matter, and any other word leaves the rule alone.
            rule->Enabled = true;
            rule->BindItems();
            rule->Process();
        } else if (state == "DISABLED") {
            rule->Enabled = false;
        }
    }
    e.CheckVisibilityEnterFrame = true;
    t.Complete();
}

void StartWaitForAction(Task& t) {
    // Reset at each start, so a task that runs again gets its full number of frames.
    t.EditOther().CurWaitForActionFrames = 0;
    t.State = TaskState::Ticking;
}

// A link opens only while nothing counts down and no background sequence runs, so the player does
// not lose a timed scene to the browser.
void StartLinkYoutube(Task& t) {
    Engine& e = t.Host();
    // A blocked link is dropped, not postponed: the task completes either way. Any subtype other
    // than URL treats the value as the part that follows the user-page base.
    if (!e.TimerRunning && e.nFreeFlows <= 0) {
        const std::string value = t.val.ToText();
        if (t.SubType == "URL")
            e.AppShell().OpenLink(value);
        else if (e.VideoUserPageBase.empty())
            e.TraceLog("LINK_YOUTUBE of " + t.Where() + ": no user-page address is set; " + value + " not opened");
        else
            e.AppShell().OpenLink(e.VideoUserPageBase + value);
    }
    t.Complete();
}

void StartFrameRate(Task& t) {
    Engine& e = t.Host();
    const std::string prefix = "mcFastTestingBorder";
    // All borders are hidden first so that at most the one for this rate shows: the value 30 shows
    // "mcFastTestingBorder30".
    if (auto root = std::dynamic_pointer_cast<platform::Container>(e.Root))
        for (const DisplayPtr& child : root->children())
            if (child && StartsWith(child->name(), prefix)) child->setVisible(false);
    const std::string value = t.val.ToText();
    SetRootChildVisible(e, prefix + value, true);
    double rate = t.val.ToNumber();
    // Text that is not a number, zero and negative rates never reach the shell.
    if (!std::isnan(rate) && rate > 0)
        e.AppShell().SetFrameRate(rate);
    else
        e.TraceLog("FRAME_RATE of " + t.Where() + ": \"" + value + "\" is no frame rate; the stage keeps its rate");
    e.GameFrameRate = t.val;
    t.Complete();
}

// Pauses as the pause button does; the task waits (state 10) until play resumes, so its sequence
// goes on afterwards instead of stalling for good.
void StartPauseGame(Task& t) {
    Engine& e = t.Host();
    // The earlier value is put back instead of false, so a pause started while another is in
    // progress does not clear the outer one's mark.
    const bool wasInProgress = e.PauseInProgress;
    e.PauseInProgress = true;
    e.Play().PauseGame();
    e.PauseInProgress = wasInProgress;
    SetRootChildVisible(e, "btnPauseGame", false);
    SetRootChildVisible(e, "btnContinueGame", true);
    t.State = TaskState::Ticking;
}

void StartSetupButton(Task& t) {
    Engine& e = t.Host();
    if (DisplayPtr button = ChildNamed(e.Root, "mcSetupGame")) {
        // Only a fully hidden or fully shown button is switched; one at alpha 0.5 is left as it
        // is.
        if (t.SubType == "SHOW" && button->alpha() == 0) button->setAlpha(1);
        if (t.SubType == "HIDE" && button->alpha() == 1) button->setAlpha(0);
    }
    t.Complete();
}

void StartHintButton(Task& t) {
    Engine& e = t.Host();
    // Showing requires adverts to be enabled, while hiding always works. The flag changes together
    // with the request to show or hide the button.
    if (t.SubType == "SHOW" && e.AdsEnabled) {
        SetRootChildVisible(e, "mcHintButton", true);
        e.IsHintButtonVisible = true;
    } else if (t.SubType == "HIDE") {
        SetRootChildVisible(e, "mcHintButton", false);
        e.IsHintButtonVisible = false;
    }
    t.Complete();
}

void StartAshpineShowMask(Task& t) {
    Engine& e = t.Host();
    // HIDE_ALL passes the tests below with both values still false. An unknown subtype returns
    // before either mask is touched.
    bool small = false;
    bool large = false;
    if (t.SubType == "SMALL")
        small = true;
    else if (t.SubType == "LARGE")
        large = true;
    else if (t.SubType != "HIDE_ALL") {
        e.TraceLog("ASHPINE_SHOW_MASK of " + t.Where() + ": unknown subtype " + t.SubType + ", masks unchanged");
        t.Complete();
        return;
    }
    SetRootChildVisible(e, "mcMarcoAshpine1", small);
    SetRootChildVisible(e, "mcMarcoAshpine2", large);
    e.AshpineSmallMaskVisible = small;
    e.AshpineLargeMaskVisible = large;
    t.Complete();
}

void StartAddPreviousHintActions(Task& t) {
    Engine& e = t.Host();
    const std::string name = t.val.ToText();
    // The name is checked first because for an unknown hint the loop would run to the end and
    // raise every flag. With hints A, B, C, the name C raises A and B but not C itself, and A
    // raises none.
    if (e.FindHintIndex(name))
        for (int n = 1; n <= e.nHints && e.HintNames.Get(n) != name; ++n) e.SetFlag(e.HintNames.Get(n));
    t.Complete();
}

// The field is named by a clip path ("Main.Root." first, or a path from the root); a field that
// cannot be found leaves everything as it was.
void StartDynamicText(Task& t) {
    Engine& e = t.Host();
    std::string path = Resolve(t, t.val).ToText();
    const std::string rootPrefix = "Main.Root.";
    // "Main.Root.txtScore" becomes "txtScore", since the lookup already starts at the root. A path
    // that leads to something other than a text field counts as not found.
    if (StartsWith(path, rootPrefix)) path = path.substr(rootPrefix.size());
    auto field = std::dynamic_pointer_cast<platform::TextField>(e.eval(e.Root, path));
    if (!field) {
        e.TraceLog("DYNAMIC_TEXT " + t.SubType + " of " + t.Where() + ": no text field " + t.val.ToText());
        t.Complete();
        return;
    }
    const std::string text = Resolve(t, t.Other().TextValue).ToText();
    if (t.SubType == "CONCAT")
        field->appendText(text);
    else if (t.SubType == "SET")
        field->setText(text);
    else if (t.SubType == "CLEAR")
        field->setText("");
    t.Complete();
}

}  // namespace

void StepWaitForAction(Task& t) {
    Engine& e = t.Host();
    // The flag is tested before the count, so an action that arrives on the last frame still ends
    // the wait.
    if (e.HasFlag(Resolve(t, t.val).ToText())) {
        t.Complete();
        return;
    }
    // A limit of zero or less means the wait ends only with the flag. With a limit of 3, three
    // steps raise the count from 0 to 3 and the fourth completes the task.
    if (t.Other().WaitForActionFrames <= 0) return;
    if (t.Other().CurWaitForActionFrames >= t.Other().WaitForActionFrames)
        t.Complete();
    else
        ++t.EditOther().CurWaitForActionFrames;
}

void StepPauseGame(Task& t) {
    // Any state other than paused ends the wait, not just a return to the state before the pause.
    if (t.Host().GameState != GameStatePaused) t.Complete();
}

void RegisterSettingTasks(Engine& engine) {
    TaskHandlerTable& table = engine.Handlers();
    table.Register(TaskType::SortRule, StartSortRule);
    table.Register(TaskType::WaitForAction, StartWaitForAction);
    table.Register(TaskType::LinkYoutube, StartLinkYoutube);
    table.Register(TaskType::FrameRate, StartFrameRate);
    table.Register(TaskType::PauseGame, StartPauseGame);
    table.Register(TaskType::SetupButton, StartSetupButton);
    table.Register(TaskType::HintButton, StartHintButton);
    table.Register(TaskType::AshpineShowMask, StartAshpineShowMask);
    table.Register(TaskType::AddPreviousHintActions, StartAddPreviousHintActions);
    table.Register(TaskType::DynamicText, StartDynamicText);
    // The two waiting types need these step entries besides their start handlers, because their
    // starts never complete the task.
    table.RegisterStep(TaskOperation::TickWaitForAction, StepWaitForAction);
    table.RegisterStep(TaskOperation::TickPauseGame, StepPauseGame);
}

}  // namespace engine
