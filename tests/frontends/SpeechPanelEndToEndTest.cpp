#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frontends/headless/HeadlessDriver.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"
#include "platform/display/Graphics.h"
#include "platform/display/TextField.h"

namespace {

using platform::Rect;

// What a popup draws around its text: its own shapes and those of its visible layers, on the stage.
Rect DrawnBounds(const platform::DisplayObject& object) {
    Rect drawn;
    const platform::Container* container = object.asContainer();
    if (!container || !object.visible()) return drawn;
    if (!container->graphics().shapes().empty()) {
        Rect local = container->graphics().bounds();
        platform::Point a = object.localToGlobal({local.left(), local.top()});
        platform::Point b = object.localToGlobal({local.right(), local.bottom()});
        drawn = Rect::fromEdges(a.x, a.y, b.x, b.y);
    }
    for (const auto& child : container->children()) {
        Rect inner = DrawnBounds(*child);
        if (inner.isEmpty()) continue;
        drawn = drawn.isEmpty() ? inner : drawn.united(inner);
    }
    return drawn;
}

class SpeechPanel : public ::testing::TestWithParam<std::string> {};

// The girl's fourth line at the ruin's facade wraps to three lines in these languages; the bubble
// must hold all of them.
TEST_P(SpeechPanel, ThreeLineSpeechLiesInsideItsBubble) {
    frontends::BootOptions options;
    options.game = true;
    options.startScene = "CUARTO_FACHADA_RUIN";
    options.character = "mcVukoFennic";
    options.language = GetParam();
    auto created = frontends::HeadlessDriver::create(options);
    ASSERT_TRUE(created) << created.reason();
    frontends::HeadlessDriver& d = *created.value();
    d.runFrames(30);
    ASSERT_TRUE(d.tapObject("mcCuartoFachadaRuin.mcGanadora"));
    d.runFrames(70);
    for (int line = 1; line < 4; ++line) {
        ASSERT_TRUE(d.tapObject("mcPopUp"));
        d.runFrames(3);
    }
    auto popup = d.find("mcPopUp");
    auto text = d.find("mcPopUp.txtPopUp");
    ASSERT_TRUE(popup && text);
    ASSERT_TRUE(popup.value()->visible());
    const platform::TextField& field = *text.value()->asText();
    ASSERT_GE(field.numLines(), 3) << field.text();

    Rect bubble = DrawnBounds(*popup.value());
    Rect shown = field.getBounds(nullptr);
    EXPECT_GE(shown.top(), bubble.top()) << field.text();
    EXPECT_LE(shown.bottom(), bubble.bottom()) << field.text();
    EXPECT_GE(shown.left(), bubble.left()) << field.text();
    EXPECT_LE(shown.right(), bubble.right()) << field.text();
    // And the bubble is on the stage.
    EXPECT_GE(bubble.left(), 0);
    EXPECT_LE(bubble.right(), 800);
}

INSTANTIATE_TEST_SUITE_P(Languages, SpeechPanel,
                         ::testing::Values("Frances", "Aleman", "Italiano", "Ruso"),
                         [](const auto& info) { return info.param; });

}  // namespace
