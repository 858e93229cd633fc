/*
 * Builds a room's items, task sequences and dialogue through the engine's builder, composing most
 * task names from the ids a room gives. Begin comes first, since later methods read its scene back
 * as the builder's current one; then items are added, and On gives them sequences whose tasks are
 * chained by the previous task's name. Along the way the clips and labels a room counts on go into
 * a list shared by all rooms, kept only after BeginNamedClips. Heroes and variable values are
 * shared between rooms too, whether that list is kept or not.
 */
#include "rooms/toolkit/RoomKit.h"

#include <cctype>
#include <utility>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/SortRule.h"
#include "engine/model/Task.h"
#include "engine/ui/DialogNode.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace rooms {

std::string RoomName(const std::string& sceneId) { return engine::Engine::ToCamelCase(sceneId); }

namespace {

// "mcFlechaDerecha" with prefix "mcFlecha" is "FLECHA_DERECHA": the id words of a clip's name.
std::string IdOfClip(const std::string& clip, const std::string& prefix, std::string id) {
    // The prefix is cut by its length alone, without a check that the clip really starts with it.
    // Each capital then opens a new word, unless `id` is still empty: "mcVukoFennic" with prefix
    // "mc" and an empty id gives "VUKO_FENNIC", with no underscore in front.
    for (char c : clip.substr(prefix.size())) {
        if (std::isupper(static_cast<unsigned char>(c)) && !id.empty()) id += '_';
        id += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return id;
}

}  // namespace

// A static inside the function is built on the first call, so code that runs during start-up can
// use the list whatever order the files are initialised in.
std::vector<NamedClip>& NamedClips() {
    static std::vector<NamedClip> named;
    return named;
}

namespace {
bool keepingNamedClips = false;
}  // namespace

// Starts a fresh list and turns the keeping on. Rooms have to be built after this call, for what
// they named earlier is dropped or was never kept.
void BeginNamedClips() {
    NamedClips().clear();
    keepingNamedClips = true;
}

// The views are copied into strings, so callers may pass temporaries. Nothing is merged: a clip
// named twice stands in the list twice.
void NoteNamedClip(std::string_view scene, std::string_view path, std::string_view by, std::string_view label) {
    if (keepingNamedClips)
        NamedClips().push_back({std::string(scene), std::string(path), std::string(by), std::string(label)});
}

bool KeepsNamedClips() { return keepingNamedClips; }

std::map<std::string, std::string>& PlayableCharacters() {
    static std::map<std::string, std::string> playable;
    return playable;
}

std::map<std::string, std::vector<std::string>>& VariableValues() {
    static std::map<std::string, std::vector<std::string>> values;
    return values;
}

// name_ is worked out from the member sceneId_, because the parameter has been moved from by then.
// Members are initialised in the order the class declares them, so sceneId_ has to stay declared
// before name_.
RoomKit::RoomKit(engine::Builder& builder, std::string sceneId, const TextTable& texts)
    : builder_(builder), sceneId_(std::move(sceneId)), name_(RoomName(sceneId_)), texts_(texts) {}

// An empty clip name means an item without a drawing, such as STARTGAME or the delay item, so
// there is nothing to note for it.
engine::Item* RoomKit::Add(const std::string& clip, const std::string& id, const std::string& kind,
                           const ItemLabel& label) {
    if (!clip.empty()) NoteNamedClip(sceneId_, clip, id);
    return builder_.AddItem(clip, id, kind, label.Text());
}

Sequence RoomKit::On(engine::Item& item, const std::string& name) {
    return Sequence(*this, *builder_.AddSequence(item, name));
}

// Returns null when the builder gives no scene for this id; the caller must then stop declaring,
// as Open does.
engine::Scene* RoomKit::Begin(const SceneSwitches& switches) {
    engine::Scene* scene = builder_.UseScene(sceneId_);
    if (!scene) return nullptr;
    scene->ReleaseNearBases = switches.ReleaseNearBases;
    scene->FreeTargetPointIfBlocked = switches.FreeTargetPointIfBlocked;
    scene->CharacterSwitchEnabled = switches.CharacterSwitchEnabled;
    return scene;
}

// The usual opening of a room with one hero. The delay item is made before the room's own code
// goes on, so DelaySequence can be called right after. The hero's id comes from his clip: "mcVuko"
// in "CUARTO_LAGUNA" becomes "VUKO_CUARTO_LAGUNA".
engine::Scene* RoomKit::Open(const std::string& hero, bool delayItem) {
    engine::Scene* scene = Begin();
    if (!scene) return nullptr;
    StartGame();
    if (delayItem) DelayItem();
    SceneItems();
    Character(hero, IdOfClip(hero, "mc", "") + "_" + sceneId_);
    return scene;
}

Sequence RoomKit::StartGame(bool hintButton) {
    Sequence start = On(*Add("", "STARTGAME", "S"), "STARTGAME");
    start.Dummy("DUMMY", "START");
    if (hintButton) start.ShowHintButton("HINT_BUTTON_SHOW", "DUMMY");
    return start;
}

// Remembers the item in delay_ before asking for its first sequence, which is how
// DelaySequenceNamed finds it. Without a name, that sequence is "DELAY_" + the scene's id +
// "_INTRO".
Sequence RoomKit::DelayItem(const std::string& sequence) {
    delay_ = Add("", "DELAY_" + sceneId_, "D");
    return sequence.empty() ? DelaySequence("_INTRO") : DelaySequenceNamed(sequence);
}

Sequence RoomKit::DelaySequence(const std::string& suffix) { return DelaySequenceNamed("DELAY_" + sceneId_ + suffix); }

Sequence RoomKit::Cutscene(Sequence scene, const std::string& facing) {
    scene.Launcher("LUNCHER", "START");
    scene.ChangeScene("A_" + sceneId_, sceneId_, "", facing, "LUNCHER");
    return scene;
}

// Uses the delay item this kit remembers, else looks for one by id in the current scene, which
// covers an item that was not made through DelayItem. The find is kept for the next call.
Sequence RoomKit::DelaySequenceNamed(const std::string& name) {
    if (!delay_)
        if (engine::Scene* scene = builder_.CurrentScene()) delay_ = scene->FindItem("DELAY_" + sceneId_);
    if (delay_) return On(*delay_, name);
    // Declared before its item: the sequence is kept aside, so the room's other tasks still land.
    builder_.Target().RaiseDeclarationError(sceneId_ + ": sequence " + name + " before the room's delay item");
    // A sequence is returned even after the error, so callers can chain tasks on the result
    // without testing it.
    return Sequence(*this, *builder_.Target().MakeInertSequence(name));
}

void RoomKit::SceneItems(bool terrain) {
    Add("", "Inventory" + name_, "I");
    Add("", "Mouse" + name_, "M");
    if (!terrain) return;
    // The terrain's sequence bears the id of the Mouse item added just above, as SpendingDrop
    // names its sequence after the held item. Change one name and the other has to follow.
    Sequence walk = On(*Add("mcWalkRange", "Terreno" + name_, "T"), "Mouse" + name_);
    walk.Step("CAMINAR_PUNTO", "WALK", "MOUSE", "", "START");
}

// The character gets a "MOUSE" sequence with no tasks in it. A playable one is also recorded as
// the scene's hero, which HeroWears depends on; a second playable character in the same scene
// replaces the first.
engine::Item* RoomKit::Character(const std::string& clip, const std::string& id, bool playable) {
    engine::Item* item = Add(clip, id, "W");
    builder_.AddSequence(*item, "MOUSE");
    if (playable) PlayableCharacters()[sceneId_] = id;
    return item;
}

// Needs Character to have registered the scene's hero first. With no hero, no current scene or no
// clip on the hero, it returns without adding the part and without an error.
void RoomKit::HeroWears(const std::string& path, const std::string& condition) {
    auto hero = PlayableCharacters().find(sceneId_);
    engine::Scene* scene = builder_.CurrentScene();
    engine::Item* item = hero == PlayableCharacters().end() || !scene ? nullptr : scene->FindItem(hero->second);
    if (!item || !item->mc) return;
    NeedClip(item->mc->name() + "." + path);
    item->AddConditionalPart(path, condition);
}

std::string RoomKit::ArrowId(const std::string& clip) const {
    // "mcFlechaDerecha" in "CUARTO_LAGUNA" is "FLECHA_DERECHA_CUARTO_LAGUNA".
    return IdOfClip(clip, "mcFlecha", "FLECHA") + "_" + sceneId_;
}

// The tasks carry the arrow's id and the destination: "mcFlechaDerecha" in "CUARTO_LAGUNA" walks
// with "CAMINAR_FLECHA_DERECHA_CUARTO_LAGUNA", and the scene changes only after that walk.
// ExitShowingWalkBlock hangs its own task on "A_" + destination, so that name has to stay the same
// in both.
engine::Item* RoomKit::Exit(const std::string& clip, const std::string& destination, const std::string& arrival,
                            const std::string& facing, const std::string& arrivalFacing) {
    const std::string id = ArrowId(clip);
    engine::Item* arrow = Add(clip, id, "W", ItemLabel::Empty());
    Sequence tap = OnTap(*arrow);
    tap.WalkToTarget("CAMINAR_" + id, facing, "START");
    tap.ChangeScene("A_" + destination, destination, arrival, arrivalFacing, "CAMINAR_" + id);
    return arrow;
}

engine::Item* RoomKit::ExitShowingWalkBlock(const std::string& clip, const std::string& destination,
                                            const std::string& arrival, const std::string& facing,
                                            const std::string& arrivalFacing) {
    engine::Item* arrow = Exit(clip, destination, arrival, facing, arrivalFacing);
    // Counts on the tap being the arrow's first sequence, as Exit leaves it. A sequence added to
    // the arrow earlier than the tap would receive this task instead.
    if (arrow && !arrow->Friends.empty())
        Sequence(*this, *arrow->Friends.front()).ShowWalkBlock("MUESTRA_BLOCK_WALK", "A_" + destination);
    return arrow;
}

engine::Item* RoomKit::ExitRefusedWhile(const std::string& flag, const std::string& lineKey, const std::string& clip,
                                        const std::string& destination, const std::string& arrival,
                                        const std::string& facing, const std::string& arrivalFacing) {
    engine::Item* arrow = Add(clip, ArrowId(clip), "W", ItemLabel::Empty());
    Sequence tap = OnTap(*arrow);
    // The two branches are started by name, which is why PANEL and CAMINAR below have no previous
    // task. While the flag is held the hero says the line and stays, since the scene change hangs
    // on CAMINAR.
    tap.Decide("DECIDE_HAVE_" + flag, {{"HAVE@" + flag, "PANEL"}, {"ELSE", "CAMINAR"}}, "START");
    tap.Say("PANEL", lineKey, "");
    tap.WalkToTarget("CAMINAR", facing, "");
    tap.ChangeScene("A_" + destination, destination, arrival, arrivalFacing, "CAMINAR");
    tap.ShowWalkBlock("MUESTRA_BLOCK_WALK", "A_" + destination);
    return arrow;
}

// Shared by both CrouchPickup forms, which differ in the names of the label and turn tasks. The
// gain, the new label and the turn all follow the crouch, so nothing is picked up if the walk
// doesn't get that far. `gained` may be another item than the one tapped.
Sequence RoomKit::Crouch(engine::Item& item, const std::string& gained, const std::string& facing,
                         const std::string& pose, const std::string& textKey, const std::string& infoName,
                         const std::string& faceName) {
    const std::string& id = item.Name;
    Sequence tap = OnTap(item);
    tap.WalkToTarget("CAMINAR_" + id, facing, "START");
    const std::string crouched = "AGACHA_" + id;
    tap.Pose(crouched, "CURRENT_CHARACTER", pose, 10, "CAMINAR_" + id);
    tap.Gain("GANA_" + gained, gained, crouched);
    tap.Label(infoName, gained, textKey, crouched);
    tap.Face(faceName, facing, crouched);
    return tap;
}

Sequence RoomKit::CrouchPickup(engine::Item& item, const std::string& facing, const std::string& textKey) {
    NeedLabel(item.Name, "Inventory");  // the clip goes on showing the item in the inventory
    return Crouch(item, item.Name, facing, "AgachaPerfil", textKey, "INFO_" + item.Name, "ORIENTA_" + item.Name);
}

// For an item that turns into another when picked up: the tapped one names the walk and the
// crouch, `gained` names the rest. The turn is named after the facing, so "RIGHT" gives
// "ORIENTA_RIGHT", not after the item as in the shorter form.
Sequence RoomKit::CrouchPickup(engine::Item& item, const std::string& gained, const std::string& facing,
                               const std::string& pose, const std::string& textKey) {
    return Crouch(item, gained, facing, pose, textKey, "CAMBIA_INFO_" + gained, "ORIENTA_" + facing);
}

// Hides the zone as soon as it is tapped, before the walk, whereas DoorOpenedByReach hides it once
// the hand is out. The door itself is left to the room, which goes on from "ESTIRA_MANO_" + id.
Sequence RoomKit::DoorZone(const std::string& clip, const std::string& id, const std::string& guide,
                           const std::string& facing, const std::string& pose) {
    Sequence open = OnTap(*Add(clip, id, "W", ItemLabel::Empty()));
    open.Dummy("INICIO", "START");
    open.Hide("OCULTA_" + id, id, "INICIO");
    open.WalkTo("CAMINAR_" + id, guide, facing, "INICIO");
    open.Pose("ESTIRA_MANO_" + id, "CURRENT_CHARACTER", pose, 10, "CAMINAR_" + id);
    return open;
}

// The turn, the opening, the swap of zone for arrow and the flag all hang on the reach, so the way
// through appears only when the hero has got to the door. An empty Flag adds no task.
Sequence RoomKit::DoorOpenedByReach(const ReachedDoor& door) {
    Sequence open = OnTap(*Add(door.ZoneClip, door.Zone, "W", ItemLabel::Empty()));
    const std::string walk = "CAMINAR_" + door.Stem;
    const std::string reach = "ESTIRA_MANO_" + door.Stem;
    open.WalkTo(walk, door.Guide, door.Facing, "START");
    open.Pose(reach, "CURRENT_CHARACTER", door.Pose, 10, walk);
    open.Face(door.Turn, door.Facing, reach);
    open.Pose("ABRE_" + door.Stem, door.Door, "Abre", 0, reach);
    open.Hide("OCULTA_" + door.Zone, door.Zone, reach);
    open.Show("MUESTRA_" + door.Arrow, door.Arrow, reach);
    if (!door.Flag.empty()) open.AddFlag("ADD_" + door.Flag, door.Flag, reach);
    return open;
}

// The flag is set, the held thing spent and the spot hidden before the walk starts; the placed
// thing shows only after the reach. Other tasks that test the flag can therefore find it set while
// the hero is still walking.
void RoomKit::SetDown(Sequence& into, const HeldSetDown& thing) {
    into.Dummy("INICIO", "START");
    into.AddFlag("ADD_" + thing.Flag, thing.Flag, "INICIO");
    into.Drop("PIERDE_" + thing.Held, thing.Held, "INICIO");
    into.Hide("OCULTA_" + thing.Spot, thing.Spot, "INICIO");
    const std::string walk = "CAMINAR_" + thing.Placed;
    into.WalkTo(walk, thing.Guide, thing.Facing, "INICIO");
    into.Pose("ESTIRA_MANO", "CURRENT_CHARACTER", thing.Pose, 10, walk);
    into.Show("MUESTRA_" + thing.Placed, thing.Placed, "ESTIRA_MANO");
    into.Face("ORIENTA", thing.Facing, "ESTIRA_MANO");
    for (const std::string& offered : thing.Offered) into.Show("MUESTRA_" + offered, offered, "ORIENTA");
    into.AddFlag("ADD_" + thing.Hint, thing.Hint, "ORIENTA");
}

Sequence RoomKit::SpendingDrop(engine::Item& spot, const std::string& held, const std::string& flag,
                               bool refusedWhile, const std::string& refusal, const std::string& refusalKey) {
    Sequence drop = On(spot, held);
    // The flag can either block the drop or be required for it. With refusedWhile true, holding
    // the flag leads to the refusal and lacking it to DUMMY; with false the two are swapped. The
    // held item is spent only on the DUMMY side, and that is the task for the room to go on from.
    const std::string taken = refusedWhile ? refusal : "DUMMY";
    const std::string other = refusedWhile ? "DUMMY" : refusal;
    drop.Decide("DECIDE_HAVE_" + flag, {{"HAVE@" + flag, taken}, {"ELSE", other}}, "START");
    drop.Say(refusal, refusalKey, "");
    drop.Dummy("DUMMY", "");
    drop.Hide("OCULTA_" + spot.Name, spot.Name, "DUMMY");
    drop.Drop("PIERDE_" + held, held, "DUMMY");
    return drop;
}

engine::Item* RoomKit::Decor(const std::string& clip, const std::string& id) {
    engine::Item* item = Add(clip, id, "W", ItemLabel::Empty());
    if (item) item->RemoveMouseEvents(false);
    return item;
}

// Each label is noted as an entry of its own, for frames of the clip that the room shows later;
// Add then notes the clip itself once more.
engine::Item* RoomKit::Prop(const std::string& clip, const std::string& id, const std::vector<std::string>& labels) {
    for (const std::string& label : labels) NoteNamedClip(sceneId_, clip, id, label);
    return Add(clip, id, "W");
}

// The room's own table comes first, so a room can override a shared text by using the same key.
const Text& RoomKit::TextOf(const std::string& key) const {
    if (const Text* own = texts_.Find(key)) return *own;
    if (const Text* shared = CommonTexts().Find(key)) return *shared;
    return texts_.At(key);  // throws, naming the room and the key
}

engine::Item* RoomKit::Labelled(const std::string& clip, const std::string& id, const std::string& kind,
                                const std::string& textKey) {
    // Looked up before the item is added, so an unknown key throws without leaving a half-declared
    // item in the scene.
    const Text& text = TextOf(textKey);
    engine::Item* item = Add(clip, id, kind, ItemLabel::Saying(text[0]));
    AddTranslations(*item, text);
    return item;
}

engine::Item* RoomKit::Pickup(const std::string& clip, const std::string& id, const std::string& textKey) {
    engine::Item* item = Labelled(clip, id, "W", textKey);
    // The same clip also draws the item in the inventory, so its "Inventory" frame is noted next
    // to the clip itself.
    NoteNamedClip(sceneId_, clip, id, "Inventory");
    Sequence tap = OnTap(*item);
    tap.WalkToItem("CAMINAR_" + id, id, "START");
    tap.Gain("GANA_" + id, id, "CAMINAR_" + id);
    return item;
}

engine::Item* RoomKit::HandedOver(const std::string& clip, const std::string& id, const std::string& textKey) {
    return InertInventoryItem(Labelled(clip, id, "W", textKey), clip);
}

engine::Item* RoomKit::HandedOver(const std::string& clip, const std::string& id) {
    return InertInventoryItem(Add(clip, id, "W", ItemLabel::Empty()), clip);
}

// Gives the item a "MOUSE" sequence without tasks: unlike a Pickup, it isn't gained by a tap, but
// has to be given by some other sequence.
engine::Item* RoomKit::InertInventoryItem(engine::Item* item, const std::string& clip) {
    NoteNamedClip(sceneId_, clip, item->Name, "Inventory");
    builder_.AddSequence(*item, "MOUSE");
    return item;
}

// Replaces the list rather than adding to it, so one call must name all the values of the
// variable. The table is shared by the rooms, and the last call for a name wins.
void RoomKit::VariableTakes(const std::string& variable, std::initializer_list<const char*> values) {
    std::vector<std::string>& known = VariableValues()[variable];
    known.assign(values.begin(), values.end());
}

void RoomKit::HideClips(std::initializer_list<const char*> clips) {
    engine::Scene* scene = builder_.CurrentScene();
    for (const char* clip : clips) {
        // Noted before the lookup, so a name that matches no clip still reaches the list, although
        // hiding it does nothing.
        NeedClip(clip);
        if (engine::ClipPtr child = scene ? engine::ChildClip(scene->Clip, clip) : nullptr) child->setVisible(false);
    }
}

// Guides are points to walk or move to and become no items, so all there is to do is note their
// names.
void RoomKit::Guides(std::initializer_list<const char*> clips) {
    for (const char* clip : clips) NeedClip(clip);
}

void RoomKit::Order(const std::string& rule, std::initializer_list<const char*> ids) {
    engine::Scene* scene = builder_.CurrentScene();
    if (engine::SortRule* order = scene ? scene->AddSortRule(rule) : nullptr)
        for (const char* id : ids) order->AddItem(id);
}

void RoomKit::FillCaptions(const std::string& drawingPath, const std::string& fieldName) {
    engine::Scene* scene = builder_.CurrentScene();
    engine::ClipPtr drawing = scene ? scene->FindClip(drawingPath) : nullptr;
    if (!drawing) return;  // the lint reports a missing caption clip
    // The engine counts languages from 1, in the table's order (as item labels do); unknown: English.
    const int language = builder_.Target().LanguageIndex - 1;
    // A LanguageIndex of 1 gives column 0. An index of 0 gives -1, and one past the table is too
    // high: both fall back to column 1.
    const std::size_t column = language >= 0 && language < static_cast<int>(LanguageCount) ? language : 1;
    // Timeline children keep their text while their frame is off, so each frame is filled once.
    const int shown = drawing->currentFrame();
    // Every key of the room's table is tried as a frame label. Keys that label no frame of this
    // drawing, such as those of dialogue lines, are skipped.
    for (const auto& [label, text] : texts_.Entries()) {
        if (!drawing->gotoAndStop(label)) continue;
        if (platform::DisplayPtr field = drawing->getChildByName(fieldName))
            if (platform::TextField* caption = field->asText()) caption->setText(text[column]);
    }
    // Back to the frame that was showing, since the loop leaves the drawing on the last label it
    // found.
    drawing->gotoAndStop(shown);
}

void RoomKit::Dialogue(const std::vector<DialogLine>& lines) {
    for (const DialogLine& line : lines) {
        engine::Block* block = builder_.AddBlock(line.Name, line.Speaker, line.Next, "B");
        if (!block) {
            builder_.Target().RaiseDeclarationError(sceneId_ + ": dialogue block " + line.Name + " was not registered");
            // One refused block doesn't stop the others: the error is raised and the remaining
            // lines are still registered.
            continue;
        }
        const Text& text = TextOf(line.Key);
        block->Message = text[0];
        AddTranslations(*block, text);
        block->EndDialog = line.EndsDialog;
        // Set only when the line names a flag; otherwise the block keeps the value it was created
        // with.
        if (!line.FlagToAdd.empty()) block->FlagToSet = line.FlagToAdd;
        block->DeltaX = line.DeltaX;
        block->DeltaY = line.DeltaY;
        block->PanelExtraWidth = line.PanelExtraWidth;
    }
}

// Numbers the lines from First, using the same string as name and text key. With Prefix
// "ATRAPADOS_", First 1 and three speakers it makes ATRAPADOS_1 to ATRAPADOS_3, each pointing at
// the next number.
void RoomKit::Dialogue(const DialogChain& chain) {
    std::vector<DialogLine> lines;
    for (std::size_t n = 0; n < chain.Speakers.size(); ++n) {
        const int number = chain.First + static_cast<int>(n);
        DialogLine line{chain.Prefix + std::to_string(number), chain.Speakers[n], chain.Prefix + std::to_string(number),
                        chain.Prefix + std::to_string(number + 1)};
        if (line.Speaker == "MAIN") line.DeltaX = chain.MainDeltaX;
        lines.push_back(line);
    }
    if (lines.empty()) return;
    // The loop left the last line pointing one number too far, at ATRAPADOS_4 in a chain of three.
    // That is overwritten here, and the early return above keeps back() from being called on an
    // empty list.
    lines.back().Next = chain.LastNext;
    lines.back().EndsDialog = true;
    lines.back().FlagToAdd = chain.LastFlag;
    Dialogue(lines);
}

void RoomKit::NeedClip(std::string_view path) { NoteNamedClip(sceneId_, path, sceneId_); }

void RoomKit::NeedTarget(const engine::Friend& sequence) {
    if (!KeepsNamedClips()) return;
    const engine::Item* item = sequence.OwnerItem;
    if (item && item->mc) NoteNamedClip(sceneId_, item->mc->name() + ".mcTarget", item->Name);
}

void RoomKit::NeedLabel(std::string_view id, std::string_view labelView, std::string_view partView) {
    // Looked up only for the lint: a game that is only played skips the item and clip lookups.
    if (!KeepsNamedClips()) return;
    // The hero's poses are the lint's pose rule's to check, on the character itself.
    if (id == "CURRENT_CHARACTER") return;
    const std::string itemId(id), label(labelView), part(partView);
    // An item of this room, else one the engine's index knows (another room's).
    engine::Scene* scene = builder_.CurrentScene();
    // This room's item has to win, so the wider index is asked only when the scene has none with
    // that id.
    engine::Item* item = scene ? scene->FindItem(itemId) : nullptr;
    if (!item) item = builder_.FindItem(itemId);
    if (!item || !item->mc || !item->Scene) return;
    // The label is on the clip itself, or on its drawing (or the drawing's part) when the clip lacks it.
    std::string path = item->mc->name();
    engine::ClipPtr drawing = engine::ChildClip(item->mc, "mcGraph");
    if (part == "mcGraph") {
        path += ".mcGraph";
    } else if (!part.empty()) {
        // A part found on the clip itself is noted there, and so is one that can't be found when
        // there is no drawing to hold it. With a drawing, a part missing from the clip is taken to
        // be inside "mcGraph".
        path += engine::ChildClip(item->mc, part) || !drawing ? "." + part : ".mcGraph." + part;
    } else if (item->mc->frameOfLabel(label) == 0 && drawing && drawing->frameOfLabel(label) > 0) {
        // Frame 0 stands for a label the clip doesn't have. If the drawing lacks it too, the path
        // stays on the clip and the label is noted there.
        path += ".mcGraph";
    }
    // Noted under the item's own scene, not sceneId_, because the index may have given an item of
    // another room.
    NoteNamedClip(item->Scene->Name, path, itemId, label);
}

}  // namespace rooms
