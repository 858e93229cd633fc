#pragma once

#include <string>

#include "engine/model/Engine.h"
#include "engine/save/SlotSceneState.h"

namespace enginetest {

// The rooms' share of a save without the scene library: each list has a fixed number of entries,
// sliced by the engine's frame budget like the real capture, and any list can be made to fail.
class FakeSlotScene : public engine::SlotSceneState {
public:
    explicit FakeSlotScene(engine::Engine& engine) : e_(engine) {}

    int Rooms = 3;
    int PlayingClips = 2;
    // "clips", "playing" or "variables": that step gives the save up.
    std::string GiveUp;

    void BeginSceneClipsSave() override { Begin(); }
    int SaveSceneClipsStep(const SlotFileWriter& write) override {
        return Slice(write, "scene_movies.txt", "clips", Rooms, "room|||_X_|||");
    }
    void BeginPlayingListSave() override { Begin(); }
    int SavePlayingListStep(const SlotFileWriter& write) override {
        return Slice(write, "playing.txt", "playing", PlayingClips, "mcClip|2\r\n");
    }
    void SaveMaskList(const SlotFileWriter& write) override { write("mask.txt", "mcMask|mcTarget\r\n"); }
    void BeginSceneVariablesSave() override { Begin(); }
    int SaveSceneVariablesStep(const SlotFileWriter& write) override {
        return Slice(write, "scene_dynvar.txt", "variables", Rooms, "vars|||_X_|||");
    }
    std::string WalkRunsText() override { return "1|||T|||0,4,-1\r\n"; }
    std::string BlockRunsText() override { return "1|||T|||2,3,-1\r\n"; }

private:
    void Begin() {
        index_ = 1;
        buffer_.clear();
    }
    int Slice(const SlotFileWriter& write, const char* file, const char* what, int count, const std::string& entry) {
        if (GiveUp == what) return 2;
        for (; index_ <= count; ++index_) {
            buffer_ += std::to_string(index_) + entry;
            if (index_ < count && e_.FrameBudgetSpent()) {
                ++index_;
                return 0;
            }
        }
        write(file, buffer_);
        return 1;
    }

    engine::Engine& e_;
    int index_ = 1;
    std::string buffer_;
};

}  // namespace enginetest
