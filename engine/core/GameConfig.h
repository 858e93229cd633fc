#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/services/Result.h"

namespace platform {
class BrowserBridge;
class LoaderParameters;
struct LocalTime;
}  // namespace platform

namespace engine {

// The configuration of one build: the main class's switches (values before any frame runs) and the
// fields the main timeline's first frame sets. Every other part of the engine reads these values.
struct MainConfig {
    // ---- Class-level switches
    bool TestVersion = false;
    bool ShowTaskLog = false;
    bool WriteLogFile = false;
    bool IsMobileApp = true;  // the installed application
    bool AdsEnabled = true;
    bool AdsStarted = false;  // the advert manager's consent step has ended
    bool IsWindows = false;
    bool IsMacOS = false;
    bool IsWebBuild = false;
    bool IsDesktopBuild = false;
    int StageWidth = 800;
    int StageHeight = 500;
    std::string SystemLanguage = "";
    double PublishedFrameRate = 25;

    // ---- Instance fields of the first frame
    std::string ReleaseVersion = "VERSION_RELEASE:1.0.23";
    bool Ashpine = false;
    bool InventoryOwnerAux = true;
    std::string ProgrammerLanguage = "Spanish";
    std::string StartSceneOverride = "CUARTO_PREMIUM_INTRO";
    std::string GameServer = "kelvory";
    std::string DesktopFolderName = "kelvory";
    // Deployment settings, read from the build's settings file (LoadDeploymentSettings).
    std::string SocialPageName = "";
    std::string PhotoHandle = "";
    std::string InterstitialAdUnitId = "";
    std::string RewardedAdUnitId = "";
    std::string DevServerHost = "";
    std::string SpanishPageName = "";
    std::string PageName = "";
    std::string WebSite = "";
    std::string SpanishPagesFolder = "juegos";
    std::string OtherPagesFolder = "games";
    // The advert network's public test units, the developers' test devices (";"-separated), the
    // brand's two web domains, the outside services' hosts, the store's package prefix and the
    // address the reachability check probes.
    std::string TestInterstitialAdUnitId = "";
    std::string TestRewardedAdUnitId = "";
    std::string TestDeviceIds = "";
    bool UseTestAdUnits = false;
    std::string FirstTopLevelDomain = "";
    std::string SecondTopLevelDomain = "";
    std::string SocialPageId = "";
    std::string SocialHost = "";
    std::string ShortVideoHost = "";
    std::string PhotoHost = "";
    std::string StoreHost = "";
    std::string StorePackagePrefix = "";
    std::string ReachabilityProbeUrl = "";
    // The largest file of the storage folders the game reads, far above any slot it writes.
    std::uintmax_t MaxStoredFileBytes = 64u << 20;

    bool UseVoices = true;
    bool DialogOptionsDefault = false;
    std::string GameId = "vuko_brell_fennic";
    std::string DevGameId = "";  // a deployment setting
    std::string PublishStartScene = "CUARTO_LAGUNA";
    std::string PublishStartCharacter = "mcZarodod";
    std::string TitleMusicName = "vodeve_music_new";
    bool PlayTitleMusic = true;
    std::string WinSoundName = "gana_sc";
    std::string ExtraLanguages = "Portugues;Frances;Aleman;Italiano;Ruso";
    bool StartSceneSwitch = false;
    bool ShowTimersAlways = false;
    std::string DefaultLanguage = "Spanish";
    bool FastTesting = false;
    bool FastTestingSkip = false;
    // The developers' configuration: the walk grids are measured from the room clips at start-up
    // (instead of read from the tables) and sent to the developer endpoint.
    bool MeasureWalkGrids = false;
    bool FirstLaunch = true;
    std::optional<bool> TitleMusicStarted;
    bool HostedMode = false;
    bool HasBrowserLanguage = false;
    std::optional<std::string> RequestedLanguage;
    std::string Language = "";
    bool UseTargetRect = false;

    // The root clip's start scene (unset in this game; a front-end's start option sets it).
    std::optional<std::string> StartSceneName;

    bool IsTestBuild() const { return TestVersion || ShowTaskLog; }
    // "Spanish;English;" and the extra languages.
    std::string LanguageList() const { return "Spanish;English;" + ExtraLanguages; }
    // Spanish, English or one of the extra languages, compared without case.
    bool OffersLanguage(const std::string& name) const { return !OfferedLanguage(name).empty(); }
    // The offered language `name` names without regard to case, spelled as the game spells it ("" if none).
    std::string OfferedLanguage(const std::string& name) const;
};

// The first frame's language choice: the hosting page, else the loader parameter Language, then
// fast testing, the installed app, a local run, no answer, or the requested language.
void ChooseLanguage(MainConfig& config, platform::BrowserBridge* browser, const platform::LoaderParameters& parameters,
                    const std::function<void()>& stopAllSounds, bool isLocal = false);
// Frame 2: the stored language, or on a first run the device language, becomes DefaultLanguage,
// Language and RequestedLanguage; one that is not offered becomes "English". Hosted mode ends, and
// a stored language ends the first launch.
void ApplySettingsLanguage(MainConfig& config, const std::optional<std::string>& stored);

// "es" -> "Spanish" ... "ru" -> "Ruso"; any other code gives "English".
std::string DeviceLanguageName(const std::string& code);
// "Spanish" -> "es" ... "Japones" -> "ja"; any other name gives "en".
std::string LanguageCode(const std::string& name);
// "..<h:m:s:ms>" without leading zeros.
std::string TimeStamp(const platform::LocalTime& time, int milliseconds);
// The address of the game's web page in a language.
std::string WebGameUrl(const MainConfig& config, const std::string& language, bool secure = false);
// The release version without the build's "VERSION_RELEASE:" marker ("VERSION_RELEASE:1.0.23" -> "1.0.23").
std::string ReleaseVersionNumber(const std::string& configured);
// Every ":" becomes "%3A" and every "/" becomes "%2F".
std::string EscapeUrlPath(const std::string& text);

// Reads the build's deployment settings ("Name = value" lines, "#" comments) into the config. An
// unknown name or a line without "=" fails with the file and line.
platform::Status LoadDeploymentSettings(const std::string& path, MainConfig& config);
platform::Status ParseDeploymentSettings(const std::string& file, const std::string& text, MainConfig& config);

}  // namespace engine
