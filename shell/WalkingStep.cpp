// The per-frame step of the walking characters and the end of one walk.
#include <cmath>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/model/Value.h"
#include "engine/scene/WalkStep.h"
#include "platform/display/Clip.h"
#include "shell/ShellService.h"

namespace shell {

void ShellService::StepWalkingCharacters() {
    engine::Engine& e = *engine_;
    // A walker that stops leaves the list at once; the ones behind it still move in this frame.
    for (int n = 1; n <= e.nWalkingCharacters;) {
        engine::MovieCharacter* character = e.WalkingMovieCharacters.Get(n);
        const int before = e.nWalkingCharacters;
        if (character && character->swWalking) {
            if (character->curWalking > 0)
                engine::WalkStep(e, *character);
            else
                StopWalkingCharacter(character);
        }
        if (e.nWalkingCharacters >= before) ++n;
    }
    for (int n = 1; n <= e.nWalkingCharacters; ++n) {
        engine::MovieCharacter* character = e.WalkingMovieCharacters.Get(n);
        if (character && character->CurItem && character->CurItem->mc)
            e.Scenery().ProcessProximity(character->CurItem->mc, false);
        e.CheckVisibilityEnterFrame = true;
    }
}

void ShellService::StopWalkingCharacter(engine::MovieCharacter* character) {
    if (!character) return;
    engine::Engine& e = *engine_;
    character->swWalking = false;
    e.RemoveWalkingMovieCharacter(character, "STOP_WALKING");
    character->curWalking = -1;
    if (character->curWalkMode.empty() && character->LastWalkMode.IsSet())
        character->curWalkMode = character->LastWalkMode.ToText();
    engine::Task* task = character->WalkTask;
    if (!character->curWalkMode.empty()) {
        character->LastWalkMode = engine::Value(engine::UpperCase(character->curWalkMode));
        if (e.curScene)
            e.curScene->StandCharacter(engine::Value(character->curWalkMode), character->CurItem, false, "Stand",
                                       task);
    }
    if (!task) return;
    if (task->Motion().Polarity.IsSet() && character->CurMovie) {
        const double size = std::fabs(character->CurMovie->scaleX());
        character->CurMovie->setScaleX(task->Motion().Polarity.ToText() == "POSITIVE" ? size : -size);
    }
    // Cleared before completing, so a walk the completion starts again keeps its new task.
    character->WalkTask = nullptr;
    task->Complete();
}

}  // namespace shell
