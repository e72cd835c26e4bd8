#pragma once
#include <string>

#include "game/content/CreatureDataInfo.h"

// One blow of the current fight, as the fight log keeps it.
struct BattleLogEntry {
    int round = 0;               // 1 for the fight's first blow, counting every blow
    bool isPlayerAttack = true;  // the player's creature struck
    int attackerSlot = -1;       // in the striking side's list
    int targetSlot = -1;         // in the other side's list
    CreatureDataInfo attacker;
    CreatureDataInfo target;
    int damage = 0;
    int attackerPower = 0;  // after the blow (a blow never changes it)
    int targetPower = 0;    // after the blow
    bool isKnockOut = false;

    // "Round 3: player slot 1 (Mix2 #12) hits enemy slot 0 (Mix3 #4) for 200, powers 300 / 0,
    // knock-out"
    std::string ToText() const;
};
