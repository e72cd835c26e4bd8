#pragma once
#include <vector>

#include "game/base/MonoSingleton.h"
#include "game/battle/BattleLogEntry.h"
#include "game/battle/BattleOutcome.h"

class BattleUIItem;
class DamageUIController;
class FindOpponentManager;
namespace engine {
class Transform;
}

// The battle's state: both teams as cards (the authoritative state; the screens show their
// own cards and copy from these), whose move it is, the chosen attacker and target, and the
// log of the current fight's blows.
class BattleGameplayManager : public MonoSingleton<BattleGameplayManager> {
public:
    static constexpr int kVibrateMilliseconds = 500;

    FindOpponentManager* findOpponentManager = nullptr;
    std::vector<BattleUIItem*> playerCreatureList;
    std::vector<BattleUIItem*> enemyCreatureList;
    // Set by the battle screen's layout; without it a blow shows no number.
    DamageUIController* damageUIController = nullptr;
    int playerTotalPower = 0;
    int enemyTotalPower = 0;
    bool isPlayerTurn = false;
    bool isEndGame = false;
    int attackingCreatureIndex = -1;
    int targetCreatureIndex = -1;
    bool isReplay = false;
    // Every blow of the current fight, in order; a new load or StartBattle starts it anew.
    std::vector<BattleLogEntry> fightLog;

    const std::vector<BattleUIItem*>& PlayerCreature() const { return playerCreatureList; }
    const std::vector<BattleUIItem*>& EnemyCreature() const { return enemyCreatureList; }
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
    bool CanPlayerAttack() const { return attackingCreatureIndex != -1 && targetCreatureIndex != -1; }
    bool CanSelectPlayerCreature(int index) const;
    bool CanSelectEnemyCreature(int index) const;
    // Applies the current blow; the damage number shows at showPosition (the struck card).
    void ShowDamange(engine::Transform* showPosition);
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
    void RecordBlow(BattleUIItem* attacker, BattleUIItem* target, int damage, bool kills);
};
