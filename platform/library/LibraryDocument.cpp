#include "platform/library/LibraryDocument.h"

#include <cstddef>
#include <new>

namespace platform {

namespace {

thread_local DocumentArena* currentArena = nullptr;

// Under the size the C library serves by mapping pages of their own, so the blocks come from
// (and go back to) the heap the rest of the reading uses.
constexpr std::size_t BlockSize = std::size_t{96} << 10;
constexpr std::size_t Alignment = alignof(std::max_align_t);

std::size_t Aligned(std::size_t bytes) {
    return (bytes + Alignment - 1) / Alignment * Alignment;
}

}  // namespace

DocumentArena::DocumentArena() : serves_(currentArena == nullptr) {
    if (serves_) currentArena = this;
}

DocumentArena::~DocumentArena() {
    if (serves_) currentArena = nullptr;
    for (const Block& b : blocks_) ::operator delete(b.begin);
}

void* DocumentArena::allocate(std::size_t bytes) {
    return currentArena ? currentArena->take(bytes) : ::operator new(bytes);
}

void DocumentArena::deallocate(void* p) {
    DocumentArena* arena = currentArena;
    if (!arena || !arena->holds(p)) {
        ::operator delete(p);
        return;
    }
    // The arena's own memory goes back with its blocks.
}

void* DocumentArena::take(std::size_t bytes) {
    bytes = Aligned(bytes);
    if (static_cast<std::size_t>(end_ - next_) < bytes) {
        std::size_t size = std::max(BlockSize, bytes);
        char* block = static_cast<char*>(::operator new(size));
        blocks_.push_back({block, size});
        next_ = block;
        end_ = block + size;
    }
    char* at = next_;
    next_ += bytes;
    return at;
}

bool DocumentArena::holds(const void* p) const {
    auto* c = static_cast<const char*>(p);
    for (const Block& b : blocks_)
        if (std::less_equal<>()(b.begin, c) && std::less<>()(c, b.begin + b.size)) return true;
    return false;
}

ArenaDocument::ArenaDocument() : root_(*new (DocumentArena::allocate(sizeof(Json))) Json()) {}

ArenaDocument::~ArenaDocument() {
    std::vector<Json*> open{&root_};
    while (!open.empty()) {
        Json& j = *open.back();
        open.pop_back();
        if (j.is_string()) {
            std::destroy_at(&j.get_ref<Json::string_t&>());
        } else if (j.is_object()) {
            for (auto& member : j.get_ref<Json::object_t&>()) {
                std::destroy_at(&member.first);
                open.push_back(&member.second);
            }
        } else if (j.is_array()) {
            for (auto& element : j.get_ref<Json::array_t&>()) open.push_back(&element);
        }
    }
}

}  // namespace platform
