#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Voice.h"
#include "platform/display/Clip.h"

namespace {

engine::ClipPtr Named(const std::string& name, int frames) {
    auto clip = std::make_shared<platform::Clip>(frames);
    clip->setName(name);
    clip->gotoAndStop(1);
    return clip;
}

// A talking head whose gestures draw their waits from a seeded generator, so every run sees the
// same waits; the clip is stepped by hand, one stage frame before each gesture frame.
struct GestureWorld {
    engine::Engine E;
    std::unique_ptr<engine::Voice> Owner;

    explicit GestureWorld(unsigned seed = 7) {
        E.RandomWhole = [generator = std::mt19937(seed)](int lo, int hi) mutable {
            return std::uniform_int_distribution<int>(lo, hi)(generator);
        };
        Owner = std::make_unique<engine::Voice>(E, "PATO");
    }

    // Runs gesture frames (each after a stage frame of the clip) until the clip starts to play;
    // the number of the frame on which it started, or 0 within `limit`.
    static int FramesUntilPlay(engine::Gesture& gesture, const engine::ClipPtr& clip, int limit = 500) {
        for (int frame = 1; frame <= limit; ++frame) {
            clip->advance();
            gesture.Process();
            if (clip->isPlaying()) return frame;
        }
        return 0;
    }
};

TEST(IdleAnimation, EveryWaitDrawnLiesBetweenTheMinimumPlusOneAndTheMinimumPlusTheSpread) {
    struct Case {
        int minimum;
        int spread;
    };
    for (const Case& c : {Case{10, 70}, Case{20, 80}, Case{25, 70}, Case{40, 40}, Case{5, 0}}) {
        GestureWorld w(static_cast<unsigned>(c.minimum * 31 + c.spread));
        engine::Gesture& gesture = *w.Owner->GestoOjo;
        auto clip = Named("mcOjos", 4);
        int least = 1 << 30;
        int most = 0;
        for (int draw = 0; draw < 400; ++draw) {
            gesture.Start(clip, c.minimum, c.spread);
            least = std::min(least, gesture.WaitFrames);
            most = std::max(most, gesture.WaitFrames);
            EXPECT_EQ(gesture.CurFrames, 0);
        }
        EXPECT_EQ(least, c.minimum + 1) << c.minimum << "+" << c.spread;
        EXPECT_EQ(most, c.minimum + std::max(c.spread, 1)) << c.minimum << "+" << c.spread;
    }
}

TEST(IdleAnimation, AGestureFirstPlaysOnTheFrameItsCountReachesTheWait) {
    GestureWorld w;
    engine::Gesture& eyes = *w.Owner->GestoOjo;
    auto clip = Named("mcOjos", 4);
    eyes.Start(clip, 10, 70);
    const int wait = eyes.WaitFrames;
    ASSERT_GE(wait, 11);
    ASSERT_LE(wait, 80);
    // Frames 1..wait count up to the wait; the next one starts the clip from frame 1.
    EXPECT_EQ(GestureWorld::FramesUntilPlay(eyes, clip), wait + 1);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(eyes.CurFrames, wait + 1);
}

TEST(IdleAnimation, AGestureRunsThroughOnceAndTheEndingFrameStartsTheNextWait) {
    GestureWorld w;
    engine::Gesture& eyes = *w.Owner->GestoOjo;
    auto clip = Named("mcOjos", 4);
    eyes.Start(clip, 10, 70);
    GestureWorld::FramesUntilPlay(eyes, clip);
    for (int frame = 2; frame <= 4; ++frame) {
        clip->advance();
        eyes.Process();
        EXPECT_TRUE(clip->isPlaying()) << frame;
    }
    clip->advance();  // back on frame 1
    eyes.Process();
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(eyes.CurFrames, 1);
    // The next gesture therefore starts one frame sooner after its wait was drawn.
    const int wait = eyes.WaitFrames;
    EXPECT_EQ(GestureWorld::FramesUntilPlay(eyes, clip), wait);
}

TEST(IdleAnimation, AOneFrameClipIsStoppedOnTheFrameAfterItStarted) {
    GestureWorld w;
    engine::Gesture& eyes = *w.Owner->GestoOjo;
    auto clip = Named("mcOjos", 1);
    eyes.Start(clip, 3, 0);  // a wait of exactly 4
    ASSERT_EQ(eyes.WaitFrames, 4);
    EXPECT_EQ(GestureWorld::FramesUntilPlay(eyes, clip), 5);
    clip->advance();
    eyes.Process();
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(eyes.WaitFrames, 4);
    EXPECT_EQ(eyes.CurFrames, 1);
}

TEST(IdleAnimation, TheSecondArmCycleStillDrawsAWaitAndThenHoldsTheArms) {
    GestureWorld w;
    engine::Voice& owner = *w.Owner;
    auto right = Named("mcBDer", 1);
    auto left = Named("mcBIzq", 1);
    owner.GestoBDer->Start(right, 20, 80);
    owner.GestoBIzq->Start(left, 25, 70);
    auto cycle = [](engine::Gesture& arm, const engine::ClipPtr& clip) {
        arm.CurFrames = arm.WaitFrames;
        arm.Process();  // starts
        clip->advance();
        arm.Process();  // back on frame 1: ends
    };
    cycle(*owner.GestoBDer, right);
    EXPECT_EQ(owner.GestoBDer->CurFrames, 1);  // a new wait was drawn
    EXPECT_FALSE(owner.InSincroBrazo);
    cycle(*owner.GestoBIzq, left);
    EXPECT_EQ(owner.GestoBIzq->CurFrames, 1);  // the second cycle still draws
    EXPECT_TRUE(owner.InSincroBrazo);
    EXPECT_EQ(owner.CurSincroBrazoCounter, 2);
    cycle(*owner.GestoBDer, right);
    EXPECT_EQ(owner.GestoBDer->CurFrames, owner.GestoBDer->WaitFrames + 2);  // none drawn: it counts on
    EXPECT_EQ(owner.CurBrazoCounter, 0);
}

TEST(IdleAnimation, AnOwnerSettingTheCountToTheWaitPlaysTheGestureOnItsNextFrame) {
    GestureWorld w;
    engine::Gesture& arm = *w.Owner->GestoBDer;
    auto clip = Named("mcBDer", 4);
    arm.Start(clip, 20, 80);
    arm.CurFrames = arm.WaitFrames;
    arm.Process();
    EXPECT_TRUE(clip->isPlaying());
}

TEST(IdleAnimation, AStoppedGestureChangesNothing) {
    GestureWorld w;
    engine::Gesture& eyes = *w.Owner->GestoOjo;
    auto clip = Named("mcOjos", 4);
    eyes.Start(clip, 10, 70);
    eyes.CurFrames = eyes.WaitFrames;
    eyes.Stop();
    eyes.Process();
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(eyes.CurFrames, eyes.WaitFrames);
}

}  // namespace
