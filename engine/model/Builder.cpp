#include "engine/model/Builder.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"

namespace engine {

Scene* Builder::FindScene(const std::string& id) const { return engine_->FindScene(id); }

Scene* Builder::UseScene(const std::string& id) {
    Scene* scene = engine_->FindScene(id);
    if (scene) engine_->curScene = scene;
    return scene;
}

Scene* Builder::CurrentScene() const { return engine_->curScene; }

Friend* Builder::AddSequence(Item& item, const std::string& name) {
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return engine_->RegisterSequence(item, std::make_unique<Friend>(*engine_, upper));
}

}  // namespace engine
