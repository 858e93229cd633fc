/*
 * Starts the small task types, most of which do their work and complete within the start;
 * XFILESTEXT instead stays ticking. It also keeps the functions that FUNCTION CUSTOM may call,
 * stored in the engine under a clip symbol and a function name. CallCustomFunction goes through
 * the clips in reach and asks FindClipFunction for each, which prefers a registered function to
 * one held as a property of the clip. Registration at the end connects the handlers and also
 * brings in the window tasks.
 */
#include "engine/tasks/FlowTasks.h"

#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Sequences.h"
#include "engine/model/Task.h"
#include "engine/model/Value.h"
#include "engine/ui/ScreenWindows.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace engine {

namespace {

// The separator keeps pairs apart that would otherwise run together, such as "ab" with "c" and "a"
// with "bc".
std::string FunctionKey(const std::string& symbol, const std::string& name) { return symbol + "|" + name; }

void ShowVersionField(Engine& e, bool visible) {
    if (DisplayPtr field = e.Root ? ChildNamed(e.Root, "txtVersion") : nullptr) field->setVisible(visible);
}

void StartAction(Task& t) {
    Engine& e = t.Host();
    // The list may be given indirectly, so it is resolved first. A subtype other than ADD or DROP
    // changes no flag but still completes.
    const std::string list = e.Storage().ResolveValue(t.val, &t, false).ToText();
    if (t.SubType == "ADD")
        SetFlagList(e, list);
    else if (t.SubType == "DROP")
        ClearFlagList(e, list);
    t.Complete();
}

// The clips a FUNCTION CUSTOM looks in, in order; a clip met twice is asked once.
std::vector<ClipPtr> FunctionScopes(Engine& e, const Task& t) {
    std::vector<ClipPtr> scopes;
    auto add = [&scopes](const ClipPtr& clip) {
        if (!clip) return;
        for (const ClipPtr& known : scopes)
            if (known == clip) return;
        scopes.push_back(clip);
    };
    // The order is the precedence, since the first clip that offers the function wins: the root,
    // the room of the sequence's own item, that of its target, then the current room. The last two
    // are often one already listed.
    add(e.Root);
    const Friend* sequence = t.OwnerFriend;
    if (sequence && sequence->OwnerItem && sequence->OwnerItem->Scene) add(sequence->OwnerItem->Scene->Clip);
    if (sequence && sequence->TargetItem && sequence->TargetItem->Scene) add(sequence->TargetItem->Scene->Clip);
    if (e.curScene) add(e.curScene->Clip);
    return scopes;
}

void CallCustomFunction(Task& t) {
    Engine& e = t.Host();
    const std::string name = t.Other().FunctionName.IsSet() ? t.Other().FunctionName.ToText() : "";
    if (!name.empty()) {
        for (const ClipPtr& scope : FunctionScopes(e, t)) {
            if (std::function<void()> function = FindClipFunction(e, scope, name)) {
                // One call at most: clips later in the list are not asked, even if they offer a
                // function of the same name.
                function();
                return;
            }
        }
    }
    e.TraceLog("FUNCTION CUSTOM " + t.Where() + ": no clip offers the function \"" + name + "\"");
}

// Front and back clips of the current scene swap places in the drawing order; with `onlyWhenBelow`
// only while the front one is drawn under the back one.
void SwapDepths(Task& t, bool onlyWhenBelow) {
    Engine& e = t.Host();
    ClipPtr scene = e.curScene ? e.curScene->Clip : nullptr;
    DisplayPtr front = ChildNamed(scene, t.Other().FrontClipName);
    DisplayPtr back = ChildNamed(scene, t.Other().BackClipName);
    if (!front || !back) {
        e.TraceLog("FUNCTION " + t.SubType + " " + t.Where() + ": the current scene lacks \"" + t.Other().FrontClipName +
                   "\" or \"" + t.Other().BackClipName + "\"; nothing swapped");
        return;
    }
    // A higher child index is drawn later and so on top. With the front clip at 5 and the back one
    // at 2, ORDER_DEPTHS leaves them alone, while SWAP_DEPTHS exchanges them on each call.
    if (onlyWhenBelow && scene->getChildIndex(front.get()) > scene->getChildIndex(back.get())) return;
    scene->swapChildren(front.get(), back.get());
}

void StartFunction(Task& t) {
    Engine& e = t.Host();
    const std::string& sub = t.SubType;
    if (sub == "SWAPDEPTHS") {
        // This spelling, without the underscore, stops the engine and leaves the task uncompleted.
        // SWAP_DEPTHS is the one that swaps.
        e.StopEngine("FUNCTION SWAPDEPTHS is refused (" + t.Where() + ")");
        return;
    }
    if (sub == "SHOWMAP") {
        e.AppShell().UpdateTerrainMap(true);
    } else if (sub == "SHOWSKIP") {
        ShowSkipIntro(e);
        // The version field gives way while the skip display is up; HIDESKIP brings it back, so
        // the two subtypes belong in pairs.
        ShowVersionField(e, false);
    } else if (sub == "HIDESKIP") {
        HideSkipIntro(e);
        ShowVersionField(e, true);
    } else if (sub == "STOPALLSOUNDS") {
        e.AppShell().StopAllSounds();
    } else if (sub == "CUSTOM") {
        CallCustomFunction(t);
    } else if (sub == "SWAP_DEPTHS" || sub == "ORDER_DEPTHS") {
        SwapDepths(t, sub == "ORDER_DEPTHS");
    } else if (sub != "TRACEMAP") {
        // TRACEMAP is kept out of this branch: it does nothing, but completes without a log line.
        e.TraceLog("UNKNOWN FUNCTION subtype \"" + sub + "\" at the start of " + t.Where() + ": completed at once");
    }
    t.Complete();
}

void StartFreeze(Task& t) {
    Engine& e = t.Host();
    // A named character that is not found does not fall back to the current one; the fallback
    // serves tasks that give no name.
    Item* item = !t.CharacterName.empty() ? e.FindItem(t.CharacterName, false, &t)
                                          : (e.curScene ? e.curScene->CurCharacterItem : nullptr);
    if (item && (t.SubType == "START" || t.SubType == "END"))
        item->Frozen = t.SubType == "START";
    else if (!item)
        e.TraceLog("FREEZE " + t.Where() + ": no character to freeze");
    t.Complete();
}

void StartItemRestriction(Task& t) {
    Engine& e = t.Host();
    const std::string& sub = t.SubType;
    const std::string name = UpperCase(t.val.ToText());
    if (sub == "START") {
        // The engine keeps a pointer to this task, not a copy, so the task must stay alive until
        // END or another START replaces it.
        e.TaskItemRestriction = &t;
    } else if (sub == "END") {
        e.TaskItemRestriction = nullptr;
    } else if (sub == "ADD") {
        // The list counts from 1 and the count is raised before the entry is stored: with 3
        // entries the new name goes to place 4, even if place 2 was blanked by a DROP. A name
        // already enabled is not added again.
        if (!IsItemEnabled(e, name)) e.ItemsEnabled.Put(++e.nItemsEnabled, name);
    } else if (sub == "DROP") {
        // The count stays: blanked entries keep their places.
        for (int n = 1; n <= e.nItemsEnabled; ++n)
            if (e.ItemsEnabled.Get(n) == name) e.ItemsEnabled.Put(n, "");
    }
    t.Complete();
}

void StartXFilesText(Task& t) {
    Engine& e = t.Host();
    if (ClipPtr window = e.Root ? ChildClip(e.Root, "mcXFiles") : nullptr) {
        // Visible but fully transparent, and with its text emptied below, so nothing shows at the
        // start.
        window->setAlpha(0);
        window->setVisible(true);
        DisplayPtr field = ChildNamed(window, "txtTexto1");
        if (field && field->asText()) field->asText()->setText("");
    }
    // Reset even when the window is missing, so that nothing of an earlier run carries over into
    // the ticking.
    t.EditWork().TextoXFilesCurDelay = 0;
    t.EditWork().curCharXFiles = -1;
    t.EditWork().CharXFileCurDelay = 0;
    t.State = TaskState::Ticking;
}

}  // namespace

void RegisterClipFunction(Engine& e, const std::string& symbol, const std::string& name, ClipFunction function) {
    // Registering the same symbol and name again replaces the earlier function.
    e.ClipFunctions[FunctionKey(symbol, name)] = std::move(function);
}

std::function<void()> FindClipFunction(Engine& e, const ClipPtr& scope, const std::string& path) {
    if (!scope || path.empty()) return {};
    // The last dot parts the clip path from the function name: "mcPart.mcArm.Fn" gives the clip
    // "mcPart.mcArm" and the name "Fn". Without a dot the function is sought on the scope itself.
    const std::size_t dot = path.rfind('.');
    const std::string name = dot == std::string::npos ? path : path.substr(dot + 1);
    ClipPtr clip = scope;
    if (dot != std::string::npos) {
        clip = std::dynamic_pointer_cast<platform::Clip>(engine::eval(scope, path.substr(0, dot), DisplayPtr()));
        if (!clip) return {};
    }
    if (auto found = e.ClipFunctions.find(FunctionKey(clip->symbol(), name)); found != e.ClipFunctions.end()) {
        // The result holds its own copy of the function and shares the clip, so both outlast a
        // later registration. The engine is held by reference and must outlive the result.
        ClipFunction function = found->second;
        return [&e, clip, function] { function(e, clip); };
    }
    // A property of another type gives a null pointer and an empty function counts as none, so a
    // caller can test the result before calling it.
    if (const auto* own = std::get_if<platform::PropFunction>(&clip->props().get(name)); own && *own) return *own;
    return {};
}

void RegisterFlowTasks(Engine& engine) {
    TaskHandlerTable& handlers = engine.Handlers();
    handlers.Register(TaskType::Dummy, [](Task& t) { t.Complete(); });
    handlers.Register(TaskType::Action, StartAction);
    handlers.Register(TaskType::Function, StartFunction);
    handlers.Register(TaskType::Freeze, StartFreeze);
    handlers.Register(TaskType::ItemRestriction, StartItemRestriction);
    handlers.Register(TaskType::XFilesText, StartXFilesText);
    RegisterWindowTasks(engine);
}

}  // namespace engine
