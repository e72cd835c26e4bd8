#pragma once
#include <cstdint>

// Names the creature catalogue: a creature is identified by (catalogue Index, MixType).
enum class MixType : std::int32_t {
    Mix2 = 0,
    Mix3 = 1,
};
