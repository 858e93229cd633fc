#include "engine/ui/UiService.h"

#include "engine/model/Engine.h"
#include "engine/ui/Settings.h"
#include "engine/ui/ValueCompare.h"

namespace engine {

bool UiService::CompareValues(const Value& left, const std::string& op, const Value& right, bool byLength) {
    return engine::CompareValues(left, op, right, byLength).value_or(false);
}

void UiService::LockInput() {
    if (engine_) lock_.Lock(*engine_);
}

void UiService::UnlockInput() {
    if (engine_) lock_.Unlock(*engine_);
}

void UiService::WriteSettings() {
    if (!engine_) return;
    std::string language = LanguageName ? LanguageName() : CurrentLanguageName(*engine_);
    engine_->Storage().WriteTextFile(GameDirectory, "settings.txt", CurrentSettingsLine(*engine_, language));
}

}  // namespace engine
