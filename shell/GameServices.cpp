/*
 * Fits an engine with the game's scene presenter, tables, interface, shell, storage and task
 * handlers. The walk tables are read first, the one step whose failure is returned as a status.
 * The services are then handed over to the engine by ownership, and the handlers are registered
 * last.
 */
#include "shell/GameServices.h"

#include <memory>

#include "clips/ClipScriptHost.h"
#include "clips/RoomFunctions.h"
#include "engine/model/Engine.h"
#include "engine/save/SaveService.h"
#include "engine/scene/ScenePresenter.h"
#include "engine/scene/SceneSlotFiles.h"
#include "engine/scene/WalkTables.h"
#include "engine/tasks/CharacterTasks.h"
#include "engine/tasks/ConditionalTasks.h"
#include "engine/tasks/DialogTasks.h"
#include "engine/tasks/FlowTasks.h"
#include "engine/tasks/ItemTasks.h"
#include "engine/tasks/MotionTasks.h"
#include "engine/tasks/MovieTasks.h"
#include "engine/tasks/InventoryTasks.h"
#include "engine/tasks/ItemTasks.h"
#include "engine/tasks/PositionTasks.h"
#include "engine/tasks/EndTasks.h"
#include "engine/tasks/EventTasks.h"
#include "engine/tasks/ItemTasks.h"
#include "engine/tasks/JumpTasks.h"
#include "engine/tasks/SceneTasks.h"
#include "engine/tasks/ServiceTasks.h"
#include "engine/tasks/SettingTasks.h"
#include "engine/tasks/VariableTasks.h"
#include "engine/tasks/WalkTasks.h"
#include "engine/tasks/WatchTasks.h"
#include "engine/tasks/ZoomTasks.h"
#include "engine/ui/UiService.h"
#include "game/GameTables.h"
#include "shell/ShellService.h"

namespace shell {

platform::Status InstallSubsystems(engine::Engine& engine, const std::filesystem::path& walkTables) {
    engine::WalkTableSet tables;
    try {
        // Read into a local before the engine is first changed; done later, an unreadable file
        // would leave the engine half fitted. Only WalkTableError becomes a status, other
        // exceptions pass on to the caller.
        tables = engine::LoadWalkTables(walkTables);
    } catch (const engine::WalkTableError& e) {
        return platform::Status::Fail(e.what());
    }
    engine::ScenePresenter::Install(engine, std::move(tables));
    engine.UseTables(game::Tables());
    // The popup hook holds the engine by reference and reads Ashpine at each call, so it follows a
    // later change of mode. The engine must outlive the hook.
    auto ui = std::make_unique<engine::UiService>();
    // Popups take the look of the skin mode, whatever sequence shows them.
    ui->DrawPopup = [&engine](const engine::ClipPtr& popup, const std::string& background, bool rounded, bool shadow,
                              bool /*freeFlow*/) { clips::ShowPopup(popup, background, rounded, shadow, engine.Ashpine); };
    engine.UseUi(std::move(ui));
    engine.UseShell(std::make_unique<ShellService>());
    auto storage = std::make_unique<engine::SaveService>();
    // OwnedSceneState keeps the slot files alive and SceneState points at the same object. Set the
    // two together: replacing only the owner would leave the pointer on the old object.
    storage->OwnedSceneState = std::make_shared<engine::SceneSlotFiles>(engine);
    storage->SceneState = storage->OwnedSceneState.get();
    // The start-up probe runs before the rooms are declared: the room table names them.
    storage->StorageSettings.IsRoomOfBuild = [](const std::string& sceneId) {
        return game::Tables().FindRoom(sceneId) != nullptr;
    };
    engine.UseStorage(std::move(storage));
    // The handlers are registered once the interface, shell and storage are in place. A new family
    // of handlers needs its own call in this list.
    engine::RegisterItemTasks(engine);
    engine::RegisterSceneTasks(engine);
    engine::RegisterWalkTasks(engine);
    engine::RegisterConditionalTasks(engine);
    engine::RegisterSettingTasks(engine);
    engine::RegisterServiceTasks(engine);
    engine::RegisterVariableTasks(engine);
    engine::RegisterDialogTasks(engine);
    engine::RegisterFlowTasks(engine);
    engine::RegisterMotionTasks(engine);
    engine::RegisterMovieTasks(engine);
    engine::RegisterWatchTasks(engine);
    engine::RegisterZoomTasks(engine);
    engine::RegisterPositionTasks(engine);
    engine::RegisterInventoryTasks(engine);
    engine::RegisterCharacterTasks(engine);
    engine::RegisterEventTasks(engine);
    engine::RegisterJumpTasks(engine);
    engine::RegisterEndTasks(engine);
    clips::RegisterRoomFunctions(engine);
    // Reached only when the tables were loaded; the default status stands for success.
    return {};
}

}  // namespace shell
