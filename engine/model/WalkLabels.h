#pragma once

#include "engine/model/Records.h"

namespace engine {

class MovieCharacter;

// What a character's clip offers of the walk labels, probed when the character is bound to a clip
// (the loader's placement, a walk alias set by a task); the clip keeps its frame.

// SingleLateral: true unless the clip has "Walk_Lateral_D" (with the walk alias).
void ProbeWalkLabels(MovieCharacter& character, const ClipPtr& clip);
// With SingleLateral: KeepFlip when "Walk_Lateral" and "Walk_Back" stand on one frame.
void ProbeMirrorLabel(MovieCharacter& character, const ClipPtr& clip);

}  // namespace engine
