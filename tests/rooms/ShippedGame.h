#pragma once

// A new game of the shipped rooms, run headless, for the tests of one room or of what rooms hand on.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"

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

// A game begun in a room, played on by script text as a walkthrough is; for test fixtures.
class ScriptedGame {
protected:
    void Start(const std::string& scene) {
        driver = StartIn(scene);
        ASSERT_TRUE(driver);
        ASSERT_TRUE(E().HaltReasons().empty()) << E().HaltReasons().front();
        runner = std::make_unique<frontends::ScriptRunner>(*driver, out);
    }
    engine::Engine& E() { return driver->game()->engine(); }
    // What another room does at this point of the story: it launches `sequence` of `delayItem`.
    void Launch(const std::string& delayItem, const std::string& sequence) {
        engine::Item* delay = E().FindItem(delayItem);
        ASSERT_NE(delay, nullptr);
        E().FriendToLunch = delay->FindSequence(sequence);
        ASSERT_NE(E().FriendToLunch, nullptr);
        E().curFramesDelay = E().TotalFramesDelay = 0;
    }
    void Play(const std::string& script) {
        auto ran = runner->runText(script, "script.txt");
        ASSERT_TRUE(ran) << ran.reason();
        ASSERT_TRUE(E().HaltReasons().empty()) << E().HaltReasons().front();
    }

    std::unique_ptr<frontends::HeadlessDriver> driver;
    std::ostringstream out;
    std::unique_ptr<frontends::ScriptRunner> runner;
};

}  // namespace roomtests
