/*
 * Draws an opponent in two random steps: first a target total below, at or above the player's
 * power, then one of the splits of that total. The first step's results stay in the fields after
 * the call, while the chosen split is only returned.
 */
#include "game/battle/FindOpponentManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

std::vector<int> FindOpponentManager::GetOpponent(int powerValue) {
    return GetOpponent(powerValue, engine().random());
}

std::vector<int> FindOpponentManager::GetOpponent(int powerValue, engine::Random& random) {
    const OpponentSearch::Window window = OpponentSearch::WindowAround(powerValue);
    highPowerValue = window.high;
    lowPowerValue = window.low;
    randomChooseIndex = random.Range(0, 3);
    lastPowerValue = OpponentSearch::TargetFor(powerValue, randomChooseIndex);
    // Choice 1 asks for the player's own power, so a different total here means the clamp moved
    // it, as when 1600 becomes 1500.
    if (lastPowerValue != powerValue && randomChooseIndex == 1)
        engine().log().Warning("FindOpponentManager: team power " + std::to_string(powerValue) +
                               " is outside 100..1500, the opponent is built to " +
                               std::to_string(lastPowerValue));
    // The clamped target always has at least one split; an empty list still never crashes.
    const auto candidates = OpponentSearch::Candidates(lastPowerValue);
    if (candidates.empty()) return {0, 0, 0};
    // Using the draw as an index relies on Range leaving out its upper bound.
    const OpponentSearch::Split& pick = candidates[size_t(random.Range(0, int(candidates.size())))];
    return {pick[0], pick[1], pick[2]};
}
