#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/services/SoundBank.h"

namespace platform {

// Mixes the sounding channels into one mono output, for the window's audio thread and the page's
// audio callback alike. The main thread says which voices sound (set); the output pulls samples
// (mix), which neither allocates nor waits.
class SoundMixer {
public:
    struct Request {
        std::uint64_t key;  // the channel's
        const SoundBank::Sound* sound;
        std::int64_t startFrame;  // inside the first play
        int plays;                // from the start frame on, the first included
        float gain;
    };
    // How the main thread changes what the output reads: runs the function under the output's lock.
    using Locked = std::function<void(const std::function<void()>&)>;

    explicit SoundMixer(int outputRate);
    ~SoundMixer();

    // The voices to sound now. A voice whose key already sounds goes on from where it stands (only
    // its gain changes); streams open here, before the lock, and old ones close after it.
    void set(const std::vector<Request>& wanted, const Locked& locked);
    // Writes `frames` samples at the output rate, clamped to -1..1.
    void mix(float* out, int frames);
    int outputRate() const { return outputRate_; }

private:
    struct Voice {
        std::uint64_t key;
        const SoundBank::Sound* sound;
        float gain;
        std::int64_t frame;
        int playsLeft;
        std::unique_ptr<SoundStream> stream;
    };
    void addVoices(float* out, int frames);  // at the sounds' own rate
    void addVoice(Voice& v, float* out, int frames);

    int outputRate_;
    double step_;  // source samples per output sample
    std::vector<Voice> voices_;
    std::vector<float> decoded_;  // a stream's samples on their way into the mix
    // Resampling, when the output's rate is not the sounds': a run of mixed source samples and the
    // two the next output sample falls between.
    std::vector<float> source_;
    std::size_t sourceAt_ = 0;
    double phase_ = 1.0;
    float before_ = 0, after_ = 0;
};

}  // namespace platform
