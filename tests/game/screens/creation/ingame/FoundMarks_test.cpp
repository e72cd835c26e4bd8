#include <set>
#include <string>

#include "engine/ui/Text.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/data/DataDiscovery.h"
#include "game/screens/creation/AnimalPickFlow.h"
#include "game/screens/creation/home/ScreenHome.h"
#include "game/screens/creation/ingame/ScreenInGame.h"

namespace {

class FoundMarksMix2 : public AnimalPickFlow<ScreenInGame> {
protected:
    void Open() {
        Start(R"(pref set-user '{"TutorialStep":6}')");
        screen = Ui().GetScreen<ScreenInGame>();
    }
    void Found(A a, A b) {
        const Mix2AnimalItem* c = Pairs().GetItemByAnimal(a, b);
        ASSERT_NE(c, nullptr);
        Discovery().RecordDiscovered(c->Index, MixType::Mix2);
    }
    // Into the mixing screen from home, as Create does (no fill: at once).
    void Mix() {
        if (screen->isShowing) Ui().SwitchScreen<ScreenHome>(screen);
        Run("click ScreenHome/btnCreate\nframes 1\nexpect shown ScreenInGame\n");
    }
    void PickFirstAndNext(A first) {
        AnimalUIItem* cell = CellOf(first);
        ASSERT_NE(cell, nullptr);
        screen->OnItemClick(cell);
        screen->OnBtnNextClick();
        ASSERT_FALSE(screen->isFirstStep);
    }
    Mix2AnimalAsset& Pairs() { return *DataManager::Instance()->GetAsset<Mix2AnimalAsset>(); }
    DataDiscovery& Discovery() { return *DataManager::Instance()->GetData<DataDiscovery>(); }
    bool Checked(A a) { return CellOf(a)->goFound->activeSelf(); }
    // The cell's "k / n", or empty when it shows none.
    std::string CountOn(A a) {
        AnimalUIItem* c = CellOf(a);
        return c->goFoundCount->activeSelf() ? c->txtFound->text : "";
    }
    std::string Of(int k, A a) {
        return std::to_string(k) + " / " +
               std::to_string(ScreenInGame::PartnerOrder(a, Pairs()).size());
    }
};

TEST_F(FoundMarksMix2, AFirstAnimalCountsItsFoundCombinations) {
    Open();
    Found(A::DOG, A::CAT);
    Mix();
    EXPECT_EQ(CountOn(A::DOG), Of(1, A::DOG));
    EXPECT_EQ(CountOn(A::CAT), Of(1, A::CAT));
    // Nothing found with the others yet, and no check before a partner is picked.
    for (AnimalUIItem* cell : screen->animalUIItemList) {
        if (!cell->gameObject->activeSelf()) continue;
        EXPECT_FALSE(cell->goFound->activeSelf());
        const A a = cell->Item()->AnimalId;
        if (a != A::DOG && a != A::CAT) EXPECT_EQ(CountOn(a), Of(0, a)) << int(a);
    }
    // Found later, counted when the grid is filled again.
    const A other = ScreenInGame::PartnerOrder(A::DOG, Pairs()).back();
    ASSERT_NE(other, A::CAT);
    Found(A::DOG, other);
    Mix();
    EXPECT_EQ(CountOn(A::DOG), Of(2, A::DOG));
}

TEST_F(FoundMarksMix2, APartnerOfAFoundCreatureCarriesTheCheck) {
    Open();
    Found(A::DOG, A::CAT);
    Mix();
    PickFirstAndNext(A::DOG);
    int checked = 0;
    for (AnimalUIItem* cell : screen->animalUIItemList) {
        if (!cell->gameObject->activeSelf()) continue;
        EXPECT_EQ(cell->goFound->activeSelf(), cell->Item()->AnimalId == A::CAT)
            << int(cell->Item()->AnimalId);
        EXPECT_FALSE(cell->goFoundCount->activeSelf()) << "a partner shows no count";
        checked += cell->goFound->activeSelf();
    }
    EXPECT_EQ(checked, 1);
    // The same pair found the other way round: CAT first marks DOG.
    Mix();
    PickFirstAndNext(A::CAT);
    EXPECT_TRUE(Checked(A::DOG));
}

// A creature found in the other mode marks nothing here.
TEST_F(FoundMarksMix2, ThreeAnimalFindsLeaveTheTwoAnimalGridAlone) {
    Open();
    Discovery().RecordDiscovered(1001, MixType::Mix3);
    Mix();
    PickFirstAndNext(A::DOG);
    for (AnimalUIItem* cell : screen->animalUIItemList)
        if (cell->gameObject->activeSelf()) EXPECT_FALSE(cell->goFound->activeSelf());
}

}  // namespace
