/*
 * Drives the demo library without a window and compares pixels, refusals and script results with
 * fixed expectations; one test starts the game itself instead, to follow its loader parameters.
 * The headless shots and the window's frames are read back as PNG files and meet in expectProbes,
 * which turns a stage point into a pixel by scale and offset. HeadlessDriver::create hands back a
 * result, so a test checks ok() before it takes value(). The window test starts no driver: it
 * reads files that were written beforehand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "PngDecode.h"
#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"
#include "tests/TempFolder.h"

namespace {

using platform::Rgb;

// One expected pixel, held in stage units so that the same table serves an output with bars at its
// sides.
struct Probe {
    const char* what;
    int x, y;  // stage point
    Rgb color;
};

// Fill colours of the demo library at stage points (data/demo/README.md), away from any text:
// fonts differ between machines, fills do not.
const Probe LoadingProbes[] = {
    {"background", 10, 10, 0x3366CC},
    {"loading box mcCarga", 400, 250, 0xFFEE00},
};
// The door's point, 400,250, is also the loading box's point with another colour, so two swapped
// or identical shots fail. The last row proves an absence: it expects the wall's 0x3366CC, and a
// guide drawn there in another colour would break it.
const Probe RoomProbes[] = {
    {"background (the room's wall)", 10, 10, 0x3366CC},
    {"floor", 10, 480, 0x33AA33},
    {"door mcPuerta on Normal", 400, 250, 0xDD2222},
    {"key mcLlave.mcGraph", 170, 410, 0x00CCCC},
    {"boy mcNino body", 585, 405, 0x9933CC},
    {"boy's legs", 586, 430, 0x5B1E7A},
    {"head mcNino.mcCabeza", 600, 356, 0xFFCC99},
    {"exit arrow mcFlechaDerecha", 745, 250, 0xFF8800},
    {"hidden guide: the wall shows", 400, 330, 0x3366CC},
};

// Uses EXPECT rather than ASSERT, so one wrong colour does not hide the probes after it.
void expectProbes(const frontends::Image& img, double scale, double offsetX, double offsetY,
                  const std::vector<Probe>& probes, const std::string& source) {
    for (const Probe& p : probes) {
        // The casts drop the fraction. With scale 1 and offset 100, the stage point 10,10 is read
        // at pixel 110,10.
        int x = static_cast<int>(p.x * scale + offsetX), y = static_cast<int>(p.y * scale + offsetY);
        // The coordinates are written before std::hex, which stays in force for the rest of the
        // stream.
        EXPECT_EQ(img.rgbAt(x, y), p.color) << source << ": " << p.what << " at " << p.x << "," << p.y << std::hex
                                            << " got 0x" << img.rgbAt(x, y);
    }
}

// The demo library, which --demo shows in place of the game.
frontends::BootOptions Demo() {
    frontends::BootOptions options;
    options.demo = true;
    return options;
}

// Taking the array by reference lets the compiler deduce N, so a table can grow without a count to
// keep in step.
template <std::size_t N>
std::vector<Probe> probes(const Probe (&table)[N]) {
    return {std::begin(table), std::end(table)};
}

TEST(DemoScreenshot, HeadlessScreenshotsShowTheDemoFills) {
    auto driver = frontends::HeadlessDriver::create(Demo());
    ASSERT_TRUE(driver.ok()) << driver.reason();
    const testsupport::TempFolder dir("demo-shots");
    auto loading = (dir / "frontends_demo_loading.png").string(), room = (dir / "frontends_demo_room.png").string();
    std::ostringstream out;
    frontends::ScriptRunner runner(*driver.value(), out);
    // The first shot comes before the script runs a frame, and the single frame between the two
    // takes the demo from the loading picture to the room.
    auto s = runner.runText("screenshot " + loading + "\nframes 1\nscreenshot " + room + "\n", "demo.txt");
    ASSERT_TRUE(s.ok()) << s.reason();
    // As vectors the two tables share one type, which the braced list needs, and still know their
    // lengths.
    for (const auto& [png, table] : {std::pair{loading, probes(LoadingProbes)}, std::pair{room, probes(RoomProbes)}}) {
        auto img = pngtest::readFile(png);
        // The size is fatal and comes first, because the probes reach as far as x 745 and y 480.
        ASSERT_EQ(img.width, 800);
        ASSERT_EQ(img.height, 500);
        expectProbes(img, 1, 0, 0, table, png);
        std::filesystem::remove(png);
    }
}

TEST(DemoScreenshot, TemporaryStorageIsRemovedWithTheDriver) {
    // Declared outside the block, so the path is still there to ask about once the driver is gone.
    std::filesystem::path folder;
    {
        auto driver = frontends::HeadlessDriver::create(Demo());
        ASSERT_TRUE(driver.ok()) << driver.reason();
        folder = driver.value()->storageFolder();
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(DemoScreenshot, BadStartOptionsAreNamed) {
    struct Case {
        frontends::BootOptions options;
        const char* reason;
    };
    Case cases[3];
    // Demo() boots in the other tests, so a refusal here comes from the one option that a case
    // spoils.
    for (Case& c : cases) c.options.demo = true;
    cases[0].options.dataFolder = "/no/such/data";
    cases[0].reason = "data folder /no/such/data does not exist";
    cases[1].options.rootSymbol = "mcMissing";
    cases[1].reason = "has no symbol 'mcMissing'";
    // A parameter needs the form Name=Value, as in "Language=English".
    cases[2].options.params = {"NoEqualsSign"};
    cases[2].reason = "NoEqualsSign";
    for (const Case& c : cases) {
        auto driver = frontends::HeadlessDriver::create(c.options);
        ASSERT_FALSE(driver.ok()) << c.reason;
        EXPECT_NE(driver.reason().find(c.reason), std::string::npos) << driver.reason();
    }
}

TEST(DemoScreenshot, LoaderParametersReachTheServices) {
    frontends::BootOptions options;
    options.params = {"Language=English"};
    options.startScene = "CUARTO_LAGUNA";
    auto driver = frontends::HeadlessDriver::create(options);
    ASSERT_TRUE(driver.ok()) << driver.reason();
    EXPECT_EQ(driver.value()->services().parameters.get("Language"), "English");
    EXPECT_EQ(driver.value()->startScene(), "CUARTO_LAGUNA");
}

// Checks the frames the window wrote under the X virtual frame buffer (see window_screenshot.sh);
// skipped when the script did not run it.
TEST(WindowScreenshot, WindowFramesShowTheDemoFills) {
    const char* shot = std::getenv("ADV_WINDOW_SCREENSHOT");
    const char* wide = std::getenv("ADV_WINDOW_SCREENSHOT_WIDE");
    // Returns from the test before a null path could reach readFile.
    if (!shot || !wide) GTEST_SKIP() << "runs from window_screenshot.sh under xvfb-run";
    auto img = pngtest::readFile(shot);
    ASSERT_EQ(img.width, 800);
    ASSERT_EQ(img.height, 500);
    expectProbes(img, 1, 0, 0, probes(RoomProbes), shot);

    // A 1000 x 500 window: the stage at scale 1 between bars of 100 pixels.
    auto w = pngtest::readFile(wide);
    ASSERT_EQ(w.width, 1000);
    ASSERT_EQ(w.height, 500);
    // The offset is the width of the left bar: the exit arrow at 745,250 is read at pixel 845,250.
    expectProbes(w, 1, 100, 0, probes(RoomProbes), wide);
    EXPECT_EQ(w.rgbAt(50, 250), 0x000000u) << "left bar";
    EXPECT_EQ(w.rgbAt(950, 250), 0x000000u) << "right bar";
}

}  // namespace

namespace {

TEST(DemoScript, WalkThroughFixtureRuns) {
    auto driver = frontends::HeadlessDriver::create(Demo());
    ASSERT_TRUE(driver.ok()) << driver.reason();
    std::ostringstream out;
    frontends::ScriptRunner runner(*driver.value(), out);
    auto s = runner.runFile(ADV_TEST_FIXTURES "/frontends/demo_walk.txt");
    EXPECT_TRUE(s.ok()) << s.reason();
}

TEST(DemoScript, HiddenGuideCannotBeTapped) {
    auto driver = frontends::HeadlessDriver::create(Demo());
    ASSERT_TRUE(driver.ok()) << driver.reason();
    // One frame leaves the loading picture, so the room and its guide are there to be addressed.
    driver.value()->runFrames(1);
    auto s = driver.value()->tapObject("mcCuartoDemo.mcGuiaPuerta");
    EXPECT_EQ(s.reason(), "'root.mcCuartoDemo.mcGuiaPuerta' cannot be tapped: it is hidden");
}

TEST(DemoScript, FailedAssertNamesFileAndLine) {
    auto driver = frontends::HeadlessDriver::create(Demo());
    ASSERT_TRUE(driver.ok()) << driver.reason();
    std::ostringstream out;
    frontends::ScriptRunner runner(*driver.value(), out);
    std::string file = ADV_TEST_FIXTURES "/frontends/demo_bad_assert.txt";
    auto s = runner.runFile(file);
    // The number is the line of the failing assert in the fixture, so adding or removing a line
    // above it there changes this text.
    EXPECT_EQ(s.reason(), file + ":3: 'mcCuartoDemo.mcPuerta' is on frame 1 (label 'Normal'), expected label 'Abierta'");
}

}  // namespace
