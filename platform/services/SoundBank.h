#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/Result.h"
#include "platform/services/SoundTable.h"

struct stb_vorbis;

namespace platform {

// The audio of the library's sounds, from Ogg Vorbis files (mono, SoundBank::Rate): an effect is
// decoded once and kept as 16-bit samples, as fine as its file holds, at half the memory of floats;
// a music is decoded as it plays (SoundStream), from its file read when it starts (the desktop's,
// checked at start-up) or from the bytes kept (the page's, fetched).
class SoundBank {
public:
    static constexpr int Rate = 22050;
    static constexpr float SampleScale = 1.0f / 32768;  // a kept sample's value, -1..1

    struct Sound {
        std::string name;
        bool music = false;
        std::int64_t frames = 0;             // one play's length in samples
        std::vector<std::int16_t> samples;   // an effect's whole sound (times SampleScale)
        std::vector<unsigned char> file;     // a music's encoded file, when kept
        std::string path;                    // else where a music's file is read
    };

    // Every sound of the table from `<folder>/<name>.ogg`, music too unless told not to (the page
    // fetches its music later). A file that is missing or does not decode fails with its path.
    static Result<SoundBank> load(const SoundTable& table, const std::string& folder, bool withMusic = true);
    // Decodes (an effect) or checks (a music, keeping its bytes) one file's bytes; `path` names it
    // in the error.
    static Result<Sound> decode(const std::string& name, bool music, std::vector<unsigned char> file,
                                const std::string& path);

    // Keeps a sound of the same name that is already there: a mixer's voices may be reading it.
    void add(Sound sound);
    const Sound* find(const std::string& name) const;

private:
    std::map<std::string, std::unique_ptr<Sound>> sounds_;  // stable addresses for the mixer
};

// A music decoded as it plays. Opening allocates; reading and rewinding do not.
class SoundStream {
public:
    // Null when the file does not open (the bank checked it, so only on lack of memory or when the
    // file went away since).
    static std::unique_ptr<SoundStream> open(const SoundBank::Sound& sound, std::int64_t fromFrame);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;
    // Up to `count` samples from where it stands; fewer only at the file's end.
    int read(float* out, int count);
    void rewind();

private:
    SoundStream(stb_vorbis* v, std::vector<unsigned char> file) : vorbis_(v), file_(std::move(file)) {}
    stb_vorbis* vorbis_;
    std::vector<unsigned char> file_;  // the bytes it decodes, when read for it
};

}  // namespace platform
