#pragma once

#include <filesystem>

#include "engine/model/Records.h"
#include "platform/services/Result.h"

namespace shell {

// Puts the game's subsystems in place of the defaults the engine starts with: the scene presenter
// (walk grids from the given tables), the interaction service with the clips' popup looks, and the
// task handlers built so far.
// A tables file that cannot be read fails with its reason and leaves the engine as it was.
platform::Status InstallSubsystems(engine::Engine& engine, const std::filesystem::path& walkTables);

}  // namespace shell
