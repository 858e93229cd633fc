/*
 * Walks each listed stretch on a freshly made clip and writes down the ones that never report a
 * sync frame. CheckSyncPlays puts a SyncRecorder in as the library's host, steps the clip through
 * the frames that StretchEnd bounds, and flushes the action queue after each step, so that syncEnd
 * has been called before the loop tests the flag. The library is shared with the caller, so its
 * own host goes back in after each walk.
 */
#include "platform/library/SyncCheck.h"

#include <algorithm>

#include "platform/library/ClipLibrary.h"

namespace platform {

namespace {

// Notes the sync frames of one clip while its stretch is walked.
class SyncRecorder : public FrameActionHost {
public:
    explicit SyncRecorder(const Clip* watched) : watched_(watched) {}
    void syncEnd(Clip& clip) override {
        // Clips nested in the watched one may report syncs of their own, which must not count.
        if (&clip == watched_) synced = true;
    }
    bool synced = false;

private:
    const Clip* watched_;
};

// The last frame of the stretch that starts at `first`: the frame before the next label, else the end.
int StretchEnd(const Clip& clip, int first) {
    int end = clip.totalFrames();
    // With labels at 1, 5 and 9 in a 12-frame clip, the stretch from 5 ends at 8 and the one from
    // 9 at 12.
    for (const FrameLabel& label : clip.labels())
        if (label.frame > first) end = std::min(end, label.frame - 1);
    return end;
}

}  // namespace

std::vector<std::string> CheckSyncPlays(ClipLibrary& library, const std::vector<SyncPlay>& plays) {
    std::vector<std::string> problems;
    FrameActionHost* kept = library.host();
    for (const SyncPlay& play : plays) {
        const std::string where = play.room + ": " + play.symbol + " \"" + play.label + "\"";
        if (!library.has(play.symbol)) {
            problems.push_back(where + ": no such clip");
            continue;
        }
        ClipPtr clip;
        try {
            clip = library.instantiateClip(play.symbol);
        } catch (const LibraryError& error) {
            problems.push_back(where + ": " + error.what());
            continue;
        }
        int first = clip->frameOfLabel(play.label);
        if (first <= 0) {
            problems.push_back(where + ": the clip has no such label");
            continue;
        }
        SyncRecorder recorder(clip.get());
        library.setHost(&recorder);
        int last = StretchEnd(*clip, first);
        for (int frame = first; frame <= last && !recorder.synced; ++frame) {
            clip->gotoAndStop(frame);
            FrameActionQueue::current().flush();
        }
        // The recorder dies with this pass, so the library must not keep pointing at it.
        library.setHost(kept);
        if (!recorder.synced)
            problems.push_back(where + ": the stretch (frames " + std::to_string(first) + " to " + std::to_string(last) +
                               ") ends on no sync frame");
    }
    library.setHost(kept);
    return problems;
}

}  // namespace platform
