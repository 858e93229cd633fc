/*
 * Keeps one game's records, services, failure log and saved fields together. Scenes, items and
 * sequences come to a Register method ready built, move into an owning vector and are listed by
 * raw pointer under a number counted from 1; tasks are built in place by MakeTask and listed
 * separately by RegisterTask. Failures that end the game go through Halt, which stores the reason,
 * tells the listeners and closes input, after which MarkWon can exempt the latest one. TraceLog
 * passes each line to the listeners and then to the sink. The constructor installs default
 * services, which the Use methods can replace later.
 */
#include "engine/model/Engine.h"

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <new>

#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/LanguageEntry.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/SaveHook.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"

namespace engine {

Engine::Engine() {
    auto memory = std::make_unique<MemoryTrace>();
    // The raw pointer stays valid after the move, because only ownership passes to trace_. The
    // sink is in place before the services attach, since TraceLog uses it without a null test.
    memoryTrace_ = memory.get();
    trace_ = std::move(memory);
    // While one service attaches, those further down are still null, so an Attach must not reach
    // for a service installed after it.
    UseScenery(std::make_unique<ScenePresentation>());
    UseUi(std::make_unique<Interaction>());
    UseStorage(std::make_unique<Persistence>());
    UseShell(std::make_unique<Shell>());
    UseScripts(std::make_unique<FrameScripts>());
    UsePlay(std::make_unique<PlayControl>());
}

// Defined here, where the record classes are complete, because the owning pointers need their
// destructors. Members go in reverse order of declaration: the services first, then among the
// records tasks before sequences, sequences before items, and items before scenes.
Engine::~Engine() = default;

namespace {
// The 65th task opens the second block.
constexpr std::size_t kTasksPerBlock = 64;
// An array of bytes from plain new is aligned only up to this limit, so a Task with a stricter
// alignment could not be built in it.
static_assert(alignof(Task) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "a block of bytes holds tasks aligned");
}  // namespace

// The blocks are plain bytes, so freeing them would run no Task destructor; each built task is
// destroyed by hand first, and the memory goes afterwards with blocks_.
TaskBlocks::~TaskBlocks() {
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        // Only the last block can be partly filled. With 130 tasks there are three blocks holding
        // 64, 64 and 2, and the 62 unused places at the end must not be touched.
        const std::size_t built = b + 1 == blocks_.size() ? used_ : kTasksPerBlock;
        for (std::size_t k = 0; k < built; ++k)
            std::destroy_at(std::launder(reinterpret_cast<Task*>(blocks_[b].get() + k * sizeof(Task))));
    }
}

// Gives the address of the next free place without counting it, so two calls with no Keep between
// them return the same place. A Task constructor therefore must not make another task. Addresses
// already given out stay valid as blocks are added, because the vector moves the owning pointers
// and not the bytes.
void* TaskBlocks::Room() {
    if (blocks_.empty() || used_ == kTasksPerBlock) {
        // Left unset (make_unique would clear it): each task is built in its room. The page's C++
        // library has no make_unique_for_overwrite.
        std::unique_ptr<std::byte[]> block(new std::byte[kTasksPerBlock * sizeof(Task)]);
        // The block joins the list before used_ returns to 0. In the other order, a failed
        // push_back would leave the full last block counted as empty, and its tasks would never be
        // destroyed.
        blocks_.push_back(std::move(block));
        used_ = 0;
    }
    return blocks_.back().get() + used_ * sizeof(Task);
}

Task* Engine::MakeTask(std::string_view id, std::string_view type, std::string_view subType, Value value, Friend* owner,
                       std::string_view previous) {
    // Keep follows only when the constructor has returned. If it throws, the place stays
    // uncounted, is not destroyed later and serves the next task.
    Task* task = ::new (ownedTasks_.Room()) Task(*this, id, type, subType, std::move(value), owner, previous);
    ownedTasks_.Keep();
    return task;
}

// Compares whole pieces with case: "KEY;LAMP" contains "KEY" but not "KE" or "key".
bool Engine::ListContains(const std::string& list, const std::string& name) {
    for (const std::string& piece : SplitText(list, ";"))
        if (piece == name) return true;
    return false;
}

std::string Engine::DotsToSlashes(const std::string& path) {
    std::string out = path;
    std::replace(out.begin(), out.end(), '.', '/');
    return out;
}

// The name must be set beforehand, as it is copied into SceneNameList here. A first scene named
// HALL gets Id 1 and the list text "HALL|".
Scene* Engine::RegisterScene(std::unique_ptr<Scene> scene) {
    Scene* s = scene.get();
    ownedScenes_.push_back(std::move(scene));
    ++nScenes;
    SceneNameList += s->Name + "|";
    s->Id = nScenes;
    Scenes.Put(nScenes, s);
    return s;
}

Item* Engine::RegisterItem(std::unique_ptr<Item> item) {
    Item* it = item.get();
    ownedItems_.push_back(std::move(item));
    // An item may have no scene. Otherwise the scene takes it in before its number is assigned
    // below, so Scene::AddItem must not depend on the Id given here.
    if (it->Scene) it->Scene->AddItem(it);
    ++nItems;
    ItemNameList += it->Name;
    ItemNameList += '|';
    Items.Put(nItems, it);
    it->Id = nItems;
    return it;
}

// The owner has to be registered first, because its Id is written into the sequence's entry.
// Sequence OPEN of item 12 adds "12#OPEN|".
Friend* Engine::RegisterSequence(Item& owner, std::unique_ptr<Friend> sequence) {
    Friend* f = sequence.get();
    ownedFriends_.push_back(std::move(sequence));
    f->OwnerItem = &owner;
    ++owner.nFriends;
    owner.Friends.push_back(f);
    // Appended piece by piece, as a task's entry is: no joined temporary per sequence.
    char digits[16];
    // to_chars writes no terminator, so the end it returns bounds the append. A 32-bit number
    // needs at most 11 characters with its sign and always fits the 16.
    FriendIdList.append(digits, std::to_chars(digits, digits + sizeof digits, owner.Id).ptr);
    FriendIdList += '#';
    FriendIdList += f->Name;
    FriendIdList += '|';
    ++nFriends;
    Friends.Put(nFriends, f);
    f->Id = nFriends;
    return f;
}

// Takes no ownership, which stays with the blocks that MakeTask filled. Call it once per task: a
// second call would list the task again and replace its Id.
Task* Engine::RegisterTask(Task* t) {
    ++nTasks;
    Tasks.Put(nTasks, t);
    t->Id = nTasks;
    return t;
}

Scene* Engine::FindScene(const std::string& id) const {
    // This reserved name is answered before the search and gives null while no scene is current.
    // Other ids match the scene name exactly, and the first match wins.
    if (id == "CURRENT_SCENE") return curScene;
    for (int n = 1; n <= nScenes; ++n)
        if (Scenes[n]->Name == id) return Scenes[n];
    return nullptr;
}

// Fills the table that FindLanguage searches, so it has to run before SelectLanguage can find a
// letter. It appends without clearing, so it is meant for one call per engine; another would add
// the nine rows again, with their indexes restarting at 1.
void Engine::RegisterLanguages() {
    struct Row {
        const char* name;
        const char* letter;
        const char* code;
    };
    // The names are lookup keys and must match the language texts passed in, such as "Frances" or
    // "Aleman". A row's position gives its index, from 1 for Spanish to 9 for Japones.
    static const Row rows[] = {{"Spanish", "S", "es"},  {"English", "E", "en"}, {"Portugues", "P", "pt"},
                               {"Frances", "F", "fr"},  {"Aleman", "A", "de"},  {"Italiano", "I", "it"},
                               {"Ruso", "R", "ru"},     {"Chino", "C", "zh"},   {"Japones", "J", "ja"}};
    int index = 0;
    for (const Row& r : rows) {
        ++index;
        ownedLanguages_.push_back(std::make_unique<LanguageEntry>(r.name, r.letter, index, r.code));
        ++nLanguages;
        Languages.Put(nLanguages, ownedLanguages_.back().get());
    }
}

LanguageEntry* Engine::FindLanguage(const std::string& name) const {
    for (int n = 1; n <= nLanguages; ++n)
        if (Languages[n]->Name == name) return Languages[n];
    return nullptr;
}

// LanguageIndex counts places among the offered languages, not rows of the language table. With
// the extras "Ruso;Chino", choosing Chino gives index 4, although it is the eighth row, and the
// letter C.
void Engine::SelectLanguage(const std::string& language, const std::string& extraLanguages) {
    std::vector<std::string> offered = {"Spanish", "English"};
    if (!extraLanguages.empty())
        for (const std::string& extra : SplitText(extraLanguages, ";")) offered.push_back(extra);
    // Set first so that a language that is not offered leaves -1 and not the previous choice.
    LanguageIndex = -1;
    for (std::size_t k = 0; k < offered.size(); ++k)
        if (offered[k] == language) {
            LanguageIndex = static_cast<int>(k) + 1;
            break;
        }
    // The letter comes from the whole table, whether or not the language is offered. Italiano
    // without extras gives index -1 but still the letter I; a name the table lacks gives an empty
    // letter.
    const LanguageEntry* entry = FindLanguage(language);
    LanguageLetter = entry ? entry->Letter : "";
}

// Unlike Halt, this leaves GameOver, the input switches and the halt listeners alone; the caller
// goes on running.
void Engine::RaiseDeclarationError(const std::string& reason) {
    DeclarationError = true;
    declarationErrors_.push_back(reason);
    TraceLog("DECLARATION ERROR: " + reason);
}

void Engine::RequestPromptFrame() {
    // The request is dropped when there is no root clip or it has no stage.
    if (Root && Root->stage()) Root->stage()->requestPromptFrame();
}

// HaltEngine and StopEngine differ only in the word that starts the traced line; both end the game
// in the same way.
void Engine::HaltEngine(const std::string& reason) { Halt("HALT", reason); }
void Engine::StopEngine(const std::string& reason) { Halt("STOP", reason); }

void Engine::Halt(const char* how, const std::string& reason) {
    // Stored before anyone is told, so a listener already finds this reason last in HaltReasons.
    // Repeated halts add up and none replaces an earlier one.
    haltReasons_.push_back(reason);
    TraceLog(std::string(how) + ": " + reason);
    // Listeners run while GameOver and the input switches still have their old values. One must
    // not add another halt listener from here, as the vector could grow during the loop.
    for (const auto& listener : haltListeners_) listener(reason);
    GameOver = true;
    SetAllInputRestrictions(true);
}

// Must come after the halt it excuses, since it marks the latest reason by position; with no halt
// yet it does nothing. After two halts it stores 1, so FailedHalts returns only the first. A halt
// made later counts as a failure again.
void Engine::MarkWon() {
    if (!haltReasons_.empty()) wonHalt_ = static_cast<int>(haltReasons_.size()) - 1;
}

std::vector<std::string> Engine::FailedHalts() const {
    std::vector<std::string> failed;
    for (std::size_t n = 0; n < haltReasons_.size(); ++n)
        if (static_cast<int>(n) != wonHalt_) failed.push_back(haltReasons_[n]);
    return failed;
}

void Engine::AddHaltListener(std::function<void(const std::string&)> listener) {
    haltListeners_.push_back(std::move(listener));
}

// The name lists are emptied for false as well as true, so lifting the restrictions also drops the
// exceptions set for single items. MouseBlocked is not changed.
void Engine::SetAllInputRestrictions(bool value) {
    WalkBlocked = MenuSceneBlocked = InventoryBlocked = MouseDisabled = SceneDragBlocked = InventoryDragBlocked = value;
    EnabledMenuItems = DisabledMenuItems = DraggableItems = NotDraggableItems = "";
    EnabledSceneDragItems = DisabledSceneDragItems = EnabledInventoryDragItems = DisabledInventoryDragItems = "";
}

// Unlike SetAllInputRestrictions(true), this leaves MouseDisabled and the lists of enabled and
// disabled items as they are.
void Engine::BlockAllInput() {
    WalkBlocked = MenuSceneBlocked = InventoryBlocked = SceneDragBlocked = InventoryDragBlocked = true;
}

void Engine::TraceLog(const std::string& line) {
    // Listeners see the line before the sink does. One that calls TraceLog itself comes straight
    // back into this loop, so it needs its own way to stop.
    for (const auto& listener : traceListeners_) listener(line);
    trace_->TraceLog(line);
}

void Engine::AddTraceListener(std::function<void(const std::string&)> listener) {
    traceListeners_.push_back(std::move(listener));
}

void Engine::TraceOnce(const std::string& line) {
    // The insertion reports true only for a line not yet in the set. Lines are compared whole and
    // kept as long as the engine, so a text with a changing number in it is traced for each new
    // number.
    if (tracedOnce_.insert(line).second) TraceLog(line);
}

void Engine::UseTrace(std::unique_ptr<TraceSink> sink) {
    // Replacing the sink destroys the old one, so memoryTrace_ has to be cleared or it would point
    // at a freed object. The new sink must not be null, because TraceLog uses it unchecked.
    trace_ = std::move(sink);
    memoryTrace_ = nullptr;
}

MemoryTrace* Engine::MemoryTraceSink() const { return memoryTrace_; }

void Engine::UseScenery(std::unique_ptr<ScenePresentation> s) {
    // The new service learns its engine before it becomes the current one; the assignment then
    // destroys the old one, and references taken from Scenery() earlier end with it. The other Use
    // methods below work the same way, and none accepts null.
    s->Attach(*this);
    scenery_ = std::move(s);
}
void Engine::UseUi(std::unique_ptr<Interaction> s) {
    s->Attach(*this);
    ui_ = std::move(s);
}
void Engine::UseStorage(std::unique_ptr<Persistence> s) {
    s->Attach(*this);
    storage_ = std::move(s);
}
void Engine::UseShell(std::unique_ptr<Shell> s) {
    s->Attach(*this);
    shell_ = std::move(s);
}
void Engine::UseScripts(std::unique_ptr<FrameScripts> s) {
    s->Attach(*this);
    scripts_ = std::move(s);
}
void Engine::UsePlay(std::unique_ptr<PlayControl> s) {
    s->Attach(*this);
    play_ = std::move(s);
}

// With no platform the time stands still at 0, so FrameBudgetSpent stays false under the default
// budget and sliced work is not interrupted. When a platform is set, its clock must be set too.
double Engine::NowMs() const { return Platform ? static_cast<double>(Platform->clock->nowMs()) : 0; }
double Engine::WallMs() const { return Platform ? static_cast<double>(Platform->clock->wallMs()) : 0; }

// Makes the record on first use, so the clip must not be null. The host data is cast without a
// type check: a clip passed here may carry nothing but ClipLinks there.
ClipLinks& Engine::Links(const ClipPtr& clip) {
    if (!clip->hostData()) clip->setHostData(std::make_shared<ClipLinks>());
    // No shared copy of the record: every item and task reaches its clip's links through here.
    return *static_cast<ClipLinks*>(clip->hostData().get());
}

// The reading counterpart of Links: it creates nothing and answers null both for a null clip and
// for one without a record.
const ClipLinks* Engine::FindLinks(const ClipPtr& clip) const {
    return clip ? static_cast<const ClipLinks*>(clip->hostData().get()) : nullptr;
}

void Engine::SyncFrameReached(const ClipPtr& clip) {
    // Frames reached during a restore must not complete tasks, or loading a save would push the
    // game forward.
    if (RestoringGame) return;
    // FindLinks is used so that a clip no task drives is passed over without being given a record.
    const ClipLinks* links = FindLinks(clip);
    if (links && links->Task) links->Task->Complete();
}

// Built on the first call and shared by all engines, which works because the entries are pointers
// to members and hold no values of one engine.
const FieldTable<Engine>& Engine::SavedFields() {
    static const FieldTable<Engine> table = [] {
        FieldTable<Engine> t;
        using E = Engine;
        // The order of these entries is the order of the saved properties, so moving or inserting
        // one changes the layout of the slot. A member not listed here, such as LanguageIndex or
        // MusicOn, is not part of this table. Lists and their counts are separate entries:
        // DynamicVars, DynamicVarsValue and nDynamicVars have to stay together, as do FreeFlows
        // and nFreeFlows, or Actions and nActions.
        t.Add("ScreenHeight", &E::ScreenHeight)
            .Add("ScreenWidth", &E::ScreenWidth)
            .Add("TaskItemRestriction", &E::TaskItemRestriction)
            .Add("ItemsEnabled", &E::ItemsEnabled)
            .Add("nItemsEnabled", &E::nItemsEnabled)
            .Add("SceneMusicVolume", &E::SceneMusicVolume)
            .Add("InPrevAdIntroTimer", &E::InPrevAdIntroTimer)
            .Add("InAdIntroTimer", &E::InAdIntroTimer)
            .Add("InShowingAdTimeoutTimer", &E::InShowingAdTimeoutTimer)
            .Add("ShowAdTask", &E::ShowAdTask)
            .Add("WalkingMovieCharacters", &E::WalkingMovieCharacters)
            .Add("GameFrameRate", &E::GameFrameRate)
            .Add("nRunningFlows", &E::nRunningFlows)
            .Add("IsHintButtonVisible", &E::IsHintButtonVisible)
            .Add("nActions", &E::nActions)
            .Add("AshpineSmallMaskVisible", &E::AshpineSmallMaskVisible)
            .Add("AshpineLargeMaskVisible", &E::AshpineLargeMaskVisible)
            .Add("LastSceneGroupUsed", &E::LastSceneGroupUsed)
            .Add("MouseStateCharacterMode", &E::MouseStateCharacterMode)
            .Add("JustProcessMiniGames", &E::JustProcessMiniGames)
            .Add("DisabledMenuItems", &E::DisabledMenuItems)
            .Add("NotDraggableItems", &E::NotDraggableItems)
            .Add("SceneDragBlocked", &E::SceneDragBlocked)
            .Add("EnabledSceneDragItems", &E::EnabledSceneDragItems)
            .Add("DisabledSceneDragItems", &E::DisabledSceneDragItems)
            .Add("InventoryDragBlocked", &E::InventoryDragBlocked)
            .Add("EnabledInventoryDragItems", &E::EnabledInventoryDragItems)
            .Add("DisabledInventoryDragItems", &E::DisabledInventoryDragItems)
            .Add("PlayingSceneMusic", &E::PlayingSceneMusic)
            .Add("CanProcessExitFrame", &E::CanProcessExitFrame)
            .Add("CanProcessExitFrame3", &E::CanProcessExitFrame3)
            .Add("ProcessingExitFrame", &E::ProcessingExitFrame)
            .Add("Puntaje", &E::Puntaje)
            .Add("NewVersion", &E::NewVersion)
            .Add("NewVersionSaved", &E::NewVersionSaved)
            .Add("NewVersion2", &E::NewVersion2)
            .Add("pais", &E::pais)
            .Add("AnyItemAdded", &E::AnyItemAdded)
            .Add("curSceneIndex", &E::curSceneIndex)
            .Add("PrevAmbSound", &E::PrevAmbSound)
            .Add("swDrag", &E::swDrag)
            .Add("DialogsLocked", &E::DialogsLocked)
            .Add("VWalkCounter", &E::VWalkCounter)
            .Add("HWalkCounter", &E::HWalkCounter)
            .Add("SobreItem", &E::SobreItem)
            .Add("DeltaX", &E::DeltaX)
            .Add("DeltaY", &E::DeltaY)
            .Add("i", &E::i)
            .Add("j", &E::j)
            .Add("swWalking", &E::swWalking)
            .Add("curWalking", &E::curWalking)
            .Add("StartRow", &E::StartRow)
            .Add("StartCol", &E::StartCol)
            .Add("EndRow", &E::EndRow)
            .Add("EndCol", &E::EndCol)
            .Add("curWalkMode", &E::curWalkMode)
            .Add("MouseX", &E::MouseX)
            .Add("MouseY", &E::MouseY)
            .Add("nDynamicVars", &E::nDynamicVars)
            .Add("TimerRunning", &E::TimerRunning)
            .Add("ReleaseXMouse", &E::ReleaseXMouse)
            .Add("ReleaseYMouse", &E::ReleaseYMouse)
            .Add("VisibilityDisabled", &E::VisibilityDisabled)
            .Add("curFramesDelay", &E::curFramesDelay)
            .Add("TotalFramesDelay", &E::TotalFramesDelay)
            .Add("nFreeFlows", &E::nFreeFlows)
            .Add("LastCheckEventDelayFrame", &E::LastCheckEventDelayFrame)
            .Add("curDelay", &E::curDelay)
            .Add("curDelayTexto", &E::curDelayTexto)
            .Add("curDelayFreeFlow", &E::curDelayFreeFlow)
            .Add("curDelayTextoFreeFlow", &E::curDelayTextoFreeFlow)
            .Add("ProcessScoreTimer", &E::ProcessScoreTimer)
            .Add("LastPopUpSource", &E::LastPopUpSource)
            .Add("LastPopUpSourceFreeFlow", &E::LastPopUpSourceFreeFlow)
            .Add("MouseBlocked", &E::MouseBlocked)
            .Add("MouseDisabled", &E::MouseDisabled)
            .Add("WalkBlocked", &E::WalkBlocked)
            .Add("MenuSceneBlocked", &E::MenuSceneBlocked)
            .Add("EnabledMenuItems", &E::EnabledMenuItems)
            .Add("InventoryBlocked", &E::InventoryBlocked)
            .Add("DraggableItems", &E::DraggableItems)
            .Add("CheckProximity", &E::CheckProximity)
            .Add("MultiCharacterMode", &E::MultiCharacterMode)
            .Add("CharacterAlwaysForward", &E::CharacterAlwaysForward)
            .Add("CharacterAlwaysBackward", &E::CharacterAlwaysBackward)
            .Add("CheckVisibilityEnterFrame", &E::CheckVisibilityEnterFrame)
            .Add("GameOver", &E::GameOver)
            .Add("curScene", &E::curScene)
            .Add("NewScene", &E::NewScene)
            .Add("PrevScene", &E::PrevScene)
            .Add("SoundTask", &E::SoundTask)
            .Add("DelayTask", &E::DelayTask)
            .Add("curFlowFriend", &E::curFlowFriend)
            .Add("FriendToLunch", &E::FriendToLunch)
            .Add("WalkTask", &E::WalkTask)
            .Add("DialogTask", &E::DialogTask)
            .Add("ScreenTask", &E::ScreenTask)
            .Add("MenuSceneTask", &E::MenuSceneTask)
            .Add("MenuInvTask", &E::MenuInvTask)
            .Add("SceneChangeTask", &E::SceneChangeTask)
            .Add("PanelTask", &E::PanelTask)
            .Add("RequestAdTask", &E::RequestAdTask)
            .Add("ForceAutoSaveAd", &E::ForceAutoSaveAd)
            .Add("PanelTaskFreeFlow", &E::PanelTaskFreeFlow)
            .Add("NoFriendHandle", &E::NoFriendHandle)
            .Add("ActivatedScene", &E::ActivatedScene)
            .Add("TimerTask", &E::TimerTask)
            .Add("curMovieScreen", &E::curMovieScreen)
            .Add("LastMovieScreen", &E::LastMovieScreen)
            .Add("CurWalkingMovie", &E::CurWalkingMovie)
            .Add("DynamicVars", &E::DynamicVars)
            .Add("DynamicVarsValue", &E::DynamicVarsValue)
            .Add("FreeFlows", &E::FreeFlows)
            .Add("Actions", &E::Actions)
            .Add("SkipIntroVisible", &E::SkipIntroVisible)
            .Add("mcPopUp_visible", &E::mcPopUp_visible)
            .Add("mcPopUp_x", &E::mcPopUp_x)
            .Add("mcPopUp_y", &E::mcPopUp_y)
            .Add("mcPopUp_height", &E::mcPopUp_height)
            .Add("mcPopUp_width", &E::mcPopUp_width)
            .Add("mcPopUp_fondo", &E::mcPopUp_fondo)
            .Add("mcPopUp_rounded", &E::mcPopUp_rounded)
            .Add("mcPopUp_texto", &E::mcPopUp_texto)
            .Add("mcPopUp_font_size", &E::mcPopUp_font_size)
            .Add("mcPopUp_shadow", &E::mcPopUp_shadow)
            .Add("mcPopUp2_visible", &E::mcPopUp2_visible)
            .Add("mcPopUp2_x", &E::mcPopUp2_x)
            .Add("mcPopUp2_y", &E::mcPopUp2_y)
            .Add("mcPopUp2_height", &E::mcPopUp2_height)
            .Add("mcPopUp2_width", &E::mcPopUp2_width)
            .Add("mcPopUp2_rounded", &E::mcPopUp2_rounded)
            .Add("mcPopUp2_fondo", &E::mcPopUp2_fondo)
            .Add("mcPopUp2_texto", &E::mcPopUp2_texto)
            .Add("mcPopUp2_font_size", &E::mcPopUp2_font_size)
            .Add("mcPopUp2_shadow", &E::mcPopUp2_shadow)
            .Add("mcPopUp3_visible", &E::mcPopUp3_visible)
            .Add("mcPopUp3_x", &E::mcPopUp3_x)
            .Add("mcPopUp3_y", &E::mcPopUp3_y)
            .Add("mcPopUp3_height", &E::mcPopUp3_height)
            .Add("mcPopUp3_width", &E::mcPopUp3_width)
            .Add("mcPopUp3_rounded", &E::mcPopUp3_rounded)
            .Add("mcPopUp3_fondo", &E::mcPopUp3_fondo)
            .Add("mcPopUp3_texto", &E::mcPopUp3_texto)
            .Add("mcPopUp3_font_size", &E::mcPopUp3_font_size)
            .Add("mcPopUp3_shadow", &E::mcPopUp3_shadow)
            .Add("mcTimerBVisible", &E::mcTimerBVisible)
            .Add("mcTimerVisible", &E::mcTimerVisible)
            .Add("mcTimerVisible2", &E::mcTimerVisible2)
            .Add("mcTimerBAlpha", &E::mcTimerBAlpha)
            .Add("mcTimerAlpha", &E::mcTimerAlpha)
            .Add("mcTimerAlpha2", &E::mcTimerAlpha2)
            .Add("mcTimerText", &E::mcTimerText)
            .Add("mcTimerBText", &E::mcTimerBText)
            .Add("mcTimerText2", &E::mcTimerText2)
            .Add("btnAlcanzarVisible", &E::btnAlcanzarVisible)
            .Add("btnPausarVisible", &E::btnPausarVisible)
            .Add("btnContinuarVisible", &E::btnContinuarVisible)
            .Add("TextoIngresoCodigo", &E::TextoIngresoCodigo)
            .Add("CodigoIngresado", &E::CodigoIngresado)
            .Add("LastActiveMovieChar", &E::LastActiveMovieChar);
        return t;
    }();
    return table;
}

}  // namespace engine
