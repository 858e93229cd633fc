#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/Clock.h"
#include "platform/services/SoundBank.h"
#include "platform/services/SoundMixer.h"
#include "platform/services/SoundTable.h"

namespace platform {

class ClockedSoundSystem;

// One playing sound. Its position comes from the clock: a play from startMs of `loops` plays of a
// sound of durationMs ends when startMs + elapsed reaches loops * durationMs. Stopping freezes the
// position and raises no end event. Held by shared_ptr so a caller may keep a stopped channel.
class SoundChannel {
public:
    const std::string& name() const { return name_; }
    std::int64_t durationMs() const { return durationMs_; }
    int loops() const { return loops_; }
    bool music() const { return music_; }
    // Tells channels apart for an output, also after one has gone and another took its address.
    std::uint64_t id() const { return order_; }
    // Position inside the current play, 0..durationMs; durationMs once all plays are over.
    std::int64_t positionMs() const;
    // Which play runs now, from 0.
    int currentLoop() const;
    bool playing() const { return !stopped_ && !ended_; }
    bool ended() const { return ended_; }  // finished all loops (not stopped)
    void stop();
    double volume() const { return volume_; }  // 0..1, before the master volume
    void setVolume(double v);
    // Called once, from the sound system's update(), when the channel finishes all its loops.
    void setOnEnd(std::function<void()> fn) { onEnd_ = std::move(fn); }
    void clearOnEnd() { onEnd_ = nullptr; }

private:
    friend class ClockedSoundSystem;
    SoundChannel(ClockedSoundSystem& owner, const SoundInfo& info, std::int64_t startMs, int loops,
                 double volume, std::int64_t nowMs, std::uint64_t order);
    std::int64_t playedMs() const;  // startMs + elapsed, capped at the total
    std::int64_t totalMs() const { return durationMs_ * loops_; }

    ClockedSoundSystem* owner_;  // cleared when the system goes away
    std::string name_;
    std::int64_t durationMs_;
    bool music_;
    int loops_;
    std::int64_t startMs_;
    std::int64_t startedAt_;
    std::int64_t frozenPlayedMs_ = -1;  // set when stopped
    double volume_;
    bool stopped_ = false;
    bool ended_ = false;
    std::uint64_t order_;
    std::function<void()> onEnd_;
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

// Library sounds played by name.
class SoundSystem {
public:
    virtual ~SoundSystem() = default;
    // A new channel, or null for an unknown name or when there is no audio output.
    // loops <= 0 means the table's default; startMs is clamped to the sound.
    virtual SoundChannelPtr play(const std::string& name, std::int64_t startMs = 0, int loops = 0,
                                 double volume = 1.0) = 0;
    virtual bool hasAudioOutput() const = 0;
    virtual double masterVolume() const = 0;
    virtual void setMasterVolume(double v) = 0;  // clamped to 0..1
    // Stops every channel; no end events.
    virtual void stopAll() = 0;
    // Raises the end events that are due (call once per tick), in order of end time, then of play.
    // Returns how many were raised.
    virtual int update() = 0;
    virtual const SoundTable& table() const = 0;
    // Channels that still play.
    virtual std::vector<SoundChannelPtr> channels() const = 0;
};

// The shared clock logic of both implementations.
class ClockedSoundSystem : public SoundSystem {
public:
    ClockedSoundSystem(Clock& clock, SoundTable table);
    ~ClockedSoundSystem() override;

    SoundChannelPtr play(const std::string& name, std::int64_t startMs = 0, int loops = 0,
                         double volume = 1.0) override;
    double masterVolume() const override { return master_; }
    void setMasterVolume(double v) override;
    void stopAll() override;
    int update() override;
    const SoundTable& table() const override { return table_; }
    std::vector<SoundChannelPtr> channels() const override { return active_; }
    Clock& clock() const { return clock_; }

protected:
    // Hooks for an output: the set of playing channels or a volume changed.
    virtual void channelsChanged() {}

private:
    friend class SoundChannel;
    void onChannelStopped(SoundChannel& ch);

    Clock& clock_;
    SoundTable table_;
    double master_ = 1.0;
    std::vector<SoundChannelPtr> active_;
    std::uint64_t nextOrder_ = 1;
};

// Headless and tests: no output, positions from the clock. Reports an audio output unless told not to
// (then play gives no channel, as on a machine without sound).
class VirtualSoundSystem : public ClockedSoundSystem {
public:
    VirtualSoundSystem(Clock& clock, SoundTable table) : ClockedSoundSystem(clock, std::move(table)) {}
    SoundChannelPtr play(const std::string& name, std::int64_t startMs = 0, int loops = 0,
                         double volume = 1.0) override;
    bool hasAudioOutput() const override { return hasOutput_; }
    void setHasAudioOutput(bool on) { hasOutput_ = on; }

private:
    bool hasOutput_ = true;
};

// The window: the sounds' files mixed in SDL's audio thread. When SDL audio cannot open, it reports
// no audio output and still tracks positions.
class SdlSoundSystem : public ClockedSoundSystem {
public:
    SdlSoundSystem(Clock& clock, SoundTable table, SoundBank bank);
    ~SdlSoundSystem() override;
    bool hasAudioOutput() const override { return device_ != 0; }
    // Why the output could not open (empty when it did).
    const std::string& openError() const { return openError_; }

protected:
    void channelsChanged() override;

private:
    static void audioCallback(void* userdata, std::uint8_t* stream, int len);

    std::uint32_t device_ = 0;
    std::string openError_;
    SoundBank bank_;
    std::unique_ptr<SoundMixer> mixer_;
};

// The mixer's voices for the channels that play now, each at its position by the clock.
std::vector<SoundMixer::Request> mixerRequests(const SoundSystem& system, const SoundBank& bank);

}  // namespace platform
