/*
 * Sends the clocked channels to an SDL audio device. Each change of the channels becomes a new
 * voice list for the mixer, and SDL's callback pulls samples from that mixer on its own thread.
 * When SDL audio or the device does not open, the constructor keeps the reason in openError_
 * instead of throwing.
 */
#include <SDL.h>

#include <algorithm>

#include "platform/services/SoundSystem.h"

namespace platform {

SdlSoundSystem::SdlSoundSystem(Clock& clock, SoundTable table, SoundBank bank)
    : ClockedSoundSystem(clock, std::move(table)), bank_(std::move(bank)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        openError_ = std::string("SDL audio could not start: ") + SDL_GetError();
        return;
    }
    SDL_AudioSpec want{};
    want.freq = SoundBank::Rate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlSoundSystem::audioCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to what the device takes, so the mixer always runs at the
    // sounds' own rate and its loops stay sample-exact.
    mixer_ = std::make_unique<SoundMixer>(SoundBank::Rate);
    // The mixer has to exist by now, because the callback uses it without a null check.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        openError_ = std::string("SDL audio device could not open: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens a device paused; callbacks begin here.
    SDL_PauseAudioDevice(device_, 0);
}

SdlSoundSystem::~SdlSoundSystem() {
    if (device_ != 0) {
        // Closing ends the callbacks, so none can reach mixer_ once the members are destroyed.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device_ = 0;
    }
}

void SdlSoundSystem::channelsChanged() {
    if (device_ == 0) return;
    // The device lock covers just the swap, so reading and opening music files does not hold up
    // the callback.
    mixer_->set(mixerRequests(*this, bank_), [this](const std::function<void()>& swap) {
        SDL_LockAudioDevice(device_);
        swap();
        SDL_UnlockAudioDevice(device_);
    });
}

void SdlSoundSystem::audioCallback(void* userdata, std::uint8_t* stream, int len) {
    auto* self = static_cast<SdlSoundSystem*>(userdata);
    // SDL gives the length in bytes: 4096 bytes of mono floats are 1024 frames.
    self->mixer_->mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)));
}

}  // namespace platform
