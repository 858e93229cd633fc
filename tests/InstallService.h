#pragma once

#include <memory>
#include <utility>

#include "engine/model/Engine.h"

namespace testsupport {

// Gives the engine a fresh `S` through `use` (&engine::Engine::UseUi, UseShell, ...) and keeps a
// pointer to it, so the test can read what it recorded.
template <class S, class Base>
S* Install(engine::Engine& engine, void (engine::Engine::*use)(std::unique_ptr<Base>)) {
    auto service = std::make_unique<S>();
    S* kept = service.get();
    (engine.*use)(std::move(service));
    return kept;
}

}  // namespace testsupport
