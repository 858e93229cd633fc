/*
 * Pins down the one-line text form in which a value is saved, a tag followed by a body, and checks
 * what such lines read back as. Most tests share a small world: an engine with registered records,
 * a resolver that can remap saved ids, and a codec working through it. Values go out through
 * EncodeValue or AppendValue and come back through DecodeValue. The direct paths, which search,
 * cut, read or write without the full codec, are run over the same inputs as the plain way and
 * must agree with it, including on odd and damaged lines.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/SortRule.h"
#include "engine/model/Task.h"
#include "engine/model/SceneGroup.h"
#include "engine/model/Voice.h"
#include "engine/save/SaveCodec.h"
#include "engine/save/SavedRecords.h"
#include "engine/save/SaveText.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace {

using engine::SaveCodec;
using engine::SaveValue;

// The name matters because a clip is saved by the names on its way down from the root, as in
// mcCuarto.mcPato. The clip has no parent yet; until it is added under the root it has no path to
// save.
engine::ClipPtr NamedClip(const std::string& name) {
    auto clip = std::make_shared<platform::Clip>(1);
    clip->setName(name);
    return clip;
}

// Five items, three scene groups and a voice registered in an engine, with a root clip holding
// mcCuarto.mcPato; the remap of the scene groups can be set per test.
struct CodecWorld {
    // Declared first because the members below are built with a reference to it. Members are
    // destroyed in reverse order, so the engine also outlives the records, the resolver and the
    // codec.
    engine::Engine Engine;
    engine::ClipPtr Root = NamedClip("root");
    engine::ClipPtr Cuarto = NamedClip("mcCuarto");
    engine::ClipPtr Pato = NamedClip("mcPato");
    std::vector<std::unique_ptr<engine::Item>> Items;
    std::vector<std::unique_ptr<engine::SceneGroup>> Groups;
    std::unique_ptr<engine::Voice> Voice;

    // While GroupMap is empty, ids of every tag take the ordinary route. Once it is filled, a Z id
    // must be found in it: with {{2, 3}}, saved group 2 is place 3 and saved group 1 gives no
    // place at all. Other tags are unaffected.
    struct References : engine::EngineReferences {
        using EngineReferences::EngineReferences;
        std::map<int, int> GroupMap;  // saved id -> current position, when set
        std::optional<int> Remap(char tag, int savedId) const override {
            if (tag != 'Z' || GroupMap.empty()) return EngineReferences::Remap(tag, savedId);
            auto found = GroupMap.find(savedId);
            if (found == GroupMap.end()) return std::nullopt;
            return found->second;
        }
    } Refs{Engine};
    // A test may fill Refs.GroupMap after the world is built, and the codec's next read follows
    // the new map.
    SaveCodec Codec{Refs};

    CodecWorld() {
        Engine.Root = Root;
        Root->addChild(Cuarto);
        Cuarto->addChild(Pato);
        for (int n = 1; n <= 5; ++n) {
            // The vector owns the items while the engine's list holds plain pointers to them. The
            // list counts from 1, and Id is set to the same number, since the id is what a line
            // such as I_%2 carries. nItems has to match: it is what makes I_%9 lead nowhere.
            Items.push_back(std::make_unique<engine::Item>(Engine, nullptr, "ITEM" + std::to_string(n), "O"));
            Items.back()->Id = n;
            Engine.Items.Put(n, Items.back().get());
        }
        Engine.nItems = 5;
        for (int n = 1; n <= 3; ++n) {
            Groups.push_back(std::make_unique<engine::SceneGroup>(Engine, "GROUP" + std::to_string(n)));
            Groups.back()->Id = n;
            Engine.SceneGroups.Put(n, Groups.back().get());
        }
        Engine.nSceneGroups = 3;
        Voice = std::make_unique<engine::Voice>(Engine, "VozAbuela");
        // The voice has an id and so can be written, but it is not put in Engine.Voices here.
        // EveryKindWorld registers it for the tests that read one back.
        Voice->Id = 3;
    }
    // Takes the number counted from 1, as the engine does: Item(3) is Items[2]. The world keeps
    // ownership.
    engine::Item* Item(int n) { return Items[n - 1].get(); }
};

struct NumberCase {
    double number;
    const char* text;
};

// Saved ids come from files a player or a failing disk may have spoilt: only whole ids in range.
TEST(SavedIdTest, ReadsOnlyWholeIdsFromOneToABillion) {
    // The upper end itself is accepted. 3e9 and 1e30 are whole numbers but lie beyond it, and
    // neither fits a 32-bit int, so the range has to be checked before any conversion to int. Text
    // that is no number gives no id rather than 0.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"3", 3},           {"1000000000", 1000000000}, {"0", std::nullopt},    {"-2", std::nullopt},
        {"1.5", std::nullopt}, {"3e9", std::nullopt},   {"1e30", std::nullopt}, {"NaN", std::nullopt},
        {"", std::nullopt},  {"abc", std::nullopt}};
    for (const auto& [text, id] : cases) EXPECT_EQ(engine::SavedId(text), id) << text;
}

TEST(SaveCodecTest, NumbersAreWrittenInTheirShortestExactText) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Plain digits are used up to but not including 1e21 and down to 1e-6; outside that range the
    // exponent form takes over, with its sign written: 1e20 has all its 21 digits, 1e21 is 1e+21
    // and 1e-7 stays 1e-7. Shortest exact means no digit more than needed to get the same double
    // back, so 0.1 is 0.1 while 0.1 + 0.2 needs 17 digits.
    const NumberCase cases[] = {
        {0, "N_%0"},         {-0.0, "N_%0"},  // -0 is pinned to "0"
        {0.1, "N_%0.1"},     {15, "N_%15"},   {-3, "N_%-3"},  {-12.35, "N_%-12.35"},
        {1e20, "N_%100000000000000000000"},   {1e21, "N_%1e+21"},  {1.5e22, "N_%1.5e+22"},
        {1e-6, "N_%0.000001"}, {1e-7, "N_%1e-7"}, {-2.5e-9, "N_%-2.5e-9"}, {123.456, "N_%123.456"},
        {nan, "N_%NaN"},     {inf, "N_%Infinity"}, {-inf, "N_%-Infinity"},
        {9007199254740991.0, "N_%9007199254740991"}, {-9007199254740991.0, "N_%-9007199254740991"},
        {9007199254740992.0, "N_%9007199254740992"}, {123456789012345680000.0, "N_%123456789012345680000"},
        {1e15 + 0.5, "N_%1000000000000000.5"},
        {1.5e-7, "N_%1.5e-7"}, {0.000123, "N_%0.000123"}, {-0.5, "N_%-0.5"}, {0.1 + 0.2, "N_%0.30000000000000004"},
        {1e300, "N_%1e+300"}, {5e-324, "N_%5e-324"}, {-1.7976931348623157e308, "N_%-1.7976931348623157e+308"},
    };
    CodecWorld w;
    for (const NumberCase& c : cases) {
        EXPECT_EQ(w.Codec.EncodeValue(c.number), c.text) << c.number;
        SaveValue back = w.Codec.DecodeValue(c.text);
        ASSERT_TRUE(back.Is<double>()) << c.text;
        // NaN is not equal to itself, so an equality check would fail even on a right answer.
        if (std::isnan(c.number))
            EXPECT_TRUE(std::isnan(back.As<double>()));
        else
            EXPECT_EQ(back.As<double>(), c.number == 0 ? 0.0 : c.number) << c.text;
    }
}

// Each golden line with what it reads back as, given as its own encoding ("nothing" for none).
struct DecodeCase {
    const char* line;
    const char* readsAs;
};

// The separator search answers as the ordinary one, for the separators of every file.
TEST(SaveCodecTest, TheSeparatorSearchFindsWhatFindFinds) {
    const std::vector<std::string> texts = {"",      "_",        "_%",       "a_%b_%c", "%_%",   "__%%",  "_%_%",
                                            "$_$#|_", "x_$|#_y",  "_$#|_$|#_", "aa",      "a",     "_&_#_&",
                                            // Longer than a line is read through, so searched.
                                            "1$0$1$136$0$1$1$55.5$790$440_%x", "mcGuiaArbustoLaguna_%3_%M_%_%1$0$1$10",
                                            // Past the characters read through, and across their end.
                                            std::string(23, 'x') + "_%" + std::string(30, 'y') + "$aa_$#|_$|#_%",
                                            std::string(24, 'x') + "_$|#_" + std::string(40, '_') + "%&\r\n",
                                            std::string(30, '|') + "|||_X_|||" + std::string(30, '|') + "#@&1|_|I|_|x",
                                            "12|_|I|_|" + std::string(30, '_') + "I_%|_|I|_#@#@&"};
    // The start runs to one past the end on purpose. An empty separator is found at every start up
    // to the text's length, the length included, and at one more the answer is npos. "aa" and the
    // runs of underscores bring in matches that overlap or begin falsely.
    for (const std::string separator : {"_%", "_&", "_#", "_$#|_", "_$|#_", "#@&", "|_|I|_|", "|||_X_|||", "aa", "\r\n", "$", ""})
        for (const std::string& text : texts)
            for (std::size_t from = 0; from <= text.size() + 1; ++from)
                EXPECT_EQ(engine::FindSeparator(text, separator, from), text.find(separator, from))
                    << "\"" << separator << "\" in \"" << text << "\" from " << from;
}

// A search on one character of what is sought answers as the ordinary search, whichever character.
TEST(SaveCodecTest, TheSearchOnOneCharacterFindsWhatFindFinds) {
    const std::vector<std::string> texts = {"",           "|",          "|||_@_|||",  "||||_@_||||",  "|||_@_||",
                                            "a|||_X_|||b", "|||_@_|||_@_|||", "@_|||_@", "1|||_@_|||x|y@z|||_X_|||",
                                            "|||_@_||||||_@_|||", "_%_%", "a_%b", "%_%"};
    // key is the place in part of the character searched for. It runs up to part.size(), a place
    // with no character, and for the empty part 0 is the only key; the answer must still be that
    // of find.
    for (const std::string part : {"|||_@_|||", "|||_X_|||", "_%", "@", ""})
        for (std::size_t key = 0; key <= part.size(); ++key)
            for (const std::string& text : texts)
                for (std::size_t from = 0; from <= text.size() + 1; ++from)
                    EXPECT_EQ(engine::FindOnCharacter(text, part, key, from), text.find(part, from))
                        << "\"" << part << "\" on " << key << " in \"" << text << "\" from " << from;
}

// The plain way to cut a text: search, cut, go on after the separator.
std::vector<std::string> PlainSplit(const std::string& text, const std::string& separator) {
    // An empty separator would be found at every start without moving on, and the loop below would
    // not end. The whole text counts as one piece instead.
    if (separator.empty()) return {text};
    std::vector<std::string> out;
    std::size_t start = 0;
    // The start moves in the loop's last clause, after the piece has been cut from the old one.
    // Matches do not overlap: "aaa" cut at "aa" gives an empty piece and "a".
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
        out.push_back(text.substr(start, at - start));
    // What follows the last separator is added even when empty, so "a_%" gives "a" and "", and
    // there is at least one piece for any text.
    out.push_back(text.substr(start));
    return out;
}

// The pieces cut in place are the pieces the plain way cuts, whether a line is read through (short,
// with a one-character separator) or searched, and so are SplitText's.
TEST(SaveCodecTest, PiecesInPlaceAreThePiecesThePlainWayCuts) {
    // Lengths gather around 96 characters, some with the separator at the very end or running
    // across that length, so short and long texts are both cut at their edges.
    const std::vector<std::string> texts = {"",         "_",         "_%",       "%",          "a_%b_%c",    "_%_%",
                                            "__%%",     "_%%_%",     "%_%_",     "a_%",        "_%a",        "aaa",
                                            "0_%mcGuia_%3_%M_%_%1$0$1$10$55.5$790$440", "$",  "$$a$", "|a||b|",
                                            std::string(95, 'x') + "_%", std::string(96, '$'), std::string(97, '|'), std::string(96, '_') + "%",
                                            std::string(97, 'y') + "_%z", std::string(40, '_') + "%_%" + std::string(60, '%')};
    std::vector<std::string_view> pieces;
    for (const std::string separator : {"_%", "aa", "\r\n", "$", "|", "_$|#_", ""})
        for (const std::string& text : texts) {
            // The same vector serves every text, so each call has to replace what the last one
            // left. The views point into text, which must stay alive and unchanged while they are
            // used.
            engine::SplitViews(pieces, text, separator);
            const std::vector<std::string> expected = PlainSplit(text, separator);
            EXPECT_EQ(std::vector<std::string>(pieces.begin(), pieces.end()), expected)
                << "\"" << separator << "\" in \"" << text << "\"";
            EXPECT_EQ(engine::SplitText(text, separator), expected) << "\"" << separator << "\" in \"" << text << "\"";
        }
    // A view of nothing at all (no characters behind it) is one empty piece too.
    for (const std::string separator : {"_%", "$", "_$|#_"}) {
        engine::SplitViews(pieces, std::string_view(), separator);
        EXPECT_EQ(pieces, std::vector<std::string_view>{""}) << separator;
    }
}

TEST(SaveCodecTest, LinesReadBackByTheirTag) {
    // An empty number body is 0 and blanks around a number are ignored, while other text gives
    // NaN. For a bool, the body f is false and the others tried here, even an empty one, are true.
    // Ids must be whole and registered: with five items, I_%9, I_%0 and I_%2.5 all read as
    // nothing. A tag is a single letter at the very start, so SS_%x and _%S_%x have none that
    // counts.
    const DecodeCase cases[] = {
        {"N_%", "N_%0"},           {"N_%abc", "N_%NaN"},    {"N_% 7 ", "N_%7"},
        {"B_%t", "B_%t"},          {"B_%f", "B_%f"},        {"B_%", "B_%t"},        {"B_%x", "B_%t"},
        {"S_%", "S_%"},            {"S_%hola", "S_%hola"},  {"U_%", "nothing"},
        {"DESIGN", "nothing"},     {"FUNCTION", "nothing"}, {"ERROR", "nothing"},   {"", "nothing"},
        {"W_%1", "nothing"},       {"s_%x", "nothing"},     {"I_%4", "I_%4"},       {"I_%9", "nothing"},
        {"I_%0", "nothing"},       {"I_%2.5", "nothing"},   {"V_%7_%Nadie", "nothing"},
        {"M_%mcCuarto.mcPato", "M_%mcCuarto.mcPato"},       {"M_%mcCuarto.mcNada", "nothing"},
        {"M_%mcCuarto", "M_%mcCuarto"},
        // A one-letter line is a tag with an empty body; the body ends at the next separator.
        {"S", "S_%"},              {"N", "N_%0"},           {"U", "nothing"},       {"_", "nothing"},
        {"_%S_%x", "nothing"},     {"SS_%x", "nothing"},    {"S%_%x", "nothing"},   {"S_%a_%b", "S_%a"},
        {"S_%a_b%c", "S_%a_b%c"},  {"S_%_%", "S_%"},        {"S_%%_%x", "S_%%"},    {"S_%a_", "S_%a_"},
    };
    CodecWorld w;
    for (const DecodeCase& c : cases) {
        SaveValue value = w.Codec.DecodeValue(c.line);
        std::string got = value.IsNothing() ? "nothing" : w.Codec.EncodeValue(value);
        EXPECT_EQ(got, c.readsAs) << "line \"" << c.line << "\"";
    }
}

// A field read straight, from its line alone or where the line stands in a record, leaves the
// field as the full decode does, whatever the line holds and whatever the field's kind.
TEST(SaveCodecTest, AFieldReadStraightHoldsWhatTheFullDecodeGives) {
    CodecWorld w;
    // Each line is read into every kind of field, so most pairs do not match: a text line meets a
    // whole number, an array line meets a bool. "S_%a\r" ends in half a line break, which puts
    // \r\r\n into the record, and the reader must keep the first \r as part of the line.
    const char* lines[] = {"N_%",    "N_%12", "N_%-0",  "N_%007",  "N_%2.5",   "N_%abc",  "N_% 7 ", "N_%1e300",
                           "N_%-",   "B_%t",  "B_%f",   "B_%",     "S_%",      "S_%hola", "S_%a_%b", "S_%12",
                           "U_%",    "U",     "S",      "N",       "B",        "",        "_%S_%x", "SS_%x",
                           "Q_%a~7Eb", "I_%2", "M_%mcCuarto", "A_%N_&1_#N_&2", "A_%",   "A_%_%x", "A_%S_&",
                           "U_%_%x", "B_%t_%", "S_%a\r", "S_%a_", "B\r_%t"};
    // Three copies of a field: one read by ReadPlainField, one by ReadRecordLine on the line within
    // a record, one by the full decode; each falls back on the full decode, as a load does.
    auto read = [&](std::array<engine::FieldRef, 3> fields, const std::string& line) {
        // False means the line was not taken, and the field still needs the full decode. Which
        // lines are taken is left open; what the field ends up holding is not.
        if (!engine::ReadPlainField(fields[0], line, SaveCodec::TopSeparator))
            engine::AssignField(fields[0], w.Codec.DecodeValue(line));
        // The second line is there to show a reader that runs too far: its 9 would turn up in the
        // field or in the position.
        const std::string record = line + "\r\nN_%9\r\n";
        // A line that is taken moves start past its text and the two characters of the line break:
        // N_%12 gives 5 + 2 = 7. A line that is refused must leave start at 0, because
        // NextRecordLine then reads the same line again from there.
        std::size_t start = 0;
        if (engine::ReadRecordLine(fields[1], record, start)) {
            EXPECT_EQ(start, line.size() + 2) << line;
        } else {
            EXPECT_EQ(start, 0u) << line;
            engine::AssignField(fields[1], w.Codec.DecodeValue(engine::NextRecordLine(record, start)));
        }
        engine::AssignField(fields[2], w.Codec.DecodeValue(line));
    };
    // Stricter than == in one way and looser in another: 0 and -0 count as different, which
    // matters for N_%-0, and two NaNs count as equal.
    auto same = [](double a, double b) { return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b); };
    // The other kinds compare by what a save would write of them.
    auto written = [&](engine::FieldRef field) { return w.Codec.EncodeValue(engine::FieldValue(field)); };
    for (const std::string line : lines) {
        // The copies start at 5 rather than 0, so a field that was left alone can be told from one
        // that was set to 0. The other kinds begin with a value of their own for the same reason.
        int wholes[3] = {5, 5, 5};
        read({&wholes[0], &wholes[1], &wholes[2]}, line);
        // A task's state is saved as its number: it reads as a whole number does.
        engine::TaskState states[3] = {engine::TaskState::Done, engine::TaskState::Done, engine::TaskState::Done};
        read({&states[0], &states[1], &states[2]}, line);
        double numbers[3] = {5, 5, 5};
        read({&numbers[0], &numbers[1], &numbers[2]}, line);
        bool flags[3] = {true, true, true};
        read({&flags[0], &flags[1], &flags[2]}, line);
        std::string texts[3] = {"x", "x", "x"};
        read({&texts[0], &texts[1], &texts[2]}, line);
        engine::Value values[3] = {engine::Value("x"), engine::Value("x"), engine::Value("x")};
        read({&values[0], &values[1], &values[2]}, line);
        engine::Item* items[3] = {w.Item(1), w.Item(1), w.Item(1)};
        read({&items[0], &items[1], &items[2]}, line);
        engine::ItemSlot slots[3] = {std::string("x"), std::string("x"), std::string("x")};
        read({&slots[0], &slots[1], &slots[2]}, line);
        engine::ClipPtr clips[3] = {w.Pato, w.Pato, w.Pato};
        read({&clips[0], &clips[1], &clips[2]}, line);
        engine::List1<std::string> lists[3];
        for (auto& list : lists) list.Put(2, "y");
        read({&lists[0], &lists[1], &lists[2]}, line);
        std::vector<double> vectors[3] = {{1, 2}, {1, 2}, {1, 2}};
        read({&vectors[0], &vectors[1], &vectors[2]}, line);
        // Copy 2 holds the full decode, against which the two direct reads are measured.
        for (int n : {0, 1}) {
            EXPECT_EQ(wholes[n], wholes[2]) << line;
            EXPECT_EQ(static_cast<int>(states[n]), wholes[2]) << line;
            EXPECT_TRUE(same(numbers[n], numbers[2])) << line << ": " << numbers[n] << " and " << numbers[2];
            EXPECT_EQ(flags[n], flags[2]) << line;
            EXPECT_EQ(texts[n], texts[2]) << line;
            EXPECT_EQ(values[n].IsNumber(), values[2].IsNumber()) << line;
            EXPECT_EQ(values[n].IsText(), values[2].IsText()) << line;
            EXPECT_EQ(values[n].IsBool(), values[2].IsBool()) << line;
            EXPECT_EQ(values[n].ToText(), values[2].ToText()) << line;
            EXPECT_EQ(items[n], items[2]) << line;
            EXPECT_EQ(written(&slots[n]), written(&slots[2])) << line;
            EXPECT_EQ(clips[n], clips[2]) << line;
            EXPECT_EQ(lists[n].Slots(), lists[2].Slots()) << line;
            EXPECT_EQ(vectors[n], vectors[2]) << line;
        }
    }
}

// A record of one field of each kind, every one a data member: the load reads the common kinds
// through their place in the record, without binding them.
struct EveryKind {
    // The start values differ from what an empty body gives: N_% would set Whole to 0, so a 5
    // still there afterwards shows that the field was not touched.
    bool Flag = true;
    int Whole = 5;
    double Number = 5;
    std::string Text = "x";
    engine::Value Any = engine::Value("x");
    engine::Item* Ref = nullptr;
    std::vector<double> Path{1, 2};
    engine::List1<std::string> Texts;
    std::vector<std::string> Names{"a", "b"};
    // Same type as Whole but added with a function instead of a member pointer. The table then has
    // no kind for it, and a load has to call the bind to reach it.
    int Side = 5;  // reached through a bind, not as a member

    EveryKind() { Texts.Put(2, "y"); }

    static const engine::FieldTable<EveryKind>& Fields() {
        // Built once, on the first call, and shared after that. It holds member pointers and a
        // function but no record, so one table serves every EveryKind.
        static const engine::FieldTable<EveryKind> table = [] {
            engine::FieldTable<EveryKind> t;
            // The order of the Add calls is the order of the lines in a record, and the tests also
            // count on it when they pick fields by number. A new field belongs in the same place
            // in the list of kinds the table test expects.
            t.Add("Flag", &EveryKind::Flag)
                .Add("Whole", &EveryKind::Whole)
                .Add("Number", &EveryKind::Number)
                .Add("Text", &EveryKind::Text)
                .Add("Any", &EveryKind::Any)
                .Add("Ref", &EveryKind::Ref)
                .Add("Path", &EveryKind::Path)
                .Add("Texts", &EveryKind::Texts)
                .Add("Names", &EveryKind::Names)
                .AddBound("Side", [](EveryKind& r) -> engine::FieldRef { return &r.Side; });
            return t;
        }();
        return table;
    }
};

TEST(SaveCodecTest, AFieldTableKnowsTheKindAndMemberOfEachDataMember) {
    const auto& fields = EveryKind::Fields().Fields();
    // Listed in the order of the Add calls. A kind is the index of that pointer type among the
    // alternatives of FieldRef, and variant_npos stands for none, as with Side in the last place.
    const std::size_t kinds[] = {engine::FieldKind<bool*>(),        engine::FieldKind<int*>(),
                                 engine::FieldKind<double*>(),      engine::FieldKind<std::string*>(),
                                 engine::FieldKind<engine::Value*>(), engine::FieldKind<engine::Item**>(),
                                 engine::FieldKind<std::vector<double>*>(), engine::FieldKind<engine::List1<std::string>*>(),
                                 engine::FieldKind<std::vector<std::string>*>(), std::variant_npos};
    EveryKind record;
    for (std::size_t n = 0; n < fields.size(); ++n) {
        EXPECT_EQ(fields[n].Kind, kinds[n]) << fields[n].Name;
        // The member reached through the kind is the very field the bind gives.
        if (kinds[n] != std::variant_npos) {
            EXPECT_EQ(fields[n].Kind, fields[n].Bind(record).index()) << fields[n].Name;
        }
    }
    // Addresses are compared, not values: MemberOf must lead to the field inside this very record.
    EXPECT_EQ(fields[0].MemberOf<bool>(record), &record.Flag);
    EXPECT_EQ(fields[1].MemberOf<int>(record), &record.Whole);
    EXPECT_EQ(fields[2].MemberOf<double>(record), &record.Number);
    EXPECT_EQ(fields[3].MemberOf<std::string>(record), &record.Text);
    EXPECT_EQ(fields[4].MemberOf<engine::Value>(record), &record.Any);
    // FieldRef has no alternative for char, and asking for its kind gives variant_npos.
    EXPECT_EQ(engine::FieldKind<char*>(), std::variant_npos);
}

// Every field of a record read in order gives what the full decode of its line gives, whatever
// the line holds, the line standing first, in the middle or last of the record.
TEST(SaveCodecTest, ARecordReadInOrderHoldsWhatTheFullDecodeGives) {
    CodecWorld w;
    const char* lines[] = {"N_%",    "N_%12", "N_%-0",  "N_%007",  "N_%2.5",   "N_%abc",  "N_% 7 ", "N_%1e300",
                           "N_%-",   "B_%t",  "B_%f",   "B_%",     "B_%x",     "B_%ff",   "S_%",    "S_%hola", "S_%x",
                           "S_%a_%b", "S_%12", "S_%_",  "S_%%",    "U_%",      "U",       "S",      "N",
                           "B",      "",      "_%S_%x", "SS_%x",   "Q_%a~7Eb", "I_%2",    "A_%N_&1_#N_&2", "A_%",
                           "U_%_%x", "B_%t_%", "S_%a\r", "S_%a_",  "B\r_%t",  "S_%\r",  "B_%\r",  "U_%\r",
                           // Arrays of texts and nothings, and of other kinds.
                           "A_%U_&_#", "A_%U_&", "A_%_#", "A_%U_&_#S_&hola_#S_&_#U_&_#_#S_&a_&b_#S", "A_%U_&_#N_&3",
                           "A_%U_&_#Q_&a~7Eb", "A_%U_&_#B_&t", "A_%U_&_#S_%x", "A_%_#_#_#_#_#_#_#", "A_%_#_#_#_#_#_#_#_#",
                           "A_%S_&x_#S_&y", "A_%U_&_#S_&y_&", "A_%U_&_#SS_&y", "A_%U_&_#_&S_&y", "A_%S_&solo",
                           // Longer than a list of languages: read through twice.
                           "A_%U_&_#S_&a_#S_&b_#S_&c_#U_&_#S_&d_#S_&e_#S_&f_#S_&g_#S_&h_#S_&i",
                           "A_%U_&_#S_&a_#S_&b_#S_&c_#U_&_#S_&d_#S_&e_#S_&f_#S_&g_#S_&h_#N_&9"};
    const auto& table = EveryKind::Fields();
    // Tells the load which field each line of the record belongs to. Here line n goes to field n,
    // so the record is read in the table's own order.
    engine::OrderMap identity;
    for (int n = 0; n < table.Count(); ++n) identity.push_back(n);
    auto same = [](double a, double b) { return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b); };
    for (const std::string line : lines)
        for (const bool last : {false, true}) {
            // Each field's line is `line`; the record ends with it, or with one more field's line after it.
            std::string text;
            // With ten fields, the record has ten line breaks, or nine when last is set. In that
            // second case Side's line stops at the end of the text, with no break for the reader
            // to find.
            for (int n = 0; n < table.Count(); ++n) text += line + (last && n + 1 == table.Count() ? "" : "\r\n");
            EveryKind read, decoded;
            engine::ReadRecord(table, read, text, identity, w.Codec);
            for (const auto& field : table.Fields()) {
                const engine::FieldRef ref = field.Bind(decoded);
                // An array line is decoded into the value the field already holds, so that value
                // is handed over, here as the full decode's starting point. For other lines an
                // empty one is passed.
                const bool array = !line.empty() && line.front() == 'A';
                engine::AssignField(ref, w.Codec.DecodeValue(line, SaveCodec::TopSeparator,
                                                             array ? engine::FieldValue(ref) : SaveValue()));
            }
            const std::string where = "\"" + line + (last ? "\" last" : "\"");
            EXPECT_EQ(read.Flag, decoded.Flag) << where;
            EXPECT_EQ(read.Whole, decoded.Whole) << where;
            EXPECT_TRUE(same(read.Number, decoded.Number)) << where << ": " << read.Number << " and " << decoded.Number;
            EXPECT_EQ(read.Text, decoded.Text) << where;
            EXPECT_EQ(read.Any.IsNumber(), decoded.Any.IsNumber()) << where;
            EXPECT_EQ(read.Any.IsText(), decoded.Any.IsText()) << where;
            EXPECT_EQ(read.Any.IsBool(), decoded.Any.IsBool()) << where;
            EXPECT_EQ(read.Any.ToText(), decoded.Any.ToText()) << where;
            EXPECT_EQ(read.Ref, decoded.Ref) << where;
            EXPECT_EQ(read.Path, decoded.Path) << where;
            EXPECT_EQ(read.Texts.Slots(), decoded.Texts.Slots()) << where;
            EXPECT_EQ(read.Names, decoded.Names) << where;
            EXPECT_EQ(read.Side, decoded.Side) << where;
        }
}

// A field written straight as its line gives the line the full encode gives.
TEST(SaveCodecTest, AFieldWrittenStraightIsWhatTheFullEncodeWrites) {
    CodecWorld w;
    int whole = -7;
    // NaN, which has a line of its own, N_%NaN.
    double number = 2.5, nothing = std::nan("");
    bool flag = false;
    // The first text holds a separator and must be escaped when written; the second can be written
    // as it stands.
    std::string text = "a_%b", plain = "hola";
    engine::Value values[] = {engine::Value(), engine::Value(3.5), engine::Value(true), engine::Value("x|y"), engine::Value("")};
    engine::Item* item = nullptr;
    engine::Item* some = w.Item(2);
    engine::ItemSlot slots[] = {std::monostate{}, w.Item(3), std::string("z")};
    engine::ClipPtr clips[] = {nullptr, w.Pato};
    engine::List1<std::string> list;
    list.Put(1, "q");
    // Covers empty and filled references, clips and slots, and a list, so that both answers of
    // PlainLine can come up. The test does not fix which kinds are written straight.
    std::vector<engine::FieldRef> fields = {&whole, &number, &nothing, &flag, &text, &plain, &item, &some, &clips[0],
                                            &clips[1], &list};
    for (auto& value : values) fields.push_back(&value);
    for (auto& slot : slots) fields.push_back(&slot);
    for (const engine::FieldRef& field : fields) {
        std::string line = "before\r\n";
        engine::RecordLineWriter lines(line);
        // True means the writer has taken the line, break included. False means it has added
        // nothing, and the caller must write the field through the full encode.
        const bool plain = lines.PlainLine(field);
        // The writer may still be holding the line in its buffer, so the string is complete only
        // after this.
        lines.Flush();
        const std::string full = w.Codec.EncodeValue(engine::FieldValue(field)) + "\r\n";
        EXPECT_EQ(line, plain ? "before\r\n" + full : "before\r\n");
    }
    // Many lines in one writer, past what its buffer holds at once, come out whole and in order.
    std::string record, expected;
    engine::RecordLineWriter lines(record);
    // Forty rounds over 19 fields make 760 fields to write, with straight and fully encoded lines
    // mixed.
    for (int round = 0; round < 40; ++round)
        for (const engine::FieldRef& field : fields) {
            const std::string full = w.Codec.EncodeValue(engine::FieldValue(field)) + "\r\n";
            if (lines.PlainLine(field)) {
                expected += full;
                continue;
            }
            // The full line goes directly into the string, so lines still held by the writer must
            // get there first; otherwise they would land behind it and the record would be out of
            // order.
            lines.Flush();
            record += full;
            expected += full;
        }
    lines.Flush();
    EXPECT_EQ(record, expected);
}

TEST(SaveCodecTest, PlainValuesRoundTrip) {
    CodecWorld w;
    // The two arrays go together by index: each value must give the text at its place, and that
    // text must survive being read and written again.
    const SaveValue values[] = {SaveValue(), SaveValue(true), SaveValue(false), SaveValue(""), SaveValue("Hola"),
                                SaveValue(42), SaveValue(w.Item(2)), SaveValue(engine::RecordRef(w.Groups[0].get()))};
    const char* texts[] = {"U_%", "B_%t", "B_%f", "S_%", "S_%Hola", "N_%42", "I_%2", "Z_%1"};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(w.Codec.EncodeValue(values[i]), texts[i]);
        EXPECT_EQ(w.Codec.EncodeValue(w.Codec.DecodeValue(texts[i])), texts[i]);
    }
}

TEST(SaveCodecTest, ListWithAnUnsetFirstSlotWritesEveryElement) {
    CodecWorld w;
    // The nothing in front is written as U_& and keeps its place. Were it dropped, item 3 would
    // move to index 0 on reading. Elements are set apart by _#, and inside an element _& stands
    // where a line of its own has _%.
    SaveValue list = SaveValue::Array({SaveValue(), SaveValue(w.Item(3)), SaveValue(w.Item(5))});
    EXPECT_EQ(w.Codec.EncodeValue(list), "A_%U_&_#I_&3_#I_&5");

    SaveValue back = w.Codec.DecodeValue("A_%U_&_#I_&3_#I_&5");
    ASSERT_TRUE(back.Is<engine::SaveArray>());
    const auto& elements = *back.As<engine::SaveArray>();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_TRUE(elements[0].IsNothing());
    EXPECT_EQ(elements[1].Record<engine::Item>(), w.Item(3));
    EXPECT_EQ(elements[2].Record<engine::Item>(), w.Item(5));
}

TEST(SaveCodecTest, ArrayIsRefilledInPlace) {
    CodecWorld w;
    SaveValue held = SaveValue::Array({SaveValue(1), SaveValue(2)});
    // A SaveArray is a handle on shared elements, so this copy sees what later reads do to the
    // array in held.
    const engine::SaveArray identity = held.As<engine::SaveArray>();

    // The third argument is the value to read into. An empty body clears that array rather than
    // making a new one, so whoever else holds it sees it emptied.
    SaveValue emptied = w.Codec.DecodeValue("A_%", "_%", held);
    EXPECT_EQ(emptied.As<engine::SaveArray>(), identity);
    EXPECT_TRUE(identity->empty());
    EXPECT_EQ(w.Codec.EncodeValue(SaveValue::Array()), "A_%");

    SaveValue refilled = w.Codec.DecodeValue("A_%N_&7_#S_&x", "_%", held);
    EXPECT_EQ(refilled.As<engine::SaveArray>(), identity);
    ASSERT_EQ(identity->size(), 2u);
    EXPECT_EQ((*identity)[1].As<std::string>(), "x");
}

TEST(SaveCodecTest, ArrayInsideAnArrayComesApartAtTheOuterCut) {
    CodecWorld w;
    SaveValue nested = SaveValue::Array({SaveValue::Array({SaveValue(1), SaveValue(2)}), SaveValue(3)});
    const std::string text = w.Codec.EncodeValue(nested);
    // The inner array joins its elements with the same _# as the outer one, so nothing marks where
    // it ends. Reading cuts at each _# and finds three pieces, A_&N_&1, N_&2 and N_&3, where two
    // elements were written.
    EXPECT_EQ(text, "A_%A_&N_&1_#N_&2_#N_&3");
    // Kept in a variable because back refers to elements this value keeps alive; a temporary would
    // be gone by the next line.
    const SaveValue decoded = w.Codec.DecodeValue(text);
    const auto& back = *decoded.As<engine::SaveArray>();
    ASSERT_EQ(back.size(), 3u);
    // The first piece "A_&N_&1" keeps only its first cut: an array of the one number 0.
    ASSERT_TRUE(back[0].Is<engine::SaveArray>());
    // The body of A_&N_&1 ends at its second _&, which leaves N. That is a number tag with an
    // empty body, and an empty number is 0.
    EXPECT_EQ(back[0].As<engine::SaveArray>()->size(), 1u);
    EXPECT_EQ(back[1].As<double>(), 2);
}

TEST(SaveCodecTest, ArrayHoldingAnUnsavableValueIsAnError) {
    CodecWorld w;
    // One unsavable object makes the whole array ERROR, even behind a good element. A function is
    // milder: it is written as FUNCTION in its own place and the rest of the array is kept.
    EXPECT_EQ(w.Codec.EncodeValue(SaveValue::Array({SaveValue(1), SaveValue(engine::UnsavableObject{})})), "ERROR");
    EXPECT_EQ(w.Codec.EncodeValue(SaveValue::Array({SaveValue(engine::SaveFunction{}), SaveValue(1)})),
              "A_%FUNCTION_#N_&1");
    EXPECT_EQ(w.Codec.EncodeValue(SaveValue(engine::SaveFunction{})), "FUNCTION");
    // Inside an inner array too; a record's line holds only the error, after what came before it.
    const SaveValue inner = SaveValue::Array({SaveValue(1), SaveValue::Array({SaveValue(engine::UnsavableObject{})})});
    EXPECT_EQ(w.Codec.EncodeValue(inner), "ERROR");
    std::string line = "before\r\n";
    // AppendValue adds to a string that already holds earlier lines. The savable 1 at the head of
    // the array must leave no trace, and neither may the text from before the call be lost.
    w.Codec.AppendValue(line, inner, "Field");
    EXPECT_EQ(line, "before\r\nERROR");
}

TEST(SaveCodecTest, VoiceCarriesItsNameAfterTheId) {
    CodecWorld w;
    SaveValue voice{engine::RecordRef(w.Voice.get())};
    // The name is a second part behind the id, parted by the separator of the level it stands on:
    // _% on a line of its own, _& within an array.
    EXPECT_EQ(w.Codec.EncodeValue(voice), "V_%3_%VozAbuela");
    EXPECT_EQ(w.Codec.EncodeValue(SaveValue::Array({voice})), "A_%V_&3_&VozAbuela");
}

TEST(SaveCodecTest, SceneGroupReadsBackThroughItsRemap) {
    CodecWorld w;
    // Saved group 2 now stands at place 3, which is Groups[2] because the vector counts from 0.
    w.Refs.GroupMap = {{2, 3}};
    EXPECT_EQ(w.Codec.DecodeValue("Z_%2").Record<engine::SceneGroup>(), w.Groups[2].get());
    EXPECT_TRUE(w.Codec.DecodeValue("Z_%1").IsNothing());  // dropped from the current build
}

TEST(SaveCodecTest, ClipsAreWrittenByPathUnlessDesignKeepsThem) {
    CodecWorld w;
    EXPECT_EQ(w.Codec.EncodeValue(w.Pato), "M_%mcCuarto.mcPato");
    // A clip that hangs under no root has no path, and the root itself is not part of any path, so
    // both are written as nothing.
    EXPECT_EQ(w.Codec.EncodeValue(NamedClip("mcSuelto")), "U_%");
    EXPECT_EQ(w.Codec.EncodeValue(w.Root), "U_%");

    // From here on, clips with one of these names are left to the design and only marked as such.
    // Without the mode they would be written by path like any other clip.
    w.Codec.DesignMode = true;
    for (const char* role : {"mcBlock", "mcDrag", "mcFront", "mcBase", "mcTarget", "mcGraphTouch", "mcSombra", "mcPanel",
                             "mcSincro"}) {
        engine::ClipPtr clip = NamedClip(role);
        // Hung under mcPato so that the clip does have a path; the answer DESIGN then comes from
        // its name.
        w.Pato->addChild(clip);
        EXPECT_EQ(w.Codec.EncodeValue(clip), "DESIGN") << role;
    }
    engine::ClipPtr graph = NamedClip("mcGraph");
    w.Pato->addChild(graph);
    // mcGraph is not one of those names, although mcGraphTouch is, so it keeps its path even in
    // design mode.
    EXPECT_EQ(w.Codec.EncodeValue(graph), "M_%mcCuarto.mcPato.mcGraph");
}

TEST(SaveCodecTest, TextFieldIsDesignOnlyUnderItsOwnName) {
    CodecWorld w;
    auto field = std::make_shared<platform::TextField>();
    field->setName("txtNombre");
    w.Pato->addChild(field);
    // The second argument is the name of the field that holds the value. A text field is tagged D
    // and followed by a path, while a dialogue uses the same tag followed by its id.
    EXPECT_EQ(w.Codec.EncodeValue(field, "txtNombre"), "D_%mcCuarto.mcPato.txtNombre");
    w.Codec.DesignMode = true;
    // Two things must hold for DESIGN: the mode is on, and the holding field is named like the
    // text field itself. Held under the name otro, it is written by path.
    EXPECT_EQ(w.Codec.EncodeValue(field, "txtNombre"), "DESIGN");
    EXPECT_EQ(w.Codec.EncodeValue(field, "otro"), "D_%mcCuarto.mcPato.txtNombre");
}

// Texts holding a separator are written escaped under their own tag; all others stay verbatim.
TEST(SaveCodecTest, TextsWithSeparatorsAreEscapedAndReadBack) {
    // "~_%~25" holds the escape mark as well as a separator. The mark has to be escaped too, or
    // its ~25 would come back as %, the character with hex code 25.
    const char* const risky[] = {"a_%b", "a_&b",  "a_#b",   "line\r\nnext", "x#@&y",    "5%&%6",      "k|_|I|_|v",
                                 "|||_@_|||", "|||_X_|||", "_$#|_", "_$|#_",      "~_%~25", "%&#@|$~\r\n"};
    CodecWorld w;
    for (const char* text : risky) {
        const std::string encoded = w.Codec.EncodeValue(std::string(text));
        EXPECT_EQ(encoded.substr(0, 3), "Q_%") << text;
        // Past the tag nothing may look like a separator any more, since a file is cut at
        // separators before any text is unescaped.
        EXPECT_FALSE(SaveCodec::NeedsEscape(encoded.substr(3))) << encoded;
        ASSERT_TRUE(w.Codec.DecodeValue(encoded).Is<std::string>()) << encoded;
        EXPECT_EQ(w.Codec.DecodeValue(encoded).As<std::string>(), text);
        // Inside an array too.
        const std::string inArray = w.Codec.EncodeValue(SaveValue::Array({SaveValue(text), SaveValue(1)}));
        const SaveValue decoded = w.Codec.DecodeValue(inArray);
        const auto& back = *decoded.As<engine::SaveArray>();
        ASSERT_EQ(back.size(), 2u) << inArray;
        ASSERT_TRUE(back[0].Is<std::string>()) << inArray;
        EXPECT_EQ(back[0].As<std::string>(), text);
    }
    // Single characters of a separator do no harm on their own, and neither does a bare \n without
    // \r. "~25" stays verbatim as well: under the S tag nothing is unescaped, so it comes back as
    // ~25 and not as %.
    for (const char* plain : {"50%", "a|b", "user@host", "~25", "a_b", "cost $3", "#1", "a\nb"}) {
        EXPECT_EQ(w.Codec.EncodeValue(std::string(plain)), std::string("S_%") + plain);
        EXPECT_EQ(w.Codec.DecodeValue(std::string("S_%") + plain).As<std::string>(), plain);
    }
}

// One record of every kind at place 2 of its registry.
struct EveryKindWorld : CodecWorld {
    engine::ClipPtr SceneClip = NamedClip("mcCuartoTrampa");
    engine::Scene* Room = nullptr;
    std::unique_ptr<engine::Friend> Flow;
    std::unique_ptr<engine::Task> Job;
    std::unique_ptr<engine::SortRule> Rule;
    std::unique_ptr<engine::MovieCharacter> Character;
    engine::Dialog* Track = nullptr;
    engine::Gesture* Gesture = nullptr;

    // Registers the record at places 1 and 2 and gives it id 2, so that a line such as E_%2 leads
    // back to it. The count must be set along with the list, because ids above it read as nothing,
    // as E_%3 does. The list takes only the pointer; the record stays with its owner.
    template <class R>
    void PutSecond(engine::List1<R*>& list, int& count, R* record) {
        record->Id = 2;
        list.Put(1, record);
        list.Put(2, record);
        count = 2;
    }

    EveryKindWorld() {
        Root->addChild(SceneClip);
        Room = Engine.CreateScene("CUARTO_TRAMPA", SceneClip);
        PutSecond(Engine.Scenes, Engine.nScenes, Room);
        Flow = std::make_unique<engine::Friend>(Engine, "Mirar");
        PutSecond(Engine.Friends, Engine.nFriends, Flow.get());
        // The task is built on Flow, and the rule below on Room, so those two have to be created
        // first.
        Job = std::make_unique<engine::Task>(Engine, "T1", "FLAG", "SET", engine::Value("A"), Flow.get(), "");
        PutSecond(Engine.Tasks, Engine.nTasks, Job.get());
        Rule = std::make_unique<engine::SortRule>("Regla", Room);
        PutSecond(Engine.SortRules, Engine.nSortRules, Rule.get());
        Character = std::make_unique<engine::MovieCharacter>(Engine, "mcVuko");
        PutSecond(Engine.MovieCharacters, Engine.CharacterCount, Character.get());
        Track = Voice->AddDialog("Saludo", {100, 200});
        PutSecond(Engine.Dialogs, Engine.nDialogs, Track);
        Gesture = Voice->GestoOjo;
        PutSecond(Engine.Gestures, Engine.nGestures, Gesture);
        PutSecond(Engine.Voices, Engine.nVoices, Voice.get());
        // Puts ITEM1 over the first two places filled by CodecWorld and lowers the count from 5 to
        // 2. Items 3 to 5 still exist but can no longer be reached by a saved id in this world.
        PutSecond(Engine.Items, Engine.nItems, Item(1));
        PutSecond(Engine.SceneGroups, Engine.nSceneGroups, Groups[0].get());
    }
};

struct TagCase {
    engine::RecordRef record;
    const char* text;
};

TEST(SaveCodecTest, EveryRecordTagWritesItsIdAndReadsItsRecordBack) {
    EveryKindWorld w;
    const TagCase cases[] = {
        {w.Item(1), "I_%2"},          {w.Room, "E_%2"},           {w.Job.get(), "T_%2"},
        {w.Flow.get(), "F_%2"},       {w.Rule.get(), "L_%2"},     {w.Character.get(), "O_%2"},
        {w.Groups[0].get(), "Z_%2"},  {w.Voice.get(), "V_%2_%VozAbuela"},
        {w.Track, "D_%2_%Saludo"},    {w.Gesture, "G_%2"},
    };
    for (const TagCase& c : cases) {
        EXPECT_EQ(w.Codec.EncodeValue(engine::SaveValue(c.record)), c.text);
        // A voice and a dialogue have their name behind the id; the line must lead to the record
        // all the same.
        SaveValue back = w.Codec.DecodeValue(c.text);
        ASSERT_TRUE(back.Is<engine::RecordRef>()) << c.text;
        EXPECT_EQ(back.As<engine::RecordRef>(), c.record) << c.text;
    }
    // Positions beyond a registry, and dialogue nodes (no registry yet), read as nothing.
    for (const char* line : {"V_%3_%Otra", "D_%9", "G_%0", "E_%3", "K_%1"})
        EXPECT_TRUE(w.Codec.DecodeValue(line).IsNothing()) << line;
}

TEST(SaveCodecTest, UnescapeLeavesStrayMarksAlone) {
    // A mark counts only with two hex digits behind it. One that stands alone, has a single digit
    // or is followed by other letters stays in the text, and reading goes on: in ~zz~41 the second
    // mark still becomes A, hex 41.
    EXPECT_EQ(SaveCodec::UnescapeText("~"), "~");
    EXPECT_EQ(SaveCodec::UnescapeText("a~2"), "a~2");
    EXPECT_EQ(SaveCodec::UnescapeText("~zz~41"), "~zzA");
}

TEST(SaveCodecTest, SplitTextCutsAtEveryOccurrence) {
    // Even an empty text gives one piece, and a separator at the end gives an empty last one. Code
    // that reads files whose records each end in #@& has to allow for that extra piece.
    EXPECT_EQ(engine::SplitText("", "#@&"), std::vector<std::string>{""});
    EXPECT_EQ(engine::SplitText("a#@&b#@&", "#@&"), (std::vector<std::string>{"a", "b", ""}));
}

}  // namespace
