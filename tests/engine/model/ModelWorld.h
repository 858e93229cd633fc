#pragma once

#include <memory>
#include <string>

#include "engine/model/Builder.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"

namespace enginetest {

// A fresh engine with one scene made current, one item in it and one sequence on the item: the
// least a builder needs before it declares tasks.
struct ModelWorld {
    engine::Engine Engine;
    engine::Builder Builder{Engine};
    engine::Scene* Laguna = nullptr;
    engine::Item* Pato = nullptr;
    engine::Friend* Sequence = nullptr;

    ModelWorld() {
        Laguna = Engine.RegisterScene(std::make_unique<engine::Scene>(Engine, "CUARTO_LAGUNA", nullptr));
        Builder.UseScene("CUARTO_LAGUNA");
        Pato = AddItem("PATO");
        Sequence = Builder.AddSequence(*Pato, "mouse_pato");
    }

    engine::Item* AddItem(const std::string& id, engine::ClipPtr clip = nullptr) {
        auto item = std::make_unique<engine::Item>(Engine, std::move(clip), id, "W");
        item->Scene = Engine.curScene;
        return Engine.RegisterItem(std::move(item));
    }

    bool Traced(const std::string& fragment) const { return Engine.MemoryTraceSink()->Contains(fragment); }
};

}  // namespace enginetest
