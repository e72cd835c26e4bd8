#include "engine/core/Random.h"

namespace engine {

uint32_t Random::EntropySeed() {
    std::random_device device;
    return uint32_t(device());
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Unsigned arithmetic keeps the width exact for the widest ranges.
    uint32_t width = uint32_t(int64_t(maxExclusive) - int64_t(minInclusive));
    std::uniform_int_distribution<uint32_t> d(0, width - 1);
    return int(int64_t(minInclusive) + int64_t(d(gen_)));
}

float Random::Range(float minInclusive, float maxExclusive) {
    if (!(maxExclusive > minInclusive)) return minInclusive;
    // 24 random bits give every float step in [0, 1) without ever reaching 1.
    float unit = float(gen_() >> 8) * (1.0f / 16777216.0f);
    float v = minInclusive + (maxExclusive - minInclusive) * unit;
    return v < maxExclusive ? v : minInclusive;
}

}  // namespace engine
