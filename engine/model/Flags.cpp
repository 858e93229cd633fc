// Progress flags, trigger re-evaluation of conditional parts, the walking characters and the
// loader steps that prepare them.
#include <algorithm>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Sequences.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// Asked of every conditional item's clip and drawing every frame: the links are read on the
// object itself, with no cast copy of its pointer; while no clip anywhere is marked, none is read.
bool MarkedPlaying(const platform::DisplayObject* clip) {
    if (!PlayingMark::AnySet()) return false;
    // The cast takes a clip's host data to be ClipLinks, so asClip() is asked first. A null
    // object, a drawing that is not a clip and a clip without links all count as not playing.
    const auto* links = clip && clip->asClip() ? static_cast<const ClipLinks*>(clip->hostData().get()) : nullptr;
    return links && links->IsPlaying;
}

}  // namespace

// A flag already held is not added twice, and one that ApplyEventCheckFlag accepts is not added to
// Actions here. The scene is re-evaluated in either case.
void Engine::SetFlag(const std::string& flag) {
    if (!HasFlag(flag) && !ApplyEventCheckFlag(*this, flag)) {
        // Only the first nActions entries count, so leftovers beyond them are cut before the
        // append. With nActions 3 and 5 stored entries, two are dropped, the flag lands at index 3
        // and the count becomes 4.
        Actions.resize(static_cast<std::size_t>(std::max(nActions, 0)));
        Actions.push_back(flag);
        ++nActions;
    }
    if (curScene) {
        curScene->ReevaluateTriggers("SCENE");
        ReevaluateSceneCharacters();
    }
}

void Engine::ClearFlag(const std::string& flag) {
    // The clamp keeps the end iterator inside the vector when nActions and the stored size
    // disagree.
    auto end = Actions.begin() + std::clamp<std::ptrdiff_t>(nActions, 0, static_cast<std::ptrdiff_t>(Actions.size()));
    auto found = std::find(Actions.begin(), end, flag);
    if (found != end) {
        Actions.erase(found);
        --nActions;
    }
    if (curScene) {
        curScene->ReevaluateTriggers("SCENE");
        ReevaluateSceneCharacters();
    }
}

bool Engine::HasFlag(const std::string& flag) const {
    // An empty name is never held, even if the resize in SetFlag has padded Actions with empty
    // strings.
    if (flag.empty()) return false;
    auto end = Actions.begin() + std::clamp<std::ptrdiff_t>(nActions, 0, static_cast<std::ptrdiff_t>(Actions.size()));
    // Asked of every condition term: the length and first letter turn most flags away before a
    // full comparison.
    return std::find_if(Actions.begin(), end, [&](const std::string& held) {
               return held.size() == flag.size() && held[0] == flag[0] && held == flag;
           }) != end;
}

// A given character or item is refreshed alone, whatever `force` says, and the character wins if
// both are given. With neither, the conditional items and characters of the engine are walked.
// `source` only serves the halt message.
void Engine::ReevaluateTriggers(const std::string& source, bool force, Item* item, MovieCharacter* character) {
    if (character) {
        if (character->nConditionalParts > 0) RefreshCharacterParts(*character);
        return;
    }
    if (item) {
        if (item->nConditionalParts > 0) item->RefreshConditionalParts();
        return;
    }
    while (static_cast<int>(conditionalDrawings_.size()) < nConditionalItems) conditionalDrawings_.emplace_back("mcGraph");
    // The item list counts from 1 and conditionalDrawings_ from 0, so item n uses slot n - 1; the
    // loop above has made enough slots.
    for (int n = 1; n <= nConditionalItems; ++n) {
        Item* conditional = ConditionalItems.Get(n);
        if (!conditional || !conditional->mc) continue;
        DisplayPtr drawing = conditionalDrawings_[n - 1].Find(conditional->mc);
        if (!drawing) {
            HaltEngine("item " + conditional->Name + " has conditional parts but its clip has no mcGraph (re-evaluation " +
                       source + ")");
            return;
        }
        // Without `force`, parts are refreshed only while the item's clip or its drawing is marked
        // as playing.
        if (force || MarkedPlaying(conditional->mc.get()) || MarkedPlaying(drawing.get()))
            conditional->RefreshConditionalParts();
    }
    for (int n = 1; n <= nConditionalCharacters; ++n) {
        MovieCharacter* conditional = ConditionalCharacters.Get(n);
        // Hidden characters are skipped even under `force`.
        if (!conditional || !conditional->CurMovie || !conditional->CurMovie->visible()) continue;
        if (force || MarkedPlaying(conditional->CurMovie.get())) RefreshCharacterParts(*conditional);
    }
}

void Engine::ReevaluateSceneCharacters() {
    if (!curScene) return;
    for (int n = 1; n <= nConditionalCharacters; ++n) {
        MovieCharacter* conditional = ConditionalCharacters.Get(n);
        if (!conditional || !conditional->CurMovie || !conditional->CurMovie->visible()) continue;
        const Item* owner = conditional->CurItem;
        // Scenes are compared by name, so another Scene object with the same name also matches.
        if (owner && owner->Scene && owner->Scene->Name == curScene->Name) RefreshCharacterParts(*conditional);
    }
}

void Engine::RefreshCharacterParts(MovieCharacter& character) {
    const ClipPtr& clip = character.CurMovie;
    if (!clip) return;
    const ClipLinks* links = FindLinks(clip);
    // The item linked to the clip comes before CurItem; with neither, no part is touched.
    Item* owner = links && links->Parent ? links->Parent : character.CurItem;
    if (!owner) return;
    // During a scene change the character is drawn in both scenes.
    DisplayPtr twin;
    if (owner->IsCharacter && PrevScene && PrevScene->Clip) twin = ChildNamed(PrevScene->Clip, character.MovieName);
    for (int n = 1; n <= character.nConditionalParts; ++n) {
        const ConditionList* part = character.ConditionalParts.Get(n);
        if (!part) continue;
        DisplayPtr partClip = engine::eval(clip, part->Path, Root);
        if (!partClip) continue;
        DisplayPtr twinPart = twin ? engine::eval(twin, part->Path, Root) : nullptr;
        // The conditions are tested once, on the current clip, and the twin gets the same answer,
        // so both drawings agree.
        bool holds = part->CheckFlagConditions(clip);
        partClip->setVisible(holds);
        if (twinPart) twinPart->setVisible(holds);
    }
}

void Engine::AddWalkingMovieCharacter(MovieCharacter* character) {
    if (!character) return;
    // MovieName identifies a walker: a second character with the same name is not added.
    for (int n = 1; n <= nWalkingCharacters; ++n)
        if (WalkingMovieCharacters.Get(n) && WalkingMovieCharacters.Get(n)->MovieName == character->MovieName) return;
    WalkingMovieCharacters.Put(++nWalkingCharacters, character);
}

void Engine::RemoveWalkingMovieCharacter(MovieCharacter* character, const std::string&) {
    if (!character) return;
    // Set before the search, so the item is marked even when the character is not in the walking
    // list.
    if (character->CurItem) character->CurItem->ReScanBase = true;
    for (int n = 1; n <= nWalkingCharacters; ++n)
        if (WalkingMovieCharacters.Get(n) && WalkingMovieCharacters.Get(n)->MovieName == character->MovieName) {
            WalkingMovieCharacters.RemoveAt(n);
            --nWalkingCharacters;
            return;
        }
}

namespace {

// One resumable pass over the items from the loader's resume index.
template <class Step>
bool ItemPass(Engine& e, Step step) {
    int first = e.ResumeIndex.IsNumber() ? std::max(1, static_cast<int>(e.ResumeIndex.Number())) : 1;
    for (int n = first; n <= e.nItems; ++n) {
        step(*e.Items[n]);
        // The budget is checked after the step, so each call with items left handles at least one.
        // With 10 items and the budget spent after item 4, the index becomes 5 and the next call
        // starts there. After the last item it is not checked, as nothing is left to resume.
        if (n < e.nItems && e.FrameBudgetSpent()) {
            e.ResumeIndex = n + 1;
            return false;
        }
    }
    // Clearing the shared index lets the next pass start from item 1.
    e.ResumeIndex = Value::Unset();
    return true;
}

}  // namespace

// False means call again to continue. LinkCombinationsPass and PrepareTaskWaitsPass share
// ResumeIndex, so one must return true before the other starts, or items would be skipped.
bool Engine::LinkCombinationsPass() {
    return ItemPass(*this, [](Item& item) {
        item.LinkCombinations();
        if (item.Extras().FamilyName.IsSet() && !item.Extras().FamilyName.ToText().empty()) item.RegisterInFamily(item.Extras().FamilyName.ToText());
    });
}

bool Engine::PrepareTaskWaitsPass() {
    return ItemPass(*this, [](Item& item) { item.PrepareTaskWaits(); });
}

void Engine::ApplyStartDisguises() {
    if (!curScene) return;
    for (int n = 1; n <= curScene->nItems; ++n) {
        Item* item = curScene->Items.Get(n);
        if (!item || !item->mc) continue;
        // An item whose clip bears a character's name has that character's parts refreshed instead
        // of its own.
        MovieCharacter* character = FindMovieCharacter(item->mc->name());
        if (!character) {
            if (item->nConditionalParts > 0) item->RefreshConditionalParts();
        } else if (character->nConditionalParts > 0) {
            RefreshCharacterParts(*character);
        }
    }
    curScene->ReevaluateTriggers("START_DISFRACES");
}

void Engine::RegisterInventoryBoxes() {
    for (int n = 1; n <= 28; ++n) {
        ClipPtr box = ChildClip(Root, "mcBox" + std::to_string(n));
        // Boxes 1 to 14 go to "UP" and 15 to 28 to "DOWN"; a box not found under Root is passed
        // over.
        if (box) Ui().AddBox(box, n <= 14 ? "UP" : "DOWN");
    }
}

}  // namespace engine
