#pragma once

#include "engine/model/Records.h"

namespace engine {

// The MOVIE task type: acts on a clip that is no item (a walk blocker, a root picture, a screen
// clip): shows or hides it, mirrors it, moves it in depth, fades or rotates it, hides its role
// children, or plays, stops or moves it to a frame.

// Registers the "MOVIE" handler and its named operations ("TickRotate"; "CheckMoviePlayStop",
// which finds the clip again for the completion of an asynchronous GOTOANDPLAY). The fade step is
// the shared "TickAlpha" that the ITEM tasks register.
void RegisterMovieTasks(Engine& engine);

// Finds the task's clip (`MovieName` from the root clip, then from the current scene clip) into
// `CurrentMovie`; when it is missing, completes the task if asked and answers false.
bool FindTaskMovie(Task& task, bool completeWhenMissing);

// The start of a MOVIE task (state 0).
void StartMovieTask(Task& task);

// The per-frame rotation step of a ROTATE_TWEEN (state 10); completes at the end rotation.
void StepMovieRotate(Task& task);

}  // namespace engine
