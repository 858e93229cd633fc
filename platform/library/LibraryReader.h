#pragma once

// Reads one library file into symbol definitions, checking it as it goes. Every failure throws a
// LibraryError naming the file, the JSON path and the problem.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/library/ClipLibrary.h"
#include "platform/library/LibraryDocument.h"
#include "platform/library/SymbolDef.h"

namespace platform {

// Longest timeline a symbol may have; far above any drawn clip, it keeps a typo from building millions of frames.
constexpr int MaxFrames = 10000;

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
    // Parses a library file into the document and gives its "symbols" object, checked.
    const Json& parse(LibraryDocument& document, const std::string& text) const;
    // The symbols one member of that object makes (a template's parts come with it); none when the
    // object has no such member.
    std::vector<SymbolDef> readMember(const Json& symbols, const std::string& name) const;

    [[noreturn]] void fail(const std::string& path, const std::string& message) const;
    [[noreturn]] void fail(const Where& at, const std::string& message) const { fail(at.str(), message); }

    // Fails on the first key of obj that is not in allowed.
    void checkKeys(const Json& obj, const Where& path, std::initializer_list<std::string_view> allowed) const;
    // The members of obj under the keys allowed, found in one pass and kept by the key's place in
    // the list (null where absent); fails as checkKeys does.
    template <std::size_t N>
    std::array<const Json*, N> members(const Json& obj, const Where& path, const std::string_view (&allowed)[N]) const {
        std::array<const Json*, N> found{};
        for (const auto& member : obj.GetObject()) {
            const std::string_view key = Text(member.name);
            std::size_t i = 0;
            while (i < N && allowed[i] != key) ++i;
            if (i == N) failFirstUnknownKey(obj, path, allowed, N);
            found[i] = &member.value;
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
    // Fails on the first key of obj in the keys' order that is not allowed (one is), whatever the
    // order in the file.
    [[noreturn]] void failFirstUnknownKey(const Json& obj, const Where& path, const std::string_view* allowed,
                                          std::size_t n) const;
    std::vector<SymbolDef> readMember(const Json::Member& member) const;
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
