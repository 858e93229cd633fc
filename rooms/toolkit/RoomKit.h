#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/model/Builder.h"
#include "rooms/toolkit/Texts.h"

namespace engine {
class Friend;
class Item;
class Scene;
class Task;
}  // namespace engine

namespace rooms {

// "CUARTO_LAGUNA" -> "CuartoLaguna": the room's name in its clip and its standard item ids.
std::string RoomName(const std::string& sceneId);

// A clip a builder named: in its own room, or (an arrival point) in the room an exit leads to.
struct NamedClip {
    std::string Scene;  // the room whose clip must hold it
    std::string Path;   // instance name or dotted path inside that room's clip
    std::string By;     // the item that names it, for the lint's messages
    std::string Label = "";  // a frame label the clip must have, when one is asked for
};
// Every clip the kits named since the list was last cleared; the room lint reads it.
std::vector<NamedClip>& NamedClips();

// Assembles the builder calls every room repeats, so that a builder reads like a list of its
// room's items. It only declares; what the tasks do is the engine's.
class RoomKit {
public:
    RoomKit(engine::Builder& builder, std::string sceneId, const TextTable& texts);

    // Makes the scene current and sets the three switches every room sets; null without the scene.
    engine::Scene* Begin();
    // "STARTGAME" (kind "S") with its sequence: a "DUMMY" entry, then the hint button shown.
    // Returns the sequence so a room can add what its start hands over.
    engine::Friend* StartGame();
    // "DELAY_<scene>" (kind "D") with its empty "_INTRO" sequence; returns the item.
    engine::Item* DelayItem();
    // The inventory and mouse items of the scene, and (with `terrain`) the terrain on "mcWalkRange"
    // whose one sequence walks to a tapped point.
    void SceneItems(bool terrain = true);
    // The playable character's item on its clip, with an empty "MOUSE" sequence.
    engine::Item* Character(const std::string& clip, const std::string& id);
    // An exit arrow: a tap walks to the arrow's target, faces `facing` and changes the scene to
    // `destination`, arriving at `arrival` (a clip path in that room) facing `arrivalFacing`.
    engine::Item* Exit(const std::string& clip, const std::string& destination, const std::string& arrival,
                       const std::string& facing, const std::string& arrivalFacing);
    // An item lying in the room that a tap picks up: walk to its target, then into the inventory.
    // Its label is the text of `textKey` in every language.
    engine::Item* Pickup(const std::string& clip, const std::string& id, const std::string& textKey);
    // The crouching pick-up on `item`'s "MOUSE" sequence: walk to its target and face `facing`,
    // hold the current character's `pose` for 10 frames, then side by side add `gained` to the
    // inventory, label it with the text of `textKey` and face `facing` again. Returns the sequence;
    // tasks that also follow the pose name "AGACHA_" plus the item's id as predecessor.
    engine::Friend* CrouchPickup(engine::Item& item, const std::string& gained, const std::string& facing,
                                 const std::string& pose, const std::string& textKey);
    // Decor: an item with the empty label whose clip takes no taps.
    engine::Item* Decor(const std::string& clip, const std::string& id);
    // An unlabelled item (kind "W") whose clip must have each of `labels`.
    engine::Item* Prop(const std::string& clip, const std::string& id, const std::vector<std::string>& labels);
    // An item with its label in every language.
    engine::Item* Labelled(const std::string& clip, const std::string& id, const std::string& kind,
                           const std::string& textKey);

    // Any item of the room, its clip named for the lint; `text` "" is an empty label, nothing is no
    // label at all.
    engine::Item* Add(const std::string& clip, const std::string& id, const std::string& kind,
                      const std::optional<std::string>& text = std::nullopt);

    const std::string& SceneId() const { return sceneId_; }
    const std::string& Name() const { return name_; }
    engine::Builder& Api() { return builder_; }

private:

    engine::Builder& builder_;
    std::string sceneId_;
    std::string name_;
    const TextTable& texts_;
};

// Declares one task on a sequence with the fields rooms set most.
engine::Task* Step(engine::Friend& sequence, const std::string& name, const std::string& type,
                   const std::string& subtype, const std::string& value, const std::string& previous);

// A change, without a fade, to `destination`, arriving at `arrival` (a clip path in that room)
// facing `arrivalFacing`.
engine::Task* ChangeScene(engine::Friend& sequence, const std::string& name, const std::string& destination,
                          const std::string& arrival, const std::string& arrivalFacing, const std::string& previous);
// Shows the current scene's "mcBlockWalk"; started after a scene change in the same step, the new room's.
engine::Task* ShowWalkBlock(engine::Friend& sequence, const std::string& name, const std::string& previous);

// The six translations after the Spanish text (which the item or task already holds).
template <class Target>
void AddTranslations(Target& target, const Text& text) {
    for (std::size_t n = 1; n < LanguageCount; ++n) target.AddMessages(text[n]);
}

}  // namespace rooms
