/*
 * Builds a small engine with the real shell for tests that need a room, a sequence and sounds on a
 * virtual clock. The constructor goes from platform to shell, scene, item and sequence, each step
 * using what earlier ones put in place. Tests then move time with Advance and look at the sounds
 * or the trace.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/model/Builder.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "platform/services/Services.h"
#include "shell/ShellService.h"
#include "tests/InstallService.h"

namespace shelltest {

// One room with one item and one sequence, the real shell and the platform's test doubles.
struct ShellRoomWorld {
    // Declared before the engine so that it is destroyed after it; the engine holds only a plain
    // pointer to it.
    std::unique_ptr<platform::Services> Platform = platform::makeTestServices(MakeTable());
    engine::Engine Engine;
    engine::Builder Builder{Engine};
    shell::ShellService* Shell = nullptr;
    engine::Friend* Sequence = nullptr;

    ShellRoomWorld() {
        Engine.Platform = Platform.get();
        Shell = testsupport::Install<shell::ShellService>(Engine, &engine::Engine::UseShell);
        Engine.RegisterScene(std::make_unique<engine::Scene>(Engine, "CUARTO_LAGUNA", nullptr));
        Builder.UseScene("CUARTO_LAGUNA");
        auto item = std::make_unique<engine::Item>(Engine, nullptr, "PATO", "W");
        // The scene is set while the item is still held here, before ownership moves to the
        // engine.
        item->Scene = Engine.curScene;
        engine::Item* pato = Engine.RegisterItem(std::move(item));
        Sequence = Builder.AddSequence(*pato, "mouse_pato");
    }

    // Static because it runs while the first member is being initialised, before the rest of the
    // object exists.
    static platform::SoundTable MakeTable() {
        platform::SoundTable table;
        table.add({"sndPuerta", 1000, 1});
        table.add({"detect_audio", 100, 1});
        return table;
    }

    platform::VirtualClock& Clock() { return *Platform->virtualClock(); }
    platform::VirtualSoundSystem& Sounds() { return *Platform->virtualSound(); }
    // Moves the clock on and raises the sound ends that are due.
    void Advance(std::int64_t ms) {
        Clock().advance(ms);
        Platform->pump();
    }
    bool Traced(const std::string& fragment) const { return Engine.MemoryTraceSink()->Contains(fragment); }
};

}  // namespace shelltest
