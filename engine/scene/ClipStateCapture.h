#pragma once

#include <functional>
#include <string>

#include "engine/model/Records.h"

namespace platform {
class DisplayObject;
}

namespace engine {

class SaveCodec;
class SceneClipState;

// Answers of the capture steps to the save machine.
inline constexpr int CaptureStepPending = 0;  // the frame budget ran out; call again next frame
inline constexpr int CaptureStepDone = 1;
inline constexpr int CaptureStepGiveUp = 2;  // the save must be given up

// The rooms' display state as the save gathers it over several frames: scene_movies.txt and
// scene_dynvar.txt one room per budget check, playing.txt sliced per entry, mask.txt in one go.
class ClipStateCapture {
public:
    using FileWriter = std::function<void(const std::string& file, const std::string& text)>;

    ClipStateCapture(Engine& engine, SceneClipState& state, SaveCodec& codec)
        : engine_(engine), state_(state), codec_(codec) {}

    // scene_movies.txt: Begin empties the buffer; each step captures rooms until the budget is
    // spent. Done: the file has been written; GiveUp: a room's walk gave the save up.
    void BeginSceneClips();
    int CaptureSceneClipsStep(const FileWriter& write);
    // scene_dynvar.txt, with the codec's design mode on while a room is captured.
    void BeginSceneVariables();
    int CaptureSceneVariablesStep(const FileWriter& write);
    // playing.txt from the pause's held clips. In a test build on Windows an ambiguous path
    // (two siblings of one name between the clip and its room) halts the engine: GiveUp.
    void BeginPlayingList();
    int WritePlayingList(const FileWriter& write);
    void WriteMaskList(const FileWriter& write) const;

    const std::string& SceneStateBuffer() const { return buffer_; }
    int StepIndex() const { return index_; }

    static constexpr const char* SceneMoviesFile = "scene_movies.txt";
    static constexpr const char* SceneVariablesFile = "scene_dynvar.txt";
    static constexpr const char* PlayingFile = "playing.txt";
    static constexpr const char* MaskFile = "mask.txt";

private:
    bool AmbiguousPath(const platform::DisplayObject& clip) const;

    Engine& engine_;
    SceneClipState& state_;
    SaveCodec& codec_;
    std::string buffer_;
    int index_ = 1;
};

}  // namespace engine
