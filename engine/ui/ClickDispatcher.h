#pragma once

#include <string>

#include "engine/model/ClipPath.h"

namespace engine {

// Button look-up of the screen click dispatcher: the named clip inside `window` (searched through
// its descendants, nearest first), else a child of the root of that name other than the window
// itself; null when neither has one.
DisplayPtr FindButton(const DisplayPtr& window, const DisplayPtr& root, const std::string& name);

// A button acts on a release when it is shown (with every ancestor) and hit; (shape) buttons on
// their drawn shape.
bool ButtonTakesRelease(const Engine& engine, const DisplayPtr& button, bool shape = false);

// Every tool key of the test builds on the root, which act on their release alone.
extern const char* const TestKeyNames[24];

// The pointer is on a test key that is shown: its press is no gameplay press.
bool PointerOnShownTestKey(const Engine& engine);

// The bug-report window is shown: while it is, only its own buttons answer.
bool BugWindowShown(const Engine& engine);

}  // namespace engine
