/*
 * Moves a character's clip into a scene and shows it there, updating the walk grids of the scene
 * it leaves and the one it enters. The old scene's clip is hidden first, then the clip is looked
 * up by name in the target. An empty scene id means the current scene.
 */
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "platform/display/Clip.h"
#include "shell/ShellService.h"

namespace shell {

namespace {

// Parent wins over ParentItem. The result is null when the clip has no links or neither is set, so
// callers test it.
engine::Item* ItemOfClip(engine::Engine& e, const engine::ClipPtr& clip) {
    const engine::ClipLinks* links = e.FindLinks(clip);
    if (!links) return nullptr;
    return links->Parent ? links->Parent : links->ParentItem;
}

}  // namespace

void ShellService::BringCharacterToScene(const std::string& clipName, const std::string& sceneId,
                                         bool refreshTerrain, bool hideInOldScene) {
    if (!engine_) return;
    engine::Engine& e = *engine_;
    engine::MovieCharacter* character = e.FindMovieCharacter(clipName);
    engine::Scene* oldScene = character ? character->CurrentScene : nullptr;
    engine::Scene* target = sceneId.empty() ? e.curScene : e.FindScene(sceneId);
    // Taken before the move, so both grid decisions below rest on the same answer.
    const bool isCurrent = e.curScene && e.curScene->Personaje && e.curScene->Personaje->name() == clipName;

    // Only a character that already has a scene halts the engine here; one without a scene ends
    // quietly at the later target test.
    if (oldScene && !target) {
        e.HaltEngine("the character " + clipName + " cannot move from scene " + oldScene->Name +
                     ": no scene is named \"" + sceneId + "\"");
        return;
    }
    // A character already in the target skips the move and the hiding, but is still stamped and
    // shown below.
    if (target && oldScene != target) {
        e.MoveCharacterToScene(clipName, target);
        if (hideInOldScene && oldScene) {
            if (engine::ClipPtr old = oldScene->FindClip(clipName)) {
                old->setVisible(false);
                // The playable character keeps no footprint on its own grid.
                if (!isCurrent && refreshTerrain)
                    if (engine::Item* item = ItemOfClip(e, old)) e.Scenery().StampItemOnWalkGrid(oldScene, item, false, true);
            }
        }
    }
    if (!target) return;
    engine::ClipPtr clip = target->FindClip(clipName);
    if (!clip) return;
    engine::Item* item = ItemOfClip(e, clip);
    const bool playable = item && target->CurCharacter.IsText() && target->CurCharacter.Text() == item->Name;
    if (!isCurrent && !playable && refreshTerrain && item) e.Scenery().StampItemOnWalkGrid(target, item, true, true);
    clip->setVisible(true);
    // Visibility alone would not show a clip faded out to 0; a partial alpha such as 0.5 is kept.
    if (clip->alpha() == 0) clip->setAlpha(1);
}

}  // namespace shell
