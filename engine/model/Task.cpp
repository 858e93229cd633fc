/*
 * Builds task records and links each one to the tasks it waits for. The constructor copies the
 * value into the field that suits the task's type, and predecessors are first gathered as ids.
 * ResolveAndPrevious and ResolveOrPrevious later turn the ids into pointers by asking the owning
 * sequence, so they have to run when the named tasks can be found there. Less common fields live
 * in side records reached through an Edit accessor for writing and a plain one for reading;
 * SavedFields names the fields of both kinds that make up the saved state.
 */
#include "engine/model/Task.h"

#include <stdexcept>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"

namespace engine {

// Asked only for all-of predecessors; ResolveOrPrevious passes false and accepts these types.
bool IsRefusedPredecessorType(TaskType type) {
    return type == TaskType::Conditional || type == TaskType::MenuScene || type == TaskType::MenuInventory;
}

namespace {
// The constructor tells a subtype by many compares: a length that differs answers at once,
// without a call.
inline bool Is(std::string_view text, std::string_view name) { return text.size() == name.size() && text == name; }

}  // namespace

// The text is copied into Text first and moved into Messages afterwards; the move has to be the
// last use of the parameter.
OptionText::OptionText(Engine& engine, std::string text, std::string targetTaskId)
    : Text(text), TargetTaskId(std::move(targetTaskId)), engine_(&engine) {
    Messages.Put(1, std::move(text));
}

void OptionText::AddMessages(const std::string& text) {
    ++nMessages;
    Messages.Put(nMessages, text);
    // The text that brings the count to 1 is taken whatever the language, so Text has something to
    // show until the right language arrives.
    if (nMessages == engine_->LanguageIndex || nMessages == 1) Text = text;
}

Task::Task(Engine& engine, std::string_view id, std::string_view type, std::string_view subType, Value value,
           Friend* owner, std::string_view previous)
    : ID(id), Type(type), SubType(subType), val(std::move(value)), OwnerFriend(owner),
      engine_(&engine) {
    // Thousands of tasks are made at the tap: the type is told by its enumerator, the rest by views,
    // which compare the length first.
    const TaskType kind = Type.Kind();
    // A view into the SubType member, not into the parameter; it stays good while SubType is left
    // unchanged.
    const std::string_view sub = SubType;
    const std::string_view prev = previous;
    // Three cases: no predecessor gives the "LUNCH" release mode, the two START words mark a start
    // step and are not stored as ids, and other text is the first all-of id. The last two leave
    // ReleaseMode at its default.
    if (prev.empty()) {
        ReleaseMode = "LUNCH";
        IsStartStep = false;
    } else if (Is(prev, "START") || Is(prev, "START_INV")) {
        IsStartStep = true;
    } else {
        AndPreviousIds.emplace_back(previous);
        ++nAndPrevious;
        IsStartStep = false;
    }

    if (val.IsText()) {
        const std::string_view text = val.Text();
        // Tested for every task type. EditMotion is called only on a match, so other tasks don't
        // touch the motion record.
        if (Is(text, "POSITIVE") || Is(text, "NEGATIVE")) EditMotion().Polarity = val;
    }

    // Stores the value as text number 1 and sets the count to match, so that the next AddMessages
    // call stores number 2. Called just for the types that carry texts.
    auto firstText = [this, &engine] {
        // The translations come next, one a language: room for all of them at once.
        if (engine.nLanguages > 1) Messages.Reserve(engine.nLanguages);
        Messages.Put(1, val.ToText());
        nMessages = 1;
    };
    if (kind == TaskType::Delay) {
        // The value is in timer units: 2 with 30 ticks per unit gives 60 ticks.
        DelayTicks = val.ToNumber() * engine.TimerTicksPerUnit;
        FriendToLunch = Value::Unset();
    } else if (kind == TaskType::Panel) {
        // For a panel the subtype holds the duration, while the value holds the text.
        EditPanel().PanelDuration = SubType.str();
        EditPanel().PanelText = val;
        firstText();
        UnblockMouseOnStart = true;
        PanelTapFlag = false;
    } else if (kind == TaskType::DestroyEvents) {
        ItemName = val;
    } else if (kind == TaskType::Position) {
        Position = val;
    } else if (kind == TaskType::XFilesText) {
        EditPanel().XFilesText = val;
        firstText();
        EditPanel().XFilesHoldFrames = 40;
        EditWork().TextoXFilesCurDelay = 0;
        EditWork().DeltaAlpha = 10;
    } else if (kind == TaskType::Item) {
        // Of the item tasks, only INFO carries texts per language.
        if (Is(sub, "INFO")) firstText();
    } else if (kind == TaskType::Dialog) {
        EditOther().BlockName = val;
    } else if (kind == TaskType::Expresion) {
        Expresion = val;
    } else if (kind == TaskType::MouseState) {
        EditCheck().MouseStateValue = val;
    } else if (kind == TaskType::SortRule) {
        EditOther().SortRuleName = val;
    } else if (kind == TaskType::Character) {
        // For these four subtypes the value is the character's movie name; with other subtypes
        // CharacterMovieName keeps its default.
        if (Is(sub, "ACTIVATE") || Is(sub, "STOP_WALK") || Is(sub, "PROXIMITY_DISABLED") ||
            Is(sub, "PROXIMITY_ENABLED"))
            CharacterMovieName = val;
    } else if (kind == TaskType::FinishGame) {
        EditOther().EndFrame = val;
    }

    // Set for every type, also where the value was already copied to another field above. The
    // value is copied rather than moved throughout, because val is itself a saved field.
    SceneName = val;

    // Tasks that can move or reshape what stands on the walk grid re-stamp it when they end.
    static constexpr std::string_view reshapingItemSubtypes[] = {
        "RESIZE_DIRECT", "RESIZE_TWEEN", "GOTOANDSTOP", "GOTOANDPLAY", "GOTOANDPLAYMC", "GOTOANDSTOPMC",
        "VISIBLE", "RESTORE_VISUAL_PROPERTIES", "SINCRO"};
    // Four types mark the terrain whatever their subtype; an item task does so only for a subtype
    // in the list, so VISIBLE marks it and INFO does not.
    bool marks =
        kind == TaskType::Move || kind == TaskType::Position || kind == TaskType::Walk || kind == TaskType::Character;
    if (kind == TaskType::Item)
        for (std::string_view reshaping : reshapingItemSubtypes)
            if (Is(sub, reshaping)) marks = true;
    // Only ever raised here; an unmarked task keeps the field's default.
    if (marks) pRefreshTerrain = true;
    if (kind == TaskType::Walk) WaitTerrainUntilFinish = true;
}

void Task::AddMessages(const std::string& text) {
    ++nMessages;
    Messages.Put(nMessages, text);
    // With LanguageIndex 3, the constructor's text is number 1 and the second call here replaces
    // the shown text. Tasks of other types, such as an item's INFO, store the text in Messages and
    // change nothing else.
    if (nMessages == engine_->LanguageIndex || nMessages == 1) {
        if (Type == TaskType::Panel) EditPanel().PanelText = text;
        if (Type == TaskType::XFilesText) EditPanel().XFilesText = text;
    }
}

OptionText* Task::AddOption(const std::string& text, const std::string& targetTaskId) {
    TaskPanel& panel = EditPanel();
    ++panel.nOptions;
    // Options are numbered from 1. The list owns each option through a unique_ptr, so the returned
    // pointer does not own it, and it stays good when the list grows because the option itself
    // does not move.
    panel.Options.Put(panel.nOptions, std::make_unique<OptionText>(*engine_, text, targetTaskId));
    return panel.Options[panel.nOptions].get();
}

ClipPair* Task::AddCondition(const std::string& condition, const std::string& targetTaskId) {
    TaskBranch& branch = EditBranch();
    // Unlike the options, conditions sit in a 0-based vector, in the order added; nConditions must
    // stay equal to its size.
    branch.Conditions.push_back(std::make_unique<ClipPair>(condition, targetTaskId));
    ++branch.nConditions;
    return branch.Conditions.back().get();
}

void Task::AddPrevious(std::string_view id) {
    AndPreviousIds.emplace_back(id);
    ++nAndPrevious;
    // Replaces the "LUNCH" mode that the constructor gives a task without a predecessor, now that
    // there is one to wait for.
    ReleaseMode = "NORMAL";
}

void Task::AddOrPrevious(std::string_view id) {
    // The ids go to the branch side record while the count is on the task itself, so the count can
    // be read without that record.
    EditBranch().OrPreviousIds.emplace_back(id);
    ++nOrPrevious;
    ReleaseMode = "NORMAL";
}

namespace {
// The one form shared by the three name lists of event checks: the text is split once, and a
// second call finds the list already split and unsets it.
void SplitOnce(const std::string& text, std::optional<std::vector<std::string>>& names) {
    // With the names unset, "a;b" gives the two names a and b; an empty text leaves them unset.
    if (!text.empty() && !names)
        names = SplitText(text, ";");
    else
        names.reset();
}
}  // namespace

void Task::SetCurDelayList(const std::string& list) {
    // The first non-empty list is kept: once CurDelayList has text, the argument of a later call
    // is not stored.
    if (EditCheck().CurDelayList.empty()) EditCheck().CurDelayList = list;
    SplitOnce(EditCheck().CurDelayList, EditCheck().CurDelayNames);
}

void Task::SetItemList(const std::string& list) {
    // The same rule as for the delay list: a list already stored is not replaced.
    if (EditCheck().ItemList.empty()) EditCheck().ItemList = list;
    SplitOnce(EditCheck().ItemList, EditCheck().ItemNames);
}

void Task::SetAllowedSequenceNames(const std::string& list) {
    // Here each call replaces the text, in contrast to the two setters above.
    EditCheck().AllowedSequenceNames = list;
    SplitOnce(EditCheck().AllowedSequenceNames, EditCheck().AllowedSequences);
}

// Used in the messages about failed predecessors, so it must work for a task without an owner;
// each absent part gets a placeholder instead of being read through null.
std::string Task::Where() const {
    std::string item = OwnerFriend && OwnerFriend->OwnerItem ? OwnerFriend->OwnerItem->Name : "(no item)";
    std::string sequence = OwnerFriend ? OwnerFriend->Name : "(no sequence)";
    return "task " + ID + " of sequence " + sequence + " of item " + item;
}

// Fills out with one pointer for each id, at the same position. Returns 0 when the list was gone
// through and -2 when it met a type that cannot be waited on. With ids "A", "" and "X" of which
// only A is known, out becomes A, null, null and the result is 0.
template <class Ids, class Found>
int Task::ResolveList(const Ids& ids, Found& out, const char* listName, bool refuseMenuTypes) {
    // Sized and cleared first, so a repeated call keeps nothing from the last one and each id
    // skipped below leaves a null in its place.
    out.assign(ids.size(), nullptr);
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const std::string& id = ids[k];
        // An empty id is passed over without a log entry.
        if (id.empty()) continue;
        Task* found = nullptr;
        try {
            // Without an owning sequence nothing can be looked up, and the id is reported below as
            // unresolved.
            found = OwnerFriend ? OwnerFriend->FindAction(id) : nullptr;
        } catch (const std::exception& e) {
            // A lookup that throws is reported and its entry stays null; the loop goes on so that
            // the remaining ids are still resolved.
            engine_->HaltEngine("resolving " + std::string(listName) + " predecessor \"" + id + "\" of " + Where() +
                                " failed: " + e.what());
            continue;
        }
        if (!found) {
            // An unresolved all-of entry would block its task for ever without a word.
            std::string reason = "unresolved " + std::string(listName) + " predecessor \"" + id + "\" of " + Where();
            engine_->TraceLog("UNRESOLVED " + reason);
            // An unresolved id is logged in any case, but halts the engine only in a test version.
            if (engine_->TestVersion) engine_->HaltEngine(reason);
            continue;
        }
        if (refuseMenuTypes && IsRefusedPredecessorType(found->Type.Kind())) {
            engine_->StopEngine("predecessor \"" + id + "\" of " + Where() + " is a " + found->Type.Text() +
                                " task, which cannot be waited on");
            // Leaves the loop at once: this entry and those after it stay null, while earlier ones
            // keep their pointers.
            return -2;
        }
        out[k] = found;
    }
    // 0 does not mean that every entry was found; users of the list have to expect nulls.
    return 0;
}

int Task::ResolveAndPrevious() { return ResolveList(AndPreviousIds, AndPrevious, "all-of", true); }

int Task::ResolveOrPrevious() {
    // Most tasks have no any-of list; resolving none would only make the side record.
    if (Branch().OrPreviousIds.empty()) return 0;
    // The ids are read from the same side record that receives the pointers. They are separate
    // members, so clearing the pointers leaves the ids whole.
    TaskBranch& branch = EditBranch();
    return ResolveList(branch.OrPreviousIds, branch.OrPrevious, "any-of", false);
}

void Task::StartTaskByName(const std::string& id) {
    // The sequence does the starting; a task without one ignores the request.
    if (OwnerFriend) OwnerFriend->StartTaskByName(id);
}

const FieldTable<Task>& Task::SavedFields() {
    // Built by the lambda on the first call and shared by all tasks, so the returned reference
    // stays good.
    static const FieldTable<Task> table = [] {
        FieldTable<Task> t;
        using T = Task;
        // A side field is given by its two accessors and its member, and all three must name the
        // same record: a field moved from TaskWork to TaskWalk needs each of them changed. The
        // quoted name stands apart from the C++ member, so renaming the member need not change it.
        // The id, the type, the predecessor ids, the options, the conditions and the language
        // texts are not in the table; they come from building the task.
        t.AddSide("ReleaseNearBases", &T::EditWalk, &T::Walk, &TaskWalk::ReleaseNearBases)
            .AddSide("FreeTargetPointIfBlocked", &T::EditWalk, &T::Walk, &TaskWalk::FreeTargetPointIfBlocked)
            .Add("HasEnableAction", &T::HasEnableAction)
            .Add("HasDisableAction", &T::HasDisableAction)
            .Add("mcTarget", &T::mcTarget)
            .Add("State", &T::State)
            .Add("val", &T::val)
            .AddSide("DeltaAlpha", &T::EditWork, &T::Work, &TaskWork::DeltaAlpha)
            .AddSide("DeltaRotate", &T::EditWork, &T::Work, &TaskWork::DeltaRotate)
            .AddSide("InitialRotation", &T::EditWork, &T::Work, &TaskWork::InitialRotation)
            .AddSide("CurRotation", &T::EditWork, &T::Work, &TaskWork::CurRotation)
            .AddSide("FinalRotation", &T::EditWork, &T::Work, &TaskWork::FinalRotation)
            .Add("curWaitFramesAtEnd", &T::curWaitFramesAtEnd)
            .AddSide("mcMenuInv", &T::EditPanel, &T::Panel, &TaskPanel::mcMenuInv)
            .AddSide("mcMenuScene", &T::EditPanel, &T::Panel, &TaskPanel::mcMenuScene)
            .Add("CurrentMovie", &T::CurrentMovie)
            .Add("Waiting", &T::Waiting)
            .Add("CheckCode", &T::CheckCode)
            .Add("AniMovieTarget", &T::AniMovieTarget)
            .Add("FriendToLunch", &T::FriendToLunch)
            .AddSide("PlayingSound", &T::EditOther, &T::Other, &TaskOther::PlayingSound)
            .AddSide("PlayingSoundID", &T::EditOther, &T::Other, &TaskOther::PlayingSoundID)
            .AddSide("PlayingSoundPosition", &T::EditOther, &T::Other, &TaskOther::PlayingSoundPosition)
            .Add("ItemName", &T::ItemName)
            .Add("Item", &T::Item)
            .AddSide("AsyncItem", &T::EditWork, &T::Work, &TaskWork::AsyncItem)
            .Add("Position", &T::Position)
            .Add("SceneName", &T::SceneName)
            .AddSide("SceneNameVar", &T::EditOther, &T::Other, &TaskOther::SceneNameVar)
            .Add("Scene", &T::Scene)
            .AddSide("TextoXFilesCurDelay", &T::EditWork, &T::Work, &TaskWork::TextoXFilesCurDelay)
            .Add("pRefreshTerrain", &T::pRefreshTerrain)
            .Add("RefreshTerrainState", &T::RefreshTerrainState)
            .Add("WaitTerrainUntilFinish", &T::WaitTerrainUntilFinish)
            .AddSide("MovingClip", &T::EditWork, &T::Work, &TaskWork::MovingClip)
            .AddSide("DistanceX", &T::EditWork, &T::Work, &TaskWork::DistanceX)
            .AddSide("DistanceY", &T::EditWork, &T::Work, &TaskWork::DistanceY)
            .AddSide("TargetX", &T::EditWork, &T::Work, &TaskWork::TargetX)
            .AddSide("TargetY", &T::EditWork, &T::Work, &TaskWork::TargetY)
            .Add("DeltaX", &T::DeltaX)
            .Add("DeltaY", &T::DeltaY)
            .AddSide("CurrentX", &T::EditWork, &T::Work, &TaskWork::CurrentX)
            .AddSide("CurrentY", &T::EditWork, &T::Work, &TaskWork::CurrentY)
            .AddSide("TargetMovie", &T::EditWork, &T::Work, &TaskWork::TargetMovie)
            .Add("Expresion", &T::Expresion)
            .AddSide("CurScreenDelay", &T::EditWork, &T::Work, &TaskWork::CurScreenDelay)
            .AddSide("curCharXFiles", &T::EditWork, &T::Work, &TaskWork::curCharXFiles)
            .AddSide("CharXFileDelay", &T::EditWork, &T::Work, &TaskWork::CharXFileDelay)
            .AddSide("CharXFileCurDelay", &T::EditWork, &T::Work, &TaskWork::CharXFileCurDelay)
            .AddSide("TimerState", &T::EditCheck, &T::Check, &TaskCheck::TimerState)
            .AddSide("TimerCounter", &T::EditCheck, &T::Check, &TaskCheck::TimerCounter)
            .AddSide("TimerFrameCounter", &T::EditCheck, &T::Check, &TaskCheck::TimerFrameCounter)
            .Add("ItemCharacter", &T::ItemCharacter)
            .Add("CharacterName", &T::CharacterName)
            .Add("CharacterMovieName", &T::CharacterMovieName)
            .AddSide("TargetCharacterMovieName", &T::EditWalk, &T::Walk, &TaskWalk::TargetCharacterMovieName)
            .AddSide("TargetMovieCharacter", &T::EditWalk, &T::Walk, &TaskWalk::TargetMovieCharacter)
            .AddSide("TargetCharMovie", &T::EditWork, &T::Work, &TaskWork::TargetCharMovie)
            .Add("StartFrame", &T::StartFrame)
            .AddSide("DeltaXScale", &T::EditWork, &T::Work, &TaskWork::DeltaXScale)
            .AddSide("DeltaYScale", &T::EditWork, &T::Work, &TaskWork::DeltaYScale)
            .AddSide("TargetXScale", &T::EditWork, &T::Work, &TaskWork::TargetXScale)
            .AddSide("TargetYScale", &T::EditWork, &T::Work, &TaskWork::TargetYScale)
            .AddSide("TargetWidth", &T::EditWork, &T::Work, &TaskWork::TargetWidth)
            .AddSide("TargetHeight", &T::EditWork, &T::Work, &TaskWork::TargetHeight)
            .AddSide("DeltaWidth", &T::EditWork, &T::Work, &TaskWork::DeltaWidth)
            .AddSide("DeltaHeight", &T::EditWork, &T::Work, &TaskWork::DeltaHeight)
            .AddSide("CurWaitForActionFrames", &T::EditOther, &T::Other, &TaskOther::CurWaitForActionFrames)
            .AddSide("CurZoomFrame", &T::EditWork, &T::Work, &TaskWork::CurZoomFrame)
            .AddSide("ZoomFrames", &T::EditWork, &T::Work, &TaskWork::ZoomFrames)
            .AddSide("PositionType", &T::EditWalk, &T::Walk, &TaskWalk::PositionType);
        return t;
    }();
    return table;
}

}  // namespace engine
