#pragma once

#include <string>
#include <vector>

namespace engine {

// The kinds of the game's tables: the engine declares its rooms, characters, scene groups and hints
// from them, and the game fills them in (game/GameTables.cpp), installed on the engine with
// Engine::UseTables.

// One row of the room table: the room id and its ambient loop ("" for none). The clip is the root
// clip's child named "mc" plus the id in CamelCase.
struct RoomRow {
    const char* Id;
    const char* AmbientLoop;
};

// One conditional part of a character: a child clip path ("." between names) and its condition.
struct CharacterPart {
    const char* Path;
    const char* Condition;
};

// One row of the character table.
struct CharacterRow {
    const char* Clip;
    const char* DrawnFacing;
    bool StartCharacter;
    const char* StartScene;
    const char* Position;   // "" keeps the record's default
    const char* Expresion;  // "" keeps the record's default
    std::vector<CharacterPart> Parts;
};

// A view drawn without its room's hero (a close-up): the room it is a view of, the guide there where a
// game begun in the view puts him, and the facing he stands in.
struct ViewRow {
    const char* View;
    const char* Room;
    const char* Guide;
    const char* Facing;
};

// One area of the game: a scene group, the character its rooms belong to, its rooms in order, and
// the member whose first arrival runs a delayed intro ("" for none).
struct SceneGroupRow {
    const char* Group;
    const char* Character;
    std::vector<const char*> Scenes;
    const char* DelayedIntro;
};

// One hint: its name and its conditions (";" between them, "" for none).
struct HintRow {
    const char* Name;
    const char* Conditions;
};

struct GameTables {
    std::vector<RoomRow> Rooms;  // table order: the order of the scene registry and of the room builders
    std::vector<ViewRow> Views;
    std::vector<CharacterRow> Characters;
    std::vector<SceneGroupRow> SceneGroups;
    std::vector<HintRow> Hints;

    // The room's row, or null for an id that is no room of this build.
    const RoomRow* FindRoom(const std::string& id) const;
    // The view's row, or null for a room that is no such view.
    const ViewRow* FindView(const std::string& view) const;
};

}  // namespace engine
