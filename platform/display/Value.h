#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class DisplayObject;

// A dynamic property value. Functions are stored as callables; savers skip them.
using PropFunction = std::function<void()>;
using PropValue = std::variant<std::monostate, double, bool, std::string, std::shared_ptr<DisplayObject>, PropFunction>;

// Dynamic properties of a display object, in the order they were first set.
class PropertyBag {
public:
    bool has(const std::string& name) const;
    // Returns none (monostate) when the property is not set.
    const PropValue& get(const std::string& name) const;
    void set(const std::string& name, PropValue value);
    bool erase(const std::string& name);
    const std::vector<std::pair<std::string, PropValue>>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

private:
    std::vector<std::pair<std::string, PropValue>> entries_;
};

}  // namespace platform
