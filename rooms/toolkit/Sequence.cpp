#include "rooms/toolkit/Sequence.h"

#include "engine/model/Friend.h"
#include "engine/model/Task.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

engine::Task* Sequence::Step(const std::string& name, std::string_view type, std::string_view subtype,
                             std::string_view value, std::string_view previous) {
    // A view: most steps pass a literal value, which would otherwise be made into a string twice.
    return sequence_.AddAction(name, type, subtype, engine::Value(std::string(value)), previous);
}

void Sequence::NameClip(const std::string& path, const std::string& inRoom, const std::string& by) {
    if (inRoom.empty())
        room_.NeedClip(path);
    else
        NoteNamedClip(inRoom, path, by);
}

engine::Task* Sequence::ItemTask(const std::string& name, std::string_view subtype, std::string_view value,
                                 const std::string& item, std::string_view previous) {
    engine::Task* task = Step(name, "ITEM", subtype, value, previous);
    task->ItemName = engine::Value(item);
    return task;
}

engine::Task* Sequence::Launch(const std::string& name, std::string_view type, std::string_view subtype,
                               std::string_view value, const std::string& item, const std::string& sequence,
                               std::string_view previous) {
    engine::Task* task = Step(name, type, subtype, value, previous);
    task->ItemName = engine::Value(item);
    task->FriendToLunch = engine::Value(sequence);
    return task;
}

// ---- Flow

engine::Task* Sequence::Dummy(const std::string& name, const std::string& previous, int frames) {
    engine::Task* task = Step(name, "DUMMY", "", "", previous);
    if (frames > 0) task->StepFrames = frames;
    return task;
}

engine::Task* Sequence::Launcher(const std::string& name, const std::string& previous) {
    return Step(name, "LUNCHER", "", "", previous);
}

engine::Task* Sequence::JoinAny(const std::string& name, std::initializer_list<std::string> branches) {
    engine::Task* join = Launcher(name);
    for (const std::string& branch : branches) join->AddOrPrevious(branch);
    return join;
}

engine::Task* Sequence::Decide(const std::string& name, std::initializer_list<Branch> rows, const std::string& previous) {
    return DecideRows(name, rows, previous);
}

engine::Task* Sequence::Decide(const std::string& name, const std::vector<Branch>& rows, const std::string& previous) {
    return DecideRows(name, rows, previous);
}

engine::Task* Sequence::DecideRows(const std::string& name, std::span<const Branch> rows, const std::string& previous) {
    engine::Task* decide = Step(name, "CONDITIONAL", "", "", previous);
    if (!rows.empty()) decide->EditBranch().Conditions.reserve(rows.size());
    for (const Branch& row : rows) decide->AddCondition(row.Condition, row.Target);
    return decide;
}

engine::Task* Sequence::DecideOrSay(const std::string& name, std::initializer_list<Reply> rows,
                                    const std::string& previous) {
    std::vector<Branch> branches;
    for (const Reply& row : rows) branches.push_back({row.Condition, row.Target});
    engine::Task* decide = Decide(name, branches, previous);
    for (const Reply& row : rows)
        if (!row.Key.empty()) Say(row.Target, row.Key, "");
    return decide;
}

engine::Task* Sequence::AddFlag(const std::string& name, const std::string& flags, const std::string& previous) {
    return Step(name, "ACTION", "ADD", flags, previous);
}

engine::Task* Sequence::DropFlag(const std::string& name, const std::string& flags, const std::string& previous) {
    return Step(name, "ACTION", "DROP", flags, previous);
}

engine::Task* Sequence::Delay(const std::string& name, const std::string& item, const std::string& sequence,
                              const std::string& previous, const std::string& units) {
    return Launch(name, "DELAY", "", units, item, sequence, previous);
}

engine::Task* Sequence::WaitForFlag(const std::string& name, const std::string& flag, int frames,
                                    const std::string& previous) {
    engine::Task* wait = Step(name, "WAIT_FOR_ACTION", "NORMAL", flag, previous);
    wait->EditOther().WaitForActionFrames = frames;
    return wait;
}

engine::Task* Sequence::FreeFlowStart(const std::string& name, const std::string& item, const std::string& sequence,
                                      const std::string& previous) {
    return Launch(name, "FREE_FLOW", "START", "", item, sequence, previous);
}

engine::Task* Sequence::FreeFlowEnd(const std::string& name, const std::string& item, const std::string& sequence,
                                    const std::string& previous) {
    return Launch(name, "FREE_FLOW", "END", "", item, sequence, previous);
}

engine::Task* Sequence::Dialog(const std::string& name, const std::string& firstBlock, const std::string& previous) {
    engine::Task* dialog = Step(name, "DIALOG", "", firstBlock, previous);
    dialog->DialogFlagB = true;
    dialog->DialogFlagA = false;
    return dialog;
}

engine::Task* Sequence::OptionMenu(const std::string& name, std::initializer_list<Option> options,
                                   const std::string& previous) {
    engine::Task* menu = Step(name, "MENU_INVENTORY", "", "", previous);
    for (const Option& option : options) {
        const Text& text = room_.TextOf(option.Key);
        AddTranslations(*menu->AddOption(text[0], option.Target), text);
    }
    return menu;
}

engine::Task* Sequence::TimerCheck(const std::string& name, const std::string& timer, double seconds,
                                  const std::string& handler, bool ownRoomOnly) {
    engine::Task* check = Step(name, "CHECK_EVENT", "TIMER", "", "");
    check->EditCheck().EnableEventName = "ACTIVA_TIMER_" + timer;
    check->EditCheck().DisableEventName = "DESACTIVA_TIMER_" + timer;
    check->EditCheck().PauseEventName = "PAUSA_TIMER_" + timer;
    check->EditCheck().TimerSeconds = seconds;
    check->FriendToLunch = engine::Value(handler);
    check->OnlyInOwnScene = ownRoomOnly;
    return check;
}

engine::Task* Sequence::ZoneCheck(const std::string& name, const std::string& zone, const std::string& zoneClip,
                                  const std::string& handler) {
    engine::Task* check = Step(name, "CHECK_EVENT", "HIT_CHAR", "", "");
    check->EditCheck().EnableEventName = "ACTIVA_CHECKZONE_" + zone;
    check->EditCheck().DisableEventName = "DESACTIVA_CHECKZONE_" + zone;
    check->EditCheck().HitClipName = zoneClip;
    check->FriendToLunch = engine::Value(handler);
    room_.NeedClip(zoneClip);
    return check;
}

// ---- Speech and labels

engine::Task* Sequence::Say(const std::string& name, const std::string& key, const std::string& previous,
                            const std::string& speaker) {
    const Text& text = room_.TextOf(key);
    engine::Task* panel = Step(name, "PANEL", "0", text[0], previous);
    AddTranslations(*panel, text);
    if (!speaker.empty()) panel->ItemName = engine::Value(speaker);
    return panel;
}

std::string Sequence::Conversation(const std::string& prefix, std::initializer_list<Line> lines, std::string previous) {
    int n = 0;
    for (const Line& line : lines) {
        const std::string name = prefix + std::to_string(++n);
        engine::Task* panel = Say(name, line.Key, previous, line.Speaker);
        if (!line.Skippable) panel->Skippable = false;
        previous = name;
    }
    return previous;
}

engine::Task* Sequence::Label(const std::string& name, const std::string& item, const std::string& key,
                              const std::string& previous) {
    const Text& text = room_.TextOf(key);
    engine::Task* info = ItemTask(name, "INFO", text[0], item, previous);
    AddTranslations(*info, text);
    return info;
}

// ---- Items and clips

engine::Task* Sequence::Pose(const std::string& name, const std::string& item, const std::string& label, int frames,
                             const std::string& previous) {
    engine::Task* pose = ItemTask(name, "GOTOANDSTOP", "", item, previous);
    pose->FrameLabel = engine::Value(label);
    if (frames > 0) pose->StepFrames = frames;
    room_.NeedLabel(item, label);
    return pose;
}

engine::Task* Sequence::PlaySync(const std::string& name, const std::string& item, const std::string& label,
                                 const std::string& previous) {
    engine::Task* play = ItemTask(name, "GOTOANDPLAY", "", item, previous);
    play->FrameLabel = engine::Value(label);
    play->SyncMode = "SYNC";
    room_.NeedLabel(item, label);
    return play;
}

engine::Task* Sequence::GraphFrame(const std::string& name, const std::string& item, const std::string& label,
                                   const std::string& previous) {
    room_.NeedLabel(item, label, "mcGraph");
    return ItemTask(name, "GRAPH_FRAME", label, item, previous);
}

engine::Task* Sequence::Show(const std::string& name, const std::string& item, const std::string& previous) {
    return ItemTask(name, "VISIBLE", "true", item, previous);
}

engine::Task* Sequence::Hide(const std::string& name, const std::string& item, const std::string& previous) {
    return ItemTask(name, "VISIBLE", "false", item, previous);
}

engine::Task* Sequence::Fade(const std::string& name, const std::string& item, double from, double to, int steps,
                             const std::string& previous) {
    engine::Task* fade = ItemTask(name, "ALPHA", engine::Value(from).ToText(), item, previous);
    fade->EditMotion().AlphaMode = "TWEEN";
    fade->EditMotion().AlphaFrom = from;
    fade->EditMotion().AlphaTo = to;
    fade->EditMotion().TweenSteps = steps;
    return fade;
}

engine::Task* Sequence::Opacity(const std::string& name, const std::string& item, double percent,
                                const std::string& previous) {
    return ItemTask(name, "ALPHA", engine::Value(percent).ToText(), item, previous);
}

engine::Task* Sequence::FadeClip(const std::string& name, const std::string& clip, double from, double to, int steps,
                                 const std::string& previous) {
    engine::Task* fade = Step(name, "MOVIE", "ALPHA_TWEEN", "", previous);
    fade->MovieName = clip;
    fade->EditMotion().AlphaFrom = from;
    fade->EditMotion().AlphaTo = to;
    fade->EditMotion().TweenSteps = steps;
    room_.NeedClip(clip);
    return fade;
}

engine::Task* Sequence::BringForward(const std::string& name, const std::string& item, const std::string& previous) {
    return ItemTask(name, "BRING_FORWARD", "", item, previous);
}

engine::Task* Sequence::HoldStacking(const std::string& name, const std::string& previous) {
    return Step(name, "VISIBILITY", "DISABLED", "", previous);
}

engine::Task* Sequence::ResumeStacking(const std::string& name, const std::string& previous) {
    return Step(name, "VISIBILITY", "ENABLED", "", previous);
}

engine::Task* Sequence::ShowClip(const std::string& name, const std::string& clip, const std::string& previous) {
    engine::Task* show = Step(name, "MOVIE", "VISIBLE", "true", previous);
    show->MovieName = clip;
    room_.NeedClip(clip);
    return show;
}

engine::Task* Sequence::HideClip(const std::string& name, const std::string& clip, const std::string& previous) {
    engine::Task* hide = Step(name, "MOVIE", "VISIBLE", "false", previous);
    hide->MovieName = clip;
    room_.NeedClip(clip);
    return hide;
}

engine::Task* Sequence::ShowInventory(const std::string& name, const std::string& previous) {
    return Step(name, "INVENTORY", "VISIBLE", "true", previous);
}

engine::Task* Sequence::HideInventory(const std::string& name, const std::string& previous) {
    return Step(name, "INVENTORY", "VISIBLE", "false", previous);
}

engine::Task* Sequence::ShowWalkBlock(const std::string& name, const std::string& previous) {
    engine::Task* show = Step(name, "MOVIE", "VISIBLE", "true", previous);
    show->MovieName = "mcBlockWalk";
    return show;
}

engine::Task* Sequence::MaskStart(const std::string& name, const std::string& clip, const std::string& mask,
                                  const std::string& previous, const std::string& maskRoom) {
    engine::Task* task = Step(name, "MASK", "START", clip, previous);
    task->MovieName = mask;
    NameClip(mask, maskRoom, name);
    return task;
}

engine::Task* Sequence::MaskEnd(const std::string& name, const std::string& clip, const std::string& previous) {
    return Step(name, "MASK", "END", clip, previous);
}

void Sequence::Gains(std::initializer_list<const char*> items, const std::string& previous) {
    for (const char* item : items) Gain(std::string("GANA_") + item, item, previous);
}

engine::Task* Sequence::Gain(const std::string& name, const std::string& item, const std::string& previous) {
    engine::Task* task = Step(name, "INVENTORY", "ITEM", "ADD", previous);
    task->ItemName = engine::Value(item);
    return task;
}

engine::Task* Sequence::Drop(const std::string& name, const std::string& item, const std::string& previous) {
    engine::Task* task = Step(name, "INVENTORY", "ITEM", "DROP", previous);
    task->ItemName = engine::Value(item);
    return task;
}

void Sequence::Combine(const Combination& c, const std::string& previous) {
    AddFlag("ADD_" + c.Flag, c.Flag, previous);
    Drop("PIERDE_" + c.Spent, c.Spent, previous);
    GraphFrame(c.FrameTask, c.Item, c.Frame, previous);
    Label(c.LabelTask, c.Item, c.TextKey, previous);
    AddFlag("ADD_" + c.Hint, c.Hint, c.LabelTask);
}

void Sequence::CombineOrComplete(const Combination& c, const Completion& done, const std::string& previous) {
    const std::string assemble = "LUNCHER_" + done.Task;
    std::vector<Branch> rows;
    for (const std::string& flag : done.Made) rows.push_back({"HAVE@" + flag, assemble});
    rows.push_back({"ELSE", "DUMMY"});
    Decide("DECIDE_HAVE_" + done.Made.front(), rows, previous);
    Launcher(assemble);
    if (!done.Hint.empty()) AddFlag("ADD_" + done.Hint, done.Hint, assemble);
    Delay(done.Task, done.DelayItem, done.Sequence, assemble);
    Dummy("DUMMY", "");
    Combine(c, "DUMMY");
}

// ---- Variables and the room clip's functions

engine::Task* Sequence::SetVariable(const std::string& name, const std::string& variable, const std::string& value,
                                    const std::string& previous) {
    engine::Task* set = Step(name, "VAR", "SET", variable, previous);
    set->EditOther().VarValue = engine::Value(value);
    return set;
}

engine::Task* Sequence::AppendToVariable(const std::string& name, const std::string& variable,
                                         const std::string& value, const std::string& previous) {
    engine::Task* append = Step(name, "VAR", "CONCAT", variable, previous);
    append->EditOther().VarValue = engine::Value(value);
    return append;
}

engine::Task* Sequence::DeleteVariable(const std::string& name, const std::string& variable,
                                       const std::string& previous) {
    return Step(name, "VAR", "DELETE", variable, previous);
}

engine::Task* Sequence::CallFunction(const std::string& name, const std::string& function,
                                     const std::string& previous) {
    engine::Task* call = Step(name, "FUNCTION", "CUSTOM", "", previous);
    call->EditOther().FunctionName = engine::Value(function);
    return call;
}

// ---- Characters

engine::Task* Sequence::WalkToTarget(const std::string& name, const std::string& facing, const std::string& previous) {
    engine::Task* walk = Step(name, "WALK", "TARGET", "", previous);
    walk->Position = engine::Value(facing);
    room_.NeedTarget(sequence_);
    return walk;
}

engine::Task* Sequence::WalkTo(const std::string& name, const std::string& guide, const std::string& facing,
                               const std::string& previous, const std::string& walker,
                               const std::string& guideRoom) {
    engine::Task* walk = Step(name, "WALK", "MOVIE", "", previous);
    walk->MovieName = guide;
    walk->Position = engine::Value(facing);
    if (!walker.empty()) walk->CharacterMovieName = engine::Value(walker);
    NameClip(guide, guideRoom, name);
    return walk;
}

engine::Task* Sequence::WalkBeside(const std::string& name, const std::string& walker, const std::string& target,
                                   const std::string& spacing, const std::string& previous, bool faceEachOther) {
    engine::Task* walk = Step(name, "WALK", "CHARACTER", "", previous);
    walk->CharacterMovieName = engine::Value(walker);
    walk->EditWalk().TargetMovieCharacter = engine::Value(target);
    walk->MovieName = spacing;
    walk->RestoreFacing = faceEachOther;
    walk->EditMotion().JumpToTarget = engine::Value(false);
    room_.NeedClip(target + "." + spacing);
    return walk;
}

engine::Task* Sequence::Watch(const std::string& name, const std::string& item, const std::string& previous) {
    engine::Task* watch = Step(name, "WATCH", "ITEM", "", previous);
    watch->ItemName = engine::Value(item);
    return watch;
}

engine::Task* Sequence::WalkToItem(const std::string& name, const std::string& item, const std::string& previous) {
    engine::Task* walk = Step(name, "WALK", "ITEM", "", previous);
    walk->ItemName = engine::Value(item);
    return walk;
}

engine::Task* Sequence::MoveTo(const std::string& name, const std::string& item, const std::string& guide,
                               const std::string& previous, const std::string& guideRoom) {
    engine::Task* move = Step(name, "MOVE", "ITEM", "", previous);
    move->ItemName = engine::Value(item);
    move->EditMotion().MoveMode = "DIRECT";
    move->EditMotion().GuideClipName = engine::Value(guide);
    NameClip(guide, guideRoom, name);
    return move;
}

engine::Task* Sequence::WatchCharacter(const std::string& name, const std::string& watcher, const std::string& target,
                                       const std::string& previous) {
    engine::Task* watch = Step(name, "WATCH", "CHARACTER", "", previous);
    watch->CharacterMovieName = engine::Value(watcher);
    watch->EditWalk().TargetCharacterMovieName = target;
    return watch;
}

engine::Task* Sequence::Face(const std::string& name, const std::string& facing, const std::string& previous,
                             const std::string& who) {
    engine::Task* turn = Step(name, "POSITION", "", facing, previous);
    if (!who.empty()) turn->ItemName = engine::Value(who);
    return turn;
}

engine::Task* Sequence::Expression(const std::string& name, const std::string& who, const std::string& label,
                                   const std::string& previous) {
    engine::Task* face = Step(name, "EXPRESION", "", label, previous);
    face->ItemName = engine::Value(who);
    room_.NeedLabel(who, label, "mcCabeza");
    return face;
}

engine::Task* Sequence::LockExpression(const std::string& name, const std::string& who, const std::string& label,
                                       const std::string& previous) {
    engine::Task* lock = Step(name, "EXPRESION", "LOCK", label, previous);
    lock->CharacterName = who;
    room_.NeedLabel(who, label, "mcCabeza");
    return lock;
}

engine::Task* Sequence::UnlockExpression(const std::string& name, const std::string& who, const std::string& previous) {
    engine::Task* unlock = Step(name, "EXPRESION", "UNLOCK", "", previous);
    unlock->CharacterName = who;
    return unlock;
}

engine::Task* Sequence::WalkAlias(const std::string& name, const std::string& clip, const std::string& alias,
                                  const std::string& previous) {
    engine::Task* task = Step(name, "CHARACTER", "WALK_ALIAS", alias, previous);
    task->CharacterMovieName = engine::Value(clip);
    // An alias needs at least its side stand and its walk towards the player.
    if (!alias.empty() && KeepsNamedClips())
        for (const char* pose : {"Stand_Lateral@", "Walk_Front@"})
            NoteNamedClip(room_.SceneId(), clip, name, pose + alias);
    return task;
}

engine::Task* Sequence::Activate(const std::string& name, const std::string& clip, const std::string& previous) {
    return Step(name, "CHARACTER", "ACTIVATE", clip, previous);
}

engine::Task* Sequence::MoveCharacter(const std::string& name, const std::string& clip, const std::string& scene,
                                     const std::string& previous) {
    engine::Task* move = Step(name, "CHARACTER", "CHANGE_SCENE", "", previous);
    move->CharacterMovieName = engine::Value(clip);
    move->SceneName = engine::Value(scene);
    return move;
}

engine::Task* Sequence::RestrictInput(const std::string& name, const InputRestriction& restriction,
                                     const std::string& previous) {
    engine::Task* task = Step(name, "MOUSE_STATE", "DISABLED", "", previous);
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

engine::Task* Sequence::FreeInput(const std::string& name, const std::string& previous) {
    return Step(name, "MOUSE_STATE", "ENABLED", "", previous);
}

engine::Task* Sequence::BlockAllInput(const std::string& name, const std::string& previous) {
    return Step(name, "MOUSE_STATE", "DISABLED_TOTAL", "", previous);
}

// ---- Hints and adverts

engine::Task* Sequence::ShowHintButton(const std::string& name, const std::string& previous) {
    return Step(name, "HINT_BUTTON", "SHOW", "", previous);
}

engine::Task* Sequence::HideHintButton(const std::string& name, const std::string& previous) {
    return Step(name, "HINT_BUTTON", "HIDE", "", previous);
}

engine::Task* Sequence::MarkHintsBefore(const std::string& name, const std::string& hint, const std::string& previous) {
    return Step(name, "ADD_PREVIOUS_HINT_ACTIONS", "", hint, previous);
}

engine::Task* Sequence::OfferAdvert(const std::string& previous) {
    engine::Task* request = Step("REQUEST_AD", "REQUEST_AD", "", "", previous);
    // Without an advert the row names no task of the sequence, so the branch just ends.
    Decide("DECIDE_ADS_RETURNED", {{"HAVE@ADS_RETURNED", "MUESTRA_ANUNCIO"}, {"ELSE", "NADA"}}, "REQUEST_AD");
    Step("MUESTRA_ANUNCIO", "SHOW_AD", "", "", "");
    return request;
}

// ---- Scenes, sounds and endings

engine::Task* Sequence::ChangeScene(const std::string& name, const std::string& destination,
                                    const std::string& arrival, const std::string& arrivalFacing,
                                    const std::string& previous) {
    engine::Task* change = Step(name, "SCENE", "CHANGE", destination, previous);
    change->SceneName = engine::Value(destination);
    change->MovieName = arrival;
    change->Position = engine::Value(arrivalFacing);
    change->UseSceneFade = false;
    if (!arrival.empty()) NoteNamedClip(destination, arrival, name);
    return change;
}

engine::Task* Sequence::Zoom(const std::string& name, const std::string& frame, const std::string& previous) {
    engine::Task* zoom = Step(name, "ZOOM", "DIRECT", "", previous);
    zoom->MovieName = frame;
    room_.NeedClip(frame);
    return zoom;
}

engine::Task* Sequence::ZoomReset(const std::string& name, const std::string& previous) {
    return Step(name, "ZOOM", "RESET", "", previous);
}

engine::Task* Sequence::Music(const std::string& name, const std::string& sound, const std::string& previous) {
    engine::Task* music = Step(name, "SCENE", "CHANGE_MUSIC", "", previous);
    music->EditOther().SoundName = engine::Value(sound);
    return music;
}

engine::Task* Sequence::Sound(const std::string& name, const std::string& sound, const std::string& previous) {
    engine::Task* play = Step(name, "SOUND", "ASINCRONO", sound, previous);
    play->EditOther().SoundName = engine::Value(sound);
    return play;
}

engine::Task* Sequence::SoundOver(const std::string& name, const std::string& sound, const std::string& previous) {
    engine::Task* play = Sound(name, sound, previous);
    play->EditOther().StopAllSounds = false;
    play->EditOther().SoundLoops = 1;
    return play;
}

engine::Task* Sequence::LosePopup(const std::string& name, const std::string& loss, const std::string& previous) {
    engine::Task* popup = Step(name, "SCREEN", "", "", previous);
    popup->MovieName = "mcPerdiste";
    popup->FrameLabel = engine::Value(loss);
    return popup;
}

engine::Task* Sequence::LoseScreen(const std::string& name, const std::string& loss, const std::string& musicName,
                                  const std::string& previous) {
    engine::Task* popup = LosePopup(name, loss, previous);
    if (engine::Task* music = sequence_.FindAction(musicName))
        music->AddOrPrevious(name);
    else
        Step(musicName, "SCENE", "RESUME_MUSIC", "", name);
    return popup;
}

void Sequence::LoseScreens(const std::string& prefix, const std::vector<std::string>& losses,
                           const std::string& musicName) {
    std::vector<LossScreen> screens;
    int n = 0;
    for (const std::string& loss : losses) screens.push_back({prefix + std::to_string(++n), loss});
    LoseScreens(screens, musicName);
}

void Sequence::LoseScreens(const std::vector<LossScreen>& screens, const std::string& musicName) {
    for (const LossScreen& screen : screens) LosePopup(screen.Name, screen.Frame, "");
    engine::Task* music = Step(musicName, "SCENE", "RESUME_MUSIC", "", "");
    for (const LossScreen& screen : screens) music->AddOrPrevious(screen.Name);
}

void Sequence::LoseScreensByFlag(const std::string& decide, const std::string& lossFlag, const std::string& frame,
                                 int losses, const std::string& prefix, const std::string& musicName,
                                 const std::string& previous) {
    std::vector<Branch> rows;
    for (int n = 1; n <= losses; ++n) rows.push_back({"HAVE@" + lossFlag + std::to_string(n), prefix + std::to_string(n)});
    rows.push_back({"ELSE", "NADA"});
    Decide(decide, rows, previous);
    std::vector<std::string> frames;
    for (int n = 1; n <= losses; ++n) frames.push_back(frame + std::to_string(n));
    LoseScreens(prefix, frames, musicName);
}

}  // namespace rooms
