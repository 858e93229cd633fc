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

// The sounds' files mixed by the same mixer as the window's, pulled by the page's audio context
// (a script processor, then an analyser, then the speakers). The effects come packed with the data;
// the music is fetched from sounds/ once the game has drawn its first frame, and a music asked for
// before it arrives starts when it does. Positions and ends come from the clock, so a sound the page
// cannot play still ends.
class PageSoundSystem : public ClockedSoundSystem {
public:
    PageSoundSystem(Clock& clock, SoundTable table, SoundBank effects);
    ~PageSoundSystem() override;
    bool hasAudioOutput() const override;
    int update() override;

    // The page's audio asks for its next samples.
    static void mixAll(float* out, int frames);
    // A music file the page fetched (its bytes, or none when the fetch failed).
    static void arrived(const std::string& name, std::vector<unsigned char> file);

protected:
    void channelsChanged() override;

private:
    void take(const std::string& name);
    SoundBank bank_;
    std::unique_ptr<SoundMixer> mixer_;
    int updates_ = 0;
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
    // File by file, each marked changed: the page's files sync nothing to a disk.
    Status replaceAllWithoutFolderSync(const std::vector<Replacement>& files) override {
        return Storage::replaceAllWithoutFolderSync(files);
    }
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
