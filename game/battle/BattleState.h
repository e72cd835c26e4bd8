#pragma once
#include <array>
#include <cstddef>

#include "game/battle/BattleRules.h"
#include "game/content/CreatureDataInfo.h"
#include "game/content/CreaturePower.h"

// One place of a team: the creature standing there and its power in this fight (a copy of
// its table row, so blows never touch the table). An empty slot stands for no creature.
struct BattleSlot {
    CreatureDataInfo creature;
    CreaturePower power;
    bool filled = false;

    // A creature takes part while it stands here with power left.
    bool IsAlive() const { return BattleRules::IsAlive(filled, power.Power); }
    void Fill(const CreatureDataInfo& info, const CreaturePower& row) {
        creature = info;
        power = row;
        filled = true;
    }
    void Clear() { *this = BattleSlot{}; }
};

// A side of the fight: three slots.
struct BattleTeam {
    static constexpr int kSlots = 3;
    std::array<BattleSlot, kSlots> slots;

    // The slot at index, or null off the team.
    BattleSlot* At(int index) {
        return index >= 0 && index < kSlots ? &slots[std::size_t(index)] : nullptr;
    }
    const BattleSlot* At(int index) const {
        return index >= 0 && index < kSlots ? &slots[std::size_t(index)] : nullptr;
    }
    int Living() const {
        int n = 0;
        for (const BattleSlot& s : slots) n += s.IsAlive() ? 1 : 0;
        return n;
    }
};

// Both teams as values: what the battle screens show and the rules change.
struct BattleState {
    BattleTeam player;
    BattleTeam enemy;
};
