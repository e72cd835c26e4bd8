/*
 * Turns one logged blow into a single line of text: striking side first, then the struck side, the
 * damage, both powers left and, for a kill, a closing knock-out.
 */
#include "game/battle/BattleLogEntry.h"

namespace {

std::string Creature(const char* side, int slot, const CreatureDataInfo& info) {
    return std::string(side) + " slot " + std::to_string(slot) + " (" +
           (info.Type == MixType::Mix3 ? "Mix3" : "Mix2") + " #" + std::to_string(info.Index) + ")";
}

}  // namespace

std::string BattleLogEntry::ToText() const {
    // Both names flip together, because each slot number counts within its own side's list.
    const char* striker = isPlayerAttack ? "player" : "enemy";
    const char* struck = isPlayerAttack ? "enemy" : "player";
    std::string text =
        "Round " + std::to_string(round) + ": " + Creature(striker, attackerSlot, attacker) +
        " hits " + Creature(struck, targetSlot, target) + " for " + std::to_string(damage) +
        ", powers " + std::to_string(attackerPower) + " / " + std::to_string(targetPower);
    if (isKnockOut) text += ", knock-out";
    return text;
}
