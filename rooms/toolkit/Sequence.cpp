/*
 * Turns a room's verbs (say, walk, show, change scene) into the engine's tasks by filling the
 * fields that each task type reads. Nothing runs here: calls only declare tasks, and the order at
 * play comes from the predecessor names and branch targets they carry. Each task is added through
 * Step; the verb then sets its extra fields and hands back a TaskRef, whose chained setters
 * overwrite the defaults the verb chose. Many verbs also tell the room kit which clips and labels
 * they name, so that the room lint can check them. Tasks find one another by name within the
 * sequence, so a misspelt name is a broken link that C++ cannot notice.
 */
#include "rooms/toolkit/Sequence.h"

#include <stdexcept>

#include "engine/model/Friend.h"
#include "engine/model/Task.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

// Literal names as views with their lengths known: the build optimises for size and would count
// each literal's length at every call.
using namespace std::string_view_literals;

namespace {
// Names arrive as views (most are literals); a text is made only where a task keeps one. Steps
// repeat their texts ("true", the item a sequence works on), so the last few made are kept and
// shared: a value never changes its text in place.
engine::Value TextValue(std::string_view text) {
    // Empty texts are by far the cheapest to make, so they skip the cache and never push out a
    // text worth sharing.
    if (text.empty()) return engine::Value(text);
    struct Recent {
        engine::Value values[4];
        unsigned next = 0;
    };
    // One cache for each thread, so sharing needs no lock.
    thread_local Recent recent;
    // Sizes are compared first, so most misses cost no character comparison.
    for (const engine::Value& made : recent.values)
        if (made.IsText() && made.Text().size() == text.size() && made.Text() == text) return made;
    // A ring of four, advanced on a miss only: the text made longest ago goes, even if it was just
    // reused. After "true", "A", "B" and "C", a new "D" takes the slot of "true", and the next
    // "true" is made afresh. The result is returned by value, so refilling a slot leaves the
    // tasks' own values alone.
    engine::Value& made = recent.values[recent.next++ % std::size(recent.values)];
    made = engine::Value(text);
    return made;
}

// Reserves the whole length first, so the two appends allocate at most once. Both parts may be
// views into other strings, as the result owns its characters.
std::string Joined(std::string_view head, std::string_view tail) {
    std::string joined;
    joined.reserve(head.size() + tail.size());
    return joined.append(head).append(tail);
}
}  // namespace

// Only `value` becomes an engine value here; the other parts go on as views. An empty `previous`
// is handed over as it is, which the verbs below use for tasks that a decision's row leads to.
TaskRef Sequence::Step(std::string_view name, std::string_view type, std::string_view subtype, std::string_view value,
                       std::string_view previous) {
    // A view: most steps pass a literal value, made into a text once or shared with a recent step's.
    return sequence_.AddAction(name, type, subtype, TextValue(value), previous);
}

// An empty `inRoom` means this room's own clip. `by` is used only for a clip of another room,
// since NeedClip takes nothing but the path.
void Sequence::NameClip(std::string_view path, std::string_view inRoom, std::string_view by) {
    if (inRoom.empty())
        room_.NeedClip(path);
    else
        NoteNamedClip(inRoom, path, by);
}

// Looks up a task this sequence already has, so that a room can adjust what a kit declared for it.
// Call it after the declaring verb: a name not yet added throws std::invalid_argument, with the
// sequence and the task in the message.
TaskRef Sequence::Declared(std::string_view name) const {
    engine::Task* task = sequence_.FindAction(std::string(name));
    // A builder's slip, as an unknown task mode is: named at once, never settings on a null task.
    if (!task) throw std::invalid_argument("sequence " + sequence_.Name + " declares no task \"" + std::string(name) + "\"");
    return task;
}

// Common base of the verbs whose type is "ITEM": the subtype says what happens and ItemName says
// to which item. Verbs that set ItemName under another type, such as Gain or Watch, go through
// Step instead.
TaskRef Sequence::ItemTask(std::string_view name, std::string_view subtype, std::string_view value,
                           std::string_view item, std::string_view previous) {
    engine::Task* task = Step(name, "ITEM"sv, subtype, value, previous);
    task->ItemName = TextValue(item);
    return task;
}

// For tasks that point at another sequence: `item` owns it and `sequence` is its name, kept in
// FriendToLunch. Neither is looked up here, so the sequence may be declared later or in another
// room.
TaskRef Sequence::Launch(std::string_view name, std::string_view type, std::string_view subtype, std::string_view value,
                         std::string_view item, std::string_view sequence, std::string_view previous) {
    engine::Task* task = Step(name, type, subtype, value, previous);
    task->ItemName = TextValue(item);
    task->FriendToLunch = TextValue(sequence);
    return task;
}

// ---- What a room sets beyond a verb's defaults

TaskRef& TaskRef::Holds(int frames) {
    // Stores any number, 0 included, whereas Dummy and Pose leave the task's own default when
    // given 0.
    task_->StepFrames = frames;
    return *this;
}

// Adds an alternative predecessor, the link JoinAny and the loss screens use to let several
// branches meet in one task. AlsoAfter uses the engine's other list, for a further predecessor
// beside the first.
TaskRef& TaskRef::OrAfter(std::string_view previous) {
    task_->AddOrPrevious(previous);
    return *this;
}

TaskRef& TaskRef::AlsoAfter(std::string_view previous) {
    task_->AddPrevious(previous);
    return *this;
}

// WalkBeside already sets this, so it matters for the other walks.
TaskRef& TaskRef::WalksAllTheWay() {
    task_->EditMotion().JumpToTarget = engine::Value(false);
    return *this;
}

// Sets the task's own value; the scene's switch of the same name, set through SceneSwitches, is
// not touched.
TaskRef& TaskRef::KeepsFootprints() {
    task_->EditWalk().ReleaseNearBases = engine::Value(false);
    return *this;
}

// Meant for WalkBeside, whose `spacing` clip is the point in question.
TaskRef& TaskRef::ToTheSpacingPoint() {
    task_->ApproachBeside = false;
    return *this;
}

// Replaces the facing a verb has stored: WalkToTarget, WalkTo and ChangeScene write the same
// Position field. Face does not, as it carries its facing in the task's value.
TaskRef& TaskRef::EndsFacing(std::string_view facing) {
    task_->Position = TextValue(facing);
    return *this;
}

TaskRef& TaskRef::WiderBy(double pixels) {
    task_->EditPanel().PanelExtraWidth = engine::Value(pixels);
    return *this;
}

TaskRef& TaskRef::FontSize(int size) {
    task_->EditPanel().PanelFontSize = engine::Value(size);
    return *this;
}

// Replaces both offsets and adds nothing to earlier ones: a second call with (5, 0) after (0, 10)
// leaves (5, 0).
TaskRef& TaskRef::MovedBy(double dx, double dy) {
    task_->DeltaX = dx;
    task_->DeltaY = dy;
    return *this;
}

// MovieName serves many verbs: it is the guide of WalkTo, the mask of MaskStart and the arrival of
// ChangeScene. Calling this on one of those replaces that clip. The new name is not recorded for
// the lint.
TaskRef& TaskRef::AnchoredAt(std::string_view clip) {
    task_->MovieName = clip;
    return *this;
}

// SoundOver already includes this; use it to change a plain Sound without fixing its loops.
TaskRef& TaskRef::KeepsOtherSounds() {
    task_->EditOther().StopAllSounds = false;
    return *this;
}

TaskRef& TaskRef::WithoutHero() {
    task_->ShowCurrentCharacter = false;
    return *this;
}

TaskRef& TaskRef::NotSkippable() {
    task_->Skippable = false;
    return *this;
}

// Stores the label and records nothing, while Pose and PlaySync also report theirs to the lint. A
// room that wants this one checked calls NeedLabel itself.
TaskRef& TaskRef::AtLabel(std::string_view label) {
    task_->FrameLabel = TextValue(label);
    return *this;
}

// Replaces the "SYNC" that PlaySync sets.
TaskRef& TaskRef::Async() {
    task_->SyncMode = "ASYNC";
    return *this;
}

// Writes CharacterName, the field by which LockExpression and UnlockExpression say whose face they
// mean; most other verbs name a character through CharacterMovieName or ItemName.
TaskRef& TaskRef::OfCharacter(std::string_view who) {
    task_->CharacterName = who;
    return *this;
}

// ChangeScene starts out this way, so it needs no such call.
TaskRef& TaskRef::WithoutFade() {
    task_->UseSceneFade = false;
    return *this;
}

TaskRef& TaskRef::CountsWhileBusy() {
    task_->OnlyWhenIdle = false;
    return *this;
}

TaskRef& TaskRef::WaitsOutSequences(const std::string& sequences) {
    task_->SetCurDelayList(sequences);
    return *this;
}

TaskRef& TaskRef::WaitsOutItems(const std::string& items) {
    task_->SetItemList(items);
    return *this;
}

TaskRef& TaskRef::ToFamily(std::string_view family) {
    task_->EditOther().GroupName = TextValue(family);
    return *this;
}

// ---- Flow

TaskRef Sequence::Dummy(std::string_view name, std::string_view previous, int frames) {
    // A task that does nothing itself, used as a named point for others to follow. With `frames`
    // of 0 or less the engine's default duration stays.
    engine::Task* task = Step(name, "DUMMY"sv, ""sv, ""sv, previous);
    if (frames > 0) task->StepFrames = frames;
    return task;
}

// The type is spelled "LUNCHER" and matched as text, so the spelling has to stay.
TaskRef Sequence::Launcher(std::string_view name, std::string_view previous) {
    return Step(name, "LUNCHER"sv, ""sv, ""sv, previous);
}

TaskRef Sequence::JoinAny(std::string_view name, std::initializer_list<std::string> branches) {
    // Starts without a predecessor of its own, so that the branches alone lead to it. They are
    // alternatives because a decision takes one of them, and a join that needed all would never be
    // reached.
    engine::Task* join = Launcher(name);
    for (const std::string& branch : branches) join->AddOrPrevious(branch);
    return join;
}

TaskRef Sequence::Decide(std::string_view name, std::initializer_list<Branch> rows, std::string_view previous) {
    return DecideRows(name, rows, previous);
}

TaskRef Sequence::Decide(std::string_view name, const std::vector<Branch>& rows, std::string_view previous) {
    return DecideRows(name, rows, previous);
}

// Both Decide overloads end here; the span only looks at the caller's rows during the call. Rows
// are added in the order given, and callers in this class put "ELSE" last.
TaskRef Sequence::DecideRows(std::string_view name, std::span<const Branch> rows, std::string_view previous) {
    engine::Task* decide = Step(name, "CONDITIONAL"sv, ""sv, ""sv, previous);
    // Without rows the branch settings are not touched at all.
    if (!rows.empty()) decide->EditBranch().Conditions.reserve(rows.size());
    for (const Branch& row : rows) decide->AddCondition(row.Condition, row.Target);
    return decide;
}

// A decision in which some rows are refusals. A row with a Key also gets a speech panel named
// after its Target, so the two cannot drift apart; a row without one leads to a task the room
// declares itself. With a row to "PANEL" that has a key and an "ELSE" to "CAMINAR" that has none,
// only "PANEL" is made here.
TaskRef Sequence::DecideOrSay(std::string_view name, std::initializer_list<Reply> rows, std::string_view previous) {
    std::vector<Branch> branches;
    for (const Reply& row : rows) branches.push_back({row.Condition, row.Target});
    engine::Task* decide = Decide(name, branches, previous);
    // The panels have no predecessor, since the row leads to them. Two rows with keys should not
    // share a Target, or the same panel name would be declared twice.
    for (const Reply& row : rows)
        if (!row.Key.empty()) Say(row.Target, row.Key, "");
    return decide;
}

TaskRef Sequence::AddFlag(std::string_view name, std::string_view flags, std::string_view previous) {
    return Step(name, "ACTION"sv, "ADD"sv, flags, previous);
}

TaskRef Sequence::DropFlag(std::string_view name, std::string_view flags, std::string_view previous) {
    return Step(name, "ACTION"sv, "DROP"sv, flags, previous);
}

// `units` is the wait, passed as text in the task's value; `item` and `sequence` say what is
// launched after it.
TaskRef Sequence::Delay(std::string_view name, std::string_view item, std::string_view sequence,
                        std::string_view previous, std::string_view units) {
    return Launch(name, "DELAY"sv, ""sv, units, item, sequence, previous);
}

// The flag is the task's value; `frames` is kept apart in WaitForActionFrames and is not the
// StepFrames that Holds sets.
TaskRef Sequence::WaitForFlag(std::string_view name, std::string_view flag, int frames, std::string_view previous) {
    engine::Task* wait = Step(name, "WAIT_FOR_ACTION"sv, "NORMAL"sv, flag, previous);
    wait->EditOther().WaitForActionFrames = frames;
    return wait;
}

// Differs from FreeFlowEnd in the subtype only, so the same item and sequence names can be given
// to both.
TaskRef Sequence::FreeFlowStart(std::string_view name, std::string_view item, std::string_view sequence,
                                std::string_view previous) {
    return Launch(name, "FREE_FLOW"sv, "START"sv, ""sv, item, sequence, previous);
}

TaskRef Sequence::FreeFlowEnd(std::string_view name, std::string_view item, std::string_view sequence,
                              std::string_view previous) {
    return Launch(name, "FREE_FLOW"sv, "END"sv, ""sv, item, sequence, previous);
}

// `firstBlock` is the Name of a line registered through RoomKit::Dialogue. This task only says
// where to begin; the lines themselves carry their texts and what follows them.
TaskRef Sequence::Dialog(std::string_view name, std::string_view firstBlock, std::string_view previous) {
    engine::Task* dialog = Step(name, "DIALOG"sv, ""sv, firstBlock, previous);
    dialog->DialogFlagB = true;
    dialog->DialogFlagA = false;
    return dialog;
}

TaskRef Sequence::OptionMenu(std::string_view name, std::initializer_list<Option> options, std::string_view previous) {
    engine::Task* menu = Step(name, "MENU_INVENTORY"sv, ""sv, ""sv, previous);
    // The Spanish text creates the option and its translations are added right away, so the
    // pointer AddOption returns is not kept past the next call.
    for (const Option& option : options) {
        const Text& text = room_.TextOf(option.Key);
        AddTranslations(*menu->AddOption(text[0], option.Target), text);
    }
    return menu;
}

// The check is steered by event names built from `timer`: "ROBOT" gives "ACTIVA_TIMER_ROBOT",
// "DESACTIVA_TIMER_ROBOT" and "PAUSA_TIMER_ROBOT". Tasks that switch it must use exactly these. It
// has no predecessor, and `handler` names the sequence it launches.
TaskRef Sequence::TimerCheck(std::string_view name, std::string_view timer, double seconds, std::string_view handler,
                             bool ownRoomOnly) {
    engine::Task* check = Step(name, "CHECK_EVENT"sv, "TIMER"sv, ""sv, ""sv);
    check->EditCheck().EnableEventName = Joined("ACTIVA_TIMER_", timer);
    check->EditCheck().DisableEventName = Joined("DESACTIVA_TIMER_", timer);
    check->EditCheck().PauseEventName = Joined("PAUSA_TIMER_", timer);
    check->EditCheck().TimerSeconds = seconds;
    check->FriendToLunch = TextValue(handler);
    check->OnlyInOwnScene = ownRoomOnly;
    return check;
}

// Works like TimerCheck with "ACTIVA_CHECKZONE_" and "DESACTIVA_CHECKZONE_" names, but has no
// pause event. `zone` only builds those names; `zoneClip` is the clip tested, and it must be in
// this room.
TaskRef Sequence::ZoneCheck(std::string_view name, std::string_view zone, std::string_view zoneClip,
                            std::string_view handler) {
    engine::Task* check = Step(name, "CHECK_EVENT"sv, "HIT_CHAR"sv, ""sv, ""sv);
    check->EditCheck().EnableEventName = Joined("ACTIVA_CHECKZONE_", zone);
    check->EditCheck().DisableEventName = Joined("DESACTIVA_CHECKZONE_", zone);
    check->EditCheck().HitClipName = zoneClip;
    check->FriendToLunch = TextValue(handler);
    room_.NeedClip(zoneClip);
    return check;
}

// ---- Speech and labels

TaskRef Sequence::Say(std::string_view name, const std::string& key, std::string_view previous,
                      std::string_view speaker) {
    const Text& text = room_.TextOf(key);
    engine::Task* panel = Step(name, "PANEL"sv, "0"sv, text[0], previous);
    AddTranslations(*panel, text);
    if (!speaker.empty()) panel->ItemName = TextValue(speaker);
    return panel;
}

// Numbers the panels from 1 and chains each to the one before. With prefix "PANEL_", three lines
// and previous "CAMINAR", "PANEL_1" follows "CAMINAR", "PANEL_2" follows "PANEL_1", and "PANEL_3"
// is returned for the next step to follow. Without lines it returns `previous` unchanged, so the
// chain still holds.
std::string Sequence::Conversation(std::string_view prefix, std::initializer_list<Line> lines, std::string previous) {
    int n = 0;
    for (const Line& line : lines) {
        const std::string name = Joined(prefix, std::to_string(++n));
        engine::Task* panel = Say(name, line.Key, previous, line.Speaker);
        if (!line.Skippable) panel->Skippable = false;
        previous = name;
    }
    return previous;
}

// Looks the key up among the room's texts, then the shared ones; the overload below takes a text
// already in hand.
TaskRef Sequence::Label(std::string_view name, std::string_view item, const std::string& key,
                        std::string_view previous) {
    return Label(name, item, room_.TextOf(key), previous);
}

TaskRef Sequence::Label(std::string_view name, std::string_view item, const Text& text, std::string_view previous) {
    engine::Task* info = ItemTask(name, "INFO"sv, text[0], item, previous);
    AddTranslations(*info, text);
    return info;
}

// ---- Items and clips

TaskRef Sequence::Pose(std::string_view name, std::string_view item, std::string_view label, int frames,
                       std::string_view previous) {
    engine::Task* pose = ItemTask(name, "GOTOANDSTOP"sv, ""sv, item, previous);
    pose->FrameLabel = TextValue(label);
    if (frames > 0) pose->StepFrames = frames;
    room_.NeedLabel(item, label);
    return pose;
}

// Plays from the label instead of stopping on it, in "SYNC" mode; Async on the result turns that
// round.
TaskRef Sequence::PlaySync(std::string_view name, std::string_view item, std::string_view label,
                           std::string_view previous) {
    engine::Task* play = ItemTask(name, "GOTOANDPLAY"sv, ""sv, item, previous);
    play->FrameLabel = TextValue(label);
    play->SyncMode = "SYNC";
    room_.NeedLabel(item, label);
    return play;
}

// Here the label is the task's value, not its FrameLabel, so AtLabel would not change it. The lint
// looks for it on the item's "mcGraph" child.
TaskRef Sequence::GraphFrame(std::string_view name, std::string_view item, std::string_view label,
                             std::string_view previous) {
    room_.NeedLabel(item, label, "mcGraph");
    return ItemTask(name, "GRAPH_FRAME"sv, label, item, previous);
}

TaskRef Sequence::Show(std::string_view name, std::string_view item, std::string_view previous) {
    return ItemTask(name, "VISIBLE"sv, "true"sv, item, previous);
}

TaskRef Sequence::Hide(std::string_view name, std::string_view item, std::string_view previous) {
    return ItemTask(name, "VISIBLE"sv, "false"sv, item, previous);
}

// The starting opacity is given twice, as the value and as AlphaFrom; a change to one needs the
// other. "TWEEN" is what sets this apart from Opacity, which sends the same subtype with a single
// percentage.
TaskRef Sequence::Fade(std::string_view name, std::string_view item, double from, double to, int steps,
                       std::string_view previous) {
    engine::Task* fade = ItemTask(name, "ALPHA"sv, engine::Value(from).ToText(), item, previous);
    fade->EditMotion().AlphaMode = "TWEEN";
    fade->EditMotion().AlphaFrom = from;
    fade->EditMotion().AlphaTo = to;
    fade->EditMotion().TweenSteps = steps;
    return fade;
}

TaskRef Sequence::Opacity(std::string_view name, std::string_view item, double percent, std::string_view previous) {
    return ItemTask(name, "ALPHA"sv, engine::Value(percent).ToText(), item, previous);
}

// The counterpart of Fade for a clip named by path: the tween is in the subtype, so AlphaMode is
// not set and the value is empty.
TaskRef Sequence::FadeClip(std::string_view name, std::string_view clip, double from, double to, int steps,
                           std::string_view previous) {
    engine::Task* fade = Step(name, "MOVIE"sv, "ALPHA_TWEEN"sv, ""sv, previous);
    fade->MovieName = clip;
    fade->EditMotion().AlphaFrom = from;
    fade->EditMotion().AlphaTo = to;
    fade->EditMotion().TweenSteps = steps;
    room_.NeedClip(clip);
    return fade;
}

// `screen` and `frame` are not recorded for the lint, as the screen is not a clip of the room.
TaskRef Sequence::Screen(std::string_view name, std::string_view screen, std::string_view frame,
                         std::string_view previous) {
    engine::Task* open = Step(name, "SCREEN"sv, ""sv, ""sv, previous);
    open->MovieName = screen;
    open->FrameLabel = TextValue(frame);
    return open;
}

TaskRef Sequence::DisableTaps(std::string_view name, std::string_view item, std::string_view previous) {
    engine::Task* disable = Step(name, "DISABLE_EVENTS"sv, ""sv, ""sv, previous);
    disable->ItemName = TextValue(item);
    return disable;
}

TaskRef Sequence::BringForward(std::string_view name, std::string_view item, std::string_view previous) {
    return ItemTask(name, "BRING_FORWARD"sv, ""sv, item, previous);
}

// The type "VISIBILITY" is not the "VISIBLE" subtype of Show and Hide: no item is shown or hidden.
// ResumeStacking is the other half of the pair.
TaskRef Sequence::HoldStacking(std::string_view name, std::string_view previous) {
    return Step(name, "VISIBILITY"sv, "DISABLED"sv, ""sv, previous);
}

TaskRef Sequence::ResumeStacking(std::string_view name, std::string_view previous) {
    return Step(name, "VISIBILITY"sv, "ENABLED"sv, ""sv, previous);
}

// Takes a path inside the room's clip, for clips that are no item; Show takes an item id.
TaskRef Sequence::ShowClip(std::string_view name, std::string_view clip, std::string_view previous) {
    engine::Task* show = Step(name, "MOVIE"sv, "VISIBLE"sv, "true"sv, previous);
    show->MovieName = clip;
    room_.NeedClip(clip);
    return show;
}

TaskRef Sequence::HideClip(std::string_view name, std::string_view clip, std::string_view previous) {
    engine::Task* hide = Step(name, "MOVIE"sv, "VISIBLE"sv, "false"sv, previous);
    hide->MovieName = clip;
    room_.NeedClip(clip);
    return hide;
}

TaskRef Sequence::ShowInventory(std::string_view name, std::string_view previous) {
    return Step(name, "INVENTORY"sv, "VISIBLE"sv, "true"sv, previous);
}

TaskRef Sequence::HideInventory(std::string_view name, std::string_view previous) {
    return Step(name, "INVENTORY"sv, "VISIBLE"sv, "false"sv, previous);
}

// Not done through ShowClip because that would record the clip against this room, while an exit
// uses this step after the scene has changed and the block meant is the new room's.
TaskRef Sequence::ShowWalkBlock(std::string_view name, std::string_view previous) {
    engine::Task* show = Step(name, "MOVIE"sv, "VISIBLE"sv, "true"sv, previous);
    show->MovieName = "mcBlockWalk";
    return show;
}

// `clip`, the masked one, is the value and `mask` is the MovieName. Only the mask is recorded for
// the lint, in `maskRoom` when one is given. MaskEnd needs just the clip.
TaskRef Sequence::MaskStart(std::string_view name, std::string_view clip, std::string_view mask,
                            std::string_view previous, std::string_view maskRoom) {
    engine::Task* task = Step(name, "MASK"sv, "START"sv, clip, previous);
    task->MovieName = mask;
    NameClip(mask, maskRoom, name);
    return task;
}

TaskRef Sequence::MaskEnd(std::string_view name, std::string_view clip, std::string_view previous) {
    return Step(name, "MASK"sv, "END"sv, clip, previous);
}

// The gains all follow the same `previous`, so they run side by side. Each is named "GANA_" plus
// its item, so an item listed twice would repeat a task name; Gain with a count covers that case.
void Sequence::Gains(std::initializer_list<const char*> items, std::string_view previous) {
    for (const char* item : items) Gain(std::string("GANA_") + item, item, previous);
}

void Sequence::NamesHandedOver(std::initializer_list<HandOver> items, std::string_view previous) {
    for (const HandOver& h : items) Label(std::string("INFO_") + h.Item, h.Item, h.Name, previous);
}

// The subtype is "ITEM" and the value says which way it goes, "ADD" or "DROP". A count other than
// 1 is stored; for 1 the field stays unset.
TaskRef Sequence::Gain(std::string_view name, std::string_view item, std::string_view previous, int count) {
    engine::Task* task = Step(name, "INVENTORY"sv, "ITEM"sv, "ADD"sv, previous);
    task->ItemName = TextValue(item);
    if (count != 1) task->EditOther().InvMultipleCount = engine::Value(count);
    return task;
}

TaskRef Sequence::Drop(std::string_view name, std::string_view item, std::string_view previous) {
    engine::Task* task = Step(name, "INVENTORY"sv, "ITEM"sv, "DROP"sv, previous);
    task->ItemName = TextValue(item);
    return task;
}

// Flag, loss, new look and new label all follow `previous` side by side; the hint waits for the
// label task. LabelTask must therefore be the name the label is really given, which the same field
// ensures.
void Sequence::Combine(const Combination& c, std::string_view previous) {
    AddFlag("ADD_" + c.Flag, c.Flag, previous);
    Drop("PIERDE_" + c.Spent, c.Spent, previous);
    GraphFrame(c.FrameTask, c.Item, c.Frame, previous);
    Label(c.LabelTask, c.Item, c.TextKey, previous);
    AddFlag("ADD_" + c.Hint, c.Hint, c.LabelTask);
}

// Chooses between one more combination and the final assembly. If one of the flags in `done.Made`
// is already held, the sequence goes to the launcher and on to the delayed sequence; otherwise it
// goes to "DUMMY" and Combine does its usual work. With Made of "A" and "B", both "HAVE@A" and
// "HAVE@B" lead to the same launcher. Made must hold at least one flag, as its first names the
// decision.
void Sequence::CombineOrComplete(const Combination& c, const Completion& done, std::string_view previous) {
    const std::string assemble = "LUNCHER_" + done.Task;
    std::vector<Branch> rows;
    for (const std::string& flag : done.Made) rows.push_back({"HAVE@" + flag, assemble});
    rows.push_back({"ELSE", "DUMMY"});
    Decide("DECIDE_HAVE_" + done.Made.front(), rows, previous);
    // Declared once, however many rows lead to it. It and "DUMMY" are entered by the decision,
    // never after one another, so only one of the two halves runs.
    Launcher(assemble);
    if (!done.Hint.empty()) AddFlag("ADD_" + done.Hint, done.Hint, assemble);
    Delay(done.Task, done.DelayItem, done.Sequence, assemble);
    Dummy("DUMMY", "");
    Combine(c, "DUMMY");
}

// ---- Variables and the room clip's functions

TaskRef Sequence::SetVariable(std::string_view name, std::string_view variable, std::string_view value,
                              std::string_view previous) {
    engine::Task* set = Step(name, "VAR"sv, "SET"sv, variable, previous);
    set->EditOther().VarValue = TextValue(value);
    return set;
}

TaskRef Sequence::AppendToVariable(std::string_view name, std::string_view variable, std::string_view value,
                                   std::string_view previous) {
    engine::Task* append = Step(name, "VAR"sv, "CONCAT"sv, variable, previous);
    append->EditOther().VarValue = TextValue(value);
    return append;
}

// Stores under the fixed name "FAMILY_CURRENT_SCENE", the variable that CancelFamilyIntro then
// reads, so this step has to come first. The two should be given the same family.
TaskRef Sequence::SaveFamilyScene(std::string_view name, std::string_view family, std::string_view previous) {
    engine::Task* save = Step(name, "VAR"sv, "SAVE_FAMILY_CURRENT_SCENE"sv, "FAMILY_CURRENT_SCENE"sv, previous);
    save->EditOther().FamilyVarName = TextValue(family);
    return save;
}

TaskRef Sequence::CancelFamilyIntro(std::string_view name, std::string_view family, std::string_view previous) {
    engine::Task* cancel = Step(name, "SCENE"sv, "CANCEL_FAMILY_CURRENT_SCENE_CALL_INTRO"sv, ""sv, previous);
    // The angle brackets stand for the variable's value, not for a scene of that name.
    cancel->SceneName = engine::Value("<FAMILY_CURRENT_SCENE>");
    cancel->EditOther().FamilyVarName = TextValue(family);
    return cancel;
}

TaskRef Sequence::DeleteVariable(std::string_view name, std::string_view variable, std::string_view previous) {
    return Step(name, "VAR"sv, "DELETE"sv, variable, previous);
}

TaskRef Sequence::CallFunction(std::string_view name, std::string_view function, std::string_view previous) {
    engine::Task* call = Step(name, "FUNCTION"sv, "CUSTOM"sv, ""sv, previous);
    call->EditOther().FunctionName = TextValue(function);
    return call;
}

// ---- Characters

TaskRef Sequence::WalkToTarget(std::string_view name, std::string_view facing, std::string_view previous) {
    engine::Task* walk = Step(name, "WALK"sv, "TARGET"sv, ""sv, previous);
    walk->Position = TextValue(facing);
    room_.NeedTarget(sequence_);
    return walk;
}

// `guide` is a clip, looked for in `guideRoom` when one is given. Without a `walker` the task
// names no character and the engine's default applies.
TaskRef Sequence::WalkTo(std::string_view name, std::string_view guide, std::string_view facing,
                         std::string_view previous, std::string_view walker, std::string_view guideRoom) {
    engine::Task* walk = Step(name, "WALK"sv, "MOVIE"sv, ""sv, previous);
    walk->MovieName = guide;
    walk->Position = TextValue(facing);
    if (!walker.empty()) walk->CharacterMovieName = TextValue(walker);
    NameClip(guide, guideRoom, name);
    return walk;
}

// `spacing` is a clip inside the target character, so MovieName keeps the bare name while the lint
// gets the whole path: target "mcOso" and spacing "mcPunto" are recorded as "mcOso.mcPunto".
// Unlike the other walks it sets JumpToTarget to false from the start.
TaskRef Sequence::WalkBeside(std::string_view name, std::string_view walker, std::string_view target,
                             std::string_view spacing, std::string_view previous, bool faceEachOther) {
    engine::Task* walk = Step(name, "WALK"sv, "CHARACTER"sv, ""sv, previous);
    walk->CharacterMovieName = TextValue(walker);
    walk->EditWalk().TargetMovieCharacter = TextValue(target);
    walk->MovieName = spacing;
    walk->RestoreFacing = faceEachOther;
    walk->EditMotion().JumpToTarget = engine::Value(false);
    room_.NeedClip(Joined(Joined(target, "."), spacing));
    return walk;
}

TaskRef Sequence::Watch(std::string_view name, std::string_view item, std::string_view previous) {
    engine::Task* watch = Step(name, "WATCH"sv, "ITEM"sv, ""sv, previous);
    watch->ItemName = TextValue(item);
    return watch;
}

TaskRef Sequence::WalkToItem(std::string_view name, std::string_view item, std::string_view previous) {
    engine::Task* walk = Step(name, "WALK"sv, "ITEM"sv, ""sv, previous);
    walk->ItemName = TextValue(item);
    return walk;
}

// The guide goes into GuideClipName, not the MovieName that WalkTo uses, so AnchoredAt does not
// redirect a move.
TaskRef Sequence::MoveTo(std::string_view name, std::string_view item, std::string_view guide,
                         std::string_view previous, std::string_view guideRoom) {
    engine::Task* move = Step(name, "MOVE"sv, "ITEM"sv, ""sv, previous);
    move->ItemName = TextValue(item);
    move->EditMotion().MoveMode = "DIRECT";
    move->EditMotion().GuideClipName = TextValue(guide);
    NameClip(guide, guideRoom, name);
    return move;
}

// Both parties are character clips; Watch, by contrast, names an item to look at.
TaskRef Sequence::WatchCharacter(std::string_view name, std::string_view watcher, std::string_view target,
                                 std::string_view previous) {
    engine::Task* watch = Step(name, "WATCH"sv, "CHARACTER"sv, ""sv, previous);
    watch->CharacterMovieName = TextValue(watcher);
    watch->EditWalk().TargetCharacterMovieName = target;
    return watch;
}

// The facing is the task's value. Without `who` no item is named.
TaskRef Sequence::Face(std::string_view name, std::string_view facing, std::string_view previous,
                       std::string_view who) {
    engine::Task* turn = Step(name, "POSITION"sv, ""sv, facing, previous);
    if (!who.empty()) turn->ItemName = TextValue(who);
    return turn;
}

// Takes an item id in ItemName, while LockExpression puts `who` in CharacterName. In both the
// label must be on the "mcCabeza" child, which is where the lint looks.
TaskRef Sequence::Expression(std::string_view name, std::string_view who, std::string_view label,
                             std::string_view previous) {
    engine::Task* face = Step(name, "EXPRESION"sv, ""sv, label, previous);
    face->ItemName = TextValue(who);
    room_.NeedLabel(who, label, "mcCabeza");
    return face;
}

TaskRef Sequence::LockExpression(std::string_view name, std::string_view who, std::string_view label,
                                 std::string_view previous) {
    engine::Task* lock = Step(name, "EXPRESION"sv, "LOCK"sv, label, previous);
    lock->CharacterName = who;
    room_.NeedLabel(who, label, "mcCabeza");
    return lock;
}

// Give it the `who` that was passed to LockExpression; the label is not needed.
TaskRef Sequence::UnlockExpression(std::string_view name, std::string_view who, std::string_view previous) {
    engine::Task* unlock = Step(name, "EXPRESION"sv, "UNLOCK"sv, ""sv, previous);
    unlock->CharacterName = who;
    return unlock;
}

// An empty alias is passed on but asks nothing of the clip. For alias "X" the lint is told to
// expect "Stand_Lateral@X" and "Walk_Front@X". KeepsNamedClips is asked first so that a game being
// played does not build these labels for nothing.
TaskRef Sequence::WalkAlias(std::string_view name, std::string_view clip, std::string_view alias,
                            std::string_view previous) {
    engine::Task* task = Step(name, "CHARACTER"sv, "WALK_ALIAS"sv, alias, previous);
    task->CharacterMovieName = TextValue(clip);
    // An alias needs at least its side stand and its walk towards the player.
    if (!alias.empty() && KeepsNamedClips())
        for (const char* pose : {"Stand_Lateral@", "Walk_Front@"})
            NoteNamedClip(room_.SceneId(), clip, name, Joined(pose, alias));
    return task;
}

TaskRef Sequence::Activate(std::string_view name, std::string_view clip, std::string_view previous) {
    return Step(name, "CHARACTER"sv, "ACTIVATE"sv, clip, previous);
}

// Moves a character's clip to another scene without changing the view, which is ChangeScene's
// work.
TaskRef Sequence::MoveCharacter(std::string_view name, std::string_view clip, std::string_view scene,
                                std::string_view previous) {
    engine::Task* move = Step(name, "CHARACTER"sv, "CHANGE_SCENE"sv, ""sv, previous);
    move->CharacterMovieName = TextValue(clip);
    move->SceneName = TextValue(scene);
    return move;
}

// Copies all five switches and eight lists, the unset ones too, so the task carries the whole
// restriction and a caller fills in only what differs from its defaults. FreeInput is the step
// that ends it; BlockAllInput has no exceptions to set.
TaskRef Sequence::RestrictInput(std::string_view name, const InputRestriction& restriction, std::string_view previous) {
    engine::Task* task = Step(name, "MOUSE_STATE"sv, "DISABLED"sv, ""sv, previous);
    task->WalkBlocked = restriction.WalkBlocked;
    task->MenuSceneBlocked = restriction.MenuSceneBlocked;
    task->InventoryBlocked = restriction.InventoryBlocked;
    task->SceneDragBlocked = restriction.SceneDragBlocked;
    task->InventoryDragBlocked = restriction.InventoryDragBlocked;
    engine::TaskCheck& lists = task->EditCheck();
    lists.EnabledMenuItems = restriction.EnabledMenuItems;
    lists.DisabledMenuItems = restriction.DisabledMenuItems;
    lists.EnabledInventoryItems = restriction.EnabledInventoryItems;
    lists.DisabledInventoryItems = restriction.DisabledInventoryItems;
    lists.EnabledSceneDragItems = restriction.EnabledSceneDragItems;
    lists.DisabledSceneDragItems = restriction.DisabledSceneDragItems;
    lists.EnabledInventoryDragItems = restriction.EnabledInventoryDragItems;
    lists.DisabledInventoryDragItems = restriction.DisabledInventoryDragItems;
    return task;
}

TaskRef Sequence::FreeInput(std::string_view name, std::string_view previous) {
    return Step(name, "MOUSE_STATE"sv, "ENABLED"sv, ""sv, previous);
}

TaskRef Sequence::BlockAllInput(std::string_view name, std::string_view previous) {
    return Step(name, "MOUSE_STATE"sv, "DISABLED_TOTAL"sv, ""sv, previous);
}

// ---- Hints and adverts

TaskRef Sequence::ShowHintButton(std::string_view name, std::string_view previous) {
    return Step(name, "HINT_BUTTON"sv, "SHOW"sv, ""sv, previous);
}

TaskRef Sequence::HideHintButton(std::string_view name, std::string_view previous) {
    return Step(name, "HINT_BUTTON"sv, "HIDE"sv, ""sv, previous);
}

TaskRef Sequence::MarkHintsBefore(std::string_view name, std::string_view hint, std::string_view previous) {
    return Step(name, "ADD_PREVIOUS_HINT_ACTIONS"sv, ""sv, hint, previous);
}

// Asks for an advert, then shows it only if "ADS_RETURNED" is held after the request. The three
// task names are fixed, so a sequence can hold this once. The request is returned, not the
// showing, so settings chained on the result apply to the request.
TaskRef Sequence::OfferAdvert(std::string_view previous) {
    engine::Task* request = Step("REQUEST_AD"sv, "REQUEST_AD"sv, ""sv, ""sv, previous);
    // Without an advert the row names no task of the sequence, so the branch just ends.
    Decide("DECIDE_ADS_RETURNED", {{"HAVE@ADS_RETURNED", "MUESTRA_ANUNCIO"}, {"ELSE", NoTask}}, "REQUEST_AD");
    // No predecessor: the decision's row is its only way in, and one would let it run without an
    // advert.
    Step("MUESTRA_ANUNCIO"sv, "SHOW_AD"sv, ""sv, ""sv, ""sv);
    return request;
}

// ---- Scenes, sounds and endings

TaskRef Sequence::ChangeScene(std::string_view name, std::string_view destination, std::string_view arrival,
                              std::string_view arrivalFacing, std::string_view previous) {
    engine::Task* change = Step(name, "SCENE"sv, "CHANGE"sv, destination, previous);
    change->SceneName = TextValue(destination);
    change->MovieName = arrival;
    change->Position = TextValue(arrivalFacing);
    change->UseSceneFade = false;
    if (!arrival.empty()) NoteNamedClip(destination, arrival, name);
    return change;
}

// The value carries the room of the frame, empty for this one, and the same choice decides where
// the lint looks for it.
TaskRef Sequence::Zoom(std::string_view name, std::string_view frame, std::string_view previous,
                       std::string_view frameRoom) {
    engine::Task* zoom = Step(name, "ZOOM"sv, "DIRECT"sv, frameRoom, previous);
    zoom->MovieName = frame;
    NameClip(frame, frameRoom, name);
    return zoom;
}

TaskRef Sequence::ZoomReset(std::string_view name, std::string_view previous) {
    return Step(name, "ZOOM"sv, "RESET"sv, ""sv, previous);
}

// Changes the scene's music through a "SCENE" task; Sound plays an effect and puts the name in the
// value as well.
TaskRef Sequence::Music(std::string_view name, std::string_view sound, std::string_view previous) {
    engine::Task* music = Step(name, "SCENE"sv, "CHANGE_MUSIC"sv, ""sv, previous);
    music->EditOther().SoundName = TextValue(sound);
    return music;
}

TaskRef Sequence::Sound(std::string_view name, std::string_view sound, std::string_view previous) {
    engine::Task* play = Step(name, "SOUND"sv, "ASINCRONO"sv, sound, previous);
    play->EditOther().SoundName = TextValue(sound);
    return play;
}

// A Sound that leaves the others playing and has its loop count set to 1.
TaskRef Sequence::SoundOver(std::string_view name, std::string_view sound, std::string_view previous) {
    engine::Task* play = Sound(name, sound, previous);
    play->EditOther().StopAllSounds = false;
    play->EditOther().SoundLoops = 1;
    return play;
}

TaskRef Sequence::LosePopup(std::string_view name, std::string_view loss, std::string_view previous) {
    return Screen(name, "mcPerdiste", loss, previous);
}

// Can be called several times in one sequence with the same `musicName`: the first call creates
// the music task after its popup, and later ones add their popup as an alternative predecessor.
// Closing whichever loss came up then resumes the music, through a single task. The popup is
// returned, not the music task.
TaskRef Sequence::LoseScreen(std::string_view name, std::string_view loss, std::string_view musicName,
                             std::string_view previous) {
    engine::Task* popup = LosePopup(name, loss, previous);
    if (engine::Task* music = sequence_.FindAction(std::string(musicName)))
        music->AddOrPrevious(name);
    else
        Step(musicName, "SCENE"sv, "RESUME_MUSIC"sv, ""sv, name);
    return popup;
}

// Builds the names prefix + 1, prefix + 2 and so on, in the order of `losses`. LoseScreensByFlag
// relies on this numbering.
void Sequence::LoseScreens(std::string_view prefix, const std::vector<std::string>& losses,
                           std::string_view musicName) {
    std::vector<LossScreen> screens;
    int n = 0;
    for (const std::string& loss : losses) screens.push_back({Joined(prefix, std::to_string(++n)), loss});
    LoseScreens(screens, musicName);
}

// The popups have no predecessor because a decision leads to one of them. Unlike LoseScreen this
// always declares the music task, so use it once for each `musicName` in a sequence.
void Sequence::LoseScreens(const std::vector<LossScreen>& screens, std::string_view musicName) {
    for (const LossScreen& screen : screens) LosePopup(screen.Name, screen.Frame, "");
    engine::Task* music = Step(musicName, "SCENE"sv, "RESUME_MUSIC"sv, ""sv, ""sv);
    for (const LossScreen& screen : screens) music->AddOrPrevious(screen.Name);
}

// Flag, popup and frame share one number. With two losses, lossFlag "PIERDE_", prefix "PANEL_" and
// frame "F", "HAVE@PIERDE_1" leads to "PANEL_1" showing "F1", and "HAVE@PIERDE_2" to "PANEL_2"
// showing "F2". With no loss flag held the "ELSE" row names no task and the branch ends.
void Sequence::LoseScreensByFlag(std::string_view decide, std::string_view lossFlag, std::string_view frame,
                                 int losses, std::string_view prefix, std::string_view musicName,
                                 std::string_view previous) {
    std::vector<Branch> rows;
    for (int n = 1; n <= losses; ++n) rows.push_back({Joined(Joined("HAVE@", lossFlag), std::to_string(n)), Joined(prefix, std::to_string(n))});
    rows.push_back({"ELSE", NoTask});
    Decide(decide, rows, previous);
    std::vector<std::string> frames;
    // Must count from 1 in step with the rows above: the targets named there exist only because
    // LoseScreens numbers these frames the same way.
    for (int n = 1; n <= losses; ++n) frames.push_back(Joined(frame, std::to_string(n)));
    LoseScreens(prefix, frames, musicName);
}

}  // namespace rooms
