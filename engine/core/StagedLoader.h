#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/model/Records.h"
#include "platform/services/ClassRegistry.h"

namespace engine {

class Builder;

// A room's builder: declares the room's items, sequences and tasks through the builder interface.
// Found by class name (BuilderClassName) in the registry; its entry runs once, at loader stage 2.
class RoomBuilder {
public:
    virtual ~RoomBuilder() = default;
    virtual void StartFriend(Builder& builder) = 0;
};
using RoomBuilderRegistry = platform::ClassRegistry<RoomBuilder>;

// "CUARTO_JUEGO_NINOS" -> "SF_CuartoJuegoNinosTasks"; an id with "_ROOM" after its first character
// that does not begin with "CUARTO_" keeps its first character and lower-cases the rest.
std::string BuilderClassName(const std::string& sceneId);

// The front-ends' start option: play begins in `Scene` with `Character` (a clip name; empty: the
// character of the scene's group) as the start character, for this run only.
struct StartOverride {
    std::string Scene;
    std::string Character;
};

// What the loader reads of the main class and the root clip.
struct LoaderSettings {
    bool UseStartSceneOverride = false;  // the title screen asked for the alternative start
    std::string RootStartSceneOverride;
    std::optional<std::string> RootStartSceneName;
    bool IsWindows = false;
    bool IsMobileApp = true;
    bool IsLocal = false;
    std::optional<StartOverride> Start;
};

// The 19 stages that turn the declarations of the whole game into a ready engine, run by the main
// loop once per frame while LoaderStage is at most LastLoaderStage. Long stages are cut into units
// (a scene or an item) and resume at ResumeIndex in the next frame once the frame budget is spent.
class StagedLoader {
public:
    StagedLoader(Engine& engine, const RoomBuilderRegistry& builders);

    LoaderSettings Settings;
    // Operations of the root clip by name, tried when no builder class has the derived name.
    std::map<std::string, std::function<void()>> RootOperations;

    void RunLoaderStages();

    // ---- What the stages did, for tests and the benchmark
    // Every unit run, as (stage, index).
    std::vector<std::pair<int, int>> Units;
    bool RecordUnits = false;
    // Wall time spent in each stage, in ms (index = stage).
    std::array<double, 21> StageMs{};
    int Frames = 0;  // calls of RunLoaderStages

private:
    bool RunRoomBuilders();
    bool RecordInitialFrames();
    void CollectTaskScenes();
    void ApplyStartOverride();
    bool PrepareSceneGrids();
    bool SelectStartScene();
    int PrepareSequences();
    void CheckDuplicateShapes();
    void PrepareInterface();

    // The first unit to run of a sliced stage.
    int FirstUnit() const;
    void Unit(int stage, int index);

    Engine& engine_;
    const RoomBuilderRegistry& builders_;
};

// ---- Start placement (loader stages 8 and 9)

// Settles the start scene and moves every character whose start scene exists into it. A start scene
// that names no room falls back to the start character's start scene (traced); with none the engine
// halts with the reason.
void PlaceStartCharacters(Engine& engine, const LoaderSettings& settings);
// Binds each character to its items in every room, probes its walk labels once, marks the start
// scene and start character items and sets StartCharacterClip.
void LinkCharacterItems(Engine& engine);

}  // namespace engine
