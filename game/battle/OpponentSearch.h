#pragma once
#include <array>
#include <vector>

// The opponent's power split: a target total around the player's power, cut into three slot
// powers of 0 (empty) or 100 to 500, in steps of 50.
class OpponentSearch {
public:
    using Split = std::array<int, 3>;

    static constexpr int changeValue = 50;
    static constexpr int minValue = 100;
    static constexpr int maxValue = 1500;
    static constexpr int maxSlotPower = 500;

    // The window around the player's power: 50 below (at least 100) and 50 above (at most 1500).
    struct Window {
        int low = minValue;
        int high = minValue;
    };
    static Window WindowAround(int powerValue);

    // The total an opponent is built to for a choice of 0 (low), 1 (the power itself) or 2
    // (high), always within 100..1500 so that it can be split.
    static int TargetFor(int powerValue, int choice);
    static int Clamp(int total);

    // Every ordered split of the total (clamped into 100..1500 first): a, b and c from 0 to 500,
    // none of them 50, summing to the total. a and b step by 50; c takes the rest.
    static std::vector<Split> Candidates(int total);
};
