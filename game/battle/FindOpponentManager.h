#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/battle/OpponentSearch.h"

namespace engine {
class Random;
}

// Finds the slot powers of an opponent around the player's team power.
class FindOpponentManager : public engine::Component {
public:
    static constexpr int changeValue = OpponentSearch::changeValue;
    static constexpr int minValue = OpponentSearch::minValue;
    static constexpr int maxValue = OpponentSearch::maxValue;

    // Kept from the last search: the window, the chosen target total and the choice of it.
    int highPowerValue = 0;
    int lowPowerValue = 0;
    int lastPowerValue = 0;
    int randomChooseIndex = 0;

    // The powers of enemy slots 0, 1 and 2 (0 = empty), drawn with the engine's random numbers.
    std::vector<int> GetOpponent(int powerValue);
    // The same with the given generator, for callers without a scene.
    std::vector<int> GetOpponent(int powerValue, engine::Random& random);
};
