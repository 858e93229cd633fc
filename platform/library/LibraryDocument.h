#pragma once

// The JSON document a library file is read into: objects keep their members sorted in one vector,
// and the values live in an arena that goes back at once when the file is read.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// The memory of the documents read on this thread: while one lives, a document's objects, arrays
// and texts are cut from its large blocks, and all of it goes back at once when it ends, so the
// tens of thousands of small values of a file cost no allocator call each. Values made while it
// lives must be gone before it ends; with none alive, the allocator is the ordinary one. One
// arena serves a thread at a time: one made while another lives leaves the work to that one, which
// outlives it.
class DocumentArena {
public:
    DocumentArena();
    ~DocumentArena();
    DocumentArena(const DocumentArena&) = delete;
    DocumentArena& operator=(const DocumentArena&) = delete;

    static void* allocate(std::size_t bytes);
    static void deallocate(void* p);

private:
    void* take(std::size_t bytes);
    bool holds(const void* p) const;

    struct Block {
        char* begin;
        std::size_t size;
    };
    std::vector<Block> blocks_;
    char* next_ = nullptr;  // the free part of the last block
    char* end_ = nullptr;
    bool serves_;           // false when another arena served the thread already
};

template <class T>
struct ArenaAllocator {
    using value_type = T;
    ArenaAllocator() = default;
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(DocumentArena::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t) { DocumentArena::deallocate(p); }
    friend bool operator==(const ArenaAllocator&, const ArenaAllocator&) { return true; }
    friend bool operator!=(const ArenaAllocator&, const ArenaAllocator&) { return false; }
};

// The members of a library document's object, sorted by key in one vector: a file's objects are
// small, so this makes one allocation per object where a tree map makes one per member, and the
// members come back in the same (sorted) order.
template <class Key, class T, class = std::less<>, class Allocator = std::allocator<std::pair<const Key, T>>>
class SortedMembers
    : public std::vector<std::pair<Key, T>,
                         typename std::allocator_traits<Allocator>::template rebind_alloc<std::pair<Key, T>>> {
public:
    using Container = std::vector<std::pair<Key, T>,
                                  typename std::allocator_traits<Allocator>::template rebind_alloc<std::pair<Key, T>>>;
    using key_type = Key;
    using mapped_type = T;
    using key_compare = std::less<>;
    using typename Container::const_iterator;
    using typename Container::iterator;
    using typename Container::size_type;
    using typename Container::value_type;

    // The order of std::string; most keys differ in their first letter, which settles it without a call.
    static bool before(std::string_view a, std::string_view b) {
        if (!a.empty() && !b.empty() && a[0] != b[0])
            return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
        return a < b;
    }

    SortedMembers() = default;
    SortedMembers(std::initializer_list<value_type> init) { insert(init.begin(), init.end()); }
    template <class It>
    SortedMembers(It first, It last) {
        insert(first, last);
    }

    // The member with the key, or where it would go.
    iterator lowerBound(std::string_view key) {
        return std::lower_bound(this->begin(), this->end(), key,
                                [](const value_type& m, std::string_view k) { return before(m.first, k); });
    }
    const_iterator lowerBound(std::string_view key) const { return const_cast<SortedMembers*>(this)->lowerBound(key); }

    template <class K>
    iterator find(const K& key) {
        auto it = lowerBound(key);
        return it != this->end() && it->first == std::string_view(key) ? it : this->end();
    }
    template <class K>
    const_iterator find(const K& key) const {
        return const_cast<SortedMembers*>(this)->find(key);
    }
    template <class K>
    size_type count(const K& key) const {
        return find(key) != this->end() ? 1 : 0;
    }
    template <class K>
    T& at(const K& key) {
        auto it = find(key);
        if (it == this->end()) throw std::out_of_range("key not found");
        return it->second;
    }
    template <class K>
    const T& at(const K& key) const {
        return const_cast<SortedMembers*>(this)->at(key);
    }
    template <class K>
    T& operator[](K&& key) {
        return try_emplace(std::forward<K>(key)).first->second;
    }
    template <class K>
    const T& operator[](const K& key) const {
        return at(key);
    }

    // A new member, or the one already there (and false).
    template <class K, class... Args>
    std::pair<iterator, bool> try_emplace(K&& key, Args&&... args) {
        auto it = lowerBound(key);
        if (it != this->end() && it->first == std::string_view(key)) return {it, false};
        it = Container::emplace(it, std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                                std::forward_as_tuple(std::forward<Args>(args)...));
        return {it, true};
    }
    template <class K, class V>
    std::pair<iterator, bool> emplace(K&& key, V&& value) {
        return try_emplace(std::forward<K>(key), std::forward<V>(value));
    }
    std::pair<iterator, bool> insert(const value_type& member) { return try_emplace(member.first, member.second); }
    std::pair<iterator, bool> insert(value_type&& member) {
        return try_emplace(std::move(member.first), std::move(member.second));
    }
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }

    using Container::erase;
    template <class K, std::enable_if_t<!std::is_convertible_v<const K&, const_iterator>, int> = 0>
    size_type erase(const K& key) {
        auto it = find(key);
        if (it == this->end()) return 0;
        Container::erase(it);
        return 1;
    }
};

using Json = nlohmann::basic_json<SortedMembers, std::vector, std::string, bool, std::int64_t, std::uint64_t, double,
                                  ArenaAllocator>;

// A document whose objects and arrays go with the arena it is read in, all at once: only its texts
// and keys, whose memory is the heap's, are let go one by one, rather than taking the whole tree
// apart value by value. It is walked with a list of its own, as a file nested past MaxNesting can
// be torn down too. Make it after the arena, so it goes first.
class ArenaDocument {
public:
    ArenaDocument();
    ~ArenaDocument();
    ArenaDocument(const ArenaDocument&) = delete;
    ArenaDocument& operator=(const ArenaDocument&) = delete;
    Json& root() { return root_; }

private:
    Json& root_;
};

}  // namespace platform
