#pragma once

#include <optional>
#include <string>

#include "engine/model/Records.h"
#include "engine/model/Value.h"

namespace engine {

// What a room builder may do to the engine: find its scene, make it current, declare items and
// sequences, and set variables. Builders hold one of these, never the engine itself.
class Builder {
public:
    explicit Builder(Engine& engine) : engine_(&engine) {}

    // The scene of that id ("CURRENT_SCENE" for the current one), or null.
    Scene* FindScene(const std::string& id) const;
    // Makes the scene of that id current, as every builder does before declaring anything; returns
    // it, or null (the current scene then stays as it was) when no scene has that id.
    Scene* UseScene(const std::string& id);
    Scene* CurrentScene() const;

    // An item in the current scene, its clip given by instance name ("" for a virtual item). A
    // refused item comes back inert: calls on it are harmless and reach no registry.
    Item* AddItem(const std::string& clipName, const std::string& id, const std::string& kind,
                  const std::optional<std::string>& text = std::nullopt, bool show = false);
    Item* FindItem(const std::string& id) const;
    // Creates a sequence on an item (Item::AddSequence).
    Friend* AddSequence(Item& item, const std::string& name);

    // A dialogue node (kind "B" a line, "O" a menu of answers, "A" a silent node) registered with the
    // dialogue manager, the player's head showing `mainExpresion` during and after it; null when the
    // manager refuses it (a name used twice halts the engine) or there is none.
    Block* AddBlock(const std::string& name, const std::string& speaker, const std::string& nextBlock,
                    const std::string& blockType, const std::string& mainExpresion = "Normal");

    void SetVariable(const std::string& name, const Value& value);
    std::optional<std::string> GetVariable(const std::string& name) const;
    void RemoveVariable(const std::string& name);

    Engine& Target() const { return *engine_; }

private:
    Engine* engine_;
};

}  // namespace engine
