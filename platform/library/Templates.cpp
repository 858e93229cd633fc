// Templates keep room files short: each expands into an ordinary symbol (plus part symbols such as
// "mcLlave/mcGraph"), drawn plainly so a screenshot shows which label is showing.

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <map>

#include "platform/library/LibraryReader.h"

namespace platform {

namespace {

using K = ActionDef::Kind;

constexpr Rgb Black = 0x000000;
constexpr Rgb White = 0xFFFFFF;
constexpr Rgb RoleColour = 0xFF00FF;  // role clips are hidden by the engine; magenta shows them in debug views

// Takes each channel to six tenths in whole numbers: 0x888888 holds 136 a channel, 136 * 6 / 10 is
// 81, so it gives 0x515151.
Rgb Darker(Rgb c) {
    auto ch = [&](int shift) { return static_cast<Rgb>(((c >> shift) & 0xFF) * 6 / 10) << shift; };
    return ch(16) | ch(8) | ch(0);
}

// Moves each channel half of the way to 255: 136 becomes 136 + 119 / 2 = 195. White stays white,
// and black becomes a middle grey.
Rgb Lighter(Rgb c) {
    auto ch = [&](int shift) {
        Rgb v = (c >> shift) & 0xFF;
        return (v + (0xFF - v) / 2) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

// A filled shape without an outline. The list must hold no more than the six numbers of
// ShapeDef::box, and its meaning depends on the kind. Slots not given stay 0, which is why a
// polygon can pass an empty list and bring its points separately.
ShapeDef Box(ShapeDef::Kind kind, std::initializer_list<double> box, Rgb colour, double alpha = 1) {
    ShapeDef s;
    s.kind = kind;
    std::copy(box.begin(), box.end(), s.box.begin());
    FillStyle fill;
    fill.enabled = true;
    fill.color = colour;
    fill.alpha = alpha;
    s.fill = fill;
    return s;
}

ShapeDef Rect(double x, double y, double w, double h, Rgb colour, double alpha = 1) {
    return Box(ShapeDef::Kind::Rect, {x, y, w, h}, colour, alpha);
}

ShapeDef Polygon(std::vector<Point> points, Rgb colour) {
    ShapeDef s = Box(ShapeDef::Kind::Polygon, {}, colour);
    s.points = std::move(points);
    return s;
}

// A walk-to mark: a small square centred on its clip's origin, which is the point it marks.
ShapeDef TargetMark() { return Rect(-4, -4, 8, 8, RoleColour); }

// Left at 0, the frames mean that the shapes show on every frame. A timeline child needs both,
// counted from 1 and inclusive.
ChildDef ShapesChild(std::vector<ShapeDef> shapes, int first = 0, int last = 0) {
    ChildDef c;
    c.kind = ChildDef::Kind::Shapes;
    c.shapes = std::move(shapes);
    c.firstFrame = first;
    c.lastFrame = last;
    return c;
}

// Sets the position rather than adding to it. Mirroring flips the drawing about its own x = 0, so
// art drawn around a figure's centre line stays where it was and only turns to the other side.
ChildDef Placed(ChildDef c, double x, double y, bool mirrored) {
    c.x = x;
    c.y = y;
    if (mirrored) c.scaleX = -1;
    return c;
}

ShapeDef Outlined(ShapeDef s, double width, Rgb colour) {
    LineStyle line;
    line.enabled = true;
    line.thickness = width;
    line.color = colour;
    s.line = line;
    return s;
}

// A stroke along a polyline: shapes have no open paths, so one quad per segment, rounded joints.
std::vector<ShapeDef> Stroke(const std::vector<Point>& points, double width, Rgb colour) {
    std::vector<ShapeDef> out;
    for (std::size_t i = 1; i < points.size(); ++i) {
        Point a = points[i - 1], b = points[i];
        double len = std::hypot(b.x - a.x, b.y - a.y);
        // Two equal points have no direction, and the length is a divisor just below.
        if (len == 0) continue;
        // The segment's unit normal scaled to half the width, so the quad's corners lie that far
        // to either side of the line. From (0, 0) to (10, 0) with width 2 it is (0, 1), and the
        // corners lie at y = 1 and y = -1.
        double nx = -(b.y - a.y) / len * width / 2, ny = (b.x - a.x) / len * width / 2;
        out.push_back(Polygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, colour));
        // A circle as wide as the line fills the notch where two quads meet at an angle. The last
        // point gets none, so the ends of the line stay flat.
        if (i + 1 < points.size()) out.push_back(Box(ShapeDef::Kind::Circle, {b.x, b.y, width / 2}, colour));
    }
    return out;
}

// A curve across `w` centred on (cx, cy) whose middle sits `bend` lower (a smile) or higher (a frown).
std::vector<Point> Arc(double cx, double cy, double w, double bend) {
    std::vector<Point> out;
    // Nine points, with t running from -1 to 1. The factor 1 - t * t is 0 at the ends and 1 in the
    // middle, so the ends lie at cy and the middle at cy + bend. With w 20 and bend 4, t = 0.5
    // gives the point (cx + 5, cy + 3).
    for (int i = -4; i <= 4; ++i) {
        double t = i / 4.0;
        out.push_back({cx + t * w / 2, cy + bend * (1 - t * t)});
    }
    return out;
}

// Where a head's eyes and mouth sit, in the head's own coordinates.
struct FaceLayout {
    double leftX, rightX, eyeY, eye;  // eye centres and radius
    double mouthX, mouthY, mouthW;
    // The skin colour paints the lowered lids of "Amargo" over the eyes, so it has to match the
    // head drawn behind them or the lids show as patches.
    Rgb ink, skin;
};

// The features of one expression. Names the template does not know look "Normal".
std::vector<ShapeDef> FaceShapes(const std::string& expression, const FaceLayout& f) {
    std::vector<ShapeDef> s;
    auto add = [&s](std::vector<ShapeDef> more) { s.insert(s.end(), more.begin(), more.end()); };
    // Lines grow with the eyes but never get thinner than 1.2: an eye radius of 2.4 gives 1.44,
    // while 1.5 would give 0.9 and is raised. `mid` serves to tell the left eye from the right
    // one, so that brows and cheeks can be mirrored.
    const double r = f.eye, lw = std::max(1.2, r * 0.6), mid = (f.leftX + f.rightX) / 2;
    const double eyes[] = {f.leftX, f.rightX};
    auto dots = [&](double scale) {
        for (double x : eyes) {
            s.push_back(Box(ShapeDef::Kind::Circle, {x, f.eyeY, r * scale}, f.ink));
            // The highlight is moved and sized by the same scale as the eye, so it keeps its place
            // up and to the right of the centre.
            s.push_back(Box(ShapeDef::Kind::Circle, {x + r * 0.35 * scale, f.eyeY - r * 0.35 * scale, r * 0.3 * scale}, White));
        }
    };
    auto wide = [&](double scale) {
        for (double x : eyes) {
            s.push_back(Outlined(Box(ShapeDef::Kind::Circle, {x, f.eyeY, r * scale}, White), std::max(1.0, r * 0.3), f.ink));
            // The pupil's size comes from r and not from `scale`: a wider eye shows more white
            // around the same pupil, which is what makes it stare.
            s.push_back(Box(ShapeDef::Kind::Circle, {x, f.eyeY, r * 0.55}, f.ink));
        }
    };
    // Brows: `inner` and `outer` lift (negative) or drop the ends over each eye.
    auto brows = [&](double inner, double outer) {
        for (double x : eyes) {
            // `out` points away from the middle of the face, so one pair of offsets gives two
            // mirrored brows. For the left eye it is -1, which puts the inner end at x + 1.2r,
            // next to the nose. As y grows downwards, an inner offset above 0 with an outer one
            // below 0 gives a scowl.
            double out = x < mid ? -1 : 1;
            add(Stroke({{x - out * r * 1.2, f.eyeY - r * 2.2 + inner}, {x + out * r * 1.2, f.eyeY - r * 2.2 + outer}}, lw, f.ink));
        }
    };
    auto curve = [&](double bend, double scale) { add(Stroke(Arc(f.mouthX, f.mouthY, f.mouthW * scale, bend), lw, f.ink)); };
    auto open = [&](double w, double h) {
        s.push_back(Box(ShapeDef::Kind::Ellipse, {f.mouthX - w / 2, f.mouthY - h / 2, w, h}, f.ink));
    };
    if (expression == "Alegre" || expression == "Feliz") {
        // The negative bend lifts the middle of each arc, so the eyes become closed, arched lines
        // instead of dots.
        for (double x : eyes) add(Stroke(Arc(x, f.eyeY + r * 0.5, r * 2.4, -r * 1.3), lw, f.ink));
        // The arc gives the curved lower edge of the mouth. The filled polygon closes from the
        // arc's last point back to its first, which lie at the same height, and so gets a flat
        // upper edge.
        std::vector<Point> grin = {{f.mouthX - f.mouthW / 2, f.mouthY - f.mouthW * 0.08}};
        for (const Point& p : Arc(f.mouthX, f.mouthY - f.mouthW * 0.08, f.mouthW, f.mouthW * 0.45)) grin.push_back(p);
        s.push_back(Polygon(grin, f.ink));
        s.push_back(Box(ShapeDef::Kind::Ellipse, {f.mouthX - f.mouthW * 0.18, f.mouthY + f.mouthW * 0.12, f.mouthW * 0.36, f.mouthW * 0.2}, 0xE05060));
        if (expression == "Feliz")
            for (double x : eyes)
                s.push_back(Box(ShapeDef::Kind::Circle, {x + (x < mid ? -1 : 1) * r * 1.2, f.eyeY + r * 2.4, r * 1.1}, 0xF08080, 0.7));
    } else if (expression == "Triste") {
        dots(0.9);
        // The inner ends go up and the outer ends down, the reverse of "Furioso". The negative
        // bend on the next line then turns the corners of the mouth down.
        brows(-r * 0.9, r * 0.5);
        curve(-f.mouthW * 0.22, 0.75);
        s.push_back(Box(ShapeDef::Kind::Ellipse, {f.rightX + r * 0.2, f.eyeY + r * 1.3, r * 1.1, r * 1.8}, 0x4FA8E8));
    } else if (expression == "Asustado" || expression == "Asustado2") {
        // Both names share one face; "Asustado2" only adds a pale drop beside the right eye.
        wide(1.5);
        brows(-r * 1.4, -r * 0.6);
        open(f.mouthW * 0.45, f.mouthW * 0.55);
        if (expression == "Asustado2")
            s.push_back(Box(ShapeDef::Kind::Ellipse, {f.rightX + r * 2.2, f.eyeY - r * 2, r * 1.2, r * 2}, 0x9FD8F8));
    } else if (expression == "Asombrado") {
        wide(1.4);
        brows(-r * 1.6, -r * 1.6);
        open(f.mouthW * 0.28, f.mouthW * 0.34);
    } else if (expression == "Furioso") {
        dots(0.9);
        brows(r * 1.2, -r * 0.7);
        curve(-f.mouthW * 0.18, 0.8);
        for (double x : eyes)
            s.push_back(Box(ShapeDef::Kind::Circle, {x + (x < mid ? -1 : 1) * r * 1.1, f.eyeY + r * 2.4, r * 1.1}, 0xE03030, 0.45));
    } else if (expression == "Amargo") {
        dots(1);
        for (double x : eyes) {
            // This has to follow dots(), as it hides the upper part of each eye. It runs from 1.4r
            // to 0.1r above the eye's centre, and the stroke after it draws the lid's edge exactly
            // along its lower side.
            s.push_back(Rect(x - r * 1.3, f.eyeY - r * 1.4, r * 2.6, r * 1.3, f.skin));
            add(Stroke({{x - r * 1.2, f.eyeY - r * 0.1}, {x + r * 1.2, f.eyeY - r * 0.1}}, lw, f.ink));
        }
        add(Stroke({{f.mouthX - f.mouthW * 0.4, f.mouthY - f.mouthW * 0.04}, {f.mouthX + f.mouthW * 0.4, f.mouthY + f.mouthW * 0.12}}, lw, f.ink));
    } else {
        // "Normal" has no test of its own: it arrives here along with every name not listed above.
        dots(1);
        curve(f.mouthW * 0.12, 0.7);
    }
    return s;
}

// A label caption on a white band, readable over any background.
ChildDef LabelText(const std::string& text, double x, double y, int first, int last) {
    ChildDef c;
    c.kind = ChildDef::Kind::Text;
    c.x = x;
    c.y = y;
    c.firstFrame = first;
    c.lastFrame = last;
    TextDef t;
    t.text = text;
    t.format.font.size = 10;
    t.format.color = Black;
    t.autoSize = AutoSize::Left;
    t.width = 10;
    t.height = 14;
    t.background = White;
    // Held as a shared constant, so copies of the child share one text definition instead of
    // copying its strings and format.
    c.text = std::make_shared<const TextDef>(std::move(t));
    return c;
}

// The link to the symbol is its name, not a pointer, so it holds while parts_ grows and moves its
// elements. For a part the name must be the full one, such as "mcLlave/mcGraph", while `name` is
// the short one the child goes by.
ChildDef SymbolChild(const std::string& path, const std::string& name, const std::string& symbol, double x = 0,
                     double y = 0) {
    ChildDef c;
    c.kind = ChildDef::Kind::Symbol;
    c.path = path;
    c.name = name;
    c.symbol = symbol;
    c.x = x;
    c.y = y;
    return c;
}

// One labelled run of frames, both ends included. The defaults describe a single stopped frame at
// 1, and pickup() uses them as they are for a drawing that has no "graph".
struct Stretch {
    std::string label;
    std::string path;
    int first = 1;
    int last = 1;
    bool sync = false;
    bool stop = true;
    bool loop = false;
    // Unset, the box takes the template's own colour.
    std::optional<Rgb> colour;
    std::optional<std::vector<ShapeDef>> shapes;  // drawn in place of the box
};

// The shared reading of one template symbol: the generated symbol, its part symbols, the JSON.
class Expander {
public:
    // Keeps references to the reader and the JSON, so both must outlive it. It is made for one
    // expansion and holds everything that the template methods build up along the way.
    Expander(const LibraryReader& reader, const std::string& name, const Json& j, const std::string& path)
        : r_(reader), j_(j), path_(path) {
        def_.name = name;
        def_.file = reader.file();
        def_.path = path;
    }

    // Good for one call, since it moves def_ and parts_ out. The template's own symbol comes first
    // and its parts follow in the order they were made. The chosen method fills def_ through
    // shared members, so it also decides the timeline length before anything is checked against
    // it.
    std::vector<SymbolDef> expand() {
        auto kind = r_.string(get("template"), at("template"));
        if (kind == "prop")
            prop();
        else if (kind == "pickup")
            pickup();
        else if (kind == "character")
            character();
        else if (kind == "guide")
            guide();
        else if (kind == "exit")
            exit();
        else if (kind == "caption")
            caption();
        else
            r_.fail(at("template"),
                    "unknown template '" + kind + "' (want prop, pickup, character, guide, exit or caption)");
        // Labels on the same frame keep the order they were added in, which a plain sort would not
        // promise. That happens with keepFlip, where "Walk_Lateral" and "Walk_Back" name one
        // frame.
        std::stable_sort(def_.labels.begin(), def_.labels.end(),
                         [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
        std::vector<SymbolDef> out;
        out.push_back(std::move(def_));
        for (auto& p : parts_) out.push_back(std::move(p));
        return out;
    }

private:
    std::string at(const char* key) const { return JoinPath(path_, key); }
    bool has(const char* key) const { return Field(j_, key) != nullptr; }
    // A member known to be there (has(key)).
    const Json& get(const char* key) const { return *Field(j_, key); }

    std::pair<double, double> size(double w, double h) const {
        if (!has("size")) return {w, h};
        auto v = r_.numbers(get("size"), at("size"), 2);
        // Written as !(v > 0) so that zero, a negative number and a NaN all fail alike. The guide
        // and caption templates do not come here: there "size" is a single number.
        if (!(v[0] > 0) || !(v[1] > 0)) r_.fail(at("size"), "a size needs a width and height above 0");
        return {v[0], v[1]};
    }
    Rgb colour(const char* key, Rgb fallback) const { return has(key) ? r_.colour(get(key), at(key)) : fallback; }
    Point point(const char* key, Point fallback) const {
        if (!has(key)) return fallback;
        auto v = r_.numbers(get(key), at(key), 2);
        return {v[0], v[1]};
    }

    // Extra shapes, children and actions a room file adds on top of what the template draws.
    void extras() {
        // Runs last in the templates that call it. Children are checked against def_.frames, so
        // the timeline length must be settled by then, and what is appended here comes after the
        // template's own drawing in the list.
        if (has("shapes")) {
            auto more = r_.readShapes(get("shapes"), at("shapes"));
            def_.shapes.insert(def_.shapes.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        }
        if (has("children")) {
            auto more = r_.readChildren(get("children"), at("children"), def_.frames);
            def_.children.insert(def_.children.end(), std::make_move_iterator(more.begin()),
                                 std::make_move_iterator(more.end()));
        }
        // Only prop() lets this key through its checkKeys; in the other templates it has failed
        // before this point.
        if (has("actions")) {
            // The added actions are checked against the symbol's timeline and labels alone.
            SymbolDef extra;
            extra.frames = def_.frames;
            extra.labels = def_.labels;
            r_.readActions(get("actions"), at("actions"), extra);
            // Appended behind the template's own actions, so on the last frame of a stretch its
            // stop, sync or jump stays ahead of what the room file adds.
            for (auto& [frame, list] : extra.actions)
                def_.actions[frame].insert(def_.actions[frame].end(), list.begin(), list.end());
        }
    }

    // `path` is the place to blame for a clash, which the caller knows best: the stands and walks
    // pass "aliases", since only a repeated alias can make two of them alike, and a pose passes
    // its own place in the list.
    void addLabel(const std::string& label, int frame, const std::string& path) {
        if (def_.hasLabel(label)) r_.fail(path, "duplicate label '" + label + "'");
        def_.labels.push_back({label, frame});
    }

    // The reference points into parts_ and holds only until the next part() or roleChild(), which
    // may move the vector's storage. Callers finish filling the part, and read its name, before
    // they make another one.
    SymbolDef& part(const std::string& role, std::vector<ShapeDef> shapes) {
        SymbolDef p;
        p.name = def_.name + "/" + role;
        p.file = def_.file;
        p.path = path_;
        p.shapes = std::move(shapes);
        parts_.push_back(std::move(p));
        return parts_.back();
    }
    // A hidden role clip (footprint, walk-to point, anchors) made as a part symbol.
    void roleChild(const std::string& role, std::vector<ShapeDef> shapes, double x = 0, double y = 0) {
        part(role, std::move(shapes));
        def_.children.push_back(SymbolChild(path_, role, def_.name + "/" + role, x, y));
        // The frames stay 0, so the role is there on the whole timeline, hidden but still to be
        // found by its name.
        def_.children.back().visible = false;
    }

    // A role the item has only while it lies in the room: hidden parts still count in a clip's
    // bounds, and the inventory stretches its picture to the box by them.
    void roomRoleChild(const std::string& role, std::vector<ShapeDef> shapes, double x = 0, double y = 0) {
        roleChild(role, std::move(shapes), x, y);
        // Changes the child that roleChild() has just appended, so nothing may be added in
        // between. Frame 1 is the pickup's "Escenary" frame; on frame 2, "Inventory", the role is
        // gone.
        def_.children.back().firstFrame = 1;
        def_.children.back().lastFrame = 1;
    }

    // `frames` is the fixed length of the timeline, or 0 when the stretches themselves decide it
    // and only MaxFrames bounds them. The list returned is never empty, is in frame order and has
    // no overlaps, so callers may take back().last as the last frame in use.
    std::vector<Stretch> stretches(const Json& labels, const std::string& path, int frames) const {
        r_.object(labels, path, "labels");
        std::vector<Stretch> out;
        int bound = frames > 0 ? frames : MaxFrames;
        for (const Json::Member* member : MembersByKey(labels)) {
            const std::string label(Text(member->name));
            const Json& value = member->value;
            std::string p = JoinPath(path, label);
            if (label.empty()) r_.fail(p, "a label needs a name");
            Stretch s;
            s.label = label;
            s.path = p;
            // A label's value is either the range itself, such as 3 or [3, 6], or an object with
            // the range under "frames". `range` and `rangePath` move together, so a message about
            // a bad range points at the value that was really read.
            const Json* range = &value;
            std::string rangePath = p;
            if (value.IsObject()) {
                r_.checkKeys(value, p, {"frames", "sync", "stop", "loop", "color", "shapes"});
                range = Field(value, "frames");
                if (!range) r_.fail(p, "a stretch needs \"frames\"");
                rangePath = JoinPath(p, "frames");
                if (const Json* v = Field(value, "sync")) s.sync = r_.boolean(*v, JoinPath(p, "sync"));
                // A sync stretch plays on past its end unless told otherwise. This must come after
                // "sync" is read and before "stop", so that an explicit "stop" wins: "sync" with
                // "stop" true does both.
                s.stop = !s.sync;
                if (const Json* v = Field(value, "stop")) s.stop = r_.boolean(*v, JoinPath(p, "stop"));
                if (const Json* v = Field(value, "loop")) s.loop = r_.boolean(*v, JoinPath(p, "loop"));
                if (const Json* v = Field(value, "color")) s.colour = r_.colour(*v, JoinPath(p, "color"));
                if (const Json* v = Field(value, "shapes")) s.shapes = r_.readShapes(*v, JoinPath(p, "shapes"));
            }
            std::tie(s.first, s.last) = r_.frameRange(*range, rangePath, bound, ("label '" + label + "'").c_str());
            out.push_back(std::move(s));
        }
        if (out.empty()) r_.fail(path, "want at least one label");
        // Two stretches that start on the same frame may come out in either order, which does not
        // matter because the check below refuses them.
        std::sort(out.begin(), out.end(), [](const Stretch& a, const Stretch& b) { return a.first < b.first; });
        // In frame order it is enough to compare neighbours. Stretches 1-4 and 4-6 fail, as 4 <=
        // 4, while 1-4 and 6-8 pass and leave frame 5 with no stretch on it.
        for (std::size_t i = 1; i < out.size(); ++i) {
            if (out[i].first <= out[i - 1].last)
                r_.fail(out[i].path, "bad frame range: stretch '" + out[i].label + "' (frames " +
                                         std::to_string(out[i].first) + "-" + std::to_string(out[i].last) +
                                         ") overlaps '" + out[i - 1].label + "' (frames " +
                                         std::to_string(out[i - 1].first) + "-" + std::to_string(out[i - 1].last) + ")");
        }
        return out;
    }

    // A box per stretch (or the stretch's own shapes), a progress bar along multi-frame boxes, and
    // unless `captions` is off the label written under it.
    static void drawStretches(SymbolDef& def, const std::vector<Stretch>& list, double w, double h, Rgb colour,
                              bool captions) {
        for (const auto& s : list) {
            def.labels.push_back({s.label, s.first});
            auto& end = def.actions[s.last];
            // A loop of several frames gets only the jump back to its first frame; its stop and
            // sync settings are not looked at. A loop of one frame has nowhere to jump, so it
            // takes the other branch and stops, even if "stop" was false.
            if (s.loop && s.last > s.first) {
                end.push_back({K::GotoAndPlay, "", s.first});
            } else {
                if (s.stop || s.loop) end.push_back({K::Stop, "", 0});
                if (s.sync) end.push_back({K::SyncEnd, "", 0});
            }
            // Shapes of its own replace both the box and the progress bar; the caption below is
            // still added.
            if (s.shapes) {
                def.children.push_back(ShapesChild(*s.shapes, s.first, s.last));
                continue;
            }
            Rgb fill = s.colour.value_or(colour);
            def.children.push_back(ShapesChild({Rect(0, 0, w, h, fill)}, s.first, s.last));
            int n = s.last - s.first + 1;
            if (n > 1) {
                // One bar per frame, each shown on that frame alone and longer than the one
                // before. For a box 60 wide and a stretch of 4 frames they are 15, 30, 45 and 60
                // wide, so a screenshot tells how far the stretch has played.
                for (int f = s.first; f <= s.last; ++f)
                    def.children.push_back(ShapesChild({Rect(0, h - 4, w * (f - s.first + 1) / n, 4, Darker(fill))}, f, f));
            }
        }
        if (captions)
            for (const auto& s : list) def.children.push_back(LabelText(s.label, 0, h + 2, s.first, s.last));
    }

    // The label captions help when reading test pictures; the game's rooms leave them out.
    bool showCaptions() { return !has("captions") || r_.boolean(get("captions"), at("captions")); }

    void prop() {
        r_.checkKeys(j_, path_, {"template", "size", "color", "labels", "frames", "captions", "shapes", "children", "actions"});
        auto [w, h] = size(60, 60);
        // Here 0 stands for "not given"; a given length is at least 1, so the two cannot be
        // confused.
        int frames = has("frames") ? r_.wholeNumber(get("frames"), at("frames"), 1) : 0;
        if (!has("labels")) r_.fail(path_, "a prop needs \"labels\"");
        auto list = stretches(get("labels"), at("labels"), frames);
        // The stretches are sorted, so without a given length the timeline ends where the last one
        // does. A given length may be longer and leave plain frames after it.
        def_.frames = frames > 0 ? frames : list.back().last;
        // Must come before extras(), which checks the added actions against the labels made here.
        drawStretches(def_, list, w, h, colour("color", 0x888888), showCaptions());
        extras();
    }

    void pickup() {
        r_.checkKeys(j_, path_, {"template", "size", "color", "graph", "target", "base", "roles", "captions", "shapes",
                                 "children"});
        auto [w, h] = size(40, 30);
        Rgb fill = colour("color", 0xDDAA00);
        // Frame 1 is the item lying in a room and frame 2 its picture in the inventory, and each
        // stops. The graph part and the optional roles stand on both frames, the base and target
        // only on the first, and the unseen square only on the second.
        def_.frames = 2;
        def_.labels = {{"Escenary", 1}, {"Inventory", 2}};
        def_.actions[1] = {{K::Stop, "", 0}};
        def_.actions[2] = {{K::Stop, "", 0}};

        // The drawing is itself a labelled clip: the engine stops it at "Normal".
        std::vector<Stretch> graph;
        if (has("graph")) {
            graph = stretches(get("graph"), at("graph"), 0);
        } else {
            Stretch normal;
            normal.label = "Normal";
            normal.path = path_;
            graph.push_back(normal);
        }
        // `g` is used only up to the child that names it: the role clips made further down add
        // parts and may move it.
        SymbolDef& g = part("mcGraph", {});
        g.frames = graph.back().last;
        drawStretches(g, graph, w, h, fill, showCaptions());
        def_.children.push_back(SymbolChild(path_, "mcGraph", g.name));
        // A box stretches its picture to fill it by the picture's bounds: an unseen square around
        // the drawing keeps a long thing long there.
        const double side = std::max(w, h);
        // Alpha 0 keeps it unseen while its bounds still count. For the default 40 by 30 the side
        // is 40, so the square runs from (0, -5) to (40, 35), centred on the drawing.
        def_.children.push_back(ShapesChild({Rect(w / 2 - side / 2, h / 2 - side / 2, side, side, Black, 0)}, 2, 2));

        // x, y, width and height. Unless given, the base is a strip 6 high along the bottom edge
        // of the box.
        std::vector<double> base = {0, h - 6, w, 6};
        if (has("base")) base = r_.numbers(get("base"), at("base"), 4);
        roomRoleChild("mcBase", {Rect(base[0], base[1], base[2], base[3], RoleColour, 0.5)});
        // By default the mark stands 20 below the middle of the bottom edge: (20, 50) for a 40 by
        // 30 item.
        Point target = point("target", {w / 2, h + 20});
        roomRoleChild("mcTarget", {TargetMark()}, target.x, target.y);

        if (has("roles")) {
            const auto& roles = r_.array(get("roles"), at("roles"), "roles");
            for (std::size_t i = 0; i < roles.Size(); ++i) {
                std::string p = JoinPath(at("roles"), i);
                auto role = r_.string(Element(roles, i), p);
                // These use roleChild(), not roomRoleChild(), so they are on the inventory frame
                // too.
                if (role == "mcDrag" || role == "mcGraphTouch")
                    roleChild(role, {Rect(0, 0, w, h, RoleColour, 0.3)});
                else if (role == "mcFront")
                    roleChild(role, {Rect(0, h - 2, w, 2, RoleColour)});
                else if (role == "mcPanel")
                    roleChild(role, {Rect(w / 2 - 5, -20, 10, 10, RoleColour)});
                else
                    r_.fail(p, "unknown role '" + role + "' (want mcDrag, mcFront, mcPanel or mcGraphTouch)");
                // Counted after the role has been added, so 1 is the normal result and 2 means a
                // repeat. The room file's own children are not in the list yet.
                if (std::count_if(def_.children.begin(), def_.children.end(),
                                  [&](const ChildDef& c) { return c.name == role; }) > 1)
                    r_.fail(p, "role '" + role + "' given twice");
            }
        }
        extras();
    }

    // A character's own drawing of one facing: shapes, or the two legs a walk moves in turn.
    template <class T>
    struct Drawn {
        // Points into the map it was found in, so the map must outlive it. Null means that no
        // drawing fits and the caller has to draw a plain one.
        const T* shapes = nullptr;
        bool mirrored = false;
    };
    template <class T>
    using ByFacing = std::map<std::string, T>;
    using Legs = std::array<std::vector<ShapeDef>, 2>;

    // A facing without its own drawing takes the side view (mirrored for the other side), else the front.
    template <class T>
    Drawn<T> drawnFor(const ByFacing<T>& list, const std::string& facing, double drawnSide) const {
        // An exact match is never mirrored. This also settles the facing "Lateral", which is shown
        // as drawn.
        if (auto it = list.find(facing); it != list.end()) return {&it->second, false};
        // Left is -1 and right is 1, the same as drawnSide. For art drawn looking right,
        // "Lateral_I" compares -1 with 1 and is mirrored, while "Lateral_D" compares 1 with 1 and
        // is not.
        if (facing == "Lateral_I" || facing == "Lateral_D")
            if (auto it = list.find("Lateral"); it != list.end()) return {&it->second, (facing == "Lateral_D" ? 1 : -1) != drawnSide};
        if (auto it = list.find("Front"); it != list.end()) return {&it->second, false};
        return {};
    }

    // Reads an object of drawings by facing, leaving the value to `read`, so that bodies, covers
    // and pairs of legs share the check of the names. An absent key gives an empty map, and
    // drawnFor() then finds nothing in it.
    template <class T, class Read>
    ByFacing<T> facingDrawings(const char* key, Read read) const {
        ByFacing<T> out;
        if (!has(key)) return out;
        const Json& j = r_.object(get(key), at(key), key);
        for (const Json::Member* member : MembersByKey(j)) {
            const std::string facing(Text(member->name));
            const Json& value = member->value;
            const std::string p = JoinPath(at(key), facing);
            if (facing != "Front" && facing != "Back" && facing != "Lateral" && facing != "Lateral_I" && facing != "Lateral_D")
                r_.fail(p, "unknown facing '" + facing + "' (want Front, Back, Lateral, Lateral_I or Lateral_D)");
            out[facing] = read(value, p);
        }
        return out;
    }

    FaceLayout face(double d, Rgb skin) const {
        // Measured from the head's centre and scaled by its diameter. For d = 32 the eyes lie at x
        // -6.4 and 6.4 with radius 2.4, and the mouth is 11.52 wide at y 7.04. Each member given
        // in "face" replaces only its own values.
        FaceLayout f{-d * 0.2, d * 0.2, -d * 0.08, d * 0.075, 0, d * 0.22, d * 0.36, 0x202020, skin};
        if (!has("face")) return f;
        const Json& j = r_.object(get("face"), at("face"), "face");
        r_.checkKeys(j, at("face"), {"eyes", "eyeSize", "mouth", "ink", "skin"});
        if (const Json* eyes = Field(j, "eyes")) {
            // The left eye's x, the right eye's x and the y they share, in that order.
            auto v = r_.numbers(*eyes, JoinPath(at("face"), "eyes"), 3);
            f.leftX = v[0], f.rightX = v[1], f.eyeY = v[2];
        }
        if (const Json* v = Field(j, "eyeSize")) f.eye = r_.positive(*v, JoinPath(at("face"), "eyeSize"));
        if (const Json* mouth = Field(j, "mouth")) {
            // The mouth's centre x, its y and its full width.
            auto v = r_.numbers(*mouth, JoinPath(at("face"), "mouth"), 3);
            f.mouthX = v[0], f.mouthY = v[1], f.mouthW = v[2];
        }
        if (const Json* v = Field(j, "ink")) f.ink = r_.colour(*v, JoinPath(at("face"), "ink"));
        if (const Json* v = Field(j, "skin")) f.skin = r_.colour(*v, JoinPath(at("face"), "skin"));
        return f;
    }

    // Origin at the feet; walk and stand stretches per facing, each walk looping through playWalk.
    void character() {
        r_.checkKeys(j_, path_, {"template", "size", "color", "headColor", "lateral", "walkFrames", "aliases",
                                 "keepFlip", "head", "expressions", "captions", "drawnFacing", "poses", "shapes", "children",
                                 "body", "legs", "cover", "headShapes", "headSize", "headChildren", "face"});
        // Plain names, not a structured binding: the page's compiler cannot capture those.
        const auto [sizeW, sizeH] = size(40, 100);
        const double w = sizeW, h = sizeH;
        Rgb body = colour("color", 0x9933CC);
        Rgb headColour = colour("headColor", 0xFFCC99);
        bool pair = false;
        if (has("lateral")) {
            auto l = r_.string(get("lateral"), at("lateral"));
            if (l != "single" && l != "pair") r_.fail(at("lateral"), "unknown lateral '" + l + "' (want single or pair)");
            pair = l == "pair";
        }
        int walkFrames = has("walkFrames") ? r_.wholeNumber(get("walkFrames"), at("walkFrames"), 1) : 4;
        bool keepFlip = has("keepFlip") && r_.boolean(get("keepFlip"), at("keepFlip"));
        double drawnSide = 1;
        if (has("drawnFacing")) {
            auto f = r_.string(get("drawnFacing"), at("drawnFacing"));
            if (f != "LEFT" && f != "RIGHT") r_.fail(at("drawnFacing"), "unknown facing '" + f + "' (want LEFT or RIGHT)");
            drawnSide = f == "LEFT" ? -1 : 1;
        }
        // keepFlip makes "Walk_Back" a second name for the walk labelled "Lateral", and a pair has
        // no such walk.
        if (keepFlip && pair) r_.fail(at("keepFlip"), "keepFlip needs a single lateral walk");
        bool head = !has("head") || r_.boolean(get("head"), at("head"));

        auto readShapes = [this](const Json& v, const std::string& p) { return r_.readShapes(v, p); };
        const auto ownBody = facingDrawings<std::vector<ShapeDef>>("body", readShapes);
        const auto ownCover = facingDrawings<std::vector<ShapeDef>>("cover", readShapes);
        const auto ownLegs = facingDrawings<Legs>("legs", [this](const Json& v, const std::string& p) {
            const Json& pairOfLegs = r_.array(v, p, "legs");
            if (pairOfLegs.Size() != 2) r_.fail(p, "want the shapes of two legs");
            return Legs{r_.readShapes(Element(pairOfLegs, 0), JoinPath(p, 0)),
                        r_.readShapes(Element(pairOfLegs, 1), JoinPath(p, 1))};
        });

        // The empty suffix gives the plain labels. Each alias then repeats the whole set of stands
        // and walks on frames of its own, with "@" and the alias at the end of every label.
        std::vector<std::string> suffixes = {""};
        if (has("aliases")) {
            const auto& aliases = r_.array(get("aliases"), at("aliases"), "aliases");
            for (std::size_t i = 0; i < aliases.Size(); ++i)
                suffixes.push_back("@" + r_.string(Element(aliases, i), JoinPath(at("aliases"), i)));
        }
        std::vector<std::string> facings = {"Front", "Back"};
        if (pair) {
            facings.push_back("Lateral_I");
            facings.push_back("Lateral_D");
        } else {
            facings.push_back("Lateral");
        }

        // The feet are at y 0 and everything above is negative. For 40 by 100 the head is 32
        // across, the legs are 25 high and the body takes the other 43: it runs from y -68 to -25,
        // where the legs begin.
        double d = has("headSize") ? r_.positive(get("headSize"), at("headSize")) : w * 0.8;  // head diameter
        double legH = h * 0.25;
        double top = -h + d;
        double bodyH = h - d - legH;
        std::vector<ChildDef> covers;  // drawn over the head
        auto figure = [&](const std::string& facing, int first, int last) {
            // A cover is only collected here, because the head it must lie on is added after all
            // the frames have been laid out.
            if (auto cover = drawnFor(ownCover, facing, drawnSide); cover.shapes)
                covers.push_back(Placed(ShapesChild(*cover.shapes, first, last), 0, 0, cover.mirrored));
            if (auto own = drawnFor(ownBody, facing, drawnSide); own.shapes) {
                def_.children.push_back(Placed(ShapesChild(*own.shapes, first, last), 0, 0, own.mirrored));
                // A drawn body replaces the whole plain figure, so neither the facing mark nor the
                // plain head circle is added to it.
                return;
            }
            std::vector<ShapeDef> shapes = {Rect(-w / 2, top, w, bodyH, body)};
            if (facing == "Front")
                shapes.push_back(Rect(-w / 4, top + 4, w / 2, bodyH / 3, Lighter(body)));
            else if (facing == "Back")
                shapes.push_back(Rect(-w / 4, top + 4, w / 2, bodyH / 3, Darker(body)));
            else {
                // A single side view looks to its drawn side; the pair looks left (I) and right (D).
                double side = facing == "Lateral_I" ? -1 : facing == "Lateral_D" ? 1 : drawnSide;
                double y = top + bodyH / 3;
                // A small pointer that sticks out 10 beyond the body's edge, so a side view shows
                // which way it looks.
                shapes.push_back(Polygon({{side * w / 2, y - 6}, {side * (w / 2 + 10), y}, {side * w / 2, y + 6}}, Darker(body)));
            }
            // With no head clip to come, the plain figure carries the head itself, in the place
            // the clip would have had.
            if (!head) shapes.push_back(Box(ShapeDef::Kind::Circle, {0, -h + d / 2, d / 2}, headColour));
            def_.children.push_back(ShapesChild(std::move(shapes), first, last));
        };
        // Legs go under the figure; `step` 0 stands, 1 and -1 are the two strides of a walk.
        auto legs = [&](const std::string& facing, int step, int first, int last) {
            if (auto own = drawnFor(ownLegs, facing, drawnSide); own.shapes) {
                bool side = facing != "Front" && facing != "Back";
                double stride = side ? w / 6 : 0;
                for (int n = 0; n < 2; ++n) {
                    // The two legs always take opposite strides, and step 0 leaves both in place.
                    // The leg with sign 1 moves sideways by w / 6 and is lifted by 3. Front and
                    // back views have no sideways stride, so there the lift alone shows the walk.
                    // For mirrored art the shift is negated as well, because Placed() flips only
                    // the drawing, not its position.
                    int sign = n == 0 ? step : -step;
                    def_.children.push_back(Placed(ShapesChild((*own.shapes)[n], first, last),
                                                   (own.mirrored ? -1 : 1) * sign * stride, sign > 0 ? -3 : 0, own.mirrored));
                }
                return;
            }
            if (!ownBody.empty()) return;  // a drawn body without legs stands on its own
            // The plain legs move towards or away from each other. With w = 40 their centres stand
            // at -10 and 10; step 1 brings them to about -3.3 and 3.3, and step -1 takes them to
            // about -16.7 and 16.7.
            double offset = step * w / 6;
            def_.children.push_back(ShapesChild(
                {Rect(-w / 4 - 4 + offset, -legH, 8, legH, Darker(body)), Rect(w / 4 - 4 - offset, -legH, 8, legH, Darker(body))},
                first, last));
        };

        std::vector<std::pair<std::string, std::pair<int, int>>> captions;
        // The next free frame. Each stretch takes its frames from here and moves it on. With the
        // defaults the stands are frames 1 to 3 and the walks 4-7, 8-11 and 12-15; an alias would
        // start at 16.
        int frame = 1;
        for (const auto& suffix : suffixes) {
            for (const auto& facing : facings) {
                std::string label = "Stand_" + facing + suffix;
                addLabel(label, frame, at("aliases"));
                def_.actions[frame].push_back({K::Stop, "", 0});
                legs(facing, 0, frame, frame);
                figure(facing, frame, frame);
                captions.push_back({label, {frame, frame}});
                ++frame;
            }
            // Set by the "Lateral" walk and read only under keepFlip. As keepFlip was refused for
            // a pair, that walk has been laid out by the time the value is read.
            int lateralFrame = 0;
            for (const auto& facing : facings) {
                // No frames are spent on a back walk here; its label is added once the lateral
                // walk has its place.
                if (keepFlip && facing == "Back") continue;
                std::string label = "Walk_" + facing + suffix;
                addLabel(label, frame, at("aliases"));
                if (facing == "Lateral") lateralFrame = frame;
                int last = frame + walkFrames - 1;
                // Sits on the last frame and names the walk without its "Walk_" prefix but with
                // the suffix, so an alias goes on with its own frames and not the plain ones.
                def_.actions[last].push_back({K::PlayWalk, facing + suffix, 0});
                for (int f = frame; f <= last; ++f) legs(facing, (f - frame) % 2 == 0 ? 1 : -1, f, f);
                figure(facing, frame, last);
                captions.push_back({label, {frame, last}});
                frame = last + 1;
            }
            // The back walk shows the sideways drawing, so the engine keeps the mirroring.
            if (keepFlip) addLabel("Walk_Back" + suffix, lateralFrame, at("keepFlip"));
        }
        // A pose seen from the side the art is not drawn facing shows its shapes mirrored.
        auto mirroredSide = [&](const std::string& facing) {
            // In a pair each side counts as drawn for itself, so its pose shapes are left as they
            // are.
            return !pair && ((facing == "Lateral_I" && drawnSide > 0) || (facing == "Lateral_D" && drawnSide < 0));
        };
        // The poses go on from the next free frame and return the new one, so this has to come
        // before the length is fixed below.
        if (has("poses")) frame = poses(frame, figure, legs, mirroredSide, captions);
        def_.frames = frame - 1;

        if (head) {
            std::vector<std::string> expressions = {"Normal"};
            if (has("expressions")) {
                const auto& list = r_.array(get("expressions"), at("expressions"), "expressions");
                expressions.clear();
                for (std::size_t i = 0; i < list.Size(); ++i) {
                    auto e = r_.string(Element(list, i), JoinPath(at("expressions"), i));
                    // These labels go straight into the part without addLabel(), so repeats have
                    // to be caught here.
                    if (std::find(expressions.begin(), expressions.end(), e) != expressions.end())
                        r_.fail(JoinPath(at("expressions"), i), "duplicate label '" + e + "'");
                    expressions.push_back(e);
                }
                if (expressions.empty()) r_.fail(at("expressions"), "want at least one expression");
            }
            std::vector<ShapeDef> headShapes = {Box(ShapeDef::Kind::Circle, {0, 0, d / 2}, headColour)};
            if (has("headShapes")) headShapes = r_.readShapes(get("headShapes"), at("headShapes"));
            SymbolDef& cabeza = part("mcCabeza", std::move(headShapes));
            // One frame per expression, in the order given. Set before "headChildren" is read,
            // since the frames of those children are checked against it.
            cabeza.frames = static_cast<int>(expressions.size());
            // The features follow the head's diameter even when "headShapes" replaces the circle;
            // "face" is there to move them onto such a drawing.
            const FaceLayout features = face(d, headColour);
            for (std::size_t i = 0; i < expressions.size(); ++i) {
                const int f = static_cast<int>(i) + 1;
                cabeza.labels.push_back({expressions[i], f});
                cabeza.actions[f] = {{K::Stop, "", 0}};
                cabeza.children.push_back(ShapesChild(FaceShapes(expressions[i], features), f, f));
            }
            if (has("headChildren")) {
                auto more = r_.readChildren(get("headChildren"), at("headChildren"), cabeza.frames);
                cabeza.children.insert(cabeza.children.end(), std::make_move_iterator(more.begin()),
                                       std::make_move_iterator(more.end()));
            }
            // The head's origin is its centre, so it is placed half a diameter below the top: y
            // -84 for a height of 100 and a head of 32.
            def_.children.push_back(SymbolChild(path_, "mcCabeza", cabeza.name, 0, -h + d / 2));
            // On the timeline over every frame: the covers that come and go with the frames are put
            // back above the timeline child before them, which then is the head.
            def_.children.back().firstFrame = 1;
            // Relies on def_.frames being final, so the poses must have been laid out already.
            def_.children.back().lastFrame = def_.frames;
        } else {
            // "headSize" is not among these, because the plain figure's own head circle uses that
            // diameter as well.
            for (const char* key : {"expressions", "headShapes", "headChildren", "face"})
                if (has(key)) r_.fail(at(key), std::string(key) + " given without a head");
        }
        def_.children.insert(def_.children.end(), covers.begin(), covers.end());

        // The hidden marks are laid out from the feet: a strip 10 high that ends at y 0, an
        // ellipse centred on the origin, and a small square above the head.
        roleChild("mcBlock", {Rect(-w / 2, -10, w, 10, RoleColour, 0.5)});
        roleChild("mcBase", {Box(ShapeDef::Kind::Ellipse, {-w / 2, -6, w, 12}, RoleColour, 0.5)});
        roleChild("mcPanel", {Rect(-5, -h - 30, 10, 10, RoleColour)});
        if (showCaptions())
            for (const auto& [label, range] : captions)
                def_.children.push_back(LabelText(label, -w / 2, -h - 18, range.first, range.second));
        extras();
    }

    // Poses after the walks, in the order given: each a labelled stretch of the standing figure
    // (with the pose's own shapes on top) that stops at its end, or reports it when played "sync".
    template <class Figure, class DrawLegs, class Mirrored>
    int poses(int frame, Figure& figure, DrawLegs& legs, Mirrored& mirrored,
              std::vector<std::pair<std::string, std::pair<int, int>>>& captions) {
        const auto& list = r_.array(get("poses"), at("poses"), "poses");
        for (std::size_t i = 0; i < list.Size(); ++i) {
            const std::string p = JoinPath(at("poses"), i);
            const Json& pose = r_.object(Element(list, i), p, "a pose");
            r_.checkKeys(pose, p, {"label", "frames", "sync", "facing", "shapes"});
            const Json* labelValue = Field(pose, "label");
            if (!labelValue) r_.fail(p, "a pose needs a \"label\"");
            const std::string label = r_.string(*labelValue, JoinPath(p, "label"));
            const Json* framesValue = Field(pose, "frames");
            const int count = framesValue ? r_.wholeNumber(*framesValue, JoinPath(p, "frames"), 1) : 1;
            const Json* syncValue = Field(pose, "sync");
            const bool sync = syncValue && r_.boolean(*syncValue, JoinPath(p, "sync"));
            const Json* facingValue = Field(pose, "facing");
            // A pose that names no facing is seen from the front.
            const std::string facing = facingValue ? r_.string(*facingValue, JoinPath(p, "facing")) : std::string("Front");
            if (facing != "Front" && facing != "Back" && facing != "Lateral" && facing != "Lateral_I" && facing != "Lateral_D")
                r_.fail(JoinPath(p, "facing"), "unknown facing '" + facing + "' (want Front, Back, Lateral, Lateral_I or Lateral_D)");
            const int last = frame + count - 1;
            addLabel(label, frame, p);
            legs(facing, 0, frame, last);
            figure(facing, frame, last);
            // Added after the figure, so the pose's own shapes lie over the body.
            if (const Json* shapes = Field(pose, "shapes"))
                def_.children.push_back(Placed(ShapesChild(r_.readShapes(*shapes, JoinPath(p, "shapes")), frame, last),
                                               0, 0, mirrored(facing)));
            def_.actions[last].push_back({K::Stop, "", 0});
            // The stop above is there for every pose; "sync" adds the report behind it on the same
            // last frame, so the clip has been told to stop before it reports.
            if (sync) def_.actions[last].push_back({K::SyncEnd, "", 0});
            captions.push_back({label, {frame, last}});
            frame = last + 1;
        }
        return frame;
    }

    void guide() {
        r_.checkKeys(j_, path_, {"template", "size", "color"});
        // Here "size" is the length of both arms, not a width and height. The two bars are 2 thick
        // and cross at the origin, the point that the guide marks.
        double s = has("size") ? r_.positive(get("size"), at("size")) : 10;
        Rgb c = colour("color", RoleColour);
        def_.visible = false;
        def_.shapes = {Rect(-s / 2, -1, s, 2, c), Rect(-1, -s / 2, 2, s, c)};
    }

    // An arrow centred on the origin, pointing its way, with the arrival point mcTarget.
    void exit() {
        r_.checkKeys(j_, path_, {"template", "direction", "size", "color", "target", "shapes", "children"});
        std::string dir;
        if (has("direction")) {
            dir = r_.string(get("direction"), at("direction"));
        } else if (def_.name.rfind("mcFlecha", 0) == 0) {
            // "mcFlecha" is 8 letters long, so "mcFlechaArriba" gives "Arriba". The bare name
            // gives an empty direction, which the check below refuses.
            dir = def_.name.substr(8);
        } else {
            r_.fail(path_, "an exit needs a \"direction\" (or a name mcFlecha<Direction>)");
        }
        // A direction taken from the name has no key of its own to point at, so the message names
        // the symbol.
        std::string where = has("direction") ? at("direction") : path_;
        if (dir != "Izquierda" && dir != "Derecha" && dir != "Arriba" && dir != "Abajo")
            r_.fail(where, "unknown direction '" + dir + "' (want Izquierda, Derecha, Arriba or Abajo)");
        auto [w, h] = size(60, 40);
        bool vertical = dir == "Arriba" || dir == "Abajo";
        // The size given is that of the finished arrow, while the points are laid out lying to the
        // right. For an upright arrow the two measures are swapped first, so that the turn brings
        // them back.
        double len = vertical ? h : w;
        double thick = vertical ? w : h;
        // The shaft covers the back half at half the thickness, and the head widens to full
        // thickness at x 0 and ends in the tip. For 60 by 40 the shaft runs from x -30 to 0 and
        // the tip is at (30, 0).
        std::vector<Point> right = {{-len / 2, -thick / 4}, {0, -thick / 4}, {0, -thick / 2}, {len / 2, 0},
                                    {0, thick / 2},         {0, thick / 4},  {-len / 2, thick / 4}};
        // Left is a mirror image, up and down are quarter turns. For 60 by 40 the tip of an
        // upright arrow starts at (20, 0) and goes to (0, -20) for "Arriba" and (0, 20) for
        // "Abajo", as y grows downwards.
        for (auto& p : right) {
            if (dir == "Izquierda")
                p = {-p.x, p.y};
            else if (dir == "Arriba")
                p = {p.y, -p.x};
            else if (dir == "Abajo")
                p = {-p.y, p.x};
        }
        def_.shapes = {Polygon(right, colour("color", 0xFF8800))};
        // Unless given, the arrival point is the arrow's own centre.
        Point target = point("target", {0, 0});
        roleChild("mcTarget", {TargetMark()}, target.x, target.y);
        extras();
    }

    // One frame per language given, in the language table's order, each labelled with the language
    // and showing its text; the clip goes to the current language's frame when it is made.
    void caption() {
        // The order of this table sets the order of the frames, whatever the order in the room
        // file.
        static const char* const languages[] = {"Spanish", "English",  "Portugues", "Frances", "Aleman",
                                                "Italiano", "Ruso",    "Chino",     "Japones"};
        r_.checkKeys(j_, path_, {"template", "texts", "x", "y", "font", "size", "bold", "color", "align", "width",
                                 "height", "autoSize", "wordWrap", "multiline", "background", "border"});
        const std::string textsPath = at("texts");
        if (!has("texts")) r_.fail(path_, "a caption needs \"texts\" (one per language)");
        const Json& texts = r_.object(get("texts"), textsPath, "the texts by language");
        for (const Json::Member* member : MembersByKey(texts))
            if (const std::string language(Text(member->name)); std::none_of(std::begin(languages), std::end(languages), [&](const char* l) { return language == l; }))
                r_.fail(JoinPath(textsPath, language), "unknown language '" + language + "'");
        // Each language's text child: the caption's own members less its template and texts, and
        // the text and its frame. The values are copies in a document of their own.
        rapidjson::Document made;
        // `made` owns the memory of all the copies below, so it is declared before `children` and
        // outlives it. The caption's own JSON is only read.
        auto& pool = made.GetAllocator();
        Json children(rapidjson::kArrayType);
        for (const char* language : languages) {
            const Json* text = Field(texts, language);
            // A language left out takes no frame: with only "Spanish" and "Frances" given, they
            // get frames 1 and 2.
            if (!text) continue;
            Json child(rapidjson::kObjectType);
            for (const auto& member : j_.GetObject())
                if (Text(member.name) != "template" && Text(member.name) != "texts")
                    child.AddMember(Json(member.name, pool), Json(member.value, pool), pool);
            child.AddMember("text", Json(*text, pool), pool);
            // The child is not in the array yet, so its frame is the size plus one. The label
            // below reads the size after PushBack and gets the same number, which keeps each text
            // on the frame that carries its language's name.
            child.AddMember("frames", static_cast<int>(children.Size()) + 1, pool);
            children.PushBack(child, pool);
            def_.labels.push_back({language, static_cast<int>(children.Size())});
        }
        if (children.Empty()) r_.fail(textsPath, "a caption needs at least one language");
        // The clip is as long as the number of languages given. It must be set before the children
        // are read, since their frames are checked against it.
        def_.frames = static_cast<int>(children.Size());
        def_.actions[1] = {{K::LanguageFrame, "", 0}};
        // The members copied from the caption, such as the font and the width, are read here as
        // those of ordinary text children, so a caption needs no reading code of its own for them.
        def_.children = r_.readChildren(children, textsPath, def_.frames);
    }

    const LibraryReader& r_;
    const Json& j_;
    std::string path_;
    SymbolDef def_;
    std::vector<SymbolDef> parts_;
};

}  // namespace

std::vector<SymbolDef> ExpandTemplate(const LibraryReader& reader, const std::string& name, const Json& j,
                                      const std::string& path) {
    return Expander(reader, name, j, path).expand();
}

}  // namespace platform
