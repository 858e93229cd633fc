// Hints: declared in order; the current one is the first not done whose conditions do not hold
// yet, and each showing turns one more page of it.
#include "engine/model/Engine.h"

#include <algorithm>

#include "engine/model/Item.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"

namespace engine {

// One hint is spread over parallel lists that share its 1-based number, so each of them needs an
// entry here. The number is also the frame ShowCurrentHint goes to in mcHints, which ties
// declaration order to the artwork.
void Engine::AddHint(const std::string& name, const std::string& conditions, const std::string& alsoShown) {
    if (IsTestBuild() && FindHintIndex(name)) {
        HaltEngine("hint " + name + " is declared twice");
        return;
    }
    ++nHints;
    HintNames.Put(nHints, name);
    HintConditions.Put(nHints, conditions);
    HintAlsoShown.Put(nHints, alsoShown);
    HintShownFlags.Put(nHints, 0);
    HintPages.Put(nHints, 0);
    if (conditions.find(IN_INVENTORY_PREFIX) != std::string::npos) InventoryHints.Put(++nInventoryHints, nHints);
}

// One term that holds is enough: "A;B" holds once either flag is set. Empty conditions never hold,
// so such a hint is passed over only once the flag of its own name is set.
bool Engine::HintConditionsHold(int hint) {
    const std::string& conditions = HintConditions.Get(hint);
    if (conditions.empty()) return false;
    const std::string prefix = IN_INVENTORY_PREFIX;
    for (const std::string& term : SplitText(conditions, ";")) {
        if (term.rfind(prefix, 0) == 0) {
            const Item* item = Storage().FindItemByName(term.substr(prefix.size()));
            if (item && item->InInventory) return true;
        } else if (!term.empty() && HasFlag(term)) {
            return true;
        }
    }
    return false;
}

void Engine::SelectCurrentHint() {
    for (int n = 1; n <= nHints; ++n) {
        const std::string& name = HintNames.Get(n);
        if (HasFlag(name)) continue;
        if (!HintConditionsHold(n)) {
            CurrentHint = n;
            // Hints passed over on plain flags alone are not marked done; their conditions are
            // tested again at the next call.
            return;
        }
        // Passed over because the player already got there by the inventory: that counts as done.
        if (HintConditions.Get(n).find(IN_INVENTORY_PREFIX) != std::string::npos) SetFlag(name);
    }
}

// Unlike SelectCurrentHint, this does not stop at the first open hint, so later inventory hints
// are marked too.
void Engine::CompleteInventoryHints() {
    for (int k = 1; k <= nInventoryHints; ++k) {
        int hint = InventoryHints.Get(k);
        if (!HasFlag(HintNames.Get(hint)) && HintConditionsHold(hint)) SetFlag(HintNames.Get(hint));
    }
}

void Engine::ShowCurrentHint() {
    int hint = CurrentHint;
    if (hint < 1 || hint > nHints) {
        TraceLog("ShowCurrentHint: no current hint to show");
        return;
    }
    int page = HintPages.Get(hint) + 1;
    // Stored before the clips are looked up, so a showing counts even when the view is absent.
    HintPages.Put(hint, page);
    ClipPtr view = Root ? ChildClip(Root, "mcViewHint") : nullptr;
    if (ClipPtr hints = view ? ChildClip(view, "mcHints") : nullptr) {
        // The frame has to be chosen first, as the child fetched next belongs to it.
        hints->gotoAndStop(hint);
        if (auto pages = std::dynamic_pointer_cast<platform::Clip>(hints->getChildAt(0))) {
            // With three pages, a fourth showing computes 4, is cut to 3 and stored as 3, so the
            // last page repeats.
            page = std::min(page, pages->totalFrames());
            HintPages.Put(hint, page);
            pages->gotoAndStop(page);
            // A hint's pages join the view only at its frame, after the language pass of start-up.
            Ui().ShowInCurrentLanguage(pages);
        }
    }
    HintShownFlags.Put(hint, 1);
    // Names that match no declared hint are skipped.
    for (const std::string& other : SplitText(HintAlsoShown.Get(hint), ";"))
        if (std::optional<int> place = FindHintIndex(other)) HintShownFlags.Put(*place, 1);
    Storage().WriteLogFile();
}

bool Engine::HintShown(const std::string& name) const {
    std::optional<int> place = FindHintIndex(name);
    return place && HintShownFlags.Get(*place) == 1;
}

std::optional<int> Engine::FindHintIndex(const std::string& name) const {
    for (int n = 1; n <= nHints; ++n)
        if (HintNames.Get(n) == name) return n;
    return std::nullopt;
}

}  // namespace engine
