#pragma once

#include <string>
#include <vector>

namespace engine {

class Engine;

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

// The 52 rooms in table order: the order of the scene registry and of the room builders.
const std::vector<RoomRow>& RoomTable();
// The room's row, or null for an id that is no room of this build.
const RoomRow* FindRoomRow(const std::string& id);
// The views of the room table that draw no hero, each with the room it belongs to.
const std::vector<ViewRow>& ViewTable();
// The view's row, or null for a room that is no such view.
const ViewRow* FindViewRow(const std::string& view);
// The characters in table order.
const std::vector<CharacterRow>& CharacterTable();

// Registers a scene for every room whose clip the root clip holds (a missing clip is skipped).
void DeclareRooms(Engine& engine);
// Sets the table's fields on every character that some item uses; other rows change nothing.
void DeclareCharacters(Engine& engine);

}  // namespace engine
