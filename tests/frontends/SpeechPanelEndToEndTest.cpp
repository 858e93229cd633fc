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

// A new game at the ruin's facade in the language, with the talk to the girl begun.
std::unique_ptr<frontends::HeadlessDriver> TalkToTheGirl(const std::string& language) {
    frontends::BootOptions options;
    options.startScene = "CUARTO_FACHADA_RUIN";
    options.character = "mcVukoFennic";
    options.language = language;
    auto created = frontends::HeadlessDriver::create(options);
    EXPECT_TRUE(created) << created.reason();
    if (!created) return nullptr;
    std::unique_ptr<frontends::HeadlessDriver> d = std::move(created.value());
    d->runFrames(30);
    EXPECT_TRUE(d->tapObject("mcCuartoFachadaRuin.mcGanadora"));
    d->runFrames(70);
    return d;
}

const platform::TextField* ShownText(frontends::HeadlessDriver& d) {
    auto popup = d.find("mcPopUp");
    auto text = d.find("mcPopUp.txtPopUp");
    if (!popup || !text || !popup.value()->visible()) return nullptr;
    return text.value()->asText();
}

// The text lies inside what the popup draws round it, and that is on the stage.
void ExpectInsideItsBubble(frontends::HeadlessDriver& d, const platform::TextField& field) {
    Rect bubble = DrawnBounds(*d.find("mcPopUp").value());
    Rect shown = field.getBounds(nullptr);
    EXPECT_GE(shown.top(), bubble.top()) << field.text();
    EXPECT_LE(shown.bottom(), bubble.bottom()) << field.text();
    EXPECT_GE(shown.left(), bubble.left()) << field.text();
    EXPECT_LE(shown.right(), bubble.right()) << field.text();
    EXPECT_GE(bubble.left(), 0) << field.text();
    EXPECT_LE(bubble.right(), 800) << field.text();
}

class SpeechPanel : public ::testing::TestWithParam<std::string> {};

// The girl's fourth line wraps to three lines in these languages; the bubble holds all of them.
TEST_P(SpeechPanel, ThreeLineSpeechLiesInsideItsBubble) {
    auto d = TalkToTheGirl(GetParam());
    ASSERT_TRUE(d);
    for (int line = 1; line < 4; ++line) {
        ASSERT_TRUE(d->tapObject("mcPopUp"));
        d->runFrames(3);
    }
    const platform::TextField* field = ShownText(*d);
    ASSERT_TRUE(field);
    ASSERT_GE(field->numLines(), 3) << field->text();
    ExpectInsideItsBubble(*d, *field);
}

INSTANTIATE_TEST_SUITE_P(Languages, SpeechPanel, ::testing::Values("Frances", "Aleman", "Italiano", "Ruso"),
                         [](const auto& info) { return info.param; });

class WholeTalk : public ::testing::TestWithParam<std::string> {};

// Every line of the talk, in every language, inside its bubble.
TEST_P(WholeTalk, EveryLineLiesInsideItsBubble) {
    auto d = TalkToTheGirl(GetParam());
    ASSERT_TRUE(d);
    int lines = 0;
    std::string last;
    for (int step = 0, hidden = 0; step < 120 && hidden < 5; ++step) {
        const platform::TextField* field = ShownText(*d);
        if (!field) {
            // Between two panels, or the talk is over.
            ++hidden;
            d->runFrames(10);
            continue;
        }
        hidden = 0;
        if (field->text() != last) {
            ++lines;
            last = field->text();
            ExpectInsideItsBubble(*d, *field);
        }
        ASSERT_TRUE(d->tapObject("mcPopUp"));
        d->runFrames(10);
    }
    EXPECT_EQ(lines, 15);
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeTalk,
                         ::testing::Values("Spanish", "English", "Portugues", "Frances", "Aleman", "Italiano", "Ruso"),
                         [](const auto& info) { return info.param; });

}  // namespace
