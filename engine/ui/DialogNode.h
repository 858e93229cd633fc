#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/FieldTable.h"
#include "engine/model/List1.h"
#include "engine/model/Records.h"
#include "engine/model/SavedStates.h"
#include "engine/model/SmallRecords.h"
#include "engine/model/Value.h"

namespace engine {

// One node of a dialogue: a line ("B"), a menu of answers ("O") or a silent node that waits for its
// entry jump ("A"). Nodes name one another; the dialogue manager drives the current one.
class Block : public BlockFields {
public:
    // A next block of "LAST_OPTION" is kept as none: such a block leads back to the last menu shown.
    Block(Engine& engine, std::string name, std::string speaker, const std::string& nextBlock, std::string blockType,
          std::optional<std::string> mainExpresionStart = std::nullopt,
          std::optional<std::string> mainExpresionEnd = std::nullopt,
          std::optional<std::string> mainPositionStart = std::nullopt,
          std::optional<std::string> mainPositionEnd = std::nullopt);
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    // ---- Identity and links
    std::string Name;
    int Id = 0;  // 1-based place in the manager's Blocks, set when it is added
    std::string BlockType;
    std::string Speaker;
    std::optional<std::string> NextBlock;
    std::string EntryCondition = "";
    std::string EntryTarget = "";
    std::string ExitCondition = "";
    std::string ExitTarget = "";

    // ---- Text and timing
    std::string Message = "";
    int nMessages = 1;
    // The saved timing and state (TalkDelay, InitialDelay, Used, MessageSelected, Voice, ...) are
    // the BlockFields base.

    // ---- Behaviour switches
    bool EndDialog = false;
    bool Skippable = true;
    bool NeverSkip = false;
    bool StopFlow = false;
    bool LockDialogsAtStart = false;
    bool UnlockDialogsAtEnd = false;
    std::string StartTask = "";
    std::string EndTask = "";
    std::optional<std::string> FlagToSet;

    // ---- Poses
    std::optional<std::string> MainExpresionStart, MainExpresionEnd;
    std::optional<std::string> MainPositionStart, MainPositionEnd;
    std::string SpeakerPositionStart = "";
    std::string SpeakerPositionEnd = "";
    std::string SpeakerExpresionStart = "";
    std::string SpeakerExpresionEnd = "";

    // ---- Speech panel settings
    double DeltaX = 0;
    double DeltaY = 0;
    std::optional<double> PanelExtraWidth;
    std::optional<double> PanelFontSize;
    bool AdjustPanelWidth = true;
    std::optional<bool> AdjustPanelPosition;
    std::string PanelShift = "NONE";
    std::optional<std::string> PanelAlign;
    bool UsePanelClip = true;
    std::optional<std::string> SpeakerRole;

    // ---- Options and voice
    List1<DialogOption*> DialogOptions;
    int nDialogOptions = 0;
    std::string VoiceName = "";
    double LastVoicePosition = -1;
    int VoiceStallFrames = 0;

    // The next translation; it becomes the message when its place is the current language's number.
    void AddMessages(const std::string& text);
    DialogOption* AddDialogOption(const std::string& text, const std::string& nextBlock, bool once = false);
    // A panel text of the last option added; without options it is dropped (and traced).
    void AddOptionText(const std::string& text);
    // TalkDelay := the reading time of Message; an empty message leaves it.
    void ComputeTalkDelay();
    // The block a jump leads to, or "".
    std::string ConditionalJump(const std::string& condition, const std::string& target) const;
    void ShowOptions();
    void CloseWindow();
    void ResetCounters() { curInitialDelay = curTalkDelay = curAditionalDelay = 0; }

    // The saved fields are BlockFields::SavedFields(); the rest is rebuilt by the room builders.

private:
    Engine* engine_;
    std::vector<std::unique_ptr<DialogOption>> ownedOptions_;
};

// The name a builder passes as next block to lead back to the last menu shown.
inline constexpr const char* LastOptionName = "LAST_OPTION";

}  // namespace engine
