/*
 * Checks the start of the game step by step: the language choice, the deployment settings, the
 * gate that holds the root timeline on frame 1, the trace log, the stage set-up and the engine
 * start. The parsing and language tests call free functions on a bare MainConfig, while the rest
 * build a StartWorld and drive its frame functions by hand against scripted services. StartWorld's
 * constructor has already run initStage and marked the trace log ready, so a test that needs an
 * earlier state resets it first. What a step reads, such as the operating system name, loader
 * sizes or page parameters, has to be set before that step is called.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/GameConfig.h"
#include "platform/display/TextField.h"
#include "platform/services/BrowserBridge.h"
#include "platform/services/Loader.h"
#include "platform/services/Storage.h"
#include "StartWorld.h"
#include "tests/TempFolder.h"

using namespace engine;
using starttest::StartWorld;

// ---- The first frame's language choice

TEST(LanguageChoice, FollowsThePageTheParameterAndTheBuild) {
    struct Case {
        const char* name;
        bool mobileApp;
        bool fastTesting;
        const char* page;       // nullptr: no answer
        const char* parameter;  // nullptr: none
        const char* language;
        bool hosted;
    };
    // A row is hosted when the app is installed or when the page or the parameter supplies a
    // language. Fast testing overrides even a page that answers: "Frances" there still gives
    // Spanish and no hosting.
    const Case cases[] = {
        {"installed app ignores the page", true, false, "Frances", "Ruso", "Spanish", true},
        {"page without answer and no parameter", false, false, nullptr, nullptr, "English", false},
        {"empty parameter counts as none", false, false, nullptr, "", "English", false},
        {"page answers", false, false, "Italiano", nullptr, "Italiano", true},
        {"parameter when the page is silent", false, false, nullptr, "Aleman", "Aleman", true},
        {"fast testing is always Spanish", false, true, "Frances", nullptr, "Spanish", false},
    };
    for (const Case& c : cases) {
        MainConfig config;
        config.IsMobileApp = c.mobileApp;
        config.FastTesting = c.fastTesting;
        platform::ScriptedBrowserBridge page;
        if (c.page) page.answer("function(){return GetLanguage();}", "browser", c.page);
        platform::LoaderParameters parameters;
        if (c.parameter) parameters.set("Language", c.parameter);
        int stops = 0;
        // The callback is counted because it must run exactly once in the ordinary rows and not at
        // all under fast testing.
        ChooseLanguage(config, &page, parameters, [&] { ++stops; });
        EXPECT_EQ(config.Language, c.language) << c.name;
        EXPECT_EQ(config.HostedMode, c.hosted) << c.name;
        // The flag records that the page answered, not that its answer was used: the installed app
        // row ends in Spanish and still expects true.
        EXPECT_EQ(config.HasBrowserLanguage, c.page != nullptr) << c.name;
        EXPECT_EQ(stops, c.fastTesting ? 0 : 1) << c.name;
    }
}

TEST(LanguageChoice, TheSecondFrameTakesTheStoredOrTheDeviceLanguage) {
    struct Case {
        std::optional<std::string> stored;
        const char* device;
        const char* expected;
    };
    const Case cases[] = {
        {std::nullopt, "Frances", "Frances"},  // first run: the device language
        {std::nullopt, "English", "English"},
        {std::string("Ruso"), "Frances", "Ruso"},
        {std::string("ITALIANO"), "Spanish", "Italiano"},  // offered, compared without case, spelled as offered
        {std::string("Chino"), "Spanish", "English"},      // not offered
    };
    for (const Case& c : cases) {
        MainConfig config;
        config.SystemLanguage = c.device;
        // Starts as true so that the check below proves ApplySettingsLanguage clears it; a value
        // that was false from the start would prove nothing.
        config.HostedMode = true;
        ApplySettingsLanguage(config, c.stored);
        EXPECT_EQ(config.Language, c.expected);
        EXPECT_EQ(config.DefaultLanguage, c.expected);
        EXPECT_FALSE(config.HostedMode);
        // Settings stored by an earlier start end the first launch.
        EXPECT_EQ(config.FirstLaunch, !c.stored.has_value()) << c.expected;
    }
    // The two lookups are not mirror images: LanguageCode turns "Chino" into "zh", but a device
    // set to "zh" gets English, in line with the stored "Chino" that is not offered above.
    EXPECT_EQ(DeviceLanguageName("zh"), "English");
    EXPECT_EQ(DeviceLanguageName("de"), "Aleman");
}

TEST(MainServices, CodesStampsAndAddresses) {
    EXPECT_EQ(LanguageCode("Chino"), "zh");
    EXPECT_EQ(LanguageCode("Klingon"), "en");
    platform::LocalTime t;
    t.hour = 9, t.minute = 5, t.second = 3;
    // The fields are not padded with zeros, so 9:05:03 reads 9:5:3, and the second argument
    // becomes the fourth field.
    EXPECT_EQ(TimeStamp(t, 7), "..<9:5:3:7>");
    EXPECT_EQ(EscapeUrlPath("http://a/b"), "http%3A%2F%2Fa%2Fb");
    MainConfig config;
    config.SpanishPageName = "juego";
    config.PageName = "game";
    // Spanish takes its own page name and folder, while Frances uses the general ones. The third
    // argument selects https, and leaving it out gives http.
    EXPECT_EQ(WebGameUrl(config, "Spanish", true), "https://www.kelvory.com/juegos/juego_es.html");
    EXPECT_EQ(WebGameUrl(config, "Frances"), "http://www.kelvory.com/games/game_fr.html");
}

TEST(DeploymentSettings, FillTheBrandFieldsAndNameABadLine) {
    MainConfig config;
    // Spaces around the equals sign are optional and a line starting with # is skipped, so both
    // spellings here must fill their fields.
    ASSERT_TRUE(ParseDeploymentSettings("d.settings", "# brand\nSocialPageName = page\nPhotoHandle=photo\n", config));
    EXPECT_EQ(config.SocialPageName, "page");
    EXPECT_EQ(config.PhotoHandle, "photo");
    platform::Status bad = ParseDeploymentSettings("d.settings", "\nColour = red\n", config);
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.reason(), "d.settings:2: unknown setting 'Colour'");
    EXPECT_FALSE(ParseDeploymentSettings("d.settings", "nothing here", config));
}

TEST(DeploymentSettings, TheShippedFileReads) {
    MainConfig config;
    // ADV_TEST_FIXTURES has to be a string literal, since it is joined to the path at compile
    // time.
    platform::Status s = LoadDeploymentSettings(ADV_TEST_FIXTURES "/../../data/main/deployment.settings", config);
    ASSERT_TRUE(s) << s.reason();
    EXPECT_FALSE(config.SocialPageName.empty());
    EXPECT_FALSE(config.InterstitialAdUnitId.empty());
    // 64u << 20 is 67108864 bytes, that is 64 MiB.
    EXPECT_EQ(config.MaxStoredFileBytes, 64u << 20);
    // The developer endpoint is the settings', not the code's.
    EXPECT_EQ(config.DevServerHost, "localhost");
    EXPECT_EQ(config.DevGameId, "vuko_brell_fennic");
    // A fresh MainConfig has an empty id, so the value checked above can only have come from the
    // settings file.
    EXPECT_EQ(engine::MainConfig{}.DevGameId, "");
}

TEST(DeploymentSettings, TheStoredFileCapIsAWholeNumberOfBytes) {
    MainConfig config;
    ASSERT_TRUE(ParseDeploymentSettings("d.settings", "MaxStoredFileBytes = 1000", config));
    EXPECT_EQ(config.MaxStoredFileBytes, 1000u);
    // Zero, an exponent, an empty value and a sign are each refused: the setting takes plain
    // digits giving a number above zero.
    for (const char* bad : {"MaxStoredFileBytes = 0", "MaxStoredFileBytes = 1e9", "MaxStoredFileBytes =",
                            "MaxStoredFileBytes = -5"})
        EXPECT_FALSE(ParseDeploymentSettings("d.settings", bad, config)) << bad;
    // A refused line leaves the field alone, so the 1000 from the first parse survives all four
    // failures.
    EXPECT_EQ(config.MaxStoredFileBytes, 1000u);
}

// ---- The start gate

struct GateWorld : StartWorld {
    engine::ClipPtr Preloader;
    // On a phone, where the advert manager has a consent step to wait for.
    GateWorld(bool adsEnabled) : StartWorld(Config(adsEnabled)) {
        // The base constructor has already run by now, so this name affects only what runs later,
        // such as the frame scripts that start the adverts.
        Platform->system.osName = "Android";
        Preloader = starttest::AddClip(Root, "mcPreloader", 2);
        Root->gotoAndStop(1);
        // Undoes the true set by StartWorld, so that the log begins in the state it has before the
        // wiring.
        Game->Trace().EngineReady = false;
    }
    // Static because it builds the base class's argument, before any member of GateWorld exists.
    static MainConfig Config(bool adsEnabled) {
        MainConfig c;
        c.AdsEnabled = adsEnabled;
        return c;
    }
    // One turn of the preloader: its frame 1 then its frame 2.
    void PreloaderTurn() {
        Preloader->gotoAndStop(1);
        Game->LoadingProgress();
        Preloader->gotoAndStop(2);
        Game->PreloaderTick();
    }
};

TEST(StartGate, TheFirstFrameShowsTheLogoAndWiresNothing) {
    GateWorld w(false);
    w.Game->RunFrameScript(1);
    EXPECT_TRUE(w.Game->LogoStepDone);
    EXPECT_FALSE(w.Game->EngineReady);
    // Frame 1 only marks the logo step; the engine becomes ready during the preloader's turn that
    // follows it.
    w.PreloaderTurn();
    EXPECT_TRUE(w.Game->EngineReady);
    EXPECT_EQ(w.Game->Config.ReleaseVersion, "1.0.23");
}

TEST(StartGate, TheLogFileFollowsTheSlotFolderOnceItIsMade) {
    // Does nothing but set SlotDirectory, so a changed SlotFolder in the log can only have come
    // from the engine after this call.
    struct FolderStorage : engine::Persistence {
        engine::Engine& E;
        explicit FolderStorage(engine::Engine& e) : E(e) {}
        void InitStorageFolders() override { E.SlotDirectory = "root/game/Player1"; }
    };
    GateWorld w(false);
    w.Engine.UseStorage(std::make_unique<FolderStorage>(w.Engine));
    w.Game->RunFrameScript(1);
    EXPECT_EQ(w.Game->Trace().SlotFolder, "");
    w.PreloaderTurn();
    EXPECT_EQ(w.Game->Trace().SlotFolder, "root/game/Player1");
}

TEST(StartGate, WithoutAdvertsTheGameLeavesFrameOneOnceLoaded) {
    GateWorld w(false);
    // The cast relies on makeTestServices supplying a ScriptedLoaderInfo. Loaded 50 of 100 gives
    // the 50 percent checked below.
    static_cast<platform::ScriptedLoaderInfo*>(w.Platform->loaderInfo.get())->set(50, 100);
    w.Game->RunFrameScript(1);
    w.PreloaderTurn();
    w.PreloaderTurn();
    EXPECT_EQ(*w.Game->LoadPercent, 50);
    EXPECT_EQ(w.Root->currentFrame(), 1);
    static_cast<platform::ScriptedLoaderInfo*>(w.Platform->loaderInfo.get())->set(100, 100);
    w.PreloaderTurn();
    EXPECT_EQ(w.Root->currentFrame(), 2);
    // The gate lets the timeline run on from frame 2 instead of parking it there.
    EXPECT_TRUE(w.Root->isPlaying());
}

TEST(StartGate, WithAdvertsItWaitsForTheConsentStep) {
    GateWorld w(true);
    ASSERT_NE(w.Platform->adverts, nullptr);
    w.Game->RunFrameScript(1);  // the installed app is hosted: the adverts are started
    w.PreloaderTurn();
    w.PreloaderTurn();
    ASSERT_TRUE(w.Game->AdvertsStartedAt.has_value());
    EXPECT_EQ(*w.Game->LoadPercent, 100);
    // Loading is finished, yet the root stays on frame 1 because the consent step has not ended.
    EXPECT_EQ(w.Root->currentFrame(), 1);
    // Stands for the manager's answer. The gate looks at it on the next preloader turn, so one
    // more turn is needed before the frame changes.
    w.Game->OnAdsStarted();
    w.PreloaderTurn();
    EXPECT_EQ(w.Root->currentFrame(), 2);
    EXPECT_FALSE(w.Game->AdvertWaitTimedOut);
}

TEST(StartGate, AnAdvertManagerThatNeverAnswersTimesOut) {
    GateWorld w(true);
    w.Game->RunFrameScript(1);
    w.PreloaderTurn();
    w.PreloaderTurn();
    EXPECT_EQ(w.Root->currentFrame(), 1);
    // Moves the virtual clock by exactly the limit, which is already enough to time out; no real
    // time passes.
    w.Platform->virtualClock()->advance(static_cast<std::int64_t>(w.Game->AdvertWaitMs));
    w.PreloaderTurn();
    EXPECT_EQ(w.Root->currentFrame(), 2);
    EXPECT_TRUE(w.Game->AdvertWaitTimedOut);
    // Timing out also switches adverts off in the game's configuration, so the game goes on as if
    // they had been disabled.
    EXPECT_FALSE(w.Game->Config.AdsEnabled);
    EXPECT_TRUE(w.Traced("starts without adverts"));
}

TEST(StartGate, OnADesktopTheAdvertManagerEndsItsConsentStepAtOnce) {
    GateWorld w(true);
    // Set before the frame script, because that script starts the adverts and the manager's
    // behaviour depends on the system name.
    w.Platform->system.osName = "Linux";
    w.Game->RunFrameScript(1);
    w.PreloaderTurn();
    w.PreloaderTurn();
    EXPECT_TRUE(w.Game->Config.AdsStarted);
    EXPECT_EQ(w.Root->currentFrame(), 2);
}

TEST(StartGate, AdvertsThatWereNeverStartedAreNotWaitedFor) {
    GateWorld w(true);
    // Written to the game's own Config, since the one given to the constructor was moved into it.
    w.Game->Config.FastTesting = true;
    w.Game->Config.IsMobileApp = false;  // not hosted, not installed: the adverts are not started
    w.Game->RunFrameScript(1);
    w.PreloaderTurn();
    w.PreloaderTurn();
    EXPECT_FALSE(w.Game->AdvertsStartedAt.has_value());
    EXPECT_EQ(w.Root->currentFrame(), 2);
}

TEST(StartGate, ALoaderWithoutASizeCreepsButNeverReachesOneHundred) {
    GateWorld w(false);
    // A total of 0 allows no percentage to be worked out, so progress has to be estimated.
    static_cast<platform::ScriptedLoaderInfo*>(w.Platform->loaderInfo.get())->set(0, 0);
    w.Game->RunFrameScript(1);
    w.PreloaderTurn();
    // 6000 calls are enough for the estimate to reach its ceiling of 99; the last step is left to
    // OnLoadComplete.
    for (int n = 0; n < 50 * 120; ++n) w.Game->LoadingProgress();
    EXPECT_EQ(*w.Game->LoadPercent, 99);
    w.Game->OnLoadComplete();
    w.PreloaderTurn();
    EXPECT_EQ(w.Root->currentFrame(), 2);
}

// ---- The trace log

TEST(TraceLog, OnceSuppressesARecentLineOrAPartOfOne) {
    StartWorld w;
    Log& log = w.Game->Trace();
    log.TraceLog("SF CUARTO_LAGUNA START", "", false, false, 0);
    log.TraceLog("FT TASK_A", "", false, false, 0);
    // The fourth argument asks for the line once only. The fifth limits how many recent lines are
    // compared, and 0 compares them all.
    log.TraceLog("SF CUARTO_LAGUNA START", "", false, true, 0);
    log.TraceLog("CUARTO_LAGUNA", "", false, true, 0);  // part of a longer recent line
    // The newest line comes first and each ends with a bar. Neither of the two once-only calls
    // left an entry.
    EXPECT_EQ(log.Recent(), "FT TASK_A|SF CUARTO_LAGUNA START|");
    // The newest line is "FT TASK_A", so the older match is not seen and the line is logged again,
    // at the front.
    log.TraceLog("SF CUARTO_LAGUNA START", "", false, true, 1);  // only the newest line counts
    EXPECT_EQ(log.Recent().rfind("SF CUARTO_LAGUNA START|FT TASK_A|", 0), 0u);
}

TEST(TraceLog, TheGameFrameBufferKeepsItsLastThirtyThousandCharacters) {
    StartWorld w;
    Log& log = w.Game->Trace();
    // Lines go to LogBuffer only while the root is on this frame, so the move has to come before
    // the first TraceLog.
    w.Root->gotoAndStop(Log::GameFrame);
    log.LogBuffer = std::string(29999 - 2, 'x');
    log.TraceLog("", "", false, false, 0);  // "" plus CR LF: 29999
    log.TraceLog("", "", false, false, 0);  // 30001: left untouched
    // A line may carry the buffer past 30000; the cut comes with the next line, not with the one
    // that crossed the limit.
    EXPECT_EQ(log.LogBuffer.size(), 30001u);
    log.TraceLog("z", "", false, false, 0);  // 30004: cut to 30000
    EXPECT_EQ(log.LogBuffer.size(), 30000u);
    // The cut drops the oldest characters from the front and keeps the newest line whole.
    EXPECT_EQ(log.LogBuffer.substr(log.LogBuffer.size() - 3), "z\r\n");
    EXPECT_TRUE(log.TraceBuffer.empty());
}

TEST(TraceLog, LinesBeforeTheGameFrameStayInTheTraceBufferAndBeforeTheLog) {
    StartWorld w;
    Log& log = w.Game->Trace();
    auto window = std::make_shared<platform::TextField>();
    // The log finds its window by this name among the root's children.
    window->setName("txtLog");
    w.Root->addChild(window);
    log.TraceLog("early", "", false, false, 0);
    w.Root->gotoAndStop(Log::GameFrame);
    log.TraceLog("late", "", false, false, 0);
    EXPECT_EQ(log.TraceBuffer, "early\r\n");
    EXPECT_EQ(log.LogBuffer, "late\r\n");
    // The window joins the two buffers with a lone carriage return, whereas the file below joins
    // them with CR LF.
    EXPECT_EQ(window->text(), "early\r\n\rlate\r\n");
    log.SlotFolder = "slot";
    w.Platform->storage->makeFolders("slot");
    log.WriteLogFile();
    EXPECT_EQ(w.Platform->storage->readText("slot/log.txt").value(), "early\r\n\r\nlate\r\n");
}

// A link in the slot folder where the log goes: the log replaces the link, the file it points to
// outside the storage folder stays as it was.
TEST(TraceLog, TheLogFileReplacesALinkAndNeverWritesThroughIt) {
    namespace fs = std::filesystem;
    const testsupport::TempFolder folder("log");
    const fs::path& base = folder.path();
    fs::create_directories(base / "root" / "slot");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // link is made.
    std::ofstream(base / "outside.txt") << "the player's own";
    fs::create_symlink(base / "outside.txt", base / "root" / "slot" / "log.txt");
    StartWorld w;
    // This assignment destroys the earlier storage, so the log has to reach storage through the
    // services at each write and not keep a pointer from construction.
    w.Platform->storage = std::make_unique<platform::FolderStorage>(base / "root");
    Log& log = w.Game->Trace();
    w.Root->gotoAndStop(Log::GameFrame);
    log.TraceLog("line", "", false, false, 0);
    log.SlotFolder = "slot";
    log.WriteLogFile();
    // The second write meets an ordinary file where the first met the link. It must overwrite and
    // not append, so "line" appears once below.
    log.WriteLogFile();
    std::ifstream outside(base / "outside.txt");
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string text((std::istreambuf_iterator<char>(outside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "the player's own");
    EXPECT_FALSE(fs::is_symlink(base / "root" / "slot" / "log.txt"));
    // The trace buffer is empty here, so the file opens with the bare CR LF that separates the two
    // buffers.
    EXPECT_EQ(w.Platform->storage->readText("slot/log.txt").value(), "\r\nline\r\n");
}

TEST(TraceLog, BeforeTheWiringOnlyATestBuildKeepsLines) {
    for (bool test : {false, true}) {
        MainConfig config;
        config.TestVersion = test;
        StartWorld w(config);
        auto window = std::make_shared<platform::TextField>();
        window->setName("txtLog");
        w.Root->addChild(window);
        w.Game->Trace().EngineReady = false;
        // Goes through the engine's own TraceLog, so the link from the engine to the game's log is
        // tested as well.
        w.Engine.TraceLog("before");
        EXPECT_EQ(w.Game->Trace().TraceBuffer.find("before") != std::string::npos, test);
        // The stamp follows the text directly and opens with "..<", as TimeStamp writes it.
        EXPECT_EQ(window->text().find("before..<") != std::string::npos, test);
    }
}

TEST(TraceLog, ATestBuildStampsItsLinesAndAReleaseBuildDoesNot) {
    MainConfig config;
    config.TestVersion = true;
    StartWorld test(config);
    test.Game->Trace().TraceLog("line", "", false, false, 0);
    EXPECT_NE(test.Game->Trace().TraceBuffer.find("line..<"), std::string::npos);
    EXPECT_NE(test.Game->Trace().TraceBuffer.find(" ---- FR="), std::string::npos);
    StartWorld release;
    // StartWorld has marked the log ready, so a release build keeps this line too, but without
    // stamp or frame note.
    release.Game->Trace().TraceLog("line", "", false, false, 0);
    EXPECT_EQ(release.Game->Trace().TraceBuffer, "line\r\n");
}

// The condition language's installed-app switch: the phone app, never the desktop window.
TEST(StageSetUp, TheEngineRunsAsTheMobileAppOnlyOnAPhone) {
    struct Case {
        bool installedApp;
        const char* os;
        bool mobile;
    };
    for (const Case& c : {Case{true, "Linux", false}, Case{true, "Windows", false}, Case{true, "Android", true},
                          Case{true, "iOS", true}, Case{false, "Android", false}}) {
        engine::MainConfig config;
        config.IsMobileApp = c.installedApp;
        StartWorld w(config);
        w.Platform->system.osName = c.os;
        // The constructor ran initStage under the default system name, so it has to run again for
        // the new name to count.
        w.Game->initStage(w.Root);
        EXPECT_EQ(w.Engine.IsMobileApp, c.mobile) << c.installedApp << c.os;
    }
}

TEST(EngineStart, HidesTheScreenWindowsStopsThemAndEmptiesTheCodePad) {
    StartWorld w;
    engine::ClipPtr pad = starttest::AddClip(w.Root, "mcIngresoCodigo", 2);
    auto entry = std::make_shared<platform::TextField>();
    entry->setName("txtCodigo");
    entry->setText("55");
    pad->addChild(entry);
    engine::ClipPtr lost = starttest::AddClip(w.Root, "mcPerdiste", 3);
    engine::ClipPtr screen = starttest::AddClip(w.Root, "mcScreen", 3);
    engine::ClipPtr timer = starttest::AddClip(w.Root, "mcTimer");
    engine::ClipPtr timer2 = starttest::AddClip(w.Root, "mcTimer2");
    // Set playing first, so that the later check shows a real stop. The two timers have a single
    // frame and are checked for visibility only.
    for (const auto& clip : {pad, lost, screen}) clip->play();
    w.StartEngine();
    for (const auto& clip : {pad, lost, screen, timer, timer2}) EXPECT_FALSE(clip->visible()) << clip->name();
    for (const auto& clip : {pad, lost, screen}) EXPECT_FALSE(clip->isPlaying()) << clip->name();
    // The pad held "55", so an empty field proves the code was wiped and not just hidden with its
    // clip.
    EXPECT_EQ(entry->text(), "");
}

// ---- The page's language in a browser build

TEST(LanguageChoice, InABrowserThePagesLanguageStandsForTheDevices) {
    for (bool webBuild : {true, false}) {
        MainConfig config;
        config.IsWebBuild = webBuild;
        config.IsMobileApp = !webBuild;
        StartWorld w(config);
        // Has to be in place before frame 1 runs, since that is the step that may take it over as
        // the system language.
        w.Platform->parameters.set("Language", "Frances");
        w.Game->RunFrameScript(1);
        // The installed app keeps the device's language and ignores the page's.
        EXPECT_EQ(w.Game->Config.SystemLanguage == "Frances", webBuild) << w.Game->Config.SystemLanguage;
    }
}
