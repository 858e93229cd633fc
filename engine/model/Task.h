#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/FieldTable.h"
#include "engine/model/InlineVector.h"
#include "engine/model/InternedText.h"
#include "engine/model/List1.h"
#include "engine/model/Records.h"
#include "engine/model/SideRecord.h"
#include "engine/model/TaskTypes.h"
#include "engine/model/Value.h"

namespace engine {

enum class TaskOperation : unsigned char;

// One option of a MENU_INVENTORY task.
struct OptionText {
    OptionText(Engine& engine, std::string text, std::string targetTaskId);

    std::string Text;          // the option's text in the current language
    std::string TargetTaskId;  // sibling task started by the option, or "DRAG_ACTION"
    int nMessages = 1;
    List1<std::string> Messages;  // 1 is the text given at construction

    // Adds the next translation; it becomes `Text` when its number is the current language's.
    void AddMessages(const std::string& text);

private:
    Engine* engine_;
};

// The clips, item and character that a row's hit and touch terms test, made on first write: the
// rooms' rows test flags, and the game holds hundreds of them.
struct ClipPairHit {
    std::string ItemName;
    Value ClipName;
    Value ClipPath1;
    Value ClipPath2;
    double DeltaX = 20;  // largest distance in pixels at which two clips count as touching
    double DeltaY = 20;
    std::string CharacterName;
    bool PairFlag = false;
};

// One condition row of a CONDITIONAL task.
struct ClipPair {
    ClipPair(std::string condition, std::string targetTaskId)
        : Condition(std::move(condition)), TargetTaskId(std::move(targetTaskId)) {}

    std::string Condition;     // ";"-joined terms
    std::string TargetTaskId;  // sibling task started when the condition holds

    const ClipPairHit& Hit() const { return hit_.Read(); }
    ClipPairHit& EditHit() { return hit_.Edit(); }

private:
    SideRecord<ClipPairHit> hit_;
};

// Fields of a task's panel, dialogue line and XFILESTEXT texts and look, made on first write.
struct TaskPanel {
    Value PanelText;
    Value PanelDuration;
    Value XFilesText;
    Value XFilesHoldFrames;
    InternedText PanelSide = "none";
    InternedText PanelSpeakerSide = "NONE";
    // More panel look and placement; an unset value means the task gives none.
    Value ShadowPanel;
    Value RoundedPanel;
    Value PanelPosition;
    Value CenterPanel;
    Value PanelBackground;
    Value DialogClipName;
    // Scene menu verbs: the sibling task each verb starts.
    InternedText MouthTask;
    InternedText HandTask;
    InternedText EyeTask;
    Value AdjustPanelPosition;
    Value PanelExtraWidth;
    Value PanelFontSize;
    // MENU_INVENTORY and MENUSCENE: the options and the menus shown.
    int nOptions = 0;
    List1<std::unique_ptr<OptionText>> Options;
    ClipPtr mcMenuInv;
    ClipPtr mcMenuScene;
};

// Fields of a task's event checks, mouse states and the timer display, made on first write.
struct TaskCheck {
    InternedText EnabledMenuItems;
    InternedText DisabledMenuItems;
    InternedText EnabledInventoryItems;
    InternedText DisabledInventoryItems;
    InternedText EnabledSceneDragItems;
    InternedText DisabledSceneDragItems;
    InternedText EnabledInventoryDragItems;
    InternedText DisabledInventoryDragItems;
    InternedText DraggableItems;  // MOUSE_STATE INVENTORY: the items that stay draggable
    InternedText EnableEventName;
    InternedText DisableEventName;
    InternedText PauseEventName;
    InternedText HitClipName;
    InternedText EventFlagName;
    InternedText EventFlagList;
    InternedText ClipPathA;
    InternedText ClipPathB;
    InternedText FrameClipPath;
    InternedText ClipXPath;
    Value MouseStateValue;
    ClipPtr mcTimer;
    ClipPtr mcTimerB;
    // Event-check gate, facing gate and family.
    InternedText RequiredEventName;
    InternedText ForbiddenEventName;
    InternedText FacingMovieName;
    InternedText FacingSign;
    InternedText Family;
    InternedText CurDelayList;
    std::optional<std::vector<std::string>> CurDelayNames;
    InternedText ItemList;
    std::optional<std::vector<std::string>> ItemNames;
    InternedText AllowedSequenceNames;
    std::optional<std::vector<std::string>> AllowedSequences;
    Value MouseStartGuard;
    Value MouseEndGuard;
    // CHECK_EVENT TIMER: the count-down and its display.
    double TimerSeconds = 0;
    std::string TimerState = "S";
    int TimerCounter = 0;
    int TimerFrameCounter = 0;
    // Frame-range and clip-place checks.
    int FrameFrom = 0;
    int FrameTo = 0;
    double ClipX = 0;
    bool FrameRangeOutside = false;
    bool PointHitTest = false;
};

// Fields of a task's moves, tweens, walks and jumps, made on first write.
struct TaskMotion {
    InternedText AlphaMode = "DIRECT";
    Value TweenSteps;
    Value RotateBy;
    Value ResizeScaleX;
    Value ResizeScaleY;
    InternedText MoveMode = "DIRECT";
    Value GuideClipName;
    Value JumpToTarget;
    InternedText TransitionSpeed = "NORMAL";
    InternedText FadeState;
    InternedText JumpItemName;
    InternedText JumpFriendName;
    InternedText JumpTaskName;
    Value Polarity;
    Value SecondItemName;  // the second item of ALIGN and JUMP_FRIEND
    Value MoveFirst;
    // MOVE and ALIGN: whether the moved clip follows the perspective; unset decides by the clip's
    // owner (only a character's item follows).
    Value ProcessProximity;
    double AlphaFrom = 0;
    double AlphaTo = 100;
};

// Fields of a task's sounds, functions, variables and the other types, made on first write.
struct TaskOther {
    InternedText PlaySpeed = "NORMAL";
    Value SoundName = Value::NoText();
    Value StopAllSounds;
    Value VarValue = Value::NoText();  // the operand of a VAR task
    Value FunctionName;
    Value TextValue = Value::NoText();  // DYNAMIC_TEXT: the text appended or set; MODIFY_SELF_FRIEND: the new caption
    Value ShowEndOnFinish;
    Value SortRuleName;
    InternedText SortRuleId;
    InternedText InfoMode = "STOP";
    Value FamilyVarName = Value::NoText();
    InternedText FrontClipName;    // FUNCTION SWAP_DEPTHS and ORDER_DEPTHS
    InternedText BackClipName;
    Value Owner;
    Value InvMultipleCount;
    Value GroupName = Value::NoText();
    Value EndFrame = Value::NoText();
    InternedText EndScene = "Scene 2";
    // A sibling task set back to waiting when this one starts, and when it completes.
    InternedText ResetOnStartId;
    InternedText ResetOnCompleteId;
    // SOUND: the channel playing and where it stood.
    int SoundLoops = 1;
    int ExtraEndFrames = 0;
    bool PlayingSound = false;
    ChannelPtr SoundChannel;
    std::string PlayingSoundID;
    double PlayingSoundPosition = 0;
    double LastSoundPosition = -1;
    int StallFrames = 0;
    Value SceneNameVar;
    int WaitForActionFrames = 0;
    int CurWaitForActionFrames = 0;
    Value BlockName;  // DIALOG: the dialogue block
};

// Fields of a task's walks and watches of one character by another and its facing, made on first
// write (every WALK writes its release switches when its sequence is prepared).
struct TaskWalk {
    Value ReleaseNearBases;
    Value FreeTargetPointIfBlocked;
    Value TargetMovieCharacter;
    std::string TargetCharacterMovieName;
    Value PositionType;
};

// The rows of a CONDITIONAL and the any-of predecessors of a join, made on first write.
struct TaskBranch {
    int nConditions = 0;
    std::vector<std::unique_ptr<ClipPair>> Conditions;  // 0-based
    std::vector<std::string> OrPreviousIds;
    std::vector<Task*> OrPrevious;
};

// The working state of a running move, tween, rotation, zoom, typed-out text or screen, which the
// save keeps; made when such a task starts (or is loaded).
struct TaskWork {
    Value DeltaAlpha;
    Value DeltaRotate;
    Value InitialRotation;
    Value CurRotation;
    Value FinalRotation;
    double DistanceX = 0;
    double DistanceY = 0;
    Value TargetX;
    Value TargetY;
    double CurrentX = 0;
    double CurrentY = 0;
    double DeltaXScale = 0;
    double DeltaYScale = 0;
    double TargetXScale = 0;
    double TargetYScale = 0;
    Value TargetWidth;
    Value TargetHeight;
    Value DeltaWidth;
    Value DeltaHeight;
    Value CurZoomFrame;
    Value ZoomFrames;
    ClipPtr MovingClip;
    ClipPtr TargetMovie;  // only saved: nothing sets or reads it; kept because the saved record has it
    ClipPtr TargetCharMovie;
    Value AsyncItem;  // only saved: nothing sets or reads it; kept because the saved record has it
    Value TextoXFilesCurDelay;
    Value curCharXFiles;
    int CharXFileDelay = 0;
    int CharXFileCurDelay = 0;
    int ScreenFrames = 0;
    int CurScreenDelay = 0;
};

// One step of a sequence. A flat record: every task type reads the fields it needs. Fields that may
// hold any kind of value, or start unset, are `Value`s. The game holds thousands of tasks, so small
// fields sit beside each other and the record packs without holes.
class Task {
public:
    // Builds the task as the sequence's AddAction asks: `type` and `subType` arrive normalised.
    Task(Engine& engine, std::string_view id, std::string_view type, std::string_view subType, Value value,
         Friend* owner, std::string_view previous);
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    Engine& Host() const { return *engine_; }

    // --- Identity, graph and run state
    // The id, the subtype, the ids waited on and the clip named repeat across thousands of tasks:
    // each is one pointer into the process's table of texts.
    InternedText ID;
    TaskTypeName Type;
    InternedText SubType;
    Value val;
    int Id = 0;
    TaskState State = TaskState::Waiting;
    Friend* OwnerFriend = nullptr;
    engine::Scene* OwnerScene = nullptr;
    int nAndPrevious = 0;
    int nOrPrevious = 0;
    // Most tasks wait on one predecessor, which the lists hold in place.
    InlineVector<InternedText, 1> AndPreviousIds;
    InlineVector<Task*, 1> AndPrevious;
    int StartFrame = 0;
    int StepFrames = 0;
    int WaitFramesAtEnd = 0;
    int curWaitFramesAtEnd = 0;
    int RefreshTerrainState = 1;
    bool pRefreshTerrain = false;
    bool WaitTerrainUntilFinish = false;
    // Event checks: saved run state.
    bool Waiting = false;
    bool HasEnableAction = false;
    bool HasDisableAction = false;
    TaskMode ReleaseMode{"NORMAL"};  // or "LUNCH": started by name only
    TaskMode SyncMode{"ASYNC"};
    unsigned char CanStopState = 1;  // 1, or 2 once a builder chose CanStop
    int CheckCode = 0;

    // --- Texts
    int nMessages = 0;
    List1<std::string> Messages;  // 1 Spanish, 2 English, 3 Portuguese, 4 French, 5 German, 6 Italian, 7 Russian

    // --- Targets shared by many types
    Value ItemName;
    ItemSlot Item;
    std::string CharacterName;
    engine::Item* ItemCharacter = nullptr;
    Value FrameLabel = Value::NoText();
    Value Position = Value::NoText();
    Value Expresion;
    Value SceneName;
    engine::Scene* Scene = nullptr;
    ClipPtr AniMovieTarget;
    ClipPtr CurrentMovie;
    ClipPtr mcTarget;

    // --- Fields by task type that builders set
    Value CharacterMovieName = Value::NoText();
    double DeltaX = 0;
    double DeltaY = 0;
    Value FriendToLunch;
    double DelayTicks = 0;  // DELAY: its val in timer ticks

    InternedText MovieName;  // the clip (or clip path) a panel is anchored at

    // --- Switches, packed: builders set some, handlers read them (one bit each)
    bool CanStopValue : 1 = false;
    bool ProcessDepthSort : 1 = true;
    bool SceneStepFlag : 1 = false;
    bool IsStartStep : 1 = false;
    bool MoveLockX : 1 = false;
    bool MoveLockY : 1 = false;
    bool LockX : 1 = false;
    bool LockY : 1 = false;
    bool ShadowFollows : 1 = false;
    bool RestoreFacing : 1 = true;
    bool ApproachBeside : 1 = true;  // a CHARACTER walk stands left or right of its target
    bool FaceEachOther : 1 = true;
    bool AbortIfUnreachable : 1 = true;  // false: an unreachable target sets NOT_WALKABLE instead
    bool UseSceneFade : 1 = false;
    bool TransitionFade : 1 = false;
    bool ShowCurrentCharacter : 1 = true;
    bool MigrateCurChar : 1 = true;
    bool MusicLoop : 1 = true;
    bool ChangeMusicFlag : 1 = true;
    bool PanelClickable : 1 = true;
    bool Skippable : 1 = true;  // false: a tap does not end this task's panel or dialogue line early
    bool DialogFlagA : 1 = false;
    bool DialogFlagB : 1 = false;
    bool WalkBlocked : 1 = false;
    bool MenuSceneBlocked : 1 = false;
    bool InventoryBlocked : 1 = false;
    bool SceneDragBlocked : 1 = false;
    bool InventoryDragBlocked : 1 = false;
    bool OnlyInOwnScene : 1 = true;
    bool OnlyWhenIdle : 1 = false;
    bool AutoStart : 1 = false;
    bool AddSoundInSkin : 1 = true;
    bool AddSoundAlways : 1 = false;
    bool ResetStackCount : 1 = false;
    bool BringCharacterToScene : 1 = true;
    bool RememberMusic : 1 = false;
    bool CarryCharacterAlpha : 1 = true;
    bool ArrivalAwaitsCharacter : 1 = false;  // a running SCENE change found nobody to place and turn
    bool PlayAmbient : 1 = true;
    bool ChangeSceneFlag : 1 = true;
    bool AllCharacterItems : 1 = true;
    bool RestoreView : 1 = true;
    bool ShowInventoryAfter : 1 = true;
    bool RefillInventory : 1 = true;
    bool KeepXFilesVisible : 1 = false;
    bool KeepX : 1 = false;
    bool KeepY : 1 = false;
    bool StartAtOnce : 1 = false;
    bool StopForegroundOnly : 1 = false;
    bool UnblockMouseOnStart : 1 = false;
    bool BlockMouseOnStart : 1 = false;
    bool UnblockMouseOnEnd : 1 = false;
    bool BlockMouseOnEnd : 1 = false;
    bool UnlockInputOnStart : 1 = false;
    bool PanelTapFlag : 1 = false;
    bool PanelAnchorMode : 1 = true;
    bool AnchoredPanel : 1 = false;
    bool PanelAsCaption : 1 = false;
    bool AdjustPanelWidth : 1 = true;
    bool DialogModeFlag : 1 = false;
    bool DialogFlagC : 1 = true;
    bool TurnToTarget : 1 = true;  // the player turns first for a scene menu verb
    bool ShowScreenBackground : 1 = true;  // a SCREEN window shows over the backdrop mcFondo

    // --- Fields few task types use, in side records the first Edit makes; a task without one reads
    // the defaults.
    const TaskPanel& Panel() const { return sides_.Read<TaskPanel>(); }
    TaskPanel& EditPanel() { return sides_.Edit<TaskPanel>(); }
    const TaskCheck& Check() const { return sides_.Read<TaskCheck>(); }
    TaskCheck& EditCheck() { return sides_.Edit<TaskCheck>(); }
    const TaskMotion& Motion() const { return sides_.Read<TaskMotion>(); }
    TaskMotion& EditMotion() { return sides_.Edit<TaskMotion>(); }
    const TaskOther& Other() const { return sides_.Read<TaskOther>(); }
    TaskOther& EditOther() { return sides_.Edit<TaskOther>(); }
    const TaskWalk& Walk() const { return sides_.Read<TaskWalk>(); }
    TaskWalk& EditWalk() { return sides_.Edit<TaskWalk>(); }
    const TaskBranch& Branch() const { return sides_.Read<TaskBranch>(); }
    TaskBranch& EditBranch() { return sides_.Edit<TaskBranch>(); }
    const TaskWork& Work() const { return sides_.Read<TaskWork>(); }
    TaskWork& EditWork() { return sides_.Edit<TaskWork>(); }
    // How many side records the task has made, and their bytes with their holder's.
    int SideRecordsMade() const { return sides_.Made(); }
    std::size_t SideRecordBytes() const { return sides_.Bytes(); }

    // --- Accessors that also record that a builder chose the value
    bool CanStop() const { return CanStopValue; }
    void CanStop(bool value) {
        CanStopValue = value;
        CanStopState = 2;
    }
    bool RefreshTerrain() const { return pRefreshTerrain; }
    void RefreshTerrain(bool value) {
        pRefreshTerrain = value;
        RefreshTerrainState = 2;
    }

    // --- Builder operations
    void AddMessages(const std::string& text);
    OptionText* AddOption(const std::string& text, const std::string& targetTaskId);
    ClipPair* AddCondition(const std::string& condition, const std::string& targetTaskId);
    void AddPrevious(std::string_view id);
    void AddOrPrevious(std::string_view id);
    void SetCurDelayList(const std::string& list);
    void SetItemList(const std::string& list);
    void SetAllowedSequenceNames(const std::string& list);

    // --- Queries used by the sequence and the loader
    // Resolves the all-of ids to sibling tasks. Returns -2 (after stopping the engine) when one
    // names a CONDITIONAL, MENUSCENE or MENU_INVENTORY task, else 0.
    int ResolveAndPrevious();
    // The same for the any-of ids, without the type check.
    int ResolveOrPrevious();
    void StartTaskByName(const std::string& id);

    // --- Life of the task
    // Prepares the targets, dispatches on the type and marks the task running. `flag` reaches only
    // the event check's operation (true: a timer check may count on but not fire).
    void Start(bool flag = false);
    // Ends the task through its run states; `noFacing` skips the final facing of the character.
    void Complete(bool noFacing = false);
    // Hands the clips this task still holds for its sync frames back to the dummy task: its sequence
    // has ended, so no later frame of it will count the task out.
    void ReleaseDrawing();
    // Stamps the footprint of the task's item on its walk grid again, as a task that changed the
    // grid finishes: only for a visible item that is not the current character, not always
    // walkable and not walking now.
    void StampFootprintAgain();
    // One frame of a ticking task (state 10, and ITEM plays in state 1).
    void Process();
    // One frame of the stall watch of a synchronous sound.
    void CheckSoundStall();

    // --- Sound of SOUND tasks
    void PauseSound();
    void ResumeSound();
    void StopSound();  // drops the end listener
    // The channel ended: a synchronous sound completes its task.
    void SoundEnded();

    // --- Timer display of CHECK_EVENT TIMER tasks, and the cancelling of event checks
    void ResetTimer();
    void StartTimer();
    void PauseTimer();
    void ResumeTimer();
    void StopTimer();
    // "mm:ss" of TimerCounter.
    std::string TimerText() const;
    void CancelCheck();

    // Shows a face expression on a character's head; an unset `expression` picks the stored one.
    void ApplyExpression(const Value& expression = Value::Unset(), bool store = false, engine::Item* item = nullptr);

    // --- Name-list tests of event checks
    bool IsAllowedSequenceRunning() const;
    // Nothing when no foreground sequence runs.
    std::optional<bool> IsCurrentDelayListed() const;
    bool IsCurrentItemListed() const;

    // The resolved item of `Item`, or null when it holds nothing or only an id text.
    engine::Item* TargetItem() const;

    // The saved fields, in the save slot's property order.
    static const FieldTable<Task>& SavedFields();

    // "task ID of sequence S of item I", for trace lines and halt reasons.
    std::string Where() const;

private:
    template <class Ids, class Found>
    int ResolveList(const Ids& ids, Found& out, const char* listName, bool refuseMenuTypes);
    void StartSound();
    void StartDisguise();
    void ListenForSoundEnd();
    void TickScreen();
    void TickMove();
    void TickXFilesText();
    void TickItemPlay();
    // A handler's tick; without one the task completes, traced, so it does not tick for ever.
    void RunTick(TaskOperation tick);
    // A handler's play check; without one the clip is stopped (true).
    bool PlayCheck(TaskOperation check, bool flag);
    // The steps of Complete, in its order; a step that answers false ends the completion there.
    bool ShouldComplete();
    void ReevaluateTriggersAtEnd();
    bool SettleItemPlay(engine::Item* item);
    bool SettleMoviePlay();
    void StopPlayedClip();
    bool EnterEndState();
    bool FinishByType(engine::Item* item);
    void RefreshMovedItem();
    void RefreshItemAtEnd(engine::Item& item);
    void FinishWalk(engine::Item* item);
    void StandAtEndPosition(bool noFacing);
    void AwaitGridRestamp();
    bool HideCharacterDrawing();
    void StandAtPosition();
    void RequestDepthSort() const;
    void ApplyEndMouseSwitches();
    void ResetSibling(const std::string& id);
    void StopMarkedClip(const ClipPtr& clip);
    void RestoreWalkFacing();
    void HideXFilesWindow();

    Engine* engine_;
    SideRecords<TaskPanel, TaskCheck, TaskMotion, TaskOther, TaskWalk, TaskBranch, TaskWork> sides_;
};

// The types whose tasks may not be waited on: they hand control to another task instead of ending.
bool IsRefusedPredecessorType(TaskType type);

}  // namespace engine
