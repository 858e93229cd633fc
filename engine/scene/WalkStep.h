#pragma once

namespace engine {

class Engine;
class MovieCharacter;

// One move of a walking character along its WalkPath (needs curWalking > 0): chooses the front,
// back or sideways walk animation, mirrors the clip by its drawn facing, and on the last point
// places it on the exact target point.
void WalkStep(Engine& engine, MovieCharacter& character);

// Puts the character's clip on (MouseX, MouseY).
void PlaceAtWalkTarget(MovieCharacter& character);

}  // namespace engine
