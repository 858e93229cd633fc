#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/model/Builder.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/SaveHook.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"

namespace enginetest {

// Small clip trees built in code: a clip with frames and labels, children added by name.
inline engine::ClipPtr MakeClip(const std::string& name, int frames = 1,
                                const std::vector<std::pair<std::string, int>>& labels = {}) {
    auto clip = std::make_shared<platform::Clip>(frames);
    clip->setName(name);
    for (const auto& [label, frame] : labels) clip->addLabel(label, frame);
    return clip;
}

inline engine::ClipPtr AddChild(const engine::ClipPtr& parent, const std::string& name, int frames = 1,
                                const std::vector<std::pair<std::string, int>>& labels = {}) {
    engine::ClipPtr child = MakeClip(name, frames, labels);
    parent->addChild(child);
    return child;
}

// A prop: "Escenary" on frame 1 of 2, a three-frame drawing, and every role child.
inline engine::ClipPtr MakeProp(const std::string& name) {
    engine::ClipPtr prop = MakeClip(name, 2, {{"Escenary", 1}, {"Inventory", 2}});
    prop->gotoAndPlay(2);
    AddChild(prop, "mcGraph", 3, {{"Normal", 2}, {"Roto", 3}});
    for (const char* role : {"mcBase", "mcFront", "mcTarget", "mcDrag", "mcPanel", "mcRoll", "mcSincro", "mcSombra"})
        AddChild(prop, role, 3);
    AddChild(prop, "mcFondo", 3);
    AddChild(prop, "mcYBase");
    return prop;
}

// A character: stand labels for every facing, an aliased front pose, a free label, a head.
inline engine::ClipPtr MakeCharacter(const std::string& name) {
    engine::ClipPtr c = MakeClip(name, 8,
                                 {{"Stand_Front", 1}, {"Stand_Back", 2}, {"Stand_Lateral", 3}, {"Stand_Lateral_I", 4},
                                  {"Stand_Lateral_D", 5}, {"Stand_Front@SinUniforme", 6}, {"Saluda", 7}});
    AddChild(c, "mcBlock");
    AddChild(c, "mcPanel");
    AddChild(c, "mcCabeza", 2, {{"Normal", 1}, {"Triste", 2}});
    return c;
}

// An engine with a root clip and the room "CUARTO_LAGUNA" created from the room table and made
// current, its clip holding a prop, a character and a one-frame arrow.
struct RoomWorld {
    engine::Engine Engine;
    engine::Builder Builder{Engine};
    engine::ClipPtr Root = MakeClip("root");
    engine::ClipPtr LagunaClip = MakeClip("mcCuartoLaguna");
    engine::Scene* Laguna = nullptr;

    RoomWorld() {
        Engine.Root = Root;
        Root->addChild(LagunaClip);
        LagunaClip->addChild(MakeProp("mcPato"));
        LagunaClip->addChild(MakeCharacter("mcZarodod"));
        AddChild(LagunaClip, "mcFlechaIzquierda");
        AddChild(LagunaClip, "mcWalkRange");
        Laguna = Engine.CreateScene("CUARTO_LAGUNA", LagunaClip, "sndLaguna");
    }

    engine::Scene* AddRoom(const std::string& id) {
        engine::ClipPtr clip = MakeClip(engine::Engine::SceneClipName(id));
        Root->addChild(clip);
        return Engine.CreateScene(id, clip);
    }

    // The item index is built after every room is declared; lookups by id need it.
    void IndexItems() { Engine.Storage().BuildItemIndexText(); }

    bool Traced(const std::string& fragment) const { return Engine.MemoryTraceSink()->Contains(fragment); }
};

}  // namespace enginetest
