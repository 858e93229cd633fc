#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/List1.h"
#include "engine/model/Records.h"
#include "engine/model/SavedStates.h"
#include "engine/model/Value.h"
#include "engine/ui/DialogAnswers.h"
#include "engine/ui/DialogNode.h"

namespace engine {

// Plays one dialogue at a time over the root's dialogue window: shows each node's line or menu,
// times it frame by frame, follows the links and completes the DIALOG task when the dialogue ends.
// The engine keeps one (Engine::DialogAdmin); the answer choice sees its current node through the
// DialogNodeView it implements.
class BlockAdmin : public DialogNodeView, public BlockAdminFields {
public:
    BlockAdmin(Engine& engine, ClipPtr dialogWindow);
    BlockAdmin(const BlockAdmin&) = delete;
    BlockAdmin& operator=(const BlockAdmin&) = delete;

    // ---- Saved: the BlockAdminFields base (BlockAdminFields::SavedFields())
    // ---- Not saved
    ClipPtr DialogWindow;
    std::vector<ClipPtr> OptionClips;    // mcOption1..3 (0-based here)
    std::vector<ClipPtr> OptionButtons;  // mcOption1Button..3
    List1<Block*> Blocks;
    int nBlocks = 0;

    // Unset, it reads as the root's DialogOptionsDefault (false when that is not given).
    bool AdjustPanelPosition();
    void SetAdjustPanelPosition(bool value) { adjustPanelPosition_ = value; }

    // Takes the block; a name already registered halts the engine and the block is dropped (null).
    Block* AddBlock(std::unique_ptr<Block> block);
    // Builds a block and adds it.
    Block* AddBlock(const std::string& name, const std::string& speaker, const std::string& nextBlock,
                    const std::string& blockType, std::optional<std::string> mainExpresionStart = std::nullopt,
                    std::optional<std::string> mainExpresionEnd = std::nullopt,
                    std::optional<std::string> mainPositionStart = std::nullopt,
                    std::optional<std::string> mainPositionEnd = std::nullopt);
    int FindBlockIndex(const std::string& name) const;
    Block* FindBlock(const std::string& name) const;

    // A DIALOG task hands its first block over.
    void Begin(const ClipPtr& mainMovie, const std::string& blockName);
    // The per-frame tick of the current block's counter (only while a DIALOG task runs).
    void Step();
    // The per-frame logic.
    void Perform();
    // Leaves the current block; `target` is the chosen answer's next block on a menu.
    void GoToNextBlock(const std::optional<std::string>& target);
    void Cancel();
    // After a saved game is restored: an open menu is shown again, else the answer lines are hidden;
    // the window's visibility follows DialogWindowVisible.
    void RestoreWindow();
    // A tap during a line of kind "B": the line ends at the next Perform. False when it may not be cut.
    bool EndLineForTap(bool force);

    // ---- The nodes as the save sees them
    int SavedBlockCount() const override { return nBlocks; }
    Block* SavedBlockAt(int position) const override;
    BlockFields* SavedBlockFieldsAt(int position) const override { return SavedBlockAt(position); }
    int SavedBlockId(const Block* block) const override;

    // ---- The current node as the answer choice sees it
    DialogOption* Answer(int index) override;
    bool EndsDialog() const override;
    void SetMessageSelected(const std::string& text) override;
    void CloseWindow() override;
    void LeaveDialog() override;
    void GoToBlock(const std::string& name) override;

private:
    Engine& e_;
    std::optional<bool> adjustPanelPosition_;
    std::vector<std::unique_ptr<Block>> owned_;
    std::unordered_map<std::string, int> blockIndex_;  // each added block's name, to its index in Blocks
    Block* finalEnded_ = nullptr;  // a "FIN_JUEGO" block whose end actions already ran
    bool cancelling_ = false;

    void HideWindow();
    void EndDialogue();
    void EnterBlock(Block* block);
    void LineStart(Block& block);
    void LineEnd(Block& block);
    void PoseSpeaker(Item* speaker, const std::string& position, const std::string& expression);
    void ShowLine(Block& block, const DisplayPtr& anchor, const std::string& role, std::optional<std::string> align);
    void CloseLinePopup();
    bool FreeFlow() const;
    Item* MainOwner() const;
    void ShowHead(const ClipPtr& character, const std::string& frame, Item* item);
};

// The dialogue manager's name for "stay on this block for good".
inline constexpr const char* FinalBlockName = "FIN_JUEGO";
inline constexpr const char* DialogCanceledFlag = "DIALOG_CANCELED";

}  // namespace engine
