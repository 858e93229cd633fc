/*
 * Default bodies for the services and the task dispatch, for use until a subsystem registers its
 * own. A task runs through its type's handler, or is logged and completed on the spot so that its
 * sequence can go on. The service defaults work on engine fields through the pointer set by
 * Attach; before that they do nothing or return a neutral answer.
 */
#include "engine/model/Services.h"

#include "engine/model/Engine.h"
#include "engine/model/ItemIndex.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Task.h"
#include "engine/model/Tips.h"

#include <cstdio>

namespace engine {

void Service::Unserved(const char* operation) const {
    if (engine_) engine_->TraceOnce(std::string("DEFAULT ") + ServiceName() + ": " + operation + " is not served yet");
}

bool MemoryTrace::Contains(const std::string& fragment) const {
    for (const std::string& line : Lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

void TaskHandlerTable::Run(Task& task) const {
    const auto type = static_cast<std::size_t>(task.Type.Kind());
    // The range test comes first because a kind outside the name table would index past the array.
    // A handler that is found must see to completion itself, since Run returns without completing
    // the task.
    if (type < kTaskTypeCount && handlers_[type]) {
        handlers_[type](task);
        return;
    }
    task.Host().TraceLog("UNHANDLED task type \"" + task.Type.Text() + "\" of task " + task.ID + " (" +
                         std::to_string(task.Id) + "): completed at once");
    task.Complete();
}

void TaskHandlerTable::AdsReturned(Task& task) const {
    if (adsReturned_) {
        adsReturned_(task);
        return;
    }
    task.Host().TraceLog("UNHANDLED adverts returned for task " + task.ID + ": completed at once");
    task.Complete();
}

std::optional<bool> TaskHandlerTable::RunOperation(TaskOperation name, Task& task, bool flag) const {
    const Operation& operation = operations_[static_cast<std::size_t>(name)];
    // An empty result means nothing ran, which callers must keep apart from a registered check
    // that answered false.
    if (!operation) return std::nullopt;
    return operation(task, flag);
}

void Interaction::ClearMouseBlocked() {
    if (engine_) engine_->MouseBlocked = false;
}

void Interaction::SetMouseBlocked() {
    if (engine_) engine_->MouseBlocked = true;
}

void Interaction::UnlockInput() {
    if (!engine_) return;
    engine_->MouseBlocked = false;
    engine_->MouseDisabled = false;
    engine_->MenuSceneBlocked = false;
    engine_->InventoryBlocked = false;
    engine_->WalkBlocked = false;
}

void Interaction::StepTipBoard() {
    if (engine_ && engine_->TipBoard) engine_->TipBoard->Update();
}

void ScenePresentation::AddUniqueItem(Item* item) {
    if (!engine_ || !item) return;
    // The list counts from 1 and the count is also the last used index: with 2 entries, slots 1
    // and 2 are compared and a new item goes into slot 3. Equality is by name, so a second item
    // with the same name is dropped.
    for (int n = 1; n <= engine_->nConditionalItems; ++n)
        if (engine_->ConditionalItems[n]->Name == item->Name) return;
    engine_->ConditionalItems.Put(++engine_->nConditionalItems, item);
}

void ScenePresentation::AddUniqueCharacter(MovieCharacter* character) {
    if (!engine_ || !character) return;
    for (int n = 1; n <= engine_->nConditionalCharacters; ++n)
        if (engine_->ConditionalCharacters[n]->MovieName == character->MovieName) return;
    engine_->ConditionalCharacters.Put(++engine_->nConditionalCharacters, character);
}

bool Persistence::BuildItemIndexText() { return engine_ ? BuildItemIndex(*engine_) : true; }

int Persistence::ItemIndexOf(const std::string& id) {
    // Until the index holds text, each lookup answers -1.
    if (!engine_ || !engine_->ItemIndexText.IsText()) return -1;
    return engine_->ItemIndexPlaces.Find(engine_->ItemIndexText.Text(), id);
}

Item* Persistence::FindItemByName(const std::string& id) { return engine_ ? itemNames_.First(*engine_, id) : nullptr; }

}  // namespace engine
