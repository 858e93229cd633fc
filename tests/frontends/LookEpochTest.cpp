// The window and the page skip painting while the display's look epoch stands still. That quick
// way must agree with the plain one, recording the frame and comparing it with the last: over
// shipped rooms played through their walkthroughs, every frame whose epoch did not move records
// the very calls of the frame before it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <sstream>
#include <string>

#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"
#include "frontends/headless/StageQuery.h"
#include "frontends/render/FrameRecord.h"
#include "frontends/render/SdlSurface.h"
#include "frontends/render/StagePainter.h"
#include "frontends/render/Viewport.h"
#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"

namespace {

struct Played {
    const char* Walkthrough;  // tests/rooms/walkthroughs/NAME.txt
    const char* Scene;
    const char* Character;
};

class LookEpoch : public ::testing::TestWithParam<Played> {};

TEST_P(LookEpoch, AFrameWhoseEpochStandsStillRecordsTheSameCalls) {
    const Played& p = GetParam();
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 800, 500, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(pixels, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(pixels);
    ASSERT_NE(renderer, nullptr);
    {
        frontends::SdlSurface surface(renderer);
        frontends::FrameRecord record(surface);
        frontends::StagePainter painter(record);
        const auto viewport = frontends::Viewport::letterbox(800, 500);

        frontends::BootOptions options;
        options.startScene = p.Scene;
        options.character = p.Character;
        options.language = "English";
        auto made = frontends::HeadlessDriver::create(options);
        ASSERT_TRUE(made) << made.reason();
        frontends::HeadlessDriver& driver = *made.value();

        int frames = 0, still = 0, wrong = 0;
        std::uint64_t lastLook = 0;
        bool first = true;
        driver.setAfterFrame([&] {
            record.begin();
            painter.render(driver.stage(), viewport);
            const std::uint64_t look = platform::DisplayObject::lookEpoch();
            if (!first && look == lastLook) {
                ++still;
                if (!record.sameAsLast() && wrong++ == 0)
                    ADD_FAILURE() << "frame " << frames << " draws something else, though the look epoch stood still";
            }
            first = false;
            lastLook = look;
            ++frames;
        });
        std::ostringstream out;
        frontends::ScriptRunner runner(driver, out);
        auto ran = runner.runFile(std::string(ADV_TEST_FIXTURES) + "/../rooms/walkthroughs/" + p.Walkthrough + ".txt");
        ASSERT_TRUE(ran) << ran.reason();
        EXPECT_EQ(wrong, 0) << wrong << " of " << frames << " frames";
        // The shortcut must also pay: a room at rest leaves the epoch still.
        EXPECT_GT(still, frames / 10) << "only " << still << " of " << frames << " frames kept their look";
        driver.setAfterFrame(nullptr);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(pixels);
}

INSTANTIATE_TEST_SUITE_P(ShippedRooms, LookEpoch,
                         ::testing::Values(Played{"cuarto_laguna", "CUARTO_LAGUNA", "mcZarodod"},
                                           // Still, while the lake's fire plays in the hidden lake.
                                           Played{"cuarto_cesped", "CUARTO_CESPED", "mcZarodod"},
                                           Played{"cuarto_mutante", "CUARTO_MUTANTE", "mcVukoFennic"},
                                           Played{"cuarto_bano_abuela", "CUARTO_BANO_ABUELA", "mcVukoRobot"}),
                         [](const ::testing::TestParamInfo<Played>& info) { return std::string(info.param.Scene); });

// The title at rest, with the lake's fire playing in the lake room that it hides: nothing drawn
// changes, so the look stands still and neither the window nor the page records the picture again.
TEST(LookEpochAtRest, TheTitleKeepsItsLookWhileAHiddenRoomPlays) {
    frontends::BootOptions options;
    options.language = "English";
    auto made = frontends::HeadlessDriver::create(options);
    ASSERT_TRUE(made) << made.reason();
    frontends::HeadlessDriver& driver = *made.value();
    driver.runFrames(100);
    auto graph = frontends::findByPath(driver.stage(), "mcCuartoLaguna.mcVukosFogata.mcGraph");
    ASSERT_TRUE(graph) << graph.reason();
    ASSERT_TRUE(graph.value()->asContainer() && graph.value()->asContainer()->numChildren() > 0);
    // The flames: the drawing's one clip, which plays through its frames.
    const platform::Clip* fire = graph.value()->asContainer()->getChildAt(0)->asClip();
    ASSERT_NE(fire, nullptr);
    auto lake = frontends::findByPath(driver.stage(), "mcCuartoLaguna");
    ASSERT_TRUE(lake) << lake.reason();
    EXPECT_FALSE(lake.value()->visible());
    const int fireFrame = fire->currentFrame();
    const std::uint64_t look = platform::DisplayObject::lookEpoch();
    driver.runFrames(3);
    EXPECT_NE(fire->currentFrame(), fireFrame) << "the hidden fire plays";
    EXPECT_EQ(platform::DisplayObject::lookEpoch(), look);
    driver.runFrames(50);
    EXPECT_EQ(platform::DisplayObject::lookEpoch(), look);
}

}  // namespace
