#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/Adverts.h"
#include "platform/services/AppEvents.h"
#include "platform/services/BrowserBridge.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Clock.h"
#include "platform/services/Http.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/Loader.h"
#include "platform/services/Pointer.h"
#include "platform/services/Reachability.h"
#include "platform/services/SoundSystem.h"
#include "platform/services/Storage.h"
#include "platform/services/SystemInfo.h"
#include "platform/services/Timers.h"

namespace platform {

// One of each service. Members are public and replaceable (e.g. a folder storage in place of the
// in-memory one); replace the clock only together with the timers and the sound system, which hold it.
// Member order is construction order: the clock first, since the timers and sounds refer to it.
struct Services {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<TimerQueue> timers;
    std::unique_ptr<SoundSystem> sound;
    std::unique_ptr<Storage> storage;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<LinkOpener> links;
    std::unique_ptr<BrowserBridge> browser;
    LoaderParameters parameters;
    std::unique_ptr<LoaderInfo> loaderInfo;
    std::unique_ptr<HttpClient> http;
    Reachability reachability;
    AppEvents app;
    SystemInfo system;
    std::unique_ptr<AdvertExtension> adverts;
    std::unique_ptr<Pointer> pointer;

    // Delivers the answers that arrive later (storage permission, HTTP replies, advert events) and the
    // due sound end events. Call once per tick, after the stage's tick. Returns how many ran.
    int pump();

    // The test doubles behind the interfaces of makeTestServices (null when replaced).
    VirtualClock* virtualClock() const { return dynamic_cast<VirtualClock*>(clock.get()); }
    VirtualSoundSystem* virtualSound() const { return dynamic_cast<VirtualSoundSystem*>(sound.get()); }
    MemoryStorage* memoryStorage() const { return dynamic_cast<MemoryStorage*>(storage.get()); }
    RecordingLinkOpener* recordingLinks() const { return dynamic_cast<RecordingLinkOpener*>(links.get()); }
    ScriptedBrowserBridge* scriptedBrowser() const { return dynamic_cast<ScriptedBrowserBridge*>(browser.get()); }
    ScriptedHttpClient* scriptedHttp() const { return dynamic_cast<ScriptedHttpClient*>(http.get()); }
    ScriptedAdverts* scriptedAdverts() const { return dynamic_cast<ScriptedAdverts*>(adverts.get()); }
    RecordingPointer* recordingPointer() const { return dynamic_cast<RecordingPointer*>(pointer.get()); }
};

// Where the sound table is found when none is named: sounds.json in the data folder (dataFolder()).
std::string defaultSoundTablePath();

struct DesktopOptions {
    std::string appId = "adventure";
    std::filesystem::path storageRoot;    // empty: FolderStorage::defaultRoot(appId)
    std::filesystem::path soundTablePath;  // empty: defaultSoundTablePath()
    std::vector<std::string> loaderArguments;  // "Name=Value"
    int screenWidth = 800;
    int screenHeight = 500;
};

// Real clock, folder storage, SDL audio, SDL clipboard, xdg-open, no browser, HTTP over the network,
// offline, no adverts, a pointer without a window (the window puts in the system cursor). Fails on
// a bad sound table, loader argument or storage root.
Result<std::unique_ptr<Services>> makeDesktopServices(const DesktopOptions& options);

// Virtual clock (40 ms per frame), in-memory storage, virtual sound on the given table (empty by
// default), recording and scripted doubles (the pointer too), offline, loader fully loaded.
std::unique_ptr<Services> makeTestServices(SoundTable sounds = {});

}  // namespace platform
