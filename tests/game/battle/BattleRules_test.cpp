/*
 * Pins the arithmetic of a fight with small integer tables: who opens, what one blow does, how the
 * battle ends, and how one log entry reads. A parameterised suite pairs a case struct with a
 * TEST_P body that passes the inputs to one function and compares the result with the expected
 * fields. The rows share no state, so a changed rule fails exactly the rows it touches.
 */
#include "game/battle/BattleRules.h"

#include <gtest/gtest.h>

#include "game/battle/BattleBlow.h"
#include "game/battle/BattleLogEntry.h"

namespace {

struct OpenCase {
    int player, enemy;
    bool playerOpens;
};

class Opener : public ::testing::TestWithParam<OpenCase> {};

// A tie goes to the player: 900 against 900 expects true, while 900 against 850 expects false
// because the stronger side waits.
TEST_P(Opener, ThePlayerOpensUnlessStrictlyStronger) {
    const OpenCase c = GetParam();
    EXPECT_EQ(BattleRules::PlayerOpens(c.player, c.enemy), c.playerOpens);
}

INSTANTIATE_TEST_SUITE_P(Totals, Opener,
                         ::testing::Values(OpenCase{900, 900, true}, OpenCase{900, 850, false},
                                           OpenCase{850, 900, true}, OpenCase{100, 0, false}));

struct BlowCase {
    int attacker, target;
    int damage, after;
    bool kills;
};

class Blow : public ::testing::TestWithParam<BlowCase> {};

// Damage is what the target really loses, not the attacker's full power: 300 against 200 expects
// 200 and leaves 0. In these rows damage plus after adds up to the target's power.
TEST_P(Blow, TakesTheAttackersPowerOffAndKillsAtLeastAsStrongABlow) {
    const BlowCase c = GetParam();
    const BattleBlow b = BattleBlow::Strike(c.attacker, c.target);
    EXPECT_EQ(b.damage, c.damage);
    EXPECT_EQ(b.targetPower, c.after);
    EXPECT_EQ(b.kills, c.kills);
}

INSTANTIATE_TEST_SUITE_P(Powers, Blow,
                         ::testing::Values(BlowCase{300, 200, 200, 0, true},  // what was left
                                           BlowCase{250, 250, 250, 0, true},  // equal kills
                                           BlowCase{200, 300, 200, 100, false},
                                           BlowCase{100, 500, 100, 400, false}));

struct OutcomeCase {
    int player, enemy;
    BattleOutcome outcome;
};

class Outcome : public ::testing::TestWithParam<OutcomeCase> {};

// Only the {0, 0} row depends on the order of the checks; testing the win first would turn it into
// PlayerWon.
TEST_P(Outcome, TheLossIsTestedFirst) {
    const OutcomeCase c = GetParam();
    EXPECT_EQ(BattleRules::Decide(c.player, c.enemy), c.outcome);
}

INSTANTIATE_TEST_SUITE_P(Living, Outcome,
                         ::testing::Values(OutcomeCase{2, 1, BattleOutcome::Running},
                                           OutcomeCase{0, 1, BattleOutcome::PlayerLost},
                                           OutcomeCase{0, 0, BattleOutcome::PlayerLost},
                                           OutcomeCase{1, 0, BattleOutcome::PlayerWon}));

TEST(Alive, NeedsTheSlotAndPowerLeft) {
    EXPECT_TRUE(BattleRules::IsAlive(true, 1));
    EXPECT_FALSE(BattleRules::IsAlive(true, 0));
    EXPECT_FALSE(BattleRules::IsAlive(false, 300));
}

TEST(FightLog, OneLineSaysWhoStruckWhomHowHardAndWhatIsLeft) {
    BattleLogEntry e;
    e.round = 3;
    e.isPlayerAttack = false;
    e.attackerSlot = 2;
    e.attacker = {12, MixType::Mix2};
    e.targetSlot = 0;
    e.target = {4, MixType::Mix3};
    e.damage = 200;
    e.attackerPower = 300;
    e.targetPower = 0;
    e.isKnockOut = true;
    EXPECT_EQ(e.ToText(),
              "Round 3: enemy slot 2 (Mix2 #12) hits player slot 0 (Mix3 #4) for 200, "
              "powers 300 / 0, knock-out");
    e.isKnockOut = false;
    e.isPlayerAttack = true;
    // rfind with position 0 can match only at the start, so this is a prefix check. Slot 2 stays
    // and just the side word follows isPlayerAttack.
    EXPECT_EQ(e.ToText().rfind("Round 3: player slot 2", 0), 0u);
    EXPECT_EQ(e.ToText().find("knock-out"), std::string::npos);
}

}  // namespace
