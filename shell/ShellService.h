#pragma once

#include "engine/model/Services.h"

namespace shell {

// The game's shell: sound, start-up, adverts, menus, the test tools and the walking step. Each share
// declares its operations here and defines them in its own file; what no share serves yet stays on
// the engine's traced defaults.
class ShellService : public engine::Shell {
public:
    void StepWalkingCharacters() override;
    void StopWalkingCharacter(engine::MovieCharacter* character) override;
};

}  // namespace shell
