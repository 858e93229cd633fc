#pragma once

// Reads one library file into symbol definitions, checking it as it goes. Every failure throws a
// LibraryError naming the file, the JSON path and the problem.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/library/ClipLibrary.h"
#include "platform/library/SymbolDef.h"

namespace platform {

// The memory of the documents read on this thread: while one lives, a document's objects, arrays
// and texts are cut from its large blocks, and all of it goes back at once when it ends, so the
// tens of thousands of small values of a file cost no allocator call each. Values made while it
// lives must be gone before it ends; with none alive, the allocator is the ordinary one.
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
    char* last_ = nullptr;  // the latest allocation, which can grow back into the free part
    DocumentArena* outer_;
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

// Longest timeline a symbol may have; far above any drawn clip, it keeps a typo from building millions of frames.
constexpr int MaxFrames = 10000;
// Deepest nesting of objects and arrays in a library file; far below what the reader's recursion
// over children could take, far above any drawn clip.
constexpr int MaxNesting = 200;

// "/symbols/mc~1x" style: a JSON pointer, with '~' and '/' escaped.
std::string JoinPath(const std::string& path, const std::string& key);
std::string JoinPath(const std::string& path, std::size_t index);

// A place in a library file for messages: a JSON path, or a key or index below another place.
// A step is joined into text only when a message needs it, so reading a good file makes no paths.
// It refers to what it was made from; keep it no longer than the call it is passed to.
class Where {
public:
    Where(const std::string& path) : path_(&path) {}  // every path is a place
    Where(const Where& up, const char* key) : up_(&up), key_(key) {}
    Where(const Where& up, std::size_t index) : up_(&up), index_(index) {}
    std::string str() const;

private:
    const std::string* path_ = nullptr;
    const Where* up_ = nullptr;
    const char* key_ = nullptr;
    std::size_t index_ = 0;
};

class LibraryReader {
public:
    explicit LibraryReader(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    std::vector<SymbolDef> readFile(const std::string& text);

    [[noreturn]] void fail(const std::string& path, const std::string& message) const;
    [[noreturn]] void fail(const Where& at, const std::string& message) const { fail(at.str(), message); }

    // Fails on the first key of obj that is not in allowed.
    void checkKeys(const Json& obj, const Where& path, std::initializer_list<std::string_view> allowed) const;
    // The members of obj under the keys allowed, found in one pass and kept by the key's place in
    // the list (null where absent); fails as checkKeys does.
    template <std::size_t N>
    std::array<const Json*, N> members(const Json& obj, const Where& path, const std::string_view (&allowed)[N]) const {
        std::array<const Json*, N> found{};
        for (const auto& [key, value] : obj.get_ref<const Json::object_t&>()) {
            std::size_t i = 0;
            while (i < N && allowed[i] != key) ++i;
            if (i == N) failUnknownKey(path, key);
            found[i] = &value;
        }
        return found;
    }
    const Json& object(const Json& j, const Where& path, const char* what) const;
    const Json& array(const Json& j, const Where& path, const char* what) const;
    double number(const Json& j, const Where& path) const;
    double positive(const Json& j, const Where& path) const;
    int wholeNumber(const Json& j, const Where& path, int least) const;
    bool boolean(const Json& j, const Where& path) const;
    std::string string(const Json& j, const Where& path, bool allowEmpty = false) const;
    Rgb colour(const Json& j, const Where& path) const;
    // An array of exactly n numbers.
    std::vector<double> numbers(const Json& j, const Where& path, std::size_t n) const;
    void numbers(const Json& j, const Where& path, std::size_t n, double* out) const;
    // A frame (n) or a stretch ([first, last]) inside 1..frames.
    std::pair<int, int> frameRange(const Json& j, const Where& path, int frames, const char* what) const;

    std::vector<ShapeDef> readShapes(const Json& j, const Where& path) const;
    // frames: the parent's timeline length, or 0 for a group (whose children have no frames).
    std::vector<ChildDef> readChildren(const Json& j, const Where& path, int frames) const;
    void readLabels(const Json& j, const std::string& path, SymbolDef& def) const;
    void readActions(const Json& j, const std::string& path, SymbolDef& def) const;

private:
    [[noreturn]] void failUnknownKey(const Where& path, const std::string& key) const;
    std::vector<SymbolDef> readSymbol(const std::string& name, const Json& j, const std::string& path) const;
    SymbolDef readPlainSymbol(const std::string& name, const Json& j, const std::string& path) const;
    ShapeDef readShape(const Json& j, const Where& path) const;
    ChildDef readChild(const Json& j, const Where& path, int frames) const;
    void readText(const Json& j, const Where& path, TextDef& text) const;
    ActionDef readAction(const Json& j, const std::string& path) const;

    std::string file_;
};

// Expands a "template" symbol into its ordinary symbol, followed by any part symbols it made.
std::vector<SymbolDef> ExpandTemplate(const LibraryReader& reader, const std::string& name, const Json& j,
                                      const std::string& path);

}  // namespace platform
