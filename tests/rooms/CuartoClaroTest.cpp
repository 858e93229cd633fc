// The clearing's two characters take no taps: a tap on either, where no floor lies under it, starts
// nothing. The bear waits out of view, so the test brings it onto the stage first.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"
#include "platform/display/Clip.h"

namespace {

struct Untappable {
    const char* Name;
    const char* Item;
    double X, Y;       // where it stands in the room
    const char* Tap;   // a stage point on its head, above the grass
};

class ClearingCharacter : public ::testing::TestWithParam<Untappable> {};

TEST_P(ClearingCharacter, TakesNoTaps) {
    const Untappable& c = GetParam();
    frontends::BootOptions options;
    options.startScene = "CUARTO_CLARO";
    options.character = "mcVukoFennic";
    auto made = frontends::HeadlessDriver::create(options);
    ASSERT_TRUE(made) << made.reason();
    std::unique_ptr<frontends::HeadlessDriver> driver = std::move(made.value());
    std::ostringstream out;
    frontends::ScriptRunner runner(*driver, out);
    engine::Engine& e = driver->game()->engine();
    ASSERT_TRUE(runner.runText("wait idle\n", "clearing.txt"));
    engine::Item* item = e.FindItem(c.Item);
    ASSERT_TRUE(item && item->mc);
    item->mc->setX(c.X);
    item->mc->setY(c.Y);
    const std::string script = std::string("tap ") + c.Tap +
                               "\nframes 3\n"
                               "assert popup none\n"
                               "assert queued none\n"
                               "wait idle\n"
                               "assert visible mcCuartoClaro true\n"
                               "assert property mcCuartoClaro.mcVukoFennic x 400\n"
                               "assert property mcCuartoClaro.mcVukoFennic y 430\n"
                               "assert property mcCuartoClaro scaleX 1\n";
    auto ran = runner.runText(script, "clearing.txt");
    EXPECT_TRUE(ran) << ran.reason();
    EXPECT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
}

INSTANTIATE_TEST_SUITE_P(Clearing, ClearingCharacter,
                         ::testing::Values(Untappable{"Duck", "VUKO_FENNIC_CUARTO_CLARO", 400, 430, "400 212"},
                                           Untappable{"Bear", "OSO_CUARTO_CLARO", 620, 430, "620 190"}),
                         [](const ::testing::TestParamInfo<Untappable>& info) {
                             return std::string(info.param.Name);
                         });

}  // namespace
