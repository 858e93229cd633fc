#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/model/Builder.h"
#include "rooms/toolkit/Sequence.h"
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
// Every clip the kits named since the room lint began the list. Until one is begun nothing is kept:
// a game that is only played never reads it.
std::vector<NamedClip>& NamedClips();
// Empties the list and keeps what the kits name from now on.
void BeginNamedClips();
// Keeps the clip in the list when one is begun; nothing is made otherwise.
void NoteNamedClip(std::string_view scene, std::string_view path, std::string_view by,
                   std::string_view label = "");
// Whether a list is begun: a kit asks before it works out what to name.
bool KeepsNamedClips();

// The playable character's item of each room the kits built, by scene id; the room lint resolves
// "CURRENT_CHARACTER" of a room's tasks by it.
std::map<std::string, std::string>& PlayableCharacters();

// The switches `Begin` sets on the scene; most rooms keep these.
struct SceneSwitches {
    bool ReleaseNearBases = true;
    bool FreeTargetPointIfBlocked = false;
    bool CharacterSwitchEnabled = true;

    // The engine's own settings, for a room that sets none.
    static SceneSwitches EngineDefaults() { return {true, true, false}; }
};

// One line of a dialogue: a block of kind "B" said by `Speaker` (an item id, or "MAIN" for the
// player's character) with the text of `Key`, followed by the block `Next`.
struct DialogLine {
    std::string Name;
    std::string Speaker;
    std::string Key;
    std::string Next = "";
    bool EndsDialog = false;           // the dialogue ends when this line is over
    std::string FlagToAdd = "";        // raised when the line is over; "" for none
    double DeltaX = 0;                 // moves the line's panel after it is placed
    double DeltaY = 0;
    std::optional<double> PanelExtraWidth = std::nullopt;
};

// A chain of dialogue lines named `Prefix` plus First, First + 1, ..., one a speaker, each said with
// the text of its own name and leading to the next; the last leads to `LastNext`, raises `LastFlag`
// and ends the dialogue. The player's ("MAIN") panels move by `MainDeltaX`.
struct DialogChain {
    std::string Prefix;
    int First = 1;
    std::vector<std::string> Speakers;
    double MainDeltaX = 0;
    std::string LastNext = "";
    std::string LastFlag = "";
};

// A closed door that opens once the hero has reached for it; its tap zone stays until then.
struct ReachedDoor {
    std::string ZoneClip;  // the tap zone over the closed door, and its item
    std::string Zone;
    std::string Guide;     // where the hero stands to reach it, and the way he faces there
    std::string Facing;
    std::string Pose;      // his reach, held 10 frames
    std::string Door;      // the door's item, left standing at "Abre"
    std::string Arrow;     // the exit that then shows
    std::string Stem;      // names the walk, the reach and the opening: "CAMINAR_", "ESTIRA_MANO_", "ABRE_" + Stem
    std::string Turn;      // the name of the turn after the reach
    std::string Flag = "";  // the deed the opening records ("ADD_" + Flag), "" for none
};

// A thing the hero sets down from the inventory on a floor spot: he walks beside the spot, reaches
// out, the thing stands and what it offers shows.
struct HeldSetDown {
    std::string Flag;    // raised while it stands
    std::string Held;    // the inventory item it was, spent
    std::string Spot;    // the floor spot that took it, hidden
    std::string Guide;   // where the hero stands to set it down
    std::string Placed;  // the room's item that then stands
    std::vector<std::string> Offered;  // the items that then show (a way onto it, its take-back zone)
    std::string Hint;
    std::string Facing = "LEFT";  // his facing there, and his reach, held 10 frames
    std::string Pose = "EstiraManoPerfil_I";
};

// What an item's label says: no label at all (the item holds no text, as the start and the terrain),
// an empty label (one text, ""), or a text.
class ItemLabel {
public:
    static ItemLabel None() { return ItemLabel(std::nullopt); }
    static ItemLabel Empty() { return ItemLabel(std::string()); }
    static ItemLabel Saying(std::string text) { return ItemLabel(std::move(text)); }

    const std::optional<std::string>& Text() const { return text_; }

private:
    explicit ItemLabel(std::optional<std::string> text) : text_(std::move(text)) {}
    std::optional<std::string> text_;
};

// The values a room variable takes, by name, where a clip path or a label names it ("<CLICKED_FRANJA>"):
// the room lint checks each of them in its place.
std::map<std::string, std::vector<std::string>>& VariableValues();

// Assembles the builder calls every room repeats, so that a builder reads like a list of its
// room's items and their sequences. It only declares; what the tasks do is the engine's.
class RoomKit {
public:
    RoomKit(engine::Builder& builder, std::string sceneId, const TextTable& texts);

    // Makes the scene current and sets its switches; null without the scene.
    engine::Scene* Begin(const SceneSwitches& switches = {});
    // Begin, then what a room the player walks in declares first, in this order: the start, the delay
    // item, the scene's items and the playable character of clip `hero` (its id the clip's name in
    // capitals, then the scene: "mcVukoFennic" in "CUARTO_OSO" is "VUKO_FENNIC_CUARTO_OSO"). Without
    // `delayItem` there is none: a stand-in's sequences that other rooms launch then queue nothing.
    engine::Scene* Open(const std::string& hero, bool delayItem = true);
    // "STARTGAME" (kind "S") with its sequence: a DUMMY entry "DUMMY", then (unless `hintButton` is
    // false) the hint button shown, "HINT_BUTTON_SHOW". A room adds what its start hands over after
    // "DUMMY".
    Sequence StartGame(bool hintButton = true);
    // "DELAY_<scene>" (kind "D") with its "_INTRO" sequence, which a room may fill; a room whose
    // one sequence bears another name gives it as `sequence`.
    Sequence DelayItem(const std::string& sequence = "");
    // Another sequence of the delay item, "DELAY_<scene>" plus `suffix` ("_PIERDE"); the item must be
    // declared first.
    Sequence DelaySequence(const std::string& suffix);
    // A sequence of the delay item under a name of its own ("TIMER_ROBOT"), for sequences that other
    // rooms and event checks name without the room's prefix.
    Sequence DelaySequenceNamed(const std::string& name);
    // A cutscene on the delay item's sequence `scene`, which another room queues: a "LUNCHER" after
    // "START", from which the view changes to this room at once ("A_" + the scene id), the hero facing
    // `facing`, wherever the player was; the scene's own steps follow the "LUNCHER".
    Sequence Cutscene(Sequence scene, const std::string& facing);
    // The inventory and mouse items of the scene, and (with `terrain`) the terrain on "mcWalkRange"
    // whose one sequence walks to a tapped point.
    void SceneItems(bool terrain = true);
    // A character's item on its clip, with an empty "MOUSE" sequence; the room's playable character
    // unless `playable` is false.
    engine::Item* Character(const std::string& clip, const std::string& id, bool playable = true);
    // The room's playable character shows the part at `path` inside his clip while `condition` holds;
    // his clips in other rooms keep it as drawn.
    void HeroWears(const std::string& path, const std::string& condition);
    // An exit arrow: a tap walks to the arrow's target facing `facing` and changes the scene to
    // `destination`, arriving at `arrival` (a clip path in that room) facing `arrivalFacing`.
    engine::Item* Exit(const std::string& clip, const std::string& destination, const std::string& arrival,
                       const std::string& facing, const std::string& arrivalFacing);
    // The same exit, then the new room's "mcBlockWalk" shown ("MUESTRA_BLOCK_WALK", looked up after the
    // change), so the hero cannot walk straight back through the way he came in.
    engine::Item* ExitShowingWalkBlock(const std::string& clip, const std::string& destination,
                                       const std::string& arrival, const std::string& facing,
                                       const std::string& arrivalFacing);
    // The same exit, except that while `flag` is set the hero only says the text of `lineKey` and stays.
    // Steps: "DECIDE_HAVE_" + flag, "PANEL", "CAMINAR", "A_" + destination, "MUESTRA_BLOCK_WALK".
    engine::Item* ExitRefusedWhile(const std::string& flag, const std::string& lineKey, const std::string& clip,
                                   const std::string& destination, const std::string& arrival,
                                   const std::string& facing, const std::string& arrivalFacing);
    // An item lying in the room that a tap picks up: walk to it, then into the inventory.
    // Its label is the text of `textKey` in every language.
    engine::Item* Pickup(const std::string& clip, const std::string& id, const std::string& textKey);
    // An inventory item shown in the room that someone hands over elsewhere: labelled with the text of
    // `textKey`, its clip drawn as it looks in the inventory; a tap on it does nothing.
    engine::Item* HandedOver(const std::string& clip, const std::string& id, const std::string& textKey);
    // The same, unnamed ("") until the sequence that hands it over names it.
    engine::Item* HandedOver(const std::string& clip, const std::string& id);
    // The crouching pick-up of `item` itself on its "MOUSE" sequence: walk to its target facing
    // `facing`, crouch ("AgachaPerfil") 10 frames, then side by side into the inventory, its label the
    // text of `textKey`, and face `facing` again. Steps follow the item: "INFO_", "ORIENTA_" + id.
    // Its clip must have the "Inventory" look.
    Sequence CrouchPickup(engine::Item& item, const std::string& facing, const std::string& textKey);
    // The same crouch with the character's `pose`, gaining `gained` instead (a stack the item joins);
    // its steps follow what is gained and the facing: "CAMBIA_INFO_" + gained, "ORIENTA_" + facing.
    // Tasks that also follow the pose name "AGACHA_" plus the item's id as predecessor.
    Sequence CrouchPickup(engine::Item& item, const std::string& gained, const std::string& facing,
                          const std::string& pose, const std::string& textKey);
    // A closed door's tap zone `id` on `clip` (kind "W", the empty label): a tap hides the zone at once,
    // so the door opens only once, walks to the guide `guide` ending facing `facing` and reaches for
    // the door with the character's `pose` for 10 frames. Steps follow the zone: "OCULTA_", "CAMINAR_"
    // and "ESTIRA_MANO_" + id; the room opens its door after the last.
    Sequence DoorZone(const std::string& clip, const std::string& id, const std::string& guide,
                      const std::string& facing, const std::string& pose);
    // The tap zone of `door` (kind "W", the empty label): a tap walks to the guide and reaches; then side
    // by side the hero turns to the door again, the door stands open, the zone goes, the arrow shows and
    // the flag is raised. A room adds what else the opening does after "ESTIRA_MANO_" + Stem.
    Sequence DoorOpenedByReach(const ReachedDoor& door);
    // `held` dropped on the zone `spot`, refused with the remark of `refusalKey` (the task `refusal`)
    // until `flag` is held, or with `refusedWhile` while it is; taken, the zone goes and the item is
    // spent ("OCULTA_" + spot, "PIERDE_" + held), and the room goes on from "DUMMY". Its decision is
    // "DECIDE_HAVE_" + flag.
    Sequence SpendingDrop(engine::Item& spot, const std::string& held, const std::string& flag, bool refusedWhile,
                          const std::string& refusal, const std::string& refusalKey);
    // Fills the delay sequence `into` with the setting down of `thing`. Steps: "INICIO", "ADD_" + Flag,
    // "PIERDE_" + Held, "OCULTA_" + Spot, "CAMINAR_" + Placed, "ESTIRA_MANO", "MUESTRA_" + Placed,
    // "ORIENTA", "MUESTRA_" + each offered item, "ADD_" + Hint.
    void SetDown(Sequence& into, const HeldSetDown& thing);
    // Decor: an item with the empty label whose clip takes no taps.
    engine::Item* Decor(const std::string& clip, const std::string& id);
    // An unlabelled item (kind "W") whose clip must have each of `labels`.
    engine::Item* Prop(const std::string& clip, const std::string& id, const std::vector<std::string>& labels);
    // An item with its label in every language.
    engine::Item* Labelled(const std::string& clip, const std::string& id, const std::string& kind,
                           const std::string& textKey);
    // Any item of the room, its clip named for the lint, with its label.
    engine::Item* Add(const std::string& clip, const std::string& id, const std::string& kind,
                      const ItemLabel& label = ItemLabel::None());

    // A new sequence `name` of `item`; "MOUSE" is the one a tap starts.
    Sequence On(engine::Item& item, const std::string& name);
    Sequence OnTap(engine::Item& item) { return On(item, "MOUSE"); }

    // Records for the lint the values `variable` takes in the paths and labels that name it.
    void VariableTakes(const std::string& variable, std::initializer_list<const char*> values);
    // Clips of the room that stay hidden until a task shows them.
    void HideClips(std::initializer_list<const char*> clips);
    // Clips of the room that tasks name by path (guides, zones), for the lint.
    void Guides(std::initializer_list<const char*> clips);
    // Depth order `rule` of the room: `ids` front-most first.
    void Order(const std::string& rule, std::initializer_list<const char*> ids);
    // Fills the text field `field` on each frame of the caption drawing `drawing` that a key of the
    // room's texts labels, in the player's language (English when it is unknown).
    void FillCaptions(const std::string& drawing, const std::string& field);
    // Registers the dialogue's lines, each in every language, with the dialogue manager.
    void Dialogue(const std::vector<DialogLine>& lines);
    void Dialogue(const DialogChain& chain);

    // The text of `key` in every language: the room's own, else the one rooms share.
    const Text& TextOf(const std::string& key) const;
    // Records for the lint that `item`'s clip (or its drawing, or with `part` that child) has `label`;
    // not for "CURRENT_CHARACTER", whose poses the lint's pose rule checks.
    void NeedLabel(std::string_view item, std::string_view label, std::string_view part = "");
    // Records for the lint that the room's clip holds `path`.
    void NeedClip(std::string_view path);
    // Records for the lint that the sequence's item's clip has a target point.
    void NeedTarget(const engine::Friend& sequence);

    const std::string& SceneId() const { return sceneId_; }
    const std::string& Name() const { return name_; }
    engine::Builder& Api() { return builder_; }

private:
    // What HandedOver declares beside the item: its clip drawn as in the inventory, a tap inert.
    engine::Item* InertInventoryItem(engine::Item* item, const std::string& clip);
    // The id of this room's exit arrow on `clip`.
    std::string ArrowId(const std::string& clip) const;
    Sequence Crouch(engine::Item& item, const std::string& gained, const std::string& facing, const std::string& pose,
                    const std::string& textKey, const std::string& infoName, const std::string& faceName);

    engine::Builder& builder_;
    std::string sceneId_;
    std::string name_;
    const TextTable& texts_;
    engine::Item* delay_ = nullptr;
};

// The six translations after the Spanish text (which the item or task already holds).
template <class Target>
void AddTranslations(Target& target, const Text& text) {
    // A target that keeps its texts in a list makes room for all of them at once.
    if constexpr (requires { target.Messages.Reserve(1); }) target.Messages.Reserve(LanguageCount);
    for (std::size_t n = 1; n < LanguageCount; ++n) target.AddMessages(text[n]);
}

}  // namespace rooms
