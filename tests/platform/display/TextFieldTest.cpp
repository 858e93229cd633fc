/*
 * Drives text fields through their public calls: settings and text go in, then sizes, lines,
 * scroll positions and text are read back. Layout runs at the first measuring call rather than in
 * the setters, so where a test reads a field matters as much as what it sets. Many expected values
 * are built from the field's own text width and line height, not from fixed glyph sizes. Font
 * metrics are shared between fields, so the test that swaps them has to put working ones back.
 */
#include <gtest/gtest.h>

#include <functional>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/TextField.h"

namespace platform {
namespace {

TEST(TextGrowthTest, AutoSizeOneLineGrowsInWidthAndRefusesSetWidth) {
    TextField f;
    f.setAutoSize(AutoSize::Left);
    f.setText("Short");
    double shortWidth = f.width();
    f.setText("A much longer line of text");
    EXPECT_GT(f.width(), shortWidth);
    EXPECT_DOUBLE_EQ(f.width(), f.textWidth() + 2 * TextField::Gutter);
    double before = f.width();
    f.setWidth(10);
    EXPECT_DOUBLE_EQ(f.width(), before);
    EXPECT_EQ(f.numLines(), 1);
    EXPECT_DOUBLE_EQ(f.lines()[0].x, 2);
    EXPECT_DOUBLE_EQ(f.lines()[0].y, 2);
}

TEST(TextGrowthTest, AutoSizeAnchorsKeepTheirEdge) {
    struct Case {
        AutoSize anchor;
        double keptEdge;  // expected left for Left, centre for Center, right for Right
    };
    const std::vector<Case> cases = {{AutoSize::Left, 0}, {AutoSize::Center, 50}, {AutoSize::Right, 100}};
    for (const auto& c : cases) {
        TextField f;
        // The 100 px box fixes the edges before the text outgrows it: left 0, centre 50, right
        // 100. Auto-sizing must hold the chosen one, so with Right the left edge moves below 0.
        f.setBoxSize(100, 20);
        f.setAutoSize(c.anchor);
        f.setText("Wide enough text to pass one hundred px");
        Rect b = f.localBounds();
        double edge = c.anchor == AutoSize::Left ? b.left() : c.anchor == AutoSize::Center ? b.x + b.width / 2 : b.right();
        EXPECT_NEAR(edge, c.keptEdge, 1e-9) << static_cast<int>(c.anchor);
    }
}

TEST(TextGrowthTest, WrappedFieldKeepsWidthAndGrowsInHeight) {
    TextField f;
    f.setBoxSize(120, 20);
    f.setWordWrap(true);
    f.setAutoSize(AutoSize::Left);
    f.setText("one two three four five six seven eight nine ten eleven twelve");
    EXPECT_DOUBLE_EQ(f.width(), 120);
    EXPECT_GT(f.numLines(), 2);
    EXPECT_GT(f.height(), 20);
    // The 4 is the 2 px gutter on both sides, which leaves 116 px for text.
    for (const auto& line : f.lines()) EXPECT_LE(line.width, 120 - 4) << line.text;
    f.setWidth(200);
    EXPECT_DOUBLE_EQ(f.width(), 200) << "a wrapped field takes a width";
}

TEST(TextGrowthTest, CyrillicTextMeasures) {
    TextField f;
    f.setAutoSize(AutoSize::Left);
    f.setText("Съешь же ещё этих мягких французских булок");
    EXPECT_GT(f.textWidth(), 100);
    EXPECT_GT(f.lineMetrics().height, 0);
}

TEST(TextGrowthTest, BoldAndSizeChangeTheWidth) {
    TextField f;
    f.setText("Measure");
    double plain = f.textWidth();
    TextFormat fmt;
    fmt.font.bold = true;
    fmt.font.size = 24;
    f.setFormat(fmt);
    EXPECT_GT(f.textWidth(), plain * 1.5);
}

// A field measured only at the end of a run of changes ends where one measured after every change
// does: the layout waits for a measure without changing where the field ends up.
TEST(TextLayoutTest, LayoutOnFirstMeasureEndsWhereLayoutAtOnceDoes) {
    using Change = std::function<void(TextField&)>;
    TextFormat big;
    big.font.size = 20;
    big.align = TextAlign::Right;
    const std::vector<std::vector<Change>> runs = {
        {[](TextField& f) { f.setText("one"); }, [](TextField& f) { f.setAutoSize(AutoSize::Center); },
         [](TextField& f) { f.setText("a much longer line"); }, [](TextField& f) { f.setBoxSize(60, 30); },
         [](TextField& f) { f.setText("x"); }},
        {[](TextField& f) { f.setAutoSize(AutoSize::Right); }, [](TextField& f) { f.setText("right anchored"); },
         [big](TextField& f) { f.setFormat(big); }, [](TextField& f) { f.setAutoSize(AutoSize::None); },
         [](TextField& f) { f.setText("after"); }},
        {[](TextField& f) { f.setBoxSize(80, 40); }, [](TextField& f) { f.setText("some words to wrap in a box"); },
         [](TextField& f) { f.setWordWrap(true); }, [](TextField& f) { f.setAutoSize(AutoSize::Left); },
         [](TextField& f) { f.appendText(" and more"); }, [](TextField& f) { f.setWidth(50); }},
        {[](TextField& f) { f.setBoxSize(80, 30); }, [](TextField& f) { f.setText("1\n2\n3\n4\n5\n6"); },
         [](TextField& f) { f.setScrollV(4); }, [](TextField& f) { f.setText("1\n2"); },
         [](TextField& f) { f.setText("1\n2\n3\n4\n5\n6"); }},
    };
    for (std::size_t r = 0; r < runs.size(); ++r) {
        // Both fields get the same changes, but atOnce is measured after each one and onMeasure
        // not until getBounds(). They must agree without tolerance, so a late layout has to keep
        // the effect of steps already overwritten, such as the two-line text in the last run,
        // which limits the scroll position.
        TextField atOnce, onMeasure;
        for (const Change& change : runs[r]) {
            change(atOnce);
            (void)atOnce.numLines();
            change(onMeasure);
        }
        const Rect a = atOnce.getBounds(nullptr), b = onMeasure.getBounds(nullptr);
        EXPECT_EQ(b.x, a.x) << "run " << r;
        EXPECT_EQ(b.width, a.width) << "run " << r;
        EXPECT_EQ(b.height, a.height) << "run " << r;
        EXPECT_EQ(onMeasure.scrollV(), atOnce.scrollV()) << "run " << r;
        // Stops on a mismatch, since the loop below indexes both line lists by the count of one.
        ASSERT_EQ(onMeasure.numLines(), atOnce.numLines()) << "run " << r;
        for (int n = 0; n < atOnce.numLines(); ++n) {
            EXPECT_EQ(onMeasure.lines()[n].text, atOnce.lines()[n].text) << "run " << r;
            EXPECT_EQ(onMeasure.lines()[n].x, atOnce.lines()[n].x) << "run " << r;
        }
    }
}

TEST(TextLinesTest, BreaksAtEveryKindOfNewline) {
    TextField f;
    f.setText("a\nb\rc\r\nd");
    // Three breaks make four lines: \r\n counts once.
    ASSERT_EQ(f.numLines(), 4);
    EXPECT_EQ(f.lines()[3].text, "d");
}

class ScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string text;
        for (int i = 1; i <= 10; ++i) text += "line " + std::to_string(i) + (i < 10 ? "\n" : "");
        field.setMultiline(true);
        double lh = field.lineMetrics().height;
        field.setBoxSize(200, 3 * lh + 4);  // three lines fit
        field.setText(text);
    }
    TextField field;
};

TEST_F(ScrollTest, ScrollIsClampedToItsLimits) {
    // Scroll positions count from 1 and name the top visible line. With ten lines and three in
    // view the last one is 10 - 3 + 1 = 8, so 99 becomes 8 and 0 becomes 1.
    EXPECT_EQ(field.maxScrollV(), 8);
    const std::vector<std::pair<int, int>> cases = {{0, 1}, {1, 1}, {5, 5}, {8, 8}, {99, 8}};
    for (auto [set, expected] : cases) {
        field.setScrollV(set);
        EXPECT_EQ(field.scrollV(), expected) << set;
    }
    field.setScrollV(4);
    EXPECT_EQ(field.bottomScrollV(), 6);
    field.setText("one line");
    EXPECT_EQ(field.maxScrollV(), 1);
    EXPECT_EQ(field.scrollV(), 1);
}

TEST_F(ScrollTest, LineAtPointFollowsScroll) {
    double lh = field.lineMetrics().height;
    EXPECT_EQ(field.getLineIndexAtPoint(10, 2 + lh * 1.5), 1);
    field.setScrollV(3);
    EXPECT_EQ(field.getLineIndexAtPoint(10, 2 + lh * 1.5), 3);
    EXPECT_EQ(field.getLineIndexAtPoint(500, 5), -1);
}

TEST(InputTest, TypingReplacesSelectionAndHonoursMaxChars) {
    TextField f;
    f.setInput(true);
    f.setText("héllo");
    f.selectAll();
    // Positions count characters, not UTF-8 bytes: "é" takes two bytes, yet the end is 5.
    EXPECT_EQ(f.selectionEnd(), 5);
    f.typeText("Ж");
    EXPECT_EQ(f.text(), "Ж");
    f.setMaxChars(3);
    f.typeText("abcdef");
    EXPECT_EQ(f.text(), "Жab");
    f.typeBackspace();
    f.typeBackspace();
    EXPECT_EQ(f.text(), "Ж");
    // The break is dropped before the limit of 3 is applied. If it used up a place, "y" would be
    // lost.
    f.typeText("x\ny");
    EXPECT_EQ(f.text(), "Жxy") << "a one-line field drops line breaks";
}

class FailingMetrics : public FontMetrics {
public:
    double textWidth(const FontSpec&, const std::string&) override { throw std::runtime_error("font file missing: x"); }
    LineMetrics lineMetrics(const FontSpec&) override { throw std::runtime_error("font file missing: x"); }
    std::string fontFile(const FontSpec&) override { return "x"; }
};

TEST(FontTest, FontFilesAreDejaVuAndFailuresSayWhich) {
    FontSpec spec;
    spec.family = "serif";
    spec.bold = true;
    EXPECT_NE(fontMetrics().fontFile(spec).find("DejaVuSerif-Bold.ttf"), std::string::npos);
    spec.family = "mono";
    spec.bold = false;
    EXPECT_NE(fontMetrics().fontFile(spec).find("DejaVuSansMono.ttf"), std::string::npos);
    // The swap outlasts this test unless it is undone. EXPECT checks carry on after a failure and
    // so reach the reset; a failing ASSERT would return early and leave the throwing metrics for
    // later tests.
    setFontMetrics(std::make_shared<FailingMetrics>());
    // The layout waits for the first measure, and the failure comes with it, every time.
    TextField field;
    EXPECT_THROW(field.numLines(), std::runtime_error);
    EXPECT_THROW(field.textWidth(), std::runtime_error);
    setFontMetrics(nullptr);
    EXPECT_NO_THROW(TextField().numLines());
    // The field that failed before must now measure, so a failed layout may not count as done.
    EXPECT_NO_THROW(field.numLines());
}

}  // namespace
}  // namespace platform
