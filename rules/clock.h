// The time of day, injected so that tests control it.
#pragma once

#include "rules/game_state.h"

namespace tessarin {

class Clock {
  public:
    virtual ~Clock() = default;
    // The current time of day as a fraction of a day: 0 at midnight, 0.5 at noon.
    virtual DayFraction timeOfDay() = 0;
};

// The computer's local time of day.
class SystemClock final : public Clock {
  public:
    DayFraction timeOfDay() override;
};

}  // namespace tessarin
