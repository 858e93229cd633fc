/*
 * Checks the arithmetic behind drawing and input without opening a window: polygons cut into
 * triangles, points carried between window, output pixels and stage, and SDL keys turned into
 * stage codes. The letterbox tests work in both directions, from a pointer to the stage with
 * toStage and back with toOutput, so an error in one direction shows against the other. The
 * expected values rest on a stage of 800 by 500, scaled by the smaller of the two side ratios and
 * centred.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "frontends/render/Triangulate.h"
#include "frontends/render/Viewport.h"
#include "frontends/window/InputMapping.h"
#include "platform/display/Events.h"

namespace {

using platform::Point;

// Shoelace formula. The absolute value makes the winding irrelevant: a 10 by 10 square sums to 200
// or -200 and gives 100 either way.
double area(const std::vector<Point>& p) {
    double s = 0;
    // j trails i by one and starts at the last point, so the closing edge is counted too. With no
    // points the body does not run and the area is 0.
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) s += p[j].x * p[i].y - p[i].x * p[j].y;
    return std::abs(s) / 2;
}

// Compares areas rather than exact cuts, which leaves the choice of diagonals open. The triangles'
// areas are unsigned, so an overlap makes the sum too large and a gap makes it too small.
TEST(Triangulate, TrianglesCoverThePolygonArea) {
    struct Case {
        const char* name;
        std::vector<Point> poly;
        std::size_t triangles;  // 0: any number
    };
    // A simple polygon of n points gives n - 2 triangles: 4 for the L shape's six points, 6 for
    // the zigzag's eight. Rows with collinear points leave the count open and rely on the area.
    std::vector<Case> cases = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 2},
        {"square clockwise", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 2},
        {"L shape", {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}, 4},
        {"arrow (concave)", {{0, 0}, {5, 3}, {10, 0}, {5, 10}}, 2},
        {"star (collinear tips)", {{5, 0}, {6, 4}, {10, 4}, {7, 6}, {8, 10}, {5, 7}, {2, 10}, {3, 6}, {0, 4}, {4, 4}}, 0},
        {"zigzag", {{0, 0}, {10, 0}, {10, 10}, {8, 2}, {6, 10}, {4, 2}, {2, 10}, {0, 10}}, 6},
        {"square with a collinear point", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, 0},
    };
    for (const auto& c : cases) {
        auto tris = frontends::triangulate(c.poly);
        double sum = 0;
        // A triangle holds three indices into the polygon, not points.
        for (const auto& t : tris) sum += area({c.poly[t[0]], c.poly[t[1]], c.poly[t[2]]});
        if (c.triangles) {
            EXPECT_EQ(tris.size(), c.triangles) << c.name;
        }
        EXPECT_NEAR(sum, area(c.poly), 1e-9) << c.name;
    }
}

// No points, two points, and three points on one line: none of them encloses an area.
TEST(Triangulate, DegenerateOutlinesGiveNothing) {
    EXPECT_TRUE(frontends::triangulate({}).empty());
    EXPECT_TRUE(frontends::triangulate({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(frontends::triangulate({{0, 0}, {1, 1}, {2, 2}}).empty());
}

TEST(Letterbox, WindowPointsMapToStagePoints) {
    struct Case {
        int w, h;
        double x, y;
        double sx, sy;
    };
    // For 1920 x 1080 the ratios are 2.4 and 2.16; the smaller makes the stage 1728 wide and
    // leaves bars of (1920 - 1728) / 2 = 96.
    const Case cases[] = {
        {800, 500, 0, 0, 0, 0},          // same size
        {800, 500, 799, 499, 799, 499},
        {1600, 1000, 800, 500, 400, 250},  // twice the size
        {1000, 500, 100, 0, 0, 0},         // wide: bars of 100 left and right
        {1000, 500, 900, 500, 800, 500},
        {1000, 500, 50, 250, -50, 250},    // on the left bar: off the stage
        {800, 1000, 0, 250, 0, 0},         // tall: bars of 250 above and below
        {800, 1000, 400, 500, 400, 250},
        {400, 250, 200, 125, 400, 250},    // half the size
        {1920, 1080, 960, 540, 400, 250},  // full HD: scale 2.16, bars at the sides
        {1920, 1080, 96, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Output and window have the same size here, so window units are pixels and a plain
        // letterbox can lead the point back.
        Point p = frontends::WindowView::of(c.w, c.h, c.w, c.h).toStage(c.x, c.y);
        EXPECT_NEAR(p.x, c.sx, 1e-9) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
        EXPECT_NEAR(p.y, c.sy, 1e-9) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
        Point back = frontends::Viewport::letterbox(c.w, c.h).toOutput(p);
        EXPECT_NEAR(back.x, c.x, 1e-9);
        EXPECT_NEAR(back.y, c.y, 1e-9);
    }
}

TEST(Letterbox, TouchPositionsAreFractionsOfTheWindow) {
    struct Case {
        int w, h;
        double nx, ny;
        double sx, sy;
    };
    // A fraction counts over the whole window, bars included: 0.1 of 1000 is 100, the stage's left
    // edge.
    const Case cases[] = {
        {800, 500, 0.5, 0.5, 400, 250},
        {1000, 500, 0.1, 0, 0, 0},
        {1000, 500, 0.9, 1, 800, 500},
        {800, 1000, 0.5, 0.25, 400, 0},
    };
    for (const Case& c : cases) {
        Point p = frontends::WindowView::of(c.w, c.h, c.w, c.h).touchToStage(c.nx, c.ny);
        EXPECT_NEAR(p.x, c.sx, 1e-9);
        EXPECT_NEAR(p.y, c.sy, 1e-9);
    }
}

// The picture is drawn in output pixels while pointer positions come in window units: a click on a
// point of the picture lands on the stage point drawn there, whatever the two sizes are.
TEST(Letterbox, PointerAndPictureAgreeWhenTheOutputSizeDiffersFromTheWindow) {
    struct Case {
        const char* what;
        int windowW, windowH, outputW, outputH;
        double x, y;    // a pointer position, window units
        double sx, sy;  // the stage point drawn under it
    };
    // In the corner row a window unit is 1280 / 800 = 1.6 pixels across and 1024 / 500 = 2.048
    // down. The scale is 1.6, the picture is 800 pixels high, the bar above it is 112 pixels, and
    // 112 / 2.048 = 54.6875 window units. An output of 0 x 0 counts as the window's own size.
    const Case cases[] = {
        {"high density: twice the pixels", 800, 500, 1600, 1000, 400, 250, 400, 250},
        {"high density, wide window", 1000, 500, 2000, 1000, 100, 0, 0, 0},
        {"full-screen size kept by SDL", 800, 500, 1280, 1024, 400, 250, 400, 250},
        {"full-screen size kept by SDL, corner", 800, 500, 1280, 1024, 0, 54.6875, 0, 0},
        {"output not known yet", 800, 500, 0, 0, 200, 125, 200, 125},
    };
    for (const Case& c : cases) {
        frontends::WindowView v = frontends::WindowView::of(c.windowW, c.windowH, c.outputW, c.outputH);
        Point p = v.toStage(c.x, c.y);
        EXPECT_NEAR(p.x, c.sx, 1e-9) << c.what;
        EXPECT_NEAR(p.y, c.sy, 1e-9) << c.what;
        // Where the renderer draws that stage point, in pixels, is where the pointer is.
        Point drawn = v.view.toOutput(p);
        // The two axes have their own factor, since the output may have another shape than the
        // window.
        EXPECT_NEAR(drawn.x, c.x * v.pixelsPerUnitX, 1e-9) << c.what;
        EXPECT_NEAR(drawn.y, c.y * v.pixelsPerUnitY, 1e-9) << c.what;
        Point touch = v.touchToStage(c.x / c.windowW, c.y / c.windowH);
        EXPECT_NEAR(touch.x, c.sx, 1e-9) << c.what;
        EXPECT_NEAR(touch.y, c.sy, 1e-9) << c.what;
    }
}

TEST(Letterbox, StageBoxIsCentred) {
    auto v = frontends::Viewport::letterbox(1000, 500);
    auto r = v.stageRect();
    EXPECT_DOUBLE_EQ(r.x, 100);
    EXPECT_DOUBLE_EQ(r.width, 800);
    EXPECT_DOUBLE_EQ(r.height, 500);
    // An empty window gives scale 0.
    EXPECT_EQ(frontends::Viewport::letterbox(0, 0).scale, 0);
}

TEST(WindowKeys, SdlKeysMapToStageCodes) {
    namespace K = platform::Keys;
    // SDL's letter codes are lower case while the stage's are capitals, and both Enter keys share
    // one code.
    const std::pair<SDL_Keycode, int> cases[] = {
        {SDLK_a, 'A'}, {SDLK_z, 'Z'},         {SDLK_5, '5'},          {SDLK_ESCAPE, K::Escape},
        {SDLK_RETURN, K::Enter}, {SDLK_KP_ENTER, K::Enter}, {SDLK_SPACE, K::Space}, {SDLK_LEFT, K::Left},
        {SDLK_DOWN, K::Down}, {SDLK_BACKSPACE, K::Backspace}, {SDLK_RSHIFT, K::Shift},
    };
    for (auto [sdl, code] : cases) EXPECT_EQ(frontends::stageKeyCode(sdl), code) << SDL_GetKeyName(sdl);
    // A key without a stage code gives an empty optional rather than a number.
    EXPECT_FALSE(frontends::stageKeyCode(SDLK_F5).has_value());
}

TEST(WindowKeys, FullscreenToggleIsF11OrAltEnter) {
    EXPECT_TRUE(frontends::isFullscreenToggle(SDLK_F11, KMOD_NONE));
    EXPECT_TRUE(frontends::isFullscreenToggle(SDLK_RETURN, KMOD_LALT));
    // Enter alone and Alt with another key stay ordinary keys; it takes the pair to toggle.
    EXPECT_FALSE(frontends::isFullscreenToggle(SDLK_RETURN, KMOD_NONE));
    EXPECT_FALSE(frontends::isFullscreenToggle(SDLK_a, KMOD_LALT));
}

}  // namespace
