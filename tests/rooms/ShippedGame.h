#pragma once

// A new game of the shipped rooms, run headless, for the tests of one room or of what rooms hand on.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"
#include "platform/display/Clip.h"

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

// Every item of the world a player can hold: drawn with an "Inventory" look, and no character.
inline std::vector<engine::Item*> HoldableItems(engine::Engine& e) {
    std::vector<engine::Item*> held;
    for (int n = 1; n <= e.Items.Size(); ++n) {
        engine::Item* item = e.Items[n];
        if (item && item->mc && !item->IsCharacter && item->mc->frameOfLabel("Inventory") > 0) held.push_back(item);
    }
    return held;
}

// A held item's picture lies inside its inventory box (its show clip hangs in the box, whose own
// area is its background), so no picture hangs over the band's edge or a neighbouring box.
inline void ExpectPictureInsideItsBox(const engine::Item& item) {
    SCOPED_TRACE(item.Name);
    ASSERT_TRUE(item.InInventory);
    ASSERT_NE(item.InventoryClip, nullptr);
    const platform::Container* show = item.InventoryClip->parent();
    ASSERT_TRUE(show && show->parent());
    platform::DisplayPtr area = show->parent()->getChildByName("mcFondo");
    ASSERT_NE(area, nullptr);
    platform::ClipPtr graph = engine::ChildClip(item.InventoryClip, "mcGraph");
    ASSERT_NE(graph, nullptr);
    const platform::Rect box = area->getBounds(nullptr);
    const platform::Rect drawn = graph->getBounds(nullptr);
    EXPECT_GE(drawn.left(), box.left() - 1);
    EXPECT_GE(drawn.top(), box.top() - 1);
    EXPECT_LE(drawn.right(), box.right() + 1);
    EXPECT_LE(drawn.bottom(), box.bottom() + 1);
    // The whole picture, its unseen square included, fills the picture's place in the box, so a long
    // drawing sits in the middle of its box rather than against one edge.
    const platform::Rect fitted = item.InventoryClip->getBounds(nullptr);
    EXPECT_NEAR(fitted.left() + fitted.width / 2, box.left() + box.width / 2, 1);
    EXPECT_NEAR(fitted.top() + fitted.height / 2, box.top() + box.height / 2, 1);
}

// A game begun in a room, played on by script text as a walkthrough is; for test fixtures.
class ScriptedGame {
protected:
    void Start(const std::string& scene, const std::string& character = "mcVukoFennic") {
        driver = StartIn(scene, character);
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
