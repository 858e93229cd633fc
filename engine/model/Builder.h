#pragma once

#include <string>

#include "engine/model/Records.h"

namespace engine {

// What a room builder may do to the engine: find its scene, make it current, and reach the engine's
// registries through the records it gets back. Builders hold one of these, never the engine itself.
class Builder {
public:
    explicit Builder(Engine& engine) : engine_(&engine) {}

    // The scene of that id ("CURRENT_SCENE" for the current one), or null.
    Scene* FindScene(const std::string& id) const;
    // Makes the scene of that id current, as every builder does before declaring anything; returns
    // it, or null (the current scene then stays as it was) when no scene has that id.
    Scene* UseScene(const std::string& id);
    Scene* CurrentScene() const;
    // Creates a sequence on an item: its name upper-cased, registered with the engine.
    Friend* AddSequence(Item& item, const std::string& name);

    Engine& Target() const { return *engine_; }

private:
    Engine* engine_;
};

}  // namespace engine
