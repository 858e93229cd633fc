/*
 * Builds small display trees, draws them through SDL and compares single pixels with the colours
 * the geometry predicts. Most tests go through render(), which draws the whole stage into an image
 * of its own, and then probe points just inside and outside an expected edge. The last two tests
 * instead keep one StageRenderer on a software renderer across many frames, because they check
 * what it remembers from the frame before. The unpainted stage is white, so a white probe means
 * that nothing was drawn there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "frontends/render/Screenshot.h"
#include "frontends/render/StageRenderer.h"
#include "platform/display/Graphics.h"
#include "platform/display/TextField.h"

namespace {

using platform::Rgb;

// The rectangle is drawn in the shape's own coordinates and the shape stays at position 0,0. A
// later setX therefore shifts it rather than placing it: a box drawn at x 100 with setX(7.5)
// starts at 107.5 on the stage.
std::shared_ptr<platform::Shape> box(double x, double y, double w, double h, Rgb color, double alpha = 1) {
    auto s = std::make_shared<platform::Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// A 400 x 60 text field at (100, 100).
std::shared_ptr<platform::TextField> textAt100(const std::string& text, double size, Rgb color) {
    // The box is wider than the short texts used here, so a test can also check the part of the
    // field that no letter covers.
    auto t = std::make_shared<platform::TextField>();
    platform::TextFormat f;
    f.font.size = size;
    f.color = color;
    t->setFormat(f);
    t->setBoxSize(400, 60);
    t->setText(text);
    t->setX(100);
    t->setY(100);
    return t;
}

// At the default 800 x 500 the stage fills the image at scale 1, so image pixels equal stage
// coordinates. A failed render is reported with its reason and gives an empty image; ASSERT_TRUE
// can't be used here, since it needs a function that returns void.
frontends::Image render(const platform::Stage& stage, int w = 800, int h = 500) {
    auto image = frontends::renderStageImage(stage, w, h);
    EXPECT_TRUE(image.ok()) << image.reason();
    return image.ok() ? image.value() : frontends::Image{};
}

// A point in image pixels, which differ from stage coordinates once there are letterbox bars, and
// the 0xRRGGBB colour expected there.
struct Probe {
    int x, y;
    Rgb color;
};

// EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong probe. The
// coordinates are written before std::hex and stay decimal.
void expectPixels(const frontends::Image& img, std::initializer_list<Probe> probes, const char* what) {
    for (const Probe& p : probes)
        EXPECT_EQ(img.rgbAt(p.x, p.y), p.color) << what << " at " << p.x << "," << p.y << std::hex
                                                << " got 0x" << img.rgbAt(p.x, p.y);
}

TEST(StageRenderer, FilledShapesAppearWhereTheyAreDrawn) {
    platform::Stage stage;
    stage.rootClip()->addChild(box(100, 100, 200, 100, 0xFF0000));
    auto ellipse = std::make_shared<platform::Shape>();
    ellipse->graphics().beginFill(0x0000FF);
    ellipse->graphics().drawCircle(600, 300, 50);
    stage.rootClip()->addChild(ellipse);
    auto img = render(stage);
    // The rectangle spans 100..300 by 100..200 with its far edges excluded, so (299, 199) is its
    // last pixel. The circle reaches 50 from (600, 300): (600, 260) is 40 away and blue, while
    // (560, 260) is about 57 away and white, although it lies in the circle's bounding box.
    expectPixels(img, {{150, 150, 0xFF0000}, {299, 199, 0xFF0000}, {50, 50, 0xFFFFFF}, {600, 300, 0x0000FF},
                       {600, 260, 0x0000FF}, {560, 260, 0xFFFFFF}},
                 "rect and circle");
}

TEST(StageRenderer, ConcavePolygonLeavesItsNotchEmpty) {
    platform::Stage stage;
    auto l = std::make_shared<platform::Shape>();
    l->graphics().beginFill(0x00FF00);
    l->graphics().drawPolygon({{100, 100}, {300, 100}, {300, 150}, {150, 150}, {150, 300}, {100, 300}});
    stage.rootClip()->addChild(l);
    auto img = render(stage);
    // The first three probes lie in the corner and the two arms. (250, 250) is inside the bounding
    // box 100..300 but outside the outline, so filling the box would fail here.
    expectPixels(img, {{120, 120, 0x00FF00}, {280, 120, 0x00FF00}, {120, 280, 0x00FF00}, {250, 250, 0xFFFFFF}},
                 "L shape");
}

TEST(StageRenderer, TransformsCombineDownTheTree) {
    platform::Stage stage;
    auto outer = std::make_shared<platform::Clip>();
    outer->setX(200);
    outer->setY(100);
    outer->setScaleX(2);
    outer->setScaleY(2);
    auto inner = box(0, 0, 50, 50, 0x123456);
    // The parent's scale applies to this offset too: 200 + 2 * 10 = 220. Were the offset left
    // unscaled, the child would start at 210 and cover the probe at x 215.
    inner->setX(10);
    outer->addChild(inner);
    stage.rootClip()->addChild(outer);
    auto img = render(stage);
    // Inner rect spans 10..60 in outer space: 220..320 x 100..200 on the stage.
    expectPixels(img, {{225, 105, 0x123456}, {315, 195, 0x123456}, {215, 150, 0xFFFFFF}, {325, 150, 0xFFFFFF}},
                 "scaled child");
}

TEST(StageRenderer, RotationTurnsClockwise) {
    platform::Stage stage;
    // The bar extends right from its origin and is centred on it vertically, so the origin is the
    // pivot. With y pointing down, a clockwise quarter turn sends it to 395..405 by 100..200,
    // which covers (400, 150). Turned the other way it would point up and miss that probe;
    // unturned it would cover (450, 100).
    auto bar = box(0, -5, 100, 10, 0x000000);
    bar->setX(400);
    bar->setY(100);
    bar->setRotation(90);
    stage.rootClip()->addChild(bar);
    auto img = render(stage);
    expectPixels(img, {{400, 150, 0x000000}, {450, 100, 0xFFFFFF}}, "rotated bar");
}

TEST(StageRenderer, HiddenObjectsAndTheirChildrenAreSkipped) {
    platform::Stage stage;
    auto parent = std::make_shared<platform::Clip>();
    parent->addChild(box(0, 0, 100, 100, 0xFF0000));
    // Only the parent is hidden. The child's own flag still says visible, so the renderer has to
    // stop at the parent.
    parent->setVisible(false);
    stage.rootClip()->addChild(parent);
    auto img = render(stage);
    expectPixels(img, {{50, 50, 0xFFFFFF}}, "hidden");
}

TEST(StageRenderer, AlphaMultipliesDownTheTree) {
    platform::Stage stage;
    auto parent = std::make_shared<platform::Clip>();
    parent->setAlpha(0.5);
    parent->addChild(box(0, 0, 100, 100, 0x000000));
    stage.rootClip()->addChild(parent);
    auto img = render(stage);
    // Black at half alpha over white gives 255 * 0.5, about 128, in every channel, so reading red
    // alone is enough. The tolerance of 3 allows for rounding in the blend.
    Rgb c = img.rgbAt(50, 50);
    int r = static_cast<int>(c >> 16);
    EXPECT_NEAR(r, 128, 3);
}

TEST(StageRenderer, MaskClipsToItsBounds) {
    platform::Stage stage;
    auto masked = box(0, 0, 400, 400, 0xFF00FF);
    auto mask = box(100, 100, 50, 50, 0x00FF00);
    stage.rootClip()->addChild(masked);
    // The mask is added last, so if it were painted like an ordinary child its green would cover
    // the probe at (120, 120).
    stage.rootClip()->addChild(mask);
    masked->setMask(mask);
    auto img = render(stage);
    // Inside the mask the masked colour shows; the mask itself is not drawn.
    expectPixels(img, {{120, 120, 0xFF00FF}, {50, 50, 0xFFFFFF}, {300, 300, 0xFFFFFF}}, "mask");
}

TEST(StageRenderer, StrokesDrawTheOutline) {
    platform::Stage stage;
    auto s = std::make_shared<platform::Shape>();
    // No fill is begun, so the middle of the rectangle must stay white. The two coloured probes
    // sit exactly on the left and top edges.
    s->graphics().lineStyle(4, 0x0000FF);
    s->graphics().drawRect(100, 100, 100, 100);
    stage.rootClip()->addChild(s);
    auto img = render(stage);
    expectPixels(img, {{100, 150, 0x0000FF}, {150, 100, 0x0000FF}, {150, 150, 0xFFFFFF}}, "outline");
}

TEST(StageRenderer, GlowPaintsAroundTheObject) {
    platform::Stage stage;
    auto s = box(300, 200, 100, 100, 0x000000);
    platform::GlowFilter glow;
    glow.color = 0xFF0000;
    glow.blurX = glow.blurY = 20;
    s->filters().push_back(glow);
    stage.rootClip()->addChild(s);
    auto img = render(stage);
    // Three pixels left of the box, whose edge is at x 300. Red blended over white lowers green
    // and blue by the same amount and leaves red full, hence the checks that red leads and that
    // the other two are equal. The probe at x 250 is 50 pixels out, beyond the blur of 20.
    Rgb halo = img.rgbAt(297, 250);
    unsigned r = halo >> 16, g = (halo >> 8) & 0xFF, b = halo & 0xFF;
    EXPECT_GT(r, g + 0x20) << "halo is tinted red: " << std::hex << halo;
    EXPECT_EQ(g, b) << std::hex << halo;
    EXPECT_EQ(img.rgbAt(350, 250), 0x000000u);
    EXPECT_EQ(img.rgbAt(250, 250), 0xFFFFFFu) << "far from the object";
}

TEST(StageRenderer, TextFieldsDrawTheirTextInTheirColour) {
    platform::Stage stage;
    auto t = textAt100("WWWW", 40, 0x0000FF);
    stage.rootClip()->addChild(t);
    auto img = render(stage);
    int blue = 0, other = 0;
    // The scan covers exactly the field's box. A pixel half covered by a glyph is about 0x8080FF
    // and counts as neither blue nor other, and the same holds for plain white.
    for (int y = 100; y < 160; ++y)
        for (int x = 100; x < 500; ++x) {
            Rgb c = img.rgbAt(x, y);
            unsigned r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
            if (c == 0x0000FF) ++blue;
            // Edges blend blue into white: red equals green and blue stays full.
            else if (r != g || b != 0xFF) ++other;
        }
    EXPECT_GT(blue, 200) << "solid glyph pixels in the text colour";
    EXPECT_EQ(other, 0) << "no colours other than blends of blue and white";
    expectPixels(img, {{600, 130, 0xFFFFFF}}, "right of the text");
}

TEST(StageRenderer, LetterboxBarsSurroundTheStage) {
    platform::Stage stage;
    stage.rootClip()->addChild(box(0, 0, 800, 500, 0x00FF00));
    auto img = render(stage, 1000, 500);
    // The 800 wide stage is centred in 1000 pixels at scale 1, leaving 100 on each side. Stage
    // column 0 lands on image column 100 and column 799 on 899.
    expectPixels(img, {{50, 250, 0x000000}, {950, 250, 0x000000}, {100, 0, 0x00FF00}, {899, 499, 0x00FF00}}, "bars");
}

// A caption's glow: white letters outlined in black, and no dark box behind them.
TEST(StageRenderer, GlowOfATextFollowsItsLetters) {
    platform::Stage stage;
    auto t = textAt100("Il", 30, 0xFFFFFF);
    t->filters().push_back(platform::GlowFilter{0x000000, 1, 8, 8, 20, false});
    stage.rootClip()->addChild(t);
    auto img = render(stage);
    // The text and the stage are both white, so a black pixel can come only from the glow. The
    // scan starts 5 pixels outside the field to include the outline beyond its edge.
    int dark = 0, white = 0;
    for (int y = 95; y < 165; ++y)
        for (int x = 95; x < 150; ++x) {
            if (img.rgbAt(x, y) == 0x000000) ++dark;
            if (img.rgbAt(x, y) == 0xFFFFFF) ++white;
        }
    EXPECT_GT(dark, 100) << "a solid outline round the letters";
    EXPECT_GT(white, 100) << "the letters and the stage beyond the outline";
    // The box of the field, away from the letters, keeps the stage's white.
    expectPixels(img, {{400, 105, 0xFFFFFF}, {480, 150, 0xFFFFFF}, {102, 158, 0xFFFFFF}}, "box away from the letters");
}

// The window's frame is painted only when the painter would draw something else than last time:
// a frame that changes nothing leaves the renderer's pixels as they are.
TEST(StageRenderer, AFrameLikeTheLastIsNotPaintedAgain) {
    platform::Stage stage;
    auto shape = box(0, 0, 100, 100, 0xFF0000);
    auto text = textAt100("hello", 20, 0x000000);
    stage.rootClip()->addChild(shape);
    stage.rootClip()->addChild(text);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 500, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        // The enclosing block makes the drawer's destructor run while the SDL renderer it was
        // given still exists.
        frontends::StageRenderer drawer(renderer);
        const auto viewport = frontends::Viewport::letterbox(800, 500);
        // The first call has no earlier frame to compare with, so it must paint.
        EXPECT_TRUE(drawer.renderIfChanged(stage, viewport));
        EXPECT_FALSE(drawer.renderIfChanged(stage, viewport));
        // Scribbled over: an unchanged frame leaves the scribble, a forced one paints again.
        SDL_SetRenderDrawColor(renderer, 0, 0, 255, 255);
        SDL_RenderClear(renderer);
        EXPECT_FALSE(drawer.renderIfChanged(stage, viewport));
        // SDL may queue draw commands, so they are flushed before the surface's memory is read
        // directly.
        SDL_RenderFlush(renderer);
        // Pixel (0, 0) lies under the red shape, so a repaint would have replaced the blue.
        EXPECT_EQ(static_cast<const Uint32*>(surface->pixels)[0], SDL_MapRGBA(surface->format, 0, 0, 255, 255));
        EXPECT_TRUE(drawer.renderIfChanged(stage, viewport, true));
        // The changes add up, each one compared with the frame left by the one before. Hiding the
        // shape comes last, since edits to a hidden shape would alter nothing that is drawn.
        const std::vector<std::function<void()>> changes = {
            [&] { shape->setX(1); },
            [&] { shape->setAlpha(0.5); },
            [&] { text->setText("hullo"); },
            [&] {
                shape->graphics().beginFill(0x00FF00);
                shape->graphics().drawRect(200, 200, 10, 10);
            },
            [&] { shape->setVisible(false); },
        };
        for (std::size_t i = 0; i < changes.size(); ++i) {
            changes[i]();
            // The first call must notice the change and record the new frame; the second proves
            // that it was recorded.
            EXPECT_TRUE(drawer.renderIfChanged(stage, viewport)) << "change " << i;
            EXPECT_FALSE(drawer.renderIfChanged(stage, viewport)) << "after change " << i;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// Drawn again only where it changed, on a renderer that keeps its pixels, every frame shows what
// drawing it whole shows.
TEST(StageRenderer, AFrameDrawnOnlyWhereItChangedMatchesOneDrawnWhole) {
    platform::Stage stage;
    auto back = box(0, 0, 800, 500, 0x336699);
    auto hero = box(100, 300, 40, 80, 0xFF0000, 0.6);
    auto other = box(500, 100, 60, 60, 0x00FF00);
    auto text = textAt100("walking", 20, 0xFFFFFF);
    auto masked = box(300, 300, 200, 150, 0xFFFF00);
    auto mask = box(320, 320, 50, 50, 0);
    // Children are drawn in the order they are added, so the background has to come first.
    for (const auto& obj : std::vector<platform::DisplayPtr>{back, hero, other, text, masked, mask})
        stage.rootClip()->addChild(obj);
    masked->setMask(mask);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 500, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        frontends::StageRenderer drawer(renderer);
        drawer.setKeepsPixels(true);
        const auto viewport = frontends::Viewport::letterbox(800, 500);
        // This full frame is the starting point that the first partial redraw builds on.
        drawer.render(stage, viewport);
        // The changes accumulate, so an error left by one partial redraw also shows up in later
        // comparisons. When hero and other swap places they don't overlap: the pixels stay the
        // same, yet the changed order must still count as a change.
        const std::vector<std::function<void()>> changes = {
            [&] { hero->setX(7.5); },
            [&] { hero->setX(15); hero->setY(-3); },
            [&] { other->setAlpha(0.3); },
            [&] { text->setText("walked"); },
            [&] { mask->setX(40); },                    // the cut moves: drawn whole
            [&] { masked->setAlpha(0.5); },
            [&] { stage.rootClip()->swapChildren(hero.get(), other.get()); },
            [&] { other->setVisible(false); },
            [&] { hero->setRotation(30); hero->setX(700); },  // partly off the stage
        };
        for (std::size_t i = 0; i < changes.size(); ++i) {
            changes[i]();
            ASSERT_TRUE(drawer.renderIfChanged(stage, viewport)) << "change " << i;
            SDL_RenderFlush(renderer);
            // render() draws the same stage from nothing in a separate image, which makes it the
            // reference for the kept pixels.
            const frontends::Image whole = render(stage);
            int differing = 0;
            for (int y = 0; y < 500; ++y)
                for (int x = 0; x < 800; ++x) {
                    // Rows are pitch bytes apart, which may be more than 800 * 4. RGBA32 names the
                    // byte order in memory, so p[0] is red on any machine, and the alpha in p[3]
                    // is left out of the comparison.
                    const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
                    const Rgb kept = (Rgb(p[0]) << 16) | (Rgb(p[1]) << 8) | p[2];
                    if (kept != whole.rgbAt(x, y)) ++differing;
                }
            EXPECT_EQ(differing, 0) << "change " << i;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
