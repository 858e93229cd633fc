/*
 * Moves a walking character by one path point per call and keeps its animation in step. The path
 * is used from back to front: curWalking counts down, and index 0 is the final point. Two counters
 * in the character carry the recent direction from call to call, so that a short sideways jog does
 * not make the animation flicker. An animation is started only when curWalkMode changes; otherwise
 * the running one goes on.
 */
#include "engine/scene/WalkStep.h"

#include <cmath>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/MovieCharacter.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// Halves go up, so a half-cell step of a slow walk is never taken to 0.
int Nearest(double value) { return static_cast<int>(std::floor(value + 0.5)); }

// The alias variant of a label when the clip has it, else the plain label.
void StartWalkAnimation(Engine& engine, const ClipPtr& clip, const std::string& label, const std::string& suffix) {
    if (suffix.empty() || !clip->gotoAndPlay(label + suffix)) clip->gotoAndPlay(label);
    engine.Links(clip).IsPlaying = true;
}

}  // namespace

void PlaceAtWalkTarget(MovieCharacter& character) {
    if (!character.CurMovie) return;
    character.CurMovie->setX(character.MouseX);
    character.CurMovie->setY(character.MouseY);
}

void WalkStep(Engine& engine, MovieCharacter& character) {
    const ClipPtr clip = character.CurMovie;
    // A value equal to the path's size is valid, because the count is lowered before it is used as
    // an index.
    if (!clip || character.curWalking <= 0 || character.curWalking > static_cast<int>(character.WalkPath.size()))
        return;
    --character.curWalking;
    const WalkPoint p = character.WalkPath[character.curWalking];
    const std::string suffix = character.WalkAlias.empty() ? "" : "@" + character.WalkAlias;
    // Rounded to whole units, so a sideways difference of 0.3 counts as none.
    const int dx = Nearest(p.x - clip->x());
    const int dy = Nearest(p.y - clip->y());
    engine.DeltaX = Value(static_cast<double>(dx));
    engine.DeltaY = Value(static_cast<double>(dy));

    bool vertical = true;
    if (dx == 0) {
        character.HWalkCounter = 0;
        // After two vertical steps VWalkCounter is 2, so a sideways step is still drawn as
        // vertical and sets it to 1. A second sideways step in a row is then drawn sideways,
        // unless the point after it lies straight above or below.
        ++character.VWalkCounter;
    } else if (character.VWalkCounter >= 2 ||
               (character.curWalking > 0 && Nearest(character.WalkPath[character.curWalking - 1].x - p.x) == 0)) {
        // One sideways step inside a vertical stretch, or just before a vertical move, stays vertical.
        character.HWalkCounter = 1;
        character.VWalkCounter = 1;
    } else {
        vertical = false;
        ++character.HWalkCounter;
        character.VWalkCounter = 0;
    }

    if (vertical) {
        // Takes back the mirroring that an earlier sideways step may have left, unless KeepFlip is
        // set.
        if (!character.KeepFlip) clip->setScaleX(std::fabs(clip->scaleX()));
        // A dy of 0, possible when a sideways step is treated as vertical, falls to the Back side.
        if (dy > 0 && character.curWalkMode != "Front") {
            StartWalkAnimation(engine, clip, "Walk_Front", suffix);
            character.curWalkMode = "Front";
        } else if (dy <= 0 && character.curWalkMode != "Back") {
            StartWalkAnimation(engine, clip, "Walk_Back", suffix);
            character.curWalkMode = "Back";
        }
    } else {
        // A clip drawn facing LEFT is mirrored when dx is 5 and left as drawn when dx is -5; with
        // any other facing it is the reverse. Using the absolute scale keeps repeated steps from
        // flipping it back and forth.
        const bool againstFacing = dx > 0 ? character.DrawnFacing == "LEFT" : character.DrawnFacing != "LEFT";
        clip->setScaleX(againstFacing ? -std::fabs(clip->scaleX()) : std::fabs(clip->scaleX()));
        if (character.curWalkMode != "Lateral") {
            const char* label = character.SingleLateral ? "Walk_Lateral" : (dx > 0 ? "Walk_Lateral_D" : "Walk_Lateral_I");
            StartWalkAnimation(engine, clip, label, suffix);
            character.curWalkMode = "Lateral";
        }
    }

    if (character.curWalking == 0) {
        PlaceAtWalkTarget(character);
    } else {
        clip->setX(p.x);
        clip->setY(p.y);
    }
}

}  // namespace engine
