#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/Records.h"
#include "engine/model/Value.h"
#include "engine/save/SaveText.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Value.h"

namespace engine {

// A dialogue node; the dialogue manager owns them (its Blocks list).
class Block;

// A reference to one of the engine's records, as a saved value may hold one.
using RecordRef = std::variant<Item*, Scene*, Task*, Friend*, SortRule*, MovieCharacter*, SceneGroup*, Block*, Voice*,
                               Dialog*, Gesture*>;

struct SaveValue;
// Arrays are shared: a restored array field keeps its identity, so every holder sees the contents.
using SaveArray = std::shared_ptr<std::vector<SaveValue>>;
// A function held in a value (written as "FUNCTION", read back as nothing).
struct SaveFunction {
    friend bool operator==(const SaveFunction&, const SaveFunction&) = default;
};
// A value of a kind the codec cannot write (written as "ERROR").
struct UnsavableObject {
    friend bool operator==(const UnsavableObject&, const UnsavableObject&) = default;
};

// A value as the save slot sees it: the engine's dynamically typed fields, clip properties and
// array fields all pass through this one form.
struct SaveValue {
    std::variant<std::monostate, double, std::string, bool, RecordRef, DisplayPtr, SaveArray, SaveFunction,
                 UnsavableObject>
        V;

    SaveValue() = default;
    SaveValue(double number) : V(number) {}
    SaveValue(int number) : V(static_cast<double>(number)) {}
    SaveValue(bool flag) : V(flag) {}
    SaveValue(std::string text) : V(std::move(text)) {}
    SaveValue(const char* text) : V(std::string(text)) {}
    SaveValue(RecordRef record) : V(record) {}
    // A record pointer is a reference, never a truth value.
    template <class R>
        requires std::is_constructible_v<RecordRef, R*>
    SaveValue(R* record) : V(RecordRef(record)) {}
    template <class T>
        requires std::is_base_of_v<platform::DisplayObject, T>
    SaveValue(std::shared_ptr<T> clip) : V(DisplayPtr(std::move(clip))) {}
    SaveValue(SaveArray array) : V(std::move(array)) {}
    SaveValue(SaveFunction f) : V(f) {}
    SaveValue(UnsavableObject o) : V(o) {}

    bool IsNothing() const { return std::holds_alternative<std::monostate>(V); }
    template <class T>
    bool Is() const { return std::holds_alternative<T>(V); }
    template <class T>
    const T& As() const { return std::get<T>(V); }
    // The record of that type, or null.
    template <class R>
    R* Record() const {
        if (auto* ref = std::get_if<RecordRef>(&V))
            if (auto* r = std::get_if<R*>(ref)) return *r;
        return nullptr;
    }

    static SaveValue Array(std::vector<SaveValue> elements = {}) {
        return SaveValue(std::make_shared<std::vector<SaveValue>>(std::move(elements)));
    }
};

// The engine's plain values and clip properties in and out of the save form. A save value that the
// target kind cannot hold (a record, an array) becomes nothing.
SaveValue FromValue(const Value& value);
Value ToValue(const SaveValue& value);
SaveValue FromProperty(const platform::PropValue& value);
platform::PropValue ToProperty(const SaveValue& value);

// What a decoded reference needs from the load: the id-remap maps of the saved id lists and the
// registries. This base passes saved ids through unchanged (the save and the build agree), which
// holds until the load builds the maps from the slot's id lists.
class SaveReferences {
public:
    virtual ~SaveReferences() = default;
    // The current registry position of the object of kind `tag` ("I", "E", "T", "F", "L", "O", "Z",
    // "K") that had `savedId` when the save was written, or nothing when none matches.
    virtual std::optional<int> Remap(char tag, int savedId) const;
    // The record at 1-based `position` of the registry of `tag`, or nothing.
    virtual std::optional<RecordRef> RecordAt(char tag, int position) const = 0;
    // The saved id of a dialogue node (its place in the dialogue manager's Blocks).
    virtual int BlockId(const Block*) const { return 0; }
    // The root clip that clip paths start from.
    virtual DisplayPtr RootClip() const = 0;
};

// References into an engine's registries; "K" goes to the dialogue manager's nodes.
class EngineReferences : public SaveReferences {
public:
    explicit EngineReferences(const Engine& engine) : engine_(engine) {}
    std::optional<RecordRef> RecordAt(char tag, int position) const override;
    int BlockId(const Block* block) const override;
    DisplayPtr RootClip() const override;

private:
    const Engine& engine_;
};

// Where an encoded text will stand; it decides which texts must be written escaped.
enum class TextPlace {
    Record,        // a record file line or the value of an array element
    ClipVariable,  // an entry of scene_dynvar.txt, where "@" and "|" also cut the line
};

// The tagged text form of every saved value.
class SaveCodec {
public:
    static constexpr const char* TopSeparator = "_%";
    static constexpr const char* ElementSeparator = "_&";
    static constexpr const char* ArraySeparator = "_#";
    // Tag of a text that holds a separator, written escaped (older readers read it as nothing).
    static constexpr char EscapedTextTag = 'Q';

    explicit SaveCodec(const SaveReferences& references) : refs_(references) {}

    // The save turns this on only while it captures the scene clips' variables.
    bool DesignMode = false;

    // The text of `value`; `label` is the name the caller keeps it under (it matters only in design
    // mode). "DESIGN", "FUNCTION" and "ERROR" stand for values that are not written.
    std::string EncodeValue(const SaveValue& value, const std::string& label = "",
                            const std::string& separator = TopSeparator, TextPlace place = TextPlace::Record) const;
    // The same text appended to `out` (a record's lines are written so, without a copy per field).
    void AppendValue(std::string& out, const SaveValue& value, const std::string& label = "",
                     const std::string& separator = TopSeparator, TextPlace place = TextPlace::Record) const;
    // The same for a text value, appended from where the text stands.
    static void AppendText(std::string& out, const std::string& text, const std::string& separator = TopSeparator,
                           TextPlace place = TextPlace::Record);
    // The same for a number and a flag, which need no value made for them.
    static void AppendNumber(std::string& out, double number, const std::string& separator = TopSeparator);
    static void AppendFlag(std::string& out, bool flag, const std::string& separator = TopSeparator);
    // Nothing: an unset value, a null reference or a missing array.
    static void AppendNothing(std::string& out, const std::string& separator = TopSeparator);
    // The value of `text`; `current` is what the target holds now (an array is refilled in place).
    SaveValue DecodeValue(std::string_view text, const std::string& separator = TopSeparator,
                          const SaveValue& current = SaveValue()) const;
    // A value's one-character tag and its body, cut in place; none when the text has no tag (it
    // decodes as nothing).
    struct Tagged {
        char Tag;
        std::string_view Body;
    };
    // Inline: it runs for every field of a load.
    static std::optional<Tagged> CutTag(std::string_view text, std::string_view separator = TopSeparator) {
        // The tag before the first separator, the body up to the next one. Only a tag of one
        // character means anything: a separator anywhere but right after the first character (or
        // none, in a longer text) gives nothing.
        if (text.empty() || (!separator.empty() && HoldsAt(text, 0, separator))) return std::nullopt;
        if (text.size() == 1) return Tagged{text[0], {}};
        if (separator.empty() || !HoldsAt(text, 1, separator)) return std::nullopt;
        const std::size_t from = 1 + separator.size();
        const std::size_t end = FindSeparator(text, separator, from);
        return Tagged{text[0], text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from)};
    }

    // Whether `text` holds a separator of the save files (for a clip variable also "@" and "|").
    static bool NeedsEscape(const std::string& text, TextPlace place = TextPlace::Record);
    // The escape of texts: "~" and every character that any separator is made of become "~" and two
    // hex digits, so an escaped text holds no separator at all.
    static std::string EscapeText(const std::string& text);
    // The inverse; a "~" not followed by two hex digits stays as it is.
    static std::string UnescapeText(const std::string& text);

private:
    std::string EncodeDisplay(const DisplayPtr& object, const std::string& label, const std::string& separator) const;
    std::string EncodeRecord(const RecordRef& record, const std::string& separator) const;

    const SaveReferences& refs_;
};

// The design-time role clips of an item, which the design mode leaves out of a save.
bool IsRoleClipName(const std::string& name);

// The current record of kind `tag` that had the saved id `savedIdText` (see SavedId), or null.
template <class R>
R* RemappedRecord(const SaveReferences& refs, char tag, const std::string& savedIdText) {
    const std::optional<int> saved = SavedId(savedIdText);
    const std::optional<int> now = saved ? refs.Remap(tag, *saved) : std::nullopt;
    const std::optional<RecordRef> record = now ? refs.RecordAt(tag, *now) : std::nullopt;
    R* const* found = record ? std::get_if<R*>(&*record) : nullptr;
    return found ? *found : nullptr;
}

}  // namespace engine
