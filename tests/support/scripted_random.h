// A random source that gives the cells a test asks for, and seeded draws otherwise.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "rules/game_state.h"
#include "rules/random_source.h"

namespace tessarin {

class ScriptedRandom final : public RandomSource {
  public:
    explicit ScriptedRandom(std::uint64_t seed = 1) : seeded_(seed) {}

    // The next cell drawn (two draws: row, then column).
    void queueCell(Cell cell) {
        queued_.push_back(Middle(cell.row, kPlayRows));
        queued_.push_back(Middle(cell.col, kPlayCols));
    }
    // Every cell drawn after the queued ones, until cleared.
    void alwaysDraw(std::optional<Cell> cell) { always_ = cell; }

    double uniform() override {
        const bool rowDraw = draws_++ % 2 == 0;
        if (!queued_.empty()) {
            const double u = queued_.front();
            queued_.pop_front();
            return u;
        }
        if (always_) {
            return rowDraw ? Middle(always_->row, kPlayRows) : Middle(always_->col, kPlayCols);
        }
        return seeded_.uniform();
    }

    std::int64_t draws() const { return draws_; }

  private:
    // The number in [0, 1) that draws line `line` of `count`.
    static double Middle(std::int32_t line, std::int32_t count) { return (line - 0.5) / count; }

    SeededRandomSource seeded_;
    std::deque<double> queued_;
    std::optional<Cell> always_;
    std::int64_t draws_ = 0;
};

}  // namespace tessarin
