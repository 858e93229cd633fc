#include "engine/model/Item.h"

namespace engine {

Item::Item(ClipPtr clip, std::string id, std::string kind) : Name(std::move(id)), mc(std::move(clip)), Tipo(std::move(kind)) {}

}  // namespace engine
