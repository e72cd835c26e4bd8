#pragma once
#include <cstdint>
#include <random>

namespace engine {

// Seedable generator. Ranges include the lower bound and exclude the upper one.
class Random {
public:
    // What a generator starts from unless it is seeded: runs that must repeat (headless
    // scripts, tests) rely on it.
    static constexpr uint32_t kDefaultSeed = 12345;
    explicit Random(uint32_t seed = kDefaultSeed) : gen_(seed) {}
    // A seed from the system's entropy, for runs that should differ from launch to launch.
    static uint32_t EntropySeed();
    void Seed(uint32_t seed) { gen_.seed(seed); }
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxExclusive); minInclusive when the range is empty.
    float Range(float minInclusive, float maxExclusive);
    // A float in [0, 1).
    float Value() { return Range(0.f, 1.f); }

private:
    std::mt19937 gen_;
};

}  // namespace engine
