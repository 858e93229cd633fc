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

// Dynamic properties of a display object, in the order they were first set. Most objects (the
// drawn parts of rooms) never have one, so an empty bag is a null pointer.
class PropertyBag {
public:
    using Entries = std::vector<std::pair<std::string, PropValue>>;

    bool has(const std::string& name) const;
    // Returns none (monostate) when the property is not set.
    const PropValue& get(const std::string& name) const;
    void set(const std::string& name, PropValue value);
    bool erase(const std::string& name);
    const Entries& entries() const;
    std::size_t size() const { return entries_ ? entries_->size() : 0; }

private:
    std::unique_ptr<Entries> entries_;
};

}  // namespace platform
