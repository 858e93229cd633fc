// One frame of play in the largest room of the shipped game with the whole world loaded, against
// the same room with the other rooms' clips taken off the main timeline.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/ShippedGame.h"
#include "platform/display/Stage.h"

namespace {

// Clips that move their playhead and objects that hear the frame end: what a tick acts on.
void CountActing(const platform::DisplayObject& obj, int& moving, int& listening) {
    if (const platform::Clip* clip = obj.asClip(); clip && clip->isPlaying() && clip->totalFrames() > 1) ++moving;
    if (obj.hasEventListener(platform::EventType::FrameEnd)) ++listening;
    if (const platform::Container* c = obj.asContainer())
        for (const auto& child : c->children()) CountActing(*child, moving, listening);
}

void PlayFrames(benchmark::State& state, bool alone) {
    const std::string& room = benchgame::LargestRoom();
    auto d = benchgame::Boot(room);
    if (!d) {
        state.SkipWithError("the game did not start");
        return;
    }
    // Alone: the other rooms' clips leave the main timeline (kept alive, as the engine holds them).
    std::vector<std::pair<platform::Container*, platform::DisplayPtr>> removed;
    const engine::Engine& e = d->game()->engine();
    if (alone)
        for (int n = 1; n <= e.nScenes; ++n) {
            const engine::Scene* s = e.Scenes[n];
            if (!s || !s->Clip || s->Name == room || !s->Clip->parent()) continue;
            platform::Container* parent = s->Clip->parent();
            removed.emplace_back(parent, parent->removeChild(s->Clip.get()));
        }
    for (auto _ : state) d->runFrames(1);
    state.counters["display_objects"] = benchgame::CountObjects(d->stage());
    int moving = 0, listening = 0;
    CountActing(d->stage(), moving, listening);
    state.counters["playing"] = moving;
    state.counters["frame_listeners"] = listening;
    state.SetLabel(room);
}

void BM_PlayFrameLargestRoomWholeWorld(benchmark::State& state) { PlayFrames(state, false); }
BENCHMARK(BM_PlayFrameLargestRoomWholeWorld)->Unit(benchmark::kMicrosecond);

void BM_PlayFrameLargestRoomAlone(benchmark::State& state) { PlayFrames(state, true); }
BENCHMARK(BM_PlayFrameLargestRoomAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
