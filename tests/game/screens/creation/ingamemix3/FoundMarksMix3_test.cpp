/*
 * Checks the found marks on the animal cells of the three-animal screen, step by step, after
 * creature 1001 is recorded as discovered. The first two steps show a count on a cell, discovered
 * trios over possible ones, and the third shows a plain mark instead. The possible trios are
 * recounted here from the catalogue, so the totals follow its data rather than fixed numbers.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/data/DataDiscovery.h"
#include "game/screens/creation/Mix3Flow.h"

namespace {

class FoundMarksMix3 : public Mix3Flow {
protected:
    static constexpr const char* kAllUnlocked =
        R"(pref set-user '{"TutorialStep":6,"unlockedAnimal":[41,42,43,44,45,46,47,48,49]}')";

    // The distinct sets of three animals of the catalogue that hold all of `with`.
    int TriosWith(const std::vector<A>& with) {
        std::set<std::vector<A>> sets;
        for (const Mix3AnimalItem& c : Trios().dataList) {
            if (!std::all_of(with.begin(), with.end(), [&](A a) {
                    return std::count(c.AnimalIds.begin(), c.AnimalIds.end(), a) > 0;
                }))
                continue;
            // Sorting a copy makes the order of the ids irrelevant: rows 45, 46, 47 and 47, 45, 46
            // would count as one set.
            std::vector<A> ids = c.AnimalIds;
            std::sort(ids.begin(), ids.end());
            sets.insert(ids);
        }
        return int(sets.size());
    }
    std::string CountOn(A a) {
        AnimalUIItem* c = CellOf(a);
        EXPECT_NE(c, nullptr) << int(a);
        return c && c->goFoundCount->activeSelf() ? c->txtFound->text : "";
    }
};

// FLYCAM + HEADPHONE + PENGUIN is creature 1001: each step says so in its own way.
TEST_F(FoundMarksMix3, EachStepSaysWhatIsFoundWithThePicksSoFar) {
    OpenMode(kAllUnlocked);
    DataManager::Instance()->GetData<DataDiscovery>()->RecordDiscovered(1001, MixType::Mix3);
    // The discovery was recorded with the screen already open, so it is reopened to show the new
    // record.
    screen->OnHide();
    screen->OnShow();
    EXPECT_EQ(CountOn(A::FLYCAM), "1 / " + std::to_string(TriosWith({A::FLYCAM})));
    EXPECT_EQ(CountOn(A::PENGUIN), "1 / " + std::to_string(TriosWith({A::PENGUIN})));

    Pick(A::FLYCAM);
    screen->OnBtnNextClick();
    ASSERT_TRUE(screen->isSecondStep);
    EXPECT_EQ(CountOn(A::HEADPHONE), "1 / " + std::to_string(TriosWith({A::FLYCAM, A::HEADPHONE})));
    for (AnimalUIItem* c : screen->animalUIItemList)
        if (c->gameObject->activeSelf()) EXPECT_FALSE(c->goFound->activeSelf());

    Pick(A::HEADPHONE);
    screen->OnBtnNextClick();
    ASSERT_TRUE(screen->isThirdStep);
    for (AnimalUIItem* c : screen->animalUIItemList) {
        if (!c->gameObject->activeSelf()) continue;
        // Only PENGUIN completes the discovered trio from these two picks, so the other cells must
        // stay unmarked.
        EXPECT_EQ(c->goFound->activeSelf(), c->Item()->AnimalId == A::PENGUIN)
            << int(c->Item()->AnimalId);
        EXPECT_FALSE(c->goFoundCount->activeSelf());
    }
}

}  // namespace
