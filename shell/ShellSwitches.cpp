#include "engine/model/Engine.h"
#include "shell/Adverts.h"
#include "shell/ShellService.h"

namespace shell {

// Leaving after a save: the advert objects are released before the application goes.
void ShellService::CloseAdvertView() {
    if (adsManager_) adsManager_->Shutdown();
}

void ShellService::RequestAbortFlow() {
    if (engine_) engine_->AbortFlowRequested = true;
}

}  // namespace shell
