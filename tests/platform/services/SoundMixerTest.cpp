/*
 * Drives the mixer without an audio device: a test hands it a full list of wanted voices through
 * set, pulls frames with mix and compares the samples. A request carries an id, a pointer to a
 * sound, a start frame, a number of plays and a gain; the id ties a voice to the one from the
 * previous set. Because requests point at sounds, each sound or bank is declared before the mixer
 * that plays it and outlives it. Short hand-made effects give exact values, while the music tests
 * read the shipped files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/services/SoundMixer.h"
#include "platform/services/SoundSystem.h"
#include "tests/TempFolder.h"

namespace platform {
namespace {

// An effect kept as the bank keeps one; the tests' values are exact in 16 bits.
SoundBank::Sound effect(const std::vector<float>& samples) {
    // Samples are scaled by 32768, so 0.125 is stored as 4096. Values have to stay below 1.0,
    // which would become 32768, one more than 16 bits hold.
    SoundBank::Sound s;
    s.name = "fx";
    s.frames = static_cast<std::int64_t>(samples.size());
    for (float x : samples) s.samples.push_back(static_cast<std::int16_t>(std::lround(x * 32768.0f)));
    return s;
}

// Runs the swap on the spot. These tests set and mix on one thread, so there is nothing to lock
// out.
const SoundMixer::Locked Direct = [](const std::function<void()>& swap) { swap(); };

std::vector<float> mixed(SoundMixer& mixer, int frames) {
    std::vector<float> out(frames);
    mixer.mix(out.data(), frames);
    return out;
}

TEST(SoundMixer, PlaysFromTheStartFrameThenWholePlaysAndEndsAtTheLastSample) {
    const SoundBank::Sound s = effect({0.125f, 0.25f, 0.375f, 0.5f, 0.625f});
    struct Case {
        std::int64_t start;
        int plays;
        std::vector<float> want;
    };
    // Start 3 with 2 plays gives the last two samples, then all five, then silence: the start
    // frame shortens the first play only. Start 5 lies at the very end of the sound, so its single
    // play has nothing left to give.
    const Case cases[] = {
        {0, 1, {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0, 0, 0}},
        {3, 2, {0.5f, 0.625f, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0}},
        {0, 2, {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.125f, 0.25f, 0.375f}},
        {5, 1, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SoundMixer mixer(SoundBank::Rate);
        mixer.set({{1, &s, c.start, c.plays, 1.0f}}, Direct);
        // The break after 3 frames falls inside a play, so the mixer has to carry the voice's
        // place from one call to the next.
        std::vector<float> out = mixed(mixer, 3);
        std::vector<float> rest = mixed(mixer, 5);  // across two pulls, as an output asks
        out.insert(out.end(), rest.begin(), rest.end());
        for (std::size_t i = 0; i < c.want.size(); ++i) EXPECT_FLOAT_EQ(out[i], c.want[i]) << c.start << "/" << i;
    }
}

TEST(SoundMixer, AVoiceThatGoesOnKeepsItsPlaceAndTakesItsNewGain) {
    const SoundBank::Sound s = effect({0.125f, 0.25f, 0.375f, 0.5f});
    SoundMixer mixer(SoundBank::Rate);
    mixer.set({{7, &s, 0, 1, 1.0f}}, Direct);
    mixed(mixer, 2);
    // Two frames were already played, so the next samples are 0.375 and 0.5, halved to 0.1875 and
    // 0.25. Id 7 is what marks this as the same voice; the new gain applies from the very first
    // sample.
    mixer.set({{7, &s, 0, 1, 0.5f}}, Direct);  // a volume change: the start frame is not taken again
    std::vector<float> out = mixed(mixer, 2);
    EXPECT_FLOAT_EQ(out[0], 0.1875f);
    EXPECT_FLOAT_EQ(out[1], 0.25f);
    mixer.set({}, Direct);
    EXPECT_FLOAT_EQ(mixed(mixer, 1)[0], 0.0f);
}

TEST(SoundMixer, MixesVoicesTogetherAndClampsTheSum) {
    const SoundBank::Sound a = effect({0.75f, -0.75f}), b = effect({0.5f, -0.125f});
    SoundMixer mixer(SoundBank::Rate);
    // The first samples add up to 1.25 and are held at 1.0; the second add up to -0.875, which is
    // in range and stays as it is.
    mixer.set({{1, &a, 0, 1, 1.0f}, {2, &b, 0, 1, 1.0f}}, Direct);
    std::vector<float> out = mixed(mixer, 2);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_FLOAT_EQ(out[1], -0.875f);
}

TEST(SoundMixer, AMusicStreamLoopsSampleExactlyAcrossItsEnd) {
    auto table = SoundTable::loadFile(ADV_TEST_FIXTURES "/../../data/sounds.json");
    ASSERT_TRUE(table) << table.reason();
    auto bank = SoundBank::load(*table, table->soundFolder());
    ASSERT_TRUE(bank) << bank.reason();
    const SoundBank::Sound& music = *bank->find("fondo_celda_low");
    ASSERT_TRUE(music.music);
    // The reference: the file's first and last samples, read straight through.
    auto whole = SoundStream::open(music, 0);
    std::vector<float> all(static_cast<std::size_t>(music.frames));
    ASSERT_EQ(whole->read(all.data(), static_cast<int>(all.size())), music.frames);

    SoundMixer mixer(SoundBank::Rate);
    const int tail = 700;
    // Starts 700 frames before the end with two plays, so one pull of 1400 frames holds the last
    // 700 samples followed directly by the first 700. A gap, a repeat or a lost sample at the join
    // would shift the second half.
    mixer.set({{1, &music, music.frames - tail, 2, 1.0f}}, Direct);
    std::vector<float> out = mixed(mixer, 2 * tail);
    for (int i = 0; i < tail; ++i) EXPECT_NEAR(out[i], all[all.size() - tail + i], 1e-4) << i;
    for (int i = 0; i < tail; ++i) EXPECT_NEAR(out[tail + i], all[i], 1e-4) << i;
}

// The bank holds no music's bytes: a music reads its file when it starts; one gone since start-up
// stays silent instead of halting the game.
TEST(SoundMixer, AMusicReadsItsFileWhenItStartsAndOneGoneSinceIsSilent) {
    auto table = SoundTable::loadFile(ADV_TEST_FIXTURES "/../../data/sounds.json");
    ASSERT_TRUE(table) << table.reason();
    testsupport::TempFolder folder("music-gone");
    for (const std::string& name : table->names())
        std::filesystem::copy_file(table->soundFolder() + "/" + name + ".ogg", folder / (name + ".ogg"));
    // The bank is loaded while every file is still there; one is removed only afterwards, which is
    // the case under test.
    auto bank = SoundBank::load(*table, folder.path().string());
    ASSERT_TRUE(bank) << bank.reason();
    const SoundBank::Sound& music = *bank->find("fondo_celda_low");
    EXPECT_TRUE(music.file.empty());
    for (bool gone : {false, true}) {
        if (gone) std::filesystem::remove(folder / "fondo_celda_low.ogg");
        // A new mixer each time, so the music starts afresh and has to open its file again rather
        // than go on with a stream already open.
        SoundMixer mixer(SoundBank::Rate);
        mixer.set({{1, &music, 0, 1, 1.0f}}, Direct);
        double peak = 0;
        for (float x : mixed(mixer, 22050)) peak = std::max(peak, static_cast<double>(std::fabs(x)));
        if (gone) EXPECT_EQ(peak, 0.0);
        else EXPECT_GT(peak, 0.01);
    }
}

TEST(SoundMixer, AnOutputAtAnotherRateGetsTheSoundStretchedToIt) {
    const SoundBank::Sound s = effect(std::vector<float>(100, 0.5f));
    // At twice the bank's rate, 100 frames have to fill about 200. The 260 pulled leave room to
    // see the sound end, and the margin of 3 allows for blended samples at its edges.
    SoundMixer mixer(2 * SoundBank::Rate);
    mixer.set({{1, &s, 0, 1, 1.0f}}, Direct);
    std::vector<float> out = mixed(mixer, 260);
    int sounding = 0;
    for (float x : out) sounding += x > 0.25f;
    EXPECT_NEAR(sounding, 200, 3);
}

TEST(SoundMixer, AChannelAtNoVolumeSoundsSilentlyWhileItRuns) {
    auto table = SoundTable::loadFile(ADV_TEST_FIXTURES "/../../data/sounds.json");
    ASSERT_TRUE(table) << table.reason();
    auto bank = SoundBank::load(*table, table->soundFolder(), false);
    ASSERT_TRUE(bank) << bank.reason();
    // The clock is never advanced, so the channel is still playing in both rounds; only the peak
    // tells them apart. Full volume is there to show that the silence comes from the volume and
    // not from a sound that fails to play.
    for (double volume : {0.0, 1.0}) {
        VirtualClock clock{40, 0};
        VirtualSoundSystem sounds(clock, *table);
        auto channel = sounds.play("error_1", 0, 1, volume);  // as the shell plays a muted effect
        ASSERT_TRUE(channel);
        SoundMixer mixer(SoundBank::Rate);
        // mixerRequests turns the system's running channels into voices, so it has to be called
        // after play.
        mixer.set(mixerRequests(sounds, *bank), Direct);
        double peak = 0;
        for (float x : mixed(mixer, 4000)) peak = std::max(peak, static_cast<double>(std::fabs(x)));
        if (volume == 0.0) EXPECT_EQ(peak, 0.0);
        else EXPECT_GT(peak, 0.1);
        EXPECT_TRUE(channel->playing());
    }
}

}  // namespace
}  // namespace platform
