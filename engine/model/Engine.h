#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/FieldTable.h"
#include "engine/model/ItemIndex.h"
#include "engine/model/List1.h"
#include "engine/model/Records.h"
#include "engine/model/Services.h"
#include "engine/model/Value.h"

namespace platform {
struct Services;
}

namespace engine {

struct GameTables;

// What the engine keeps about a clip it drives: the item it belongs to, the task that drives it (a
// timer clip's owning task in ParentTask), the item kind and whether the engine set it playing.
// Whether the engine set a clip playing. The marks that are set are counted, so the re-evaluation
// asked every frame knows at once when no clip at all is marked.
class PlayingMark {
public:
    PlayingMark() = default;
    PlayingMark(const PlayingMark& other) { *this = static_cast<bool>(other); }
    PlayingMark& operator=(const PlayingMark& other) { return *this = static_cast<bool>(other); }
    ~PlayingMark() { *this = false; }
    PlayingMark& operator=(bool set) {
        if (set != set_) marked_.fetch_add(set ? 1 : -1, std::memory_order_relaxed);
        set_ = set;
        return *this;
    }
    operator bool() const { return set_; }
    static int SetCount() { return marked_.load(std::memory_order_relaxed); }
    static bool AnySet() { return SetCount() > 0; }

private:
    bool set_ = false;
    static inline std::atomic<int> marked_{0};
};

struct ClipLinks {
    Item* Parent = nullptr;
    engine::Scene* Scene = nullptr;  // on a scene clip: its scene
    engine::Task* ParentTask = nullptr;
    Item* ParentItem = nullptr;
    engine::Task* Task = nullptr;
    std::string Tipo;
    PlayingMark IsPlaying;
};

// Debug-view switches, set by the test tools and the TEST_MODE task.
struct DebugViewSwitches {
    bool TestMode = false;
    bool TestMapAtFlowEnd = false;
};

// Where the engine keeps the tasks that sequences make: in blocks of many, as thousands are made
// at the tap and one allocation each was a large share of the loader's work. They live as long as
// the engine and are destroyed in the order they were made.
class TaskBlocks {
public:
    TaskBlocks() = default;
    TaskBlocks(const TaskBlocks&) = delete;
    TaskBlocks& operator=(const TaskBlocks&) = delete;
    ~TaskBlocks();

    // Room for the next task, to build in place; `Keep` counts it once it is built.
    void* Room();
    void Keep() { ++used_; }

private:
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::size_t used_ = 0;  // tasks built in the last block
};

// Game states.
inline constexpr int STATE_INTRO = 100;
inline constexpr int GameStatePlaying = 101;
inline constexpr int GameStatePaused = 102;

// The whole run-time state of one game besides what the records hold, and the registries that own
// the records. One per run; tests make fresh ones. Field names are the saved names.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- Configuration read from the main class's first frame
    bool TestVersion = false;
    bool ShowTaskLog = false;
    bool FastTesting = false;
    // The installed application on a phone or tablet; false on a desktop system, whose window build
    // keeps the installed app's switch for its menus.
    bool IsMobileApp = false;
    ClipPtr Root;
    bool Ashpine = false;            // the skin mode
    bool StartSceneSwitch = false;   // scene music is chosen but not started
    std::string TitleMusicName = "";
    std::string GameServer = "kelvory";  // the main class's game server, picks the inventory sound
    DebugViewSwitches DebugView;

    // ---- Registries (1-based, explicit counts, "|"-terminated id texts)
    int nScenes = 0;
    List1<Scene*> Scenes;
    std::string SceneNameList = "";
    int nItems = 0;
    List1<Item*> Items;
    std::string ItemNameList = "";
    Value ItemIndexText;
    ItemIndexMap ItemIndexPlaces;  // lookups into ItemIndexText
    int nFriends = 0;
    List1<Friend*> Friends;
    std::string FriendIdList = "";
    int nTasks = 0;
    List1<Task*> Tasks;
    std::string TaskIdList = "";
    int CharacterCount = 0;
    List1<MovieCharacter*> MovieCharacters;
    std::string CharacterIdList = "";
    int nVoices = 0;
    List1<Voice*> Voices;
    int nDialogs = 0;
    List1<Dialog*> Dialogs;
    int nGestures = 0;
    List1<Gesture*> Gestures;
    int nSortRules = 0;
    List1<SortRule*> SortRules;
    std::string SortRuleIdList = "";
    int nSceneGroups = 0;
    List1<SceneGroup*> SceneGroups;
    std::string SceneGroupIdList = "";
    int nControllers = 0;
    List1<Minigame*> Controllers;
    std::string ControllerIdList = "";
    // Small records, none saved: item families, speech pools (0-based), the repeat tracker and the
    // tip board. The tracker, the empty line and the board are made on first use.
    // The number registry: keys "a|b|c" with a number each, appended only (not saved).
    int nRegisteredNumbers = 0;
    List1<std::string> RegisteredNumberKeys;
    List1<double> RegisteredNumbers;
    int nItemFamilies = 0;
    List1<ItemFamily*> ItemFamilies;
    std::vector<SpeechPool*> SpeechPools;
    engine::RepeatTracker* RepeatTracker = nullptr;
    bool RepeatTrackingOn = false;
    bool RepeatCountingOn = false;
    SpeechLine* EmptySpeechLine = nullptr;
    TipManager* TipBoard = nullptr;
    // The room whose walk grid the debug view shows (null: the view is closed); leaving it closes it.
    Scene* TerrainViewScene = nullptr;
    // Whole random numbers from lo to hi inclusive (gestures, pools); null uses a built-in generator.
    std::function<int(int lo, int hi)> RandomWhole;
    // Room clips' functions for FUNCTION CUSTOM, by "symbol|name" (engine/tasks/FlowTasks.h).
    std::map<std::string, std::function<void(Engine&, const ClipPtr&)>> ClipFunctions;
    int nSoundTasks = 0;
    List1<Task*> SoundTasks;
    int nWalkingCharacters = 0;
    List1<MovieCharacter*> WalkingMovieCharacters;
    int nConditionalItems = 0;
    List1<Item*> ConditionalItems;
    int nConditionalCharacters = 0;
    List1<MovieCharacter*> ConditionalCharacters;
    int nExpressionItems = 0;
    List1<Item*> ExpressionItems;
    int nTaskScenes = 0;
    List1<Scene*> TaskScenes;
    int nActions = 0;
    std::vector<std::string> Actions;  // 0-based
    int nDynamicVars = 0;
    List1<std::string> DynamicVars;
    List1<std::string> DynamicVarsValue;
    int nFreeFlows = 0;
    List1<Friend*> FreeFlows;
    int nItemsEnabled = 0;
    List1<std::string> ItemsEnabled;
    int nHints = 0;
    List1<std::string> HintNames;
    List1<std::string> HintConditions;
    List1<std::string> HintAlsoShown;
    List1<int> HintShownFlags;
    List1<int> HintPages;
    int nInventoryHints = 0;
    List1<int> InventoryHints;  // places in HintNames
    int CurrentHint = 0;
    int nSaveHooks = 0;
    List1<SaveHook*> SaveHooks;
    int nClipPairs = 0;
    List1<ClipPtr> ClipPairSources;
    List1<ClipPtr> ClipPairTargets;
    int nRunningFlows = 0;
    int nLanguages = 0;
    List1<LanguageEntry*> Languages;

    // ---- Current objects and task slots
    Scene* curScene = nullptr;
    Scene* NewScene = nullptr;
    Scene* PrevScene = nullptr;
    int curSceneIndex = 0;
    Scene* ActivatedScene = nullptr;
    Friend* curFlowFriend = nullptr;
    Friend* FriendToLunch = nullptr;
    Friend* SavedFlowFriend = nullptr;
    Task* WalkTask = nullptr;
    Task* DialogTask = nullptr;
    Task* ScreenTask = nullptr;
    Task* MenuSceneTask = nullptr;
    Task* MenuInvTask = nullptr;
    Task* SceneChangeTask = nullptr;
    Task* PanelTask = nullptr;
    Task* PanelTaskFreeFlow = nullptr;
    Task* SoundTask = nullptr;
    Task* DelayTask = nullptr;
    Task* TimerTask = nullptr;
    Task* RequestAdTask = nullptr;
    Task* ShowAdTask = nullptr;
    Task* TaskItemRestriction = nullptr;
    ClipPtr curMovieScreen;
    ClipPtr LastMovieScreen;
    ClipPtr CurWalkingMovie;
    MovieCharacter* LastActiveMovieChar = nullptr;
    Friend* NoFriendHandle = nullptr;
    Friend* SkipIntroFriend = nullptr;
    BlockAdmin* DialogAdmin = nullptr;
    std::string BlockIdList = "|";  // "|"-joined names of the dialogue blocks
    ClipPtr DialogWindow;
    Item* DummyItem = nullptr;
    Friend* DummySequence = nullptr;
    Task* DummyTask = nullptr;
    std::string EndScene = "";
    std::string EndFrame = "";
    bool PlayFinalMusic = true;  // the end screen plays its music loop
    std::string StartSceneName = "";

    // ---- Game state and frame control
    int GameState = STATE_INTRO;
    bool GameOver = false;
    int LanguageIndex = 0;
    std::string LanguageLetter = "";
    bool RestoringGame = false;
    bool PropertyOrderWritten = false;  // the slot's order file was written in this run
    bool PauseInProgress = false;
    bool ProcessingExitFrame = false;
    bool CanProcessExitFrame = false;
    bool CanProcessExitFrame3 = false;
    bool JustProcessMiniGames = false;
    bool CheckVisibilityEnterFrame = false;
    int NewVersion = 0;
    int NewVersionSaved = 0;
    int NewVersion2 = 0;
    Value PlayClockStart;
    Value GameFrameRate;
    double TestFrameRate = 25;
    double PublishedFrameRate = 25;  // the main class's published rate

    // ---- Main loop, pause menu and save requests (working fields, not saved)
    bool Started = false;  // engine start has run
    bool LoadStepBusy = false;
    int LoadingState = -1;
    int LoadingFinalState = -2;
    bool SavingGame = false;
    static constexpr int SavingNothingToWrite = -10;
    int SavingState = -1;  // SavingNothingToWrite: nothing new to save
    int SavingFinalState = -2;
    // Whether the save under way has written its files (or found nothing to write).
    bool SaveFilesWritten() const { return SavingState == SavingFinalState || SavingState == SavingNothingToWrite; }
    bool ExitAfterSave = false;
    bool MenuAfterSave = false;
    bool SaveRequested = false;
    int SaveWaitFrames = 0;
    bool PendingBugReport = false;
    bool PendingVideoPageLink = false;
    bool PendingSocialPageLink = false;
    bool PendingPhotoPageLink = false;
    bool DialogAdminPending = true;
    bool ResumingLoadedGame = false;
    int PrecomputeScene = 1;
    int PrecomputedItems = 0;
    bool PrecomputeAllowed = true;
    bool SkipWalkPrecompute = false;
    int TerrainUploadMode = 0;
    int TerrainUploadScene = 1;
    int BaseUploadMode = 0;
    int BaseUploadScene = 1;
    bool BaseUploadStarted = false;
    double ParkedSceneY = -800;  // minus the stage width
    bool StorageReady = false;
    bool AutoSaveOn = true;
    bool AutoSaveDue = false;
    double PlaySeconds = 0;
    bool MenuToggleRequested = false;
    int MenuToggleFrame = 0;
    bool MenuOpening = false;
    bool MenuClosing = false;
    bool AutoPauseRequested = false;
    int PauseStep = 0;
    bool GameLoaderPresent = false;
    double VolumeBeforePause = 1;
    bool AdsEnabled = false;
    // Clips frozen by the pause with the frame each was stopped at, and the frames recorded one
    // frame earlier (in visiting order) to tell moving clips from still ones.
    int nFrozenClips = 0;
    List1<ClipPtr> FrozenClips;
    List1<int> FrozenFrames;
    int FreezeCounter = 0;
    std::vector<int> FreezeSnapshot;
    // The platform the engine runs on (clock, timers, sound); null in record-only tests.
    platform::Services* Platform = nullptr;
    // Milliseconds on the platform clock; 0 without a platform.
    double NowMs() const;
    // Milliseconds since 1970 on the platform clock's wall time; 0 without a platform.
    double WallMs() const;
    // The shared frame budget check of time-sliced work.
    double SliceStartMs = 0;
    void StartSlice() { SliceStartMs = NowMs(); }
    // The next frame is awaited only so that this one's picture is shown (the loading screen, the
    // saving notice, a menu's opening steps): a paced host may run it as soon as this one is drawn.
    void RequestPromptFrame();
    bool FrameBudgetSpent() const { return NowMs() - SliceStartMs > LoaderBudgetMs; }

    // ---- Budgets, intervals and limits
    double LoaderBudgetMs = 1000;
    int LastLoaderStage = 19;
    int LoaderStage = 1;
    Value ResumeIndex;
    std::string StartCharacterClip = "";
    bool DeclarationError = false;
    double AutoSaveSeconds = 12 * 60;
    double AutoSaveGraceSeconds = 60;
    double AdIntervalSeconds = 30;
    double AdTimeoutSeconds = 15;
    double RewardPreloadSeconds = 15;
    double RewardWaitSeconds = 5;
    int TimerTicksPerUnit = 15;
    int StampRowsPerCall = 5;

    // ---- Input restrictions
    bool MouseBlocked = false;
    bool MouseDisabled = false;
    bool WalkBlocked = false;
    bool MenuSceneBlocked = false;
    bool InventoryBlocked = false;
    bool SceneDragBlocked = false;
    bool InventoryDragBlocked = false;
    bool VisibilityDisabled = false;
    std::string EnabledMenuItems = "";
    std::string DisabledMenuItems = "";
    std::string DraggableItems = "";
    std::string NotDraggableItems = "";
    std::string EnabledSceneDragItems = "";
    std::string DisabledSceneDragItems = "";
    std::string EnabledInventoryDragItems = "";
    std::string DisabledInventoryDragItems = "";

    // ---- Walking and pointer
    bool swWalking = false;
    int curWalking = -1;
    int StartRow = 0;
    int StartCol = 0;
    int EndRow = 0;
    int EndCol = 0;
    std::string curWalkMode = "";
    double MouseX = 0;
    double MouseY = 0;
    int VWalkCounter = 0;
    int HWalkCounter = 0;
    Value DeltaX;
    Value DeltaY;
    double ReleaseXMouse = 0;
    double ReleaseYMouse = 0;
    bool SobreItem = false;
    Item* ItemRolled = nullptr;  // the inventory's item under the pointer, for the hover caption
    // The inventory's tap state: a press has just routed a drop, the next release is consumed, the
    // selected box (-1 for none).
    bool AuxRelease = false;
    bool SkipNextRelease = false;
    int BoxDragged = -1;
    bool LineSkipped = false;  // a press ended a dialogue line; the next play-screen release is consumed
    bool FastPanelOn = false;  // test builds: every panel and line is skippable
    bool AbortFlowRequested = false;  // the abort test button: the stepper cuts the foreground sequence short
    int LastCheckFrame = 0;    // test builds: the play frame of the last setup or hint button tap
    bool swDrag = false;
    bool CheckProximity = true;
    bool MultiCharacterMode = false;
    bool CharacterAlwaysForward = false;
    bool CharacterAlwaysBackward = false;
    bool MouseStateCharacterMode = false;
    bool TouchMode = false;

    // ---- Delays and timers
    int curFramesDelay = 0;
    int TotalFramesDelay = 0;
    int curDelay = 0;
    int curDelayTexto = 0;
    int curDelayFreeFlow = 0;
    int curDelayTextoFreeFlow = 0;
    int LastCheckEventDelayFrame = 0;
    bool TimerRunning = false;
    bool ProcessScoreTimer = true;

    // ---- Sound
    double SceneMusicVolume = 1;
    bool PlayingSceneMusic = false;
    std::string PrevAmbSound = "";
    ChannelPtr AmbSoundChannel;
    bool MusicOn = true;
    std::string PendingItemName = "";
    ChannelPtr TitleSound;
    bool TitleMusicPlaying = false;
    bool TitleMusicStarted = false;
    bool AppActive = true;
    // Player settings beside MusicOn and AutoSaveOn (the settings file), the version texts of the
    // version file, and the application-event switches; none saved with the game.
    bool EffectsOn = true;
    int ReadingTime = 1;  // 0 short, 1 normal, 2 long
    std::string SavedVersion = "";
    std::string FirstSavedVersion = "";
    // Storage folders (paths of the platform storage, "" for its root), file access and the slot
    // probe; FirstSavedVersion is the version the saved game was begun with.
    bool StorageFoldersReady = false;
    bool FileAccess = false;
    bool SavingSupported = true;
    int SavePresent = 0;
    bool OldVersionFile = false;
    bool IncompatibleSave = false;  // the slot's pack cannot be loaded (empty, cut short, no scene)
    bool SaveSetAside = false;      // a saved game that cannot be continued was kept aside: the player is told
    bool LogRotationPending = true;
    bool SingleFileMode = true;
    bool CompressedReads = true;
    bool IdListsWritten = false;
    std::string StorageRoot = "";
    std::string GameDirectory = "";
    std::string SlotDirectory = "";
    bool OrientationResetPending = false;
    bool ExitAfterSavePending = false;
    Value PCHasAudio;

    // ---- Adverts
    bool InPrevAdIntroTimer = false;
    bool InAdIntroTimer = false;
    bool InShowingAdTimeoutTimer = false;
    bool ForceAutoSaveAd = false;
    double AdStartTime = 0;
    bool AdShownOnce = false;
    bool AdTimedOut = false;  // an advert did not come up in time: later requests get none
    std::string VideoUserPageBase = "";  // the video service's user-page address, ending in "/user/"
    bool InterstitialTimedOut = false;
    bool RewardedTimedOut = false;
    bool IntroAdDone = false;
    bool ShowingAd = false;
    bool AdRewardGranted = false;
    bool HintRequested = false;
    bool HintRewardPending = false;
    bool RewardedAdRequested = false;
    bool NetworkAvailable = false;  // the reachability monitor's last verdict
    ChannelPtr LostScreenChannel;   // the lost screen's "Pierde", stopped when it closes

    // ---- Interface snapshot (saved so a restored game shows the same windows)
    bool mcPopUp_visible = false;
    Value mcPopUp_x, mcPopUp_y, mcPopUp_height, mcPopUp_width, mcPopUp_fondo, mcPopUp_rounded, mcPopUp_texto,
        mcPopUp_font_size, mcPopUp_shadow;
    bool mcPopUp2_visible = false;
    Value mcPopUp2_x, mcPopUp2_y, mcPopUp2_height, mcPopUp2_width, mcPopUp2_fondo, mcPopUp2_rounded, mcPopUp2_texto,
        mcPopUp2_font_size, mcPopUp2_shadow;
    bool mcPopUp3_visible = false;
    Value mcPopUp3_x, mcPopUp3_y, mcPopUp3_height, mcPopUp3_width, mcPopUp3_fondo, mcPopUp3_rounded, mcPopUp3_texto,
        mcPopUp3_font_size, mcPopUp3_shadow;
    bool mcTimerVisible = false;
    bool mcTimerVisible2 = false;
    bool mcTimerBVisible = false;
    Value mcTimerAlpha, mcTimerAlpha2, mcTimerBAlpha;
    Value mcTimerText = "";
    Value mcTimerText2 = "";
    Value mcTimerBText;
    bool btnAlcanzarVisible = false;
    bool btnPausarVisible = false;
    bool btnContinuarVisible = false;
    std::string LastPopUpSource = "";
    std::string LastPopUpSourceFreeFlow = "";
    // Wrapping widths of the three popups' text fields, from the drawn fields at start.
    double PopUpTextWidth = 200;
    double PopUpTextWidth2 = 200;
    double PopUpTextWidth3 = 200;
    Value ExtendedPanelLayout = true;  // unset: a placement keyword only centres on the anchor
    bool SkipIntroVisible = false;
    bool IsHintButtonVisible = false;
    bool AshpineSmallMaskVisible = false;
    bool AshpineLargeMaskVisible = false;
    bool DialogsLocked = false;
    std::string TextoIngresoCodigo = "";
    std::string CodigoIngresado = "";
    Value ScreenHeight;
    Value ScreenWidth;

    // ---- Other saved fields
    double Puntaje = 0;
    int pais = 0;
    bool AnyItemAdded = false;
    std::string LastSceneGroupUsed = "";
    int i = 0;
    int j = 0;

    // ---- Texts and separators
    static constexpr const char* CrLf = "\r\n";
    static constexpr const char* LineBreak = "\r\n";
    static constexpr const char* NewLine = "\r";
    static constexpr const char* ClipStateSeparator = "_%";
    static constexpr const char* ItemPartSeparator = "_&";
    static constexpr const char* ListItemSeparator = "_#";
    static constexpr const char* DesignClipNames = ";mcBlock;mcDrag;mcFront;mcBase;mcTarget;mcGraphTouch;mcSombra;mcPanel;mcSincro;";
    static constexpr const char* IN_INVENTORY_PREFIX = "IN_INVENTORY@";
    static constexpr const char* DefaultPlayerName = "Player1";
    static constexpr const char* RecordSeparator = "#@&";
    static constexpr const char* KeySeparator = "%&%";
    static constexpr const char* DegreeSeparator = "\xC2\xB0";
    static constexpr const char* DollarSeparator = "$";
    static constexpr const char* BarSeparator = "|";
    static constexpr const char* ClipStateOpen = "_$#|_";
    static constexpr const char* ClipStateClose = "_$|#_";

    // ---- Small helpers
    static bool ListContains(const std::string& list, const std::string& name);
    static std::string DotsToSlashes(const std::string& path);
    // Test builds (and builds with the task log on) check more and halt earlier.
    bool IsTestBuild() const { return TestVersion || ShowTaskLog; }
    // "CUARTO_LAGUNA" -> "CuartoLaguna".
    static std::string ToCamelCase(const std::string& text);
    // "CUARTO_LAGUNA" -> "mcCuartoLaguna".
    static std::string SceneClipName(const std::string& id);
    // A clip path from `scope`, falling back to the root clip.
    DisplayPtr eval(const DisplayPtr& scope, const std::string& path, bool flag = false) const;

    // ---- Builder interface: scenes and items
    // One row of the room table. Refusals (no clip, a known id) are traced; a clip of more than
    // one frame halts the engine.
    Scene* CreateScene(const std::string& id, const ClipPtr& clip, const std::string& ambientSound = "",
                       double fourth = 1);
    Scene* FindSceneByClip(const std::string& name) const;
    // Creates an item in the current scene. A refused item (duplicate clip or id) is traced and
    // answered with an inert record; test builds also raise the declaration error.
    Item* AddItem(const ClipPtr& clip, const std::string& id, const std::string& kind,
                  const std::optional<std::string>& text = std::nullopt, bool show = false);
    // The same, with the clip given by its instance name in the current scene's clip ("" for none).
    Item* AddItem(const std::string& clipName, const std::string& id, const std::string& kind,
                  const std::optional<std::string>& text = std::nullopt, bool show = false);
    // The dummy item, sequence and task every engine has before any room (numbers 1 when made first).
    void CreateDummyRecords();
    Item* FindItem(const std::string& id, bool flag = false, Task* task = nullptr);
    void SyncRoleClips(const ClipPtr& clip);
    // The same with the clip's role children as its caller walked them.
    void SyncRoleClips(const ClipPtr& clip, RoleChildren& roles);
    static void SyncClipFrame(const ClipPtr& child, const ClipPtr& source);

    // ---- Refused declarations
    void RefuseDeclaration(const std::string& reason);
    Friend* MakeInertSequence(const std::string& name);

    // ---- Characters
    void AttachCharacter(Item& item);
    MovieCharacter* FindMovieCharacter(const std::string& name) const;
    // Puts the character into the scene's clip of its name (traced and left where it is when the scene
    // has none); `group` makes the scene its family's current one.
    void MoveCharacterToScene(const std::string& name, Scene* scene, bool group = true);

    // ---- Variables (text values)
    void SetVariable(const std::string& name, const Value& value);
    void RemoveVariable(const std::string& name);
    std::optional<std::string> GetVariable(const std::string& name, Task* task = nullptr);
    std::optional<int> FindVariableIndex(const std::string& name) const;

    // ---- Hints
    void AddHint(const std::string& name, const std::string& conditions, const std::string& alsoShown = "");
    bool HintConditionsHold(int hint);
    void SelectCurrentHint();
    void CompleteInventoryHints();
    void ShowCurrentHint();
    bool HintShown(const std::string& name) const;
    std::optional<int> FindHintIndex(const std::string& name) const;

    // ---- Save hooks, title music, loading screen
    SaveHook* RegisterSaveHook(const std::string& name);
    std::optional<int> FindSaveHook(const std::string& name) const;
    void StartTitleMusic();
    void StopTitleMusic();
    // Once a saved game was kept aside (SaveSetAside): says so over the title or the new game's
    // start, until the player closes it; `inLanguage` moves the notice to the player's language
    // (the title's own relabelling, or the engine's once it has started).
    void ShowSaveSetAsideNotice(const std::function<void(const ClipPtr&)>& inLanguage);
    const ClipPtr& StageLoaderClip() const { return stageLoaderClip_; }
    void SetStageLoaderClip(ClipPtr clip);

    // ---- Trigger re-evaluation. A given character (else item) refreshes only its own parts; without
    // either, the registered items and visible characters that play now (all of them when forced).
    void ReevaluateTriggers(const std::string& source, bool force = false, Item* item = nullptr,
                            MovieCharacter* character = nullptr);
    void ReevaluateSceneCharacters();
    // Shows or hides each conditional part of a character clip (and its twin in the scene being left).
    void RefreshCharacterParts(MovieCharacter& character);
    void AddWalkingMovieCharacter(MovieCharacter* character);
    void RemoveWalkingMovieCharacter(MovieCharacter* character, const std::string& source);
    // Loader steps; the resumable ones answer true when done, false when the frame budget ran out.
    bool LinkCombinationsPass();
    void ApplyStartDisguises();
    void RegisterInventoryBoxes();
    bool PrepareTaskWaitsPass();

    // Keeps a record (a sort rule, a scene group) alive as long as the engine; the lists hold it.
    template <class Record>
    Record* KeepRecord(std::unique_ptr<Record> record) {
        Record* kept = record.get();
        keptRecords_.push_back(std::shared_ptr<void>(std::move(record)));
        return kept;
    }

    // ---- Registration (the registry half of creating a scene, an item and a sequence)
    Scene* RegisterScene(std::unique_ptr<Scene> scene);
    Item* RegisterItem(std::unique_ptr<Item> item);
    Friend* RegisterSequence(Item& owner, std::unique_ptr<Friend> sequence);
    // Builds a task for a sequence; the engine keeps it (a refused sequence's task too, registered
    // nowhere).
    Task* MakeTask(std::string_view id, std::string_view type, std::string_view subType, Value value, Friend* owner,
                   std::string_view previous);
    // Lists a task from MakeTask among the game's; its Id is the new count.
    Task* RegisterTask(Task* task);
    Scene* FindScene(const std::string& id) const;

    // ---- Languages
    void RegisterLanguages();
    LanguageEntry* FindLanguage(const std::string& name) const;
    // Sets LanguageIndex to the place of `language` among "Spanish", "English" and the ";"-joined
    // extra languages (-1 when absent) and LanguageLetter to its letter.
    void SelectLanguage(const std::string& language, const std::string& extraLanguages);

    // ---- Progress flags (exact ids). A flag that an event check takes is consumed, not stored;
    // setting and clearing re-evaluate the current scene either way.
    void SetFlag(const std::string& flag);
    void ClearFlag(const std::string& flag);
    bool HasFlag(const std::string& flag) const;

    // ---- Failures. Every one is traced with its reason.
    void RaiseDeclarationError(const std::string& reason);
    void HaltEngine(const std::string& reason);
    void StopEngine(const std::string& reason);
    const std::vector<std::string>& DeclarationErrors() const { return declarationErrors_; }
    const std::vector<std::string>& HaltReasons() const { return haltReasons_; }
    // The game ended on its win screen: the halt just made for it is no failure.
    void MarkWon();
    bool Won() const { return wonHalt_ >= 0; }
    // The halts that are failures: every one but the win's.
    std::vector<std::string> FailedHalts() const;
    // Called on every halt (the main loop detaches its frame handlers and the pointer handler here).
    void AddHaltListener(std::function<void(const std::string& reason)> listener);
    void SetAllInputRestrictions(bool value);
    void BlockAllInput();

    // ---- Trace
    void TraceLog(const std::string& line);
    // Traces `line` only the first time it is seen.
    void TraceOnce(const std::string& line);
    void UseTrace(std::unique_ptr<TraceSink> sink);
    // Sees every traced line besides the sink (the headless driver keeps them for its scripts).
    void AddTraceListener(std::function<void(const std::string& line)> listener);
    TraceSink& Trace() { return *trace_; }
    // The default sink, or null once another is used.
    MemoryTrace* MemoryTraceSink() const;

    // ---- Neighbouring services
    TaskHandlerTable& Handlers() { return handlers_; }
    ScenePresentation& Scenery() { return *scenery_; }
    Interaction& Ui() { return *ui_; }
    const Interaction& Ui() const { return *ui_; }
    Persistence& Storage() { return *storage_; }
    Shell& AppShell() { return *shell_; }
    FrameScripts& Scripts() { return *scripts_; }
    PlayControl& Play() { return *play_; }
    void UseScenery(std::unique_ptr<ScenePresentation> s);
    void UseUi(std::unique_ptr<Interaction> s);
    void UseStorage(std::unique_ptr<Persistence> s);
    void UseShell(std::unique_ptr<Shell> s);
    void UseScripts(std::unique_ptr<FrameScripts> s);
    void UsePlay(std::unique_ptr<PlayControl> s);
    // The game's tables the loader and the game frame declare from (kept by the game, which outlives
    // the engine); empty until the game installs them.
    const GameTables& Tables() const;
    void UseTables(const GameTables& tables);

    // ---- Clips
    ClipLinks& Links(const ClipPtr& clip);
    const ClipLinks* FindLinks(const ClipPtr& clip) const;
    // A clip's frame script reached a sync frame: its task completes, except while a save is restored.
    void SyncFrameReached(const ClipPtr& clip);

    // The saved globals, in the save slot's property order.
    static const FieldTable<Engine>& SavedFields();

private:
    void Halt(const char* how, const std::string& reason);

    std::vector<std::unique_ptr<Scene>> ownedScenes_;
    std::vector<std::unique_ptr<Item>> ownedItems_;
    std::vector<std::unique_ptr<Friend>> ownedFriends_;
    TaskBlocks ownedTasks_;
    std::vector<std::unique_ptr<LanguageEntry>> ownedLanguages_;
    std::vector<std::unique_ptr<MovieCharacter>> ownedCharacters_;
    std::vector<std::unique_ptr<SaveHook>> ownedSaveHooks_;
    std::vector<std::shared_ptr<void>> keptRecords_;  // type-erased: their classes stay forward-declared here
    // Stand-ins for refused declarations, registered nowhere.
    std::vector<std::unique_ptr<Item>> inertItems_;
    DeclaredItemKeys declaredItems_;
    std::vector<std::unique_ptr<Friend>> inertFriends_;
    ClipPtr stageLoaderClip_;
    std::vector<std::string> declarationErrors_;
    std::vector<std::string> haltReasons_;
    int wonHalt_ = -1;
    std::vector<std::function<void(const std::string&)>> haltListeners_;
    std::vector<std::function<void(const std::string&)>> traceListeners_;
    std::set<std::string> tracedOnce_;
    // The drawings of ConditionalItems, by position, asked for every frame.
    std::vector<NamedChild> conditionalDrawings_;

    std::unique_ptr<TraceSink> trace_;
    MemoryTrace* memoryTrace_ = nullptr;
    TaskHandlerTable handlers_;
    std::unique_ptr<ScenePresentation> scenery_;
    std::unique_ptr<Interaction> ui_;
    std::unique_ptr<Persistence> storage_;
    std::unique_ptr<Shell> shell_;
    const GameTables* tables_ = nullptr;
    std::unique_ptr<FrameScripts> scripts_;
    std::unique_ptr<PlayControl> play_;
};

}  // namespace engine
