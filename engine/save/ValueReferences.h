#pragma once

#include <optional>
#include <string>

#include "engine/model/ClipPath.h"
#include "engine/model/ItemIndex.h"
#include "engine/model/Value.h"

namespace engine {

class Engine;
class Task;

// The reference syntax of task fields: "<name>" reads a variable, "door_<N>" expands every
// reference inside (innermost first), "*name" reads a variable, "Main.Root.a.b" names a clip.
// A value cannot hold a clip, so a reference that reaches one gives its path text
// ("Main.Root." and the path as written); `ResolveObject` turns the same forms into the object.
struct ResolvedReference {
    Value Result;
    // The object reached when the reference named a clip path.
    DisplayPtr Object;
};
ResolvedReference ResolveReference(Engine& engine, const Value& value, Task* task, bool keepPlain);

}  // namespace engine
