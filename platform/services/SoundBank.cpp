/*
 * Reads Ogg Vorbis files into a bank and streams music from them. Loading passes each file through
 * decode, which expands an effect to samples but just checks a music, whose bytes load then drops
 * in favour of its path. When a music starts, SoundStream opens it from the kept bytes or reads
 * the file again. A stream over kept bytes points into the bank's sound, so that sound must
 * outlive it.
 */
#include "platform/services/SoundBank.h"

#include <fstream>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace platform {

namespace {

// The decoder reads straight from this buffer and takes no copy, so the bytes must stay in place
// until the handle is closed.
stb_vorbis* openVorbis(const std::vector<unsigned char>& file, int* error) {
    return stb_vorbis_open_memory(file.data(), static_cast<int>(file.size()), error, nullptr);
}

// A file's bytes at its exact size; false when it cannot be read.
bool ReadWhole(const std::string& path, std::vector<unsigned char>& out) {
    // Opening at the end makes tellg give the file's size, so the buffer is allocated once.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    out.resize(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size())));
}

}  // namespace

// Once the decoder is open, problems are gathered in `wrong` instead of returned at once, so that
// every outcome passes the one stb_vorbis_close. A music has its channels, rate and length
// checked, but its samples are not decoded here.
Result<SoundBank::Sound> SoundBank::decode(const std::string& name, bool music, std::vector<unsigned char> file,
                                           const std::string& path) {
    using R = Result<Sound>;
    int error = 0;
    stb_vorbis* v = openVorbis(file, &error);
    if (!v) return R::Fail(path + ": not an Ogg Vorbis sound (decoder error " + std::to_string(error) + ")");
    stb_vorbis_info info = stb_vorbis_get_info(v);
    Sound sound;
    sound.name = name;
    sound.music = music;
    sound.frames = stb_vorbis_stream_length_in_samples(v);
    std::string wrong;
    if (info.channels != 1) wrong = "has " + std::to_string(info.channels) + " channels, not one";
    else if (info.sample_rate != static_cast<unsigned>(Rate))
        wrong = "is at " + std::to_string(info.sample_rate) + " Hz, not " + std::to_string(Rate);
    else if (sound.frames <= 0) wrong = "holds no samples";
    if (wrong.empty() && !music) {
        sound.samples.resize(static_cast<std::size_t>(sound.frames));
        std::int64_t got = 0;
        // The mixer trusts `frames` and does not look at samples.size(), so a file that announces
        // 1000 samples and yields 900 is refused rather than kept short.
        while (got < sound.frames) {
            int n = stb_vorbis_get_samples_short_interleaved(v, 1, sound.samples.data() + got,
                                                             static_cast<int>(sound.frames - got));
            if (n <= 0) break;
            got += n;
        }
        if (got != sound.frames)
            wrong = "ends after " + std::to_string(got) + " of its " + std::to_string(sound.frames) + " samples";
    }
    stb_vorbis_close(v);
    if (!wrong.empty()) return R::Fail(path + ": the sound " + wrong);
    // Moved after the close, when no decoder refers to the bytes any more.
    if (music) sound.file = std::move(file);
    return sound;
}

// The first sound that cannot be read or decoded ends the load, and the sounds gathered so far are
// dropped with the bank.
Result<SoundBank> SoundBank::load(const SoundTable& table, const std::string& folder, bool withMusic) {
    SoundBank bank;
    for (const std::string& name : table.names()) {
        const SoundInfo* info = table.find(name);
        if (info->music && !withMusic) continue;
        const std::string path = folder + "/" + name + ".ogg";
        std::vector<unsigned char> file;
        if (!ReadWhole(path, file)) return Result<SoundBank>::Fail(path + ": cannot read the sound");
        auto sound = decode(name, info->music, std::move(file), path);
        if (!sound) return sound.status();
        Sound kept = std::move(sound).value();
        // Only the playing music's bytes are held: the file is read again when it starts.
        if (kept.music) {
            // The swap gives the memory back at once, where clear() would keep the capacity.
            std::vector<unsigned char>().swap(kept.file);
            kept.path = path;
        }
        bank.add(std::move(kept));
    }
    return bank;
}

void SoundBank::add(Sound sound) {
    // Copied first, because the sound and its own name are moved away while the map entry is being
    // made.
    std::string name = sound.name;
    sounds_.try_emplace(name, std::make_unique<Sound>(std::move(sound)));
}

const SoundBank::Sound* SoundBank::find(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second.get();
}

std::unique_ptr<SoundStream> SoundStream::open(const SoundBank::Sound& sound, std::int64_t fromFrame) {
    std::vector<unsigned char> read;
    // With kept bytes `read` stays empty and the stream owns no data; otherwise the bytes read
    // here move into the stream along with the decoder.
    if (sound.file.empty() && !ReadWhole(sound.path, read)) return nullptr;
    // A vector's buffer stays where it is when the vector moves into the stream.
    const std::vector<unsigned char>& bytes = sound.file.empty() ? read : sound.file;
    int error = 0;
    stb_vorbis* v = openVorbis(bytes, &error);
    if (!v) return nullptr;
    std::unique_ptr<SoundStream> stream(new SoundStream(v, std::move(read)));
    if (fromFrame > 0) stb_vorbis_seek(v, static_cast<unsigned>(fromFrame));
    return stream;
}

// The body runs before file_ is destroyed, so the decoder closes while its bytes still exist.
SoundStream::~SoundStream() { stb_vorbis_close(vorbis_); }

// Zero for a positive count means the end of the file, or data that no longer decodes; the mixer
// takes it as the end of the play.
int SoundStream::read(float* out, int count) {
    int got = 0;
    while (got < count) {
        int n = stb_vorbis_get_samples_float_interleaved(vorbis_, 1, out + got, count - got);
        if (n <= 0) break;
        got += n;
    }
    return got;
}

void SoundStream::rewind() { stb_vorbis_seek_start(vorbis_); }

}  // namespace platform
