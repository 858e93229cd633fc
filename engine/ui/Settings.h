#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/Records.h"

namespace engine {

// The one line of the settings file: language, volume, music, effects, auto-save and reading time
// joined by ";", without a line end ("English;1;false;true;true;2").
std::string SettingsLine(const std::string& language, double volume, bool music, bool effects, bool autoSave,
                         int readingTime);
// The line of the engine's current settings: the volume kept before a pause while paused.
std::string CurrentSettingsLine(const Engine& engine, const std::string& language);
// The name of the current language from the language table ("" before one is chosen).
std::string CurrentLanguageName(const Engine& engine);

// Every clip from `top` down (itself included) with a frame labelled with one of `languages`.
void ForEachLanguageClip(const ClipPtr& top, const std::vector<std::string>& languages,
                         const std::function<void(const ClipPtr&)>& visit);
// Moves those clips to the current language's frame ("English" where they have none): a window made
// before the player's language was read shows it when it opens.
void ShowInCurrentLanguage(const Engine& engine, const ClipPtr& top);

// "a.b.c" as a × 1000 + b × 100 + c ("1.0.23" gives 1023); nothing unless three whole numbers.
std::optional<int> VersionNumber(const std::string& text);
// An empty text gives 0 for the saved version and 9999 for the first saved one.
std::optional<int> SavedVersionNumber(const Engine& engine);
std::optional<int> FirstSavedVersionNumber(const Engine& engine);

// What the application events reach beyond the engine state: the stage's orientation, the frame
// rate, the log file and the two resume-after-advert steps. Unset hooks do nothing.
struct AppEventHooks {
    std::function<void(const std::string& orientation)> SetStageOrientation;
    std::function<void()> ResumeAfterAd;      // the engine's step
    std::function<void()> MainResumeAfterAd;  // the main class's step
    std::function<bool()> RootOnFirstFrame;
    std::function<bool()> IsDesktop;
};

// The application's activation and exit, and the orientation reset that follows an outside page.
class AppEvents {
public:
    AppEvents(Engine& engine, AppEventHooks hooks) : e_(engine), hooks_(std::move(hooks)) {}

    // "PORTRAIT" or "LANDSCAPE"; other values and failures do nothing.
    void SetOrientation(const std::string& orientation);
    void OnActivate();
    void OnExiting();
    // The two frame events of the root while the orientation reset runs.
    void OnRootFrameStart();
    void OnRootFrameEnd();
    // 0: no reset running; 1 and 2: its stages.
    int OrientationResetStage() const { return stage_; }

private:
    Engine& e_;
    AppEventHooks hooks_;
    int stage_ = 0;
    bool frameBegun_ = false;
};

}  // namespace engine
