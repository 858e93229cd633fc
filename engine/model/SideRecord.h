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
    const Fields& Read() const { return made_ ? *made_ : Defaults(); }
    // What reads give while nothing is made.
    static const Fields& Defaults() {
        static const Fields defaults;
        return defaults;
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
        return held_ ? std::get<SideRecord<F>>(*held_).Read() : SideRecord<F>::Defaults();
    }
    template <class F>
    F& Edit() {
        if (!held_) held_ = std::make_unique<Held>();
        return std::get<SideRecord<F>>(*held_).Edit();
    }
    // How many of the records are made, and their bytes with the holder's.
    int Made() const { return held_ ? (int{std::get<SideRecord<Fields>>(*held_).Made()} + ...) : 0; }
    std::size_t Bytes() const {
        return held_ ? sizeof(Held) + (std::get<SideRecord<Fields>>(*held_).Bytes() + ...) : 0;
    }

private:
    using Held = std::tuple<SideRecord<Fields>...>;
    std::unique_ptr<Held> held_;
};

}  // namespace engine
