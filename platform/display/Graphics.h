#pragma once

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

// One drawn primitive. Every kind keeps its outline as a closed polygon in local space, so the
// renderer and the shape hit test treat all kinds alike.
struct DrawnShape {
    enum class Kind { Rect, RoundRect, Ellipse, Polygon };
    Kind kind = Kind::Rect;
    Rect box;                   // the primitive's own box (for rect, round rect and ellipse)
    std::vector<Point> outline; // closed polygon, last point not repeated
    FillStyle fill;
    LineStyle line;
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
    // Room for that many more primitives, so a drawing made at once keeps no spare.
    void reserve(std::size_t primitives);

    const std::vector<DrawnShape>& shapes() const { return drawing_ ? drawing_->shapes : noShapes(); }
    bool isEmpty() const { return shapes().empty(); }
    // Box around all primitives, line thickness included.
    Rect bounds() const;
    // True when the local point is inside a filled primitive (or on a stroked outline).
    bool hitTest(Point local) const;

private:
    // The primitives, the pen that draws the next one and their measured box: held apart from the
    // object, so the many copies of one library drawing cost a pointer each.
    // Outside this box no primitive can be hit: every outline point, widened by the farthest reach
    // of a stroke and a pixel for rounding. Made again, like the bounds, after something is drawn.
    struct Reach {
        double left = 0, top = 0, right = -1, bottom = -1;
    };
    struct Drawing {
        std::vector<DrawnShape> shapes;
        FillStyle fill;
        LineStyle line;
        // Hit tests ask for the box on every call; it only changes when something is drawn.
        mutable Rect bounds;
        mutable bool boundsValid = false;
        mutable Reach reach;
        mutable bool reachValid = false;
    };
    static const std::vector<DrawnShape>& noShapes();
    // The drawing this object may change: its own, taken from the shared one first.
    Drawing& own();
    void add(DrawnShape shape);
    std::shared_ptr<Drawing> drawing_;  // null when nothing is drawn and no pen is set
    const Reach& reach() const;
};

// A display object that only draws.
class Shape : public DisplayObject {
public:
    Shape();
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    Rect localBounds() const override;
    bool hitTestLocalShape(Point local) const override;

private:
    Graphics graphics_;
};

}  // namespace platform
