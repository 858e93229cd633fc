#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/Result.h"

namespace engine {

class Engine;
class FileLayer;
class SaveService;
class SlotSceneState;

// A file of the slot set that reaches the disk only when the whole save is committed.
struct StagedFile {
    std::string Folder;
    std::string Name;
    std::string Text;
};

// The save's states in the order they run, each named for what it does; while one runs its number
// is the engine's SavingState (1 to 30). Their steps are listed once, in SaveMachine::States.
enum class SaveState : int {
    StageHintsCache = 1,
    ClearPack,
    WriteMinigameFiles,
    WriteCustomDataFiles,
    WriteRoomClips,
    WritePlayingClips,
    WriteMasks,
    WriteRoomClipVariables,
    WriteWalkRuns,
    WriteBlockRuns,
    WriteEngineRecord,
    WriteInventory,
    WriteSceneGroups,
    WriteItems,
    WriteMovieCharacters,
    WriteWalkingCharacters,
    WriteScenes,
    WriteSequences,
    WriteVoices,
    WriteSortRules,
    WriteTasks,
    WriteDialogueAdmin,
    WriteTextPanel,
    WriteDialogueBlocks,
    WriteMinigames,
    StageGameVersion,
    StagePropertyOrder,
    StageIdLists,
    WriteFileSums,
    Commit,
};

// The save of a running game into the slot: 30 named states spread over as many frames as the
// shared frame budget needs. The engine's SavingGame, SavingState and SavingFinalState are the
// machine's Saving, SavingState and SaveEndState.
//
// Nothing reaches the disk before the last state. The plain files (hint cache, version, property
// order, id lists; every slot file too when the single-file mode is off) and the pack are gathered
// in memory; the last state writes each one that differs from the file on disk under a staged name,
// then the commit list, then renames the staged files over the old ones (the pack last) and deletes
// the list. A reader therefore finds the old set or, once RecoverSlotChange has finished a change cut
// short, the new one. Any failed write, and file access being off, gives the save up with answer 2
// and leaves NewVersionSaved alone, so the next save writes again.
class SaveMachine {
public:
    static constexpr int StepUnderWay = 0;
    static constexpr int StepEnded = 1;
    static constexpr int StepFailed = 2;
    static constexpr int LastState = static_cast<int>(SaveState::Commit);

    // The state's name as the enumerator spells it ("WriteItems"), for traces and test messages.
    static const char* StateName(SaveState state);

    SaveMachine(Engine& engine, SaveService& service);
    ~SaveMachine();

    // One frame of the save. The first call of a save passes the slot name, later calls "".
    // StepFailed: the save was given up (Saving cleared, SavingState -1); StepEnded: the save has
    // reached its end state (or found nothing to write); StepUnderWay otherwise.
    int Step(const std::string& slotName);

    // Position inside a sliced state, and the text a sliced state builds.
    int StepIndex = 1;
    std::string StepBuffer;
    // The plain files of this save, committed with the pack by the last state.
    std::vector<StagedFile> PlainFiles;
    // Why the last save was given up ("" after a save that ended well).
    std::string FailureReason;
    // Files the last commit wrote (the others were already on disk as they are).
    std::vector<std::string> CommittedFiles;

    static constexpr const char* CommitListName = "slot_commit.txt";
    // Far more than the list of every file a save writes, with their markers.
    static constexpr std::uintmax_t CommitListMaxBytes = 64u << 10;
    static constexpr const char* StagedSuffix = ".staged";

private:
    void Opening(const std::string& slotName);
    // Runs the states from SavingState on until the budget is spent, a sliced state yields, the
    // save ends or fails.
    void RunStates();
    // One state's work: true when it finished (SavingState moved on), false when it yielded.
    bool RunState(int state);

    // One row of the machine's table: the state, its name and its step (true when the state is
    // done, false when it yielded or gave the save up). Each state is followed by the next row's,
    // the last by the end state.
    struct StateStep {
        SaveState State;
        const char* Name;
        bool (SaveMachine::*Run)();
    };
    static const std::array<StateStep, LastState> States;

    // The steps, one a state, named as their states.
    bool StageHintsCache();
    bool ClearPack();
    bool WriteMinigameFiles();
    bool WriteCustomDataFiles();
    bool WriteRoomClips();
    bool WritePlayingClips();
    bool WriteMasks();
    bool WriteRoomClipVariables();
    bool WriteWalkRuns();
    bool WriteBlockRuns();
    bool WriteEngineRecord();
    bool WriteInventory();
    bool WriteSceneGroups();
    bool WriteItems();
    bool WriteMovieCharacters();
    bool WriteWalkingCharacters();
    bool WriteScenes();
    bool WriteSequences();
    bool WriteVoices();
    bool WriteSortRules();
    bool WriteTasks();
    bool WriteDialogueAdmin();
    bool WriteTextPanel();
    bool WriteDialogueBlocks();
    bool WriteMinigames();
    bool StageGameVersion();
    bool StagePropertyOrder();
    bool StageIdLists();
    bool WriteFileSums();
    bool Commit();

    // The rooms' display state the save captures (a default that writes empty files without rooms).
    SlotSceneState& Rooms();
    // A sliced capture's answer (0 yield, 1 done, 2 give up): true when done; 2 gives the save up.
    bool Sliced(int answer, const char* what);
    // The budget check after a state: true when the call must return.
    bool BudgetSpent() const;
    void Fail(const std::string& reason);
    void WriteSlot(const std::string& name, const std::string& text);
    void StagePlain(const std::string& folder, const std::string& name, std::string text);
    // The staged write of the gathered files, then their renames (the commit list between).
    platform::Status CommitStagedFiles();

    Engine& e_;
    SaveService& service_;
    // The record writers of one save (codec, records, the sliced item file), made by the opening.
    struct Writers;
    std::unique_ptr<Writers> writers_;
    // WriteSlot as the rooms' captures and the custom data files take it.
    std::function<void(const std::string&, const std::string&)> write_;
    bool failed_ = false;
    // The size of the last save's Items.txt, made room for at once by the next.
    std::size_t itemsSize_ = 0;
};

// Finishes a slot change that a save cut short after its commit list was written (every staged file
// it names replaces its file), then deletes staged files that no list names (a save cut short
// earlier). Runs at start-up, before anything reads the slot, and before every commit.
platform::Status RecoverSlotChange(Engine& engine, FileLayer& files);

// The plain files a save writes beside the pack into the slot folder: the hint cache, the property
// order and the id lists.
std::vector<std::string> PlainSlotFileNames();

}  // namespace engine
