/*
 * Holds the rules of one fight and applies them to the cards of both teams. LoadPlayerCreature
 * comes before LoadEnemyCreature, because the opponent is searched by the player's total, and
 * StartBattle needs both totals to choose who opens. A turn then sets an attacker and a target,
 * calls ShowDamange, and leaves it to the caller to look at Outcome and call NextTurn. The two
 * indexes mean different lists depending on isPlayerTurn, so the turn must not flip between
 * choosing and striking.
 */
#include "game/screens/battle/gameplay/BattleGameplayManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/services/HapticsService.h"
#include "game/battle/BattleBlow.h"
#include "game/battle/BattleRules.h"
#include "game/battle/FindOpponentManager.h"
#include "game/content/CreaturePowerAsset.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/screens/battle/cards/BattleUIItem.h"
#include "game/screens/battle/cards/DamageUIController.h"
#include "game/shell/ScreenCalls.h"

namespace {

// Null without a DataManager or without the asset; the loaders then clear their cards instead of
// failing.
const CreaturePowerAsset* PowerTable() {
    auto* dm = DataManager::Instance();
    return dm ? dm->GetAsset<CreaturePowerAsset>() : nullptr;
}

// The unset index -1 falls out of range here and gives null, so callers need only one null test
// for a bad index and an empty list entry.
BattleUIItem* At(const std::vector<BattleUIItem*>& list, int index) {
    return index >= 0 && index < int(list.size()) ? list[size_t(index)] : nullptr;
}

int Living(const std::vector<BattleUIItem*>& list) {
    int n = 0;
    for (BattleUIItem* card : list)
        if (card && card->IsAlive()) ++n;
    return n;
}

// A random living card's index, or -1.
int RandomLiving(const std::vector<BattleUIItem*>& list, engine::Random& random) {
    std::vector<int> living;
    for (int i = 0; i < int(list.size()); ++i)
        if (list[size_t(i)] && list[size_t(i)]->IsAlive()) living.push_back(i);
    // The drawn value is used directly as a position, so the upper bound of Range must be
    // exclusive.
    return living.empty() ? -1 : living[size_t(random.Range(0, int(living.size())))];
}

}  // namespace

// The total counts only the slots that really receive a creature; a cleared slot adds nothing and
// so does not raise the strength of the opponent searched for.
void BattleGameplayManager::LoadPlayerCreature() {
    playerTotalPower = 0;
    auto* dm = DataManager::Instance();
    const CreaturePowerAsset* table = PowerTable();
    for (size_t i = 0; i < playerCreatureList.size(); ++i) {
        BattleUIItem* card = playerCreatureList[i];
        if (!card) continue;
        // Two kinds of nothing: the pointer is null when the saved team is shorter than the card
        // list, and the optional is empty when the slot exists but holds no creature.
        const std::optional<CreatureDataInfo>* entry =
            dm && i < dm->creatureInBattleList.size() ? &dm->creatureInBattleList[i] : nullptr;
        if (!entry || !entry->has_value()) {
            card->Clear();
            continue;
        }
        const CreaturePowerGroup* group =
            table ? table->GetCreaturePowerByIndex((*entry)->Index, (*entry)->Type) : nullptr;
        if (!group) {
            engine().log().Warning("BattleGameplayManager: creature " +
                                   std::to_string((*entry)->Index) + " has no power, slot left empty");
            card->Clear();
            continue;
        }
        // The first star reaches the optional, the second the creature inside it; both were
        // checked above.
        card->SetData(&**entry, &group->PowerInfo);
        playerTotalPower += group->PowerInfo.Power;
    }
}

// The log is cleared on both paths, so a replay does not carry over the blows of the fight before
// it.
void BattleGameplayManager::LoadEnemyCreature() {
    fightLog.clear();
    const CreaturePowerAsset* table = PowerTable();
    if (isReplay) {
        // The replay request counts for one load; the next load searches for a new opponent unless
        // MakeItReplay is called again.
        isReplay = false;
        for (BattleUIItem* card : enemyCreatureList) {
            if (!card) continue;
            const CreaturePowerGroup* group =
                card->CanShow() && table
                    ? table->GetCreaturePowerByIndex(card->InfoData().Index, card->InfoData().Type)
                    : nullptr;
            if (group) {
                // A copy, so that SetData is not given a pointer into the very card it is filling.
                const CreatureDataInfo info = card->InfoData();
                card->SetData(&info, &group->PowerInfo);
            } else {
                // Hidden cards never count as alive.
                card->Clear();
            }
        }
        // enemyTotalPower keeps its value from the earlier load, which still fits because the same
        // creatures return at table power.
        return;
    }

    enemyTotalPower = 0;
    // Passes the player's total as it stands now; with a stale one the opponent would be matched
    // to an older team.
    std::vector<int> powers = findOpponentManager ? findOpponentManager->GetOpponent(playerTotalPower)
                                                  : std::vector<int>{};
    if (!findOpponentManager) engine().log().Error("BattleGameplayManager has no opponent search");
    for (size_t i = 0; i < enemyCreatureList.size(); ++i) {
        BattleUIItem* card = enemyCreatureList[i];
        if (!card) continue;
        // A search result shorter than the card list counts as power 0 for the remaining slots,
        // and 0 means an empty slot.
        const int power = i < powers.size() ? powers[i] : 0;
        const CreaturePowerGroup* group =
            power != 0 && table ? table->GetCreaturePowerGroupByPower(power) : nullptr;
        if (group && group->CreatureList.empty()) {
            engine().log().Warning("BattleGameplayManager: no creature has power " +
                                   std::to_string(power) + ", enemy slot left empty");
            group = nullptr;
        }
        if (!group) {
            card->Clear();
            continue;
        }
        const auto& list = group->CreatureList;
        // Creatures in a group share one PowerInfo, so the draw changes who appears but not how
        // strong it is. The list cannot be empty here, as that case was turned into a null group
        // above.
        const CreatureDataInfo& chosen = list[size_t(engine().random().Range(0, int(list.size())))];
        card->SetData(&chosen, &group->PowerInfo);
        enemyTotalPower += group->PowerInfo.Power;
    }
}

void BattleGameplayManager::StartBattle() {
    fightLog.clear();
    isEndGame = false;
    attackingCreatureIndex = -1;
    targetCreatureIndex = -1;
    // The opener is decided from the totals of the loads, not from the cards, so both loads must
    // be done by now.
    isPlayerTurn = BattleRules::PlayerOpens(playerTotalPower, enemyTotalPower);
    if (Outcome() != BattleOutcome::Running) {
        engine().log().Warning("BattleGameplayManager: a side has no creature, the fight is decided at once");
        EndGame();
    }
}

// Sets both indexes back to -1, which makes CanPlayerAttack false until the new side has chosen.
// Call it after the blow, since ShowDamange reads the side and the indexes.
void BattleGameplayManager::NextTurn() {
    attackingCreatureIndex = -1;
    targetCreatureIndex = -1;
    isPlayerTurn = !isPlayerTurn;
}

// Tests only the card's remaining power; whose turn it is remains for the caller to check.
bool BattleGameplayManager::CanSelectPlayerCreature(int index) const {
    BattleUIItem* card = At(playerCreatureList, index);
    return card && card->PowerData().Power > 0;
}

bool BattleGameplayManager::CanSelectEnemyCreature(int index) const {
    BattleUIItem* card = At(enemyCreatureList, index);
    return card && card->PowerData().Power > 0;
}

// The striking side is the one whose turn it is, so the same index can name a player or an enemy
// card. Neither the turn nor isEndGame changes here.
void BattleGameplayManager::ShowDamange(engine::Transform* showPosition) {
    const auto& strikers = isPlayerTurn ? playerCreatureList : enemyCreatureList;
    const auto& struck = isPlayerTurn ? enemyCreatureList : playerCreatureList;
    BattleUIItem* attacker = At(strikers, attackingCreatureIndex);
    BattleUIItem* target = At(struck, targetCreatureIndex);
    if (!attacker || !target) {
        engine().log().Error("BattleGameplayManager: a blow without attacker " +
                             std::to_string(attackingCreatureIndex) + " or target " +
                             std::to_string(targetCreatureIndex));
        return;
    }
    // Worked out from both powers before either card is touched; UpdatePower below overwrites the
    // target's.
    const BattleBlow blow =
        BattleBlow::Strike(attacker->PowerData().Power, target->PowerData().Power);
    if (blow.kills) shell::PlaySound(AudioType::Die);
    target->UpdatePower(blow.targetPower);
    DataUser* user = shell::User();
    if (user && user->HasVibration())
        engine().Get<engine::HapticsService>().Vibrate(kVibrateMilliseconds);
    if (damageUIController) damageUIController->ShowDamage(showPosition, blow.damage);
    shell::PlaySound(AudioType::Fight);
    // Comes after UpdatePower on purpose of the log: the entry reads the powers from the cards, so
    // targetPower is what the blow left.
    RecordBlow(attacker, target, blow.damage, blow.kills);
}

void BattleGameplayManager::RecordBlow(BattleUIItem* attacker, BattleUIItem* target, int damage,
                                       bool kills) {
    BattleLogEntry entry;
    // Numbers blows, not pairs of turns: with two entries already in the log this one is 3.
    entry.round = int(fightLog.size()) + 1;
    entry.isPlayerAttack = isPlayerTurn;
    entry.attackerSlot = attackingCreatureIndex;
    entry.targetSlot = targetCreatureIndex;
    entry.attacker = attacker->InfoData();
    entry.target = target->InfoData();
    entry.damage = damage;
    entry.attackerPower = attacker->PowerData().Power;
    entry.targetPower = target->PowerData().Power;
    entry.isKnockOut = kills;
    fightLog.push_back(entry);
    engine().log().Info("Fight log: " + entry.ToText());
}

// Counted afresh from the cards at each call and independent of isEndGame, so it is right
// immediately after a blow.
BattleOutcome BattleGameplayManager::Outcome() const {
    return BattleRules::Decide(LivingPlayerCount(), LivingEnemyCount());
}

int BattleGameplayManager::LivingPlayerCount() const { return Living(playerCreatureList); }
int BattleGameplayManager::LivingEnemyCount() const { return Living(enemyCreatureList); }

// Draws both sides before writing either index, so a failed choice leaves the earlier indexes
// alone. It only chooses; the blow itself is a separate ShowDamange call.
bool BattleGameplayManager::ChooseEnemyMove() {
    const int attacker = RandomLiving(enemyCreatureList, engine().random());
    const int target = RandomLiving(playerCreatureList, engine().random());
    if (attacker < 0 || target < 0) return false;
    attackingCreatureIndex = attacker;
    targetCreatureIndex = target;
    return true;
}
