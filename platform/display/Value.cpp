#include "platform/display/Value.h"

#include <algorithm>

namespace platform {

namespace {
const PropValue& noValue() {
    static const PropValue none;
    return none;
}
}  // namespace

const PropertyBag::Entries& PropertyBag::entries() const {
    static const Entries none;
    return entries_ ? *entries_ : none;
}

bool PropertyBag::has(const std::string& name) const {
    const Entries& all = entries();
    return std::any_of(all.begin(), all.end(), [&](const auto& e) { return e.first == name; });
}

const PropValue& PropertyBag::get(const std::string& name) const {
    for (const auto& e : entries())
        if (e.first == name) return e.second;
    return noValue();
}

void PropertyBag::set(const std::string& name, PropValue value) {
    // A property keeps the place it was first set at, so saves list fields in a stable order.
    if (!entries_) entries_ = std::make_unique<Entries>();
    for (auto& e : *entries_) {
        if (e.first == name) {
            e.second = std::move(value);
            return;
        }
    }
    entries_->emplace_back(name, std::move(value));
}

bool PropertyBag::erase(const std::string& name) {
    if (!entries_) return false;
    auto it = std::find_if(entries_->begin(), entries_->end(), [&](const auto& e) { return e.first == name; });
    if (it == entries_->end()) return false;
    entries_->erase(it);
    return true;
}

}  // namespace platform
