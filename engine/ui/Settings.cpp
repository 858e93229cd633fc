/*
 * Builds the settings line, turns labelled clips to the player's language, reads version texts as
 * numbers and answers the application's activation and exit. The language helpers share one
 * lookup, from LanguageLetter to a name in the Languages table. AppEvents runs a small state
 * machine: OnActivate starts an orientation reset when one is pending, and the root's frame start
 * and end events then carry it through two whole frames. OnActivate also decides whether the
 * resume-after-advert steps run.
 */
#include "engine/ui/Settings.h"

#include <cctype>
#include <exception>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/LanguageEntry.h"
#include "engine/model/Value.h"
#include "engine/save/Storage.h"
#include "platform/display/Clip.h"
#include "platform/services/Services.h"
#include "platform/services/SoundSystem.h"

namespace engine {

namespace {

double CurrentVolume(const Engine& e) {
    // Without a platform or a sound service the volume counts as 1, so a settings line can still
    // be made.
    return e.Platform && e.Platform->sound ? e.Platform->sound->masterVolume() : 1;
}

bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

std::string SettingsLine(const std::string& language, double volume, bool music, bool effects, bool autoSave,
                         int readingTime) {
    return FormatSettingsLine(language, volume, music, effects, autoSave, readingTime);
}

std::string CurrentSettingsLine(const Engine& e, const std::string& language) {
    double volume = e.GameState == GameStatePaused ? e.VolumeBeforePause : CurrentVolume(e);
    return SettingsLine(language, volume, e.MusicOn, e.EffectsOn, e.AutoSaveOn, e.ReadingTime);
}

std::string CurrentLanguageName(const Engine& e) {
    // The table counts from 1 and Get may give null, hence the check on each entry. The first
    // entry with the current letter wins.
    for (int n = 1; n <= e.nLanguages; ++n)
        if (const LanguageEntry* entry = e.Languages.Get(n); entry && entry->Letter == e.LanguageLetter)
            return entry->Name;
    return "";
}

namespace {

// The whole tree is walked when the game starts: a clip without labels is passed by unasked, and
// the kind tells clips and containers without a cast.
void VisitLanguageClips(const DisplayPtr& object, const std::vector<std::string>& languages,
                        const std::function<void(const ClipPtr&)>& visit) {
    if (!object) return;
    if (const platform::Clip* clip = object->asClip(); clip && !clip->labels().empty())
        for (const std::string& name : languages)
            if (clip->frameOfLabel(name) > 0) {
                // One matching label is enough: without the break below, a clip labelled for two
                // of the languages would be visited twice.
                visit(std::static_pointer_cast<platform::Clip>(object));
                break;
            }
    // Counted again each time round: a visit may change the clip's frame and so its children.
    if (const platform::Container* box = object->asContainer())
        for (int n = 0; n < box->numChildren(); ++n) VisitLanguageClips(box->getChildAt(n), languages, visit);
}

}  // namespace

void ForEachLanguageClip(const ClipPtr& top, const std::vector<std::string>& languages,
                         const std::function<void(const ClipPtr&)>& visit) {
    VisitLanguageClips(top, languages, visit);
}

void ShowInCurrentLanguage(const Engine& e, const ClipPtr& top) {
    const std::string language = CurrentLanguageName(e);
    std::vector<std::string> languages;
    for (int n = 1; n <= e.nLanguages; ++n)
        if (const LanguageEntry* entry = e.Languages.Get(n)) languages.push_back(entry->Name);
    ForEachLanguageClip(top, languages, [&language](const ClipPtr& clip) {
        // An empty language name goes straight to "English"; otherwise gotoAndStop answers false
        // for a clip without that label, and the same fallback applies.
        if (language.empty() || !clip->gotoAndStop(language)) clip->gotoAndStop("English");
    });
}

// Splits at the dots while counting them: "1.2.3" ends with count 2 and gives 1000 + 200 + 3 =
// 1203. A third dot returns at once, since parts has room for three texts.
std::optional<int> VersionNumber(const std::string& text) {
    std::string parts[3];
    int count = 0;
    for (char c : text) {
        if (c == '.') {
            if (++count > 2) return std::nullopt;
        } else {
            parts[count] += c;
        }
    }
    if (count != 2) return std::nullopt;
    // Checked before std::stoi, which throws on an empty or non-numeric part. The limit of six
    // digits keeps the sum within a 32-bit int: 999999 in all three parts gives 1100998899.
    for (const std::string& part : parts)
        if (!AllDigits(part) || part.size() > 6) return std::nullopt;
    return std::stoi(parts[0]) * 1000 + std::stoi(parts[1]) * 100 + std::stoi(parts[2]);
}

std::optional<int> SavedVersionNumber(const Engine& e) {
    // Text that is present but malformed gives nothing, not 0, so a caller can tell it from an
    // empty one.
    return e.SavedVersion.empty() ? std::optional<int>(0) : VersionNumber(e.SavedVersion);
}

std::optional<int> FirstSavedVersionNumber(const Engine& e) {
    return e.FirstSavedVersion.empty() ? std::optional<int>(9999) : VersionNumber(e.FirstSavedVersion);
}

void AppEvents::SetOrientation(const std::string& orientation) {
    if (orientation != "PORTRAIT" && orientation != "LANDSCAPE") return;
    if (!hooks_.SetStageOrientation) return;
    try {
        hooks_.SetStageOrientation(orientation);
    } catch (const std::exception& ex) {
        // The platform may refuse; the game goes on in the orientation it has.
        e_.TraceLog(std::string("orientation ") + orientation + " refused: " + ex.what());
    }
}

void AppEvents::OnActivate() {
    if (e_.OrientationResetPending) {
        e_.OrientationResetPending = false;
        SetOrientation("LANDSCAPE");
        // Clearing frameBegun_ makes the reset wait for a whole frame: a frame end that arrives
        // before the next frame start does not advance it.
        stage_ = 1;
        frameBegun_ = false;
        e_.AppShell().SetFrameRate(e_.PublishedFrameRate);
    }
    // A finished game is muted and returns here, before AppActive is set or either resume step is
    // reached.
    if (e_.GameOver) {
        if (e_.Platform && e_.Platform->sound) e_.Platform->sound->setMasterVolume(0);
        if (ClipPtr audio = ChildClip(e_.Root, "btnAudio")) audio->gotoAndStop(2);
        return;
    }
    e_.AppActive = true;
    if (DisplayPtr intro = ChildNamed(e_.Root, "mcAdIntro"); intro && intro->visible())
        e_.AppShell().SetFrameRate(e_.PublishedFrameRate);
    if (e_.ExitAfterSavePending) return;
    DisplayPtr exitMenu = ChildNamed(e_.Root, "mcExit");
    // The exit menu must exist and be hidden: while it is open, or while a rewarded advert is
    // requested, this step leaves the pause alone.
    if (exitMenu && e_.GameState == GameStatePaused && !exitMenu->visible() && !e_.RewardedAdRequested &&
        hooks_.ResumeAfterAd)
        hooks_.ResumeAfterAd();
    // Without the hook, the root clip's own frame number decides.
    bool firstFrame = hooks_.RootOnFirstFrame ? hooks_.RootOnFirstFrame() : (e_.Root && e_.Root->currentFrame() == 1);
    bool desktop = hooks_.IsDesktop && hooks_.IsDesktop();
    if (firstFrame && e_.IntroAdDone && !desktop && hooks_.MainResumeAfterAd) hooks_.MainResumeAfterAd();
}

void AppEvents::OnExiting() { e_.Storage().WriteLogFile(); }

void AppEvents::OnRootFrameStart() {
    if (stage_ != 0) frameBegun_ = true;
}

void AppEvents::OnRootFrameEnd() {
    if (stage_ == 0 || !frameBegun_) return;
    frameBegun_ = false;
    if (stage_ == 1) {
        SetOrientation("PORTRAIT");
        stage_ = 2;
        return;
    }
    // Stage 2 ends one whole frame after the turn to portrait. A paused game then drops to 1 frame
    // a second, which has to wait until here because the reset itself advances by frames.
    SetOrientation("LANDSCAPE");
    stage_ = 0;
    if (e_.GameState == GameStatePaused) e_.AppShell().SetFrameRate(1);
}

}  // namespace engine
