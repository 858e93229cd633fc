#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/Records.h"
#include "engine/save/SlotSceneState.h"  // SceneChunkOpen, SceneChunkClose
#include "platform/display/Container.h"

namespace engine {

class SaveCodec;
class SaveReferences;

// The chunks of a per-scene file, without their closing marks (the empty piece after the last
// mark is dropped).
std::vector<std::string> SplitSceneChunks(const std::string& fileText);

// Follows a "|"-ended trail of steps from `parent` (from `root` when null): "UNIQUE_CHILD" takes the
// first child, a step "frames°x°y" the child of that signature, any other step the named child.
// Strict: a missing named child gives null at once (otherwise it is passed over); the first two
// forms always give null when they find nothing. An empty trail gives the start itself.
DisplayPtr ResolveClipTrail(const DisplayPtr& parent, const std::string& trail, bool strict, const DisplayPtr& root);
// The first child that is a clip of exactly that many frames at that x and y (each within 0.01).
DisplayPtr FindChildBySignature(const DisplayPtr& parent, const std::string& signature);
// The first child whose height and width ("h$w"), each raised to a whole number, are within 1.
DisplayPtr FindChildBySize(const DisplayPtr& parent, const std::string& size);

// The "|"-ended path of playing.txt and mask.txt: the names from the child of the root clip down,
// a name not beginning with "mc" written "NO_NAME"; "" for a clip off the display tree.
std::string SavedClipPath(const platform::DisplayObject* clip, const platform::DisplayObject* root);

// A clip's dynamic property or mark that the clip state reads.
bool IsFixedRoleClip(const Engine& engine, const platform::DisplayObject& clip);
// One of the design clips of an item (mcDrag ... mcSincro; not mcBlock).
bool IsDesignClip(const std::string& name);

// The clip state of the scene clips in a save: the restores of scene_movies.txt, playing.txt and
// mask.txt, and the capture and restore of the variables that scripts hang on scene clips
// (scene_dynvar.txt). The save and load steps read and write the files and hand over their text.
class SceneClipState {
public:
    SceneClipState(Engine& engine, const SaveCodec& codec, const SaveReferences& references);

    // The chunk of one scene of scene_movies.txt: its index, the open mark, a line per kept child
    // (parents before their subtrees), the scene clip's own line and the close mark. Nothing when
    // the save must be given up (an unknown kind of object in a test build). A clip directly in the
    // scene clip whose name starts with none of mc, btn, mov is left out and traced.
    std::optional<std::string> CaptureSceneClipState(const Scene& scene, int index);
    // The text of playing.txt (the pause's held clips) and of mask.txt (the mask pairs).
    std::string PlayingListText() const;
    // Line `n` (1-based) of playing.txt.
    std::string PlayingLine(int n) const;
    std::string MaskListText() const;
    // The 1-based pair whose masked clip (FindMaskByName) or mask clip (FindMaskTarget) has the
    // same saved path as `clip`, or -1.
    int FindMaskByName(const ClipPtr& clip) const;
    int FindMaskTarget(const ClipPtr& clip) const;

    // One chunk of scene_movies.txt (its closing mark may be left on).
    void RestoreSceneClips(std::string_view chunk);

    // The variable lines of `clip` and its named clips; the save passes a scene clip and "".
    std::string CaptureSceneVariables(const ClipPtr& clip, const std::string& path);
    // The chunk of one scene of scene_dynvar.txt: its index, the open mark, the lines, the close mark.
    std::string CaptureSceneVariablesChunk(const Scene& scene, int index);
    // One chunk of scene_dynvar.txt.
    void ApplySceneVariables(std::string_view chunk);

    // Rebuild the pause's list of held clips from playing.txt, and the mask pairs from mask.txt.
    void RestorePausedClips(const std::string& playingText);
    void RestoreMaskPairs(const std::string& maskText);

    // Every scene's mcWalkRange moved below its lowest item clip.
    void PlaceWalkRangesBelowItems();

    // Test builds: every property name met in a capture, once, "|"-separated after a leading "|".
    std::string CapturedPropertyNames = "|";

private:
    // Appends the lines of the container's kept children; false gives the save up.
    bool CaptureClipTree(const platform::Container& container, int depth, std::string& text);
    Scene* SceneOfSavedNumber(const std::string& text) const;
    std::string PropertyEntries(const platform::DisplayObject& clip, bool listNames);
    // CaptureSceneVariables onto `text`, so a room's lines are copied once, not once a level.
    void AppendSceneVariables(const ClipPtr& clip, const std::string& path, std::string& text);

    Engine& engine_;
    const SaveCodec& codec_;
    const SaveReferences& refs_;
};

}  // namespace engine
