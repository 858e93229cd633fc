/*
 * Turns field values into tagged text for a slot's files and back. AppendValue picks the form by
 * the value's type: a one-letter tag, a separator and a body, while values that cannot be saved
 * become bare words such as "ERROR". Texts that would clash with a separator are escaped under a
 * tag of their own, so DecodeValue knows which bodies to unescape. Engine objects are written as
 * ids and clips as paths; SaveReferences turns both back into live objects. A value that cannot be
 * resolved decodes to an empty one, with no error raised.
 */
#include "engine/save/SaveCodec.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/SavedStates.h"
#include "engine/model/Scene.h"
#include "engine/model/SceneGroup.h"
#include "engine/model/SortRule.h"
#include "engine/model/Task.h"
#include "engine/model/Voice.h"
#include "engine/save/SaveText.h"
#include "platform/display/Clip.h"

namespace engine {

// ---- Texts


std::string ReplaceText(std::string text, const std::string& find, const std::string& replacement) {
    // An empty search text matches at every position, so the loop below would never end.
    if (find.empty()) return text;
    // The search goes on behind the inserted text, so replacing "a" with "aa" ends instead of
    // finding its own output again.
    for (auto at = text.find(find); at != std::string::npos; at = text.find(find, at + replacement.size()))
        text.replace(at, find.size(), replacement);
    return text;
}

double TextToNumber(const std::string& text) { return TextNumber(text); }

std::optional<int> SavedId(const std::string& text) {
    const double saved = TextToNumber(text);
    // Checked before the cast, because converting a double outside the int range is undefined.
    // 2.5, 0 and 2e9 all give nothing.
    if (!std::isfinite(saved) || saved != std::floor(saved) || saved < 1 || saved > 1e9) return std::nullopt;
    return static_cast<int>(saved);
}

// ---- Conversions

SaveValue FromValue(const Value& value) {
    if (value.IsNumber()) return value.Number();
    if (value.IsText()) return value.Text();
    if (value.IsBool()) return value.Bool();
    // Kinds other than number, text and bool become the empty value.
    return {};
}

Value ToValue(const SaveValue& value) {
    if (value.Is<double>()) return value.As<double>();
    if (value.Is<std::string>()) return value.As<std::string>();
    if (value.Is<bool>()) return value.As<bool>();
    return {};
}

SaveValue FromProperty(const platform::PropValue& value) {
    if (auto* n = std::get_if<double>(&value)) return *n;
    if (auto* b = std::get_if<bool>(&value)) return *b;
    if (auto* t = std::get_if<std::string>(&value)) return *t;
    // A null display pointer becomes the empty value, so later code can take a held clip as
    // present.
    if (auto* d = std::get_if<std::shared_ptr<platform::DisplayObject>>(&value)) return *d ? SaveValue(*d) : SaveValue();
    // Just the fact that a function was there is kept. ToProperty has no case for it and gives an
    // empty property back.
    if (std::holds_alternative<platform::PropFunction>(value)) return SaveFunction{};
    return {};
}

platform::PropValue ToProperty(const SaveValue& value) {
    if (value.Is<double>()) return value.As<double>();
    if (value.Is<bool>()) return value.As<bool>();
    if (value.Is<std::string>()) return value.As<std::string>();
    if (value.Is<DisplayPtr>()) return value.As<DisplayPtr>();
    return {};
}

// ---- References

std::optional<int> SaveReferences::Remap(char /*tag*/, int savedId) const {
    // Ids count from 1. The tag plays no part here, and an accepted id is returned as the present
    // position unchanged.
    if (savedId < 1) return std::nullopt;
    return savedId;
}

namespace {

template <class R>
std::optional<RecordRef> At(const List1<R*>& list, int count, int position) {
    // The position comes from a file, so it is held against the count before the list is read; an
    // empty place in the list gives nothing too.
    if (position < 1 || position > count) return std::nullopt;
    R* record = list.Get(position);
    if (!record) return std::nullopt;
    return RecordRef(record);
}

}  // namespace

std::optional<RecordRef> EngineReferences::RecordAt(char tag, int position) const {
    const Engine& e = engine_;
    switch (tag) {
        case 'I': return At(e.Items, e.nItems, position);
        case 'E': return At(e.Scenes, e.nScenes, position);
        case 'T': return At(e.Tasks, e.nTasks, position);
        case 'F': return At(e.Friends, e.nFriends, position);
        case 'L': return At(e.SortRules, e.nSortRules, position);
        case 'O': return At(e.MovieCharacters, e.CharacterCount, position);
        case 'Z': return At(e.SceneGroups, e.nSceneGroups, position);
        case 'V': return At(e.Voices, e.nVoices, position);
        case 'D': return At(e.Dialogs, e.nDialogs, position);
        case 'G': return At(e.Gestures, e.nGestures, position);
        case 'K':
            // Blocks have no list in the engine. Their positions come from the dialog admin's
            // record, and while there is none no block is found.
            if (const BlockAdminFields* admin = e.Ui().DialogAdminRecord())
                if (Block* block = admin->SavedBlockAt(position)) return RecordRef(block);
            return std::nullopt;
        default: return std::nullopt;
    }
}

int EngineReferences::BlockId(const Block* block) const {
    const BlockAdminFields* admin = engine_.Ui().DialogAdminRecord();
    // Without an admin record the id is 0, which SaveReferences::Remap turns down on reading.
    return admin ? admin->SavedBlockId(block) : 0;
}

DisplayPtr EngineReferences::RootClip() const { return engine_.Root; }

// ---- Codec

namespace {

// In design mode a clip or container with one of these names is written as "DESIGN" instead of by
// its path.
constexpr const char* kRoleClipNames[] = {"mcBlock", "mcDrag",       "mcFront",  "mcBase",  "mcTarget",
                                          "mcGraphTouch", "mcSombra", "mcPanel", "mcSincro"};

// The separators of the slot's files; a text holding one does not read back unescaped.
constexpr const char* kFileSeparators[] = {"_%",  "_&",  "_#",  "\r\n", "#@&", "%&%",
                                           "|_|", "|||", "_$#|_", "_$|#_"};

// Every character that any separator (of a record or of a clip-variable line) is made of.
bool IsEscaped(char c) {
    switch (c) {
        // The tilde is in the set because it opens an escape: "~41" becomes "~7E41" and reads back
        // as "~41", not as "A". The underscore can stay as it is, since every separator in the
        // list above also holds a character escaped here.
        case '~': case '%': case '&': case '#': case '@': case '|': case '$': case '\r': case '\n': return true;
        default: return false;
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

char RecordTag(const RecordRef& record) {
    // Indexed by the alternative held in RecordRef, so the letters must follow the order of that
    // variant's types. The letters are also what DecodeValue and RecordAt switch on.
    static constexpr char tags[] = {'I', 'E', 'T', 'F', 'L', 'O', 'Z', 'K', 'V', 'D', 'G'};
    return tags[record.index()];
}

// A saved position: a whole number, or nothing.
std::optional<int> SavedPosition(std::string_view text) {
    double n = TextNumber(text);
    // Infinity passes the floor test and is stopped by the range test. Zero and negative numbers
    // get through here and are turned down later by Remap or by the list lookup.
    if (std::isnan(n) || n != std::floor(n) || n < -2147483648.0 || n > 2147483647.0) return std::nullopt;
    return static_cast<int>(n);
}

}  // namespace

bool IsRoleClipName(const std::string& name) {
    for (const char* role : kRoleClipNames)
        if (name == role) return true;
    return false;
}

bool SaveCodec::NeedsEscape(const std::string& text, TextPlace place) {
    // Every separator holds one of these characters, so a text without them holds none; most texts
    // are answered by this one pass.
    static constexpr auto marks = [] {
        std::array<bool, 256> table{};
        // The at sign is left out, since the one separator holding it also holds '#'. Clip
        // variables, where it matters alone, test for it separately. The cast to unsigned char
        // keeps bytes above 127 from becoming negative indexes.
        for (const char c : std::string_view("%&#\r|$")) table[static_cast<unsigned char>(c)] = true;
        return table;
    }();
    if (std::none_of(text.begin(), text.end(), [](char c) { return marks[static_cast<unsigned char>(c)]; }))
        return place == TextPlace::ClipVariable && text.find('@') != std::string::npos;
    // A single mark is no reason to escape: "50%" stays plain, while "50_%" holds a separator and
    // is escaped.
    for (const char* separator : kFileSeparators)
        if (text.find(separator) != std::string::npos) return true;
    // In a clip variable one '@' or '|' is enough, so "a|b" is escaped there but stays plain
    // elsewhere.
    return place == TextPlace::ClipVariable && text.find_first_of("@|") != std::string::npos;
}

std::string SaveCodec::EscapeText(const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (!IsEscaped(c)) {
            out += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        // Writes the byte as a tilde and two hex digits, high half first: '%' is 0x25, so "a_%"
        // becomes "a_~25" and no longer holds the separator.
        out += '~';
        out += hex[byte >> 4];
        out += hex[byte & 15];
    }
    return out;
}

std::string SaveCodec::UnescapeText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs both digits inside the text. A tilde without them, as in "~4" or "~zz",
        // is copied as an ordinary character.
        if (text[i] == '~' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            // Skips the two digits; the loop's own step passes the tilde.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string SaveCodec::EncodeRecord(const RecordRef& record, const std::string& separator) const {
    const std::string tag(1, RecordTag(record));
    return std::visit(
        [&](auto* r) -> std::string {
            using R = std::remove_pointer_t<decltype(r)>;
            // A null pointer of any record type is written like the empty value, so its type is
            // not kept.
            if (!r) return "U" + separator;
            if constexpr (std::is_same_v<R, Block>) {
                // A block is written by the position its admin record gives it, where the other
                // types use their own Id.
                return tag + separator + std::to_string(refs_.BlockId(r));
            } else if constexpr (std::is_same_v<R, Voice> || std::is_same_v<R, Dialog>) {
                return tag + separator + std::to_string(r->Id) + separator + r->ID;
            } else {
                return tag + separator + std::to_string(r->Id);
            }
        },
        record);
}

std::string SaveCodec::EncodeDisplay(const DisplayPtr& object, const std::string& label,
                                     const std::string& separator) const {
    if (!object) return "U" + separator;
    const DisplayPtr root = refs_.RootClip();
    auto withPath = [&](const char* tag) {
        std::string path = ClipPath(object.get(), root.get());
        // ClipPath's answer "U" is taken as no path, and the object is then written as the empty
        // value.
        return path == "U" ? "U" + separator : tag + separator + path;
    };
    switch (object->kind()) {
        case platform::DisplayKind::Text:
        case platform::DisplayKind::Button:
            // In design mode an object named like the field being written is marked as such and
            // gets no path. Array elements are encoded with an empty label.
            if (DesignMode && object->name() == label) return "DESIGN";
            return withPath(object->kind() == platform::DisplayKind::Text ? "D" : "B");
        case platform::DisplayKind::Clip:
        case platform::DisplayKind::Container:
            if (DesignMode && IsRoleClipName(object->name())) return "DESIGN";
            return withPath("M");
        default:
            // Inside an array this word makes the whole array unsavable.
            return "ERROR";
    }
}

std::string SaveCodec::EncodeValue(const SaveValue& value, const std::string& label, const std::string& separator,
                                   TextPlace place) const {
    std::string out;
    AppendValue(out, value, label, separator, place);
    return out;
}

// Appends straight to the caller's text, so a record of many fields needs no temporary string for
// each number or plain text. What already stands in `out` is left as it is.
void SaveCodec::AppendValue(std::string& out, const SaveValue& value, const std::string& label,
                            const std::string& separator, TextPlace place) const {
    struct Visit {
        const SaveCodec& codec;
        std::string& out;
        const std::string& label;
        const std::string& separator;
        TextPlace place;

        void operator()(std::monostate) const { AppendNothing(out, separator); }
        void operator()(double n) const { AppendNumber(out, n, separator); }
        void operator()(const std::string& text) const { AppendText(out, text, separator, place); }
        void operator()(bool flag) const { AppendFlag(out, flag, separator); }
        void operator()(const RecordRef& record) const { out.append(codec.EncodeRecord(record, separator)); }
        void operator()(const DisplayPtr& clip) const { out.append(codec.EncodeDisplay(clip, label, separator)); }
        void operator()(const SaveArray& array) const {
            if (!array) {
                AppendNothing(out, separator);
                return;
            }
            // One element that cannot be written makes the whole array "ERROR".
            static const std::string noLabel, elementSeparator = ElementSeparator;
            // Marks where this array begins, so a failure can take back all of its text and
            // nothing before it.
            const std::size_t start = out.size();
            out.append("A").append(separator);
            for (std::size_t i = 0; i < array->size(); ++i) {
                if (i > 0) out.append(ArraySeparator);
                const std::size_t element = out.size();
                codec.AppendValue(out, (*array)[i], noLabel, elementSeparator, place);
                // The whole element is compared, tag included, so a text that reads "ERROR" is no
                // match: it starts with its tag. For an array of 1 and an unsavable object, the
                // tag, the 1 and the separator are already written when the second element fails;
                // all of it is cut and "ERROR" stands alone.
                if (std::string_view(out).substr(element) == "ERROR") {
                    out.resize(start);
                    out.append("ERROR");
                    return;
                }
            }
        }
        // Unlike "ERROR", this word does not spoil an array that holds a function.
        void operator()(SaveFunction) const { out.append("FUNCTION"); }
        void operator()(UnsavableObject) const { out.append("ERROR"); }
    };
    std::visit(Visit{*this, out, label, separator, place}, value.V);
}

namespace {

// A value's tag and separator. Character by character: a separator is two or three of them, and
// a record puts one on every line.
void AppendTag(std::string& out, char tag, const std::string& separator) {
    out += tag;
    for (const char c : separator) out += c;
}

}  // namespace

void SaveCodec::AppendNumber(std::string& out, double number, const std::string& separator) {
    AppendTag(out, 'N', separator);
    AppendShortestNumber(out, number);
}

void SaveCodec::AppendFlag(std::string& out, bool flag, const std::string& separator) {
    AppendTag(out, 'B', separator);
    out += flag ? 't' : 'f';
}

void SaveCodec::AppendNothing(std::string& out, const std::string& separator) { AppendTag(out, 'U', separator); }

void SaveCodec::AppendText(std::string& out, const std::string& text, const std::string& separator, TextPlace place) {
    // Decided once, so that tag and body agree. Plain text keeps any tilde it has, because the 'S'
    // tag is read back without unescaping.
    const bool escaped = NeedsEscape(text, place);
    AppendTag(out, escaped ? EscapedTextTag : 'S', separator);
    if (escaped)
        out.append(EscapeText(text));
    else
        out.append(text);
}

// `current` is the value the field holds now, and it matters for arrays alone. Text without a tag
// that can be cut, an unknown tag and a reference that no longer resolves all give the empty
// value.
SaveValue SaveCodec::DecodeValue(std::string_view text, const std::string& separator,
                                 const SaveValue& current) const {
    static const std::string elementSeparator = ElementSeparator;
    // Cut in place, as this runs for every saved field of a load: only the kinds that keep text
    // make a string of the body.
    const std::optional<Tagged> tagged = CutTag(text, separator);
    if (!tagged) return {};
    const std::string_view body = tagged->Body;
    switch (tagged->Tag) {
        case 'U': return {};
        case 'N': return TextNumber(body);
        case 'S': return std::string(body);
        case EscapedTextTag: return UnescapeText(std::string(body));
        // Any body but "f" reads as true, an empty one included.
        case 'B': return body != "f";
        // These ids pass through Remap first, as an object may stand at another position than when
        // it was saved. Each of the three steps can fail, and the field then becomes empty.
        case 'I': case 'E': case 'T': case 'F': case 'L': case 'O': case 'Z': case 'K': {
            std::optional<int> saved = SavedPosition(body);
            if (!saved) return {};
            std::optional<int> now = refs_.Remap(tagged->Tag, *saved);
            if (!now) return {};
            std::optional<RecordRef> record = refs_.RecordAt(tagged->Tag, *now);
            return record ? SaveValue(*record) : SaveValue();
        }
        // Voices, dialogs and gestures skip Remap: the saved number is used directly as the
        // position in the present list.
        case 'V': case 'D': case 'G': {
            std::optional<int> position = SavedPosition(body);
            if (!position) return {};
            std::optional<RecordRef> record = refs_.RecordAt(tagged->Tag, *position);
            return record ? SaveValue(*record) : SaveValue();
        }
        case 'M': {
            DisplayPtr clip = ResolveClipPath(nullptr, std::string(body), true, refs_.RootClip());
            return clip ? SaveValue(clip) : SaveValue();
        }
        case 'A': {
            // An array already held by the field is refilled in place, so others sharing the
            // pointer see the loaded elements. A new one is made when the field holds none.
            SaveArray array = current.Is<SaveArray>() && current.As<SaveArray>() ? current.As<SaveArray>()
                                                                                  : std::make_shared<std::vector<SaveValue>>();
            array->clear();
            // AppendValue writes an empty array as tag and separator alone. The check keeps it at
            // zero elements, whatever splitting an empty text would give.
            if (!body.empty()) {
                std::vector<std::string_view> elements;
                SplitViews(elements, body, ArraySeparator);
                array->reserve(elements.size());
                // Elements use their own separator, as in AppendValue, and are decoded without a
                // current value.
                for (const std::string_view element : elements) array->push_back(DecodeValue(element, elementSeparator));
            }
            return array;
        }
        default: return {};
    }
}

}  // namespace engine
