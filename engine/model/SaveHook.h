#pragma once

#include <functional>
#include <string>

namespace engine {

// Custom data saved beside the records: whoever registers the hook supplies both halves. The save
// stores Save()'s text in the slot file named Name + "_cd.txt" and hands it back to Load.
class SaveHook {
public:
    explicit SaveHook(std::string name) : Name(std::move(name)) {}

    std::string Name;
    std::function<std::string()> Save;
    std::function<void(const std::string&)> Load;
};

}  // namespace engine
