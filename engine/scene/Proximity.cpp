// Perspective scaling: a character's size from its height in the room, between the room's guide
// lines or between its own guide clips.
#include <cmath>
#include <variant>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/scene/ScenePresenter.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// A property that is absent or holds something other than a double gives the fallback, with no
// conversion tried.
double NumberProp(const platform::DisplayObject& clip, const char* name, double fallback) {
    const platform::PropValue& value = clip.props().get(name);
    if (const double* number = std::get_if<double>(&value)) return *number;
    return fallback;
}

// Mirroring is the sign of the horizontal scale as it is now; only the size changes.
void SetScaleKeepingMirror(platform::DisplayObject& clip, double x, double y) {
    clip.setScaleX(clip.scaleX() > 0 ? std::fabs(x) : -std::fabs(x));
    clip.setScaleY(y);
}

// Compares the direct parent only: a clip nested deeper inside a scene clip yields null, and
// ProcessProximity then leaves its size alone. Every number from 1 to nScenes must have a scene,
// as the entries are used without a null test.
Scene* SceneOfClip(const Engine& engine, const platform::DisplayObject& clip) {
    for (int n = 1; n <= engine.nScenes; ++n)
        if (engine.Scenes[n]->Clip && engine.Scenes[n]->Clip.get() == clip.parent()) return engine.Scenes[n];
    return nullptr;
}

}  // namespace

// Sizes one clip by its present y. With no clip given it takes the current scene's Personaje. The
// room's two lines are used for items without guides of their own; otherwise the size comes from
// the item's guide clips. `clamp` matters only for the room's lines: it decides whether a clip
// past the far line gets the end size or keeps the scale it has.
void ScenePresenter::ProcessProximity(const ClipPtr& given, bool clamp) {
    if (!engine_) return;
    Engine& e = *engine_;
    if (!e.CheckProximity) return;
    ClipPtr clip = given;
    Scene* scene = nullptr;
    if (!clip) {
        scene = e.curScene;
        if (scene) clip = scene->Personaje;
    } else {
        scene = SceneOfClip(e, *clip);
    }
    if (!clip || !scene) return;
    const ClipLinks* links = e.FindLinks(clip);
    Item* item = links ? links->Parent : nullptr;
    if (!item) return;
    if (item->MovieCharacter && !item->MovieCharacter->ProcessProximity) return;

    const double y = clip->y();
    if (scene->HasProximityLines && !item->HasProximity && scene->ProximityLineFront && scene->ProximityLineBottom) {
        const double front = scene->ProximityLineFront->y();
        const double bottom = scene->ProximityLineBottom->y();
        const double amount = scene->ProximityAmount;
        // The factor is applied to these stored starting scales, not to the present scale, so
        // calling this at each step does not compound the change.
        const double sx = NumberProp(*clip, "IniXScale", 1);
        const double sy = NumberProp(*clip, "IniYScale", 1);
        const double span = front - bottom;
        auto scaleBy = [&](double k) { SetScaleKeepingMirror(*clip, sx * k, sy * k); };
        // The starting place fixes which end counts as full size. An item that starts in front of
        // the front line shrinks on its way back; any other grows on its way forward. With front
        // 400, bottom 200 and amount 40, a clip at y 300 gets 0.8 in the first case and 1.2 in the
        // second. When both lines share one height, no y reaches a division by the zero span.
        const bool placedInFront = item->StartY.ToNumber() > front;
        if (placedInFront) {
            if (y >= front)
                scaleBy(1);
            else if (y >= bottom)
                scaleBy(1 - (amount * (front - y) / span) / 100);
            else if (clamp)
                scaleBy(1 - amount / 100);
        } else {
            if (y <= bottom)
                scaleBy(1);
            else if (y <= front)
                scaleBy(1 + (amount * (y - bottom) / span) / 100);
            else if (clamp)
                scaleBy(1 + amount / 100);
        }
        return;
    }

    if (!item->HasProximity || item->Extras().ProximityClips.empty()) return;
    const std::vector<ClipPtr>& guides = item->Extras().ProximityClips;
    // A single missing guide calls off the scaling, so the code below can use each guide without a
    // test.
    for (const ClipPtr& guide : guides)
        if (!guide) return;
    // The guides are expected from the greatest y to the smallest; beyond either end the end
    // guide's scale holds, whatever `clamp` says.
    const platform::DisplayObject& nearest = *guides.front();
    const platform::DisplayObject& farthest = *guides.back();
    if (y >= nearest.y()) {
        SetScaleKeepingMirror(*clip, nearest.scaleX(), nearest.scaleY());
        return;
    }
    if (y <= farthest.y()) {
        SetScaleKeepingMirror(*clip, farthest.scaleX(), farthest.scaleY());
        return;
    }
    for (std::size_t i = 0; i + 1 < guides.size(); ++i) {
        const platform::DisplayObject& a = *guides[i];
        const platform::DisplayObject& b = *guides[i + 1];
        // Two guides at one height would make the division below 0 by 0, so such a pair is passed
        // over.
        if (!(a.y() >= y && y >= b.y()) || a.y() == b.y()) continue;
        // The share of the way from a to b: with a at y 400 and scale 1, b at 300 and scale 0.6, a
        // clip at 325 gives t = 0.75 and scale 0.7.
        const double t = (a.y() - y) / (a.y() - b.y());
        SetScaleKeepingMirror(*clip, a.scaleX() - (a.scaleX() - b.scaleX()) * t,
                              a.scaleY() - (a.scaleY() - b.scaleY()) * t);
        return;
    }
    // Guides out of order: no pair encloses the height, so the scale stays.
}

}  // namespace engine
