// Frames the game awaits only for their picture (the loading screen, the pause menu's opening steps,
// the saving notice) ask the host to run the next one as soon as it is drawn; frames of play never
// do, so a real-time host paces the room as before.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "engine/model/Engine.h"
#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"
#include "platform/display/Clip.h"

namespace {

struct Watched {
    frontends::HeadlessDriver& driver;
    std::vector<bool> prompt;
    explicit Watched(frontends::HeadlessDriver& d) : driver(d) {
        driver.setAfterFrame([this] { prompt.push_back(driver.stage().takePromptFrame()); });
    }
    ~Watched() { driver.setAfterFrame(nullptr); }
    // Runs frames until `done` holds (at most `most`); how many ran.
    template <class Done>
    int runUntil(Done done, int most = 600) {
        int n = 0;
        while (!done() && n < most) {
            driver.runFrames(1);
            ++n;
        }
        return n;
    }
};

TEST(PromptFrames, OnlyFramesAwaitedForTheirPictureAskToFollowAtOnce) {
    frontends::BootOptions options;
    options.startScene = "CUARTO_LAGUNA";
    auto made = frontends::HeadlessDriver::create(options);
    ASSERT_TRUE(made) << made.reason();
    frontends::HeadlessDriver& d = *made.value();
    engine::Engine& e = d.game()->engine();
    Watched w(d);

    // Loading behind the loading screen.
    const int loading = w.runUntil([&] { return e.LoaderStage > e.LastLoaderStage; });
    ASSERT_GT(loading, 1);
    for (int n = 0; n + 1 < loading; ++n) EXPECT_TRUE(w.prompt[n]) << "loader frame " << n;

    std::ostringstream out;
    frontends::ScriptRunner runner(d, out);
    ASSERT_TRUE(runner.runText("wait idle\n", "lake.txt"));
    w.prompt.clear();
    d.runFrames(20);
    for (bool p : w.prompt) EXPECT_FALSE(p) << "a frame of play";

    // The pause menu opens over a few frames, each awaited for its picture only.
    w.prompt.clear();
    ASSERT_TRUE(d.tapObject("mcSetupGame"));
    const platform::ClipPtr exitMenu = std::dynamic_pointer_cast<platform::Clip>(
        e.Root->getChildByName("mcExit"));
    ASSERT_TRUE(exitMenu);
    w.runUntil([&] { return e.PauseStep == 3; });
    ASSERT_EQ(e.PauseStep, 3);
    ASSERT_FALSE(w.prompt.empty());
    for (std::size_t n = 0; n + 1 < w.prompt.size(); ++n) EXPECT_TRUE(w.prompt[n]) << "menu opening frame " << n;
    EXPECT_FALSE(w.prompt.back()) << "the frame that shows the open menu";
    w.prompt.clear();
    d.runFrames(3);
    for (bool p : w.prompt) EXPECT_FALSE(p) << "the open menu waits for the player";

    // SAVE: every frame until the slot is written only shows the saving notice.
    w.prompt.clear();
    ASSERT_TRUE(d.tapObject("mcExit.mcSave"));
    const int saving = w.runUntil([&] { return !e.SaveRequested; });
    ASSERT_GT(saving, 0);
    ASSERT_FALSE(e.SaveRequested);
    for (int n = 0; n + 1 < saving; ++n) EXPECT_TRUE(w.prompt[n]) << "saving frame " << n;
    w.prompt.clear();
    d.runFrames(3);
    for (bool p : w.prompt) EXPECT_FALSE(p) << "the menu after the save";
}

}  // namespace
