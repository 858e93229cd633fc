/*
 * Tests the sound systems as timekeepers, along with the table they take lengths and play counts
 * from. Time moves only when a test advances the VirtualClock: a channel works out its position
 * from that clock, while end listeners run only inside update, which returns how many ends it
 * raised. So the usual order is play, advance, update, then check. No sound is decoded here; the
 * SDL system is given an empty bank, and the table tests parse short JSON texts or read the
 * shipped file for its entries.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/SoundSystem.h"

namespace platform {
namespace {

// Each entry is a name, a length in milliseconds and a default number of plays. The three lengths
// differ so that the order of ends can be told from the order of starts.
SoundTable demoTable() {
    SoundTable t;
    t.add({"blip", 100, 1});
    t.add({"loop", 250, 3});
    t.add({"silent", 50, 1});
    return t;
}

// Members are built in order of declaration, and the sound system is built on the clock, so the
// clock has to come first.
class VirtualSoundTest : public ::testing::Test {
protected:
    VirtualClock clock{40, 0};
    VirtualSoundSystem sound{clock, demoTable()};
    std::vector<std::string> ended;
    // Zero loops means the table's default. The listener can be attached after the sound has
    // started, because an end is raised only by a later update; the names it collects in ended
    // show which sounds ended and in what order.
    SoundChannelPtr play(const std::string& name, std::int64_t start = 0, int loops = 0) {
        auto ch = sound.play(name, start, loops);
        if (ch) ch->setOnEnd([this, name] { ended.push_back(name); });
        return ch;
    }
};

TEST_F(VirtualSoundTest, UnknownSoundGivesNoChannel) {
    EXPECT_EQ(sound.play("nope"), nullptr);
    EXPECT_TRUE(sound.channels().empty());
}

TEST_F(VirtualSoundTest, NoAudioOutputGivesNoChannel) {
    sound.setHasAudioOutput(false);
    EXPECT_FALSE(sound.hasAudioOutput());
    EXPECT_EQ(sound.play("blip"), nullptr);
}

TEST_F(VirtualSoundTest, PositionFollowsTheClockAcrossLoops) {
    auto ch = play("loop");  // table default: 3 plays of 250 ms
    ASSERT_TRUE(ch);
    EXPECT_EQ(ch->loops(), 3);
    EXPECT_EQ(ch->durationMs(), 250);
    struct Case {
        std::int64_t advance;
        std::int64_t position;
        int loop;
        bool playing;
    };
    // The steps add up on one channel, so their order matters. At 300 ms the position is 50 in the
    // second play, at 550 it is 50 in the third, and at 749 it is 249. At 750 the channel stops at
    // 250 in loop 2, rather than wrapping to 0 or counting a fourth play.
    const Case cases[] = {{0, 0, 0, true}, {100, 100, 0, true}, {200, 50, 1, true},
                          {250, 50, 2, true}, {199, 249, 2, true}, {1, 250, 2, false}};
    for (const Case& c : cases) {
        clock.advance(c.advance);
        sound.update();
        SCOPED_TRACE(clock.nowMs());
        EXPECT_EQ(ch->positionMs(), c.position);
        EXPECT_EQ(ch->currentLoop(), c.loop);
        EXPECT_EQ(ch->playing(), c.playing);
    }
    EXPECT_EQ(ended, (std::vector<std::string>{"loop"}));
}

TEST_F(VirtualSoundTest, StartPositionCountsIntoTheFirstPlay) {
    // Two plays of 100 ms less the 60 skipped leave 140 ms. After 139 the second play stands at
    // 99, and one more millisecond ends it.
    auto ch = play("blip", 60, 2);
    EXPECT_EQ(ch->positionMs(), 60);
    clock.advance(139);
    EXPECT_EQ(sound.update(), 0);
    EXPECT_EQ(ch->positionMs(), 99);
    clock.advance(1);
    EXPECT_EQ(sound.update(), 1);
    EXPECT_TRUE(ch->ended());
}

TEST_F(VirtualSoundTest, EndEventsComeOnceInEndOrder) {
    play("loop", 0, 1);  // ends at 250
    play("blip");        // ends at 100
    play("silent");      // ends at 50
    // All three ends fall within this one jump, so update has to order them by when they were due,
    // not by when the sounds were started.
    clock.advance(300);
    EXPECT_EQ(sound.update(), 3);
    EXPECT_EQ(ended, (std::vector<std::string>{"silent", "blip", "loop"}));
    EXPECT_EQ(sound.update(), 0);
    EXPECT_TRUE(sound.channels().empty());
}

TEST_F(VirtualSoundTest, StoppingAChannelRaisesNoEndAndFreezesIt) {
    auto ch = play("blip");
    clock.advance(30);
    ch->stop();
    EXPECT_FALSE(ch->playing());
    EXPECT_FALSE(ch->ended());
    // Far past the sound's natural end, to show that a stopped channel neither moves on nor ends
    // later.
    clock.advance(500);
    EXPECT_EQ(sound.update(), 0);
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(ch->positionMs(), 30);
}

TEST_F(VirtualSoundTest, StopAllRaisesNoEnd) {
    play("blip");
    play("loop");
    sound.stopAll();
    // Longer than either sound would have run: 100 ms for blip and 750 for the three plays of
    // loop.
    clock.advance(5000);
    EXPECT_EQ(sound.update(), 0);
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(sound.channels().empty());
}

TEST_F(VirtualSoundTest, EndListenerMayPlayTheNextSound) {
    auto first = sound.play("blip");
    SoundChannelPtr second;
    // The listener starts a sound while update is still at work, so the system's channels change
    // under it. The new sound must not be ended or counted in that same update; it starts at 100
    // and ends at 150.
    first->setOnEnd([&] { second = play("silent"); });
    clock.advance(100);
    EXPECT_EQ(sound.update(), 1);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->playing());
    clock.advance(50);
    EXPECT_EQ(sound.update(), 1);
    EXPECT_EQ(ended, (std::vector<std::string>{"silent"}));
}

TEST_F(VirtualSoundTest, VolumesAreClamped) {
    auto ch = sound.play("blip", 0, 1, 0.5);
    EXPECT_DOUBLE_EQ(ch->volume(), 0.5);
    // Volumes are kept between 0 and 1, so 3 becomes 1 here and the master's -1 becomes 0.
    ch->setVolume(3);
    EXPECT_DOUBLE_EQ(ch->volume(), 1.0);
    sound.setMasterVolume(-1);
    EXPECT_DOUBLE_EQ(sound.masterVolume(), 0.0);
}

TEST_F(VirtualSoundTest, ChannelOutlivesItsSystem) {
    SoundChannelPtr ch;
    {
        VirtualSoundSystem local(clock, demoTable());
        ch = local.play("loop");
        clock.advance(10);
    }
    clock.advance(10);
    // The system went away at 10 ms, and the channel stays frozen there although the clock has
    // moved on to 20. Its methods, stop included, must still work with no system behind them.
    EXPECT_FALSE(ch->playing());
    EXPECT_EQ(ch->positionMs(), 10);
    ch->stop();
}

TEST(SdlSoundSystem, TracksPositionsWithOrWithoutAnOutput) {
    VirtualClock clock{40, 0};
    SdlSoundSystem sound(clock, demoTable(), SoundBank());
    // A machine without an audio device is accepted, provided the reason is given. Play must
    // return a channel even then, unlike the virtual system with its output switched off, so that
    // anything waiting for an end still gets one.
    if (!sound.hasAudioOutput()) {
        EXPECT_FALSE(sound.openError().empty());
    }
    auto ch = sound.play("blip");
    ASSERT_TRUE(ch);
    clock.advance(40);
    EXPECT_EQ(ch->positionMs(), 40);
    bool endRaised = false;
    ch->setOnEnd([&] { endRaised = true; });
    // 40 and 60 make up the whole 100 ms of blip.
    clock.advance(60);
    EXPECT_EQ(sound.update(), 1);
    EXPECT_TRUE(endRaised);
}

TEST(SoundTable, LoadsTheShippedTable) {
    // Resolve the ".." parts by hand so the path reads well in a failure.
    auto path = std::filesystem::path(ADV_TEST_FIXTURES "/../../data/sounds.json").lexically_normal();
    auto table = SoundTable::loadFile(path.string());
    ASSERT_TRUE(table) << table.reason();
    const SoundInfo* title = table->find("vodeve_music_new");
    ASSERT_NE(title, nullptr);
    EXPECT_GT(title->durationMs, 0);
    EXPECT_GT(table->size(), 5u);
}

TEST(SoundTable, ParseFillsDefaults) {
    // The first entry leaves out loops and music and gets 1 and false; the second sets both, so a
    // parser that ignored the fields would be caught.
    auto table = SoundTable::parse(R"({"sounds": {"a": {"durationMs": 10}, "b": {"durationMs": 5, "loops": 4, "music": true}}})", "t.json");
    ASSERT_TRUE(table) << table.reason();
    EXPECT_EQ(table->find("a")->loops, 1);
    EXPECT_FALSE(table->find("a")->music);
    EXPECT_EQ(table->find("b")->loops, 4);
    EXPECT_TRUE(table->find("b")->music);
    EXPECT_EQ(table->find("c"), nullptr);
}

TEST(SoundTable, ErrorsNameTheFileAndTheEntry) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Messages give the file, the path of the faulty entry inside the JSON and the reason. They
    // are searched for as parts of the whole text, so the case for zero loops can leave its
    // wording open.
    const Case cases[] = {
        {"{", "t.json: not valid JSON"},
        {R"({"noise": {}})", "t.json: /sounds: expected an object"},
        {R"({"sounds": {"x": 3}})", "t.json: /sounds/x: expected an object"},
        {R"({"sounds": {"x": {}}})", "t.json: /sounds/x/durationMs: expected a whole number"},
        {R"({"sounds": {"x": {"durationMs": -1}}})", "t.json: /sounds/x/durationMs: must not be negative"},
        {R"({"sounds": {"x": {"durationMs": 1, "music": "yes"}}})", "t.json: /sounds/x/music: expected true or false"},
        {R"({"sounds": {"x": {"durationMs": 1, "toneHz": 440}}})", "t.json: /sounds/x/toneHz: unknown field"},
        {R"({"sounds": {"x": {"durationMs": 1, "loops": 0}}})", "t.json: /sounds/x/loops"},
        {R"({"sounds": {"x": {"durationMs": 1, "volume": 1}}})", "t.json: /sounds/x/volume: unknown field"},
    };
    for (const Case& c : cases) {
        auto table = SoundTable::parse(c.json, "t.json");
        ASSERT_FALSE(table) << c.json;
        EXPECT_NE(table.reason().find(c.expected), std::string::npos) << table.reason();
    }
}

TEST(SoundTable, MissingFileIsNamed) {
    auto table = SoundTable::loadFile("/nonexistent/sounds.json");
    ASSERT_FALSE(table);
    EXPECT_NE(table.reason().find("/nonexistent/sounds.json"), std::string::npos);
}

}  // namespace
}  // namespace platform
