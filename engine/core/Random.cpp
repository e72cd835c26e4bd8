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
    // Multiply and reject the few low products that would favour some results: what the
    // desktop's standard library does for a 32-bit generator, written out so that every build
    // draws the same numbers from the same seed (the browser's library maps them otherwise).
    uint64_t product = uint64_t(gen_()) * width;
    uint32_t low = uint32_t(product);
    if (low < width) {
        const uint32_t threshold = uint32_t(0u - width) % width;
        while (low < threshold) {
            product = uint64_t(gen_()) * width;
            low = uint32_t(product);
        }
    }
    return int(int64_t(minInclusive) + int64_t(product >> 32));
}

float Random::Range(float minInclusive, float maxExclusive) {
    if (!(maxExclusive > minInclusive)) return minInclusive;
    // 24 random bits give every float step in [0, 1) without ever reaching 1.
    float unit = float(gen_() >> 8) * (1.0f / 16777216.0f);
    float v = minInclusive + (maxExclusive - minInclusive) * unit;
    return v < maxExclusive ? v : minInclusive;
}

}  // namespace engine
