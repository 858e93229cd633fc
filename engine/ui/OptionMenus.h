#pragma once

#include "engine/model/ClipPath.h"
#include "engine/model/Records.h"
#include "platform/display/Geometry.h"

namespace engine {

// The inventory option menu mcMenuInv (up to four verbs) and the scene menu mcMenuScene, each tied
// to the task that waits on it; plus the set-up of the popups, menus and dialogue answers.

// The pointer in root coordinates: the stage's when the root is on one, else the engine's record.
platform::Point PointerPosition(const Engine& engine);

// Fills, sizes and places mcMenuInv for a MENU_INVENTORY task.
void ShowInventoryOptionMenu(Engine& engine, Task& task);
// Shows mcMenuScene at the pointer for a MENUSCENE task.
void ShowSceneMenu(Engine& engine, Item* item, Task& task);
// Completes the task of the open inventory menu, which closes it.
void FinishInventoryMenuTask(Engine& engine);
// Keeps a window with an mcFondo 5 px inside the stage on the left, right and bottom.
void ClampWindowToStage(platform::DisplayObject& window);

// The chosen verb of the open inventory menu: a task of the same sequence, or the pick-up of the
// menu's item for dragging; the menu task completes either way.
void UseInventoryVerb(Engine& engine, const DisplayPtr& optionClip);
// The number an option clip of mcMenuInv carries (0 when none).
int OptionNumber(const platform::DisplayObject& optionClip);
void SetOptionNumber(platform::DisplayObject& optionClip, int number);

// A popup's txtPopUp sizes itself from the left and wraps; the popup is hidden.
void SetUpPopupText(const ClipPtr& popup);
// The dialogue window's answer clips: their button links, and on a pointer device raised by 5,
// 20 and 35 px with the buttons hidden.
void SetUpAnswerClips(Engine& engine);

}  // namespace engine
