/*
 * Turns engine output into fractions below 1 and fractions into board cells, two draws per cell,
 * row before column.
 */
#include "rules/random_source.h"

#include <cassert>
#include <chrono>

namespace tessarin {

SeededRandomSource::SeededRandomSource() {
    std::random_device entropy;
    const auto now =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // seed_seq keeps 32 bits of each value, so the clock goes in as two halves.
    std::seed_seq seed{entropy(), entropy(), static_cast<unsigned>(now),
                       static_cast<unsigned>(now >> 32)};
    engine_.seed(seed);
}

double SeededRandomSource::uniform() {
    // The top 53 bits as a fraction: always below 1, unlike some library distributions.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

namespace {

std::int32_t DrawLine(RandomSource& random, std::int32_t count) {
    const double u = random.uniform();
    assert(u >= 0.0 && u < 1.0);
    // Truncation gives 1 to count: for count 8, u = 0.99 gives 7 + 1 = 8, while u = 1 would give
    // 9.
    return static_cast<std::int32_t>(count * u) + 1;
}

}  // namespace

Cell DrawPlayingCell(RandomSource& random) {
    const std::int32_t row = DrawLine(random, kPlayRows);
    const std::int32_t col = DrawLine(random, kPlayCols);
    return {row, col};
}

}  // namespace tessarin
