#pragma once

#include <string>
#include <vector>

#include "engine/core/GameConfig.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/library/ClipLibrary.h"

namespace testsupport {

// The languages the game offers, in its menu's order.
inline std::vector<std::string> OfferedLanguages() {
    return engine::SplitText(engine::MainConfig{}.LanguageList(), ";");
}

// The game's own screens: title menu, options and pause menu, notices, lose screen, full-screen pictures.
struct MainLibrary {
    platform::ClipLibrary Library;
    MainLibrary() { Library.loadFolder(platform::ClipLibrary::dataDir() / "main"); }

    // The text a caption shows in a language.
    std::string Text(const std::string& symbol, const std::string& language) {
        platform::ClipPtr caption = Library.instantiateClip(symbol);
        if (!caption || !caption->gotoAndStop(language)) return "";
        for (const auto& child : caption->children())
            if (const platform::TextField* text = child->asText()) return text->text();
        return "";
    }
};

}  // namespace testsupport
