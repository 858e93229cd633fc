/*
 * Sums the wanted voices into one mono output. The main thread builds a new voice list in set and
 * swaps it in under the lock, while the output thread advances the voices in mix. When the
 * output's rate differs from the sounds', voices are first mixed in runs at their own rate and
 * then interpolated.
 */
#include "platform/services/SoundMixer.h"

#include <algorithm>

namespace platform {

namespace {
// The length of a resampling run, and the most that one stream read can deliver.
constexpr int ChunkFrames = 1024;
}

// An output at 44100 Hz gives a step of 0.5, so each source sample spans two output samples; a
// rate of zero or less falls back to the sounds' own, with step 1.
SoundMixer::SoundMixer(int outputRate)
    : outputRate_(outputRate > 0 ? outputRate : SoundBank::Rate),
      step_(static_cast<double>(SoundBank::Rate) / outputRate_),
      decoded_(ChunkFrames),
      source_(ChunkFrames) {
    // Standing at the end marks the run as used up, so the first sample asked for mixes a fresh
    // one.
    sourceAt_ = source_.size();
}

SoundMixer::~SoundMixer() = default;

void SoundMixer::set(const std::vector<Request>& wanted, const Locked& locked) {
    // Only this thread changes the list itself, so it may be read here without the lock.
    std::vector<Voice> next;
    next.reserve(wanted.size());
    for (const Request& r : wanted) {
        if (!r.sound || r.plays <= 0) continue;
        Voice v{r.key, r.sound, r.gain, std::clamp<std::int64_t>(r.startFrame, 0, r.sound->frames), r.plays, nullptr};
        // A key that already sounds gets no new stream here: it takes over the open one under the
        // lock.
        const bool sounding = std::any_of(voices_.begin(), voices_.end(), [&](const Voice& o) { return o.key == r.key; });
        if (r.sound->music && !sounding) {
            v.stream = SoundStream::open(*r.sound, v.frame);
            if (!v.stream) continue;
        }
        next.push_back(std::move(v));
    }
    // Positions are copied under the lock because the output moves them until then; an earlier
    // copy would repeat samples. A voice that has finished brings its playsLeft of 0 along, so it
    // stays silent instead of starting over.
    locked([&] {
        for (Voice& v : next)
            for (Voice& old : voices_)
                if (old.key == v.key && old.sound == v.sound) {
                    v.frame = old.frame;
                    v.playsLeft = old.playsLeft;
                    if (old.stream) v.stream = std::move(old.stream);
                }
        voices_.swap(next);
    });
    // `next` holds the voices that went: their streams close here, outside the lock.
}

void SoundMixer::addVoice(Voice& v, float* out, int frames) {
    const SoundBank::Sound& s = *v.sound;
    int done = 0;
    while (done < frames && v.playsLeft > 0) {
        // Stops at the end of the play: with 1024 frames to fill and a 1000-sample sound standing
        // at 600, this pass adds 400 and the next play supplies the rest.
        const int want = static_cast<int>(std::min<std::int64_t>(frames - done, s.frames - v.frame));
        if (want <= 0) {
            // A play ends exactly at the file's last sample; the next starts at its first.
            --v.playsLeft;
            v.frame = 0;
            if (v.stream && v.playsLeft > 0) v.stream->rewind();
            continue;
        }
        int n;
        if (v.stream) {
            // Capped at the buffer's size, so the audio thread never has to allocate; the outer
            // loop fetches what is left.
            n = v.stream->read(decoded_.data(), std::min(want, static_cast<int>(decoded_.size())));
            if (n == 0) {
                v.frame = s.frames;  // the file ended early: end this play
                continue;
            }
            for (int i = 0; i < n; ++i) out[done + i] += v.gain * decoded_[i];
        } else {
            n = want;
            const std::int16_t* from = s.samples.data() + v.frame;
            const float gain = v.gain * SoundBank::SampleScale;
            for (int i = 0; i < n; ++i) out[done + i] += gain * from[i];
        }
        v.frame += n;
        done += n;
    }
}

void SoundMixer::addVoices(float* out, int frames) {
    for (Voice& v : voices_) addVoice(v, out, frames);
}

void SoundMixer::mix(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    if (step_ == 1.0) {
        addVoices(out, frames);
    } else {
        for (int i = 0; i < frames; ++i) {
            // With step 0.5 the phase runs 1, 0.5, 1, and so on, and a new source sample is taken
            // whenever it reaches 1. The output trails the source by one sample, since it needs
            // both neighbours to interpolate.
            while (phase_ >= 1.0) {
                if (sourceAt_ == source_.size()) {
                    std::fill(source_.begin(), source_.end(), 0.0f);
                    // A run is mixed ahead, so a change made by set is heard up to 1024 source
                    // samples (about 46 ms) later.
                    addVoices(source_.data(), static_cast<int>(source_.size()));
                    sourceAt_ = 0;
                }
                before_ = after_;
                after_ = source_[sourceAt_++];
                phase_ -= 1.0;
            }
            out[i] = before_ + (after_ - before_) * static_cast<float>(phase_);
            phase_ += step_;
        }
    }
    // Voices add up freely until here: 0.8 and 0.6 make 1.4, which goes out as 1.
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace platform
