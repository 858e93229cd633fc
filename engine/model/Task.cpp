#include "engine/model/Task.h"

#include <stdexcept>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"

namespace engine {

std::vector<std::string> SplitList(const std::string& text, char separator) {
    return SplitText(text, std::string(1, separator));
}

bool IsRefusedPredecessorType(const std::string& type) {
    return type == "CONDITIONAL" || type == "MENUSCENE" || type == "MENU_INVENTORY";
}

OptionText::OptionText(Engine& engine, std::string text, std::string targetTaskId)
    : Text(text), TargetTaskId(std::move(targetTaskId)), engine_(&engine) {
    Messages.Put(1, std::move(text));
}

void OptionText::AddMessages(const std::string& text) {
    ++nMessages;
    Messages.Put(nMessages, text);
    if (nMessages == engine_->LanguageIndex || nMessages == 1) Text = text;
}

Task::Task(Engine& engine, std::string id, std::string type, std::string subType, Value value, Friend* owner,
           const std::string& previous)
    : ID(std::move(id)), Type(std::move(type)), SubType(std::move(subType)), val(std::move(value)), OwnerFriend(owner),
      engine_(&engine) {
    if (previous.empty()) {
        ReleaseMode = "LUNCH";
        IsStartStep = false;
    } else if (previous == "START" || previous == "START_INV") {
        IsStartStep = true;
    } else {
        AndPreviousIds.push_back(previous);
        ++nAndPrevious;
        IsStartStep = false;
    }

    if (val.IsText("POSITIVE") || val.IsText("NEGATIVE")) EditMotion().Polarity = val;

    auto firstText = [this] {
        Messages.Put(1, val.ToText());
        nMessages = 1;
    };
    if (Type == "DELAY") {
        DelayTicks = val.ToNumber() * engine.TimerTicksPerUnit;
        FriendToLunch = Value::Unset();
    } else if (Type == "PANEL") {
        EditPanel().PanelDuration = SubType;
        EditPanel().PanelText = val;
        firstText();
        UnblockMouseOnStart = true;
        PanelTapFlag = false;
    } else if (Type == "DESTROY_EVENTS") {
        ItemName = val;
    } else if (Type == "POSITION") {
        Position = val;
    } else if (Type == "XFILESTEXT") {
        EditPanel().XFilesText = val;
        firstText();
        EditPanel().XFilesHoldFrames = 40;
        TextoXFilesCurDelay = 0;
        DeltaAlpha = 10;
    } else if (Type == "ITEM") {
        if (SubType == "INFO") firstText();
    } else if (Type == "DIALOG") {
        BlockName = val;
    } else if (Type == "EXPRESION") {
        Expresion = val;
    } else if (Type == "MOUSE_STATE") {
        EditCheck().MouseStateValue = val;
    } else if (Type == "SORT_RULE") {
        EditOther().SortRuleName = val;
    } else if (Type == "CHARACTER") {
        if (SubType == "ACTIVATE" || SubType == "STOP_WALK" || SubType == "PROXIMITY_DISABLED" ||
            SubType == "PROXIMITY_ENABLED")
            CharacterMovieName = val;
    } else if (Type == "FINISH_GAME") {
        EditOther().EndFrame = val;
    }

    SceneName = val;

    // Tasks that can move or reshape what stands on the walk grid re-stamp it when they end.
    static const char* const reshapingItemSubtypes[] = {"RESIZE_DIRECT", "RESIZE_TWEEN",  "GOTOANDSTOP",
                                                        "GOTOANDPLAY",   "GOTOANDPLAYMC", "GOTOANDSTOPMC",
                                                        "VISIBLE",       "RESTORE_VISUAL_PROPERTIES", "SINCRO"};
    bool marks = Type == "MOVE" || Type == "POSITION" || Type == "WALK" || Type == "CHARACTER";
    if (Type == "ITEM")
        for (const char* sub : reshapingItemSubtypes)
            if (SubType == sub) marks = true;
    if (marks) pRefreshTerrain = true;
    if (Type == "WALK") WaitTerrainUntilFinish = true;
}

void Task::AddMessages(const std::string& text) {
    ++nMessages;
    Messages.Put(nMessages, text);
    if (nMessages == engine_->LanguageIndex || nMessages == 1) {
        if (Type == "PANEL") EditPanel().PanelText = text;
        if (Type == "XFILESTEXT") EditPanel().XFilesText = text;
    }
}

OptionText* Task::AddOption(const std::string& text, const std::string& targetTaskId) {
    ++nOptions;
    Options.Put(nOptions, std::make_unique<OptionText>(*engine_, text, targetTaskId));
    return Options[nOptions].get();
}

ClipPair* Task::AddCondition(const std::string& condition, const std::string& targetTaskId) {
    Conditions.push_back(std::make_unique<ClipPair>(condition, targetTaskId));
    ++nConditions;
    return Conditions.back().get();
}

void Task::AddPrevious(const std::string& id) {
    AndPreviousIds.push_back(id);
    ++nAndPrevious;
    ReleaseMode = "NORMAL";
}

void Task::AddOrPrevious(const std::string& id) {
    OrPreviousIds.push_back(id);
    ++nOrPrevious;
    ReleaseMode = "NORMAL";
}

namespace {
// The one form shared by the three name lists of event checks: the text is split once, and a
// second call finds the list already split and unsets it.
void SplitOnce(std::string& text, std::optional<std::vector<std::string>>& names) {
    if (!text.empty() && !names)
        names = SplitList(text, ';');
    else
        names.reset();
}
}  // namespace

void Task::SetCurDelayList(const std::string& list) {
    if (EditCheck().CurDelayList.empty()) EditCheck().CurDelayList = list;
    SplitOnce(EditCheck().CurDelayList, EditCheck().CurDelayNames);
}

void Task::SetItemList(const std::string& list) {
    if (EditCheck().ItemList.empty()) EditCheck().ItemList = list;
    SplitOnce(EditCheck().ItemList, EditCheck().ItemNames);
}

void Task::SetAllowedSequenceNames(const std::string& list) {
    EditCheck().AllowedSequenceNames = list;
    SplitOnce(EditCheck().AllowedSequenceNames, EditCheck().AllowedSequences);
}

std::string Task::Where() const {
    std::string item = OwnerFriend && OwnerFriend->OwnerItem ? OwnerFriend->OwnerItem->Name : "(no item)";
    std::string sequence = OwnerFriend ? OwnerFriend->Name : "(no sequence)";
    return "task " + ID + " of sequence " + sequence + " of item " + item;
}

int Task::ResolveList(const std::vector<std::string>& ids, std::vector<Task*>& out, const char* listName,
                      bool refuseMenuTypes) {
    out.assign(ids.size(), nullptr);
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const std::string& id = ids[k];
        if (id.empty()) continue;
        Task* found = nullptr;
        try {
            found = OwnerFriend ? OwnerFriend->FindAction(id) : nullptr;
        } catch (const std::exception& e) {
            engine_->HaltEngine("resolving " + std::string(listName) + " predecessor \"" + id + "\" of " + Where() +
                                " failed: " + e.what());
            continue;
        }
        if (!found) {
            // An unresolved all-of entry would block its task for ever without a word.
            std::string reason = "unresolved " + std::string(listName) + " predecessor \"" + id + "\" of " + Where();
            engine_->TraceLog("UNRESOLVED " + reason);
            if (engine_->TestVersion) engine_->HaltEngine(reason);
            continue;
        }
        if (refuseMenuTypes && IsRefusedPredecessorType(found->Type)) {
            engine_->StopEngine("predecessor \"" + id + "\" of " + Where() + " is a " + found->Type +
                                " task, which cannot be waited on");
            return -2;
        }
        out[k] = found;
    }
    return 0;
}

int Task::ResolveAndPrevious() { return ResolveList(AndPreviousIds, AndPrevious, "all-of", true); }

int Task::ResolveOrPrevious() { return ResolveList(OrPreviousIds, OrPrevious, "any-of", false); }

void Task::StartTaskByName(const std::string& id) {
    if (OwnerFriend) OwnerFriend->StartTaskByName(id);
}

const FieldTable<Task>& Task::SavedFields() {
    static const FieldTable<Task> table = [] {
        FieldTable<Task> t;
        using T = Task;
        t.Add("ReleaseNearBases", &T::ReleaseNearBases)
            .Add("FreeTargetPointIfBlocked", &T::FreeTargetPointIfBlocked)
            .Add("HasEnableAction", &T::HasEnableAction)
            .Add("HasDisableAction", &T::HasDisableAction)
            .Add("mcTarget", &T::mcTarget)
            .Add("State", &T::State)
            .Add("val", &T::val)
            .Add("DeltaAlpha", &T::DeltaAlpha)
            .Add("DeltaRotate", &T::DeltaRotate)
            .Add("InitialRotation", &T::InitialRotation)
            .Add("CurRotation", &T::CurRotation)
            .Add("FinalRotation", &T::FinalRotation)
            .Add("curWaitFramesAtEnd", &T::curWaitFramesAtEnd)
            .Add("mcMenuInv", &T::mcMenuInv)
            .Add("mcMenuScene", &T::mcMenuScene)
            .Add("CurrentMovie", &T::CurrentMovie)
            .Add("Waiting", &T::Waiting)
            .Add("CheckCode", &T::CheckCode)
            .Add("AniMovieTarget", &T::AniMovieTarget)
            .Add("FriendToLunch", &T::FriendToLunch)
            .Add("PlayingSound", &T::PlayingSound)
            .Add("PlayingSoundID", &T::PlayingSoundID)
            .Add("PlayingSoundPosition", &T::PlayingSoundPosition)
            .Add("ItemName", &T::ItemName)
            .Add("Item", &T::Item)
            .Add("AsyncItem", &T::AsyncItem)
            .Add("Position", &T::Position)
            .Add("SceneName", &T::SceneName)
            .Add("SceneNameVar", &T::SceneNameVar)
            .Add("Scene", &T::Scene)
            .Add("TextoXFilesCurDelay", &T::TextoXFilesCurDelay)
            .Add("pRefreshTerrain", &T::pRefreshTerrain)
            .Add("RefreshTerrainState", &T::RefreshTerrainState)
            .Add("WaitTerrainUntilFinish", &T::WaitTerrainUntilFinish)
            .Add("MovingClip", &T::MovingClip)
            .Add("DistanceX", &T::DistanceX)
            .Add("DistanceY", &T::DistanceY)
            .Add("TargetX", &T::TargetX)
            .Add("TargetY", &T::TargetY)
            .Add("DeltaX", &T::DeltaX)
            .Add("DeltaY", &T::DeltaY)
            .Add("CurrentX", &T::CurrentX)
            .Add("CurrentY", &T::CurrentY)
            .Add("TargetMovie", &T::TargetMovie)
            .Add("Expresion", &T::Expresion)
            .Add("CurScreenDelay", &T::CurScreenDelay)
            .Add("curCharXFiles", &T::curCharXFiles)
            .Add("CharXFileDelay", &T::CharXFileDelay)
            .Add("CharXFileCurDelay", &T::CharXFileCurDelay)
            .Add("TimerState", &T::TimerState)
            .Add("TimerCounter", &T::TimerCounter)
            .Add("TimerFrameCounter", &T::TimerFrameCounter)
            .Add("ItemCharacter", &T::ItemCharacter)
            .Add("CharacterName", &T::CharacterName)
            .Add("CharacterMovieName", &T::CharacterMovieName)
            .Add("TargetCharacterMovieName", &T::TargetCharacterMovieName)
            .Add("TargetMovieCharacter", &T::TargetMovieCharacter)
            .Add("TargetCharMovie", &T::TargetCharMovie)
            .Add("StartFrame", &T::StartFrame)
            .Add("DeltaXScale", &T::DeltaXScale)
            .Add("DeltaYScale", &T::DeltaYScale)
            .Add("TargetXScale", &T::TargetXScale)
            .Add("TargetYScale", &T::TargetYScale)
            .Add("TargetWidth", &T::TargetWidth)
            .Add("TargetHeight", &T::TargetHeight)
            .Add("DeltaWidth", &T::DeltaWidth)
            .Add("DeltaHeight", &T::DeltaHeight)
            .Add("CurWaitForActionFrames", &T::CurWaitForActionFrames)
            .Add("CurZoomFrame", &T::CurZoomFrame)
            .Add("ZoomFrames", &T::ZoomFrames)
            .Add("PositionType", &T::PositionType);
        return t;
    }();
    return table;
}

}  // namespace engine
