/*
 * Checks the names of the clips and buttons directly inside a room clip and lists those without a
 * saved prefix.
 */
#include "engine/model/ClipPath.h"
#include "engine/model/Value.h"
#include "platform/display/Clip.h"

namespace engine {

bool IsSavedClipName(const std::string& name) {
    return StartsWith(name, "mc") || StartsWith(name, "btn") || StartsWith(name, "mov");
}

std::vector<std::string> MisnamedRoomClips(const ClipPtr& roomClip) {
    std::vector<std::string> out;
    if (!roomClip) return out;
    // Deeper clips are not visited, and other kinds of children may have any name.
    for (const DisplayPtr& child : roomClip->children()) {
        const bool clipOrButton =
            child->kind() == platform::DisplayKind::Clip || child->kind() == platform::DisplayKind::Button;
        if (clipOrButton && !IsSavedClipName(child->name())) out.push_back(child->name());
    }
    return out;
}

}  // namespace engine
