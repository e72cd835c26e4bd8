/*
 * Keeps the rules side of a battle: it fills both teams, tracks whose turn it is, carries out
 * blows and logs them. LoadPlayerCreature must come before LoadEnemyCreature, which searches
 * opponents by the player's total, and StartBattle needs both totals to decide who opens. A turn
 * then sets the two selected indices, calls Strike and moves on with NextTurn. Blows lower the
 * power held in the slots, and the living counts taken from those slots give the outcome.
 */
#include "game/battle/BattleGameplayManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/battle/BattleRules.h"
#include "game/battle/FindOpponentManager.h"
#include "game/content/CreaturePowerAsset.h"
#include "game/data/DataManager.h"

namespace {

// Null when there is no data manager or no table; the loaders then leave slots empty.
const CreaturePowerAsset* PowerTable() {
    auto* dm = DataManager::Instance();
    return dm ? dm->GetAsset<CreaturePowerAsset>() : nullptr;
}

// A random living slot's index, or -1.
int RandomLiving(const BattleTeam& team, engine::Random& random) {
    std::vector<int> living;
    for (int i = 0; i < BattleTeam::kSlots; ++i)
        if (team.slots[size_t(i)].IsAlive()) living.push_back(i);
    // Relies on Range leaving out its upper bound: with slots 0, 2 and 4 alive it draws 0 to 2,
    // and a draw of 1 gives slot 2.
    return living.empty() ? -1 : living[size_t(random.Range(0, int(living.size())))];
}

}  // namespace

void BattleGameplayManager::LoadPlayerCreature() {
    playerTotalPower = 0;
    auto* dm = DataManager::Instance();
    const CreaturePowerAsset* table = PowerTable();
    for (size_t i = 0; i < state.player.slots.size(); ++i) {
        BattleSlot& slot = state.player.slots[i];
        // Two kinds of absence meet here: a null pointer when the list is missing or shorter than
        // the team, and an empty optional for a place without a creature.
        const std::optional<CreatureDataInfo>* entry =
            dm && i < dm->creatureInBattleList.size() ? &dm->creatureInBattleList[i] : nullptr;
        if (!entry || !entry->has_value()) {
            slot.Clear();
            continue;
        }
        const CreaturePowerGroup* group =
            table ? table->GetCreaturePowerByIndex((*entry)->Index, (*entry)->Type) : nullptr;
        if (!group) {
            engine().log().Warning("BattleGameplayManager: creature " +
                                   std::to_string((*entry)->Index) +
                                   " has no power, slot left empty");
            slot.Clear();
            continue;
        }
        slot.Fill(**entry, group->PowerInfo);
        // Only filled slots count: powers 10 and 20 with an unknown creature between them give 30.
        playerTotalPower += group->PowerInfo.Power;
    }
}

void BattleGameplayManager::LoadEnemyCreature() {
    fightLog.clear();
    const CreaturePowerAsset* table = PowerTable();
    if (isReplay) {
        // The flag serves one load. A replay keeps the same enemies and the enemyTotalPower of the
        // earlier load, but reads their power from the table again because the last fight wore it
        // down in the slots.
        isReplay = false;
        for (BattleSlot& slot : state.enemy.slots) {
            const CreaturePowerGroup* group =
                slot.filled && table
                    ? table->GetCreaturePowerByIndex(slot.creature.Index, slot.creature.Type)
                    : nullptr;
            if (group)
                slot.Fill(slot.creature, group->PowerInfo);
            else
                slot.Clear();  // an empty slot never counts as alive
        }
        return;
    }

    enemyTotalPower = 0;
    std::vector<int> powers = findOpponentManager
                                  ? findOpponentManager->GetOpponent(playerTotalPower)
                                  : std::vector<int>{};
    if (!findOpponentManager) engine().log().Error("BattleGameplayManager has no opponent search");
    for (size_t i = 0; i < state.enemy.slots.size(); ++i) {
        BattleSlot& slot = state.enemy.slots[i];
        // A power of 0, or a list shorter than the team, means no enemy in this slot.
        const int power = i < powers.size() ? powers[i] : 0;
        const CreaturePowerGroup* group =
            power != 0 && table ? table->GetCreaturePowerGroupByPower(power) : nullptr;
        // An empty list leaves nothing to draw from, so the group is dropped and the slot cleared
        // below.
        if (group && group->CreatureList.empty()) {
            engine().log().Warning("BattleGameplayManager: no creature has power " +
                                   std::to_string(power) + ", enemy slot left empty");
            group = nullptr;
        }
        if (!group) {
            slot.Clear();
            continue;
        }
        const auto& list = group->CreatureList;
        const CreatureDataInfo& chosen = list[size_t(engine().random().Range(0, int(list.size())))];
        slot.Fill(chosen, group->PowerInfo);
        enemyTotalPower += group->PowerInfo.Power;
    }
}
void BattleGameplayManager::StartBattle() {
    // The state is reset before the outcome is tested, because EndGame may follow at once when a
    // side has no living creature.
    fightLog.clear();
    isEndGame = false;
    attackingCreatureIndex = -1;
    targetCreatureIndex = -1;
    isPlayerTurn = BattleRules::PlayerOpens(playerTotalPower, enemyTotalPower);
    if (Outcome() != BattleOutcome::Running) {
        engine().log().Warning(
            "BattleGameplayManager: a side has no creature, the fight is decided at once");
        EndGame();
    }
}

// Clearing the selection keeps the last turn's indices, which belong to the other side's roles,
// from being used in the next blow.
void BattleGameplayManager::NextTurn() {
    attackingCreatureIndex = -1;
    targetCreatureIndex = -1;
    isPlayerTurn = !isPlayerTurn;
}

// Judges power alone, not whose turn it is. Index -1 or a slot beaten down to 0 cannot be
// selected.
bool BattleGameplayManager::CanSelectPlayerCreature(int index) const {
    const BattleSlot* slot = state.player.At(index);
    return slot && slot->power.Power > 0;
}

bool BattleGameplayManager::CanSelectEnemyCreature(int index) const {
    const BattleSlot* slot = state.enemy.At(index);
    return slot && slot->power.Power > 0;
}

// Whose turn it is decides which team each index refers to. Nothing changes when either slot is
// missing. The attacker keeps its power: 30 against 50 leaves the target 20, while 50 against 30
// kills with a damage of 30. The turn is not passed on here.
std::optional<BattleBlow> BattleGameplayManager::Strike() {
    BattleTeam& strikers = isPlayerTurn ? state.player : state.enemy;
    BattleTeam& struck = isPlayerTurn ? state.enemy : state.player;
    BattleSlot* attacker = strikers.At(attackingCreatureIndex);
    BattleSlot* target = struck.At(targetCreatureIndex);
    if (!attacker || !target) {
        engine().log().Error("BattleGameplayManager: a blow without attacker " +
                             std::to_string(attackingCreatureIndex) + " or target " +
                             std::to_string(targetCreatureIndex));
        return std::nullopt;
    }
    const BattleBlow blow = BattleBlow::Strike(attacker->power.Power, target->power.Power);
    // Written before the blow is recorded, so the log entry shows the target's power after the
    // blow.
    target->power.Power = blow.targetPower;
    RecordBlow(*attacker, *target, blow.damage, blow.kills);
    return blow;
}

void BattleGameplayManager::RecordBlow(const BattleSlot& attacker, const BattleSlot& target,
                                       int damage, bool kills) {
    BattleLogEntry entry;
    // Counts single blows from 1, not pairs of turns. The side and slots come from the members, so
    // the blow must be recorded before NextTurn changes them.
    entry.round = int(fightLog.size()) + 1;
    entry.isPlayerAttack = isPlayerTurn;
    entry.attackerSlot = attackingCreatureIndex;
    entry.targetSlot = targetCreatureIndex;
    entry.attacker = attacker.creature;
    entry.target = target.creature;
    entry.damage = damage;
    entry.attackerPower = attacker.power.Power;
    entry.targetPower = target.power.Power;
    entry.isKnockOut = kills;
    fightLog.push_back(entry);
    engine().log().Info("Fight log: " + entry.ToText());
}

BattleOutcome BattleGameplayManager::Outcome() const {
    return BattleRules::Decide(LivingPlayerCount(), LivingEnemyCount());
}

int BattleGameplayManager::LivingPlayerCount() const {
    return state.player.Living();
}
int BattleGameplayManager::LivingEnemyCount() const {
    return state.enemy.Living();
}

// Only selects; the blow itself is left to Strike, which needs isPlayerTurn to be false for these
// indices to fit their teams. Returns false with the old selection untouched when either side has
// no living creature.
bool BattleGameplayManager::ChooseEnemyMove() {
    const int attacker = RandomLiving(state.enemy, engine().random());
    const int target = RandomLiving(state.player, engine().random());
    if (attacker < 0 || target < 0) return false;
    attackingCreatureIndex = attacker;
    targetCreatureIndex = target;
    return true;
}
