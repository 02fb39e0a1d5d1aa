// A clock that reads the fake window's simulated time, starting at a chosen time of day.
#pragma once

#include <chrono>
#include <cmath>

#include "rules/clock.h"
#include "tests/support/fake_window.h"

namespace tessarin {

// A time of day from hours, minutes and seconds.
constexpr DayFraction TimeOfDay(int hours, int minutes, double seconds) {
    return (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0;
}

class FakeClock final : public Clock {
  public:
    FakeClock(const FakeWindow& window, DayFraction startTime)
        : window_(window), start_(startTime) {}

    // The time of day at the window's present simulated moment.
    void setTimeOfDay(DayFraction time) { start_ = time - Elapsed(); }

    DayFraction timeOfDay() override { return std::fmod(start_ + Elapsed() + 1.0, 1.0); }
    std::chrono::milliseconds sinceStart() override {
        return std::chrono::milliseconds{window_.now()};
    }

  private:
    DayFraction Elapsed() const { return static_cast<double>(window_.now()) / 86'400'000.0; }

    const FakeWindow& window_;
    DayFraction start_;
};

}  // namespace tessarin
