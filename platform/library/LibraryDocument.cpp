#include "platform/library/LibraryDocument.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_set>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "platform/library/LibraryReader.h"
#include "platform/text/Utf8.h"

namespace platform {

namespace {

// "line 3, column 7" of a byte offset into the text, its columns counted in characters as an
// editor counts them.
std::string Place(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

constexpr unsigned ParseFlags = rapidjson::kParseInsituFlag | rapidjson::kParseValidateEncodingFlag |
                                rapidjson::kParseFullPrecisionFlag | rapidjson::kParseCommentsFlag;

// Passes the parser's events on to the document, noting the first repeated key and the first
// object or array nested deeper than MaxNesting, and stopping there. Its keys point into the text
// parsed in place, so they stay as long as the parse.
class CheckedHandler {
public:
    // The text is the file as given, for the places of messages; the parse writes into its copy,
    // the buffer, where each text is decoded at the place its letters start.
    CheckedHandler(rapidjson::Document& document, const char* buffer, std::string_view text)
        : document_(document), buffer_(buffer), text_(text) {}

    bool Null() { return value() && document_.Null(); }
    bool Bool(bool b) { return value() && document_.Bool(b); }
    bool Int(int i) { return value() && document_.Int(i); }
    bool Uint(unsigned i) { return value() && document_.Uint(i); }
    bool Int64(std::int64_t i) { return value() && document_.Int64(i); }
    bool Uint64(std::uint64_t i) { return value() && document_.Uint64(i); }
    bool Double(double d) { return value() && document_.Double(d); }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) { return value() && document_.RawNumber(s, n, copy); }
    bool String(const char* s, rapidjson::SizeType n, bool copy) {
        return value() && wholeUtf8(s, n) && document_.String(s, n, copy);
    }
    bool StartObject() { return opens(false) && document_.StartObject(); }
    bool StartArray() { return opens(true) && document_.StartArray(); }
    bool EndObject(rapidjson::SizeType n) {
        closes();
        return document_.EndObject(n);
    }
    bool EndArray(rapidjson::SizeType n) {
        closes();
        return document_.EndArray(n);
    }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) {
        if (!wholeUtf8(s, n)) return false;
        Level& top = levels_.back();
        const std::string_view key(s, n);
        if (repeats(top, key)) {
            problem_ = {JoinPath(containerPath(), std::string(key)), repeatMessage(std::string(key))};
            return false;
        }
        top.key = key;
        return document_.Key(s, n, copy);
    }

    std::optional<DocumentProblem>& problem() { return problem_; }

private:
    // Past this many keys an object's keys are looked up in a set of their own, so a file of a
    // great many keys costs no square of them.
    static constexpr std::size_t ScannedKeys = 16;

    struct Level {
        bool array;
        std::size_t index = 0;  // elements begun, in an array
        std::string_view key;   // the last key, in an object
        std::size_t firstKey;   // its keys' place in keys_
        std::unique_ptr<std::unordered_set<std::string_view>> keySet;
    };

    bool repeats(Level& top, std::string_view key) {
        const auto first = keys_.begin() + static_cast<std::ptrdiff_t>(top.firstKey);
        if (top.keySet) {
            if (!top.keySet->insert(key).second) return true;
        } else if (std::find(first, keys_.end(), key) != keys_.end()) {
            return true;
        } else if (keys_.size() - top.firstKey >= ScannedKeys) {
            top.keySet = std::make_unique<std::unordered_set<std::string_view>>(first, keys_.end());
            top.keySet->insert(key);
        }
        keys_.push_back(key);
        return false;
    }

    std::string repeatMessage(const std::string& key) const {
        const Level* parent = levels_.size() >= 2 ? &levels_[levels_.size() - 2] : nullptr;
        const std::string_view parentKey = parent && !parent->array ? parent->key : std::string_view();
        if (parentKey == "labels") return "duplicate label '" + key + "'";
        if (parentKey == "symbols" && levels_.size() == 2) return "symbol '" + key + "' is defined twice in this file";
        return "duplicate key '" + key + "'";
    }

    bool value() {
        if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
        return true;
    }
    bool opens(bool array) {
        value();
        if (levels_.size() >= static_cast<std::size_t>(MaxNesting)) {
            problem_ = {containerPath(true), "nested more than " + std::to_string(MaxNesting) + " levels deep"};
            return false;
        }
        levels_.push_back({array, 0, {}, keys_.size(), nullptr});
        return true;
    }
    void closes() {
        keys_.resize(levels_.back().firstKey);
        levels_.pop_back();
    }

    // The parser decodes escapes after it checked the bytes, so "\udc00" alone would make a
    // broken text; every such sequence starts with 0xED.
    bool wholeUtf8(const char* s, rapidjson::SizeType n) {
        if (!std::memchr(s, 0xED, n) || IsUtf8(std::string_view(s, n))) return true;
        problem_ = {"", "not valid JSON at " + Place(text_, static_cast<std::size_t>(s - buffer_)) +
                            ": a text escapes to invalid UTF-8"};
        return false;
    }

    // The path of the innermost container's parent, or with `whole` of the element starting in it.
    std::string containerPath(bool whole = false) const {
        std::string path;
        for (std::size_t i = 0; i + (whole ? 0 : 1) < levels_.size(); ++i)
            path = levels_[i].array ? JoinPath(path, levels_[i].index - 1) : JoinPath(path, std::string(levels_[i].key));
        return path;
    }

private:
    rapidjson::Document& document_;
    const char* buffer_;
    std::string_view text_;
    std::vector<Level> levels_;
    std::vector<std::string_view> keys_;  // the keys of the open objects, innermost last
    std::optional<DocumentProblem> problem_;
};

}  // namespace

std::optional<DocumentProblem> LibraryDocument::parse(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // The parse in place ends at the first zero byte, which JSON never holds.
    if (const void* zero = std::memchr(text.data(), 0, text.size()))
        return DocumentProblem{"", "not valid JSON at " +
                                       Place(text, static_cast<std::size_t>(static_cast<const char*>(zero) - text.data())) +
                                       ": a zero byte"};
    document_.SetNull();  // nothing left pointing into the text before
    text_ = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(text_.get(), text.data(), text.size());
    text_[text.size()] = '\0';

    rapidjson::InsituStringStream stream(text_.get());
    CheckedHandler handler(document_, text_.get(), text);
    rapidjson::ParseResult result;
    auto parseAll = [&](rapidjson::Document&) {
        rapidjson::Reader reader;
        result = reader.Parse<ParseFlags>(stream, handler);
        return !result.IsError();
    };
    document_.Populate(parseAll);
    if (handler.problem()) return std::move(handler.problem());
    if (result.IsError())
        return DocumentProblem{"", "not valid JSON at " + Place(text, result.Offset()) + ": " +
                                       rapidjson::GetParseError_En(result.Code())};
    return std::nullopt;
}

const char* TypeName(const Json& j) {
    switch (j.GetType()) {
        case rapidjson::kNullType: return "null";
        case rapidjson::kFalseType:
        case rapidjson::kTrueType: return "boolean";
        case rapidjson::kObjectType: return "object";
        case rapidjson::kArrayType: return "array";
        case rapidjson::kStringType: return "string";
        case rapidjson::kNumberType: return "number";
    }
    return "value";
}

std::string Dump(const Json& j) {
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    j.Accept(writer);
    return {out.GetString(), out.GetSize()};
}

std::vector<const Json::Member*> MembersByKey(const Json& obj) {
    std::vector<const Json::Member*> members;
    members.reserve(obj.MemberCount());
    for (const auto& m : obj.GetObject()) members.push_back(&m);
    std::sort(members.begin(), members.end(),
              [](const Json::Member* a, const Json::Member* b) { return Text(a->name) < Text(b->name); });
    return members;
}

}  // namespace platform
