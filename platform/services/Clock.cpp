/*
 * One clock reads the machine's time; the other works out its times from a start date and a
 * counter, so a run can be repeated exactly.
 */
#include "platform/services/Clock.h"

#include <chrono>
#include <ctime>

namespace platform {

namespace {

std::int64_t steadyNs() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

LocalTime fromTm(const std::tm& tm) {
    LocalTime t;
    // A tm counts years from 1900 and months from 0: 126 and 0 become January 2026.
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.weekday = tm.tm_wday;
    return t;
}

}  // namespace

RealClock::RealClock() : startNs_(steadyNs()) {}

std::int64_t RealClock::nowMs() { return (steadyNs() - startNs_) / 1'000'000; }

LocalTime RealClock::localTime() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return fromTm(tm);
}

std::int64_t RealClock::wallMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

VirtualClock::VirtualClock(std::int64_t msPerFrame, std::int64_t msPerRead)
    : msPerFrame_(msPerFrame), msPerRead_(msPerRead) {}

std::int64_t VirtualClock::nowMs() {
    // Returns the time before the step: with 5 ms per read, reads from 0 give 0, 5, 10.
    std::int64_t t = now_;
    now_ += msPerRead_;
    return t;
}

// Reads now_ directly, so asking for the wall time does not move the clock.
std::int64_t VirtualClock::wallMs() { return static_cast<std::int64_t>(startSeconds()) * 1000 + now_; }

std::time_t VirtualClock::startSeconds() const {
    std::tm tm{};
    tm.tm_year = start_.year - 1900;
    tm.tm_mon = start_.month - 1;
    tm.tm_mday = start_.day;
    tm.tm_hour = start_.hour;
    tm.tm_min = start_.minute;
    tm.tm_sec = start_.second;
    return timegm(&tm);
}

LocalTime VirtualClock::localTime() {
    // Normalise start + elapsed through timegm so day and month roll over correctly, without the
    // machine's time zone getting in.
    std::time_t at = startSeconds() + static_cast<std::time_t>(now_ / 1000);
    // The weekday comes from the date, not from start_: 12 hours after the default start is 2
    // January 2026, 00:00, weekday 5.
    std::tm out{};
    gmtime_r(&at, &out);
    return fromTm(out);
}

}  // namespace platform
