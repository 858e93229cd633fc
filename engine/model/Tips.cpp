/*
 * Runs the tip board: it counts a wait in frames, offers a button in the current language, and
 * picks the text and frame of the tip window. The free AddTip makes the board through Create on
 * first use, then appends to a list numbered from 1. Update works the button from WaitCounter,
 * TipsSuspended and the engine's running sequence, but only while a disabled mark is visible, so
 * the marks also switch the counting on and off.
 */
#include "engine/model/Tips.h"

#include <cmath>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Sequences.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

const char* const kProgressBar = "mcProgressTip";
const char* const kProgressBorder = "mcProgressTipBorder";
// The language word at the end matters: ShowDisabledMark and ShowTipButton append Language() to
// the same stems. A further language needs its names in both lists, or the hide loops and the
// check in Update would miss its clips.
const char* const kDisabledMarks[] = {"mcShowTipDisabledSpanish", "mcShowTipDisabledEnglish"};
const char* const kButtons[] = {"btnShowTipSpanish", "btnShowTipEnglish"};

}  // namespace

TipManager* TipManager::Create(Engine& engine, double third) {
    ClipPtr window = engine.Root ? ChildClip(engine.Root, "mcTips") : nullptr;
    ClipPtr button = engine.Root ? ChildClip(engine.Root, "mcTipButton") : nullptr;
    if (!window || !button) {
        // With both clips absent, the trace names only mcTips.
        engine.TraceLog(std::string("TIPS: the root clip has no ") + (window ? "mcTipButton" : "mcTips") +
                        "; there is no tip board");
        return nullptr;
    }
    return engine.KeepRecord(std::make_unique<TipManager>(engine, window, button, third));
}

TipManager::TipManager(Engine& engine, ClipPtr window, ClipPtr button, double third)
    : TipWindow(std::move(window)), TipButton(std::move(button)), Third(third), engine_(&engine) {
    // 25 * 60 * 2 gives 3000 frames. The counter starts full, so the first button comes without a
    // wait once a mark is visible.
    TipWaitFrames = static_cast<int>(25 * 60 * MinutesBetweenTips);
    WaitCounter = TipWaitFrames;
    // Read before Update first resizes the bar, since every later width is a share of this one.
    if (DisplayPtr bar = ChildNamed(TipButton, kProgressBar)) ProgressWidth = bar->width();
    TipWindow->gotoAndStop(1);
    TipWindow->setVisible(false);
    SetProgressVisible(false);
    HideDisabledMarks();
    HideTipButtons();
}

Tip* TipManager::AddTip(const Value& name, const std::string& firstText, const std::string& englishText,
                        const std::string& condition, const std::string& condition2) {
    ownedTips_.push_back(std::make_unique<Tip>(name, firstText, englishText, condition, condition2));
    // The list only borrows the pointer; the unique_ptr keeps the tip at one address while
    // ownedTips_ grows.
    Tips.Put(++nTips, ownedTips_.back().get());
    return ownedTips_.back().get();
}

std::string TipManager::Language() const {
    if (!engine_->Root) return "";
    const std::string* language = std::get_if<std::string>(&engine_->Root->props().get("Language"));
    return language ? *language : "";
}

ClipPtr TipManager::ButtonChild(const std::string& name) const { return ChildClip(TipButton, name); }

bool TipManager::ChildVisible(const std::string& name) const {
    DisplayPtr child = ChildNamed(TipButton, name);
    return child && child->visible();
}

void TipManager::SetChildVisible(const std::string& name, bool visible) const {
    if (DisplayPtr child = ChildNamed(TipButton, name)) child->setVisible(visible);
}

void TipManager::SetProgressVisible(bool visible) const {
    SetChildVisible(kProgressBar, visible);
    SetChildVisible(kProgressBorder, visible);
}

// Searches from the first tip on each call, so a tip whose flags are cleared again comes back
// ahead of later ones. With none left, CurTipIndex keeps its previous number.
std::string TipManager::NextTipText() {
    for (int n = 1; n <= nTips; ++n) {
        const Tip& tip = *Tips[n];
        if (engine_->HasFlag(tip.ConditionText) || engine_->HasFlag(tip.ConditionText2)) continue;
        CurTipIndex = n;
        return Language() == "Spanish" ? tip.FirstText : tip.EnglishText;
    }
    return "NO_MORE_TIPS";
}

// The window is shown too: going to a frame of a hidden window would show nothing.
void TipManager::ShowTipWindow() {
    CurTipText = NextTipText();
    // The order of the tests counts: a text equal to the last one goes straight to ShowTip, and
    // while TipsShown is 0 a new text gets TipIntro, even NO_MORE_TIPS. LastTipText is set
    // afterwards, or every text would match itself.
    const char* frame = CurTipText == LastTipText     ? "ShowTip"
                        : TipsShown == 0              ? "TipIntro"
                        : CurTipText == "NO_MORE_TIPS" ? "ShowTip"
                                                      : "ConfirmTip";
    TipWindow->gotoAndStop(frame);
    TipWindow->setVisible(true);
    LastTipText = CurTipText;
}

void TipManager::ShowTipButton() {
    for (const char* name : kButtons) SetChildVisible(name, false);
    if (TipsShown >= MaxTips) return;
    SetChildVisible("btnShowTip" + Language(), true);
    ButtonShown = true;
    SetProgressVisible(false);
    ShowDisabledMark();
}

void TipManager::HideTipButtons() {
    for (const char* name : kButtons) SetChildVisible(name, false);
    ButtonShown = false;
}

void TipManager::ShowDisabledMark() {
    HideDisabledMarks();
    SetChildVisible("mcShowTipDisabled" + Language(), true);
}

void TipManager::HideDisabledMarks() {
    for (const char* name : kDisabledMarks) SetChildVisible(name, false);
}

// With the marks hidden, Update returns before it counts, so WaitCounter holds its value. The
// progress bar is hidden by the first line of the next Update.
void TipManager::SuspendTips() {
    TipsSuspended = true;
    HideDisabledMarks();
    HideTipButtons();
}

void TipManager::StartPendingSequence(Friend* pending) {
    if (!engine_->curFlowFriend && pending) StartFriend(*engine_, pending);
}

void TipManager::HideTipPanel() { TipButton->setVisible(false); }
void TipManager::ShowTipPanel() { TipButton->setVisible(true); }

void TipManager::Update() {
    if (TipsSuspended && ChildVisible(kProgressBar)) SetProgressVisible(false);
    if (TipsShown > MaxTips || TipWindow->visible()) return;
    if (TipsShown == MaxTips) {
        // Stepping past MaxTips makes this branch run once: with MaxTips 3 the count goes to 4,
        // and later frames return at the test above.
        ++TipsShown;
        HideTipButtons();
        return;
    }
    if (!ChildVisible(kDisabledMarks[0]) && !ChildVisible(kDisabledMarks[1])) return;
    if (WaitCounter < TipWaitFrames) {
        ++WaitCounter;
        if (!ChildVisible(kProgressBar) && !TipsSuspended) SetProgressVisible(true);
        // A full width of 200 at frame 750 of 3000 gives 50.
        if (DisplayPtr bar = ChildNamed(TipButton, kProgressBar))
            bar->setWidth(std::floor(ProgressWidth * WaitCounter / TipWaitFrames));
    }
    // Taken after the increment, so the frame that fills the counter can also show the button.
    const bool waitDone = WaitCounter >= TipWaitFrames;
    if (engine_->curFlowFriend) {
        // The counter stays full, so the button returns without a new wait when the sequence ends.
        if (ButtonShown) HideTipButtons();
    } else if (!ButtonShown && waitDone && !TipsSuspended) {
        ShowTipButton();
    } else if (ButtonShown && !waitDone) {
        HideTipButtons();
    }
}

Tip* AddTip(Engine& engine, const Value& name, const std::string& firstText, const std::string& englishText,
            const std::string& condition, const std::string& condition2) {
    // A failed Create leaves the board null, so the next tip tries again.
    if (!engine.TipBoard) engine.TipBoard = TipManager::Create(engine);
    if (!engine.TipBoard) {
        engine.TraceLog("TIPS: tip " + name.ToText() + " dropped, there is no tip board");
        return nullptr;
    }
    return engine.TipBoard->AddTip(name, firstText, englishText, condition, condition2);
}

}  // namespace engine
