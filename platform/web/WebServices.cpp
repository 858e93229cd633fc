#include "platform/web/WebServices.h"

#include <emscripten.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

// Strings handed from the page are malloc'ed UTF-8 (null for no answer); this takes them over.
std::optional<std::string> takeString(char* raw) {
    if (!raw) return std::nullopt;
    std::string out = raw;
    std::free(raw);
    return out;
}

}  // namespace

EM_JS(char*, adv_page_call, (const char* code, const char* argument), {
    var answer;
    try {
        answer = (0, eval)("(" + UTF8ToString(code) + ")")(UTF8ToString(argument));
    } catch (e) {
        return 0;
    }
    if (answer === undefined || answer === null) return 0;
    var text = String(answer);
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

EM_JS(int, adv_open_tab, (const char* url), {
    // Not the "noopener" feature: with it the browser hands back no window, opened or not.
    var opened = window.open(UTF8ToString(url), "_blank");
    if (!opened) return 0;
    opened.opener = null;
    if (Module.onLinkOpened) Module.onLinkOpened(UTF8ToString(url));
    return 1;
});

// The window that hosts the game (the page itself when nothing frames it) goes to the address.
EM_JS(void, adv_open_in_parent, (const char* url), {
    if (Module.onLinkOpened) Module.onLinkOpened(UTF8ToString(url));
    window.open(UTF8ToString(url), "_parent");
});

EM_JS(char*, adv_page_query, (), {
    var text = window.location.search || "";
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

EM_JS(int, adv_audio_ready, (), { return (window.AudioContext || window.webkitAudioContext) ? 1 : 0; });

// The voices now sounding: [key, tone Hz, gain] triples; the page keeps one oscillator per key.
EM_JS(void, adv_audio_voices, (const double* voices, int count), {
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return;
    if (!count && !Module.advAudio) return;
    var audio = Module.advAudio || (Module.advAudio = {context: null, voices: {}});
    if (!audio.context) {
        try { audio.context = new Ctx(); } catch (e) { return; }
        // Browsers start audio only after a gesture on the page; on phones a touch's pointerdown is
        // none, its end is.
        var resume = function() { if (audio.context.state !== "running") audio.context.resume(); };
        ["pointerdown", "pointerup", "touchend", "keydown"].forEach(function(name) {
            window.addEventListener(name, resume, true);
        });
    }
    var keep = {};
    for (var i = 0; i < count; i++) {
        var key = HEAPF64[(voices >> 3) + 3 * i], hz = HEAPF64[(voices >> 3) + 3 * i + 1],
            gain = HEAPF64[(voices >> 3) + 3 * i + 2];
        keep[key] = true;
        var v = audio.voices[key];
        if (!v) {
            var osc = audio.context.createOscillator(), amp = audio.context.createGain();
            osc.frequency.value = hz;
            osc.connect(amp);
            amp.connect(audio.context.destination);
            osc.start();
            v = audio.voices[key] = {osc: osc, amp: amp};
        }
        v.amp.gain.value = gain;
    }
    for (var k in audio.voices) {
        if (keep[k]) continue;
        audio.voices[k].osc.stop();
        audio.voices[k].osc.disconnect();
        delete audio.voices[k];
    }
});

// The page's storage (storage.js): a path of /storage changed; write the changes to IndexedDB; where
// they stand (0 kept, 1 under way, 2 failed).
EM_JS(void, adv_storage_changed, (const char* path), { Module.advStorage.changed(UTF8ToString(path)); });
EM_JS(void, adv_storage_flush, (), { Module.advStorage.flush(); });
EM_JS(int, adv_storage_state, (), { return Module.advStorage.state(); });
EM_JS(int, adv_storage_available, (), { return Module.advStorage.available ? 1 : 0; });

EM_JS(void, adv_pointer_show, (int shown), {
    if (Module.canvas) Module.canvas.style.cursor = shown ? "" : "none";
});

std::optional<std::string> PageBridge::call(const std::string& function, const std::string& argument) {
    return takeString(adv_page_call(function.c_str(), argument.c_str()));
}

void PagePointer::show() {
    visible_ = true;
    adv_pointer_show(1);
}

void PagePointer::hide() {
    visible_ = false;
    adv_pointer_show(0);
}

Status PageLinkOpener::open(const std::string& url) {
    if (Status s = checkLink(url); !s) return s;
    if (!adv_open_tab(url.c_str())) return Status::Fail("the browser did not open a tab for \"" + url + "\"");
    return Status::Ok();
}

Status PageLinkOpener::openInPlace(const std::string& url) {
    if (Status s = checkLink(url); !s) return s;
    adv_open_in_parent(url.c_str());
    return Status::Ok();
}

namespace {
constexpr double ToneGain = 0.15;  // as quiet as the window's stand-in tones
}

PageSoundSystem::PageSoundSystem(Clock& clock, SoundTable table) : ClockedSoundSystem(clock, std::move(table)) {}

// The page's tones outlive no game.
PageSoundSystem::~PageSoundSystem() { adv_audio_voices(nullptr, 0); }

bool PageSoundSystem::hasAudioOutput() const { return adv_audio_ready() != 0; }

void PageSoundSystem::channelsChanged() {
    std::vector<double> voices;
    for (const auto& ch : channels()) {
        if (ch->toneHz() <= 0) continue;
        voices.push_back(static_cast<double>(reinterpret_cast<std::uintptr_t>(ch.get())));
        voices.push_back(ch->toneHz());
        voices.push_back(ToneGain * ch->volume() * masterVolume());
    }
    adv_audio_voices(voices.data(), static_cast<int>(voices.size() / 3));
}

void PageStorage::changed(const std::string& path) {
    changed_ = true;
    adv_storage_changed((std::string(WebStorageRoot) + "/" + path).c_str());
}

Status PageStorage::writeText(const std::string& path, const std::string& text) {
    changed(path);
    return FolderStorage::writeText(path, text);
}
Status PageStorage::writeBytes(const std::string& path, const Bytes& bytes) {
    changed(path);
    return FolderStorage::writeBytes(path, bytes);
}
Status PageStorage::replaceAtomically(const std::string& path, const std::string& text) {
    changed(path);
    return FolderStorage::replaceAtomically(path, text);
}
Status PageStorage::replaceWithoutFolderSync(const std::string& path, const std::string& text) {
    changed(path);
    return FolderStorage::replaceWithoutFolderSync(path, text);
}
Status PageStorage::remove(const std::string& path) {
    changed(path);
    return FolderStorage::remove(path);
}
Status PageStorage::move(const std::string& from, const std::string& to) {
    changed(from);
    changed(to);
    return FolderStorage::move(from, to);
}
Status PageStorage::makeFolders(const std::string& path) {
    changed(path);
    return FolderStorage::makeFolders(path);
}

Storage::Persistence PageStorage::persistence() {
    if (changed_) return Persistence::Pending;
    switch (adv_storage_state()) {
        case 0: return Persistence::Kept;
        case 1: return Persistence::Pending;
        default: return Persistence::Failed;
    }
}

void PageStorage::persist() { changed_ = true; }

bool PageStorage::keepsFiles() { return adv_storage_available() != 0; }

int PageStorage::pump() {
    int ran = FolderStorage::pump();
    // After the tick's handlers, so all files of one save go in the same transaction.
    if (changed_) {
        changed_ = false;
        adv_storage_flush();
    }
    return ran;
}

namespace {

std::string decodeQueryPart(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> pageQueryArguments() {
    std::string query = takeString(adv_page_query()).value_or("");
    if (!query.empty() && query.front() == '?') query.erase(0, 1);
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= query.size() && !query.empty()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string part = query.substr(start, end - start);
        if (!part.empty()) {
            std::size_t eq = part.find('=');
            // A bare name is a parameter with an empty value.
            out.push_back(eq == std::string::npos ? decodeQueryPart(part) + "="
                                                  : decodeQueryPart(part.substr(0, eq)) + "=" +
                                                        decodeQueryPart(part.substr(eq + 1)));
        }
        start = end + 1;
    }
    return out;
}

Result<std::unique_ptr<Services>> makeWebServices(const std::vector<std::string>& loaderArguments) {
    using R = Result<std::unique_ptr<Services>>;
    auto params = LoaderParameters::fromArguments(loaderArguments);
    if (!params) return params.status();
    auto table = SoundTable::loadFile(defaultSoundTablePath());
    if (!table) return table.status();
    auto storage = std::make_unique<PageStorage>();
    if (Status s = storage->makeRoot(); !s) return R::Fail(s.reason());

    auto s = std::make_unique<Services>();
    s->clock = std::make_unique<RealClock>();
    s->timers = std::make_unique<TimerQueue>(*s->clock);
    s->sound = std::make_unique<PageSoundSystem>(*s->clock, std::move(table).value());
    s->storage = std::move(storage);
    s->clipboard = std::make_unique<MemoryClipboard>();
    s->links = std::make_unique<PageLinkOpener>();
    s->browser = std::make_unique<PageBridge>();
    s->parameters = std::move(params).value();
    s->loaderInfo = std::make_unique<CompleteLoaderInfo>();
    s->http = std::make_unique<FileHttpClient>(std::filesystem::path(WebStorageRoot) / "requests");
    s->system = SystemInfo::desktop("adventure", 800, 500);
    s->system.runtimeKind = "PlugIn";
    s->adverts = std::make_unique<DesktopAdverts>();
    s->pointer = std::make_unique<PagePointer>();
    return s;
}

}  // namespace platform
