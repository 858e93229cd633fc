/*
 * Gives room builders a narrow way into the engine: calls are passed on to the Engine behind
 * engine_ or to an item, and no scene, item or variable is kept here. UseScene belongs first in a
 * builder, because it sets the current scene that later declarations go to.
 */
#include "engine/model/Builder.h"

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Services.h"

namespace engine {

Scene* Builder::FindScene(const std::string& id) const { return engine_->FindScene(id); }

Scene* Builder::UseScene(const std::string& id) {
    Scene* scene = engine_->FindScene(id);
    if (scene) engine_->curScene = scene;
    return scene;
}

Scene* Builder::CurrentScene() const { return engine_->curScene; }

Item* Builder::AddItem(const std::string& clipName, const std::string& id, const std::string& kind,
                       const std::optional<std::string>& text, bool show) {
    return engine_->AddItem(clipName, id, kind, text, show);
}

Block* Builder::AddBlock(const std::string& name, const std::string& speaker, const std::string& nextBlock,
                         const std::string& blockType, const std::string& mainExpresion) {
    return engine_->Ui().AddDialogBlock(name, speaker, nextBlock, blockType, mainExpresion);
}

Item* Builder::FindItem(const std::string& id) const { return engine_->FindItem(id); }

// The item makes the sequence itself, so engine_ takes no part here. The item comes by reference,
// so a caller holding a pointer must rule out null before dereferencing it.
Friend* Builder::AddSequence(Item& item, const std::string& name) { return item.AddSequence(name); }

void Builder::SetVariable(const std::string& name, const Value& value) { engine_->SetVariable(name, value); }

std::optional<std::string> Builder::GetVariable(const std::string& name) const { return engine_->GetVariable(name); }

void Builder::RemoveVariable(const std::string& name) { engine_->RemoveVariable(name); }

}  // namespace engine
