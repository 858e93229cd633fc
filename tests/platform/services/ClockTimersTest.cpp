/*
 * Checks the clocks and the timer queue that runs on them. In the queue tests time stands still
 * until the clock is advanced, and a callback runs only inside fireDue, so each test sets timers,
 * moves the clock and then fires. The fixture shares one clock, one queue and a log that the
 * callbacks write to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/Clock.h"
#include "platform/services/Timers.h"

namespace platform {
namespace {

TEST(VirtualClock, MovesByFrameAndByRead) {
    // A frame is worth 40 ms and a read 3 ms, added after the value is returned. The reads give 0
    // and 3 and leave 6; the frame makes 46; that read leaves 49, and 100 more make 149.
    VirtualClock clock(40, 3);
    EXPECT_EQ(clock.nowMs(), 0);
    EXPECT_EQ(clock.nowMs(), 3);
    clock.onFrame();
    EXPECT_EQ(clock.nowMs(), 46);
    clock.setMsPerRead(0);
    clock.advance(100);
    EXPECT_EQ(clock.nowMs(), 149);
    EXPECT_EQ(clock.nowMs(), 149);
}

TEST(VirtualClock, LocalTimeRollsOverFromTheStart) {
    VirtualClock clock;
    // The last value is the weekday, 4 for Thursday. 45 seconds after 23:59:30 it is 00:00:15 on
    // the next day, which changes the month and the year too.
    clock.setLocalStart({2026, 12, 31, 23, 59, 30, 4});
    clock.advance(45'000);
    LocalTime t = clock.localTime();
    EXPECT_EQ(t.year, 2027);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.minute, 0);
    EXPECT_EQ(t.second, 15);
    EXPECT_EQ(t.weekday, 5);  // 1 January 2027 is a Friday
}

TEST(RealClock, NeverGoesBack) {
    RealClock clock;
    std::int64_t a = clock.nowMs();
    std::int64_t b = clock.nowMs();
    EXPECT_GE(b, a);
    EXPECT_GE(clock.localTime().year, 2024);
}

class TimerQueueTest : public ::testing::Test {
protected:
    // Declared before the queue, which is built from it. Reads cost 0 ms here, so the queue's own
    // look at the time cannot make a timer due.
    VirtualClock clock{40, 0};
    TimerQueue timers{clock};
    std::vector<std::string> log;
    // The callback keeps its own copy of the text but points back to the fixture's log.
    std::function<void()> note(std::string s) {
        return [this, s] { log.push_back(s); };
    }
};

TEST_F(TimerQueueTest, FiresInDueOrderThenSettingOrder) {
    timers.setTimeout(100, note("c"));
    timers.setTimeout(50, note("a"));
    timers.setTimeout(50, note("b"));
    timers.setTimeout(200, note("later"));
    clock.advance(99);
    EXPECT_EQ(timers.fireDue(), 2);
    // The timer set for 100 fires at exactly 100: the due time itself counts.
    clock.advance(1);
    EXPECT_EQ(timers.fireDue(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    // An absolute clock time, not the 100 ms that are left.
    EXPECT_EQ(timers.nextDueMs(), 200);
    EXPECT_EQ(timers.size(), 1u);
}

TEST_F(TimerQueueTest, CancelledTimerNeverFires) {
    TimerId id = timers.setTimeout(10, note("x"));
    EXPECT_TRUE(timers.pending(id));
    EXPECT_TRUE(timers.cancel(id));
    EXPECT_FALSE(timers.cancel(id));
    clock.advance(20);
    EXPECT_EQ(timers.fireDue(), 0);
    EXPECT_TRUE(log.empty());
    // With nothing waiting the answer is -1.
    EXPECT_EQ(timers.nextDueMs(), -1);
}

TEST_F(TimerQueueTest, FiredTimerIsNoLongerPendingOrCancellable) {
    TimerId id = timers.setTimeout(0, note("x"));
    EXPECT_EQ(timers.fireDue(), 1);
    EXPECT_FALSE(timers.pending(id));
    EXPECT_FALSE(timers.cancel(id));
}

TEST_F(TimerQueueTest, TimerSetWhileFiringWaitsForTheNextCall) {
    timers.setTimeout(10, [this] {
        log.push_back("first");
        // Due at once, yet left for the next call, so a callback that keeps setting timers of 0 ms
        // cannot hold fireDue in a loop.
        timers.setTimeout(0, note("second"));
    });
    clock.advance(10);
    EXPECT_EQ(timers.fireDue(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_EQ(timers.fireDue(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TimerQueueTest, TimerCancelledByAnEarlierOneInTheSameCallDoesNotFire) {
    TimerId victim = 0;
    // Captures by reference because the victim's id is known only after the second timer is set.
    // Both are due at 5, and setting order lets this one run first.
    timers.setTimeout(5, [&] {
        log.push_back("killer");
        timers.cancel(victim);
    });
    victim = timers.setTimeout(5, note("victim"));
    clock.advance(5);
    EXPECT_EQ(timers.fireDue(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"killer"}));
}

TEST_F(TimerQueueTest, NegativeDelayIsDueAtOnce) {
    timers.setTimeout(-30, note("now"));
    EXPECT_EQ(timers.fireDue(), 1);
}

}  // namespace
}  // namespace platform
