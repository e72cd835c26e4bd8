/*
 * Decides who strikes first and whether a fight is over from bare totals and counts; equal totals,
 * such as 300 and 300, let the player open.
 */
#include "game/battle/BattleRules.h"

bool BattleRules::PlayerOpens(int playerTotalPower, int enemyTotalPower) {
    return playerTotalPower <= enemyTotalPower;
}

BattleOutcome BattleRules::Decide(int playerLiving, int enemyLiving) {
    if (playerLiving <= 0) return BattleOutcome::PlayerLost;
    if (enemyLiving <= 0) return BattleOutcome::PlayerWon;
    return BattleOutcome::Running;
}
