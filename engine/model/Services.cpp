#include "engine/model/Services.h"

#include "engine/model/Engine.h"
#include "engine/model/Task.h"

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
    auto it = handlers_.find(task.Type);
    if (it != handlers_.end()) {
        it->second(task);
        return;
    }
    task.Host().TraceLog("UNHANDLED task type \"" + task.Type + "\" of task " + task.ID + " (" +
                         std::to_string(task.Id) + "): completed at once");
    task.Complete();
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

}  // namespace engine
