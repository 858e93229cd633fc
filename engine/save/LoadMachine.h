#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class ItemRecordFile;
class RemapReferences;
class SaveCodec;
class SaveService;
class SavedRecords;

// The load's states in the order they run, each named for what it does; while one runs its number
// is the engine's LoadingState (1 to 30, then the end state 31). Their steps are listed once, in
// LoadMachine::States.
enum class LoadState : int {
    ReadPack = 1,
    ReadPropertyOrder,
    BuildPropertyOrderMaps,
    HandOverPropertyOrder,
    ReadSceneIds,
    ReadItemIds,
    ReadSequenceIds,
    ReadTaskIds,
    ReadOtherIds,
    RestoreRoomClips,
    RestorePlayingClips,
    RestoreMasks,
    RestoreRoomClipVariables,
    ReadEngineRecord,
    ReadInventory,
    ReadWalkRuns,
    ReadBlockRuns,
    ReadItems,
    ReadCharacters,
    ReadScenes,
    ReadGroupsSequencesAndSortRules,
    ReadTasksAndDialogues,
    RestoreMinigameFiles,
    RestoreCustomDataFiles,
    RestoreWalkPaths,
    RestoreInventoryAndPopups,
    RestoreTapsAndPanels,
    RestoreScreens,
    PlaceWalkRangesAndFootprints,
    EndLoad,
};

// Puts a saved game back into a freshly started engine, in 30 named states spread over as many
// frames as the frame budget needs. Objects are matched by identity through the slot's id lists
// and fields by name through its property order; nothing is created, removed or written.
// The machine's state is the engine's RestoringGame, LoadingState, LoadingFinalState (the end
// state) and LoadStepBusy; the position inside a sliced state is StepIndex.
class LoadMachine {
public:
    static constexpr int LastState = static_cast<int>(LoadState::EndLoad);
    static constexpr int EndState = LastState + 1;

    // The state's name as the enumerator spells it ("ReadItems"), for traces and test messages.
    static const char* StateName(LoadState state);

    LoadMachine(Engine& engine, SaveService& service);
    ~LoadMachine();

    // One frame: the first call (RestoringGame still false) opens the load of `slotName`. Answers 1
    // once the end state is reached, else 0.
    int Step(const std::string& slotName);

    // Position inside a time-sliced state, and the pieces of the file worked through (views into
    // the pack, or into the file's text kept here).
    int StepIndex = 0;
    std::vector<std::string_view> StepLines;
    // Whether the load was given up (halt or stop); the main loop then runs no more.
    bool GivenUp() const { return givenUp_; }

private:
    void Open(const std::string& slotName);
    // Runs one state; false when a sliced state yields before its end (or the load is given up).
    bool RunState(int state);

    // What may come between a state and the next.
    enum class Then {
        BudgetCheck,  // the frame ends there when its budget is spent
        SameFrame,    // the next state runs in the same frame
    };
    // One row of the machine's table: the state, its name, its step (false when a sliced state
    // yields before its end, or the load is given up) and what comes before the next row's state.
    struct StateStep {
        LoadState State;
        const char* Name;
        bool (LoadMachine::*Run)();
        Then Next;
    };
    static const std::array<StateStep, LastState> States;

    // The steps, one a state, named as their states.
    bool ReadPack();
    bool ReadPropertyOrder();
    bool BuildPropertyOrderMaps();
    bool HandOverPropertyOrder();
    bool ReadSceneIds();
    bool ReadItemIds();
    bool ReadSequenceIds();
    bool ReadTaskIds();
    bool ReadOtherIds();
    bool RestoreRoomClips();
    bool RestorePlayingClips();
    bool RestoreMasks();
    bool RestoreRoomClipVariables();
    bool ReadEngineRecord();
    bool ReadInventory();
    bool ReadWalkRuns();
    bool ReadBlockRuns();
    bool ReadItems();
    bool ReadCharacters();
    bool ReadScenes();
    bool ReadGroupsSequencesAndSortRules();
    bool ReadTasksAndDialogues();
    bool RestoreMinigameFiles();
    bool RestoreCustomDataFiles();
    bool RestoreWalkPaths();
    bool RestoreInventoryAndPopups();
    bool RestoreTapsAndPanels();
    bool RestoreScreens();
    bool PlaceWalkRangesAndFootprints();
    bool EndLoad();

    // Hands each entry of StepLines but the last piece to `each`, from StepIndex, one budget check
    // between entries; true when all are done.
    bool Slice(const std::function<void(std::string_view)>& each);
    void SplitInto(const std::string& name, const std::string& separator);
    // A slot file the load has applied whole lets its text go.
    void LetGo(const std::string& name);
    // A slot file's text: the pack's own entry in the single-file mode, which stays until the
    // load's end, else the file read into `owner`.
    const std::string& Slot(const std::string& name, std::string& owner);
    const std::string& Slot(const std::string& name) { return Slot(name, slotText_); }
    std::string Plain(const std::string& name);

    void RebuildWalkingList(const std::string& text);
    void RestoreItemMouseEvents();
    void RestoreTimerClips();
    void RestoreTextPanel(const std::string& text);
    void ShowSavedScreens();
    void EndRefusedWalks();

    Engine& e_;
    SaveService& save_;
    std::unique_ptr<RemapReferences> refs_;
    std::unique_ptr<SaveCodec> codec_;
    std::unique_ptr<SavedRecords> records_;
    std::unique_ptr<ItemRecordFile> items_;
    bool givenUp_ = false;
    // Outside the single-file mode: the texts read for Slot, for the sliced state and for the items.
    std::string slotText_, stepText_, itemsText_;
};

}  // namespace engine
