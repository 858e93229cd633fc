#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Class lookup by name: named factories of T (room builders, library symbols, sounds).
template <class T>
class ClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    // A second registration under one name replaces the first.
    void add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
    bool has(const std::string& name) const { return factories_.count(name) != 0; }
    // A new instance, or null for an unknown name.
    std::unique_ptr<T> create(const std::string& name) const {
        auto it = factories_.find(name);
        return it == factories_.end() ? nullptr : it->second();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& [name, _] : factories_) out.push_back(name);
        return out;
    }

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace platform
