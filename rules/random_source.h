// The uniform random numbers of the deal and the reshuffle, injected so that tests control them.
#pragma once

#include <cstdint>
#include <random>

#include "rules/game_state.h"

namespace tessarin {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A fresh uniform number in [0, 1); successive draws are independent.
    virtual double uniform() = 0;
};

// The game's own source: a Mersenne Twister seeded once from the system's entropy and the
// clock. Re-seeding it from a coarse clock between draws would repeat draws, so it never is.
class SeededRandomSource final : public RandomSource {
  public:
    SeededRandomSource();
    explicit SeededRandomSource(std::uint64_t seed) : engine_(seed) {}
    double uniform() override;

  private:
    std::mt19937_64 engine_;
};

// A playing cell drawn at random, every one of the 144 equally likely: first the row from one
// fresh number, then the column from another.
Cell DrawPlayingCell(RandomSource& random);

}  // namespace tessarin
