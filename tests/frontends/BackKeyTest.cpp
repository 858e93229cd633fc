/*
 * Boots a headless game from a fixture folder and follows the Escape key along two ways: to the
 * pause menu and on to the stage's listeners, and into the key table that can be asked whether a
 * key is down. Each test makes its own driver and runs 20 frames before it sends a key.
 */
#include <gtest/gtest.h>

#include "engine/model/Engine.h"
#include "engine/ui/Keys.h"
#include "engine/ui/UiService.h"
#include "frontends/headless/HeadlessDriver.h"
#include "platform/display/Stage.h"

namespace {

frontends::BootOptions FakeGame() {
    frontends::BootOptions options;
    options.placeholderRooms = true;
    options.skipTitle = true;  // about play, not the title's menu
    // The macro must be a string literal, as it is joined to the path at compile time.
    options.dataFolder = ADV_TEST_FIXTURES "/frontends/fake_rooms";
    return options;
}

TEST(BackKeyInPlay, EscapeTogglesThePauseMenuAndStillReachesTheKeyListeners) {
    auto made = frontends::HeadlessDriver::create(FakeGame());
    ASSERT_TRUE(made) << made.reason();
    frontends::HeadlessDriver& d = *made.value();
    d.runFrames(20);
    engine::Engine& e = d.game()->engine();
    ASSERT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
    ASSERT_EQ(e.GameState, engine::GameStatePlaying);
    std::vector<int> heard;
    // Added after the start-up frames, so the list holds just the two presses below; its exact
    // match shows that neither was swallowed or heard twice.
    d.stage().addEventListener(platform::EventType::KeyDown, [&](platform::Event& ev) { heard.push_back(ev.keyCode); });

    ASSERT_TRUE(d.pressKey("Escape"));
    d.runFrames(30);
    EXPECT_EQ(e.GameState, engine::GameStatePaused);
    ASSERT_TRUE(d.pressKey("Escape"));
    d.runFrames(30);
    EXPECT_EQ(e.GameState, engine::GameStatePlaying);
    EXPECT_EQ(heard, (std::vector<int>{platform::Keys::Escape, platform::Keys::Escape}));
}

// Frame scripts and builders may ask the key table in a running game: it hears the stage's keys.
TEST(KeyTableInPlay, ItIsInstalledAndHearsTheStagesKeys) {
    auto made = frontends::HeadlessDriver::create(FakeGame());
    ASSERT_TRUE(made) << made.reason();
    frontends::HeadlessDriver& d = *made.value();
    d.runFrames(20);
    auto* ui = dynamic_cast<engine::UiService*>(&d.game()->engine().Ui());
    ASSERT_TRUE(ui);
    engine::Key& keys = ui->Keyboard();
    ASSERT_TRUE(keys.KeysInstalled);
    // Posted and dispatched on the stage itself without running a frame, so the table must change
    // on the event alone.
    d.stage().postKeyDown(platform::Keys::Escape);
    d.stage().dispatchInput();
    EXPECT_TRUE(keys.isDown(engine::Key::ESCAPE));
    d.stage().postKeyUp(platform::Keys::Escape);
    d.stage().dispatchInput();
    EXPECT_FALSE(keys.isDown(engine::Key::ESCAPE));
    EXPECT_TRUE(d.game()->engine().HaltReasons().empty());
}

}  // namespace
