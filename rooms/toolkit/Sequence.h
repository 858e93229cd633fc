#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/toolkit/Texts.h"

namespace engine {
class Friend;
class Task;
}  // namespace engine

namespace rooms {

class RoomKit;

// The target of a "CONDITIONAL" row that names no task of its sequence: when the row is the one
// taken, nothing starts. Rows are not saved, so one name serves every room.
inline constexpr const char* NoTask = "NADA";

// One row of a "CONDITIONAL": its condition and the sibling task it leads to.
struct Branch {
    std::string Condition;
    std::string Target;
};

// One row of a "CONDITIONAL" that may answer with a remark: when `Key` names a text, `Target` is a
// panel saying it; otherwise `Target` is a task the room declares (or none: nothing happens).
struct Reply {
    std::string Condition;
    std::string Target;
    std::string Key = "";
};

// One speech panel of a conversation: its text, its speaker ("" for the current character) and
// whether a tap may close it.
struct Line {
    std::string Key;
    std::string Speaker = "";
    bool Skippable = true;
};

// An item handed over that another room names: its id and the name that room's table gives it.
struct HandOver {
    const char* Item;
    const Text& Name;
};

// One lose screen of a lose sequence: its task's name and the frame of the popup it shows.
struct LossScreen {
    std::string Name;
    std::string Frame;
};

// One option of an option menu: the text it shows and the sibling task it starts.
struct Option {
    std::string Key;
    std::string Target;
};

// What a "MOUSE_STATE" "DISABLED" takes from the player; the lists are ";"-lists of item ids.
struct InputRestriction {
    bool WalkBlocked = false;
    bool MenuSceneBlocked = false;
    std::string EnabledMenuItems = "";
    bool InventoryBlocked = false;
    bool SceneDragBlocked = false;
    std::string EnabledSceneDragItems = "";
    bool InventoryDragBlocked = false;
    // The exceptions while a switch above is off: items that ignore taps, inventory items that can be
    // taken only (with `InventoryBlocked`) or not, and drop targets refused.
    std::string DisabledMenuItems = "";
    std::string EnabledInventoryItems = "";
    std::string DisabledInventoryItems = "";
    std::string DisabledSceneDragItems = "";
    std::string EnabledInventoryDragItems = "";
    std::string DisabledInventoryDragItems = "";

    // No walking and no drops on the room; only `arrows` take taps; the inventory stays usable.
    static InputRestriction ArrowsOnly(const std::string& arrows) { return {true, true, arrows, false, true, "", false}; }
    // No walking; the room takes taps only on `taps`; the inventory stays usable, its items dropped
    // only on `drops`.
    static InputRestriction InventoryOnly(const std::string& drops, const std::string& taps = "") {
        return {true, true, taps, false, true, drops, false};
    }
    // No input at all.
    static InputRestriction AllLocked() { return {true, true, "", true, true, "", true}; }
};

// A task a verb declared, for what a room sets beyond the verb's own defaults. Each call says it in
// the rooms' words and returns the task again, so a room chains them after the verb; a room never
// reaches into the task itself.
class TaskRef {
public:
    TaskRef(engine::Task* task) : task_(task) {}
    operator engine::Task*() const { return task_; }

    // ---- Flow
    // Once done, the task holds `frames` frames before the sequence goes on.
    TaskRef& Holds(int frames);
    // Starts as soon as `previous` is done too: any one of its predecessors is enough.
    TaskRef& OrAfter(std::string_view previous);
    // Waits for `previous` too: every one of its predecessors must be done.
    TaskRef& AlsoAfter(std::string_view previous);

    // ---- Walks
    // Never jumps to its target, not even in an exit arrow's sequence: the walker walks all the way.
    TaskRef& WalksAllTheWay();
    // Leaves the footprints near the bases as they are when it ends (the scene's switch, for one walk).
    TaskRef& KeepsFootprints();
    // "WALK" "CHARACTER": to the spacing point itself, not beside the character.
    TaskRef& ToTheSpacingPoint();
    // Ends facing `facing` ("WALK" "ITEM"), or the arrival faces it ("SCENE" "CHANGE").
    TaskRef& EndsFacing(std::string_view facing);

    // ---- Panels
    // The panel wider by `pixels` than its text asks.
    TaskRef& WiderBy(double pixels);
    // The panel's text at `size` points.
    TaskRef& FontSize(int size);
    // The panel moved by `dx` and `dy` after it is placed.
    TaskRef& MovedBy(double dx, double dy);
    // The panel anchored at the room's clip `clip` instead of its speaker.
    TaskRef& AnchoredAt(std::string_view clip);
    // A tap does not close the panel early.
    TaskRef& NotSkippable();

    // ---- Items and characters
    // "ITEM": the frame `label` of the item's clip, for a verb that names none.
    TaskRef& AtLabel(std::string_view label);
    // "ITEM" "GOTOANDSTOP": the sequence does not wait for the pose ("ASYNC").
    TaskRef& Async();
    // "EXPRESION": the face of the character `who`, named as a character, not the current one's.
    TaskRef& OfCharacter(std::string_view who);

    // ---- Sounds, scenes and checks
    // "SOUND": plays over whatever else plays instead of stopping it.
    TaskRef& KeepsOtherSounds();
    // "SCENE" "CHANGE": the current character is not shown where he arrives.
    TaskRef& WithoutHero();
    // "SCENE" "CHANGE": without the scene's fade.
    TaskRef& WithoutFade();
    // "CHECK_EVENT": counts also while a foreground sequence runs.
    TaskRef& CountsWhileBusy();
    // "CHECK_EVENT": waits while one of the ";"-list of sequences `sequences` runs in the foreground.
    TaskRef& WaitsOutSequences(const std::string& sequences);
    // "CHECK_EVENT": waits while a foreground sequence of one of the ";"-list of items `items` runs.
    TaskRef& WaitsOutItems(const std::string& items);
    // "SCENE" "CHANGE": to the current scene of the family of scenes that `family` names (a variable,
    // "<FAMILIA_ESCENA>").
    TaskRef& ToFamily(std::string_view family);

private:
    engine::Task* task_;
};

// A sequence of a room's item, declared task by task. Each verb is one task record under the name
// the room gives it (task names are saved), after `previous`; clips and labels a verb names are
// recorded for the room lint. It only declares: what a task does is the engine's.
class Sequence {
public:
    Sequence(RoomKit& room, engine::Friend& sequence) : room_(room), sequence_(sequence) {}

    engine::Friend& Record() const { return sequence_; }
    // The task `name` this sequence declared (a verb's or a kit's), to set more on it.
    TaskRef Declared(std::string_view name) const;

    // Any task, with the fields rooms set most. Views: the verbs pass their type and subtype as
    // literals, and no text is made for them before the task's own.
    TaskRef Step(std::string_view name, std::string_view type, std::string_view subtype, std::string_view value,
                 std::string_view previous);

    // ---- Flow
    // "DUMMY": an entry or a join; with `frames`, a wait of that many frames once it is reached.
    TaskRef Dummy(std::string_view name, std::string_view previous, int frames = 0);
    // "LUNCHER": a branch's entry, started by name (previous "") or after `previous`.
    TaskRef Launcher(std::string_view name, std::string_view previous = "");
    // "LUNCHER" that starts as soon as any of `branches` is done.
    TaskRef JoinAny(std::string_view name, std::initializer_list<std::string> branches);
    // "CONDITIONAL": the first row whose condition holds names the task that runs next.
    TaskRef Decide(std::string_view name, std::initializer_list<Branch> rows, std::string_view previous);
    // The same with rows a room assembles from a table.
    TaskRef Decide(std::string_view name, const std::vector<Branch>& rows, std::string_view previous);
    // The same, each row with a text key also declaring its panel: a look or a refusal that depends on
    // how far the player has come.
    TaskRef DecideOrSay(std::string_view name, std::initializer_list<Reply> rows, std::string_view previous);
    // "ACTION" "ADD" and "DROP" of a ";"-list of progress flags.
    TaskRef AddFlag(std::string_view name, std::string_view flags, std::string_view previous);
    TaskRef DropFlag(std::string_view name, std::string_view flags, std::string_view previous);
    // "DELAY" "0": `sequence` of `item` (this room's delay item or another room's) starts once the
    // foreground sequence is over.
    TaskRef Delay(std::string_view name, std::string_view item, std::string_view sequence, std::string_view previous,
                  std::string_view units = "0");
    // "WAIT_FOR_ACTION" "NORMAL": goes on once `flag` is raised, or after `frames` frames (0: never).
    TaskRef WaitForFlag(std::string_view name, std::string_view flag, int frames, std::string_view previous);
    // "FREE_FLOW" "START" and "END" of a background sequence of `item`.
    TaskRef FreeFlowStart(std::string_view name, std::string_view item, std::string_view sequence,
                          std::string_view previous);
    TaskRef FreeFlowEnd(std::string_view name, std::string_view item, std::string_view sequence,
                        std::string_view previous);
    // "DIALOG": plays the dialogue that begins at the block `firstBlock`, dialogues locked, no voices.
    TaskRef Dialog(std::string_view name, std::string_view firstBlock, std::string_view previous);
    // "MENU_INVENTORY": the option menu, each option's text in every language.
    TaskRef OptionMenu(std::string_view name, std::initializer_list<Option> options, std::string_view previous);

    // "CHECK_EVENT" "TIMER": `seconds` timer seconds after the flag "ACTIVA_TIMER_" + `timer` is
    // raised, `handler` of this sequence's item starts; "PAUSA_TIMER_" and "DESACTIVA_TIMER_" pause and
    // stop it. `ownRoomOnly` false lets it count in every room.
    TaskRef TimerCheck(std::string_view name, std::string_view timer, double seconds, std::string_view handler,
                       bool ownRoomOnly = true);
    // "CHECK_EVENT" "HIT_CHAR": once "ACTIVA_CHECKZONE_" + `zone` is raised, the hero stepping on the
    // room's clip `zoneClip` starts `handler`; "DESACTIVA_CHECKZONE_" + `zone` disarms it.
    TaskRef ZoneCheck(std::string_view name, std::string_view zone, std::string_view zoneClip,
                      std::string_view handler);

    // ---- Variables and the room clip's functions
    // "VAR" "SET": `variable` takes `value` (another variable's "<NAME>" copies its value).
    TaskRef SetVariable(std::string_view name, std::string_view variable, std::string_view value,
                        std::string_view previous);
    // "VAR" "CONCAT": `value` appended to `variable`, which must be set first.
    TaskRef AppendToVariable(std::string_view name, std::string_view variable, std::string_view value,
                             std::string_view previous);
    // "VAR" "DELETE": `variable` is gone.
    TaskRef DeleteVariable(std::string_view name, std::string_view variable, std::string_view previous);
    // "VAR" "SAVE_FAMILY_CURRENT_SCENE": the current scene of the family `family` names (a variable,
    // "<FAMILIA_ESCENA>") is kept in "FAMILY_CURRENT_SCENE".
    TaskRef SaveFamilyScene(std::string_view name, std::string_view family, std::string_view previous);
    // "SCENE" "CANCEL_FAMILY_CURRENT_SCENE_CALL_INTRO": that scene's intro is not called again.
    TaskRef CancelFamilyIntro(std::string_view name, std::string_view family, std::string_view previous);
    // "FUNCTION" "CUSTOM": calls the function `function` that the room's clip offers.
    TaskRef CallFunction(std::string_view name, std::string_view function, std::string_view previous);

    // ---- Speech and labels
    // "PANEL" "0": the text of `key` in every language, said by `speaker` ("" the current character).
    TaskRef Say(std::string_view name, const std::string& key, std::string_view previous,
                std::string_view speaker = "");
    // Panels named `prefix` 1, 2, ..., each said when the one before closes; returns the last name.
    std::string Conversation(std::string_view prefix, std::initializer_list<Line> lines, std::string previous);
    // "ITEM" "INFO": the item's label becomes the text of `key` in every language.
    TaskRef Label(std::string_view name, std::string_view item, const std::string& key, std::string_view previous);
    // The same with a text of another room's table.
    TaskRef Label(std::string_view name, std::string_view item, const Text& text, std::string_view previous);

    // ---- Items and clips
    // "ITEM" "GOTOANDSTOP" on `label`, held `frames` frames (0: none) before the sequence goes on.
    TaskRef Pose(std::string_view name, std::string_view item, std::string_view label, int frames,
                 std::string_view previous);
    // "ITEM" "GOTOANDPLAY" "SYNC": plays `label` on `item` and goes on when it ends.
    TaskRef PlaySync(std::string_view name, std::string_view item, std::string_view label, std::string_view previous);
    // Any "ITEM" task on `item`, for the subtypes no verb names.
    TaskRef ItemTask(std::string_view name, std::string_view subtype, std::string_view value, std::string_view item,
                     std::string_view previous);
    // "ITEM" "GRAPH_FRAME": the item's drawing shows `label` (an inventory item's look).
    TaskRef GraphFrame(std::string_view name, std::string_view item, std::string_view label, std::string_view previous);
    // "ITEM" "VISIBLE" true and false.
    TaskRef Show(std::string_view name, std::string_view item, std::string_view previous);
    TaskRef Hide(std::string_view name, std::string_view item, std::string_view previous);
    // "ITEM" "ALPHA" "TWEEN": `item` fades from `from` to `to` (percent) in `steps` frames.
    TaskRef Fade(std::string_view name, std::string_view item, double from, double to, int steps,
                 std::string_view previous);
    // "ITEM" "ALPHA" "DIRECT": `item` is drawn at `percent` at once.
    TaskRef Opacity(std::string_view name, std::string_view item, double percent, std::string_view previous);
    // "MOVIE" "ALPHA_TWEEN": the room's clip `clip` fades from `from` to `to` (percent) in `steps` frames.
    TaskRef FadeClip(std::string_view name, std::string_view clip, double from, double to, int steps,
                     std::string_view previous);
    // "SCREEN": the window `screen` (a clip of the stage) opens at its frame `frame`.
    TaskRef Screen(std::string_view name, std::string_view screen, std::string_view frame, std::string_view previous);
    // "DISABLE_EVENTS": `item` takes no more taps.
    TaskRef DisableTaps(std::string_view name, std::string_view item, std::string_view previous);
    // "ITEM" "BRING_FORWARD": `item`'s clip goes in front of everything in its room.
    TaskRef BringForward(std::string_view name, std::string_view item, std::string_view previous);
    // "VISIBILITY" "DISABLED" holds every clip where it is stacked; "ENABLED" sorts them again.
    TaskRef HoldStacking(std::string_view name, std::string_view previous);
    TaskRef ResumeStacking(std::string_view name, std::string_view previous);
    // "MOVIE" "VISIBLE" true and false of the room's clip `clip`, an item's or none.
    TaskRef ShowClip(std::string_view name, std::string_view clip, std::string_view previous);
    TaskRef HideClip(std::string_view name, std::string_view clip, std::string_view previous);
    // "INVENTORY" "VISIBLE" true and false: the inventory band and its boxes.
    TaskRef ShowInventory(std::string_view name, std::string_view previous);
    TaskRef HideInventory(std::string_view name, std::string_view previous);
    // "MOVIE" "VISIBLE" true on the current scene's "mcBlockWalk"; after a scene change in the same
    // step, the new room's.
    TaskRef ShowWalkBlock(std::string_view name, std::string_view previous);
    // "MASK" "START" puts `mask` over `clip`; "END" takes it off. A mask of a room other than this
    // builder's names that room, `maskRoom`.
    TaskRef MaskStart(std::string_view name, std::string_view clip, std::string_view mask, std::string_view previous,
                      std::string_view maskRoom = "");
    TaskRef MaskEnd(std::string_view name, std::string_view clip, std::string_view previous);
    // "INVENTORY" "ITEM" "ADD" of each item, each named "GANA_" + its id, side by side after `previous`.
    void Gains(std::initializer_list<const char*> items, std::string_view previous);
    // Items handed over here that another room names where they are picked up: each labelled
    // ("INFO_" + its id) with that room's name for it, side by side after `previous`, so it is held
    // named as if picked up there.
    void NamesHandedOver(std::initializer_list<HandOver> items, std::string_view previous);
    // "INVENTORY" "ITEM" "ADD" (`count` of a stack at once) and "DROP".
    TaskRef Gain(std::string_view name, std::string_view item, std::string_view previous, int count = 1);
    TaskRef Drop(std::string_view name, std::string_view item, std::string_view previous);
    // One held item used on another: `flag` ("ADD_" + it) added, `spent` ("PIERDE_" + it) dropped, `item`
    // redrawn at `frame` (task `frameTask`) and relabelled with `textKey` (task `labelTask`); after the
    // label, the hint flag `hint` ("ADD_" + it).
    struct Combination {
        std::string Flag, Spent, Item, Frame, FrameTask, TextKey, LabelTask, Hint;
    };
    void Combine(const Combination& combination, std::string_view previous);
    // A part of a three-part tool used on another: once one of the first steps `made` is done
    // (conditional "DECIDE_HAVE_" + the first of them), this is the third part, and after
    // "LUNCHER_" + `task` the hint `hint` ("" none) is added and `task` queues `sequence` of
    // `delayItem`, which builds the tool; otherwise the two parts join as `combination` (after "DUMMY").
    struct Completion {
        std::vector<std::string> Made;
        std::string Hint, Task, DelayItem, Sequence;
    };
    void CombineOrComplete(const Combination& combination, const Completion& completion, std::string_view previous);

    // ---- Characters
    // "WALK" "TARGET": to this sequence's item's own target point, ending facing `facing`.
    TaskRef WalkToTarget(std::string_view name, std::string_view facing, std::string_view previous);
    // "WALK" "MOVIE": `walker` (a character's clip; "" the current character) to the guide clip
    // `guide` of the room, ending facing `facing`. A walk in another room (a sequence that changed
    // the scene) names the room `guideRoom` whose clip holds the guide.
    TaskRef WalkTo(std::string_view name, std::string_view guide, std::string_view facing, std::string_view previous,
                   std::string_view walker = "", std::string_view guideRoom = "");
    // "WALK" "CHARACTER": `walker` (a character's clip) walks the whole way to stand beside the character
    // of clip `target`, as far off as `target`'s child clip `spacing` stands from it; both end facing
    // each other unless `faceEachOther` is false.
    TaskRef WalkBeside(std::string_view name, std::string_view walker, std::string_view target,
                       std::string_view spacing, std::string_view previous, bool faceEachOther = true);
    // "WATCH" "ITEM": the current character turns towards `item`.
    TaskRef Watch(std::string_view name, std::string_view item, std::string_view previous);
    // "WALK" "ITEM": to the item.
    TaskRef WalkToItem(std::string_view name, std::string_view item, std::string_view previous);
    // "MOVE" "ITEM" "DIRECT": puts `item` on the guide clip `guide` at once, without walking. A move
    // that follows a scene change names the room `guideRoom` whose clip holds the guide.
    TaskRef MoveTo(std::string_view name, std::string_view item, std::string_view guide, std::string_view previous,
                   std::string_view guideRoom = "");
    // "WATCH" "CHARACTER": the character clip `watcher` of the current room turns towards `target`'s.
    TaskRef WatchCharacter(std::string_view name, std::string_view watcher, std::string_view target,
                           std::string_view previous);
    // "POSITION": `who` ("" the current character) stands facing `facing`.
    TaskRef Face(std::string_view name, std::string_view facing, std::string_view previous, std::string_view who = "");
    // "EXPRESION": `who`'s head shows `label`; "LOCK" keeps it through later changes; "UNLOCK" frees it.
    TaskRef Expression(std::string_view name, std::string_view who, std::string_view label, std::string_view previous);
    TaskRef LockExpression(std::string_view name, std::string_view who, std::string_view label,
                           std::string_view previous);
    TaskRef UnlockExpression(std::string_view name, std::string_view who, std::string_view previous);
    // "CHARACTER" "WALK_ALIAS": the character of clip `clip` walks and stands with its `alias` poses
    // ("" its own again).
    TaskRef WalkAlias(std::string_view name, std::string_view clip, std::string_view alias, std::string_view previous);
    // "CHARACTER" "ACTIVATE": the character of clip `clip` becomes the current one, when the current
    // room holds that clip.
    TaskRef Activate(std::string_view name, std::string_view clip, std::string_view previous);
    // "CHARACTER" "CHANGE_SCENE": the character of clip `clip` moves to the room `scene`.
    TaskRef MoveCharacter(std::string_view name, std::string_view clip, std::string_view scene,
                          std::string_view previous);
    // "MOUSE_STATE" "DISABLED" with the restrictions of `profile`, and "ENABLED", which lifts them all.
    TaskRef RestrictInput(std::string_view name, const InputRestriction& restriction, std::string_view previous);
    TaskRef FreeInput(std::string_view name, std::string_view previous);
    // "MOUSE_STATE" "DISABLED_TOTAL": no input at all, a held item let go and the inventory menu closed.
    TaskRef BlockAllInput(std::string_view name, std::string_view previous);

    // ---- Hints and adverts
    // "HINT_BUTTON" "SHOW" (only where adverts are available) and "HIDE".
    TaskRef ShowHintButton(std::string_view name, std::string_view previous);
    TaskRef HideHintButton(std::string_view name, std::string_view previous);
    // "ADD_PREVIOUS_HINT_ACTIONS": every hint listed before `hint` counts as done, for a game started
    // partway through the story.
    TaskRef MarkHintsBefore(std::string_view name, std::string_view hint, std::string_view previous);
    // An advert between stretches of play: "REQUEST_AD", then "DECIDE_ADS_RETURNED" starts the advert
    // "MUESTRA_ANUNCIO" ("SHOW_AD") only when one came back, else nothing. Returns the request.
    TaskRef OfferAdvert(std::string_view previous);

    // ---- Scenes, sounds and endings
    // "SCENE" "CHANGE" without a fade to `destination`, arriving at `arrival` (a clip path in that
    // room, "" where the hero stands) facing `arrivalFacing`.
    TaskRef ChangeScene(std::string_view name, std::string_view destination, std::string_view arrival,
                        std::string_view arrivalFacing, std::string_view previous);
    // "ZOOM" "DIRECT": the view jumps to the room's clip `frame`, which then spans the stage's width;
    // "ZOOM" "RESET" brings the whole room back. A zoom that follows a scene change names the room
    // `frameRoom` whose clip holds the frame.
    TaskRef Zoom(std::string_view name, std::string_view frame, std::string_view previous,
                 std::string_view frameRoom = "");
    TaskRef ZoomReset(std::string_view name, std::string_view previous);
    // "SCENE" "CHANGE_MUSIC": the scene's music becomes `sound`, looping.
    TaskRef Music(std::string_view name, std::string_view sound, std::string_view previous);
    // "SOUND" "ASINCRONO" of a sound of the sound list, once.
    TaskRef Sound(std::string_view name, std::string_view sound, std::string_view previous);
    // The same, said outright: once, over whatever else plays.
    TaskRef SoundOver(std::string_view name, std::string_view sound, std::string_view previous);
    // The lose screen: the popup "mcPerdiste" at the frame `loss` (one per way of losing); when it is
    // closed, the room's music plays again ("SCENE" "RESUME_MUSIC" `musicName`). Screens of one
    // sequence that name the same `musicName` share it: the music comes back when any is closed.
    // Returns the popup.
    TaskRef LoseScreen(std::string_view name, std::string_view loss, std::string_view musicName,
                       std::string_view previous);
    // One lose screen per way of losing, `prefix` 1, 2, ... at the frames `losses`, each started by
    // name (a row of a "CONDITIONAL"); whichever is closed, the room's music plays again (one
    // "SCENE" "RESUME_MUSIC" `musicName` after any of them).
    void LoseScreens(std::string_view prefix, const std::vector<std::string>& losses, std::string_view musicName);
    // The same with screens a room names itself, in this order.
    void LoseScreens(const std::vector<LossScreen>& screens, std::string_view musicName);

    // The tail of a lose sequence: after `previous` a "CONDITIONAL" `decide` shows the lose screen
    // `prefix` n at the frame `frame` n for the first of the flags `lossFlag` 1 .. `losses` that is
    // set (none set: no screen); whichever is closed, "SCENE" "RESUME_MUSIC" `musicName`.
    void LoseScreensByFlag(std::string_view decide, std::string_view lossFlag, std::string_view frame,
                           int losses, std::string_view prefix, std::string_view musicName,
                           std::string_view previous);

private:
    // Records for the lint the clip `path` that the task `by` names, in this room or in `inRoom`.
    void NameClip(std::string_view path, std::string_view inRoom, std::string_view by);
    // Both Decide forms: the rows are read where they stand, never copied.
    TaskRef DecideRows(std::string_view name, std::span<const Branch> rows, std::string_view previous);
    // The lose screen's popup alone.
    TaskRef LosePopup(std::string_view name, std::string_view loss, std::string_view previous);
    TaskRef Launch(std::string_view name, std::string_view type, std::string_view subtype, std::string_view value,
                   std::string_view item, std::string_view sequence, std::string_view previous);

    RoomKit& room_;
    engine::Friend& sequence_;
};

}  // namespace rooms
