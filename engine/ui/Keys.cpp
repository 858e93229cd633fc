#include "engine/ui/Keys.h"

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"

namespace engine {

namespace {
constexpr int TableSize = 257;
}

void Key::InstallKeys(platform::DisplayObject& stage) {
    RemoveKeys();
    KeyStates.assign(TableSize, false);
    stage_ = &stage;
    sharedStage_ = stage.weak_from_this();
    wasShared_ = !sharedStage_.expired();
    downId_ = stage.addEventListener(platform::EventType::KeyDown, [this](platform::Event& e) { SetState(e.keyCode, true); });
    upId_ = stage.addEventListener(platform::EventType::KeyUp, [this](platform::Event& e) { SetState(e.keyCode, false); });
    KeysInstalled = true;
}

void Key::RemoveKeys() {
    std::shared_ptr<platform::DisplayObject> shared = sharedStage_.lock();
    const bool alive = shared || (stage_ && sharedStage_.expired() && !wasShared_);
    if (alive) {
        stage_->removeEventListener(platform::EventType::KeyDown, downId_);
        stage_->removeEventListener(platform::EventType::KeyUp, upId_);
    }
    stage_ = nullptr;
    sharedStage_.reset();
    KeysInstalled = false;
}

void Key::SetState(int code, bool down) {
    if (code >= 0 && code < static_cast<int>(KeyStates.size())) KeyStates[code] = down;
    else ExtraKeyStates[code] = down;
}

bool Key::isDown(int code) {
    if (!KeysInstalled) {
        // Engine start installs the table; a script that asks earlier has heard no key yet.
        engine_->TraceOnce("KEYS: isDown(" + std::to_string(code) + ") asked before the keys were installed; no key is down");
        return false;
    }
    if (code >= 0 && code < static_cast<int>(KeyStates.size())) return KeyStates[code];
    auto found = ExtraKeyStates.find(code);
    return found != ExtraKeyStates.end() && found->second;
}

void SetTestMode(Engine& engine, bool on) {
    engine.DebugView.TestMode = on;
    for (const char* name : {"mcFondoNegro", "mcCortina"})
        if (DisplayPtr clip = engine.Root ? ChildNamed(engine.Root, name) : nullptr) clip->setVisible(!on);
}

}  // namespace engine
