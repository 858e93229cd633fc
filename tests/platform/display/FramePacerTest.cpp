#include <gtest/gtest.h>

#include "platform/display/FramePacer.h"

namespace {

using platform::FramePacer;

constexpr double Play = 40;    // 25 frames a second
constexpr double Menu = 1000;  // the pause menu's 1 frame a second

TEST(FramePacer, TicksOnePeriodApartAndTheFirstAtOnce) {
    FramePacer pacer;
    pacer.start(1000, Play);
    EXPECT_TRUE(pacer.due(1000, Play));
    pacer.ticked(1003, Play, false);  // a little late: the next keeps the beat
    EXPECT_FALSE(pacer.due(1039, Play));
    EXPECT_TRUE(pacer.due(1040, Play));
}

// The menu's buttons raise the rate between two of its slow ticks: the tick comes at once, not a
// second after the last.
TEST(FramePacer, ARateRaisedBetweenTicksIsServedAtOnce) {
    FramePacer pacer;
    pacer.start(0, Menu);
    pacer.ticked(0, Menu, false);
    EXPECT_FALSE(pacer.due(300, Menu));
    EXPECT_TRUE(pacer.due(300, Play));
    // Raised just after a tick: it waits one period of the new rate.
    pacer.ticked(300, Play, false);
    EXPECT_FALSE(pacer.due(320, Play));
    EXPECT_TRUE(pacer.due(340, Play));
}

TEST(FramePacer, ARateLoweredByATickPacesFromThatTick) {
    FramePacer pacer;
    pacer.start(0, Play);
    pacer.ticked(0, Play, false);
    pacer.ticked(40, Play, false);  // this tick opened the menu
    EXPECT_FALSE(pacer.due(1039, Menu));
    EXPECT_TRUE(pacer.due(1040, Menu));
}

TEST(FramePacer, AFrameAwaitedOnlyForItsPictureFollowsAtOnce) {
    FramePacer pacer;
    pacer.start(0, Play);
    pacer.ticked(0, Play, true);
    EXPECT_TRUE(pacer.due(1, Play));
    pacer.ticked(2, Play, false);  // the prompt tick: the beat restarts from it
    EXPECT_FALSE(pacer.due(41, Play));
    EXPECT_TRUE(pacer.due(42, Play));
}

TEST(FramePacer, ALateTickIsNotCaughtUpInABurst) {
    FramePacer pacer;
    pacer.start(0, Play);
    pacer.ticked(0, Play, false);
    pacer.ticked(500, Play, false);  // the machine stalled for ten periods
    EXPECT_FALSE(pacer.due(520, Play));
    EXPECT_TRUE(pacer.due(540, Play));
}

}  // namespace
