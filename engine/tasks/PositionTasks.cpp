/*
 * Carries out two kinds of task that do their work within the start call: turning a standing
 * character to a position, and switching what the player may do with the pointer, the menus and
 * the inventory. The turn picks the character, ends a walk in progress, settles the final position
 * and only then has the scene stand the character. The pointer task writes block flags and item
 * lists to the engine, to a character's own record, or to both when that character is the one on
 * the current scene. Closing the inventory comes after the flags are written, because the check of
 * a dragged item depends on them.
 */
#include "engine/tasks/PositionTasks.h"

#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// A null clip, a missing property and one that holds no text give the same empty string, so
// callers can compare the result without further checks.
std::string PropText(const ClipPtr& clip, const std::string& name) {
    if (!clip) return "";
    const platform::PropValue& v = clip->props().get(name);
    if (const std::string* s = std::get_if<std::string>(&v)) return *s;
    return "";
}

// "LATERAL_OPPOSITE" faces away from the reference item's last lateral facing; any other facing
// of the reference leaves the task's own position.
void ApplyDynamicFacing(Engine& e, Task& t) {
    if (t.Walk().PositionType.ToText() != "LATERAL_OPPOSITE") return;
    // The reference is the item in ItemName, which is apart from the character being turned; both
    // may be declared in one task.
    Item* reference = t.ItemName.IsSet() ? e.FindItem(t.ItemName.ToText(), false, &t) : nullptr;
    if (!reference || !reference->mc) {
        e.TraceLog("POSITION DYNAMIC of " + t.Where() + ": no reference item clip; the position stays " +
                   t.Position.ToText());
        return;
    }
    const std::string facing = PropText(reference->mc, "LastOrientation");
    // Both tests read the copied facing, not t.Position, so the second cannot undo the first: a
    // reference facing RIGHT yields LEFT.
    if (facing == "RIGHT") t.Position = "LEFT";
    if (facing == "LEFT") t.Position = "RIGHT";
}

}  // namespace

void StartPositionTask(Task& t) {
    Engine& e = t.Host();
    // A declared CharacterName relies on the task's ItemCharacter alone. When that is null the
    // task ends without effect and does not fall back to the scene's current character.
    Item* character = !t.CharacterName.empty() ? t.ItemCharacter : (e.curScene ? e.curScene->CurCharacterItem : nullptr);
    if (!character) {
        e.TraceLog("POSITION of " + t.Where() + ": no character; completed without effect");
        t.Complete();
        return;
    }
    if (MovieCharacter* walker = character->MovieCharacter; walker && walker->WalkTask) {
        // Turning a walking character would fight its walk step; test builds stop to show the
        // declaration, play stops the walk first.
        if (e.IsTestBuild()) {
            // This way out leaves the task uncompleted, unlike the others in this function.
            e.StopEngine("POSITION of " + t.Where() + " turns " + character->Name + " while it walks");
            return;
        }
        e.TraceLog("POSITION of " + t.Where() + ": " + character->Name + " was walking; its walk is stopped");
        // The walk must end before StandCharacter below, or its next step would change the
        // character again.
        e.AppShell().StopWalkingCharacter(walker);
    }
    // Must run before StandCharacter, which is given t.Position; this call may replace it.
    if (t.SubType == "DYNAMIC") ApplyDynamicFacing(e, t);
    Scene* scene = character->Scene ? character->Scene : e.curScene;
    if (t.pRefreshTerrain) {
        // The footprint is lifted before the character takes its new stance, while the old one
        // still applies; ReScanBase then marks the base to be scanned anew.
        e.Scenery().StampItemOnWalkGrid(scene, character, false, true);
        character->ReScanBase = true;
    }
    if (scene && character->mc) scene->StandCharacter(t.Position, character, true, "Stand", &t);
    // Only raises a flag on the engine; nothing is sorted within this call.
    if (t.ProcessDepthSort) e.CheckVisibilityEnterFrame = true;
    t.ApplyExpression(Value::Unset(), false, character);
    t.Complete();
}

namespace {

// One run of a MOUSE_STATE task. Run tests the subtype in a row of separate ifs, of which at most
// one applies, and the lines between them run for every subtype.
class MouseState {
public:
    explicit MouseState(Task& task)
        : t_(task), e_(task.Host()), sub_(task.SubType), value_(task.Check().MouseStateValue.ToText()) {}

    void Run() {
        if (sub_ == "WALK") {
            // WALK, MENUSCENE and INVENTORY switch the pointer itself back on, even when they
            // block their own part. A value other than ENABLED or DISABLED changes nothing more.
            e_.MouseDisabled = false;
            if (value_ == "ENABLED") e_.WalkBlocked = false;
            if (value_ == "DISABLED") e_.WalkBlocked = true;
        }
        if (sub_ == "MENUSCENE") {
            e_.MouseDisabled = false;
            if (value_ == "ENABLED") {
                e_.MenuSceneBlocked = false;
                // ENABLED empties the list that an earlier DISABLED may have left, so old
                // exceptions do not linger; DISABLED stores the task's list together with the
                // block.
                e_.EnabledMenuItems = "";
            }
            if (value_ == "DISABLED") {
                e_.MenuSceneBlocked = true;
                e_.EnabledMenuItems = t_.Check().EnabledMenuItems;
            }
        }
        if (sub_ == "INVENTORY") {
            e_.MouseDisabled = false;
            if (value_ == "ENABLED") {
                e_.InventoryBlocked = false;
                e_.DraggableItems = "";
            }
            if (value_ == "DISABLED") {
                // The block and the list must be set before CloseInventory, whose check of the
                // dragged item goes by what may still be dragged.
                e_.InventoryBlocked = true;
                e_.DraggableItems = t_.Check().DraggableItems;
                CloseInventory();
            }
        }
        if (sub_ == "TOTAL") {
            // The list is emptied whatever the value is; the four flags change only for ENABLED or
            // DISABLED.
            e_.DraggableItems = "";
            if (value_ == "ENABLED" || value_ == "DISABLED") {
                const bool off = value_ == "DISABLED";
                // DISABLED sets all four flags to true, the pointer's included, and ENABLED sets
                // all four to false.
                e_.InventoryBlocked = e_.MouseDisabled = e_.MenuSceneBlocked = e_.WalkBlocked = off;
                if (off) CloseInventory();
            }
        }
        // Cleared on every run and raised again only by a CHARACTER_ subtype whose character was
        // found, so any other task ends the character mode.
        e_.MouseStateCharacterMode = false;
        MovieCharacter* character = FindCharacter();
        const bool current = IsCurrent(character);
        if (sub_ == "CHARACTER_DISABLED_TOTAL") {
            e_.MouseDisabled = false;
            if (character) {
                // The character's own record is changed whether or not it is on the scene; the
                // engine's live flags follow only when it is the current one.
                character->SetRestrictions(true);
                e_.MouseStateCharacterMode = true;
                if (current) {
                    e_.SetAllInputRestrictions(true);
                    if (e_.InventoryBlocked) CloseInventory();
                }
            }
        }
        if (sub_ == "DISABLED_TOTAL") {
            e_.SetAllInputRestrictions(true);
            CloseInventory();
        }
        if (sub_ == "DISABLED") {
            e_.MouseDisabled = false;
            CopyToEngine();
        }
        if (sub_ == "CHARACTER_DISABLED") {
            e_.MouseDisabled = false;
            if (character) {
                e_.MouseStateCharacterMode = true;
                // For a character that is not the current one, only its record takes the
                // restrictions and the engine's flags stay as they are.
                CopyToCharacter(*character);
                if (current) CopyToEngine();
            }
        }
        if (sub_ == "ENABLED") e_.SetAllInputRestrictions(false);
        if (sub_ == "CHARACTER_ENABLED") {
            e_.MouseDisabled = false;
            if (character) {
                e_.MouseStateCharacterMode = true;
                character->SetRestrictions(false);
                if (current) e_.SetAllInputRestrictions(false);
            }
        }
        // Reached by every subtype, also by an unknown one or one whose character is missing.
        t_.Complete();
    }

private:
    // A search that may match only at position 0 is a prefix test: "CHARACTER_ENABLED" passes,
    // "ENABLED" does not.
    bool IsCharacterSubtype() const { return sub_.rfind("CHARACTER_", 0) == 0; }

    MovieCharacter* FindCharacter() {
        if (!IsCharacterSubtype()) return nullptr;
        const std::string name = t_.CharacterMovieName.ToText();
        MovieCharacter* found = nullptr;
        if (name == "CURRENT_CHARACTER") {
            Item* item = e_.curScene ? e_.curScene->CurCharacterItem : nullptr;
            found = item ? item->MovieCharacter : nullptr;
            // When the scene's current item has no character record, the name of the scene's
            // Personaje clip is tried instead.
            if (!found && e_.curScene && e_.curScene->Personaje)
                found = e_.FindMovieCharacter(e_.curScene->Personaje->name());
        } else if (!name.empty()) {
            // Other names go through the storage first, so a declared name may be a value to
            // resolve. An empty name finds nothing and is logged below.
            found = e_.FindMovieCharacter(e_.Storage().ResolveValue(t_.CharacterMovieName, &t_, false).ToText());
        }
        if (!found)
            e_.TraceLog("MOUSE_STATE " + sub_ + " of " + t_.Where() + ": no character \"" + name +
                        "\"; only the pointer is switched on");
        return found;
    }

    // Compares the name of the scene's Personaje clip with the character's MovieName; a null
    // character, scene or clip gives false.
    bool IsCurrent(const MovieCharacter* character) const {
        return character && e_.curScene && e_.curScene->Personaje && e_.curScene->Personaje->name() == character->MovieName;
    }

    // Overwrites the whole set, so a list left empty in the task also empties the engine's. The
    // inventory lists change names on the way: EnabledInventoryItems becomes DraggableItems and
    // DisabledInventoryItems becomes NotDraggableItems.
    void CopyToEngine() {
        e_.WalkBlocked = t_.WalkBlocked;
        e_.MenuSceneBlocked = t_.MenuSceneBlocked;
        e_.InventoryBlocked = t_.InventoryBlocked;
        e_.EnabledMenuItems = t_.Check().EnabledMenuItems;
        e_.DraggableItems = t_.Check().EnabledInventoryItems;
        e_.DisabledMenuItems = t_.Check().DisabledMenuItems;
        e_.NotDraggableItems = t_.Check().DisabledInventoryItems;
        e_.SceneDragBlocked = t_.SceneDragBlocked;
        e_.EnabledSceneDragItems = t_.Check().EnabledSceneDragItems;
        e_.DisabledSceneDragItems = t_.Check().DisabledSceneDragItems;
        e_.InventoryDragBlocked = t_.InventoryDragBlocked;
        e_.EnabledInventoryDragItems = t_.Check().EnabledInventoryDragItems;
        e_.DisabledInventoryDragItems = t_.Check().DisabledInventoryDragItems;
        // Stands last because closing the inventory checks the dragged item against the lists just
        // copied.
        if (e_.InventoryBlocked) CloseInventory();
    }

    // Takes the same thirteen values as CopyToEngine but leaves the open inventory alone. A
    // restriction added to one of the two methods belongs in the other too, or the character's
    // record and the engine drift apart.
    void CopyToCharacter(MovieCharacter& c) const {
        c.WalkBlocked = t_.WalkBlocked;
        c.MenuSceneBlocked = t_.MenuSceneBlocked;
        c.InventoryBlocked = t_.InventoryBlocked;
        c.EnabledMenuItems = t_.Check().EnabledMenuItems;
        c.DisabledMenuItems = t_.Check().DisabledMenuItems;
        c.EnabledInventoryItems = t_.Check().EnabledInventoryItems;
        c.DisabledInventoryItems = t_.Check().DisabledInventoryItems;
        c.SceneDragBlocked = t_.SceneDragBlocked;
        c.EnabledSceneDragItems = t_.Check().EnabledSceneDragItems;
        c.DisabledSceneDragItems = t_.Check().DisabledSceneDragItems;
        c.InventoryDragBlocked = t_.InventoryDragBlocked;
        c.EnabledInventoryDragItems = t_.Check().EnabledInventoryDragItems;
        c.DisabledInventoryDragItems = t_.Check().DisabledInventoryDragItems;
    }

    // An open inventory menu closes and a selected item that may no longer be dragged is let go.
    void CloseInventory() {
        e_.Ui().FinishInventoryMenuTask();
        e_.Ui().CheckDraggedItem();
    }

    Task& t_;
    Engine& e_;
    const std::string sub_;
    const std::string value_;
};

}  // namespace

void StartMouseStateTask(Task& task) { MouseState(task).Run(); }

void RegisterPositionTasks(Engine& engine) {
    TaskHandlerTable& table = engine.Handlers();
    table.Register(TaskType::Position, StartPositionTask);
    table.Register(TaskType::MouseState, StartMouseStateTask);
}

}  // namespace engine
