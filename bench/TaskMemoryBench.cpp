// What the shipped game's tasks hold once it can be played: the task objects, the side records
// they made, the table of the texts they share and the values they are built of. The time is the boot's; the counters are the measure.
#include <benchmark/benchmark.h>

#include "bench/ShippedGame.h"
#include "engine/model/Task.h"

namespace {

void BM_ShippedTaskMemory(benchmark::State& state) {
    int tasks = 0;
    int sideRecords = 0;
    std::size_t sideBytes = 0;
    for (auto _ : state) {
        auto d = benchgame::Boot("");
        if (!d) {
            state.SkipWithError("the game did not start");
            return;
        }
        const engine::Engine& e = d->game()->engine();
        tasks = e.nTasks;
        sideRecords = 0;
        sideBytes = 0;
        for (int n = 1; n <= e.nTasks; ++n)
            if (const engine::Task* task = e.Tasks.Get(n)) {
                sideRecords += task->SideRecordsMade();
                sideBytes += task->SideRecordBytes();
            }
    }
    constexpr double mib = 1024.0 * 1024.0;
    state.counters["tasks"] = tasks;
    state.counters["task_bytes"] = sizeof(engine::Task);
    state.counters["value_bytes"] = sizeof(engine::Value);
    state.counters["side_records"] = sideRecords;
    state.counters["task_objects_mib"] = static_cast<double>(tasks) * sizeof(engine::Task) / mib;
    state.counters["side_records_mib"] = static_cast<double>(sideBytes) / mib;
    state.counters["tasks_with_sides_mib"] = (static_cast<double>(tasks) * sizeof(engine::Task) + sideBytes) / mib;
    // The tasks' ids, subtypes, predecessor ids and clip names, each text once.
    state.counters["shared_texts"] = static_cast<double>(engine::InternedText::TableCount());
    state.counters["shared_texts_mib"] = static_cast<double>(engine::InternedText::TableBytes()) / mib;
}
BENCHMARK(BM_ShippedTaskMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
