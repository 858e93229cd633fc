#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/model/Records.h"
#include "platform/library/ClipLibrary.h"

namespace clips {

// Binds the frame actions of the clip library to the engine: sync frames complete the clip's task,
// walk cycles go on in their direction, text clips show their language frame, named scripts of the
// main class run, sounds play. While a saved game is restored every action but the named scripts
// does nothing, the clips' own stops and gotos included, so clips the load sends to saved frames
// have no side effects.
class ClipScriptHost : public platform::FrameActionHost {
public:
    explicit ClipScriptHost(engine::Engine& engine) : e_(engine) {}

    void syncEnd(platform::Clip& clip) override;
    void playWalk(platform::Clip& clip, const std::string& direction) override;
    void languageFrame(platform::Clip& clip) override;
    void callScript(platform::Clip& clip, const std::string& name) override;
    void playSound(platform::Clip& clip, const std::string& name) override;
    bool holdsClipsStill() const override;

    // Named scripts ("LoadingProgress", "PreloaderTick"), registered by the main class.
    std::map<std::string, std::function<void()>> Scripts;
    // The root's Language; unset: the current language of the language table.
    std::function<std::string()> LanguageName;

private:
    engine::Engine& e_;
};

// Draws the background of a popup clip (mcPopUp, mcPopUp2, mcPopUp3) after its size reference
// mcBarFondo2 has been set, in one of its four looks: a shadowed text without bubble, the skin's
// black bubble or band, the skin's background picture, or the plain bubble ("A" pale yellow, else
// white), rounded or square.
void ShowPopup(const engine::ClipPtr& popup, const std::string& background, bool rounded, bool shadow, bool skin);

}  // namespace clips
