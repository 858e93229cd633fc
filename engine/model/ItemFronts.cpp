// An item's drawing rectangle, its front parts and the in-front test that depth sorting asks.
#include <algorithm>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/SortRule.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// Front numbers are saved unset until the first fit; they read as 0 then.
double Num(const Value& v) { return v.IsNumber() ? v.Number() : 0; }

// The item clip's parent is the scene clip; a clip outside any scene measures in its own space.
const platform::DisplayObject* SceneSpace(const ClipPtr& clip) {
    if (!clip) return nullptr;
    if (clip->parent()) return clip->parent();
    return clip.get();
}

}  // namespace

// For a character, a missing block or clip is not an error to the caller: running tasks are
// stopped, the previous GraphRect stays and the result is still 0. The -2 comes only from an item
// that is not a character.
int Item::UpdateGraphRect() {
    Engine& e = *engine_;
    if (IsCharacter) {
        ClipPtr block = mc ? ChildClip(mc, "mcBlock") : nullptr;
        if (!block) {
            e.TraceLog("item " + Name + ": the block of a character cannot be measured; running tasks are stopped");
            e.Scenery().StopRunningTasks(true, nullptr, false);
            return 0;
        }
        GraphRect = block->getBounds(SceneSpace(mc));
        return 0;
    }
    if (!mc) {
        e.HaltEngine("item " + Name + (Scene ? " of scene " + Scene->Name : std::string()) + " has no clip to measure");
        return -2;
    }
    // An item drawn without mcGraph is animated as a whole, so its whole clip is its drawing.
    GraphRect = (Graph ? Graph : mc)->getBounds(SceneSpace(mc));
    return 0;
}

void Item::ScanFronts() { ScanFronts(mc ? ChildClip(mc, "mcFront") : nullptr); }

void Item::ScanFronts(const ClipPtr& front) {
    // The old parts go first, so an item whose front has disappeared ends with none. The early
    // return then skips the fit, and the earlier Front_ values stay.
    nFronts = 0;
    Fronts.Clear();
    if (!front) return;
    // With exactly one child the front clip itself is the part. Otherwise each child that is a
    // clip becomes a part: two clips and a shape give two parts.
    if (front->numChildren() == 1) {
        Fronts.Put(++nFronts, front);
    } else {
        for (const DisplayPtr& child : front->children())
            if (child->asClip()) Fronts.Put(++nFronts, std::static_pointer_cast<platform::Clip>(child));
    }
    if (nFronts > 1) {
        HasFrontCompuesto = true;
        if (SortRule) SortRule->HasFrontCompuesto = true;
        if (Scene) Scene->SortPending = true;
    }
    FitFrontLine();
}

void Item::FitFrontLine() {
    if (nFronts == 0) return;
    const platform::DisplayObject* space = SceneSpace(mc);
    double xMin = 10000, yMin = 10000, xMax = -10000, yMax = -10000, yxMin = Num(Front_yxMin), yxMax = Num(Front_yxMax);
    double sx = 0, sy = 0, sxy = 0, sxx = 0;
    for (int n = 1; n <= nFronts; ++n) {
        if (!Fronts[n]) continue;
        platform::Rect b = Fronts[n]->getBounds(space);
        // yxMin is the top of the part reaching furthest left, not a smallest y; on a tie the
        // earlier part keeps it.
        if (b.left() < xMin) xMin = b.left(), yxMin = b.top();
        if (b.right() > xMax) xMax = b.right(), yxMax = b.top();
        if (b.top() < yMin) yMin = b.top();
        if (b.bottom() > yMax) yMax = b.bottom();
        sx += b.right();
        sy += b.bottom();
        sxy += b.right() * b.bottom();
        sxx += b.right() * b.right();
    }
    Front_xMin = xMin;
    Front_xMax = xMax;
    Front_yxMin = yxMin;
    Front_yxMax = yxMax;
    Front_yMin = yMin;
    Front_yMax = yMax;
    // One part has no line to fit; the in-front test then needs only Front_yMin.
    if (nFronts < 2) return;
    double count = nFronts;
    double denominator = sxx - sx * sx / count;
    // Parts that all end at one x give no line: the previous line stays.
    if (denominator == 0) {
        engine_->TraceLog("item " + Name + ": front parts share one right edge; the front line is kept");
        return;
    }
    // Corners (100,200), (200,250) and (300,300) give a denominator of 140000 - 120000 = 20000 and
    // a slope of 10000 / 20000 = 0.5; the intercept is 250 - 0.5 * 200 = 150.
    double m = (sxy - sx * sy / count) / denominator;
    Front_m = m;
    Front_b = sy / count - m * sx / count;
    ComplexFront_Type = std::string(m < 0 ? "SLASH" : "BACK_SLASH");
}

ClipPtr Item::BlockClip() const {
    if (ClipPtr block = mc ? ChildClip(mc, "mcBlock") : nullptr) return block;
    return Extras().SortBlock;
}

// Empty places are passed over here, whereas IsCharacterInFront halts the engine on one.
bool Item::HitsFront(const DisplayPtr& clip) const {
    if (!clip) return false;
    for (int n = 1; n <= nFronts; ++n)
        if (Fronts[n] && Fronts[n]->hitTestObject(*clip)) return true;
    return false;
}

// The tests run in a fixed order and the first that can answer decides: delegate, part count,
// bottom edges, contact with a part, contact with the drawing, sideways sweep, and last the fitted
// line.
bool Item::IsCharacterInFront(const ClipPtr& block, const platform::Rect& rect, bool strict) {
    Engine& e = *engine_;
    if (!Extras().SortDelegateName.ToText().empty()) {
        if (!SortDelegate) {
            e.HaltEngine("item " + Name + ": its sort delegate " + Extras().SortDelegateName.ToText() + " is missing");
            return false;
        }
        return SortDelegate->IsCharacterInFront(block, rect, false);
    }
    if (nFronts == 0 || !block) return false;
    const double yMin = Num(Front_yMin), yMax = Num(Front_yMax);
    // Touching counts as in front: with yMin 300, a bottom of 300 gives true and 299 gives false.
    if (nFronts == 1) return !(rect.bottom() < yMin);

    const platform::DisplayObject* space = SceneSpace(mc);
    ClipPtr base = mc ? ChildClip(mc, "mcBase") : nullptr;
    platform::Rect baseBounds = base ? base->getBounds(space) : platform::Rect{};
    // A character reaching below the drawing is in front unless the base reaches as low. With the
    // drawing ending at 400 and the character at 420, a base ending at 410 gives true, one ending
    // at 430 leaves it to the later tests.
    if (!GraphRect.isEmpty() && rect.bottom() > GraphRect.bottom() && !(base && baseBounds.bottom() >= rect.bottom()))
        return true;

    for (int n = 1; n <= nFronts; ++n) {
        const ClipPtr& part = Fronts[n];
        if (!part || !mc || !mc->contains(part.get())) {
            e.HaltEngine("item " + Name + ": front part " + std::to_string(n) + " has gone missing");
            return false;
        }
        // Parts are asked before the drawing, so a block touching both is in front.
        if (part->hitTestObject(*block)) return true;
    }
    if (Graph && block->hitTestObject(*Graph)) return false;
    if (strict && !UseComplexFrontLine) return false;

    platform::Container* character = block->parent();
    if (!character) return false;
    const double x = character->x(), y = character->y();

    if (base && !GraphRect.isEmpty()) {
        const double leftLimit = std::min(baseBounds.left(), Num(Front_xMin));
        // The smaller of the two on this side as well: the sweep stops short of a wide base.
        const double rightLimit = std::min(baseBounds.right(), Num(Front_xMax));
        // Stays 0 when the character overlaps the drawing horizontally; the fitted line then
        // decides.
        int direction = 0;
        if (rect.right() <= GraphRect.left()) {
            direction = 1;
            // Brings the character's right edge to the left limit: an edge at 80 and a limit of
            // 120 move it by 40.
            character->setX(character->x() + (leftLimit - rect.right()));
        } else if (rect.left() >= GraphRect.right()) {
            direction = -1;
            character->setX(character->x() - (rect.left() - rightLimit));
        }
        if (direction != 0) {
            bool inFront = false;
            const platform::DisplayObject* sceneClip = character->parent();
            // Steps of 10 toward the far limit guarantee an end. Touching a part first means in
            // front, reaching the base first means behind, and passing the limit leaves the bottom
            // edge to decide. The movement is horizontal, so rect.bottom() still holds.
            for (;;) {
                character->setX(character->x() + 10 * direction);
                bool passed = direction > 0 ? character->x() > rightLimit : character->x() < leftLimit;
                if (passed) {
                    inFront = !(rect.bottom() < yMin);
                    break;
                }
                if (HitsFront(block)) {
                    inFront = true;
                    break;
                }
                platform::Point at{character->x(), character->y()};
                platform::Point stagePoint = sceneClip ? sceneClip->localToGlobal(at) : at;
                if (base->hitTestPoint(stagePoint.x, stagePoint.y, true)) break;
            }
            // Every way out of the loop is a break, so the character always gets its position
            // back; a return inside would leave it displaced.
            character->setX(x);
            character->setY(y);
            return inFront;
        }
    }

    if (y < yMin) return false;
    if (y > yMax) return true;
    // Between the extremes, a character below the line is in front: with slope 0.5 and intercept
    // 150, the line at x 200 is at 250, so y 260 gives true and 250 false.
    return y > Num(Front_m) * x + Num(Front_b);
}

}  // namespace engine
