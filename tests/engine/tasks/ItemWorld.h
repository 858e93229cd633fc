#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SequenceStepper.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "engine/tasks/ItemTasks.h"
#include "platform/display/Clip.h"
#include "WorldParts.h"
#include "tests/InstallService.h"

namespace itemtest {

using RecordingScenery = tasktest::StampRecorder;

using tasktest::Box;

// A door prop: a drawing with the stretches "Normal" (1), "Abre" (2 to 12) and "Abierta" (13),
// and a footprint of `baseFrames` frames (0: none).
inline engine::ClipPtr MakeDoor(int baseFrames) {
    auto mc = std::make_shared<platform::Clip>(1);
    mc->setName("mcPuerta");
    auto graph = Box("mcGraph", 0, 0, 60, 100, 13);
    graph->addLabel("Normal", 1);
    graph->addLabel("Abre", 2);
    graph->addLabel("Abierta", 13);
    mc->addChild(graph);
    if (baseFrames > 0) mc->addChild(Box("mcBase", 0, 0, 60, 10, baseFrames));
    return mc;
}

// One room with a door item and a running sequence on it, the dummy records of engine start and
// the ITEM handler registered; the stepper runs the passes.
struct ItemWorld {
    engine::Engine E;
    RecordingScenery* Scenery = nullptr;
    engine::Scene* Room = nullptr;
    engine::Item* Door = nullptr;
    engine::Friend* Sequence = nullptr;

    explicit ItemWorld(int baseFrames = 2) {
        E.Root = std::make_shared<platform::Clip>(1);
        auto roomClip = std::make_shared<platform::Clip>(1);
        roomClip->setName("mcCuartoLaguna");
        E.Root->addChild(roomClip);
        Scenery = testsupport::Install<RecordingScenery>(E, &engine::Engine::UseScenery);
        E.CreateDummyRecords();
        Room = E.RegisterScene(std::make_unique<engine::Scene>(E, "CUARTO_LAGUNA", roomClip));
        E.curScene = Room;
        auto door = MakeDoor(baseFrames);
        roomClip->addChild(door);
        Door = E.AddItem(door, "PUERTA", "W");
        Sequence = Door->AddSequence("mouse_puerta", "", "");
        engine::RegisterItemTasks(E);
    }

    engine::ClipPtr Drawing() const { return engine::ChildClip(Door->mc, "mcGraph"); }

    engine::Task* Add(const std::string& subtype, const engine::Value& value = engine::Value("")) {
        engine::Task* task = Sequence->AddAction("T" + std::to_string(++count_), "ITEM", subtype, value, "");
        task->ItemName = "PUERTA";
        return task;
    }

    void Run(engine::Task* task) {
        E.Storage().BuildItemIndexText();
        E.curFlowFriend = Sequence;
        Sequence->State = 1;
        task->Start();
    }

    // The task's state after its start and after each stepper pass, until it is done (at most 12).
    std::vector<int> StatePath(engine::Task* task) {
        Run(task);
        std::vector<int> path{static_cast<int>(task->State)};
        for (int pass = 0; pass < 12 && task->State != engine::TaskState::Done; ++pass) {
            engine::StepSequences(E);
            path.push_back(static_cast<int>(task->State));
        }
        return path;
    }

private:
    int count_ = 0;
};

}  // namespace itemtest
