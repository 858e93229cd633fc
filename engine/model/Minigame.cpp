/*
 * Finds and runs the operations that a mini-game clip offers, and keeps the engine's numbered list
 * of controllers. A function set in Operations wins over a function property of the clip. The
 * engine-wide loops visit ids 1 to nControllers and choose controllers by State, which a clip may
 * also change itself.
 */
#include "engine/model/Minigame.h"

#include <memory>

#include "engine/model/Engine.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// The pointer is non-null for these four names even when the function behind it is empty, so
// callers test both. Save and Load have other signatures and give null here.
const std::function<void()>* OwnOperation(const MinigameOperations& ops, const std::string& name) {
    if (name == "Pause") return &ops.Pause;
    if (name == "Process") return &ops.Process;
    if (name == "Restart") return &ops.Restart;
    if (name == "Reset") return &ops.Reset;
    return nullptr;
}

// A function property of the clip of that name, or null.
const platform::PropFunction* ClipOperation(const ClipPtr& clip, const std::string& name) {
    if (!clip) return nullptr;
    const platform::PropFunction* fn = std::get_if<platform::PropFunction>(&clip->props().get(name));
    // A property can hold an empty function; it counts as not offered, since calling it would
    // throw.
    return fn && *fn ? fn : nullptr;
}

}  // namespace

bool Minigame::Offers(const std::string& operation) const {
    if (operation == "Save") return static_cast<bool>(Operations.Save);
    if (operation == "Load") return static_cast<bool>(Operations.Load);
    const std::function<void()>* own = OwnOperation(Operations, operation);
    return (own && *own) || ClipOperation(Clip, operation);
}

bool Minigame::Run(const std::string& operation) {
    if (const std::function<void()>* own = OwnOperation(Operations, operation); own && *own) {
        (*own)();
        return true;
    }
    if (const platform::PropFunction* fn = ClipOperation(Clip, operation)) {
        (*fn)();
        return true;
    }
    return false;
}

std::optional<std::string> Minigame::SaveText() const {
    // Nothing means that there is no Save, which stays distinct from a Save that returned an empty
    // text.
    if (!Operations.Save) return std::nullopt;
    return Operations.Save();
}

void Minigame::LoadText(const std::string& text) {
    if (!text.empty() && Operations.Load) Operations.Load(text);
}

const FieldTable<Minigame>& Minigame::SavedFields() {
    static const FieldTable<Minigame> table = [] {
        FieldTable<Minigame> t;
        t.Add("State", &Minigame::State);
        return t;
    }();
    return table;
}

Minigame* AddController(Engine& engine, const std::string& name, const ClipPtr& clip) {
    Minigame* game = engine.KeepRecord(std::make_unique<Minigame>(name, clip));
    // Incremented before use, so the first controller gets id 1, the place where the loops below
    // start.
    game->Id = ++engine.nControllers;
    engine.Controllers.Put(game->Id, game);
    engine.ControllerIdList += name + "|";
    return game;
}

Minigame* FindController(const Engine& engine, const std::string& name) {
    for (int n = 1; n <= engine.nControllers; ++n)
        if (Minigame* game = engine.Controllers.Get(n); game && game->Name == name) return game;
    return nullptr;
}

void ProcessControllers(Engine& engine) {
    for (int n = 1; n <= engine.nControllers; ++n)
        if (Minigame* game = engine.Controllers.Get(n); game && game->State == Minigame::MinigameRunning)
            game->Run("Process");
}

void PauseControllers(Engine& engine) {
    for (int n = 1; n <= engine.nControllers; ++n)
        if (Minigame* game = engine.Controllers.Get(n); game && game->State == Minigame::MinigameRunning) {
            // Pause runs while State is still MinigameRunning. The next line then sets paused
            // whether or not the clip offered Pause, overriding any State set inside it.
            game->Run("Pause");
            game->State = Minigame::MinigamePaused;
        }
}

// State is left alone, so a second call runs Restart again on each controller whose clip has not
// left MinigamePaused.
void RestartControllers(Engine& engine) {
    for (int n = 1; n <= engine.nControllers; ++n)
        if (Minigame* game = engine.Controllers.Get(n); game && game->State == Minigame::MinigamePaused)
            game->Run("Restart");
}

void ResetControllers(Engine& engine) {
    for (int n = 1; n <= engine.nControllers; ++n)
        if (Minigame* game = engine.Controllers.Get(n)) {
            // Runs in whatever state the controller is; ready is set afterwards, so it wins over a
            // State set by the clip's Reset.
            game->Run("Reset");
            game->State = Minigame::MinigameReady;
        }
}

}  // namespace engine
