// The clock: the time of day, by which a board's time is told, and a steady time since an
// arbitrary start, by which short spans are measured. Injected so that tests control both.
#pragma once

#include <chrono>
#include <string>

#include "rules/game_state.h"

namespace tessarin {

class Clock {
  public:
    virtual ~Clock() = default;
    // The current time of day as a fraction of a day: 0 at midnight, 0.5 at noon.
    virtual DayFraction timeOfDay() = 0;
    // Time since an arbitrary start, never going back: for measuring short spans.
    virtual std::chrono::milliseconds sinceStart() = 0;
};

// The computer's clocks: the local time of day in whole seconds, as a clock on the wall shows
// it, and the steady clock that never goes back.
class SystemClock final : public Clock {
  public:
    DayFraction timeOfDay() override;
    std::chrono::milliseconds sinceStart() override;
};

// The time of day that a whole-second clock shows `sinceMidnight` after midnight: the
// fraction of the running second is dropped, so a board dealt at 10:00:00.9 and cleared at
// 10:00:02.1 took two seconds, as the two clock readings say.
DayFraction WholeSecondTimeOfDay(std::chrono::nanoseconds sinceMidnight);

// The time from `start` to `end`, two times of day. An end before the start lies on the next
// day, so a board played across midnight still takes a positive time.
DayFraction TimeBetween(DayFraction start, DayFraction end);

// A span of time as a clock time: hours without a leading zero, minutes and seconds with two
// digits, for example 0:02:31. Rounded to the nearest second.
std::string FormatClockTime(DayFraction span);

}  // namespace tessarin
