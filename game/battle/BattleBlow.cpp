/*
 * Caps a blow's damage at the power the target has left, so that power never drops below zero: 300
 * against 200 does 200 and leaves 0.
 */
#include "game/battle/BattleBlow.h"

BattleBlow BattleBlow::Strike(int attackerPower, int targetPower) {
    BattleBlow blow;
    blow.damage = attackerPower;
    if (attackerPower >= targetPower) {
        blow.kills = true;
        blow.damage = targetPower;
    }
    blow.targetPower = targetPower - blow.damage;
    return blow;
}
