#include "engine/model/Engine.h"
#include "engine/model/Task.h"
#include "engine/ui/PopupRecords.h"
#include "engine/ui/ScreenWindows.h"
#include "engine/ui/UiService.h"

namespace engine {

// What the load machine asks of the panels once the records are read.
void UiService::RestorePopupsAfterLoad() {
    if (engine_) RestorePopups(*engine_, DrawPopup);
}

void UiService::ShowScreenAfterLoad(Task& task) {
    if (engine_ && !ShowScreenClip(*engine_, task))
        engine_->TraceLog("load: the screen of " + task.Where() + " was not shown again");
}

}  // namespace engine
