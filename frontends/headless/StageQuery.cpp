/*
 * Answers questions about the display tree for headless scripts: which object a dotted path names,
 * where a press would reach it, which of two objects is drawn on top, and what its state reads as.
 * The queries only read the tree, and their failures come back as messages that name the objects
 * involved. findTapPoint tries points on an object and lets pressReaches judge whether the stage's
 * target for a point counts as a press on it. The tree dump and the property reader share
 * kindName, so both use the same words for kinds.
 */
#include "frontends/headless/StageQuery.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/display/TextField.h"
#include "platform/text/Split.h"

namespace frontends {

using platform::DisplayObject;
using platform::Point;
using platform::Result;

namespace {

// A dotted path's names; a dot at the end closes the last name rather than opening an empty one.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts = platform::SplitText(path, ".");
    // "a.b." splits into a, b and an empty last part, which is dropped. An empty name inside, as
    // in "a..b", stays and is refused later by findByPath.
    if (parts.back().empty()) parts.pop_back();
    return parts;
}

std::string childNames(const platform::Container& c) {
    std::string out;
    for (const auto& child : c.children())
        out += (out.empty() ? "" : ", ") + (child->name().empty() ? std::string("(unnamed)") : child->name());
    return out.empty() ? "none" : out;
}

// Numbers as short as they read: 10, 12.5, not 10.000000.
std::string number(double v) {
    // Values within 1e-9 of a whole number print as that number, which hides rounding noise:
    // 9.9999999999 reads as 10. Others get ten significant digits, so a third reads as
    // 0.3333333333.
    if (std::abs(v - std::round(v)) < 1e-9) return std::to_string(static_cast<long long>(std::llround(v)));
    std::ostringstream s;
    s.precision(10);
    s << v;
    return s.str();
}

std::string describe(const DisplayObject& obj) {
    std::string p = obj.path();
    return p.empty() ? std::string("the stage") : "'" + p + "'";
}

}  // namespace

// Walks down from the root clip one name at a time. A path with no names gives the root clip
// itself. The pointer returned is borrowed, so it must not be kept beyond the object's life in the
// tree.
Result<DisplayObject*> findByPath(const platform::Stage& stage, const std::string& path) {
    DisplayObject* cur = stage.rootClip().get();
    if (!cur) return Result<DisplayObject*>::Fail("the stage has no root clip");
    std::vector<std::string> parts = splitPath(path);
    std::size_t i = 0;
    // The path may start with the root's own name, which is then skipped: under a root named main,
    // "main.door" and "door" find the same object. If the root has a child with its own name, that
    // child is meant and nothing is skipped.
    if (!parts.empty() && parts[0] == cur->name() && !cur->asContainer()->getChildByName(parts[0])) i = 1;
    std::string walked = cur->name();
    for (; i < parts.size(); ++i) {
        const platform::Container* c = cur->asContainer();
        if (parts[i].empty()) return Result<DisplayObject*>::Fail("no object '" + path + "': empty name in the path");
        // An object that is no container has no children to search, so going deeper fails with the
        // message below, listing "none".
        DisplayObject* next = c ? c->getChildByName(parts[i]).get() : nullptr;
        if (!next)
            return Result<DisplayObject*>::Fail("no object '" + path + "': '" + walked + "' has no child '" + parts[i] +
                                                "' (children: " + (c ? childNames(*c) : std::string("none")) + ")");
        walked += "." + parts[i];
        cur = next;
    }
    return cur;
}

// Decides whether a press that the stage gives to target counts as a press on obj. It does when
// target is obj itself, something inside it, or an ancestor that takes the press in its place.
bool pressReaches(const DisplayObject& obj, const DisplayObject* target) {
    if (!target) return false;
    if (target == &obj) return true;
    if (const auto* c = obj.asContainer(); c && c->contains(target)) return true;
    // Going up from the object to the target: presses on plain shapes and text go to the parent,
    // and a container that keeps presses from its children takes them itself.
    bool first = true;
    for (const platform::Container* p = obj.parent(); p; p = p->parent()) {
        bool shapeToParent = first && !obj.isContainer();
        // For a text directly inside a button, the button as target counts. For a clip inside
        // another clip whose mouseChildren is on, the outer clip as target does not: the press
        // landed on something else in it.
        if (p == target) return shapeToParent || !p->mouseChildren();
        // An ancestor that keeps presses from its children would have been the target itself, so a
        // target further up was not reached through obj.
        if (!p->mouseChildren()) return false;
        first = false;
    }
    return false;
}

Result<Point> findTapPoint(const platform::Stage& stage, const DisplayObject& obj, bool onShapeOnly) {
    std::string name = describe(obj);
    // One hidden ancestor is enough to rule out a tap, so the whole chain is checked, and the
    // message names the object that is hidden.
    for (const DisplayObject* o = &obj; o; o = o->parent())
        if (!o->visible())
            return Result<Point>::Fail(name + " cannot be tapped: " + (o == &obj ? std::string("it") : describe(*o)) +
                                       " is hidden");
    if (!obj.stage()) return Result<Point>::Fail(name + " cannot be tapped: it is not on the stage");

    platform::Rect box = obj.getBounds(nullptr);
    platform::Rect stageBox{0, 0, platform::Stage::Width, platform::Stage::Height, false};
    if (box.isEmpty() || !box.intersects(stageBox))
        return Result<Point>::Fail(name + " cannot be tapped: it has no area on the stage");
    // Cuts the box to the stage so that no candidate lies outside it: a box from -100 to 200
    // across becomes 0 to 200, and its centre moves from 50 to 100.
    box = platform::Rect::fromEdges(std::max(box.left(), 0.0), std::max(box.top(), 0.0),
                                    std::min(box.right(), stageBox.right()), std::min(box.bottom(), stageBox.bottom()));

    // The centre first, then the middles of a grid of cells over the box.
    std::vector<Point> candidates{{box.x + box.width / 2, box.y + box.height / 2}};
    // This makes 576 points after the centre. For a box 48 wide, the columns lie 1, 3, 5 and so on
    // up to 47 from its left edge.
    constexpr int Cells = 24;
    for (int j = 0; j < Cells; ++j)
        for (int i = 0; i < Cells; ++i)
            candidates.push_back({box.x + box.width * (i + 0.5) / Cells, box.y + box.height * (j + 0.5) / Cells});

    const DisplayObject* coveredBy = nullptr;
    Point coveredAt;
    for (const Point& p : candidates) {
        if (!obj.hitTestPoint(p.x, p.y, true)) continue;
        // The caller wants only a point on the shape, so whatever may cover it there is not asked
        // about.
        if (onShapeOnly) return p;
        const DisplayObject* target = stage.targetAt(p.x, p.y);
        if (pressReaches(obj, target)) return p;
        // Only the first covered point that has a target is remembered, for the message; the
        // search goes on, since another part of the shape may be free.
        if (!coveredBy) coveredBy = target, coveredAt = p;
    }
    if (coveredBy)
        return Result<Point>::Fail(name + " cannot be tapped: a press on its shape at " + number(coveredAt.x) + " " +
                                   number(coveredAt.y) + " goes to " + describe(*coveredBy) +
                                   (obj.mouseEnabled() ? "" : " (it does not take the pointer)"));
    return Result<Point>::Fail(name + " cannot be tapped: it has no drawn shape to hit");
}

// Finds the nearest common ancestor and compares the child indexes of the two branches below it,
// the higher index being the one on top. For main.menu.icon and main.door the common ancestor is
// main, so menu is compared with door.
Result<bool> drawnOver(const DisplayObject& a, const DisplayObject& b) {
    // Each object with its ancestors, the object first.
    auto lineOf = [](const DisplayObject& obj) {
        std::vector<const DisplayObject*> line{&obj};
        for (const DisplayObject* up = obj.parent(); up; up = up->parent()) line.push_back(up);
        return line;
    };
    const auto aLine = lineOf(a), bLine = lineOf(b);
    for (std::size_t i = 0; i < aLine.size(); ++i) {
        auto at = std::find(bLine.begin(), bLine.end(), aLine[i]);
        if (at == bLine.end()) continue;
        // Here one object is an ancestor of the other, or both are the same, so neither is over
        // the other. Leaving now also ensures that both lines have an entry before the common one,
        // which the return below steps back to.
        if (i == 0 || at == bLine.begin())
            return Result<bool>::Fail(describe(i == 0 ? a : b) + " holds " + describe(i == 0 ? b : a));
        const auto* common = aLine[i]->asContainer();
        return common->getChildIndex(aLine[i - 1]) > common->getChildIndex(*(at - 1));
    }
    return Result<bool>::Fail(describe(a) + " and " + describe(b) + " are in different trees");
}

const char* kindName(platform::DisplayKind kind) {
    switch (kind) {
        case platform::DisplayKind::Clip: return "clip";
        case platform::DisplayKind::Button: return "button";
        case platform::DisplayKind::Container: return "container";
        case platform::DisplayKind::Shape: return "shape";
        case platform::DisplayKind::Text: return "text";
        case platform::DisplayKind::Stage: return "stage";
    }
    return "unknown";
}

std::string jsonText(const nlohmann::ordered_json& summary, int indent) {
    // Text that is not valid UTF-8 is written with replacement characters; the library's default
    // handling would throw and lose the whole dump.
    return summary.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Calls itself for each child, so the result mirrors the tree. The ordered JSON type keeps keys in
// the order they are set here, so moving a statement changes the dump's text.
nlohmann::ordered_json dumpTree(const DisplayObject& obj) {
    nlohmann::ordered_json j;
    j["name"] = obj.name();
    j["kind"] = kindName(obj.kind());
    j["symbol"] = obj.symbol();
    if (const auto* clip = obj.asClip()) {
        j["frame"] = clip->currentFrame();
        j["label"] = clip->currentLabel();
    }
    j["visible"] = obj.visible();
    j["x"] = obj.x();
    j["y"] = obj.y();
    if (const auto* text = obj.asText()) {
        j["text"] = text->text();
        // Where the text breaks: the page and the window must agree on it.
        j["lines"] = nlohmann::ordered_json::array();
        for (const auto& line : text->lines()) j["lines"].push_back(line.text);
    }
    if (const auto* c = obj.asContainer()) {
        // Set before the loop so that a container without children shows an empty list instead of
        // lacking the key.
        j["children"] = nlohmann::ordered_json::array();
        for (const auto& child : c->children()) j["children"].push_back(dumpTree(*child));
    }
    return j;
}

// Looks at the built-in names first, then at those for the object's type, then at the properties
// set on the object. A property set under a built-in name such as x is therefore hidden by the
// built-in one.
Result<std::string> readProperty(const DisplayObject& obj, const std::string& name) {
    auto boolText = [](bool b) { return std::string(b ? "true" : "false"); };
    if (name == "x") return number(obj.x());
    if (name == "y") return number(obj.y());
    if (name == "scaleX") return number(obj.scaleX());
    if (name == "scaleY") return number(obj.scaleY());
    if (name == "rotation") return number(obj.rotation());
    if (name == "alpha") return number(obj.alpha());
    if (name == "width") return number(obj.width());
    if (name == "height") return number(obj.height());
    if (name == "visible") return boolText(obj.visible());
    if (name == "mouseEnabled") return boolText(obj.mouseEnabled());
    if (name == "mask") return obj.mask() ? obj.mask()->path() : std::string("null");
    if (name == "name") return obj.name();
    if (name == "symbol") return obj.symbol();
    if (name == "kind") return std::string(kindName(obj.kind()));
    if (const auto* clip = obj.asClip()) {
        if (name == "frame" || name == "currentFrame") return number(clip->currentFrame());
        if (name == "label") return clip->currentLabel();
        if (name == "totalFrames") return number(clip->totalFrames());
        if (name == "playing") return boolText(clip->isPlaying());
    }
    if (const auto* c = obj.asContainer())
        if (name == "numChildren") return number(c->numChildren());
    if (const auto* text = obj.asText())
        if (name == "text") return text->text();

    // Asking first keeps a missing property, which is a failure, apart from one that exists
    // without a value, which reads as "undefined".
    if (!obj.props().has(name))
        return Result<std::string>::Fail(describe(obj) + " has no property '" + name + "'");
    const platform::PropValue& v = obj.props().get(name);
    if (const auto* d = std::get_if<double>(&v)) return number(*d);
    if (const auto* b = std::get_if<bool>(&v)) return boolText(*b);
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    // A reference to another object reads as that object's path, the same form the mask uses, so
    // scripts can compare it with a path.
    if (const auto* o = std::get_if<std::shared_ptr<DisplayObject>>(&v)) return *o ? (*o)->path() : std::string("null");
    if (std::holds_alternative<platform::PropFunction>(v)) return std::string("function");
    return std::string("undefined");
}

}  // namespace frontends
