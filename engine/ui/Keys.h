#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/model/Records.h"
#include "platform/display/Events.h"

namespace platform {
class DisplayObject;
}

namespace engine {

// The keyboard state that frame scripts and builders may ask with isDown. It listens to the key
// events of the stage it is installed on, beside any other listener there (the back key's handler
// hears the same Escape presses: neither stops the event).
class Key {
public:
    static constexpr int ESCAPE = 27;

    explicit Key(Engine& engine) : engine_(&engine) {}
    ~Key() { RemoveKeys(); }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    // Clears codes 0 to 256 and attaches the key-down and key-up listeners to the stage.
    void InstallKeys(platform::DisplayObject& stage);
    void RemoveKeys();
    // Asked before InstallKeys: false, with a trace line.
    bool isDown(int code);

    bool KeysInstalled = false;
    std::vector<bool> KeyStates;         // codes 0 to 256
    std::map<int, bool> ExtraKeyStates;  // any other code, once pressed

private:
    void SetState(int code, bool down);

    Engine* engine_;
    // A shared stage is watched, so one that is gone first needs no detaching; any other stage must
    // outlive the table.
    std::weak_ptr<platform::DisplayObject> sharedStage_;
    platform::DisplayObject* stage_ = nullptr;
    bool wasShared_ = false;
    platform::ListenerId downId_ = 0;
    platform::ListenerId upId_ = 0;
};

// The TEST_MODE switch: on hides the root's black background and curtain (where present), off shows
// them again. The scene and walk code read Engine::DebugView.TestMode for the rest.
void SetTestMode(Engine& engine, bool on);

}  // namespace engine
