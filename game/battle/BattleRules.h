#pragma once
#include "game/battle/BattleOutcome.h"

// The turn rules that need no cards.
class BattleRules {
public:
    // The player opens unless the player's team is strictly stronger.
    static bool PlayerOpens(int playerTotalPower, int enemyTotalPower);
    // A creature takes part while its slot holds it and it has power left.
    static bool IsAlive(bool canShow, int power) { return canShow && power > 0; }
    // The player has lost when no creature of theirs is alive (tested first), has won when
    // none of the enemy's is; an enemy with no creature at all is a win before any blow.
    static BattleOutcome Decide(int playerLiving, int enemyLiving);
};
