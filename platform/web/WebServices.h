#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/Services.h"

namespace platform {

// Where the page keeps its files: a folder of the module's file system kept in the browser's
// IndexedDB (the page mounts and loads it before the game starts).
inline constexpr const char* WebStorageRoot = "/storage";

// The page's answers: the function text is evaluated in the page and called with the argument; no
// answer when the page has no such function, it throws, or it gives nothing back.
class PageBridge : public BrowserBridge {
public:
    std::optional<std::string> call(const std::string& function, const std::string& argument) override;
};

// Opens links in a new tab of the browser, a page in place in the window hosting the game; refuses
// the same links as the desktop.
class PageLinkOpener : public LinkOpener {
public:
    Status open(const std::string& url) override;
    Status openInPlace(const std::string& url) override;
};

// A tone per sound through the page's audio (silence for a sound without a tone); positions and
// ends come from the clock, so a sound the page cannot play still ends.
class PageSoundSystem : public ClockedSoundSystem {
public:
    PageSoundSystem(Clock& clock, SoundTable table);
    ~PageSoundSystem() override;
    bool hasAudioOutput() const override;

protected:
    void channelsChanged() override;
};

// The folder storage with every change also written to IndexedDB by the page (storage.js): the
// changed paths only, once per tick, in one transaction, so a page closed while a save is written
// keeps the whole old set or the whole new one, and another tab's files are left alone. A save
// ends once its transaction is done; a failed one fails the save and goes again with the next.
class PageStorage : public FolderStorage {
public:
    PageStorage() : FolderStorage(WebStorageRoot) {}
    Status writeText(const std::string& path, const std::string& text) override;
    Status writeBytes(const std::string& path, const Bytes& bytes) override;
    Status replaceAtomically(const std::string& path, const std::string& text) override;
    Status replaceWithoutFolderSync(const std::string& path, const std::string& text) override;
    Status remove(const std::string& path) override;
    Status move(const std::string& from, const std::string& to) override;
    Status makeFolders(const std::string& path) override;
    Persistence persistence() override;
    void persist() override;
    int pump() override;
    // False when the browser keeps nothing (no IndexedDB): every save fails.
    static bool keepsFiles();

private:
    void changed(const std::string& path);
    bool changed_ = false;
};

// The pointer over the page's canvas: hidden is the canvas's cursor style "none".
class PagePointer : public Pointer {
public:
    void show() override;
    void hide() override;
    bool visible() const override { return visible_; }

private:
    bool visible_ = true;
};

// Real clock, the page's storage, sound, links and bridge, the page address's query as the loader
// arguments, an in-memory clipboard, no HTTP or adverts.
Result<std::unique_ptr<Services>> makeWebServices(const std::vector<std::string>& loaderArguments);

// The page address's query as "Name=Value" arguments (decoded).
std::vector<std::string> pageQueryArguments();

}  // namespace platform
