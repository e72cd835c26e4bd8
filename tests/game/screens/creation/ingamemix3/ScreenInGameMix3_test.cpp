/*
 * Drives the three-animal screen through its steps and checks what each offers, which picks count,
 * where the slots move and which screens follow. Expected choices are recomputed from the trio
 * catalogue and compared with the cells on show. Picks are made directly through the fixture or by
 * scripted clicks, and advertisement outcomes are simulated, so a pick may take effect only after
 * its ad closes or pays its reward. The stored pick outlives a visit to the screen, while the step
 * starts over when the screen is shown again.
 */
#include <set>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/AnimalAsset.h"
#include "game/content/MixType.h"
#include "game/screens/creation/Mix3Flow.h"
#include "game/screens/creation/ingame/ScreenInGame.h"
#include "game/screens/creation/result/RarityUIItem.h"
#include "game/screens/creation/result/ScreenResult.h"

namespace {

class Mode : public Mix3Flow {
protected:
    // Every animal unlocked, so each pick goes through (no interstitial fill: at once).
    static constexpr const char* kAllUnlocked =
        R"(pref set-user '{"TutorialStep":6,"unlockedAnimal":[41,42,43,44,45,46,47,48,49]}')";

    // From a fresh first step, the picks and Next after each but the last.
    void Walk(const std::vector<A>& picks) {
        // Hiding and showing returns the screen to its first step, so a walk can start from
        // whatever step the last one reached.
        screen->OnHide();
        screen->OnShow();
        for (size_t i = 0; i < picks.size(); ++i) {
            Pick(picks[i]);
            // The last pick is left without Next so the caller can take that step and check it:
            // two picks press Next once here and stop on the second step.
            if (i + 1 < picks.size()) screen->OnBtnNextClick();
        }
    }
    static bool Ascending(const std::vector<A>& v) {
        // is_sorted accepts equal neighbours, so adjacent_find adds the ban on duplicates: 44, 46
        // passes and 44, 44 fails. An empty list passes too, which is why the callers compare the
        // contents as well.
        return std::is_sorted(v.begin(), v.end(), [](A a, A b) { return int(a) < int(b); }) &&
               std::adjacent_find(v.begin(), v.end()) == v.end();
    }
};

TEST_F(Mode, FirstStepListsTheTrioAnimalsByFirstAppearance) {
    OpenMode();
    // Our catalogue: 1001 Drone, Headphones, Penguin; 1002 Gremlin, ...; 1003 ... Reindeer; and on.
    EXPECT_EQ(ShownAnimals(),
              (std::vector<A>{A(45), A(46), A(47), A(44), A(48), A(49), A(42), A(41), A(43)}));
    EXPECT_EQ(ShownAnimals(), ScreenInGameMix3::FirstStepOrder(Trios()));
    EXPECT_TRUE(screen->isFirstStep);
    EXPECT_FALSE(Active("ScreenInGameMix3/goBtnNext"));
    EXPECT_FALSE(Active("ScreenInGameMix3/goBtnCreate"));
    EXPECT_FALSE(Active("ScreenInGameMix3/imgSecondAnimalHolder"));
    EXPECT_FALSE(Active("ScreenInGameMix3/imgThirdAnimalHolder"));
    Run("expect text ScreenInGameMix3/txtName \"Pick an animal\"\nexpect sound View_list\n");
}

TEST_F(Mode, LaterStepsOfferOnlyAnimalsThatCompleteACreatureInAscendingOrder) {
    OpenMode(kAllUnlocked);
    int thirdSteps = 0;
    for (A first : ScreenInGameMix3::FirstStepOrder(Trios())) {
        SCOPED_TRACE(int(first));
        Walk({first});
        screen->OnBtnNextClick();
        ASSERT_TRUE(screen->isSecondStep);
        const std::vector<A> seconds = ShownAnimals();
        EXPECT_TRUE(Ascending(seconds));
        // The partners of the first pick across the trios that hold it. For 45, the trio 45, 46,
        // 47 adds 46 and 47; the set drops repeats from other trios.
        std::set<A> expected;
        for (const Mix3AnimalItem& c : Trios().dataList)
            if (std::count(c.AnimalIds.begin(), c.AnimalIds.end(), first))
                for (A id : c.AnimalIds)
                    if (id != first) expected.insert(id);
        EXPECT_EQ(std::set<A>(seconds.begin(), seconds.end()), expected);

        for (A second : seconds) {
            SCOPED_TRACE(int(second));
            // The previous round ended on the third step, so both picks are made again from the
            // start.
            Walk({first, second});
            screen->OnBtnNextClick();
            ASSERT_TRUE(screen->isThirdStep);
            const std::vector<A> thirds = ShownAnimals();
            EXPECT_TRUE(Ascending(thirds));
            std::set<A> complete;
            for (const Mix3AnimalItem& c : Trios().dataList)
                if (std::count(c.AnimalIds.begin(), c.AnimalIds.end(), first) &&
                    std::count(c.AnimalIds.begin(), c.AnimalIds.end(), second))
                    for (A id : c.AnimalIds)
                        if (id != first && id != second) complete.insert(id);
            EXPECT_EQ(std::set<A>(thirds.begin(), thirds.end()), complete);
            for (A third : thirds) {
                EXPECT_NE(third, first);
                EXPECT_NE(third, second);
                EXPECT_NE(Trios().GetItemByAnimal(first, second, third), nullptr) << int(third);
            }
            ++thirdSteps;
        }
    }
    // The checks above sit inside loops and would be skipped if the lists were empty, so a minimum
    // number of ordered first and second pairs is required.
    EXPECT_GT(thirdSteps, 20);
}

TEST_F(Mode, AnUnlockedPickWaitsForTheSelectInterstitial) {
    OpenOffer(R"(pref set-int done_ads 1
pref set-user '{"TutorialStep":6}'
ads interstitial ready
wait 3)");
    // Play's interstitial, then its interval.
    Run("click PopupMix3/board/btnPlay\nframes 1\nads close\nwait 27\n");
    ASSERT_TRUE(screen->isShowing);
    Pick(A(45));
    Run("expect ad select_mix3\n");
    // The ad is still open: neither the cell nor the stored pick may change until it closes.
    EXPECT_FALSE(CellOf(A(45))->goSelected->activeSelf());
    EXPECT_NE(User().firstAnimal, A(45));
    Run("ads close\nframes 1\nexpect text ScreenInGameMix3/txtName Drone\n"
        "expect active ScreenInGameMix3/goBtnNext\n");
    EXPECT_TRUE(CellOf(A(45))->goSelected->activeSelf());
    EXPECT_EQ(User().firstAnimal, A(45));
}

TEST_F(Mode, ALockedAnimalUnlocksOnlyWhenTheVideoIsWatched) {
    OpenMode();
    const A tank = A(41);
    AnimalUIItem* cell = CellOf(tank);
    ASSERT_NE(cell, nullptr);
    ASSERT_FALSE(User().IsUnlockedAnimal(int(tank)));
    EXPECT_TRUE(cell->goWatchAds->activeSelf());

    screen->OnItemClick(cell);  // nothing to show
    Frames(2);
    EXPECT_FALSE(User().IsUnlockedAnimal(int(tank)));
    EXPECT_FALSE(cell->goSelected->activeSelf());

    // From here a video can load. It is first closed without a reward, which must leave the animal
    // locked and unpicked, and then watched for the reward.
    Mediation().simRewarded().fill = true;
    WaitUntilReady(Mediation().simRewarded());
    screen->OnItemClick(cell);
    Run("expect ad \"\"\nframes 1\nads close\nwait 1\n");
    EXPECT_FALSE(User().IsUnlockedAnimal(int(tank)));
    EXPECT_FALSE(cell->goSelected->activeSelf());
    EXPECT_NE(User().firstAnimal, tank);

    // The second attempt needs a video ready again; without one the click would change nothing, as
    // in the first attempt.
    WaitUntilReady(Mediation().simRewarded());
    screen->OnItemClick(cell);
    Run("frames 1\nads reward\nads close\nwait 1\n");
    EXPECT_TRUE(User().IsUnlockedAnimal(int(tank)));
    EXPECT_TRUE(cell->goSelected->activeSelf());
    EXPECT_FALSE(cell->goWatchAds->activeSelf());
    EXPECT_EQ(User().firstAnimal, tank);
    // The newly unlocked 41 goes to the end of the stored list, after 49, not to its place in
    // numeric order.
    Run("expect text ScreenInGameMix3/txtName Tank\nexpect active ScreenInGameMix3/goBtnNext\n"
        "expect user unlockedAnimal '[12,13,14,15,16,17,18,19,20,21,22,23,24,25,30,31,33,34,35,37,"
        "38,39,40,42,44,45,46,47,48,49,41]'\n");
}

TEST_F(Mode, TheSlotsTakeTheirPlacesStepByStep) {
    OpenMode(kAllUnlocked);
    engine::Transform* first = screen->imgFirstAnimalHolder->transform();
    engine::Transform* second = screen->imgSecondAnimalHolder->transform();
    engine::Transform* third = screen->imgThirdAnimalHolder->transform();
    // Half a second lets the slots finish moving before scale and position are compared. The slot
    // just filled ends at scale 0.4 in its new place while the next one stands at 1.
    Run("click ScreenInGameMix3/scrollContent/content/cellItem#0\nexpect active "
        "ScreenInGameMix3/goBtnNext\n"
        "click ScreenInGameMix3/goBtnNext\nexpect ad next_mix3\nwait 0.5\n");
    EXPECT_TRUE(screen->isSecondStep);
    EXPECT_FLOAT_EQ(first->localScale.x, 0.4f);
    EXPECT_FLOAT_EQ(first->position().x, screen->tfFirstAnimal2->position().x);
    EXPECT_FLOAT_EQ(second->localScale.x, 1.f);
    EXPECT_EQ(screen->imgFirstAnimalHolder->sprite, screen->sprPlateGreen);
    EXPECT_EQ(screen->imgSecondAnimalHolder->sprite, screen->sprPlatePurple);
    EXPECT_FALSE(third->gameObject->activeSelf());

    Run("click ScreenInGameMix3/scrollContent/content/cellItem#0\nclick "
        "ScreenInGameMix3/goBtnNext\nwait 0.5\n");
    EXPECT_TRUE(screen->isThirdStep);
    EXPECT_TRUE(third->gameObject->activeSelf());
    EXPECT_FLOAT_EQ(third->localScale.x, 1.f);
    EXPECT_FLOAT_EQ(second->localScale.x, 0.4f);
    EXPECT_FLOAT_EQ(second->position().x, screen->tfSecondAnimal2->position().x);
    EXPECT_EQ(screen->imgSecondAnimalHolder->sprite, screen->sprPlateGreen);
    // The third slot is visible but still empty, so it shows the default picture until a pick is
    // made.
    EXPECT_EQ(screen->imgThirdAnimal->sprite, screen->defaultAnimalSprite);
    // A third pick shows Create, never Next.
    Run("click ScreenInGameMix3/scrollContent/content/cellItem#0\nexpect active "
        "ScreenInGameMix3/goBtnCreate\n"
        "expect inactive ScreenInGameMix3/goBtnNext\n");
}

TEST_F(Mode, ARevealOfThreeAnimalsWithRedStarsThenCreateMoreOpensTheTwoAnimalScreen) {
    OpenMode();
    // 45, 46 and 47 form creature 1001. The third pick brings Create, so no Next follows it.
    Pick(A(45));
    screen->OnBtnNextClick();
    Pick(A(46));
    screen->OnBtnNextClick();
    Pick(A(47));
    Run("expect text ScreenInGameMix3/txtName Penguin\n"
        "click ScreenInGameMix3/goBtnCreate\nexpect ad done_mix3\nframes 1\n"
        "expect shown ScreenResult\nexpect hidden ScreenInGameMix3\n");
    auto* result = Ui().GetScreen<ScreenResult>();
    EXPECT_EQ(result->mixType, MixType::Mix3);
    ASSERT_NE(result->currentCreature, nullptr);
    EXPECT_EQ(result->currentCreature->Index, 1001);
    EXPECT_TRUE(result->imgThirdAnimalHolder->gameObject->activeSelf());
    Run("expect text ScreenResult/goShowFirstContent/txtAnimalName \"Drone + Headphones + "
        "Penguin\"\n");
    for (engine::Image* fx : result->rarityUIItem->starEffectList)
        EXPECT_EQ(fx->sprite, result->rarityUIItem->sprRedStar);
    // 3 + 2 + 2 - 5 = 2 stars.
    EXPECT_EQ(result->rarityUIItem->starValue, 2);

    // The button becomes active only late in the reveal. The further 0.6 s outlasts its 0.5 s
    // pop-in, so the tap meets a button of full size.
    Run("wait-until 12 active ScreenResult/goShowLaterContent/tfBtnCreate\nwait 0.6\n"
        "click ScreenResult/goShowLaterContent/tfBtnCreate\nframes 1\nexpect shown ScreenInGame\n"
        "expect hidden ScreenResult\nexpect hidden ScreenInGameMix3\nexpect hidden ScreenHome\n");
}

TEST_F(Mode, HomeLeavesTheModeWithThePicksKept) {
    OpenMode();
    Pick(A(44));
    Run("click ScreenInGameMix3/btnHome\nexpect ad back_home_mix3\nframes 1\n"
        "expect shown ScreenHome\nexpect hidden ScreenInGameMix3\n");
    // Leaving does not clear the stored pick, although the next visit starts at the first step
    // with no Next button.
    EXPECT_EQ(User().firstAnimal, A(44));
    // A fresh start on the next visit (now behind a watched video).
    Mediation().simRewarded().fill = true;
    WaitUntilReady(Mediation().simRewarded());
    Run("click ScreenHome/btnMix3\nframes 20\nclick PopupMix3/board/btnPlay\nframes 1\n"
        "ads reward\nads close\nwait 1\nexpect shown ScreenInGameMix3\n");
    EXPECT_TRUE(screen->isFirstStep);
    EXPECT_FALSE(Active("ScreenInGameMix3/goBtnNext"));
}

TEST_F(Mode, AnAnimalTheCatalogueLacksLeavesItsCellHidden) {
    OpenMode();
    // Headphones go missing from the animal catalogue (only the order of first appearance
    // keeps a place for it); its partners' lists give it a hidden cell.
    auto& animals = DataManager::Instance()->GetAsset<AnimalAsset>()->dataList;
    // This edits the loaded catalogue in memory, so the trios still name 46 but no animal entry
    // carries that id.
    auto it = std::find_if(animals.begin(), animals.end(),
                           [](const AnimalItem& a) { return int(a.AnimalId) == 46; });
    ASSERT_NE(it, animals.end());
    it->AnimalId = A::None;
    screen->OnHide();
    screen->OnShow();
    const std::vector<A> firsts = ShownAnimals();
    EXPECT_EQ(std::count(firsts.begin(), firsts.end(), A(46)), 0);
    // The first step normally lists nine animals; without 46 there are eight.
    EXPECT_EQ(firsts.size(), 8u);
    Pick(A(45));
    screen->OnBtnNextClick();
    const std::vector<A> seconds = ShownAnimals();
    EXPECT_EQ(std::count(seconds.begin(), seconds.end(), A(46)), 0);
    EXPECT_FALSE(seconds.empty());
    // The hidden cell still has its entry in the current list, so the list must be longer than the
    // visible cells by at least one.
    EXPECT_GE(screen->currentAnimalList.size(), seconds.size() + 1);
}

}  // namespace
