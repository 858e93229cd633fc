#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/services/SoundSystem.h"

namespace platform {

// The voices the audio thread mixes; rebuilt on the main thread under the device lock.
struct SdlSoundSystem::Mixer {
    struct Entry {
        const SoundChannel* key;
        Voice voice;
    };
    std::vector<Entry> entries;
    int sampleRate = 22050;
};

namespace {
constexpr double ToneGain = 0.15;  // a tone per sound is a stand-in; keep it quiet
}

SdlSoundSystem::SdlSoundSystem(Clock& clock, SoundTable table)
    : ClockedSoundSystem(clock, std::move(table)), mixer_(std::make_unique<Mixer>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        openError_ = std::string("SDL audio could not start: ") + SDL_GetError();
        return;
    }
    SDL_AudioSpec want{};
    want.freq = 22050;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlSoundSystem::audioCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        openError_ = std::string("SDL audio device could not open: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mixer_->sampleRate = have.freq;
    SDL_PauseAudioDevice(device_, 0);
}

SdlSoundSystem::~SdlSoundSystem() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device_ = 0;
    }
}

void SdlSoundSystem::channelsChanged() {
    if (device_ == 0) return;
    std::vector<Mixer::Entry> next;
    for (const auto& ch : channels()) {
        if (ch->toneHz() <= 0) continue;
        Voice v{ch->toneHz(), ToneGain * ch->volume() * masterVolume(), 0.0};
        next.push_back({ch.get(), v});
    }
    SDL_LockAudioDevice(device_);
    // Keep the phase of voices that go on, so a volume change does not click.
    for (auto& e : next)
        for (const auto& old : mixer_->entries)
            if (old.key == e.key) e.voice.phase = old.voice.phase;
    mixer_->entries.swap(next);
    SDL_UnlockAudioDevice(device_);
}

void SdlSoundSystem::audioCallback(void* userdata, std::uint8_t* stream, int len) {
    auto* self = static_cast<SdlSoundSystem*>(userdata);
    auto* out = reinterpret_cast<float*>(stream);
    const int count = len / static_cast<int>(sizeof(float));
    std::fill(out, out + count, 0.0f);
    const double rate = self->mixer_->sampleRate;
    for (auto& e : self->mixer_->entries) {
        const double step = 2.0 * std::numbers::pi * e.voice.toneHz / rate;
        double phase = e.voice.phase;
        for (int i = 0; i < count; ++i) {
            out[i] += static_cast<float>(e.voice.gain * std::sin(phase));
            phase += step;
        }
        e.voice.phase = std::fmod(phase, 2.0 * std::numbers::pi);
    }
    for (int i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace platform
