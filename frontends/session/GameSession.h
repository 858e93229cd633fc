#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "frontends/session/Boot.h"
#include "platform/display/Clip.h"
#include "platform/library/ClipLibrary.h"
#include "platform/services/Result.h"
#include "platform/services/Services.h"

namespace engine {
class Engine;
class EngineCore;
class Main;
}  // namespace engine

namespace clips {
class ClipScriptHost;
}

namespace frontends {

// The engine running the game's main timeline: the main class is the library's frame-action host,
// the room clips are placed on the main timeline, the start option and the language are applied.
// On the title frame the session shows the title's menu (with a start room or --skip-title, or a
// library without the menu, it goes straight on to the game frame); once loading is over it starts a
// new game.
class GameSession {
public:
    // `root` is the main timeline made from `library`; the stage must not have ticked yet.
    static platform::Result<std::unique_ptr<GameSession>> create(const BootOptions& options,
                                                                 platform::Services& services,
                                                                 platform::ClipLibrary& library,
                                                                 const platform::ClipPtr& root);
    ~GameSession();

    engine::Engine& engine() { return *engine_; }
    engine::Main& main() { return *main_; }
    // After every stage tick.
    void afterTick();
    bool playing() const { return playing_; }
    // The window's close button: during play the game saves before it leaves.
    void requestClose();
    // The page is hidden or goes away: during play the game saves (true when it does).
    bool saveBeforeLeaving();
    // A save is asked for or under way and its files are not all written yet.
    bool saveBeingWritten() const;

private:
    GameSession();
    std::unique_ptr<engine::Engine> engine_;
    engine::EngineCore* core_ = nullptr;
    std::unique_ptr<engine::Main> main_;
    // The library's frame-action host: the clips' scripts, with the main class's named scripts.
    std::unique_ptr<clips::ClipScriptHost> host_;
    platform::ClipLibrary* library_ = nullptr;
    bool playing_ = false;
    bool titleShown_ = false;
    bool skipTitle_ = false;
};

// Puts every room symbol of the library on the main timeline, below its other children, under the
// room's own name, hidden (a room already placed is left as it is).
void PlaceRoomClips(platform::ClipLibrary& library, const platform::ClipPtr& root);

// What a walkthrough leaves behind, for comparing two runs (the desktop's and the page's): the raised
// flags and the items in the inventory, each sorted.
nlohmann::ordered_json GameStateSummary(engine::Engine& engine);

// Writes the language into the game's settings file, keeping the other settings.
platform::Status StoreLanguage(platform::Storage& storage, const std::string& gameId, const std::string& language);

}  // namespace frontends
