#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SequenceStepper.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"

// What the task test worlds share: drawn clips and a scenery that notes footprint stamps.
namespace tasktest {

// Notes every footprint change instead of touching a walk grid.
class StampRecorder : public engine::ScenePresentation {
public:
    void StampItemOnWalkGrid(engine::Scene*, engine::Item* item, bool block, bool, bool) override {
        Stamps.push_back({item ? item->Name : "", block});
    }
    std::vector<std::pair<std::string, bool>> Stamps;
};

// Stepper passes until the task is done (at most `limit`); the number of the pass that did it, or -1.
inline int PassesUntilDone(engine::Engine& e, engine::Task* task, int limit) {
    for (int pass = 1; pass <= limit; ++pass) {
        engine::StepSequences(e);
        if (task->State == engine::TaskState::Done) return pass;
    }
    return -1;
}

// A clip at (x, y) drawn as a filled w by h rectangle, so that it has bounds to hit and measure.
inline engine::ClipPtr Box(const std::string& name, double x, double y, double w, double h, int frames = 1) {
    auto clip = std::make_shared<platform::Clip>(frames);
    clip->setName(name);
    clip->setX(x);
    clip->setY(y);
    clip->graphics().beginFill(0x336699);
    clip->graphics().drawRect(0, 0, w, h);
    clip->graphics().endFill();
    return clip;
}

// A character's head with the expressions "Normal" and "Asustado".
inline engine::ClipPtr Head() {
    auto head = std::make_shared<platform::Clip>(2);
    head->setName("mcCabeza");
    head->addLabel("Normal", 1);
    head->addLabel("Asustado", 2);
    return head;
}

}  // namespace tasktest
