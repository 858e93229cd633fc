#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

[[noreturn, gnu::cold, gnu::noinline]] inline void List1OutOfRange(int index, int size) {
    throw std::out_of_range("List1: place " + std::to_string(index) + " is outside 1.." + std::to_string(size));
}

// A 1-based list: slot 0 stays empty, so `list[n]` is the n-th entry. The count is kept by the
// owner in its own `n...` field, as the saved records need it under its own name; the list only
// grows as entries are put in. Slot 0 is stored from the first entry on: every task, item and
// sequence holds lists, most of them never filled, and a new one allocates nothing.
template <class T>
class List1 {
public:
    List1() = default;

    // Puts `value` at 1-based place `index`, growing the list with empty slots as needed.
    void Put(int index, T value) {
        if (index < 1) throw std::out_of_range("List1::Put: place " + std::to_string(index) + " is below 1");
        const auto place = static_cast<std::size_t>(index);
        // The next place after the last, as registries fill their lists: appended in place.
        if (place == slots_.size()) {
            slots_.push_back(std::move(value));
            return;
        }
        if (place >= slots_.size()) slots_.resize(place + 1);
        slots_[index] = std::move(value);
    }

    // The entry at `index`; an empty T for slot 0 or a place beyond the end.
    const T& Get(int index) const {
        static const T empty{};
        if (index < 0 || static_cast<std::size_t>(index) >= slots_.size()) return empty;
        return slots_[index];
    }

    // Checked access for places 1 to Size(); the throw is out of line, so the access inlines.
    T& operator[](int index) {
        if (index < 1 || static_cast<std::size_t>(index) >= slots_.size()) [[unlikely]]
            List1OutOfRange(index, Size());
        return slots_[index];
    }
    const T& operator[](int index) const { return const_cast<List1&>(*this)[index]; }

    // Room for places 1 to `places` without growing again.
    void Reserve(int places) { slots_.reserve(static_cast<std::size_t>(places) + 1); }

    // Highest place that was ever put (the stored length less slot 0).
    int Size() const { return slots_.empty() ? 0 : static_cast<int>(slots_.size()) - 1; }
    bool Empty() const { return Size() == 0; }

    // Removes the entry at `index` and moves the later entries down one place.
    void RemoveAt(int index) {
        if (index < 1 || index > Size()) return;
        slots_.erase(slots_.begin() + index);
    }

    void Clear() { slots_.clear(); }

    // Slot 0 included, for code that walks the raw storage (the save writes slot 0 as nothing): an
    // empty list reads as that one slot.
    const std::vector<T>& Slots() const {
        static const std::vector<T> onlySlotZero(1);
        return slots_.empty() ? onlySlotZero : slots_;
    }
    std::vector<T>& Slots() {
        if (slots_.empty()) slots_.resize(1);
        return slots_;
    }

private:
    std::vector<T> slots_;
};

}  // namespace engine
