/*
 * Reports the input restrictions in force and holds the lock that suspends input for a while and
 * then restores it. The report reads either the engine-wide flags and lists or those of each
 * character, depending on MouseStateCharacterMode. The lock works on five engine-wide flags: it
 * copies them before setting them, and its unlock merges that copy with what a running foreground
 * sequence still needs.
 */
#include "engine/ui/InputRestrictions.h"

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/MovieCharacter.h"

namespace engine {

namespace {

// A plain character pointer, so the joins below start from a std::string; two pointers cannot be
// added.
constexpr const char* L = "\r\n";

// One group of the dump: its flag line and two list lines, closed by "-" when it wrote any.
std::string Group(bool flag, const char* flagLabel, const char* enabledLabel, const std::string& enabled,
                  const char* disabledLabel, const std::string& disabled) {
    // The lists are written even when the flag is off. With the flag off and "A" as the only
    // disabled item, the result is the disabled label with "A", then "-"; with nothing set it is
    // empty, which callers can test.
    std::string out;
    if (flag) out += std::string(flagLabel) + L;
    if (!enabled.empty()) out += enabledLabel + enabled + L;
    if (!disabled.empty()) out += disabledLabel + disabled + L;
    if (!out.empty()) out += std::string("-") + L;
    return out;
}

std::string CharacterPart(const MovieCharacter& c) {
    std::string part;
    if (c.WalkBlocked) part += std::string("WALK_BLOCKED") + L + "-" + L;
    part += Group(c.MenuSceneBlocked, "MENU_SCENE_BLOCKED", "ENABLED_MENU_ITEMS;", c.EnabledMenuItems,
                  "DISABLED_MENU_ITEMS;", c.DisabledMenuItems);
    part += Group(c.InventoryBlocked, "INVENTORY_BLOCKED", "ENABLED_INVENTORY_ITEMS;", c.EnabledInventoryItems,
                  "DISABLED_INVENTORY_ITEMS;", c.DisabledInventoryItems);
    part += Group(c.SceneDragBlocked, "SCENE_DRAG_BLOCKED", "ENABLED_SCENE_DRAG_ITEMS;", c.EnabledSceneDragItems,
                  "DISABELD_SCENE_DRAG_ITEMS;", c.DisabledSceneDragItems);
    part += Group(c.InventoryDragBlocked, "INVENTORY_DRAG_BLOCKED", "ENABLED_INVENTORY_DRAG_ITEMS;",
                  c.EnabledInventoryDragItems, "DISABLED_INVENTORY_DRAG_ITEMS;", c.DisabledInventoryDragItems);
    return part;
}

}  // namespace

bool HasInputRestrictions(const Engine& e) {
    // Reads the engine-wide fields alone, so restrictions held by single characters do not count,
    // even in character mode.
    return e.WalkBlocked || e.MenuSceneBlocked || e.InventoryBlocked || e.SceneDragBlocked || e.InventoryDragBlocked ||
           !e.DisabledMenuItems.empty() || !e.NotDraggableItems.empty() || !e.DisabledSceneDragItems.empty() ||
           !e.DisabledInventoryDragItems.empty();
}

std::string MouseStateReport(const Engine& e) {
    std::string body;
    if (!e.MouseStateCharacterMode) {
        // This heading is written even when nothing is restricted, so an unrestricted report still
        // names its mode.
        body += std::string("-") + L + "STANDARD" + L + "-" + L;
        if (e.WalkBlocked) body += std::string("WALK BLOCKED") + L + "-" + L;
        body += Group(e.MenuSceneBlocked, "MENU_SCENE_BLOCKED", "ENABLED_MENU_ITEMS;", e.EnabledMenuItems,
                      "DISABLED_MENU_ITEMS;", e.DisabledMenuItems);
        body += Group(e.InventoryBlocked, "MENU_INVENTORY_BLOCKED", "DRAGGABLE_ITEMS;", e.DraggableItems,
                      "NOT_DRAGGABLE_ITEMS;", e.NotDraggableItems);
        body += Group(e.SceneDragBlocked, "SCENE_DRAG_BLOCKED", "ENABLED_SCENE_DRAG_ITEMS;", e.EnabledSceneDragItems,
                      "DISABLED_SCENE_DRAG_ITEMS;", e.DisabledSceneDragItems);
        body += Group(e.InventoryDragBlocked, "MENU_INVENTORY_DRAG_BLOCKED", "ENABLED_INVENTORY_DRAG_ITEMS;",
                      e.EnabledInventoryDragItems, "DISABELD_INVENTORY_DRAG_ITEMS;", e.DisabledInventoryDragItems);
    } else {
        body += std::string("---") + L + "MOUSE_BY_CHARACTER" + L + "---" + L;
        // Characters are numbered from 1, and a number without a character is skipped.
        for (int n = 1; n <= e.CharacterCount; ++n) {
            const MovieCharacter* character = e.MovieCharacters.Get(n);
            if (!character) continue;
            std::string part = CharacterPart(*character);
            // Characters without restrictions are left out. One with just walking blocked gives
            // four lines: its name, "-WALK_BLOCKED", "-" and "-".
            if (!part.empty()) body += character->MovieName + L + "-" + part + "-" + L;
        }
    }
    return std::string("---MOUSE") + L + body + "---MOUSE" + L;
}

void InputLock::Lock(Engine& e) {
    // A second lock before the unlock keeps the first finding: that is what the unlock restores.
    if (!found_) found_ = Found{e.MouseBlocked, e.MouseDisabled, e.MenuSceneBlocked, e.InventoryBlocked, e.WalkBlocked};
    // The flags are raised after the copy is taken; the other way round, the unlock would find all
    // five set and input would stay blocked.
    e.MouseBlocked = true;
    e.MouseDisabled = true;
    e.MenuSceneBlocked = true;
    e.InventoryBlocked = true;
    e.WalkBlocked = true;
}

void InputLock::Unlock(Engine& e) {
    // Unlocking without a lock counts as having found all five flags off, so they are cleared
    // unless a foreground sequence holds them.
    Found found = found_.value_or(Found{false, false, false, false, false});
    // Makes Locked() false and lets the next Lock take a fresh copy.
    found_.reset();
    const Friend* foreground = e.curFlowFriend;
    // A foreground sequence that started under the lock still blocks the mouse, and one that
    // locks the input keeps its four flags until it ends.
    bool foregroundLocks = foreground && foreground->FriendFlag.ToBool();
    // Each flag returns to its found value or stays up for the foreground sequence. If all were
    // off and a sequence runs with FriendFlag false, MouseBlocked stays true and the other four
    // drop; with FriendFlag true all five stay set.
    e.MouseBlocked = found.MouseBlocked || foreground != nullptr;
    e.MouseDisabled = found.MouseDisabled || foregroundLocks;
    e.MenuSceneBlocked = found.MenuSceneBlocked || foregroundLocks;
    e.InventoryBlocked = found.InventoryBlocked || foregroundLocks;
    e.WalkBlocked = found.WalkBlocked || foregroundLocks;
}

}  // namespace engine
