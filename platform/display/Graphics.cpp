#include "platform/display/Graphics.h"

#include "platform/display/Container.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Enough segments that a flattened curve stays within about a quarter pixel of the true one.
int segmentsFor(double rx, double ry, double sweep) {
    double r = std::max(std::abs(rx), std::abs(ry));
    if (r <= 0) return 1;
    double step = 2 * std::acos(std::max(-1.0, 1 - 0.25 / r));
    int n = static_cast<int>(std::ceil(sweep / std::max(step, 1e-3)));
    return std::clamp(n, 4, 256);
}

void appendArc(std::vector<Point>& out, double cx, double cy, double rx, double ry, double from, double sweep) {
    int n = segmentsFor(rx, ry, sweep);
    out.reserve(out.size() + static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        double t = from + sweep * i / n;
        out.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
}

bool insidePolygon(const std::vector<Point>& poly, Point p) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point& a = poly[i];
        const Point& b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

double distanceToSegment(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}

}  // namespace

const std::vector<DrawnShape>& Graphics::noShapes() {
    static const std::vector<DrawnShape> none;
    return none;
}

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
    if (drawing_ && drawing_->line.enabled) own().line.enabled = false;
}
void Graphics::beginFill(Rgb color, double alpha) { own().fill = {true, color, alpha}; }
void Graphics::endFill() {
    if (drawing_ && drawing_->fill.enabled) own().fill.enabled = false;
}

void Graphics::reserve(std::size_t primitives) {
    if (primitives == 0) return;
    Drawing& d = own();
    d.shapes.reserve(d.shapes.size() + primitives);
}

void Graphics::add(DrawnShape shape) {
    shape.outline.shrink_to_fit();  // curves grow theirs point by point; drawings live long
    // Drawing into primitives shared with another copy takes its own first.
    Drawing& d = own();
    shape.fill = d.fill;
    shape.line = d.line;
    d.shapes.push_back(std::move(shape));
    d.boundsValid = false;
    d.reachValid = false;
}

void Graphics::drawRect(double x, double y, double width, double height) {
    DrawnShape s;
    s.kind = DrawnShape::Kind::Rect;
    s.box = Rect{x, y, width, height, false};
    s.outline = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
    add(std::move(s));
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double cornerWidth,
                             double cornerHeight) {
    double rx = std::min(std::abs(cornerWidth) / 2, std::abs(width) / 2);
    double ry = std::min(std::abs(cornerHeight) / 2, std::abs(height) / 2);
    if (rx <= 0 || ry <= 0) {
        drawRect(x, y, width, height);
        drawing_->shapes.back().kind = DrawnShape::Kind::RoundRect;  // just drawn, so not shared
        return;
    }
    DrawnShape s;
    s.kind = DrawnShape::Kind::RoundRect;
    s.box = Rect{x, y, width, height, false};
    const double pi = std::numbers::pi;
    double l = std::min(x, x + width), t = std::min(y, y + height);
    double r = std::max(x, x + width), b = std::max(y, y + height);
    appendArc(s.outline, r - rx, t + ry, rx, ry, -pi / 2, pi / 2);
    appendArc(s.outline, r - rx, b - ry, rx, ry, 0, pi / 2);
    appendArc(s.outline, l + rx, b - ry, rx, ry, pi / 2, pi / 2);
    appendArc(s.outline, l + rx, t + ry, rx, ry, pi, pi / 2);
    add(std::move(s));
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    DrawnShape s;
    s.kind = DrawnShape::Kind::Ellipse;
    s.box = Rect{x, y, width, height, false};
    double rx = width / 2, ry = height / 2;
    appendArc(s.outline, x + rx, y + ry, rx, ry, 0, 2 * std::numbers::pi);
    s.outline.pop_back();  // the closing point repeats the first
    add(std::move(s));
}

void Graphics::drawCircle(double cx, double cy, double radius) {
    drawEllipse(cx - radius, cy - radius, 2 * radius, 2 * radius);
}

void Graphics::drawPolygon(const std::vector<Point>& points) {
    DrawnShape s;
    s.kind = DrawnShape::Kind::Polygon;
    s.outline = points;
    if (s.outline.size() > 1 && s.outline.front() == s.outline.back()) s.outline.pop_back();
    s.box = boundsOf(s.outline);
    add(std::move(s));
}

Rect Graphics::measure() const {
    Rect r;
    for (const auto& s : shapes()) {
        Rect b = boundsOf(s.outline);
        if (b.isEmpty()) continue;
        if (s.line.enabled) {
            double h = s.line.thickness / 2;
            b = Rect::fromEdges(b.left() - h, b.top() - h, b.right() + h, b.bottom() + h);
        }
        r = r.united(b);
    }
    drawing_->bounds = r;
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
    for (const auto& s : shapes()) {
        for (const Point& p : s.outline) {
            r = any ? Reach{std::min(r.left, p.x), std::min(r.top, p.y), std::max(r.right, p.x), std::max(r.bottom, p.y)}
                    : Reach{p.x, p.y, p.x, p.y};
            any = true;
        }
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
    for (const auto& s : shapes()) {
        if (s.outline.empty()) continue;
        if (s.fill.enabled && s.outline.size() >= 3 && insidePolygon(s.outline, local)) return true;
        if (s.line.enabled) {
            double reach = std::max(s.line.thickness, 1.0) / 2;
            for (std::size_t i = 0, j = s.outline.size() - 1; i < s.outline.size(); j = i++)
                if (distanceToSegment(local, s.outline[j], s.outline[i]) <= reach) return true;
        }
    }
    return false;
}

Shape::Shape() : DisplayObject(DisplayKind::Shape) {}

HitFrame HitFrame::of(const DisplayObject& obj) {
    if (const DisplayObject* parent = obj.parent()) return of(*parent).then(obj);
    HitFrame top;
    top.plain = true;
    return top.then(obj);
}

bool HitFrame::missesDrawing(const DisplayObject& obj, Point p) const {
    // Only a Shape is made with the shape kind.
    if (obj.kind() == DisplayKind::Shape) return misses(static_cast<const Shape&>(obj).graphics(), p);
    return false;
}

Rect Shape::localBounds() const { return graphics_.bounds(); }

bool Shape::hitTestLocalShape(Point local) const {
    // Cheap box reject before the polygon walk.
    Rect b = graphics_.bounds();
    return b.contains(local) && graphics_.hitTest(local);
}

}  // namespace platform
