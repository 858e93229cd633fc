#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The task types the start dispatch knows, in the order of their name table below.
enum class TaskType : unsigned char {
    Walk, Dialog, Screen, Panel, Move, Inventory, Action, Movie, Item, ModifySelfFriend, Dummy, Scene,
    MenuScene, MenuInventory, Sound, Delay, Conditional, Expresion, MouseState, Position, FinishGame,
    JumpFriend, CheckEvent, InvDrag, Watch, SortRule, Function, CheckTaskEnable, Align, XFilesText, Freeze,
    ItemRestriction, Zoom, Character, DestroyEvents, DisableEvents, EnableEvents, CharacterPosition, Proximity,
    Visibility, Var, Pool, ScoreTimer, TestMode, FreeFlow, FinishMainFlow, Data, Mask, ShowAd, RequestAd, Map,
    Luncher, Disfraz, WaitForAction, LinkYoutube, FrameRate, PauseGame, SetupButton, HintButton,
    AshpineShowMask, AddPreviousHintActions, ShowVisibilityLog, DynamicText, ExitApplication, WriteLog,
    DummyTask,  // the engine's placeholder task; never started or completed
    // Not in the name table: a task declared with no type, and one whose name is outside the table
    // (a declaration error, traced as it is declared).
    None,
    Other,
};

// The one table of the types' names: the names the rooms write and the slot and the traces show.
struct TaskTypeEntry {
    TaskType Type;
    std::string_view Name;
};
inline constexpr TaskTypeEntry kTaskTypes[] = {
    {TaskType::Walk, "WALK"}, {TaskType::Dialog, "DIALOG"}, {TaskType::Screen, "SCREEN"},
    {TaskType::Panel, "PANEL"}, {TaskType::Move, "MOVE"}, {TaskType::Inventory, "INVENTORY"},
    {TaskType::Action, "ACTION"}, {TaskType::Movie, "MOVIE"}, {TaskType::Item, "ITEM"},
    {TaskType::ModifySelfFriend, "MODIFY_SELF_FRIEND"}, {TaskType::Dummy, "DUMMY"}, {TaskType::Scene, "SCENE"},
    {TaskType::MenuScene, "MENUSCENE"}, {TaskType::MenuInventory, "MENU_INVENTORY"}, {TaskType::Sound, "SOUND"},
    {TaskType::Delay, "DELAY"}, {TaskType::Conditional, "CONDITIONAL"}, {TaskType::Expresion, "EXPRESION"},
    {TaskType::MouseState, "MOUSE_STATE"}, {TaskType::Position, "POSITION"}, {TaskType::FinishGame, "FINISH_GAME"},
    {TaskType::JumpFriend, "JUMP_FRIEND"}, {TaskType::CheckEvent, "CHECK_EVENT"}, {TaskType::InvDrag, "INV_DRAG"},
    {TaskType::Watch, "WATCH"}, {TaskType::SortRule, "SORT_RULE"}, {TaskType::Function, "FUNCTION"},
    {TaskType::CheckTaskEnable, "CHECKTASK_ENABLE"}, {TaskType::Align, "ALIGN"},
    {TaskType::XFilesText, "XFILESTEXT"}, {TaskType::Freeze, "FREEZE"},
    {TaskType::ItemRestriction, "ITEM_RESTRICTION"}, {TaskType::Zoom, "ZOOM"}, {TaskType::Character, "CHARACTER"},
    {TaskType::DestroyEvents, "DESTROY_EVENTS"}, {TaskType::DisableEvents, "DISABLE_EVENTS"},
    {TaskType::EnableEvents, "ENABLE_EVENTS"}, {TaskType::CharacterPosition, "CHARACTER_POSITION"},
    {TaskType::Proximity, "PROXIMITY"}, {TaskType::Visibility, "VISIBILITY"}, {TaskType::Var, "VAR"},
    {TaskType::Pool, "POOL"}, {TaskType::ScoreTimer, "SCORE_TIMER"}, {TaskType::TestMode, "TEST_MODE"},
    {TaskType::FreeFlow, "FREE_FLOW"}, {TaskType::FinishMainFlow, "FINISH_MAIN_FLOW"}, {TaskType::Data, "DATA"},
    {TaskType::Mask, "MASK"}, {TaskType::ShowAd, "SHOW_AD"}, {TaskType::RequestAd, "REQUEST_AD"},
    {TaskType::Map, "MAP"}, {TaskType::Luncher, "LUNCHER"}, {TaskType::Disfraz, "DISFRAZ"},
    {TaskType::WaitForAction, "WAIT_FOR_ACTION"}, {TaskType::LinkYoutube, "LINK_YOUTUBE"},
    {TaskType::FrameRate, "FRAME_RATE"}, {TaskType::PauseGame, "PAUSE_GAME"},
    {TaskType::SetupButton, "SETUP_BUTTON"}, {TaskType::HintButton, "HINT_BUTTON"},
    {TaskType::AshpineShowMask, "ASHPINE_SHOW_MASK"},
    {TaskType::AddPreviousHintActions, "ADD_PREVIOUS_HINT_ACTIONS"},
    {TaskType::ShowVisibilityLog, "SHOW_VISIBILITY_LOG"}, {TaskType::DynamicText, "DYNAMIC_TEXT"},
    {TaskType::ExitApplication, "EXIT_APPLICATION"}, {TaskType::WriteLog, "WRITE_LOG"},
    {TaskType::DummyTask, "DUMMY_TASK"},
};
inline constexpr std::size_t kTaskTypeCount = std::size(kTaskTypes);

constexpr bool TaskTypesInOrder() {
    for (std::size_t n = 0; n < kTaskTypeCount; ++n)
        if (static_cast<std::size_t>(kTaskTypes[n].Type) != n) return false;
    return static_cast<std::size_t>(TaskType::None) == kTaskTypeCount;
}
static_assert(TaskTypesInOrder(), "the name table lists every task type once, in the enumeration's order");

// The name of a type of the table ("" for None and Other, whose names only a task holds).
constexpr std::string_view TaskTypeText(TaskType type) {
    const auto n = static_cast<std::size_t>(type);
    return n < kTaskTypeCount ? kTaskTypes[n].Name : std::string_view();
}

// Where a task stands in its life. The slot saves a state as its number, so the numbers stay.
enum class TaskState : int {
    Waiting = 0,  // not started since its sequence started, or set back to wait
    Running = 1,  // started, not yet completed; a completed task that changed the walk grid stays here one pass
    RestampDue = 2,  // completed: the stepper stamps its item's footprint again in its next pass
    Done = 3,
    CountingEndFrames = 4,  // completed: the stepper counts its frames at the end, then completes it again
    Ticking = 10,  // the stepper runs its tick each frame (Task::Process) until it completes
    EndedAwaitingRestamp = 20,  // completed, holding the grid until it finished: the restamp comes next pass
};

// The subtypes of SOUND that the start dispatch plays.
bool IsKnownSoundSubtype(const std::string& subtype);

// A clip's play and its stop at a frame, each in its two forms (the item's own clip, a clip in it):
// ITEM and MOVIE tasks share them, and the task's start, ticks and end tell them apart.
inline bool IsClipPlay(std::string_view subtype) { return subtype == "GOTOANDPLAY" || subtype == "GOTOANDPLAYMC"; }
inline bool IsClipGotoStop(std::string_view subtype) { return subtype == "GOTOANDSTOP" || subtype == "GOTOANDSTOPMC"; }
// The SCENE subtypes that change the room (the others set its music, fade or view).
inline bool IsSceneChange(std::string_view subtype) {
    return subtype == "CHANGE" || subtype == "CHANGE_PREVIOUS" || subtype == "CHANGE_ACTIVATED" || subtype == "CHANGE_FAMILY";
}
// The CHECK_EVENT that counts a timer down, which the stepper runs on while it may not fire.
inline bool IsTimerCheck(std::string_view subtype) { return subtype == "TIMER"; }

// A task's type, held as one pointer to its entry in the process's table of type names: thousands
// of tasks share a few dozen names, and the entry gives the enumerator and the name alike. The
// types of the table are there from the start; any other name is added on its first use and kept
// (as TaskType::Other), and its task is reported as it is declared, since it would start and then
// never end.
class TaskTypeName {
public:
    TaskTypeName() : entry_(Find({})) {}
    TaskTypeName(std::string_view name) : entry_(Find(name)) {}
    TaskTypeName& operator=(std::string_view name) {
        entry_ = Find(name);
        return *this;
    }

    TaskType Kind() const { return entry_->Type; }
    const std::string& Text() const { return entry_->Name; }
    operator const std::string&() const { return entry_->Name; }
    bool empty() const { return entry_->Name.empty(); }
    // One of the types the start dispatch knows.
    bool Known() const { return static_cast<std::size_t>(entry_->Type) < kTaskTypeCount; }

    friend bool operator==(const TaskTypeName& a, TaskType b) { return a.entry_->Type == b; }
    friend bool operator==(const TaskTypeName& a, const TaskTypeName& b) { return a.entry_ == b.entry_; }

    struct Entry {
        TaskType Type;
        std::string Name;
    };

private:
    static const Entry* Find(std::string_view name);
    const Entry* entry_;
};

// A task's play mode ("ASYNC", "SYNC") or release mode ("NORMAL", "LUNCH"): one of a few fixed
// names, held in one byte. Any other name is a builder's slip and throws std::invalid_argument.
class TaskMode {
public:
    constexpr TaskMode(std::string_view name) : code_(Code(name)) {}
    TaskMode& operator=(std::string_view name) {
        code_ = Code(name);
        return *this;
    }

    constexpr std::string_view Name() const { return kNames[code_]; }
    constexpr bool empty() const { return code_ == 0; }

    friend constexpr bool operator==(TaskMode a, std::string_view b) { return a.Name() == b; }

private:
    static constexpr std::string_view kNames[] = {"", "ASYNC", "SYNC", "NORMAL", "LUNCH"};
    static constexpr unsigned char Code(std::string_view name) {
        for (unsigned char k = 0; k < std::size(kNames); ++k)
            if (kNames[k] == name) return k;
        Unknown(name);
    }
    [[noreturn]] static void Unknown(std::string_view name);
    unsigned char code_;
};

}  // namespace engine
