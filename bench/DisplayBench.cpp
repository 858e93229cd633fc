/*
 * Times three jobs of the display tree on made-up stages: ticking playheads and listeners, finding
 * the target under a point, and testing a point against shapes. The tick benchmark builds its own
 * tree on a hand-driven clock, while the two point benchmarks share one builder of overlapping
 * drawn shapes. Building is done before each measured loop, so the times cover just the calls
 * inside it.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/services/Clock.h"
#include "platform/services/Timers.h"

namespace {

using namespace platform;

// 2,000 clips in groups of ten under the root; every tenth one plays and has a frame-start listener.
void BM_TickStage2000Clips200Playing(benchmark::State& state) {
    VirtualClock clock;
    TimerQueue timers(clock);
    Stage stage(&timers);
    int heard = 0;
    for (int g = 0; g < 200; ++g) {
        auto group = std::make_shared<Clip>(1);
        group->stop();
        stage.rootClip()->addChild(group);
        for (int i = 0; i < 10; ++i) {
            auto clip = std::make_shared<Clip>(12);
            clip->setX(i * 10);
            clip->setY(g * 2);
            if (i == 0) {
                clip->addFrameScript(6, [] {});
                clip->addEventListener(EventType::FrameStart, [&heard](Event&) { ++heard; });
            } else {
                clip->stop();
            }
            group->addChild(clip);
        }
    }
    for (auto _ : state) {
        // The timer queue was built on this virtual clock, so the clock is moved one frame on
        // before the tick.
        clock.onFrame();
        stage.tick();
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_TickStage2000Clips200Playing);

std::unique_ptr<Stage> stageOf500Shapes() {
    auto stage = std::make_unique<Stage>();
    for (int i = 0; i < 500; ++i) {
        auto clip = std::make_shared<Clip>(1);
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(0x808080);
        if (i % 2) s->graphics().drawEllipse(0, 0, 40, 30);
        else s->graphics().drawRoundRect(0, 0, 40, 30, 10, 10);
        clip->addChild(s);
        // Clips sit 25 to a row, 30 by 24 apart, closer than the 40 by 30 shapes, so neighbours
        // overlap. Clip 499 lands at (720, 456) with rotation 499 % 7 * 5 = 10.
        clip->setX((i % 25) * 30);
        clip->setY((i / 25) * 24);
        clip->setRotation(i % 7 * 5);
        stage->rootClip()->addChild(clip);
    }
    return stage;
}

// The press target of a point over empty space walks all 500 shapes.
void BM_TargetAtOver500Shapes(benchmark::State& state) {
    auto stage = stageOf500Shapes();
    // The last column starts at x = 720 and a shape's diagonal is 50, so none reaches 790 at any
    // rotation.
    for (auto _ : state) benchmark::DoNotOptimize(stage->targetAt(790, 495));
}
BENCHMARK(BM_TargetAtOver500Shapes);

// hitTestPoint by shape of one point against each of the 500 shapes.
void BM_HitTestPointShape500(benchmark::State& state) {
    auto stage = stageOf500Shapes();
    const auto& clips = stage->rootClip()->children();
    for (auto _ : state) {
        int hits = 0;
        for (const auto& c : clips) hits += c->hitTestPoint(300, 200, true);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_HitTestPointShape500);

}  // namespace
