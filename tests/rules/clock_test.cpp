#include "rules/clock.h"

#include <gtest/gtest.h>

#include "tests/support/fake_clock.h"

namespace tessarin {
namespace {

TEST(ClockTime, WrittenWithHoursWithoutLeadingZero) {
    struct Case {
        DayFraction span;
        const char* text;
    };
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
    EXPECT_EQ(FormatClockTime(TimeBetween(TimeOfDay(23, 59, 0), TimeOfDay(0, 1, 31))), "0:02:31");
    EXPECT_EQ(FormatClockTime(TimeBetween(TimeOfDay(10, 0, 0), TimeOfDay(10, 2, 31))), "0:02:31");
}

}  // namespace
}  // namespace tessarin
