#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/model/FieldTable.h"
#include "engine/model/Records.h"

namespace engine {

// What a mini-game clip offers the engine. A clip offers an operation when it is set here, or, for
// the four without a text, when the clip has a function property of that name (its frame scripts
// can set one).
struct MinigameOperations {
    std::function<void()> Pause, Process, Restart, Reset;
    std::function<std::string()> Save;
    std::function<void(const std::string&)> Load;
};

// A self-contained game clip that the engine pauses, steps, resumes, resets and saves with the game.
// Nothing in the engine makes one run: a mini-game clip that wants to be stepped sets MinigameRunning.
class Minigame {
public:
    static constexpr int MinigameReady = 101;
    static constexpr int MinigameRunning = 102;
    static constexpr int MinigamePaused = 103;

    Minigame(std::string name, ClipPtr clip) : Name(std::move(name)), Clip(std::move(clip)) {}

    std::string Name;
    ClipPtr Clip;
    int Id = 0;  // 1-based place in the engine's Controllers
    int State = MinigameReady;
    MinigameOperations Operations;

    // Whether the clip offers the operation ("Pause", "Process", "Restart", "Reset", "Save", "Load").
    bool Offers(const std::string& operation) const;
    // Runs one of the four operations without a text; false when the clip does not offer it.
    bool Run(const std::string& operation);
    // The text the clip saves ("" when its Save gives none), or nothing when it offers no Save.
    std::optional<std::string> SaveText() const;
    // Hands a non-empty saved text to the clip's Load.
    void LoadText(const std::string& text);
    // The slot file that holds the clip's saved text.
    std::string SaveFileName() const { return Name + "_mg.txt"; }

    static const FieldTable<Minigame>& SavedFields();
};

// ---- The engine's controllers (Engine::Controllers, 1-based, with ControllerIdList)

Minigame* AddController(Engine& engine, const std::string& name, const ClipPtr& clip);
Minigame* FindController(const Engine& engine, const std::string& name);
// Every running controller whose clip offers Process steps it (each frame).
void ProcessControllers(Engine& engine);
// Running controllers pause their clips and become paused.
void PauseControllers(Engine& engine);
// Paused controllers restart their clips and stay paused: the clip decides when it runs again.
void RestartControllers(Engine& engine);
// When a saved game starts loading: every clip resets and every controller is ready again.
void ResetControllers(Engine& engine);

}  // namespace engine
