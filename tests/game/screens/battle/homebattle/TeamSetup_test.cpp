/*
 * Plays the team setup screen from the outside, with simulated pointers, keys and script lines,
 * then reads back the slots, the power total, the inventory and the popups. The saved creature
 * list is filled before the screen is entered, since the screen builds its inventory from it.
 * Pointer helpers run a frame after each event, so the screen has reacted by the time a test
 * looks. Creatures are named by their index in the saved list, which differs from their place in
 * the grid once an earlier one has left it. The later tests use lists of up to 10000 creatures to
 * check that a small pool of cards is reused while scrolling.
 */
#include <algorithm>

#include "engine/services/Services.h"
#include "engine/services/simulated/SimulatedMediationAds.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/screens/battle/BattleWorld.h"
#include "game/screens/battle/cards/BattleStarController.h"
#include "game/screens/battle/findopponent/ScreenFindOpponent.h"
#include "game/screens/battle/homebattle/ScreenHomeBattle.h"
#include "game/screens/battle/homebattle/TutorialHomeBattle.h"
#include "game/screens/battle/profile/PopupCreatureProfile.h"
#include "game/screens/creation/home/ScreenHome.h"
#include "game/screens/creation/information/PopupInformation.h"

namespace {

// Team setup with a saved list of creatures of known powers, reached from home.
class TeamSetup : public BattleWorld {
protected:
    void SetUp() override {
        BattleWorld::SetUp();
        // The finished tutorial is saved before home is hidden and shown again, so that the new
        // showing starts from it.
        User().DataSave().TutorialStep = TutorialStepEnum::isDoneAll;
        User().SaveData();
        // Home again, with every button open.
        UIManager::Instance()->HideScreen<ScreenHome>();
        UIManager::Instance()->ShowScreen<ScreenHome>();
        Frames(1);
    }
    // Saves one creature of each power (0 = a creature no group lists) and opens the screen.
    void Open(std::vector<int> powers) {
        // A reference into the live save data: the entries pushed below change it in place, and
        // SaveData then stores them before the screen opens.
        auto& saved = User().DataSave().savedCreatureList;
        saved.clear();
        for (int p : powers) {
            if (p == 0) {
                // The entry still takes up an index, so the creatures after it keep theirs: with
                // {300, 0, 150} the 150 is saved creature 2, not 1.
                saved.push_back({987654, MixType::Mix2});
                continue;
            }
            // A different creature of the group each time the power repeats.
            const auto& list = Table().GetCreaturePowerGroupByPower(p)->CreatureList;
            // Counts the saved creatures that already have this power and uses the count as the
            // next pick: for {300, 300} the first takes list[0] and the second list[1]. The group
            // therefore needs at least as many creatures as the power has repeats. The lookup is
            // tested first because the entry for power 0 has no group.
            int n = 0;
            for (const auto& s : saved)
                n += Table().GetCreaturePowerByIndex(s.creatureIndex, s.type) &&
                     Table().GetCreaturePowerByIndex(s.creatureIndex, s.type)->PowerInfo.Power == p;
            saved.push_back({list[size_t(n)].Index, list[size_t(n)].Type});
        }
        User().SaveData();
        if (powers.empty()) {  // home says there is nothing to fight with: go straight there
            auto* ui = UIManager::Instance();
            ui->SwitchScreen<ScreenHomeBattle>(ui->GetScreen<ScreenHome>());
            Frames(1);
        }
        // An empty list has already been opened above, so the script just confirms the screen.
        // Otherwise it goes through home's own battle button.
        ASSERT_EQ(
            world->Run(powers.empty()
                           ? "expect shown ScreenHomeBattle\n"
                           : "click ScreenHome/btnBattle\nwait-until 2 shown ScreenHomeBattle\n"),
            0)
            << world->Output();
        screen = UIManager::Instance()->GetScreen<ScreenHomeBattle>();
        ASSERT_NE(screen, nullptr);
    }
    engine::EventSystem& Events() { return world->engine.Get<engine::EventSystem>(); }
    static engine::Vec2 Center(const engine::GameObject* g) { return g->transform.WorldCenter(); }
    engine::Vec2 SlotPoint(int i) { return screen->creatureSlotList[size_t(i)]->WorldCenter(); }
    // The offset must stay inside the inventory's area, because a drop there is what sends a
    // slot's card back.
    engine::Vec2 InventoryPoint() {
        return screen->scrollInventory->transform()->WorldCenter() + engine::Vec2{0, -150};
    }
    // The card of the i-th saved creature (the inventory keeps cards only near its view).
    BattleUIItem* Inv(int i) { return screen->CardOf(i); }
    BattleUIItem* SlotCard(int i) { return screen->usingCreatureList[size_t(i)]; }

    void Press(engine::Vec2 p, int id = 0) {
        Events().PointerDown(p, id);
        Frames(1);
    }
    // Travels in ten equal steps with a frame after each, and the last lands exactly on the
    // target. From {0, 0} to {0, 700} that is 70 units a frame. It sends no press or release, so a
    // test can stop in mid-drag.
    void MoveTo(engine::Vec2 from, engine::Vec2 to, int id = 0) {
        for (int i = 1; i <= 10; ++i) {
            Events().PointerMove(from + (to - from) * (float(i) / 10.f), id);
            Frames(1);
        }
    }
    void Release(engine::Vec2 p, int id = 0) {
        Events().PointerUp(p, id);
        Frames(1);
    }
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        Press(from);
        MoveTo(from, to);
        Release(to);
    }
    void DragCard(BattleUIItem* card, engine::Vec2 to) { Drag(Center(card->gameObject), to); }
    std::string Total() { return screen->txtPowerTotal->text; }
    bool FightShown() { return screen->goBtnFight->activeSelf(); }
    // A slot counts as filled when it both remembers an inventory card and has its own card
    // active. If the two disagree the power reads 0, so comparing this list checks both records at
    // once.
    std::vector<int> SlotPowers() {
        std::vector<int> out;
        for (int i = 0; i < 3; ++i)
            out.push_back(screen->cachedCreatureList[size_t(i)] &&
                                  SlotCard(i)->gameObject->activeSelf()
                              ? SlotCard(i)->PowerData().Power
                              : 0);
        return out;
    }
    engine::SimulatedAdUnit& Rewarded() {
        return world->engine.Get<engine::Services>().simulatedMediation()->simRewarded();
    }

    ScreenHomeBattle* screen = nullptr;
};

TEST_F(TeamSetup, AnEmptyCollectionShowsNoCardsAndNoFight) {
    Open({});
    EXPECT_EQ(screen->GridCount(), 0);
    // The pool may hold cards even with nothing saved, but none of them may be visible.
    for (BattleUIItem* card : screen->battleUIItemList)
        EXPECT_FALSE(card->gameObject->activeSelf());
    EXPECT_EQ(Total(), "0");
    EXPECT_FALSE(FightShown());
    EXPECT_EQ(Audio().lastMusic(), "Battle_BGM");
}

// The creature without a power gets no card, no grid place and no object, yet its neighbour keeps
// the name cellItem#2, because names follow the saved index and not the grid place.
TEST_F(TeamSetup, TheInventoryListsTheSavedCreaturesThatHaveAPower) {
    Open({300, 0, 150});
    ASSERT_TRUE(Inv(0) && Inv(2));
    EXPECT_TRUE(Inv(0)->gameObject->activeSelf());
    EXPECT_EQ(Inv(0)->txtPower->text, "300");
    EXPECT_EQ(Inv(1), nullptr) << "a creature without power stays out";
    EXPECT_EQ(screen->GridPlaceOf(1), -1);
    EXPECT_EQ(world->engine.FindObject("ScreenHomeBattle/cellItem#1"), nullptr);
    EXPECT_EQ(Inv(2)->PowerData().Power, 150);
    EXPECT_EQ(Inv(2)->gameObject->name, "cellItem#2");
    // Laid out in rows: the hidden card leaves no gap.
    EXPECT_EQ(Inv(2)->transform()->localPosition.y, Inv(0)->transform()->localPosition.y);
    EXPECT_GT(Inv(2)->transform()->localPosition.x, Inv(0)->transform()->localPosition.x);
}

TEST_F(TeamSetup, DraggingCardsIntoSlotsBuildsTheTeamAndItsTotal) {
    Open({300, 200, 150});
    // The demonstration runs on opening although the saved tutorial step is already the finished
    // one; the first card placed ends it.
    ASSERT_TRUE(screen->tutorialController->isShowTutorial);
    DragCard(Inv(0), SlotPoint(0));
    EXPECT_EQ(SlotPowers(), (std::vector<int>{300, 0, 0}));
    EXPECT_FALSE(Inv(0)->gameObject->activeSelf());
    EXPECT_EQ(SlotCard(0)->InfoData().Index, Inv(0)->InfoData().Index);
    EXPECT_EQ(Total(), "300");
    EXPECT_TRUE(FightShown());
    EXPECT_FALSE(screen->tutorialController->isShowTutorial) << "the demonstration stops";
    EXPECT_FALSE(screen->cellItem->gameObject->activeSelf());
    // The card is hidden now but will come back when its slot is refilled, so its images must
    // already be at full alpha again.
    for (engine::Image* img : Inv(0)->allImageList) EXPECT_EQ(img->alpha(), 1.f);

    // A second card on the filled slot sends the first back.
    DragCard(Inv(1), SlotPoint(0));
    // Slot 0 now holds 200 and the 300 is free again. Placing that in slot 1 next gives 200 + 300
    // = 500.
    EXPECT_EQ(SlotPowers(), (std::vector<int>{200, 0, 0}));
    EXPECT_TRUE(Inv(0)->gameObject->activeSelf());
    EXPECT_FALSE(Inv(1)->gameObject->activeSelf());
    EXPECT_EQ(Total(), "200");

    DragCard(Inv(0), SlotPoint(1));
    EXPECT_EQ(SlotPowers(), (std::vector<int>{200, 300, 0}));
    EXPECT_EQ(Total(), "500");

    // Dropped outside every area: nothing changes, the floating card goes.
    DragCard(Inv(2), {0, 800});
    EXPECT_EQ(SlotPowers(), (std::vector<int>{200, 300, 0}));
    EXPECT_TRUE(Inv(2)->gameObject->activeSelf());
    // Holds both when the floating card does not exist and when it exists but is inactive.
    EXPECT_FALSE(world->engine.FindObject("holdingItem") &&
                 world->engine.FindObject("holdingItem")->activeSelf());
}

// Follows one team through its changes: {300, 200, 0} swaps to {200, 300, 0}, then loses slot 0
// and last slot 1. The total follows the slots, and the fight button stays until the last of them
// is empty.
TEST_F(TeamSetup, SlotCardsSwapMoveAndGoBackToTheInventory) {
    Open({300, 200, 150});
    DragCard(Inv(0), SlotPoint(0));
    DragCard(Inv(1), SlotPoint(1));
    ASSERT_EQ(SlotPowers(), (std::vector<int>{300, 200, 0}));

    DragCard(SlotCard(0), SlotPoint(1));  // onto a filled slot: the two change places
    EXPECT_EQ(SlotPowers(), (std::vector<int>{200, 300, 0}));
    EXPECT_EQ(Total(), "500");
    // The offset makes this a real movement that still ends on the slot it started from, so it
    // tests a drop on itself and not a tap.
    DragCard(SlotCard(1), SlotPoint(1) + engine::Vec2{60, 40});  // onto itself: nothing
    EXPECT_EQ(SlotPowers(), (std::vector<int>{200, 300, 0}));
    DragCard(SlotCard(1), {0, 800});  // nowhere: nothing
    EXPECT_EQ(SlotPowers(), (std::vector<int>{200, 300, 0}));

    DragCard(SlotCard(0), InventoryPoint());
    EXPECT_EQ(SlotPowers(), (std::vector<int>{0, 300, 0}));
    EXPECT_TRUE(Inv(1)->gameObject->activeSelf());
    EXPECT_EQ(Total(), "300");
    // Slot 1 still holds the 300, and one filled slot is enough to fight.
    EXPECT_TRUE(FightShown());
    DragCard(SlotCard(1), InventoryPoint());
    EXPECT_EQ(SlotPowers(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Total(), "0");
    EXPECT_FALSE(FightShown()) << "the last slot emptied";
    EXPECT_TRUE(Inv(0)->gameObject->activeSelf());
}

TEST_F(TeamSetup, SlotThreeOpensWithAVideoForThisVisitOnly) {
    Open({300, 200, 150});
    // Slot 2 in the code is the third slot, which starts locked. A refused drop must leave the
    // card in the inventory and the slot empty.
    DragCard(Inv(0), SlotPoint(2));
    EXPECT_EQ(SlotPowers(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "show popup unlock slot"));
    EXPECT_TRUE(Inv(0)->gameObject->activeSelf());
    DragCard(Inv(0), SlotPoint(0));
    DragCard(SlotCard(0), SlotPoint(2));  // a move onto the locked slot is refused too
    EXPECT_EQ(SlotPowers(), (std::vector<int>{300, 0, 0}));

    // No video to show: still locked.
    ASSERT_EQ(world->Run("click ScreenHomeBattle/creatureSlotList#2/goLockSlot3\nwait 1\n"), 0)
        << world->Output();
    EXPECT_TRUE(screen->isLockSlot3);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "Show reward ads here"));

    // From here the simulated ad unit has a video to give. Loading takes time, so the loop runs up
    // to 70 * 60 = 4200 frames and stops as soon as the unit is ready; the assert below tells a
    // timeout from success.
    Rewarded().fill = true;
    for (int i = 0; i < 70 * 60 && !Rewarded().IsReady(); ++i) Frames(1);
    ASSERT_TRUE(Rewarded().IsReady());
    // The video has to be both rewarded and closed, and the wait at the end gives the reward time
    // to reach the screen before the lock is checked.
    ASSERT_EQ(world->Run("click ScreenHomeBattle/creatureSlotList#2/goLockSlot3\nframes 1\nads "
                         "reward\nads close\nwait 1\n"),
              0)
        << world->Output();
    EXPECT_FALSE(screen->isLockSlot3);
    EXPECT_FALSE(screen->goLockSlot3->activeSelf());
    // The same move was refused above, so the unlocking alone makes the difference. The 300 goes
    // from slot 0 to slot 2, and the 150 put in slot 0 brings the total to 450.
    DragCard(SlotCard(0), SlotPoint(2));
    EXPECT_EQ(SlotPowers(), (std::vector<int>{0, 0, 300}));
    DragCard(Inv(2), SlotPoint(0));
    EXPECT_EQ(Total(), "450");

    // Home and back: locked again and every slot empty.
    ASSERT_EQ(world->Run("click ScreenHomeBattle/btnHome\nwait-until 2 shown ScreenHome\n"
                         "click ScreenHome/btnBattle\nwait-until 2 shown ScreenHomeBattle\n"),
              0)
        << world->Output();
    // The screen object is the same one as before, so its lock, slots, total and demonstration
    // must be reset on opening and not just at creation.
    EXPECT_TRUE(screen->isLockSlot3);
    EXPECT_TRUE(screen->goLockSlot3->activeSelf());
    EXPECT_EQ(SlotPowers(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Total(), "0");
    EXPECT_FALSE(FightShown());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Inv(i)->gameObject->activeSelf()) << i;
    EXPECT_TRUE(screen->tutorialController->isShowTutorial);
}

TEST_F(TeamSetup, ASecondFingersDragIsRefusedForItsWholeLength) {
    Open({300, 200, 150});
    const engine::Vec2 a = Center(Inv(0)->gameObject), b = Center(Inv(1)->gameObject);
    Press(a, 0);
    // The first finger is parked away from every drop area with its card in the air, so both drags
    // overlap for the whole of the second one.
    MoveTo(a, {0, 700}, 0);
    auto* holding = world->engine.FindObject("holdingItem");
    ASSERT_TRUE(holding && holding->activeSelf());
    Press(b, 1);
    MoveTo(b, SlotPoint(1), 1);
    Release(SlotPoint(1), 1);
    EXPECT_EQ(SlotPowers(), (std::vector<int>{0, 0, 0})) << "the second drag moved nothing";
    EXPECT_TRUE(holding->activeSelf()) << "the first drag goes on";
    // There is a single floating card, so a second drag that got through would show here as power
    // 200.
    EXPECT_EQ(holding->GetComponent<BattleUIItem>()->PowerData().Power, 300);
    // A refused drag must not leave its card looking picked up.
    for (engine::Image* img : Inv(1)->allImageList) EXPECT_EQ(img->alpha(), 1.f);
    MoveTo({0, 700}, SlotPoint(0), 0);
    Release(SlotPoint(0), 0);
    EXPECT_EQ(SlotPowers(), (std::vector<int>{300, 0, 0}));
    EXPECT_FALSE(holding->activeSelf());
}

TEST_F(TeamSetup, LeavingDuringADragLeavesTheNextVisitFree) {
    Open({300, 200});
    const engine::Vec2 a = Center(Inv(0)->gameObject);
    Press(a);
    MoveTo(a, {0, 700});
    // The screen goes away while the finger is still down. The move and release that follow arrive
    // on home and must not place the 300 in a slot.
    UIManager::Instance()->SwitchScreen<ScreenHome>(screen);
    Frames(1);
    MoveTo({0, 700}, SlotPoint(0));
    Release(SlotPoint(0));
    ASSERT_EQ(world->Run("click ScreenHome/btnBattle\nwait-until 2 shown ScreenHomeBattle\n"), 0);
    EXPECT_EQ(SlotPowers(), (std::vector<int>{0, 0, 0}));
    // A fresh drag must work, which shows that the abandoned one no longer holds anything up.
    DragCard(Inv(1), SlotPoint(1));
    EXPECT_EQ(SlotPowers(), (std::vector<int>{0, 200, 0}));
}

TEST_F(TeamSetup, TapsOpenTheProfileOfAFilledSlotOrAnInventoryCard) {
    Open({300, 200});
    auto* profile = UIManager::Instance()->GetPopup<PopupCreatureProfile>();
    // The popup object can be fetched while closed, so being shown is judged by its canvas group:
    // visible and also taking input.
    auto shown = [&] {
        return profile->canvasGroup->alpha > 0.f && profile->canvasGroup->blocksRaycasts;
    };
    ASSERT_EQ(world->Run("tap ScreenHomeBattle/creatureSlotList#0\nwait 0.5\n"), 0);
    EXPECT_FALSE(shown()) << "an empty slot";

    ASSERT_EQ(
        world->Run(
            "click ScreenHomeBattle/bottomRect/scrollInventory/content/cellItem#1\nwait 0.5\n"),
        0)
        << world->Output();
    EXPECT_TRUE(shown());
    EXPECT_EQ(Audio().lastSound(), "Click");
    EXPECT_EQ(profile->txtPower->text, "200");
    // Compares addresses, not values: the profile refers to the card's own data, so that data has
    // to outlive the profile's use of it.
    EXPECT_EQ(profile->InfoData(), &Inv(1)->InfoData());
    ASSERT_NE(profile->CreatureData(), nullptr);
    EXPECT_EQ(profile->txtName->text, profile->CreatureData()->Name);
    // Closing is animated. After 12 frames the board is still visible, and after 8 more, 20 in
    // all, it must be gone.
    ASSERT_EQ(world->Run("click PopupCreatureProfile/board/btnClose\nframes 12\n"), 0)
        << world->Output();
    EXPECT_TRUE(profile->canvasGroup->alpha > 0.f) << "still shrinking";
    Frames(8);
    EXPECT_FALSE(shown());

    DragCard(Inv(0), SlotPoint(0));
    ASSERT_EQ(
        world->Run("click ScreenHomeBattle/creatureSlotList#0/usingCreatureList#0\nwait 0.5\n"), 0)
        << world->Output();
    EXPECT_TRUE(shown());
    EXPECT_EQ(profile->txtPower->text, "300");
    // The inventory card of this creature holds equal data, so the address shows that the slot's
    // own card was the one opened.
    EXPECT_EQ(profile->InfoData(), &SlotCard(0)->InfoData());

    // Its texts open over it.
    ASSERT_EQ(
        world->Run(
            "click PopupCreatureProfile/board/btnInfo\nwait 0.5\nexpect shown PopupInformation\n"),
        0)
        << world->Output();
    auto* info = UIManager::Instance()->GetPopup<PopupInformation>();
    EXPECT_EQ(info->txtDescription->text,
              PopupInformation::TrimAfterMarker(profile->CreatureData()->Info.Description));
    // A later sibling is drawn over an earlier one, so the texts must come after the profile in
    // the order.
    EXPECT_GT(info->transform()->GetSiblingIndex(), profile->transform()->GetSiblingIndex());
}

TEST_F(TeamSetup, TheProfileShowsAThreeAnimalCreatureAndRedStars) {
    Open({});
    auto* profile = UIManager::Instance()->GetPopup<PopupCreatureProfile>();
    const auto& trio = DataManager::Instance()->GetAsset<Mix3AnimalAsset>()->dataList.front();
    // The profile takes pointers to these two, so they are named locals that last to the end of
    // the test. It is filled directly, without a card, which is why an empty collection will do.
    const CreatureDataInfo info{trio.Index, MixType::Mix3};
    const CreaturePower power{7, 350};
    profile->SetData(&info, &power);
    UIManager::Instance()->ShowPopup<PopupCreatureProfile>();
    EXPECT_EQ(profile->txtName->text, trio.Name);
    EXPECT_EQ(profile->imgCreature->sprite.name, trio.Icon);
    // Adding activeSelf counts the stars that are on. Rarity 7 must show two red stars and no
    // yellow one.
    int red = 0, yellow = 0;
    for (auto* s : profile->battleStarController->redStarList) red += s->activeSelf();
    for (auto* s : profile->battleStarController->yellowStarList) yellow += s->activeSelf();
    EXPECT_EQ(red, 2);
    EXPECT_EQ(yellow, 0);
}

TEST_F(TeamSetup, FightHandsTheSlotsOverAndGoesToTheOpponentSearch) {
    Open({300, 200, 150});
    DragCard(Inv(0), SlotPoint(1));
    ASSERT_EQ(world->Run("click ScreenHomeBattle/goBtnFight\nframes 1\n"), 0) << world->Output();
    EXPECT_TRUE(UIManager::Instance()->GetScreen<ScreenFindOpponent>()->isShowing);
    EXPECT_FALSE(screen->isShowing);
    // The handed-over team keeps one entry for each slot, with empty slots as empty optionals. The
    // creature in slot 1 therefore stays at index 1 and is not moved up to 0.
    const auto& team = DataManager::Instance()->creatureInBattleList;
    ASSERT_EQ(team.size(), 3u);
    EXPECT_FALSE(team[0].has_value());
    ASSERT_TRUE(team[1].has_value());
    EXPECT_EQ(team[1]->Index, Inv(0)->InfoData().Index);
    EXPECT_FALSE(team[2].has_value());
    EXPECT_FALSE(screen->tutorialController->isShowTutorial);
}

}  // namespace

namespace {

// Cards scrolled up out of the inventory's view lie under the team slots, hidden by the bands:
// neither a tap nor a drag from an empty slot may reach them.
TEST_F(TeamSetup, CardsScrolledOutOfTheInventoryTakeNoTapOrDrag) {
    // Takes up to 4 creatures from each group until there are 24, enough rows to scroll. A power
    // is repeated no more often than its group has creatures, which the pick in Open relies on.
    std::vector<int> powers;
    for (const CreaturePowerGroup& g : Table().GetCreaturePowerGroupList())
        for (size_t n = 0; n < g.CreatureList.size() && n < 4 && powers.size() < 24; ++n)
            powers.push_back(g.PowerInfo.Power);
    Open(powers);
    const engine::Vec2 slot = SlotPoint(0);
    // Scroll until a card lies under the first slot.
    BattleUIItem* under = nullptr;
    // Walks from the top of the list, 1, to the bottom, 0, in steps of a hundredth and stops at
    // the first position where an active card covers the slot's centre.
    for (int step = 100; step >= 0 && !under; --step) {
        screen->scrollInventory->SetVerticalNormalizedPosition(float(step) / 100.f);
        Frames(1);
        for (BattleUIItem* c : screen->battleUIItemList)
            if (c->gameObject->activeInHierarchy() && c->transform()->ContainsWorldPoint(slot))
                under = c;
    }
    ASSERT_NE(under, nullptr) << "no card reaches the slot; the fixture needs more creatures";

    auto* profile = UIManager::Instance()->GetPopup<PopupCreatureProfile>();
    // The slot is empty, so a profile opening here could only come from the card lying under it.
    ASSERT_EQ(world->Run("tap ScreenHomeBattle/creatureSlotList#0\nwait 0.5\n"), 0)
        << world->Output();
    EXPECT_FALSE(profile->canvasGroup->alpha > 0.f)
        << "the tap opened a card the player cannot see";

    // Had the press reached the hidden card, that card would have landed in slot 1.
    Drag(slot, SlotPoint(1));
    EXPECT_EQ(SlotPowers(), (std::vector<int>{0, 0, 0}));
    // A card in view still drags in.
    BattleUIItem* seen = nullptr;
    // DragCard presses at a card's centre, so it is the centre that must lie within the view for
    // the press to be a fair one.
    const engine::Transform* view = screen->scrollInventory->transform();
    for (BattleUIItem* c : screen->battleUIItemList)
        if (!seen && c->gameObject->activeInHierarchy() &&
            view->ContainsWorldPoint(Center(c->gameObject)))
            seen = c;
    ASSERT_NE(seen, nullptr);
    const int power = seen->PowerData().Power;
    DragCard(seen, SlotPoint(1));
    EXPECT_EQ(SlotPowers(), (std::vector<int>{0, power, 0}));
}

}  // namespace

namespace {

// Slot 3's reward lands a moment after the video: a player who left and came straight back
// meanwhile is on a new visit, which keeps its lock.
TEST_F(TeamSetup, SlotThreesRewardOpensOnlyTheVisitItWasEarnedIn) {
    Open({300, 200, 150});
    Rewarded().fill = true;
    for (int i = 0; i < 70 * 60 && !Rewarded().IsReady(); ++i) Frames(1);
    ASSERT_TRUE(Rewarded().IsReady());
    // Unlike the unlocking test, the script leaves and returns straight after the video closes.
    // The visit has changed before the reward lands, and the final wait lets it arrive during the
    // new one.
    ASSERT_EQ(world->Run("click ScreenHomeBattle/creatureSlotList#2/goLockSlot3\nframes 1\nads "
                         "reward\nads close\n"
                         "click ScreenHomeBattle/btnHome\nclick ScreenHome/btnBattle\n"
                         "expect shown ScreenHomeBattle\nwait 1\n"),
              0)
        << world->Output();
    EXPECT_TRUE(screen->isLockSlot3);
    EXPECT_TRUE(screen->goLockSlot3->activeSelf());
}

}  // namespace

namespace {

// Team setup over a long saved list: the table's creatures over and over, so neighbours differ.
class LongInventory : public TeamSetup {
protected:
    // Fills the save with n creatures and enters the screen from home, so home must be showing
    // when it is called again. The copy in list is what the later checks compare the cards with.
    void OpenMany(int n) {
        auto& saved = User().DataSave().savedCreatureList;
        saved.clear();
        std::vector<CreatureDataItem> every;
        for (const CreaturePowerGroup& g : Table().GetCreaturePowerGroupList())
            for (const auto& c : g.CreatureList) every.push_back({c.Index, c.Type});
        // The same entry comes round again after every.size() places. More than eight keeps
        // repeats over two rows of four apart, so a card showing a nearby creature's data is
        // noticed.
        ASSERT_GT(every.size(), 8u);
        for (int i = 0; i < n; ++i) saved.push_back(every[size_t(i) % every.size()]);
        list = saved;
        auto* ui = UIManager::Instance();
        screen = ui->SwitchScreen<ScreenHomeBattle>(ui->GetScreen<ScreenHome>());
        ASSERT_NE(screen, nullptr);
        Frames(2);
    }
    engine::ScrollRect& Scroll() { return *screen->scrollInventory; }
    // Scrolled so the grid place's row stands in the middle of the view.
    void ScrollToPlace(int place) {
        // Turns a place into a scroll position, where 1 is the top and 0 the bottom. Integer
        // division gives the row: with four columns, place 101 is in row 25. The content above the
        // view must then be the row's middle less half the view, taken as a share of the length
        // that can scroll. The content has to be taller than the view, and for rows close to
        // either end the result falls outside 0 to 1.
        const CellGrid& g = screen->gridShape;
        const float stepY = g.cellSize.y + g.spacing.y;
        const float view = Scroll().transform()->sizeDelta.y;
        const float hidden = Scroll().content->sizeDelta.y - view;
        const float rowMiddle = g.padding + float(place / g.Columns()) * stepY + g.cellSize.y / 2;
        Scroll().SetVerticalNormalizedPosition(1.f - (rowMiddle - view / 2) / hidden);
        Frames(1);
    }
    // Accepts null, so the result of Inv can be passed straight in. A card counts when its centre
    // is inside the view, even if an edge is cut off.
    bool InView(const BattleUIItem* card) {
        return card && card->gameObject->activeInHierarchy() &&
               Scroll().transform()->ContainsWorldPoint(Center(card->gameObject));
    }
    // Every card shows the creature it is named after, at that creature's place, and every
    // place in view has its card.
    void ExpectCardsMatchTheList() {
        const CellGrid& g = screen->gridShape;
        const float top = CellGrid::TopOf(*Scroll().content);
        for (BattleUIItem* card : screen->battleUIItemList) {
            const int s = screen->SavedIndexOf(card);
            // A negative index marks a pool card that currently stands for no creature.
            if (s < 0) {
                EXPECT_FALSE(card->gameObject->activeSelf()) << "a spare card shows";
                continue;
            }
            EXPECT_EQ(card->gameObject->name, "cellItem#" + std::to_string(s));
            EXPECT_EQ(card->InfoData().Index, list[size_t(s)].creatureIndex) << s;
            const CreaturePowerGroup* group = Table().GetCreaturePowerByIndex(
                list[size_t(s)].creatureIndex, list[size_t(s)].type);
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(card->PowerData().Power, group->PowerInfo.Power) << s;
            // A creature placed in a slot has place -1: its card stays bound to it and keeps its
            // data, but has no grid position to check.
            const int place = screen->GridPlaceOf(s);
            if (place >= 0) EXPECT_EQ(card->transform()->localPosition, g.CellPosition(place, top));
        }
        // The window may also hold places outside the view, as its margin rows do, so the check
        // runs one way: a place whose position lies in the view must be in the window.
        const GridWindow w = screen->Window();
        for (int place = 0; place < screen->GridCount(); ++place) {
            // A place whose card would stand in view must have its card.
            const engine::Vec3 at = g.CellPosition(place, top);
            const engine::Vec2 world = Scroll().content->TransformPoint(engine::Vec2{at.x, at.y});
            if (!Scroll().transform()->ContainsWorldPoint(world)) continue;
            EXPECT_TRUE(w.Contains(place)) << place;
        }
    }
    std::vector<CreatureDataItem> list;
};

TEST_F(LongInventory, ScrollingFarDownAndDraggingThe900thCreatureIntoASlotPutsItThere) {
    OpenMany(1000);
    ASSERT_EQ(screen->GridCount(), 1000);
    // Index 899 is the 900th creature, and at the top of the list its row is far outside the
    // window.
    EXPECT_EQ(Inv(899), nullptr) << "no card so far from the view";
    ScrollToPlace(899);
    BattleUIItem* card = Inv(899);
    ASSERT_TRUE(InView(card));
    ExpectCardsMatchTheList();
    DragCard(card, SlotPoint(0));
    EXPECT_EQ(screen->cachedCreatureList[0], card);
    EXPECT_EQ(SlotCard(0)->InfoData().Index, list[899].creatureIndex);
    EXPECT_EQ(SlotCard(0)->InfoData().Type, list[899].type);
    EXPECT_EQ(screen->GridPlaceOf(899), -1) << "it leaves the grid";
    // Taking 899 out moves later creatures up by one, so from here on saved index and grid place
    // differ beyond it. Creature 500 comes earlier and still stands at place 500.
    EXPECT_EQ(screen->GridPlaceOf(900), 899) << "the next one closes up";
    ExpectCardsMatchTheList();

    // Through the script's short path too, and Fight hands both over.
    ScrollToPlace(500);
    ASSERT_TRUE(InView(Inv(500)));
    // The expected power is read while the script text is being put together, before the drag
    // takes the card out of the grid.
    ASSERT_EQ(world->Run("drag ScreenHomeBattle/cellItem#500 ScreenHomeBattle/creatureSlotList#1\n"
                         "expect text ScreenHomeBattle/usingCreatureList#1/txtPower " +
                         std::to_string(Inv(500)->PowerData().Power) +
                         "\n"
                         "click ScreenHomeBattle/goBtnFight\nframes 1\n"),
              0)
        << world->Output();
    const auto& team = DataManager::Instance()->creatureInBattleList;
    ASSERT_EQ(team.size(), 3u);
    ASSERT_TRUE(team[0] && team[1]);
    EXPECT_EQ(team[0]->Index, list[899].creatureIndex);
    EXPECT_EQ(team[1]->Index, list[500].creatureIndex);
}

TEST_F(LongInventory, ACardScrolledOutAndBackKeepsItsState) {
    OpenMany(200);
    DragCard(Inv(1), SlotPoint(0));
    ASSERT_EQ(screen->GridPlaceOf(1), -1);
    // Remembered to show that the pool does not hand this card to another creature while it
    // belongs to a slot, though other cards are reused.
    const BattleUIItem* slotted = Inv(1);
    Scroll().SetVerticalNormalizedPosition(0.f);
    Frames(1);
    EXPECT_EQ(Inv(0), nullptr) << "the first card went to the rows at the bottom";
    EXPECT_EQ(Inv(1), slotted) << "the slot's creature keeps its card";
    EXPECT_FALSE(slotted->gameObject->activeSelf());
    ExpectCardsMatchTheList();

    // Back into the inventory while its row is far away: no card until it comes into view.
    DragCard(SlotCard(0), InventoryPoint());
    EXPECT_EQ(Total(), "0");
    EXPECT_EQ(screen->GridPlaceOf(1), 1);
    // Place 1 is restored at once, but the view is still at the bottom, so the card kept for the
    // slot is given up to the pool.
    EXPECT_EQ(Inv(1), nullptr);

    Scroll().SetVerticalNormalizedPosition(1.f);
    Frames(1);
    // Creature 1 has a card again after losing its old one. It must look like its neighbours, with
    // nothing left over from the drag or the slot.
    for (int s : {0, 1, 2}) {
        ASSERT_TRUE(InView(Inv(s))) << s;
        EXPECT_EQ(screen->GridPlaceOf(s), s);
        EXPECT_TRUE(Inv(s)->CanShow());
        for (engine::Image* img : Inv(s)->allImageList) EXPECT_EQ(img->alpha(), 1.f) << s;
    }
    EXPECT_EQ(Inv(1)->InfoData().Index, list[1].creatureIndex);
    ExpectCardsMatchTheList();
    EXPECT_EQ(world->Run("drag ScreenHomeBattle/cellItem#1 ScreenHomeBattle/creatureSlotList#1\n"
                         "expect inactive ScreenHomeBattle/cellItem#1\n"),
              0)
        << world->Output();
    EXPECT_EQ(SlotCard(1)->InfoData().Index, list[1].creatureIndex);
}

TEST_F(LongInventory, TheCardObjectsStayBoundedAsTheSavedListGrows) {
    size_t most = 0;
    // The pool must end up the same size for 50, 1000 and 10000 creatures: most holds the size
    // from the earlier round, and later rounds are compared with it.
    for (int n : {50, 1000, 10000}) {
        OpenMany(n);
        DragCard(Inv(2), SlotPoint(1));
        const engine::GameObject* content = Scroll().content->gameObject;
        size_t cards = 0;
        // The whole length, a few rows at a time, both ways.
        for (int step = 0; step <= 40; ++step) {
            // Steps 0 to 20 go from 1 down to 0 in twentieths. Step 21 jumps back to the top,
            // which exchanges the whole window at once, and the rest go down again as far as 0.05.
            Scroll().SetVerticalNormalizedPosition(1.f - float(step % 21) / 20.f);
            Frames(1);
            cards = std::max(cards, content->children().size());
        }
        ExpectCardsMatchTheList();
        const int cols = screen->gridShape.Columns();
        // The most cards the screen can need: the rows that fit the view plus the margin rows,
        // times the columns, then one card for each slot and the template. The saved list's length
        // plays no part in it.
        const size_t bound =
            size_t(GridWindow::Rows(screen->gridShape, Scroll().transform()->sizeDelta.y,
                                    ScreenHomeBattle::kMarginRows) *
                   cols) +
            ScreenHomeBattle::kSlotCount + 1;  // the slots' cards and the template
        EXPECT_LE(cards, bound) << n;
        EXPECT_LE(screen->battleUIItemList.size(), bound) << n;
        if (n > 50) EXPECT_EQ(screen->battleUIItemList.size(), most) << n;
        most = std::max(most, screen->battleUIItemList.size());
        // OpenMany switches from home, so the next round has to start there.
        UIManager::Instance()->SwitchScreen<ScreenHome>(screen);
        Frames(1);
    }
}

// The arrows walk down the whole grid: each row comes into view and takes focus.
TEST_F(LongInventory, TheArrowsBringInTheRowsBelowTheView) {
    // Sixty creatures in four columns make 15 rows, 0 to 14.
    OpenMany(60);
    ASSERT_EQ(world->Run("frames 2\nkey tab\nexpect focused ScreenHomeBattle/cellItem#0\n"), 0)
        << world->Output();
    std::string keys;
    // Fourteen presses of down go from creature 0 through 4, 8 and so on to 14 * 4 = 56, and one
    // press of right then reaches 57.
    for (int row = 1; row < 15; ++row)
        keys +=
            "key down\nexpect focused ScreenHomeBattle/cellItem#" + std::to_string(row * 4) + "\n";
    ASSERT_EQ(world->Run(keys + "key right\nexpect focused ScreenHomeBattle/cellItem#57\n"), 0)
        << world->Output();
    EXPECT_TRUE(InView(Inv(57)));
    ExpectCardsMatchTheList();
    // Picked up by Enter and dropped on the first slot.
    ASSERT_EQ(world->Run("key enter\nexpect focused ScreenHomeBattle/creatureSlotList#0\n"
                         "key enter\n"),
              0)
        << world->Output();
    EXPECT_EQ(SlotCard(0)->InfoData().Index, list[57].creatureIndex);
}

}  // namespace

namespace {

// A card waiting its turn is active but transparent through its canvas group, so activeSelf cannot
// tell it from a shown one. This alpha is separate from that of the card's images.
float LookAlpha(const BattleUIItem* card) {
    return card->gameObject->GetComponent<engine::CanvasGroup>()->alpha;
}

// The cards of a newly opened inventory show a row a frame from the frame after the opening,
// the rows in view first; one picked up before its turn shows at once.
TEST_F(LongInventory, TheCardsShowARowAFrameAndAPickedUpOneAtOnce) {
    OpenMany(200);
    // OpenMany has already run two frames, so the screen is left and entered again to watch the
    // opening from its first frame.
    UIManager::Instance()->SwitchScreen<ScreenHome>(screen);
    Frames(1);
    UIManager::Instance()->SwitchScreen<ScreenHomeBattle>(
        UIManager::Instance()->GetScreen<ScreenHome>());
    // Lists the creatures whose cards are fully shown. The result is sorted because the pool's
    // order need not be the grid's.
    auto shown = [&] {
        std::vector<int> out;
        for (BattleUIItem* c : screen->battleUIItemList)
            if (screen->SavedIndexOf(c) >= 0 && LookAlpha(c) == 1.f)
                out.push_back(screen->SavedIndexOf(c));
        std::sort(out.begin(), out.end());
        return out;
    };
    Frames(1);
    EXPECT_EQ(shown(), std::vector<int>{}) << "the opening frame draws the screen's own parts";
    Frames(1);
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3}));
    Frames(1);
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    const GridWindow w = screen->Window();
    // At a row of four each frame, this many frames would cover the whole window, margin included,
    // and two rows are already out.
    Frames(w.Size() / 4);
    EXPECT_EQ(int(shown().size()), w.Size());

    // Scrolled into the middle: the rows in view come before the margin above them.
    ScrollToPlace(101);
    // ScrollToPlace has run one frame itself, so this is the second since the scroll.
    Frames(1);
    const GridWindow mid = screen->Window();
    ASSERT_GT(mid.viewRow, mid.firstRow);
    // Nothing is in a slot, so saved index and grid place are the same here and a row's first
    // creature is the row times 4.
    for (int s = mid.viewRow * 4; s < mid.viewRow * 4 + 4; ++s)
        EXPECT_EQ(LookAlpha(Inv(s)), 1.f) << s;
    EXPECT_EQ(LookAlpha(Inv(mid.first)), 0.f) << "the margin row waits";

    // A card still waiting, picked up: it and its floating copy show.
    UIManager::Instance()->SwitchScreen<ScreenHome>(screen);
    Frames(1);
    UIManager::Instance()->SwitchScreen<ScreenHomeBattle>(
        UIManager::Instance()->GetScreen<ScreenHome>());
    BattleUIItem* late = Inv(5);  // the second row's: its turn is the third frame
    ASSERT_TRUE(InView(late));
    ASSERT_EQ(LookAlpha(late), 0.f);
    const engine::Vec2 at = Center(late->gameObject);
    Press(at);
    // The press has run the opening frame, and the next frame shows row 0. Creature 5 is in row 1
    // and not yet due, so if it is visible after that frame, being picked up is the reason.
    Events().PointerMove(at + engine::Vec2{0, 40});
    Frames(1);
    EXPECT_EQ(LookAlpha(late), 1.f);
    EXPECT_EQ(LookAlpha(Inv(6)), 0.f) << "its neighbour still waits its turn";
    EXPECT_TRUE(world->engine.FindObject("holdingItem")->activeSelf());
    MoveTo(at, SlotPoint(0));
    Release(SlotPoint(0));
    EXPECT_EQ(SlotCard(0)->InfoData().Index, list[5].creatureIndex);
}

}  // namespace
