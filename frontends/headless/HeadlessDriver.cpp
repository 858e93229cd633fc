/*
 * Runs the stage, and the game when the options ask for one, without a window. create assembles
 * storage, root clip, test services and the optional game session; runFrames then advances time
 * frame by frame. Taps, hovers and keys are posted to the stage's input queue and dispatched at
 * once, so their handlers have run when the call returns. Objects are addressed by display path or
 * by item id, and failures come back as a Status or Result with a reason.
 */
#include "frontends/headless/HeadlessDriver.h"

#include <stdlib.h>

#include "engine/model/Engine.h"
#include "frontends/headless/Keys.h"
#include "frontends/headless/StageQuery.h"
#include "frontends/render/Screenshot.h"

namespace frontends {

using platform::Result;
using platform::Status;

namespace {

Result<std::filesystem::path> makeTemporaryFolder() {
    // mkdtemp replaces the six X characters in place, so the string must be writable and
    // afterwards holds the path of the folder it made.
    std::string pattern = (std::filesystem::temp_directory_path() / "adventure-headless-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return Result<std::filesystem::path>::Fail("cannot make a temporary storage folder from " + pattern);
    return std::filesystem::path(pattern);
}

}  // namespace

Result<std::unique_ptr<HeadlessDriver>> HeadlessDriver::create(const BootOptions& options) {
    auto params = platform::LoaderParameters::fromArguments(options.params);
    // Bad parameters are turned away before a temporary folder exists, so this exit has nothing to
    // remove.
    if (!params) return Result<std::unique_ptr<HeadlessDriver>>::Fail(params.reason());

    std::filesystem::path storage = options.storageFolder;
    bool temporary = storage.empty();
    if (temporary) {
        auto folder = makeTemporaryFolder();
        if (!folder) return Result<std::unique_ptr<HeadlessDriver>>::Fail(folder.reason());
        storage = folder.value();
    }
    auto folderStorage = std::make_unique<platform::FolderStorage>(storage);
    // Until the driver takes over the folder, each failing exit has to remove a temporary one
    // itself. A folder named by the caller is left in place.
    if (Status made = folderStorage->makeRoot(); !made) {
        if (temporary) std::filesystem::remove_all(storage);
        return Result<std::unique_ptr<HeadlessDriver>>::Fail("storage folder " + storage.string() + ": " + made.reason());
    }

    auto root = loadRoot(options);
    if (!root) {
        if (temporary) std::filesystem::remove_all(storage);
        return Result<std::unique_ptr<HeadlessDriver>>::Fail(root.reason());
    }

    auto services = platform::makeTestServices();
    services->storage = std::move(folderStorage);
    services->parameters = std::move(params.value());
    // The headless run plays the desktop build, which shows no adverts.
    services->adverts = std::make_unique<platform::DesktopAdverts>();
    applySystemLanguage(options, services->system);
    // The developers' start-up sends what it measured to their endpoint.
    if (options.measureWalkGrids) services->http = platform::makeNetworkHttpClient();
    auto driver = std::make_unique<HeadlessDriver>(std::move(services), root.value().root);
    driver->library_ = root.value().library;
    driver->startScene_ = options.startScene;
    driver->storageFolder_ = storage;
    // From here the driver's destructor removes a temporary folder, which is why the failing game
    // start below returns without doing so.
    driver->removeStorage_ = temporary;
    if (options.runsGame()) {
        auto game = GameSession::create(options, *driver->services_, *driver->library_, root.value().root);
        if (!game) return Result<std::unique_ptr<HeadlessDriver>>::Fail(game.reason());
        driver->game_ = std::move(game.value());
        // The listener holds a plain pointer to the driver. That works because the driver owns the
        // game and resets it first in its destructor. The listener is added once the session
        // exists, so it is not yet in place while GameSession::create runs.
        HeadlessDriver* d = driver.get();
        driver->game_->engine().AddTraceListener([d](const std::string& line) { d->traceLines_.push_back(line); });
    }
    return driver;
}

// The stage gets a plain pointer to the timers inside services_. Members are initialised in the
// order of their declaration, so services_ must stay declared before stage_.
HeadlessDriver::HeadlessDriver(std::unique_ptr<platform::Services> services, platform::ClipPtr root)
    : services_(std::move(services)), stage_(std::make_unique<platform::Stage>(services_->timers.get())) {
    if (root) stage_->setRoot(std::move(root));
}

HeadlessDriver::~HeadlessDriver() {
    // The tree goes before the library that made it and the services its clips may use; the game
    // goes first of all, since its handlers sit on the tree.
    game_.reset();
    stage_.reset();
    library_.reset();
    if (removeStorage_) {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(storageFolder_, ec);
    }
}

void HeadlessDriver::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // The game has left: no frame runs after it.
        if (services_->app.exitRequested()) return;
        // The order within a frame matters: a virtual clock, where there is one, moves first so
        // that the tick sees the new time; then the services are pumped, the game does its work
        // after the tick, and the afterFrame_ callback sees the finished frame.
        if (auto* clock = services_->virtualClock()) clock->onFrame();
        stage_->tick();
        services_->pump();
        if (game_) game_->afterTick();
        if (afterFrame_) afterFrame_();
    }
}

namespace {

Status OnStage(double x, double y) {
    // The right and bottom edges are outside: x = 799.5 is accepted and x = 800 refused.
    if (x < 0 || y < 0 || x >= platform::Stage::Width || y >= platform::Stage::Height)
        return Status::Fail("the point " + std::to_string(x) + " " + std::to_string(y) +
                            " is outside the 800 x 500 stage");
    return Status::Ok();
}

}  // namespace

Status HeadlessDriver::tapAt(double x, double y) {
    if (Status inside = OnStage(x, y); !inside) return inside;
    // The move comes first so that the pointer already stands at the point when the press arrives.
    // All three events are queued before the single dispatch, so no frame runs between press and
    // release.
    stage_->postPointerMove(x, y);
    stage_->postPointerDown(x, y);
    stage_->postPointerUp(x, y);
    stage_->dispatchInput();
    return Status::Ok();
}

platform::Result<platform::Point> HeadlessDriver::pointOfObject(const std::string& path) {
    using R = platform::Result<platform::Point>;
    // With a game running, an item id is first looked up among the held boxes. A failure there
    // ends the search, a point is used directly, and an empty answer falls through to the item's
    // clip on the stage.
    if (game_ && isItemId(path)) {
        auto box = heldBoxPoint(path);
        if (!box) return R::Fail(box.reason());
        if (box->has_value()) return **box;
    }
    auto obj = find(path);
    if (!obj) return R::Fail(obj.reason());
    // With the game running, the engine's root handler does the hit search (its item clips take no
    // presses), so a point on the drawn shape is what a player taps.
    auto point = findTapPoint(*stage_, *obj.value(), game_ != nullptr);
    if (!point) return R::Fail(point.reason());
    return point.value();
}

Status HeadlessDriver::tapObject(const std::string& path, platform::Point* where) {
    auto point = pointOfObject(path);
    if (!point) return Status::Fail(point.reason());
    // Filled in before the tap, so the caller learns the point even when tapAt refuses it.
    if (where) *where = point.value();
    return tapAt(point->x, point->y);
}

Status HeadlessDriver::hoverAt(double x, double y) {
    if (Status inside = OnStage(x, y); !inside) return inside;
    stage_->postPointerMove(x, y);
    stage_->dispatchInput();
    return Status::Ok();
}

Status HeadlessDriver::hoverObject(const std::string& path) {
    auto point = pointOfObject(path);
    if (!point) return Status::Fail(point.reason());
    return hoverAt(point->x, point->y);
}

Status HeadlessDriver::pressKey(const std::string& name) { return postKey(name, true, true); }

Status HeadlessDriver::keyDown(const std::string& name) { return postKey(name, true, false); }

Status HeadlessDriver::keyUp(const std::string& name) { return postKey(name, false, true); }

// down and up choose which halves are posted. pressKey posts both before the one dispatch, while
// keyDown leaves the key held until a matching keyUp.
Status HeadlessDriver::postKey(const std::string& name, bool down, bool up) {
    auto code = keyCodeFromName(name);
    if (!code) return Status::Fail("unknown key '" + name + "' (known: " + knownKeyNames() + ")");
    if (down) stage_->postKeyDown(*code);
    if (up) stage_->postKeyUp(*code);
    stage_->dispatchInput();
    // Escape is the desktop's back key, raised once as it goes down.
    if (down && *code == platform::Keys::Escape)
        stage_->runHandler([this] { services_->app.raise(platform::AppEvent::BackKey); });
    return Status::Ok();
}

void HeadlessDriver::activate() {
    stage_->runHandler([this] { services_->app.raise(platform::AppEvent::Activate); });
}

void HeadlessDriver::deactivate() {
    stage_->runHandler([this] { services_->app.raise(platform::AppEvent::Deactivate); });
}

Result<platform::DisplayObject*> HeadlessDriver::find(const std::string& path) const {
    // Names shaped like item ids never reach the path search, so a clip whose path is all capitals
    // cannot be found by that path.
    if (isItemId(path)) return findItem(path);
    return findByPath(*stage_, path);
}

// Accepts capitals, digits and underscores with at least one capital: "KEY_1" is an id, while
// "12", "mcDoor" and an empty name are not.
bool HeadlessDriver::isItemId(const std::string& name) {
    bool letter = false;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z') letter = true;
        else if (!(c >= '0' && c <= '9') && c != '_') return false;
    }
    return letter;
}

nlohmann::ordered_json HeadlessDriver::dump() const {
    // A stage without a root gives an empty JSON object, so callers get valid JSON either way.
    if (!stage_->rootClip()) return nlohmann::ordered_json::object();
    return dumpTree(*stage_->rootClip());
}

Status HeadlessDriver::screenshot(const std::string& pngPath) const { return writeStageScreenshot(*stage_, pngPath); }

}  // namespace frontends
