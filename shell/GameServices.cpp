#include "shell/GameServices.h"

#include <memory>

#include "clips/ClipScriptHost.h"
#include "engine/model/Engine.h"
#include "engine/scene/ScenePresenter.h"
#include "engine/scene/WalkTables.h"
#include "engine/tasks/ConditionalTasks.h"
#include "engine/tasks/EndTasks.h"
#include "engine/tasks/EventTasks.h"
#include "engine/tasks/ItemTasks.h"
#include "engine/tasks/JumpTasks.h"
#include "engine/tasks/SceneTasks.h"
#include "engine/tasks/WalkTasks.h"
#include "engine/ui/UiService.h"

namespace shell {

platform::Status InstallSubsystems(engine::Engine& engine, const std::filesystem::path& walkTables) {
    engine::WalkTableSet tables;
    try {
        tables = engine::LoadWalkTables(walkTables);
    } catch (const engine::WalkTableError& e) {
        return platform::Status::Fail(e.what());
    }
    engine::ScenePresenter::Install(engine, std::move(tables));
    auto ui = std::make_unique<engine::UiService>();
    // Popups take the look of the skin mode, whatever sequence shows them.
    ui->DrawPopup = [&engine](const engine::ClipPtr& popup, const std::string& background, bool rounded, bool shadow,
                              bool /*freeFlow*/) { clips::ShowPopup(popup, background, rounded, shadow, engine.Ashpine); };
    engine.UseUi(std::move(ui));
    engine::RegisterItemTasks(engine);
    engine::RegisterSceneTasks(engine);
    engine::RegisterWalkTasks(engine);
    engine::RegisterConditionalTasks(engine);
    engine::RegisterEventTasks(engine);
    engine::RegisterJumpTasks(engine);
    engine::RegisterEndTasks(engine);
    return {};
}

}  // namespace shell
