#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frontends/session/Boot.h"
#include "frontends/session/GameSession.h"
#include "platform/display/Stage.h"
#include "platform/services/Services.h"

namespace frontends {

// The stage run on the virtual clock with the test doubles, and the moves a script makes on it.
// Every move dispatches at once, so its effects can be checked before the next frame.
class HeadlessDriver {
public:
    // Test services with a folder storage (the given one, or a temporary folder removed at the
    // end), the loader parameters, and the library's root symbol as the stage root.
    static platform::Result<std::unique_ptr<HeadlessDriver>> create(const BootOptions& options);
    // Around a tree made elsewhere (tests); the services must have a virtual clock.
    HeadlessDriver(std::unique_ptr<platform::Services> services, platform::ClipPtr root);
    ~HeadlessDriver();

    platform::Stage& stage() { return *stage_; }
    platform::Services& services() { return *services_; }
    const std::string& startScene() const { return startScene_; }
    const std::filesystem::path& storageFolder() const { return storageFolder_; }
    // The running game, or null on the demo library.
    GameSession* game() const { return game_.get(); }

    // One frame: the clock moves one frame, the stage ticks, late service answers arrive.
    void runFrames(int count);
    // Called after every frame that runFrames runs (tests that watch each frame).
    void setAfterFrame(std::function<void()> afterFrame) { afterFrame_ = std::move(afterFrame); }
    // A press and release at a stage point.
    platform::Status tapAt(double x, double y);
    // A press and release on a point of the named object's touch shape; `where` gets the point.
    platform::Status tapObject(const std::string& path, platform::Point* where = nullptr);
    // Moves the pointer there without a press, as a mouse does; the path is found as a tap's.
    platform::Status hoverAt(double x, double y);
    platform::Status hoverObject(const std::string& path);
    // The point a tap or a hover on the path reaches: a held item's box, else the object's shape.
    platform::Result<platform::Point> pointOfObject(const std::string& path);
    // Uses a held item on a room item or another held item the way a player does: a tap on the
    // item's inventory box, then a tap on the target (its drag area, or its box) (UseVerb.cpp).
    platform::Status useItemOn(const std::string& itemId, const std::string& targetId);
    // Puts an item into the inventory the way a room's hand-over does ("INVENTORY" "ITEM" "ADD"),
    // for scripts that start in a room whose items come from rooms not played (UseVerb.cpp).
    platform::Status giveItem(const std::string& itemId);
    // A key press and release by name ("Escape", "Enter", "A"). Escape also raises the back key.
    platform::Status pressKey(const std::string& name);
    // Half a press, for a key held over frames.
    platform::Status keyDown(const std::string& name);
    platform::Status keyUp(const std::string& name);
    void activate();
    void deactivate();

    // A dotted clip path, or an item id (all upper case, "AUX_ABRE_PUERTA"): the item's clip in its
    // room, or its inventory box while it is held.
    platform::Result<platform::DisplayObject*> find(const std::string& path) const;
    // An all-upper-case name ("LLAVE", "AUX_ABRE_PUERTA"), which no clip's instance name is.
    static bool isItemId(const std::string& name);
    // Every line the engine traced so far.
    const std::vector<std::string>& traceLines() const { return traceLines_; }
    nlohmann::ordered_json dump() const;
    platform::Status screenshot(const std::string& pngPath) const;

private:
    // The clip or the inventory box an item id names (UseVerb.cpp).
    platform::Result<platform::DisplayObject*> findItem(const std::string& id) const;
    // The centre of a held item's box; none when the item is not held (UseVerb.cpp).
    platform::Result<std::optional<platform::Point>> heldBoxPoint(const std::string& id) const;
    platform::Status postKey(const std::string& name, bool down, bool up);

    std::unique_ptr<platform::Services> services_;
    std::unique_ptr<platform::Stage> stage_;
    std::shared_ptr<platform::ClipLibrary> library_;
    std::unique_ptr<GameSession> game_;
    std::string startScene_;
    std::filesystem::path storageFolder_;
    bool removeStorage_ = false;
    std::vector<std::string> traceLines_;
    std::function<void()> afterFrame_;
};

}  // namespace frontends
