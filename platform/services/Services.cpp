/*
 * Runs the services' deferred work once per tick, and builds a set of in-memory, virtual and
 * scripted services.
 */
#include "platform/services/Services.h"

#include "platform/services/DataFolder.h"

namespace platform {

int Services::pump() {
    int ran = 0;
    // A null service is passed over, so a partly filled set can be pumped. Sound goes last: its
    // end events come after the storage, HTTP and advert callbacks of the same tick.
    if (storage) ran += storage->pump();
    if (http) ran += http->pump();
    if (adverts) ran += adverts->pump();
    if (sound) ran += sound->update();
    return ran;
}

std::string defaultSoundTablePath() { return (dataFolder() / "sounds.json").string(); }

std::unique_ptr<Services> makeTestServices(SoundTable sounds) {
    auto s = std::make_unique<Services>();
    s->clock = std::make_unique<VirtualClock>();
    s->timers = std::make_unique<TimerQueue>(*s->clock);
    s->sound = std::make_unique<VirtualSoundSystem>(*s->clock, std::move(sounds));
    s->storage = std::make_unique<MemoryStorage>();
    s->clipboard = std::make_unique<MemoryClipboard>();
    s->links = std::make_unique<RecordingLinkOpener>();
    s->browser = std::make_unique<ScriptedBrowserBridge>();
    s->loaderInfo = std::make_unique<ScriptedLoaderInfo>();
    s->http = std::make_unique<ScriptedHttpClient>();
    s->adverts = std::make_unique<ScriptedAdverts>();
    s->pointer = std::make_unique<RecordingPointer>();
    // The members held by value stay as default-constructed, which leaves reachability offline.
    return s;
}

}  // namespace platform
