#include <algorithm>

#include "engine/model/Engine.h"
#include "engine/model/Task.h"
#include "platform/services/Services.h"
#include "shell/ShellService.h"

namespace shell {

namespace {

// The volume of the shared silent transform of muted effects.
constexpr double SilentVolume = 0.0;

bool HasAudio(engine::Engine& e) {
    // Read once, the first time a sound is asked for, when nothing set it before.
    if (e.PCHasAudio.IsUnset())
        e.PCHasAudio = e.Platform && e.Platform->sound && e.Platform->sound->hasAudioOutput();
    return e.PCHasAudio.ToBool();
}

}  // namespace

// The seam's third argument is the synchronous owner: a sound that a task waits for is forced, so it
// plays (and ends) even on a device that reports no audio. The fifth marks an effect.
engine::ChannelPtr ShellService::PlaySound(const std::string& name, int loops, engine::Task* owner,
                                           const engine::Value& position, bool effect, engine::Task* task) {
    engine::Engine& e = *engine_;
    const bool force = owner != nullptr;
    if (name.empty()) return nullptr;
    if (!HasAudio(e) && !force && name != "detect_audio") return nullptr;
    std::string resolved = e.Storage().ResolveValue(engine::Value(name), task, false).ToText();
    if (!e.Platform || !e.Platform->sound || !e.Platform->sound->table().has(resolved)) return nullptr;
    platform::SoundSystem& sounds = *e.Platform->sound;
    const bool looped = loops > 0;
    const double startMs = position.IsUnset() ? 0.0 : std::max(0.0, position.ToNumber());
    engine::ChannelPtr channel;
    if (effect && !e.EffectsOn) {
        // Silent, but the channel runs and ends as usual so a task waiting for it still finishes.
        channel = looped ? sounds.play(resolved, static_cast<std::int64_t>(startMs), loops, SilentVolume)
                         : sounds.play(resolved, 0, 1, SilentVolume);
    } else if (!looped) {
        channel = sounds.play(resolved, 0, 1);
    } else {
        channel = sounds.play(resolved, static_cast<std::int64_t>(startMs), loops);
        if (!channel) {
            e.TraceLog("SOUND \"" + resolved + "\" refused " + std::to_string(loops) + " loops from " +
                       std::to_string(static_cast<long long>(startMs)) + " ms" +
                       (task ? " in " + task->Where() : std::string()));
            if (e.IsTestBuild()) e.HaltEngine("the sound \"" + resolved + "\" could not play with its loops");
        }
    }
    return channel;
}

void ShellService::StopSoundTasks() {
    engine::Engine& e = *engine_;
    for (int n = 1; n <= e.nSoundTasks; ++n) {
        engine::Task* task = e.SoundTasks[n];
        if (!task || !task->Other().PlayingSound) continue;
        const bool synchronous = task->SubType == "SINCRONO";
        if (task->Other().SoundChannel) {
            if (synchronous) task->Other().SoundChannel->clearOnEnd();
            task->Other().SoundChannel->stop();
            task->EditOther().SoundChannel = nullptr;
        }
        if (synchronous) task->Complete();
        task->EditOther().PlayingSound = false;
    }
}

void ShellService::StopAllSounds() {
    engine::Engine& e = *engine_;
    if (e.Platform && e.Platform->sound) e.Platform->sound->stopAll();
    StopSoundTasks();
    e.PlayingSceneMusic = false;
    e.TitleMusicPlaying = false;
}

bool ShellService::IsAlwaysPlayMusic(const std::string& name) const {
    return std::find(AlwaysPlayMusicNames.begin(), AlwaysPlayMusicNames.end(), name) != AlwaysPlayMusicNames.end();
}

}  // namespace shell
