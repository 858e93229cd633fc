#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"

namespace platform {

struct LineStyle {
    bool enabled = false;
    Rgb color = 0;
    double thickness = 1;
    double alpha = 1;
};

struct FillStyle {
    bool enabled = false;
    Rgb color = 0;
    double alpha = 1;
};

// One drawn primitive, as read from its drawing. A polygon's outline is its points; the other
// kinds make theirs from their box whenever they are painted or hit-tested, so a drawing keeps
// no copy of them.
struct DrawnShape {
    enum class Kind : std::uint8_t { Rect, RoundRect, Ellipse, Polygon };
    Kind kind = Kind::Rect;
    Rect box;                         // the primitive's own box (for rect, round rect and ellipse)
    double cornerX = 0, cornerY = 0;  // a round rect's corner radii, already fitted to its box
    FillStyle fill;
    LineStyle line;

    // The outline as a closed polygon in local space, last point not repeated, into out (which is
    // cleared first, so one buffer serves a whole walk).
    void outline(std::vector<Point>& out) const;

private:
    friend class DrawnShapes;
    const std::uint64_t* points_ = nullptr;  // a polygon's, in its drawing
    std::uint32_t pointCount_ = 0;
};

// The primitives of one drawing packed in one block, each in as many words as it needs: its kind
// and flags, its colours, only the alphas and thickness that are not 1, its box or its points.
class DrawnShapes {
public:
    class iterator {
    public:
        using value_type = DrawnShape;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        DrawnShape operator*() const;
        iterator& operator++() {
            at_ += wordsOf(*at_);
            return *this;
        }
        iterator operator++(int) {
            iterator was = *this;
            ++*this;
            return was;
        }
        bool operator==(const iterator&) const = default;

    private:
        friend class DrawnShapes;
        explicit iterator(const std::uint64_t* at) : at_(at) {}
        const std::uint64_t* at_ = nullptr;
    };

    iterator begin() const { return iterator(words_.data()); }
    iterator end() const { return iterator(words_.data() + words_.size()); }
    // Walks the block: a drawing's count is seldom asked.
    std::size_t size() const;
    bool empty() const { return words_.empty(); }
    // Walks to the primitive: for tests and the odd look, not for a frame's loop.
    DrawnShape operator[](std::size_t i) const;

    // A polygon's points, or the box (and corners) of the other kinds.
    void add(DrawnShape::Kind kind, const FillStyle& fill, const LineStyle& line, const double* numbers,
             std::size_t count);
    void reserve(std::size_t primitives) { words_.reserve(words_.size() + primitives * TypicalWords); }
    void shrinkToFit() { words_.shrink_to_fit(); }

private:
    static constexpr std::size_t TypicalWords = 6;
    static std::size_t wordsOf(std::uint64_t head);
    std::vector<std::uint64_t> words_;
};

// Vector drawing of a shape or container: a list of primitives in drawing order. Copies share
// their primitives, pen and box until one of them draws, sets its pen or clears (every clip of one
// library symbol draws the same outlines).
class Graphics {
public:
    void clear();
    void lineStyle(double thickness, Rgb color, double alpha = 1);
    void noLine();
    void beginFill(Rgb color, double alpha = 1);
    void endFill();
    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double cornerWidth,
                       double cornerHeight);
    void drawEllipse(double x, double y, double width, double height);
    void drawCircle(double cx, double cy, double radius);
    void drawPolygon(const std::vector<Point>& points);
    // Room for that many more primitives, so a drawing made at once grows its block seldom.
    void reserve(std::size_t primitives);
    // Lets go of the room reserved and not drawn into, for a drawing that is done.
    void shrinkToFit();

    const DrawnShapes& shapes() const { return drawing_ ? drawing_->shapes : noShapes(); }
    bool isEmpty() const { return !drawing_ || drawing_->shapes.empty(); }
    // Box around all primitives, line thickness included.
    Rect bounds() const {
        if (!drawing_) return Rect{};
        const Drawing& d = *drawing_;
        return d.boundsValid ? Rect{d.bounds.x, d.bounds.y, d.bounds.width, d.bounds.height, d.boundsEmpty}
                             : measure();
    }
    // True when the local point is inside a filled primitive (or on a stroked outline).
    bool hitTest(Point local) const;
    // True when no primitive can be hit anywhere within the slack of the local point.
    bool beyondReach(Point local, double slackX, double slackY) const;

private:
    // The primitives, the pen that draws the next one and their measured box: held apart from the
    // object, so the many copies of one library drawing cost a pointer each.
    // Outside this box no primitive can be hit: every outline point, widened by the farthest reach
    // of a stroke and a pixel for rounding. Made again, like the bounds, after something is drawn.
    struct Reach {
        double left = 0, top = 0, right = -1, bottom = -1;
    };
    struct BoundsBox {
        double x = 0, y = 0, width = 0, height = 0;
    };
    struct Drawing {
        DrawnShapes shapes;
        FillStyle fill;
        LineStyle line;
        // Hit tests ask for the box on every call; it only changes when something is drawn. Its
        // numbers and the flags are kept apart, so no padding comes between.
        mutable BoundsBox bounds;
        mutable Reach reach;
        mutable bool boundsEmpty = true, boundsValid = false, reachValid = false;
    };
    static const DrawnShapes& noShapes();
    // The drawing this object may change: its own, taken from the shared one first.
    Drawing& own();
    void add(DrawnShape::Kind kind, const double* numbers, std::size_t count);
    std::shared_ptr<Drawing> drawing_;  // null when nothing is drawn and no pen is set
    const Reach& reach() const;
    Rect measure() const;
};

// A display object that only draws.
class Shape : public DisplayObject {
public:
    Shape();
    // Handed out for drawing, so the picture may change.
    Graphics& graphics() {
        touchLookAt();
        return graphics_;
    }
    const Graphics& graphics() const { return graphics_; }
    Rect localBounds() const override;
    bool hitTestLocalShape(Point local) const override;

private:
    Graphics graphics_;
};

// Hit tests of a stage point visit many drawn objects, and the exact test of each maps the point
// through the whole chain of its parents. While every transform on the way down only scales and
// moves, a walk down the tree carries its own product of them (top down, so it rounds otherwise
// than the exact chain) and passes over a drawing the point misses by far more than the two can
// differ: both are within a few thousand roundings, relative to the coordinates summed, of the
// true local point.
struct HitFrame {
    bool plain = false;  // only scales and moves so far, their products well inside the range of doubles
    double a = 1, d = 1, tx = 0, ty = 0;
    double reachX = 0, reachY = 0;  // the translations summed by size, for the error bound

    // The frame of obj, from the top of its tree.
    static HitFrame of(const DisplayObject& obj);
    // The frame of a child of the object this is the frame of.
    HitFrame then(const DisplayObject& child) const {
        HitFrame f;
        if (!plain) return f;
        const Matrix m = child.transform();
        if (m.b != 0 || m.c != 0 || !(std::abs(m.tx) <= 1e6) || !(std::abs(m.ty) <= 1e6)) return f;
        f.a = a * m.a;
        f.d = d * m.d;
        f.tx = a * m.tx + tx;
        f.ty = d * m.ty + ty;
        f.reachX = std::abs(a * m.tx) + reachX;
        f.reachY = std::abs(d * m.ty) + reachY;
        // Every product from the top is checked, so none from the bottom up under- or overflows either.
        const double sa = std::abs(f.a), sd = std::abs(f.d);
        f.plain = sa >= 1e-100 && sa <= 1e100 && sd >= 1e-100 && sd <= 1e100;
        return f;
    }
    // True when the drawing cannot be hit at the stage point p, whatever the exact chain rounds to.
    bool misses(const Graphics& g, Point p) const {
        if (!plain || !(std::abs(p.x) <= 1e100) || !(std::abs(p.y) <= 1e100)) return false;
        const double slackX = 1e-9 * (std::abs(p.x) + reachX) / std::abs(a);
        const double slackY = 1e-9 * (std::abs(p.y) + reachY) / std::abs(d);
        return g.beyondReach({(p.x - tx) / a, (p.y - ty) / d}, slackX, slackY);
    }
    // The same for the drawing of obj when it is a Shape; false for any other object.
    bool missesDrawing(const DisplayObject& obj, Point p) const;
};

}  // namespace platform
