#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/ConditionList.h"
#include "engine/model/FieldTable.h"
#include "engine/model/List1.h"
#include "engine/model/Records.h"
#include "engine/model/Value.h"

namespace engine {

// A point of a walk path, in scene coordinates.
struct WalkPoint {
    double x = 0;
    double y = 0;
};

// The engine's record of one character clip (by instance name), shared by every room that draws
// it: where it is now, its walk, its own input restrictions and its start placement.
class MovieCharacter {
public:
    // Counts nothing: a character becomes visible in a scene only by a move that succeeds
    // (EnterScene), so its start room is not counted twice.
    MovieCharacter(Engine& engine, std::string name);
    MovieCharacter(const MovieCharacter&) = delete;
    MovieCharacter& operator=(const MovieCharacter&) = delete;

    Engine& Host() const { return *engine_; }

    int Id = 0;
    std::string MovieName;  // the clip's instance name; the key of the record
    // Its clip in a room's clip and that clip's head, asked for every frame.
    NamedChild InRoom{MovieName}, Head{"mcCabeza"};
    std::string StartScene = "";
    bool StartCharacter = false;
    std::string Expresion = "Normal";
    std::string Position = "Front";
    std::string DrawnFacing = "LEFT";
    std::string StartMarkerName = "";
    ClipPtr StartMarker;
    std::string StartMirror = "";
    bool KeepFlip = false;
    bool SingleLateral = true;
    int nConditionalParts = 0;
    std::string WalkAlias = "";
    engine::Scene* CurrentScene = nullptr;
    bool swWalking = false;
    Task* WalkTask = nullptr;
    int curWalking = -1;
    Value LastWalkMode;
    std::string curWalkMode = "";
    int VWalkCounter = 0;
    int HWalkCounter = 0;
    double MouseX = -1;
    double MouseY = -1;
    Item* CurItem = nullptr;
    ClipPtr CurMovie;
    bool WalkBlocked = false;
    bool MenuSceneBlocked = false;
    bool InventoryBlocked = false;
    std::string EnabledMenuItems = "";
    std::string EnabledInventoryItems = "";
    std::string DisabledMenuItems = "";
    std::string DisabledInventoryItems = "";
    bool SceneDragBlocked = false;
    bool InventoryDragBlocked = false;
    std::string EnabledSceneDragItems = "";
    std::string DisabledSceneDragItems = "";
    std::string EnabledInventoryDragItems = "";
    std::string DisabledInventoryDragItems = "";
    bool ProcessProximity = true;
    std::vector<WalkPoint> WalkPath;  // walked from the last point towards index 0
    List1<ConditionList*> ConditionalParts;
    std::vector<double> fPath1;  // x of each path point, kept for saving
    std::vector<double> fPath2;  // y of each path point

    // Moves the character's visible count from its current scene (if any) to `scene` and makes
    // `item` and `clip` its current ones there. Called only once the move is known to succeed.
    void EnterScene(engine::Scene& scene, Item* item, ClipPtr clip);

    void SetRestrictions(bool state);
    void StorePath();
    // Rebuilds WalkPath from fPath1/fPath2; both come from a save, so a shorter fPath2 limits the
    // path (traced) instead of being read past its end.
    void RestorePath();
    void StopWalking();

    void AddConditionalPart(const std::string& path, const std::string& conditions);
    void AddPartCondition(const std::string& path, const std::string& conditions) { AddConditionalPart(path, conditions); }
    // Shows or hides each part clip by its condition; arrives with the progress flags.
    void RefreshConditionalParts();

    static const FieldTable<MovieCharacter>& SavedFields();

private:
    Engine* engine_;
    std::vector<std::unique_ptr<ConditionList>> ownedParts_;
};

}  // namespace engine
