#include "game/data/DataStatistics.h"
#include "game/screens/battle/FightFlow.h"
#include "game/screens/prompts/backtohome/PopupBackToHome.h"

namespace {

// Each fight counts once, when it is decided or left: won, lost, or left for home, which is
// neither and leaves the streak as it was.
class FightStatistics : public FightFlow {
protected:
    const DataSaveStatistics& S() { return DataStatistics::Get()->dataSave; }
    // One blow from the first cards; the fight's 3 s pause to its popup after.
    void Strike() {
        ASSERT_EQ(Click(PlayerCard(0)), 0) << world->Output();
        ASSERT_EQ(Click(EnemyCard(0)), 0) << world->Output();
    }
    void Win() {  // 300 against 300: the player opens and knocks it out
        Fight({300}, {300});
        Strike();
        Frames(F(2.0));
        ASSERT_TRUE(Manager().isEndGame);
    }
    void Lose() {  // 100 against 200: the player's blow leaves 100, the answer knocks out
        Fight({100}, {200});
        Strike();
        ASSERT_GE(FramesUntil([&] { return Manager().isEndGame; }, 12.0), 0);
    }
    // From the outcome's popup back home, ready for the next fight.
    void Home() {
        ASSERT_GE(FramesUntil([&] { return PopupUp(); }, 5.0), 0);
        Ui().SwitchScreen<ScreenHome>(&WinLose());
        Frames(F(0.5));
        ASSERT_TRUE(Ui().GetScreen<ScreenHome>()->isShowing);
    }
    void Leave() {
        ASSERT_EQ(Click("ScreenInGameBattle/header/btnHome"), 0) << world->Output();
        Frames(F(0.3));
        ASSERT_EQ(Click("PopupBackToHome/board/btnConfirm"), 0) << world->Output();
        Frames(F(0.3));
        ASSERT_TRUE(Ui().GetScreen<ScreenHome>()->isShowing);
    }
    void Expect(int won, int lost, int left, int streak, int best) {
        EXPECT_EQ(S().fightsWon, won);
        EXPECT_EQ(S().fightsLost, lost);
        EXPECT_EQ(S().fightsLeft, left);
        EXPECT_EQ(S().currentWinStreak, streak);
        EXPECT_EQ(S().bestWinStreak, best);
    }
};

TEST_F(FightStatistics, WinsLossesAndStreaks) {
    Win();
    Expect(1, 0, 0, 1, 1);
    Home();  // through the outcome's popup: counted already, not again
    Expect(1, 0, 0, 1, 1);
    Win();
    Expect(2, 0, 0, 2, 2);
    Home();
    Lose();
    Expect(2, 1, 0, 0, 2);
    Home();
    Win();
    Expect(3, 1, 0, 1, 2);
    EXPECT_EQ(S().bestTeamPower, 300);
}

TEST_F(FightStatistics, AFightLeftIsNeitherWonNorLost) {
    Win();
    Home();
    Fight({400}, {300, 0, 0});  // the enemy opens
    Leave();
    Expect(1, 0, 1, 1, 1);
    EXPECT_EQ(S().bestTeamPower, 400);
    // Whatever that fight would still have done, it counts no more.
    Frames(F(12.0));
    Expect(1, 0, 1, 1, 1);
}

// Home during the pause after the deciding blow: the fight was decided and counts as such.
TEST_F(FightStatistics, LeavingAfterTheDecidingBlowKeepsTheOutcome) {
    Fight({300}, {300});
    Strike();
    Frames(F(2.0));
    ASSERT_TRUE(Manager().isEndGame);
    Leave();
    Expect(1, 0, 0, 1, 1);
}

}  // namespace
