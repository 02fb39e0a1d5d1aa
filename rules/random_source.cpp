#include "rules/random_source.h"

#include <chrono>

namespace tessarin {

SeededRandomSource::SeededRandomSource() {
    std::random_device entropy;
    const auto now =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::seed_seq seed{entropy(), entropy(), static_cast<unsigned>(now),
                       static_cast<unsigned>(now >> 32)};
    engine_.seed(seed);
}

double SeededRandomSource::uniform() {
    // The top 53 bits as a fraction: always below 1, unlike some library distributions.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace tessarin
