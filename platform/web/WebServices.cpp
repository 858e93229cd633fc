#include "platform/web/WebServices.h"

#include <emscripten.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "platform/services/LinkOpener.h"
#include "platform/services/Pending.h"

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

// Makes the page's audio once: a context at the sounds' rate where the browser allows it, a script
// processor that pulls the mix from the module, an analyser (which tests read) and the speakers.
// Gives the context's rate, or 0 without audio.
EM_JS(int, adv_audio_open, (int rate, int frames), {
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return 0;
    var audio = Module.advAudio;
    if (!audio) {
        var context;
        try { context = new Ctx({sampleRate: rate}); } catch (e) {
            try { context = new Ctx(); } catch (e2) { return 0; }
        }
        audio = Module.advAudio = {context: context, buffer: _malloc(frames * 4)};
        audio.node = context.createScriptProcessor(frames, 0, 1);
        audio.node.onaudioprocess = function(event) {
            var out = event.outputBuffer.getChannelData(0);
            Module._adv_audio_mix(audio.buffer, out.length);
            out.set(HEAPF32.subarray(audio.buffer >> 2, (audio.buffer >> 2) + out.length));
        };
        audio.analyser = context.createAnalyser();
        audio.node.connect(audio.analyser);
        audio.analyser.connect(context.destination);
        // Browsers start audio only after a gesture on the page; on phones a touch's pointerdown is
        // none, its end is.
        var resume = function() { if (audio.context.state !== "running") audio.context.resume(); };
        ["pointerdown", "pointerup", "touchend", "keydown"].forEach(function(name) {
            window.addEventListener(name, resume, true);
        });
    }
    return audio.context.sampleRate;
});

// Fetches the music files one after the other ("|"-separated names), each handed to the module as
// it arrives (a failed one as none). Once a page: a later game gets them from the module.
EM_JS(void, adv_audio_fetch, (const char* names), {
    if (Module.advMusicFetch) return;
    var list = UTF8ToString(names).split("|").filter(function(n) { return n; });
    var hand = function(name, bytes) {
        var at = bytes ? _malloc(bytes.length) : 0;
        if (bytes) HEAPU8.set(bytes, at);
        Module.ccall("adv_audio_arrived", null, ["string", "number", "number"], [name, at, bytes ? bytes.length : -1]);
        if (at) _free(at);
    };
    Module.advMusicFetch = list.reduce(function(previous, name) {
        return previous.then(function() {
            return fetch("sounds/" + name + ".ogg")
                .then(function(r) { if (!r.ok) throw new Error(r.status); return r.arrayBuffer(); })
                .then(function(b) { hand(name, new Uint8Array(b)); }, function() { hand(name, null); });
        });
    }, Promise.resolve());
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

constexpr int PageAudioFrames = 2048;  // a script processor's block: 93 ms at the sounds' rate

// The sound system the page's audio feeds from (the running game's), and the music fetched so far,
// kept for a game started later in the same page.
PageSoundSystem* pageSound = nullptr;
std::map<std::string, std::vector<unsigned char>>& fetchedMusic() {
    static std::map<std::string, std::vector<unsigned char>> music;
    return music;
}

}  // namespace

PageSoundSystem::PageSoundSystem(Clock& clock, SoundTable table, SoundBank effects)
    : ClockedSoundSystem(clock, std::move(table)), bank_(std::move(effects)) {
    if (!adv_audio_ready()) return;
    mixer_ = std::make_unique<SoundMixer>(adv_audio_open(SoundBank::Rate, PageAudioFrames));
    for (const auto& [name, _] : fetchedMusic()) take(name);
    pageSound = this;
}

PageSoundSystem::~PageSoundSystem() {
    if (pageSound == this) pageSound = nullptr;
}

bool PageSoundSystem::hasAudioOutput() const { return adv_audio_ready() != 0; }

int PageSoundSystem::update() {
    // The second tick comes after the first frame is drawn: only then does the music load, so the
    // first frame waits for none of it.
    if (++updates_ == 2 && mixer_) {
        std::string names;
        for (const std::string& name : table().names())
            if (table().find(name)->music) names += name + "|";
        adv_audio_fetch(names.c_str());
    }
    return ClockedSoundSystem::update();
}

void PageSoundSystem::channelsChanged() {
    if (mixer_) mixer_->set(mixerRequests(*this, bank_), [](const std::function<void()>& swap) { swap(); });
}

void PageSoundSystem::take(const std::string& name) {
    const SoundInfo* info = table().find(name);
    if (!info || bank_.find(name)) return;
    const std::string path = "sounds/" + name + ".ogg";
    auto sound = SoundBank::decode(name, true, fetchedMusic()[name], path);
    if (!sound) {
        // Play goes on without it; the log says which file.
        std::fprintf(stderr, "%s\n", sound.reason().c_str());
        return;
    }
    bank_.add(std::move(sound).value());
    channelsChanged();  // a channel of it that already runs by the clock starts sounding now
}

void PageSoundSystem::mixAll(float* out, int frames) {
    if (pageSound && pageSound->mixer_) pageSound->mixer_->mix(out, frames);
    else std::fill(out, out + frames, 0.0f);
}

void PageSoundSystem::arrived(const std::string& name, std::vector<unsigned char> file) {
    if (file.empty()) {
        std::fprintf(stderr, "sounds/%s.ogg: could not be fetched; the game plays on without it\n", name.c_str());
        return;
    }
    fetchedMusic()[name] = std::move(file);
    if (pageSound) pageSound->take(name);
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

// A request through the browser's fetch, kept in Module.advHttp under its number until it is taken:
// state 0 running, 1 answered (text: the body), 2 failed (text: the reason).
EM_JS(void, adv_http_get, (int id, const char* url, int timeoutMs), {
    var table = Module.advHttp || (Module.advHttp = {});
    var entry = (table[id] = {state: 0, text: ""});
    var settle = function(state, text) {
        if (entry.state !== 0) return;
        entry.state = state;
        entry.text = text;
    };
    var controller = typeof AbortController !== "undefined" ? new AbortController() : null;
    var timer = setTimeout(function() {
        settle(2, "no answer within " + timeoutMs + " ms");
        if (controller) controller.abort();
    }, timeoutMs);
    var options = {cache: "no-store"};
    if (controller) options.signal = controller.signal;
    try {
        fetch(UTF8ToString(url), options)
            .then(function(response) {
                if (!response.ok) throw new Error("the server answered HTTP " + response.status);
                return response.text();
            })
            .then(function(text) { settle(1, text); }, function(e) { settle(2, String((e && e.message) || e)); })
            .finally(function() { clearTimeout(timer); });
    } catch (e) {
        clearTimeout(timer);
        settle(2, String((e && e.message) || e));
    }
});

EM_JS(int, adv_http_state, (int id), {
    var entry = Module.advHttp && Module.advHttp[id];
    return entry ? entry.state : 2;
});

EM_JS(char*, adv_http_take, (int id), {
    var entry = Module.advHttp && Module.advHttp[id];
    var text = entry ? entry.text : "the request was lost";
    if (Module.advHttp) delete Module.advHttp[id];
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

namespace {

class PageHttpClient : public HttpClient {
public:
    explicit PageHttpClient(int timeoutMs) : timeoutMs_(timeoutMs) {}

    void get(const std::string& url, HttpComplete onComplete, HttpError onError) override {
        Status clean = checkUrlCharacters(url, "request refused");
        if (clean && url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
            clean = Status::Fail("request refused: only http and https are asked, not \"" + url + "\"");
        if (!clean) {
            refused_.push_back([reason = clean.reason(), onError = std::move(onError)] {
                if (onError) onError(reason);
            });
            return;
        }
        const int id = ++count_;
        adv_http_get(id, url.c_str(), timeoutMs_);
        running_.emplace(id, Waiting{std::move(onComplete), std::move(onError)});
    }

    int pump() override {
        int ran = RunPending(refused_);
        std::vector<std::function<void()>> answers;
        for (auto it = running_.begin(); it != running_.end();) {
            const int state = adv_http_state(it->first);
            if (state == 0) {
                ++it;
                continue;
            }
            std::string text = takeString(adv_http_take(it->first)).value_or("");
            Waiting waiting = std::move(it->second);
            it = running_.erase(it);
            answers.push_back([state, text = std::move(text), waiting = std::move(waiting)] {
                if (state == 1 && waiting.onComplete) waiting.onComplete(text);
                if (state != 1 && waiting.onError) waiting.onError(text);
            });
        }
        // Answers run after the reading, as they may send the next request.
        for (auto& answer : answers) answer();
        return ran + static_cast<int>(answers.size());
    }

private:
    struct Waiting {
        HttpComplete onComplete;
        HttpError onError;
    };
    int timeoutMs_;
    int count_ = 0;
    std::map<int, Waiting> running_;
    std::deque<std::function<void()>> refused_;
};

}  // namespace

std::unique_ptr<HttpClient> makeNetworkHttpClient(int timeoutMs) { return std::make_unique<PageHttpClient>(timeoutMs); }

Result<std::unique_ptr<Services>> makeWebServices(const std::vector<std::string>& loaderArguments) {
    using R = Result<std::unique_ptr<Services>>;
    auto params = LoaderParameters::fromArguments(loaderArguments);
    if (!params) return params.status();
    auto table = SoundTable::loadFile(defaultSoundTablePath());
    if (!table) return table.status();
    // The effects are packed with the data and decoded now; a bad one stops the start naming itself.
    auto effects = SoundBank::load(*table, table->soundFolder(), false);
    if (!effects) return effects.status();
    auto storage = std::make_unique<PageStorage>();
    if (Status s = storage->makeRoot(); !s) return R::Fail(s.reason());

    auto s = std::make_unique<Services>();
    s->clock = std::make_unique<RealClock>();
    s->timers = std::make_unique<TimerQueue>(*s->clock);
    s->sound = std::make_unique<PageSoundSystem>(*s->clock, std::move(table).value(), std::move(effects).value());
    s->storage = std::move(storage);
    s->clipboard = std::make_unique<MemoryClipboard>();
    s->links = std::make_unique<PageLinkOpener>();
    s->browser = std::make_unique<PageBridge>();
    s->parameters = std::move(params).value();
    s->loaderInfo = std::make_unique<CompleteLoaderInfo>();
    s->http = makeNetworkHttpClient();
    s->system = SystemInfo::desktop("adventure", 800, 500);
    s->system.runtimeKind = "PlugIn";
    s->adverts = std::make_unique<DesktopAdverts>();
    s->pointer = std::make_unique<PagePointer>();
    return s;
}

}  // namespace platform

// The page's audio calls in here.
extern "C" {

EMSCRIPTEN_KEEPALIVE void adv_audio_mix(float* out, int frames) { platform::PageSoundSystem::mixAll(out, frames); }

EMSCRIPTEN_KEEPALIVE void adv_audio_arrived(const char* name, const unsigned char* bytes, int size) {
    std::vector<unsigned char> file;
    if (bytes && size > 0) file.assign(bytes, bytes + size);
    platform::PageSoundSystem::arrived(name, std::move(file));
}

}
