// The audio callback's work: one block of the window's output with a music streaming and two
// effects over it, as during play.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/services/SoundMixer.h"

namespace {

void BM_SoundMixerBlockOfMusicAndTwoEffects(benchmark::State& state) {
    auto table = platform::SoundTable::loadFile(ADV_SOURCE_DIR "/data/sounds.json");
    auto bank = platform::SoundBank::load(*table, table->soundFolder());
    if (!bank) {
        state.SkipWithError(bank.reason().c_str());
        return;
    }
    platform::SoundMixer mixer(platform::SoundBank::Rate);
    mixer.set({{1, bank->find("loop_mystery_suspense_1_low"), 0, 9999, 1.0f},
               {2, bank->find("gana_sc"), 0, 99999, 1.0f},
               {3, bank->find("Iman_Magnetismo"), 0, 99999, 1.0f}},
              [](const std::function<void()>& swap) { swap(); });
    std::vector<float> block(1024);  // the window's 46 ms block
    for (auto _ : state) {
        mixer.mix(block.data(), static_cast<int>(block.size()));
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_SoundMixerBlockOfMusicAndTwoEffects);

}  // namespace
