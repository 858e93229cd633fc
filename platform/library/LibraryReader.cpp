/*
 * Turns the JSON text of a library file into SymbolDef values, checking shapes, ranges and names
 * on the way. Control runs from readFile through parse, which hands over the "symbols" object, to
 * readMember and readSymbol, and from there either to ExpandTemplate or to readPlainSymbol with
 * its readers for labels, actions, shapes and children. Problems end in fail, which throws a
 * LibraryError with the file, the JSON path of the place and a message, so a read gives a whole
 * result or none. The JSON values belong to the LibraryDocument, which has to stay alive while
 * they are read.
 */
#include "platform/library/LibraryReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <memory>
#include <climits>
#include <set>

namespace platform {

namespace {

// Appends the key to out, with '~' and '/' escaped.
void AppendEscaped(std::string& out, const std::string& key) {
    // Most keys need no escape and are appended in one go. Otherwise the key is walked once,
    // character by character, so the '~' that an escape brings in is not escaped again: "a/b~c"
    // becomes "a~1b~0c".
    if (key.find_first_of("~/") == std::string::npos) {
        out += key;
        return;
    }
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
}

}  // namespace

// Escaping happens here, so callers pass the raw key: "/symbols" and "a/b" give "/symbols/a~1b".
// The reserve counts the key unescaped; a key with escapes may outgrow it, which costs an
// allocation and nothing else.
std::string JoinPath(const std::string& path, const std::string& key) {
    std::string out;
    out.reserve(path.size() + 1 + key.size());
    out += path;
    out += '/';
    AppendEscaped(out, key);
    return out;
}

// An array element's path, "/shapes" and 2 giving "/shapes/2". The largest 64-bit index has 20
// digits, so 24 characters always hold it and the error code of to_chars need not be looked at.
std::string JoinPath(const std::string& path, std::size_t index) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
    std::string out;
    out.reserve(path.size() + 1 + static_cast<std::size_t>(end - digits));
    out += path;
    out += '/';
    // to_chars writes no terminating zero, so the digits are appended by their two ends and not as
    // a C string.
    out.append(digits, end);
    return out;
}

// Builds the path text only when asked, by climbing through up_ to the link that holds a full
// path_ and adding one step per link on the way back. Step "rect" under step 2 under
// "/symbols/a/shapes" gives "/symbols/a/shapes/2/rect". Readers can so pass a Where down without
// joining strings for values that turn out well.
std::string Where::str() const {
    if (path_) return *path_;
    return key_ ? JoinPath(up_->str(), key_) : JoinPath(up_->str(), index_);
}

// Never returns. The checks below rely on that: after a fail they go straight on to use the value
// as if it had passed.
void LibraryReader::fail(const std::string& path, const std::string& message) const {
    throw LibraryError(file_, path, message);
}

// The path reported is that of the unknown key itself, not of the object holding it.
void LibraryReader::failUnknownKey(const Where& path, const std::string& key) const {
    fail(JoinPath(path.str(), key), "unknown key '" + key + "'");
}

// Names the unknown key that sorts first, so the message does not depend on the order of members
// in the file. Call it only when an unknown key is known to be there: with none, first stays empty
// and the error would name an empty key.
void LibraryReader::failFirstUnknownKey(const Json& obj, const Where& path, const std::string_view* allowed,
                                       std::size_t n) const {
    std::string_view first;
    bool found = false;
    for (const auto& member : obj.GetObject()) {
        const std::string_view key = Text(member.name);
        // The found flag is needed beside first, because an empty text is itself a possible key
        // and cannot stand for "none yet".
        if (std::find(allowed, allowed + n, key) == allowed + n && (!found || key < first)) {
            first = key;
            found = true;
        }
    }
    failUnknownKey(path, std::string(first));
}

// The loop only finds out whether there is an unknown key; which one to name is left to
// failFirstUnknownKey. With neither allowed, {"z": 1, "b": 2} stops at "z" but reports "b". The
// value must already be known to be an object.
void LibraryReader::checkKeys(const Json& obj, const Where& path,
                              std::initializer_list<std::string_view> allowed) const {
    for (const auto& member : obj.GetObject())
        if (std::find(allowed.begin(), allowed.end(), Text(member.name)) == allowed.end())
            failFirstUnknownKey(obj, path, allowed.begin(), allowed.size());
}

// Hands back the same value, so a check can wrap the expression that uses it, as readShape does
// with a line. The text in what becomes the subject of the message.
const Json& LibraryReader::object(const Json& j, const Where& path, const char* what) const {
    if (!j.IsObject()) fail(path, std::string(what) + " must be an object, not " + TypeName(j));
    return j;
}

const Json& LibraryReader::array(const Json& j, const Where& path, const char* what) const {
    if (!j.IsArray()) fail(path, std::string(what) + " must be an array, not " + TypeName(j));
    return j;
}

// Takes integers as well as fractions; both come out as double.
double LibraryReader::number(const Json& j, const Where& path) const {
    if (!j.IsNumber()) fail(path, std::string("want a number, not ") + TypeName(j));
    return j.GetDouble();
}

double LibraryReader::positive(const Json& j, const Where& path) const {
    double v = number(j, path);
    // Written as a negation so that a NaN would be refused too; v <= 0 would let it pass.
    if (!(v > 0)) fail(path, "want a number above 0, not " + Dump(j));
    return v;
}

// Judges the value and not the spelling: 3, 3.0 and 3e0 are all 3, while 2.5 fails the floor
// comparison. IsNumber has to be tested first, since GetDouble may only be called on a number.
int LibraryReader::wholeNumber(const Json& j, const Where& path, int least) const {
    if (!j.IsNumber() || std::floor(j.GetDouble()) != j.GetDouble() || j.GetDouble() < least ||
        j.GetDouble() > MaxFrames)
        fail(path, "want a whole number from " + std::to_string(least) + " to " + std::to_string(MaxFrames) +
                       ", not " + Dump(j));
    // The range test above must stay ahead of this cast: converting a double that int cannot hold
    // is undefined.
    return static_cast<int>(j.GetDouble());
}

bool LibraryReader::boolean(const Json& j, const Where& path) const {
    if (!j.IsBool()) fail(path, std::string("want true or false, not ") + TypeName(j));
    return j.GetBool();
}

// An empty text is an error unless the caller allows it, as readText does for a field's content
// and readAction for playWalk. The result is a copy that no longer depends on the document.
std::string LibraryReader::string(const Json& j, const Where& path, bool allowEmpty) const {
    if (!j.IsString()) fail(path, std::string("want a text, not ") + TypeName(j));
    if (j.GetStringLength() == 0 && !allowEmpty) fail(path, "want a text that is not empty");
    return std::string(Text(j));
}

Rgb LibraryReader::colour(const Json& j, const Where& path) const {
    // Ends in fail and so throws; the lines after each bad() count on it, the first one by reading
    // the value as a text.
    auto bad = [&] { fail(path, "bad colour " + Dump(j) + " (want \"#RRGGBB\")"); };
    if (!j.IsString()) bad();
    const std::string_view s = Text(j);
    // The length is tested before s[0], so an empty text never gets as far as the index.
    if (s.size() != 7 || s[0] != '#') bad();
    // from_chars stops quietly at the first character that is no hex digit, so "#12G456" would
    // come out as 0x12 without this test. The cast to unsigned char is needed because isxdigit is
    // undefined for negative values, which bytes outside ASCII can be.
    if (!std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        bad();
    Rgb rgb = 0;
    // Starts behind the '#', which from_chars does not accept. "#FF8000" gives 0xFF8000, with red
    // in the highest of the three bytes.
    std::from_chars(s.data() + 1, s.data() + s.size(), rgb, 16);
    return rgb;
}

std::vector<double> LibraryReader::numbers(const Json& j, const Where& path, std::size_t n) const {
    std::vector<double> out(n);
    numbers(j, path, n, out.data());
    return out;
}

// The array must have exactly n elements, and out must have room for as many. Elements are written
// as they are checked, so when a later one fails, the earlier ones are already in out.
void LibraryReader::numbers(const Json& j, const Where& path, std::size_t n, double* out) const {
    if (!j.IsArray() || j.Size() != n) fail(path, "want an array of " + std::to_string(n) + " numbers");
    for (std::size_t i = 0; i < n; ++i) out[i] = number(Element(j, i), Where(path, i));
}

// Reads a single frame or a pair, both ends included and counted from 1. In a timeline of 10
// frames, 5 gives {5, 5} and [3, 8] gives {3, 8}. Unlike wholeNumber it goes by how the number is
// written: 3.0 is stored as a double and is refused.
std::pair<int, int> LibraryReader::frameRange(const Json& j, const Where& path, int frames,
                                              const char* what) const {
    // A whole number written as one; one past the 64-bit range is past any timeline too.
    const auto whole = [](const Json& v) { return v.IsInt64() || v.IsUint64(); };
    // A value that fits only the unsigned type, such as 10000000000000000000, is replaced by
    // LLONG_MAX. It then fails the comparison with frames below and gets the message about the
    // timeline's length.
    const auto frame = [](const Json& v) { return v.IsInt64() ? v.GetInt64() : LLONG_MAX; };
    long long first = 0, last = 0;
    if (whole(j)) {
        first = last = frame(j);
    } else if (j.IsArray() && j.Size() == 2 && whole(Element(j, 0)) && whole(Element(j, 1))) {
        first = frame(Element(j, 0));
        last = frame(Element(j, 1));
    } else {
        fail(path, std::string("bad frame range ") + Dump(j) + " for " + what + " (want a frame or [first, last])");
    }
    // With 10 frames this refuses [0, 5], [8, 3] and [9, 11], and a plain 0 as well.
    if (first < 1 || last < first || last > frames)
        fail(path, std::string("bad frame range ") + Dump(j) + " for " + what + " (the timeline has " +
                       std::to_string(frames) + (frames == 1 ? " frame)" : " frames)"));
    // Both fit an int here: 1 <= first <= last <= frames, and frames is an int.
    return {static_cast<int>(first), static_cast<int>(last)};
}

// The reference returned points into document, so the caller owns the document and must keep it
// for as long as it uses the symbols.
const Json& LibraryReader::parse(LibraryDocument& document, const std::string& text) const {
    // A syntax error, and a number out of range (1e400) too.
    if (auto problem = document.parse(text)) fail(problem->path, problem->message);
    const Json& root = document.root();

    // The empty path stands for the whole file, so a wrong root or a missing "symbols" is reported
    // against the file itself.
    const std::string top, symbolsPath = "/symbols";
    object(root, top, "a library file");
    checkKeys(root, top, {"symbols"});
    const Json* symbolsValue = Field(root, "symbols");
    if (!symbolsValue) fail(top, "no \"symbols\" object");
    return object(*symbolsValue, symbolsPath, "symbols");
}

// Goes through the symbols in key order, so both the result and the first error reported are the
// same however the file orders them. One member may add several definitions when it is a template.
std::vector<SymbolDef> LibraryReader::readFile(const std::string& text) {
    LibraryDocument document;
    const Json& symbols = parse(document, text);
    std::vector<SymbolDef> out;
    for (const Json::Member* member : MembersByKey(symbols))
        for (auto& def : readMember(*member)) out.push_back(std::move(def));
    return out;
}

// Reads one symbol and leaves the others unchecked. A name that is not there gives an empty list,
// not an error. Expects the object that parse returned.
std::vector<SymbolDef> LibraryReader::readMember(const Json& symbols, const std::string& name) const {
    auto it = symbols.FindMember(rapidjson::StringRef(name.data(), name.size()));
    if (it == symbols.MemberEnd()) return {};
    return readMember(*it);
}

std::vector<SymbolDef> LibraryReader::readMember(const Json::Member& member) const {
    const std::string name(Text(member.name));
    // Made before the name is checked, so that a bad name can be reported with its place: "a/b"
    // shows up as "/symbols/a~1b".
    std::string path = JoinPath("/symbols", name);
    if (name.empty()) fail(path, "a symbol needs a name");
    if (name.find('/') != std::string::npos) fail(path, "symbol names may not hold '/' (kept for template parts)");
    return readSymbol(name, member.value, path);
}

// The mere presence of "template" decides, whatever its value. Such a symbol goes to
// ExpandTemplate with all its members and skips the key check of readPlainSymbol, which does not
// list "template".
std::vector<SymbolDef> LibraryReader::readSymbol(const std::string& name, const Json& j, const std::string& path) const {
    object(j, path, "a symbol");
    if (Field(j, "template")) return ExpandTemplate(*this, name, j, path);
    std::vector<SymbolDef> out;
    out.push_back(readPlainSymbol(name, j, path));
    return out;
}

// The order of the steps matters. The frame count must be settled by "frames" and "scenes" before
// room, labels, actions and children are checked against it, and labels must be read before
// actions, whose gotos look them up. Keys left out keep the defaults of SymbolDef.
SymbolDef LibraryReader::readPlainSymbol(const std::string& name, const Json& j, const std::string& path) const {
    checkKeys(j, path,
              {"kind", "frames", "labels", "scenes", "actions", "shapes", "children", "room", "stageY", "visible",
               "childrenWhenShown"});
    SymbolDef def;
    def.name = name;
    def.file = file_;
    def.path = path;

    if (Field(j, "kind")) {
        auto kind = string(*Field(j, "kind"), JoinPath(path, "kind"));
        if (kind == "clip")
            def.kind = DisplayKind::Clip;
        else if (kind == "button")
            def.kind = DisplayKind::Button;
        else if (kind == "container")
            def.kind = DisplayKind::Container;
        else
            fail(JoinPath(path, "kind"), "unknown kind '" + kind + "' (want clip, button or container)");
    }
    bool container = def.kind == DisplayKind::Container;
    if (container) {
        // These keys pass checkKeys, since other kinds may have them, and are refused here with a
        // message that explains why. Leaving them out of the general list would only yield
        // "unknown key".
        for (const char* key : {"frames", "labels", "scenes", "actions", "room", "childrenWhenShown"})
            if (Field(j, key))
                fail(JoinPath(path, key), std::string("a container has no timeline, so no \"") + key + "\"");
    }

    if (Field(j, "frames")) def.frames = wholeNumber(*Field(j, "frames"), JoinPath(path, "frames"), 1);
    if (Field(j, "scenes")) {
        std::string scenesPath = JoinPath(path, "scenes");
        const auto& scenes = array(*Field(j, "scenes"), scenesPath, "scenes");
        // Without this an empty list would cover 0 frames and, with no "frames" key, leave the
        // symbol with a timeline of none.
        if (scenes.Empty()) fail(scenesPath, "want at least one scene");
        // The first frame of the scene to come. Scenes lie end to end: with lengths 3, none given
        // and 4 they start at frames 1, 4 and 5, and next ends at 9.
        int next = 1;
        std::set<std::string> names;
        for (std::size_t i = 0; i < scenes.Size(); ++i) {
            std::string p = JoinPath(scenesPath, i);
            const Json& s = object(Element(scenes, i), p, "a scene");
            checkKeys(s, p, {"name", "frames"});
            if (!Field(s, "name")) fail(p, "a scene needs a \"name\"");
            TimelineScene scene;
            scene.name = string(*Field(s, "name"), JoinPath(p, "name"));
            if (!names.insert(scene.name).second) fail(JoinPath(p, "name"), "duplicate scene '" + scene.name + "'");
            scene.firstFrame = next;
            const Json* frames = Field(s, "frames");
            scene.numFrames = frames ? wholeNumber(*frames, JoinPath(p, "frames"), 1) : 1;
            next += scene.numFrames;
            def.scenes.push_back(scene);
        }
        // next is one past the last scene's end, so 9 means 8 frames covered. Without "frames" the
        // symbol gets those 8; with "frames": 10 the two disagree and the read fails.
        int covered = next - 1;
        if (!Field(j, "frames"))
            def.frames = covered;
        else if (covered != def.frames)
            fail(scenesPath, "the scenes cover " + std::to_string(covered) + " frames but the symbol has " +
                                 std::to_string(def.frames));
    }

    if (Field(j, "room")) def.room = boolean(*Field(j, "room"), JoinPath(path, "room"));
    if (Field(j, "childrenWhenShown"))
        def.childrenWhenShown = boolean(*Field(j, "childrenWhenShown"), JoinPath(path, "childrenWhenShown"));
    // Must come after the scenes, which can set the frame count too. The error points at "frames"
    // when that is written, otherwise at "scenes" as the other source of the count.
    if (def.room && def.frames != 1)
        fail(JoinPath(path, Field(j, "frames") ? "frames" : "scenes"),
             "a room clip has one frame, not " + std::to_string(def.frames));
    if (Field(j, "stageY")) {
        // Tests the value read above and not the key, so "room": false does not allow a stageY.
        if (!def.room) fail(JoinPath(path, "stageY"), "only a room clip has a place on the stage");
        def.stageY = number(*Field(j, "stageY"), JoinPath(path, "stageY"));
    }
    if (Field(j, "visible")) def.visible = boolean(*Field(j, "visible"), JoinPath(path, "visible"));

    if (Field(j, "labels")) readLabels(*Field(j, "labels"), JoinPath(path, "labels"), def);
    if (Field(j, "actions")) readActions(*Field(j, "actions"), JoinPath(path, "actions"), def);
    if (Field(j, "shapes")) def.shapes = readShapes(*Field(j, "shapes"), JoinPath(path, "shapes"));
    // 0 tells readChild that there is no timeline, which makes a "frames" key on a container's
    // child an error.
    if (Field(j, "children")) def.children = readChildren(*Field(j, "children"), JoinPath(path, "children"), container ? 0 : def.frames);
    return def;
}

// Adds the labels to def and leaves them sorted by frame. Because they go in by name and the sort
// is stable, labels on the same frame stay in name order. Needs def.frames to be final.
void LibraryReader::readLabels(const Json& j, const std::string& path, SymbolDef& def) const {
    object(j, path, "labels");
    for (const Json::Member* member : MembersByKey(j)) {
        const std::string label(Text(member->name));
        const Json& at = member->value;
        std::string p = JoinPath(path, label);
        if (label.empty()) fail(p, "a label needs a name");
        if (def.hasLabel(label)) fail(p, "duplicate label '" + label + "'");
        // A range is accepted and checked at both ends, but only its start is kept: [5, 9] puts
        // the label on frame 5. The temporary text behind c_str() lives until the call has
        // returned.
        auto [first, last] = frameRange(at, p, def.frames, ("label '" + label + "'").c_str());
        (void)last;
        def.labels.push_back({label, first});
    }
    // Keys come back sorted by name; frame order reads better in dumps.
    std::stable_sort(def.labels.begin(), def.labels.end(),
                     [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
}

void LibraryReader::readActions(const Json& j, const std::string& path, SymbolDef& def) const {
    object(j, path, "actions");
    for (const Json::Member* member : MembersByKey(j)) {
        const std::string key(Text(member->name));
        const Json& list = member->value;
        std::string p = JoinPath(path, key);
        // Only plain digits count, so "-1", "+1" and " 1" are refused. At most six of them keeps
        // the value to 999999, which stoi always converts. Whatever does not qualify becomes frame
        // 0 and fails the range test below.
        bool digits = !key.empty() && key.size() < 7 &&
                      std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
        int frame = digits ? std::stoi(key) : 0;
        if (frame < 1 || frame > def.frames)
            fail(p, "bad frame '" + key + "' for actions (the timeline has " + std::to_string(def.frames) +
                        (def.frames == 1 ? " frame)" : " frames)"));
        // Appends to what the frame already has: "01" and "1" are different keys for the same
        // frame, and their actions follow one another in key order. An empty list still creates
        // the frame's entry.
        auto& actions = def.actions[frame];
        if (list.IsArray()) {
            for (std::size_t i = 0; i < list.Size(); ++i) actions.push_back(readAction(Element(list, i), JoinPath(p, i)));
        } else {
            actions.push_back(readAction(list, p));
        }
    }
    // Goto targets are checked once all labels of the symbol are known.
    for (const auto& [frame, actions] : def.actions) {
        for (const auto& a : actions) {
            bool isGoto = a.kind == ActionDef::Kind::GotoAndPlay || a.kind == ActionDef::Kind::GotoAndStop;
            // Frame 0 marks a goto by label, since readAction takes no frame number below 1. The
            // path in the error is rebuilt from the frame and stops there, without the action's
            // place in a list.
            if (isGoto && a.frame == 0 && !def.hasLabel(a.text))
                fail(JoinPath(path, std::to_string(frame)), "no label '" + a.text + "' in this symbol for the goto");
            if (isGoto && a.frame > def.frames)
                fail(JoinPath(path, std::to_string(frame)),
                     "goto frame " + std::to_string(a.frame) + " is past the last frame " + std::to_string(def.frames));
        }
    }
}

// A text names an action that takes no argument; an object with one key names an action and gives
// its argument. Whether a goto's target exists is not checked here but in readActions.
ActionDef LibraryReader::readAction(const Json& j, const std::string& path) const {
    using K = ActionDef::Kind;
    ActionDef a;
    if (j.IsString()) {
        const std::string_view s = Text(j);
        if (s == "stop")
            a.kind = K::Stop;
        else if (s == "play")
            a.kind = K::Play;
        else if (s == "syncEnd")
            a.kind = K::SyncEnd;
        else if (s == "languageFrame")
            a.kind = K::LanguageFrame;
        else if (s == "playWalk")
            a.kind = K::PlayWalk;  // no direction: the plain sideways walk
        else
            fail(path, "unknown action '" + std::string(s) + "'");
        return a;
    }
    // The count of exactly one is what lets the lines below take the first member as the whole
    // action.
    if (!j.IsObject() || j.MemberCount() != 1)
        fail(path, "an action is a text (\"stop\") or an object with one key ({\"call\": \"Name\"})");
    const std::string key(Text(j.MemberBegin()->name));
    const Json& value = j.MemberBegin()->value;
    std::string p = JoinPath(path, key);
    if (key == "playWalk") {
        a.kind = K::PlayWalk;
        // An empty direction is allowed here, unlike the empty names refused for calls, sounds and
        // labels.
        a.text = string(value, p, true);
    } else if (key == "call") {
        a.kind = K::Call;
        a.text = string(value, p);
    } else if (key == "sound") {
        a.kind = K::Sound;
        a.text = string(value, p);
    } else if (key == "gotoAndPlay" || key == "gotoAndStop") {
        a.kind = key == "gotoAndPlay" ? K::GotoAndPlay : K::GotoAndStop;
        // The JSON type picks the meaning: 3 goes to frame 3, while "3" goes to the label named 3.
        if (value.IsNumber())
            a.frame = wholeNumber(value, p, 1);
        else
            a.text = string(value, p);
    } else {
        fail(p, "unknown action '" + key + "'");
    }
    return a;
}

std::vector<ShapeDef> LibraryReader::readShapes(const Json& j, const Where& path) const {
    array(j, path, "shapes");
    std::vector<ShapeDef> out;
    out.reserve(j.Size());
    for (std::size_t i = 0; i < j.Size(); ++i) out.push_back(readShape(Element(j, i), Where(path, i)));
    return out;
}

ShapeDef LibraryReader::readShape(const Json& j, const Where& path) const {
    object(j, path, "a shape");
    // These index the result of members, so they must keep the order of the names in that call.
    // The loop below also needs the five kinds of shape to stay together, from RectKey to
    // PolygonKey.
    enum : std::size_t { RectKey, RoundRectKey, EllipseKey, CircleKey, PolygonKey, FillKey, AlphaKey, LineKey };
    const auto m = members(j, path, {"rect", "roundRect", "ellipse", "circle", "polygon", "fill", "alpha", "line"});
    ShapeDef s;
    int kinds = 0;
    for (std::size_t k = RectKey; k <= PolygonKey; ++k) kinds += m[k] ? 1 : 0;
    // Since exactly one kind is present from here on, the final else can take the polygon without
    // testing for null.
    if (kinds != 1) fail(path, "a shape needs exactly one of rect, roundRect, ellipse, circle or polygon");

    if (const Json* v = m[RectKey]) {
        s.kind = ShapeDef::Kind::Rect;
        numbers(*v, Where(path, "rect"), 4, s.box.data());
    } else if (const Json* v = m[EllipseKey]) {
        s.kind = ShapeDef::Kind::Ellipse;
        numbers(*v, Where(path, "ellipse"), 4, s.box.data());
    } else if (const Json* v = m[CircleKey]) {
        s.kind = ShapeDef::Kind::Circle;
        numbers(*v, Where(path, "circle"), 3, s.box.data());
    } else if (const Json* r = m[RoundRectKey]) {
        s.kind = ShapeDef::Kind::RoundRect;
        // Five numbers give one corner value for both directions: [0, 0, 100, 50, 8] is stored
        // with 8 in box[4] and again in box[5]. Any other length is checked as six, so the error
        // asks for 6 numbers.
        const std::size_t n = r->IsArray() && r->Size() == 5 ? 5 : 6;
        numbers(*r, Where(path, "roundRect"), n, s.box.data());
        if (n == 5) s.box[5] = s.box[4];
    } else {
        s.kind = ShapeDef::Kind::Polygon;
        const Where p(path, "polygon");
        const auto& poly = array(*m[PolygonKey], p, "a polygon");
        if (poly.Size() < 3) fail(p, "a polygon needs at least 3 points");
        s.points.reserve(poly.Size());
        for (std::size_t i = 0; i < poly.Size(); ++i) {
            double xy[2];
            numbers(Element(poly, i), Where(p, i), 2, xy);
            s.points.push_back({xy[0], xy[1]});
        }
    }

    // The shape's own "alpha" belongs to the fill and is only read with one; on its own it is
    // refused instead of being ignored.
    if (const Json* v = m[FillKey]) {
        FillStyle fill;
        fill.enabled = true;
        fill.color = colour(*v, Where(path, "fill"));
        if (const Json* a = m[AlphaKey]) fill.alpha = number(*a, Where(path, "alpha"));
        s.fill = fill;
    } else if (m[AlphaKey]) {
        fail(Where(path, "alpha"), "alpha is the fill's alpha; this shape has no fill");
    }
    if (const Json* v = m[LineKey]) {
        const Where p(path, "line");
        // The line has an "alpha" of its own, apart from the fill's. An empty object {} still
        // switches the line on, with the width, colour and alpha that LineStyle starts with.
        enum : std::size_t { WidthKey, ColorKey, LineAlphaKey };
        const auto l = members(object(*v, p, "a line"), p, {"width", "color", "alpha"});
        LineStyle line;
        line.enabled = true;
        if (const Json* w = l[WidthKey]) line.thickness = positive(*w, Where(p, "width"));
        if (const Json* c = l[ColorKey]) line.color = colour(*c, Where(p, "color"));
        if (const Json* a = l[LineAlphaKey]) line.alpha = number(*a, Where(p, "alpha"));
        s.line = line;
    }
    return s;
}

// frames is the length of the timeline the children sit in, or 0 where there is none; it is handed
// on unchanged to readChild.
std::vector<ChildDef> LibraryReader::readChildren(const Json& j, const Where& path, int frames) const {
    array(j, path, "children");
    std::vector<ChildDef> out;
    out.reserve(j.Size());
    for (std::size_t i = 0; i < j.Size(); ++i) out.push_back(readChild(Element(j, i), Where(path, i), frames));
    return out;
}

// Reads one child, of the kind given by the one content key it has. Calls itself through
// readChildren for groups, so its depth follows the nesting of the file, which the document's
// parse limits.
ChildDef LibraryReader::readChild(const Json& j, const Where& path, int frames) const {
    object(j, path, "a child");
    ChildDef c;
    const Json* symbol = Field(j, "symbol");
    const Json* shapes = Field(j, "shapes");
    const Json* text = Field(j, "text");
    const Json* children = Field(j, "children");
    if ((symbol ? 1 : 0) + (shapes ? 1 : 0) + (text ? 1 : 0) + (children ? 1 : 0) != 1)
        fail(path, "a child needs exactly one of symbol, shapes, text or children");

    // The members every child may have; a text child's format follows them.
    enum : std::size_t { NameKey, XKey, YKey, ScaleXKey, ScaleYKey, RotationKey, VisibleKey, AlphaKey, FramesKey, OwnKey };
    // OwnKey is the count of the shared members and is not read itself. Both lists of names below
    // must begin with those nine in the order of the enum, because copy_n takes the front of
    // either result by position.
    std::array<const Json*, OwnKey> m;
    if (text) {
        const auto all = members(j, path, {"name", "x", "y", "scaleX", "scaleY", "rotation", "visible", "alpha", "frames",
                                           "text", "font", "size", "bold", "color", "align", "width", "height",
                                           "autoSize", "wordWrap", "multiline", "background", "border"});
        std::copy_n(all.begin(), m.size(), m.begin());
        c.kind = ChildDef::Kind::Text;
        TextDef def;
        // readText looks its keys up by name again, so the text keys in the list above may change
        // order freely after the shared ones.
        readText(j, path, def);
        c.text = std::make_shared<const TextDef>(std::move(def));
    } else {
        const auto all = members(j, path, {"name", "x", "y", "scaleX", "scaleY", "rotation", "visible", "alpha", "frames",
                                           "symbol", "shapes", "children"});
        std::copy_n(all.begin(), m.size(), m.begin());
        if (symbol) {
            c.kind = ChildDef::Kind::Symbol;
            // Only a symbol child keeps its JSON path, next to the symbol's name, which is not
            // looked up here.
            c.path = path.str();
            c.symbol = string(*symbol, Where(path, "symbol"));
        } else if (shapes) {
            c.kind = ChildDef::Kind::Shapes;
            c.shapes = readShapes(*shapes, Where(path, "shapes"));
        } else {
            c.kind = ChildDef::Kind::Group;
            // Passing 0 means that children inside a group may not have "frames", even in a symbol
            // with a timeline. The group itself still may, as it is checked against the frames of
            // its own parent.
            c.children = readChildren(*children, Where(path, "children"), 0);
        }
    }

    if (const Json* v = m[NameKey]) c.name = string(*v, Where(path, "name"));
    if (const Json* v = m[XKey]) c.x = number(*v, Where(path, "x"));
    if (const Json* v = m[YKey]) c.y = number(*v, Where(path, "y"));
    if (const Json* v = m[ScaleXKey]) c.scaleX = number(*v, Where(path, "scaleX"));
    if (const Json* v = m[ScaleYKey]) c.scaleY = number(*v, Where(path, "scaleY"));
    if (const Json* v = m[RotationKey]) c.rotation = number(*v, Where(path, "rotation"));
    if (const Json* v = m[AlphaKey]) c.alpha = number(*v, Where(path, "alpha"));
    if (const Json* v = m[VisibleKey]) c.visible = boolean(*v, Where(path, "visible"));
    if (const Json* v = m[FramesKey]) {
        const Where p(path, "frames");
        // Has to come before frameRange, which would otherwise complain about a timeline of 0
        // frames. In a timeline of 10, "frames": 4 shows the child's range as 4 to 4; without the
        // key the defaults of ChildDef stay.
        if (frames == 0) fail(p, "children of a container or group have no frames");
        std::tie(c.firstFrame, c.lastFrame) = frameRange(*v, p, frames, "a child");
    }
    return c;
}

// Needs "text" to be present, which readChild has made sure of, as it is used without a null test.
// Other keys are optional and leave the defaults of TextDef alone when missing.
void LibraryReader::readText(const Json& j, const Where& at, TextDef& t) const {
    t.text = string(*Field(j, "text"), Where(at, "text"), true);
    if (const Json* v = Field(j, "font")) {
        auto family = string(*v, Where(at, "font"));
        if (family != "sans" && family != "serif" && family != "mono")
            fail(Where(at, "font"), "unknown font '" + family + "' (want sans, serif or mono)");
        t.format.font.family = family;
    }
    if (const Json* v = Field(j, "size")) t.format.font.size = positive(*v, Where(at, "size"));
    if (const Json* v = Field(j, "bold")) t.format.font.bold = boolean(*v, Where(at, "bold"));
    if (const Json* v = Field(j, "color")) t.format.color = colour(*v, Where(at, "color"));
    if (const Json* v = Field(j, "align")) {
        auto a = string(*v, Where(at, "align"));
        if (a == "left")
            t.format.align = TextAlign::Left;
        else if (a == "center")
            t.format.align = TextAlign::Center;
        else if (a == "right")
            t.format.align = TextAlign::Right;
        else
            fail(Where(at, "align"), "unknown align '" + a + "' (want left, center or right)");
    }
    // Shares three words with "align" but is a separate setting with a fourth, "none"; "align":
    // "none" is an error.
    if (const Json* v = Field(j, "autoSize")) {
        auto a = string(*v, Where(at, "autoSize"));
        if (a == "none")
            t.autoSize = AutoSize::None;
        else if (a == "left")
            t.autoSize = AutoSize::Left;
        else if (a == "center")
            t.autoSize = AutoSize::Center;
        else if (a == "right")
            t.autoSize = AutoSize::Right;
        else
            fail(Where(at, "autoSize"), "unknown autoSize '" + a + "' (want none, left, center or right)");
    }
    if (const Json* v = Field(j, "width")) t.width = positive(*v, Where(at, "width"));
    if (const Json* v = Field(j, "height")) t.height = positive(*v, Where(at, "height"));
    if (const Json* v = Field(j, "wordWrap")) t.wordWrap = boolean(*v, Where(at, "wordWrap"));
    if (const Json* v = Field(j, "multiline")) t.multiline = boolean(*v, Where(at, "multiline"));
    if (const Json* v = Field(j, "background")) t.background = colour(*v, Where(at, "background"));
    if (const Json* v = Field(j, "border")) t.border = colour(*v, Where(at, "border"));
}

}  // namespace platform
