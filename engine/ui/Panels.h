#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/model/ClipPath.h"
#include "engine/model/Records.h"
#include "engine/model/Value.h"

namespace platform {
class TextField;
}

namespace engine {

// Speech and caption popups, dialogue panels and their reading time. Popups are the root's clips
// mcPopUp (1), mcPopUp2 (2, free flows) and mcPopUp3 (3, inventory captions in the skin mode).

inline constexpr double StageWidth = 800;
inline constexpr double StageHeight = 500;
// The duration of a panel that ends only by a tap, the next panel or a claim of its popup. The
// counter never reaches it, so neither the main loop's count nor the countdown touches it.
inline constexpr int NoCountdown = -1;

// Draws a popup's background after its bars were sized: background kind, rounded, shadow, free
// flow. The clip scripts give the real one; without it the popup keeps its drawn look.
using PopupPainter = std::function<void(const ClipPtr&, const std::string&, bool, bool, bool)>;

struct CaptionRequest {
    Value Text;
    DisplayPtr Anchor;
    std::string Source;  // "DIALOG", "PANEL", "DRAG", "INV" or "MOUSE"
    std::string Background = "";
    Task* PanelTask = nullptr;
    std::optional<bool> Rounded;
    bool FreeFlow = false;
    std::string Position = "";  // "vertical;horizontal", e.g. "BOTTOM;CENTER"
};

// Frames a text stays readable: 50 + round(L x k) with k 0.9, 1.4, 2.2 for the reading times 0,
// 1, 2, L in 16-bit text units of the resolved text. An empty text is a declaration error (halts
// a test build) and has no duration.
std::optional<int> ReadingDuration(Engine& engine, const Value& text, Task* context = nullptr);
// The panel's own duration from its subtype: a number of frames (0 = reading time), or none for a
// non-numeric subtype such as "ASINCRONO".
std::optional<int> DeclaredPanelTime(const Task& task);

// Hides popup 1 (popup 2 and mcTimerB for a free flow), clears its saved visible flag and frees
// its channel.
void HidePopup(Engine& engine, bool freeFlow);
// Refused (0) for a source other than "PANEL" while a panel owns the popup; "PANEL" puts the
// channel's counter past its duration. Returns 1 when the popup was released.
int ClaimPopup(Engine& engine, const std::string& source, bool freeFlow);

// Keeps a popup 10 px inside the 800 x 500 stage; later rules win.
void ClampPopupToStage(platform::DisplayObject& popup);

// What a caption takes from the panel settings: of its owner task, of the running dialogue's
// current node and task, and of the speaker's item, the first that gives a setting.
struct CaptionSettings {
    bool AdjustPosition = false;  // side rules of a free panel, speaker avoidance of an anchored one
    bool AdjustWidth = true;      // widen the text towards the width-to-height ratio
    bool Shadow = true;           // one outlined line, no bubble
    double FontSize = 15;
    double ExtraWidth = 0;
    double DeltaX = 0, DeltaY = 0;  // the last offset of the popup
};
CaptionSettings CaptionSettingsFor(Engine& engine, const std::string& source, const Task* owner, const Block* node,
                                   const Item* speaker);

// Widens the field to the first whole pixel where its width is at least ratio times its height,
// at most 2,000 pixels on; a field that refuses to widen stops. Found by doubling then halving the
// step where each asked width is the width measured, else a pixel at a time.
void WidenToRatio(platform::TextField& field, double ratio);

// Chooses, fills, styles and places a popup for a text. Without a painter the popup takes the look
// the game installed (UiService::DrawPopup).
void ShowCaption(Engine& engine, const CaptionRequest& request, const PopupPainter& painter = {});

// Shows a PANEL task's text on its channel and makes it the channel's waiting task.
void ShowDialoguePanel(Engine& engine, Task& task, std::optional<bool> rounded = std::nullopt,
                       const PopupPainter& painter = {});
// Once a frame after the dialogue step: ends the panels whose time is up.
void RunPanelCountdown(Engine& engine, const std::function<void()>& refreshHover = {});

// Recomputes what lies under the pointer: the topmost scene item with a roll-over becomes the
// rolled item; nothing under the pointer clears it. The inventory slots are the inventory's.
void RefreshHoverCaption(Engine& engine, bool skip = false, bool force = false);

// Hides mcSetupGame under a visible popup and keeps mcHintButton below it.
void UpdatePopupOverlaps(Engine& engine);

}  // namespace engine
