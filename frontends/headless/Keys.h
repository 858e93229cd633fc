#pragma once

#include <optional>
#include <string>

namespace frontends {

// The stage key code of a key name: "Escape", "Enter", "Space", "Left", ... (any case), or one
// letter or digit ("A", "7"). None for an unknown name.
std::optional<int> keyCodeFromName(const std::string& name);
// The names keyCodeFromName knows besides single letters and digits, for messages.
std::string knownKeyNames();

}  // namespace frontends
