// Where play begins and where each character stands: loader stages 8 and 9.

#include <vector>

#include "engine/core/StagedLoader.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/WalkLabels.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// The first start character whose start scene exists, or null.
MovieCharacter* PlaceableStartCharacter(Engine& e) {
    for (int n = 1; n <= e.CharacterCount; ++n) {
        MovieCharacter* c = e.MovieCharacters[n];
        if (c->StartCharacter && e.FindScene(c->StartScene)) return c;
    }
    return nullptr;
}

}  // namespace

void PlaceStartCharacters(Engine& e, const LoaderSettings& settings) {
    if (settings.UseStartSceneOverride) {
        if (!settings.RootStartSceneOverride.empty()) e.StartSceneName = settings.RootStartSceneOverride;
    } else if (e.StartSceneName.empty() && settings.RootStartSceneName && !settings.RootStartSceneName->empty()) {
        e.StartSceneName = *settings.RootStartSceneName;
    }

    for (int n = 1; n <= e.CharacterCount; ++n) {
        MovieCharacter* character = e.MovieCharacters[n];
        Scene* scene = e.FindScene(character->StartScene);
        if (character->StartCharacter && scene && e.StartSceneName.empty()) e.StartSceneName = character->StartScene;
        if (scene) e.MoveCharacterToScene(character->MovieName, scene, false);
    }

    // A start scene that names no room would keep stage 13 waiting for ever.
    if (!e.StartSceneName.empty() && e.FindScene(e.StartSceneName)) return;
    MovieCharacter* fallback = PlaceableStartCharacter(e);
    if (!fallback) {
        e.HaltEngine("loader stage 8: no start scene: " +
                     (e.StartSceneName.empty() ? std::string("none is configured")
                                               : "\"" + e.StartSceneName + "\" is no room") +
                     " and no start character has a start scene that is a room");
        return;
    }
    if (!e.StartSceneName.empty())
        e.TraceLog("START SCENE: \"" + e.StartSceneName + "\" is no room; play begins in " + fallback->StartScene +
                   ", the start scene of " + fallback->MovieName);
    e.StartSceneName = fallback->StartScene;
}

void LinkCharacterItems(Engine& e) {
    // The character items in scene and item order, found once: each character's pass below
    // visits only these, not every item of every scene again.
    struct CharacterItem {
        Scene* scene;
        Item* item;
        bool placedSinceScaled;
    };
    std::vector<CharacterItem> characterItems;
    for (int s = 1; s <= e.nScenes; ++s) {
        Scene* scene = e.Scenes[s];
        for (int i = 1; i <= scene->nItems; ++i) {
            Item* item = scene->Items[i];
            if (item->IsCharacter && item->mc) characterItems.push_back({scene, item, false});
        }
    }
    // The proximity scale follows only the clip's place, so a pass after the first scales again
    // just the items a placement moved since: the other passes would set the scale they hold.
    for (int c = 1; c <= e.CharacterCount; ++c) {
        MovieCharacter* character = e.MovieCharacters[c];
        bool probed = false;
        for (CharacterItem& entry : characterItems) {
            Scene* scene = entry.scene;
            Item* item = entry.item;
            // Items carry no proximity switch of their own yet: the scene's decides.
            if (scene->ProximityOnStart && (c == 1 || entry.placedSinceScaled)) {
                entry.placedSinceScaled = false;
                e.Scenery().ProcessProximity(item->mc, true);
            }
            if (item->mc->name() != character->MovieName) continue;
            if (!probed) {
                probed = true;
                ProbeMirrorLabel(*character, item->mc);
                ProbeWalkLabels(*character, item->mc);
            }
            if (character->StartScene == scene->Name) {
                item->StartScene = true;
                character->CurrentScene = scene;
                character->CurMovie = item->mc;
                character->CurItem = item;
            }
            if (item->StartScene && character->StartCharacter) {
                item->StartCharacter = true;
                if (e.StartSceneName == scene->Name) e.StartCharacterClip = item->mc->name();
            }
            if (!character->StartMarkerName.empty())
                character->StartMarker = scene->Clip ? ChildClip(scene->Clip, character->StartMarkerName) : nullptr;
            scene->PlaceCharacter(item->Name, character->Expresion, character->Position, character->StartMarker,
                                  character->StartMirror);
            entry.placedSinceScaled = true;
            if (e.GameOver) return;
        }
    }
}

}  // namespace engine
