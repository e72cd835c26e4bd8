/*
 * Plays fights to their decision and follows what comes after: the pause of 3 s, the popup for a
 * win or a loss, its fight log and the buttons that lead on. A player's deciding blow takes 1.8 s
 * from the tap, so many tests wait F(4.8) for the popup and F(0.5) more before using it. Some
 * fights are tapped out through the cards, and one is cut short by taking the enemy's power away.
 * Replay and next are watched frame by frame to show that the matchmaking does not come up.
 */
#include "engine/services/Services.h"
#include "engine/services/simulated/SimulatedMediationAds.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ScrollRect.h"
#include "game/battle/FindOpponentManager.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/screens/battle/FightFlow.h"
#include "game/screens/battle/homebattle/ScreenHomeBattle.h"
#include "game/screens/battle/profile/PopupCreatureProfile.h"
#include "game/screens/battle/winlose/FightLogList.h"
#include "game/screens/creation/ingame/ScreenInGame.h"
#include "game/screens/prompts/backtohome/PopupBackToHome.h"

namespace {

class Outcome : public FightFlow {
protected:
    // Player 300 on enemy 300, the player opening: one blow decides it.
    void WinAtOnce() {
        Fight({300}, {300});
        ASSERT_EQ(Click(PlayerCard(0)), 0);
        ASSERT_EQ(Click(EnemyCard(0)), 0);
    }
    std::string AdPlacement() {
        auto r = world->runner->Check({"ad", "x"});
        return r.actual;
    }
    // Every frame stepped through this notes whether the matchmaking was ever on show.
    bool searchSeen = false;
    // Steps singly because a matchmaking screen that came and went within a longer wait would be
    // missed. searchSeen is not cleared again; GoogleTest builds a new fixture for each test, so
    // it starts out false.
    void WatchFrames(int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            searchSeen = searchSeen || Search().isShowing;
        }
    }
    // A creature in the state carries only an index for this purpose; the name on show comes from
    // the asset's item at that index.
    std::string Name(const CreatureDataInfo& info) {
        return DataManager::Instance()
            ->GetAsset<Mix2AnimalAsset>()
            ->GetItemByIndex(info.Index)
            ->Name;
    }
};

TEST_F(Outcome, AWinReachesThePopupThreeSecondsAfterTheLastBlow) {
    WinAtOnce();
    // The blow lands at 1.5 s and the return takes 0.3 s. The win is decided at the end of the
    // return, and the 3 s run from there.
    Frames(F(1.8));  // the attacker is back: the powers are updated and the fight decided
    EXPECT_TRUE(Manager().isEndGame);
    EXPECT_EQ(Banner(), "End Turn") << "no enemy turn follows";
    EXPECT_TRUE(Log().Contains("Shiw win here"));
    Frames(F(3.0) - 1);
    EXPECT_FALSE(PopupUp());
    EXPECT_TRUE(Battle().isShowing);
    Frames(1);
    EXPECT_TRUE(PopupUp());
    EXPECT_FALSE(Battle().isShowing);
    EXPECT_TRUE(WinLose().isWin);
    EXPECT_TRUE(WinLose().goWinContent->activeSelf());
    EXPECT_FALSE(WinLose().goLoseContent->activeSelf());
    EXPECT_TRUE(WinLose().fxResult->gameObject->activeSelf());
    EXPECT_TRUE(Audio().lastSound() == "Win1" || Audio().lastSound() == "Win2")
        << Audio().lastSound();
    EXPECT_EQ(Banner(), "End Turn");
}

TEST_F(Outcome, ALossReachesThePopupThreeSecondsAfterTheLastBlow) {
    Fight({100, 0, 0}, {500});  // the player opens, 100 off 500; the enemy's 400 then kills
    ASSERT_EQ(Click(PlayerCard(0)), 0);
    ASSERT_EQ(Click(EnemyCard(0)), 0);
    ASSERT_GE(FramesUntil([&] { return Banner() == "Enemy Turn"; }, 3.0), 0);
    // Counted from the start of the enemy's turn: 1 + 1 + 0.5 + 1.5 + 0.5 = 4.5 s up to the end of
    // the flight.
    const int blow =
        FramesUntil([&] { return Manager().state.player.slots[0].power.Power == 0; }, 6.0);
    EXPECT_NEAR(blow, F(4.5), 1) << "the enemy's blow lands 4.5 s into its turn";
    EXPECT_TRUE(Log().Contains("Show Lose Here"));
    // For a loss the 3 s run from the frame in which the blow lands, without the 0.3 s of return
    // that comes first for a win.
    Frames(F(3.0) - 1);
    EXPECT_FALSE(PopupUp());
    Frames(1);
    EXPECT_TRUE(PopupUp());
    EXPECT_FALSE(WinLose().isWin);
    EXPECT_FALSE(WinLose().goWinContent->activeSelf());
    EXPECT_TRUE(WinLose().goLoseContent->activeSelf());
    EXPECT_FALSE(WinLose().fxResult->gameObject->activeSelf()) << "no burst for a loss";
    EXPECT_EQ(Audio().lastSound(), "Lose");
    // The dead creature is shown at full power; the empty slots stay hidden.
    EXPECT_EQ(WinLose().playerCreatureList[0]->txtPower->text, "100");
    EXPECT_FALSE(WinLose().playerCreatureList[1]->gameObject->activeSelf());
    EXPECT_FALSE(WinLose().playerCreatureList[2]->gameObject->activeSelf());
}

TEST_F(Outcome, AnOpponentWithoutCreaturesIsAWinAtOnce) {
    // Powers of 0 stand for empty slots. The fight is decided without a blow, so the pause starts
    // at once and the log stays empty.
    Fight({300}, {0, 0, 0});
    EXPECT_TRUE(Manager().isEndGame);
    EXPECT_EQ(Banner(), "End Turn");
    Frames(F(3.0));
    EXPECT_TRUE(Shown("PopupWinLose"));
    EXPECT_TRUE(WinLose().isWin);
    EXPECT_TRUE(Manager().FightLog().empty());
}

TEST_F(Outcome, ReplayKeepsTheEnemyAndSkipsTheMatchmaking) {
    StartMatchmaking({300, 200});
    Frames(F(9.5));
    ASSERT_TRUE(Battle().isShowing);
    std::vector<CreatureDataInfo> enemy;
    for (const BattleSlot& c : Manager().state.enemy.slots) enemy.push_back(c.creature);
    // The creatures and powers are copied out, because the state itself is zeroed below and then
    // filled again by the replay.
    const std::vector<int> enemyPowers = Powers(Manager().state.enemy);
    // Decide it quickly: the enemy's creatures all lose their power.
    for (BattleSlot& c : Manager().state.enemy.slots) c.power.Power = 0;
    // Setting the powers does not go through a blow, so this call is what finds the enemy beaten
    // and starts the 3 s.
    Battle().UpdateGamePower();
    Frames(F(3.0) + F(0.5));
    ASSERT_TRUE(Shown("PopupWinLose"));

    ASSERT_EQ(Click("PopupWinLose/board/btnReplay"), 0) << world->Output();
    // The powers are back as soon as the click returns, before the cover has come in over the
    // popup.
    EXPECT_EQ(Powers(Manager().state.enemy), enemyPowers) << "full power again";
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Manager().state.enemy.slots[i].creature.Index, enemy[i].Index);
        EXPECT_EQ(Manager().state.enemy.slots[i].creature.Type, enemy[i].Type);
    }
    EXPECT_TRUE(WinLose().imgTransition->gameObject->activeSelf());
    WatchFrames(F(1.0));
    EXPECT_TRUE(Battle().isShowing) << "the battle opens when the cover is in";
    WatchFrames(F(0.5));
    EXPECT_FALSE(Shown("PopupWinLose"));
    EXPECT_FALSE(searchSeen);
    EXPECT_EQ(Banner(), "Start battle");
    // The battle opened within the first second and its opening lasts 1.5 s, so "Start battle"
    // still stands at 1.5 s and is gone by 2.5 s.
    WatchFrames(F(1.0));
    EXPECT_NE(Banner(), "Start battle");
}

TEST_F(Outcome, NextAsksForAnAdDrawsANewOpponentAndSkipsTheMatchmaking) {
    WinAtOnce();
    Frames(F(4.8) + F(0.5));
    ASSERT_TRUE(Shown("PopupWinLose"));
    // -1 is a marker that no search for a team of 300 leaves behind. Finding 250 after the click
    // shows that the value was written anew.
    Manager().findOpponentManager->lowPowerValue = -1;  // a new search sets it again
    ASSERT_EQ(Click("PopupWinLose/board/btnNext"), 0) << world->Output();
    EXPECT_TRUE(world->runner->Check({"ad", "next_click"}).ok)
        << world->runner->Check({"ad", "?"}).actual;
    EXPECT_EQ(Manager().findOpponentManager->lowPowerValue, 250) << "a new search around 300 ran";
    EXPECT_EQ(Manager().LivingPlayerCount(), 1) << "the team at full power again";
    WatchFrames(F(1.5));
    EXPECT_TRUE(Battle().isShowing);
    EXPECT_FALSE(searchSeen);
}

TEST_F(Outcome, TheTeamsCardsOpenTheirProfile) {
    WinAtOnce();
    Frames(F(4.8) + F(0.5));
    ASSERT_TRUE(Shown("PopupWinLose"));
    ASSERT_EQ(Click("PopupWinLose/board/playerCreatureList#0"), 0) << world->Output();
    Frames(F(0.3));
    EXPECT_TRUE(Shown("PopupCreatureProfile"));
    auto* profile = Ui().GetPopup<PopupCreatureProfile>();
    EXPECT_EQ(profile->txtName->text, Name(Manager().state.player.slots[0].creature));
    // Striking costs the attacker nothing, so the card still has its full 300.
    EXPECT_EQ(profile->txtPower->text, "300");
}

TEST_F(Outcome, TheOtherWaysOn) {
    struct Case {
        const char* button;
        const char* screen;
        const char* ad;  // nullptr: no ad asked
    };
    for (const Case& c : {Case{"btnBattle", "ScreenHomeBattle", nullptr},
                          Case{"btnHome", "ScreenHome", "back_home"},
                          Case{"btnCreate", "ScreenInGame", "create_click"}}) {
        WinAtOnce();
        Frames(F(4.8) + F(0.5));
        ASSERT_TRUE(Shown("PopupWinLose")) << c.button;
        ASSERT_EQ(Click(std::string("PopupWinLose/board/") + c.button), 0) << world->Output();
        if (c.ad) {
            EXPECT_TRUE(world->runner->Check({"ad", c.ad}).ok) << c.button;
        }
        EXPECT_TRUE(Shown(c.screen)) << c.button;
        // The next screen is up at once, while the popup may take this half second to go.
        Frames(F(0.5));
        EXPECT_FALSE(Shown("PopupWinLose")) << c.button;
        if (std::string(c.button) == "btnCreate") {
            EXPECT_EQ(Audio().lastMusic(), "BG_MUSIC");
        }
        // Home again for the next case.
        Ui().HideScreen<ScreenHomeBattle>();
        // Both screens are hidden whichever button was pressed, so that the next case starts from
        // home alone.
        Ui().HideScreen<ScreenInGame>();
        Ui().ShowScreen<ScreenHome>();
        Frames(1);
    }
}

TEST_F(Outcome, TheFightLogListsEveryBlowOfADeterministicFight) {
    // 100 against 500, the player opening: 100 off 500, then the enemy's 400 kills.
    Fight({100, 0, 0}, {500});
    ASSERT_EQ(Click(PlayerCard(0)), 0);
    ASSERT_EQ(Click(EnemyCard(0)), 0);
    // More than enough time: the player's turn takes 1.8 s, the enemy's blow lands 4.5 s later and
    // the popup follows after 3 s, 9.3 s in all against the 10.6 s waited here.
    Frames(F(1.8) + F(5.8) + F(3.0));
    ASSERT_TRUE(PopupUp());
    Frames(F(0.5));
    ASSERT_EQ(Click("PopupWinLose/board/btnLog"), 0) << world->Output();
    EXPECT_TRUE(WinLose().goFightLog->activeSelf());
    FightLogList& list = *WinLose().fightLogList;
    ASSERT_EQ(list.ShownRows(), 2);
    const std::string mine = Name(Manager().state.player.slots[0].creature);
    const std::string theirs = Name(Manager().state.enemy.slots[0].creature);
    EXPECT_EQ(list.rows[0].item->name, "logItem#0");
    EXPECT_EQ(list.rows[0].txtRound->text, "Round 1");
    EXPECT_EQ(list.rows[0].txtLine->text, "Your " + mine + " hits enemy " + theirs + " for 100.");
    EXPECT_EQ(list.rows[0].txtPowers->text, "After it: " + mine + " 100 \u00b7 " + theirs + " 400");
    EXPECT_FALSE(list.rows[0].goKnockOut->activeSelf());
    EXPECT_EQ(list.rows[1].txtRound->text, "Round 2");
    // The damage is capped at what the struck card had left: the enemy strikes with 400, but only
    // 100 can be taken.
    EXPECT_EQ(list.rows[1].txtLine->text, "Enemy " + theirs + " hits your " + mine + " for 100.");
    // The attacker comes first in this line and the struck card second, so the names change places
    // from one row to the next.
    EXPECT_EQ(list.rows[1].txtPowers->text, "After it: " + theirs + " 400 \u00b7 " + mine + " 0");
    EXPECT_TRUE(list.rows[1].goKnockOut->activeSelf());
    EXPECT_TRUE(Log().Contains("Fight log: Round 2: enemy slot 0"));
    ASSERT_EQ(Click("PopupWinLose/goFightLog/board/btnCloseLog"), 0) << world->Output();
    EXPECT_FALSE(WinLose().goFightLog->activeSelf());
    // Replay starts a new log.
    ASSERT_EQ(Click("PopupWinLose/board/btnReplay"), 0) << world->Output();
    EXPECT_TRUE(Manager().FightLog().empty());
}

// A seeded three-on-three played to the end by the real turn loop: every row follows from
// the one before it.
TEST_F(Outcome, TheFightLogOfASeededFightHoldsTogether) {
    // The seed is set before the fight so that the enemy's choices come out the same on each run.
    world->Run("seed 20260101\n");
    Fight({300, 400, 200}, {250, 350, 300});
    // One pass covers a player's turn and the enemy's answer. The limit of 20 ends the test with a
    // failure if the fight is never decided.
    for (int turn = 0; turn < 20 && !Manager().isEndGame; ++turn) {
        if (Manager().isPlayerTurn && Banner() == "Your Turn") {
            // Takes the first creature on each side that may be chosen. The searches have no upper
            // bound and rely on both sides having a living creature while the fight is undecided.
            int a = 0, t = 0;
            while (!Manager().CanSelectPlayerCreature(a)) ++a;
            while (!Manager().CanSelectEnemyCreature(t)) ++t;
            ASSERT_EQ(Click(PlayerCard(a)), 0);
            ASSERT_EQ(Click(EnemyCard(t)), 0);
        }
        // Waits past the player's 1.8 s first, or the "Your Turn" still on the banner would end
        // the next wait at once. The 7 s there leave room for an enemy turn of 5.8 s.
        Frames(F(2.0));
        FramesUntil([&] { return Manager().isEndGame || Banner() == "Your Turn"; }, 7.0);
    }
    ASSERT_TRUE(Manager().isEndGame);
    Frames(F(3.5));
    ASSERT_TRUE(Shown("PopupWinLose"));
    ASSERT_EQ(Click("PopupWinLose/board/btnLog"), 0);
    const auto& log = Manager().FightLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(WinLose().fightLogList->ShownRows(), int(log.size()));
    // The fight is worked through again from its starting powers, using only the log, and each row
    // is compared with the result.
    std::vector<int> player{300, 400, 200}, enemy{250, 350, 300};
    for (size_t i = 0; i < log.size(); ++i) {
        const BattleLogEntry& e = log[i];
        EXPECT_EQ(e.round, int(i) + 1);
        if (i > 0) {
            EXPECT_NE(e.isPlayerAttack, log[i - 1].isPlayerAttack) << "sides alternate";
        }
        auto& strikers = e.isPlayerAttack ? player : enemy;
        auto& struck = e.isPlayerAttack ? enemy : player;
        const int before = struck[size_t(e.targetSlot)];
        EXPECT_GT(before, 0) << "only the living are struck";
        // The first blow, for example, is 300 on 250: min(300, 250) = 250 damage, which leaves 0
        // and makes it a knock-out.
        EXPECT_EQ(e.damage, std::min(strikers[size_t(e.attackerSlot)], before));
        struck[size_t(e.targetSlot)] = before - e.damage;
        EXPECT_EQ(e.targetPower, struck[size_t(e.targetSlot)]);
        EXPECT_EQ(e.isKnockOut, e.targetPower == 0);
        EXPECT_EQ(WinLose().fightLogList->rows[i].txtRound->text, "Round " + std::to_string(i + 1));
    }
    // The fight is known to be over, so a win has to mean that the rows bring all three enemies to
    // 0, and a loss that they do not.
    const bool won = enemy == std::vector<int>{0, 0, 0};
    EXPECT_EQ(WinLose().isWin, won);
}

}  // namespace
