#pragma once

#include "engine/model/Records.h"

namespace engine {

// Full-screen windows of SCREEN tasks and the intro-skip text.

// Opens the root child named by the task's MovieName at its FrameLabel, over the backdrop mcFondo
// unless the task says otherwise, after closing the window already shown (its task completes).
// The lost screen, mcScreen and, for any other window, the code pad get their own opening. A name
// that no root child has completes the task at once with the view restored (a test build halts);
// the answer is then false.
bool ShowScreenClip(Engine& engine, Task& task);

// The FUNCTION SHOWSKIP and HIDESKIP steps: the text mcSkipIntroText, with the score timer stopped
// while it shows.
void ShowSkipIntro(Engine& engine);
void HideSkipIntro(Engine& engine);

}  // namespace engine
