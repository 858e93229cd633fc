#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "platform/display/Clip.h"

namespace scenetest {

// A clip with a filled box drawn at (x, y) in its own space.
inline engine::ClipPtr MakeBox(const std::string& name, double x, double y, double w, double h) {
    auto clip = std::make_shared<platform::Clip>();
    clip->setName(name);
    clip->graphics().beginFill(0x808080);
    clip->graphics().drawRect(x, y, w, h);
    clip->graphics().endFill();
    return clip;
}

inline engine::ClipPtr AddBox(const engine::ClipPtr& parent, const std::string& name, double x, double y, double w,
                              double h) {
    engine::ClipPtr clip = MakeBox(name, x, y, w, h);
    parent->addChild(clip);
    return clip;
}

inline engine::ClipPtr AddClip(const engine::ClipPtr& parent, const std::string& name) {
    auto clip = std::make_shared<platform::Clip>();
    clip->setName(name);
    parent->addChild(clip);
    return clip;
}

// One room whose clip sits at (100, 0) on the root, with a walk range 70 x 50 px from (0, 0): a grid
// of 10 columns and 10 rows of 7 x 5 cells once built.
struct SceneWorld {
    engine::Engine Engine;
    engine::ClipPtr Root = std::make_shared<platform::Clip>();
    engine::ClipPtr RoomClip = std::make_shared<platform::Clip>();
    engine::Scene* Room = nullptr;

    SceneWorld() {
        Root->setName("root");
        RoomClip->setName("mcCuartoLaguna");
        RoomClip->setX(100);
        Engine.Root = Root;
        Root->addChild(RoomClip);
        AddBox(RoomClip, "mcWalkRange", 0, 0, 69, 49);
        Room = Engine.CreateScene("CUARTO_LAGUNA", RoomClip);
        Room->CellWidth = 7;
        Room->CellHeight = 5;
    }

    // A prop item: its clip at (x, y) in the room with a drawing of w x h from its origin.
    engine::Item* AddProp(const std::string& id, double x, double y, double w, double h) {
        auto clip = std::make_shared<platform::Clip>();
        clip->setName("mc" + id);
        clip->setX(x);
        clip->setY(y);
        AddBox(clip, "mcGraph", 0, 0, w, h);
        RoomClip->addChild(clip);
        return Engine.AddItem(clip, id, "W");
    }

    // A character item: its clip at (x, y), a block of 10 x 10 centred on its feet.
    engine::Item* AddCharacter(const std::string& id, double x, double y) {
        auto clip = std::make_shared<platform::Clip>();
        clip->setName("mc" + id);
        clip->setX(x);
        clip->setY(y);
        AddBox(clip, "mcBlock", -5, -10, 10, 10);
        RoomClip->addChild(clip);
        return Engine.AddItem(clip, id, "W");
    }

    bool Traced(const std::string& fragment) const { return Engine.MemoryTraceSink()->Contains(fragment); }

    // Names of the room clip's children that belong to items, back to front.
    std::vector<std::string> DrawOrder() const {
        std::vector<std::string> names;
        for (const auto& child : RoomClip->children())
            if (child->name() != "mcWalkRange") names.push_back(child->name());
        return names;
    }
};

}  // namespace scenetest
