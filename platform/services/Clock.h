#pragma once

#include <cstdint>
#include <ctime>

namespace platform {

struct LocalTime {
    int year = 2000, month = 1, day = 1;  // month 1..12
    int hour = 0, minute = 0, second = 0;
    int weekday = 0;  // 0 = Sunday
};

// Milliseconds since some fixed start, plus the local wall-clock time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() = 0;
    virtual LocalTime localTime() = 0;
    // Milliseconds since 1970-01-01 UTC: differs from run to run, where nowMs starts again at 0.
    virtual std::int64_t wallMs() = 0;
};

// The machine's monotonic clock and local time.
class RealClock : public Clock {
public:
    RealClock();
    std::int64_t nowMs() override;
    LocalTime localTime() override;
    std::int64_t wallMs() override;

private:
    std::int64_t startNs_;
};

// A clock that moves only when told: by a set amount per frame (the stage calls onFrame) and,
// optionally, by a set amount on every read, so work that checks a frame budget can be sliced in tests.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(std::int64_t msPerFrame = 40, std::int64_t msPerRead = 0);
    std::int64_t nowMs() override;
    LocalTime localTime() override;  // a fixed date plus the elapsed time
    std::int64_t wallMs() override;  // the same fixed date plus the elapsed time

    void advance(std::int64_t ms) { now_ += ms; }
    void onFrame() { now_ += msPerFrame_; }
    void setMsPerFrame(std::int64_t ms) { msPerFrame_ = ms; }
    void setMsPerRead(std::int64_t ms) { msPerRead_ = ms; }
    void setLocalStart(const LocalTime& t) { start_ = t; }

private:
    std::time_t startSeconds() const;

    std::int64_t now_ = 0;
    std::int64_t msPerFrame_;
    std::int64_t msPerRead_;
    LocalTime start_{2026, 1, 1, 12, 0, 0, 4};
};

}  // namespace platform
