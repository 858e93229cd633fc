#pragma once

#include <string>

namespace engine {

// The task types that the start dispatch knows (after the legacy names are normalised), and the
// subtypes of SOUND it plays. A declaration outside these would start and then never end.
bool IsKnownTaskType(const std::string& type);
bool IsKnownSoundSubtype(const std::string& subtype);

}  // namespace engine
