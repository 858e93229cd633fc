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
// drawn parts of rooms) never have one, so an empty bag is a null pointer; its record holds the
// object's other rare parts too (see DisplayObject).
class PropertyBag {
public:
    using Entries = std::vector<std::pair<std::string, PropValue>>;

    PropertyBag();
    ~PropertyBag();
    PropertyBag(const PropertyBag&) = delete;
    PropertyBag& operator=(const PropertyBag&) = delete;

    bool has(const std::string& name) const;
    // Returns none (monostate) when the property is not set.
    const PropValue& get(const std::string& name) const;
    void set(const std::string& name, PropValue value);
    bool erase(const std::string& name);
    const Entries& entries() const;
    std::size_t size() const { return entries().size(); }

private:
    friend class DisplayObject;
    struct Record;
    std::unique_ptr<Record> record_;
};

}  // namespace platform
