/*
 * Keeps named values in a list searched from the front, made at the first set(). Reads of an empty
 * bag or an unknown name return shared empty objects, so they allocate no record.
 */
#include "platform/display/Value.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>

namespace platform {

namespace {
const PropValue& noValue() {
    static const PropValue none;
    return none;
}
}  // namespace

// Defined here, where Record is a complete type, as the unique_ptr needs to destroy it.
PropertyBag::PropertyBag() = default;
PropertyBag::~PropertyBag() = default;

const PropertyBag::Entries& PropertyBag::entries() const {
    static const Entries none;
    return record_ ? record_->entries : none;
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
    if (!record_) record_ = std::make_unique<Record>();
    for (auto& e : record_->entries) {
        if (e.first == name) {
            // Overwrites in place, so a reference from an earlier get() now shows the new value.
            e.second = std::move(value);
            return;
        }
    }
    record_->entries.emplace_back(name, std::move(value));
}

bool PropertyBag::erase(const std::string& name) {
    if (!record_) return false;
    Entries& all = record_->entries;
    auto it = std::find_if(all.begin(), all.end(), [&](const auto& e) { return e.first == name; });
    if (it == all.end()) return false;
    // Later entries move down one place, so references to them from get() no longer hold.
    all.erase(it);
    return true;
}

}  // namespace platform
