// The buttons of the play windows and the scene menu: the click dispatcher finds them, the window
// and verb code does what they say.
#include "engine/model/Engine.h"
#include "engine/scene/Facing.h"
#include "engine/ui/HintWindows.h"
#include "engine/ui/UiService.h"
#include "platform/display/Clip.h"

namespace engine {

void UiService::UseSceneVerb(const ClipPtr& button) { engine::UseSceneVerb(*engine_, button); }
void UiService::CloseNoInternetWindow() { engine::CloseNoInternet(*engine_); }
void UiService::CloseHintView() { engine::CloseHintView(*engine_); }
void UiService::CloseHintOffer() { engine::CloseHintOffer(*engine_); }
void UiService::AskForHint() { engine::AskForHint(*engine_); }
void UiService::CloseLostScreen() { engine::CloseGameOver(*engine_); }
void UiService::CloseScreenClip() { engine::CloseScreen(*engine_); }
void UiService::AcceptCodePad() { engine::AcceptCodePad(*engine_); }
void UiService::ClearCodePad() { engine::ClearCodePad(*engine_); }
void UiService::CloseCodePad() { engine::CloseCodePad(*engine_); }
void UiService::TypeCodeDigit(int digit) { engine::TypeDigit(*engine_, digit); }

}  // namespace engine
