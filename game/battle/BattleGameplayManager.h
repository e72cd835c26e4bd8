#pragma once
#include <optional>
#include <vector>

#include "game/base/MonoSingleton.h"
#include "game/battle/BattleBlow.h"
#include "game/battle/BattleLogEntry.h"
#include "game/battle/BattleOutcome.h"
#include "game/battle/BattleState.h"

class FindOpponentManager;

// The battle's rules and state: both teams as values (the battle screens' cards only show
// them), whose move it is, the chosen attacker and target, and the log of the current fight's
// blows. What a blow looks and sounds like is the battle screen's.
class BattleGameplayManager : public MonoSingleton<BattleGameplayManager> {
public:
    FindOpponentManager* findOpponentManager = nullptr;
    BattleState state;
    int playerTotalPower = 0;
    int enemyTotalPower = 0;
    bool isPlayerTurn = false;
    bool isEndGame = false;
    int attackingCreatureIndex = -1;
    int targetCreatureIndex = -1;
    bool isReplay = false;
    // Every blow of the current fight, in order; a new load or StartBattle starts it anew.
    std::vector<BattleLogEntry> fightLog;

    const BattleTeam& PlayerTeam() const { return state.player; }
    const BattleTeam& EnemyTeam() const { return state.enemy; }
    const std::vector<BattleLogEntry>& FightLog() const { return fightLog; }

    // The player's team from DataManager's creatureInBattleList, at full table power.
    void LoadPlayerCreature();
    // A new opponent around the player's power, or, after MakeItReplay, the same one restored
    // to full power.
    void LoadEnemyCreature();
    // Clears the turn state and decides who opens; an opponent without any creature decides
    // the fight at once (isEndGame set, Outcome() a win).
    void StartBattle();
    void NextTurn();
    void SetAttackingCreature(int creatureIndex) { attackingCreatureIndex = creatureIndex; }
    void SetTargetCreature(int targetCreatureIndex_) { targetCreatureIndex = targetCreatureIndex_; }
    bool CanPlayerAttack() const {
        return attackingCreatureIndex != -1 && targetCreatureIndex != -1;
    }
    bool CanSelectPlayerCreature(int index) const;
    bool CanSelectEnemyCreature(int index) const;
    // Applies the current blow to the struck slot and logs it; nothing (and an error line)
    // without an attacker or a target.
    std::optional<BattleBlow> Strike();
    void EndGame() { isEndGame = true; }
    void MakeItReplay() { isReplay = true; }

    // Where the fight stands: lost when no player creature is alive, else won when no enemy
    // one is, else running.
    BattleOutcome Outcome() const;
    int LivingPlayerCount() const;
    int LivingEnemyCount() const;
    // The enemy's move: a random living enemy attacker and a random living player target, set
    // as the indexes. False (nothing set) when either side has none.
    bool ChooseEnemyMove();

private:
    void RecordBlow(const BattleSlot& attacker, const BattleSlot& target, int damage, bool kills);
};
