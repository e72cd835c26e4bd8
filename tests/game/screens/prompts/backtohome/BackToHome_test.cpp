#include "game/screens/battle/FightFlow.h"
#include "game/screens/prompts/backtohome/PopupBackToHome.h"

namespace {

class BackToHome : public FightFlow {
protected:
    bool AskUp() { return Ui().GetPopup<PopupBackToHome>()->canvasGroup->blocksRaycasts; }
    bool HomeUp() { return Ui().GetScreen<ScreenHome>()->isShowing; }
    void Ask() {
        ASSERT_EQ(Click("ScreenInGameBattle/header/btnHome"), 0) << world->Output();
        ASSERT_TRUE(AskUp());
        EXPECT_EQ(Audio().lastSound(), "Click");
        Frames(F(0.3));
    }
};

TEST_F(BackToHome, CancelOnlyClosesThePopup) {
    Fight({300}, {300});
    Ask();
    ASSERT_EQ(Click("PopupBackToHome/board/btnCancel"), 0) << world->Output();
    EXPECT_TRUE(world->runner->Check({"ad", "no_back"}).ok);
    EXPECT_TRUE(AskUp()) << "the pop-out runs first";
    Frames(F(0.3));
    EXPECT_FALSE(AskUp());
    EXPECT_TRUE(Battle().isShowing);
    EXPECT_FALSE(HomeUp());
    // The fight goes on as it was.
    ASSERT_EQ(Click(PlayerCard(0)), 0);
    ASSERT_EQ(Click(EnemyCard(0)), 0);
    Frames(F(1.8));
    EXPECT_TRUE(Manager().isEndGame);
}

TEST_F(BackToHome, ConfirmShowsHomeOnlyAfterThePopOut) {
    Fight({300}, {300});
    Ask();
    ASSERT_EQ(Click("PopupBackToHome/board/btnConfirm"), 0) << world->Output();
    EXPECT_TRUE(world->runner->Check({"ad", "yes_back"}).ok);
    // The pop-out's tweens begin with the frame after the tap's.
    Frames(F(0.3) - 1);
    EXPECT_FALSE(HomeUp());
    EXPECT_TRUE(Battle().isShowing);
    Frames(1);
    EXPECT_TRUE(HomeUp()) << "at the end of the 0.3 s pop-out";
    EXPECT_FALSE(Battle().isShowing);
    EXPECT_FALSE(AskUp());
}

// Whenever in the enemy's turn the player leaves, nothing of that fight follows them home.
TEST_F(BackToHome, AFightLeftDuringTheEnemysTurnNeverComesBack) {
    for (double leaveAt : {0.2, 1.6, 3.0, 3.8}) {
        sounds.clear();
        Fight({400}, {300, 0, 0});
        ASSERT_EQ(Banner(), "Enemy's Turn");
        RecordedFrames(F(leaveAt));
        Ask();  // 0.3 s more of the enemy's turn behind the popup
        ASSERT_EQ(Click("PopupBackToHome/board/btnConfirm"), 0) << world->Output();
        // Home after the 0.3 s pop-out, still before the blow at 4.5 s.
        Frames(F(0.3));
        ASSERT_TRUE(HomeUp()) << leaveAt;
        const size_t heard = sounds.size();
        const std::string banner = Banner();
        RecordedFrames(F(12.0));
        EXPECT_FALSE(PopupUp()) << "left at " << leaveAt;
        EXPECT_FALSE(Battle().isShowing);
        EXPECT_TRUE(HomeUp());
        EXPECT_EQ(Banner(), banner) << "no new turn, left at " << leaveAt;
        EXPECT_TRUE(Manager().FightLog().empty())
            << "no blow lands after the leave, left at " << leaveAt;
        EXPECT_EQ(Manager().state.player.slots[0].power.Power, 400);
        EXPECT_EQ(Count({"Fight", "Die"}), 0);
        EXPECT_EQ(sounds.size(), heard);
        // The cards stand in their places again, whatever flight was cut short.
        EXPECT_FLOAT_EQ(Battle().enemyCreatureList[0]->transform()->localScale.x, 1.f);
    }
}

// A leave during the 3 s before the popup: the popup never opens over home.
TEST_F(BackToHome, AFightLeftAfterTheDecidingBlowOpensNoPopup) {
    Fight({300}, {300});
    ASSERT_EQ(Click(PlayerCard(0)), 0);
    ASSERT_EQ(Click(EnemyCard(0)), 0);
    Frames(F(2.0));
    ASSERT_TRUE(Manager().isEndGame);
    Ask();
    ASSERT_EQ(Click("PopupBackToHome/board/btnConfirm"), 0);
    Frames(F(5.0));
    EXPECT_TRUE(HomeUp());
    EXPECT_FALSE(PopupUp());
}

}  // namespace

namespace {

// Home asked for just before the outcome popup opens: the popup comes up beneath the question,
// and the answer acts on it.
TEST_F(BackToHome, TheAnswerActsOnTheOutcomePopupThatOpenedBeneathIt) {
    struct Case {
        const char* button;
        bool home;
    };
    for (const Case c : {Case{"btnConfirm", true}, Case{"btnCancel", false}}) {
        SCOPED_TRACE(c.button);
        Fight({300}, {300});
        ASSERT_EQ(Click(PlayerCard(0)), 0);
        ASSERT_EQ(Click(EnemyCard(0)), 0);
        Frames(F(1.8) + F(2.8));  // the outcome popup opens 3 s after the decided fight
        ASSERT_FALSE(PopupUp());
        Ask();
        ASSERT_TRUE(PopupUp());
        ASSERT_TRUE(AskUp());
        ASSERT_EQ(Click(std::string("PopupBackToHome/board/") + c.button), 0) << world->Output();
        Frames(F(0.3) + F(0.5));
        EXPECT_FALSE(AskUp());
        EXPECT_EQ(HomeUp(), c.home);
        EXPECT_EQ(PopupUp(), !c.home);
        EXPECT_FALSE(Battle().isShowing);
    }
}

}  // namespace
