/*
 * Checks the battle rules from loading the teams to the outcome, on the fixture's real manager and
 * power table. One group of tests loads both teams, or deals cards into the slots by hand, and
 * then starts the battle or asks for the enemy's move. The other group chooses an attacker and a
 * target and lets ShowBlow carry the strike through to sound, vibration, damage number and fight
 * log. Slots are read directly from the manager's state, so a test that skips the loads must also
 * set whatever totals it relies on.
 */
#include "game/battle/BattleGameplayManager.h"

#include <set>

#include "engine/ui/Text.h"
#include "game/battle/FindOpponentManager.h"
#include "game/screens/battle/BattleWorld.h"
#include "game/screens/battle/cards/DamageUIController.h"
#include "game/screens/battle/ingamebattle/BattleBlowShow.h"

namespace {

using BattleRulesFlow = BattleWorld;

// A zero in the team stands for an empty place, which stays in its position: 300, 0, 150 fills
// slots 0 and 2 and totals 450.
TEST_F(BattleRulesFlow, TheTeamComesFromTheHandOverAtTablePower) {
    Team({300, 0, 150});
    Manager().LoadPlayerCreature();
    EXPECT_EQ(Powers(Manager().state.player), (std::vector<int>{300, 0, 150}));
    EXPECT_EQ(Manager().playerTotalPower, 450);
    EXPECT_FALSE(Manager().state.player.slots[1].filled);
    EXPECT_EQ(Manager().state.player.slots[0].creature.Index, CreatureOfPower(300).Index);
}

TEST_F(BattleRulesFlow, ACreatureWithoutPowerLeavesItsSlotEmpty) {
    CreatureDataInfo unknown{987654, MixType::Mix3};
    // Three kinds of missing creature at once: one the power table does not know, a null pointer,
    // and a third place the list does not reach. Each must give an empty slot.
    DataManager::Instance()->SetCreatureInBattle({&unknown, nullptr});  // and a short list
    Manager().LoadPlayerCreature();
    EXPECT_EQ(Powers(Manager().state.player), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Manager().playerTotalPower, 0);
}

TEST_F(BattleRulesFlow, TheOpponentAddsUpToTheTargetAroundThePlayer) {
    Team({300, 250, 200});
    // The search is random, so it is repeated to cover many different draws.
    for (int round = 0; round < 30; ++round) {
        Manager().LoadPlayerCreature();
        Manager().LoadEnemyCreature();
        const FindOpponentManager& search = *Manager().findOpponentManager;
        // The player's total is 300 + 250 + 200 = 750, and the target is that total or 50 to
        // either side.
        EXPECT_TRUE(search.lastPowerValue == 700 || search.lastPowerValue == 750 ||
                    search.lastPowerValue == 800);
        // Empty slots are left out, because an opponent may reach the target with fewer than three
        // creatures.
        int sum = 0;
        for (const BattleSlot& c : Manager().state.enemy.slots) {
            if (!c.filled) continue;
            sum += c.power.Power;
            // Each enemy is a member of the group of its power.
            const CreaturePowerGroup* g =
                Table().GetCreaturePowerByIndex(c.creature.Index, c.creature.Type);
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->PowerInfo.Power, c.power.Power);
        }
        EXPECT_EQ(sum, search.lastPowerValue);
        EXPECT_EQ(Manager().enemyTotalPower, sum);
    }
}

struct OpenCase {
    std::vector<int> player, enemy;
    bool playerOpens;
};

// The player opens unless its total is the higher one: 900 against 900 and 100 against 150 let it
// open, 900 against 850 gives the enemy the first turn.
TEST_F(BattleRulesFlow, WhoOpens) {
    const OpenCase cases[] = {
        {{300, 300, 300}, {500, 400, 0}, true},   // 900 against 900
        {{300, 300, 300}, {400, 450, 0}, false},  // 900 against 850
        {{100, 0, 0}, {150, 0, 0}, true},
    };
    for (const OpenCase& c : cases) {
        for (int i = 0; i < 3; ++i) {
            Card(Manager().state.player.slots[size_t(i)], c.player[size_t(i)]);
            Card(Manager().state.enemy.slots[size_t(i)], c.enemy[size_t(i)]);
        }
        // The cards are dealt by hand, without the loads that work out the totals, so the totals
        // are set to match.
        Manager().playerTotalPower = c.player[0] + c.player[1] + c.player[2];
        Manager().enemyTotalPower = c.enemy[0] + c.enemy[1] + c.enemy[2];
        // Leftovers of a finished battle, which StartBattle has to reset.
        Manager().attackingCreatureIndex = 2;
        Manager().isEndGame = true;
        Manager().StartBattle();
        EXPECT_EQ(Manager().isPlayerTurn, c.playerOpens) << Manager().playerTotalPower;
        EXPECT_FALSE(Manager().isEndGame);
        EXPECT_EQ(Manager().attackingCreatureIndex, -1);
        EXPECT_EQ(Manager().targetCreatureIndex, -1);
    }
}

// A damage number of the test's own, as the battle screen has one.
class Blows : public BattleWorld {
protected:
    void SetUp() override {
        // The base fixture comes first, because the objects below are created in its world.
        BattleWorld::SetUp();
        engine::GameObject* holder = world->engine.CreateObject("damage");
        damage = holder->AddComponent<DamageUIController>();
        damage->tfTxtHolder = &holder->transform;
        damage->txtDamage = holder->CreateChild("txtDamage")->AddComponent<engine::Text>();
        // Hidden at first, so finding it active later proves that the blow showed it.
        damage->txtDamage->gameObject->SetActive(false);
        struck = &world->engine.CreateObject("struck")->transform;
        // A position away from the origin, so the number's holder can be seen to have moved to the
        // struck card.
        struck->localPosition = {120, -340, 0};
    }
    DamageUIController* damage = nullptr;
    engine::Transform* struck = nullptr;
};

struct BlowCase {
    int attacker, target;
    bool playerStrikes;
    int damage, left;
    bool kills;
};

// The damage is the attacker's power, but no more than the target has left: 300 on 200 deals 200
// and leaves 0, 200 on 300 deals 200 and leaves 100. Equal powers kill the target, and the
// attacker loses nothing.
TEST_F(Blows, TheBlowTakesTheAttackersPowerOffTheTarget) {
    const BlowCase cases[] = {
        {300, 200, true, 200, 0, true},
        {250, 250, false, 250, 0, true},
        {200, 300, true, 200, 100, false},
        {100, 450, false, 100, 350, false},
    };
    for (const BlowCase& c : cases) {
        // The same blow is tried from both sides. Attacker and target also sit in different slots,
        // so mixing up the two indexes would show.
        BattleTeam& strikers = c.playerStrikes ? Manager().state.player : Manager().state.enemy;
        BattleTeam& struckSide = c.playerStrikes ? Manager().state.enemy : Manager().state.player;
        Card(strikers.slots[1], c.attacker);
        Card(struckSide.slots[2], c.target);
        Manager().isPlayerTurn = c.playerStrikes;
        Manager().SetAttackingCreature(1);
        Manager().SetTargetCreature(2);
        ASSERT_TRUE(Manager().CanPlayerAttack());
        // Sounds, vibrations and log entries pile up over the cases, so each case compares against
        // the counts taken just before its blow.
        const int soundsBefore = Audio().soundsStarted();
        const size_t vibrationsBefore = Haptics().vibrations.size();
        const size_t logBefore = Manager().FightLog().size();

        ShowBlow(Manager(), damage, struck);

        EXPECT_EQ(struckSide.slots[2].power.Power, c.left);
        EXPECT_EQ(strikers.slots[1].power.Power, c.attacker) << "the attacker keeps its power";
        EXPECT_EQ(Audio().soundsStarted() - soundsBefore, c.kills ? 2 : 1) << "Die, then Fight";
        EXPECT_EQ(Audio().lastSound(), "Fight");
        ASSERT_EQ(Haptics().vibrations.size(), vibrationsBefore + 1);
        EXPECT_EQ(Haptics().vibrations.back(), 500);
        EXPECT_EQ(damage->txtDamage->text, "-" + std::to_string(c.damage));
        EXPECT_TRUE(damage->txtDamage->gameObject->activeSelf());
        EXPECT_EQ(damage->tfTxtHolder->position().x, 120.f);

        ASSERT_EQ(Manager().FightLog().size(), logBefore + 1);
        const BattleLogEntry& e = Manager().FightLog().back();
        // Rounds count from 1 and follow the log, which is not cleared between cases: the first
        // blow is round 1, the fourth is round 4.
        EXPECT_EQ(e.round, int(logBefore) + 1);
        EXPECT_EQ(e.isPlayerAttack, c.playerStrikes);
        EXPECT_EQ(e.damage, c.damage);
        EXPECT_EQ(e.targetPower, c.left);
        EXPECT_EQ(e.attackerPower, c.attacker);
        EXPECT_EQ(e.isKnockOut, c.kills);
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Info, "Fight log: " + e.ToText()));
    }
    // The table row the cards were copied from never changes.
    EXPECT_EQ(Table().GetCreaturePowerGroupByPower(200)->PowerInfo.Power, 200);
}

// After 300 strikes 200, enemy slot 0 is dead, slot 1 lives with 500 and slot 2 is empty, so one
// living enemy remains.
TEST_F(Blows, AKilledCreatureCanNoLongerBeChosen) {
    Card(Manager().state.player.slots[0], 300);
    Card(Manager().state.enemy.slots[0], 200);
    Card(Manager().state.enemy.slots[1], 500);
    Manager().state.enemy.slots[2].Clear();
    Manager().isPlayerTurn = true;
    Manager().SetAttackingCreature(0);
    Manager().SetTargetCreature(0);
    ShowBlow(Manager(), damage, struck);
    EXPECT_FALSE(Manager().CanSelectEnemyCreature(0));
    EXPECT_TRUE(Manager().CanSelectEnemyCreature(1));
    // An index past the three slots is refused, not read.
    EXPECT_FALSE(Manager().CanSelectEnemyCreature(3));
    EXPECT_EQ(Manager().LivingEnemyCount(), 1);
    // Passing the turn also drops the chosen pair, so no attack is possible until a new choice is
    // made.
    Manager().NextTurn();
    EXPECT_FALSE(Manager().isPlayerTurn);
    EXPECT_EQ(Manager().attackingCreatureIndex, -1);
    EXPECT_FALSE(Manager().CanPlayerAttack());
}

TEST_F(Blows, WithVibrationOffTheBlowStillSoundsAndShowsItsNumber) {
    User().SetVibration(false);
    Card(Manager().state.player.slots[0], 300);
    Card(Manager().state.enemy.slots[0], 400);
    Manager().isPlayerTurn = true;
    Manager().SetAttackingCreature(0);
    Manager().SetTargetCreature(0);
    const size_t before = Haptics().vibrations.size();
    const int sounds = Audio().soundsStarted();
    ShowBlow(Manager(), damage, struck);
    EXPECT_EQ(Haptics().vibrations.size(), before);
    // One sound only, since 300 against 400 leaves the target alive with 100 and no death sound is
    // due.
    EXPECT_EQ(Audio().soundsStarted(), sounds + 1);
    EXPECT_EQ(damage->txtDamage->text, "-300");
    EXPECT_EQ(Manager().state.enemy.slots[0].power.Power, 100);
}

TEST_F(Blows, ABlowWithoutAChosenPairChangesNothing) {
    Card(Manager().state.player.slots[0], 300);
    Manager().SetAttackingCreature(0);
    // An index of -1 means nothing is chosen. The blow must then report an error and leave the log
    // empty.
    Manager().SetTargetCreature(-1);
    ShowBlow(Manager(), damage, struck);
    EXPECT_TRUE(Manager().FightLog().empty());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "a blow without attacker"));
}

TEST_F(BattleRulesFlow, ReplayRestoresBothTeamsWithTheSameEnemies) {
    Team({500, 400, 300});
    Manager().LoadPlayerCreature();
    Manager().LoadEnemyCreature();
    std::vector<CreatureDataInfo> enemies;
    std::vector<int> enemyPowers = Powers(Manager().state.enemy);
    // Copied before the battle state is spoiled below, so the replayed enemies can be compared
    // with the first ones.
    for (const BattleSlot& c : Manager().state.enemy.slots) enemies.push_back(c.creature);
    const int total = Manager().enemyTotalPower;
    // Both teams are left as after a fight, with the enemies at 0 and the first player creature
    // worn down from 500 to 40. The replay must bring back full powers, not these.
    for (BattleSlot& c : Manager().state.enemy.slots)
        if (c.filled) c.power.Power = 0;
    Manager().state.player.slots[0].power.Power = 40;
    Manager().fightLog.push_back({});

    // The request must come before the loads: it makes the enemy load reuse the last opponent, and
    // it is used up once both loads have run.
    Manager().MakeItReplay();
    Manager().LoadPlayerCreature();
    Manager().LoadEnemyCreature();

    EXPECT_FALSE(Manager().isReplay);
    EXPECT_EQ(Powers(Manager().state.player), (std::vector<int>{500, 400, 300}));
    EXPECT_EQ(Powers(Manager().state.enemy), enemyPowers);
    for (size_t i = 0; i < 3; ++i) {
        // An empty slot has no creature to compare; the check of the powers above already covers
        // which slots are empty.
        if (!Manager().state.enemy.slots[i].filled) continue;
        EXPECT_EQ(Manager().state.enemy.slots[i].creature.Index, enemies[i].Index);
        EXPECT_EQ(Manager().state.enemy.slots[i].creature.Type, enemies[i].Type);
    }
    EXPECT_EQ(Manager().enemyTotalPower, total);
    EXPECT_TRUE(Manager().FightLog().empty()) << "a replay starts a new log";
}

// The same two loads without a replay request: the player's team returns at full power, but the
// opponent is searched again.
TEST_F(BattleRulesFlow, NextKeepsTheTeamAndSearchesANewOpponent) {
    Team({250, 250, 0});
    Manager().LoadPlayerCreature();
    Manager().LoadEnemyCreature();
    std::set<int> targets;
    for (int i = 0; i < 40; ++i) {
        Manager().state.player.slots[0].power.Power = 0;
        // No search can give -1 as its target, so any other value afterwards proves that a new
        // search ran.
        Manager().findOpponentManager->lastPowerValue = -1;
        Manager().fightLog.push_back({});
        Manager().LoadPlayerCreature();
        Manager().LoadEnemyCreature();
        EXPECT_EQ(Powers(Manager().state.player), (std::vector<int>{250, 250, 0}));
        EXPECT_NE(Manager().findOpponentManager->lastPowerValue, -1) << "no new search";
        targets.insert(Manager().findOpponentManager->lastPowerValue);
        EXPECT_TRUE(Manager().FightLog().empty());
    }
    // The team totals 500, so the targets are 450, 500 and 550. All three must turn up within the
    // 40 rounds; if they are equally likely, missing one has a chance of less than one in a
    // million.
    EXPECT_EQ(targets, (std::set<int>{450, 500, 550}));
}

TEST_F(BattleRulesFlow, AnOpponentWithoutCreaturesIsAWinAtOnce) {
    // Content whose groups lost their creatures: no enemy can be drawn.
    for (CreaturePowerGroup& g : Table().groupDataList) g.CreatureList.clear();
    // The player's slot is filled by hand, so that one side has a living creature when the battle
    // starts.
    Manager().state.player.slots[0].filled = true;
    Manager().state.player.slots[0].power = {4, 200};
    Manager().playerTotalPower = 200;
    Manager().LoadEnemyCreature();
    EXPECT_EQ(Powers(Manager().state.enemy), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "enemy slot left empty"));
    // With no living enemy the battle is over as soon as it starts, before any blow.
    Manager().StartBattle();
    EXPECT_TRUE(Manager().isEndGame);
    EXPECT_EQ(Manager().Outcome(), BattleOutcome::PlayerWon);
}

TEST_F(BattleRulesFlow, TheEnemyPicksAmongTheLivingOnly) {
    // Enemy slot 0 is dealt no power and slot 2 loses its 200 afterwards, which leaves slot 1 as
    // the only possible attacker. On the player's side slots 0 and 2 can be struck.
    Card(Manager().state.enemy.slots[0], 0);
    Card(Manager().state.enemy.slots[1], 300);
    Card(Manager().state.enemy.slots[2], 200);
    Manager().state.enemy.slots[2].power.Power = 0;
    Card(Manager().state.player.slots[0], 100);
    Card(Manager().state.player.slots[1], 0);
    Card(Manager().state.player.slots[2], 150);
    std::set<int> attackers, targets;
    // The choice is random, so enough rounds are played for both possible targets to appear.
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(Manager().ChooseEnemyMove());
        attackers.insert(Manager().attackingCreatureIndex);
        targets.insert(Manager().targetCreatureIndex);
    }
    EXPECT_EQ(attackers, (std::set<int>{1}));
    EXPECT_EQ(targets, (std::set<int>{0, 2}));
    // With the last two living targets gone there is no move to make, and the battle counts as
    // lost.
    Manager().state.player.slots[0].power.Power = 0;
    Manager().state.player.slots[2].power.Power = 0;
    EXPECT_FALSE(Manager().ChooseEnemyMove());
    EXPECT_EQ(Manager().Outcome(), BattleOutcome::PlayerLost);
}

}  // namespace
