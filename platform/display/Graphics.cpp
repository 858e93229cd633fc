/*
 * Records vector primitives as packed 64-bit words and answers bounds and hit queries by
 * rebuilding each outline when it is needed. A draw call goes through Graphics::add, which takes
 * an unshared drawing from own(), appends a record carrying the current pen, and drops the cached
 * boxes. Readers walk the records with the iterator, whose word order must match what
 * DrawnShapes::add writes and wordsOf counts. The box and the reach are measured lazily and kept
 * in the drawing, so copies that share it share the result. Hit tests reject by those boxes before
 * walking outlines.
 */
#include "platform/display/Graphics.h"

#include "platform/display/Container.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace platform {

namespace {

// Enough segments that a flattened curve stays within about a quarter pixel of the true one.
int segmentsFor(double rx, double ry, double sweep) {
    double r = std::max(std::abs(rx), std::abs(ry));
    if (r <= 0) return 1;
    // A chord over angle step strays r * (1 - cos(step / 2)) from its arc, and this solves that
    // for 0.25. With r = 100 the step is about 0.1414, so a full turn takes 45 segments. The -1
    // limit keeps acos defined for radii under 0.125.
    double step = 2 * std::acos(std::max(-1.0, 1 - 0.25 / r));
    int n = static_cast<int>(std::ceil(sweep / std::max(step, 1e-3)));
    return std::clamp(n, 4, 256);
}

// Appends n + 1 points, both ends of the sweep included, so a full turn repeats its first point at
// the end.
void appendArc(std::vector<Point>& out, double cx, double cy, double rx, double ry, double from, double sweep) {
    int n = segmentsFor(rx, ry, sweep);
    out.reserve(out.size() + static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        double t = from + sweep * i / n;
        out.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
}

// Even-odd test: each edge crossed by a ray from p towards larger x flips the answer. An empty
// polygon never enters the loop, so the wrapped value of j is not used.
bool insidePolygon(const std::vector<Point>& poly, Point p) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point& a = poly[i];
        const Point& b = poly[j];
        // Counting an end as below only when its y is strictly greater makes a vertex shared by
        // two edges count once. It also skips horizontal edges, so b.y - a.y is never zero in the
        // division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// The outline a measure or a hit test walks, made again for each primitive into one buffer.
std::vector<Point>& scratchOutline() {
    // One buffer per thread, so a caller must be done with it before calling anything else that
    // fills it. hitTest runs beyondReach, which may measure the reach, before it takes the buffer
    // itself.
    thread_local std::vector<Point> points;
    return points;
}

double distanceToSegment(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // The clamp keeps the nearest point between a and b; a segment of no length falls back to a.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}

}  // namespace

namespace {

// A record's first word: its kind, these flags and a polygon's point count.
constexpr std::uint64_t Filled = 1, Lined = 2, FillAlpha = 4, LineThickness = 8, LineAlpha = 16;

// Copies the bits rather than converting the number, so doubleOf gives back exactly the same
// double.
std::uint64_t wordOf(double v) {
    std::uint64_t w;
    std::memcpy(&w, &v, sizeof w);
    return w;
}

double doubleOf(std::uint64_t w) {
    double v;
    std::memcpy(&v, &w, sizeof v);
    return v;
}

// The numbers after the colours: a polygon's points, a round rect's box and corners, a box.
std::size_t shapeWords(DrawnShape::Kind kind, std::uint64_t points) {
    switch (kind) {
        case DrawnShape::Kind::Polygon: return 2 * points;
        case DrawnShape::Kind::RoundRect: return 6;
        default: return 4;
    }
}

void rectOutline(std::vector<Point>& out, const Rect& b) {
    const double x = b.x, y = b.y, width = b.width, height = b.height;
    out.insert(out.end(), {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
}

}  // namespace

// Finds a record's length from its first word alone, which is how the iterator steps. A rect with
// an opaque fill and no line takes 1 + 1 + 4 = 6 words; a five-point polygon with only an opaque
// line of thickness 2 takes 1 + 1 + 1 + 10 = 13.
std::size_t DrawnShapes::wordsOf(std::uint64_t head) {
    const auto kind = static_cast<DrawnShape::Kind>(head & 0xFF);
    const std::uint64_t flags = head >> 8 & 0xFF;
    std::size_t n = 1 + ((flags & (Filled | Lined)) ? 1 : 0);
    n += ((flags & FillAlpha) ? 1 : 0) + ((flags & LineThickness) ? 1 : 0) + ((flags & LineAlpha) ? 1 : 0);
    return n + shapeWords(kind, head >> 32);
}

void DrawnShapes::add(DrawnShape::Kind kind, const FillStyle& fill, const LineStyle& line, const double* numbers,
                      std::size_t count) {
    // A value equal to 1 gets no flag and no word, and the reader fills in the 1 itself.
    std::uint64_t flags = 0;
    if (fill.enabled) flags |= Filled | (fill.alpha != 1 ? FillAlpha : 0);
    if (line.enabled) flags |= Lined | (line.thickness != 1 ? LineThickness : 0) | (line.alpha != 1 ? LineAlpha : 0);
    const std::uint64_t points = kind == DrawnShape::Kind::Polygon ? count / 2 : 0;
    // Kind in bits 0 to 7, flags from bit 8, point count from bit 32. Only polygons store a count,
    // as the other kinds have a fixed number of words.
    words_.push_back(static_cast<std::uint64_t>(kind) | flags << 8 | points << 32);
    if (flags & (Filled | Lined))
        words_.push_back((fill.enabled ? fill.color : 0) | std::uint64_t{line.enabled ? line.color : 0} << 32);
    if (flags & FillAlpha) words_.push_back(wordOf(fill.alpha));
    if (flags & LineThickness) words_.push_back(wordOf(line.thickness));
    if (flags & LineAlpha) words_.push_back(wordOf(line.alpha));
    for (std::size_t i = 0; i < count; ++i) words_.push_back(wordOf(numbers[i]));
}

std::size_t DrawnShapes::size() const {
    std::size_t n = 0;
    for (auto it = begin(); it != end(); ++it) ++n;
    return n;
}

// Reads the optional words in the order add wrote them: colours, fill alpha, thickness, line
// alpha, then the numbers.
DrawnShape DrawnShapes::iterator::operator*() const {
    const std::uint64_t* w = at_;
    const std::uint64_t head = *w++;
    DrawnShape s;
    s.kind = static_cast<DrawnShape::Kind>(head & 0xFF);
    const std::uint64_t flags = head >> 8 & 0xFF;
    if (flags & (Filled | Lined)) {
        const std::uint64_t colours = *w++;
        if (flags & Filled) s.fill = {true, static_cast<Rgb>(colours & 0xFFFFFFFF), 1};
        if (flags & Lined) s.line = {true, static_cast<Rgb>(colours >> 32), 1, 1};
    }
    if (flags & FillAlpha) s.fill.alpha = doubleOf(*w++);
    if (flags & LineThickness) s.line.thickness = doubleOf(*w++);
    if (flags & LineAlpha) s.line.alpha = doubleOf(*w++);
    if (s.kind == DrawnShape::Kind::Polygon) {
        // Points into the drawing's own block, so a polygon's shape is usable only while that
        // block is neither freed nor moved by further drawing.
        s.points_ = w;
        s.pointCount_ = static_cast<std::uint32_t>(head >> 32);
        return s;
    }
    // Marked not empty even at zero width or height, since the primitive still has a position.
    s.box = Rect{doubleOf(w[0]), doubleOf(w[1]), doubleOf(w[2]), doubleOf(w[3]), false};
    if (s.kind == DrawnShape::Kind::RoundRect) {
        s.cornerX = doubleOf(w[4]);
        s.cornerY = doubleOf(w[5]);
    }
    return s;
}

// There is no range check: i must be below size().
DrawnShape DrawnShapes::operator[](std::size_t i) const {
    auto it = begin();
    while (i-- > 0) ++it;
    return *it;
}

// Made as the primitive was drawn before drawings kept no outline, so every point is the same double.
void DrawnShape::outline(std::vector<Point>& out) const {
    out.clear();
    switch (kind) {
        case Kind::Rect: rectOutline(out, box); break;
        case Kind::RoundRect: {
            const double rx = cornerX, ry = cornerY;
            if (rx <= 0 || ry <= 0) {
                rectOutline(out, box);
                break;
            }
            const double pi = std::numbers::pi;
            const double x = box.x, y = box.y, width = box.width, height = box.height;
            // A negative width or height puts x or y on the far side, so the edges are sorted
            // before the corners are placed.
            double l = std::min(x, x + width), t = std::min(y, y + height);
            double r = std::max(x, x + width), b = std::max(y, y + height);
            // The four quarter turns run top right, bottom right, bottom left, top left. The
            // straight sides need no points of their own, being the joins between one arc's end
            // and the next one's start.
            appendArc(out, r - rx, t + ry, rx, ry, -pi / 2, pi / 2);
            appendArc(out, r - rx, b - ry, rx, ry, 0, pi / 2);
            appendArc(out, l + rx, b - ry, rx, ry, pi / 2, pi / 2);
            appendArc(out, l + rx, t + ry, rx, ry, pi, pi / 2);
            break;
        }
        case Kind::Ellipse: {
            double rx = box.width / 2, ry = box.height / 2;
            appendArc(out, box.x + rx, box.y + ry, rx, ry, 0, 2 * std::numbers::pi);
            out.pop_back();  // the closing point repeats the first
            break;
        }
        case Kind::Polygon:
            out.resize(pointCount_);
            for (std::uint32_t i = 0; i < pointCount_; ++i)
                out[i] = {doubleOf(points_[2 * i]), doubleOf(points_[2 * i + 1])};
            break;
    }
}

const DrawnShapes& Graphics::noShapes() {
    static const DrawnShapes none;
    return none;
}

// The pen goes along with the primitives, so a fill or line must be set again before drawing.
// Copies that shared the drawing keep it.
void Graphics::clear() {
    drawing_.reset();
    DisplayObject::touchLook();
}

// Every change to the drawing takes it first.
Graphics::Drawing& Graphics::own() {
    DisplayObject::touchLook();
    if (!drawing_)
        drawing_ = std::make_shared<Drawing>();
    else if (drawing_.use_count() > 1)
        drawing_ = std::make_shared<Drawing>(*drawing_);
    return *drawing_;
}

void Graphics::lineStyle(double thickness, Rgb color, double alpha) { own().line = {true, color, thickness, alpha}; }
void Graphics::noLine() {
    // Checked first so that switching off a line that is not on neither creates nor copies a
    // drawing.
    if (drawing_ && drawing_->line.enabled) own().line.enabled = false;
}
void Graphics::beginFill(Rgb color, double alpha) { own().fill = {true, color, alpha}; }
void Graphics::endFill() {
    if (drawing_ && drawing_->fill.enabled) own().fill.enabled = false;
}

void Graphics::reserve(std::size_t primitives) {
    // Asking for no room must not create a drawing or split a shared one.
    if (primitives == 0) return;
    own().shapes.reserve(primitives);
}

void Graphics::shrinkToFit() {
    // Only a drawing of its own: a shared one is another copy's to keep.
    if (drawing_ && drawing_.use_count() == 1) drawing_->shapes.shrinkToFit();
}

void Graphics::add(DrawnShape::Kind kind, const double* numbers, std::size_t count) {
    // Drawing into primitives shared with another copy takes its own first.
    Drawing& d = own();
    // The pen is stored in the record, so later pen changes affect only later primitives.
    d.shapes.add(kind, d.fill, d.line, numbers, count);
    d.boundsValid = false;
    d.reachValid = false;
}

void Graphics::drawRect(double x, double y, double width, double height) {
    const double box[] = {x, y, width, height};
    add(DrawnShape::Kind::Rect, box, 4);
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double cornerWidth,
                             double cornerHeight) {
    // The corner arguments are full widths, so they are halved and then held to half the box to
    // keep opposite corners from overlapping. A 40 by 20 box with corners of 30 by 30 gets rx = 15
    // and ry = 10.
    double rx = std::min(std::abs(cornerWidth) / 2, std::abs(width) / 2);
    double ry = std::min(std::abs(cornerHeight) / 2, std::abs(height) / 2);
    const double box[] = {x, y, width, height, rx, ry};
    add(DrawnShape::Kind::RoundRect, box, 6);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    const double box[] = {x, y, width, height};
    add(DrawnShape::Kind::Ellipse, box, 4);
}

void Graphics::drawCircle(double cx, double cy, double radius) {
    drawEllipse(cx - radius, cy - radius, 2 * radius, 2 * radius);
}

void Graphics::drawPolygon(const std::vector<Point>& points) {
    std::size_t n = points.size();
    // Drops a closing point that repeats the first, because outlines are closed implicitly.
    if (n > 1 && points.front() == points.back()) --n;
    std::vector<double> numbers;
    numbers.reserve(2 * n);
    for (std::size_t i = 0; i < n; ++i) numbers.insert(numbers.end(), {points[i].x, points[i].y});
    add(DrawnShape::Kind::Polygon, numbers.data(), numbers.size());
}

// Needs a drawing to write its result into; bounds() returns earlier when there is none.
// Primitives drawn with neither fill nor line still count towards the box.
Rect Graphics::measure() const {
    Rect r;
    std::vector<Point>& outline = scratchOutline();
    for (const DrawnShape& s : shapes()) {
        s.outline(outline);
        Rect b = boundsOf(outline);
        if (b.isEmpty()) continue;
        if (s.line.enabled) {
            // Half the stroke lies on each side of the outline: a 10 by 10 rect at the origin with
            // thickness 4 measures from -2 to 12 on both axes.
            double h = s.line.thickness / 2;
            b = Rect::fromEdges(b.left() - h, b.top() - h, b.right() + h, b.bottom() + h);
        }
        r = r.united(b);
    }
    drawing_->bounds = {r.x, r.y, r.width, r.height};
    drawing_->boundsEmpty = r.empty;
    drawing_->boundsValid = true;
    return r;
}

const Graphics::Reach& Graphics::reach() const {
    static const Reach nothing;  // rejects every point
    if (!drawing_) return nothing;
    if (drawing_->reachValid) return drawing_->reach;
    Reach r;
    bool any = false;
    double widen = 1;
    std::vector<Point>& outline = scratchOutline();
    for (const DrawnShape& s : shapes()) {
        s.outline(outline);
        for (const Point& p : outline) {
            r = any ? Reach{std::min(r.left, p.x), std::min(r.top, p.y), std::max(r.right, p.x), std::max(r.bottom, p.y)}
                    : Reach{p.x, p.y, p.x, p.y};
            any = true;
        }
        // Uses the same minimum thickness of 1 as hitTest, plus one unit of margin. The widest
        // stroke widens the whole box, so thickness 6 gives 4 on every side.
        if (s.line.enabled) widen = std::max(widen, std::max(s.line.thickness, 1.0) / 2 + 1);
    }
    if (any) r = {r.left - widen, r.top - widen, r.right + widen, r.bottom + widen};
    drawing_->reach = r;
    drawing_->reachValid = true;
    return drawing_->reach;
}

bool Graphics::beyondReach(Point local, double slackX, double slackY) const {
    const Reach& r = reach();
    return local.x < r.left - slackX || local.x > r.right + slackX || local.y < r.top - slackY ||
           local.y > r.bottom + slackY;
}

bool Graphics::hitTest(Point local) const {
    if (beyondReach(local, 0, 0)) return false;
    std::vector<Point>& outline = scratchOutline();
    for (const DrawnShape& s : shapes()) {
        // Skipped before the outline is built, which saves the curve work.
        if (!s.fill.enabled && !s.line.enabled) continue;  // nothing of it can be hit
        s.outline(outline);
        if (outline.empty()) continue;
        if (s.fill.enabled && outline.size() >= 3 && insidePolygon(outline, local)) return true;
        if (s.line.enabled) {
            // Thin lines are hit as if they were 1 thick, so a thickness of 0.2 still reaches 0.5
            // from the outline.
            double reach = std::max(s.line.thickness, 1.0) / 2;
            // Starting j at the last point includes the closing edge.
            for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
                if (distanceToSegment(local, outline[j], outline[i]) <= reach) return true;
        }
    }
    return false;
}

// HitFrame::missesDrawing relies on this kind for its cast to Shape.
Shape::Shape() : DisplayObject(DisplayKind::Shape) {}

HitFrame HitFrame::of(const DisplayObject& obj) {
    // Recurses to the root first, then applies each transform on the way back down, ending with
    // obj's own. Once a transform is not plain, every frame below it is not plain either.
    if (const DisplayObject* parent = obj.parent()) return of(*parent).then(obj);
    HitFrame top;
    top.plain = true;
    return top.then(obj);
}

bool HitFrame::missesDrawing(const DisplayObject& obj, Point p) const {
    // Only a Shape is made with the shape kind.
    if (obj.kind() == DisplayKind::Shape) return misses(static_cast<const Shape&>(obj).graphics(), p);
    // False means only that the miss is not proven, so the exact test still has to decide.
    return false;
}

Rect Shape::localBounds() const { return graphics_.bounds(); }

bool Shape::hitTestLocalShape(Point local) const {
    // Cheap box reject before the polygon walk.
    Rect b = graphics_.bounds();
    // An empty box contains no point, so a shape without primitives is never hit.
    return b.contains(local) && graphics_.hitTest(local);
}

}  // namespace platform
