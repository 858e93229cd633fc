/*
 * Plays a dialogue as a chain of named blocks. Begin names the first, Step advances one delay
 * counter of the current block, and Perform reads the counters to start a line, show options or
 * end a line. Timer type 0 counts the initial delay, 1 the talk delay and 2 the additional delay.
 * BlockName drives it all: empty means nothing plays, and a jump changes it at once while curBlock
 * catches up at the next Perform. A chosen answer comes back through the DialogNodeView methods at
 * the end, which lead to GoToNextBlock.
 */
#include "engine/ui/DialogManager.h"

#include <algorithm>
#include <string>
#include <variant>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Services.h"
#include "engine/model/SmallRecords.h"
#include "engine/model/Task.h"
#include "engine/model/Voice.h"
#include "engine/ui/Panels.h"
#include "platform/display/Clip.h"
#include "platform/services/SoundSystem.h"

namespace engine {

namespace {

// A voice stuck on one sound position for longer than this is given up, so the dialogue goes on.
constexpr int MaxVoiceStallFrames = 25;

}  // namespace

BlockAdmin::BlockAdmin(Engine& engine, ClipPtr dialogWindow) : DialogWindow(std::move(dialogWindow)), e_(engine) {
    if (ChildNamed(DialogWindow, "mcOption1")) {
        for (int n = 1; n <= 3; ++n) {
            const std::string line = "mcOption" + std::to_string(n);
            ClipPtr option = ChildClip(DialogWindow, line);
            if (option) {
                if (DisplayPtr check = ChildNamed(option, "mcCheck")) check->setVisible(false);
                option->setVisible(false);
            }
            // Pushed even when null, so that entry n - 1 of both lists belongs to line n.
            OptionClips.push_back(option);
            OptionButtons.push_back(ChildClip(DialogWindow, line + "Button"));
        }
    }
    for (const char* name : {"txtCharacter1", "txtCharacter2", "txtCharacter3"})
        if (DisplayPtr field = ChildNamed(DialogWindow, name)) field->setVisible(false);
}

bool BlockAdmin::AdjustPanelPosition() {
    // The property is read on the first call and the result kept, so a later change of the root
    // property has no effect on a value already stored. A missing property counts as false.
    if (!adjustPanelPosition_) {
        bool fallback = false;
        if (e_.Root && e_.Root->props().has("DialogOptionsDefault")) {
            const platform::PropValue& v = e_.Root->props().get("DialogOptionsDefault");
            if (const bool* b = std::get_if<bool>(&v)) fallback = *b;
            else if (const double* d = std::get_if<double>(&v)) fallback = *d != 0;
            else if (const std::string* s = std::get_if<std::string>(&v)) fallback = Value(*s).ToBool();
        }
        adjustPanelPosition_ = fallback;
    }
    return *adjustPanelPosition_;
}

// ---- Blocks

Block* BlockAdmin::AddBlock(std::unique_ptr<Block> block) {
    if (!block) return nullptr;
    // The list is shared through the engine and the name is matched with a bar on both sides, so
    // "|A1|" is not found in "|A10|". This relies on the list already starting with a bar before
    // the first name is appended.
    if (e_.BlockIdList.find("|" + block->Name + "|") != std::string::npos) {
        e_.HaltEngine("dialogue block " + block->Name + " is declared twice");
        return nullptr;
    }
    ++nBlocks;
    block->Id = nBlocks;
    // Blocks holds a plain pointer and owned_ the ownership. The pointer and the name must be
    // taken before the move below, which empties the local; moving the unique_ptr does not move
    // the block itself.
    Blocks.Put(nBlocks, block.get());
    blockIndex_[block->Name] = nBlocks;
    e_.BlockIdList += block->Name + "|";
    owned_.push_back(std::move(block));
    return owned_.back().get();
}

Block* BlockAdmin::AddBlock(const std::string& name, const std::string& speaker, const std::string& nextBlock,
                            const std::string& blockType, std::optional<std::string> mainExpresionStart,
                            std::optional<std::string> mainExpresionEnd,
                            std::optional<std::string> mainPositionStart,
                            std::optional<std::string> mainPositionEnd) {
    return AddBlock(std::make_unique<Block>(e_, name, speaker, nextBlock, blockType, std::move(mainExpresionStart),
                                            std::move(mainExpresionEnd), std::move(mainPositionStart),
                                            std::move(mainPositionEnd)));
}

int BlockAdmin::FindBlockIndex(const std::string& name) const {
    // Asked every frame of a dialogue; a block renamed or put by hand since it was added is found
    // by the scan.
    if (auto at = blockIndex_.find(name); at != blockIndex_.end()) {
        const int n = at->second;
        // The stored index is a hint, trusted when the block in that slot still carries the name.
        // Otherwise the scan decides, and 0 stands for no such block, as ids start at 1.
        if (n <= nBlocks && Blocks.Get(n) && Blocks.Get(n)->Name == name) return n;
    }
    for (int n = 1; n <= nBlocks; ++n)
        if (Blocks[n] && Blocks[n]->Name == name) return n;
    return 0;
}

Block* BlockAdmin::FindBlock(const std::string& name) const {
    int index = FindBlockIndex(name);
    return index ? Blocks[index] : nullptr;
}

// ---- Playing

void BlockAdmin::Begin(const ClipPtr& mainMovie, const std::string& blockName) {
    MainMovie = mainMovie;
    BlockName = blockName;
    // With Started false, Step does nothing until Perform has looked up the block and reset its
    // counters. Clearing finalEnded_ lets a final block run its end actions again in a new
    // dialogue.
    Started = false;
    finalEnded_ = nullptr;
}

void BlockAdmin::Step() {
    if (!Started || BlockName.empty() || !curBlock) return;
    Block& b = *curBlock;
    // Each counter stops at its limit, because Perform compares the first two with their limits
    // for equality and a counter that ran past would be missed.
    switch (DialogTimerCurrentType) {
        case 0: b.curInitialDelay = std::min(b.curInitialDelay + 1, b.InitialDelay); break;
        case 1: b.curTalkDelay = std::min(b.curTalkDelay + 1, b.TalkDelay); break;
        case 2: b.curAditionalDelay = std::min(b.curAditionalDelay + 1, b.AditionalDelay); break;
        default: break;
    }
}

void BlockAdmin::Perform() {
    if (BlockName.empty()) return;
    curBlockIndex = FindBlockIndex(BlockName);
    curBlock = curBlockIndex ? Blocks[curBlockIndex] : nullptr;
    if (!curBlock) {
        e_.TraceLog("DIALOG: no block " + BlockName + "; the dialogue ends and every running task stops");
        // Cleared first, so later calls of Perform return at once and do not repeat this ending.
        BlockName = "";
        EndDialogue();
        e_.Scenery().StopRunningTasks(false, nullptr, false);
        return;
    }
    Block& b = *curBlock;

    // Checked on each call, not just on entry, so a flag set while the block waits can still
    // divert it. The target is looked up as curBlock at the next call.
    std::string jump = b.ConditionalJump(b.EntryCondition, b.EntryTarget);
    if (!jump.empty()) {
        BlockName = jump;
        curBlockIndex = FindBlockIndex(jump);
        if (curBlockIndex) EnterBlock(Blocks[curBlockIndex]);
        return;
    }

    // Only the first block of a dialogue is reset here. Later ones arrive through swNextBlock and
    // just put the timer back to the initial delay, since GoToNextBlock resets a block's counters
    // as it leaves it.
    if (!Started) {
        DialogTimerCurrentType = 0;
        b.ResetCounters();
        b.ComputeTalkDelay();
        Started = true;
        swNextBlock = false;
    } else if (swNextBlock) {
        DialogTimerCurrentType = 0;
        swNextBlock = false;
    }
    if (b.LockDialogsAtStart) SetDialogHelp(e_, true);

    // With InitialDelay 3, Step raises the counter from 0 to 3, the line starts, and the counter
    // becomes 4. Timer type 1 then keeps Step off it, so a line does not start twice. With
    // InitialDelay 0 the line starts in the same call that reset the counters.
    if (b.curInitialDelay == b.InitialDelay) {
        ++b.curInitialDelay;  // once per visit
        if (b.BlockType == "B") {
            LineStart(b);
            DialogTimerCurrentType = 1;
        } else if (b.BlockType == "O" && !b.OptionsShowed) {
            b.ShowOptions();
        }
        return;
    }
    if (b.curInitialDelay < b.InitialDelay) return;
    if (b.BlockType != "B") return;
    // The talk counter stays at its limit once timer type 2 runs, so LineEnd is called again on
    // each Perform until the additional delay and any voice are over.
    if (b.curTalkDelay == b.TalkDelay) LineEnd(b);
}

void BlockAdmin::EnterBlock(Block* block) {
    block->ComputeTalkDelay();
    // -1 means no sound position has been sampled yet; LineEnd compares from the second sample on.
    block->LastVoicePosition = -1;
    block->VoiceStallFrames = 0;
}

Item* BlockAdmin::MainOwner() const {
    const ClipLinks* links = MainMovie ? e_.FindLinks(MainMovie) : nullptr;
    return links ? links->Parent : nullptr;
}

bool BlockAdmin::FreeFlow() const {
    return e_.DialogTask && e_.DialogTask->OwnerFriend && e_.DialogTask->OwnerFriend->FreeFlow;
}

// Uses the same source name as the captions of ShowLine.
void BlockAdmin::CloseLinePopup() { ClaimPopup(e_, "DIALOG", FreeFlow()); }

void BlockAdmin::HideWindow() {
    if (DialogWindow) DialogWindow->setVisible(false);
    DialogWindowVisible = false;
}

void BlockAdmin::EndDialogue() {
    HideWindow();
    if (Task* task = e_.DialogTask) task->Complete();
}

void BlockAdmin::ShowHead(const ClipPtr& character, const std::string& frame, Item* item) {
    if (!character || frame.empty()) return;
    // A locked expression outranks what a block asks for, as it does in SyncHead. A null item
    // locks nothing.
    if (item && !item->LockedExpresion.empty()) return;
    if (ClipPtr head = ChildClip(character, "mcCabeza")) head->gotoAndStop(frame);  // a missing frame is ignored
}

void BlockAdmin::ShowLine(Block& block, const DisplayPtr& anchor, const std::string& role,
                          std::optional<std::string> align) {
    CaptionRequest request;
    request.Text = block.Message;
    request.Anchor = anchor;
    request.Source = "DIALOG";
    // The role is the line's background kind: "A" for the player's character, whose lines the side
    // rules tell from the other speaker's.
    request.Background = role;
    request.FreeFlow = FreeFlow();
    if (align) request.Position = *align;
    ShowCaption(e_, request);
}

void BlockAdmin::LineStart(Block& b) {
    Task* task = e_.DialogTask;
    if (task && !b.StartTask.empty()) task->StartTaskByName(b.StartTask);
    std::optional<std::string> align = b.PanelAlign;
    // The block's own alignment wins; the task's panel position is used when the block has none
    // and that text is not empty.
    if (!align && task && !task->Panel().PanelPosition.ToText().empty()) align = task->Panel().PanelPosition.ToText();
    const bool panels = !task || task->DialogFlagC;
    Scene* scene = e_.curScene;

    if (b.Speaker == "MAIN") {
        if (!MainMovie) {
            e_.HaltEngine("dialogue block " + b.Name + ": the scene has no clip for the player's character");
            return;
        }
        if (panels) {
            DisplayPtr anchor;
            std::string clipName = task ? task->Panel().DialogClipName.ToText() : "";
            // A clip name can come only from a task, so a found anchor here implies that task is
            // not null in the branch below.
            if (!clipName.empty() && scene && scene->Clip) anchor = e_.eval(scene->Clip, clipName);
            if (anchor) {
                task->DialogModeFlag = true;
            } else if ((!task || task->PanelAnchorMode) && (anchor = ChildNamed(MainMovie, "mcPanel"))) {
                if (task) task->DialogModeFlag = true;
            } else {
                anchor = ChildNamed(MainMovie, "mcGraph");
                if (task) task->DialogModeFlag = false;
            }
            ShowLine(b, anchor, "A", align);
        }
    } else {
        Item* item = e_.FindItem(b.Speaker);
        // The voice is attached to the block here, and LineEnd later waits on it. Without a
        // VoiceName the block's own name selects the speech.
        if (task && task->DialogFlagA) {
            b.Voice = item ? item->Voice : nullptr;
            if (b.Voice) {
                b.Voice->Start();
                b.Voice->StartSpeech(b.VoiceName.empty() ? b.Name : b.VoiceName, 0);
            }
        }
        DisplayPtr anchor;
        if (!item) {
            // A speaker that is no item is taken as a value that resolves to a clip path in the
            // current scene. There is no item to fall back on, so the anchor may stay null.
            std::string path = e_.Storage().ResolveValue(Value(b.Speaker), task, false).ToText();
            if (scene && scene->Clip) anchor = e_.eval(scene->Clip, Engine::DotsToSlashes(path));
            b.UsePanelClip = true;
        } else {
            anchor = ChildNamed(item->mc, "mcPanel");
        }
        if (panels) {
            if (task) task->DialogModeFlag = true;
            // An item's mcPanel is used when it exists and the block wants it; otherwise mcGraph,
            // and failing that the item's whole clip.
            if (item && (!anchor || !b.UsePanelClip)) {
                anchor = ChildNamed(item->mc, "mcGraph");
                if (!anchor) anchor = item->mc;
                if (task) task->DialogModeFlag = false;
            }
            ShowLine(b, anchor, b.SpeakerRole.value_or(""), align);
        }
        PoseSpeaker(item, b.SpeakerPositionStart, b.SpeakerExpresionStart);
    }

    // The player's character.
    Item* main = MainOwner();
    MovieCharacter* mainCharacter = main ? main->MovieCharacter : nullptr;
    if (b.MainPositionStart && scene && main) {
        scene->StandCharacter(Value(*b.MainPositionStart), main);
        // Runs after the move, so the triggers are evaluated with the character in its new place.
        e_.ReevaluateTriggers("DIALOG", false, nullptr, mainCharacter);
    }
    if (MainMovie && ChildNamed(MainMovie, "mcCabeza")) {
        if (b.MainExpresionStart) {
            ShowHead(MainMovie, *b.MainExpresionStart, main);
        } else if (scene && scene->CurCharacterItem) {
            ShowHead(MainMovie, scene->CurCharacterItem->NormalExpresion, main);
        }
        e_.ReevaluateTriggers("DIALOG", false, nullptr, mainCharacter);
    }
}

// A speaking prop goes to its position frame; a speaking character stands there, shows its face
// and lets the dialogue's triggers look again.
void BlockAdmin::PoseSpeaker(Item* speaker, const std::string& position, const std::string& expression) {
    if (!speaker) return;
    if (!speaker->IsCharacter) {
        if (!position.empty() && speaker->mc) speaker->mc->gotoAndStop(position);
        return;
    }
    if (!position.empty() && e_.curScene) e_.curScene->StandCharacter(Value(position), speaker);
    ShowHead(speaker->mc, expression, speaker);
    e_.ReevaluateTriggers("DIALOG", false, nullptr, speaker->MovieCharacter);
}

void BlockAdmin::LineEnd(Block& b) {
    Task* task = e_.DialogTask;
    const bool voiced = task && task->DialogFlagA;
    // Guarded because this method runs repeatedly: the switch to the additional delay happens on
    // the first pass.
    if (DialogTimerCurrentType == 1) DialogTimerCurrentType = 2;
    // A voiced line keeps its popup until the speech is over, and closes it further down.
    if (!(voiced && b.Voice)) CloseLinePopup();

    Scene* scene = e_.curScene;
    Item* speaker = b.Speaker == "MAIN" ? (scene ? scene->CurCharacterItem : nullptr) : e_.FindItem(b.Speaker);
    PoseSpeaker(speaker, b.SpeakerPositionEnd, b.SpeakerExpresionEnd);

    Item* main = MainOwner();
    MovieCharacter* mainCharacter = main ? main->MovieCharacter : nullptr;
    if (b.MainPositionEnd && scene && main) {
        scene->StandCharacter(Value(*b.MainPositionEnd), main);
        e_.ReevaluateTriggers("DIALOG", false, nullptr, mainCharacter);
    }
    if (b.MainExpresionEnd && MainMovie) {
        ShowHead(MainMovie, *b.MainExpresionEnd, main);
        // SyncHead reads this property, so the expression outlasts the dialogue instead of being
        // replaced by an older one.
        MainMovie->props().set("Expresion", *b.MainExpresionEnd);
        e_.ReevaluateTriggers("DIALOG", false, nullptr, mainCharacter);
    } else if (!b.MainExpresionEnd && MainMovie && ChildNamed(MainMovie, "mcCabeza")) {
        if (scene && scene->CurCharacterItem) ShowHead(MainMovie, scene->CurCharacterItem->NormalExpresion, main);
        e_.ReevaluateTriggers("DIALOG", false, nullptr, mainCharacter);
    }

    // With AditionalDelay 0 this holds on the first pass, and an unvoiced line moves on in the
    // same call.
    bool done = b.curAditionalDelay >= b.AditionalDelay;
    if (voiced && b.Voice) {
        engine::Voice& voice = *b.Voice;
        if (done && voice.CurDialog) {
            // Speech without a channel has no position to watch, so it is stopped as soon as the
            // delay is over.
            if (!voice.SoundChannel) {
                voice.StopSpeech();
            } else {
                double position = static_cast<double>(voice.SoundChannel->positionMs());
                if (b.LastVoicePosition == -1) {
                    b.LastVoicePosition = position;
                } else if (position == b.LastVoicePosition) {
                    // The count restarts whenever the position moves. With a limit of 25, the 26th
                    // unchanged reading in a row stops the speech.
                    if (++b.VoiceStallFrames > MaxVoiceStallFrames) voice.StopSpeech();
                } else {
                    b.VoiceStallFrames = 0;
                }
                // The channel is tested again because StopSpeech may have run just above.
                if (voice.SoundChannel) b.LastVoicePosition = static_cast<double>(voice.SoundChannel->positionMs());
            }
        }
        // CurDialog is read afresh, so speech that was stopped above can let the line finish in
        // this same pass.
        done = done && !voice.CurDialog;
        if (done) {
            CloseLinePopup();
            voice.Stop();
        }
    }
    if (!done) return;

    // Moves BlockName and curBlockIndex on, but not curBlock, so b is still the block that is
    // ending and its end actions below are its own.
    GoToNextBlock(std::nullopt);
    // GoToNextBlock returns early for such a block and leaves BlockName alone, so Perform brings
    // it back here on later calls.
    const bool final = b.NextBlock && *b.NextBlock == FinalBlockName;
    if (final) {
        // The block stays current for good; its end actions run once, not on every later frame.
        if (finalEnded_ == &b) return;
        finalEnded_ = &b;
    }
    // Taken before the end task and the flag run, so it tells where the block itself led.
    const bool idle = BlockName.empty();
    if (b.UnlockDialogsAtEnd) SetDialogHelp(e_, false);
    if (task && !b.EndTask.empty()) task->StartTaskByName(b.EndTask);
    if (b.FlagToSet && !b.FlagToSet->empty()) e_.SetFlag(*b.FlagToSet);
    if (b.EndDialog || idle) {
        if (!b.EndDialog)
            e_.TraceLog("DIALOG: block " + b.Name + " leads nowhere; the dialogue ends there");
        BlockName = "";
        EndDialogue();
    }
}

void BlockAdmin::GoToNextBlock(const std::optional<std::string>& target) {
    if (!curBlock) return;
    Block& b = *curBlock;
    // Marked even for a final block, which is not left.
    b.Used = true;
    if (b.NextBlock && *b.NextBlock == FinalBlockName) return;
    b.ResetCounters();
    prevBlock = curBlockIndex;
    std::string next;
    if (b.BlockType == "O") {
        // The exit rule is not consulted for an option block: the answer's jump was already worked
        // out in ChooseDialogOption.
        next = target.value_or("");
        curBlockIndex = FindBlockIndex(next);
        BlockName = next;
        if (curBlockIndex) {
            Block& to = *Blocks[curBlockIndex];
            // A block without text speaks the answer just chosen. EmptyMessage remembers that the
            // text was borrowed, so a later visit replaces it with the new answer. This comes
            // before EnterBlock, so the talk delay is computed with the text in place.
            if (to.Message.empty() || to.EmptyMessage) {
                to.EmptyMessage = true;
                to.Message = b.MessageSelected;
            }
        }
    } else {
        if (b.BlockType == "B") CloseLinePopup();
        next = b.ConditionalJump(b.ExitCondition, b.ExitTarget);
        // An unset NextBlock goes back to the last option block. A NextBlock set to empty text
        // stays empty, and LineEnd then ends the dialogue.
        if (next.empty()) next = b.NextBlock ? *b.NextBlock : (LastOptionBlock ? LastOptionBlock->Name : "");
        curBlockIndex = FindBlockIndex(next);
        BlockName = next;
    }
    swNextBlock = true;
    // A name that matches no block gives index 0 but stays in BlockName, so the next Perform
    // traces it and ends the dialogue.
    if (curBlockIndex) EnterBlock(Blocks[curBlockIndex]);
}

void BlockAdmin::Cancel() {
    // Ending the sequence or completing the task may lead back here; the nested call then returns
    // at once.
    if (cancelling_) return;
    cancelling_ = true;
    BlockName = "";
    bool stop = true;
    if (curBlock) {
        if (curBlock->Voice && curBlock->Voice->CurDialog) curBlock->Voice->StopSpeech();
        curBlock->ResetCounters();
        // Read from the block now, and used below to decide whether the owner's whole sequence
        // ends with the dialogue.
        stop = curBlock->StopFlow;
        curBlock->OptionsShowed = false;
    }
    HideWindow();
    CloseLinePopup();
    Scene* scene = e_.curScene;
    if (scene && scene->CurCharacterItem && scene->CurCharacterItem->LockedExpresion.empty() && scene->Personaje) {
        const std::string& normal = scene->CurCharacterItem->NormalExpresion;
        // Both the property and the head are set, so SyncHead does not bring the dialogue's
        // expression back afterwards.
        scene->Personaje->props().set("Expresion", normal);
        if (ClipPtr head = ChildClip(scene->Personaje, "mcCabeza")) head->gotoAndStop(normal);
    }
    Task* task = e_.DialogTask;
    if (stop && task && task->OwnerFriend) e_.Scenery().EndSequence(task->OwnerFriend, false);
    e_.SetFlag(DialogCanceledFlag);
    // DialogTask is read again rather than reused, because EndSequence may have changed it. The
    // cancel flag is already set when Complete runs.
    if (Task* running = e_.DialogTask) running->Complete();
    finalEnded_ = nullptr;
    cancelling_ = false;
}

void BlockAdmin::RestoreWindow() {
    // Remembered because closing and showing the options again may change the flag; it is written
    // back at the end along with the window's visibility.
    const bool open = DialogWindowVisible;
    if (open && curBlock) {
        curBlock->CloseWindow();
        curBlock->ShowOptions();
    } else {
        for (const ClipPtr& line : OptionClips)
            if (line) line->setVisible(false);
    }
    DialogWindowVisible = open;
    if (DialogWindow) DialogWindow->setVisible(open);
}

bool BlockAdmin::EndLineForTap(bool force) {
    Task* task = e_.DialogTask;
    if (!task || !curBlock || BlockName.empty()) return false;
    Block& b = *curBlock;
    if (b.BlockType != "B" || b.NeverSkip) return false;
    // force overrides the two Skippable settings, but not NeverSkip or the block type tested
    // above.
    if (!((b.Skippable && task->Skippable) || force)) return false;
    // Filling both counters and stopping the speech removes everything LineEnd waits for, so the
    // line ends through the usual path with its end poses and actions. An initial delay still
    // running is not shortened.
    b.curTalkDelay = b.TalkDelay;
    b.curAditionalDelay = b.AditionalDelay;
    if (b.Voice && b.Voice->CurDialog) b.Voice->StopSpeech();
    return true;
}

Block* BlockAdmin::SavedBlockAt(int position) const {
    return position >= 1 && position <= nBlocks ? Blocks.Get(position) : nullptr;
}

// The inverse of SavedBlockAt: positions run from 1 to nBlocks, and 0 means the block is not in
// the list.
int BlockAdmin::SavedBlockId(const Block* block) const {
    for (int n = 1; n <= nBlocks; ++n)
        if (Blocks.Get(n) == block) return n;
    return 0;
}

// ---- The answer choice's view of the current node

DialogOption* BlockAdmin::Answer(int index) {
    if (!curBlock || index < 1 || index > curBlock->nDialogOptions) return nullptr;
    return curBlock->DialogOptions[index];
}

bool BlockAdmin::EndsDialog() const { return curBlock && curBlock->EndDialog; }

void BlockAdmin::SetMessageSelected(const std::string& text) {
    if (curBlock) curBlock->MessageSelected = text;
}

void BlockAdmin::CloseWindow() {
    if (curBlock) curBlock->CloseWindow();
    else HideWindow();
}

// curBlock is kept, so the node can still be asked about after the dialogue is left; the empty
// name is what stops Perform.
void BlockAdmin::LeaveDialog() {
    BlockName = "";
    if (curBlock) curBlock->ResetCounters();
}

// The name counts for an option block; a block of another type follows its own exit rule and next
// block.
void BlockAdmin::GoToBlock(const std::string& name) { GoToNextBlock(name); }

}  // namespace engine
