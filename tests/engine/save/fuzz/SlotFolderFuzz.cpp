// Fuzzes the load of a whole slot folder: the input is cut at NUL bytes into the slot's files (in
// SlotFiles order; a missing piece is a missing file), written with their markers into a fresh
// storage, probed as at start-up and, when offered, loaded into a fresh small world as the main
// loop drives a load. The record readers, property orders, id lists and the probe's checks must
// take any of it without a crash, a hang or a sanitizer report.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/save/FileLayer.h"
#include "engine/save/IdLists.h"
#include "engine/save/PropertyOrder.h"
#include "engine/save/SaveService.h"
#include "engine/save/SlotFileNames.h"
#include "platform/services/Storage.h"
#include "tests/engine/save/SlotWorld.h"

namespace {

// The order of the pieces; the seeds in slot-corpus follow it.
std::vector<std::string> SlotFiles() {
    std::vector<std::string> names{engine::PackFileName, engine::PropertyOrders::FileName};
    for (int k = 0; k < engine::IdKindCount; ++k) names.push_back(engine::IdListFileName(static_cast<engine::IdKind>(k)));
    names.push_back(engine::HintsCacheFileName);
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    platform::MemoryStorage disk;
    {
        enginetest::SlotWorld writer(disk);
        std::size_t start = 0;
        static const std::vector<std::string> names = SlotFiles();
        for (const std::string& name : names) {
            if (start > input.size()) break;
            const std::size_t cut = input.find('\0', start);
            const std::string text = input.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
            (void)writer.Save->WriteTextFileChecked(writer.Engine.SlotDirectory, name, text);
            start = cut == std::string::npos ? input.size() + 1 : cut + 1;
        }
    }
    enginetest::SlotWorld now(disk);
    now.Save->SmallFiles()->ReadStartupFiles();
    if (now.Engine.SavePresent != 1) return 0;
    if (now.Save->LoadGameStep(engine::Engine::DefaultPlayerName) == 2) return 0;
    // One call a frame, none while a step is busy, as the main loop drives it, until the end state
    // or a halt; a load that never ends shows as the fuzzer's timeout.
    engine::Engine& e = now.Engine;
    while (e.RestoringGame && e.LoadingState != e.LoadingFinalState && e.HaltReasons().empty())
        if (!e.LoadStepBusy) now.Save->LoadGameStep("");
    // ADV_FUZZ_SAY=1: how far an input got, to check that a seed loads whole.
    if (std::getenv("ADV_FUZZ_SAY"))
        std::fprintf(stderr, "slot folder: loaded to state %d of %d%s\n", e.LoadingState, e.LoadingFinalState,
                     e.HaltReasons().empty() ? "" : ", halted");
    return 0;
}
