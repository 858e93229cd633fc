/*
 * Builds the texts of the display state files in slices, so that a save need not finish within one
 * frame. The three sliced captures share `buffer_` and `index_`: one has to end, or be begun
 * again, before another starts. A step resumes at `index_`, appends entries until the frame budget
 * is spent, and hands the whole text to the writer once after the last entry.
 */
#include "engine/scene/ClipStateCapture.h"

#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "engine/save/SaveCodec.h"
#include "engine/scene/SceneClipState.h"
#include "platform/display/Clip.h"
#include "platform/services/Services.h"

namespace engine {

void ClipStateCapture::BeginSceneClips() {
    buffer_.clear();
    index_ = 1;
}

int ClipStateCapture::CaptureSceneClipsStep(const FileWriter& write) {
    for (; index_ <= engine_.nScenes; ++index_) {
        if (const Scene* scene = engine_.Scenes.Get(index_)) {
            const std::optional<std::string> entry = state_.CaptureSceneClipState(*scene, index_);
            // Giving up leaves the buffer and the index as they stand and writes nothing, so a new
            // attempt has to call `BeginSceneClips` first.
            if (!entry) return CaptureStepGiveUp;
            buffer_ += *entry;
        }
        // The budget is asked after an entry, so a call gets past at least one. The return skips
        // the loop's increment, hence the one by hand: with 5 scenes and the budget spent after
        // scene 2, the next call starts at 3. After the last scene the budget is not asked and the
        // file is written in the same call.
        if (index_ < engine_.nScenes && engine_.FrameBudgetSpent()) {
            ++index_;
            return CaptureStepPending;
        }
    }
    write(SceneMoviesFile, buffer_);
    buffer_.clear();
    index_ = 1;
    return CaptureStepDone;
}

void ClipStateCapture::BeginSceneVariables() {
    buffer_.clear();
    index_ = 1;
}

int ClipStateCapture::CaptureSceneVariablesStep(const FileWriter& write) {
    for (; index_ <= engine_.nScenes; ++index_) {
        if (const Scene* scene = engine_.Scenes.Get(index_)) {
            // Design-time role clips of items are left out of the variables only.
            codec_.DesignMode = true;
            buffer_ += state_.CaptureSceneVariablesChunk(*scene, index_);
            // Switched off before the budget check can return, so the mode does not stay on
            // between frames.
            codec_.DesignMode = false;
        }
        if (index_ < engine_.nScenes && engine_.FrameBudgetSpent()) {
            ++index_;
            return CaptureStepPending;
        }
    }
    write(SceneVariablesFile, buffer_);
    buffer_.clear();
    index_ = 1;
    return CaptureStepDone;
}

void ClipStateCapture::BeginPlayingList() {
    buffer_.clear();
    index_ = 1;
}

// Climbs from the clip towards its room and counts the children of each parent that bear the name;
// the clip itself is one of them, so 2 means a namesake. The children of an unnamed parent or of
// an "mcCuarto" clip are still counted before the climb stops there.
bool ClipStateCapture::AmbiguousPath(const platform::DisplayObject& clip) const {
    for (const platform::DisplayObject* at = &clip; at; at = at->parent()) {
        const platform::Container* parent = at->parent();
        if (!parent) return false;
        int named = 0;
        for (const DisplayPtr& sibling : parent->children())
            if (sibling->name() == at->name()) ++named;
        if (named >= 2) return true;
        if (parent->name().empty() || parent->name().find("mcCuarto") != std::string::npos) return false;
    }
    return false;
}

int ClipStateCapture::WritePlayingList(const FileWriter& write) {
    const bool checkPaths = engine_.TestVersion && engine_.Platform && engine_.Platform->system.isWindows();
    for (; index_ <= engine_.nFrozenClips; ++index_) {
        const ClipPtr& clip = engine_.FrozenClips.Get(index_);
        buffer_ += state_.PlayingLine(index_);
        if (checkPaths && clip && AmbiguousPath(*clip)) {
            // The line is already in the buffer, but giving up here means the file is not written.
            engine_.HaltEngine("save: the path of playing clip " + clip->name() +
                               " is ambiguous: two clips of one name share a parent");
            return CaptureStepGiveUp;
        }
        if (index_ < engine_.nFrozenClips && engine_.FrameBudgetSpent()) {
            ++index_;
            return CaptureStepPending;
        }
    }
    write(PlayingFile, buffer_);
    buffer_.clear();
    index_ = 1;
    return CaptureStepDone;
}

void ClipStateCapture::WriteMaskList(const FileWriter& write) const { write(MaskFile, state_.MaskListText()); }

}  // namespace engine
