/*
 * Loads faulty symbol definitions into a ClipLibrary and checks that the LibraryError thrown names
 * the file, the path inside it and the problem. A large table holds one fault per case, and single
 * tests look at the full error text, deep nesting and escaped paths. The rest covers which room
 * children may go unnamed, what a failed load leaves in the library, which of several faulty files
 * is reported, and asking for a symbol that is unknown or is no clip.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/library/ClipLibrary.h"
#include "tests/platform/library/LibraryTestSupport.h"

namespace platform {
namespace {

// One faulty text and the error it must give. The file name is not part of a case, since each text
// is loaded as room.json.
struct ErrorCase {
    const char* what;
    const char* text;
    // Compared in full, with array elements counted from 0. It is empty when the text could not be
    // parsed, as there is then no tree to point into.
    const char* path;
    const char* message;  // a part of the message
};

// Symbols that the cases below may refer to.
constexpr const char* Shared = R"({ "symbols": {
  "mcClip": { "frames": 2 },
  "mcBoton": { "kind": "button" },
  "mcGrupo": { "kind": "container" }
} })";

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.what;
}

// Most paths point at the offending value, but something missing is reported at the object that
// lacks it: an exit without a direction at /symbols/mcSalida. Where two entries clash, the later
// one is named: stretch A covers frames 1-4 and B 3-6, so the path is B's. A symbol that contains
// itself is reported at the child that closes the loop, here the mcA inside mcB. A scene without
// "frames" counts as one frame, so the two scenes cover 1 + 1 = 2 of the 4. Both members of a
// "legs" pair must be given; [[]] holds just one.
const ErrorCase ErrorCases[] = {
    {"unknown child symbol",
     R"({"symbols": {"mcCuarto": {"room": true, "children": [{"name": "mcA", "symbol": "mcClip"},
        {"name": "mcB", "symbol": "mcNada"}]}}})",
     "/symbols/mcCuarto/children/1/symbol", "unknown symbol 'mcNada'"},
    {"unknown symbol inside a group",
     R"({"symbols": {"mcX": {"children": [{"children": [{"symbol": "mcNada"}]}]}}})",
     "/symbols/mcX/children/0/children/0/symbol", "unknown symbol 'mcNada'"},
    {"duplicate label", R"({"symbols": {"mcX": {"frames": 3, "labels": {"Abre": 1, "Abre": 2}}}})",
     "/symbols/mcX/labels/Abre", "duplicate label 'Abre'"},
    {"duplicate label in a template", R"({"symbols": {"mcX": {"template": "prop", "labels": {"A": 1, "A": [2, 3]}}}})",
     "/symbols/mcX/labels/A", "duplicate label 'A'"},
    {"duplicate key", R"({"symbols": {"mcX": {"frames": 1, "frames": 2}}})", "/symbols/mcX/frames",
     "duplicate key 'frames'"},
    {"label past the end", R"({"symbols": {"mcX": {"frames": 3, "labels": {"A": [2, 5]}}}})", "/symbols/mcX/labels/A",
     "bad frame range [2,5] for label 'A' (the timeline has 3 frames)"},
    {"label at frame 0", R"({"symbols": {"mcX": {"frames": 3, "labels": {"A": 0}}}})", "/symbols/mcX/labels/A",
     "bad frame range 0"},
    {"child range backwards", R"({"symbols": {"mcX": {"frames": 4, "children": [{"symbol": "mcClip", "frames": [3, 2]}]}}})",
     "/symbols/mcX/children/0/frames", "bad frame range [3,2] for a child"},
    {"child frames in a container",
     R"({"symbols": {"mcX": {"kind": "container", "children": [{"symbol": "mcClip", "frames": 1}]}}})",
     "/symbols/mcX/children/0/frames", "have no frames"},
    {"overlapping prop stretches", R"({"symbols": {"mcX": {"template": "prop", "labels": {"A": [1, 4], "B": [3, 6]}}}})",
     "/symbols/mcX/labels/B", "stretch 'B' (frames 3-6) overlaps 'A' (frames 1-4)"},
    {"room with frames", R"({"symbols": {"mcCuarto": {"room": true, "frames": 3}}})", "/symbols/mcCuarto/frames",
     "a room clip has one frame, not 3"},
    {"stage place on a clip that is no room", R"({"symbols": {"mcX": {"stageY": -100}}})", "/symbols/mcX/stageY",
     "only a room clip has a place on the stage"},
    {"stage place not a number", R"({"symbols": {"mcCuarto": {"room": true, "stageY": "up"}}})",
     "/symbols/mcCuarto/stageY", "want a number"},
    {"room child clip misnamed",
     R"({"symbols": {"mcCuarto": {"room": true, "children": [{"name": "puerta", "symbol": "mcClip"}]}}})",
     "/symbols/mcCuarto/children/0/name", "room child clip name 'puerta' does not start with mc, btn or mov"},
    {"room child button misnamed",
     R"({"symbols": {"mcCuarto": {"room": true, "children": [{"name": "boton", "symbol": "mcBoton"}]}}})",
     "/symbols/mcCuarto/children/0/name", "room child button name 'boton'"},
    {"room child clip unnamed", R"({"symbols": {"mcCuarto": {"room": true, "children": [{"symbol": "mcClip"}]}}})",
     "/symbols/mcCuarto/children/0", "room child clip 'mcClip' needs a name starting with mc, btn or mov"},
    {"bad fill colour", R"({"symbols": {"mcX": {"shapes": [{"rect": [0, 0, 1, 1], "fill": "#12345"}]}}})",
     "/symbols/mcX/shapes/0/fill", "bad colour \"#12345\" (want \"#RRGGBB\")"},
    {"colour by name", R"({"symbols": {"mcX": {"children": [{"text": "t", "color": "red"}]}}})",
     "/symbols/mcX/children/0/color", "bad colour \"red\""},
    // Places deep in a file: the path is made from its steps only when the message needs it.
    {"polygon point not a number",
     R"({"symbols": {"mcX": {"shapes": [{"rect": [0, 0, 1, 1]}, {"polygon": [[0, 0], [1, "a"], [2, 2]]}]}}})",
     "/symbols/mcX/shapes/1/polygon/1/1", "want a number, not string"},
    {"line width not above 0", R"({"symbols": {"mcX": {"shapes": [{"rect": [0, 0, 1, 1], "line": {"width": 0}}]}}})",
     "/symbols/mcX/shapes/0/line/width", "want a number above 0"},
    {"duplicate key in an array's element",
     R"({"symbols": {"mcX": {"children": [{"symbol": "mcClip"}, {"symbol": "mcClip", "x": 1, "x": 2}]}}})",
     "/symbols/mcX/children/1/x", "duplicate key 'x'"},
    {"unknown font", R"({"symbols": {"mcX": {"children": [{"text": "t", "font": "comic"}]}}})",
     "/symbols/mcX/children/0/font", "unknown font 'comic'"},
    {"place of a group's child not a number",
     R"({"symbols": {"mcX": {"children": [{"children": [{"symbol": "mcClip", "y": "up"}]}]}}})",
     "/symbols/mcX/children/0/children/0/y", "want a number"},
    {"bad template colour", R"({"symbols": {"mcX": {"template": "exit", "direction": "Abajo", "color": "#GG0000"}}})",
     "/symbols/mcX/color", "bad colour"},
    {"unknown symbol key", R"({"symbols": {"mcX": {"frmaes": 2}}})", "/symbols/mcX/frmaes", "unknown key 'frmaes'"},
    {"unknown child key", R"({"symbols": {"mcX": {"children": [{"symbol": "mcClip", "sclaeX": 2}]}}})",
     "/symbols/mcX/children/0/sclaeX", "unknown key 'sclaeX'"},
    {"text key on a symbol child", R"({"symbols": {"mcX": {"children": [{"symbol": "mcClip", "size": 2}]}}})",
     "/symbols/mcX/children/0/size", "unknown key 'size'"},
    {"unknown template key", R"({"symbols": {"mcX": {"template": "guide", "labels": {}}}})", "/symbols/mcX/labels",
     "unknown key 'labels'"},
    {"unknown top-level key", R"({"symbols": {}, "sounds": {}})", "/sounds", "unknown key 'sounds'"},
    {"unknown action", R"({"symbols": {"mcX": {"actions": {"1": "halt"}}}})", "/symbols/mcX/actions/1",
     "unknown action 'halt'"},
    {"action past the end", R"({"symbols": {"mcX": {"frames": 2, "actions": {"5": "stop"}}}})",
     "/symbols/mcX/actions/5", "bad frame '5' for actions (the timeline has 2 frames)"},
    {"goto to a missing label", R"({"symbols": {"mcX": {"frames": 2, "actions": {"2": {"gotoAndPlay": "Nada"}}}}})",
     "/symbols/mcX/actions/2", "no label 'Nada'"},
    {"scenes not covering the frames",
     R"({"symbols": {"mcMain": {"frames": 4, "scenes": [{"name": "Scene 1", "frames": 1}, {"name": "Scene 2"}]}}})",
     "/symbols/mcMain/scenes", "the scenes cover 2 frames but the symbol has 4"},
    {"unknown template", R"({"symbols": {"mcX": {"template": "door"}}})", "/symbols/mcX/template",
     "unknown template 'door'"},
    {"exit without direction", R"({"symbols": {"mcSalida": {"template": "exit"}}})", "/symbols/mcSalida",
     "an exit needs a \"direction\""},
    {"children made when shown, not a flag",
     R"({"symbols": {"mcX": {"frames": 2, "childrenWhenShown": 1}}})", "/symbols/mcX/childrenWhenShown",
     "want true or false, not number"},
    {"container with a timeline", R"({"symbols": {"mcX": {"kind": "container", "frames": 2}}})", "/symbols/mcX/frames",
     "a container has no timeline"},
    {"child of two kinds", R"({"symbols": {"mcX": {"children": [{"symbol": "mcClip", "text": "t"}]}}})",
     "/symbols/mcX/children/0", "exactly one of symbol, shapes, text or children"},
    {"symbol inside itself",
     R"({"symbols": {"mcA": {"children": [{"symbol": "mcB"}]}, "mcB": {"children": [{"symbol": "mcA"}]}}})",
     "/symbols/mcB/children/0/symbol", "symbol 'mcA' contains itself (mcA -> mcB -> mcA)"},
    {"frames not whole", R"({"symbols": {"mcX": {"frames": 1.5}}})", "/symbols/mcX/frames",
     "want a whole number from 1 to 10000"},
    {"frames far too many", R"({"symbols": {"mcX": {"frames": 1e12}}})", "/symbols/mcX/frames", "want a whole number"},
    {"symbol twice in one file", R"({"symbols": {"mcX": {}, "mcX": {}}})", "/symbols/mcX",
     "symbol 'mcX' is defined twice in this file"},
    {"not JSON", R"({"symbols": {"mcX": )", "", "not valid JSON"},
    {"a truncated file", R"({"symbols": {"mcX": {"frames": 2, "labels": {"A": [1, 2)", "",
     "not valid JSON at line 1, column 56"},
    {"invalid UTF-8 in a text", "{\"symbols\": {\"mcX\": {\"children\": [{\"text\": \"caf\xC3\"}]}}}", "",
     "not valid JSON"},
    {"invalid UTF-8 in a symbol's name", "{\"symbols\": {\"mc\xFF\": {}}}", "", "not valid JSON"},
    {"a text escaped to a lone surrogate", R"({"symbols": {"mcX": {"children": [{"text": "\udc00"}]}}})", "",
     "a text escapes to invalid UTF-8"},
    {"a repeated key deep in a file", R"({"symbols": {"mcX": {"shapes": [{"rect": [0, 0, 1, 1], "line": {"width": 1, "width": 2}}]}}})",
     "/symbols/mcX/shapes/0/line/width", "duplicate key 'width'"},
    // Keys meet the reader in their order, whatever the file's: the first unknown one is named so.
    {"two unknown keys", R"({"symbols": {"mcX": {"zz": 1, "frames": 2, "aa": 1}}})", "/symbols/mcX/aa",
     "unknown key 'aa'"},
    {"two unknown keys of a shape", R"({"symbols": {"mcX": {"shapes": [{"rect": [0, 0, 1, 1], "zz": 1, "aa": 1}]}}})",
     "/symbols/mcX/shapes/0/aa", "unknown key 'aa'"},
    {"a number out of range", R"({"symbols": {"mcX": {"frames": 1e400}}})", "", "not valid JSON"},
    {"character drawing of an unknown facing",
     R"({"symbols": {"mcX": {"template": "character", "body": {"Arriba": []}}}})", "/symbols/mcX/body/Arriba",
     "unknown facing 'Arriba'"},
    {"character legs not a pair",
     R"({"symbols": {"mcX": {"template": "character", "legs": {"Front": [[]]}}}})", "/symbols/mcX/legs/Front",
     "want the shapes of two legs"},
    {"face without a head",
     R"({"symbols": {"mcX": {"template": "character", "head": false, "face": {"eyes": [-5, 5, 0]}}}})", "/symbols/mcX/face",
     "face given without a head"},
    {"pose of an unknown facing",
     R"({"symbols": {"mcX": {"template": "character", "poses": [{"label": "A", "facing": "Arriba"}]}}})",
     "/symbols/mcX/poses/0/facing", "unknown facing 'Arriba'"},
};

class LibraryErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(LibraryErrors, NameFilePathAndProblem) {
    const auto& c = GetParam();
    ClipLibrary lib;
    // Loaded by an earlier call, so the cases can refer to mcClip, mcBoton and mcGrupo without
    // defining them, and a symbol is shown to be found across calls.
    lib.loadText("shared.json", Shared);
    try {
        lib.loadText("room.json", c.text);
        // Reached only if the load throws nothing; without it a fault that goes unnoticed would
        // pass the test.
        FAIL() << "no error for " << c.what;
    } catch (const LibraryError& e) {
        // The fault must be put down to the file being loaded, not to shared.json, which is in the
        // library already.
        EXPECT_EQ(e.file(), "room.json");
        EXPECT_EQ(e.path(), c.path);
        // Only a part is compared, so the rest of a message can change without touching the table;
        // e.what() is printed on failure because it holds file, path and message together.
        EXPECT_NE(e.message().find(c.message), std::string::npos) << e.what();
    }
}

// The descriptions hold spaces and punctuation, which GoogleTest does not accept in a test name,
// so they go through TestName first.
INSTANTIATE_TEST_SUITE_P(Cases, LibraryErrors, ::testing::ValuesIn(ErrorCases), [](const auto& info) { return testing::TestName(info.param.what); });

TEST(LibraryErrorText, ReadsFileColonPathColonMessage) {
    ClipLibrary lib;
    try {
        // Two faults in one text: children 0 to 2 are of no kind, and child 3 names an unknown
        // symbol.
        lib.loadText("mcCuartoLaguna.json",
                     R"({"symbols": {"mcCuartoLaguna": {"room": true, "children": [{}, {}, {}, {"symbol": "mcPato"}]}}})");
        FAIL() << "no error";
    } catch (const LibraryError& e) {
        // Empty children are caught first, so the message names child 0.
        EXPECT_STREQ(e.what(), "mcCuartoLaguna.json: /symbols/mcCuartoLaguna/children/0: a child needs exactly one of "
                               "symbol, shapes, text or children");
    }
    // The same file and symbol names can be loaded again in the same library, because the failed
    // call above added nothing that would make them duplicates.
    try {
        // An empty text, an empty list of shapes and an empty list of children each count as a
        // kind that is given, so these three children are legal and the check gets as far as child
        // 3.
        lib.loadText("mcCuartoLaguna.json",
                     R"({"symbols": {"mcCuartoLaguna": {"room": true, "children": [{"text": ""}, {"shapes": []},
                       {"children": []}, {"symbol": "mcPato"}]}}})");
        FAIL() << "no error";
    } catch (const LibraryError& e) {
        // The path goes one step further than before, to /symbol, since the child itself is well
        // formed and only the name in it is wrong.
        EXPECT_STREQ(e.what(), "mcCuartoLaguna.json: /symbols/mcCuartoLaguna/children/3/symbol: unknown symbol 'mcPato'");
    }
}

// Nesting deep enough to overflow the reader's recursion is refused before the reader meets it.
TEST(LibraryErrorText, NestingPastTheLimitNamesTheFileAndThePath) {
    std::string text = R"({"symbols": {"mcX": {"children": )";
    const int levels = 20000;
    // Each round opens an array and an object, so 20000 rounds make 40000 levels. The loop after
    // it closes them in reverse order, which keeps the text valid JSON with depth as its only
    // fault.
    for (int n = 0; n < levels; ++n) text += R"([{"children": )";
    text += "[]";
    for (int n = 0; n < levels; ++n) text += "}]";
    text += "}}}";
    ClipLibrary lib;
    try {
        lib.loadText("deep.json", text);
        FAIL() << "no error";
    } catch (const LibraryError& e) {
        EXPECT_EQ(e.file(), "deep.json");
        // Checks only how the path begins; the whole of it is long, so a failure prints no more
        // than its first 80 characters.
        EXPECT_EQ(e.path().rfind("/symbols/mcX/children/0/children/0/children/", 0), 0u) << e.path().substr(0, 80);
        // The path ends where the limit was passed. Two levels add "/children/0", 11 characters,
        // so 200 levels come to roughly 1100; a path down to the innermost element would take
        // about 220000.
        EXPECT_LT(e.path().size(), 4000u);
        EXPECT_NE(e.message().find("nested more than 200 levels deep"), std::string::npos) << e.message();
    }
    // A drawn clip's nesting stays well inside it.
    std::string shallow = R"({"symbols": {"mcX": {"children": )";
    // Forty rounds make 80 levels; with the three objects around them and the empty array inside,
    // that is 84 of the 200 allowed.
    for (int n = 0; n < 40; ++n) shallow += R"([{"children": )";
    shallow += "[]";
    for (int n = 0; n < 40; ++n) shallow += "}]";
    shallow += "}}}";
    // Uses the library that refused deep.json: its mcX was not kept, so this mcX is no duplicate.
    EXPECT_NO_THROW(lib.loadText("shallow.json", shallow));
}

TEST(LibraryErrorText, KeyWithSlashIsEscapedInPath) {
    ClipLibrary lib;
    try {
        // The label is refused for its frame, as the symbol gives no "frames" to make room for
        // frame 2. The fault serves only to get a path that contains the key.
        lib.loadText("f.json", R"({"symbols": {"mcX": {"labels": {"a/b": 2}}}})");
        FAIL() << "no error";
    } catch (const LibraryError& e) {
        // JSON Pointer writes a slash inside a key as ~1. Left as it is, the path would read as a
        // member "b" inside a label "a".
        EXPECT_EQ(e.path(), "/symbols/mcX/labels/a~1b");
    }
}

// The legal side of the naming rule whose faults are in the table: a room's own child needs a name
// with one of the three prefixes only when it is a clip or a button.
TEST(RoomNames, UnnamedShapesTextsAndContainersAreLegal) {
    ClipLibrary lib;
    lib.loadText("shared.json", Shared);
    // The fourth child shows how far the rule reaches: mcClip needs no name there, because it is
    // inside a group and not directly in the room. mcGrupo may go unnamed as its kind is
    // container. The last three use the prefixes mc, btn and mov once each.
    EXPECT_NO_THROW(lib.loadText("room.json", R"({"symbols": {"mcCuarto": {"room": true, "children": [
        {"shapes": [{"rect": [0, 0, 5, 5], "fill": "#000000"}]},
        {"text": "hola"},
        {"symbol": "mcGrupo"},
        {"children": [{"symbol": "mcClip"}]},
        {"name": "mcUno", "symbol": "mcClip"},
        {"name": "btnDos", "symbol": "mcBoton"},
        {"name": "movTres", "symbol": "mcClip"}
    ]}}})"));
    // Only symbols marked as rooms are listed; those from shared.json are not.
    EXPECT_EQ(lib.rooms(), std::vector<std::string>{"mcCuarto"});
    // A room that gives no stageY is at 0.
    EXPECT_EQ(lib.stageY("mcCuarto"), 0);
    lib.loadText("raised.json", R"({"symbols": {"mcCuartoAlto": {"room": true, "stageY": -76}}})");
    EXPECT_EQ(lib.stageY("mcCuartoAlto"), -76);
    // An unknown symbol gives 0 here too, not an error, so 0 does not tell a caller that the room
    // exists.
    EXPECT_EQ(lib.stageY("mcNada"), 0);
}

// A call to loadSources adds all its symbols or none, even those of files that have no fault.
TEST(LoadFailure, AddsNoSymbolOfTheFailedCall) {
    ClipLibrary lib;
    // The good file comes first on purpose: if symbols were added file by file, mcBueno would be
    // in the library before the bad file is refused.
    EXPECT_THROW(lib.loadSources({{"good.json", R"({"symbols": {"mcBueno": {}}})"},
                                  {"bad.json", R"({"symbols": {"mcMalo": {"frmaes": 1}}})"}}),
                 LibraryError);
    EXPECT_FALSE(lib.has("mcBueno"));
    // Looks at the whole list as well, so a part of the faulty file's symbols would not go
    // unnoticed.
    EXPECT_TRUE(lib.symbols().empty());
}

// Files of one call may be read at once, larger ones first; the error thrown is still the first
// failing file's in the call's order, and a symbol defined twice names the earlier file first.
TEST(LoadFailure, NamesTheFirstFailingFileInTheCallsOrder) {
    // Left open after the last comma, so that one more symbol and the closing braces can be added.
    // The 400 symbols only make the text much larger than the small ones it is loaded with.
    std::string large = R"({"symbols": {)";
    for (int n = 0; n < 400; ++n) large += "\"mcRelleno" + std::to_string(n) + "\": {\"frames\": 2},";
    // The fault is in the last symbol, behind all the filler.
    const std::string badLarge = large + R"("mcMalo": {"frmaes": 1}}})";
    const std::string goodLarge = large + R"("mcBueno": {}}})";
    const std::string badSmall = R"({"symbols": {"mcX": {"kind": "door"}}})";
    // Gives "file path" of the error, or an empty text when nothing is thrown, which matches none
    // of the expected values. Each run has its own library, so symbols of one run cannot clash
    // with those of the next.
    auto failingFile = [](const std::vector<LibrarySource>& sources) -> std::string {
        try {
            ClipLibrary lib;
            lib.loadSources(sources);
        } catch (const LibraryError& e) {
            return e.file() + " " + e.path();
        }
        return "";
    };
    // Both files are faulty and the larger is second: if the order of reading decided, b.json
    // could be named instead.
    EXPECT_EQ(failingFile({{"a.json", badSmall}, {"b.json", badLarge}}), "a.json /symbols/mcX/kind");
    // A sound file in front does not shift the blame. The filler symbols of a.json and c.json
    // clash as well, but the fault in b.json is the one reported.
    EXPECT_EQ(failingFile({{"a.json", goodLarge}, {"b.json", badSmall}, {"c.json", badLarge}}), "b.json /symbols/mcX/kind");
    // Neither file is faulty alone. The clash over mcBueno is put down to the later file in the
    // call, though that is the larger one.
    EXPECT_EQ(failingFile({{"a.json", R"({"symbols": {"mcBueno": {}}})"}, {"b.json", goodLarge}}), "b.json /symbols/mcBueno");
    try {
        ClipLibrary lib;
        lib.loadSources({{"a.json", R"({"symbols": {"mcBueno": {}}})"}, {"b.json", goodLarge}});
    } catch (const LibraryError& e) {
        // The message gives both places, in the order of the call, while the path can point to
        // only one of them.
        EXPECT_NE(e.message().find("in a.json and in b.json"), std::string::npos) << e.message();
    }
}

// Asking for a symbol nobody loaded throws; a caller does not get a null pointer to test for. Only
// the message is checked, as no file is being read at this point.
TEST(Instantiate, UnknownSymbolIsAnError) {
    ClipLibrary lib;
    try {
        lib.instantiate("mcNada");
        FAIL() << "no error";
    } catch (const LibraryError& e) {
        EXPECT_EQ(e.message(), "unknown symbol 'mcNada'");
    }
}

// The two ways of making a symbol differ in what they accept: instantiate takes a container too,
// while instantiateClip promises a clip and throws when the symbol is of another kind.
TEST(Instantiate, ContainerIsNotAClip) {
    ClipLibrary lib;
    lib.loadText("shared.json", Shared);
    // Shows that the symbol itself is known and can be made, so the error on the next line is
    // about its kind and not about a missing name.
    EXPECT_NE(lib.instantiate("mcGrupo"), nullptr);
    EXPECT_THROW(lib.instantiateClip("mcGrupo"), LibraryError);
}

}  // namespace
}  // namespace platform
