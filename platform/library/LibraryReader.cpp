#include "platform/library/LibraryReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <memory>
#include <set>

namespace platform {

namespace {

// Appends the key to out, with '~' and '/' escaped.
void AppendEscaped(std::string& out, const std::string& key) {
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

// nlohmann keeps the last of two equal keys without a word, so a repeated label would vanish
// silently; this builder of the library's own document notes the first repeat with its path as
// the text is parsed. It also notes the first object or array nested deeper than MaxNesting,
// before the reader's recursion over the children would meet it. Paths are made only then. It
// puts each value in place itself, so a key is looked up once.
class CheckedDocument {
public:
    explicit CheckedDocument(Json& root) : root_(root) {}

    bool null() { return put(nullptr) != nullptr; }
    bool boolean(bool v) { return put(v) != nullptr; }
    bool number_integer(Json::number_integer_t v) { return put(v) != nullptr; }
    bool number_unsigned(Json::number_unsigned_t v) { return put(v) != nullptr; }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return put(v) != nullptr; }
    bool string(Json::string_t& v) { return put(std::move(v)) != nullptr; }
    bool binary(Json::binary_t& v) { return put(Json::binary(v)) != nullptr; }
    bool start_object(std::size_t) { return opens(false, Json::value_t::object); }
    bool start_array(std::size_t) { return opens(true, Json::value_t::array); }
    bool end_object() {
        levels_.pop_back();
        return true;
    }
    bool end_array() {
        levels_.pop_back();
        return true;
    }
    bool key(Json::string_t& k) {
        Level& top = levels_.back();
        auto& members = top.value->get_ref<Json::object_t&>();
        if (members.empty()) members.reserve(FirstRoom);
        auto [it, fresh] = members.try_emplace(std::move(k));
        if (!fresh && !found_) {
            found_ = true;
            path_ = JoinPath(containerPath(), k);
            const Level* parent = levels_.size() >= 2 ? &levels_[levels_.size() - 2] : nullptr;
            std::string parentKey = parent && !parent->array ? *parent->key : "";
            if (parentKey == "labels")
                message_ = "duplicate label '" + k + "'";
            else if (parentKey == "symbols" && levels_.size() == 2)
                message_ = "symbol '" + k + "' is defined twice in this file";
            else
                message_ = "duplicate key '" + k + "'";
        }
        top.key = &it->first;
        top.member = &it->second;
        return true;
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        throw e;
    }

    bool found() const { return found_; }
    const std::string& path() const { return path_; }
    const std::string& message() const { return message_; }

private:
    // Most objects and arrays of a library file (points, boxes, shapes) hold a few values: room
    // for these at the first spares the vectors' growth by one.
    static constexpr std::size_t FirstRoom = 4;

    struct Level {
        Json* value;
        bool array;
        std::size_t index = 0;             // elements begun, in an array
        const std::string* key = nullptr;  // the last key, in an object
        Json* member = nullptr;            // its value
    };

    // The value where the innermost container (or the root) takes its next one.
    template <class Value>
    Json* put(Value&& v) {
        if (levels_.empty()) {
            root_ = Json(std::forward<Value>(v));
            return &root_;
        }
        Level& top = levels_.back();
        if (top.array) {
            ++top.index;
            auto& elements = top.value->get_ref<Json::array_t&>();
            if (elements.empty()) elements.reserve(FirstRoom);
            elements.emplace_back(std::forward<Value>(v));
            return &elements.back();
        }
        *top.member = Json(std::forward<Value>(v));
        return top.member;
    }
    bool opens(bool array, Json::value_t type) {
        Json* made = put(type);
        if (levels_.size() >= static_cast<std::size_t>(MaxNesting) && !found_) {
            found_ = true;
            path_ = containerPath(true);
            message_ = "nested more than " + std::to_string(MaxNesting) + " levels deep";
        }
        levels_.push_back({made, array});
        return true;
    }
    // The path of the innermost container's parent, or with `whole` of the element starting in it.
    std::string containerPath(bool whole = false) const {
        std::string path;
        for (std::size_t i = 0; i + (whole ? 0 : 1) < levels_.size(); ++i)
            path = levels_[i].array ? JoinPath(path, levels_[i].index - 1) : JoinPath(path, *levels_[i].key);
        return path;
    }

    Json& root_;
    std::vector<Level> levels_;
    bool found_ = false;
    std::string path_;
    std::string message_;
};

// The member, or null when the object has none (one lookup where contains and [] make two).
const Json* Field(const Json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

const char* TypeName(const Json& j) {
    return j.type_name();
}

}  // namespace

std::string JoinPath(const std::string& path, const std::string& key) {
    std::string out;
    out.reserve(path.size() + 1 + key.size());
    out += path;
    out += '/';
    AppendEscaped(out, key);
    return out;
}

std::string JoinPath(const std::string& path, std::size_t index) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
    std::string out;
    out.reserve(path.size() + 1 + static_cast<std::size_t>(end - digits));
    out += path;
    out += '/';
    out.append(digits, end);
    return out;
}

std::string Where::str() const {
    if (path_) return *path_;
    return key_ ? JoinPath(up_->str(), key_) : JoinPath(up_->str(), index_);
}

void LibraryReader::fail(const std::string& path, const std::string& message) const {
    throw LibraryError(file_, path, message);
}

void LibraryReader::failUnknownKey(const Where& path, const std::string& key) const {
    fail(JoinPath(path.str(), key), "unknown key '" + key + "'");
}

void LibraryReader::checkKeys(const Json& obj, const Where& path,
                              std::initializer_list<std::string_view> allowed) const {
    for (const auto& member : obj.get_ref<const Json::object_t&>())
        if (std::find(allowed.begin(), allowed.end(), member.first) == allowed.end()) failUnknownKey(path, member.first);
}

const Json& LibraryReader::object(const Json& j, const Where& path, const char* what) const {
    if (!j.is_object()) fail(path, std::string(what) + " must be an object, not " + TypeName(j));
    return j;
}

const Json& LibraryReader::array(const Json& j, const Where& path, const char* what) const {
    if (!j.is_array()) fail(path, std::string(what) + " must be an array, not " + TypeName(j));
    return j;
}

double LibraryReader::number(const Json& j, const Where& path) const {
    if (!j.is_number()) fail(path, std::string("want a number, not ") + TypeName(j));
    return j.get<double>();
}

double LibraryReader::positive(const Json& j, const Where& path) const {
    double v = number(j, path);
    if (!(v > 0)) fail(path, "want a number above 0, not " + j.dump());
    return v;
}

int LibraryReader::wholeNumber(const Json& j, const Where& path, int least) const {
    if (!j.is_number() || std::floor(j.get<double>()) != j.get<double>() || j.get<double>() < least ||
        j.get<double>() > MaxFrames)
        fail(path, "want a whole number from " + std::to_string(least) + " to " + std::to_string(MaxFrames) +
                       ", not " + j.dump());
    return j.get<int>();
}

bool LibraryReader::boolean(const Json& j, const Where& path) const {
    if (!j.is_boolean()) fail(path, std::string("want true or false, not ") + TypeName(j));
    return j.get<bool>();
}

std::string LibraryReader::string(const Json& j, const Where& path, bool allowEmpty) const {
    if (!j.is_string()) fail(path, std::string("want a text, not ") + TypeName(j));
    const auto& s = j.get_ref<const std::string&>();
    if (s.empty() && !allowEmpty) fail(path, "want a text that is not empty");
    return s;
}

Rgb LibraryReader::colour(const Json& j, const Where& path) const {
    auto bad = [&] { fail(path, "bad colour " + j.dump() + " (want \"#RRGGBB\")"); };
    if (!j.is_string()) bad();
    const auto& s = j.get_ref<const std::string&>();
    if (s.size() != 7 || s[0] != '#') bad();
    if (!std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        bad();
    Rgb rgb = 0;
    std::from_chars(s.data() + 1, s.data() + s.size(), rgb, 16);
    return rgb;
}

std::vector<double> LibraryReader::numbers(const Json& j, const Where& path, std::size_t n) const {
    std::vector<double> out(n);
    numbers(j, path, n, out.data());
    return out;
}

void LibraryReader::numbers(const Json& j, const Where& path, std::size_t n, double* out) const {
    if (!j.is_array() || j.size() != n) fail(path, "want an array of " + std::to_string(n) + " numbers");
    for (std::size_t i = 0; i < n; ++i) out[i] = number(j[i], Where(path, i));
}

std::pair<int, int> LibraryReader::frameRange(const Json& j, const Where& path, int frames,
                                              const char* what) const {
    long long first = 0, last = 0;
    if (j.is_number_integer()) {
        first = last = j.get<long long>();
    } else if (j.is_array() && j.size() == 2 && j[0].is_number_integer() && j[1].is_number_integer()) {
        first = j[0].get<long long>();
        last = j[1].get<long long>();
    } else {
        fail(path, std::string("bad frame range ") + j.dump() + " for " + what + " (want a frame or [first, last])");
    }
    if (first < 1 || last < first || last > frames)
        fail(path, std::string("bad frame range ") + j.dump() + " for " + what + " (the timeline has " +
                       std::to_string(frames) + (frames == 1 ? " frame)" : " frames)"));
    return {static_cast<int>(first), static_cast<int>(last)};
}

std::vector<SymbolDef> LibraryReader::readFile(const std::string& text) {
    DocumentArena arena;  // before the document, which goes first
    ArenaDocument document;
    Json& root = document.root();
    CheckedDocument watch(root);
    try {
        Json::sax_parse(text, &watch, Json::input_format_t::json, true, true);
    } catch (const Json::exception& e) {
        // A syntax error, and a number out of range (1e400) too.
        fail("", std::string("not valid JSON: ") + e.what());
    }
    if (watch.found()) fail(watch.path(), watch.message());

    const std::string top, symbolsPath = "/symbols";
    object(root, top, "a library file");
    checkKeys(root, top, {"symbols"});
    if (!root.contains("symbols")) fail(top, "no \"symbols\" object");
    const auto& symbols = object(root["symbols"], symbolsPath, "symbols");

    std::vector<SymbolDef> out;
    for (const auto& [name, body] : symbols.items()) {
        std::string path = JoinPath("/symbols", name);
        if (name.empty()) fail(path, "a symbol needs a name");
        if (name.find('/') != std::string::npos) fail(path, "symbol names may not hold '/' (kept for template parts)");
        for (auto& def : readSymbol(name, body, path)) out.push_back(std::move(def));
    }
    return out;
}

std::vector<SymbolDef> LibraryReader::readSymbol(const std::string& name, const Json& j, const std::string& path) const {
    object(j, path, "a symbol");
    if (j.contains("template")) return ExpandTemplate(*this, name, j, path);
    std::vector<SymbolDef> out;
    out.push_back(readPlainSymbol(name, j, path));
    return out;
}

SymbolDef LibraryReader::readPlainSymbol(const std::string& name, const Json& j, const std::string& path) const {
    checkKeys(j, path,
              {"kind", "frames", "labels", "scenes", "actions", "shapes", "children", "room", "stageY", "visible"});
    SymbolDef def;
    def.name = name;
    def.file = file_;
    def.path = path;

    if (j.contains("kind")) {
        auto kind = string(j["kind"], JoinPath(path, "kind"));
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
        for (const char* key : {"frames", "labels", "scenes", "actions", "room"})
            if (j.contains(key))
                fail(JoinPath(path, key), std::string("a container has no timeline, so no \"") + key + "\"");
    }

    if (j.contains("frames")) def.frames = wholeNumber(j["frames"], JoinPath(path, "frames"), 1);
    if (j.contains("scenes")) {
        std::string scenesPath = JoinPath(path, "scenes");
        const auto& scenes = array(j["scenes"], scenesPath, "scenes");
        if (scenes.empty()) fail(scenesPath, "want at least one scene");
        int next = 1;
        std::set<std::string> names;
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            std::string p = JoinPath(scenesPath, i);
            object(scenes[i], p, "a scene");
            checkKeys(scenes[i], p, {"name", "frames"});
            if (!scenes[i].contains("name")) fail(p, "a scene needs a \"name\"");
            TimelineScene scene;
            scene.name = string(scenes[i]["name"], JoinPath(p, "name"));
            if (!names.insert(scene.name).second) fail(JoinPath(p, "name"), "duplicate scene '" + scene.name + "'");
            scene.firstFrame = next;
            scene.numFrames = scenes[i].contains("frames") ? wholeNumber(scenes[i]["frames"], JoinPath(p, "frames"), 1) : 1;
            next += scene.numFrames;
            def.scenes.push_back(scene);
        }
        int covered = next - 1;
        if (!j.contains("frames"))
            def.frames = covered;
        else if (covered != def.frames)
            fail(scenesPath, "the scenes cover " + std::to_string(covered) + " frames but the symbol has " +
                                 std::to_string(def.frames));
    }

    if (j.contains("room")) def.room = boolean(j["room"], JoinPath(path, "room"));
    if (def.room && def.frames != 1)
        fail(JoinPath(path, j.contains("frames") ? "frames" : "scenes"),
             "a room clip has one frame, not " + std::to_string(def.frames));
    if (j.contains("stageY")) {
        if (!def.room) fail(JoinPath(path, "stageY"), "only a room clip has a place on the stage");
        def.stageY = number(j["stageY"], JoinPath(path, "stageY"));
    }
    if (j.contains("visible")) def.visible = boolean(j["visible"], JoinPath(path, "visible"));

    if (j.contains("labels")) readLabels(j["labels"], JoinPath(path, "labels"), def);
    if (j.contains("actions")) readActions(j["actions"], JoinPath(path, "actions"), def);
    if (j.contains("shapes")) def.shapes = readShapes(j["shapes"], JoinPath(path, "shapes"));
    if (j.contains("children")) def.children = readChildren(j["children"], JoinPath(path, "children"), container ? 0 : def.frames);
    return def;
}

void LibraryReader::readLabels(const Json& j, const std::string& path, SymbolDef& def) const {
    object(j, path, "labels");
    for (const auto& [label, at] : j.items()) {
        std::string p = JoinPath(path, label);
        if (label.empty()) fail(p, "a label needs a name");
        if (def.hasLabel(label)) fail(p, "duplicate label '" + label + "'");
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
    for (const auto& [key, list] : j.items()) {
        std::string p = JoinPath(path, key);
        bool digits = !key.empty() && key.size() < 7 &&
                      std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
        int frame = digits ? std::stoi(key) : 0;
        if (frame < 1 || frame > def.frames)
            fail(p, "bad frame '" + key + "' for actions (the timeline has " + std::to_string(def.frames) +
                        (def.frames == 1 ? " frame)" : " frames)"));
        auto& actions = def.actions[frame];
        if (list.is_array()) {
            for (std::size_t i = 0; i < list.size(); ++i) actions.push_back(readAction(list[i], JoinPath(p, i)));
        } else {
            actions.push_back(readAction(list, p));
        }
    }
    // Goto targets are checked once all labels of the symbol are known.
    for (const auto& [frame, actions] : def.actions) {
        for (const auto& a : actions) {
            bool isGoto = a.kind == ActionDef::Kind::GotoAndPlay || a.kind == ActionDef::Kind::GotoAndStop;
            if (isGoto && a.frame == 0 && !def.hasLabel(a.text))
                fail(JoinPath(path, std::to_string(frame)), "no label '" + a.text + "' in this symbol for the goto");
            if (isGoto && a.frame > def.frames)
                fail(JoinPath(path, std::to_string(frame)),
                     "goto frame " + std::to_string(a.frame) + " is past the last frame " + std::to_string(def.frames));
        }
    }
}

ActionDef LibraryReader::readAction(const Json& j, const std::string& path) const {
    using K = ActionDef::Kind;
    ActionDef a;
    if (j.is_string()) {
        auto s = j.get<std::string>();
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
            fail(path, "unknown action '" + s + "'");
        return a;
    }
    if (!j.is_object() || j.size() != 1)
        fail(path, "an action is a text (\"stop\") or an object with one key ({\"call\": \"Name\"})");
    const std::string key = j.begin().key();
    const Json& value = j.begin().value();
    std::string p = JoinPath(path, key);
    if (key == "playWalk") {
        a.kind = K::PlayWalk;
        a.text = string(value, p, true);
    } else if (key == "call") {
        a.kind = K::Call;
        a.text = string(value, p);
    } else if (key == "sound") {
        a.kind = K::Sound;
        a.text = string(value, p);
    } else if (key == "gotoAndPlay" || key == "gotoAndStop") {
        a.kind = key == "gotoAndPlay" ? K::GotoAndPlay : K::GotoAndStop;
        if (value.is_number())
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
    out.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) out.push_back(readShape(j[i], Where(path, i)));
    return out;
}

ShapeDef LibraryReader::readShape(const Json& j, const Where& path) const {
    object(j, path, "a shape");
    enum : std::size_t { RectKey, RoundRectKey, EllipseKey, CircleKey, PolygonKey, FillKey, AlphaKey, LineKey };
    const auto m = members(j, path, {"rect", "roundRect", "ellipse", "circle", "polygon", "fill", "alpha", "line"});
    ShapeDef s;
    int kinds = 0;
    for (std::size_t k = RectKey; k <= PolygonKey; ++k) kinds += m[k] ? 1 : 0;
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
        const std::size_t n = r->is_array() && r->size() == 5 ? 5 : 6;
        numbers(*r, Where(path, "roundRect"), n, s.box.data());
        if (n == 5) s.box[5] = s.box[4];
    } else {
        s.kind = ShapeDef::Kind::Polygon;
        const Where p(path, "polygon");
        const auto& poly = array(*m[PolygonKey], p, "a polygon");
        if (poly.size() < 3) fail(p, "a polygon needs at least 3 points");
        s.points.reserve(poly.size());
        for (std::size_t i = 0; i < poly.size(); ++i) {
            double xy[2];
            numbers(poly[i], Where(p, i), 2, xy);
            s.points.push_back({xy[0], xy[1]});
        }
    }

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

std::vector<ChildDef> LibraryReader::readChildren(const Json& j, const Where& path, int frames) const {
    array(j, path, "children");
    std::vector<ChildDef> out;
    out.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) out.push_back(readChild(j[i], Where(path, i), frames));
    return out;
}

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
    std::array<const Json*, OwnKey> m;
    if (text) {
        const auto all = members(j, path, {"name", "x", "y", "scaleX", "scaleY", "rotation", "visible", "alpha", "frames",
                                           "text", "font", "size", "bold", "color", "align", "width", "height",
                                           "autoSize", "wordWrap", "multiline", "background", "border"});
        std::copy_n(all.begin(), m.size(), m.begin());
        c.kind = ChildDef::Kind::Text;
        TextDef def;
        readText(j, path, def);
        c.text = std::make_shared<const TextDef>(std::move(def));
    } else {
        const auto all = members(j, path, {"name", "x", "y", "scaleX", "scaleY", "rotation", "visible", "alpha", "frames",
                                           "symbol", "shapes", "children"});
        std::copy_n(all.begin(), m.size(), m.begin());
        if (symbol) {
            c.kind = ChildDef::Kind::Symbol;
            c.path = path.str();
            c.symbol = string(*symbol, Where(path, "symbol"));
        } else if (shapes) {
            c.kind = ChildDef::Kind::Shapes;
            c.shapes = readShapes(*shapes, Where(path, "shapes"));
        } else {
            c.kind = ChildDef::Kind::Group;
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
        if (frames == 0) fail(p, "children of a container or group have no frames");
        std::tie(c.firstFrame, c.lastFrame) = frameRange(*v, p, frames, "a child");
    }
    return c;
}

void LibraryReader::readText(const Json& j, const Where& at, TextDef& t) const {
    t.text = string(j["text"], Where(at, "text"), true);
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
