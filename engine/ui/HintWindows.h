#pragma once

#include <string>

#include "engine/model/ClipPath.h"
#include "engine/model/Records.h"
#include "engine/model/Value.h"

namespace engine {

// The windows that lie hidden over the play screen as root children: the lost screen mcPerdiste,
// the picture window mcScreen, the code pad mcIngresoCodigo and the hint windows (mcIntroHint,
// mcViewHint, mcNoInternet, mcLoadingReward). A SCREEN task opens the first three and waits until
// their own buttons close them; the click dispatcher calls the button operations below.

inline constexpr int CodePadMaxLength = 4;
// The variable the rooms' code checks read; "UNDEFINED" until the pad is accepted.
inline constexpr const char* CodeVariable = "CLAVE_INGRESADA";
inline constexpr const char* CodeUndefined = "UNDEFINED";

// Moves a window to a frame given by number, label or a whole-number text; false (the window left
// as it was) when it has no such frame.
bool GoToWindowFrame(const ClipPtr& window, const Value& frame);

// ---- Engine start
// Hides the code pad, the lost screen and mcScreen, stops the last two on their frames and empties
// the pad.
void HideScreenWindows(Engine& engine);
void HideTimerClips(Engine& engine);
// The root's txtVersion shows the version text.
void ShowVersionText(Engine& engine, const std::string& text);

// ---- Lost screen
// Goes to the frame; while playing, every sound stops and "Pierde" plays once.
void ShowGameOver(Engine& engine, const Value& frame);
// mcCerrar: completes the lost screen's task, then stops "Pierde" when it still plays.
void CloseGameOver(Engine& engine);

// ---- Picture window
void ShowScreenFrame(Engine& engine, const Value& frame);
// mcCloseScreen of mcScreen.
void CloseScreen(Engine& engine);

// ---- Code pad
// Empties the entry and sets the code variable to "UNDEFINED"; nothing without mcIngresoCodigo.
void OpenCodePad(Engine& engine);
// A "btnNum<d>" button: appends the digit while fewer than 4 are typed.
void TypeDigit(Engine& engine, const DisplayPtr& button);
void TypeDigit(Engine& engine, int digit);
void ClearCodePad(Engine& engine);  // btnLimpiarTablero
// btnAceptarTablero: the typed text becomes CodigoIngresado and the code variable; the task completes.
void AcceptCodePad(Engine& engine);
// mcCloseScreen of the pad: the task completes, the variable stays "UNDEFINED".
void CloseCodePad(Engine& engine);
// The digits typed so far ("" without a pad).
std::string CodePadText(const Engine& engine);

// ---- Hint windows
// The reward was paid: the hint view replaces the offer and the loading sign.
void OpenHintView(Engine& engine);
void CloseHintOffer(Engine& engine);  // mcVolver of mcIntroHint
void AskForHint(Engine& engine);      // mcHint of mcIntroHint
void CloseHintView(Engine& engine);   // mcAux of mcViewHint
void CloseNoInternet(Engine& engine); // mcVolver of mcNoInternet

}  // namespace engine
