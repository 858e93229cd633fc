#include "platform/display/Value.h"

#include <algorithm>

namespace platform {

namespace {
const PropValue& noValue() {
    static const PropValue none;
    return none;
}
}  // namespace

bool PropertyBag::has(const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == name; });
}

const PropValue& PropertyBag::get(const std::string& name) const {
    for (const auto& e : entries_)
        if (e.first == name) return e.second;
    return noValue();
}

void PropertyBag::set(const std::string& name, PropValue value) {
    // A property keeps the place it was first set at, so saves list fields in a stable order.
    for (auto& e : entries_) {
        if (e.first == name) {
            e.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(name, std::move(value));
}

bool PropertyBag::erase(const std::string& name) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == name; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

}  // namespace platform
