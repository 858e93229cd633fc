#pragma once

namespace engine {

class Engine;

// The game frame's declarations: the hints of the game's tables (Engine::Tables), in table order.
void DeclareHints(Engine& engine);

// Declares the scene groups and hints once a run: the game frame may be entered again (the
// language screen, an incompatible save), and a second pass would declare every group member and
// hint twice.
class GameDeclarations {
public:
    // True when this call declared them.
    bool Declare(Engine& engine);
    bool Declared() const { return declared_; }

private:
    bool declared_ = false;
};

}  // namespace engine
