#include "engine/model/Scene.h"

namespace engine {

Scene::Scene(std::string id, ClipPtr clip, std::string ambientalSound, double ambientVolume)
    : Name(std::move(id)), Clip(std::move(clip)), AmbientalSound(std::move(ambientalSound)), AmbientVolume(ambientVolume) {}

}  // namespace engine
