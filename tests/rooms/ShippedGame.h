#pragma once

// A new game of the shipped rooms, run headless, for the tests of one room or of what rooms hand on.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/model/Engine.h"
#include "frontends/headless/HeadlessDriver.h"

namespace roomtests {

// A new game of the shipped rooms begun in `scene` and played by `character`, past its first frames.
inline std::unique_ptr<frontends::HeadlessDriver> StartIn(const std::string& scene,
                                                          const std::string& character = "mcVukoFennic") {
    frontends::BootOptions options;
    options.startScene = scene;
    options.character = character;
    auto driver = frontends::HeadlessDriver::create(options);
    EXPECT_TRUE(driver) << driver.reason();
    if (!driver) return nullptr;
    driver.value()->runFrames(30);
    return std::move(driver.value());
}

inline engine::Engine& EngineOf(frontends::HeadlessDriver& d) { return d.game()->engine(); }

}  // namespace roomtests
