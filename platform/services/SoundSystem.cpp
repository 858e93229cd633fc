/*
 * Keeps sound channels by the clock alone: positions and ends are computed from the start time,
 * whether or not anything is heard. The system lists the active channels, and each change to them
 * calls channelsChanged, where an output can rebuild its voices. update takes the finished
 * channels off the list and then raises their end listeners. Channels may be held by callers after
 * they end, so they are frozen before their system goes away.
 */
#include "platform/services/SoundSystem.h"

#include <algorithm>

namespace platform {

SoundChannel::SoundChannel(ClockedSoundSystem& owner, const SoundInfo& info, std::int64_t startMs, int loops,
                           double volume, std::int64_t nowMs, std::uint64_t order)
    : owner_(&owner),
      name_(info.name),
      durationMs_(info.durationMs),
      music_(info.music),
      loops_(loops),
      startMs_(startMs),
      startedAt_(nowMs),
      volume_(std::clamp(volume, 0.0, 1.0)),
      order_(order) {}

// Counts across all loops, from the start offset: begun at 500 ms into the sound when the clock
// read 1000, a channel has played 1300 at clock 1800. A frozen value of zero or more overrides the
// clock.
std::int64_t SoundChannel::playedMs() const {
    if (frozenPlayedMs_ >= 0) return frozenPlayedMs_;
    if (ended_ || !owner_) return totalMs();
    return std::min(startMs_ + (owner_->clock().nowMs() - startedAt_), totalMs());
}

std::int64_t SoundChannel::positionMs() const {
    std::int64_t played = playedMs();
    if (durationMs_ <= 0) return 0;
    // At the very end the remainder would be 0, as if the sound stood at its beginning.
    if (played >= totalMs()) return durationMs_;
    return played % durationMs_;
}

int SoundChannel::currentLoop() const {
    if (durationMs_ <= 0) return 0;
    // With three loops of 1000 ms, 2300 played gives index 2; at 3000 the division gives 3, which
    // is held at 2.
    return static_cast<int>(std::min<std::int64_t>(playedMs() / durationMs_, loops_ - 1));
}

void SoundChannel::stop() {
    if (!playing()) return;
    frozenPlayedMs_ = playedMs();
    stopped_ = true;
    // A stopped channel raises no end event.
    onEnd_ = nullptr;
    // Comes last, because leaving the active list may release the last reference to this channel.
    if (owner_) owner_->onChannelStopped(*this);
}

void SoundChannel::setVolume(double v) {
    volume_ = std::clamp(v, 0.0, 1.0);
    if (owner_ && playing()) owner_->channelsChanged();
}

ClockedSoundSystem::ClockedSoundSystem(Clock& clock, SoundTable table) : clock_(clock), table_(std::move(table)) {}

ClockedSoundSystem::~ClockedSoundSystem() {
    // Channels kept by callers outlive us: freeze them so they never reach back.
    for (auto& ch : active_) {
        // Must precede clearing owner_, since without an owner playedMs answers the full length.
        ch->frozenPlayedMs_ = ch->playedMs();
        ch->stopped_ = true;
        ch->onEnd_ = nullptr;
        ch->owner_ = nullptr;
    }
}

SoundChannelPtr ClockedSoundSystem::play(const std::string& name, std::int64_t startMs, int loops, double volume) {
    const SoundInfo* info = table_.find(name);
    if (!info) return nullptr;
    // Zero or fewer loops means the table's own count, and at least one.
    if (loops <= 0) loops = std::max(info->loops, 1);
    startMs = std::clamp<std::int64_t>(startMs, 0, info->durationMs);
    SoundChannelPtr ch(new SoundChannel(*this, *info, startMs, loops, volume, clock_.nowMs(), nextOrder_++));
    active_.push_back(ch);
    channelsChanged();
    return ch;
}

void ClockedSoundSystem::setMasterVolume(double v) {
    master_ = std::clamp(v, 0.0, 1.0);
    channelsChanged();
}

void ClockedSoundSystem::stopAll() {
    std::vector<SoundChannelPtr> all;
    // Emptying the list first lets one channelsChanged serve all the channels, instead of one for
    // each.
    all.swap(active_);
    for (auto& ch : all) {
        ch->frozenPlayedMs_ = ch->playedMs();
        ch->stopped_ = true;
        ch->onEnd_ = nullptr;
    }
    channelsChanged();
}

void ClockedSoundSystem::onChannelStopped(SoundChannel& ch) {
    active_.erase(std::remove_if(active_.begin(), active_.end(), [&](const SoundChannelPtr& p) { return p.get() == &ch; }),
                  active_.end());
    channelsChanged();
}

int ClockedSoundSystem::update() {
    // Take the due channels out first: an end listener may play, stop or stop all.
    const std::int64_t now = clock_.nowMs();
    std::vector<std::pair<std::int64_t, SoundChannelPtr>> due;
    for (auto& ch : active_) {
        // The start offset shortens the wait: a total of 3000 ms begun at 500 when the clock read
        // 2000 ends at 4500.
        std::int64_t endsAt = ch->startedAt_ + (ch->totalMs() - ch->startMs_);
        if (endsAt <= now) due.emplace_back(endsAt, ch);
    }
    if (due.empty()) return 0;
    // After a long tick several ends may be due; they are raised in the order they fell, and those
    // of the same moment in the order they were started.
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->order_ < b.second->order_;
    });
    for (auto& [_, ch] : due) {
        ch->ended_ = true;
        active_.erase(std::find(active_.begin(), active_.end(), ch));
    }
    // The output drops the ended channels before the listeners run, so a sound started by a
    // listener is added to an up-to-date list.
    channelsChanged();
    int raised = 0;
    for (auto& [_, ch] : due) {
        // Moved out so that what the listener captured is released after this one call, even if a
        // caller keeps the channel.
        std::function<void()> fn = std::move(ch->onEnd_);
        ch->onEnd_ = nullptr;
        // Channels without a listener count too.
        ++raised;
        if (fn) fn();
    }
    return raised;
}

SoundChannelPtr VirtualSoundSystem::play(const std::string& name, std::int64_t startMs, int loops, double volume) {
    // Without an output the caller gets null, the same answer as for an unknown name.
    if (!hasOutput_) return nullptr;
    return ClockedSoundSystem::play(name, startMs, loops, volume);
}

}  // namespace platform

namespace platform {

// Turns the channels' clock positions into voices for the mixer, with the channel's id as the key
// by which a sounding voice is recognised from one call to the next.
std::vector<SoundMixer::Request> mixerRequests(const SoundSystem& system, const SoundBank& bank) {
    std::vector<SoundMixer::Request> out;
    for (const auto& ch : system.channels()) {
        const SoundBank::Sound* sound = bank.find(ch->name());
        if (!sound) continue;  // a music the page has not fetched yet: it starts when it arrives
        // 1500 ms into a play is sample 33075. A channel of three loops in its second has index 1
        // and asks for 2 plays, the current one included.
        out.push_back({ch->id(), sound, ch->positionMs() * SoundBank::Rate / 1000, ch->loops() - ch->currentLoop(),
                       static_cast<float>(ch->volume() * system.masterVolume())});
    }
    return out;
}

}  // namespace platform
