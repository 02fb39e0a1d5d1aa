/*
 * Checks how times of day are read, subtracted and written. Spans are fractions of a day; most
 * cases run them through FormatClockTime and compare the text, and the last check reads the
 * system's clock.
 */
#include "rules/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "tests/support/fake_clock.h"

namespace tessarin {
namespace {

TEST(ClockTime, WrittenWithHoursWithoutLeadingZero) {
    struct Case {
        DayFraction span;
        const char* text;
    };
    // 59.6 seconds round up to 60 and carry into the minutes, giving 0:01:00.
    for (const Case& c : {
             Case{TimeOfDay(0, 2, 31), "0:02:31"},
             Case{TimeOfDay(0, 0, 0), "0:00:00"},
             Case{TimeOfDay(0, 0, 59.6), "0:01:00"},
             Case{TimeOfDay(1, 0, 5), "1:00:05"},
             Case{TimeOfDay(13, 45, 9), "13:45:09"},
         }) {
        EXPECT_EQ(FormatClockTime(c.span), c.text);
    }
}

TEST(ClockTime, ABoardAcrossMidnightTakesItsTrueTime) {
    // One minute before midnight plus 91 seconds after it is 151 seconds, or 2:31.
    EXPECT_EQ(FormatClockTime(TimeBetween(TimeOfDay(23, 59, 0), TimeOfDay(0, 1, 31))), "0:02:31");
    EXPECT_EQ(FormatClockTime(TimeBetween(TimeOfDay(10, 0, 0), TimeOfDay(10, 2, 31))), "0:02:31");
}

// The clock shows whole seconds: a board's time is the difference of two such readings, not
// the rounded difference of two exact moments.
TEST(ClockTime, TimesOfDayAreReadInWholeSeconds) {
    using namespace std::chrono_literals;
    struct Case {
        std::chrono::nanoseconds dealt;
        std::chrono::nanoseconds cleared;
        const char* text;
    };
    // From 0.9 to 2.1 seconds past ten the readings are 0 and 2, so the time is 2, though the
    // exact 1.2 would round to 1. From 0.1 to 1.9 they give 1, where the exact 1.8 would round to
    // 2.
    for (const Case& c : {
             Case{10h + 900ms, 10h + 2s + 100ms, "0:00:02"},
             Case{10h + 100ms, 10h + 1s + 900ms, "0:00:01"},
             Case{10h + 999ms, 10h + 999ms, "0:00:00"},
             Case{23h + 59min + 59s + 500ms, 1s + 200ms, "0:00:02"},
         }) {
        EXPECT_EQ(FormatClockTime(
                      TimeBetween(WholeSecondTimeOfDay(c.dealt), WholeSecondTimeOfDay(c.cleared))),
                  c.text);
    }

    const double secondsOfDay = SystemClock().timeOfDay() * 86400.0;
    // The tolerance allows for the rounding of a day fraction held in floating point.
    EXPECT_NEAR(secondsOfDay, std::round(secondsOfDay), 1e-6);
}

}  // namespace
}  // namespace tessarin
