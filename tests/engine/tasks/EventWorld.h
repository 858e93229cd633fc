#pragma once

#include <memory>
#include <string>

#include "engine/core/SequenceStepper.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Sequences.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "engine/tasks/EventTasks.h"
#include "engine/tasks/JumpTasks.h"
#include "platform/display/Clip.h"
#include "WorldParts.h"
#include "tests/InstallService.h"

namespace eventtest {

// Stopping running sequences ends them (the foreground one, or all), as the scene side does, and
// counts the stops.
class StoppingScenery : public engine::ScenePresentation {
public:
    void StampItemOnWalkGrid(engine::Scene*, engine::Item*, bool, bool, bool) override {}
    void ProcessProximity(const engine::ClipPtr& clip, bool) override { Scaled = clip; }
    void StopRunningTasks(bool, engine::Friend* sequence, bool) override {
        ++Stops;
        if (!engine_) return;
        if (sequence) {
            engine::FinishSequence(*engine_, sequence);
            return;
        }
        while (engine_->nFreeFlows > 0) engine::FinishSequence(*engine_, engine_->FreeFlows[engine_->nFreeFlows]);
        if (engine_->curFlowFriend) engine::FinishSequence(*engine_, engine_->curFlowFriend);
    }
    int Stops = 0;
    engine::ClipPtr Scaled;
};

// The drawn box, stopped on its first frame.
inline engine::ClipPtr Box(const std::string& name, double x, double y, double w, double h, int frames = 1) {
    engine::ClipPtr clip = tasktest::Box(name, x, y, w, h, frames);
    clip->stop();
    return clip;
}

// One room on the root with a guard item that owns the event checks and their handling
// sequences, the player's clip with its footprint clip, and the event and jump handlers.
struct EventWorld {
    engine::Engine E;
    StoppingScenery* Scenery = nullptr;
    engine::Scene* Room = nullptr;
    engine::ClipPtr RoomClip;
    engine::ClipPtr Player;
    engine::Item* Guard = nullptr;
    engine::Friend* Checks = nullptr;

    EventWorld() {
        E.Root = std::make_shared<platform::Clip>(1);
        Scenery = testsupport::Install<StoppingScenery>(E, &engine::Engine::UseScenery);
        E.CreateDummyRecords();
        RoomClip = std::make_shared<platform::Clip>(1);
        RoomClip->setName("mcCuartoLaguna");
        E.Root->addChild(RoomClip);
        Room = E.RegisterScene(std::make_unique<engine::Scene>(E, "CUARTO_LAGUNA", RoomClip));
        E.curScene = Room;
        E.TaskScenes.Put(++E.nTaskScenes, Room);

        Player = Box("mcZarodod", 0, 0, 10, 10);
        Player->addChild(Box("mcBase", 5, 5, 4, 2));
        Player->addChild(Box("mcGraph", 0, 0, 10, 10));
        RoomClip->addChild(Player);
        Room->Personaje = Player;
        RoomClip->addChild(Box("mcGuardia", 300, 100, 40, 80));
        Guard = E.AddItem("mcGuardia", "GUARDIA", "W");
        Checks = Guard->AddSequence("checks", "", "");
        engine::RegisterEventTasks(E);
        engine::RegisterJumpTasks(E);
    }

    // A sequence of the guard whose entry task is a DUMMY named `entry`.
    engine::Friend* Handler(const std::string& name, const std::string& entry = "ENTRA") {
        engine::Friend* sequence = Guard->AddSequence(name, "", "");
        sequence->AddAction(entry, "DUMMY", "", engine::Value(""), "START");
        return sequence;
    }

    // An event check armed by `enableFlag` that hands over to the guard's sequence `handler`.
    engine::Task* AddCheck(const std::string& event, const std::string& enableFlag, const std::string& handler) {
        engine::Task* check =
            Checks->AddAction("CHECK" + std::to_string(++count_), "CHECK_EVENT", event, engine::Value(""), "");
        check->EditCheck().EnableEventName = enableFlag;
        check->ItemName = "GUARDIA";
        check->FriendToLunch = handler;
        return check;
    }

    void Pass() {
        E.Storage().BuildItemIndexText();
        engine::StepSequences(E);
    }

    bool Traced(const std::string& fragment) const {
        const engine::MemoryTrace* trace = E.MemoryTraceSink();
        return trace && trace->Contains(fragment);
    }

private:
    int count_ = 0;
};

}  // namespace eventtest
