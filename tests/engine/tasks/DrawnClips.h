#pragma once

#include <memory>
#include <string>

#include "engine/model/Engine.h"
#include "platform/display/Clip.h"

namespace tasktest {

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
