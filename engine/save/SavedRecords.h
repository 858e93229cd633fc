#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/FieldTable.h"
#include "engine/model/Records.h"
#include "engine/model/SavedStates.h"
#include "engine/save/PropertyOrder.h"
#include "engine/save/RecordFiles.h"
#include "engine/save/SaveCodec.h"

namespace engine {

// ---- One field and one record, for any class with a field table.

// The save form of the field `ref` points at. Slot 0 of a 1-based list is written as nothing.
SaveValue FieldValue(const FieldRef& ref);
// Assigns a decoded value to the field; a list keeps its storage and is refilled. A value the
// field's kind cannot hold gives the kind's empty value (0, false, "", none).
void AssignField(const FieldRef& ref, SaveValue value);

// Puts a record's lines onto `out`. Most lines are short (a flag, nothing, a whole number, a word): they
// gather in a small buffer that goes onto `out` in one piece, not one append a line.
class RecordLineWriter {
public:
    static constexpr std::size_t FixedRoom = 8;  // the longest fixed line, CR LF included

    explicit RecordLineWriter(std::string& out) : out_(out) {}
    // A flag, a text, a number or nothing (an unset value, a null reference) as its whole line, ended
    // by CR LF, straight from the field; false leaves every other kind to the full encode.
    bool PlainLine(const FieldRef& ref);
    // Puts the gathered lines onto `out`; before anything else is put there, and at the record's end.
    void Flush();

private:
    struct Plain;
    std::string& out_;
    std::array<char, 256> pending_;
    std::size_t count_ = 0;
};

// Record lines: each field's encoded value under its own name, each line ended by CR LF.
template <class R>
std::string WriteRecord(const FieldTable<R>& table, R& record, const SaveCodec& codec) {
    // Records of one class come out about the same size: room for the largest so far is made once.
    static std::size_t largest = 0;
    static const std::string separator = SaveCodec::TopSeparator;  // made once, not once a field
    std::string out;
    out.reserve(largest);
    RecordLineWriter lines(out);
    for (const Field<R>& field : table.Fields()) {
        const FieldRef ref = field.Read(record);
        if (lines.PlainLine(ref)) continue;
        lines.Flush();
        codec.AppendValue(out, FieldValue(ref), field.Name, separator);
        out.append("\r\n", 2);
    }
    lines.Flush();
    largest = std::max(largest, out.size());
    return out;
}

// Reads a line straight into the field where the field's kind takes its value as it stands (a flag,
// a text, a number, nothing, an empty list), as the full decode would; false leaves every other field
// and tag to the full decode.
bool ReadPlainField(const FieldRef& ref, std::string_view line, const std::string& separator);
// The same for the record line that begins at `start` in a record's text, read where it stands (no
// line is cut first), moving `start` past its CR LF; false leaves the field and `start` as they were.
bool ReadRecordLine(const FieldRef& ref, std::string_view text, std::size_t& start);

// A tag and body read straight into a field of the kinds most fields have, as the full decode
// would leave it; false for every other pairing.
bool ReadPlainInto(bool* field, char tag, std::string_view body);
bool ReadPlainInto(int* field, char tag, std::string_view body);
bool ReadPlainInto(TaskState* field, char tag, std::string_view body);
bool ReadPlainInto(double* field, char tag, std::string_view body);
bool ReadPlainInto(std::string* field, char tag, std::string_view body);
bool ReadPlainInto(Value* field, char tag, std::string_view body);
// A list of texts takes an array of texts and nothings (an item's messages, one a language).
bool ReadPlainInto(List1<std::string>* field, char tag, std::string_view body);
bool ReadPlainInto(std::vector<std::string>* field, char tag, std::string_view body);

// The tag and body of the record line that begins at `line`, cut where it stands as CutTag cuts the
// line alone, and where the next line begins; null for a line only the full decode reads (no tag
// and separator at its head, a separator in its body, or the last line, which no CR LF ends).
// Inline: it runs for every field of a load.
[[gnu::always_inline]] inline const char* CutRecordLine(const char* line, const char* end, char& tag,
                                                        std::string_view& body) {
    static constexpr std::string_view separator = SaveCodec::TopSeparator;
    static_assert(separator.size() == 2);
    // Pairs of characters are compared whole (each one load and compare).
    if (end - line < 5 || std::memcmp(line + 1, separator.data(), 2) != 0) return nullptr;
    tag = line[0];
    const char* const from = line + 3;
    // Most lines are nothing or a flag: a body of no character or one, which holds no separator.
    if (std::memcmp(from, "\r\n", 2) == 0) {
        body = {};
        return from + 2;
    }
    if (end - from >= 3 && std::memcmp(from + 1, "\r\n", 2) == 0) {
        body = std::string_view(from, 1);
        return from + 3;
    }
    const char* at = from;
    for (; at + 1 < end && !(at[0] == '\r' && at[1] == '\n'); ++at)
        if (at[0] == separator[0] && at[1] == separator[1]) return nullptr;
    if (at + 1 >= end) return nullptr;
    body = std::string_view(from, static_cast<std::size_t>(at - from));
    return at + 2;
}

// ReadRecordLine for a field that is a data member of a kind most fields have, reached through the
// field's kind and member; false, with nothing read, for any other field and for a line the plain
// read leaves to the full decode.
template <class R>
[[gnu::always_inline]] inline bool ReadMemberLine(const Field<R>& field, R& record, std::string_view text,
                                                  std::size_t& start) {
    const std::size_t kind = field.Kind;
    if (kind != FieldKind<bool*>() && kind != FieldKind<Value*>() && kind != FieldKind<std::string*>() &&
        kind != FieldKind<int*>() && kind != FieldKind<TaskState*>() && kind != FieldKind<double*>() &&
        kind != FieldKind<List1<std::string>*>() &&
        kind != FieldKind<std::vector<std::string>*>())
        return false;
    if (start >= text.size()) return false;
    char tag;
    std::string_view body;
    const char* const next = CutRecordLine(text.data() + start, text.data() + text.size(), tag, body);
    if (!next) return false;
    bool read;
    switch (kind) {
    case FieldKind<bool*>(): read = ReadPlainInto(field.template MemberOf<bool>(record), tag, body); break;
    case FieldKind<Value*>(): read = ReadPlainInto(field.template MemberOf<Value>(record), tag, body); break;
    case FieldKind<std::string*>(): read = ReadPlainInto(field.template MemberOf<std::string>(record), tag, body); break;
    case FieldKind<int*>(): read = ReadPlainInto(field.template MemberOf<int>(record), tag, body); break;
    case FieldKind<TaskState*>(): read = ReadPlainInto(field.template MemberOf<TaskState>(record), tag, body); break;
    case FieldKind<List1<std::string>*>():
        read = ReadPlainInto(field.template MemberOf<List1<std::string>>(record), tag, body);
        break;
    case FieldKind<std::vector<std::string>*>():
        read = ReadPlainInto(field.template MemberOf<std::vector<std::string>>(record), tag, body);
        break;
    default: read = ReadPlainInto(field.template MemberOf<double>(record), tag, body); break;
    }
    if (read) start = static_cast<std::size_t>(next - text.data());
    return read;
}

// The line of a record that begins at `start`, moving `start` past its CR LF; once the last line
// is taken `start` is npos, and no line is left.
inline std::string_view NextRecordLine(std::string_view text, std::size_t& start) {
    // Lines are short (a tag, a separator and a few characters): read through, not searched.
    for (std::size_t at = start; at + 1 < text.size(); ++at)
        if (text[at] == '\r' && text[at + 1] == '\n') {
            const std::string_view line = text.substr(start, at - start);
            start = at + 2;
            return line;
        }
    const std::string_view line = text.substr(std::min(start, text.size()));
    start = std::string_view::npos;
    return line;
}

// A record's lines, each ended by CR LF.
std::vector<std::string> RecordLines(const std::string& text);
// The same lines as views into `text`, for a load that only reads them.
// `expected` lines are made room for at once (a record has about one a field).
std::vector<std::string_view> RecordLineViews(std::string_view text, std::size_t expected = 0);

// Assigns every field the order map places in the saved record; the others keep their values.
template <class R>
void ReadRecord(const FieldTable<R>& table, R& record, std::string_view text, const OrderMap& map,
                const SaveCodec& codec) {
    static const std::string separator = SaveCodec::TopSeparator;  // made once, not once a field
    const auto& fields = table.Fields();
    auto read = [&](const FieldRef& ref, std::string_view line) {
        if (ReadPlainField(ref, line, separator)) return;
        // Only an array reads what the field holds (it refills it); other values skip the copy.
        const bool array = !line.empty() && line.front() == 'A';
        AssignField(ref, codec.DecodeValue(line, separator, array ? FieldValue(ref) : SaveValue()));
    };
    // A slot saved by this build keeps the fields' own order: its lines are read as they come, for as
    // long as the map agrees (found first, in a tight pass over the map, so the reading loop asks
    // nothing of it). The bounds are taken once: a field's store could alias them, so the loop would
    // fetch them again.
    const std::size_t count = fields.size();
    const std::size_t inOrder = std::min(count, map.size());
    const Field<R>* const field = fields.data();
    const std::optional<int>* const placed = map.data();
    std::size_t agreeing = 0;  // the fields the map keeps at their own places, from the first on
    while (agreeing < inOrder && placed[agreeing] == static_cast<int>(agreeing)) ++agreeing;
    std::size_t i = 0;
    for (std::size_t start = 0; i < agreeing && start != std::string_view::npos; ++i) {
        if (ReadMemberLine(field[i], record, text, start)) continue;
        const FieldRef ref = field[i].Bind(record);
        if (!ReadRecordLine(ref, text, start)) read(ref, NextRecordLine(text, start));
    }
    if (i == count) return;
    // The rest by the map (the lines read so far are where it places them).
    const std::vector<std::string_view> lines = RecordLineViews(text, fields.size() + 1);
    for (; i < fields.size(); ++i) {
        const std::optional<int> position = i < map.size() ? map[i] : std::nullopt;
        if (!position || *position < 0 || *position >= static_cast<int>(lines.size())) continue;
        read(fields[i].Bind(record), lines[*position]);
    }
}

// ---- The slot's record files keyed by saved id: id, separator, record, terminator.

inline constexpr const char* SceneRecordSeparator = "|_|S|_|";
inline constexpr const char* MovieCharacterRecordSeparator = "|_|O|_|";
inline constexpr const char* SortRuleRecordSeparator = "|_|L|_|";
inline constexpr const char* FriendRecordSeparator = "%&%";
inline constexpr const char* MinigameRecordSeparator = "%&%";
inline constexpr const char* BlockRecordSeparator = "|_|K|_|";
inline constexpr const char* SceneGroupRecordSeparator = "|_|Z|_|";

// The suffix of a save hook's slot file.
inline constexpr const char* SaveHookFileSuffix = "_cd.txt";

// The records of every saved class, in the slot's property orders (the codec's field maps).
class SavedRecords : public RecordLayer {
public:
    SavedRecords(Engine& engine, const SaveCodec& codec, const PropertyOrders& orders)
        : engine_(engine), codec_(codec), orders_(orders) {}

    std::string SaveEngineRecord();
    // Also bounds the counts against their lists (nActions, nFreeFlows, nDynamicVars).
    void LoadEngineRecord(const std::string& text);
    std::string SaveInventoryRecord(InventarioFields& inventory);
    // Bounds nItems/Items, nBoxes, nBoxesVisible and BoxDragged against the panel's boxes.
    void LoadInventoryRecord(InventarioFields& inventory, const std::string& text);

    std::string SaveItem(Item& item);
    void LoadItem(Item& item, std::string_view text) override;
    std::string SaveSceneRecord(Scene& scene);
    void LoadSceneRecord(Scene& scene, std::string_view text);
    std::string SaveMovieCharacterRecord(MovieCharacter& character);
    // A saved walk path whose fPath1/fPath2 differ in length is refused: the path keeps its value,
    // the walk stops and the character leaves the walking list (RefusedWalk tells the load).
    void LoadMovieCharacterRecord(MovieCharacter& character, std::string_view text);
    bool RefusedWalk(const MovieCharacter* character) const;
    std::string SaveVoiceRecord(Voice& voice);
    void LoadVoiceRecord(Voice& voice, std::string_view text);
    std::string SaveSortRuleRecord(SortRule& rule);
    void LoadSortRuleRecord(SortRule& rule, std::string_view text);
    std::string SaveDialogRecord(Dialog& dialog);
    void LoadDialogRecord(Dialog& dialog, std::string_view text);
    std::string SaveGestureRecord(Gesture& gesture);
    void LoadGestureRecord(Gesture& gesture, std::string_view text);

    std::string SaveTask(Task& task);
    void LoadTask(Task& task, std::string_view text) override;
    std::string SaveFriendRecord(Friend& sequence);
    void LoadFriendRecord(Friend& sequence, std::string_view text);
    std::string SaveBlockAdminRecord(BlockAdminFields& admin);
    void LoadBlockAdminRecord(BlockAdminFields& admin, std::string_view text);
    std::string SaveBlockRecord(BlockFields& block);
    void LoadBlockRecord(BlockFields& block, std::string_view text);
    std::string SaveMinigameRecord(Minigame& game);
    void LoadMinigameRecord(Minigame& game, std::string_view text);
    std::string SaveSceneGroupRecord(SceneGroup& group);
    void LoadSceneGroupRecord(SceneGroup& group, std::string_view text);

    // RecordLayer, for the sliced Items.txt and Tasks.txt.
    std::string ItemRecord(Item& item) override { return SaveItem(item); }
    std::string TaskRecord(Task& task) override { return SaveTask(task); }

    // The files of one step each. A file's pieces whose saved id maps to nothing are skipped.
    std::string SaveScenesFile();
    void LoadScenesFile(const std::string& text, const SaveReferences& refs);
    std::string SaveMovieCharactersFile();
    void LoadMovieCharactersFile(const std::string& text, const SaveReferences& refs);
    std::string SaveSortRulesFile();
    void LoadSortRulesFile(const std::string& text, const SaveReferences& refs);
    // No key: the n-th piece (from 0) belongs to voice n + 1; empty pieces are passed over.
    std::string SaveVoicesFile();
    void LoadVoicesFile(const std::string& text);
    // The sequences Friends.txt holds: the foreground one, each running free flow, then the owner of
    // every scene's event checks (a sequence may stand more than once; the last record read wins).
    std::vector<Friend*> FriendsToSave() const;
    std::string SaveFriendsFile();
    void LoadFriendsFile(const std::string& text, const SaveReferences& refs);
    std::string SaveMinigamesFile();
    // `placeOf` maps a saved mini-game id to its place now (the id list's map); without one the
    // saved id is the place.
    void LoadMinigamesFile(const std::string& text,
                           const std::function<std::optional<int>(int)>& placeOf = {});
    std::string SaveSceneGroupsFile();
    void LoadSceneGroupsFile(const std::string& text, const SaveReferences& refs);
    // The dialogue manager's nodes, keyed by their 1-based place in its list.
    std::string SaveBlocksFile(const std::vector<BlockFields*>& blocks);
    void LoadBlocksFile(const std::string& text, const std::function<BlockFields*(int savedId)>& blockAt);

private:
    const OrderMap& Map(SavedClass c) const { return orders_.Of(c).Map; }
    void Bounded(int& count, int limit, const char* what);

    Engine& engine_;
    const SaveCodec& codec_;
    const PropertyOrders& orders_;
    std::vector<const MovieCharacter*> refusedWalks_;
};

// ---- Around the load of these records

// Every mini-game reset (its clip's Reset when it offers one) and back at 101, before records are read.
void ResetMinigames(Engine& engine);
// Completes each started, unfinished advert task (REQUEST_AD, SHOW_AD) of the foreground sequence
// and of the running free flows: a loaded game never waits for an advert asked for before the save.
void EndPendingAdTasks(Engine& engine);

// ---- Save hooks: custom data kept beside the records, one slot file each.

// What a hook step ended with: whether it finished and, when a hook threw, why.
struct SaveHookResult {
    bool Done = true;
    std::string Failure;  // empty unless a hook threw
};

// Calls each hook's Save from `resume` on and writes its text to Name + "_cd.txt", sliced by the
// frame budget. A hook that throws stops the step with the failure named: the save is given up,
// the slot's previous files stay, and play goes on.
SaveHookResult SaveHookStep(Engine& engine, int& resume,
                            const std::function<void(const std::string& file, const std::string& text)>& write);
// Hands each hook the text of its file (a hook whose file is empty is not called). A hook that throws
// stops the step with the failure named.
SaveHookResult LoadHookStep(Engine& engine, int& resume, const std::function<std::string(const std::string& file)>& read);

}  // namespace engine
