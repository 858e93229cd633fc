/*
 * Checks the Services bundle in its two forms, the test doubles and the desktop set, and then the
 * single services: parameters, browser bridge, HTTP, reachability, app events, clipboard and
 * adverts. The shared rule is that storage, HTTP, sound and the desktop adverts do not answer
 * inside the call; their answers wait until pump is called. Tests therefore make requests, check
 * that nothing has been heard, pump, and compare a log of callbacks.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/services/Services.h"
#include "tests/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Only makes up a name: the folder is not created, and the caller removes it. Two random numbers
// keep test programs that run side by side out of each other's folders.
fs::path freshFolder(const std::string& tag) {
    std::random_device rd;
    return fs::temp_directory_path() / ("adv-" + tag + "-" + std::to_string(rd()) + std::to_string(rd()));
}

TEST(Services, TestFactoryGivesTheDoubles) {
    auto s = makeTestServices();
    // These accessors give null when the service in place is not the double, so a non-null result
    // also tells its type.
    EXPECT_NE(s->virtualClock(), nullptr);
    EXPECT_NE(s->virtualSound(), nullptr);
    EXPECT_NE(s->memoryStorage(), nullptr);
    EXPECT_NE(s->recordingLinks(), nullptr);
    EXPECT_NE(s->scriptedBrowser(), nullptr);
    EXPECT_NE(s->scriptedHttp(), nullptr);
    EXPECT_NE(s->scriptedAdverts(), nullptr);
    EXPECT_FALSE(s->reachability.online());
    EXPECT_TRUE(s->loaderInfo->complete());
    EXPECT_EQ(s->system.osName, "Linux");
}

TEST(Services, StorageCanBeSwappedForAFolder) {
    auto s = makeTestServices();
    fs::path root = freshFolder("swap");
    auto folder = std::make_unique<FolderStorage>(root);
    // Called while the pointer still has the FolderStorage type, before it is moved into the
    // bundle.
    ASSERT_TRUE(folder->makeRoot());
    s->storage = std::move(folder);
    ASSERT_TRUE(s->storage->writeText("x.txt", "y"));
    EXPECT_TRUE(fs::exists(root / "x.txt"));
    // Once the storage is replaced, the accessor for the memory double gives null; code that uses
    // it must not swap the storage first.
    EXPECT_EQ(s->memoryStorage(), nullptr);
    fs::remove_all(root);
}

TEST(Services, PumpDeliversLaterAnswersAndSoundEnds) {
    SoundTable table;
    table.add({"blip", 100, 1});
    auto s = makeTestServices(table);
    std::vector<std::string> log;
    s->storage->requestPermission([&](bool) { log.push_back("permission"); });
    s->http->get("https://example.org/a", [&](const std::string&) { log.push_back("http"); }, nullptr);
    auto ch = s->sound->play("blip");
    ch->setOnEnd([&] { log.push_back("sound"); });
    // Enough time for the sound to end, but moving the clock runs no callback. The log stays empty
    // until the pump.
    s->virtualClock()->advance(100);
    EXPECT_TRUE(log.empty());
    // Counts one for each answer delivered: the permission, the HTTP reply and the end of the
    // sound.
    EXPECT_EQ(s->pump(), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"permission", "http", "sound"}));
}

TEST(Services, DesktopFactoryUsesTheGivenFolders) {
    fs::path root = freshFolder("desktop");
    DesktopOptions options;
    options.storageRoot = root;
    options.loaderArguments = {"Language=English"};
    auto made = makeDesktopServices(options);
    ASSERT_TRUE(made) << made.reason();
    Services& s = *made.value();
    // freshFolder gave only a name, so the factory itself must have made the folder.
    EXPECT_TRUE(fs::is_directory(root));
    EXPECT_EQ(s.parameters.get("Language"), "English");
    EXPECT_FALSE(s.browser->call("GetLanguage", "browser").has_value());
    // No sound table path was given, so this name comes from the table that the factory loads by
    // default.
    EXPECT_TRUE(s.sound->table().has("vodeve_music_new"));
    EXPECT_TRUE(s.loaderInfo->complete());
    EXPECT_FALSE(s.adverts->isSupported());
    EXPECT_TRUE(s.system.isDesktop());

    // Starts with a value the client does not send, so an empty answer can be told from no answer
    // at all.
    std::string reply = "unset";
    s.http->get("https://example.org/time", [&](const std::string& body) { reply = body; }, nullptr);
    s.pump();
    EXPECT_EQ(reply, "");
    // The request is left as a numbered text file under the storage root, and the caller gets an
    // empty body.
    std::ifstream in(root / "requests" / "request-1.txt");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "GET https://example.org/time");
    // Ends the services before their folder is deleted. The reference s is no longer valid after
    // this.
    made.value().reset();
    fs::remove_all(root);
}

TEST(Services, DesktopFactoryReportsABadSoundTableOrArgument) {
    DesktopOptions options;
    options.storageRoot = freshFolder("bad");
    options.soundTablePath = "/nonexistent/sounds.json";
    auto made = makeDesktopServices(options);
    ASSERT_FALSE(made);
    EXPECT_NE(made.reason().find("/nonexistent/sounds.json"), std::string::npos);

    // Takes the bad path away so that the argument is the only thing left to fail on.
    options.soundTablePath.clear();
    options.loaderArguments = {"NoEquals"};
    made = makeDesktopServices(options);
    ASSERT_FALSE(made);
    EXPECT_NE(made.reason().find("NoEquals"), std::string::npos);
    // Does nothing if the folder was never made, so it fits whether or not the factory got that
    // far.
    fs::remove_all(options.storageRoot);
}

TEST(LoaderParameters, ParsesNameValueArguments) {
    // The first equals sign divides name from value, so "Url=a=b" gives "a=b". "Mode=" is present
    // with an empty value, which differs from a name that was not given; an empty name makes the
    // whole list fail.
    auto p = LoaderParameters::fromArguments({"Language=English", "Mode=", "Url=a=b"});
    ASSERT_TRUE(p) << p.reason();
    EXPECT_EQ(p->get("Language"), "English");
    EXPECT_EQ(p->get("Mode"), "");
    EXPECT_EQ(p->get("Url"), "a=b");
    EXPECT_FALSE(p->get("Other").has_value());
    EXPECT_FALSE(LoaderParameters::fromArguments({"=x"}));
}

TEST(BrowserBridge, ScriptedAnswersByFunctionAndCall) {
    ScriptedBrowserBridge bridge;
    // Without a call name the answer serves the function whatever the call; with one, as below, it
    // serves that call only.
    bridge.answer("GetLanguage", "es");
    bridge.answer("GetTimeEn", "browser", "1234");
    EXPECT_EQ(bridge.call("GetLanguage", "browser"), "es");
    EXPECT_EQ(bridge.call("GetTimeEn", "browser"), "1234");
    EXPECT_FALSE(bridge.call("GetTimeEn", "other").has_value());
    EXPECT_FALSE(bridge.call("SaveTimeEn", "browser").has_value());
    // Calls without an answer are recorded too, so the list holds all four.
    EXPECT_EQ(bridge.calls().size(), 4u);
    EXPECT_EQ(bridge.calls().back(), (std::pair<std::string, std::string>{"SaveTimeEn", "browser"}));
}

TEST(HttpClient, ScriptedRepliesAndErrorsArriveFromPump) {
    ScriptedHttpClient http;
    http.reply("https://a/ok", "body");
    http.fail("https://a/bad", "timeout");
    std::vector<std::string> log;
    auto ok = [&](const std::string& b) { log.push_back("ok:" + b); };
    auto err = [&](const std::string& r) { log.push_back("err:" + r); };
    http.get("https://a/ok", ok, err);
    http.get("https://a/bad", ok, err);
    // Nothing is scripted for this address, and it gets an empty body, not an error.
    http.get("https://a/other", ok, err);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(http.pump(), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"ok:body", "err:timeout", "ok:"}));
    EXPECT_EQ(http.requests().size(), 3u);
}

TEST(HttpClient, UnwritableFolderAnswersWithAnError) {
    // The /proc file system takes no new folders, even from root, so the write fails on whatever
    // account runs the test.
    FileHttpClient http("/proc/no-such-place/requests");
    std::string error;
    http.get("https://a/", nullptr, [&](const std::string& r) { error = r; });
    http.pump();
    EXPECT_NE(error.find("https://a/"), std::string::npos) << error;
}

// A line end in a URL would forge a second request line in the request file: such URLs are refused
// as the link opener refuses them, and no file is written.
TEST(HttpClient, AUrlWithAControlCharacterIsRefusedAndNoRequestIsWritten) {
    namespace fs = std::filesystem;
    const testsupport::TempFolder temp("http");
    const fs::path& folder = temp.path();
    FileHttpClient http(folder);
    // The last address is given its length, 12, to keep what follows the zero byte; as a plain
    // literal it would stop there and hold no control character.
    for (const std::string& url : {std::string("https://a/x\nGET https://evil/"), std::string("https://a/\r"),
                                  std::string("https://a/\x7f"), std::string("https://a/\0b", 12)}) {
        // Fresh for each address, so a message from the round before cannot satisfy the check.
        std::string error;
        bool done = false;
        http.get(url, [&](const std::string&) { done = true; }, [&](const std::string& r) { error = r; });
        http.pump();
        EXPECT_FALSE(done);
        EXPECT_NE(error.find("request refused: control character"), std::string::npos) << error;
    }
    EXPECT_TRUE(fs::is_empty(folder));
    bool done = false;
    http.get("https://a/?q=1", [&](const std::string&) { done = true; }, nullptr);
    http.pump();
    EXPECT_TRUE(done);
    // Four refusals came first, and the accepted request is still number 1: a refused one uses up
    // no number.
    std::ifstream in(folder / "request-1.txt");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The whole file is compared, so a second line would fail.
    EXPECT_EQ(text, "GET https://a/?q=1\n");
}

TEST(Reachability, OfflineByDefaultAndRaisesOnlyChanges) {
    Reachability r;
    std::vector<bool> seen;
    auto id = r.addListener([&](bool on) { seen.push_back(on); });
    // It starts offline, so this is no change and goes unheard, as does the second
    // setOnline(true). The last call comes after the listener has been removed. What remains is
    // one true and one false.
    r.setOnline(false);
    r.setOnline(true);
    r.setOnline(true);
    r.setOnline(false);
    r.removeListener(id);
    r.setOnline(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(AppEvents, ListenersHearTheirEventAndExitRaisesExitingOnce) {
    AppEvents app;
    std::vector<std::string> log;
    app.addListener(AppEvent::Deactivate, [&] { log.push_back("deactivate"); });
    app.addListener(AppEvent::Exiting, [&] { log.push_back("exiting"); });
    auto back = app.addListener(AppEvent::BackKey, [&] { log.push_back("back"); });
    app.raise(AppEvent::Deactivate);
    EXPECT_FALSE(app.active());
    app.raise(AppEvent::Activate);
    EXPECT_TRUE(app.active());
    app.raise(AppEvent::BackKey);
    app.removeListener(back);
    // raise returns how many listeners it called, which is none once this one is removed.
    EXPECT_EQ(app.raise(AppEvent::BackKey), 0);
    EXPECT_FALSE(app.exitRequested());
    app.exit(3);
    // The first exit decides: the code stays 3, and Exiting is not raised a second time.
    app.exit(4);
    EXPECT_EQ(app.exitCode(), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "back", "exiting"}));
    app.setKeepAwake(true);
    EXPECT_TRUE(app.keepAwake());
}

TEST(Clipboard, MemoryAndSdlWithoutVideoKeepTheText) {
    MemoryClipboard memory;
    SdlClipboard sdl;  // SDL video is not up here, so it falls back to memory
    // Runs the same checks on both through the base class. The casts give the list a single
    // element type, which the loop needs.
    for (Clipboard* c : {static_cast<Clipboard*>(&memory), static_cast<Clipboard*>(&sdl)}) {
        EXPECT_EQ(c->text(), "");
        c->setText("copied");
        EXPECT_EQ(c->text(), "copied");
    }
}

TEST(DesktopAdverts, ShowNoInterstitialAndAnswerARewardedAdvertAsWatched) {
    DesktopAdverts ads;
    std::vector<std::string> log;
    AdvertEvents ev;
    ev.initialised = [&] { log.push_back("initialised"); };
    ev.consentInfoUpdated = [&](ConsentStatus s) { log.push_back(s == ConsentStatus::NotRequired ? "not required" : "?"); };
    ev.loaded = [&](AdKind k) { log.push_back(std::string("loaded ") + adKindName(k)); };
    ev.loadError = [&](AdKind k, const AdError& e) { log.push_back(std::string("load error ") + adKindName(k) + ": " + e.message); };
    ev.shown = [&](AdKind k) { log.push_back(std::string("shown ") + adKindName(k)); };
    ev.failedToShow = [&](AdKind k, const AdError&) { log.push_back(std::string("failed to show ") + adKindName(k)); };
    ev.reward = [&](const std::string& type, int n) { log.push_back("reward " + type + " " + std::to_string(n)); };
    ev.dismissed = [&](AdKind k) { log.push_back(std::string("dismissed ") + adKindName(k)); };
    ads.setEvents(ev);
    EXPECT_FALSE(ads.showsAdverts());
    ads.initialise();
    ads.requestConsentInfo();
    ads.create(AdKind::Interstitial);
    ads.load(AdKind::Interstitial);
    ads.show(AdKind::Interstitial);
    ads.create(AdKind::Rewarded);
    ads.load(AdKind::Rewarded);
    EXPECT_TRUE(log.empty());
    // The five answers are initialised, consent, the interstitial's load error, its failure to
    // show, and the rewarded advert's load. Neither create call adds one.
    EXPECT_EQ(ads.pump(), 5);
    EXPECT_TRUE(ads.initialised());
    EXPECT_FALSE(ads.isLoaded(AdKind::Interstitial));
    EXPECT_TRUE(ads.isLoaded(AdKind::Rewarded));
    // A show needs no load first: there is nothing to wait for.
    ads.show(AdKind::Rewarded);
    ads.show(AdKind::Rewarded);
    // Each show is one answer here, although it raises three events: shown, reward and dismissed.
    // Two shows thus count 2 and add six lines to the log.
    EXPECT_EQ(ads.pump(), 2);
    EXPECT_FALSE(ads.isLoaded(AdKind::Rewarded));
    EXPECT_EQ(log, (std::vector<std::string>{
                       "initialised", "not required",
                       "load error interstitial: loading a interstitial advert: adverts are not available on this system",
                       "failed to show interstitial", "loaded rewarded", "shown rewarded", "reward hint 1",
                       "dismissed rewarded", "shown rewarded", "reward hint 1", "dismissed rewarded"}));
}

TEST(ScriptedAdverts, RecordsCallsAndRaisesWhatTheTestFires) {
    ScriptedAdverts ads;
    std::vector<std::string> log;
    AdvertEvents ev;
    ev.loaded = [&](AdKind k) { log.push_back(std::string("loaded ") + adKindName(k)); };
    ev.shown = [&](AdKind k) { log.push_back(std::string("shown ") + adKindName(k)); };
    ev.reward = [&](const std::string& type, int n) { log.push_back("reward " + type + " " + std::to_string(n)); };
    ev.dismissed = [&](AdKind k) { log.push_back(std::string("dismissed ") + adKindName(k)); };
    ads.setEvents(ev);
    ads.create(AdKind::Rewarded);
    ads.setUnitId(AdKind::Rewarded, "unit-7");
    ads.load(AdKind::Rewarded);
    // Asking for a load is only written down. The advert counts as loaded when the test fires the
    // event, so a test can look at the state in between.
    EXPECT_FALSE(ads.isLoaded(AdKind::Rewarded));
    ads.fireLoaded(AdKind::Rewarded);
    EXPECT_TRUE(ads.isLoaded(AdKind::Rewarded));
    ads.show(AdKind::Rewarded);
    ads.fireShown(AdKind::Rewarded);
    ads.fireReward("hint", 1);
    ads.fireDismissed(AdKind::Rewarded);
    // Dismissal clears the loaded state, so the advert has to be loaded again before it counts as
    // ready.
    EXPECT_FALSE(ads.isLoaded(AdKind::Rewarded));
    // Only the calls made on the adverts are listed; setEvents and the fire methods leave no
    // entry.
    EXPECT_EQ(ads.calls(), (std::vector<std::string>{"create:rewarded", "setUnitId:rewarded=unit-7", "load:rewarded",
                                                     "show:rewarded"}));
    EXPECT_EQ(log, (std::vector<std::string>{"loaded rewarded", "shown rewarded", "reward hint 1", "dismissed rewarded"}));
    EXPECT_EQ(ads.unitId(AdKind::Rewarded), "unit-7");
}

TEST(ScriptedAdverts, RecoverablePlayServicesAreRepairedByTheDialog) {
    ScriptedAdverts ads;
    ads.playServices = PlayServicesStatus::Recoverable;
    bool closed = false;
    AdvertEvents ev;
    ev.playServicesDialogClosed = [&](bool resolved) { closed = resolved; };
    ads.setEvents(ev);
    ads.showPlayServicesErrorDialog();
    // Firing with true does two things: it tells the listener that the problem is resolved and
    // sets the status to Available.
    ads.firePlayServicesDialogClosed(true);
    EXPECT_TRUE(closed);
    EXPECT_EQ(ads.playServicesStatus(), PlayServicesStatus::Available);
}

}  // namespace
}  // namespace platform
