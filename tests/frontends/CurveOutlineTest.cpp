// The painter keeps the outlines of the curves it paints from one frame to the next. A painter
// that has painted many frames must paint the very pixels of a new one that paints the frame first.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"
#include "frontends/render/SdlSurface.h"
#include "frontends/render/StagePainter.h"
#include "frontends/render/Viewport.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"

namespace {

// Paints a frame by the painter that has painted the others, then by a fresh one: true when both
// paint the same pixels.
class TwoPainters {
public:
    TwoPainters(SDL_Renderer* renderer) : renderer_(renderer), surface_(renderer), kept_(surface_) {}
    bool agree(const platform::Stage& stage) {
        kept_.render(stage, viewport_);
        const std::vector<std::uint32_t> kept = pixels();
        frontends::StagePainter fresh(surface_);
        fresh.render(stage, viewport_);
        return pixels() == kept;
    }

private:
    std::vector<std::uint32_t> pixels() const {
        std::vector<std::uint32_t> out(800 * 500);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), 800 * 4);
        return out;
    }
    SDL_Renderer* renderer_;
    frontends::SdlSurface surface_;
    frontends::StagePainter kept_;
    const frontends::Viewport viewport_ = frontends::Viewport::letterbox(800, 500);
};

struct Renderer {
    Renderer() {
        pixels = SDL_CreateRGBSurfaceWithFormat(0, 800, 500, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = pixels ? SDL_CreateSoftwareRenderer(pixels) : nullptr;
    }
    ~Renderer() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (pixels) SDL_FreeSurface(pixels);
    }
    SDL_Surface* pixels = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// Curves of one kind and box share an outline; any other number of theirs makes another.
TEST(CurveOutlines, ACurveRedrawnInAnotherBoxOrKindIsPaintedAnew) {
    Renderer r;
    ASSERT_NE(r.renderer, nullptr);
    TwoPainters painters(r.renderer);
    platform::Stage stage;
    auto shape = std::make_shared<platform::Shape>();
    stage.rootClip()->addChild(shape);
    platform::Graphics& g = shape->graphics();
    struct Step {
        const char* what;
        void (*draw)(platform::Graphics&);
    };
    const Step steps[] = {
        {"an ellipse", [](platform::Graphics& g) { g.drawEllipse(10, 10, 100, 50); }},
        {"the same ellipse again", [](platform::Graphics& g) { g.drawEllipse(10, 10, 100, 50); }},
        {"wider", [](platform::Graphics& g) { g.drawEllipse(10, 10, 101, 50); }},
        {"moved by a hair", [](platform::Graphics& g) { g.drawEllipse(10.000001, 10, 101, 50); }},
        {"a round rect of that box", [](platform::Graphics& g) { g.drawRoundRect(10, 10, 100, 50, 0, 0); }},
        {"with corners", [](platform::Graphics& g) { g.drawRoundRect(10, 10, 100, 50, 30, 20); }},
        {"other corners", [](platform::Graphics& g) { g.drawRoundRect(10, 10, 100, 50, 30, 24); }},
        {"a circle", [](platform::Graphics& g) { g.drawCircle(200, 200, 80); }},
        {"a smaller one", [](platform::Graphics& g) { g.drawCircle(200, 200, 8); }},
    };
    for (const Step& step : steps) {
        g.clear();
        g.beginFill(0x336699);
        g.lineStyle(2, 0x112233);
        step.draw(g);
        EXPECT_TRUE(painters.agree(stage)) << step.what;
    }
}

// A room played through: its hero walks and turns, its clips play their frames.
TEST(CurveOutlines, EveryFrameOfAWalkthroughIsPaintedAsAFreshPainterPaintsIt) {
    Renderer r;
    ASSERT_NE(r.renderer, nullptr);
    TwoPainters painters(r.renderer);
    frontends::BootOptions options;
    options.startScene = "CUARTO_MUTANTE";
    options.character = "mcVukoFennic";
    options.language = "English";
    auto made = frontends::HeadlessDriver::create(options);
    ASSERT_TRUE(made) << made.reason();
    frontends::HeadlessDriver& driver = *made.value();
    int frames = 0, wrong = 0;
    driver.setAfterFrame([&] {
        if (!painters.agree(driver.stage()) && wrong++ == 0) ADD_FAILURE() << "frame " << frames << " differs";
        ++frames;
    });
    std::ostringstream out;
    frontends::ScriptRunner runner(driver, out);
    auto ran = runner.runFile(std::string(ADV_TEST_FIXTURES) + "/../rooms/walkthroughs/cuarto_mutante.txt");
    ASSERT_TRUE(ran) << ran.reason();
    EXPECT_EQ(wrong, 0) << wrong << " of " << frames << " frames";
    driver.setAfterFrame(nullptr);
}

}  // namespace
