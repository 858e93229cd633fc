#pragma once

#include <cstddef>
#include <memory>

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

}  // namespace engine
