#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/model/List1.h"
#include "engine/model/Records.h"
#include "engine/model/Value.h"

namespace engine {

// One tip: a Spanish and an English text, retired once either of its two progress flags is set.
class Tip {
public:
    Tip(Value name, std::string firstText, std::string englishText, std::string condition, std::string condition2 = "")
        : TipName(std::move(name)),
          FirstText(std::move(firstText)),
          EnglishText(std::move(englishText)),
          ConditionText(std::move(condition)),
          ConditionText2(condition2.empty() ? ConditionText : std::move(condition2)) {}

    Value TipName;
    std::string FirstText;
    std::string EnglishText;
    std::string ConditionText;
    std::string ConditionText2;
};

// The tip board: after a wait of some minutes of play it offers a button that shows the first tip
// still in force, at most MaxTips times. Lives on the root clip's mcTips and mcTipButton.
class TipManager {
public:
    // The board, or null (traced) when the root clip lacks either of its two clips.
    static TipManager* Create(Engine& engine, double third = 5000);

    TipManager(Engine& engine, ClipPtr window, ClipPtr button, double third);
    TipManager(const TipManager&) = delete;
    TipManager& operator=(const TipManager&) = delete;

    ClipPtr TipWindow;
    ClipPtr TipButton;
    double ProgressWidth = 0;
    int MaxTips = 3;
    double MinutesBetweenTips = 2;
    int TipWaitFrames = 3000;  // 25 frames a second
    int WaitCounter = 3000;
    int TipsShown = 0;
    bool ButtonShown = false;
    bool TipsSuspended = false;
    int CurTipIndex = 0;
    std::string CurTipText = "";
    std::string LastTipText = "";
    int nTips = 0;
    List1<Tip*> Tips;
    double Third = 5000;  // kept, not read

    Tip* AddTip(const Value& name, const std::string& firstText, const std::string& englishText,
                const std::string& condition, const std::string& condition2 = "");
    // The text of the first tip still in force in the root clip's language, or "NO_MORE_TIPS".
    std::string NextTipText();
    void ShowTipWindow();
    void ShowTipButton();
    void HideTipButtons();
    void ShowDisabledMark();
    void HideDisabledMarks();
    void SuspendTips();
    // Starts `pending` (the main class's pending sequence) when no foreground sequence runs.
    void StartPendingSequence(Friend* pending);
    void HideTipPanel();
    void ShowTipPanel();
    // The per-frame step.
    void Update();

private:
    std::string Language() const;
    ClipPtr ButtonChild(const std::string& name) const;
    bool ChildVisible(const std::string& name) const;
    void SetChildVisible(const std::string& name, bool visible) const;
    void SetProgressVisible(bool visible) const;

    Engine* engine_;
    std::vector<std::unique_ptr<Tip>> ownedTips_;
};

// The engine's tip operation: makes the board on first use and appends the tip; nothing (traced)
// when the board cannot be made.
Tip* AddTip(Engine& engine, const Value& name, const std::string& firstText, const std::string& englishText,
            const std::string& condition, const std::string& condition2 = "");

}  // namespace engine
