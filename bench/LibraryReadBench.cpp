// Reading the shipped clip library: the game's files (main, characters, rooms) loaded as start-up
// loads them, and each file's text read into its symbols alone, one after another.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/library/ClipLibrary.h"
#include "platform/library/LibraryReader.h"

namespace {

const std::vector<platform::LibrarySource>& ShippedSources() {
    static const std::vector<platform::LibrarySource> sources = [] {
        std::vector<platform::LibrarySource> out;
        const std::filesystem::path data = platform::ClipLibrary::dataDir();
        for (const char* folder : {"main", "characters", "rooms"}) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(data / folder))
                if (entry.path().extension() == ".json") files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (const auto& f : files) {
                std::ifstream in(f, std::ios::binary);
                std::ostringstream text;
                text << in.rdbuf();
                out.push_back({f.string(), text.str()});
            }
        }
        return out;
    }();
    return sources;
}

void BM_LibraryLoadShipped(benchmark::State& state) {
    const auto& sources = ShippedSources();
    for (auto _ : state) {
        platform::ClipLibrary library;
        library.loadSources(sources);
        benchmark::DoNotOptimize(library);
    }
    state.counters["files"] = static_cast<double>(sources.size());
}
BENCHMARK(BM_LibraryLoadShipped)->Unit(benchmark::kMillisecond);

void BM_LibraryReadEachFile(benchmark::State& state) {
    const auto& sources = ShippedSources();
    std::size_t bytes = 0;
    for (const auto& s : sources) bytes += s.text.size();
    for (auto _ : state) {
        for (const auto& s : sources) {
            auto defs = platform::LibraryReader(s.file).readFile(s.text);
            benchmark::DoNotOptimize(defs);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes * state.iterations()));
}
BENCHMARK(BM_LibraryReadEachFile)->Unit(benchmark::kMillisecond);

// What a symbol made in play costs once the session let the definitions go: a hint page (its file
// the largest, hints.json) and an inventory picture (a room's file) read again and made.
void BM_LibraryMadeAfterLettingGo(benchmark::State& state, const char* symbol) {
    const std::filesystem::path data = platform::ClipLibrary::dataDir();
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"main", "characters", "rooms"})
        for (const auto& entry : std::filesystem::directory_iterator(data / folder))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    auto library = std::make_shared<platform::ClipLibrary>();
    library->loadFiles(files);
    for (auto _ : state) {
        state.PauseTiming();
        library->letDefinitionsGo();
        state.ResumeTiming();
        benchmark::DoNotOptimize(library->instantiate(symbol));
    }
}
BENCHMARK_CAPTURE(BM_LibraryMadeAfterLettingGo, HintPage, "MainHint_CORTO_CESPED_INTRO")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LibraryMadeAfterLettingGo, InventoryPicture, "mcPiedraHondaInv")->Unit(benchmark::kMillisecond);

}  // namespace
