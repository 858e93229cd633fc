#pragma once

#include <functional>
#include <string>

#include "engine/model/Services.h"
#include "engine/ui/InputRestrictions.h"

namespace engine {

// The interaction service's share built so far: value comparison, the input lock and the settings
// file. Everything else stays on the interaction defaults. Install with Engine::UseUi.
class UiService : public Interaction {
public:
    bool CompareValues(const Value& left, const std::string& op, const Value& right, bool byLength) override;
    void LockInput() override;
    void UnlockInput() override;
    // Writes settings.txt in GameDirectory through the storage's plain text writer.
    void WriteSettings() override;

    // The game's folder of the storage root, where settings.txt lives.
    std::string GameDirectory = "";
    // The root's Language; unset: the name of the current language from the language table.
    std::function<std::string()> LanguageName;

private:
    InputLock lock_;
};

}  // namespace engine
