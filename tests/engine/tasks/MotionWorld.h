#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SequenceStepper.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"
#include "SceneWorld.h"
#include "WorldParts.h"
#include "tests/InstallService.h"

namespace motiontest {

// Notes footprint changes, perspective steps and depth sorts instead of doing them.
class RecordingScenery : public tasktest::StampRecorder {
public:
    void ProcessProximity(const engine::ClipPtr& clip, bool) override { Proximity.push_back(clip ? clip->name() : ""); }
    void ProcessDepthSort() override { ++Sorts; }
    // Enough of the facing rule for the tests: the side of the target's centre.
    std::optional<std::string> FacingTowards(const engine::ClipPtr& character,
                                             const std::shared_ptr<platform::DisplayObject>& target) override {
        Watched.push_back(target->name());
        platform::Rect box = target->getBounds(nullptr);
        double centre = (box.left() + box.right()) / 2;
        return character->localToGlobal({0, 0}).x < centre ? "RIGHT" : "LEFT";
    }
    std::vector<std::string> Watched;
    std::vector<std::string> Proximity;
    int Sorts = 0;
};

using scenetest::Box;
using scenetest::CharacterClip;

// One room on the root (the lake, its clip at the stage origin) with the player, a rock prop with a
// footprint, a guide clip with a target mark, a walk blocker and a root picture that is no item; a
// running sequence on the rock. Each test registers the handlers it needs.
struct MotionWorld {
    engine::Engine E;
    RecordingScenery* Scenery = nullptr;
    engine::Scene* Lake = nullptr;
    engine::Item* Player = nullptr;
    engine::Item* Rock = nullptr;
    engine::Friend* Sequence = nullptr;
    engine::ClipPtr LakeClip;
    engine::ClipPtr Guide;
    engine::ClipPtr Picture;

    MotionWorld() {
        E.Root = std::make_shared<platform::Clip>(1);
        Scenery = testsupport::Install<RecordingScenery>(E, &engine::Engine::UseScenery);
        E.CreateDummyRecords();

        LakeClip = std::make_shared<platform::Clip>(1);
        LakeClip->setName("mcCuartoLaguna");
        E.Root->addChild(LakeClip);
        Picture = Box("mcCartel", 600, 20, 100, 50);
        E.Root->addChild(Picture);
        Lake = E.RegisterScene(std::make_unique<engine::Scene>(E, "CUARTO_LAGUNA", LakeClip));
        E.curScene = Lake;

        LakeClip->addChild(CharacterClip("mcZarodod", 50, 60));
        Player = E.AddItem("mcZarodod", "ZARODOD", "W");
        auto rock = Box("mcRoca", 200, 100, 40, 30);
        rock->addChild(Box("mcGraph", 0, 0, 40, 30));
        rock->addChild(Box("mcBase", 0, 20, 40, 10));
        LakeClip->addChild(rock);
        Rock = E.AddItem("mcRoca", "ROCA", "W");
        Guide = Box("mcGuia", 300, 200, 10, 10);
        Guide->addChild(Box("mcTarget", 5, 6, 2, 2));
        LakeClip->addChild(Guide);
        LakeClip->addChild(Box("mcBlockWalk", 400, 300, 100, 100));
        E.Storage().BuildItemIndexText();
        Lake->SelectCharacter("ZARODOD", true, false);
        E.MoveCharacterToScene("mcZarodod", Lake, false);

        Sequence = Rock->AddSequence("mouse_roca", "", "");
        E.curFlowFriend = Sequence;
        Sequence->State = 1;
    }

    engine::Task* Add(const std::string& type, const std::string& subtype,
                      const engine::Value& value = engine::Value("")) {
        return Sequence->AddAction("T" + std::to_string(++count_), type, subtype, value, "");
    }

    // The task's state after its start and after each stepper pass, until it is done (at most 30).
    std::vector<int> StatePath(engine::Task* task) {
        task->Start();
        std::vector<int> path{static_cast<int>(task->State)};
        for (int pass = 0; pass < 30 && task->State != engine::TaskState::Done; ++pass) {
            engine::StepSequences(E);
            path.push_back(static_cast<int>(task->State));
        }
        return path;
    }

    bool Traced(const std::string& fragment) const {
        const engine::MemoryTrace* trace = E.MemoryTraceSink();
        return trace && trace->Contains(fragment);
    }

private:
    int count_ = 0;
};

}  // namespace motiontest
