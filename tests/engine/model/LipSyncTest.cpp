/*
 * Checks how a dialog track opens and shuts a mouth clip according to the position of its sound.
 * The test moves a virtual clock, the sound channel's position follows it, and Process compares
 * that position with the track's points. PointIndex remembers the points already passed, so
 * positions must be fed in rising order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Voice.h"
#include "platform/display/Clip.h"
#include "platform/services/Clock.h"
#include "platform/services/SoundSystem.h"

namespace {

// A voice with only a mouth, speaking a two-second sound whose position the test moves.
struct MouthWorld {
    // Declaration order matters: Sounds refers to Clock and Voice refers to Engine, so each must
    // come after the object it uses.
    engine::Engine Engine;
    platform::VirtualClock Clock{40};
    platform::VirtualSoundSystem Sounds{Clock, Table()};
    engine::Voice Voice{Engine, "ABUELA"};
    engine::ClipPtr Mouth = std::make_shared<platform::Clip>(4);
    engine::Dialog* Track = nullptr;

    // Puts the voice into the talking state by hand: the track is started, a channel is playing
    // and the sound is marked ready. Without that last mark Process leaves the mouth alone.
    explicit MouthWorld(const std::vector<double>& points) {
        Voice.movBoca = Mouth;
        Track = Voice.AddDialog("SALUDO", points);
        Track->State = engine::Dialog::Talking;
        Track->Start();
        Voice.SoundChannel = Sounds.play("SALUDO.mp3", 0, 1);
        Voice.objSound_Ready = true;
    }
    static platform::SoundTable Table() {
        platform::SoundTable table;
        table.add({"SALUDO.mp3", 2000, 1});
        return table;
    }
    // Moves the sound to `ms` and runs one frame of lip sync.
    void At(std::int64_t ms) {
        // Advances by the distance still missing, so `ms` must not lie behind the current
        // position.
        Clock.advance(ms - Voice.SoundChannel->positionMs());
        Track->Process();
    }
};

struct LipCase {
    std::int64_t atMs;
    bool mouthMoves;
};

}  // namespace

// A position exactly on a point counts as moving on either side: at 400 the mouth has not shut
// yet, and at 900 it already moves again.
TEST(LipSync, PointsAt400900And1500AlternateMovingAndShut) {
    MouthWorld world({400, 900, 1500});
    const std::vector<LipCase> cases{{100, true},  {400, true},  {401, false}, {899, false}, {900, true},
                                     {901, true},  {1499, true}, {1501, false}, {1900, false}};
    for (const LipCase& c : cases) {
        world.At(c.atMs);
        EXPECT_EQ(world.Mouth->isPlaying(), c.mouthMoves) << c.atMs << " ms";
        EXPECT_EQ(world.Track->MovieState, c.mouthMoves ? 1 : 0) << c.atMs << " ms";
    }
    EXPECT_EQ(world.Track->PointIndex, 3);
}

// One frame can pass several points: at 950 both 400 and 900 are behind, so the index goes from 0
// to 2. At 1500 it waits, and only a later position moves it to 3.
TEST(LipSync, APositionExactlyOnTheLastPointLeavesTheIndex) {
    MouthWorld world({400, 900, 1500});
    world.At(950);
    ASSERT_EQ(world.Track->PointIndex, 2);
    world.At(1500);
    EXPECT_EQ(world.Track->PointIndex, 2);
    EXPECT_TRUE(world.Mouth->isPlaying());
}

// The remembered position 0 equals the current one, so the first frame only clears it. The next
// frame, at 500, works normally: it passes 400 and shuts the mouth.
TEST(LipSync, ThePositionWhereTheLastLineStoppedIsSkippedOnce) {
    MouthWorld world({400});
    world.Voice.SoundLastPosition = 0.0;
    world.At(0);
    EXPECT_FALSE(world.Voice.SoundLastPosition.IsSet());
    world.At(500);
    EXPECT_EQ(world.Track->PointIndex, 1);
    EXPECT_FALSE(world.Mouth->isPlaying());
}

TEST(LipSync, WithoutAReadySoundTheMouthIsLeftAlone) {
    MouthWorld world({400});
    world.Voice.objSound_Ready = false;
    world.At(500);
    EXPECT_EQ(world.Track->PointIndex, 0);
    EXPECT_TRUE(world.Mouth->isPlaying());
}

// A leading 0 is put before the given points, which is why index 0 stands for the time before the
// first real point.
TEST(LipSync, ATrackBuiltWithoutAnExpressionSwitchAnimatesTheGestures) {
    MouthWorld world({400});
    EXPECT_TRUE(world.Track->Expression);
    EXPECT_EQ(world.Track->Points, (std::vector<double>{0, 400}));
}

// StopTalking shuts the mouth at once but only marks the track as Stopping. The next Process makes
// it Idle and clears the voice's CurDialog, which is set by hand here so that the clearing shows.
TEST(LipSync, AStoppedTrackFinishesOnTheNextFrameWithNoDelay) {
    MouthWorld world({400});
    world.Voice.CurDialog = world.Track;
    world.Track->StopTalking();
    EXPECT_FALSE(world.Mouth->isPlaying());
    EXPECT_EQ(world.Track->State, engine::Dialog::Stopping);
    world.Track->Process();
    EXPECT_EQ(world.Track->State, engine::Dialog::Idle);
    EXPECT_EQ(world.Voice.CurDialog, nullptr);
}
