/*
 * Plays the two-animal mixing screen in the real game: pick a first animal, press Next, pick a
 * partner, press Create, and hand over to the result screen. MixingFlow opens the screen from home
 * and gives access to the simulated rewarded video. Script lines click what a player would click;
 * direct calls to the screen's methods reach cases the buttons do not offer, or a cell found by
 * its animal. The picks are read back from the user data. Advertisements have no fill until a test
 * turns it on, and then it has to wait for a load.
 */
#include "game/screens/creation/ingame/ScreenInGame.h"

#include <algorithm>

#include "engine/services/Services.h"
#include "engine/services/simulated/SimulatedMediationAds.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/AnimalItem.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/content/MixType.h"
#include "game/screens/creation/AnimalPickFlow.h"
#include "game/screens/creation/pick/AnimalUIItem.h"
#include "game/screens/creation/result/ScreenResult.h"
#include "game/screens/creation/tutorial/MainTutorialController.h"

namespace {

using A = AnimalNameEnum;

class MixingFlow : public AnimalPickFlow<ScreenInGame> {
protected:
    // Starts past the tutorial unless told otherwise; an empty string gives a first run. The
    // screen is fetched last, because the game that owns it exists only after Start.
    void OpenMixing(std::string_view prepare = R"(pref set-user '{"TutorialStep":6}')") {
        Start(prepare);
        Run("click ScreenHome/btnCreate\nframes 1\nexpect shown ScreenInGame\n");
        screen = Ui().GetScreen<ScreenInGame>();
        ASSERT_NE(screen, nullptr);
    }
    engine::SimulatedAdUnit& Rewarded() {
        return world->engine.Get<engine::Services>().simulatedMediation()->simRewarded();
    }
    void WaitForRewarded() { WaitUntilReady(Rewarded()); }
};

TEST_F(MixingFlow, FirstStepHidesEveryAnimalOfAThreeAnimalCreature) {
    OpenMixing();
    auto* mix3 = DataManager::Instance()->GetAsset<Mix3AnimalAsset>();
    ASSERT_NE(mix3, nullptr);
    ASSERT_EQ(screen->animalUIItemList.size(), screen->currentAnimalList.size());
    int hidden = 0;
    // Goes by index because CellOf skips hidden cells. Cell i must stand for entry i of the
    // catalogue list even when it is hidden.
    for (size_t i = 0; i < screen->animalUIItemList.size(); ++i) {
        AnimalUIItem* cell = screen->animalUIItemList[i];
        A id = screen->currentAnimalList[i]->AnimalId;
        bool inTrio = !mix3->GetListCreatureContains(id).empty();
        EXPECT_EQ(cell->gameObject->activeSelf(), !inTrio) << int(id);
        EXPECT_EQ(cell->Item()->AnimalId, id);  // the cell keeps its catalogue position
        hidden += inTrio;
    }
    // Guards the loop above: without a single hidden animal it would prove nothing about hiding.
    EXPECT_GT(hidden, 0);
    EXPECT_TRUE(Active("ScreenInGame/imgFirstAnimalHolder"));
    EXPECT_FALSE(Active("ScreenInGame/imgSecondAnimalHolder"));
    EXPECT_FALSE(Active("ScreenInGame/goBtnNext"));
    EXPECT_FALSE(Active("ScreenInGame/goBtnCreate"));
    Run("expect text ScreenInGame/txtName \"Pick an animal\"\nexpect sound View_list\n");
}

TEST_F(MixingFlow, SecondStepOffersDogsPartnersInOrder) {
    OpenMixing();
    // Dog is picked, then Cat, then Dog again before Next, so the first animal has to be the
    // latest pick and not the first one made.
    Run("click cellItem#0\nexpect text ScreenInGame/txtName Dog\nexpect active "
        "ScreenInGame/goBtnNext\n"
        "click cellItem#1\nexpect text ScreenInGame/txtName Cat\n"
        "click cellItem#0\nclick ScreenInGame/goBtnNext\nexpect inactive ScreenInGame/goBtnNext\n");
    EXPECT_EQ(User().firstAnimal, A::DOG);
    EXPECT_FALSE(screen->isFirstStep);
    EXPECT_EQ(ShownAnimals(),
              (std::vector<A>{A::CAT, A::ROBOT, A::FOWL, A::PIG, A::ROBOT2, A::FROG, A::GRIMACE,
                              A::RABBIT, A::HAMSTER, A::PARROT, A::TURTLE, A::SQUIRREL, A::SHARK,
                              A::LION, A::DRAGON, A::DOLPHIN, A::PANDA}));
    // The pool only grows; the cells beyond the partners are hidden.
    EXPECT_GT(screen->animalUIItemList.size(), 17u);
    // Next in the second step does nothing.
    screen->OnBtnNextClick();
    EXPECT_EQ(ShownAnimals().front(), A::CAT);
}

TEST_F(MixingFlow, SlotsMoveOverHalfASecondWhenTheSecondStepBegins) {
    OpenMixing();
    Run("click cellItem#0\nclick ScreenInGame/goBtnNext\n");
    engine::Transform* first = screen->imgFirstAnimalHolder->transform();
    engine::Transform* second = screen->imgSecondAnimalHolder->transform();
    // The second slot and both plate sprites change at once; only the scales and positions are
    // animated.
    EXPECT_TRUE(second->gameObject->activeSelf());
    EXPECT_EQ(screen->imgFirstAnimalHolder->sprite, screen->sprPlateGreen);
    EXPECT_EQ(screen->imgSecondAnimalHolder->sprite, screen->sprPlatePurple);
    // 30 frames are the full half second. The first slot has then shrunk to 0.4 and reached its
    // second-step place, and the second has grown to full size.
    Frames(30);
    EXPECT_FLOAT_EQ(first->localScale.x, 0.4f);
    EXPECT_FLOAT_EQ(second->localScale.x, 1.f);
    EXPECT_FLOAT_EQ(first->position().x, screen->tfFirstAnimal2->position().x);
    EXPECT_FLOAT_EQ(first->position().y, screen->tfFirstAnimal2->position().y);
}

TEST_F(MixingFlow, PickingAPartnerAndCreateHandsOverToTheResult) {
    OpenMixing();
    // The 0.5 s wait lets the slots finish moving. The grid has been refilled by then, so
    // cellItem#0 is Cat and no longer Dog.
    Run("click cellItem#0\nclick ScreenInGame/goBtnNext\nwait 0.5\nclick cellItem#0\n"
        "expect active ScreenInGame/goBtnCreate\nexpect text ScreenInGame/txtName Cat\n");
    EXPECT_EQ(User().secondAnimal, A::CAT);
    Run("click ScreenInGame/goBtnCreate\nframes 1\nexpect ad create_click\nexpect inactive "
        "ScreenInGame/goBtnCreate\n");
    // This flag keeps later picks from showing Create again while the screen closes.
    EXPECT_FALSE(screen->canShowBtnCreate);
    // A pick while closing changes the partner but brings no Create back.
    screen->OnItemClick(CellOf(A::PIG));
    EXPECT_EQ(User().secondAnimal, A::PIG);
    EXPECT_FALSE(Active("ScreenInGame/goBtnCreate"));
    // The closing tweens take 0.5 s; then the result screen shows.
    Frames(28);
    EXPECT_TRUE(screen->isShowing);
    Run("wait-until 0.1 shown ScreenResult\nexpect hidden ScreenInGame\n");
    EXPECT_FLOAT_EQ(screen->imgSecondAnimalHolder->transform()->localScale.x, 0.4f);
}

TEST_F(MixingFlow, HomeDuringTheClosingAnimationDropsTheHandOver) {
    // Home is pressed five frames after the click on Create, well inside the 0.5 s closing
    // animation. The hand-over waiting at its end has to be dropped with it.
    OpenMixing();
    Run("click cellItem#0\nclick ScreenInGame/goBtnNext\nwait 0.5\nclick cellItem#0\n"
        "click ScreenInGame/goBtnCreate\nframes 5\nclick ScreenInGame/btnHome\nframes 1\n"
        "expect shown ScreenHome\n");
    // Past the end of the closing tweens: the result never shows over home.
    Run("wait 1\nexpect shown ScreenHome\nexpect hidden ScreenResult\nexpect hidden "
        "ScreenInGame\n");
}

// Taps the same locked cell three times: with no video available, with a video closed early, and
// with one watched to its reward. Only the last may change the user's data or the selection.
TEST_F(MixingFlow, LockedAnimalUnlocksOnlyWhenTheVideoIsWatched) {
    OpenMixing();
    AnimalUIItem* shark = CellOf(A::SHARK);
    ASSERT_NE(shark, nullptr);
    ASSERT_FALSE(User().IsUnlockedAnimal(int(A::SHARK)));
    EXPECT_TRUE(shark->goWatchAds->activeSelf());

    // No video to show: nothing changes.
    screen->OnItemClick(shark);
    Frames(2);
    EXPECT_FALSE(User().IsUnlockedAnimal(int(A::SHARK)));
    EXPECT_FALSE(shark->goSelected->activeSelf());

    // A video closed before its reward: still locked, not picked.
    Rewarded().fill = true;
    WaitForRewarded();
    screen->OnItemClick(shark);
    // Closing without a reward line stands for leaving early. The one-second wait gives a wrongly
    // granted reward time to arrive before the checks.
    Run("frames 1\nads close\nwait 1\n");
    EXPECT_FALSE(User().IsUnlockedAnimal(int(A::SHARK)));
    EXPECT_FALSE(shark->goSelected->activeSelf());
    EXPECT_FALSE(Active("ScreenInGame/goBtnNext"));
    EXPECT_NE(User().firstAnimal, A::SHARK);

    // Watched: unlocked for good and picked in the same step.
    WaitForRewarded();
    screen->OnItemClick(shark);
    Run("frames 1\nads reward\nads close\nwait 1\n");
    EXPECT_TRUE(User().IsUnlockedAnimal(int(A::SHARK)));
    EXPECT_TRUE(shark->goSelected->activeSelf());
    EXPECT_FALSE(shark->goWatchAds->activeSelf());
    EXPECT_EQ(User().firstAnimal, A::SHARK);
    Run("expect text ScreenInGame/txtName Shark\nexpect active ScreenInGame/goBtnNext\n");
    EXPECT_NE(world->prefs().GetString("DataUser").size(), 0u);
    // Saved: a later visit shows no badge.
    screen->OnHide();
    screen->OnShow();
    EXPECT_FALSE(CellOf(A::SHARK)->goWatchAds->activeSelf());
}

// With no rewarded video, the interstitial standing in for it unlocks only when it was shown
// and closed: a failed display grants nothing.
TEST_F(MixingFlow, StandInInterstitialUnlocksOnlyWhenShownAndClosed) {
    OpenMixing();
    auto& inter = world->engine.Get<engine::Services>().simulatedMediation()->simInterstitial();
    inter.fill = true;
    auto waitForInterstitial = [&] {
        for (int i = 0; i < 70 * 60 && !inter.IsReady(); ++i) Frames(1);
        ASSERT_TRUE(inter.IsReady());
    };
    waitForInterstitial();
    AnimalUIItem* shark = CellOf(A::SHARK);
    ASSERT_NE(shark, nullptr);

    screen->OnItemClick(shark);
    // The display fails after the tap, so the animal must stay locked even though an interstitial
    // was ready.
    Run("frames 1\nads fail\nwait 1\n");
    EXPECT_FALSE(User().IsUnlockedAnimal(int(A::SHARK)));
    EXPECT_FALSE(shark->goSelected->activeSelf());

    waitForInterstitial();
    screen->OnItemClick(shark);
    // An interstitial has no reward line of its own; being shown and then closed is what counts.
    Run("frames 1\nads close\nframes 1\n");
    EXPECT_TRUE(User().IsUnlockedAnimal(int(A::SHARK)));
    EXPECT_TRUE(shark->goSelected->activeSelf());
}

// With empty user data the hand moves from the first cell to Next, then to the first cell of the
// refilled grid, and last to Create. Each move follows the player's previous action.
TEST_F(MixingFlow, FirstRunPointsTheHandAlongThePicks) {
    OpenMixing("");
    ASSERT_EQ(User().dataSave.TutorialStep, TutorialStepEnum::isNotDoneAnyTutorial);
    auto* tutorial = screen->tutorial;
    ASSERT_NE(tutorial, nullptr);
    if (!tutorial->tfHandTutorial) GTEST_SKIP() << "the hand pointer is not in the scene yet";
    EXPECT_EQ(tutorial->tfHandTutorial->parent(), screen->animalUIItemList[0]->transform());
    Run("click cellItem#0\n");
    EXPECT_EQ(tutorial->tfHandTutorial->parent(), &screen->goBtnNext->transform);
    Run("click ScreenInGame/goBtnNext\n");
    EXPECT_EQ(tutorial->tfHandTutorial->parent(), screen->animalUIItemList[0]->transform());
    Run("click cellItem#0\n");
    EXPECT_EQ(tutorial->tfHandTutorial->parent(), &screen->goBtnCreate->transform);
}

}  // namespace

namespace {

// A locked animal's reward lands a moment after the video; Next pressed in that moment moves
// to the partners' step, where the reward must not pick the tapped cell.
TEST_F(MixingFlow, ARewardLandingAfterNextUnlocksButPicksNothingInTheNextStep) {
    OpenMixing();
    // A first pick is needed to bring up Next; it must also survive the late reward unchanged.
    Run("click cellItem#0\nexpect active ScreenInGame/goBtnNext\n");
    const A first = User().firstAnimal;
    AnimalUIItem* shark = CellOf(A::SHARK);
    ASSERT_NE(shark, nullptr);
    ASSERT_NE(first, A::SHARK);
    Rewarded().fill = true;
    WaitForRewarded();
    screen->OnItemClick(shark);
    // No frame is run between closing the video and pressing Next, so the step changes before the
    // reward lands. The wait then lets it arrive.
    Run("frames 1\nads reward\nads close\nclick ScreenInGame/goBtnNext\nwait 1\n");
    EXPECT_FALSE(screen->isFirstStep);
    EXPECT_TRUE(User().IsUnlockedAnimal(int(A::SHARK))) << "the player paid for it";
    EXPECT_EQ(User().firstAnimal, first);
    EXPECT_EQ(User().secondAnimal, A::None);
    EXPECT_FALSE(Active("ScreenInGame/goBtnCreate"));
    // Looks at the whole grid because Next has refilled it, and the tapped cell may now stand for
    // another animal.
    for (AnimalUIItem* c : screen->animalUIItemList)
        EXPECT_FALSE(c->goSelected->activeSelf()) << (c->Item() ? c->Item()->Name : "empty");
    // The log line shows that the reward did arrive and was recognised as belonging to the earlier
    // step.
    EXPECT_TRUE(world->engine.log().Contains("Shark unlocked; its step is no longer on show"));
}

}  // namespace
