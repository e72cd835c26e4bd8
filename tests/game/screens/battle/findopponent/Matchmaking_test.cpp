#include "game/screens/battle/FightFlow.h"
#include "game/screens/battle/findopponent/MatchReadyController.h"
#include "game/screens/battle/findopponent/MatchingEffectController.h"

namespace {

class Matchmaking : public FightFlow {};

struct TeamCase {
    std::vector<int> team;
    int enemies;  // how many creatures the search gives this team
};

// 100 searches 100 or 150 (one creature); 1500 searches 1450 or 1500 (three).
TEST_F(Matchmaking, HandsOverAtNineAndAHalfSecondsWithThreeClicksWhateverTheEnemyCount) {
    for (const TeamCase& c : {TeamCase{{100}, 1}, TeamCase{{500, 500, 500}, 3}}) {
        sounds.clear();
        StartMatchmaking(c.team);
        ASSERT_TRUE(Search().isShowing);
        EXPECT_EQ(Manager().LivingEnemyCount(), c.enemies);
        RecordedFrames(F(9.5) - 1);
        EXPECT_FALSE(Battle().isShowing) << "one frame early";
        EXPECT_TRUE(Search().isShowing);
        RecordedFrames(1);
        EXPECT_TRUE(Battle().isShowing) << "at 9.5 s";
        EXPECT_FALSE(Search().isShowing);
        EXPECT_EQ(AnimalClicks(), 3) << c.enemies << " enemies";
        EXPECT_EQ(Count({"Click_fight"}), 1);
        // Empty enemy slots stay out of sight on both screens.
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Search().enemyCreatureList[i]->gameObject->activeSelf(),
                      Manager().state.enemy.slots[i].filled);
        // Home again for the next case.
        Battle().OnHide();
        Ui().ShowScreen<ScreenHome>();
        Frames(1);
    }
}

TEST_F(Matchmaking, StagesTheRowsTheIndicatorAndTheBadgeInOrder) {
    StartMatchmaking({300, 200});
    MatchingEffectController& matching = *Search().matchingEffectController;
    MatchReadyController& ready = *Search().readyEffectController;
    const float highY = Search().playerHighPos->position().y;
    const float lowY = Search().playerLowPos->position().y;
    EXPECT_FLOAT_EQ(Search().playerHolder->position().y, highY);
    EXPECT_FLOAT_EQ(Search().enemyHolder->localScale.x, 0.f);
    EXPECT_FALSE(matching.gameObject->activeSelf());
    EXPECT_FALSE(Search().txtEnemyPowerTotal->gameObject->activeSelf());
    EXPECT_EQ(Search().txtPowerTotal->text, "500");

    Frames(F(1.0));
    EXPECT_FLOAT_EQ(Search().playerHolder->position().y, highY) << "the slide waits a second";
    Frames(F(1.0));
    EXPECT_FLOAT_EQ(Search().playerHolder->position().y, lowY);
    EXPECT_TRUE(matching.gameObject->activeSelf());
    EXPECT_EQ(matching.txtMatching->text, "Matching");
    Frames(F(0.2));
    EXPECT_EQ(matching.txtMatching->text, "Matching.");
    Frames(F(0.6));
    EXPECT_EQ(matching.txtMatching->text, "Matching") << "the dots start over every 0.8 s";
    Frames(F(0.2));  // 3 s: the enemy row has grown
    EXPECT_FLOAT_EQ(Search().enemyHolder->localScale.x, 1.f);
    EXPECT_FLOAT_EQ(Search().enemyCreatureList[0]->transform()->localScale.x, 0.f);
    Frames(F(3.5));  // 6.5 s: every card is in, the badge and the enemy's total are up
    EXPECT_FALSE(matching.gameObject->activeSelf());
    EXPECT_TRUE(ready.gameObject->activeSelf());
    EXPECT_TRUE(Search().txtEnemyPowerTotal->gameObject->activeSelf());
    EXPECT_EQ(Search().txtEnemyPowerTotal->text, std::to_string(Manager().enemyTotalPower));
    for (BattleUIItem* card : Search().enemyCreatureList)
        EXPECT_FLOAT_EQ(card->transform()->localScale.x, 1.f);
    Frames(F(2.5));  // 9 s: the cover is half-way in
    EXPECT_NEAR(Search().imgTransition->color.a, 0.75f, 0.05f);
}

// Leaving through Home stops the sequence: the battle never opens, nothing more of it plays,
// and the home screen stays as it is.
TEST_F(Matchmaking, LeftThroughHomeNeverHandsOverAndLeavesHomeAlone) {
    for (double leaveAt : {0.5, 2.5, 5.5, 8.8}) {
        sounds.clear();
        StartMatchmaking({300, 200});
        RecordedFrames(F(leaveAt));
        ASSERT_EQ(Click("ScreenFindOpponent/btnHome"), 0) << world->Output();
        EXPECT_TRUE(Ui().GetScreen<ScreenHome>()->isShowing) << leaveAt;
        EXPECT_FALSE(Search().isShowing);
        const size_t heard = sounds.size();
        RecordedFrames(F(12.0));
        EXPECT_FALSE(Battle().isShowing) << "left at " << leaveAt;
        EXPECT_TRUE(Ui().GetScreen<ScreenHome>()->isShowing);
        EXPECT_EQ(sounds.size(), heard)
            << "nothing of the sequence plays on home, left at " << leaveAt;
        EXPECT_FALSE(Search().matchingEffectController->IsCycling());
    }
    // A sequence begun again after such a leave runs its own full course.
    StartMatchmaking({300, 200});
    Frames(F(9.5) - 1);
    EXPECT_FALSE(Battle().isShowing);
    Frames(1);
    EXPECT_TRUE(Battle().isShowing);
}

}  // namespace
