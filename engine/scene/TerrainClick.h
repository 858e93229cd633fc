#pragma once

namespace engine {

class Engine;
class MovieCharacter;
class Task;

// Whether a walk of `task` is an exit-arrow walk that places the walker at once; decides and
// stores `JumpToTarget` when it is unset.
bool ResolveJumpToTarget(Task& task);

// Turns a target point (current scene clip's space) into a walk of `character`, whose WalkTask is
// already set. True: the walk started or the character stands on the target. False: the
// character walks already (nothing changes), or the target cannot be reached and that was handled
// (the walk task completed, or its sequence stopped). Every exit that leaves the character
// standing clears its WalkTask.
bool ProcessTerrainClick(Engine& engine, double x, double y, MovieCharacter& character);

}  // namespace engine
