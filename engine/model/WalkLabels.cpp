#include "engine/model/WalkLabels.h"

#include <string>
#include <utility>

#include "engine/model/MovieCharacter.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// Moves the clip to the label (with the walk alias) and stops there; a missing label leaves it
// where it was. Answers the frame reached, 0 when the label is missing.
int TryLabel(const MovieCharacter& character, const ClipPtr& clip, const std::string& label) {
    std::string name = character.WalkAlias.empty() ? label : label + "@" + character.WalkAlias;
    if (!clip->gotoAndStop(name)) return 0;
    return clip->currentFrame();
}

// Puts the clip back on the frame (and play state) it had before the probe.
struct FrameKeeper {
    ClipPtr clip;
    int frame;
    bool playing;
    explicit FrameKeeper(ClipPtr c) : clip(std::move(c)), frame(clip->currentFrame()), playing(clip->isPlaying()) {}
    ~FrameKeeper() {
        if (playing)
            clip->gotoAndPlay(frame);
        else
            clip->gotoAndStop(frame);
    }
};

}  // namespace

void ProbeWalkLabels(MovieCharacter& character, const ClipPtr& clip) {
    if (!clip) return;
    FrameKeeper keep(clip);
    character.SingleLateral = TryLabel(character, clip, "Walk_Lateral_D") == 0;
}

void ProbeMirrorLabel(MovieCharacter& character, const ClipPtr& clip) {
    if (!clip || !character.SingleLateral) return;
    FrameKeeper keep(clip);
    TryLabel(character, clip, "Walk_Lateral");
    int lateral = clip->currentFrame();
    TryLabel(character, clip, "Walk_Front");
    TryLabel(character, clip, "Walk_Back");
    int back = clip->currentFrame();
    if (lateral == back) character.KeepFlip = true;
}

}  // namespace engine
