#pragma once

#include <algorithm>
#include <iterator>
#include <cmath>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

// An axis-aligned box. An empty box (no content) has width and height 0 and isEmpty() true.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool empty = true;

    static Rect fromEdges(double left, double top, double right, double bottom) {
        return Rect{left, top, right - left, bottom - top, false};
    }
    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return empty; }
    bool contains(Point p) const {
        return !empty && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }
    bool intersects(const Rect& o) const {
        return !empty && !o.empty && x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
    }
    // Union of two boxes; an empty box adds nothing.
    Rect united(const Rect& o) const {
        if (empty) return o;
        if (o.empty) return *this;
        return fromEdges(std::min(x, o.x), std::min(y, o.y), std::max(right(), o.right()),
                         std::max(bottom(), o.bottom()));
    }
};

// Affine transform: [a c tx; b d ty]. apply() maps a point of the inner space to the outer one.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this * inner: first inner, then this.
    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Matrix inverted() const {
        double det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        Matrix r;
        r.a = d / det;
        r.b = -b / det;
        r.c = -c / det;
        r.d = a / det;
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    // The axis-aligned box around the transformed corners of r.
    Rect mapRect(const Rect& r) const;
};

// The box around a run of points; empty for none.
template <class Points>
Rect boundsOf(const Points& points) {
    auto it = std::begin(points), end = std::end(points);
    if (it == end) return {};
    double l = it->x, t = it->y, r = l, b = t;
    for (; it != end; ++it) {
        l = std::min(l, it->x);
        t = std::min(t, it->y);
        r = std::max(r, it->x);
        b = std::max(b, it->y);
    }
    return Rect::fromEdges(l, t, r, b);
}

inline Rect Matrix::mapRect(const Rect& r) const {
    if (r.empty) return r;
    // The corners in boundsOf's order, folded as it folds them (written out, so they stay in registers).
    const Point p0 = apply({r.left(), r.top()}), p1 = apply({r.right(), r.top()});
    const Point p2 = apply({r.left(), r.bottom()}), p3 = apply({r.right(), r.bottom()});
    return Rect::fromEdges(std::min(std::min(std::min(p0.x, p1.x), p2.x), p3.x),
                           std::min(std::min(std::min(p0.y, p1.y), p2.y), p3.y),
                           std::max(std::max(std::max(p0.x, p1.x), p2.x), p3.x),
                           std::max(std::max(std::max(p0.y, p1.y), p2.y), p3.y));
}

// Colours are 0xRRGGBB; alpha is kept apart as 0..1 like the rest of the tree.
using Rgb = unsigned int;

}  // namespace platform
