/*
 * Plays fights through the battle screen and checks, often to the frame, when turns change hands,
 * when blows land and what the cards, banner, glows and damage number show meanwhile. A test gives
 * Fight() the powers of both sides, taps cards with Click, which must return 0, and moves time on
 * with Frames or FramesUntil; F turns seconds into frames. Battle() is read for what is on show
 * and Manager() for the state behind it, so many tests check both. Time stands still between those
 * calls, so the order of taps, waits and checks is part of each test.
 */
#include "game/content/Mix2AnimalItem.h"
#include "game/screens/battle/FightFlow.h"
#include "game/screens/battle/cards/BattleStarController.h"
#include "game/screens/battle/cards/BattleUIItem.h"
#include "game/screens/battle/cards/BattleUIItemStatus.h"

namespace {

// Adds nothing to FightFlow: TEST_F names a suite after its fixture class, so the empty subclass
// gives these tests a suite of their own.
class BattleTurns : public FightFlow {};

// The opening goes by the sum of powers. 400 against 300 lets the weaker enemy open, and 500 + 400
// against 450 + 450 is a tie at 900, which goes to the player although his strongest card is the
// stronger one.
TEST_F(BattleTurns, OpeningBannerThenWhoeverOpens) {
    struct Case {
        std::vector<int> team, enemy;
        const char* banner;
    };
    for (const Case& c : {Case{{300}, {300}, "Your Turn"}, Case{{400}, {300}, "Enemy's Turn"},
                          Case{{500, 400}, {450, 450}, "Your Turn"}}) {
        Team(c.team);
        Fight(c.team, c.enemy);
        EXPECT_EQ(Banner(), c.banner);
        EXPECT_EQ(Battle().txtTutorial->gameObject->activeSelf(),
                  std::string(c.banner) == "Your Turn");
        // The cases share one world, so the battle is closed and home shown again before the next
        // Fight.
        Battle().OnHide();
        Ui().ShowScreen<ScreenHome>();
    }
}

// Fight() returns with the first turn's banner already up, so this test sets up the fight by hand
// to be present during the opening.
TEST_F(BattleTurns, StartBattleWaitsForTheOpeningAndTapsWaitWithIt) {
    Team({300});
    Manager().LoadPlayerCreature();
    Card(Manager().state.enemy.slots[0], 300);
    // The enemy slot was filled directly, so its total is set here to match. 300 against the
    // player's 300 is a tie, hence "Your Turn" below.
    Manager().enemyTotalPower = 300;
    Ui().SwitchScreen<ScreenInGameBattle>(Ui().GetScreen<ScreenHome>());
    EXPECT_EQ(Banner(), "Start battle");
    EXPECT_TRUE(Battle().goCover->activeSelf()) << "no tap reaches the cards during the opening";
    // One frame short of the time and then one more: this pins the change to its exact frame,
    // where a single longer wait would also pass if it came early.
    Frames(F(1.5) - 1);
    EXPECT_EQ(Banner(), "Start battle");
    Frames(1);
    EXPECT_EQ(Banner(), "Your Turn");
    EXPECT_FALSE(Battle().goCover->activeSelf());
    EXPECT_EQ(Battle().txtTutorial->text, "Select your creature");
}

// Attacker 300 on 300: the blow lands 1.5 s after the tap, the next turn begins at 1.8 s.
TEST_F(BattleTurns, PlayerTurnLastsOnePointEightSeconds) {
    // 500 against 600 lets the player open. The second cards keep both sides alive after the blow,
    // so the turn passes on instead of the fight ending.
    Fight({300, 200}, {300, 300});
    ASSERT_EQ(Banner(), "Your Turn");
    ASSERT_EQ(Click(PlayerCard(0)), 0) << world->Output();
    EXPECT_EQ(Battle().txtTutorial->text, "Select target to attack");
    Frames(F(0.5));
    EXPECT_TRUE(Battle().playerCreatureStatusList[0]->goHighlight->activeSelf())
        << "the chosen attacker glows once it has grown";
    // The click's frame is the tap's: the clock stands at the tap when it returns.
    ASSERT_EQ(Click(EnemyCard(0)), 0) << world->Output();
    EXPECT_TRUE(Battle().goCover->activeSelf());
    EXPECT_TRUE(Battle().enemyCreatureStatusList[0]->goHighlight->activeSelf());
    Frames(F(1.5) - 1);
    EXPECT_EQ(Manager().state.enemy.slots[0].power.Power, 300) << "not yet struck";
    Frames(1);
    EXPECT_EQ(Manager().state.enemy.slots[0].power.Power, 0) << "struck at 1.5 s";
    EXPECT_EQ(Battle().damageUIController->txtDamage->text, "-300");
    EXPECT_TRUE(Battle().damageUIController->txtDamage->gameObject->activeSelf());
    Frames(F(0.3) - 1);
    EXPECT_EQ(Banner(), "Your Turn");
    Frames(1);
    EXPECT_EQ(Banner(), "Enemy Turn") << "the next turn at 1.8 s";
    EXPECT_EQ(Battle().enemyCreatureList[0]->txtPower->text, "0");
}

// 1 s of thought, 1 s pause, 0.5 s growth, 1.5 s aimed, 0.5 s flight, 0.3 s return, 1 s rest.
TEST_F(BattleTurns, EnemyTurnLastsAboutFivePointEightSeconds) {
    // One living creature on each side leaves no choice of attacker or target, so both indices and
    // the damage can be checked exactly.
    Fight({400}, {300, 0, 0});
    ASSERT_EQ(Banner(), "Enemy's Turn");
    EXPECT_TRUE(Battle().goCover->activeSelf());
    EXPECT_EQ(Manager().attackingCreatureIndex, 0) << "the only living enemy strikes";
    EXPECT_EQ(Manager().targetCreatureIndex, 0);
    const int enemyTurn = FramesUntil([&] { return Banner() == "Your Turn"; }, 8.0);
    EXPECT_NEAR(enemyTurn, F(5.8), 1);
    EXPECT_FALSE(Battle().goCover->activeSelf());
    EXPECT_EQ(Manager().state.player.slots[0].power.Power, 100) << "300 off 400";
}

TEST_F(BattleTurns, EnemyTurnShowsTheAttackerThenTheTarget) {
    // The player's 600 against 500 lets the enemy open. Its attacker is certain, but it has two
    // living targets to choose from.
    Fight({300, 300}, {500, 0, 0});
    ASSERT_EQ(Banner(), "Enemy's Turn");
    // The target is already chosen when the turn begins, so its index can be read now to know
    // which card should glow later.
    const int target = Manager().targetCreatureIndex;
    BattleUIItemStatus& attacker = *Battle().enemyCreatureStatusList[0];
    BattleUIItemStatus& aimed = *Battle().playerCreatureStatusList[size_t(target)];
    // Thought, pause and growth take 1 + 1 + 0.5 = 2.5 s, and one more frame steps past that edge.
    // The next check, at 3.5 s, falls within the 1.5 s of aiming, and the last one, at 4 s, just
    // after the flight has begun.
    Frames(F(2.5) + 1);
    EXPECT_TRUE(attacker.goHighlight->activeSelf());
    EXPECT_FALSE(aimed.goHighlight->activeSelf());
    Frames(F(1.0));
    EXPECT_TRUE(aimed.goHighlight->activeSelf());
    Frames(F(0.5));
    EXPECT_FALSE(attacker.goHighlight->activeSelf()) << "both glows go when the flight starts";
    EXPECT_FALSE(aimed.goHighlight->activeSelf());
    // An empty slot is never chosen.
    EXPECT_EQ(Manager().attackingCreatureIndex, 0);
}

TEST_F(BattleTurns, ChoosingWithdrawingAndChangingTheAttacker) {
    Fight({300, 200}, {500, 500});
    ASSERT_EQ(Click(PlayerCard(0)), 0);
    EXPECT_EQ(Manager().attackingCreatureIndex, 0);
    ASSERT_EQ(Click(PlayerCard(0)), 0);
    EXPECT_EQ(Manager().attackingCreatureIndex, -1) << "a second tap withdraws it";
    EXPECT_EQ(Battle().txtTutorial->text, "Select your creature");
    ASSERT_EQ(Click(PlayerCard(0)), 0);
    ASSERT_EQ(Click(PlayerCard(1)), 0);
    EXPECT_EQ(Manager().attackingCreatureIndex, 1) << "another own creature takes the choice";
    // The cards change size over time, so the scales are read only after the first has shrunk back
    // to 1 and the second has grown to 1.1.
    Frames(F(0.5));
    EXPECT_FLOAT_EQ(Battle().playerCreatureList[0]->transform()->localScale.x, 1.f);
    EXPECT_FLOAT_EQ(Battle().playerCreatureList[1]->transform()->localScale.x, 1.1f);
    EXPECT_FALSE(Battle().playerCreatureStatusList[0]->goHighlight->activeSelf());
    EXPECT_TRUE(Battle().playerCreatureStatusList[1]->goHighlight->activeSelf());
}

TEST_F(BattleTurns, AnEnemyTappedFirstWaitsForTheNextTapOnAnEnemy) {
    Fight({300}, {500, 500});
    ASSERT_EQ(Click(EnemyCard(1)), 0);
    EXPECT_EQ(Manager().targetCreatureIndex, 1);
    EXPECT_FALSE(Battle().goCover->activeSelf()) << "no attacker: no blow";
    // Choosing an attacker does not set off a blow at the enemy tapped before, even though that
    // target is still stored. The wait of 2 s is longer than the 1.5 s a blow needs to land.
    ASSERT_EQ(Click(PlayerCard(0)), 0);
    Frames(F(2.0));
    EXPECT_EQ(Manager().state.enemy.slots[1].power.Power, 500) << "still no blow";
    EXPECT_EQ(Banner(), "Your Turn");
    // This tap replaces the stored target 1 with 0 and starts the blow: 500 - 300 = 200 in slot 0.
    ASSERT_EQ(Click(EnemyCard(0)), 0);
    Frames(F(1.5));
    EXPECT_EQ(Manager().state.enemy.slots[0].power.Power, 200);
}

TEST_F(BattleTurns, TapsOnDeadEmptyOrForeignCardsAreIgnored) {
    Fight({400}, {300, 0, 0});  // the enemy opens
    ASSERT_EQ(Banner(), "Enemy's Turn");
    // The handlers are called directly because the cover keeps taps off the cards in the enemy's
    // turn. This way their own checks have to refuse the call.
    Battle().OnPlayerCreatureClick(0);
    EXPECT_EQ(Manager().attackingCreatureIndex, 0) << "the enemy's own choice stands";
    Battle().OnEnemyCreatureClick(1);
    EXPECT_EQ(Manager().targetCreatureIndex, 0);
}

TEST_F(BattleTurns, ADeadCardDissolvesOnceAndNeverAgain) {
    // The first enemy falls exactly to 0, while the second, with 500, keeps the fight going after
    // the death.
    Fight({300, 300}, {300, 500});
    ASSERT_EQ(Click(PlayerCard(0)), 0);
    ASSERT_EQ(Click(EnemyCard(0)), 0);
    Frames(F(1.8));
    DeathCreatureEffect& death = *Battle().enemyDeathEffect[0];
    EXPECT_TRUE(death.hided);
    EXPECT_FALSE(Battle().enemyDeathEffect[1]->hided);
    Frames(F(1.0));
    EXPECT_FALSE(death.imgCardPower->gameObject->activeSelf())
        << "the plate faded, then the dissolve";
    EXPECT_TRUE(death.effectBG->enabled());
    // Later end tests meet the dead card again; it stays spent.
    death.effectBG->effectFactor = 0.5f;
    // No frame is stepped between setting the factor and reading it, so a dissolve still under way
    // cannot move it. A change could come only from this call.
    Battle().UpdateGamePower();
    EXPECT_FLOAT_EQ(death.effectBG->effectFactor, 0.5f);
    // Empty slots are set spent from the start.
    EXPECT_TRUE(Battle().enemyDeathEffect[2]->hided);
}

// A dead card still reads as its creature, plainly out of the fight: its rarity's background,
// its picture and its name lie in the slot under the dissolved card, with nothing of the live
// card (stars, fade, rarity tag) over them. An empty slot shows only the card's back.
TEST_F(BattleTurns, ADeadCardKeepsItsRarityAndPictureAndDiffersFromAnEmptySlot) {
    Fight({300, 300}, {300, 500});
    // The look of the live card is noted before the blow, to be compared with what lies in the
    // slot after it has dissolved.
    BattleUIItem& struck = *Battle().enemyCreatureList[0];
    const engine::Sprite rarityBG = struck.imgCreatureBG->sprite;
    const std::string picture(struck.imgCreature->sprite.name);
    ASSERT_NE(rarityBG.name, "");
    ASSERT_NE(struck.CreatureData(), nullptr);
    const std::string name = struck.CreatureData()->Name;
    DeathCreatureEffect& death = *Battle().enemyDeathEffect[0];
    ASSERT_NE(death.goDeadLook, nullptr);
    for (DeathCreatureEffect* d : Battle().enemyDeathEffect)
        EXPECT_FALSE(d->goDeadLook->activeSelf()) << "no card is dead before the first blow";

    ASSERT_EQ(Click(PlayerCard(0)), 0);
    ASSERT_EQ(Click(EnemyCard(0)), 0);
    Frames(F(1.8 + 1.0));  // the blow, then the plate's fade
    Frames(F(1.1));        // the dissolve
    ASSERT_EQ(death.effectBG->effectFactor, 1.f) << "the live card has dissolved away";
    EXPECT_TRUE(death.goDeadLook->activeSelf());
    EXPECT_TRUE(death.goDeadLook->activeInHierarchy());
    EXPECT_EQ(death.imgDeadBG->sprite.name, rarityBG.name) << "its rarity's gradient stays";
    EXPECT_EQ(death.imgDeadCreature->sprite.name, picture);
    EXPECT_EQ(death.txtDeadName->text, name);
    // activeInHierarchy takes the parents into account, so these checks hold whether the part
    // itself or something above it was switched off.
    EXPECT_FALSE(struck.imgFade->gameObject->activeInHierarchy());
    EXPECT_FALSE(struck.txtRarity->gameObject->activeInHierarchy());
    EXPECT_FALSE(struck.battleStarController->gameObject->activeInHierarchy());
    // The living card and the empty slot show no dead look; the empty slot shows its back.
    EXPECT_FALSE(Battle().enemyDeathEffect[1]->goDeadLook->activeSelf());
    // Fight was given two enemies, which leaves the third slot empty.
    DeathCreatureEffect& empty = *Battle().enemyDeathEffect[2];
    EXPECT_FALSE(empty.goDeadLook->activeSelf());
    EXPECT_FALSE(Battle().enemyCreatureList[2]->gameObject->activeSelf());
    EXPECT_TRUE(empty.goCardBack->activeInHierarchy());

    // The next fight starts with the card whole again.
    Battle().OnHide();
    // The same card objects serve the next fight, so death and struck are read again below: what
    // the death hid or showed has to be undone.
    Ui().ShowScreen<ScreenHome>();
    Fight({300, 300}, {300, 500});
    EXPECT_FALSE(death.goDeadLook->activeSelf());
    EXPECT_TRUE(struck.imgFade->gameObject->activeSelf());
    EXPECT_TRUE(struck.txtRarity->gameObject->activeInHierarchy());
}

// The number starts on the struck card and rises out of it, above its top edge, fading as it
// goes; the blow's timing stays (up for 0.55 s).
TEST_F(BattleTurns, TheDamageNumberRisesAboveTheStruckCardAndFades) {
    Fight({300, 300}, {300, 500});
    ASSERT_EQ(Click(PlayerCard(0)), 0);
    // The struck card keeps 500 - 300 = 200, so it stays in place and no dissolve mixes with the
    // number.
    ASSERT_EQ(Click(EnemyCard(1)), 0);
    DamageUIController& damage = *Battle().damageUIController;
    engine::Text& number = *damage.txtDamage;
    ASSERT_GE(FramesUntil([&] { return number.gameObject->activeSelf(); }, 2.0), 0);
    // The bounds are taken on the first frame the number is up and stay the fixed measure for the
    // rest of the test.
    const engine::Rect card = Battle().enemyCreatureList[1]->transform()->WorldBounds();
    engine::Transform& holder = *damage.tfTxtHolder;
    EXPECT_FLOAT_EQ(holder.position().y, card.Center().y) << "it starts on the card";
    EXPECT_FLOAT_EQ(holder.position().x, card.Center().x);
    EXPECT_EQ(number.alpha(), 1.f);
    float lastY = holder.position().y, lastAlpha = number.alpha(), bottom = 0;
    // Starts at 1 because the number is already up on the frame where FramesUntil stopped.
    int shown = 1;
    while (true) {
        Frames(1);
        if (!number.gameObject->activeSelf()) break;
        ++shown;
        // Also ends the loop if the number should never go away.
        ASSERT_LE(shown, F(0.55)) << "up no longer than before";
        EXPECT_GE(holder.position().y, lastY);
        EXPECT_LE(number.alpha(), lastAlpha);
        lastY = holder.position().y;
        lastAlpha = number.alpha();
        // The lower edge is the holder's height less half the scaled height of the number. It is
        // worked out only while the number is up, so after the loop it holds the value of the last
        // visible frame.
        bottom = holder.position().y - number.transform()->sizeDelta.y / 2 * holder.localScale.y;
    }
    EXPECT_EQ(shown, F(0.55));
    EXPECT_GT(bottom, card.yMax()) << "the whole number has left the card by its last frame";
    EXPECT_LT(lastAlpha, 0.3f) << "faded by then";
}

}  // namespace

namespace {

// The side that just moved loses its turn glow from the end of its turn, over 0.5 s.
TEST_F(BattleTurns, TheSideThatMovedLosesItsGlowFromTheEndOfItsTurn) {
    // The player opens with 500 against 600, and both sides survive the blow, so an enemy turn
    // follows in which the glow can fade.
    Fight({300, 200}, {300, 300});
    ASSERT_EQ(Click(PlayerCard(0)), 0) << world->Output();
    ASSERT_EQ(Click(EnemyCard(0)), 0) << world->Output();
    ASSERT_GE(FramesUntil([&] { return Banner() == "Enemy Turn"; }, 3.0), 0);
    float last = Battle().imgPlayerTurn->color.a;
    ASSERT_FLOAT_EQ(last, 1.f);
    for (int i = 1; i <= F(0.5); ++i) {
        Frames(1);
        const float a = Battle().imgPlayerTurn->color.a;
        // Strictly less on every frame: the fade has to begin with the first frame of the turn and
        // may not pause before it reaches 0.
        EXPECT_LT(a, last) << "frame " << i << " of the enemy's turn";
        last = a;
    }
    EXPECT_FLOAT_EQ(last, 0.f);
    EXPECT_FLOAT_EQ(Battle().imgEnemyTurn->color.a, 1.f);
    Frames(F(0.5));
    EXPECT_FLOAT_EQ(Battle().imgPlayerTurn->color.a, 0.f) << "and stays out";
}

}  // namespace
