#pragma once

#include <cstddef>
#include <memory>
#include <tuple>

namespace engine {

// Fields few records use, kept apart and made on the first write; until then reads give the
// defaults, so a record that never writes them pays one pointer.
template <class Fields>
class SideRecord {
public:
    const Fields& Read() const {
        static const Fields defaults;
        return made_ ? *made_ : defaults;
    }
    Fields& Edit() {
        if (!made_) made_ = std::make_unique<Fields>();
        return *made_;
    }
    bool Made() const { return made_ != nullptr; }
    std::size_t Bytes() const { return made_ ? sizeof(Fields) : 0; }

private:
    std::unique_ptr<Fields> made_;
};

// Several side records of one record behind one pointer: a record that writes none of them pays
// one pointer for all, and the first write makes the holder, then the one record written.
template <class... Fields>
class SideRecords {
public:
    template <class F>
    const F& Read() const {
        static const F defaults;
        if (!held_) return defaults;
        const std::unique_ptr<F>& made = std::get<std::unique_ptr<F>>(*held_);
        return made ? *made : defaults;
    }
    template <class F>
    F& Edit() {
        if (!held_) held_ = std::make_unique<Held>();
        std::unique_ptr<F>& made = std::get<std::unique_ptr<F>>(*held_);
        if (!made) made = std::make_unique<F>();
        return *made;
    }
    // How many of the records are made, and their bytes with the holder's.
    int Made() const {
        return held_ ? (int{std::get<std::unique_ptr<Fields>>(*held_) != nullptr} + ...) : 0;
    }
    std::size_t Bytes() const {
        if (!held_) return 0;
        return sizeof(Held) + ((std::get<std::unique_ptr<Fields>>(*held_) ? sizeof(Fields) : 0) + ...);
    }

private:
    using Held = std::tuple<std::unique_ptr<Fields>...>;
    std::unique_ptr<Held> held_;
};

}  // namespace engine
