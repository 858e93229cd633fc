/*
 * Plays, loops, mutes and stops sounds through the shell and checks the channels and tasks that
 * result. Each test builds its own ShellRoomWorld, and sounds end only as Advance moves that
 * world's clock, so an end can be checked to the millisecond. PCHasAudio is set before playing,
 * except in the test that leaves the shell to ask the device. A sound is started either by a
 * direct PlaySound call, which returns its channel, or by a SOUND task, which keeps the channel in
 * Other().
 */
#include <gtest/gtest.h>

#include "ShellRoomWorld.h"
#include "engine/model/Task.h"
#include "platform/services/SoundBank.h"

namespace {

using shelltest::ShellRoomWorld;

// Adds the task to the world's sequence without starting it. Callers may still change the sound
// name through EditOther before Start, or pass the task to PlaySound merely as an owner.
engine::Task* SoundTask(ShellRoomWorld& world, const std::string& id, const std::string& subtype) {
    engine::Task* task = world.Sequence->AddAction(id, "SOUND", subtype, "", "START");
    task->EditOther().SoundName = "sndPuerta";
    return task;
}

TEST(PlaySound, WithEffectsOffAnEffectPlaysSilentlyAndStillEnds) {
    ShellRoomWorld world;
    world.Engine.PCHasAudio = true;
    world.Engine.EffectsOn = false;
    engine::ChannelPtr channel = world.Shell->PlaySound("sndPuerta", 0, nullptr, engine::Value(), true, nullptr);
    ASSERT_TRUE(channel);
    // Muting works through the volume, not by refusing the channel: with no channel there would be
    // no end to report, and whatever waits for the sound would wait for good.
    EXPECT_EQ(channel->volume(), 0.0);
    bool ended = false;
    // The callback can be set after playing has begun because no time passes until Advance.
    channel->setOnEnd([&ended] { ended = true; });
    world.Advance(1000);
    EXPECT_TRUE(ended);
}

TEST(PlaySound, ASynchronousSoundTaskEndsWhenItsSoundEnds) {
    ShellRoomWorld world;
    world.Engine.PCHasAudio = true;
    world.Engine.EffectsOn = false;
    engine::Task* task = SoundTask(world, "S", "SINCRONO");
    task->Start();
    // Without a channel the state checks below would say nothing about the sound, so the test
    // stops here.
    ASSERT_TRUE(task->Other().SoundChannel);
    EXPECT_EQ(task->State, engine::TaskState::Running);
    world.Advance(1000);
    EXPECT_EQ(task->State, engine::TaskState::Done);
}

TEST(PlaySound, ASynchronousSoundTaskOfEachShippedEffectEndsAtItsFilesLastSample) {
    auto table = platform::SoundTable::loadFile(ADV_TEST_FIXTURES "/../../data/sounds.json");
    ASSERT_TRUE(table) << table.reason();
    // The table gives the names and the bank gives the frame counts from which the expected end is
    // worked out.
    auto bank = platform::SoundBank::load(*table, table->soundFolder(), false);
    ASSERT_TRUE(bank) << bank.reason();
    for (const std::string& name : table->names()) {
        if (table->find(name)->music) continue;
        ShellRoomWorld world;
        // Replaced before anything plays, so the shipped table is used instead of the world's own
        // sounds. It takes the world's clock; otherwise Advance would not move the sound.
        world.Platform->sound = std::make_unique<platform::VirtualSoundSystem>(world.Clock(), *table);
        world.Engine.PCHasAudio = true;
        engine::Task* task = SoundTask(world, "S", "SINCRONO");
        task->EditOther().SoundName = name;
        task->Start();
        ASSERT_TRUE(task->Other().SoundChannel) << name;
        // Multiplying first matters in integer arithmetic: 11025 frames at a rate of 44100 would
        // give 250 ms, while dividing first would give 0. A fraction of a millisecond is dropped.
        const std::int64_t endMs = bank->find(name)->frames * 1000 / platform::SoundBank::Rate;
        // The two steps pin the end to one millisecond: for a 250 ms sound the task still runs at
        // 249 and is done at 250.
        world.Advance(endMs - 1);
        EXPECT_EQ(task->State, engine::TaskState::Running) << name << " ended before its file did";
        world.Advance(1);
        EXPECT_EQ(task->State, engine::TaskState::Done) << name << " went on past its file's end";
    }
}

TEST(PlaySound, WhoGetsAChannel) {
    struct Case {
        const char* name;
        bool audio;
        // Forcing means passing a task as the owner; a null owner leaves the decision to the audio
        // flag and the name.
        bool forced;
        bool played;
    };
    const Case cases[] = {
        {"", true, true, false},               // an empty name, even forced
        {"sndNada", true, false, false},       // no such library sound
        {"sndPuerta", true, false, true},
        {"sndPuerta", false, false, false},    // no audio output
        {"sndPuerta", false, true, true},      // forced
        {"detect_audio", false, false, true},  // always tried
    };
    for (const Case& c : cases) {
        ShellRoomWorld world;
        world.Engine.PCHasAudio = c.audio;
        // The owner is never started, so the channel can come only from the direct call below. For
        // the row without audio but forced, the non-null owner alone gets sndPuerta played.
        engine::Task* owner = c.forced ? SoundTask(world, "S", "SINCRONO") : nullptr;
        engine::ChannelPtr channel = world.Shell->PlaySound(c.name, 0, owner, engine::Value(), false, nullptr);
        EXPECT_EQ(channel != nullptr, c.played) << c.name << " audio " << c.audio << " forced " << c.forced;
    }
}

TEST(PlaySound, ALoopCountPlaysFromTheStartPositionAndWithoutItOnceFromZero) {
    ShellRoomWorld world;
    world.Engine.PCHasAudio = true;
    engine::ChannelPtr looped = world.Shell->PlaySound("sndPuerta", 3, nullptr, engine::Value(400.0), false, nullptr);
    // Only the loop count differs from the call above. With 0 the start position of 400 is ignored
    // and the channel reports one loop from 0, not zero loops.
    engine::ChannelPtr once = world.Shell->PlaySound("sndPuerta", 0, nullptr, engine::Value(400.0), false, nullptr);
    ASSERT_TRUE(looped && once);
    EXPECT_EQ(looped->loops(), 3);
    EXPECT_EQ(looped->positionMs(), 400);
    EXPECT_EQ(once->loops(), 1);
    EXPECT_EQ(once->positionMs(), 0);
}

TEST(PlaySound, EffectsPlayAtFullVolumeWhileEffectsAreOn) {
    ShellRoomWorld world;
    world.Engine.PCHasAudio = true;
    // Same arguments as in the silent case at the top; EffectsOn alone makes the volume 1.0
    // instead of 0.0.
    engine::ChannelPtr channel = world.Shell->PlaySound("sndPuerta", 0, nullptr, engine::Value(), true, nullptr);
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->volume(), 1.0);
}

TEST(PlaySound, AudioIsReadFromTheDeviceWhenNothingSetIt) {
    ShellRoomWorld world;
    // Only the device is told that there is no output. PCHasAudio stays unset, so PlaySound has to
    // find the answer itself.
    world.Sounds().setHasAudioOutput(false);
    EXPECT_FALSE(world.Shell->PlaySound("sndPuerta", 0, nullptr, engine::Value(), false, nullptr));
    EXPECT_FALSE(world.Engine.PCHasAudio.ToBool());
}

TEST(StopAllSounds, CompletesAPlayingSynchronousSoundTaskAndClearsTheMusicFlags) {
    ShellRoomWorld world;
    world.Engine.PCHasAudio = true;
    engine::Task* sync = SoundTask(world, "S", "SINCRONO");
    engine::Task* async = SoundTask(world, "A", "ASINCRONO");
    sync->Start();
    async->Start();
    // Both must be playing first, or the cleared flags below would prove nothing.
    ASSERT_TRUE(sync->Other().PlayingSound && async->Other().PlayingSound);
    // The music flags are set by hand with no music playing: StopAllSounds has to clear them
    // whether or not it finds a music channel.
    world.Engine.PlayingSceneMusic = true;
    world.Engine.TitleMusicPlaying = true;
    world.Shell->StopAllSounds();
    // A synchronous task holds up what follows it until its sound ends. Stopping the sound must
    // therefore complete the task too, not just drop the channel.
    EXPECT_EQ(sync->State, engine::TaskState::Done);
    EXPECT_FALSE(sync->Other().PlayingSound);
    EXPECT_FALSE(async->Other().PlayingSound);
    EXPECT_FALSE(sync->Other().SoundChannel);
    EXPECT_TRUE(world.Sounds().channels().empty());
    EXPECT_FALSE(world.Engine.PlayingSceneMusic);
    EXPECT_FALSE(world.Engine.TitleMusicPlaying);
}

TEST(IsAlwaysPlayMusic, AnswersFromItsListWhichStartsEmpty) {
    ShellRoomWorld world;
    EXPECT_FALSE(world.Shell->IsAlwaysPlayMusic("musLago"));
    // The list is filled directly, and the same name gives the opposite answer afterwards, so the
    // result comes from the list and not from the name.
    world.Shell->AlwaysPlayMusicNames.push_back("musLago");
    EXPECT_TRUE(world.Shell->IsAlwaysPlayMusic("musLago"));
}

}  // namespace
