#pragma once

// One blow's arithmetic: the attacker's power comes off the target's; a blow at least as
// strong as the target kills it, and then the damage is what the target had left.
struct BattleBlow {
    int damage = 0;
    int targetPower = 0;  // the target's power after the blow
    bool kills = false;

    static BattleBlow Strike(int attackerPower, int targetPower);
};
