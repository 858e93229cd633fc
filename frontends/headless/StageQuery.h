#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/display/Stage.h"
#include "platform/services/Result.h"

namespace frontends {

// Looks up an object by a dotted path of instance names from the root clip ("mcMain.mcDoor").
// A leading root name may be given or left out; "" and the root's name give the root. The reason
// names the part that was not found and the children there.
platform::Result<platform::DisplayObject*> findByPath(const platform::Stage& stage, const std::string& path);

// A stage point that a press would deliver to the object: on its drawn shape, not covered, under
// no hidden ancestor. The stage's own targeting decides, so this is the point a player can tap.
// With `onShapeOnly` the first point on its drawn shape is taken, covered or not: the game's root
// handler finds what lies under the pointer itself, over clips that take no presses.
platform::Result<platform::Point> findTapPoint(const platform::Stage& stage, const platform::DisplayObject& obj,
                                               bool onShapeOnly = false);

// Whether a press landing on `target` counts as a press on `obj`: the object itself, one of its
// descendants, the parent clip that presses on a plain shape or text go to, or an ancestor that
// keeps presses from its children.
bool pressReaches(const platform::DisplayObject& obj, const platform::DisplayObject* target);

// A JSON summary of a tree: name, kind, symbol, frame, label, visible, x, y, children.
nlohmann::ordered_json dumpTree(const platform::DisplayObject& obj);
// The JSON text of a summary (indented by `indent`, or on one line); a name or text whose bytes are
// not UTF-8 (a clip file's, a player's) has those bytes replaced instead of failing the dump.
std::string jsonText(const nlohmann::ordered_json& summary, int indent = -1);

// Whether `a` is drawn over `b`: of the two children of their nearest common ancestor that hold
// them, a's comes later. Fails when one holds the other or they share no ancestor.
platform::Result<bool> drawnOver(const platform::DisplayObject& a, const platform::DisplayObject& b);

// "clip", "button", "container", "shape", "text" or "stage".
const char* kindName(platform::DisplayKind kind);

// A property of an object as text: the display properties (x, y, alpha, visible, frame, text, ...)
// or a dynamic property set on it. The reason says when it is neither.
platform::Result<std::string> readProperty(const platform::DisplayObject& obj, const std::string& name);

}  // namespace frontends
