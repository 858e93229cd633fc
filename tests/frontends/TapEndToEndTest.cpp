/*
 * Boots a small fixture room in the headless driver and checks that a tap travels from the pointer
 * to the item's sequence and raises a flag. The flag LLAVE_TOCADA is the sole evidence: a tap on
 * the key sets it, while a tap elsewhere or on a halted engine must not. The remaining tests check
 * how ScriptRunner reports a won game, a halted one and a driver without a game.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/MainClass.h"
#include "engine/core/StagedLoader.h"
#include "engine/model/Builder.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Sequences.h"
#include "engine/model/Task.h"
#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"
#include "FixtureRoom.h"

namespace {

// The lake's builder for the run: the start character, the scene's tap item and a key whose tap
// sequence raises a flag.
class TapRoom : public engine::RoomBuilder {
public:
    // The sequence joins the key with the item named MOUSE, which stands for the tap. Its one
    // action adds LLAVE_TOCADA to the flags, and the clip name mcLlave is the one the tests tap by
    // path.
    void StartFriend(engine::Builder& b) override {
        b.UseScene("CUARTO_LAGUNA");
        b.AddItem("mcZarodod", "ZARODOD", "O");
        b.AddItem("", "MOUSE", "M");
        engine::Item* key = b.AddItem("mcLlave", "LLAVE", "W");
        engine::Friend* tap = b.AddSequence(*key, "MOUSE");
        tap->AddAction("TOCA_LLAVE", "ACTION", "ADD", engine::Value("LLAVE_TOCADA"), "START");
    }
};

// Can return null when the boot fails, so callers check both the driver and its game before using
// them.
std::unique_ptr<frontends::HeadlessDriver> BootTapRoom() {
    auto d = frontendtest::BootFixtureRoom<TapRoom>("tap_room");
    if (d) frontendtest::EnsureFlagTasks(d->game()->engine());
    return d;
}

TEST(TapEndToEnd, AScriptedTapOnAnItemRunsItsSequenceThroughThePointerPath) {
    auto d = BootTapRoom();
    ASSERT_TRUE(d && d->game());
    std::ostringstream out;
    frontends::ScriptRunner runner(*d, out);
    // The flag is asserted false first, so the later true can only come from the tap. The frames
    // after the tap give the sequence time to run.
    auto ran = runner.runText("frames 20\n"
                              "assert flag LLAVE_TOCADA false\n"
                              "tap mcCuartoLaguna.mcLlave\n"
                              "frames 3\n"
                              "assert flag LLAVE_TOCADA true\n",
                              "tap_room.txt");
    engine::Engine& e = d->game()->engine();
    // Checked before the script's own result, so that a halted engine is reported with its own
    // reason.
    ASSERT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
    EXPECT_TRUE(ran) << ran.reason();
}

TEST(TapEndToEnd, ATapBesideTheItemRaisesNothing) {
    auto d = BootTapRoom();
    ASSERT_TRUE(d && d->game());
    d->runFrames(20);
    // The tap itself must be delivered; only then does the missing flag show that the item was not
    // hit.
    ASSERT_TRUE(d->tapAt(100, 100));
    d->runFrames(3);
    EXPECT_FALSE(d->game()->engine().HasFlag("LLAVE_TOCADA"));
}

TEST(TapEndToEnd, AHaltedEngineNoLongerHearsTaps) {
    auto d = BootTapRoom();
    ASSERT_TRUE(d && d->game());
    d->runFrames(20);
    engine::Engine& e = d->game()->engine();
    e.HaltEngine("a test stops the game");
    // The driver still finds and taps the clip, so it is the engine that ignores the tap.
    ASSERT_TRUE(d->tapObject("mcCuartoLaguna.mcLlave"));
    d->runFrames(3);
    EXPECT_FALSE(e.HasFlag("LLAVE_TOCADA"));
}

// A script waits through a game won on its win screen; any other halt fails it with its reason.
TEST(TapEndToEnd, AWonGameEndsAScriptWellAndOtherHaltsFailIt) {
    auto d = BootTapRoom();
    ASSERT_TRUE(d && d->game());
    d->runFrames(20);
    engine::Engine& e = d->game()->engine();
    std::ostringstream out;
    frontends::ScriptRunner runner(*d, out);
    // A win is a halt followed by MarkWon, and both waits must then succeed. The second halt comes
    // after the win and still has to make the next wait fail with its reason.
    e.HaltEngine("the game has ended");
    e.MarkWon();
    EXPECT_TRUE(runner.runLine("wait idle"));
    EXPECT_TRUE(runner.runLine("wait until flag LLAVE_TOCADA false"));
    e.HaltEngine("a test stops the game");
    auto ran = runner.runLine("wait idle");
    ASSERT_FALSE(ran);
    EXPECT_NE(ran.reason().find("a test stops the game"), std::string::npos) << ran.reason();
}

TEST(TapEndToEnd, AssertFlagWithoutTheGameSaysWhy) {
    frontends::BootOptions options;
    // The demo starts the driver without a game, so the assertion has no flags to read and must
    // fail with a message instead.
    options.demo = true;
    auto driver = frontends::HeadlessDriver::create(options);
    ASSERT_TRUE(driver);
    std::ostringstream out;
    frontends::ScriptRunner runner(*driver.value(), out);
    auto ran = runner.runLine("assert flag LLAVE_TOCADA true");
    ASSERT_FALSE(ran);
    EXPECT_NE(ran.reason().find("no game runs"), std::string::npos) << ran.reason();
}

}  // namespace
