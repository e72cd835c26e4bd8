/*
 * Works out what an opponent's three slots may hold. A choice picks a total from the window around
 * the player's power, and that total is then cut into each slot split the limits allow. Nothing
 * here draws random numbers or keeps state.
 */
#include "game/battle/OpponentSearch.h"

#include <algorithm>

OpponentSearch::Window OpponentSearch::WindowAround(int powerValue) {
    Window w;
    w.high = std::min(powerValue + changeValue, maxValue);
    // For a power of 120 the low end is 100, since 70 falls under the minimum.
    w.low = powerValue - changeValue > minValue ? powerValue - changeValue : minValue;
    return w;
}

int OpponentSearch::Clamp(int total) {
    return std::clamp(total, minValue, maxValue);
}

int OpponentSearch::TargetFor(int powerValue, int choice) {
    const Window w = WindowAround(powerValue);
    // The player's own power is not clamped by the window; the split needs it within bounds.
    const int target = choice == 0 ? w.low : choice == 1 ? powerValue : w.high;
    return Clamp(target);
}

std::vector<OpponentSearch::Split> OpponentSearch::Candidates(int total) {
    const int target = Clamp(total);
    std::vector<Split> out;
    for (int a = 0; a <= std::min(target, maxSlotPower); a += changeValue) {
        for (int b = 0; b <= std::min(target - a, maxSlotPower); b += changeValue) {
            const int c = target - a - b;
            if (c < 0 || c > maxSlotPower) continue;
            // A total of 100 leaves {0,0,100}, {0,100,0} and {100,0,0}.
            if (a == changeValue || b == changeValue || c == changeValue) continue;
            out.push_back({a, b, c});
        }
    }
    return out;
}
