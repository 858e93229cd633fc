#include "engine/core/RoomTable.h"

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/MovieCharacter.h"
#include "platform/display/Clip.h"

namespace engine {

void DeclareRooms(Engine& engine) {
    for (const RoomRow& row : engine.Tables().Rooms) {
        ClipPtr clip = engine.Root ? ChildClip(engine.Root, Engine::SceneClipName(row.Id)) : nullptr;
        // A room not drawn on the main timeline is skipped (CreateScene traces it).
        engine.CreateScene(row.Id, clip, row.AmbientLoop);
        if (engine.GameOver) return;  // a room clip of more than one frame halted the engine
    }
}

void DeclareCharacters(Engine& engine) {
    for (const CharacterRow& row : engine.Tables().Characters) {
        MovieCharacter* character = engine.FindMovieCharacter(row.Clip);
        if (!character) continue;
        character->DrawnFacing = row.DrawnFacing;
        character->StartCharacter = row.StartCharacter;
        character->StartScene = row.StartScene;
        if (*row.Position) character->Position = row.Position;
        if (*row.Expresion) character->Expresion = row.Expresion;
        for (const CharacterPart& part : row.Parts) character->AddConditionalPart(part.Path, part.Condition);
    }
}

}  // namespace engine
