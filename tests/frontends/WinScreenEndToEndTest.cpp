#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "engine/model/Engine.h"
#include "frontends/session/GameSession.h"
#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"
#include "platform/display/Clip.h"
#include "platform/services/Services.h"
#include "platform/services/SoundSystem.h"

namespace {

// The whole game played to its win screen, as its walkthrough plays it, and then the screen's own
// buttons tapped as a player taps them.
TEST(WinScreenEndToEnd, TheWinScreensButtonsAnswerAfterTheWholeGame) {
    frontends::BootOptions options;
    options.startScene = "CUARTO_LAGUNA";
    options.language = "English";
    auto driver = frontends::HeadlessDriver::create(options);
    ASSERT_TRUE(driver) << driver.reason();
    frontends::HeadlessDriver& d = *driver.value();
    std::ostringstream out;
    frontends::ScriptRunner runner(d, out);
    auto played = runner.runFile(ADV_TEST_FIXTURES "/../rooms/walkthroughs/whole_game.txt");
    ASSERT_TRUE(played) << played.reason();
    engine::Engine& e = d.game()->engine();
    ASSERT_TRUE(e.Won());
    ASSERT_TRUE(e.GameOver);
    auto audio = d.find("btnAudio");
    ASSERT_TRUE(audio);
    auto* button = dynamic_cast<platform::Clip*>(audio.value());
    ASSERT_TRUE(button && button->visible());
    ASSERT_EQ(button->currentFrame(), 1);

    // The sound goes off and on again.
    for (int frame : {2, 1}) {
        ASSERT_TRUE(d.tapObject("btnAudio"));
        d.runFrames(2);
        EXPECT_EQ(button->currentFrame(), frame);
        EXPECT_EQ(d.services().sound->masterVolume(), frame == 1 ? 1 : 0);
    }
    // A tap beside the buttons does nothing; the exit leaves.
    ASSERT_TRUE(d.tapAt(400, 150));
    d.runFrames(2);
    EXPECT_FALSE(d.services().app.exitRequested());
    ASSERT_TRUE(d.tapObject("mcFinal.mcExit"));
    d.runFrames(2);
    EXPECT_EQ(d.services().app.exitCode(), 0);
}

}  // namespace
