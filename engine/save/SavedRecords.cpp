/*
 * Turns the engine's objects into save text and reads that text back into them. A FieldRef points
 * at a live member: FieldValue and AssignField carry it through a SaveValue, while
 * RecordLineWriter and the ReadPlainInto overloads move the common kinds straight to and from text
 * and answer false when the full route has to be taken. Both routes must leave a field with the
 * same value. SavedRecords strings records into files, keyed by number or, for voices, by
 * position, and pulls several loaded counts back into range. The hook steps at the end spread over
 * several calls, with the caller keeping the place to go on from.
 */
#include "engine/save/SavedRecords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Minigame.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/SaveHook.h"
#include "engine/model/Scene.h"
#include "engine/model/SceneGroup.h"
#include "engine/model/SortRule.h"
#include "engine/model/Task.h"
#include "engine/model/Voice.h"
#include "engine/save/SaveService.h"
#include "engine/save/SaveText.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// A null pointer becomes the empty SaveValue, not a record value holding null, so that "no record"
// has a single form in the save.
template <class R>
SaveValue RefValue(R* record) {
    return record ? SaveValue(record) : SaveValue();
}

// The branch is chosen at compile time from the element's type. Pointers go through RefValue, so a
// null element inside a list is saved as nothing and keeps its place.
template <class T>
SaveValue ElementValue(const T& element) {
    if constexpr (std::is_pointer_v<T>) return RefValue(element);
    else if constexpr (std::is_same_v<T, Value>) return FromValue(element);
    else return SaveValue(element);
}

// Slot 0 of a 1-based list stays empty and is written as nothing; a list never filled is empty.
template <class T>
SaveValue ListValue(const List1<T>& list) {
    // A list without storage gives an array of no elements, while one holding slot 0 alone gives
    // an array of one nothing. FillList treats the two alike.
    if (list.Empty()) return SaveValue::Array();
    std::vector<SaveValue> out;
    out.reserve(list.Slots().size());
    // Positions in the saved array equal the 1-based indexes: a list of "a" and "b" has three
    // slots and is written as nothing, "a", "b". FillList relies on this when it starts reading at
    // element 1.
    for (std::size_t n = 0; n < list.Slots().size(); ++n)
        out.push_back(n == 0 ? SaveValue() : ElementValue(list.Slots()[n]));
    return SaveValue::Array(std::move(out));
}

// Unlike ListValue this writes the element at 0 too, since a vector has no reserved slot. A vector
// field and a 1-based list field therefore can't be swapped without changing what the saved array
// means.
template <class T>
SaveValue VectorValue(const std::vector<T>& list) {
    std::vector<SaveValue> out;
    out.reserve(list.size());
    for (const T& element : list) out.push_back(ElementValue(element));
    return SaveValue::Array(std::move(out));
}

// A lenient read for fields that want a number. A saved number is returned as it stands, even NaN
// or infinite, so a caller needing a whole number passes it through WholeOf. A flag or text is
// converted, with 0 for a result that isn't finite, and everything else, such as nothing, an array
// or a record, gives 0.
double NumberOf(const SaveValue& v) {
    if (v.Is<double>()) return v.As<double>();
    if (v.Is<bool>() || v.Is<std::string>()) {
        const double n = ToValue(v).ToNumber();
        return std::isfinite(n) ? n : 0;
    }
    return 0;
}

// Only a text, a number or a flag has a text form here. Nothing, arrays and records read as ""
// instead of some description of them.
std::string TextOf(const SaveValue& v) {
    if (v.Is<std::string>() || v.Is<double>() || v.Is<bool>()) return ToValue(v).ToText();
    return "";
}

// The inverse of ElementValue. The type of the list decides the conversion, not the kind that was
// saved, so a number found in a list of texts is turned into text.
template <class T>
T ElementFrom(const SaveValue& v) {
    if constexpr (std::is_pointer_v<T>) return v.Record<std::remove_pointer_t<T>>();
    else if constexpr (std::is_same_v<T, Value>) return ToValue(v);
    else if constexpr (std::is_same_v<T, std::string>) return TextOf(v);
    else return static_cast<T>(NumberOf(v));
}

// Gives null both for a value that is no array and for an array value whose pointer is empty, so
// callers need one test. The vector still belongs to the value, so the result may be used only
// while `v` holds it.
const std::vector<SaveValue>* ElementsOf(const SaveValue& v) {
    return v.Is<SaveArray>() && v.As<SaveArray>() ? v.As<SaveArray>().get() : nullptr;
}

// The list is cleared before the value is looked at, so a value that is no array leaves it empty
// instead of keeping old elements. Element 0 stands for the unused slot and is passed over
// whatever it holds.
template <class T>
void FillList(List1<T>& list, const SaveValue& v) {
    list.Clear();
    // A list saved empty (slot 0 alone, or nothing) stays without storage, as a new one is.
    if (const auto* elements = ElementsOf(v); elements && elements->size() > 1) {
        list.Slots().resize(elements->size());
        for (std::size_t n = 1; n < elements->size(); ++n) list.Slots()[n] = ElementFrom<T>((*elements)[n]);
    }
}

// Takes every element from 0 on, the counterpart of VectorValue. Elements are added to a cleared
// list, so nothing of the old content survives, even when the value is no array.
template <class T>
void FillVector(std::vector<T>& list, const SaveValue& v) {
    list.clear();
    if (const auto* elements = ElementsOf(v))
        for (const SaveValue& e : *elements) list.push_back(ElementFrom<T>(e));
}

// The visitor behind FieldValue, with one overload for each kind of pointer a FieldRef can hold. A
// new kind of field needs an overload here and in FromSave, Plain and PlainRead, unless one of
// their templates already takes it.
struct ToSave {
    SaveValue operator()(int* f) const { return SaveValue(*f); }
    SaveValue operator()(TaskState* f) const { return SaveValue(static_cast<int>(*f)); }
    SaveValue operator()(double* f) const { return SaveValue(*f); }
    SaveValue operator()(bool* f) const { return SaveValue(*f); }
    SaveValue operator()(std::string* f) const { return SaveValue(*f); }
    SaveValue operator()(Value* f) const { return FromValue(*f); }
    // A slot holds an item, a text or nothing. A null item pointer is written as nothing as well,
    // so it comes back as the empty state and not as a null item.
    SaveValue operator()(ItemSlot* f) const {
        if (auto* item = std::get_if<Item*>(f)) return RefValue(*item);
        if (auto* text = std::get_if<std::string>(f)) return SaveValue(*text);
        return SaveValue();
    }
    SaveValue operator()(ClipPtr* f) const { return *f ? SaveValue(*f) : SaveValue(); }
    template <class R>
    SaveValue operator()(R** f) const {
        return RefValue(*f);
    }
    template <class T>
    SaveValue operator()(List1<T>* f) const {
        return ListValue(*f);
    }
    template <class T>
    SaveValue operator()(std::vector<T>* f) const {
        return VectorValue(*f);
    }
};

// A damaged file may hold any number: NaN reads as 0, the rest is kept within the int range.
int WholeOf(double n) {
    // The order matters: NaN is caught first because clamping would pass it on, and the clamp
    // comes before the rounding because llround has no defined result for a number too large for
    // its type. So 2.5 gives 3, -2.5 gives -3 and 1e300 gives 2147483647.
    return std::isnan(n) ? 0
                         : static_cast<int>(std::llround(std::clamp<double>(n, std::numeric_limits<int>::min(),
                                                                            std::numeric_limits<int>::max())));
}

// The visitor behind AssignField and the inverse of ToSave. It is good for one visit only, because
// the text overloads may empty the value they read from.
struct FromSave {
    // Decoded for this field alone: a text is moved in, not copied.
    SaveValue& v;
    // NumberOf may still hand on NaN or a number far outside the int range, so the result goes
    // through WholeOf before it is stored.
    void operator()(int* f) const { *f = WholeOf(NumberOf(v)); }
    void operator()(TaskState* f) const { *f = static_cast<TaskState>(WholeOf(NumberOf(v))); }
    void operator()(double* f) const { *f = NumberOf(v); }
    // A saved flag is taken as it is. Any other kind follows the truth rule of Value, so a number
    // or text in this place still gives an answer.
    void operator()(bool* f) const { *f = v.Is<bool>() ? v.As<bool>() : ToValue(v).ToBool(); }
    void operator()(std::string* f) const {
        // The variant is asked directly because moving the text out needs access to the stored
        // string itself. Numbers and flags have no string to move and are converted by TextOf.
        if (auto* text = std::get_if<std::string>(&v.V)) *f = std::move(*text);
        else *f = TextOf(v);
    }
    void operator()(Value* f) const {
        if (auto* text = std::get_if<std::string>(&v.V)) *f = Value(std::move(*text));
        else *f = ToValue(v);
    }
    // The item reference is tried first, then the text. Whatever is neither empties the slot, so
    // an old item never stays behind after a load.
    void operator()(ItemSlot* f) const {
        if (Item* item = v.Record<Item>()) *f = item;
        else if (v.Is<std::string>()) *f = v.As<std::string>();
        else *f = std::monostate{};
    }
    // A saved display object that is not a Clip fails the cast and leaves the field null, just as
    // a value holding no display object does.
    void operator()(ClipPtr* f) const {
        *f = v.Is<DisplayPtr>() ? std::dynamic_pointer_cast<platform::Clip>(v.As<DisplayPtr>()) : nullptr;
    }
    template <class R>
    void operator()(R** f) const {
        *f = v.Record<R>();
    }
    template <class T>
    void operator()(List1<T>* f) const {
        FillList(*f, v);
    }
    template <class T>
    void operator()(std::vector<T>* f) const {
        FillVector(*f, v);
    }
};


// Writes number, separator, record and terminator for each filled place from 1 to `count`. Empty
// places are left out but don't shift the numbers: with places 1 and 3 filled, the keys are 1 and
// 3, so the load must go by key and not by order.
template <class R, class Save>
std::string KeyedFile(const List1<R*>& list, int count, const char* separator, Save save) {
    std::string out;
    for (int n = 1; n <= count; ++n)
        if (R* record = list.Get(n)) out += std::to_string(n) + separator + save(*record) + RecordTerminator;
    return out;
}

}  // namespace

// The field is only read here, although a FieldRef would allow writing to it.
SaveValue FieldValue(const FieldRef& ref) { return std::visit(ToSave{}, ref); }

// The value is taken by copy or move on purpose: FromSave moves texts out of it, and this
// parameter is the one that gets spent.
void AssignField(const FieldRef& ref, SaveValue value) { std::visit(FromSave{value}, ref); }

namespace {

// Visits the field with `visit` for a plain read or write, which runs for every field of a save and
// a load: the kinds most fields have are asked first, without the visit's table.
template <class Visit>
[[gnu::always_inline]] inline bool VisitField(const FieldRef& ref, const Visit& visit) {
    // The order of these tests affects speed only. A kind not asked for here reaches the same
    // overload through std::visit, so leaving one out doesn't change the result.
    if (bool* const* f = std::get_if<bool*>(&ref)) return visit(*f);
    if (Value* const* f = std::get_if<Value*>(&ref)) return visit(*f);
    if (std::string* const* f = std::get_if<std::string*>(&ref)) return visit(*f);
    if (int* const* f = std::get_if<int*>(&ref)) return visit(*f);
    return std::visit(visit, ref);
}

// The record lines that are the same wherever they stand, made once from the codec's own forms and
// kept in eight bytes each, so that one move puts a line down.
struct FixedLine {
    // Size is the length of the line and Bytes the room around it. Characters after Size are zeros
    // that get copied along but never counted.
    std::array<char, RecordLineWriter::FixedRoom> Bytes{};
    std::size_t Size = 0;

    explicit FixedLine(std::string line) {
        line.append("\r\n");
        // Without this check a longer line would be copied past the end of Bytes. The lines are
        // made at the first use of Fixed, so a codec form that has grown too long is reported
        // there.
        if (line.size() > Bytes.size()) throw std::logic_error("record line writer: a fixed line is too long");
        std::copy(line.begin(), line.end(), Bytes.begin());
        Size = line.size();
    }
};

// The pieces are produced by calling the codec, not typed in by hand, so the fast writer below
// follows the codec's tags if they change.
struct FixedLines {
    const std::string Separator = SaveCodec::TopSeparator;  // not a new one for every field
    const FixedLine True = Made([](std::string& s) { SaveCodec::AppendFlag(s, true); });
    const FixedLine False = Made([](std::string& s) { SaveCodec::AppendFlag(s, false); });
    const FixedLine Nothing = Made([](std::string& s) { SaveCodec::AppendNothing(s); });
    // The tag and separator before a text's characters, and before a number's digits ("0" has one).
    const std::string TextHead = Head([](std::string& s) { SaveCodec::AppendText(s, ""); }, 0);
    // The codec is asked to write 0 and the one digit is cut off again, which leaves what stands
    // before the digits. For a text the sample is empty, so there is nothing to cut.
    const std::string NumberHead = Head([](std::string& s) { SaveCodec::AppendNumber(s, 0); }, 1);

    template <class Write>
    static FixedLine Made(Write write) {
        std::string line;
        write(line);
        return FixedLine(std::move(line));
    }
    // `body` is the number of characters the sample value itself takes at the end of the line. It
    // must match the sample written, or the head would lose part of the separator or keep part of
    // the value.
    template <class Write>
    static std::string Head(Write write, std::size_t body) {
        std::string line;
        write(line);
        line.resize(line.size() - body);
        return line;
    }
};

const FixedLines& Fixed() {
    // Built at the first call and kept until the program ends, so references to it, such as the
    // one in Plain, stay valid.
    static const FixedLines fixed;
    return fixed;
}

}  // namespace

// The visitor that writes one field as a finished line. True means the line is in the buffer or in
// out_; false means that nothing was written for this field and the full encode has to do it.
struct RecordLineWriter::Plain {
    RecordLineWriter& lines;
    const FixedLines& fixed;

    bool operator()(bool* f) const { return Line(*f ? fixed.True : fixed.False); }
    bool operator()(int* f) const { return Number(*f); }
    bool operator()(TaskState* f) const { return Number(static_cast<int>(*f)); }
    bool operator()(double* f) const { return Number(*f); }
    bool operator()(std::string* f) const { return Text(*f); }
    // A Value is written by what it holds at the moment, so the same field may give a text line in
    // one save and a number line in the next. Whatever is not a text, number or flag is written as
    // nothing.
    bool operator()(Value* f) const {
        if (f->IsText()) return Text(f->Text());
        if (f->IsNumber()) return Number(f->Number());
        if (f->IsBool()) return Line(f->Bool() ? fixed.True : fixed.False);
        return Line(fixed.Nothing);
    }
    // Only the empty state is written here. A slot with a text or an item answers false and goes
    // through the full encode.
    bool operator()(ItemSlot* f) const { return std::holds_alternative<std::monostate>(*f) && Line(fixed.Nothing); }
    bool operator()(ClipPtr* f) const { return !*f && Line(fixed.Nothing); }
    template <class R>
    bool operator()(R** f) const {
        return !*f && Line(fixed.Nothing);
    }
    template <class T>
    bool operator()(T*) const {
        return false;  // a list: the full encode
    }

    bool Line(const FixedLine& line) const {
        // Room is asked for the whole array because all of it is copied, but count_ grows only by
        // the line's real length. If a line takes 5 of 8 bytes, the 3 zeros after it are
        // overwritten by the next line or left out by Flush.
        char* const at = Room(line.Bytes.size());
        std::memcpy(at, line.Bytes.data(), line.Bytes.size());
        lines.count_ += line.Size;
        return true;
    }
    // A whole number and a short text that needs no escape are put in the buffer too.
    bool Number(double n) const {
        // The 2 extra characters are for the line end that Close writes.
        char* const at = Room(fixed.NumberHead.size() + WholeNumberRoom + 2);
        char* const digits = at + fixed.NumberHead.size();
        // The digits are tried first, behind the space left for the head. count_ has not moved
        // yet, so when the number has no whole-number form the characters already put there simply
        // don't count.
        if (char* const end = WholeNumberText(digits, n)) {
            std::memcpy(at, fixed.NumberHead.data(), fixed.NumberHead.size());
            Close(end);
            return true;
        }
        // The buffer has to go out first: this line is appended to out_ directly and would
        // otherwise land ahead of earlier lines that are still waiting.
        lines.Flush();
        SaveCodec::AppendNumber(lines.out_, n, fixed.Separator);
        lines.out_.append("\r\n", 2);
        return true;
    }
    bool Text(const std::string& text) const {
        const std::size_t size = fixed.TextHead.size() + text.size() + 2;
        // A text longer than the whole buffer would not fit even after a flush, so its size is
        // tested before Room is called. The size counts the head, the characters and the line end:
        // a text of 10 needs the head plus 12.
        if (size <= lines.pending_.size() && !SaveCodec::NeedsEscape(text)) {
            char* const at = Room(size);
            std::memcpy(at, fixed.TextHead.data(), fixed.TextHead.size());
            std::memcpy(at + fixed.TextHead.size(), text.data(), text.size());
            Close(at + fixed.TextHead.size() + text.size());
            return true;
        }
        // Earlier lines leave the buffer before the codec writes to out_, which keeps the fields
        // in order.
        lines.Flush();
        SaveCodec::AppendText(lines.out_, text, fixed.Separator);
        lines.out_.append("\r\n", 2);
        return true;
    }

    // Where `size` more characters go in the buffer (it is emptied first when they would not fit).
    char* Room(std::size_t size) const {
        // Precondition: `size` is no larger than the buffer, for flushing frees no more than that.
        // Nothing is reserved: count_ moves only when Line or Close finishes the line, and the
        // pointer is good until the next flush.
        if (lines.count_ + size > lines.pending_.size()) lines.Flush();
        return lines.pending_.data() + lines.count_;
    }
    // Ends the line whose last character stands before `end`.
    void Close(char* end) const {
        // `end` must point into pending_, with two characters free after it, because the new count
        // is worked out from its distance to the start.
        end[0] = '\r';
        end[1] = '\n';
        lines.count_ = static_cast<std::size_t>(end + 2 - lines.pending_.data());
    }
};

// A line written here may stay in the buffer, so Flush has to run before anything else is added to
// out_ and once more after the last field.
bool RecordLineWriter::PlainLine(const FieldRef& ref) { return VisitField(ref, Plain{*this, Fixed()}); }

// Calling this with an empty buffer adds nothing, so it may be called at any time between lines.
void RecordLineWriter::Flush() {
    out_.append(pending_.data(), count_);
    count_ = 0;
}

// Only the body "f" means false; any other body under this tag reads as true. As in the other
// overloads, an unexpected tag returns false with the field untouched, so that the full decode can
// still handle it.
bool ReadPlainInto(bool* f, char tag, std::string_view body) {
    if (tag == 'B') *f = body != "f";
    else if (tag == 'U') *f = false;  // nothing is false
    else return false;
    return true;
}
// Uses the same rounding and limits as the full route, so a saved 1e12 becomes 2147483647 here as
// well.
bool ReadPlainInto(int* f, char tag, std::string_view body) {
    if (tag == 'N') *f = WholeOf(TextNumber(body));
    else if (tag == 'U') *f = 0;
    else return false;
    return true;
}
// The number is read into a local first, so the state changes only when the tag was accepted.
bool ReadPlainInto(TaskState* f, char tag, std::string_view body) {
    int number = 0;
    if (!ReadPlainInto(&number, tag, body)) return false;
    *f = static_cast<TaskState>(number);
    return true;
}
bool ReadPlainInto(double* f, char tag, std::string_view body) {
    if (tag == 'N') *f = TextNumber(body);
    else if (tag == 'U') *f = 0;
    else return false;
    return true;
}
// A number or flag saved under a text field is refused here although it could be turned into text.
// That conversion is left to TextOf on the full route.
bool ReadPlainInto(std::string* f, char tag, std::string_view body) {
    if (tag == 'S') {
        // A fresh record holds most of its saved texts already: those are left as they are.
        if (*f != body) f->assign(body);
    } else if (tag == 'U') {
        f->clear();
    } else {
        return false;
    }
    return true;
}
// A Value takes on the kind the tag names, whatever it held before. Tags other than these four
// return false and leave the old value in place.
bool ReadPlainInto(Value* f, char tag, std::string_view body) {
    if (tag == 'S') {
        // A value's text is shared and never changed: one equal to the saved one is kept, not made again.
        if (!f->IsText() || f->Text() != body) *f = Value(std::string(body));
    } else if (tag == 'N') {
        *f = Value(TextNumber(body));
    } else if (tag == 'B') {
        *f = Value(body != "f");
    } else if (tag == 'U') {
        *f = Value();
    } else {
        return false;
    }
    return true;
}

namespace {

// Cuts an array's body into its elements as the full decode does and hands `each` the text of
// each in turn (nothing reads as ""); false at the first element of any other kind.
template <class Each>
bool EachTextElement(std::string_view body, Each each) {
    static constexpr std::string_view arraySeparator = SaveCodec::ArraySeparator, elementSeparator = SaveCodec::ElementSeparator;
    // The end of the body closes an element too, so there is one element more than there are
    // separators, and an empty body would give one element instead of none. That is why the
    // callers deal with the empty array before they come here.
    for (std::size_t start = 0;;) {
        const std::size_t at = FindSeparator(body, arraySeparator, start);
        const std::optional<SaveCodec::Tagged> element =
            SaveCodec::CutTag(body.substr(start, at == std::string_view::npos ? at : at - start), elementSeparator);
        // An element without a readable tag passes as nothing. When false is returned, `each` has
        // already been given the elements before this one, so a caller must not change its field
        // until a whole pass has succeeded.
        if (element && element->Tag != 'S' && element->Tag != 'U') return false;
        each(element && element->Tag == 'S' ? element->Body : std::string_view());
        if (at == std::string_view::npos) return true;
        start = at + arraySeparator.size();
    }
}

// The number of elements of an array of texts and nothings, or none for an array holding others.
std::optional<std::size_t> TextElementCount(std::string_view body) {
    std::size_t count = 0;
    if (!EachTextElement(body, [&count](std::string_view) { ++count; })) return std::nullopt;
    return count;
}

}  // namespace

bool ReadPlainInto(List1<std::string>* f, char tag, std::string_view body) {
    // The empty body is tested here because the element reader would report one empty text for it.
    if (tag == 'U' || (tag == 'A' && body.empty())) {
        f->Clear();  // left empty, as a new one is
        return true;
    }
    if (tag != 'A') return false;
    // Read through once first: an array holding any other kind goes to the full decode, the list
    // untouched. The texts of a short one (an item's messages, one a language) are kept on the way.
    std::array<std::string_view, 8> texts;
    std::size_t count = 0;
    if (!EachTextElement(body, [&](std::string_view text) {
            // Elements past the eighth are counted but not kept. Slot 0 uses one of the places, so
            // a list of up to seven texts is filled without a second pass. The kept views point
            // into `body` and are used before this call returns.
            if (count < texts.size()) texts[count] = text;
            ++count;
        }))
        return false;
    // Slot 0 stays empty; a list of slot 0 alone is left without storage, as FillList leaves it.
    f->Clear();
    // The count includes slot 0, so 1 means a list without any texts.
    if (count <= 1) return true;
    f->Slots().resize(count);
    if (count <= texts.size()) {
        // With a count of 4, slots 1 to 3 take the kept texts 1 to 3; the text kept for slot 0 is
        // ignored.
        for (std::size_t n = 1; n < count; ++n) f->Slots()[n].assign(texts[n]);
        return true;
    }
    std::size_t n = 0;
    // The answer of this second pass is not looked at: the first one has already shown that the
    // same body holds nothing but texts and nothings.
    EachTextElement(body, [&](std::string_view text) {
        if (n > 0) f->Slots()[n].assign(text);
        ++n;
    });
    return true;
}

bool ReadPlainInto(std::vector<std::string>* f, char tag, std::string_view body) {
    if (tag == 'U' || (tag == 'A' && body.empty())) {
        f->clear();
        return true;
    }
    if (tag != 'A') return false;
    // Counting first does two jobs: it refuses an array with other kinds while the vector is still
    // whole, and it gives the exact size to reserve.
    const std::optional<std::size_t> count = TextElementCount(body);
    if (!count) return false;
    f->clear();
    f->reserve(*count);
    // There is no slot 0 in a vector, so the first element is kept as well, and a nothing becomes
    // an empty text that holds its place.
    EachTextElement(body, [f](std::string_view text) { f->emplace_back(text); });
    return true;
}

namespace {

// A tag and body read straight into a field whose kind takes them as they stand, as the full decode
// would leave it; false for every other pairing.
struct PlainRead {
    char tag;
    std::string_view body;

    bool operator()(bool* f) const { return ReadPlainInto(f, tag, body); }
    bool operator()(int* f) const { return ReadPlainInto(f, tag, body); }
    bool operator()(TaskState* f) const { return ReadPlainInto(f, tag, body); }
    bool operator()(double* f) const { return ReadPlainInto(f, tag, body); }
    bool operator()(std::string* f) const { return ReadPlainInto(f, tag, body); }
    bool operator()(Value* f) const { return ReadPlainInto(f, tag, body); }
    // The comma makes the assignment run only when the tag matches and then gives true as the
    // answer. Other tags leave the slot alone and go to the full decode.
    bool operator()(ItemSlot* f) const { return tag == 'U' && (*f = std::monostate{}, true); }
    bool operator()(ClipPtr* f) const { return tag == 'U' && (f->reset(), true); }
    template <class R>
    bool operator()(R** f) const {
        return tag == 'U' && (*f = nullptr, true);
    }
    // For lists of texts these two overloads are preferred to the templates below, so such lists
    // are read element by element while other lists are accepted here only when empty.
    bool operator()(List1<std::string>* f) const { return ReadPlainInto(f, tag, body); }
    bool operator()(std::vector<std::string>* f) const { return ReadPlainInto(f, tag, body); }
    // A list given nothing or an empty array is left empty, as a new one is.
    template <class T>
    bool operator()(List1<T>* f) const {
        return Emptied() && (f->Clear(), true);
    }
    template <class T>
    bool operator()(std::vector<T>* f) const {
        return Emptied() && (f->clear(), true);
    }

    bool Emptied() const { return tag == 'U' || (tag == 'A' && body.empty()); }
};

// Inlined where a record line is read: it runs for every field of a load.
[[gnu::always_inline]] inline bool ReadPlain(const FieldRef& ref, char tag, std::string_view body) {
    return VisitField(ref, PlainRead{tag, body});
}

}  // namespace

bool ReadPlainField(const FieldRef& ref, std::string_view line, const std::string& separator) {
    // A line from which no tag can be cut returns false, like a tag the field doesn't take, and
    // the field is unchanged in both cases.
    const std::optional<SaveCodec::Tagged> tagged = SaveCodec::CutTag(line, separator);
    return tagged && ReadPlain(ref, tagged->Tag, tagged->Body);
}

bool ReadRecordLine(const FieldRef& ref, std::string_view text, std::size_t& start) {
    if (start >= text.size()) return false;
    char tag;
    std::string_view body;
    const char* const next = CutRecordLine(text.data() + start, text.data() + text.size(), tag, body);
    // `start` is moved only after the field has been read. On false it still marks the beginning
    // of the same line, so the caller can decode that line in full.
    if (!next || !ReadPlain(ref, tag, body)) return false;
    // `next` is where the following line begins. Once it reaches the end of the text, the next
    // call returns false at the first test.
    start = static_cast<std::size_t>(next - text.data());
    return true;
}

// The lines are strings of their own and may outlive `text`, unlike the views from
// RecordLineViews.
std::vector<std::string> RecordLines(const std::string& text) { return SplitText(text, "\r\n"); }

// `expected` only sets how much room is reserved; a wrong guess costs time, not lines. The views
// point into `text`, which has to outlive them.
std::vector<std::string_view> RecordLineViews(std::string_view text, std::size_t expected) {
    std::vector<std::string_view> out;
    out.reserve(expected);
    // NextRecordLine moves `start` on and sets it to npos after the last line. The body runs at
    // least once, so an empty text still gives one entry.
    for (std::size_t start = 0; start != std::string_view::npos;) out.push_back(NextRecordLine(text, start));
    return out;
}

// ---- Engine and inventory

std::string SavedRecords::SaveEngineRecord() { return WriteRecord(Engine::SavedFields(), engine_, codec_); }

// Keeps a loaded count from reaching past the list it belongs to, since loops elsewhere run up to
// these counts. With a limit of 10, a saved 12 becomes 10 and a saved -3 becomes 0, each with a
// line in the log; a count in range passes silently.
void SavedRecords::Bounded(int& count, int limit, const char* what) {
    if (count >= 0 && count <= limit) return;
    engine_.TraceLog(std::string("load: saved ") + what + " " + std::to_string(count) + " is outside 0.." +
                     std::to_string(limit) + "; " + std::to_string(std::clamp(count, 0, limit)) + " is used");
    count = std::clamp(count, 0, limit);
}

void SavedRecords::LoadEngineRecord(const std::string& text) {
    ReadRecord(Engine::SavedFields(), engine_, text, Map(SavedClass::Engine), codec_);
    // The checks must follow ReadRecord: counts and lists are separate fields, and only after the
    // read is it known how long the lists really are.
    Bounded(engine_.nActions, static_cast<int>(engine_.Actions.size()), "nActions");
    Bounded(engine_.nFreeFlows, engine_.FreeFlows.Size(), "nFreeFlows");
    // Names and values of the dynamic variables lie in two parallel lists, so the shorter one sets
    // the limit. With 8 names and 6 values the count may be 6 at most.
    Bounded(engine_.nDynamicVars, std::min(engine_.DynamicVars.Size(), engine_.DynamicVarsValue.Size()),
            "nDynamicVars");
    Bounded(engine_.nItemsEnabled, engine_.ItemsEnabled.Size(), "nItemsEnabled");
}

std::string SavedRecords::SaveInventoryRecord(InventarioFields& inventory) {
    return WriteRecord(InventarioFields::SavedFields(), inventory, codec_);
}

void SavedRecords::LoadInventoryRecord(InventarioFields& inventory, const std::string& text) {
    // Taken before the read, because the saved record overwrites nBoxes and the panel's own number
    // would be lost.
    const int boxes = inventory.nBoxes;
    ReadRecord(InventarioFields::SavedFields(), inventory, text, Map(SavedClass::Inventario), codec_);
    // Items the running build no longer declares read back as none; they leave the list.
    const auto dropped = std::erase(inventory.Items, nullptr);
    if (dropped) engine_.TraceLog("load: " + std::to_string(dropped) + " saved inventory items are not declared; dropped");
    // This has to come after the removal above: if 5 items were saved and 2 were dropped, the list
    // holds 3 and a saved count of 5 is lowered to 3.
    Bounded(inventory.nItems, static_cast<int>(inventory.Items.size()), "inventory nItems");
    // The boxes are the panel's own; a save cannot add any.
    if (inventory.nBoxes != boxes) {
        engine_.TraceLog("load: saved nBoxes " + std::to_string(inventory.nBoxes) + " differs from the panel's " +
                         std::to_string(boxes) + "; the panel's is kept");
        inventory.nBoxes = boxes;
    }
    // Runs after nBoxes is back to the panel's number, so the visible boxes are measured against
    // the real ones and not against the saved figure.
    Bounded(inventory.nBoxesVisible, inventory.nBoxes, "nBoxesVisible");
    int& dragged = inventory.Host->BoxDragged;  // the read above needs the host, so it is set
    // Boxes are numbered from 0 here and -1 means none: with 4 boxes, -1 to 3 are accepted and 4
    // is not. The test uses the restored nBoxes, so it too must stay below that step.
    if (dragged < -1 || dragged >= inventory.nBoxes) {
        engine_.TraceLog("load: saved BoxDragged " + std::to_string(dragged) + " names no box; none is selected");
        dragged = -1;
    }
}

// ---- Item, scene and character records

std::string SavedRecords::SaveItem(Item& item) { return WriteRecord(Item::SavedFields(), item, codec_); }
// Like the other pairs here, saving and loading share one SavedFields list, so a field added to
// the class's list is covered in both directions. Map is needed for reading only.
void SavedRecords::LoadItem(Item& item, std::string_view text) {
    ReadRecord(Item::SavedFields(), item, text, Map(SavedClass::Item), codec_);
}
std::string SavedRecords::SaveSceneRecord(Scene& scene) { return WriteRecord(Scene::SavedFields(), scene, codec_); }
void SavedRecords::LoadSceneRecord(Scene& scene, std::string_view text) {
    ReadRecord(Scene::SavedFields(), scene, text, Map(SavedClass::Scene), codec_);
}
std::string SavedRecords::SaveMovieCharacterRecord(MovieCharacter& character) {
    return WriteRecord(MovieCharacter::SavedFields(), character, codec_);
}
void SavedRecords::LoadMovieCharacterRecord(MovieCharacter& character, std::string_view text) {
    // Both halves are copied before the read, since it may replace either one and a refused path
    // has to be put back as a pair.
    const std::vector<double> path1 = character.fPath1;
    const std::vector<double> path2 = character.fPath2;
    ReadRecord(MovieCharacter::SavedFields(), character, text, Map(SavedClass::MovieCharacter), codec_);
    // The two vectors hold the x and y of the same points, so equal lengths are required. Two
    // empty ones count as equal and are accepted; 5 x with 4 y are refused.
    if (character.fPath1.size() == character.fPath2.size()) return;
    // Half a path cannot be walked: the walk stops where the character stands.
    engine_.TraceLog("load: walk path of " + character.MovieName + " has " + std::to_string(character.fPath1.size()) +
                     " x and " + std::to_string(character.fPath2.size()) +
                     " y; refused, the path keeps its new-game value and the walk stops");
    character.fPath1 = path1;
    character.fPath2 = path2;
    character.swWalking = false;
    character.curWalking = -1;
    // The character must leave the walking list as well, or it would still be counted among the
    // walkers. Going from the last place down, a removal doesn't disturb the places still to be
    // looked at, and the count is lowered with each one.
    for (int n = engine_.nWalkingCharacters; n >= 1; --n)
        if (engine_.WalkingMovieCharacters.Get(n) == &character) {
            engine_.WalkingMovieCharacters.RemoveAt(n);
            --engine_.nWalkingCharacters;
        }
    // Remembered so that RefusedWalk can tell later steps that this character's saved walk was not
    // taken over.
    refusedWalks_.push_back(&character);
}

// Compares addresses, so it answers for the very object that was loaded, not for another with the
// same name.
bool SavedRecords::RefusedWalk(const MovieCharacter* character) const {
    return std::find(refusedWalks_.begin(), refusedWalks_.end(), character) != refusedWalks_.end();
}
std::string SavedRecords::SaveVoiceRecord(Voice& voice) { return WriteRecord(Voice::SavedFields(), voice, codec_); }
void SavedRecords::LoadVoiceRecord(Voice& voice, std::string_view text) {
    ReadRecord(Voice::SavedFields(), voice, text, Map(SavedClass::Voice), codec_);
}
std::string SavedRecords::SaveSortRuleRecord(SortRule& rule) { return WriteRecord(SortRule::SavedFields(), rule, codec_); }
void SavedRecords::LoadSortRuleRecord(SortRule& rule, std::string_view text) {
    ReadRecord(SortRule::SavedFields(), rule, text, Map(SavedClass::SortRule), codec_);
}
std::string SavedRecords::SaveDialogRecord(Dialog& dialog) { return WriteRecord(Dialog::SavedFields(), dialog, codec_); }
void SavedRecords::LoadDialogRecord(Dialog& dialog, std::string_view text) {
    ReadRecord(Dialog::SavedFields(), dialog, text, Map(SavedClass::Dialog), codec_);
}
std::string SavedRecords::SaveGestureRecord(Gesture& gesture) {
    return WriteRecord(Gesture::SavedFields(), gesture, codec_);
}
void SavedRecords::LoadGestureRecord(Gesture& gesture, std::string_view text) {
    ReadRecord(Gesture::SavedFields(), gesture, text, Map(SavedClass::Gesture), codec_);
}

// ---- Task, sequence, dialogue, mini-game and scene-group records

std::string SavedRecords::SaveTask(Task& task) { return WriteRecord(Task::SavedFields(), task, codec_); }
void SavedRecords::LoadTask(Task& task, std::string_view text) {
    ReadRecord(Task::SavedFields(), task, text, Map(SavedClass::Task), codec_);
}
std::string SavedRecords::SaveFriendRecord(Friend& sequence) {
    return WriteRecord(Friend::SavedFields(), sequence, codec_);
}
void SavedRecords::LoadFriendRecord(Friend& sequence, std::string_view text) {
    ReadRecord(Friend::SavedFields(), sequence, text, Map(SavedClass::Friend), codec_);
}
std::string SavedRecords::SaveBlockAdminRecord(BlockAdminFields& admin) {
    return WriteRecord(BlockAdminFields::SavedFields(), admin, codec_);
}
void SavedRecords::LoadBlockAdminRecord(BlockAdminFields& admin, std::string_view text) {
    // An empty text leaves the admin with the values it has, and ReadRecord is not called at all.
    if (text.empty()) return;
    ReadRecord(BlockAdminFields::SavedFields(), admin, text, Map(SavedClass::BlockAdmin), codec_);
}
std::string SavedRecords::SaveBlockRecord(BlockFields& block) {
    return WriteRecord(BlockFields::SavedFields(), block, codec_);
}
void SavedRecords::LoadBlockRecord(BlockFields& block, std::string_view text) {
    ReadRecord(BlockFields::SavedFields(), block, text, Map(SavedClass::Block), codec_);
}
std::string SavedRecords::SaveMinigameRecord(Minigame& game) { return WriteRecord(Minigame::SavedFields(), game, codec_); }
void SavedRecords::LoadMinigameRecord(Minigame& game, std::string_view text) {
    ReadRecord(Minigame::SavedFields(), game, text, Map(SavedClass::Minigame), codec_);
}
std::string SavedRecords::SaveSceneGroupRecord(SceneGroup& group) {
    return WriteRecord(SceneGroup::SavedFields(), group, codec_);
}
void SavedRecords::LoadSceneGroupRecord(SceneGroup& group, std::string_view text) {
    ReadRecord(SceneGroup::SavedFields(), group, text, Map(SavedClass::SceneGroup), codec_);
}

// ---- Files

std::string SavedRecords::SaveScenesFile() {
    // The key written is the scene's place in engine_.Scenes. LoadScenesFile looks it up through
    // the references, so the place may be another one when the file is read.
    return KeyedFile(engine_.Scenes, engine_.nScenes, SceneRecordSeparator, [&](Scene& s) { return SaveSceneRecord(s); });
}
void SavedRecords::LoadScenesFile(const std::string& text, const SaveReferences& refs) {
    // The letter tells RemappedRecord which kind of record the id belongs to, and each file uses
    // its own. An id that leads to no scene is skipped with its record, and the rest of the file
    // is still read.
    for (const auto& [id, record] : KeyedPieces(text, SceneRecordSeparator))
        if (Scene* scene = RemappedRecord<Scene>(refs, 'E', std::string(id))) LoadSceneRecord(*scene, record);
}
std::string SavedRecords::SaveMovieCharactersFile() {
    return KeyedFile(engine_.MovieCharacters, engine_.CharacterCount, MovieCharacterRecordSeparator,
                     [&](MovieCharacter& c) { return SaveMovieCharacterRecord(c); });
}
void SavedRecords::LoadMovieCharactersFile(const std::string& text, const SaveReferences& refs) {
    // LoadMovieCharacterRecord may refuse a walk path and take the character off the engine's
    // walking list, so this load can change more than the characters themselves.
    for (const auto& [id, record] : KeyedPieces(text, MovieCharacterRecordSeparator))
        if (auto* character = RemappedRecord<MovieCharacter>(refs, 'O', std::string(id))) LoadMovieCharacterRecord(*character, record);
}
std::string SavedRecords::SaveSortRulesFile() {
    return KeyedFile(engine_.SortRules, engine_.nSortRules, SortRuleRecordSeparator,
                     [&](SortRule& r) { return SaveSortRuleRecord(r); });
}
void SavedRecords::LoadSortRulesFile(const std::string& text, const SaveReferences& refs) {
    for (const auto& [id, record] : KeyedPieces(text, SortRuleRecordSeparator))
        if (SortRule* rule = RemappedRecord<SortRule>(refs, 'L', std::string(id))) LoadSortRuleRecord(*rule, record);
}
std::string SavedRecords::SaveVoicesFile() {
    std::string out;
    // Voices are read back by position: an empty place keeps the ones after it where they are.
    for (int n = 1; n <= engine_.nVoices; ++n) {
        if (Voice* voice = engine_.Voices.Get(n)) out += SaveVoiceRecord(*voice);
        out += RecordTerminator;
    }
    return out;
}
void SavedRecords::LoadVoicesFile(const std::string& text) {
    // Every voice ends with a terminator, so the split gives one empty piece at the end: two
    // voices give three pieces. Piece 0 belongs to voice 1.
    const std::vector<std::string> pieces = SplitText(text, RecordTerminator);
    for (std::size_t n = 0; n < pieces.size(); ++n) {
        // An empty piece is a place that held no voice, or the end of the file. The voice now
        // standing there, if there is one, keeps its values.
        if (pieces[n].empty()) continue;
        const int place = static_cast<int>(n) + 1;
        // Places only grow from here, so once one is past the last voice the remaining pieces have
        // nowhere to go.
        if (place > engine_.nVoices) break;
        if (Voice* voice = engine_.Voices.Get(place)) LoadVoiceRecord(*voice, pieces[n]);
    }
}

// Collects the sequences that are in use: the current flow, then the free flows, then the owners
// of scene tasks. Entries are not compared, so a sequence that owns two scene tasks is listed and
// written twice. The pointers are borrowed from the engine.
std::vector<Friend*> SavedRecords::FriendsToSave() const {
    std::vector<Friend*> out;
    if (engine_.curFlowFriend) out.push_back(engine_.curFlowFriend);
    for (int n = 1; n <= engine_.nFreeFlows; ++n)
        if (Friend* f = engine_.FreeFlows.Get(n)) out.push_back(f);
    for (int s = 1; s <= engine_.nScenes; ++s) {
        const Scene* scene = engine_.Scenes.Get(s);
        if (!scene) continue;
        for (int t = 1; t <= scene->nSceneTasks; ++t)
            if (Task* task = scene->SceneTasks.Get(t); task && task->OwnerFriend) out.push_back(task->OwnerFriend);
    }
    return out;
}
std::string SavedRecords::SaveFriendsFile() {
    std::string out;
    // The key is the sequence's own Id, not its position in this list, because the list changes
    // with what happens to be running.
    for (Friend* f : FriendsToSave())
        out += std::to_string(f->Id) + FriendRecordSeparator + SaveFriendRecord(*f) + RecordTerminator;
    return out;
}
void SavedRecords::LoadFriendsFile(const std::string& text, const SaveReferences& refs) {
    // A sequence that can't be found by its id is passed over, and sequences without a record in
    // the file keep their present values.
    for (const auto& [id, record] : KeyedPieces(text, FriendRecordSeparator))
        if (Friend* f = RemappedRecord<Friend>(refs, 'F', std::string(id))) LoadFriendRecord(*f, record);
}
std::string SavedRecords::SaveMinigamesFile() {
    return KeyedFile(engine_.Controllers, engine_.nControllers, MinigameRecordSeparator,
                     [&](Minigame& g) { return SaveMinigameRecord(g); });
}
void SavedRecords::LoadMinigamesFile(const std::string& text, const std::function<std::optional<int>(int)>& placeOf) {
    for (const auto& [id, record] : KeyedPieces(text, MinigameRecordSeparator)) {
        // The key may be damaged text, so SavedId turns it into a number first and gives nothing
        // for what is no valid id.
        std::optional<int> n = SavedId(std::string(id));
        // Without a placeOf function the saved number is used as the place itself. With one, it
        // may point to another place or return nothing, which drops the record.
        if (n && placeOf) n = placeOf(*n);
        // The range is tested after the mapping, because the mapped place is what counts. With 2
        // controllers a saved 3 is dropped, unless placeOf turns it into 1 or 2.
        if (n && *n >= 1 && *n <= engine_.nControllers)
            if (Minigame* game = engine_.Controllers.Get(*n)) LoadMinigameRecord(*game, record);
    }
}
std::string SavedRecords::SaveSceneGroupsFile() {
    return KeyedFile(engine_.SceneGroups, engine_.nSceneGroups, SceneGroupRecordSeparator,
                     [&](SceneGroup& g) { return SaveSceneGroupRecord(g); });
}
void SavedRecords::LoadSceneGroupsFile(const std::string& text, const SaveReferences& refs) {
    for (const auto& [id, record] : KeyedPieces(text, SceneGroupRecordSeparator))
        if (SceneGroup* group = RemappedRecord<SceneGroup>(refs, 'Z', std::string(id))) LoadSceneGroupRecord(*group, record);
}
std::string SavedRecords::SaveBlocksFile(const std::vector<BlockFields*>& blocks) {
    std::string out;
    // Keys count from 1 while the vector counts from 0. A null block is left out but keeps its
    // number: a block, a null and a block are written under 1 and 3.
    for (std::size_t n = 0; n < blocks.size(); ++n)
        if (blocks[n]) out += std::to_string(n + 1) + BlockRecordSeparator + SaveBlockRecord(*blocks[n]) + RecordTerminator;
    return out;
}
// blockAt is asked for every valid id in the file, however large, so it has to return null for a
// number that has no block.
void SavedRecords::LoadBlocksFile(const std::string& text, const std::function<BlockFields*(int)>& blockAt) {
    for (const auto& [id, record] : KeyedPieces(text, BlockRecordSeparator))
        if (const std::optional<int> n = SavedId(std::string(id)))
            if (BlockFields* block = blockAt(*n)) LoadBlockRecord(*block, record);
}

void ResetMinigames(Engine& engine) {
    for (int n = 1; n <= engine.nControllers; ++n)
        if (Minigame* game = engine.Controllers.Get(n)) {
            // The state is set after Reset has run, so the game ends up ready whatever the reset
            // did to its state.
            game->Run("Reset");
            game->State = Minigame::MinigameReady;
        }
}

void EndPendingAdTasks(Engine& engine) {
    // The sequences are gathered before any task is completed, so a change to the free flows made
    // by Complete can't shift this loop. Entries may be null and are skipped below.
    std::vector<Friend*> sequences{engine.curFlowFriend};
    for (int n = 1; n <= engine.nFreeFlows; ++n) sequences.push_back(engine.FreeFlows.Get(n));
    for (Friend* sequence : sequences) {
        if (!sequence) continue;
        // Only ad tasks that have started and are not done are completed. One with StartFrame 0
        // has not begun and is left alone, as are tasks of all other types.
        for (Task* task : sequence->Tasks)
            if (task && (task->Type == TaskType::RequestAd || task->Type == TaskType::ShowAd) && task->StartFrame > 0 &&
                task->State != TaskState::Done)
                task->Complete();
    }
}

void SaveService::DeclareStateFieldNames() { orders_.DeclareStateFieldNames(); }

// ---- Save hooks

SaveHookResult SaveHookStep(Engine& engine, int& resume,
                            const std::function<void(const std::string&, const std::string&)>& write) {
    // `resume` belongs to the caller and must be passed back unchanged between the calls of one
    // save. Anything below 1 starts at the first hook.
    for (int n = std::max(resume, 1); n <= engine.nSaveHooks; ++n) {
        SaveHook* hook = engine.SaveHooks.Get(n);
        if (!hook) continue;
        std::string text;
        try {
            // A hook without a Save function still gets its file, with empty text. LoadHookStep
            // takes empty text as nothing to load.
            if (hook->Save) text = hook->Save();
        } catch (const std::exception& e) {
            // A failure ends the whole save, so the place goes back to 1 and the next attempt
            // starts with the first hook instead of in the middle.
            resume = 1;
            const std::string reason = "save hook " + hook->Name + " failed: " + e.what() + "; the save is given up";
            engine.TraceLog(reason);
            return {true, reason};
        } catch (...) {
            resume = 1;
            const std::string reason = "save hook " + hook->Name + " failed; the save is given up";
            engine.TraceLog(reason);
            return {true, reason};
        }
        // This stands outside the try: an exception from `write` goes to the caller and is not
        // reported as a failure of the hook.
        write(hook->Name + SaveHookFileSuffix, text);
        // The budget is looked at only after a hook has been written, so every call gets at least
        // one hook done and the save can't stall. If the time runs out after hook 2 of 5, `resume`
        // becomes 3 and false tells the caller to call again. After the last hook there is no
        // pause.
        if (n < engine.nSaveHooks && engine.FrameBudgetSpent()) {
            resume = n + 1;
            return {false, ""};
        }
    }
    resume = 1;
    return {};
}

SaveHookResult LoadHookStep(Engine& engine, int& resume, const std::function<std::string(const std::string&)>& read) {
    for (int n = std::max(resume, 1); n <= engine.nSaveHooks; ++n) {
        SaveHook* hook = engine.SaveHooks.Get(n);
        if (!hook) continue;
        const std::string text = read(hook->Name + SaveHookFileSuffix);
        // A hook with no saved text is not called and keeps the state it has, for example when the
        // save was made before the hook existed.
        if (!text.empty() && hook->Load) {
            try {
                hook->Load(text);
            } catch (const std::exception& e) {
                // Loading stops at the first hook that fails. The hooks before it have already
                // taken their text, and nothing here takes that back.
                resume = 1;
                const std::string reason = "save hook " + hook->Name + " failed to load: " + e.what();
                engine.TraceLog(reason);
                return {true, reason};
            } catch (...) {
                resume = 1;
                const std::string reason = "save hook " + hook->Name + " failed to load";
                engine.TraceLog(reason);
                return {true, reason};
            }
        }
        // Pauses by the same rule as the save: after at least one hook, never after the last, with
        // `resume` naming the next one to load.
        if (n < engine.nSaveHooks && engine.FrameBudgetSpent()) {
            resume = n + 1;
            return {false, ""};
        }
    }
    // The pass is complete, so the next load begins at the first hook again.
    resume = 1;
    return {};
}

}  // namespace engine
