/*
 * Checks the data a battle keeps per creature and per team: a slot is filled from a creature and a
 * power row, wiped by Clear, and counted by its team while it is alive. Slots are written to
 * directly as well as through Fill, so the answers have to come from the current fields.
 */
#include "game/battle/BattleState.h"

#include <gtest/gtest.h>

namespace {

struct SlotCase {
    bool filled;
    int power;
    bool alive;
};

TEST(BattleStateTest, ASlotIsAliveWhileItHoldsACreatureWithPowerLeft) {
    // The {false, 300} row matters most: power left in an unfilled slot must not bring it to life.
    const SlotCase cases[] = {
        {true, 300, true},   {true, 1, true},   {true, 0, false},
        {false, 300, false}, {false, 0, false},
    };
    for (const SlotCase& c : cases) {
        BattleSlot slot;
        slot.filled = c.filled;
        slot.power.Power = c.power;
        EXPECT_EQ(slot.IsAlive(), c.alive) << c.filled << " " << c.power;
    }
}

TEST(BattleStateTest, FillCopiesTheRowAndClearForgetsTheCreature) {
    CreaturePower row{4, 250};
    BattleSlot slot;
    slot.Fill({12, MixType::Mix3}, row);
    row.Power = 1;  // the table changing later never reaches the slot
    EXPECT_TRUE(slot.filled);
    EXPECT_EQ(slot.creature.Index, 12);
    EXPECT_EQ(slot.creature.Type, MixType::Mix3);
    EXPECT_EQ(slot.power.Power, 250);
    EXPECT_EQ(slot.power.Rarity, 4);
    slot.Clear();
    EXPECT_FALSE(slot.filled);
    EXPECT_EQ(slot.creature.Index, 0);
    EXPECT_EQ(slot.power.Power, 0);
}

TEST(BattleStateTest, ATeamCountsItsLivingAndFindsNoSlotOffItsThree) {
    BattleTeam team;
    EXPECT_EQ(team.Living(), 0);
    team.slots[0].Fill({1, MixType::Mix2}, {3, 100});
    team.slots[2].Fill({2, MixType::Mix2}, {3, 100});
    EXPECT_EQ(team.Living(), 2);
    // The slot stays filled here, so the count drops from 2 to 1 on power alone.
    team.slots[2].power.Power = 0;
    EXPECT_EQ(team.Living(), 1);
    // Valid indexes are 0 to 2; 3 is the first one past the end.
    for (int off : {-1, 3, 99}) EXPECT_EQ(team.At(off), nullptr) << off;
    EXPECT_EQ(team.At(2), &team.slots[2]);
    const BattleTeam& view = team;
    EXPECT_EQ(view.At(0), &team.slots[0]);
}

}  // namespace
