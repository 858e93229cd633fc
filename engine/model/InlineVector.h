#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A vector that keeps its first N entries in place and moves to the heap only past them: most
// tasks wait on exactly one predecessor, and a std::vector of one allocated for each of thousands.
// It compares equal to a std::vector with the same entries.
template <class T, std::size_t N>
class InlineVector {
    static_assert(N > 0, "an inline vector holds at least one entry in place");
    // Growing moves the entries without a way back: a move that threw would lose them.
    static_assert(std::is_nothrow_move_constructible_v<T>, "an inline vector's entries move without throwing");

public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;

    InlineVector() noexcept {}
    InlineVector(std::initializer_list<T> entries) { CopyIn(entries.begin(), entries.end()); }
    InlineVector(const InlineVector& other) { CopyIn(other.begin(), other.end()); }
    InlineVector(InlineVector&& other) noexcept(std::is_nothrow_move_constructible_v<T>) { TakeFrom(other); }
    InlineVector& operator=(const InlineVector& other) {
        if (this != &other) {
            clear();
            reserve(other.size());
            for (const T& entry : other) push_back(entry);
        }
        return *this;
    }
    InlineVector& operator=(InlineVector&& other) noexcept(std::is_nothrow_move_constructible_v<T>) {
        if (this != &other) {
            Free();
            TakeFrom(other);
        }
        return *this;
    }
    ~InlineVector() { Free(); }

    size_type size() const { return size_; }
    size_type capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    // Whether the entries have left the in-place room for the heap.
    bool OnHeap() const { return capacity_ > N; }

    T* data() { return OnHeap() ? heap_ : InPlace(); }
    const T* data() const { return const_cast<InlineVector&>(*this).data(); }
    iterator begin() { return data(); }
    iterator end() { return data() + size_; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size_; }
    T& operator[](size_type k) { return data()[k]; }
    const T& operator[](size_type k) const { return data()[k]; }
    T& front() { return data()[0]; }
    T& back() { return data()[size_ - 1]; }
    const T& front() const { return data()[0]; }
    const T& back() const { return data()[size_ - 1]; }

    void reserve(size_type places) {
        if (places > capacity_) Grow(places);
    }

    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (size_ < capacity_) {
            T* made = ::new (static_cast<void*>(data() + size_)) T(std::forward<Args>(args)...);
            ++size_;
            return *made;
        }
        // The new entry is made first: `args` may name an entry that the move to the heap moves.
        const size_type places = capacity_ * 2;
        T* fresh = std::allocator<T>().allocate(places);
        T* made = nullptr;
        try {
            made = ::new (static_cast<void*>(fresh + size_)) T(std::forward<Args>(args)...);
        } catch (...) {
            std::allocator<T>().deallocate(fresh, places);
            throw;
        }
        MoveInto(fresh, places);
        ++size_;
        return *made;
    }
    void push_back(const T& value) { emplace_back(value); }
    void push_back(T&& value) { emplace_back(std::move(value)); }

    void pop_back() {
        --size_;
        std::destroy_at(data() + size_);
    }
    // Drops the entries; the room stays.
    void clear() {
        std::destroy(begin(), end());
        size_ = 0;
    }
    // `count` copies of `value`, as std::vector::assign.
    void assign(size_type count, const T& value) {
        clear();
        reserve(count);
        for (size_type k = 0; k < count; ++k) emplace_back(value);
    }

    friend bool operator==(const InlineVector& a, const InlineVector& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    // Against a std::vector of any entries the entries compare with (texts against interned texts).
    template <class U>
    friend bool operator==(const InlineVector& a, const std::vector<U>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const T& x, const U& y) { return x == y; });
    }

private:
    T* InPlace() { return reinterpret_cast<T*>(place_); }

    // Moves the entries to `fresh` (room for `places`), freeing the old heap room.
    void MoveInto(T* fresh, size_type places) {
        T* old = data();
        std::uninitialized_move(old, old + size_, fresh);
        std::destroy(old, old + size_);
        if (OnHeap()) std::allocator<T>().deallocate(heap_, capacity_);
        heap_ = fresh;
        capacity_ = static_cast<std::uint32_t>(places);
    }
    void Grow(size_type places) { MoveInto(std::allocator<T>().allocate(places), places); }
    // For the constructors: a copy that throws leaves nothing behind, as no destructor runs then.
    void CopyIn(const T* from, const T* to) {
        try {
            reserve(static_cast<size_type>(to - from));
            for (; from != to; ++from) push_back(*from);
        } catch (...) {
            Free();
            throw;
        }
    }

    void Free() {
        clear();
        if (OnHeap()) std::allocator<T>().deallocate(heap_, capacity_);
        capacity_ = N;
    }
    // `other`'s heap room is taken over whole; entries in place are moved one by one.
    void TakeFrom(InlineVector& other) {
        if (other.OnHeap()) {
            heap_ = other.heap_;
            capacity_ = other.capacity_;
            size_ = other.size_;
            other.capacity_ = N;
            other.size_ = 0;
            return;
        }
        std::uninitialized_move(other.begin(), other.end(), InPlace());
        size_ = other.size_;
        other.clear();
    }

    union {
        alignas(T) unsigned char place_[N * sizeof(T)];
        T* heap_;
    };
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = N;
};

}  // namespace engine
