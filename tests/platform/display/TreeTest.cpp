/*
 * Checks the display tree: the order and names of children, the mapping of points and boxes
 * between coordinate spaces, the drawing, bounds and hit tests of shapes, and properties and
 * paths. Two small helpers build filled boxes and spell out child order as a string. Several tests
 * measure, look up or hit-test first, then change the tree or the drawing and ask again, because a
 * result kept from an earlier call goes wrong only after a change. That order of calls is part of
 * the check and must survive edits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include <string>
#include <vector>

#include "platform/display/Container.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

// The rectangle is drawn at x, y in the shape's own space while the shape itself stays at 0, 0, so
// a later setX() adds to these numbers.
std::shared_ptr<Shape> box(double x, double y, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

// Names run from child 0 at the bottom to the top child, so after bringToTop on "a" the string
// ends in "a".
std::string order(const Container& c) {
    std::string out;
    for (const auto& child : c.children()) out += child->name();
    return out;
}

// Members are public because the case lambdas reach them through a ChildOrderTest reference, which
// protected access would not allow from the derived test class.
class ChildOrderTest : public ::testing::Test {
public:
    void SetUp() override {
        for (const char* n : {"a", "b", "c", "d"}) {
            auto s = std::make_shared<Container>();
            s->setName(n);
            parent.addChild(s);
        }
    }
    // The raw pointer does not own the child; it stays good only while the parent or another
    // shared pointer holds it.
    DisplayObject* child(const char* name) { return parent.getChildByName(name).get(); }
    Container parent;
};

TEST_F(ChildOrderTest, OperationsGiveTheExpectedOrder) {
    struct Case {
        const char* name;
        std::function<bool(ChildOrderTest&)> op;
        const char* expected;
    };
    // The two index calls count differently. setChildIndex gives the final place: "d" to 1 makes
    // "adbc", and 99 is cut to the last place. addChildAt with a child already in the list counts
    // places before that child is taken out: "a" at 2 goes in front of "c", so it ends at index 1
    // in "bacd".
    const std::vector<Case> cases = {
        {"bring to top", [](auto& t) { return t.parent.bringToTop(t.child("a")); }, "bcda"},
        {"send to bottom", [](auto& t) { return t.parent.sendToBottom(t.child("d")); }, "dabc"},
        {"swap", [](auto& t) { return t.parent.swapChildren(t.child("a"), t.child("c")); }, "cbad"},
        {"set index clamped", [](auto& t) { return t.parent.setChildIndex(t.child("b"), 99); }, "acdb"},
        {"set index middle", [](auto& t) { return t.parent.setChildIndex(t.child("d"), 1); }, "adbc"},
        {"re-add moves to top", [](auto& t) { return t.parent.addChild(t.parent.getChildByName("b")) != nullptr; }, "acdb"},
        {"add at index of own child", [](auto& t) { return t.parent.addChildAt(t.parent.getChildByName("a"), 2) != nullptr; }, "bacd"},
        {"remove", [](auto& t) { return t.parent.removeChild(t.child("c")) != nullptr; }, "abd"},
        {"remove at", [](auto& t) { return t.parent.removeChildAt(0) != nullptr; }, "bcd"},
    };
    for (const auto& c : cases) {
        // SetUp() only adds, so the list is emptied first and each case starts again from "abcd".
        parent.removeChildren();
        SetUp();
        EXPECT_TRUE(c.op(*this)) << c.name;
        EXPECT_EQ(order(parent), c.expected) << c.name;
    }
}

TEST_F(ChildOrderTest, NonChildOperationsFail) {
    Container other;
    EXPECT_FALSE(parent.setChildIndex(&other, 0));
    EXPECT_FALSE(parent.swapChildren(&other, child("a")));
    EXPECT_EQ(parent.removeChild(&other), nullptr);
    EXPECT_EQ(parent.getChildAt(4), nullptr);
    EXPECT_EQ(parent.getChildIndex(&other), -1);
}

TEST_F(ChildOrderTest, ByNameGivesFirstMatchAndMovingChangesParent) {
    auto dup = std::make_shared<Container>();
    dup->setName("a");
    parent.addChild(dup);
    EXPECT_EQ(parent.getChildByName("a").get(), parent.getChildAt(0).get());
    Container other;
    // Adding to another container takes the child out of its old one, so the count falls from five
    // to four.
    other.addChild(dup);
    EXPECT_EQ(dup->parent(), &other);
    EXPECT_EQ(parent.numChildren(), 4);
}

// A container with many children answers by name as a scan does, through renames, moves, removals
// and names two children share.
TEST(ChildNamesTest, ManyChildrenGiveTheFirstMatchThroughChanges) {
    Container parent;
    std::vector<std::shared_ptr<Container>> kids;
    for (int i = 0; i < 40; ++i) {
        kids.push_back(std::make_shared<Container>());
        kids.back()->setName("c" + std::to_string(i));
        parent.addChild(kids.back());
    }
    auto scan = [&parent](const std::string& name) -> DisplayObject* {
        for (const auto& c : parent.children())
            if (c->name() == name) return c.get();
        return nullptr;
    };
    auto check = [&](const std::string& step) {
        // Names are asked for before they exist and after they are gone, so a remembered hit or
        // miss would show. No child is ever called "c40", which keeps the null answer under test.
        for (const std::string name : {"c0", "c5", "c7", "c39", "twin", "renamed", "c40"})
            EXPECT_EQ(parent.getChildByName(name).get(), scan(name)) << step << ": " << name;
    };
    check("made");
    kids[7]->setName("twin");
    kids[30]->setName("twin");
    check("two share a name");
    // The swap puts kids[30] at index 7, making it the first "twin"; its removal below must bring
    // back kids[7] as the answer.
    parent.swapChildren(kids[7].get(), kids[30].get());
    check("swapped");
    kids[5]->setName("renamed");
    check("renamed");
    parent.removeChild(kids[30].get());
    check("removed");
    Container other;
    other.addChild(kids[39]);
    check("moved away");
    // kids[39] returns at index 0 and pushes kids[0] to 1, so it stays the answer for "c39" after
    // the rename, while "c0" now matches nothing.
    parent.addChildAt(kids[39], 0);
    kids[0]->setName("c39");
    check("a second c39 after the first");
}

TEST(TransformTest, LocalToGlobalRoundTripsWithMirrorAndRotation) {
    Container outer;
    auto mid = std::make_shared<Container>();
    auto inner = std::make_shared<Container>();
    outer.addChild(mid);
    mid->addChild(inner);
    outer.setX(100);
    // An uneven scale outside a rotated child skews the combined mapping, so no single rotation
    // and scale can undo it. globalToLocal() has to reverse the whole chain of parents.
    outer.setScaleX(-2);
    mid->setRotation(30);
    mid->setY(-15);
    inner->setScaleY(-0.5);
    inner->setRotation(-110);
    for (Point p : {Point{0, 0}, Point{10, -3}, Point{-250, 77.5}}) {
        Point g = inner->localToGlobal(p);
        Point back = inner->globalToLocal(g);
        EXPECT_NEAR(back.x, p.x, 1e-9);
        EXPECT_NEAR(back.y, p.y, 1e-9);
    }
    // By hand: 100 + 10 * -2 = 80.
    Point g = outer.localToGlobal({10, 0});
    EXPECT_DOUBLE_EQ(g.x, 80);
}

TEST(TransformTest, RotationIsKeptInHalfOpenRange) {
    Shape s;
    // The range excludes -180 and includes 180, so -180 turns into 180. Likewise 190 - 360 = -170
    // and 540 - 360 = 180.
    const std::vector<std::pair<double, double>> cases = {{190, -170}, {-180, 180}, {540, 180}, {-30, -30}, {360, 0}};
    for (auto [in, out] : cases) {
        s.setRotation(in);
        EXPECT_DOUBLE_EQ(s.rotation(), out) << in;
    }
}

TEST(TransformTest, SetWidthKeepsMirroring) {
    auto s = box(0, 0, 50, 20);
    s->setScaleX(-1);
    // The wanted size over the unscaled size gives the amount, and the old sign stays: 100 / 50 =
    // 2 becomes -2. For the height, 10 / 20 = 0.5 becomes -0.5, whatever the earlier -3 was.
    s->setWidth(100);
    EXPECT_DOUBLE_EQ(s->scaleX(), -2);
    EXPECT_DOUBLE_EQ(s->width(), 100);
    s->setScaleY(-3);
    s->setHeight(10);
    EXPECT_DOUBLE_EQ(s->scaleY(), -0.5);
    Container empty;
    empty.setWidth(10);
    EXPECT_DOUBLE_EQ(empty.scaleX(), 1) << "nothing to scale: no change";
}

TEST(BoundsTest, BoundsInAnotherSpaceIncludeHiddenObjectsAndHiddenParents) {
    Stage stage;
    auto hiddenBox = std::make_shared<Container>();
    hiddenBox->setX(100);
    hiddenBox->setY(50);
    hiddenBox->setVisible(false);
    auto role = box(0, 0, 40, 30);
    role->setX(10);
    role->setVisible(false);
    hiddenBox->addChild(role);
    auto other = std::make_shared<Container>();
    other->setX(20);
    other->setScaleX(2);
    stage.rootClip()->addChild(hiddenBox);
    stage.rootClip()->addChild(other);

    // Null asks for stage coordinates, so x is 100 + 10 = 110. Seen from other, which sits at 20
    // with scale 2, the same box starts at (110 - 20) / 2 = 45 and is 40 / 2 = 20 wide.
    Rect onStage = role->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(onStage.x, 110);
    EXPECT_DOUBLE_EQ(onStage.y, 50);
    EXPECT_DOUBLE_EQ(onStage.width, 40);
    Rect inOther = role->getBounds(other.get());
    EXPECT_DOUBLE_EQ(inOther.x, 45);
    EXPECT_DOUBLE_EQ(inOther.width, 20);
    Rect inParent = hiddenBox->getBounds(hiddenBox.get());
    EXPECT_DOUBLE_EQ(inParent.x, 10);
    EXPECT_DOUBLE_EQ(hiddenBox->width(), 40);

    auto overlapping = box(120, 60, 5, 5);
    stage.rootClip()->addChild(overlapping);
    // On the stage role covers 110 to 150 by 50 to 80, so the two overlap although role and its
    // parent are hidden.
    EXPECT_TRUE(role->hitTestObject(*overlapping));
    auto far = box(500, 400, 5, 5);
    stage.rootClip()->addChild(far);
    EXPECT_FALSE(role->hitTestObject(*far));
}

TEST(BoundsTest, StageBoundsCoverEverythingOnIt) {
    Stage stage;
    stage.rootClip()->addChild(box(-50, 10, 10, 10));
    stage.rootClip()->addChild(box(900, 600, 20, 20));
    Rect r = stage.getBounds(nullptr);
    EXPECT_DOUBLE_EQ(r.left(), -50);
    EXPECT_DOUBLE_EQ(r.right(), 920);
    EXPECT_DOUBLE_EQ(r.bottom(), 620);
}

TEST(HitTest, EllipseCornerHitsByBoxButNotByShape) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x00FF00);
    s->graphics().drawEllipse(0, 0, 100, 50);
    s->setX(200);
    struct Case {
        Point p;
        bool box;
        bool shape;
    };
    // Points are on the stage, so take off the shape's 200 first. (203, 3) becomes (3, 3), where
    // (47/50)² + (22/25)² is about 1.66; above 1 is outside the ellipse. For (299, 25) the sum is
    // 0.96, just inside.
    const std::vector<Case> cases = {
        {{250, 25}, true, true},   // centre
        {{203, 3}, true, false},   // corner of the box, outside the ellipse
        {{299, 25}, true, true},   // near the right end
        {{310, 25}, false, false}, // outside everything
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s->hitTestPoint(c.p.x, c.p.y, false), c.box) << c.p.x << "," << c.p.y;
        EXPECT_EQ(s->hitTestPoint(c.p.x, c.p.y, true), c.shape) << c.p.x << "," << c.p.y;
    }
}

TEST(HitTest, HiddenObjectIsTestedItselfButHiddenDescendantsAreSkipped) {
    Container parent;
    parent.setVisible(false);
    parent.setAlpha(0);
    auto shown = box(0, 0, 10, 10);
    auto hidden = box(50, 0, 10, 10);
    hidden->setVisible(false);
    parent.addChild(shown);
    parent.addChild(hidden);
    // The hidden flag and zero alpha of the object asked do not count. The flag matters only for
    // children met on the way down, which is why hidden is missed here but hit when asked
    // directly.
    EXPECT_TRUE(parent.hitTestPoint(5, 5, true));
    EXPECT_FALSE(parent.hitTestPoint(55, 5, true));
    EXPECT_TRUE(hidden->hitTestPoint(55, 5, true));
}

TEST(GraphicsTest, EveryPrimitiveKeepsAClosedOutline) {
    Graphics g;
    g.beginFill(0);
    g.drawRect(0, 0, 10, 10);
    g.drawRoundRect(0, 0, 100, 40, 20, 20);
    g.drawCircle(50, 50, 25);
    g.drawPolygon({{0, 0}, {10, 0}, {5, 8}, {0, 0}});
    ASSERT_EQ(g.shapes().size(), 4u);
    std::vector<Point> outline;
    // The calls share one vector, so outline() must replace its contents; leftover points would
    // spoil the exact count of 3 for the polygon.
    const auto pointsOf = [&](std::size_t i) {
        g.shapes()[i].outline(outline);
        return outline.size();
    };
    EXPECT_EQ(pointsOf(0), 4u);
    EXPECT_GT(pointsOf(1), 8u);
    EXPECT_GT(pointsOf(2), 16u);
    EXPECT_EQ(pointsOf(3), 3u) << "closing point not repeated";
    EXPECT_FALSE(g.hitTest({1, 1}) == false);
    // A separate drawing is needed because the plain rectangle in g also covers (0.5, 0.5).
    Graphics rounded;
    rounded.beginFill(0);
    rounded.drawRoundRect(0, 0, 100, 40, 20, 20);
    EXPECT_FALSE(rounded.hitTest({0.5, 0.5})) << "outside the round corner";
    EXPECT_TRUE(rounded.hitTest({50, 1}));
    g.clear();
    EXPECT_TRUE(g.isEmpty());
    EXPECT_TRUE(g.bounds().isEmpty());
}

// The points each primitive is painted and hit-tested by, bit for bit: a change in how an outline
// is made moves pixels of every room.
std::uint64_t Fingerprint(const std::vector<Point>& points) {
    // The result depends on the order of the points and on the sign of a zero, since 0.0 and -0.0
    // compare equal but differ in bits. Unsigned overflow in the multiply wraps by definition.
    std::uint64_t h = 1469598103934665603ull;
    for (const Point& p : points)
        for (double v : {p.x, p.y}) {
            std::uint64_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            h = (h ^ bits) * 1099511628211ull;
        }
    return h;
}

TEST(GraphicsTest, EveryPrimitivesOutlineIsTheSamePointsBitForBit) {
    enum class K { Rect, RoundRect, Ellipse, Circle };
    // The values a to f go in order to the draw call in the switch: four for Rect and Ellipse, six
    // for RoundRect, three for Circle. Unused ones are 0.
    struct Case {
        K kind;
        double a, b, c, d, e, f;
        std::size_t points;
        std::uint64_t fingerprint;
    };
    // Point counts grow with size: circles of radius 0.2, 25 and 2000 give 4, 23 and 199. A corner
    // of width 0 gives the 4 points of a plain rectangle, and an ellipse without size shrinks to 1
    // point. Fingerprints hang on the last bit of each coordinate, so even reordering the
    // arithmetic behind an outline can change them.
    const Case cases[] = {
        {K::Rect, 0, 0, 10, 10, 0, 0, 4, 0xa86e0d7eaf8e51e3ull},
        {K::Rect, 12.25, -3.5, -7.1, 0.3, 0, 0, 4, 0x4d7b3452c4b6c1a3ull},
        {K::RoundRect, 0, 0, 100, 40, 20, 20, 20, 0xfbe80d9f910d0900ull},
        {K::RoundRect, 7, 23, 104, 41.8, 30, 12, 24, 0xfe40176d6954d4c1ull},
        {K::RoundRect, 5, 5, -60, -20, 100, 100, 32, 0x3b44c5033bc5f9e7ull},
        {K::RoundRect, 1, 2, 30, 40, 0, 10, 4, 0x2afa0d7eaf8e51e3ull},
        {K::RoundRect, 0.1, 0.2, 3.3, 4.4, 1.5, 1.5, 20, 0x24d3b68acd284bd4ull},
        {K::Ellipse, 0, 0, 100, 50, 0, 0, 32, 0xe907ef024500a2e7ull},
        {K::Ellipse, -12.5, 33.3, 7, 900, 0, 0, 95, 0x69521cd8a5f49246ull},
        {K::Ellipse, 3, 4, 0, 0, 0, 0, 1, 0x98811300c548b8fbull},
        {K::Ellipse, 3, 4, -20, 10, 0, 0, 15, 0x1cf33c8f83a559e3ull},
        {K::Circle, 50, 50, 25, 0, 0, 0, 23, 0x41f3d387a3d56001ull},
        {K::Circle, 0.5, -0.25, 0.2, 0, 0, 0, 4, 0xde77b6fadd0f3667ull},
        {K::Circle, 400, 300, 2000, 0, 0, 0, 199, 0x49f3d80d9be2a139ull},
        {K::Circle, 17.3, 81.9, 3.7, 0, 0, 0, 9, 0xcafe180d53baf48bull},
    };
    for (const Case& c : cases) {
        Graphics g;
        g.beginFill(0x123456);
        switch (c.kind) {
            case K::Rect: g.drawRect(c.a, c.b, c.c, c.d); break;
            case K::RoundRect: g.drawRoundRect(c.a, c.b, c.c, c.d, c.e, c.f); break;
            case K::Ellipse: g.drawEllipse(c.a, c.b, c.c, c.d); break;
            case K::Circle: g.drawCircle(c.a, c.b, c.c); break;
        }
        ASSERT_EQ(g.shapes().size(), 1u);
        std::vector<Point> outline;
        g.shapes()[0].outline(outline);
        EXPECT_EQ(outline.size(), c.points) << c.a << " " << c.b << " " << c.c << " " << c.d;
        EXPECT_EQ(Fingerprint(outline), c.fingerprint) << c.a << " " << c.b << " " << c.c << " " << c.d;
    }
}

TEST(GraphicsTest, StrokeWidensBoundsAndIsHit) {
    Graphics g;
    g.lineStyle(4, 0x000000);
    g.drawRect(10, 10, 20, 20);
    // Half of the 4 px line lies outside the rectangle on each side: 10 - 2 = 8 and 20 + 4 = 24.
    Rect b = g.bounds();
    EXPECT_DOUBLE_EQ(b.x, 8);
    EXPECT_DOUBLE_EQ(b.width, 24);
    EXPECT_TRUE(g.hitTest({10, 20}));
    EXPECT_FALSE(g.hitTest({20, 20})) << "unfilled inside";
}

TEST(GraphicsTest, TheHitBoxFollowsWhatIsDrawnAndAThinStrokesReach) {
    Graphics g;
    g.beginFill(0);
    g.drawRect(0, 0, 10, 10);
    EXPECT_TRUE(g.hitTest({5, 5}));
    EXPECT_FALSE(g.hitTest({55, 5}));
    // Drawn after a hit test: the new primitive is hit too.
    g.drawRect(50, 0, 10, 10);
    EXPECT_TRUE(g.hitTest({55, 5}));
    // A copy draws on its own: each keeps the box of its own drawing.
    Graphics copy = g;
    copy.drawRect(100, 0, 10, 10);
    EXPECT_TRUE(copy.hitTest({105, 5}));
    EXPECT_FALSE(g.hitTest({105, 5}));
    // clear() must drop the measured box too, or the rectangle drawn next at 200 would be judged
    // against the old area.
    g.clear();
    EXPECT_FALSE(g.hitTest({5, 5}));
    g.beginFill(0);
    g.drawRect(200, 0, 10, 10);
    EXPECT_TRUE(g.hitTest({205, 5}));
    // A hairline is hit half a pixel from its line, beyond its bounds.
    Graphics line;
    line.lineStyle(0.1, 0);
    line.drawPolygon({{0, 0}, {40, 0}});
    // The line itself covers only 0.05 px to each side, so testing against its plain bounds would
    // wrongly turn 0.45 away.
    EXPECT_TRUE(line.hitTest({20, 0.45}));
    EXPECT_TRUE(line.hitTest({40.45, 0}));
    EXPECT_FALSE(line.hitTest({20, 0.55}));
}

TEST(HitTest, AContainerThatDrawsNothingIsHitThroughItsChildrenOnly) {
    Stage stage;
    auto holder = std::make_shared<Clip>(1);
    holder->setX(100);
    auto drawn = box(0, 0, 10, 10);
    holder->addChild(drawn);
    stage.rootClip()->addChild(holder);
    // Asked once before the holder has a drawing, so a remembered "draws nothing" would show
    // below. The child covers 100 to 110 on the stage and the holder's own rectangle 110 to 120.
    EXPECT_TRUE(holder->hitTestPoint(105, 5, true));
    EXPECT_FALSE(holder->hitTestPoint(115, 5, true));
    holder->graphics().beginFill(0);
    holder->graphics().drawRect(10, 0, 10, 10);
    EXPECT_TRUE(holder->hitTestPoint(115, 5, true)) << "its own drawing, made after the first test";
    EXPECT_EQ(stage.targetAt(115, 5), holder.get());
}

// A copy shares the drawing, its pen and its measured box until it changes one of them.
TEST(GraphicsTest, ACopysPenAndBoxAreItsOwnOnceItChangesThem) {
    Graphics a;
    a.beginFill(0xFF0000);
    a.drawRect(0, 0, 10, 10);
    EXPECT_DOUBLE_EQ(a.bounds().width, 10);
    Graphics b = a;
    // Equal addresses mean one shared list. This must be read before either side draws, since
    // drawing splits them.
    EXPECT_EQ(&a.shapes(), &b.shapes());
    b.lineStyle(4, 0x00FF00);
    b.drawRect(20, 0, 10, 10);
    a.drawRect(0, 20, 10, 10);
    ASSERT_EQ(a.shapes().size(), 2u);
    ASSERT_EQ(b.shapes().size(), 2u);
    EXPECT_TRUE(a.shapes()[1].fill.enabled) << "the pen came with the copy";
    EXPECT_FALSE(a.shapes()[1].line.enabled) << "the copy's line stays with the copy";
    EXPECT_TRUE(b.shapes()[1].line.enabled);
    EXPECT_DOUBLE_EQ(a.bounds().width, 10);
    EXPECT_DOUBLE_EQ(a.bounds().height, 30);
    // Only the second rectangle of b has the 4 px line, so b runs from 0 to 30 + 2 = 32 across and
    // from -2 to 12 down, a height of 14.
    EXPECT_DOUBLE_EQ(b.bounds().width, 32);
    EXPECT_DOUBLE_EQ(b.bounds().height, 14);
    b.noLine();
    b.endFill();
    b.drawRect(0, 0, 1, 1);
    EXPECT_FALSE(b.shapes()[2].fill.enabled);
    EXPECT_FALSE(b.shapes()[2].line.enabled);
    EXPECT_TRUE(a.shapes()[1].fill.enabled);
}

TEST(PropertyTest, PropertiesKeepFirstSetOrder) {
    Shape s;
    int called = 0;
    s.props().set("b", 1.0);
    s.props().set("a", std::string("x"));
    s.props().set("f", PropFunction([&] { ++called; }));
    // Setting "b" again replaces its value and even its type but keeps its place, so the count
    // stays 3.
    s.props().set("b", true);
    ASSERT_EQ(s.props().size(), 3u);
    EXPECT_EQ(s.props().entries()[0].first, "b");
    EXPECT_TRUE(std::get<bool>(s.props().get("b")));
    std::get<PropFunction>(s.props().get("f"))();
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(s.props().get("none")));
    EXPECT_TRUE(s.props().erase("a"));
    EXPECT_FALSE(s.props().has("a"));
}

TEST(PathTest, KindLettersAndPathsFromInstanceNames) {
    Stage stage;
    auto main = std::make_shared<Clip>(1);
    main->setName("mcMain");
    auto btn = std::make_shared<Clip>(1, DisplayKind::Button);
    btn->setName("btn");
    stage.rootClip()->addChild(main);
    main->addChild(btn);
    EXPECT_EQ(stage.name(), "");
    EXPECT_EQ(stage.rootClip()->name(), "root");
    EXPECT_EQ(btn->path(), "root.mcMain.btn");
    EXPECT_STREQ(btn->kindLetter(), "B");
    EXPECT_STREQ(main->kindLetter(), "M");
    EXPECT_STREQ(Container().kindLetter(), "Z");
    EXPECT_STREQ(Shape().kindLetter(), "");
    EXPECT_EQ(btn->root(), stage.rootClip().get());
    EXPECT_EQ(btn->stage(), &stage);
    // The local shared pointer keeps btn alive after the removal, so it can still be asked for its
    // stage.
    main->removeChild(btn.get());
    EXPECT_EQ(btn->stage(), nullptr);
}

}  // namespace
}  // namespace platform
