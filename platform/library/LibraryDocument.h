#pragma once

// The JSON document a library file is read into (RapidJSON's): its values live in the document's
// pool and its texts in the document's copy of the file, and all of it goes with the document.
// The parse refuses what the JSON library lets through: a key repeated in one object, nesting
// deeper than the reader should follow, and a text that escapes to broken UTF-8.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

namespace platform {

using Json = rapidjson::Value;

// Deepest nesting of objects and arrays in a library file; far below what the reader's recursion
// over children could take, far above any drawn clip.
constexpr int MaxNesting = 200;

// Why a text is not a library document: the JSON path of the place ("" for the whole file) and the
// problem.
struct DocumentProblem {
    std::string path;
    std::string message;
};

class LibraryDocument {
public:
    LibraryDocument() = default;
    LibraryDocument(const LibraryDocument&) = delete;
    LibraryDocument& operator=(const LibraryDocument&) = delete;

    // Parses the text (comments allowed, a byte-order mark skipped); the first problem met stops it.
    std::optional<DocumentProblem> parse(std::string_view text);
    const Json& root() const { return document_; }

private:
    std::unique_ptr<char[]> text_;  // parsed in place: the document's texts point into it
    rapidjson::Document document_;
};

// "string", "number", ... as messages name a value's type.
const char* TypeName(const Json& j);
// The value as compact JSON text, for messages.
std::string Dump(const Json& j);

inline std::string_view Text(const Json& j) { return {j.GetString(), j.GetStringLength()}; }

inline const Json& Element(const Json& array, std::size_t i) { return array[static_cast<rapidjson::SizeType>(i)]; }

// The member, or null when the object has none.
inline const Json* Field(const Json& obj, std::string_view key) {
    auto it = obj.FindMember(rapidjson::StringRef(key.data(), key.size()));
    return it == obj.MemberEnd() ? nullptr : &it->value;
}

// The object's members in the order of their keys, for what a reader builds or checks in that order.
std::vector<const Json::Member*> MembersByKey(const Json& obj);

}  // namespace platform
